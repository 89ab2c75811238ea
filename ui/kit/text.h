// Conversion between the core's Windows-1252 bytes and the toolkit's strings.
#pragma once

#include <QString>
#include <string>

namespace ui {

QString qs(const std::string &cp1252);
// Letters outside Windows-1252 become the nearest ones it holds (Ł -> L),
// other characters '?'.
std::string cp(const QString &s);
// Whether cp() has to change a character of `s`.
bool omskrivs(const QString &s);
// What a window says, once, when typed letters were changed (two lines).
extern const char *const omskrivningText[2];

} // namespace ui
