#include "store/files.h"
#include "tools/common/inputfil.h"

#include "tempdir.h"

using namespace verktyg;

TEST(InputFil, LinesEndAtCrLfLfOrLoneCr) {
  struct Fall {
    const char *namn;
    std::string bytes;
    std::vector<std::string> rader;
    bool avslutad;
  };
  const Fall fall[] = {
      {"crlf", "a;1\r\nb;2\r\n", {"a;1", "b;2"}, true},
      {"lf only", "a;1\nb;2\n", {"a;1", "b;2"}, true},
      {"lone cr", "a;1\rb;2\r", {"a;1", "b;2"}, true},
      {"unterminated last line", "a;1\r\nb;2", {"a;1", "b;2"}, false},
      {"blank and blank-only lines kept",
       "a;1\r\n\r\n  \t\nb;2",
       {"a;1", "", "  \t", "b;2"},
       false},
      {"cr lf is one end, cr cr lf two", "a\r\r\nb", {"a", "", "b"}, false},
      {"empty file", "", {}, false},
      {"high bytes are ordinary", "\xC5sa;\xFF\n", {"\xC5sa;\xFF"}, true},
  };
  for (const Fall &f : fall) {
    Rader r = delaRader(f.bytes);
    EXPECT_EQ(r.rader, f.rader) << f.namn;
    EXPECT_EQ(r.avslutad, f.avslutad) << f.namn;
  }
}

TEST(InputFil, ClassKeyAndSplit) {
  EXPECT_EQ(klassnyckel("Zide;4;B"), "4B");
  EXPECT_EQ(klassnyckel("Zide ; 4B \t"), "4B");
  EXPECT_EQ(klassnyckel("Zide"), std::nullopt);
  EXPECT_EQ(klassnyckel("Zide;"), "");
  auto nk = delaNamnKlass("Eva Ek ;4A;x");
  ASSERT_TRUE(nk);
  EXPECT_EQ(nk->namn, "Eva Ek ");
  EXPECT_EQ(nk->klass, "4Ax");
  EXPECT_FALSE(arDeltagarrad(" \t\x01"));
  EXPECT_TRUE(arDeltagarrad(" x "));
  EXPECT_EQ(trimma("\t a b \x1f"), "a b");
  EXPECT_EQ(trimmaHoger(" 4B \t "), " 4B");
}

TEST(InputFil, StripTxtNeverCutsIntoTheFolder) {
  EXPECT_EQ(utanTxt("/skola/klass.txt"), "/skola/klass");
  EXPECT_EQ(utanTxt("klass.csv"), "klass");
  EXPECT_EQ(utanTxt("/skola/klasser"), "/skola/kla");
  EXPECT_EQ(utanTxt("/skola.txt/ab"), "/skola.txt/");
  EXPECT_EQ(mappAv("a.txt"), ".");
  EXPECT_EQ(mappAv("/a.txt"), "/");
  EXPECT_EQ(mappAv("/s/a.txt"), "/s");
}

class InputFilDisk : public InTempDir {};

TEST_F(InputFilDisk, WritesCrLfAtomicallyAndRefusesAMissingFile) {
  skrivRader("u.txt", {"a;1", "", "b;2"});
  EXPECT_EQ(slurp("u.txt"), "a;1\r\n\r\nb;2\r\n");
  EXPECT_THROW(lasFil("saknas.txt"), store::FileError);
}
