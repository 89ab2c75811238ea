#include "players/sena.h"

#include "store/catalogue.h"
#include "store/files.h"
#include "store/nummerbyte.h"
#include "store/tal.h"
#include "store/text.h"

#include <algorithm>
#include <cstdlib>

namespace players {

using store::spelarstructtva;

namespace {

// The bye's record, as a predicate for the algorithms below.
constexpr auto arFrirondpost = [](const spelarstructtva &s) { return store::arFrirond(s.namn); };

// A number typed into a box: leading blanks, then digits; 0 when none.
int boxtal(const std::string &s) { return store::atoital(s); }

// Every player (not the bye) keeps his number.
store::Nummerbyte sammaNummer(const std::vector<spelarstructtva> &spelare) {
  store::Nummerbyte byte;
  for (const auto &s : spelare)
    if (!arFrirondpost(s)) byte[s.nr] = s.nr;
  return byte;
}

} // namespace

int aktuellturnering() {
  auto tillb = store::readRecords<store::tillbehorstruct>(store::fil::TILLB);
  return tillb.empty() ? 0 : tillb.back().filnamnint;
}

Faltlage gefilnamn(int T, int poangsystem) {
  Faltlage f;
  f.T = T;
  store::ensure(store::fil::TURN);
  if (auto t = store::turnering(f.T)) f.system = store::lottningssystem(t->system);
  auto spelare = store::readRecords<spelarstructtva>(store::filnamn(f.T, 'T'));
  f.N = static_cast<int>(spelare.size());
  f.frirond = std::any_of(spelare.begin(), spelare.end(), arFrirondpost);
  for (const auto &s : spelare)
    f.hogstaNr = std::max(f.hogstaNr, s.nr);
  auto partier = store::readRecords<store::partistruct>(store::filnamn(f.T, 'R'));
  auto valfria = store::readRecords<store::valfristruct>(store::fil::VALFRI);
  if (poangsystem == store::Poangval::valfritt)
    f.startad = std::any_of(valfria.begin(), valfria.end(), [&](const store::valfristruct &v) {
      return v.turnnr == f.T && v.rond > 0;
    });
  else
    f.startad = !partier.empty();
  // A late entrant must not take a number the old games give to the bye.
  for (const auto &p : partier)
    f.hogstaNr = std::max({f.hogstaNr, p.vit, p.svart});
  for (const auto &v : valfria)
    if (v.turnnr == f.T) f.hogstaNr = std::max({f.hogstaNr, v.vit, v.svart});
  return f;
}

std::string nummertext(const Faltlage &f) {
  if (f.startad) return std::to_string(f.hogstaNr + 1);
  if (f.system == store::Lottningssystem::schweizer) return "Ej best.";
  return std::to_string(f.frirond ? f.N : f.N + 1);
}

Inresultat spelarein(const Faltlage &f, const std::string &namn, const std::string &klubb,
                     const std::string &ranking) {
  const std::string tfil = store::filnamn(f.T, 'T');
  auto spelare = store::readRecords<spelarstructtva>(tfil);

  if (store::tomText(namn) || !store::kanLagras(namn) || !store::kanLagras(klubb))
    return Inresultat::ofullstandig;
  // A player of that name would read as the bye everywhere.
  if (const auto kort = namn.substr(0, 29); kort == store::frirond || kort == "frirond")
    return Inresultat::frirond;
  // Numbers are checked on reading; this keeps the arithmetic below in range.
  if (f.hogstaNr > store::storstaNummer - 2)
    throw store::SkadadFil(tfil, 0, "startnumren är orimligt höga");
  int santals = static_cast<int>(spelare.size()), santalrank = 0, santalklubb = 0;
  for (const auto &s : spelare) {
    if (s.ranking > 700 && s.ranking < 3200) ++santalrank;
    if (s.klubb != store::ingenKlubb) ++santalklubb;
  }
  const bool rankingKravs = santals - santalrank < 4;
  const bool klubbKravs = santals - santalklubb < 4;
  if (klubbKravs && klubb.empty()) return Inresultat::ofullstandig;
  int rank = boxtal(ranking);
  if (rankingKravs && rank == 0) return Inresultat::ofullstandig;

  spelarstructtva ny{0,
                     namn.substr(0, 29),
                     klubbKravs ? klubb.substr(0, 29) : store::ingenKlubb,
                     rankingKravs ? rank : 0,
                     0,
                     0};

  auto utanFrirond = [&] {
    std::vector<spelarstructtva> ut;
    std::copy_if(spelare.begin(), spelare.end(), std::back_inserter(ut),
                 [](const spelarstructtva &s) { return !arFrirondpost(s); });
    return ut;
  };

  if (f.startad) {
    // Earlier games refer to the old numbers, so the bye's number stays unused.
    ny.nr = f.hogstaNr + 1;
    if (f.frirond) {
      auto ut = utanFrirond();
      ut.push_back(ny);
      store::rewriteVia(tfil, store::fil::INTEMP, ut);
    } else {
      store::appendRecords(tfil,
                           std::vector<spelarstructtva>{ny, store::frirondpost(f.hogstaNr + 2)});
    }
  } else if (f.system == store::Lottningssystem::schweizer) {
    int p = 1 + static_cast<int>(
                    std::count_if(spelare.begin(), spelare.end(), [&](const spelarstructtva &s) {
                      return s.ranking >= ny.ranking;
                    }));
    std::vector<spelarstructtva> ut;
    std::vector<int> gamla; // the number each record of ut had; 0 for the newcomer
    for (const auto &s : spelare) {
      if (static_cast<int>(ut.size()) + 1 == p) ut.push_back(ny), gamla.push_back(0);
      ut.push_back(s), gamla.push_back(s.nr);
    }
    if (static_cast<int>(ut.size()) + 1 == p) ut.push_back(ny), gamla.push_back(0);
    for (std::size_t i = 0; i < ut.size(); ++i)
      ut[i].nr = static_cast<int>(i) + 1;
    if (f.frirond) {
      // Renumbered once more, so an unranked newcomer placed after the bye
      // does not leave a gap where the bye was.
      std::size_t k = 0;
      for (std::size_t i = 0; i < ut.size(); ++i)
        if (!arFrirondpost(ut[i])) ut[k] = ut[i], gamla[k] = gamla[i], ++k;
      ut.resize(k);
      gamla.resize(k);
      for (std::size_t i = 0; i < ut.size(); ++i)
        ut[i].nr = static_cast<int>(i) + 1;
    } else {
      ut.push_back(store::frirondpost(static_cast<int>(ut.size()) + 1));
      gamla.push_back(0);
    }
    store::rewriteVia(tfil, store::fil::INTEMP, ut);
    store::Nummerbyte byte;
    for (std::size_t i = 0; i < ut.size(); ++i)
      if (gamla[i] != 0 && !arFrirondpost(ut[i])) byte[gamla[i]] = ut[i].nr;
    store::foljNummer(f.T, byte);
  } else if (f.frirond) {
    ny.nr = f.N;
    auto ut = utanFrirond();
    ut.push_back(ny);
    store::rewriteVia(tfil, store::fil::INTEMP, ut);
    // The newcomer takes the bye's number, not what was kept for the bye.
    store::foljNummer(f.T, sammaNummer(spelare));
  } else {
    ny.nr = f.N + 1;
    store::appendRecords(tfil, std::vector<spelarstructtva>{ny, store::frirondpost(f.N + 2)});
  }
  return Inresultat::klar;
}

std::vector<std::string> utlista(const Faltlage &f) {
  std::vector<std::string> rader;
  for (const auto &s : store::readRecords<spelarstructtva>(store::filnamn(f.T, 'T')))
    if (!arFrirondpost(s)) rader.push_back(std::to_string(s.nr) + ".  " + s.namn);
  return rader;
}

bool spelareut(const Faltlage &f, const std::string &rad) {
  std::string nrtext = rad.substr(0, std::min<std::size_t>(rad.find('.'), 10));
  int nr = store::atoital(nrtext);
  const std::string tfil = store::filnamn(f.T, 'T');
  auto spelare = store::readRecords<spelarstructtva>(tfil);
  auto hit = std::find_if(spelare.begin(), spelare.end(), [&](const spelarstructtva &s) {
    return s.nr == nr && !arFrirondpost(s);
  });
  if (hit == spelare.end()) return false;

  if (f.startad) {
    store::appendRecord(store::filnamn(f.T, 'U'), *hit);
    return true;
  }
  // The others keep their order and close the gap; the bye's records go.
  store::Nummerbyte byte;
  int nytt = 0;
  for (const auto &s : spelare)
    if (!arFrirondpost(s) && s.nr != nr) byte[s.nr] = ++nytt;
  spelare.erase(hit);
  bool hadeFrirond = std::any_of(spelare.begin(), spelare.end(), arFrirondpost);
  spelare.erase(std::remove_if(spelare.begin(), spelare.end(), arFrirondpost), spelare.end());
  for (std::size_t i = 0; i < spelare.size(); ++i)
    spelare[i].nr = static_cast<int>(i) + 1;
  if (!hadeFrirond) spelare.push_back(store::frirondpost(static_cast<int>(spelare.size()) + 1));
  store::rewriteVia(tfil, store::fil::UTTEMP, spelare);
  store::foljNummer(f.T, byte);
  return true;
}

} // namespace players
