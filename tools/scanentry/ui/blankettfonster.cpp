#include "tools/scanentry/ui/blankettfonster.h"

#include "results/resultat.h"
#include "store/files.h"
#include "store/mapplas.h"
#include "store/text.h"
#include "ui/kit/text.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace scanentry {

namespace {

QPixmap pixmap(const Gra &g) {
  if (g.b <= 0 || g.h <= 0) return {};
  QImage im(g.px.data(), g.b, g.h, g.b, QImage::Format_Grayscale8);
  return QPixmap::fromImage(im.copy());
}

QString lastText(const Lastbord &b, const std::map<int, int> &beslut) {
  if (b.bord.frirond) return "Frirond";
  if (b.resultat) return ui::qs(results::resultattext(b.resultat));
  const auto it = beslut.find(b.bord.bord);
  const QString varfor = QString::fromUtf8("oklart: ") + ui::qs(b.varfor);
  if (it == beslut.end()) return varfor;
  if (it->second == hoppaOver) return varfor + QString::fromUtf8(" → hoppas över");
  return varfor + QString::fromUtf8(" → ") + ui::qs(results::resultattext(it->second));
}

} // namespace

BlankettFonster::BlankettFonster(Filval valjFiler, ui::Meddelare &m, QWidget *parent)
    : QWidget(parent), valjFiler_(std::move(valjFiler)), m_(m) {
  setObjectName("BlankettFonster");
  setWindowTitle(QString::fromUtf8("Läs inskannade resultatblanketter"));

  auto *valj = new QPushButton(QString::fromUtf8("Välj inskannade blanketter"), this);
  valj->setObjectName("valjBlanketter");
  tabell_ = new QTableWidget(0, 6, this);
  tabell_->setObjectName("bordlista");
  tabell_->setHorizontalHeaderLabels(
      {"Grupp", "Rond", "Bord", "Vit - Svart", QString::fromUtf8("Läst"), "Rad i skanningen"});
  tabell_->setSelectionBehavior(QAbstractItemView::SelectRows);
  tabell_->setSelectionMode(QAbstractItemView::SingleSelection);
  tabell_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  tabell_->setIconSize(QSize(435, 26));
  tabell_->horizontalHeader()->setStretchLastSection(true);
  bild_ = new QLabel(this);
  bild_->setObjectName("radbild");
  bild_->setMinimumHeight(60);

  auto *knappar = new QHBoxLayout;
  const std::pair<const char *, int> beslut[] = {
      {"1-0", 1}, {"½-½", 3}, {"0-1", 2}, {"Hoppa över", hoppaOver}};
  const char *namn[] = {"beslut10", "beslutRemi", "beslut01", "beslutHoppa"};
  for (std::size_t i = 0; i < 4; ++i) {
    auto *k = new QPushButton(QString::fromUtf8(beslut[i].first), this);
    k->setObjectName(namn[i]);
    const int kod = beslut[i].second;
    connect(k, &QPushButton::clicked, this, [this, kod] { besluta(kod); });
    knappar->addWidget(k);
  }
  knappar->addStretch();
  sparaKnapp_ = new QPushButton("Spara resultat in i DRAX", this);
  sparaKnapp_->setObjectName("spara");
  knappar->addWidget(sparaKnapp_);
  sammanfattning_ = new QPlainTextEdit(this);
  sammanfattning_->setObjectName("sammanfattning");
  sammanfattning_->setReadOnly(true);
  sammanfattning_->setMaximumHeight(140);

  auto *l = new QVBoxLayout(this);
  l->addWidget(valj);
  l->addWidget(tabell_, 1);
  l->addWidget(bild_);
  l->addLayout(knappar);
  l->addWidget(sammanfattning_);

  connect(valj, &QPushButton::clicked, this, [this] {
    const QStringList f = valjFiler_(this);
    if (!f.isEmpty()) las(f);
  });
  connect(sparaKnapp_, &QPushButton::clicked, this, &BlankettFonster::spara);
  connect(tabell_, &QTableWidget::currentCellChanged, this, [this](int rad, int, int, int) {
    if (rad < 0 || static_cast<std::size_t>(rad) >= rader_.size()) return;
    const auto &[g, b] = rader_[static_cast<std::size_t>(rad)];
    for (const Lastbord &lb : grupper_[g].bord)
      if (lb.bord.bord == b) bild_->setPixmap(pixmap(lb.bild));
  });
}

void BlankettFonster::las(const QStringList &filer) {
  std::vector<Skannadsida> sidor;
  olasta_.clear();
  for (const QString &f : filer) {
    const std::string fil = f.toStdString();
    const std::string namn = ui::cp(QFileInfo(f).fileName());
    std::vector<Gra> bilder;
    try {
      bilder = lasBilder(fil);
    } catch (const Bildfel &e) {
      olasta_.push_back(e.what());
      continue;
    }
    for (std::size_t i = 0; i < bilder.size(); ++i) {
      Skannadsida s;
      s.kalla = bilder.size() == 1 ? namn : namn + " sida " + std::to_string(i + 1);
      s.sida = lasSida(bilder[i]);
      if (!s.sida.last) olasta_.push_back(s.kalla + ": " + s.sida.fel);
      sidor.push_back(std::move(s));
    }
  }
  grupper_ = samla(sidor);
  beslut_.assign(grupper_.size(), {});
  fyll();
  QStringList text;
  for (const std::string &o : olasta_)
    text << ui::qs(o);
  for (const Grupprond &g : grupper_)
    if (!g.vagran.empty()) text << ui::qs(g.vagran);
  sammanfattning_->setPlainText(text.join('\n'));
}

void BlankettFonster::fyll() {
  const int vald = tabell_->currentRow();
  tabell_->setRowCount(0);
  rader_.clear();
  // The unclear boards first, then the rest, group by group.
  for (int varv = 0; varv < 2; ++varv)
    for (std::size_t g = 0; g < grupper_.size(); ++g)
      for (const Lastbord &b : grupper_[g].bord) {
        if (b.oklart() != (varv == 0)) continue;
        const int rad = tabell_->rowCount();
        tabell_->insertRow(rad);
        rader_.push_back({g, b.bord.bord});
        const QString par = QString::number(b.bord.vit) + " - " +
                            (b.bord.frirond ? QString("Frirond") : QString::number(b.bord.svart));
        const QString celler[] = {QString::number(grupper_[g].turnnr),
                                  QString::number(grupper_[g].rond), QString::number(b.bord.bord),
                                  par, lastText(b, beslut_[g])};
        for (int k = 0; k < 5; ++k)
          tabell_->setItem(rad, k, new QTableWidgetItem(celler[k]));
        auto *bild = new QTableWidgetItem;
        bild->setData(Qt::DecorationRole, pixmap(b.bild).scaledToHeight(26));
        tabell_->setItem(rad, 5, bild);
      }
  if (vald >= 0 && vald < tabell_->rowCount()) tabell_->setCurrentCell(vald, 0);
}

void BlankettFonster::besluta(int kod) {
  const int rad = tabell_->currentRow();
  if (rad < 0 || static_cast<std::size_t>(rad) >= rader_.size()) return;
  const auto &[g, b] = rader_[static_cast<std::size_t>(rad)];
  for (const Lastbord &lb : grupper_[g].bord)
    if (lb.bord.bord == b && lb.oklart()) beslut_[g][b] = kod;
  fyll();
}

void BlankettFonster::spara() {
  QStringList text;
  for (const std::string &o : olasta_)
    text << ui::qs(o);
  try {
    for (std::size_t g = 0; g < grupper_.size(); ++g) {
      const Lagringsutfall u = lagra(grupper_[g], beslut_[g], [&](const std::string &fraga) {
        ui::Meddelande md;
        md.rader = {QString("Grupp %1 rond %2: ").arg(grupper_[g].turnnr).arg(grupper_[g].rond) +
                    ui::qs(fraga)};
        md.knappar = {"OK", "Cancel"};
        return m_.visa(md) == 0;
      });
      text << ui::qs(u.text);
    }
  } catch (const store::MappUpptagen &) {
    text << QString::fromUtf8(store::mappUpptagenText);
  } catch (const store::SkadadFil &e) {
    text << QString::fromUtf8(e.meddelande().c_str());
  }
  sammanfattning_->setPlainText(text.join('\n'));
  ui::Meddelande md;
  md.rader = text;
  m_.visa(md);
}

} // namespace scanentry
