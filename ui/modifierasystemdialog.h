// The system question of "&Hämta spelare" (dialog 47): keep the source
// tournament's pairing system and 1-½-0 scoring, or change them.
#pragma once

#include "players/laddaturnering.h"

#include <QDialog>

namespace ui {

class ModifieraSystemDialog : public QDialog {
  Q_OBJECT
public:
  explicit ModifieraSystemDialog(QWidget *parent = nullptr);

  // Runs the question modally and returns the answer.
  players::Systemval fraga();

public slots:
  void CmOk();

private:
  int globsystem_ = -1; // set only by clicking
  int globpoang_ = 1;
};

} // namespace ui
