// The sorted participant list: line forms, order and the printout order.
#include "rapportfixtur.h"
#include "reports/sortering.h"

#include <gtest/gtest.h>

namespace reports_sortering {

using reports::Radform;

namespace {

std::vector<int> nummer(const std::vector<store::spelarstructtva> &l) {
  std::vector<int> n;
  for (const auto &s : l)
    n.push_back(s.nr);
  return n;
}

} // namespace

TEST(ParticipantSorting, LineForms) {
  const auto zovo = sp(3, "Zovo", "SK A", 1850);
  const auto alm = sp(12, "Alm", "nej", 0);
  const auto hog = sp(123, "H\xF6g", "", 2000);
  struct Fall {
    store::spelarstructtva s;
    Radform form;
    std::string rad;
  } fall[] = {
      {alm, Radform::fylld, "Alm nej    122"},
      {zovo, Radform::fylld, "Zovo 1850   SK A    31"},
      {alm, Radform::namn, "Alm      122"},
      {zovo, Radform::namn, "Zovo   1850   SK A   31"},
      {alm, Radform::ranking, "Alm      122"},
      {zovo, Radform::ranking, "1850   Zovo   SK A   31"},
      {alm, Radform::klubb, "Alm      122"},
      {zovo, Radform::klubb, "SK A   Zovo   1850      31"},
      {hog, Radform::klubb, "   H\xF6g   2000      1233"},
  };
  for (const Fall &f : fall) {
    EXPECT_EQ(reports::sorteringsrad(f.s, f.form), f.rad);
    EXPECT_EQ(reports::startnummerAvRad(f.rad), f.s.nr) << f.rad;
  }
  for (const char *trasig : {"", "Alm", "Alm 4", "Alm 9", "Alm 53"})
    EXPECT_EQ(reports::startnummerAvRad(trasig), 0) << trasig;
}

TEST(ParticipantSorting, FilledListSortsWithoutCaseAndSkipsBye) {
  const std::vector<store::spelarstructtva> l = {
      sp(3, "Zovo", "SK A", 1850), sp(12, "Alm", "nej", 0),    sp(4, "bo", "nej", 0),
      sp(5, "Frirond", "nej", 0),  sp(6, "\xC4rla", "nej", 0), sp(7, "\xE4ra", "nej", 0)};
  EXPECT_EQ(reports::sorteringslista(l, Radform::fylld),
            (std::vector<std::string>{"Alm nej    122", "bo nej    41", "Zovo 1850   SK A    31",
                                      "\xE4ra nej    71", "\xC4rla nej    61"}));
}

TEST(ParticipantSorting, CapitalYWithDiaeresisSortsAsItsSmallLetter) {
  const std::string stortY = "\x9F", litetY = "\xFF", a = "\xE5"; // Ÿ, ÿ, å
  EXPECT_FALSE(reports::fore(stortY + "b", litetY + "a"));
  EXPECT_TRUE(reports::fore(litetY + "a", stortY + "b"));
  EXPECT_TRUE(reports::fore(a + "z", stortY + "a"));
}

TEST(ParticipantSorting, RankingOrderIsTextOrderAndPrintsReversed) {
  const std::vector<store::spelarstructtva> l = {
      sp(1, "Alm", "nej", 2100), sp(2, "Bok", "nej", 1850), sp(3, "Ceder", "nej", 950),
      sp(4, "Dal", "nej", 0)};
  auto rader = reports::sorteringslista(l, Radform::ranking);
  EXPECT_EQ(rader, (std::vector<std::string>{"1850   Bok      21", "2100   Alm      11",
                                             "950   Ceder      31", "Dal      41"}));
  EXPECT_EQ(nummer(reports::skrivutOrdning(rader, l, Radform::ranking)),
            (std::vector<int>{4, 3, 1, 2}));
}

TEST(ParticipantSorting, ClubOrderAndPrintoutInLineOrder) {
  const std::vector<store::spelarstructtva> l = {sp(1, "Zeta", "nej", 0), sp(2, "Alfa", "nej", 0),
                                                 sp(3, "Mu", "Bsk", 0), sp(4, "Tom", "", 0)};
  auto rader = reports::sorteringslista(l, Radform::klubb);
  // An empty club comes first; players without a club stand by their names.
  EXPECT_EQ(nummer(reports::skrivutOrdning(rader, l, Radform::klubb)),
            (std::vector<int>{4, 2, 3, 1}));
  // "&Skriv ut" straight after filling prints in name order.
  auto fyllda = reports::sorteringslista(l, Radform::fylld);
  EXPECT_EQ(nummer(reports::skrivutOrdning(fyllda, l, Radform::fylld)),
            (std::vector<int>{2, 3, 4, 1}));
}

} // namespace reports_sortering
