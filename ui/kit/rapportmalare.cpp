#include "ui/kit/rapportmalare.h"

#include "ui/kit/text.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPrinter>

#include "reports/format.h"
#include "reports/layout.h"
#include <algorithm>
#include <map>
#include <vector>

namespace ui {

QFont rapportfont(int storlek) {
  QFont f("Arial");
  f.setStyleHint(QFont::SansSerif);
  f.setWeight(QFont::Normal);
  f.setPixelSize(storlek);
  return f;
}

std::vector<double> textbredder(const reports::Bild &bild) {
  // The next text to the right on the same line bounds each text's width.
  std::map<int, std::vector<int>> rader;
  for (const reports::Text &t : bild)
    rader[t.y].push_back(t.x);
  for (auto &[y, xs] : rader)
    std::sort(xs.begin(), xs.end());
  std::vector<double> ut;
  ut.reserve(bild.size());
  for (const reports::Text &t : bild) {
    const QFontMetricsF m(rapportfont(t.storlek));
    double b = m.horizontalAdvance(qs(t.text));
    const auto &xs = rader[t.y];
    const auto nasta = std::upper_bound(xs.begin(), xs.end(), t.x);
    if (nasta != xs.end()) b = std::min(b, *nasta - t.x - m.averageCharWidth() / 2);
    ut.push_back(std::max(b, 1.0));
  }
  return ut;
}

void malaBild(QPainter &p, const reports::Bild &bild, const std::function<bool(std::size_t)> &val) {
  const std::vector<double> bredder = textbredder(bild);
  int storlek = 0;
  for (std::size_t i = 0; i < bild.size(); ++i) {
    const reports::Text &t = bild[i];
    if (val && !val(i)) continue;
    const QFont f = rapportfont(t.storlek);
    if (t.storlek != storlek) {
      storlek = t.storlek;
      p.setFont(f);
    }
    const QString text = qs(t.text);
    const QFontMetricsF m(f);
    const double bredd = m.horizontalAdvance(text);
    const QPointF bas(t.x, t.y + m.ascent());
    if (bredd <= bredder[i]) {
      p.drawText(bas, text);
    } else {
      // A long name narrowed to end before the next column, not over it.
      p.save();
      p.translate(bas);
      p.scale(bredder[i] / bredd, 1);
      p.drawText(QPointF(0, 0), text);
      p.restore();
    }
  }
}

QRectF ritomrade(const reports::Yta &y, const reports::Bild &bild) {
  QRectF a(0, 0, y.bredd, 2.4 * y.hojd);
  for (const reports::Text &t : bild) {
    const QFontMetricsF m(rapportfont(t.storlek));
    // A little room on the right for glyphs that overhang their advance,
    // and below for the antialiased edge of a descender.
    a = a.united(
        QRectF(t.x, t.y, m.horizontalAdvance(qs(t.text)) + m.height() / 4, m.lineSpacing()));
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
