#include "app/meddelanden.h"

#include <gtest/gtest.h>

namespace app_meddelanden {

namespace {

using app::Svar;

// The questions put their "Ja" first or last; the answer follows the button.
TEST(Svar, FollowsTheButtonWhereverItStands) {
  const app::Medtext jaForst = app::medtext(app::Med::rondlistaStartnummer);
  const app::Medtext nejForst = app::taTillbakaFraga("Cup", 2);
  ASSERT_EQ(jaForst.knappar, (std::vector<std::string>{"Ja", "Nej"}));
  ASSERT_EQ(nejForst.knappar, (std::vector<std::string>{"&Nej", "&Ja"}));
  const struct {
    const app::Medtext &fraga;
    int knapp;
    Svar svar;
  } fall[] = {
      {jaForst, 0, Svar::ja},   {jaForst, 1, Svar::nej},  {jaForst, -1, Svar::nej},
      {nejForst, 1, Svar::ja},  {nejForst, 0, Svar::nej}, {nejForst, -1, Svar::nej},
      {nejForst, 2, Svar::nej},
  };
  for (const auto &f : fall)
    EXPECT_EQ(app::svar(f.fraga, f.knapp), f.svar) << f.fraga.knappar[0] << " " << f.knapp;
}

} // namespace

} // namespace app_meddelanden
