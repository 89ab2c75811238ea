// The tournament selection in front of every command on an existing
// tournament: dialog 3 ("Välj turnering") or, for the results of a chosen
// round, dialog 795 ("Välj turnering och rond"). Confirming loads the
// selection state and posts 1003; cancelling releases the lock.
#pragma once

#include "app/session.h"
#include "ui/notis.h"

#include <QDialog>
#include <functional>
#include <string>

class QComboBox;

namespace ui {

class ValjTurneringDialog : public QDialog {
  Q_OBJECT
public:
  ValjTurneringDialog(app::Session &session, Posta posta, int resurs, QWidget *parent = nullptr);
  ~ValjTurneringDialog() override;

  // Fills the lists; called right after the dialog is shown.
  void laslistbox();

  // Called, once the chain has ended, when the chosen tournament's files are
  // damaged: its number and the message naming file and record. Without it
  // the damage propagates.
  void vidSkada(std::function<void(int, std::string)> f) { vidSkada_ = std::move(f); }

public slots:
  void CmOk();

private:
  app::Session &s_;
  Posta posta_;
  std::function<void(int, std::string)> vidSkada_;
  bool ejoka_ = false;
  QComboBox *turneringar_;
  QComboBox *ronder_ = nullptr;
};

} // namespace ui
