// "&Ta tillbaka rond" from the menu through the tournament selection.
#include "ui/fdemowin.h"

#include "guitest.h"

#include "store/catalogue.h"
#include "store/files.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QPushButton>

namespace ui_tatillbaka {

using ui::FDemoWin;
using ui::SkriptadMeddelare;

class TaTillbakaTest : public QObject {
  Q_OBJECT
private slots:
  void takesBackTheLatestRoundAndReleasesTheLock();
};

namespace {
QDialog *oppenDialog(const QString &namn) {
  for (QWidget *w : QApplication::topLevelWidgets())
    if (w->objectName() == namn && w->isVisible()) return qobject_cast<QDialog *>(w);
  return nullptr;
}
} // namespace

void TaTillbakaTest::takesBackTheLatestRoundAndReleasesTheLock() {
  WorkFolder wf;
  // Two tournaments: 1 with fixed results, 2 with "Valfritt" scores.
  store::rewriteRecords<store::turneringsstruct>(store::fil::TURN,
                                                 {{1, "Klubb", 5, 0}, {2, "Lag", 5, 0}});
  for (int n : {1, 2}) {
    store::rewriteRecords<store::spelarstructtva>(
        store::filnamn(n, 'T'), {{1, "A", "nej", 0, 0, 0}, {2, "B", "nej", 0, 0, 0}});
    store::appendRecord(store::fil::POANGSYS, store::poangsystem{n == 2 ? 4 : 1, n});
  }
  store::rewriteRecords<store::partistruct>("1.R", {{1, 2, 1, 1, 1}, {2, 1, 1, 3, 2}});
  store::rewriteRecords<store::valfristruct>(store::fil::VALFRI,
                                             {{2, 1, 2, 1, 1, 2, 2}, {2, 2, 1, 1, 2, 3, 1}});

  SkriptadMeddelare m;
  FDemoWin w(m);
  QAction *a = w.action(893);
  QVERIFY(a && a->isEnabled());
  // Asked first, "Nej" first and the default: the first time nothing goes.
  m.svar = {0, 1, 0, 1, 0};
  for (int val : {0, 0, 1}) {
    a->trigger();
    QDialog *d = nullptr;
    QTRY_VERIFY((d = oppenDialog("dialog3")) != nullptr);
    QCOMPARE(slurp("STANGT"), QByteArray("1"));
    d->findChild<QComboBox *>("list101")->setCurrentIndex(val);
    d->findChild<QPushButton *>("Button1")->click();
    QTRY_COMPARE(slurp("STANGT"), QByteArray("0"));
  }
  QCOMPARE(store::readRecords<store::partistruct>("1.R"),
           (std::vector<store::partistruct>{{1, 2, 1, 1, 1}}));
  QCOMPARE(store::readRecords<store::valfristruct>(store::fil::VALFRI),
           (std::vector<store::valfristruct>{{2, 1, 2, 1, 1, 2, 2}}));
  QCOMPARE(m.visade.size(), size_t(5));
  QCOMPARE(m.visade[0].rubrik, QString("Varning!"));
  QCOMPARE(m.visade[0].text(),
           QString("Vill du ta tillbaka rond 2 i Klubb?\nRondens alla resultat tas bort."));
  QCOMPARE(m.visade[0].knappar, (QStringList{"&Nej", "&Ja"}));
  QCOMPARE(m.visade[1].text(), m.visade[0].text());
  QCOMPARE(m.visade[2].text(), QString("Rond 2 i Klubb är tillbakatagen."));
  QCOMPARE(m.visade[4].text(), QString("Rond 2 i Lag är tillbakatagen."));
}

} // namespace ui_tatillbaka

QTEST_MAIN(ui_tatillbaka::TaTillbakaTest)
#include "ui_tatillbaka_test.moc"
