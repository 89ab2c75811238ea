// Conversion between the core's Windows-1252 bytes and the toolkit's strings.
#pragma once

#include <QString>
#include <string>

namespace ui {

QString qs(const std::string &cp1252);
// Characters outside Windows-1252 become '?'.
std::string cp(const QString &s);

} // namespace ui
