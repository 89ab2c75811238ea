// "Spelare utgår": a player leaves the tournament. The lock is released
// however the dialog closes.
#pragma once

#include "players/sena.h"
#include "ui/meddelare.h"

#include <QDialog>

class QListWidget;

namespace ui {

class SpelareUtDialog : public QDialog {
  Q_OBJECT
public:
  SpelareUtDialog(Meddelare &meddelare, QWidget *parent = nullptr);
  ~SpelareUtDialog() override;

  // Fills the list, then warns; `poangsystem` is 4 for "Valfritt".
  void lasspelareut(int poangsystem);

public slots:
  void CmOk();

private:
  Meddelare &m_;
  players::Faltlage falt_;
  QListWidget *lista_;
};

} // namespace ui
