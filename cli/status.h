// Every exit status of draxcli (and of draxcli-pdf, which it runs): those of
// every console program (store/status.h), and the one after a message.
#pragma once

#include "app/meddelanden.h"
#include "store/status.h"

namespace cli::status {

using namespace store::status;

// The status a command ends with after one of the chain's messages.
constexpr int efter(app::Med m) {
  switch (m) {
  case app::Med::systemetLast: return last;
  case app::Med::ingenFlerRond: return ingenRond;
  case app::Med::aldrigSpelad: return ejSpelad;
  default: return felindata;
  }
}

} // namespace cli::status
