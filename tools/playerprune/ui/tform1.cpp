#include "tools/playerprune/ui/tform1.h"

#include "tools/common/inputfil.h"

#include "ui/kit/meddelare.h"
#include "ui/kit/tangentbord.h"
#include "ui/kit/text.h"
#include "ui/kit/valjare.h"

#include <QCollator>
#include <QFile>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace playerprune {

namespace {

// Alphabetical, ignoring case, as the lists show them. Each entry keeps the
// file's own bytes, so that no text is lost on the way through the screen.
void fyll(QListWidget *lista, const std::vector<std::string> &poster) {
  std::vector<std::pair<QString, std::string>> p;
  for (const std::string &s : poster)
    p.emplace_back(ui::qs(s), s);
  QCollator ordning;
  ordning.setCaseSensitivity(Qt::CaseInsensitive);
  std::stable_sort(p.begin(), p.end(), [&](const auto &a, const auto &b) {
    return ordning.compare(a.first, b.first) < 0;
  });
  lista->clear();
  for (const auto &[text, bytes] : p) {
    auto *post = new QListWidgetItem(text, lista);
    post->setData(Qt::UserRole, QByteArray::fromStdString(bytes));
  }
}

std::string bytes(const QListWidgetItem *post) {
  return post->data(Qt::UserRole).toByteArray().toStdString();
}

} // namespace

TForm1::TForm1(ui::FilFragare &filer, ui::Meddelare &meddelare, QWidget *parent)
    : QWidget(parent), filer_(filer), meddelare_(meddelare) {
  setObjectName("TForm1");
  setWindowTitle("Plocka bort/Uppdatera/Lägg till spelare ur inläsningsfil till Kvadrion");

  auto *oppna = new QPushButton("Öppna");
  oppna->setObjectName("Button1");
  klasser_ = new QListWidget;
  klasser_->setObjectName("ListBox1");
  elever_ = new QListWidget;
  elever_->setObjectName("ListBox2");
  rattat_ = new QLineEdit;
  rattat_->setObjectName("Edit1");
  uppdatera_ = new QPushButton("Uppdatera spelare");
  uppdatera_->setObjectName("Button2");
  uppdatera_->setEnabled(false);
  nytt_ = new QLineEdit;
  nytt_->setObjectName("Edit2");
  laggTill_ = new QPushButton("Lägg till spelare");
  laggTill_->setObjectName("Button3");
  laggTill_->setEnabled(false);

  auto *oppnaRuta = new QVBoxLayout;
  oppnaRuta->addWidget(oppna);
  for (const char *t : {"Öppna txt-fil med", "kvadrion-", "deltagarna."})
    oppnaRuta->addWidget(new QLabel(t));
  oppnaRuta->addStretch();
  auto *klassRuta = new QVBoxLayout;
  klassRuta->addWidget(new QLabel("Dubbelklicka fram spelarna i klassen"));
  klassRuta->addWidget(klasser_);
  auto *elevRuta = new QVBoxLayout;
  elevRuta->addWidget(new QLabel("Dubbelklicka de som inte ska vara med i"));
  elevRuta->addWidget(new QLabel("tävlingen (inläsningen)"));
  elevRuta->addWidget(elever_);
  auto *yttre = new QGridLayout(this);
  yttre->addLayout(oppnaRuta, 0, 0);
  yttre->addLayout(klassRuta, 0, 1);
  yttre->addLayout(elevRuta, 0, 2);
  yttre->addWidget(rattat_, 1, 2);
  yttre->addWidget(uppdatera_, 2, 2);
  yttre->addWidget(nytt_, 3, 2);
  yttre->addWidget(laggTill_, 4, 2);
  resize(680, 420);

  connect(oppna, &QPushButton::clicked, this, &TForm1::Button1Click);
  connect(klasser_, &QListWidget::itemDoubleClicked, this, &TForm1::ListBox1DblClick);
  connect(elever_, &QListWidget::itemClicked, this, &TForm1::ListBox2Click);
  connect(elever_, &QListWidget::itemDoubleClicked, this, &TForm1::ListBox2DblClick);
  connect(uppdatera_, &QPushButton::clicked, this, &TForm1::Button2Click);
  connect(laggTill_, &QPushButton::clicked, this, &TForm1::Button3Click);
  ui::enterTryckerAlla(this);
}

void TForm1::Button1Click() {
  std::optional<QString> fil = filer_.oppna(this, "txt-filer (*.txt)");
  if (!fil) return;
  fil_ = QFile::encodeName(*fil).toStdString();
  // A new file: nothing of the last one may stay selectable.
  klass_.clear();
  elev_.clear();
  elever_->clear();
  rattat_->clear();
  nytt_->clear();
  uppdatera_->setEnabled(false);
  laggTill_->setEnabled(false);
  fyll(klasser_, klasser(fil_));
  // A list in another encoding, or with a heading, is said once on opening.
  const auto besked = verktyg::lasBesked(fil_);
  if (!besked.empty()) {
    ui::Meddelande m;
    for (const std::string &b : besked)
      m.rader << QString::fromStdString(b);
    meddelare_.visa(m);
  }
}

void TForm1::ListBox1DblClick(QListWidgetItem *klass) {
  if (!klass || klass->text().isEmpty()) return;
  klass_ = bytes(klass);
  uppdatera_->setEnabled(false);
  rattat_->clear();
  laggTill_->setEnabled(true);
  lasElever();
}

void TForm1::lasElever() {
  elev_.clear();
  uppdatera_->setEnabled(false);
  fyll(elever_, elever(fil_, klass_));
}

void TForm1::ListBox2Click(QListWidgetItem *elev) {
  if (!elev) return;
  elev_ = bytes(elev);
  uppdatera_->setEnabled(true);
  rattat_->setText(elev->text());
}

bool TForm1::vagrad(const Svar &s) {
  if (!s.vagrad) return false;
  ui::Meddelande m;
  m.rader << ui::qs(s.text);
  meddelare_.visa(m);
  return true;
}

void TForm1::ListBox2DblClick(QListWidgetItem *elev) {
  if (!elev) return;
  // The file is rewritten at once and there is no undo: a slip of the mouse
  // must not remove anybody. "&Nej", the first button, is the default.
  ui::Meddelande fraga;
  fraga.rader << QString("Ta bort %1 ur %2?").arg(elev->text(), ui::qs(klass_));
  fraga.knappar = {"&Nej", "&Ja"};
  if (meddelare_.visa(fraga) != 1) return;
  taBort(fil_, klass_, bytes(elev));
  rattat_->clear();
  nytt_->clear();
  lasElever();
}

void TForm1::Button2Click() {
  if (elev_.empty() || rattat_->text().trimmed().isEmpty()) return;
  auto rattat = ui::faltruta(rattat_, "Uppdatera spelare", meddelare_);
  if (!rattat) return;
  if (vagrad(ersatt(fil_, klass_, elev_, *rattat))) return;
  rattat_->clear();
  nytt_->clear();
  lasElever();
}

void TForm1::Button3Click() {
  if (klass_.empty() || nytt_->text().trimmed().isEmpty()) return;
  auto nytt = ui::faltruta(nytt_, "Lägg till spelare", meddelare_);
  if (!nytt) return;
  if (vagrad(laggTill(fil_, klass_, *nytt))) return;
  rattat_->clear();
  nytt_->clear();
  lasElever();
}

} // namespace playerprune
