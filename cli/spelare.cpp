// draxcli join / withdraw: late entries and withdrawals, as "Spelare
// tillkommer" and "Spelare utgår" do them.
#include "cli/cli.h"

#include "players/sena.h"
#include "store/catalogue.h"
#include "store/files.h"
#include "store/kontroll.h"

#include <algorithm>
#include <cstdio>

namespace kommando_spelare {
namespace {

const cli::Beskrivning joinbeskr{
    .namn = "join",
    .argument = "N NAME",
    .flaggor = {{.namn = "--club", .varde = "C"}, {.namn = "--ranking", .varde = "R"}},
    .minst = 2,
    .hogst = 2,
    .hjalp = "a late entry; prints the start number he got",
    .fasta = 1};
const cli::Beskrivning withdrawbeskr{.namn = "withdraw",
                                     .argument = "N NR",
                                     .minst = 2,
                                     .hogst = 2,
                                     .hjalp = "player NR leaves the tournament",
                                     .okandaSomOrd = true};

// The tournament number of the first word; it must exist.
int turnering(const cli::Args &a) {
  int n = cli::heltal(a[0], "the tournament number");
  if (!store::turnering(n)) throw cli::Fel{"no tournament number " + a[0]};
  store::kontrolleraTurnering(n);
  return n;
}

int poangsystem(int n) { return store::poangvalfunk(n) == store::Poangval::valfritt ? 4 : 0; }

int join(const cli::Args &args) {
  const cli::Tolkat tolkat = cli::tolka(joinbeskr, args);
  int n = turnering(tolkat.ord);
  const std::string &namn = tolkat.ord[1];
  const std::string klubb = tolkat.varde("--club").value_or("");
  const std::string ranking = tolkat.varde("--ranking").value_or("");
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

int withdraw(const cli::Args &args) {
  const cli::Args a = cli::tolka(withdrawbeskr, args).ord;
  int n = turnering(a);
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

cli::Kommando joinKommando{joinbeskr, join};
cli::Kommando withdrawKommando{withdrawbeskr, withdraw};

} // namespace
} // namespace kommando_spelare
