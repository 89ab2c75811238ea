#include "store/catalogue.h"
#include "store/files.h"
#include "ui/spelareindialog.h"
#include "ui/spelareutdialog.h"

#include "guitest.h"

#include <QApplication>

#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>

namespace ui_spelareinut {

using namespace store;

namespace {

// Tournament 1, Monrad, players 1-6 with clubs, the lock taken as the menu does.
void sexSpelare() {
  appendRecord(fil::TURN, turneringsstruct{1, "Vinter", 7, 0});
  appendRecord(fil::TILLB, tillbehorstruct{1, 0, 0, 0, 0});
  std::vector<spelarstructtva> t;
  for (int i = 1; i <= 6; ++i)
    t.push_back({i, std::string(1, char('A' + i - 1)), "SK", 1500, 0, 0});
  rewriteRecords("1.T", t);
  writeFlag(fil::STANGT, "1");
}

std::vector<std::string> namnen() {
  std::vector<std::string> out;
  for (const auto &s : readRecords<spelarstructtva>("1.T"))
    out.push_back(std::to_string(s.nr) + " " + s.namn);
  return out;
}

} // namespace

class SpelareInUtTest : public QObject {
  Q_OBJECT
private slots:
  void lateEntryBeforeTheStart();
  void lateEntryAfterTheStartWarnsFirst();
  void withdrawal();
  void withdrawalWithNothingSelected();
};

void SpelareInUtTest::lateEntryBeforeTheStart() {
  WorkFolder wf;
  sexSpelare();
  ui::SkriptadMeddelare m;
  QPointer<ui::SpelareInDialog> d = new ui::SpelareInDialog(m);
  d->show();
  d->lasspelarein(0);
  QVERIFY(m.visade.empty());
  QCOMPARE(d->findChild<QLineEdit *>("edit101")->text(), QString("7"));
  // Typing starts in the name box, not in the read-only number.
  d->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(d));
  QCOMPARE(QApplication::focusWidget(), d->findChild<QLineEdit *>("edit102"));

  // An incomplete entry is refused and the dialog stays open with what was typed.
  QTest::keyClicks(d->findChild<QLineEdit *>("edit103"), "SK Örgryte");
  d->findChild<QPushButton *>("Button1")->click();
  QCOMPARE(m.visade.size(), size_t(1));
  QCOMPARE(m.visade[0].text(),
           QString("Uppgifterna kring den nya spelaren\nvar ej kompletta. Försök igen."));
  QVERIFY(d);
  QCOMPARE(namnen().size(), size_t(6));

  QTest::keyClicks(d->findChild<QLineEdit *>("edit102"), "Åsa Ek");
  QTest::keyClicks(d->findChild<QLineEdit *>("edit104"), "16x00"); // only digits get in
  QCOMPARE(d->findChild<QLineEdit *>("edit104")->text(), QString("1600"));
  d->findChild<QPushButton *>("Button1")->click();
  QTRY_VERIFY(!d);
  QCOMPARE(namnen(), (std::vector<std::string>{"1 A", "2 B", "3 C", "4 D", "5 E", "6 F",
                                               "7 \xC5sa Ek", "8 Frirond"}));
  // Fewer than four unranked records, so club and ranking are kept as typed.
  auto ny = readRecords<spelarstructtva>("1.T")[6];
  QCOMPARE(ny.klubb, std::string("SK \xD6rgryte"));
  QCOMPARE(ny.ranking, 1600);
  QCOMPARE(slurp("STANGT"), QByteArray("0"));
}

void SpelareInUtTest::lateEntryAfterTheStartWarnsFirst() {
  WorkFolder wf;
  sexSpelare();
  appendRecord<partistruct>("1.R", {1, 2, 1, 1, 1});
  ui::SkriptadMeddelare m;
  QPointer<ui::SpelareInDialog> d = new ui::SpelareInDialog(m);
  d->show();
  d->lasspelarein(0);
  QCOMPARE(m.visade.size(), size_t(1));
  QCOMPARE(m.visade[0].rubrik, QString("Varning!"));
  QCOMPARE(d->findChild<QLineEdit *>("edit101")->text(), QString("7"));
  // "Ångra" writes nothing but frees the lock.
  d->findChild<QPushButton *>("Button2")->click();
  QTRY_VERIFY(!d);
  QCOMPARE(namnen().size(), size_t(6));
  QCOMPARE(slurp("STANGT"), QByteArray("0"));
}

void SpelareInUtTest::withdrawal() {
  WorkFolder wf;
  sexSpelare();
  ui::SkriptadMeddelare m;
  QPointer<ui::SpelareUtDialog> d = new ui::SpelareUtDialog(m);
  d->show();
  d->lasspelareut(0);
  QCOMPARE(m.visade.size(), size_t(1));
  QCOMPARE(m.visade[0].rader.first(), QString("Länka inte ut en spelare mellan draxning och"));
  auto *lista = d->findChild<QListWidget *>("list101");
  QCOMPARE(lista->count(), 6);
  QCOMPARE(lista->item(2)->text(), QString("3.  C"));
  // Nobody is chosen at the start, and Enter in the list chooses nobody.
  QVERIFY(QTest::qWaitForWindowExposed(d));
  QVERIFY(lista->selectedItems().isEmpty());
  QTest::keyClick(lista, Qt::Key_Return);
  QVERIFY(d && d->isVisible());
  QCOMPARE(m.visade.size(), size_t(1));

  // Withdrawing asks first; "&Nej" keeps the player and the dialog.
  lista->setCurrentRow(2);
  auto *verkstall = d->findChild<QPushButton *>("Button1");
  verkstall->setFocus();
  m.svar = {1};
  QTest::keyClick(verkstall, Qt::Key_Return);
  QCOMPARE(m.visade.size(), size_t(2));
  QCOMPARE(m.visade[1].text(), QString("Ska 3.  C utgå ur turneringen?"));
  QCOMPARE(m.visade[1].knappar, (QStringList{"&Ja", "&Nej"}));
  QVERIFY(d && d->isVisible());
  QCOMPARE(namnen().size(), size_t(6));
  m.svar = {0};
  verkstall->click();
  QTRY_VERIFY(!d);
  QCOMPARE(namnen(), (std::vector<std::string>{"1 A", "2 B", "3 D", "4 E", "5 F", "6 Frirond"}));
  QCOMPARE(slurp("STANGT"), QByteArray("0"));
}

void SpelareInUtTest::withdrawalWithNothingSelected() {
  WorkFolder wf;
  sexSpelare();
  const QByteArray before = slurp("1.T");
  ui::SkriptadMeddelare m;
  QPointer<ui::SpelareUtDialog> d = new ui::SpelareUtDialog(m);
  d->show();
  d->lasspelareut(0);
  d->findChild<QPushButton *>("Button1")->click();
  QTRY_VERIFY(!d);
  QCOMPARE(slurp("1.T"), before);
  QCOMPARE(slurp("STANGT"), QByteArray("0"));
}

} // namespace ui_spelareinut

QTEST_MAIN(ui_spelareinut::SpelareInUtTest)
#include "ui_spelareinut_test.moc"
