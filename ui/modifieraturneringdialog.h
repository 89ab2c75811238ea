// "&Hämta spelare", second step (dialog 4, "Modifiera uppgifter"): add and
// remove players of the copied field, then confirm with the system question.
#pragma once

#include "ui/meddelare.h"

#include <QDialog>

class QLineEdit;
class QListWidget;

namespace ui {

class ModifieraTurneringDialog : public QDialog {
  Q_OBJECT
public:
  ModifieraTurneringDialog(Meddelare &meddelare, QWidget *parent = nullptr);
  ~ModifieraTurneringDialog() override;

  // Lists the players of "LADDAS"; takes the lock.
  void laslistbox();

public slots:
  void laggtill();
  void tabort();
  void hjalp();
  void CmOk();

private:
  Meddelare &m_;
  QListWidget *lista_;
  QLineEdit *namn_, *klubb_, *ranking_;
};

} // namespace ui
