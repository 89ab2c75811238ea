// draxcli new: "&Ny turnering" followed by registration, with the players read
// from standard input.
#include "cli/cli.h"

#include "app/meddelanden.h"
#include "app/nyturnering.h"
#include "players/registrering.h"
#include "players/slumpaklass.h"
#include "store/catalogue.h"
#include "store/text.h"

#include <cstdio>
#include <iostream>
#include <optional>

namespace kommando_ny {
namespace {

std::vector<std::string> dela(const std::string &rad) {
  std::vector<std::string> delar;
  std::size_t fran = 0;
  for (;;) {
    auto semi = rad.find(';', fran);
    delar.push_back(rad.substr(fran, semi == std::string::npos ? std::string::npos : semi - fran));
    if (semi == std::string::npos) return delar;
    fran = semi + 1;
  }
}

bool baraSiffror(const std::string &s) {
  return !s.empty() && s.find_first_not_of("0123456789") == std::string::npos;
}

const cli::Beskrivning beskrivning{
    .namn = "new",
    .argument = "NAME",
    .flaggor = {{.namn = "--rounds", .varde = "R", .kravs = true},
                {.namn = "--system", .varde = "monrad|nordic|swiss", .kravs = true},
                {.namn = "--points", .varde = "1|2|3|4"},
                {.namn = "--progressive"},
                {.namn = "--club"},
                {.namn = "--ranking"},
                {.namn = "--shuffle"},
                {.namn = "--empty"},
                {.namn = "--keep-players", .grupp = 1},
                {.namn = "--replace", .grupp = 1}},
    .minst = 1,
    .hogst = 1,
    .hjalp = "creates a tournament with the players on standard input; prints its number",
    .efter = "< players",
    .likhetstecken = true};

int ny(const cli::Args &a) {
  const cli::Tolkat tolkat = cli::tolka(beskrivning, a);
  const std::string &namn = tolkat.ord[0];
  std::optional<int> ronder;
  std::optional<std::string> system;
  int poang = 1;
  // Values are checked in the order given; the last of a repeated option counts.
  for (const cli::Given &g : tolkat.givna) {
    if (g.namn == "--rounds") {
      const std::string &v = g.varden[0];
      int r = cli::heltal(v, "--rounds");
      if (r < 1 || r > 999) throw cli::Fel{"--rounds must be 1 to 999: " + v};
      ronder = r;
    } else if (g.namn == "--system") {
      system = g.varden[0];
      if (*system != "monrad" && *system != "nordic" && *system != "swiss")
        throw cli::Fel{"--system must be monrad, nordic or swiss: " + *system};
    } else if (g.namn == "--points") {
      const std::string &v = g.varden[0];
      poang = cli::heltal(v, "--points");
      if (poang < 1 || poang > 4) throw cli::Fel{"--points must be 1, 2, 3 or 4: " + v};
    }
  }
  const bool progressiv = tolkat.har("--progressive"), klubb = tolkat.har("--club"),
             ranking = tolkat.har("--ranking"), slumpa = tolkat.har("--shuffle"),
             tom = tolkat.har("--empty"), behall = tolkat.har("--keep-players"),
             ersatt = tolkat.har("--replace");
  if (!ronder) throw cli::Fel{"--rounds is missing"};
  if (!system) throw cli::Fel{"--system is missing"};

  app::NyTurneringVal val;
  cli::faltText(namn, "the tournament's name");
  val.namn = cli::tillFilVarna(namn);
  val.ronder = std::to_string(*ronder);
  val.systemc =
      *system == "monrad" ? store::Lottningssystem::monrad : store::Lottningssystem::schweizer;
  val.vilken = *system == "swiss" ? 1 : 0;
  val.kvalitet = progressiv ? 1 : 0;
  val.poang = poang;
  val.klubb = klubb;
  val.ranking = ranking;
  if (val.systemc == store::Lottningssystem::schweizer && !val.ranking)
    throw cli::Fel{app::enRad(app::medtext(app::Med::schweizerUtanRanking))};
  if (slumpa && val.systemc != store::Lottningssystem::monrad)
    throw cli::Fel{"--shuffle is for Monrad tournaments only"};
  if (behall && ersatt) throw cli::Fel{"--keep-players and --replace exclude each other"};

  // A converter may have filled the player file of the number this
  // tournament gets: those players are never dropped unasked.
  const auto befintliga = players::Registrering::befintliga();
  if (!befintliga.empty() && !behall && !ersatt) {
    const std::string n = std::to_string(store::nyttturneringsnummer());
    throw cli::Fel{n + ".T already holds " + std::to_string(befintliga.size()) +
                   " players: --keep-players keeps them as the start list, --replace replaces "
                   "them"};
  }
  const bool behalls = behall && !befintliga.empty();

  // The field, checked in full before anything is written.
  int kat = app::turnkat(klubb, ranking);
  store::draxcstruct skicka{kat, "", *ronder, store::lagrat(val.systemc)};
  players::Registrering prov(skicka, poang == store::Poangval::valfritt);
  if (behalls) prov.behall(befintliga);
  const int forst = static_cast<int>(prov.slista.size()); // rows the kept players take
  std::size_t falt = 1 + (klubb ? 1 : 0) + (ranking ? 1 : 0);
  std::size_t rankingbredd = kat == 3 ? 4 : 9;
  std::string rad;
  int nr = 0;
  while (std::getline(std::cin, rad)) {
    if (!rad.empty() && rad.back() == '\r') rad.pop_back();
    if (rad.empty()) continue;
    ++nr;
    std::string var = "line " + std::to_string(nr) + ": ";
    if (!store::kanLagras(rad)) throw cli::Fel{var + "a control character (TAB, NUL ...) in it"};
    if (nr + forst > players::hogstaRutnummer)
      throw cli::Fel{"more than " + std::to_string(players::hogstaRutnummer) + " players"};
    auto delar = dela(cli::tillFilVarna(rad));
    if (delar.size() > falt) throw cli::Fel{var + "more fields than the options ask for"};
    delar.resize(falt);
    if (const auto kort = delar[0].substr(0, 29); kort == store::frirond || kort == "frirond")
      throw cli::Fel{var + app::enRad(app::medtext(app::Med::ogiltigtNamn))};
    std::string klubbtext = klubb ? delar[1] : "";
    std::string rankingtext = ranking ? delar.back() : "";
    if (!rankingtext.empty() && (!baraSiffror(rankingtext) || rankingtext.size() > rankingbredd))
      throw cli::Fel{var + "the ranking must be a whole number of at most " +
                     std::to_string(rankingbredd) + " digits"};
    // Players read here follow the kept ones.
    std::string nummer = std::to_string(nr + forst);
    prov.slista.push_back(
        kat == 3 ? prov.gorlistad(delar[0], nummer, klubbtext, rankingtext)
                 : prov.gorlistab(delar[0], nummer, kat == 1 ? klubbtext : rankingtext));
  }
  // A tournament without players is a mistake, unless asked for: the class
  // tools fill such tournaments later.
  if (prov.slista.empty() && !tom)
    throw cli::Fel{"no players on standard input (--empty for none)"};
  if (val.systemc == store::Lottningssystem::schweizer && prov.utanrank() > 3)
    throw cli::Fel{players::fyllRanking};

  app::korNyTurnering(val);
  players::Registrering reg = players::Registrering::franFiler();
  if (behalls) reg.behall(befintliga);
  reg.slista = prov.slista;
  auto n = reg.slutfor();
  if (!n) throw cli::Fel{players::fyllRanking}; // checked above; kept as a guard
  // The offer the window makes after registration, answered by --shuffle.
  if (players::slumpaErbjuds() && slumpa) players::SlumpaKlass::slumpa();
  std::printf("%d\n", *n);
  return 0;
}

cli::Kommando kommando{beskrivning, ny};

} // namespace
} // namespace kommando_ny
