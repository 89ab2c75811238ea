#include "tools/scanentry/skanning.h"

#include "store/andring.h"
#include "store/files.h"
#include "store/mapplas.h"
#include "store/tal.h"
#include "store/text.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <set>

namespace scanentry {

namespace {

std::string t(const char *utf8) { return store::toCp1252(utf8); }

bool siffra(char c) { return c >= '0' && c <= '9'; }
bool blank(char c) { return c == ' ' || c == '\t'; }
bool bokstav(char c) {
  auto u = static_cast<unsigned char>(c);
  return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || u >= 0xC0;
}

std::string hogertrimmad(const std::string &s) {
  std::size_t e = s.size();
  while (e > 0 && (blank(s[e - 1]) || s[e - 1] == '\r' || s[e - 1] == '\n' || s[e - 1] == '\f'))
    --e;
  return s.substr(0, e);
}

std::string utanRadslut(const std::string &s) { return s.substr(0, s.find_first_of("\r\n")); }

std::string fil(const std::string &mapp, int n, char ext) {
  return mapp + "/" + store::filnamn(n, ext);
}

// Scans left from the end of a trimmed heading over at most ten positions to
// the 'd' of "rond" (or an 'o' recognition made of it). Returns the stop
// position and the digits passed, in reading order.
struct Rondslut {
  std::size_t stopp = 0;
  bool hittad = false;
  std::string siffror;
  bool bara = true; // only digits and blanks passed
};

Rondslut rondslut(const std::string &t) {
  Rondslut r;
  for (std::size_t k = 0; k < 10 && k < t.size(); ++k) {
    std::size_t i = t.size() - 1 - k;
    char c = t[i];
    if (c == 'd' || c == 'o' || c == 'D' || c == 'O') {
      r.stopp = i;
      r.hittad = true;
      return r;
    }
    if (siffra(c))
      r.siffror.insert(r.siffror.begin(), c);
    else if (!blank(c))
      r.bara = false;
  }
  return r;
}

bool etta(char c) { return c == '1' || c == 'l'; }
bool nolla(char c) { return c == '0' || c == 'o' || c == 'O'; }
bool dubbelve(char c) { return c == 'W' || c == 'w'; }
bool komma(char c) { return c == '.' || c == ','; }
constexpr char halv = '\xBD'; // '½' in Windows-1252

bool iResultatmangd(char c) {
  static const std::string m = std::string("015oO-wWRr") + halv + "l.,EeMmiI";
  return m.find(c) != std::string::npos;
}

// The result patterns tried at one start position: code and the number of
// collected characters the pattern used, or code 0.
std::pair<int, int> monster(const char *c) {
  if (etta(c[0]) && c[1] == '-' && nolla(c[2])) {
    if (dubbelve(c[3]) && c[4] == '.' && nolla(c[5])) return {store::wovit, 6};
    return {store::vitvann, 3};
  }
  if (nolla(c[0]) && c[1] == '-' && etta(c[2])) {
    if (dubbelve(c[3]) && c[4] == '.' && nolla(c[5])) return {store::wosvart, 6};
    return {store::svartvann, 3};
  }
  if (nolla(c[0]) && c[1] == '-' && nolla(c[2])) return {store::diskval, 3};
  if ((c[0] == 'R' || c[0] == 'r') && (c[1] == 'e' || c[1] == 'E') &&
      (c[2] == 'm' || c[2] == 'M') && (c[3] == 'i' || c[3] == 'I' || c[3] == 'l' || c[3] == '1'))
    return {store::remi, 4};
  if (c[0] == halv) return {store::remi, 1};
  if (nolla(c[0]) && komma(c[1]) && c[2] == '5' && c[3] == '-' && nolla(c[4]) && komma(c[5]) &&
      c[6] == '5')
    return {store::remi, 7};
  if (dubbelve(c[0]) && c[1] == '.' && nolla(c[2]) && etta(c[3]) && c[4] == '-' && nolla(c[5]))
    return {store::wovit, 6};
  if (dubbelve(c[0]) && c[1] == '.' && nolla(c[2]) && nolla(c[3]) && c[4] == '-' && etta(c[5]))
    return {store::wosvart, 6};
  return {0, 0};
}

bool lika(const std::string &a, std::size_t at, const char *ord) {
  for (std::size_t i = 0; ord[i]; ++i) {
    if (at + i >= a.size()) return false;
    char c = a[at + i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != ord[i]) return false;
  }
  return true;
}

// Recognition confuses 0 with o and O, 1 with l and I, and letter case.
char likartad(char c) {
  if (c == 'o' || c == 'O') return '0';
  if (c == 'l' || c == 'I') return '1';
  if (c >= 'A' && c <= 'Z') return static_cast<char>(c - 'A' + 'a');
  return c;
}

std::size_t hittaNamn(const std::string &L, const std::string &namn, std::size_t fran) {
  if (namn.empty()) return std::string::npos;
  for (std::size_t at = fran; at + namn.size() <= L.size(); ++at) {
    std::size_t k = 0;
    while (k < namn.size() && likartad(L[at + k]) == likartad(namn[k]))
      ++k;
    if (k == namn.size()) return at;
  }
  return std::string::npos;
}

// The position after a player's name and printed ranking, where the line
// goes on; so neither is read as a number or a result. A name that cannot
// be found leaves `fran`.
std::size_t efterNamn(const std::string &L, std::size_t fran, const store::spelarstructtva &sp) {
  const std::size_t hit = hittaNamn(L, sp.namn, fran);
  if (hit == std::string::npos) return fran;
  std::size_t at = hit + sp.namn.size();
  if (sp.ranking > 0) {
    std::size_t r = at;
    while (r < L.size() && blank(L[r]))
      ++r;
    const std::string tal = std::to_string(sp.ranking);
    if (L.compare(r, tal.size(), tal) == 0 &&
        (r + tal.size() >= L.size() || !siffra(L[r + tal.size()])))
      at = r + tal.size();
  }
  return at;
}

} // namespace

Rubrik ParseRoundHeader(const std::string &rad) {
  const std::string t = hogertrimmad(rad);
  Rubrik r;
  Rondslut s = rondslut(t);
  if (!s.hittad) return r;
  if (!s.siffror.empty() && s.siffror.size() <= 3) r.rond = store::atoital(s.siffror);

  // The group: the number that ends the tournament name, left of " draxning ".
  if (s.stopp < 11) return r;
  std::size_t q = 0;
  bool funnen = false;
  for (std::size_t i = s.stopp - 10; i >= 1; --i) {
    char c = t[i];
    if (siffra(c) || ((c == 'o' || c == 'O') && t[i - 1] != 'l')) {
      q = i;
      funnen = true;
      break;
    }
  }
  if (!funnen) return r;
  std::size_t b = q + 1;
  while (b > 0 && (siffra(t[b - 1]) || nolla(t[b - 1]) || t[b - 1] == 'l'))
    --b;
  if (b > 0 && bokstav(t[b - 1]))
    while (b <= q && !siffra(t[b])) // letters that belong to the word before
      ++b;
  std::string tal;
  for (std::size_t i = b; i <= q; ++i)
    tal += nolla(t[i]) ? '0' : t[i] == 'l' ? '1' : t[i];
  if (!tal.empty() && tal.size() <= 4) r.grupp = store::atoital(tal);
  return r;
}

bool arRubrik(const std::string &rad) {
  Rondslut s = rondslut(hogertrimmad(rad));
  return s.hittad && s.bara && !s.siffror.empty();
}

const store::spelarstructtva *Gruppspelare::hitta(int nr) const {
  for (const auto &sp : spelare)
    if (sp.nr == nr) return &sp;
  return nullptr;
}

int Gruppspelare::frirond() const {
  int nr = -1;
  for (const auto &sp : spelare)
    if (sp.namn == store::frirond) nr = sp.nr;
  return nr;
}

Spelrad ParseGameLine(const std::string &rad, const Gruppspelare *grupp) {
  const std::string L = utanRadslut(rad).substr(0, 100);
  const std::size_t n = L.size();
  Spelrad s;

  // Board: a blank after the first digit ends it; stray characters between
  // digits are skipped.
  std::size_t i = 0;
  int tal = 0, antal = 0;
  for (; i < n; ++i) {
    if (siffra(L[i])) {
      if (antal < 3) tal = tal * 10 + (L[i] - '0');
      ++antal;
    } else if (blank(L[i]) && antal > 0) {
      break;
    }
  }
  if (antal > 0) s.bord = tal;

  // A run of digits from `fran`; returns the position after it.
  auto lopa = [&](std::size_t fran, int &ut) {
    int v = 0, k = 0;
    std::size_t j = fran;
    for (; j < n; ++j) {
      if (siffra(L[j])) {
        if (k < 3) v = v * 10 + (L[j] - '0');
        ++k;
      } else if (k > 0) {
        break;
      }
    }
    if (k > 0) ut = v;
    return k > 0 ? j : n;
  };
  std::size_t vitmark = lopa(std::min(i + 1, n), s.vit);
  // A dash in White's name must not be taken for the one before Black.
  if (grupp && s.vit >= 0)
    if (const auto *sp = grupp->hitta(s.vit)) vitmark = efterNamn(L, vitmark, *sp);

  for (std::size_t st = vitmark; st < n && !s.frirond; ++st) {
    std::string f;
    for (std::size_t j = st; j < n && f.size() < 7; ++j)
      if (std::string("FrioO0nd").find(L[j]) != std::string::npos) f += L[j];
    if (f.size() == 7 && f.compare(0, 4, "Frir") == 0 && nolla(f[4]) && f.compare(5, 2, "nd") == 0)
      s.frirond = true;
  }
  if (s.frirond) {
    s.svart = grupp ? grupp->frirond() : (s.bord > 0 ? 2 * s.bord : -1);
    s.resultat = store::vitvann;
    s.kand = true;
    return s;
  }

  // Black: after a dash that is not part of the result at the end.
  std::size_t svartmark = n;
  bool armerad = false;
  for (std::size_t j = vitmark; j < n; ++j) {
    if (L[j] == '-' && j + 7 < n) {
      svartmark = lopa(j + 1, s.svart);
      armerad = true;
      break;
    }
  }
  if (!armerad || s.svart < 0) svartmark = lopa(vitmark, s.svart);

  std::size_t start = s.svart >= 0 ? svartmark : vitmark;
  if (grupp && s.svart >= 0)
    if (const auto *sp = grupp->hitta(s.svart)) start = efterNamn(L, svartmark, *sp);

  for (std::size_t st = start; st + 1 < n; ++st) {
    char c[8];
    std::size_t pos[8];
    int k = 0;
    for (std::size_t j = st; j < n && k < 8; ++j)
      if (iResultatmangd(L[j])) pos[k] = j, c[k++] = L[j];
    for (int m = k; m < 8; ++m)
      c[m] = ' ', pos[m] = n;
    auto [kod, langd] = monster(c);
    if (kod == 0) continue;
    s.resultat = kod;
    s.kand = true;
    s.resFran = pos[0];
    s.resTill = pos[langd - 1] + 1;
    if (kod == store::diskval) { // "Disk 0-0" is one result
      std::size_t b = s.resFran;
      while (b > 0 && blank(L[b - 1]))
        --b;
      if (b >= 4 && lika(L, b - 4, "disk")) s.resFran = b - 4;
    }
    return s;
  }
  return s;
}

Inlast lasFil(const std::string &sokvag) {
  // Through the store, which sees what this command has changed so far.
  if (!store::finns(sokvag)) store::cannotOpen(sokvag);
  const std::string allt = store::readAll(sokvag);
  Inlast r;
  // The next line end is looked up once per line, not once per piece: a long
  // line without one costs linear time.
  std::size_t radslut = allt.find('\n');
  for (std::size_t at = 0; at < allt.size();) {
    if (radslut != std::string::npos && radslut < at) radslut = allt.find('\n', at);
    std::size_t slut = std::min(radslut, allt.size() - 1) + 1;
    slut = std::min(slut, at + 198);
    r.bitar.push_back(allt.substr(at, slut - at));
    at = slut;
  }
  for (std::size_t b = 0; b < r.bitar.size(); ++b) {
    const std::string &bit = r.bitar[b];
    if (bit.size() <= 10 || hogertrimmad(bit).find_first_not_of(" \t\f") == std::string::npos)
      continue;
    if (!r.rubrik) {
      if (!arRubrik(bit)) continue; // the date stamp and anything else above the heading
      r.rubrik = b;
      for (char c : bit)
        if (c != '\r' && c != '\n' && c != '\t') r.rubriktext += c;
      r.rubriktext = hogertrimmad(r.rubriktext);
      r.r = ParseRoundHeader(bit);
      continue;
    }
    // A later page repeats the heading ("..., forts").
    if (arRubrik(bit) || bit.find(" draxning rond ") != std::string::npos) continue;
    r.rader.push_back(utanRadslut(bit));
    r.radbitar.push_back(b);
  }
  return r;
}

std::string rubriktext(const Inlast &in) {
  std::string c = t("Inmatning av kvadriongrupp via scanner - ");
  if (!in.rubrik) return c + t("Grupp (ej vald ännu) Rond (ej vald ännu)");
  c += in.r.grupp > 0 ? "Grupp " + std::to_string(in.r.grupp) : t("Grupp (ej läst)");
  c += in.r.rond > 0 ? " Rond " + std::to_string(in.r.rond) : t(" Rond (ej läst)");
  return c + " - " + in.rubriktext;
}

std::optional<std::string> visningstext(const std::string &typat) {
  if (typat.empty()) return std::nullopt;
  switch (typat[0]) {
  case '1': return "1-0";
  case '0': return "0-1";
  case 'R':
  case 'r': return std::string(1, halv) + "-" + halv;
  case 'W': return "W.O 1-0";
  case 'w': return "w.o 0-1";
  case 'D':
  case 'd': return "Disk 0-0";
  default: return std::nullopt;
  }
}

Inlast andra(const std::string &sokvag, const Inlast &in, std::size_t index,
             const std::string &resultat, const Gruppspelare *grupp) {
  if (index >= in.rader.size() || resultat.empty()) return in;
  const std::size_t b = in.radbitar[index];
  const std::string &bit = in.bitar[b];
  const std::size_t radslut = std::min(bit.find_first_of("\r\n"), bit.size());
  std::string text = bit.substr(0, radslut);
  const std::string slut = bit.substr(radslut);

  Spelrad s = ParseGameLine(text, grupp);
  if (s.kand && !s.frirond && s.resTill > s.resFran)
    text.replace(s.resFran, s.resTill - s.resFran, resultat);
  else
    text = hogertrimmad(text) + "    " + resultat;

  std::string allt;
  for (std::size_t k = 0; k < in.bitar.size(); ++k)
    allt += k == b ? text + slut : in.bitar[k];
  store::rewriteBytes(sokvag, allt);
  return lasFil(sokvag);
}

std::optional<Gruppspelare> lasGrupp(const std::string &mapp, int n) {
  const std::string tfil = fil(mapp, n, 'T');
  if (n <= 0 || !std::ifstream(tfil)) return std::nullopt;
  return Gruppspelare{store::readRecords<store::spelarstructtva>(tfil)};
}

namespace {

int hogstaRond(const std::vector<store::partistruct> &partier) {
  int m = 0;
  for (const auto &p : partier)
    m = std::max(m, p.rond);
  return m;
}

std::vector<store::partistruct> lasPartier(const std::string &rfil) {
  if (!std::ifstream(rfil)) return {};
  return store::readRecords<store::partistruct>(rfil);
}

} // namespace

Plan planera(const std::string &mapp, const Rubrik &r, const std::vector<std::string> &rader) {
  Plan p;
  if (r.grupp <= 0 || r.rond <= 0) {
    p.vagran = t("Grupp och rond gick inte att läsa ur rubriken. Inget sparades.");
    return p;
  }
  const auto grupp = lasGrupp(mapp, r.grupp);
  if (!grupp) {
    p.vagran =
        t("Gruppens spelarfil ") + store::filnamn(r.grupp, 'T') + t(" finns inte. Inget sparades.");
    return p;
  }
  p.maxrond = hogstaRond(lasPartier(fil(mapp, r.grupp, 'R')));
  if (!rader.empty() && r.rond == p.maxrond) {
    p.skrivOver = true;
    p.fraga = t("Denna rond är redan inskriven, skriv över?");
  } else if (r.rond < p.maxrond) {
    p.vagran = t("Ronder har redan spelats efter denna");
  } else if (r.rond > p.maxrond + 1) {
    p.vagran = t("Ronden ligger för långt fram");
  } else if (rader.empty()) {
    p.vagran = t("Inga partier tillgängliga för inläsning");
  }
  if (!p.vagran.empty()) return p;

  // Every game is checked before anything is stored.
  std::string fel;
  std::set<int> bord, spelar;
  for (const std::string &rad : rader) {
    Spelrad s = ParseGameLine(rad, &*grupp);
    std::string orsak;
    auto nummer = [&](int nr, const char *vem) {
      if (!orsak.empty()) return;
      if (nr < 0)
        orsak = std::string(vem) + t(" saknar startnummer");
      else if (!grupp->hitta(nr))
        orsak = t("startnummer ") + std::to_string(nr) + t(" finns inte i gruppen");
      else if (!spelar.insert(nr).second)
        orsak = t("startnummer ") + std::to_string(nr) + t(" spelar två gånger");
    };
    if (s.bord <= 0)
      orsak = t("bordsnummer saknas");
    else if (!bord.insert(s.bord).second)
      orsak = t("bord ") + std::to_string(s.bord) + t(" finns redan");
    if (s.frirond && s.svart < 0 && orsak.empty()) orsak = t("gruppen har ingen Frirond");
    nummer(s.vit, "vit");
    nummer(s.svart, "svart");
    if (!orsak.empty()) fel += "\n" + rad + "   (" + orsak + ")";

    if (!s.kand)
      p.olasta.push_back(
          t("Resultatet på bord ") + std::to_string(s.bord) + "  " + std::to_string(s.vit) + "-" +
          std::to_string(s.svart) +
          t(" gick inte att avläsa, det sattes till Remi. Du kan ändra det i DRAX om du "
            "vill. Rond: ") +
          std::to_string(r.rond) + " Grupp: " + std::to_string(r.grupp));
    p.partier.push_back({s.vit, s.svart, s.bord, s.resultat, r.rond});
  }
  if (!fel.empty()) {
    p.vagran = t("Dessa rader går inte att spara, inget sparades:") + fel;
    p.skrivOver = false;
    p.olasta.clear();
    p.partier.clear();
  }
  return p;
}

std::string utfor(const std::string &mapp, const Rubrik &r, const Plan &p) {
  if (!p.vagran.empty() || p.partier.empty()) return p.vagran;
  store::Skrivlas las(mapp);
  const std::string rfil = fil(mapp, r.grupp, 'R');
  std::vector<store::partistruct> gamla = lasPartier(rfil);
  if (hogstaRond(gamla) != p.maxrond)
    return t("Partifilen har ändrats sedan kontrollen. Försök igen.");
  if (p.skrivOver) {
    std::erase_if(gamla, [&](const store::partistruct &g) { return g.rond == p.maxrond; });
    gamla.insert(gamla.end(), p.partier.begin(), p.partier.end());
    store::rewriteRecords(rfil, gamla);
  } else {
    store::appendRecords(rfil, p.partier);
  }
  return "";
}

} // namespace scanentry
