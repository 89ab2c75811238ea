// resultcopy: copies group tournaments to a removable drive under new numbers.
#include "store/files.h"
#include "tools/resultcopy/ui/tform1.h"
#include "ui/kit/valjare.h"

int main(int argc, char **argv) {
  ui::VerktygApp app(argc, argv);
  ui::QtMeddelare m;
  resultcopy::TForm1 f(m);
  f.show();
  return app.exec();
}
