#include "ui/rapportmalare.h"

#include "ui/text.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPrinter>

#include "reports/format.h"
#include "reports/layout.h"
#include <algorithm>

namespace ui {

void malaBild(QPainter &p, const reports::Bild &bild) {
  QFont f("Arial");
  f.setStyleHint(QFont::SansSerif);
  f.setWeight(QFont::Normal);
  int storlek = 0;
  for (const reports::Text &t : bild) {
    if (t.storlek != storlek) {
      storlek = t.storlek;
      f.setPixelSize(storlek);
      p.setFont(f);
    }
    p.drawText(QPoint(t.x, t.y + QFontMetrics(f).ascent()), qs(t.text));
  }
}

void malaSida(QPainter &p, const QRect &sida, QSize klient, const reports::Bild &bild) {
  if (klient.isEmpty()) return;
  const double hojd = 2.4 * klient.height();
  const double skala =
      std::min(double(sida.width()) / klient.width(), double(sida.height()) / hojd);
  p.save();
  p.translate(sida.topLeft());
  p.scale(skala, skala);
  p.setClipRect(QRectF(0, 0, klient.width(), hojd));
  malaBild(p, bild);
  p.restore();
}

QRect utskriftsyta(QPrinter &printer) {
  return QRect(QPoint(0, 0), printer.pageLayout().paintRectPixels(printer.resolution()).size());
}

int skrivSidor(QPrinter &printer, const reports::Rapport &r, reports::Sidlage s,
               const reports::Yta &y, QSize klient) {
  if (!reports::posterKvar(s)) return 0;
  QPainter p;
  if (!p.begin(&printer)) return 0;
  s.skrivare = 1;
  int sidor = 0;
  while (reports::posterKvar(s)) {
    if (sidor > 0) printer.newPage();
    malaSida(p, utskriftsyta(printer), klient, reports::rita(r, y, s, reports::dochtNu()));
    reports::nastaSida(r, s);
    ++sidor;
  }
  p.end();
  return sidor;
}

} // namespace ui
