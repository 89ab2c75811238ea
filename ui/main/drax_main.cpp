// drax: the pairing program. FDemoApp turns a data file that cannot be opened,
// wherever it happens, into a message box naming the file, the fatal file
// message and exit status 1; a damaged data file ends the command with a
// message, and drax runs on.
#include "app/lock.h"
#include "store/files.h"
#include "ui/fdemowin.h"
#include "ui/kit/filfel.h"
#include "ui/kit/valjare.h"
#include "ui/meddelare.h"

#include <QApplication>
#include <QMainWindow>
#include <QScreen>
#include <cstdio>
#include <cstdlib>

namespace {

class FDemoApp : public ui::VerktygApp {
public:
  using VerktygApp::VerktygApp;
  bool notify(QObject *o, QEvent *e) override {
    try {
      return QApplication::notify(o, e);
    } catch (const store::SkadadFil &e) {
      // The command stops and keeps nothing it wrote; drax runs on.
      std::fprintf(stderr, "%s\n", e.meddelande().c_str());
      app::avbrytKedja();
      for (QWidget *w : topLevelWidgets())
        if (w->isVisible() && !qobject_cast<QMainWindow *>(w)) w->close();
      ui::Meddelande m;
      m.rubrik = "Skadad fil";
      m.rader = {QString::fromUtf8(e.meddelande().c_str()), "Kommandot avbröts."};
      ui::QtMeddelare().visa(m);
      return true;
    } catch (const store::FileError &e) {
      ui::QtMeddelare m;
      std::exit(ui::visaFilfel(m, e));
    }
  }
};

} // namespace

int main(int argc, char **argv) {
  FDemoApp app(argc, argv);
  try {
    ui::QtMeddelare meddelare;
    ui::FDemoWin win(meddelare);
    // Without a window manager "maximised" means nothing; start at full size anyway.
    if (QScreen *skarm = QGuiApplication::primaryScreen())
      win.setGeometry(skarm->availableGeometry());
    win.showMaximized();
    return app.exec();
  } catch (const store::FileError &e) {
    ui::QtMeddelare m;
    return ui::visaFilfel(m, e);
  }
}
