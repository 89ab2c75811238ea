// The window of inputnorm: drive, folder and file lists, the separator and
// name options, "Konvertera" and a status line.
#pragma once

#include <QWidget>

class QCheckBox;
class QLabel;
class QRadioButton;

namespace ui {
class EnhetVal;
class FilVal;
class MappVal;
} // namespace ui

namespace inputnorm {

class TForm1 : public QWidget {
  Q_OBJECT
public:
  explicit TForm1(QWidget *parent = nullptr);

  void Button1Click();
  // Shows `mapp` in the drive, folder and file lists.
  void visaMapp(const QString &mapp);

private:
  ui::EnhetVal *enhet_;
  ui::MappVal *mappar_;
  ui::FilVal *filer_;
  QCheckBox *kastaOm_, *tvaFalt_;
  QRadioButton *semikolon_, *komma_, *tab_;
  QLabel *status_;
};

} // namespace inputnorm
