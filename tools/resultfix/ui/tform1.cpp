#include "tools/resultfix/ui/tform1.h"

#include "store/mapplas.h"
#include "store/text.h"
#include "tools/resultfix/korrigering.h"
#include "ui/kit/takt.h"
#include "ui/kit/tangentbord.h"
#include "ui/kit/text.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace resultfix {

TForm1::TForm1(QWidget *parent) : QWidget(parent) {
  setObjectName("TForm1");
  setWindowTitle("Korrigeringsprogram");
  auto rad = [this](const char *namn) {
    auto *e = new QLineEdit(this);
    e->setObjectName(namn);
    return e;
  };
  ListBox1 = new QListWidget(this);
  ListBox1->setObjectName("ListBox1");
  Edit2 = rad("Edit2");
  Edit3 = rad("Edit3");
  Edit5 = rad("Edit5");
  Edit6 = rad("Edit6");
  Edit7 = rad("Edit7");
  Button1 = new QPushButton(QString::fromUtf8("Bekräfta"), this);
  Button1->setObjectName("Button1");
  Label5 = new QLabel("Status", this);
  Label5->setObjectName("Label5");
  Label5->setWordWrap(true);

  auto *g = new QGridLayout(this);
  g->addWidget(new QLabel("Turnering", this), 0, 0, 1, 2);
  g->addWidget(ListBox1, 1, 0, 1, 2);
  g->addWidget(new QLabel("Ta bort resultat (Vit, svart, deras spelanr)", this), 2, 0, 1, 2);
  g->addWidget(Edit2, 3, 0);
  g->addWidget(Edit3, 3, 1);
  g->addWidget(new QLabel(QString::fromUtf8("Ersätt med"), this), 4, 0, 1, 2);
  g->addWidget(Edit5, 5, 0);
  g->addWidget(Edit6, 5, 1);
  g->addWidget(new QLabel("Resultat", this), 6, 0, 1, 2);
  g->addWidget(Edit7, 7, 0, 1, 2);
  g->addWidget(Button1, 8, 0, 1, 2);
  g->addWidget(Label5, 9, 0, 1, 2);
  setFixedSize(249 * 3 / 2, 348 * 3 / 2);

  Timer1 = new ui::Takt(1000, this);
  Timer1->setObjectName("Timer1");
  connect(Timer1, &ui::Takt::tick, this, &TForm1::Timer1Timer);
  connect(Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
  FormCreate();
  ui::enterTryckerAlla(this);
}

void TForm1::FormCreate() {
  for (const std::string &n : turneringslista("."))
    ListBox1->addItem(ui::qs(n));
}

void TForm1::Timer1Timer() {
  const auto ord = komplettering(ui::cp(Edit7->text()));
  if (ord && ui::qs(*ord) != Edit7->text()) Edit7->setText(ui::qs(*ord));
}

void TForm1::Button1Click() {
  Begaran b;
  b.pos = ListBox1->currentItem() && ListBox1->currentItem()->isSelected() ? ListBox1->currentRow()
                                                                           : -1;
  if (b.pos >= 0) b.namn = ui::cp(ListBox1->currentItem()->text());
  b.gammalVit = ui::cp(Edit2->text());
  b.gammalSvart = ui::cp(Edit3->text());
  b.nyVit = ui::cp(Edit5->text());
  b.nySvart = ui::cp(Edit6->text());
  b.resultat = ui::cp(Edit7->text());
  try {
    Label5->setText(ui::qs(korrigera(".", b).status));
  } catch (const store::MappUpptagen &) {
    Label5->setText(QString::fromUtf8(store::mappUpptagenText));
  }
}

} // namespace resultfix
