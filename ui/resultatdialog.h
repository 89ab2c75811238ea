// Result entry for the round just paired: ten boards a page, shorthand shown
// in full when the box is left (and on a 300 ms timer for the boxes not
// being typed in), "Klar" writes the round when every board has a
// result. The rules live in results::Resultatinmatning.
#pragma once

#include "results/resultat.h"
#include "ui/meddelare.h"

#include <QDialog>
#include <array>

class QLineEdit;

namespace ui {

class Takt;

class ResultatDialog : public QDialog {
  Q_OBJECT
public:
  // Reads the pairing from "LSKICKA" for tournament `turnnr`.
  ResultatDialog(Meddelare &meddelare, const store::Turneringsdata &turnering,
                 QWidget *parent = nullptr);
  ~ResultatDialog() override;

  // Shows boards `forsta` .. `forsta` + 9.
  void lasbnamn(int forsta);
  int forstaBord() const { return forsta_; }

public slots:
  void timefunk();
  void framat();
  void bakat();
  void hjalp();
  void CmOk();

protected:
  // Escape, "&Avbryt" and the close box ask before typed results are lost.
  void reject() override;
  void closeEvent(QCloseEvent *e) override;

private:
  bool fardigAttStanga();
  // Shows the typed shorthand of row k in full.
  void forfina(int k);
  // Every row in full: before paging and at "&Klar".
  void allaFardiga();
  void gorlista();

  Meddelare &m_;
  results::Resultatinmatning karna_;
  int forsta_ = 1;
  std::array<QLineEdit *, 10> bord_{}, vit_{}, svart_{}, resultat_{};
  Takt *timer_;
  bool stangs_ = false; // written, or the director agreed to lose what was typed
};

} // namespace ui
