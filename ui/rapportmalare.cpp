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

QFont rapportfont(int storlek) {
  QFont f("Arial");
  f.setStyleHint(QFont::SansSerif);
  f.setWeight(QFont::Normal);
  f.setPixelSize(storlek);
  return f;
}

void malaBild(QPainter &p, const reports::Bild &bild) {
  QFont f = rapportfont(14);
  int storlek = 0;
  for (const reports::Text &t : bild) {
    if (t.storlek != storlek) {
      storlek = t.storlek;
      f = rapportfont(storlek);
      p.setFont(f);
    }
    p.drawText(QPoint(t.x, t.y + QFontMetrics(f).ascent()), qs(t.text));
  }
}

QRectF ritomrade(const reports::Yta &y, const reports::Bild &bild) {
  QRectF a(0, 0, y.bredd, 2.4 * y.hojd);
  for (const reports::Text &t : bild) {
    const QFontMetricsF m(rapportfont(t.storlek));
    // A little room on the right for glyphs that overhang their advance.
    a = a.united(QRectF(t.x, t.y, m.horizontalAdvance(qs(t.text)) + m.height() / 4, m.height()));
  }
  return a;
}

QTransform sidtransform(const QRect &sida, const reports::Yta &y, const reports::Bild &bild) {
  const QRectF a = ritomrade(y, bild);
  QTransform t;
  if (a.isEmpty() || sida.isEmpty()) return t;
  const double skala = std::min(sida.width() / a.width(), sida.height() / a.height());
  t.translate(sida.left(), sida.top());
  t.scale(skala, skala);
  t.translate(-a.left(), -a.top());
  return t;
}

void malaSida(QPainter &p, const QRect &sida, const reports::Yta &y, const reports::Bild &bild) {
  p.save();
  p.setTransform(sidtransform(sida, y, bild), true);
  malaBild(p, bild);
  p.restore();
}

QRect utskriftsyta(QPrinter &printer) {
  return QRect(QPoint(0, 0), printer.pageLayout().paintRectPixels(printer.resolution()).size());
}

int skrivSidor(QPrinter &printer, const reports::Rapport &r, reports::Sidlage s,
               const reports::Yta &y) {
  if (!reports::posterKvar(s)) return 0;
  QPainter p;
  if (!p.begin(&printer)) return 0;
  s.skrivare = 1;
  int sidor = 0;
  while (reports::posterKvar(s)) {
    if (sidor > 0) printer.newPage();
    malaSida(p, utskriftsyta(printer), y, reports::rita(r, y, s, reports::dochtNu()));
    reports::nastaSida(r, s);
    ++sidor;
  }
  p.end();
  return sidor;
}

} // namespace ui
