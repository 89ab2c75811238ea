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
    out.push_back(store::unicodeToCp1252(u));
  return out;
}

} // namespace ui
