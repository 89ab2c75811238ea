#include "ui/utskrifterwin.h"

#include "app/lock.h"
#include "reports/format.h"
#include "reports/html.h"
#include "reports/layout.h"
#include "reports/publicering.h"
#include "store/catalogue.h"
#include "store/files.h"
#include "ui/rapportmalare.h"
#include "ui/text.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QMenuBar>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <cstdlib>

namespace ui {

namespace {

// The canvas the report is painted on.
class Rapportyta : public QWidget {
public:
  Rapportyta(const UtskrifterWin &w, QWidget *parent) : QWidget(parent), w_(w) {
    setObjectName("rapportyta");
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    pal.setColor(QPalette::WindowText, Qt::black);
    setPalette(pal);
  }

protected:
  void paintEvent(QPaintEvent *) override {
    QPainter p(this);
    p.setPen(Qt::black);
    malaBild(p, w_.bild());
  }

private:
  const UtskrifterWin &w_;
};

// Vertical scroll range: 180 steps of 16 pixels.
constexpr int rullsteg = 16;
constexpr int rullsteg_antal = 180;

} // namespace

std::function<bool(QPrinter &, QWidget *)> UtskrifterWin::utskriftsdialog = [](QPrinter &printer,
                                                                               QWidget *parent) {
  QPrintDialog d(&printer, parent);
  d.setMinMax(0, 0);
  d.setOption(QAbstractPrintDialog::PrintPageRange, false);
  return d.exec() == QDialog::Accepted;
};

UtskrifterWin::UtskrifterWin(reports::Rapport rapport, reports::Sidlage sidlage, QWidget *parent)
    : QMainWindow(parent, Qt::Window), r_(std::move(rapport)), s_(sidlage),
      printer_(std::make_unique<QPrinter>(QPrinter::HighResolution)) {
  setObjectName("UtskrifterWin");
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(qs(reports::fonstertitel(r_.vilkpaint)));

  QMenu *meny = menuBar()->addMenu("&Alternativ");
  meny->setObjectName("RulerMenu");
  QAction *skriv = meny->addAction("&Skriv ut", this, &UtskrifterWin::CmFilePrint);
  skriv->setObjectName("cm2213");
  QAction *sid = meny->addAction("Sidinst\u00e4llningar", this, &UtskrifterWin::CmFilePageSetup);
  sid->setObjectName("cm2214");
  meny->addSeparator();
  QAction *stang = meny->addAction("St\u00e4ng f\u00f6nster", this, &UtskrifterWin::CloseWindow);
  stang->setObjectName("cm791");

  QSize skarm(800, 600);
  if (QScreen *sk = QGuiApplication::primaryScreen()) skarm = sk->geometry().size();
  const bool standard = store::readFlag(store::fil::FONTS, 1) == "1";
  yta_ = reports::ytaForSkarm(skarm.width(), skarm.height(), standard);

  rulla_ = new QScrollArea(this);
  rulla_->setObjectName("rulla");
  rulla_->setFrameShape(QFrame::NoFrame);
  rulla_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  const bool rullbar = r_.vilkpaint != 4 && r_.vilkpaint != 9 && r_.vilkpaint != 12;
  rulla_->setVerticalScrollBarPolicy(rullbar ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
  rulla_->verticalScrollBar()->setSingleStep(rullsteg);
  yta_widget_ = new Rapportyta(*this, rulla_);
  rulla_->setWidget(yta_widget_);
  rulla_->setWidgetResizable(false);
  yta_widget_->resize(yta_.bredd, rullbar ? yta_.hojd + rullsteg * rullsteg_antal : yta_.hojd);
  setCentralWidget(rulla_);
  setGeometry(skarm.width() / 20, skarm.height() / 20, yta_.bredd, yta_.hojd);

  if (r_.vilkpaint != 9) app::fonsteroppna();
  s_.varvarannan = 1;
}

UtskrifterWin::~UtskrifterWin() {
  // Normally written on closing; a window destroyed without closing writes
  // it here. A page that cannot be written ends the program, as always.
  try {
    skrivHtml();
  } catch (const store::FileError &) {
    std::exit(store::reportFileError());
  }
}

reports::Bild UtskrifterWin::bild() const {
  return reports::rita(r_, yta_, s_, reports::dochtNu());
}

QSize UtskrifterWin::klient() const { return klientFor(yta_); }

QSize UtskrifterWin::klientFor(const reports::Yta &y) {
  QMenuBar mb;
  mb.addMenu("&Alternativ");
  return QSize(y.bredd, y.hojd - mb.sizeHint().height());
}

void UtskrifterWin::CmFilePrint() {
  if (!printer_) return;
  rulla_->verticalScrollBar()->setValue(0);
  s_.skrivare = 1;
  if (reports::posterKvar(s_)) {
    printer_->setDocName("Utskrifter");
    if (utskriftsdialog(*printer_, this)) {
      QPainter p;
      if (p.begin(printer_.get())) {
        malaSida(p, utskriftsyta(*printer_), klient(), bild());
        p.end();
      }
      reports::nastaSida(r_, s_);
    }
    yta_widget_->update();
  }
  // The ranking-group window stays open until it is closed.
  if (!reports::posterKvar(s_) && r_.vilkpaint != 6) close();
}

void UtskrifterWin::CmFilePageSetup() {
  QPageSetupDialog d(printer_.get(), this);
  d.exec();
}

void UtskrifterWin::CloseWindow() { close(); }

void UtskrifterWin::closeEvent(QCloseEvent *e) {
  skrivHtml();
  QMainWindow::closeEvent(e);
}

void UtskrifterWin::skrivHtml() {
  if (htmlSkriven_) return;
  htmlSkriven_ = true;
  reports::skrivuttillHTMLfil(r_);
  if (r_.vilkpaint == 12) reports::skrivSlutbilagor(r_);
}

} // namespace ui
