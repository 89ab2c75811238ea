// Settling postponed and aborted games and correcting single results.
// Results are confirmed one game at a time and stored on "Verkställ"; any
// other close drops them.
#pragma once

#include "results/avbryt.h"
#include "ui/meddelare.h"

#include <QDialog>

class QLineEdit;
class QListWidget;

namespace ui {

class Takt;

class AvbrytDialog : public QDialog {
  Q_OBJECT
public:
  AvbrytDialog(Meddelare &meddelare, QWidget *parent = nullptr);
  ~AvbrytDialog() override;

  // Loads the current tournament and fills the list.
  void lasavbryt(results::Avbrottslage lage);

public slots:
  void timefunk();
  void EvLBNSelChangec();
  void nyttres();
  void CmOk();
  void hjalp();

private:
  Meddelare &m_;
  results::Avbryt karna_;
  QListWidget *lista_;
  QLineEdit *vit_, *svart_, *resultat_;
  Takt *timer_;
};

} // namespace ui
