// draxcli groupsplit / pregroupsplit: the group division of the windows.
#include "cli/cli.h"

#include "tools/common/inputfil.h"
#include "tools/groupsplit/grupper.h"

#include <cstdio>

namespace {

struct Val {
  std::string fil;
  int N = 0;
  bool generera = false;
  bool somDenAr = false;
};

Val las(const cli::Args &a, bool medGenerera) {
  Val v;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (a[i] == "--groups") {
      if (i + 1 >= a.size()) throw cli::Fel{"--groups needs a value"};
      v.N = cli::heltal(a[++i], "--groups");
    } else if (a[i] == "--as-is") {
      v.somDenAr = true;
    } else if (a[i] == "--generate" && medGenerera) {
      v.generera = true;
    } else if (a[i].rfind("--", 0) == 0 || !v.fil.empty()) {
      throw cli::Fel{"unexpected argument: " + a[i]};
    } else {
      v.fil = a[i];
    }
  }
  if (v.fil.empty()) throw cli::Fel{"a FILE is needed"};
  return v;
}

// The caption goes to stdout (pregroupsplit's window shows none).
int kor(const Val &v, bool medText) {
  for (const std::string &b : verktyg::lasBesked(v.fil))
    std::fprintf(stderr, "draxcli: %s\n", b.c_str());
  groupsplit::Utfall u = groupsplit::SplitIntoGroups(v.fil, v.N, v.generera, v.somDenAr);
  if (!u.fraga.empty()) {
    // The window asks; here the list is refused unless --as-is says go on.
    u.fraga.back() = "(--as-is divides it as it stands)";
    std::string text;
    for (const std::string &r : u.fraga)
      text += (text.empty() ? "" : " ") + cli::tillTerminal(r);
    throw cli::Fel{text};
  }
  if (u.vagrad) throw cli::Fel{cli::tillTerminal(*u.text)};
  if (u.text && medText) std::printf("%s\n", cli::tillTerminal(*u.text).c_str());
  return 0;
}

int dela(const cli::Args &a) {
  Val v = las(a, true);
  if (!groupsplit::giltigtAntal(v.N)) throw cli::Fel{"--groups must be 2, 4, 8, 16 or 32"};
  return kor(v, true);
}

int fordela(const cli::Args &a) {
  Val v = las(a, false);
  if (v.N != 2 && v.N != 4 && v.N != 8) throw cli::Fel{"--groups must be 2, 4 or 8"};
  return kor(v, false);
}

cli::Kommando k1{"groupsplit", "groupsplit FILE --groups 2|4|8|16|32 [--generate] [--as-is]", dela};
cli::Kommando k2{"pregroupsplit", "pregroupsplit FILE --groups 2|4|8 [--as-is]", fordela};

} // namespace
