#include "store/kontroll.h"

#include "store/catalogue.h"
#include "store/files.h"
#include "store/turneringsdata.h"

namespace store {

void kontrolleraTurnering(int turnnr) {
  lasTurnering(turnnr);
  ensure(fil::POANGSYS);
}

} // namespace store
