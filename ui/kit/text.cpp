#include "ui/kit/text.h"

#include "store/text.h"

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

} // namespace ui
