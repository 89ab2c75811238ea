// Result entry for the round just paired: ten boards a page, shorthand shown
// in full on a 300 ms timer, "Klar" writes the round when every board has a
// result. The rules live in results::Resultatinmatning.
#pragma once

#include "results/resultat.h"
#include "ui/meddelare.h"

#include <QDialog>
#include <array>

class QLineEdit;
class QTimer;

namespace ui {

class ResultatDialog : public QDialog {
  Q_OBJECT
public:
  // Reads the pairing from "LSKICKA" for tournament `turnnr`.
  ResultatDialog(Meddelare &meddelare, int turnnr, QWidget *parent = nullptr);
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

private:
  void gorlista();

  Meddelare &m_;
  results::Resultatinmatning karna_;
  int forsta_ = 1;
  std::array<QLineEdit *, 10> bord_{}, vit_{}, svart_{}, resultat_{};
  QTimer *timer_;
};

} // namespace ui
