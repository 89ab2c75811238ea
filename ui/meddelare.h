// drax's own fixed messages; the message interface itself is in the kit.
#pragma once

#include "ui/kit/meddelare.h"

namespace ui {

// The fixed messages of the main window and its chains, by dialog number
// (36, 20, 21, 23, 26, 27, 34, 44, 46, 993, 2357).
Meddelande meddelande(int id);

} // namespace ui
