// The window of playerprune: open a standard input file, double-click a class
// to list its pupils, then remove (double-click), correct or add pupils. The
// lists are read again from the file after every change.
#pragma once

#include "tools/playerprune/rensa.h"

#include <QWidget>
#include <string>

class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;

namespace ui {
class FilFragare;
class Meddelare;
} // namespace ui

namespace playerprune {

class TForm1 : public QWidget {
  Q_OBJECT
public:
  TForm1(ui::FilFragare &filer, ui::Meddelare &meddelare, QWidget *parent = nullptr);

  void Button1Click();
  void ListBox1DblClick(QListWidgetItem *klass);
  void ListBox2Click(QListWidgetItem *elev);
  void ListBox2DblClick(QListWidgetItem *elev);
  void Button2Click();
  void Button3Click();

private:
  void lasElever();
  bool vagrad(const Svar &s);

  ui::FilFragare &filer_;
  ui::Meddelare &meddelare_;
  std::string fil_;   // the open file
  std::string klass_; // the chosen class
  std::string elev_;  // the selected pupil
  QListWidget *klasser_, *elever_;
  QLineEdit *rattat_, *nytt_;
  QPushButton *uppdatera_, *laggTill_;
};

} // namespace playerprune
