// The set-up dialogs of a tournament's extras, opened one after the other by
// the set-up chain after registration, and some later from the menu:
// PenningDialog (prize money), RankingGrupperDialog (ranking groups),
// EloTitelDialog (Elo and title) and EgenKategoriDialog (own categories).
// Each works on the tournament of the last "TILLB" record, clears its flag
// there when it closes, and hands the chain on (1002) only when the chain
// opened it. The rules are in app/tillbehor.h.
#pragma once

#include "app/tillbehor.h"
#include "ui/meddelare.h"
#include "ui/notis.h"

#include <QDialog>
#include <functional>
#include <vector>

class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QRadioButton;

namespace ui {

class PenningDialog : public QDialog {
  Q_OBJECT
public:
  // `postin` 1 when the set-up chain opened the dialog, 0 for "Ändra penningpriser".
  PenningDialog(Meddelare &m, Posta posta, int postin, QWidget *parent = nullptr);
  ~PenningDialog() override;
  // Fills the list with the fifty places; amounts start at 0.
  void laspenning();

public slots:
  void EvLBNSelChangec();
  void nyttpris();
  void hjalp();
  void CmOk();

private:
  Meddelare &m_;
  Posta posta_;
  int postin_;
  int turnnr_ = 0;
  app::Penningval val_;
  QListWidget *lista_;
  QLineEdit *nr_, *kr_;
  QRadioButton *delas_, *delasej_;
};

class RankingGrupperDialog : public QDialog {
  Q_OBJECT
public:
  RankingGrupperDialog(Meddelare &m, Posta posta, QWidget *parent = nullptr);
  ~RankingGrupperDialog() override;
  // `postin` 1 when the set-up chain opened the dialog, 0 in change mode.
  void lasrankinggrupper(int postin);

public slots:
  void hjalp();
  void CmOk();

private:
  Meddelare &m_;
  Posta posta_;
  int postin_ = 0;
  int turnnr_ = 0;
  int delas_ = 0;
  QLineEdit *antal_, *grupper_, *pergrupp_, *fran_, *pris_;
};

class EloTitelDialog : public QDialog {
  Q_OBJECT
public:
  EloTitelDialog(Meddelare &m, Posta posta, QWidget *parent = nullptr);
  ~EloTitelDialog() override;
  void laselotitel();

public slots:
  void EvLBNSelChangec();
  void nytitel();
  void hjalp();
  void CmOk();

private:
  Meddelare &m_;
  Posta posta_;
  int turnnr_ = 0;
  std::vector<store::elostructab> elolista_;
  QListWidget *lista_;
  QLineEdit *vald_, *elo_, *titel_;
};

class EgenKategoriDialog : public QDialog {
  Q_OBJECT
public:
  // `postin` 1 when the set-up chain opened the dialog, 0 for "Lägg till
  // egna kategorier" (which then releases the lock when it closes).
  EgenKategoriDialog(Meddelare &m, Posta posta, int postin, QWidget *parent = nullptr);
  ~EgenKategoriDialog() override;
  void lasegenkategori();

public slots:
  void nykat();
  void nyspel(QListWidgetItem *spelare);
  void borjaom();
  void hjalp();
  void CmOk(); // "&Avbryt"

private:
  Meddelare &m_;
  Posta posta_;
  int postin_;
  int turnnr_ = 0;
  std::vector<store::egenkategoriastruct> vidOppning_; // n.K when the dialog opened
  std::vector<std::string> kategorier_;
  QLineEdit *namn_, *pris_;
  QListWidget *kat_, *spelare_, *gjorda_;
};

} // namespace ui
