// "Spelare tillkommer": a player who was not registered in time joins the
// tournament. One change at most, then the dialog closes; the lock is
// released however it closes.
#pragma once

#include "players/sena.h"
#include "ui/meddelare.h"

#include <QDialog>

class QLineEdit;

namespace ui {

class SpelareInDialog : public QDialog {
  Q_OBJECT
public:
  SpelareInDialog(Meddelare &meddelare, QWidget *parent = nullptr);
  ~SpelareInDialog() override;

  // Reads the field and fills the number box; `poangsystem` is 4 for "Valfritt".
  void lasspelarein(int poangsystem);

public slots:
  void CmOk();

private:
  Meddelare &m_;
  players::Faltlage falt_;
  QLineEdit *nr_, *namn_, *klubb_, *ranking_;
};

} // namespace ui
