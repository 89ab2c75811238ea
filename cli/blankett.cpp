// draxcli sheet, and draxcli scanentry on scanned result sheets: the sheet is
// printed by draxcli-pdf, the scans are read by draxcli-bild.
#include "cli/blankett.h"
#include "cli/utskrifter.h"

#include "results/resultat.h"
#include "store/catalogue.h"
#include "store/files.h"
#include "tools/scanentry/bildslag.h"

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace cli {

namespace {

namespace se = scanentry;

int sheet(const Args &a) {
  tolka(arkbeskrivning(), a);
  Args b{"sheet"};
  b.insert(b.end(), a.begin(), a.end());
  return korSkrivprogram(b);
}

// scanentry takes the folder itself: the sheets change it group by group,
// each in a change of its own; the text route makes its corrections and the
// round one change, and its listing stays outside any change.
const bool registrerad = [] {
  egnaAndringar()["scanentry"] = [](const Args &) { return true; };
  return true;
}();

// draxcli-pdf takes the folder itself: a lock held here would end at exec.
Kommando k{arkbeskrivning(), sheet, false};

} // namespace

const Beskrivning &bildform() {
  static const Beskrivning b{
      .namn = "scanentry",
      .argument = "IMAGE...",
      .flaggor = {{.namn = "--set", .varde = "GROUP:BOARD=RESULT", .upprepas = true},
                  {.namn = "--overwrite"}},
      .minst = 1};
  return b;
}

bool arBlankettskanning(const Args &a) { return !a.empty() && se::arBildfil(a[0]); }

// The scans are read by draxcli-bild, so that draxcli itself links no image
// decoder and starts quickly.
int blankettskanning(const Args &a) { return korProgram("draxcli-bild", a); }

} // namespace cli
