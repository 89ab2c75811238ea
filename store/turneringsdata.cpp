#include "store/turneringsdata.h"

#include "store/catalogue.h"
#include "store/files.h"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

namespace store {

namespace {

// The place of the first value, in order, that an earlier one repeats, or
// the list's length. Sorted rather than hashed: one allocation, not one a value.
std::size_t forstaUpprepning(const std::vector<std::uint64_t> &varden,
                             std::uint64_t hogsta = std::uint64_t(1) << 32) {
  if (hogsta < (std::uint64_t(1) << 24)) {
    // Small values: a bit each.
    std::vector<bool> sedd(hogsta + 1, false);
    for (std::size_t i = 0; i < varden.size(); ++i) {
      if (varden[i] > hogsta) break;
      if (sedd[varden[i]]) return i;
      sedd[varden[i]] = true;
    }
    if (std::all_of(varden.begin(), varden.end(), [&](std::uint64_t v) { return v <= hogsta; }))
      return varden.size();
  }
  std::vector<std::pair<std::uint64_t, std::size_t>> ordnade;
  ordnade.reserve(varden.size());
  for (std::size_t i = 0; i < varden.size(); ++i)
    ordnade.push_back({varden[i], i});
  std::sort(ordnade.begin(), ordnade.end());
  std::size_t forsta = varden.size();
  for (std::size_t k = 1; k < ordnade.size(); ++k)
    if (ordnade[k].first == ordnade[k - 1].first &&
        (k < 2 || ordnade[k - 2].first != ordnade[k].first))
      forsta = std::min(forsta, ordnade[k].second);
  return forsta;
}

// A bye made for an odd field takes the number after the field's last.
class Partikoll {
public:
  Partikoll(const std::string &f, int h, std::size_t partier) : fil_(f), hogsta_(h) {
    spel_.reserve(2 * partier);
  }
  void operator()(std::size_t post, int vit, int svart, int rond) {
    poster_.push_back(post);
    for (int nr : {vit, svart})
      spel_.push_back({nr, rond});
  }
  // Throws for the first game, in file order, that names a number the
  // tournament does not have or a player a second time in a round; the
  // player's earlier game may come anywhere before it.
  void granska() const {
    const std::size_t dubblett = forstaDubblett();
    for (std::size_t i = 0; i < spel_.size(); ++i) {
      const auto [nr, rond] = spel_[i];
      const std::size_t post = poster_[i / 2];
      if (nr > hogsta_)
        throw SkadadFil(fil_, post,
                        "startnummer " + std::to_string(nr) + " finns inte i turneringen");
      if (i == dubblett)
        throw SkadadFil(fil_, post,
                        "spelare " + std::to_string(nr) + " spelar två gånger i rond " +
                            std::to_string(rond));
    }
  }

private:
  // The place in `spel_` of the first repeat of a (round, start number).
  std::size_t forstaDubblett() const {
    if (spel_.empty()) return 0;
    // The usual file: rounds close together and numbers from 0 up, a bit per
    // (round, number) in play. A number above the highest is refused where it
    // stands, so the scan may stop there.
    int lagstaNr = 0, lagstaRond = spel_[0].second, hogstaRond = spel_[0].second;
    for (const auto &[nr, rond] : spel_) {
      lagstaNr = std::min(lagstaNr, nr);
      lagstaRond = std::min(lagstaRond, rond);
      hogstaRond = std::max(hogstaRond, rond);
    }
    const long long bredd = static_cast<long long>(hogsta_) + 1;
    const long long ronder = static_cast<long long>(hogstaRond) - lagstaRond + 1;
    if (lagstaNr >= 0 && ronder * bredd <= (1LL << 24)) {
      std::vector<bool> spelat(static_cast<std::size_t>(ronder * bredd), false);
      for (std::size_t i = 0; i < spel_.size(); ++i) {
        const auto [nr, rond] = spel_[i];
        if (nr > hogsta_) return spel_.size();
        const auto plats = static_cast<std::size_t>((rond - lagstaRond) * bredd + nr);
        if (spelat[plats]) return i;
        spelat[plats] = true;
      }
      return spel_.size();
    }
    std::vector<std::uint64_t> nycklar;
    nycklar.reserve(spel_.size());
    for (const auto &[nr, rond] : spel_)
      nycklar.push_back((std::uint64_t(std::uint32_t(rond)) << 32) | std::uint32_t(nr));
    return forstaUpprepning(nycklar);
  }
  std::string fil_; // a copy: callers pass names built on the spot
  int hogsta_;
  std::vector<std::size_t> poster_;
  std::vector<std::pair<int, int>> spel_; // (start number, round), White then Black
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
  int hogsta = 0;
  std::size_t post = 0;
  t.spelare = las<spelarstructtva>(tfil);
  std::vector<std::uint64_t> nummer;
  nummer.reserve(t.spelare.size());
  for (const auto &s : t.spelare) {
    nummer.push_back(std::uint32_t(s.nr));
    hogsta = std::max(hogsta, s.nr);
  }
  if (const std::size_t i = forstaUpprepning(nummer, hogsta); i < nummer.size())
    throw SkadadFil(tfil, i + 1,
                    "startnummer " + std::to_string(t.spelare[i].nr) + " finns två gånger");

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
    koll.granska();
  } else {
    Partikoll koll(rfil, hogsta + 1, t.partier.size());
    post = 0;
    for (const auto &p : t.partier)
      koll(++post, p.vit, p.svart, p.rond);
    koll.granska();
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
