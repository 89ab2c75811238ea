#include "app/session.h"

namespace app {

void Session::rensalistab(int lista) {
  switch (lista) {
  case 2: slistab.clear(); break;
  case 3: partilista.clear(); break;
  default: break;
  }
}

} // namespace app
