// Checks the final report's extra files of a finished tournament against
// "draxcli standings": the final-standings page row by row, and the report
// file's players, points, ranks and rounds (each game seen alike from both
// sides). The whole-tournament property test runs it on every tournament.
#pragma once

#include "reports/trf.h"

#include "unit/clikorning.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace slutbilagor {

inline std::string las(const std::string &fil) {
  std::ifstream in(fil, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline std::vector<std::string> dela(const std::string &s, char tecken) {
  std::vector<std::string> v(1);
  for (char c : s)
    if (c == tecken)
      v.emplace_back();
    else
      v.back() += c;
  return v;
}

// The texts of the cells between `oppna` (e.g. "<td") and its end tag, per row.
inline std::vector<std::vector<std::string>> rader(const std::string &html, const char *cell) {
  std::vector<std::vector<std::string>> ut;
  const std::string slut = std::string("</") + (cell + 1) + ">";
  for (std::size_t at = html.find("<tr>"); at != std::string::npos;
       at = html.find("<tr>", at + 1)) {
    const std::size_t radslut = html.find("</tr>", at);
    std::vector<std::string> rad;
    for (std::size_t c = html.find(cell, at); c != std::string::npos && c < radslut;
         c = html.find(cell, c + 1)) {
      const std::size_t b = html.find('>', c) + 1;
      rad.push_back(html.substr(b, html.find(slut, b) - b));
    }
    if (!rad.empty()) ut.push_back(rad);
  }
  return ut;
}

// What a page cell or a report-file round is worth under 1-1/2-0.
inline double cellvarde(const std::string &cell) {
  if (cell.empty() || cell.back() == '?') return 0;
  if (cell.size() >= 2 && cell.substr(cell.size() - 2) == "\xC2\xBD") return 0.5;
  return cell.back() == '1' || cell.back() == '+' ? 1 : 0;
}
inline double trfvarde(char r) {
  return r == '1' || r == '+' || r == 'U' || r == 'F' || r == 'W' ? 1
         : r == '=' || r == 'H' || r == 'D'                       ? 0.5
                                                                  : 0;
}

inline void kontrollera(int nr, int poangsystem) {
  const std::string n = std::to_string(nr);
  auto st = draxcli("standings " + n);
  ASSERT_EQ(st.status, 0) << st.fel;
  std::vector<std::vector<std::string>> tabell;
  for (const auto &rad : dela(st.ut, '\n'))
    if (!rad.empty()) tabell.push_back(dela(rad, '\t'));

  auto rapport = draxcli("report " + n + " final");
  ASSERT_EQ(rapport.status, 0) << rapport.fel;

  // The page: one row per line of the standings, the same figures.
  const std::string sida = las("draxutskrifter/Turnering_slutstallning.htm");
  const auto huvud = rader(sida, "<th");
  ASSERT_EQ(huvud.size(), 1u);
  std::map<std::string, std::size_t> kol;
  for (std::size_t i = 0; i < huvud[0].size(); ++i)
    kol[huvud[0][i]] = i;
  const std::size_t poang = kol.at("Po\xC3\xA4ng");
  const auto kroppen = rader(sida.substr(sida.find("<tbody>")), "<td");
  ASSERT_EQ(kroppen.size(), tabell.size());
  for (std::size_t i = 0; i < tabell.size(); ++i) {
    const auto &s = tabell[i];
    const auto &c = kroppen[i];
    SCOPED_TRACE("standings line " + std::to_string(i + 1));
    EXPECT_EQ(c[kol.at("Plats")], s[0]);
    EXPECT_EQ(c[kol.at("Nr")], s[1]);
    EXPECT_EQ(c[kol.at("Namn")], s[2]);
    EXPECT_EQ(c[poang], s[3]);
    EXPECT_EQ(c[poang + 1], s[4]);
    EXPECT_EQ(kol.count("Anm.") ? c[kol.at("Anm.")] : "", s[5]);
    if (poangsystem == 1) {
      double summa = 0;
      for (std::size_t k = poang + 2; k < c.size() && huvud[0][k][0] == 'R'; ++k)
        summa += cellvarde(c[k]);
      EXPECT_DOUBLE_EQ(summa, std::atof(s[3].c_str()));
    }
  }

  // The report file, written by the final report and by draxcli trf alike.
  auto trf = draxcli("trf " + n + " egen.trf");
  if (poangsystem == 4) {
    EXPECT_EQ(trf.status, 2);
    EXPECT_NE(trf.fel.find("free scores"), std::string::npos) << trf.fel;
    EXPECT_FALSE(std::ifstream("draxutskrifter/Turnering.trf").good());
    return;
  }
  ASSERT_EQ(trf.status, 0) << trf.fel;
  const std::string text = las("egen.trf");
  EXPECT_EQ(las("draxutskrifter/Turnering.trf"), text);
  const reports::Trf t = reports::lasTrf(text);
  ASSERT_EQ(t.spelare.size(), tabell.size());
  EXPECT_EQ(t.huvud.at("062"), std::to_string(tabell.size()));
  std::map<int, const reports::TrfSpelare *> efterPlats, efterNr;
  for (const auto &p : t.spelare) {
    efterPlats[p.plats] = &p;
    efterNr[p.startnr] = &p;
  }
  for (std::size_t i = 0; i < tabell.size(); ++i) {
    SCOPED_TRACE("standings line " + std::to_string(i + 1));
    const auto *p = efterPlats[static_cast<int>(i) + 1];
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(std::to_string(p->startnr), tabell[i][1]);
    EXPECT_EQ(p->namn, tabell[i][2]);
    EXPECT_DOUBLE_EQ(p->poang, std::atof(tabell[i][3].c_str()));
    if (poangsystem == 1) {
      double summa = 0;
      for (const auto &r : p->ronder)
        summa += trfvarde(r.resultat);
      EXPECT_DOUBLE_EQ(summa, p->poang);
    }
  }
  const std::map<char, std::string> motsvar = {{'1', "0"}, {'0', "1"},  {'=', "="},
                                               {'+', "-"}, {'-', "+-"}, {' ', " "}};
  for (const auto &p : t.spelare)
    for (std::size_t r = 0; r < p.ronder.size(); ++r) {
      const auto &d = p.ronder[r];
      if (d.motstandare == 0) {
        EXPECT_EQ(d.farg, '-');
        continue;
      }
      const auto *o = efterNr[d.motstandare];
      ASSERT_NE(o, nullptr) << p.startnr << " met " << d.motstandare;
      ASSERT_GT(o->ronder.size(), r);
      const auto &od = o->ronder[r];
      EXPECT_EQ(od.motstandare, p.startnr) << "round " << r + 1;
      EXPECT_EQ(od.farg, d.farg == 'w' ? 'b' : 'w') << "round " << r + 1;
      EXPECT_NE(motsvar.at(d.resultat).find(od.resultat), std::string::npos)
          << p.startnr << " '" << d.resultat << "' against " << o->startnr << " '" << od.resultat
          << "' in round " << r + 1;
    }
}

} // namespace slutbilagor
