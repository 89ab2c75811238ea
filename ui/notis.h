// The notifications a dialog posts to the main window (FDemoWin::posta);
// each handler runs from the event loop once the posting dialog is gone.
#pragma once

#include <functional>

namespace ui {

enum class Notis {
  nyTurnering = 1001, // EvDialogClosed: the new-tournament dialog ran "Kör"
  klar = 1002,        // EvDialogClosedb: registration or a set-up dialog is done
  vald = 1003,        // EvDialogClosedc: a tournament was selected
  laddad = 1004,      // EvDialogClosedd: a tournament to load from was selected
};

using Posta = std::function<void(Notis)>;

} // namespace ui
