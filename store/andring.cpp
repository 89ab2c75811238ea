#include "store/andring.h"

#include "store/catalogue.h"
#include "store/files.h"
#include "store/mapplas.h"

#include <chrono>
#include <dirent.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace store {

namespace {

struct Pagaende {
  int djup = 0;
  std::map<std::string, std::string> filer; // target name -> new content
};

std::optional<Pagaende> pagaende;

bool egenFil(const std::string &path) {
  return !path.empty() && path.find('/') == std::string::npos && path[0] != '.';
}

const char *journalhuvud = "draxjournal 1";

std::string journaltext(const std::vector<std::pair<std::string, std::string>> &par) {
  std::string t = std::string(journalhuvud) + "\n";
  for (const auto &[tmp, mal] : par)
    t += tmp + "\t" + mal + "\n";
  return t + "slut\n";
}

// The renames of a whole journal, or nullopt when it is not one.
std::optional<std::vector<std::pair<std::string, std::string>>>
lasJournal(const std::string &text) {
  std::vector<std::pair<std::string, std::string>> par;
  std::size_t at = 0;
  bool forsta = true, slut = false;
  while (at < text.size()) {
    auto nl = text.find('\n', at);
    if (nl == std::string::npos) return std::nullopt;
    std::string rad = text.substr(at, nl - at);
    at = nl + 1;
    if (forsta) {
      if (rad != journalhuvud) return std::nullopt;
      forsta = false;
      continue;
    }
    if (rad == "slut") {
      slut = true;
      break;
    }
    auto tab = rad.find('\t');
    if (tab == std::string::npos) return std::nullopt;
    std::string tmp = rad.substr(0, tab), mal = rad.substr(tab + 1);
    // Only the folder's own names: a planted journal moves nothing elsewhere.
    if (tmp.rfind(".drax-", 0) != 0 || tmp.find('/') != std::string::npos || !egenFil(mal))
      return std::nullopt;
    par.emplace_back(tmp, mal);
  }
  if (!slut || at != text.size()) return std::nullopt;
  return par;
}

} // namespace

Andring::Andring() {
  if (pagaende) {
    ++pagaende->djup;
    inre_ = true;
    return;
  }
  if (::access(".", W_OK) != 0) cannotOpen(".");
  pagaende.emplace();
  pagaende->djup = 1;
}

Andring::~Andring() {
  if (!pagaende) return;
  if (inre_) {
    --pagaende->djup;
    return;
  }
  pagaende.reset(); // not committed: nothing reaches the disk
}

void Andring::genomfor() {
  if (inre_ || klar_ || !pagaende) return;
  klar_ = true;
  auto filer = std::move(pagaende->filer);
  pagaende.reset();
  if (filer.empty()) return;

  // Scratch files join the renames but are never flushed; a change of
  // scratch files alone flushes nothing. Its journal stays, unflushed: a
  // killed program still leaves the old set or the new one.
  bool flush = false;
  for (const auto &f : filer)
    flush = flush || !skrapfil(f.first);
  auto synka = [&] {
    if (flush) detail::fsyncFolder(".");
  };
  std::vector<std::pair<std::string, std::string>> par;
  auto stada = [&] {
    if (testing::dod()) return;
    for (const auto &p : par)
      ::unlink(p.first.c_str());
  };
  try {
    for (const auto &[mal, innehall] : filer) {
      // A target that is a symlink or no regular file is refused before anything changes.
      detail::finnsPaDisk(mal);
      auto tmp = detail::writeTemp(".", innehall, mal, !skrapfil(mal));
      if (!tmp) return; // killed
      par.emplace_back(tmp->substr(2), mal);
    }
  } catch (...) {
    stada();
    throw;
  }
  synka();
  std::optional<std::string> jtmp;
  try {
    jtmp = detail::writeTemp(".", journaltext(par), journalfil, flush);
  } catch (...) {
    stada();
    throw;
  }
  if (!jtmp) return;
  if (!detail::flytta(*jtmp, journalfil)) {
    ::unlink(jtmp->c_str());
    stada();
    cannotOpen(journalfil);
  }
  synka();
  // From here the change counts: a failure is finished by the next aterstall.
  for (const auto &[tmp, mal] : par)
    if (!detail::flytta(tmp, mal)) cannotOpen(mal);
  synka();
  detail::tabort(journalfil);
  synka();
}

bool andringPagar() { return pagaende.has_value(); }

bool skrapfil(const std::string &path) {
  return path == fil::SKICKAP || path == fil::LSKICKA || path == fil::VALDR || path == fil::VILKSY;
}

namespace detail {

std::optional<std::string> staged(const std::string &path) {
  if (!pagaende) return std::nullopt;
  auto it = pagaende->filer.find(path);
  if (it == pagaende->filer.end()) return std::nullopt;
  return it->second;
}

bool stage(const std::string &path, const std::string &bytes) {
  if (!pagaende || !egenFil(path)) return false;
  pagaende->filer[path] = bytes;
  return true;
}

} // namespace detail

void aterstall(const std::string &folder) {
  const std::string journal = folder + "/" + journalfil;
  std::optional<std::string> text;
  try {
    text = detail::lasFil(journal);
  } catch (const SkadadFil &) {
    // Not a journal this program wrote; it goes below.
    detail::tabort(journal);
  }
  if (text) {
    if (auto par = lasJournal(*text)) {
      for (const auto &[tmp, mal] : *par)
        if (::access((folder + "/" + tmp).c_str(), F_OK) == 0)
          if (!detail::flytta(folder + "/" + tmp, folder + "/" + mal)) cannotOpen(mal);
      detail::fsyncFolder(folder);
    }
    detail::tabort(journal);
    detail::fsyncFolder(folder);
  }
  std::vector<std::string> strays;
  if (DIR *d = ::opendir(folder.c_str())) {
    while (dirent *e = ::readdir(d)) {
      std::string namn = e->d_name;
      if (namn.rfind(".drax-", 0) == 0) strays.push_back(namn);
    }
    ::closedir(d);
  }
  for (const auto &namn : strays)
    detail::tabort(folder + "/" + namn);
}

Skrivlas::Skrivlas(const std::string &folder, std::chrono::milliseconds vanta)
    : las_(folder, vanta) {
  aterstall(folder);
}

void oppnaForLasning(const std::string &folder) {
  try {
    Mapplas las(folder, std::chrono::milliseconds(0));
    aterstall(folder);
    return;
  } catch (const MappUpptagen &) {
  } catch (const SkadadFil &) {
    throw;
  } catch (const FileError &) {
    // A folder nobody may write: no program can have left a change in it.
    return;
  }
  // Another program holds the folder; its journal, if any, is its own commit in progress.
  const std::string journal = folder + "/" + journalfil;
  auto slut = std::chrono::steady_clock::now() + std::chrono::seconds(2);
  while (::access(journal.c_str(), F_OK) == 0) {
    if (std::chrono::steady_clock::now() >= slut) throw MappUpptagen(folder);
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}

} // namespace store
