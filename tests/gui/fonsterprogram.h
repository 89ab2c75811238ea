// Several window test files share one program: every test file is compiled
// with this header first, so its QTEST_MAIN(Klass) registers the class under
// the file's name instead of defining main(). fonsterprogram.cpp holds the one
// main(), which runs the class its first argument names in a fresh
// QApplication, exactly as the file's own program would. A new *_test.cpp in
// this folder needs nothing more than its usual QTEST_MAIN.
#pragma once

// The class header, not the module header <QtTest>: that one brings every
// header of QtCore and QtGui, which AUTOMOC would read again for each test file.
#include <QTest>

namespace fonsterprogram {

struct Testklass {
  const char *fil;         // __FILE__ of the test file
  void (*forberedd)();     // Klass::initMain(), when it has one
  QObject *(*skapa)();     // a new test object
  bool verktygApp = false; // run under the kit's program class (ui::VerktygApp)
};

// Registers a test class under its file's name (the base name without ".cpp").
bool registrera(const Testklass &k);

} // namespace fonsterprogram

// The flag's name is made unique with __COUNTER__: the unity build compiles
// several test files as one translation unit.
#define FONSTERPROGRAM_NAMN2(a, b) a##b
#define FONSTERPROGRAM_NAMN(a, b) FONSTERPROGRAM_NAMN2(a, b)
#define FONSTERPROGRAM_FLAGGA FONSTERPROGRAM_NAMN(fonsterprogram_registrerad_, __COUNTER__)

#undef QTEST_MAIN
#define QTEST_MAIN(Klass)                                                                          \
  [[maybe_unused]] static const bool FONSTERPROGRAM_FLAGGA = fonsterprogram::registrera(           \
      {__FILE__, [] { QT_PREPEND_NAMESPACE(QTest::Internal::callInitMain)<Klass>(); },             \
       []() -> QObject * { return new Klass; }});

// For a test of the program class itself: the class runs under
// ui::VerktygApp, as every window program of the suite does.
#define QTEST_MAIN_VERKTYGAPP(Klass)                                                               \
  [[maybe_unused]] static const bool FONSTERPROGRAM_FLAGGA = fonsterprogram::registrera(           \
      {__FILE__, [] { QT_PREPEND_NAMESPACE(QTest::Internal::callInitMain)<Klass>(); },             \
       []() -> QObject * { return new Klass; }, true});
