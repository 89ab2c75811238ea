// Player registration ("Inskrivning av spelare"): a paged grid of rows, one
// per grid number, in the layout of the tournament category (dialogs 1, 428,
// 1528 and 228). "&Klar" writes the catalogue record and the player file and
// posts 1002; closing it any other way releases the lock.
#pragma once

#include "players/registrering.h"
#include "ui/meddelare.h"
#include "ui/notis.h"

#include <QDialog>
#include <functional>
#include <vector>

class QLineEdit;
class QPushButton;

namespace ui {

class MedRankingDialog : public QDialog {
  Q_OBJECT
public:
  // `resurs` is the dialog resource of the category: 1, 428, 1528 or 228.
  MedRankingDialog(Meddelare &meddelare, Posta posta, int resurs, QWidget *parent = nullptr);
  ~MedRankingDialog() override;

  // The dialog resource of a category.
  static int resurs(int turnkat);

  // Shows the page whose first grid number is `spelarnr`.
  void lasbnamn(int spelarnr);

  // Before the first page: when the player file of the new number already
  // holds players, asks whether to keep them as the start list ("&Ja" shows
  // them in the grid; "&Nej" asks once more before they are replaced).
  void fragaOmBefintliga();

public slots:
  void framat();
  void bakat();
  void CmOk();

protected:
  // Escape, "&Avbryt" and the close box ask before typed players are lost.
  void reject() override;
  void closeEvent(QCloseEvent *e) override;

private:
  bool fardigAttStanga();
  struct Rutor {
    QLineEdit *nummer, *namn, *klubb, *ranking; // klubb and ranking may be null
  };
  // Saves the page on screen; false (nothing saved) when a box holds a
  // control character, which has been said.
  bool gorlista();
  int forsta() const;

  Meddelare &m_;
  Posta posta_;
  players::Registrering reg_;
  bool klar_ = false;
  bool stangs_ = false; // the director agreed to lose what was typed
  bool sagtOmskrivning_ = false;
  std::vector<Rutor> rader_;
  QPushButton *framat_;
};

} // namespace ui
