// LDraxa: reads the hand-over files, runs the steps of pairing/ldraxa_steg.h
// and writes the pairing back to "LSKICKA".
#include "pairing/ldraxa.h"

#include "pairing/ldraxa_steg.h"
#include "store/catalogue.h"
#include "store/files.h"
#include "store/turneringsdata.h"

#include <cmath>
#include <unordered_set>

namespace pairing {

using steg::Spelare;

namespace {

// lankaupp(0): the players as spelarstructtva, in file order.
std::vector<Spelare> lankaupp0() {
  std::vector<Spelare> ut;
  for (const auto &r : store::readRecords<store::spelarstructtva>(store::fil::LSKICKA))
    ut.push_back({r.nr, r.namn, r.klubb, r.ranking, 0, 0, 0});
  return ut;
}

// lankaupp(1): the players with points and white counts, in file order.
std::vector<Spelare> lankaupp1() {
  std::vector<Spelare> ut;
  // A damaged points field counts as 0 rather than upsetting every comparison.
  for (const auto &r : store::readRecords<store::spelarstructtvac>(store::fil::LSKICKA))
    // Snapped to 1e-9: equal free-score totals form one score group.
    ut.push_back({r.nr, r.namn, r.klubb, r.ranking,
                  std::isfinite(r.poang) ? std::round(r.poang * 1e9) / 1e9 : 0, r.antalvita,
                  r.kvalitet});
  return ut;
}

std::vector<steg::Parti> partierna() {
  return store::readRecords<store::partistruct>(store::fil::SKICKAP);
}

void skickatillbaks(const std::vector<Spelare> &parning) {
  std::vector<store::spelarstructtva> ut;
  ut.reserve(parning.size());
  for (const Spelare &s : parning)
    ut.push_back({s.nr, s.namn, s.klubb, s.ranking, 0, 0});
  store::rewriteRecords(store::fil::LSKICKA, ut);
}

// The bye to the last board, then "LSKICKA".
bool lamna(std::optional<std::vector<Spelare>> parning) {
  if (!parning) return false;
  steg::frirondsvart(*parning);
  skickatillbaks(*parning);
  return true;
}

// The colour rule of a Monrad-paired round, from "VILKSY".
void monradfarger(std::vector<Spelare> &parning, const std::vector<steg::Parti> &partier,
                  int valdrond) {
  const std::string vilksy = store::readFlag(store::fil::VILKSY, 1);
  if (vilksy == "1")
    steg::nordiskafarger(parning, partier, valdrond);
  else if (vilksy == "2")
    steg::schweizerfargerb(parning, partier);
}

// The Monrad pool: points and whites from the games, withdrawn players out,
// the field even.
std::vector<Spelare> monradpool(const std::vector<steg::Parti> &partier,
                                const store::Turneringsdata &t) {
  std::vector<Spelare> pool = lankaupp0();
  static const std::vector<store::valfristruct> inga;
  steg::monradpoang(pool, partier, t.poangval, t.valfritt() ? t.valfria : inga, t.turnnr);
  std::vector<int> utgadda;
  for (const auto &u : t.utgangna)
    utgadda.push_back(u.nr);
  steg::lankabortutgadda(pool, utgadda, true);
  return pool;
}

} // namespace

bool LDraxa::monrada() {
  const std::vector<Spelare> spelare = lankaupp0();
  if (spelare.size() < 2) return false;
  return lamna(steg::monradforsta(spelare));
}

bool LDraxa::schweizera() {
  const std::vector<Spelare> spelare = lankaupp0();
  if (spelare.size() < 2) return false;
  return lamna(steg::schweizerforsta(spelare));
}

bool LDraxa::schweizerc(int turnnr) {
  const std::vector<Spelare> spelare = lankaupp0();
  if (spelare.size() < 2) return false;
  auto parning = steg::schweizerforsta(spelare);
  if (parning) steg::schweizerfargera(*parning, turnnr);
  return lamna(std::move(parning));
}

bool LDraxa::schweizerb(int valdrond) {
  const std::vector<Spelare> spelare = lankaupp1();
  if (spelare.size() < 2) return false;
  const auto partier = partierna();
  return lamna(steg::schweizerlater(spelare, steg::Moten(partier), valdrond));
}

bool LDraxa::schweizerd(int valdrond) {
  const std::vector<Spelare> spelare = lankaupp1();
  if (spelare.size() < 2) return false;
  const auto partier = partierna();
  auto parning = steg::schweizerlater(spelare, steg::Moten(partier), valdrond);
  if (parning) steg::schweizerfargerb(*parning, partier);
  return lamna(std::move(parning));
}

bool LDraxa::monradb(int valdrond, const store::Turneringsdata &t) {
  const auto partier = partierna();
  std::vector<Spelare> pool = monradpool(partier, t);
  if (pool.size() < 2) return false;
  steg::monradordning(pool, partier, valdrond);
  auto parning = steg::monradsok(std::move(pool), steg::Moten(partier), t.poangval);
  if (parning) monradfarger(*parning, partier, valdrond);
  return lamna(std::move(parning));
}

bool LDraxa::fullstandig(int valdrond, const store::Turneringsdata &t, int frirondTill) {
  const int poangval = t.poangval;
  const auto partier = partierna();
  // A bye went by the pseudo-player's number, or by a number that belongs to
  // no player of the list (a pseudo-player made up for an earlier round).
  std::unordered_set<int> kanda;
  std::vector<int> frinummer;
  for (const Spelare &s : lankaupp0()) {
    kanda.insert(s.nr);
    if (s.arFrirond()) frinummer.push_back(s.nr);
  }
  for (const auto &p : partier)
    for (int nr : {p.vit, p.svart})
      if (!kanda.count(nr)) frinummer.push_back(nr);

  std::vector<Spelare> pool = monradpool(partier, t);
  for (const Spelare &s : pool)
    if (s.arFrirond()) frinummer.push_back(s.nr);
  if (pool.size() < 2) return false;
  steg::monradordning(pool, partier, valdrond);
  auto parning = steg::fullstandigsok(pool, partier, frinummer, poangval, frirondTill);
  if (parning) monradfarger(*parning, partier, valdrond);
  return lamna(std::move(parning));
}

} // namespace pairing
