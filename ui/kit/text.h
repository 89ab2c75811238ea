// Conversion between the core's Windows-1252 bytes and the toolkit's strings.
#pragma once

#include <QString>
#include <optional>
#include <string>

class QLineEdit;

namespace ui {

class Meddelare;

QString qs(const std::string &cp1252);
// Letters outside Windows-1252 become the nearest ones it holds (Ł -> L),
// other characters '?'.
std::string cp(const QString &s);
// Whether cp() has to change a character of `s`.
bool omskrivs(const QString &s);
// What a window says, once, when typed letters were changed (two lines).
extern const char *const omskrivningText[2];

// The text of a box that is stored in a record field. A pasted TAB or line
// end becomes one blank, in the box too; any other control character is
// refused with a message naming the box (`rutnamn`, without '&'), and the
// result is nullopt: nothing may be written.
std::optional<std::string> faltruta(QLineEdit *ruta, const QString &rutnamn, Meddelare &m);

// The message faltruta shows.
QString styrteckenText(const QString &rutnamn);

} // namespace ui
