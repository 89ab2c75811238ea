// Small builders for the report tests.
#pragma once

#include "reports/rapport.h"
#include "store/records.h"

#include <string>

inline store::spelarstructtva sp(int nr, std::string namn, std::string klubb = "nej",
                                 int ranking = 0) {
  return {nr, std::move(namn), std::move(klubb), ranking, 0, 0};
}

inline reports::Parti parti(int vit, int svart, int bord, int resultat, int rond) {
  reports::Parti p;
  p.p = {vit, svart, bord, resultat, rond};
  return p;
}
