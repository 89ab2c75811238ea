// "&Sortera Deltagarlista" (dialog 2344): the players of a tournament sorted
// by name, ranking or club; "&Skriv ut" reorders the working player list as
// shown and hands it to the participant-list report through 1003.
#pragma once

#include "app/session.h"
#include "reports/sortering.h"
#include "ui/notis.h"

#include <QDialog>
#include <functional>

class QListWidget;

namespace ui {

class AndraSorteringDialog : public QDialog {
  Q_OBJECT
public:
  AndraSorteringDialog(app::Session &session, Posta posta, QWidget *parent = nullptr);
  // EvDestroy: empties the player list unless it went to the printout, and
  // releases the lock.
  ~AndraSorteringDialog() override;

  // Fills the list as filled lines and takes the lock.
  void laslistbox();
  QStringList rader() const;

public slots:
  void namnsort();
  void rankingsort();
  void klubbsort();
  void skrivut();
  void CmOk();

private:
  void fyll(reports::Radform form);

  app::Session &s_;
  Posta posta_;
  reports::Radform form_ = reports::Radform::fylld;
  bool utskrift_ = false;
  QListWidget *lista_;
};

} // namespace ui
