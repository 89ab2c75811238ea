// "&Hämta spelare", first step (dialog 5): which tournament to take the
// players from. Confirming writes the working files and posts 1004.
#pragma once

#include "ui/notis.h"

#include <QDialog>
#include <functional>

class QListWidget;

namespace ui {

class LaddaTurneringDialog : public QDialog {
  Q_OBJECT
public:
  LaddaTurneringDialog(Posta posta, QWidget *parent = nullptr);
  ~LaddaTurneringDialog() override;

  // Lists the tournaments with the last one selected; takes the lock.
  void laslistbox();

public slots:
  void CmOk();

private:
  Posta posta_;
  QListWidget *lista_;
};

} // namespace ui
