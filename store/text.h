// Windows-1252 text, the encoding of every name in the data files.
#pragma once

#include <string>

namespace store {

// UTF-8 to Windows-1252. A letter the code page cannot hold becomes the
// nearest one it can (Ł -> L, ş -> s, ı -> i), anything else '?';
// `omskrivet` tells whether that happened.
std::string toCp1252(const std::string &utf8);
std::string toCp1252(const std::string &utf8, bool &omskrivet);

// Windows-1252 to UTF-8. The five unassigned bytes map to U+FFFD.
std::string fromCp1252(const std::string &cp1252);

// Unicode code point of a Windows-1252 byte (0xFFFD for unassigned ones).
char32_t cp1252ToUnicode(unsigned char c);

// The Windows-1252 byte for a code point, or '?' when there is none.
char unicodeToCp1252(char32_t u);

// As unicodeToCp1252, but a Latin letter with a mark the code page lacks
// becomes its base letter (Ł -> L, ş -> s, ı -> i, ț -> t).
char narmasteCp1252(char32_t u);

} // namespace store
