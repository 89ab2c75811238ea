#include "ui/kit/tangentbord.h"

#include <QEvent>
#include <QKeyEvent>
#include <QPushButton>
#include <QWidget>

namespace ui {

namespace {

class EnterFilter : public QObject {
public:
  bool eventFilter(QObject *o, QEvent *e) override {
    if (e->type() != QEvent::KeyPress) return false;
    const auto *k = static_cast<QKeyEvent *>(e);
    if (k->key() != Qt::Key_Return && k->key() != Qt::Key_Enter) return false;
    if ((k->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
    auto *b = qobject_cast<QPushButton *>(o);
    if (!b || !b->isEnabled() || !b->isVisible() || !b->hasFocus()) return false;
    b->click();
    return true;
  }
};

EnterFilter &filter() {
  static EnterFilter f;
  return f;
}

} // namespace

void enterTrycker(QPushButton *knapp) { knapp->installEventFilter(&filter()); }

void enterTryckerAlla(QWidget *fonster) {
  for (QPushButton *b : fonster->findChildren<QPushButton *>())
    enterTrycker(b);
}

} // namespace ui
