// Numbers typed into boxes: read as a decimal integer the way the C library's
// atoi reads them (leading blanks and a sign allowed, reading stops at the
// first other character, no digits give 0).
#pragma once

#include <cstddef>
#include <string>

namespace app {

// Only the first `maxTecken` characters are looked at. Values beyond the
// range of int saturate instead of overflowing.
int atoital(const std::string &text, std::size_t maxTecken = std::string::npos);

} // namespace app
