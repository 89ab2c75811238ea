// main() of a program of window tests (see fonsterprogram.h):
//   fonstertest_drax NAME [QtTest options]
// runs the test class of tests/gui/NAME.cpp; without NAME it lists them.
#include "fonsterprogram.h"

#include "ui/kit/valjare.h"

#include <QApplication>

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace fonsterprogram {

namespace {

std::map<std::string, Testklass> &klasser() {
  static std::map<std::string, Testklass> k;
  return k;
}

std::string filnamn(const char *fil) {
  std::string s = fil;
  if (auto snedstreck = s.find_last_of("/\\"); snedstreck != std::string::npos)
    s.erase(0, snedstreck + 1);
  if (auto punkt = s.rfind('.'); punkt != std::string::npos) s.erase(punkt);
  return s;
}

} // namespace

bool registrera(const Testklass &k) {
  if (!klasser().emplace(filnamn(k.fil), k).second) {
    std::fprintf(stderr, "two test classes named after %s\n", filnamn(k.fil).c_str());
    std::abort();
  }
  return true;
}

} // namespace fonsterprogram

int main(int argc, char **argv) {
  const auto &klasser = fonsterprogram::klasser();
  const auto it = argc >= 2 ? klasser.find(argv[1]) : klasser.end();
  if (it == klasser.end()) {
    std::fprintf(stderr, "usage: %s TEST [QtTest options]\ntests:\n", argv[0]);
    for (const auto &[namn, k] : klasser)
      std::fprintf(stderr, "  %s\n", namn.c_str());
    return 2;
  }
  const fonsterprogram::Testklass &k = it->second;
  // QtTest sees the program name and the options after the test's name.
  std::vector<char *> args{argv[0]};
  for (int i = 2; i < argc; ++i)
    args.push_back(argv[i]);
  int n = static_cast<int>(args.size());
  args.push_back(nullptr);

  k.forberedd();
  std::unique_ptr<QApplication> app = k.verktygApp
                                          ? std::make_unique<ui::VerktygApp>(n, args.data())
                                          : std::make_unique<QApplication>(n, args.data());
  app->setAttribute(Qt::AA_Use96Dpi, true);
  std::unique_ptr<QObject> test(k.skapa());
  QTest::setMainSourcePath(k.fil);
  return QTest::qExec(test.get(), n, args.data());
}
