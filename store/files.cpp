#include "store/files.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace store {

namespace {

std::optional<std::size_t> rewriteFault;

// Writes all bytes or returns false.
bool writeFully(int fd, const char *p, std::size_t n) {
  while (n > 0) {
    ssize_t w = ::write(fd, p, n);
    if (w < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    p += w;
    n -= static_cast<std::size_t>(w);
  }
  return true;
}

std::string folderOf(const std::string &path) {
  auto slash = path.find_last_of('/');
  return slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
}

} // namespace

void cannotOpen(const std::string &path) { throw FileError(path); }

int reportFileError() {
  std::fputs(fileErrorMessage, stderr);
  std::fflush(stderr);
  return 1;
}

std::string filnamn(int n, char ext) { return std::to_string(n) + '.' + ext; }

void ensure(const std::string &path) {
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
  if (fd < 0) cannotOpen(path);
  ::close(fd);
}

// The rest of an open file; closes it. A read error is a file error.
static std::string readOpen(std::FILE *f, const std::string &path) {
  std::string out;
  char buf[65536];
  std::size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, f)) > 0)
    out.append(buf, n);
  bool bad = std::ferror(f);
  std::fclose(f);
  if (bad) cannotOpen(path);
  return out;
}

std::string readAll(const std::string &path) {
  std::FILE *f = std::fopen(path.c_str(), "rb");
  if (!f) {
    if (errno == ENOENT) return {};
    cannotOpen(path);
  }
  return readOpen(f, path);
}

std::string ensureRead(const std::string &path) {
  ensure(path);
  std::FILE *f = std::fopen(path.c_str(), "rb");
  if (!f) cannotOpen(path);
  return readOpen(f, path);
}

void appendBytes(const std::string &path, const std::string &bytes) {
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
  if (fd < 0) cannotOpen(path);
  bool ok = writeFully(fd, bytes.data(), bytes.size());
  ok = (::close(fd) == 0) && ok;
  if (!ok) cannotOpen(path);
}

void rewriteBytes(const std::string &path, const std::string &bytes) {
  // The new content goes to a unique file in the same folder, so the rename
  // below replaces the target in one step.
  std::string tmpl = folderOf(path) + "/.drax-XXXXXX";
  std::vector<char> name(tmpl.begin(), tmpl.end());
  name.push_back('\0');
  int fd = ::mkstemp(name.data());
  if (fd < 0) cannotOpen(path);
  std::string tmp(name.data());
  ::fchmod(fd, 0644);

  std::size_t n = bytes.size();
  bool injected = false;
  if (rewriteFault) {
    n = std::min(n, *rewriteFault);
    injected = true;
    rewriteFault.reset();
  }
  bool ok = writeFully(fd, bytes.data(), n) && !injected && ::fsync(fd) == 0;
  ok = (::close(fd) == 0) && ok;
  if (!ok || std::rename(tmp.c_str(), path.c_str()) != 0) {
    ::unlink(tmp.c_str());
    cannotOpen(path);
  }
  // Make the rename itself durable.
  int dir = ::open(folderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
}

std::string readFlag(const std::string &path, std::size_t maxChars) {
  std::string all = ensureRead(path);
  if (all.size() > maxChars) all.resize(maxChars);
  return all;
}

void writeFlag(const std::string &path, const std::string &text) { rewriteBytes(path, text); }

namespace testing {
void failRewriteAfter(std::optional<std::size_t> bytes) { rewriteFault = bytes; }
} // namespace testing

} // namespace store
