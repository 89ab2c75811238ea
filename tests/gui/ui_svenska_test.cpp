// The toolkit's own dialogs speak Swedish in every window program, whatever
// the desktop's language: the program class of the kit (which drax's and every
// tool's main() start) installs the translations the kit carries. Read from
// the dialogs as the user sees them: the print dialog with its question
// before a file is overwritten, and the file-open dialog of the tools.
#include "guitest.h"

#include "ui/kit/valjare.h"
#include "ui/utskrifterwin.h"

#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTimer>

#include <clocale>
#include <functional>

namespace ui_svenska {

using namespace ui;

namespace {

// The texts of the visible push buttons of a window, sorted.
QStringList knapptexter(QWidget *w) {
  QStringList t;
  for (auto *b : w->findChildren<QPushButton *>())
    if (b->isVisible()) t << b->text();
  t.sort();
  return t;
}

QPushButton *knapp(QWidget *w, const QString &text) {
  for (auto *b : w->findChildren<QPushButton *>())
    if (b->isVisible() && b->text() == text) return b;
  return nullptr;
}

// Runs `gor` on the next modal window once it is up (it may open another).
void naModal(std::function<void(QWidget *)> gor) {
  QTimer::singleShot(0, [gor] {
    QWidget *w = QApplication::activeModalWidget();
    if (!w) {
      naModal(gor);
      return;
    }
    gor(w);
  });
}

} // namespace

class SvenskaTest : public QObject {
  Q_OBJECT
private slots:
  // A run under a locale the system lacks would test the C locale again.
  void initTestCase() {
    const QByteArray lokal = qgetenv("LC_ALL");
    if (!lokal.isEmpty()) QCOMPARE(QByteArray(std::setlocale(LC_NUMERIC, nullptr)), lokal);
  }
  void printDialogAndItsQuestion();
  void fileDialogOfTheTools();
};

void SvenskaTest::printDialogAndItsQuestion() {
  WorkFolder wf;
  const QString fil = wf.path() + "/sida1.pdf";
  spit(fil, "%PDF-1.4\n");
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFileName(fil);

  QString rubrik, fraga;
  QStringList dialogknappar, fragknappar;
  bool pdfval = false;
  naModal([&](QWidget *d) {
    rubrik = d->windowTitle();
    // Printing to a file is the choice whatever printers the system has.
    auto *skrivare = d->findChild<QComboBox *>("printers");
    const int pdf = skrivare ? skrivare->findText("Skriv till fil (PDF)") : -1;
    pdfval = pdf >= 0;
    if (pdfval) skrivare->setCurrentIndex(pdf);
    if (auto *namn = d->findChild<QLineEdit *>("filename")) namn->setText(fil);
    dialogknappar = knapptexter(d);
    naModal([&](QWidget *q) {
      fraga = qobject_cast<QMessageBox *>(q) ? qobject_cast<QMessageBox *>(q)->text() : QString();
      fragknappar = knapptexter(q);
      if (QPushButton *nej = knapp(q, "&Nej"))
        nej->click();
      else
        q->close();
    });
    if (QPushButton *skriv = knapp(d, "&Skriv ut")) skriv->click();
    // "Nej" keeps the dialog open; "Avbryt" ends it.
    if (QPushButton *avbryt = knapp(d, "Avbryt"))
      avbryt->click();
    else
      d->close();
  });
  QVERIFY(!UtskrifterWin::utskriftsdialog(printer, nullptr));

  QCOMPARE(rubrik, QString("Skriv ut"));
  QVERIFY(pdfval);
  for (const char *t : {"&Skriv ut", "Avbryt", "&Alternativ >>", "&Egenskaper"})
    QVERIFY2(dialogknappar.contains(t), qPrintable(t + (": " + dialogknappar.join(", "))));
  QVERIFY2(fraga.contains("finns redan") && fraga.contains("Vill du skriva över den?"),
           qPrintable(fraga));
  QCOMPARE(fragknappar, (QStringList{"&Ja", "&Nej"}));
  QCOMPARE(slurpDisk(fil), QByteArray("%PDF-1.4\n"));
}

void SvenskaTest::fileDialogOfTheTools() {
  WorkFolder wf;
  QStringList etiketter, knappar;
  bool egen = false;
  naModal([&](QWidget *d) {
    // The toolkit's own dialog, not the desktop's (which speaks its language).
    egen = qobject_cast<QFileDialog *>(d) != nullptr;
    for (const char *namn : {"lookInLabel", "fileNameLabel", "fileTypeLabel"})
      if (auto *l = d->findChild<QLabel *>(namn)) etiketter << l->text();
    knappar = knapptexter(d);
    if (QPushButton *avbryt = knapp(d, "Avbryt"))
      avbryt->click();
    else
      d->close();
  });
  QtFilFragare filer;
  QVERIFY(!filer.oppna(nullptr, "textfiler (*.txt)"));
  QVERIFY(egen);
  QCOMPARE(etiketter, (QStringList{"Leta i:", "Fil&namn:", "Filtyp:"}));
  QCOMPARE(knappar, (QStringList{"&Öppna", "Avbryt"}));
}

} // namespace ui_svenska

QTEST_MAIN_VERKTYGAPP(ui_svenska::SvenskaTest)

#include "ui_svenska_test.moc"
