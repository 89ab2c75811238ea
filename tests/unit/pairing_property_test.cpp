// Seeded random fields and histories for every pairing operation. Each trial
// prints its seed on failure; DRAX_FRO=<n> replays from that seed.
#include "pairing/ldraxa.h"

#include "unit/ldraxa_testhjalp.h"
#include "unit/tempdir.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <map>
#include <random>
#include <set>

namespace pairing_property {

using namespace ldraxatest;
namespace steg = pairing::steg;

namespace {

std::uint32_t basfro() {
  const char *e = std::getenv("DRAX_FRO");
  return e ? static_cast<std::uint32_t>(std::strtoul(e, nullptr, 10)) : 20240601u;
}

// A tournament so far: players 1..n (the last one "Frirond" when the real
// field is odd) and the games of `ronder` rounds, each round a random
// pairing that avoids repeats where it can (players left over sit out).
struct Turnering {
  std::vector<Spelare> spelare; // start-number order, points and whites from the games
  std::vector<Parti> partier;
  int ronder = 0;
};

Turnering slumpa(std::mt19937 &rng, int minN, int maxN, int maxRonder) {
  Turnering t;
  const int riktiga = std::uniform_int_distribution<>(minN, maxN)(rng);
  const bool fri = riktiga % 2 != 0;
  const int n = riktiga + (fri ? 1 : 0);
  t.spelare = falt(n, fri);
  t.ronder = std::uniform_int_distribution<>(0, std::min(maxRonder, n - 1))(rng);
  for (int r = 1; r <= t.ronder; ++r) {
    std::vector<int> kvar(n);
    for (int i = 0; i < n; ++i)
      kvar[i] = i + 1;
    std::shuffle(kvar.begin(), kvar.end(), rng);
    const steg::Moten m(t.partier);
    while (kvar.size() >= 2) {
      const int a = kvar.front();
      kvar.erase(kvar.begin());
      auto it = std::find_if(kvar.begin(), kvar.end(), [&](int b) { return !m.mott(a, b); });
      if (it == kvar.end()) continue;
      const int b = *it;
      kvar.erase(it);
      int res = std::uniform_int_distribution<>(1, 3)(rng);
      if (std::uniform_int_distribution<>(0, 9)(rng) == 0)
        res = std::uniform_int_distribution<>(0, 8)(rng);
      if (a == n && fri) res = store::svartvann; // the bye is a win
      if (b == n && fri) res = store::vitvann;
      t.partier.push_back(parti(a, b, r, res));
    }
  }
  for (Spelare &s : t.spelare) {
    for (const Parti &p : t.partier) {
      const bool vit = p.vit == s.nr;
      if (!vit && p.svart != s.nr) continue;
      s.antalvita += vit;
      if (p.resultat == store::remi) s.poang += 0.5;
      if ((vit && p.resultat == store::vitvann) || (!vit && p.resultat == store::svartvann))
        s.poang += 1;
    }
  }
  return t;
}

// Byes: games against the pseudo-player's number.
std::set<int> haftFrirond(const std::vector<Parti> &partier, const std::set<int> &frinummer) {
  std::set<int> ut;
  for (const Parti &p : partier) {
    if (frinummer.count(p.svart)) ut.insert(p.vit);
    if (frinummer.count(p.vit)) ut.insert(p.svart);
  }
  return ut;
}

// Whether any pairing of `falt` exists without a repeated game and with the
// bye to a player outside `haft`: plain backtracking, for small fields.
bool finnsParning(const std::vector<Spelare> &falt, const steg::Moten &m,
                  const std::set<int> &haft) {
  std::vector<char> tagen(falt.size(), 0);
  std::function<bool()> sok = [&]() {
    auto i = std::find(tagen.begin(), tagen.end(), 0) - tagen.begin();
    if (i == static_cast<long>(tagen.size())) return true;
    tagen[i] = 1;
    for (std::size_t j = i + 1; j < falt.size(); ++j) {
      if (tagen[j] || m.mott(falt[i].nr, falt[j].nr)) continue;
      if (falt[i].arFrirond() && haft.count(falt[j].nr)) continue;
      if (falt[j].arFrirond() && haft.count(falt[i].nr)) continue;
      tagen[j] = 1;
      if (sok()) return true;
      tagen[j] = 0;
    }
    tagen[i] = 0;
    return false;
  };
  // An empty field has nothing to pair: that is no round either.
  return !falt.empty() && falt.size() % 2 == 0 && sok();
}

// Every player of `falt` exactly once, no repeated game, the pseudo-player
// (if any) Black on the last board, and with `haft` given, the bye only to a
// player outside it.
void kontrollera(const std::vector<Spelare> &parning, const std::vector<Spelare> &falt,
                 const steg::Moten &m, const std::set<int> *haft = nullptr) {
  std::multiset<int> fick, vantat;
  for (const Spelare &s : parning)
    fick.insert(s.nr);
  for (const Spelare &s : falt)
    vantat.insert(s.nr);
  EXPECT_EQ(fick, vantat) << "every player exactly once";
  for (auto [v, s] : bord(parning))
    EXPECT_FALSE(m.mott(v, s)) << "repeat " << v << "-" << s;
  for (std::size_t i = 0; i < parning.size(); ++i) {
    if (!parning[i].arFrirond()) continue;
    EXPECT_EQ(i, parning.size() - 1) << "the pseudo-player on the last board as Black";
    if (haft && i > 0) {
      EXPECT_FALSE(haft->count(parning[i - 1].nr)) << "second bye";
    }
  }
}

std::vector<Spelare> utanPoang(std::vector<Spelare> v) {
  for (Spelare &s : v)
    s.poang = 0, s.antalvita = 0;
  return v;
}

// The Monrad pool the way monradb builds it.
std::vector<Spelare> monradpool(const Turnering &t, const std::vector<int> &utgadda, int poangval,
                                int valdrond) {
  std::vector<Spelare> pool = utanPoang(t.spelare);
  steg::monradpoang(pool, t.partier, poangval, {}, 1);
  steg::lankabortutgadda(pool, utgadda, true);
  steg::monradordning(pool, t.partier, valdrond);
  return pool;
}

// The last resort on a pool, checked against the exhaustive search.
void fullstandigMotFacit(const std::vector<Spelare> &pool, const Turnering &t,
                         const std::set<int> &frinummer, int poangval) {
  const steg::Moten m(t.partier);
  const std::set<int> haft = haftFrirond(t.partier, frinummer);
  const std::vector<int> fri(frinummer.begin(), frinummer.end());
  auto p = steg::fullstandigsok(pool, t.partier, fri, poangval);
  EXPECT_EQ(p, steg::fullstandigsok(pool, t.partier, fri, poangval)) << "same input, same output";
  if (pool.size() <= 14) {
    EXPECT_EQ(p.has_value(), finnsParning(pool, m, haft));
  }
  if (p) {
    steg::frirondsvart(*p);
    kontrollera(*p, pool, m, &haft);
  }
}

TEST(LDraxaEgenskap, RoundOne) {
  std::mt19937 rng(basfro());
  for (int prov = 0; prov < 200; ++prov) {
    const std::uint32_t fro = rng();
    SCOPED_TRACE("seed " + std::to_string(fro));
    std::mt19937 r(fro);
    const Turnering t = slumpa(r, 2, 60, 0);
    const steg::Moten m({});
    auto s = steg::schweizerforsta(t.spelare);
    ASSERT_TRUE(s);
    auto sc = *s;
    steg::schweizerfargera(sc, static_cast<int>(fro % 7));
    for (auto *p : {&*s, &sc}) {
      steg::frirondsvart(*p);
      kontrollera(*p, t.spelare, m);
    }
    auto mo = steg::monradforsta(t.spelare);
    ASSERT_TRUE(mo);
    EXPECT_EQ(mo, steg::monradforsta(t.spelare));
    steg::frirondsvart(*mo);
    kontrollera(*mo, t.spelare, m);
  }
}

// Later Swiss rounds, on small fields and on larger ones; off the half-point
// steps now and then, as free scores can be. Whenever the Swiss procedure
// gives up, the chain goes on to the Monrad search and the complete search;
// the round is impossible only if the exhaustive search agrees.
TEST(LDraxaEgenskap, SwissLaterRoundsAndTheChain) {
  std::mt19937 rng(basfro() + 1);
  int gavUpp = 0, omojliga = 0;
  for (int prov = 0; prov < 600; ++prov) {
    const std::uint32_t fro = rng();
    SCOPED_TRACE("seed " + std::to_string(fro));
    std::mt19937 r(fro);
    const bool stor = prov % 10 == 0;
    Turnering t = stor ? slumpa(r, 30, 120, 9) : slumpa(r, 2, 12, 11);
    if (prov % 7 == 3)
      for (Spelare &s : t.spelare)
        s.poang *= 0.37;
    const int valdrond = t.ronder + 1;
    const steg::Moten m(t.partier);

    std::vector<Spelare> in = t.spelare; // reverse standings order
    std::stable_sort(in.begin(), in.end(), [](const Spelare &a, const Spelare &b) {
      return a.poang != b.poang ? a.poang < b.poang : a.nr > b.nr;
    });
    auto s = steg::schweizerlater(in, m, valdrond);
    EXPECT_EQ(s, steg::schweizerlater(in, m, valdrond)) << "same input, same output";
    if (s) {
      auto d = *s;
      steg::schweizerfargerb(d, t.partier);
      for (auto *p : {&*s, &d}) {
        steg::frirondsvart(*p);
        kontrollera(*p, t.spelare, m);
      }
      // Nobody takes a second bye when no real player is on 0 points.
      const bool nollor = std::any_of(t.spelare.begin(), t.spelare.end(), [](const Spelare &x) {
        return !x.arFrirond() && x.poang == 0;
      });
      if (!nollor && t.spelare.back().arFrirond()) {
        const std::set<int> haft = haftFrirond(t.partier, {t.spelare.back().nr});
        kontrollera(*s, t.spelare, m, &haft);
      }
      continue;
    }
    ++gavUpp;
    for (int vilksy : {1, 2}) {
      std::vector<Spelare> pool = monradpool(t, {}, 1, valdrond);
      auto mb = steg::monradsok(pool, m, 1);
      if (mb) {
        if (vilksy == 1) {
          steg::nordiskafarger(*mb, t.partier, valdrond);
        } else {
          steg::schweizerfargerb(*mb, t.partier);
        }
        steg::frirondsvart(*mb);
        kontrollera(*mb, pool, m);
        continue;
      }
      std::set<int> fri;
      for (const Spelare &x : pool)
        if (x.arFrirond()) fri.insert(x.nr);
      fullstandigMotFacit(pool, t, fri, 1);
      if (pool.size() <= 14 && !finnsParning(pool, m, haftFrirond(t.partier, fri))) ++omojliga;
    }
  }
  // The generator must reach the interesting paths, or the test proves little.
  EXPECT_GT(gavUpp, 10);
  EXPECT_GT(omojliga, 2);
}

// Later Monrad rounds with withdrawals and the 3-2-1 club rule; every field
// also goes through the complete search, checked against the exhaustive one.
TEST(LDraxaEgenskap, MonradLaterRoundsAndCompleteSearch) {
  std::mt19937 rng(basfro() + 2);
  int lyckade = 0, misslyckade = 0;
  for (int prov = 0; prov < 600; ++prov) {
    const std::uint32_t fro = rng();
    SCOPED_TRACE("seed " + std::to_string(fro));
    std::mt19937 r(fro);
    const bool stor = prov % 10 == 0;
    Turnering t = stor ? slumpa(r, 30, 120, 9) : slumpa(r, 2, 12, 11);
    const int poangval = prov % 3 == 0 ? 3 : 1;
    if (poangval == 3)
      for (Spelare &s : t.spelare)
        if (!s.arFrirond()) s.klubb = "Klubb " + std::to_string(r() % 3);
    std::vector<int> utgadda;
    for (int k = std::uniform_int_distribution<>(0, 2)(r); k > 0; --k)
      utgadda.push_back(1 + static_cast<int>(r() % t.spelare.size()));
    const int valdrond = t.ronder + 1;
    const steg::Moten m(t.partier);

    std::vector<Spelare> pool = monradpool(t, utgadda, poangval, valdrond);
    for (int u : utgadda)
      EXPECT_TRUE(std::none_of(pool.begin(), pool.end(), [&](auto &x) { return x.nr == u; }));
    auto mb = steg::monradsok(pool, m, poangval);
    EXPECT_EQ(mb, steg::monradsok(pool, m, poangval)) << "same input, same output";
    if (mb) {
      ++lyckade;
      steg::frirondsvart(*mb);
      kontrollera(*mb, pool, m);
    } else {
      ++misslyckade;
    }
    std::set<int> fri;
    for (const Spelare &x : t.spelare)
      if (x.arFrirond()) fri.insert(x.nr);
    for (const Spelare &x : pool)
      if (x.arFrirond()) fri.insert(x.nr);
    fullstandigMotFacit(pool, t, fri, poangval);
  }
  EXPECT_GT(lyckade, 100);
  EXPECT_GT(misslyckade, 10);
}

// The file-level chain as the driver runs it, on a few fields: either a
// complete pairing in "LSKICKA", or false from every stage with "LSKICKA"
// as it was handed in.
TEST_F(InTempDir, LDraxaEgenskapFileChain) {
  std::mt19937 rng(basfro() + 3);
  for (int prov = 0; prov < 25; ++prov) {
    const std::uint32_t fro = rng();
    SCOPED_TRACE("seed " + std::to_string(fro));
    std::mt19937 r(fro);
    const Turnering t = slumpa(r, 4, 10, 9);
    const int valdrond = t.ronder + 1;
    const steg::Moten m(t.partier);
    std::vector<store::spelarstructtva> ut;
    if (r() % 2) ut.push_back({1 + static_cast<int>(r() % t.spelare.size()), "x", "nej", 0, 0, 0});
    store::rewriteRecords("1.U", ut);
    store::rewriteRecords(store::fil::SKICKAP, t.partier);
    store::writeFlag(store::fil::VILKSY, std::to_string(r() % 3));
    skrivTva(utanPoang(t.spelare));
    const std::string fore = slurp(store::fil::LSKICKA);

    // The Monrad procedure, then the complete search; run twice from the
    // same files, the result must be the same.
    auto kedja = [&] {
      store::rewriteBytes(store::fil::LSKICKA, fore);
      if (LDraxa().monradb(valdrond, motordata(1, 1))) return true;
      EXPECT_EQ(slurp(store::fil::LSKICKA), fore);
      return LDraxa().fullstandig(valdrond, motordata(1, store::poangvalfunk(1)));
    };
    const bool klar = kedja();
    const std::string efter = slurp(store::fil::LSKICKA);
    EXPECT_EQ(kedja(), klar);
    EXPECT_EQ(slurp(store::fil::LSKICKA), efter) << "same input, same output";
    std::vector<int> uu;
    for (auto &u : ut)
      uu.push_back(u.nr);
    const std::vector<Spelare> pool = monradpool(t, uu, 1, valdrond);
    if (!klar) {
      EXPECT_EQ(slurp(store::fil::LSKICKA), fore);
      std::set<int> fri;
      for (const Spelare &x : pool)
        if (x.arFrirond()) fri.insert(x.nr);
      for (const Spelare &x : t.spelare)
        if (x.arFrirond()) fri.insert(x.nr);
      EXPECT_FALSE(finnsParning(pool, m, haftFrirond(t.partier, fri)));
      continue;
    }
    std::vector<Spelare> parning;
    for (const auto &x : store::readRecords<store::spelarstructtva>(store::fil::LSKICKA)) {
      Spelare s = sp(x.nr);
      s.namn = x.namn;
      parning.push_back(s);
    }
    kontrollera(parning, pool, m);
  }
}

} // namespace

} // namespace pairing_property
