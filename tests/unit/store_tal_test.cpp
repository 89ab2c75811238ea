// The two whole-number readers: boxes and record fields read like atoi,
// arguments only when the whole text is a number.
#include "store/tal.h"

#include <gtest/gtest.h>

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
