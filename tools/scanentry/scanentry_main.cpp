// scanentry: stores the results of a scanned round list in drax's files.
#include "store/files.h"
#include "tools/scanentry/ui/tform1.h"
#include "ui/kit/valjare.h"

int main(int argc, char **argv) {
  ui::VerktygApp app(argc, argv);
  ui::QtFilFragare filer;
  ui::QtMeddelare m;
  scanentry::TForm1 f(filer, m);
  f.showMaximized();
  return app.exec();
}
