// draxcli report and pdf: the reports of drax without its windows. "report"
// writes the HTML page (and the final report's text file) that closing the
// report window writes; "pdf" prints the report to a PDF file page by page,
// as "&Skriv ut" prints it, one PDF page per printed page.
#include "cli/cli.h"

#include "pairing/draxning.h"
#include "reports/forbered.h"
#include "reports/html.h"
#include "store/catalogue.h"
#include "store/files.h"
#include "ui/rapportmalare.h"
#include "ui/utskrifterwin.h"

#include <QApplication>
#include <QPrinter>
#include <QScreen>
#include <cstdio>
#include <cstdlib>
#include <optional>

namespace {

constexpr int lastStatus = 3;
constexpr int ingenRondStatus = 4;
constexpr int ejSpeladStatus = 5;

int meddela(std::initializer_list<const char *> rader, int status) {
  for (const char *r : rader) std::fprintf(stderr, "%s\n", cli::tillTerminal(r).c_str());
  return status;
}

struct Bestallning {
  int turnnr = 0;
  std::string slag;
  int rond = 0;
  bool medstartnummer = false;
  std::string fil; // pdf only
};

// N KIND [ROUND] [--start-numbers] (and FILE last for pdf).
Bestallning tolka(cli::Args a, bool pdf, const char *anvandning) {
  Bestallning b;
  for (auto it = a.begin(); it != a.end();) {
    if (*it == "--start-numbers") {
      b.medstartnummer = true;
      it = a.erase(it);
    } else {
      ++it;
    }
  }
  if (pdf) {
    if (a.empty()) throw cli::Fel{std::string("usage: draxcli ") + anvandning};
    b.fil = a.back();
    a.pop_back();
  }
  if (a.size() < 2) throw cli::Fel{std::string("usage: draxcli ") + anvandning};
  b.turnnr = cli::heltal(a[0], "tournament number");
  b.slag = a[1];
  const bool medRond = b.slag == "results";
  if (b.slag != "participants" && b.slag != "pairing" && b.slag != "results" &&
      b.slag != "standings" && b.slag != "final")
    throw cli::Fel{"unknown report: " + b.slag +
                   " (participants, pairing, results, standings or final)"};
  if (a.size() != (medRond ? 3u : 2u))
    throw cli::Fel{medRond ? "results needs a round" : b.slag + " takes no round"};
  if (medRond) {
    b.rond = cli::heltal(a[2], "round");
    if (b.rond < 1) throw cli::Fel{"round must be 1 or more: " + a[2]};
  }
  if (b.medstartnummer && b.slag != "pairing")
    throw cli::Fel{"--start-numbers is for the pairing only"};
  return b;
}

// Prepares the report as the dispatcher does; a status when there is none.
int forbered(const Bestallning &b, reports::Forberedd &ut) {
  auto t = store::turnering(b.turnnr);
  if (!t) throw cli::Fel{"no tournament " + std::to_string(b.turnnr)};
  auto spelare = store::readRecords<store::spelarstructtva>(store::filnamn(b.turnnr, 'T'));
  if (b.slag == "participants") {
    ut = reports::deltagarlista(b.turnnr, t->tnamn, std::move(spelare));
  } else if (b.slag == "pairing") {
    auto d = pairing::draxning(b.turnnr, t->system, t->antalronder, spelare);
    if (d.utfall == pairing::Draxutfall::ingenrond)
      return meddela({"\xC4nnu en rond ska enligt uppgift inte", "spelas i denna turnering."},
                     ingenRondStatus);
    if (d.utfall == pairing::Draxutfall::last)
      return meddela({"Systemet har l\xE5st sig. F\xF6rmodligen beror detta",
                      "p\xE5 f\xF6r f\xE5 spelare p\xE5 f\xF6r m\xE5nga ronder eller",
                      "f\xF6r m\xE5nga spelare(>900) totalt sett.",
                      "Inga fler ronder kan spelas i denna turnering."},
                     lastStatus);
    ut = reports::rondlista(b.turnnr, t->tnamn, d.valdrond, std::move(d.lista), b.medstartnummer);
  } else if (b.slag == "results") {
    auto f = reports::resultatlista(b.turnnr, t->tnamn, b.rond, std::move(spelare));
    if (!f) return meddela({"Denna rond har aldrig spelats", "i denna turnering."}, ejSpeladStatus);
    ut = std::move(*f);
  } else if (b.slag == "standings") {
    ut = reports::stallningslista(b.turnnr, t->tnamn, spelare);
  } else {
    ut = reports::slutrapport(b.turnnr, t->tnamn, spelare);
  }
  return 0;
}

int rapport(const cli::Args &a) {
  const char *anv = "report N participants|pairing|results ROUND|standings|final [--start-numbers]";
  Bestallning b = tolka(a, false, anv);
  reports::Forberedd f;
  if (int status = forbered(b, f)) return status;
  std::printf("%s\n", reports::skrivuttillHTMLfil(f.rapport).c_str());
  return 0;
}

int pdf(const cli::Args &a) {
  const char *anv =
      "pdf N participants|pairing|results ROUND|standings|final [--start-numbers] FILE";
  Bestallning b = tolka(a, true, anv);
  reports::Forberedd f;
  if (int status = forbered(b, f)) return status;

  // Headless unless a display was asked for; the layout follows the screen.
  if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  int argc = 1;
  char namn[] = "draxcli";
  char *argv[] = {namn, nullptr};
  QApplication app(argc, argv);
  QSize skarm(1024, 768);
  if (QScreen *s = QGuiApplication::primaryScreen()) skarm = s->geometry().size();
  const bool standard = store::readFlag(store::fil::FONTS, 1) == "1";
  const reports::Yta y = reports::ytaForSkarm(skarm.width(), skarm.height(), standard);

  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(QString::fromStdString(b.fil));
  printer.setDocName("Utskrifter");
  const int sidor = ui::skrivSidor(printer, f.rapport, f.sidlage, y, ui::UtskrifterWin::klientFor(y));
  if (sidor == 0 && f.sidlage.maxposter > 0) store::cannotOpen(b.fil);
  std::printf("%s\t%d\n", b.fil.c_str(), sidor);
  return 0;
}

cli::Kommando k1{"report", "report N participants|pairing|results ROUND|standings|final", rapport};
cli::Kommando k2{"pdf", "pdf N participants|pairing|results ROUND|standings|final FILE", pdf};

} // namespace
