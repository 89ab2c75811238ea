#include "store/kontroll.h"

#include "store/catalogue.h"
#include "store/files.h"

#include <set>
#include <string>
#include <utility>

namespace store {

namespace {

// A bye made for an odd field takes the number after the field's last.
struct Partikoll {
  const std::string &fil;
  int hogsta;
  std::set<std::pair<int, int>> upptagna; // (round, start number)
  void operator()(std::size_t post, int vit, int svart, int rond) {
    for (int nr : {vit, svart}) {
      if (nr > hogsta)
        throw SkadadFil(fil, post,
                        "startnummer " + std::to_string(nr) + " finns inte i turneringen");
      if (!upptagna.insert({rond, nr}).second)
        throw SkadadFil(fil, post,
                        "spelare " + std::to_string(nr) + " spelar två gånger i rond " +
                            std::to_string(rond));
    }
  }
};

} // namespace

void kontrolleraTurnering(int turnnr) {
  const std::string tfil = filnamn(turnnr, 'T');
  std::set<int> nummer;
  int hogsta = 0;
  std::size_t post = 0;
  for (const auto &s : decodeRecords<spelarstructtva>(tfil, readAll(tfil))) {
    ++post;
    if (!nummer.insert(s.nr).second)
      throw SkadadFil(tfil, post, "startnummer " + std::to_string(s.nr) + " finns två gånger");
    hogsta = std::max(hogsta, s.nr);
  }

  const std::string ufil = filnamn(turnnr, 'U');
  post = 0;
  for (const auto &u : decodeRecords<spelarstructtva>(ufil, readAll(ufil))) {
    ++post;
    if (u.nr > hogsta)
      throw SkadadFil(ufil, post,
                      "startnummer " + std::to_string(u.nr) + " finns inte i turneringen");
  }

  if (poangvalfunk(turnnr) == Poangval::valfritt) {
    Partikoll koll{fil::VALFRI, hogsta + 1, {}};
    post = 0;
    for (const auto &v : decodeRecords<valfristruct>(fil::VALFRI, readAll(fil::VALFRI))) {
      ++post;
      if (v.turnnr == turnnr) koll(post, v.vit, v.svart, v.rond);
    }
  } else {
    const std::string rfil = filnamn(turnnr, 'R');
    Partikoll koll{rfil, hogsta + 1, {}};
    post = 0;
    for (const auto &p : decodeRecords<partistruct>(rfil, readAll(rfil)))
      koll(++post, p.vit, p.svart, p.rond);
  }
}

} // namespace store
