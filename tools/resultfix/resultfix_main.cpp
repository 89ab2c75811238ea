// resultfix: replaces one stored game of a tournament in the current folder.
#include "store/files.h"
#include "tools/resultfix/ui/tform1.h"

#include <QApplication>
#include <cstdlib>

namespace {

class App : public QApplication {
public:
  using QApplication::QApplication;
  bool notify(QObject *o, QEvent *e) override {
    try {
      return QApplication::notify(o, e);
    } catch (const store::FileError &) {
      std::exit(store::reportFileError());
    }
  }
};

} // namespace

int main(int argc, char **argv) {
  App app(argc, argv);
  try {
    resultfix::TForm1 f;
    f.show();
    return app.exec();
  } catch (const store::FileError &) {
    return store::reportFileError();
  }
}
