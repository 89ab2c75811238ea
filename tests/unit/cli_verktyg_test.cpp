// The list tools' draxcli forms: their output and exit statuses.
#include "clikorning.h"
#include "tempdir.h"

class CliVerktyg : public InTempDir {};

TEST_F(CliVerktyg, GroupsplitAndPregroupsplit) {
  spit("k.txt", "A;4A\r\nB;4A\r\nC;4B\r\n");
  Korning k = draxcli("groupsplit k.txt --groups 2");
  EXPECT_EQ(k.status, 0) << k.fel;
  EXPECT_EQ(k.ut, "Klart! Se de två Grupperna i Utforskaren. Tips! Sortering \"Senast ändrad\"\n");
  EXPECT_EQ(slurp("ka.txt"), "A;4A\r\nC;4B\r\n");

  k = draxcli("pregroupsplit k.txt --groups 4");
  EXPECT_EQ(k.status, 0) << k.fel;
  EXPECT_EQ(k.ut, "");
  EXPECT_EQ(slurp("kc.txt"), "B;4A\r\n");

  struct Fall {
    const char *args;
    int status;
    const char *fel;
  };
  spit("u.txt", "A;4A\r\nUtan klass\r\n");
  const Fall fall[] = {
      {"groupsplit k.txt", 2, "--groups must be 2, 4, 8, 16 or 32"},
      {"groupsplit k.txt --groups 3", 2, "--groups must be 2, 4, 8, 16 or 32"},
      {"pregroupsplit k.txt --groups 16", 2, "--groups must be 2, 4 or 8"},
      {"pregroupsplit k.txt --groups 2 --generate", 2, "unexpected argument: --generate"},
      {"groupsplit u.txt --groups 2", 2,
       "draxcli: Du glömde nog semicolon för: Utan klass gör om!\n"},
      {"groupsplit saknas.txt --groups 2", 1, "Cannot open output file.\n"},
  };
  for (const Fall &f : fall) {
    k = draxcli(f.args);
    EXPECT_EQ(k.status, f.status) << f.args;
    EXPECT_NE(k.fel.find(f.fel), std::string::npos) << f.args << ": " << k.fel;
  }
  EXPECT_FALSE(exists("ua.txt"));
}

TEST_F(CliVerktyg, Inputnorm) {
  spit("a.txt", "Ek\tZide\t\t4A\r\n");
  Korning k = draxcli("inputnorm --sep tab --two-fields --swap a.txt");
  EXPECT_EQ(k.status, 0) << k.fel;
  EXPECT_EQ(k.ut, "1 fil korrekt konverterad\n");
  EXPECT_EQ(slurp("a_ny.txt"), "Zide Ek;\t4A\r\n\r\n");

  k = draxcli("inputnorm --sep comma a.txt");
  EXPECT_EQ(k.status, 2);
  EXPECT_EQ(k.fel, "draxcli: För få separatortecken på samma rad (a.txt, rad 1)\n");
  EXPECT_EQ(draxcli("inputnorm").fel, "draxcli: Ingen fil vald\n");
  EXPECT_EQ(draxcli("inputnorm --sep pipe a.txt").status, 2);
}

TEST_F(CliVerktyg, Playerprune) {
  spit("k.txt", "Zide Ek;4A\r\nBo Ek;4B\r\nCia Ek;4A\r\n");
  EXPECT_EQ(draxcli("playerprune k.txt classes").ut, "4A\n4B\n");
  EXPECT_EQ(draxcli("playerprune k.txt add 4A 'Åsa Ek'").status, 0);
  EXPECT_EQ(draxcli("playerprune k.txt rename 4A 'Zide Ek' 'Zide Eklund'").status, 0);
  EXPECT_EQ(draxcli("playerprune k.txt remove 4B 'Bo Ek'").status, 0);
  EXPECT_EQ(draxcli("playerprune k.txt pupils 4A").ut, "Zide Eklund\nCia Ek\nÅsa Ek\n");
  EXPECT_EQ(slurp("k.txt"), "Zide Eklund;4A\r\nCia Ek;4A\r\n\xC5sa Ek;4A\r\n");

  const std::string fore = slurp("k.txt");
  Korning k = draxcli("playerprune k.txt add 4A 'Dan;4B'");
  EXPECT_EQ(k.status, 2);
  EXPECT_EQ(k.fel,
            "draxcli: Namnet får inte innehålla semikolon, det skiljer namn och klass åt.\n");
  EXPECT_EQ(draxcli("playerprune k.txt remove 4A Ingen").status, 2);
  EXPECT_EQ(draxcli("playerprune k.txt rename 4A 'Cia Ek' ''").status, 2);
  EXPECT_EQ(draxcli("playerprune k.txt drop 4A").status, 2);
  EXPECT_EQ(slurp("k.txt"), fore);
  EXPECT_EQ(draxcli("playerprune saknas.txt classes").status, 1);
}
