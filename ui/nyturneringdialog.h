// "&Ny turnering" (dialog 1601): the name, rounds, pairing system, point
// system, quality method and attributes of a new tournament. "&Kör" writes the
// set-up files and posts 1001; closing it any other way releases the lock.
#pragma once

#include "app/nyturnering.h"
#include "app/session.h"
#include "ui/meddelare.h"
#include "ui/notis.h"

#include <QDialog>
#include <functional>

class QCheckBox;
class QLineEdit;

namespace ui {

class NyTurneringDialog : public QDialog {
  Q_OBJECT
public:
  NyTurneringDialog(app::Session &session, Meddelare &meddelare, Posta posta,
                    QWidget *parent = nullptr);
  ~NyTurneringDialog() override;

public slots:
  void valforst();  // &Monrad
  void valforstb(); // &Nordisk schweizer
  void valforstc(); // &Schweizer
  void vanligkvalitet();
  void progressivkvalitet();
  void poang1();
  void poang2();
  void poang3();
  void poang4();
  void hjalp();
  void CmOk();

private:
  app::Session &s_;
  Meddelare &m_;
  Posta posta_;
  bool ejoka_ = false;
  app::NyTurneringVal val_; // the radio groups' choices, set only on click
  QLineEdit *namn_, *ronder_;
  QCheckBox *klubb_, *ranking_, *penning_, *rankinggrupper_, *elo_, *egen_;
};

} // namespace ui
