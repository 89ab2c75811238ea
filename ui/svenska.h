// The toolkit's own dialogs (print, page set-up, file choice) in Swedish.
#pragma once

class QCoreApplication;

namespace ui {

// Installs the toolkit's Swedish translations when they are present;
// returns whether they were.
bool laddaSvenska(QCoreApplication &app);

} // namespace ui
