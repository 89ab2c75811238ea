#include "store/files.h"
#include "store/records.h"
#include "tools/teamcup/ui/tform1.h"

#include "guitest.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace teamcup_fonster {

using namespace store;

class TeamcupTest : public QObject {
  Q_OBJECT
private slots:
  void standingsSizesAndStartList();
  void bigVariantAndFolderWithoutCatalogue();
};

namespace {
void tavling() {
  rewriteRecords<turneringsstruct>("TURN", {{1, "Grupp 1", 3, 0}, {2, "Grupp 2", 3, 0}});
  rewriteRecords<spelarstructtva>("1.T", {{1, "Ada", "4a", 0, 0, 0}, {2, "Bo", "5b", 0, 0, 0}});
  rewriteRecords<spelarstructtva>("2.T", {{1, "Cia", "4A", 0, 0, 0}, {2, "Dan", "4a", 0, 0, 0}});
  rewriteRecords<partistruct>("1.R", {{1, 2, 1, 1, 1}});
  rewriteRecords<partistruct>("2.R", {{1, 2, 1, 3, 1}});
}
} // namespace

void TeamcupTest::standingsSizesAndStartList() {
  WorkFolder wf;
  tavling();
  teamcup::TForm1 f(teamcup::Variant::teamcup);
  f.show();
  QCOMPARE(f.windowTitle(), QString("Kvadrion teamcup (upp till Riksfinal)"));
  auto *turn = f.findChild<QListWidget *>("ListBox1");
  auto *klasser = f.findChild<QListWidget *>("ListBox2");
  auto *status = f.findChild<QLabel *>("Label2");
  QCOMPARE(turn->count(), 2);

  QTest::keyClicks(f.findChild<QLineEdit *>("Edit1"), "Vår/cup");
  f.findChild<QPushButton *>("Button1")->click();
  QCOMPARE(status->text(), QString("Ingen turnering vald"));
  QVERIFY(!QDir("draxutskrifter").exists());

  turn->item(0)->setSelected(true);
  turn->item(1)->setSelected(true);
  QCOMPARE(status->text(), QString("En html-fil skapas i draxutskrifter"));
  QCOMPARE(klasser->count(), 2); // 4a and 4A are one class
  klasser->item(0)->setSelected(true);
  QTest::keyClicks(f.findChild<QLineEdit *>("Edit2"), "8");
  f.findChild<QPushButton *>("Button2")->click();
  QCOMPARE(f.findChild<QLineEdit *>("Edit2")->text(), QString());
  klasser->clearSelection();
  klasser->item(0)->setSelected(true);
  QCOMPARE(f.findChild<QLineEdit *>("Edit2")->text(), QString("8"));

  f.findChild<QPushButton *>("Button1")->click();
  QCOMPARE(status->text(), QString("Klart!!"));
  QCOMPARE(turn->selectedItems().size(), 0);
  // 4a: Ada 3 + Cia 2 + Dan 2 = 7 points over a class of 8; 5b: Bo 1 of 1.
  const QByteArray sida = slurp(QString::fromUtf8("draxutskrifter/Vår_cup.htm"));
  QVERIFY(sida.contains("<strong>1</strong></td>\r\n<td width='250' height='13'><strong>5b</strong>"
                        "</td>\r\n<td width='100' height='13'><strong>40</strong>"));
  QVERIFY(
      sida.contains("<strong>4a</strong></td>\r\n<td width='100' height='13'><strong>35</strong>"));

  turn->item(0)->setSelected(true);
  f.findChild<QCheckBox *>("CheckBox2")->setChecked(true);
  f.findChild<QPushButton *>("Button4")->click();
  QCOMPARE(status->text(), QString("Klart!!"));
  const QByteArray lista = slurp(QString::fromUtf8("draxutskrifter/Vår_cup_startlista_klass.htm"));
  QVERIFY(lista.contains("<strong>4a</strong></td>"));
  QVERIFY(lista.contains("<td width='50' height='13'>Svart</td>"));
  QCOMPARE(slurp(QString::fromUtf8("draxutskrifter/Vår_cup.htm")), sida);
}

void TeamcupTest::bigVariantAndFolderWithoutCatalogue() {
  WorkFolder wf;
  tavling();
  QDir().mkdir("tom");
  teamcup::TForm1 f(teamcup::Variant::teamcupbig);
  QCOMPARE(f.windowTitle(), QString("Kvadrion teamcup stor"));
  auto *turn = f.findChild<QListWidget *>("ListBox1");
  QCOMPARE(turn->count(), 2);
  f.DirectoryListBox1Change(wf.path() + "/tom");
  QCOMPARE(turn->count(), 0);
  f.DirectoryListBox1Change(wf.path());
  turn->item(1)->setSelected(true);
  f.findChild<QPushButton *>("Button3")->click();
  const QByteArray lista = slurp("draxutskrifter/Inget_namn_sorterad_lista_namn.htm");
  QVERIFY(lista.indexOf(">Cia<") < lista.indexOf(">Dan<"));
  QVERIFY(lista.indexOf(">Cia<") > 0);
}

} // namespace teamcup_fonster

QTEST_MAIN(teamcup_fonster::TeamcupTest)
#include "teamcup_fonster_test.moc"
