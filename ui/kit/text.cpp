#include "ui/kit/text.h"

#include "store/text.h"

#include "ui/kit/meddelare.h"

#include <QLineEdit>
#include <QList>

namespace ui {

QString qs(const std::string &cp1252) {
  QString out;
  out.reserve(static_cast<qsizetype>(cp1252.size()));
  for (unsigned char c : cp1252)
    out.append(QChar(static_cast<char16_t>(store::cp1252ToUnicode(c))));
  return out;
}

std::string cp(const QString &s) {
  std::string out;
  out.reserve(static_cast<std::size_t>(s.size()));
  for (char32_t u : s.toUcs4())
    out.push_back(store::narmasteCp1252(u));
  return out;
}

const char *const omskrivningText[2] = {
    "Bokst\u00e4ver som filerna inte kan lagra har bytts mot",
    "n\u00e4rmaste bokstav (\u0141 blir L, \u015f blir s, \u0131 blir i)."};

bool omskrivs(const QString &s) {
  for (char32_t u : s.toUcs4())
    if (u != U'?' && store::unicodeToCp1252(u) == '?') return true;
  return false;
}

QString styrteckenText(const QString &rutnamn) {
  return QString("Texten i \u201d%1\u201d innehåller styrtecken och kan inte sparas.").arg(rutnamn);
}

std::optional<std::string> faltruta(QLineEdit *ruta, const QString &rutnamn, Meddelare &m) {
  const std::string fore = cp(ruta->text());
  const std::string ut = store::klistrad(fore);
  // The box shows what will be stored.
  if (ut != fore) ruta->setText(qs(ut));
  if (!store::kanLagras(ut)) {
    Meddelande med;
    med.rader = QStringList{styrteckenText(rutnamn)};
    m.visa(med);
    ruta->setFocus();
    return std::nullopt;
  }
  return ut;
}

} // namespace ui
