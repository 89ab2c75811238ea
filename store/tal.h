// Whole numbers read from text: one reader for boxes and record fields that
// read like the C library's atoi, one strict reader for arguments.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace store {

// As atoi reads it: leading blanks and a sign allowed, reading stops at the
// first other character, no digits give 0. Only the first `maxTecken`
// characters are looked at. Values beyond the range of int saturate instead
// of overflowing.
int atoital(const std::string &text, std::size_t maxTecken = std::string::npos);

// The whole text is a decimal whole number within int ('-' allowed, no
// blanks, no '+'); otherwise nothing.
std::optional<int> heltal(std::string_view text);

} // namespace store
