#include "app/commands.h"

namespace app {

std::optional<Kommandokod> kommandokod(int menyid) {
  switch (menyid) {
  case 499: return Kommandokod{1};
  case 1499: return Kommandokod{101};
  case 794: return Kommandokod{2};
  case 797: return Kommandokod{5};
  case 898: return Kommandokod{12};
  case 796: return Kommandokod{4, 0};
  case 894: return Kommandokod{4, 1};
  case 899: return Kommandokod{4, 2};
  case 798: return Kommandokod{6};
  case 895: return Kommandokod{9};
  case 795: return Kommandokod{3};
  case 799: return Kommandokod{7};
  case 1994: return Kommandokod{71};
  case 893: return Kommandokod{8};
  case 1972: return Kommandokod{13};
  case 896: return Kommandokod{10};
  case 897: return Kommandokod{11};
  case 1973: return Kommandokod{14};
  case 2489: return Kommandokod{15};
  default: return std::nullopt;
  }
}

} // namespace app
