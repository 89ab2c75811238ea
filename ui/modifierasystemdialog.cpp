#include "ui/modifierasystemdialog.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace ui {

ModifieraSystemDialog::ModifieraSystemDialog(QWidget *parent) : QDialog(parent) {
  setObjectName("dialog47");
  setWindowTitle("Modifiera draxningsstystem");
  auto *top = new QVBoxLayout(this);
  top->addWidget(new QLabel("Om du inte ändrar något gäller samma draxnings-\n"
                            "system som i den turnering spelarna hämtades\n"
                            "ifrån, och poängräkningen blir 1, 0.5, 0.",
                            this));
  auto grupp = [this, top](std::initializer_list<std::pair<int, QString>> knappar,
                           const char *prefix, int *mal, int forsta) {
    auto *box = new QGroupBox(this);
    auto *lay = new QVBoxLayout(box);
    auto *g = new QButtonGroup(box);
    int varde = forsta;
    for (const auto &[id, text] : knappar) {
      auto *r = new QRadioButton(text, box);
      r->setObjectName(QString("%1%2").arg(prefix).arg(id));
      g->addButton(r);
      lay->addWidget(r);
      connect(r, &QRadioButton::clicked, this, [mal, varde] { *mal = varde; });
      ++varde;
    }
    top->addWidget(box);
  };
  grupp({{1101, "&Monrad"}, {1102, "&Nordisk schweizer"}, {1103, "&Schweizer"}}, "radio",
        &globsystem_, 0);
  grupp({{101, "1   0.5    0"}, {102, "3    1      0"}, {103, "3    2      1"}}, "Button",
        &globpoang_, 1);
  auto *andra = new QPushButton("Ändra", this);
  andra->setObjectName("Button1");
  auto *andraInte = new QPushButton("Ändra inte", this);
  andraInte->setObjectName("Button2");
  andraInte->setDefault(true);
  connect(andra, &QPushButton::clicked, this, &ModifieraSystemDialog::CmOk);
  connect(andraInte, &QPushButton::clicked, this, &QDialog::reject);
  auto *knappar = new QHBoxLayout;
  knappar->addWidget(andra);
  knappar->addWidget(andraInte);
  top->addLayout(knappar);
}

void ModifieraSystemDialog::CmOk() { accept(); }

players::Systemval ModifieraSystemDialog::fraga() {
  bool andra = exec() == QDialog::Accepted;
  return players::systemsvar(andra, globsystem_, globpoang_);
}

} // namespace ui
