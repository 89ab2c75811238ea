// scanentry's window: choose a scanned round list, see per line what was read
// against the group's pairing (unread and doubtful lines marked), correct
// single results, store the round in the group's game file once every line
// is read for sure or corrected. The group's files are those of the folder
// the scanned file lies in.
#pragma once

#include "tools/scanentry/skanning.h"
#include "ui/kit/meddelare.h"
#include "ui/kit/valjare.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace scanentry {

class TForm1 : public QWidget {
  Q_OBJECT
public:
  // `OpenDialog1` asks for the scanned file.
  TForm1(ui::FilFragare &OpenDialog1, ui::Meddelare &m, QWidget *parent = nullptr);

  void Button1Click();
  void Edit1Change();
  void Button2Click();
  void Button3Click();

  // Loads a scanned file as choosing it does.
  void las(const QString &sokvag);

private:
  void granska();
  void fyll();
  std::string mapp() const;

  ui::FilFragare &OpenDialog1;
  ui::Meddelare &m_;
  QString fil_;
  Inlast in_;
  Granskning granskning_;
  std::set<int> rattade_; // boards corrected with "Ändra" since loading
  QListWidget *ListBox1;
  QLabel *Status; // what still holds the save back
  QLineEdit *Edit1;
  QPushButton *Button1, *Button2, *Button3;
};

} // namespace scanentry
