#include "store/turneringsdata.h"

#include "store/catalogue.h"
#include "store/files.h"

#include <algorithm>
#include <cstdint>
#include <unordered_set>
#include <utility>

namespace store {

namespace {

// A bye made for an odd field takes the number after the field's last.
struct Partikoll {
  Partikoll(const std::string &f, int h, std::size_t partier) : fil(f), hogsta(h) {
    upptagna.reserve(2 * partier);
  }
  std::string fil; // a copy: callers pass names built on the spot
  int hogsta;
  std::unordered_set<std::uint64_t> upptagna; // (round, start number)
  void operator()(std::size_t post, int vit, int svart, int rond) {
    for (int nr : {vit, svart}) {
      if (nr > hogsta)
        throw SkadadFil(fil, post,
                        "startnummer " + std::to_string(nr) + " finns inte i turneringen");
      const auto nyckel = (std::uint64_t(std::uint32_t(rond)) << 32) | std::uint32_t(nr);
      if (!upptagna.insert(nyckel).second)
        throw SkadadFil(fil, post,
                        "spelare " + std::to_string(nr) + " spelar två gånger i rond " +
                            std::to_string(rond));
    }
  }
};

// Every record of a file without creating it.
template <class R> std::vector<R> las(const std::string &path) {
  return decodeRecords<R>(path, readAll(path));
}

} // namespace

int Turneringsdata::senasterond() const {
  int hogst = 0;
  if (valfritt())
    for (const auto &v : valfria)
      hogst = std::max(hogst, v.rond);
  else
    for (const auto &p : partier)
      hogst = std::max(hogst, p.rond);
  return hogst;
}

std::vector<partistruct> Turneringsdata::spelade() const {
  if (!valfritt()) return partier;
  std::vector<partistruct> ut;
  ut.reserve(valfria.size());
  for (const auto &v : valfria)
    ut.push_back({v.vit, v.svart, v.bord, v.resultatkod(), v.rond});
  return ut;
}

std::string Turneringsdata::fil(char ext) const { return filnamn(turnnr, ext); }

namespace {

void katalogpost(Turneringsdata &t) {
  const auto turn = las<turneringsstruct>(fil::TURN);
  if (t.turnnr >= 1 && static_cast<std::size_t>(t.turnnr) <= turn.size()) {
    t.turnering = turn[static_cast<std::size_t>(t.turnnr - 1)];
    t.iKatalogen = true;
  }
}

// Everything but the catalogue record.
void lasResten(Turneringsdata &t) {
  const int turnnr = t.turnnr;

  const std::string tfil = filnamn(turnnr, 'T');
  std::unordered_set<int> nummer;
  int hogsta = 0;
  std::size_t post = 0;
  t.spelare = las<spelarstructtva>(tfil);
  for (const auto &s : t.spelare) {
    ++post;
    if (!nummer.insert(s.nr).second)
      throw SkadadFil(tfil, post, "startnummer " + std::to_string(s.nr) + " finns två gånger");
    hogsta = std::max(hogsta, s.nr);
  }

  const std::string ufil = filnamn(turnnr, 'U');
  t.utgangna = las<spelarstructtva>(ufil);
  post = 0;
  for (const auto &u : t.utgangna) {
    ++post;
    if (u.nr > hogsta)
      throw SkadadFil(ufil, post,
                      "startnummer " + std::to_string(u.nr) + " finns inte i turneringen");
  }

  for (const auto &r : las<poangsystem>(fil::POANGSYS))
    if (r.turn == turnnr) t.poangval = r.poang;

  const std::string rfil = filnamn(turnnr, 'R');
  t.partier = las<partistruct>(rfil);
  if (t.valfritt()) {
    const auto alla = las<valfristruct>(fil::VALFRI);
    Partikoll koll(fil::VALFRI, hogsta + 1, alla.size());
    post = 0;
    for (const auto &v : alla) {
      ++post;
      if (v.turnnr != turnnr) continue;
      koll(post, v.vit, v.svart, v.rond);
      t.valfria.push_back(v);
    }
  } else {
    Partikoll koll(rfil, hogsta + 1, t.partier.size());
    post = 0;
    for (const auto &p : t.partier)
      koll(++post, p.vit, p.svart, p.rond);
  }

  for (const auto &r : las<vilkenschweizerstruct>(fil::SELN))
    if (r.turnnr == turnnr) t.schweizervariant = r.vilken;
  for (const auto &r : las<vilkstruct>(fil::VILKV))
    if (r.intnr == turnnr) t.progressiv = true;
}

} // namespace

Turneringsdata lasTurnering(int turnnr) {
  Turneringsdata t;
  t.turnnr = turnnr;
  katalogpost(t);
  lasResten(t);
  return t;
}

std::optional<Turneringsdata> lasValdTurnering(int turnnr) {
  ensure(fil::TURN);
  Turneringsdata t;
  t.turnnr = turnnr;
  katalogpost(t);
  if (!t.iKatalogen) return std::nullopt;
  lasResten(t);
  ensure(fil::POANGSYS);
  ensure(t.fil('T'));
  return t;
}

} // namespace store
