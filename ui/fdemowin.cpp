#include "ui/fdemowin.h"

#include "app/commands.h"
#include "app/lock.h"
#include "store/catalogue.h"
#include "store/files.h"
#include "ui/meny.h"

#include <QAction>
#include <QApplication>
#include <QMenuBar>
#include <QPrinter>
#include <QScreen>
#include <QStatusBar>

namespace ui {

FDemoWin::FDemoWin(Meddelare &meddelare, QWidget *parent)
    : QMainWindow(parent), m_(meddelare), printer_(std::make_unique<QPrinter>()) {
  setObjectName("FDemoWin");
  setWindowTitle("Dizuvoruviduzusprogram");

  int nr = 0;
  for (const Meny &meny : kommandomeny()) {
    QMenu *qm = menuBar()->addMenu(meny.text);
    qm->setObjectName(QString("meny%1").arg(nr++));
    for (const MenyPost &p : meny.poster) {
      if (p.id == 0) {
        qm->addSeparator();
        continue;
      }
      QAction *a = qm->addAction(p.text);
      a->setObjectName(QString("cm%1").arg(p.id));
      a->setStatusTip(p.status);
      a->setEnabled(byggd(p.id));
      int id = p.id;
      connect(a, &QAction::triggered, this, [this, id] { kommando(id); });
      actions_[p.id] = a;
    }
  }
  statusBar()->setSizeGripEnabled(false);

  if (QScreen *skarm = QGuiApplication::primaryScreen()) {
    skarmbredd_ = skarm->geometry().width();
    skarmhojd_ = skarm->geometry().height();
  }
  s_.vilkpaint = 0;
  // A lock left behind by a crashed run is cleared here.
  app::fonsteroppna();
  store::ensure(store::fil::TURN);
}

FDemoWin::~FDemoWin() = default;

QAction *FDemoWin::action(int id) const {
  auto it = actions_.find(id);
  return it == actions_.end() ? nullptr : it->second;
}

bool FDemoWin::byggd(int id) {
  switch (id) {
  case 101:  // &Avsluta
  case 1673: // &Fontstorlek
  case 992:  // &Hjälp
  case 991:  // Om programmet
    return true;
  default:
    return false;
  }
}

void FDemoWin::kommando(int id) {
  if (auto kod = app::kommandokod(id)) {
    s_.vilkpaint = kod->vilkpaint;
    if (kod->vilkpaint == 4) s_.pstallningval = kod->pstallningval;
    valjturn();
    return;
  }
  switch (id) {
  case 615: NyTurnering(); break;
  case 319: LaddaTurnering(); break;
  case 101: CmDemoExit(); break;
  case 1673: Cmfont(); break;
  case 992: CmHjalp(); break;
  case 991: CmAbout(); break;
  default: break;
  }
}

void FDemoWin::posta(int meddelande) {
  QMetaObject::invokeMethod(
      this,
      [this, meddelande] {
        switch (meddelande) {
        case 1001: EvDialogClosed(); break;
        case 1002: EvDialogClosedb(); break;
        case 1003: EvDialogClosedc(); break;
        case 1004: EvDialogClosedd(); break;
        default: break;
        }
      },
      Qt::QueuedConnection);
}

bool FDemoWin::last() {
  if (app::fonsterhant() == 1) {
    m_.visa(meddelande(36));
    return true;
  }
  return false;
}

void FDemoWin::rensaarbetslistor() {
  for (int lista : {2, 3, 5, 6, 7, 10}) s_.rensalistab(lista);
}

void FDemoWin::valjturn() {
  if (last()) return;
  app::fonsterstang();
  rensaarbetslistor();
}

void FDemoWin::NyTurnering() {
  if (last()) return;
  app::fonsterstang();
  rensaarbetslistor();
}

void FDemoWin::LaddaTurnering() {
  if (last()) return;
  app::fonsterstang();
}

void FDemoWin::Cmfont() {
  // "Större" is the first button; "Standard" or closing means standard fonts.
  app::skrivFontstorlek(m_.visa(meddelande(46)) == 0);
}

void FDemoWin::CmHjalp() { m_.visa(meddelande(44)); }

void FDemoWin::CmAbout() { m_.visa(meddelande(993)); }

void FDemoWin::CmDemoExit() { close(); }

void FDemoWin::EvDialogClosed() {}

void FDemoWin::EvDialogClosedb() {}

void FDemoWin::EvDialogClosedc() {
  switch (s_.vilkpaint) {
  default:
    app::fonsteroppna();
    break;
  }
}

void FDemoWin::EvDialogClosedd() { rensaarbetslistor(); }

} // namespace ui
