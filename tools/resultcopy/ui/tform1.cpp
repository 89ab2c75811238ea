#include "tools/resultcopy/ui/tform1.h"

#include "store/files.h"
#include "store/mapplas.h"
#include "tools/resultcopy/overforing.h"
#include "ui/kit/filfel.h"
#include "ui/kit/tangentbord.h"
#include "ui/kit/valjare.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace resultcopy {

namespace {
QString u(const std::string &utf8) { return QString::fromStdString(utf8); }

QByteArray innehall(const std::string &fil) {
  QFile f(u(fil));
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The planned copies whose target holds its source's bytes.
std::vector<bool> pamalet(const std::string &arbete, const std::string &mal, const Plan &p) {
  std::vector<bool> ut;
  for (const Kopia &k : p.kopior) {
    const QFileInfo till(u(malsokvag(mal, k.till)));
    ut.push_back(till.isFile() &&
                 innehall(malsokvag(arbete, k.fran)) == innehall(till.filePath().toStdString()));
  }
  return ut;
}

QString kopialista(const Plan &p, const std::vector<bool> &val) {
  QStringList t;
  for (std::size_t i = 0; i < p.kopior.size(); ++i)
    if (val[i]) t << u(p.kopior[i].fran) + " som " + u(p.kopior[i].till);
  return t.join(", ");
}
} // namespace

TForm1::TForm1(ui::Meddelare &m, QWidget *parent) : QWidget(parent), m_(m) {
  setObjectName("TForm1");
  setWindowTitle(QString::fromUtf8("Kopiering av resultat ifrån DRAX till värddator med DRAX"));
  resize(607, 375);

  DriveComboBox1 = new ui::EnhetVal(this);
  DriveComboBox1->setObjectName("DriveComboBox1");
  DriveComboBox1->insertItem(0, QString()); // no target until one is chosen
  DriveComboBox1->setCurrentIndex(0);
  Label6 = new QLabel(QString::fromUtf8("(ingen målenhet vald)"), this);
  Label6->setObjectName("Label6");
  DriveComboBox2 = new ui::EnhetVal(this);
  DriveComboBox2->setObjectName("DriveComboBox2");
  arbete_ = new ui::MappVal(this);
  arbete_->setObjectName("DirectoryListBox1");
  Label5 = new QLabel(this);
  Label5->setObjectName("Label5");
  RadioButton1 = new QRadioButton(QString::fromUtf8("Jämna grupper blir Grupp 9-16 i "), this);
  RadioButton1->setObjectName("RadioButton1");
  RadioButton2 = new QRadioButton(QString::fromUtf8("Jämna grupper blir Grupp 17-32"), this);
  RadioButton2->setObjectName("RadioButton2");
  Button1 = new QPushButton("Kopiera!!", this);
  Button1->setObjectName("Button1");
  Label7 = new QLabel(this);
  Label7->setObjectName("Label7");
  Label7->setWordWrap(true);

  auto *g = new QGridLayout(this);
  g->addWidget(new QLabel(QString::fromUtf8("Målenhet (diskett, usb etc)"), this), 0, 0);
  g->addWidget(DriveComboBox1, 1, 0);
  g->addWidget(Label6, 2, 0);
  g->addWidget(RadioButton1, 3, 0);
  g->addWidget(new QLabel(QString::fromUtf8("den totala sammanställningen."), this), 4, 0);
  g->addWidget(RadioButton2, 5, 0);
  g->addWidget(new QLabel(QString::fromUtf8("i den totala sammanställningen."), this), 6, 0);
  g->addWidget(Button1, 7, 0);
  g->addWidget(Label7, 8, 0, 1, 2);
  g->addWidget(new QLabel("Arbetsbibliotek", this), 0, 1);
  g->addWidget(DriveComboBox2, 1, 1);
  g->addWidget(arbete_, 2, 1, 5, 1);
  g->addWidget(Label5, 7, 1);
  g->setRowStretch(9, 1);

  connect(DriveComboBox1, &ui::EnhetVal::enhetBytt, this, &TForm1::DriveComboBox1Change);
  connect(DriveComboBox2, &ui::EnhetVal::enhetBytt, this, [this](const QString &rot) {
    arbete_->setRot(rot);
    arbete_->setMapp(rot);
  });
  connect(arbete_, &ui::MappVal::mappBytt, Label5, &QLabel::setText);
  connect(Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
  DirectoryListBox1Change(QDir::currentPath());
  ui::enterTryckerAlla(this);
}

void TForm1::DriveComboBox1Change(const QString &mal) {
  mal_ = mal;
  Label6->setText(mal.isEmpty() ? QString::fromUtf8("(ingen målenhet vald)") : mal);
}

void TForm1::DirectoryListBox1Change(const QString &mapp) {
  DriveComboBox2->visaEnhetFor(mapp);
  arbete_->setRot(DriveComboBox2->rot());
  arbete_->setMapp(mapp);
}

void TForm1::Button1Click() {
  const int offset = RadioButton1->isChecked() ? 8 : RadioButton2->isChecked() ? 16 : 0;
  // The folder is listed now, so files that came after choosing it go too.
  const Plan p = planera(arbete_->mapp().toStdString(), mal_.toStdString(), offset);
  if (!p.vagran.empty()) {
    ui::Meddelande md;
    md.rader = u(p.vagran).split('\n');
    m_.visa(md);
    return;
  }
  const std::string arbete = arbete_->mapp().toStdString(), mal = mal_.toStdString();
  const std::vector<bool> fore = pamalet(arbete, mal, p);
  try {
    const QString klart = u(kopiera(arbete, mal, p));
    Label7->setText(klart + ":\n" + kopialista(p, std::vector<bool>(p.kopior.size(), true)));
  } catch (const store::MappUpptagen &) {
    Label7->setText(QString::fromUtf8(store::mappUpptagenText));
  } catch (const store::FileError &e) {
    // Without a terminal the user learns here which file failed and what
    // reached the target before it.
    std::vector<bool> nya = pamalet(arbete, mal, p);
    bool nagon = false;
    for (std::size_t i = 0; i < nya.size(); ++i) {
      nya[i] = nya[i] && !fore[i];
      nagon = nagon || nya[i];
    }
    ui::Meddelande md = ui::filfelMeddelande(e);
    md.rader.insert(2, nagon ? "Kopierades innan felet: " + kopialista(p, nya) + "."
                             : QString::fromUtf8("Inget kopierades."));
    Label7->setText(md.rader.mid(0, 3).join('\n'));
    m_.visa(md);
    throw ui::FilfelVisat();
  }
}

} // namespace resultcopy
