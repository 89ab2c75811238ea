#include "store/catalogue.h"
#include "store/files.h"
#include "ui/avbrytdialog.h"

#include "guitest.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>

namespace ui_avbrytdialog {

using namespace store;

namespace {
void turnering() {
  appendRecord(fil::TILLB, tillbehorstruct{1, 0, 0, 0, 0});
  rewriteRecords<spelarstructtva>("1.T", {{1, "Duri Zuva", "nej", 0, 0, 0},
                                          {2, "Voz Oz", "nej", 0, 0, 0},
                                          {3, "\xC5sa", "nej", 0, 0, 0},
                                          {4, "Bo", "nej", 0, 0, 0}});
  writeFlag(fil::STANGT, "1");
}
} // namespace

class AvbrytDialogTest : public QObject {
  Q_OBJECT
private slots:
  void settlePostponedGame();
  void correctionModeWarnsAndCancelWritesNothing();
  void valfrittCancelRestoresScores();
};

void AvbrytDialogTest::settlePostponedGame() {
  WorkFolder wf;
  turnering();
  rewriteRecords<partistruct>("1.R", {{1, 2, 1, uppskjutet, 1}, {3, 4, 2, remi, 1}});
  ui::SkriptadMeddelare m;
  QPointer<ui::AvbrytDialog> d = new ui::AvbrytDialog(m);
  d->show();
  d->lasavbryt(results::Avbrottslage::uppskjutna);
  QVERIFY(m.visade.empty());
  auto *lista = d->findChild<QListWidget *>("list101");
  QCOMPARE(lista->count(), 1);
  QCOMPARE(lista->item(0)->text(), QString("1 1 Duri Zuva - 2 Voz Oz"));
  lista->setCurrentRow(0);
  QCOMPARE(d->findChild<QLineEdit *>("edit102")->text(), QString("Duri Zuva"));
  QCOMPARE(d->findChild<QLineEdit *>("edit103")->text(), QString("Voz Oz"));

  auto *resultat = d->findChild<QLineEdit *>("edit104");
  QTest::keyClicks(resultat, "r");
  QTRY_COMPARE(resultat->text(), QString("Remi")); // shown in full after a timer tick
  d->findChild<QPushButton *>("Button105")->click();
  QCOMPARE(readRecords<partistruct>("1.R")[0].resultat, int(uppskjutet));
  d->findChild<QPushButton *>("Button1")->click();
  QTRY_VERIFY(!d);
  QCOMPARE(readRecords<partistruct>("1.R"),
           (std::vector<partistruct>{{1, 2, 1, remi, 1}, {3, 4, 2, remi, 1}}));
  QCOMPARE(slurp("STANGT"), QByteArray("0"));
}

void AvbrytDialogTest::correctionModeWarnsAndCancelWritesNothing() {
  WorkFolder wf;
  turnering();
  rewriteRecords<partistruct>("1.R",
                              {{1, 2, 1, vitvann, 1}, {3, 4, 2, remi, 1}, {2, 3, 1, vitvann, 2}});
  const QByteArray before = slurp("1.R");
  ui::SkriptadMeddelare m;
  QPointer<ui::AvbrytDialog> d = new ui::AvbrytDialog(m);
  d->show();
  d->lasavbryt(results::Avbrottslage::rattelser);
  QCOMPARE(d->windowTitle(), QString("Ångra enskilda resultat"));
  QCOMPARE(m.visade.size(), size_t(1));
  QCOMPARE(m.visade[0].rubrik, QString("Varning!!"));
  auto *lista = d->findChild<QListWidget *>("list101");
  QCOMPARE(lista->count(), 3);
  lista->setCurrentRow(2);
  QCOMPARE(lista->currentItem()->text(), QString("2 2 Voz Oz - 3 Åsa"));
  auto *resultat = d->findChild<QLineEdit *>("edit104");
  QCOMPARE(resultat->text(), QString("1-0"));
  resultat->clear();
  QTest::keyClicks(resultat, "0");
  d->findChild<QPushButton *>("Button105")->click();
  d->findChild<QPushButton *>("Button2")->click();
  QTRY_VERIFY(!d);
  QCOMPARE(slurp("1.R"), before);
  QCOMPARE(slurp("STANGT"), QByteArray("0"));
}

void AvbrytDialogTest::valfrittCancelRestoresScores() {
  WorkFolder wf;
  turnering();
  appendRecord(fil::POANGSYS, poangsystem{4, 1});
  appendRecords<valfristruct>(fil::VALFRI, {{1, 1, 2, 1, 1, 27.5, 12.5}, {1, 3, 4, 2, 1, 20, 20}});
  const QByteArray before = slurp(fil::VALFRI);
  ui::SkriptadMeddelare m;
  QPointer<ui::AvbrytDialog> d = new ui::AvbrytDialog(m);
  d->show();
  d->lasavbryt(results::Avbrottslage::rattelser);
  auto *lista = d->findChild<QListWidget *>("list101");
  lista->setCurrentRow(0);
  auto *resultat = d->findChild<QLineEdit *>("edit104");
  QCOMPARE(resultat->text(), QString("27.5-12.5"));
  resultat->clear();
  QTest::keyClicks(resultat, "3,5-2,5");
  d->findChild<QPushButton *>("Button105")->click();
  QCOMPARE(readRecords<valfristruct>(fil::VALFRI)[0].vitresultat, 3.5);
  d->close();
  QTRY_VERIFY(!d);
  QCOMPARE(slurp(fil::VALFRI), before);
}

} // namespace ui_avbrytdialog

QTEST_MAIN(ui_avbrytdialog::AvbrytDialogTest)
#include "ui_avbrytdialog_test.moc"
