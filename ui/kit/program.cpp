#include "ui/kit/program.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

#ifndef DRAX_VERSION
#error "DRAX_VERSION comes from the build (the project's version)"
#endif

namespace ui {

bool laddaSvenska(QCoreApplication &app) {
  // The translator installed last is asked first: the kit's own texts win,
  // the system's old set fills in what they lack.
  auto *system = new QTranslator(&app);
  if (system->load("qt_sv", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    app.installTranslator(system);
  else
    delete system;
  auto *egna = new QTranslator(&app);
  if (!egna->load(":/oversattningar/qtdialoger_sv.qm")) {
    delete egna;
    return false;
  }
  app.installTranslator(egna);
  return true;
}

const char *programversion() { return DRAX_VERSION; }

void startaProgram(QApplication &app) {
  app.setApplicationVersion(programversion());
  const QString namn = QApplication::applicationName();
  app.setDesktopFileName(namn == "drax" ? namn : "drax-" + namn);
  // A desktop's native file dialog would speak the desktop's language.
  app.setAttribute(Qt::AA_DontUseNativeDialogs);
  laddaSvenska(app);
}

} // namespace ui
