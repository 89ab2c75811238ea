// The result sheet's QR text and pages.
#include "reports/blankett.h"

#include <gtest/gtest.h>

namespace reports_blankett {

namespace {

namespace bl = reports::blankett;

bl::Sida exempel() {
  bl::Sida s{12, "Gr\xE5 | 100% Grupp 12", 3, 2, 2, {}};
  s.bord.push_back({21, 5, 17, "", "", false});
  s.bord.push_back({22, 40, 41, "", "Frirond", true});
  return s;
}

TEST(Blankettkod, RoundTripKeepsEveryFieldAndOddNameBytes) {
  const bl::Sida s = exempel();
  const std::string k = bl::kod(s);
  // The name's own '|' and '%' and the byte outside ASCII are escaped.
  EXPECT_EQ(k.rfind("DRAX1|12|3|2/2|Gr%E5 %7C 100%25 Grupp 12|21|5-17,40-41F|", 0), 0u) << k;
  const auto t = bl::tolkaKod(k);
  ASSERT_TRUE(t);
  EXPECT_EQ(bl::kod(*t), k);
  EXPECT_EQ(t->tnamn, s.tnamn);
  ASSERT_EQ(t->bord.size(), 2u);
  EXPECT_EQ(t->bord[1].bord, 22);
  EXPECT_TRUE(t->bord[1].frirond);
  EXPECT_FALSE(t->bord[0].frirond);
}

TEST(Blankettkod, DamagedOrForeignTextIsRefused) {
  const std::string k = bl::kod(exempel());
  std::string siffra = k;
  siffra[siffra.find("5-17")] = '6'; // one start number changed: the checksum fails
  const std::string fall[] = {
      siffra, "DRAX2" + k.substr(5), k.substr(0, k.size() - 1), "https://example.org/", "",
  };
  for (const std::string &f : fall)
    EXPECT_FALSE(bl::tolkaKod(f)) << f;
}

TEST(Blankettsidor, TwentyBoardsToAPage) {
  std::vector<bl::Bord> bord;
  for (int b = 1; b <= 41; ++b)
    bord.push_back({b, 2 * b - 1, 2 * b, "", "", false});
  const auto s = bl::sidor(3, "G", 2, bord);
  ASSERT_EQ(s.size(), 3u);
  EXPECT_EQ(s[0].bord.size(), 20u);
  EXPECT_EQ(s[2].bord.size(), 1u);
  EXPECT_EQ(s[2].bord[0].bord, 41);
  EXPECT_EQ(s[1].sida, 2);
  EXPECT_EQ(s[1].sidor, 3);
  // The drawing holds the QR code, four marks and three boxes a board.
  const auto r = bl::rita(s[0]);
  EXPECT_GT(r.qrModuler, 20);
  EXPECT_EQ(r.rutor.size(), 4u + 20u * (1 + 3));
}

} // namespace

} // namespace reports_blankett
