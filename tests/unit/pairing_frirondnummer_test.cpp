// The bye made for a field that withdrawals left odd must never take the
// number of a player still in it (numbers have a gap after a late entry).
#include "pairing/ldraxa_steg.h"
#include "standings/stallning.h"
#include "store/files.h"

#include "unit/tempdir.h"
#include "unit/turneringsfixtur.h"

namespace pairing_frirondnummer {

namespace {

using Frirondnummer = InTempDir;

TEST_F(Frirondnummer, NewByeTakesANumberNobodyHas) {
  // 1..21 and the late entry 23 (the old bye, 22, is gone); 5 has withdrawn.
  std::vector<int> nummer;
  for (int i = 1; i <= 21; ++i)
    nummer.push_back(i);
  nummer.push_back(23);

  std::vector<pairing::steg::Spelare> pool;
  std::vector<standings::spelarstructc> lista;
  for (int nr : nummer) {
    pairing::steg::Spelare s;
    s.nr = nr;
    s.namn = "S" + std::to_string(nr);
    pool.push_back(s);
    standings::spelarstructc e;
    e.nr = nr;
    e.namn = s.namn;
    lista.push_back(e);
  }
  store::appendRecord("1.U", store::spelarstructtva{5, "S5", "nej", 0, 0, 0});

  pairing::steg::lankabortutgadda(pool, {5}, true);
  ASSERT_EQ(pool.size(), 22u);
  EXPECT_EQ(pool.front().namn, "Frirond");
  EXPECT_EQ(pool.front().nr, 24);

  standings::lankabortutgadda(fixtur::okontrollerad(1).utgangna, lista);
  ASSERT_EQ(lista.size(), 22u);
  EXPECT_EQ(lista.back().namn, "Frirond");
  EXPECT_EQ(lista.back().nr, 24);

  // With consecutive numbers it is the initial size plus one, as always.
  std::vector<pairing::steg::Spelare> tio(10);
  for (int i = 0; i < 10; ++i)
    tio[i].nr = i + 1;
  pairing::steg::lankabortutgadda(tio, {5}, true);
  EXPECT_EQ(tio.front().nr, 11);
}

} // namespace

} // namespace pairing_frirondnummer
