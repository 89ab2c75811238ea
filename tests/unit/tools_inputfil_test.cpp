#include "store/files.h"
#include "tools/common/inputfil.h"

#include "tempdir.h"

namespace tools_inputfil {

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

namespace {
// UTF-16 bytes of `text` after its byte-order mark.
std::string utf16(const std::u16string &text, bool stor) {
  std::string ut = stor ? "\xFE\xFF" : "\xFF\xFE";
  for (char16_t c : text) {
    const char hog = static_cast<char>(c >> 8), lag = static_cast<char>(c & 0xFF);
    ut += stor ? std::string{hog, lag} : std::string{lag, hog};
  }
  return ut;
}
} // namespace

TEST(InputFil, ListsInTheEncodingsSchoolsExport) {
  struct Fall {
    const char *namn;
    std::string in, ut, kodning;
    int andrade;
    bool rubrik;
  };
  const std::string cp = "S\xF6ren Nystr\xF6m;4A\r\nBo;4A\r\n"; // Windows-1252
  const Fall fall[] = {
      {"Windows-1252 stays byte for byte", cp, cp, "", 0, false},
      {"Windows-1252 that happens to hold no UTF-8", "\xC5sa;\xC4\r\n", "\xC5sa;\xC4\r\n", "", 0,
       false},
      {"UTF-8 without a mark", "S\xC3\xB6ren Nystr\xC3\xB6m;4A\r\nBo;4A\r\n", cp, "UTF-8", 0,
       false},
      {"UTF-8 with a mark: the mark is no part of the first name",
       "\xEF\xBB\xBFS\xC3\xB6ren Nystr\xC3\xB6m;4A\r\nBo;4A\r\n", cp, "UTF-8", 0, false},
      {"ASCII with a UTF-8 mark",
       "\xEF\xBB\xBF"
       "Bo;4A\n",
       "Bo;4A\n", "UTF-8", 0, false},
      {"letters outside the code page become the nearest, counted per name",
       "\xC5\x81ukasz;4A\r\nAy\xC5\x9F"
       "e \xC4\xB1\xC5\x9F;4A\r\nBo;4A\r\n",
       "Lukasz;4A\r\nAyse is;4A\r\nBo;4A\r\n", "UTF-8", 2, false},
      {"UTF-16 little-endian with a mark", utf16(u"Bo;4A\r\n\u00D6d;4A", false),
       "Bo;4A\r\n\xD6"
       "d;4A",
       "UTF-16", 0, false},
      {"UTF-16 big-endian, a letter outside the code page and one beyond the BMP",
       utf16(u"\u0141a;1\n\U0001D400;1", true), "La;1\n?;1", "UTF-16", 2, false},
      {"a heading line is skipped", "Namn;Klass\r\nBo;4A\r\n", "Bo;4A\r\n", "", 0, true},
      {"a heading in any case, after a mark", "\xEF\xBB\xBFNAMN; KLASS \nBo;4A\n", "Bo;4A\n",
       "UTF-8", 0, true},
      {"a pupil of class Klass further down is a pupil", "Bo;4A\r\nAl;Klass\r\n",
       "Bo;4A\r\nAl;Klass\r\n", "", 0, false},
  };
  for (const Fall &f : fall) {
    Lista l = tolkaLista(f.in);
    EXPECT_EQ(l.bytes, f.ut) << f.namn;
    EXPECT_EQ(l.kodning, f.kodning) << f.namn;
    EXPECT_EQ(l.andradeNamn, f.andrade) << f.namn;
    EXPECT_EQ(l.rubrikBorttagen, f.rubrik) << f.namn;
    EXPECT_EQ(listbesked(l, "x.txt").size(), (f.kodning.empty() ? 0u : 1u) + (f.rubrik ? 1u : 0u))
        << f.namn;
  }
  EXPECT_EQ(listbesked(tolkaLista("\xC5\x81"
                                  "a;1\n"),
                       "lista.txt")
                .front(),
            "lista.txt: listan är i UTF-8 och har lästs om till Windows-1252; 1 namn fick "
            "närmaste bokstav (Ł blir L).");
}

} // namespace tools_inputfil
