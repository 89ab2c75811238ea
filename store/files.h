// Plain file operations on the working folder.
//
// Every operation opens its file, does all its work and closes it again. A
// file that cannot be opened throws FileError; each program's entry point turns
// that into "Cannot open output file.\n" on stderr and exit status 1
// (exitOnFileError). Rewrites are atomic: the new content is written to a
// fresh file next to the target, flushed to disk and renamed over it, so a
// crash or a full disk leaves the old or the new content, never a mix.
#pragma once

#include "store/codec.h"

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace store {

// A data file could not be opened, read or written.
class FileError : public std::runtime_error {
public:
  explicit FileError(const std::string &path) : std::runtime_error(path) {}
};

// Throws FileError for `path`. The single road to the fatal file message.
[[noreturn]] void cannotOpen(const std::string &path);

// The text written to stderr before a program ends on a FileError.
inline constexpr const char *fileErrorMessage = "Cannot open output file.\n";

// Writes fileErrorMessage to stderr and returns the exit status (1).
int reportFileError();

// "n.X": per-tournament file name from the number and a one-letter extension.
std::string filnamn(int n, char ext);

// Opens `path` for append and closes it: an absent file becomes empty.
void ensure(const std::string &path);

// The whole file, or "" when absent (without creating it).
std::string readAll(const std::string &path);

// Ensure, then read the whole file.
std::string ensureRead(const std::string &path);

// Appends bytes, creating the file if absent.
void appendBytes(const std::string &path, const std::string &bytes);

// Replaces the file's content atomically.
void rewriteBytes(const std::string &path, const std::string &bytes);

// Every whole record of the file in file order; a trailing partial record is
// ignored. The file is created empty when absent.
template <class R> std::vector<R> readRecords(const std::string &path) {
  std::string all = ensureRead(path);
  std::vector<R> out;
  out.reserve(all.size() / R::bytes);
  for (std::size_t at = 0; at + R::bytes <= all.size(); at += R::bytes)
    out.push_back(decode<R>(all.data() + at));
  return out;
}

template <class R> void appendRecord(const std::string &path, const R &r) {
  appendBytes(path, encode(r));
}

template <class R> void appendRecords(const std::string &path, const std::vector<R> &rs) {
  std::string bytes;
  for (const R &r : rs)
    bytes += encode(r);
  appendBytes(path, bytes);
}

// Truncates the file and writes all records in order, atomically.
template <class R> void rewriteRecords(const std::string &path, const std::vector<R> &rs) {
  std::string bytes;
  bytes.reserve(rs.size() * R::bytes);
  for (const R &r : rs)
    bytes += encode(r);
  rewriteBytes(path, bytes);
}

// The first `maxChars` characters of a text flag file (ensure-then-read).
std::string readFlag(const std::string &path, std::size_t maxChars = 2);

// Replaces a text flag file's content with `text` (no line end), atomically.
void writeFlag(const std::string &path, const std::string &text);

// The rewrite through a named temporary file: the new content goes to
// `tempPath` first (it stays on disk), then replaces `path` atomically.
template <class R>
void rewriteVia(const std::string &path, const std::string &tempPath, const std::vector<R> &rs) {
  rewriteRecords(tempPath, rs);
  rewriteRecords(path, rs);
}

namespace testing {
// Makes the next atomic rewrite fail after `bytes` bytes of new content have
// been written, as a crash or a full disk would; nullopt turns it off.
void failRewriteAfter(std::optional<std::size_t> bytes);
} // namespace testing

} // namespace store
