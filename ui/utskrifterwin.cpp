#include "ui/utskrifterwin.h"

#include "app/kommandon.h"
#include "app/lock.h"
#include "app/resultatblankett.h"
#include "reports/format.h"
#include "reports/html.h"
#include "reports/layout.h"
#include "reports/publicering.h"
#include "store/catalogue.h"
#include "store/files.h"
#include "store/text.h"
#include "ui/kit/blankettmalare.h"
#include "ui/kit/rapportmalare.h"
#include "ui/text.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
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
    const reports::Bild b = w_.bild();
    // A text that would run past the right edge shrinks the whole drawing.
    const double hoger = ritomrade(w_.yta(), b).right();
    if (hoger > width()) p.scale(width() / hoger, width() / hoger);
    malaBild(p, b);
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
  // A round list can also be printed as the result sheet the scans are read from.
  if (r_.vilkpaint == app::kod::rondlista && !r_.valfritt()) {
    QAction *blankett =
        meny->addAction("Resultatblankett", this, &UtskrifterWin::CmResultatblankett);
    blankett->setObjectName("resultatblankett");
  }
  QAction *sid = meny->addAction("Sidinst\u00e4llningar", this, &UtskrifterWin::CmFilePageSetup);
  sid->setObjectName("cm2214");
  meny->addSeparator();
  QAction *stang = meny->addAction("St\u00e4ng f\u00f6nster", this, &UtskrifterWin::CloseWindow);
  stang->setObjectName("cm791");

  QSize skarm(800, 600);
  if (QScreen *sk = QGuiApplication::primaryScreen()) skarm = sk->geometry().size();
  const bool standard = store::readFlag(store::fil::FONTS, 1) == "1";
  const reports::Yta fonster = reports::ytaForSkarm(skarm.width(), skarm.height(), standard);

  rulla_ = new QScrollArea(this);
  rulla_->setObjectName("rulla");
  rulla_->setFrameShape(QFrame::NoFrame);
  rulla_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  const bool rullbar = r_.vilkpaint != app::kod::stallning &&
                       r_.vilkpaint != app::kod::egenkategori &&
                       r_.vilkpaint != app::kod::slutrapport;
  rulla_->setVerticalScrollBarPolicy(rullbar ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
  rulla_->verticalScrollBar()->setSingleStep(rullsteg);
  yta_widget_ = new Rapportyta(*this, rulla_);
  rulla_->setWidget(yta_widget_);
  rulla_->setWidgetResizable(false);
  // The report's grid: the largest one of its shape inside the client area.
  int klientbredd = fonster.bredd;
  if (rullbar) klientbredd -= rulla_->verticalScrollBar()->sizeHint().width();
  const int klienthojd = fonster.hojd - menuBar()->sizeHint().height();
  yta_ = reports::rutnat(klientbredd, klienthojd, fonster.skarmbredd, standard);
  yta_widget_->resize(klientbredd, rullbar ? klienthojd + rullsteg * rullsteg_antal : klienthojd);
  setCentralWidget(rulla_);
  setGeometry(skarm.width() / 20, skarm.height() / 20, fonster.bredd, fonster.hojd);

  if (r_.vilkpaint != app::kod::egenkategori) app::fonsteroppna();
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

void UtskrifterWin::CmResultatblankett() {
  const auto sidor =
      reports::blankett::sidor(r_.turnnr, r_.tnamn, r_.valdrond, app::blankettbord(r_.slistab));
  QPrinter printer(QPrinter::HighResolution);
  printer.setDocName("Resultatblankett");
  if (printer.outputFormat() == QPrinter::PdfFormat)
    printer.setOutputFileName(
        QDir::current().filePath(QString("%1_resultatblankett.pdf")
                                     .arg(QString::fromStdString(store::fromCp1252(
                                         reports::sidnamn(r_.tnamn, r_.vilkpaint, r_.valdrond))))));
  if (utskriftsdialog(printer, this)) skrivBlanketter(printer, sidor);
}

void UtskrifterWin::CmFilePrint() {
  if (!printer_) return;
  rulla_->verticalScrollBar()->setValue(0);
  s_.skrivare = 1;
  if (reports::posterKvar(s_)) {
    printer_->setDocName("Utskrifter");
    // Printing to a file: each page gets its own name, so that the second
    // page does not overwrite the first.
    const QString forslag = QString("%1_sida%2.pdf")
                                .arg(QString::fromStdString(store::fromCp1252(
                                    reports::sidnamn(r_.tnamn, r_.vilkpaint, r_.valdrond))))
                                .arg(sida_);
    if (printer_->outputFormat() == QPrinter::PdfFormat) {
      const QString forra = printer_->outputFileName();
      printer_->setOutputFileName(forra.isEmpty() ? QDir::current().filePath(forslag)
                                                  : QFileInfo(forra).dir().filePath(forslag));
    }
    if (utskriftsdialog(*printer_, this)) {
      ++sida_;
      QPainter p;
      if (p.begin(printer_.get())) {
        malaSida(p, utskriftsyta(*printer_), yta_, bild());
        p.end();
      }
      reports::nastaSida(r_, s_);
    }
    yta_widget_->update();
  }
  // The ranking-group window stays open until it is closed.
  if (!reports::posterKvar(s_) && r_.vilkpaint != app::kod::rankinggrupper) close();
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
  if (r_.vilkpaint == app::kod::slutrapport) reports::skrivSlutbilagor(r_);
}

} // namespace ui
