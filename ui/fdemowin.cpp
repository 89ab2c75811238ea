#include "ui/fdemowin.h"

#include "app/commands.h"
#include "app/lock.h"
#include "app/tillbehor.h"
#include "pairing/draxning.h"
#include "pairing/tatillbaka.h"
#include "players/slumpaklass.h"
#include "reports/forbered.h"
#include "reports/tillbehor.h"
#include "store/andring.h"
#include "store/catalogue.h"
#include "store/files.h"
#include "ui/andrasorteringdialog.h"
#include "ui/avbrytdialog.h"
#include "ui/laddaturneringdialog.h"
#include "ui/medrankingdialog.h"
#include "ui/meny.h"
#include "ui/modifieraturneringdialog.h"
#include "ui/nyturneringdialog.h"
#include "ui/resultatdialog.h"
#include "ui/spelardialoger.h"
#include "ui/spelareindialog.h"
#include "ui/spelareutdialog.h"
#include "ui/text.h"
#include "ui/tillbehordialoger.h"
#include "ui/utskrifterwin.h"
#include "ui/valjturneringdialog.h"

#include <QAction>
#include <QApplication>
#include <QMenuBar>
#include <QPrinter>
#include <QScreen>
#include <QStatusBar>

namespace ui {

FDemoWin::FDemoWin(Meddelare &meddelare, QWidget *parent)
    : QMainWindow(parent), m_(meddelare), printer_(std::make_unique<QPrinter>()) {
  setObjectName("FDemoWin");
  setWindowTitle("Dizuvoruviduzusprogram");

  int nr = 0;
  for (const Meny &meny : kommandomeny()) {
    QMenu *qm = menuBar()->addMenu(meny.text);
    qm->setObjectName(QString("meny%1").arg(nr++));
    for (const MenyPost &p : meny.poster) {
      if (p.id == 0) {
        qm->addSeparator();
        continue;
      }
      QAction *a = qm->addAction(p.text);
      a->setObjectName(QString("cm%1").arg(p.id));
      a->setStatusTip(p.status);
      a->setEnabled(byggd(p.id));
      int id = p.id;
      connect(a, &QAction::triggered, this, [this, id] { kommando(id); });
      actions_[p.id] = a;
    }
  }
  statusBar()->setSizeGripEnabled(false);

  if (QScreen *skarm = QGuiApplication::primaryScreen()) {
    skarmbredd_ = skarm->geometry().width();
    skarmhojd_ = skarm->geometry().height();
  }
  s_.vilkpaint = 0;
  try {
    // What a program that died left half done is finished or undone, and a
    // window lock left behind by a crashed run is cleared here.
    store::Skrivlas las(".", std::chrono::milliseconds(0));
    app::fonsteroppna();
    store::ensure(store::fil::TURN);
  } catch (const store::MappUpptagen &) {
    // Another program is changing the folder; its "STANGT" stays as it is.
  }
}

FDemoWin::~FDemoWin() {
  // Dialogs and report windows still open refer to the session; they go
  // first, while it still exists.
  for (QWidget *w : findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
    if (w->isWindow()) delete w;
}

QAction *FDemoWin::action(int id) const {
  auto it = actions_.find(id);
  return it == actions_.end() ? nullptr : it->second;
}

bool FDemoWin::byggd(int id) {
  switch (id) {
  case 615:  // &Ny turnering
  case 319:  // &Hämta spelare
  case 795:  // &Resultat senaste rond
  case 799:  // &Avbrutna och uppskjutna partier
  case 1994: // &Ångra enskilt resultat
  case 896:  // Spelare &tillkommer
  case 897:  // Spelare &utgår
  case 893:  // &Ta tillbaka rond
  case 499:  // &Deltagarlista
  case 1499: // &Sortera Deltagarlista
  case 794:  // &Rondlista
  case 797:  // &Tidigare Resultat
  case 898:  // &Slutrapport
  case 796:  // &Ställning
  case 894:  // Med &Priser
  case 899:  // Med &ELO och titel
  case 798:  // &Rankinggrupper
  case 895:  // &Egen kategori
  case 1972: // Ändra i &startlista
  case 1973: // Ändra spelaruppgifter
  case 2489: // Lägg till egna kategorier
  case 1984: // Ändra rankinggrupper
  case 1985: // Ändra penningpriser
  case 101:  // &Avsluta
  case 1673: // &Fontstorlek
  case 992:  // &Hjälp
  case 991:  // Om programmet
    return true;
  default: return false;
  }
}

void FDemoWin::kommando(int id) {
  if (auto kod = app::kommandokod(id)) {
    s_.vilkpaint = kod->vilkpaint;
    if (kod->vilkpaint == 4) s_.pstallningval = kod->pstallningval;
    valjturn();
    return;
  }
  switch (id) {
  case 615: NyTurnering(); break;
  case 319: LaddaTurnering(); break;
  case 101: CmDemoExit(); break;
  case 1673: Cmfont(); break;
  case 992: CmHjalp(); break;
  case 991: CmAbout(); break;
  case 1984: andrarank(); break;
  case 1985: andrapris(); break;
  default: break;
  }
}

bool FDemoWin::tillbFinns() {
  if (app::tillbTurnering()) return true;
  Meddelande m;
  m.rader = {qs(app::ingenTurneringText)};
  m_.visa(m);
  return false;
}

void FDemoWin::andrarank() {
  if (!tillbFinns()) return;
  auto *d = new RankingGrupperDialog(
      m_, [this](int m) { posta(m); }, this);
  d->show();
  d->lasrankinggrupper(0);
}

void FDemoWin::andrapris() {
  if (!tillbFinns()) return;
  auto *d = new PenningDialog(
      m_, [this](int m) { posta(m); }, 0, this);
  d->show();
  d->laspenning();
}

void FDemoWin::oppnaTillbehor(int extra) {
  const auto posta = [this](int m) { this->posta(m); };
  switch (static_cast<app::Extra>(extra)) {
  case app::Extra::penningpriser: {
    auto *d = new PenningDialog(m_, posta, 1, this);
    d->show();
    d->laspenning();
    break;
  }
  case app::Extra::rankinggrupper: {
    auto *d = new RankingGrupperDialog(m_, posta, this);
    d->show();
    d->lasrankinggrupper(1);
    break;
  }
  case app::Extra::elotitel: {
    auto *d = new EloTitelDialog(m_, posta, this);
    d->show();
    d->laselotitel();
    break;
  }
  case app::Extra::egenkategori: {
    auto *d = new EgenKategoriDialog(m_, posta, 1, this);
    d->show();
    d->lasegenkategori();
    break;
  }
  }
}

void FDemoWin::posta(int meddelande) {
  QMetaObject::invokeMethod(
      this,
      [this, meddelande] {
        switch (meddelande) {
        case 1001: EvDialogClosed(); break;
        case 1002: EvDialogClosedb(); break;
        case 1003: EvDialogClosedc(); break;
        case 1004: EvDialogClosedd(); break;
        default: break;
        }
      },
      Qt::QueuedConnection);
}

bool FDemoWin::last() {
  if (app::fonsterhant() == 1) {
    m_.visa(meddelande(36));
    return true;
  }
  return false;
}

bool FDemoWin::stang() {
  try {
    app::fonsterstang();
    return true;
  } catch (const store::MappUpptagen &) {
    Meddelande m;
    m.rader = {QString::fromUtf8(store::mappUpptagenText)};
    m_.visa(m);
    return false;
  }
}

void FDemoWin::rensaarbetslistor() {
  for (int lista : {2, 3, 5, 6, 7, 10})
    s_.rensalistab(lista);
}

void FDemoWin::valjturn() {
  if (last() || !stang()) return;
  rensaarbetslistor();
  auto *d = new ValjTurneringDialog(
      s_, [this](int m) { posta(m); }, s_.vilkpaint == 5 ? 795 : 3, this);
  d->show();
  d->laslistbox();
}

void FDemoWin::NyTurnering() {
  if (last() || !stang()) return;
  rensaarbetslistor();
  (new NyTurneringDialog(
       s_, m_, [this](int m) { posta(m); }, this))
      ->show();
}

void FDemoWin::LaddaTurnering() {
  if (last() || !stang()) return;
  auto *d = new LaddaTurneringDialog([this](int m) { posta(m); }, this);
  d->show();
  d->laslistbox();
}

void FDemoWin::Cmfont() {
  // "Större" is the first button; "Standard" or closing means standard fonts.
  app::skrivFontstorlek(m_.visa(meddelande(46)) == 0);
}

void FDemoWin::CmHjalp() { m_.visa(meddelande(44)); }

void FDemoWin::CmAbout() { m_.visa(meddelande(993)); }

void FDemoWin::CmDemoExit() { close(); }

void FDemoWin::EvDialogClosed() {
  if (s_.garej) {
    // The new-tournament dialog stays open for the ranking box to be ticked.
    m_.visa(meddelande(26));
    return;
  }
  auto *d = new MedRankingDialog(
      m_, [this](int m) { posta(m); }, MedRankingDialog::resurs(s_.turnkat), this);
  d->show();
  d->lasbnamn(1);
}

void FDemoWin::EvDialogClosedb() {
  if (players::slumpaErbjuds() && m_.visa(meddelande(34)) == 0) players::SlumpaKlass::slumpa();
  // Each set-up dialog clears its flag and posts 1002 again, so the chain
  // walks through the extras chosen; with none left the tournament is ready.
  if (auto extra = app::nastaTillbehor(app::senasteTillb())) {
    oppnaTillbehor(static_cast<int>(*extra));
    return;
  }
  app::fonsteroppna();
}

void FDemoWin::visaRapport(reports::Forberedd f) {
  s_.sidposter = f.sidlage.sidposter;
  s_.maxposter = f.sidlage.maxposter;
  s_.poster = 0;
  s_.skrivare = 0;
  s_.valdrond = f.rapport.valdrond;
  auto *w = new UtskrifterWin(std::move(f.rapport), f.sidlage, this);
  w->show();
}

std::optional<pairing::Draxning> FDemoWin::draxa() {
  auto d = pairing::draxning(s_.turnering, s_.systemc, s_.antalronder);
  if (d.utfall != pairing::Draxutfall::parad) {
    m_.visa(meddelande(d.utfall == pairing::Draxutfall::ingenrond ? 27 : 20));
    app::fonsteroppna();
    return std::nullopt;
  }
  s_.valdrond = d.valdrond;
  return d;
}

void FDemoWin::EvDialogClosedc() {
  switch (s_.vilkpaint) {
  case 1: // participant list, in start-number order or as sorted (101)
    visaRapport(reports::deltagarlista(s_.turnering, s_.tnamn, s_.slistab));
    break;
  case 2: { // pair the next round and print it
    auto d = draxa();
    if (!d) break;
    s_.slistab = d->lista;
    const bool medstartnummer = m_.visa(meddelande(2357)) == 0;
    visaRapport(reports::rondlista(s_.turnering, s_.tnamn, d->valdrond, d->lista, medstartnummer));
    break;
  }
  case 4: // standings, plain or with prizes (1) or Elo and title (2)
    if (s_.pstallningval != 0) {
      visaRapport(reports::prisstallning(s_.turnering, s_.tnamn, s_.pstallningval));
      break;
    }
    visaRapport(reports::stallningslista(s_.turnering, s_.tnamn));
    break;
  case 6: { // ranking groups
    auto f = reports::rankinggrupplista(s_.turnering, s_.tnamn);
    if (!f) {
      m_.visa(meddelande(23));
      app::fonsteroppna();
      break;
    }
    visaRapport(std::move(*f));
    break;
  }
  case 9: { // own category: the choice holds the lock until it closes
    auto *d = new ValjEkatDialog(s_.turnering, s_.tnamn, this);
    d->show();
    d->laslistbox();
    break;
  }
  case 13: {
    auto *d = new AndraStartDialog(m_, s_.turnnr, s_.systemc, s_.valdrond, s_.fnamnglob, s_.slistab,
                                   this);
    d->show();
    d->laslistbox();
    break;
  }
  case 14: {
    auto *d = new AndraSpelarUppgifterDialog(m_, s_.turnnr, s_.fnamnglob, s_.slistab, this);
    d->show();
    d->laslistbox();
    break;
  }
  case 15: {
    auto *d = new EgenKategoriDialog(
        m_, [this](int m) { posta(m); }, 0, this);
    d->show();
    d->lasegenkategori();
    break;
  }
  case 5: { // results of the chosen round
    auto f = reports::resultatlista(s_.turnering, s_.tnamn, s_.valdrond, s_.slistab);
    if (!f) {
      app::fonsteroppna();
      m_.visa(meddelande(21));
      break;
    }
    visaRapport(std::move(*f));
    break;
  }
  case 12: // final report
    visaRapport(reports::slutrapport(s_.turnering, s_.tnamn));
    break;
  case 101: { // sorted participant list; the dialog holds the lock until it closes
    auto *d = new AndraSorteringDialog(
        s_, [this](int m) { posta(m); }, this);
    d->show();
    d->laslistbox();
    break;
  }
  case 3: { // results of the latest round: pair or re-pair it, then enter results
    if (!draxa()) break;
    auto *r = new ResultatDialog(m_, s_.turnering, this);
    r->show();
    r->lasbnamn(1);
    break;
  }
  case 8: { // take back the latest round, once the director has said yes
    const auto &t = s_.turnering;
    store::ensure(t.valfritt() ? store::fil::VALFRI : t.fil('R'));
    const int rond = t.senasterond();
    const QString namn = qs(s_.tnamn);
    Meddelande fraga;
    if (rond <= 0) {
      fraga.rader = {QString("%1 har ingen spelad rond att ta tillbaka.").arg(namn)};
      m_.visa(fraga);
      app::fonsteroppna();
      break;
    }
    fraga.rubrik = "Varning!";
    fraga.rader = {QString("Vill du ta tillbaka rond %1 i %2?").arg(rond).arg(namn),
                   "Rondens alla resultat tas bort."};
    fraga.knappar = {"&Nej", "&Ja"};
    if (m_.visa(fraga) == 1) {
      if (t.valfritt())
        pairing::tatillbakavalfrirond(s_.turnnr);
      else
        pairing::TaTillbaka{s_.turnering};
      Meddelande klart;
      klart.rader = {QString("Rond %1 i %2 \u00e4r tillbakatagen.").arg(rond).arg(namn)};
      m_.visa(klart);
    }
    app::fonsteroppna();
    break;
  }
  case 7:
  case 71: {
    auto *a = new AvbrytDialog(m_, this);
    a->show();
    a->lasavbryt(s_.vilkpaint == 7 ? 1 : 2);
    break;
  }
  case 10: {
    auto *in = new SpelareInDialog(m_, this);
    in->show();
    in->lasspelarein(store::poangvalfunk(s_.turnnr) == store::Poangval::valfritt ? 4 : 0);
    break;
  }
  case 11: {
    auto *ut = new SpelareUtDialog(m_, this);
    ut->show();
    ut->lasspelareut(store::poangvalfunk(s_.turnnr) == store::Poangval::valfritt ? 4 : 0);
    break;
  }
  default: app::fonsteroppna(); break;
  }
}

void FDemoWin::EvDialogClosedd() {
  rensaarbetslistor();
  auto *d = new ModifieraTurneringDialog(m_, this);
  d->show();
  d->laslistbox();
}

} // namespace ui
