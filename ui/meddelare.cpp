#include "ui/meddelare.h"

namespace ui {

namespace {

QStringList lista(const std::vector<std::string> &texter) {
  QStringList l;
  for (const auto &t : texter)
    l << QString::fromUtf8(t);
  return l;
}

} // namespace

Meddelande meddelande(const app::Medtext &t) {
  Meddelande m;
  m.id = t.dialog;
  m.rubrik = QString::fromUtf8(t.rubrik);
  m.rader = lista(t.rader);
  m.knappar = lista(t.knappar);
  return m;
}

Meddelande meddelande(app::Med m) { return meddelande(app::medtext(m)); }

} // namespace ui
