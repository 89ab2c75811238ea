// The option parser of draxcli and the usage lines made from the same
// description.
#include "cli/flaggor.h"

#include "cli/cli.h"

#include <algorithm>

namespace cli {

bool Tolkat::har(const std::string &namn) const {
  return std::any_of(givna.begin(), givna.end(), [&](const Given &g) { return g.namn == namn; });
}

std::optional<std::string> Tolkat::varde(const std::string &namn) const {
  for (auto it = givna.rbegin(); it != givna.rend(); ++it)
    if (it->namn == namn && !it->varden.empty()) return it->varden.front();
  return std::nullopt;
}

namespace {

std::string medVarde(const Flagga &f) { return f.varde.empty() ? f.namn : f.namn + " " + f.varde; }

// The options in the usage line: a group of alternatives in one pair of
// brackets, where its first member stands.
std::string flaggtext(const Beskrivning &b) {
  std::string ut;
  for (std::size_t i = 0; i < b.flaggor.size(); ++i) {
    const Flagga &f = b.flaggor[i];
    const bool forstIGrupp =
        f.grupp == 0 || std::none_of(b.flaggor.begin(), b.flaggor.begin() + long(i),
                                     [&](const Flagga &g) { return g.grupp == f.grupp; });
    if (!forstIGrupp) continue;
    std::string del = medVarde(f);
    if (f.grupp != 0)
      for (std::size_t j = i + 1; j < b.flaggor.size(); ++j)
        if (b.flaggor[j].grupp == f.grupp) del += " | " + medVarde(b.flaggor[j]);
    if (!f.kravs) del = "[" + del + "]";
    if (f.upprepas) del += "...";
    ut += " " + del;
  }
  return ut;
}

const Flagga *hitta(const Beskrivning &b, const std::string &namn) {
  for (const Flagga &f : b.flaggor)
    if (f.namn == namn) return &f;
  return nullptr;
}

bool arFlaggform(const std::string &ord) { return ord.rfind("--", 0) == 0; }

} // namespace

std::string form(const Beskrivning &b) {
  std::string ut = b.plats == Beskrivning::Plats::forst ? flaggtext(b) + " " + b.argument
                                                        : b.argument + flaggtext(b);
  if (!b.efter.empty()) ut += " " + b.efter;
  return ut.rfind(' ', 0) == 0 ? ut.substr(1) : ut;
}

std::string anvandning(const Beskrivning &b) {
  std::string ut = b.namn;
  if (const std::string f = form(b); !f.empty()) ut += " " + f;
  for (const std::string &ytterligare : b.ocksa)
    ut += " | " + b.namn + " " + ytterligare;
  return ut;
}

void felAnvandning(const Beskrivning &b) { throw Fel{"usage: draxcli " + anvandning(b)}; }

Tolkat tolka(const Beskrivning &b, const Args &a) {
  Tolkat t;
  bool flaggaSedd = false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    std::string ord = a[i];
    if (i < b.fasta) {
      t.ord.push_back(ord);
      continue;
    }
    std::optional<std::string> direkt; // the value of "--namn=value"
    if (b.likhetstecken && arFlaggform(ord))
      if (const auto lika = ord.find('='); lika != std::string::npos) {
        direkt = ord.substr(lika + 1);
        ord.erase(lika);
      }
    if (const Flagga *f = hitta(b, ord)) {
      if (b.plats == Beskrivning::Plats::forst && !t.ord.empty()) felAnvandning(b);
      flaggaSedd = true;
      Given g{ord, {}};
      if (f->varde.empty()) {
        if (direkt) throw Fel{ord + " takes no value"};
      } else if (direkt && f->antal == 1) {
        g.varden.push_back(*direkt);
      } else {
        if (direkt || a.size() - i - 1 < static_cast<std::size_t>(f->antal))
          throw Fel{ord + (f->antal == 1 ? " needs a value" : " needs " + f->varde)};
        g.varden.assign(a.begin() + long(i) + 1, a.begin() + long(i) + 1 + f->antal);
        i += static_cast<std::size_t>(f->antal);
      }
      t.givna.push_back(std::move(g));
    } else if (arFlaggform(ord) && !b.okandaSomOrd) {
      throw Fel{"unknown option: " + ord};
    } else if (flaggaSedd && b.plats == Beskrivning::Plats::sist) {
      felAnvandning(b);
    } else {
      t.ord.push_back(a[i]);
    }
  }
  if (t.ord.size() < b.minst || t.ord.size() > b.hogst) felAnvandning(b);
  return t;
}

} // namespace cli
