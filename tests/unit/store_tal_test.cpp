// The two whole-number readers: boxes and record fields read like atoi,
// arguments only when the whole text is a number. The decimal readers and
// writers keep the decimal point under a locale whose C library writes a
// comma (sv_SE.UTF-8, as a window program on a Swedish desktop runs).
#include "store/tal.h"

#include <gtest/gtest.h>

#include <clocale>

namespace store_tal {

TEST(Atoital, ReadsLikeAtoi) {
  struct Fall {
    const char *text;
    std::size_t max;
    int v;
  } fall[] = {{"", 4, 0},    {"abc", 4, 0},  {"  12x", 4, 12},
              {"-3", 4, -3}, {"+7", 4, 7},   {"12345", 4, 1234},
              {"9", 4, 9},   {" - 1", 4, 0}, {"99999999999999", std::string::npos, 2147483647}};
  for (const auto &f : fall)
    EXPECT_EQ(store::atoital(f.text, f.max), f.v) << f.text;
}

TEST(Heltal, OnlyAWholeNumberWithinInt) {
  struct Fall {
    const char *text;
    std::optional<int> v;
  } fall[] = {{"12", 12},
              {"-3", -3},
              {"0", 0},
              {"", std::nullopt},
              {" 12", std::nullopt},
              {"12 ", std::nullopt},
              {"+7", std::nullopt},
              {"1.5", std::nullopt},
              {"12x", std::nullopt},
              {"2147483647", 2147483647},
              {"2147483648", std::nullopt}};
  for (const auto &f : fall)
    EXPECT_EQ(store::heltal(f.text), f.v) << f.text;
}

// The cases below run under sv_SE.UTF-8, back to "C" after.
class UnderSvenska : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_NE(std::setlocale(LC_ALL, "sv_SE.UTF-8"), nullptr)
        << "sv_SE.UTF-8 is not installed (scripts/install-deps.sh makes it)";
    ASSERT_STREQ(std::localeconv()->decimal_point, ",");
  }
  void TearDown() override { std::setlocale(LC_ALL, "C"); }
};

TEST_F(UnderSvenska, FlyttalReadsLikeStrtodInC) {
  struct Fall {
    const char *text;
    double v;
  } fall[] = {{"2.5", 2.5},   {"", 0},    {".", 0},   {".5", 0.5}, {" -1.5x", -1.5}, {"+3", 3},
              {"1.2.3", 1.2}, {"2,5", 2}, {"+-1", 0}, {"abc", 0},  {"10", 10},       {"1e2", 100}};
  for (const auto &f : fall)
    EXPECT_EQ(store::flyttal(f.text), f.v) << f.text;
}

TEST_F(UnderSvenska, ExaktFlyttalOnlyAWholeFiniteNumber) {
  struct Fall {
    const char *text;
    std::optional<double> v;
  } fall[] = {{"5.0", 5.0},          {"-1.5", -1.5},        {"+.5", 0.5},
              {"5,0", std::nullopt}, {"", std::nullopt},    {"+", std::nullopt},
              {"nan", std::nullopt}, {"inf", std::nullopt}, {"5.0 ", std::nullopt}};
  for (const auto &f : fall)
    EXPECT_EQ(store::exaktFlyttal(f.text), f.v) << f.text;
}

TEST_F(UnderSvenska, WritersAsPrintfInC) {
  struct Fall {
    double x;
    int siffror;
    const char *g; // "%.*g" with siffror
    int decimaler;
    const char *f; // "%.*f" with decimaler
  } fall[] = {{2.5, 3, "2.5", 1, "2.5"},       {5, 3, "5", 0, "5"},
              {27.125, 3, "27.1", 2, "27.12"}, {1e6, 3, "1e+06", 1, "1000000.0"},
              {-0.25, 1, "-0.2", 1, "-0.2"},   {33.3333333, 10, "33.3333333", 2, "33.33"}};
  for (const auto &f : fall) {
    EXPECT_EQ(store::gtext(f.x, f.siffror), f.g) << f.x;
    EXPECT_EQ(store::ftext(f.x, f.decimaler), f.f) << f.x;
  }
}

} // namespace store_tal
