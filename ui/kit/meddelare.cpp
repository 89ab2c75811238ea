#include "ui/kit/meddelare.h"

#include <QMessageBox>
#include <QPushButton>

namespace ui {

int QtMeddelare::visa(const Meddelande &m) {
  QMessageBox box(parent_);
  box.setObjectName(QString("dialog%1").arg(m.id));
  box.setWindowTitle(m.rubrik);
  box.setText(m.text());
  if (m.id == 993) box.setIcon(QMessageBox::Information);
  std::vector<QPushButton *> knappar;
  for (const QString &k : m.knappar)
    knappar.push_back(box.addButton(k, QMessageBox::AcceptRole));
  box.exec();
  for (std::size_t i = 0; i < knappar.size(); ++i)
    if (box.clickedButton() == knappar[i]) return static_cast<int>(i);
  return -1;
}

int SkriptadMeddelare::visa(const Meddelande &m) {
  visade.push_back(m);
  if (svar.empty()) return 0;
  int s = svar.front();
  svar.pop_front();
  return s;
}

} // namespace ui
