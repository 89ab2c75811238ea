// drax's fixed messages as the window shows them; the texts are in
// app/meddelanden.h and the message interface itself is in the kit.
#pragma once

#include "app/meddelanden.h"
#include "ui/kit/meddelare.h"

namespace ui {

Meddelande meddelande(const app::Medtext &t);
Meddelande meddelande(app::Med m);

} // namespace ui
