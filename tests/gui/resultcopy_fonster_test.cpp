#include "tools/resultcopy/ui/tform1.h"

#include "guitest.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace resultcopy_fonster {

class ResultcopyTest : public QObject {
  Q_OBJECT
private slots:
  void copiesWhatTheFolderHoldsAtCopyTime();
};

void ResultcopyTest::copiesWhatTheFolderHoldsAtCopyTime() {
  WorkFolder wf;
  QDir().mkdir("arbete");
  QDir().mkdir("stick");
  spit("arbete/1.T", "t");
  ui::SkriptadMeddelare m;
  resultcopy::TForm1 f(m);
  f.show();
  f.DirectoryListBox1Change(wf.path() + "/arbete");
  QCOMPARE(f.findChild<QLabel *>("Label5")->text(), wf.path() + "/arbete");
  auto *knapp = f.findChild<QPushButton *>("Button1");

  knapp->click();
  QCOMPARE(m.visade.back().text(), QString("Inget alternativ valt"));
  f.findChild<QRadioButton *>("RadioButton1")->click();
  knapp->click();
  QCOMPARE(m.visade.back().text(), QString::fromUtf8("Ingen målmapp vald"));

  f.DriveComboBox1Change(wf.path() + "/stick");
  spit("arbete/1.R", QByteArray("\xff\x00\x01", 3)); // came after the folder was chosen
  knapp->click();
  QCOMPARE(m.visade.size(), size_t(2));
  // It says what it copied, file by file.
  QCOMPARE(f.findChild<QLabel *>("Label7")->text(),
           "2 filer kopierades till " + wf.path() + "/stick:\n1.R som 9.R, 1.T som 9.T");
  QCOMPARE(slurp("stick/9.R"), QByteArray("\xff\x00\x01", 3));
  QCOMPARE(slurp("stick/9.T"), QByteArray("t"));

  f.findChild<QRadioButton *>("RadioButton2")->click();
  knapp->click();
  QVERIFY(QFile::exists("stick/17.R"));
}

} // namespace resultcopy_fonster

QTEST_MAIN(resultcopy_fonster::ResultcopyTest)
#include "resultcopy_fonster_test.moc"
