// resultcopy: copies group tournaments to a removable drive under new numbers.
#include "store/files.h"
#include "tools/resultcopy/ui/tform1.h"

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
  ui::QtMeddelare m;
  resultcopy::TForm1 f(m);
  f.show();
  return app.exec();
}
