// The kind of a scanned file, told by its first bytes. Apart from the
// decoders, so that a program can tell a scan from a text file without
// linking them.
#pragma once

#include <string>

namespace scanentry {

enum class Bildslag { okand, png, jpeg, tiff, pdf };

Bildslag bildslag(const std::string &sokvag);

// Whether the file starts like a PNG, JPEG, TIFF or PDF file.
bool arBildfil(const std::string &sokvag);

} // namespace scanentry
