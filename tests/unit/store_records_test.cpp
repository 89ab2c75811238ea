#include "store/codec.h"
#include "store/records.h"
#include "store/text.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <utility>

namespace store_records {

using namespace store;

namespace {

std::string le32(std::int32_t v) { return encode(vrstruct{v}); }
std::string zeros(std::size_t n) { return std::string(n, '\0'); }
std::string text(const std::string &s, std::size_t n) { return s + zeros(n - s.size()); }

// A sample of every record with non-zero values in every field.
template <class R> R sample();
template <> turneringsstruct sample() { return {7, "Skol-DM \xC5\xC4\xD6", 9, 1}; }
template <> draxcstruct sample() { return {3, "Klubbm\xE4sterskap", 7, 0}; }
template <> spelarstructtva sample() {
  return {12,
          "\xC5sa \xD6"
          "berg",
          "SK Rockaden",
          1650,
          1800,
          0};
}
template <> partistruct sample() { return {3, 8, 2, 7, 4}; }
template <> valfristruct sample() { return {2, 5, 6, 3, 1, 3.5, 2.5}; }
template <> poangsystem sample() { return {4, 3}; }
template <> vilkenschweizerstruct sample() { return {1, 5}; }
template <> vilkstruct sample() { return {6}; }
template <> tillbehorstruct sample() { return {4, 1, 0, 1, 1}; }
template <> penningstruct sample() { return {1, 2, 500}; }
template <> rankingstruct sample() { return {0, 3, 4, 5, 300}; }
template <> elostructab sample() { return {9, 2210, "FM"}; }
template <> egenkategoriastruct sample() { return {"Juniorer   200", 4, 200}; }
template <> vrstruct sample() { return {5}; }
template <> spelarstructtvac sample() { return {3, "G\xF6ran", "nej", 1200, 2.5, 2, 7.5}; }

template <class R> class RecordRoundTrip : public ::testing::Test {};
using AllRecords =
    ::testing::Types<turneringsstruct, draxcstruct, spelarstructtva, partistruct, valfristruct,
                     poangsystem, vilkenschweizerstruct, vilkstruct, tillbehorstruct, penningstruct,
                     rankingstruct, elostructab, egenkategoriastruct, vrstruct, spelarstructtvac>;
TYPED_TEST_SUITE(RecordRoundTrip, AllRecords);

TYPED_TEST(RecordRoundTrip, EncodesToItsLengthAndBack) {
  TypeParam r = sample<TypeParam>();
  std::string bytes = encode(r);
  ASSERT_EQ(bytes.size(), TypeParam::bytes);
  EXPECT_EQ(decode<TypeParam>(bytes.data()), r);
  EXPECT_EQ(encode(decode<TypeParam>(bytes.data())), bytes);
}

TEST(RecordBytes, RecordSizes) {
  EXPECT_EQ(encode(turneringsstruct{}).size(), 52u);
  EXPECT_EQ(encode(draxcstruct{}).size(), 52u);
  EXPECT_EQ(encode(spelarstructtva{}).size(), 76u);
  EXPECT_EQ(encode(partistruct{}).size(), 20u);
  EXPECT_EQ(encode(valfristruct{}).size(), 36u);
  EXPECT_EQ(encode(poangsystem{}).size(), 8u);
  EXPECT_EQ(encode(vilkenschweizerstruct{}).size(), 8u);
  EXPECT_EQ(encode(vilkstruct{}).size(), 4u);
  EXPECT_EQ(encode(tillbehorstruct{}).size(), 20u);
  EXPECT_EQ(encode(penningstruct{}).size(), 12u);
  EXPECT_EQ(encode(rankingstruct{}).size(), 20u);
  EXPECT_EQ(encode(elostructab{}).size(), 38u);
  EXPECT_EQ(encode(egenkategoriastruct{}).size(), 48u);
  EXPECT_EQ(encode(vrstruct{}).size(), 4u);
  EXPECT_EQ(encode(spelarstructtvac{}).size(), 88u);
}

TEST(RecordBytes, PlayerWithSwedishLettersAndLongestName) {
  const std::string name29 = "Karl-\xC5ke \xC4ngstr\xF6m Lindqvist-E"; // 29 bytes in cp1252
  ASSERT_EQ(name29.size(), 29u);
  spelarstructtva p{300, name29, "nej", -1, 0, 0};
  std::string expected = std::string("\x2c\x01\x00\x00", 4) + name29 + zeros(1) + text("nej", 30) +
                         std::string("\xff\xff\xff\xff", 4) + zeros(8);
  EXPECT_EQ(encode(p), expected);
  EXPECT_EQ(decode<spelarstructtva>(expected.data()).namn, name29);
}

TEST(RecordBytes, DoublesAtUnalignedOffsets) {
  // 2.5 is 0x4004000000000000; 7.5 is 0x401E000000000000.
  const std::string two5("\0\0\0\0\0\0\x04\x40", 8), seven5("\0\0\0\0\0\0\x1e\x40", 8);
  spelarstructtvac c{1, "A", "B", 0, 2.5, 3, 7.5};
  std::string bytes = encode(c);
  EXPECT_EQ(bytes.substr(68, 8), two5);
  EXPECT_EQ(bytes.substr(76, 4), le32(3));
  EXPECT_EQ(bytes.substr(80, 8), seven5);

  valfristruct v{1, 2, 3, 4, 5, 7.5, 2.5};
  bytes = encode(v);
  EXPECT_EQ(bytes.substr(20, 8), seven5);
  EXPECT_EQ(bytes.substr(28, 8), two5);
}

TEST(RecordBytes, OverlongTextIsCutToLeaveTheNul) {
  spelarstructtva p{1, std::string(35, 'x'), "", 0, 0, 0};
  std::string bytes = encode(p);
  EXPECT_EQ(bytes.substr(4, 30), std::string(29, 'x') + zeros(1));
}

TEST(RecordBytes, TextFieldStopsAtNulAndIgnoresTheRest) {
  std::string bytes = encode(elostructab{1, 2, ""});
  bytes.replace(8, 6, std::string("GM\0zz\x7f", 6));
  EXPECT_EQ(decode<elostructab>(bytes.data()).titel, "GM");
}

TEST(RecordBytes, ValfriResultCode) {
  EXPECT_EQ((valfristruct{1, 1, 2, 1, 1, 2.5, 2.5}.resultatkod()), remi);
  EXPECT_EQ((valfristruct{1, 1, 2, 1, 1, 2.0, 2.0}.resultatkod()), remi);
  EXPECT_EQ((valfristruct{1, 1, 2, 1, 1, 3.0, 1.0}.resultatkod()), vitvann);
  EXPECT_EQ((valfristruct{1, 1, 2, 1, 1, 0.5, 3.5}.resultatkod()), svartvann);
}

TEST(Cp1252, ConvertsBothWays) {
  const std::vector<std::tuple<std::string, std::string>> cases = {
      {"\xC3\x85sa \xC3\x96"
       "berg",
       "\xC5sa \xD6"
       "berg"},                                     // Åsa Öberg
      {"\xC3\xA4\xC3\xA5\xC3\xB6", "\xE4\xE5\xF6"}, // äåö
      {"\xE2\x82\xAC 5", "\x80 5"},                 // € 5
      {"plain", "plain"},
  };
  for (const auto &[utf8, cp] : cases) {
    EXPECT_EQ(toCp1252(utf8), cp) << utf8;
    EXPECT_EQ(fromCp1252(cp), utf8) << utf8;
  }
  EXPECT_EQ(toCp1252("\xE2\x98\x83 snow"), "? snow"); // not in the code page
  EXPECT_EQ(toCp1252("bad \xC3"), "bad ?");           // cut sequence
}

TEST(Cp1252, LettersTheFilesCannotHoldBecomeTheNearestOne) {
  const std::pair<const char *, const char *> fall[] = {
      {"\xC5\x81ukasz", "Lukasz"}, // Ł
      {"\xC5\x9E"
       "eyma",
       "Seyma"},                               // Ş
      {"Y\xC4\xB1lmaz", "Yilmaz"},             // ı
      {"\xC4\xB0pek \xC3\x96z", "Ipek \xD6z"}, // İ, and Ö kept as it is
      {"Dvo\xC5\x99\xC3\xA1k", "Dvor\xE1k"},   // ř, á kept
      {"\xC8\x9Aurcan", "Turcan"},             // Ț (comma below)
      {"\xC5\xBD"
       "aneta",
       "\x8E"
       "aneta"}, // Ž is in the code page
  };
  for (const auto &[utf8, cp] : fall) {
    bool omskrivet = false;
    EXPECT_EQ(toCp1252(utf8, omskrivet), cp) << utf8;
    EXPECT_EQ(omskrivet, std::string(utf8) != fromCp1252(cp)) << utf8;
  }
  bool omskrivet = false;
  EXPECT_EQ(toCp1252("\xE2\x98\x83", omskrivet), "?");
  EXPECT_TRUE(omskrivet);
  EXPECT_EQ(toCp1252("what?", omskrivet), "what?");
  EXPECT_FALSE(omskrivet);
}

TEST(Cp1252, SmallLetters) {
  // Capitals, and what has no small letter here (×, ß, €) or is one (ÿ).
  const char *stora = "AZa1\xC4\xDE\xD7\xDF\x8A\x8C\x8E\x9F\xFF\x80";
  const char *sma = "aza1\xE4\xFE\xD7\xDF\x9A\x9C\x9E\xFF\xFF\x80";
  for (std::size_t i = 0; stora[i]; ++i)
    EXPECT_EQ(gemen(stora[i]), sma[i]) << int(static_cast<unsigned char>(stora[i]));
}

} // namespace

} // namespace store_records
