// The later edits of a tournament's field and the own-category choice:
// AndraSpelarUppgifterDialog (with any number of ModifieraSpelarUppgifterDialog
// edit windows), AndraStartDialog (cut and paste in the start list of a
// Monrad tournament before round 1) and ValjEkatDialog (the standings of one
// own category). Each holds the lock of its chain and releases it when it
// closes. The rules are in players/spelaruppgifter.h, players/startlista.h
// and standings/tillbehor.h.
#pragma once

#include "players/spelaruppgifter.h"
#include "players/startlista.h"
#include "store/turneringsdata.h"
#include "ui/meddelare.h"

#include <QDialog>
#include <memory>
#include <string>
#include <vector>

class QLineEdit;
class QListWidget;
class QListWidgetItem;

namespace ui {

class AndraSpelarUppgifterDialog : public QDialog {
  Q_OBJECT
public:
  // Works on `slistab`, the records of the player file `fil` of `turnnr`.
  AndraSpelarUppgifterDialog(Meddelare &m, int turnnr, std::string fil,
                             std::vector<store::spelarstructtva> slistab,
                             QWidget *parent = nullptr);
  ~AndraSpelarUppgifterDialog() override;
  void laslistbox();

  // The edit windows' view of the working list.
  std::vector<store::spelarstructtva> &slistab() { return slistab_; }
  bool valfritt() const { return valfritt_; }

public slots:
  void vald(QListWidgetItem *rad);
  void hjalp();
  void CmOk();

private:
  Meddelare &m_;
  std::string fil_;
  bool valfritt_;
  std::vector<store::spelarstructtva> slistab_;
  players::Spelarflaggor flaggor_;
  QListWidget *lista_;
};

class ModifieraSpelarUppgifterDialog : public QDialog {
  Q_OBJECT
public:
  ModifieraSpelarUppgifterDialog(Meddelare &m, AndraSpelarUppgifterDialog &lista);
  void laslistbox(int spelarnr, int klubbfinns, int rankingfinns);

public slots:
  void hjalp();
  void CmOk();

private:
  Meddelare &m_;
  AndraSpelarUppgifterDialog &lista_;
  int spelarnr_ = 0;
  players::Spelarrutor visat_;
  QLineEdit *namn_, *klubb_, *ranking_;
};

class AndraStartDialog : public QDialog {
  Q_OBJECT
public:
  AndraStartDialog(Meddelare &m, int turnnr, store::Lottningssystem systemc, int valdrond,
                   std::string fil, std::vector<store::spelarstructtva> slistab,
                   QWidget *parent = nullptr);
  ~AndraStartDialog() override;
  void laslistbox();

public slots:
  void valdb(QListWidgetItem *rad); // left list
  void vald(QListWidgetItem *rad);  // right list
  void hjalp();
  void CmOk();

private:
  void klipp(bool vanster, int rad);
  void fyll();

  Meddelare &m_;
  int turnnr_;
  store::Lottningssystem systemc_;
  int valdrond_;
  std::string fil_;
  players::Startlage lage_ = players::Startlage::andringsbar;
  players::Startlista lista_;
  QListWidget *vanster_, *hoger_;
};

class ValjEkatDialog : public QDialog {
  Q_OBJECT
public:
  // The report windows it opens belong to `parent`, so they outlive the choice.
  ValjEkatDialog(store::Turneringsdata turnering, std::string tnamn, QWidget *parent = nullptr);
  ~ValjEkatDialog() override;
  void laslistbox();

public slots:
  void vald(QListWidgetItem *rad);

private:
  store::Turneringsdata turnering_;
  std::string tnamn_;
  QListWidget *lista_;
};

} // namespace ui
