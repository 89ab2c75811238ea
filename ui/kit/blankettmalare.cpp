#include "ui/kit/blankettmalare.h"

#include "ui/kit/text.h"

#include <QFont>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPen>
#include <QPrinter>

namespace ui {

namespace bl = reports::blankett;

void malaBlankett(QPainter &p, const bl::Ritning &r) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing, false);
  for (const bl::Ruta &ru : r.rutor) {
    const QRectF rekt(ru.r.x, ru.r.y, ru.r.b, ru.r.h);
    if (ru.fylld) {
      p.fillRect(rekt, Qt::black);
    } else if (ru.r.h == 0) {
      p.setPen(QPen(Qt::black, ru.linje));
      p.drawLine(rekt.topLeft(), rekt.topRight());
    } else {
      p.setPen(QPen(Qt::black, ru.linje));
      p.setBrush(Qt::NoBrush);
      p.drawRect(rekt);
    }
  }
  const double modul = r.qr.b / r.qrModuler;
  for (int y = 0; y < r.qrModuler; ++y)
    for (int x = 0; x < r.qrModuler; ++x)
      if (r.q[static_cast<std::size_t>(y * r.qrModuler + x)])
        // A hair wider than a module, so neighbours leave no seam.
        p.fillRect(QRectF(r.qr.x + x * modul, r.qr.y + y * modul, modul + 0.01, modul + 0.01),
                   Qt::black);
  p.setPen(Qt::black);
  for (const bl::Text &t : r.texter) {
    QFont f("Arial");
    f.setStyleHint(QFont::SansSerif);
    f.setBold(t.fet);
    // Pixel sizes are whole numbers: draw in tenths of a millimetre
    // (1 pt = 25.4 / 72 mm).
    f.setPixelSize(static_cast<int>(t.punkter * 254.0 / 72.0 + 0.5));
    p.save();
    p.translate(t.x, t.y);
    p.scale(0.1, 0.1);
    p.setFont(f);
    p.drawText(QPointF(0, 0), qs(t.text));
    p.restore();
  }
  p.restore();
}

int skrivBlanketter(QPrinter &printer, const std::vector<bl::Sida> &sidor) {
  printer.setFullPage(true);
  printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                    QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter));
  QPainter p;
  if (!p.begin(&printer)) return 0;
  const double skala = printer.resolution() / 25.4;
  int antal = 0;
  for (const bl::Sida &s : sidor) {
    if (antal > 0) printer.newPage();
    p.save();
    p.scale(skala, skala);
    malaBlankett(p, bl::rita(s));
    p.restore();
    ++antal;
  }
  p.end();
  return antal;
}

} // namespace ui
