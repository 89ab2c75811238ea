// The keyboard as people expect it in every window of the suite: Enter on a
// focused push button presses it, as Space does. The buttons of the work
// dialogs and tool windows are not "auto-default", so that Enter in an edit
// box presses nothing; without help Qt then lets Enter on the button itself
// do nothing as well.
#pragma once

class QPushButton;
class QWidget;

namespace ui {

// Enter and Return on `knapp`, while it has the focus, press it.
void enterTrycker(QPushButton *knapp);

// The same for every push button inside `fonster` now.
void enterTryckerAlla(QWidget *fonster);

} // namespace ui
