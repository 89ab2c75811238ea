#include "ui/svenska.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace ui {

bool laddaSvenska(QCoreApplication &app) {
  auto *t = new QTranslator(&app);
  if (!t->load("qt_sv", QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    delete t;
    return false;
  }
  app.installTranslator(t);
  return true;
}

} // namespace ui
