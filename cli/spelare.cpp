// draxcli join / withdraw: late entries and withdrawals, as "Spelare
// tillkommer" and "Spelare utgår" do them.
#include "cli/cli.h"

#include "players/sena.h"
#include "store/catalogue.h"
#include "store/files.h"
#include "store/kontroll.h"

#include <algorithm>
#include <cstdio>

namespace {

// The tournament number of the first argument; it must exist.
int turnering(const cli::Args &a) {
  if (a.empty()) throw cli::Fel{"the tournament number is missing"};
  int n = cli::heltal(a[0], "the tournament number");
  if (!store::turnering(n)) throw cli::Fel{"no tournament number " + a[0]};
  store::kontrolleraTurnering(n);
  return n;
}

int poangsystem(int n) { return store::poangvalfunk(n) == store::Poangval::valfritt ? 4 : 0; }

int join(const cli::Args &a) {
  int n = turnering(a);
  std::string namn, klubb, ranking;
  bool harNamn = false;
  for (std::size_t i = 1; i < a.size(); ++i) {
    const std::string &arg = a[i];
    if (arg == "--club" || arg == "--ranking") {
      if (i + 1 >= a.size()) throw cli::Fel{arg + " needs a value"};
      (arg == "--club" ? klubb : ranking) = a[++i];
    } else if (arg.rfind("--", 0) == 0) {
      throw cli::Fel{"unknown option: " + arg};
    } else if (harNamn) {
      throw cli::Fel{"more than one name: " + arg};
    } else {
      namn = arg;
      harNamn = true;
    }
  }
  // The ranking box admits digits and blanks only.
  if (!std::all_of(ranking.begin(), ranking.end(),
                   [](char c) { return (c >= '0' && c <= '9') || c == ' '; }) ||
      ranking.size() > 9)
    throw cli::Fel{"--ranking must be a number of at most 9 digits: " + ranking};
  cli::faltText(namn, "a name");
  cli::faltText(klubb, "a club");
  if (namn.size() > 29 * 4 || cli::tillFil(namn).size() > 29)
    throw cli::Fel{"the name is longer than 29 characters"};
  if (cli::tillFil(klubb).size() > 29) throw cli::Fel{"the club is longer than 29 characters"};

  auto f = players::gefilnamn(n, poangsystem(n));
  const auto in = players::spelarein(f, cli::tillFilVarna(namn), cli::tillFilVarna(klubb), ranking);
  if (in == players::Inresultat::frirond)
    throw cli::Fel{app::enRad(app::medtext(app::Med::ogiltigtNamn))};
  if (in != players::Inresultat::klar)
    throw cli::Fel{app::enRad(app::medtext(app::Med::ofullstandigSpelare))};
  // The number he got: the last record of that name.
  int nr = 0;
  for (const auto &s : store::readRecords<store::spelarstructtva>(store::filnamn(n, 'T')))
    if (s.namn == cli::tillFil(namn)) nr = s.nr;
  std::printf("%d\n", nr);
  return 0;
}

int withdraw(const cli::Args &a) {
  int n = turnering(a);
  if (a.size() != 2) throw cli::Fel{"usage: withdraw N NR"};
  int nr = cli::heltal(a[1], "the start number");
  auto f = players::gefilnamn(n, poangsystem(n));
  if (f.startad) {
    for (const auto &u : store::readRecords<store::spelarstructtva>(store::filnamn(n, 'U')))
      if (u.nr == nr) throw cli::Fel{"number " + a[1] + " has already withdrawn"};
  }
  if (!players::spelareut(f, std::to_string(nr) + ".  "))
    throw cli::Fel{"no player number " + a[1] + " in tournament " + a[0]};
  return 0;
}

cli::Kommando joinKommando{"join", "join N NAME [--club C] [--ranking R]", join};
cli::Kommando withdrawKommando{"withdraw", "withdraw N NR", withdraw};

} // namespace
