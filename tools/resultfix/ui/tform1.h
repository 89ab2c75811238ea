// resultfix's window: choose a tournament, name the game by its players'
// start numbers, give the new players and the result, confirm.
#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace ui {
class Takt;
}

namespace resultfix {

class TForm1 : public QWidget {
  Q_OBJECT
public:
  explicit TForm1(QWidget *parent = nullptr);

  void FormCreate();
  void Timer1Timer();
  void Button1Click();

private:
  QListWidget *ListBox1;
  QLineEdit *Edit2, *Edit3, *Edit5, *Edit6, *Edit7;
  QPushButton *Button1;
  QLabel *Label5;
  ui::Takt *Timer1;
};

} // namespace resultfix
