#include "store/files.h"
#include "store/records.h"
#include "tools/scanentry/ui/tform1.h"

#include "guitest.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace scanentry_fonster {

using namespace store;

class ScanentryTest : public QObject {
  Q_OBJECT
private slots:
  void loadChangeAndSave();
};

void ScanentryTest::loadChangeAndSave() {
  WorkFolder wf;
  std::vector<turneringsstruct> turn;
  for (int n = 1; n <= 12; ++n)
    turn.push_back({n, "Kvadrion Grupp " + std::to_string(n), 3, 0});
  rewriteRecords("TURN", turn);
  std::vector<spelarstructtva> sp;
  for (int k = 1; k <= 5; ++k)
    sp.push_back({k, "Elev " + std::to_string(k), "4a", 0, 0, 0});
  sp.push_back(frirondpost(6, ""));
  rewriteRecords("12.T", sp);
  spit("runda.txt", "                   2026.12.16   13.35.02\r\n"
                    "    Kvadrion Grupp 12 draxning rond 1   \r\n"
                    "Bord 1    2    Elev 2     -    1    Elev 1     -   1-0\r\n"
                    "Bord 2    4    Elev 4     -    3    Elev 3     -\r\n"
                    "Bord 3    5    Elev 5     -    Frirond\r\n");

  ui::SkriptadFilFragare filer;
  ui::SkriptadMeddelare m;
  scanentry::TForm1 f(filer, m);
  f.show();
  QCOMPARE(
      f.windowTitle(),
      QString::fromUtf8(
          "Inmatning av kvadriongrupp via scanner - Grupp (ej vald ännu) Rond (ej vald ännu)"));
  filer.svar = {wf.path() + "/runda.txt", std::nullopt};
  f.findChild<QPushButton *>("Button1")->click();
  QCOMPARE(f.windowTitle(), QString("Inmatning av kvadriongrupp via scanner - Grupp 12 Rond 1 - "
                                    "    Kvadrion Grupp 12 draxning rond 1"));
  QCOMPARE(filer.filter, QStringList{"Textfil (*.txt)"});
  auto *lista = f.findChild<QListWidget *>("ListBox1");
  auto *status = f.findChild<QLabel *>("Status");
  QCOMPARE(lista->count(), 3);
  f.findChild<QPushButton *>("Button1")->click(); // cancelled: the list stays
  QCOMPARE(lista->count(), 3);

  // What was read shows at once; the unread board is marked before anything is saved.
  QVERIFY(
      lista->item(0)->text().contains(QRegularExpression("Bord +1 +2 Elev 2 +- +1 Elev 1 +1-0")));
  QVERIFY(!lista->item(0)->text().contains("<<"));
  QVERIFY(lista->item(1)->text().contains(QString::fromUtf8("OLÄST")));
  QVERIFY(lista->item(2)->text().contains("Frirond"));
  QCOMPARE(status->text(),
           QString::fromUtf8("Dessa bord behöver ett resultat innan det går att spara: 2"));
  f.findChild<QPushButton *>("Button3")->click();
  QCOMPARE(m.visade.size(), size_t(1));
  QVERIFY(
      m.visade.back().text().startsWith(QString::fromUtf8("Dessa bord behöver ett resultat: 2.")));
  QVERIFY(!QFile::exists("12.R"));

  // Board 2: typed "r" becomes the draw's text, "Ändra" writes it.
  lista->setCurrentRow(1);
  auto *ruta = f.findChild<QLineEdit *>("Edit1");
  QTest::keyClicks(ruta, "r");
  QCOMPARE(ruta->text(), QString::fromUtf8("½-½"));
  f.findChild<QPushButton *>("Button2")->click();
  QCOMPARE(lista->count(), 3);
  QVERIFY(lista->item(1)->text().contains(QString::fromUtf8("½-½")));
  QVERIFY(!lista->item(1)->text().contains("<<"));
  QVERIFY(slurp("runda.txt").contains("Elev 3     -    \xBD-\xBD\r\n"));
  QVERIFY(status->text().startsWith("Alla bord"));

  f.findChild<QPushButton *>("Button3")->click();
  QCOMPARE(m.visade.size(), size_t(1));
  QCOMPARE(readRecords<partistruct>("12.R"),
           (std::vector<partistruct>{{2, 1, 1, 1, 1}, {4, 3, 2, 3, 1}, {5, 6, 3, 1, 1}}));

  // Board 1 changed to 0-1 and saved again: asked first; Cancel keeps the file.
  lista->setCurrentRow(0);
  ruta->clear();
  QTest::keyClicks(ruta, "0");
  f.findChild<QPushButton *>("Button2")->click();
  m.svar = {1};
  f.findChild<QPushButton *>("Button3")->click();
  QCOMPARE(m.visade.back().text(), QString::fromUtf8("Denna rond är redan inskriven, skriv över?"));
  QCOMPARE(readRecords<partistruct>("12.R")[0].resultat, 1);
  m.svar = {0};
  f.findChild<QPushButton *>("Button3")->click();
  auto r = readRecords<partistruct>("12.R");
  QCOMPARE(r.size(), size_t(3));
  QCOMPARE(r[0].resultat, 2);
}

} // namespace scanentry_fonster

QTEST_MAIN(scanentry_fonster::ScanentryTest)
#include "scanentry_fonster_test.moc"
