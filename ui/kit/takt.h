// A repeating tick for the windows that tidy typed text at intervals (the
// result boxes of drax, resultfix's word completion). It runs on a QTimer,
// unless a test has made a testing::SimuleradTid: then every Takt made while
// it lives follows simulated time, which the test moves on itself, so typing
// at a person's pace needs no real waiting.
#pragma once

#include <QObject>

class QTimer;

namespace ui {

namespace testing {
class SimuleradTid;
}

class Takt : public QObject {
  Q_OBJECT
public:
  // Ticks every `ms` milliseconds from now on.
  Takt(int ms, QObject *parent);
  ~Takt() override;

  void stoppa();

signals:
  void tick();

private:
  friend class testing::SimuleradTid;
  QTimer *timer_ = nullptr; // absent under simulated time
  int ms_;
  long long nasta_ = 0; // simulated time of the next tick
  bool gar_ = true;
};

namespace testing {

// While one exists, new Takts run on simulated time, starting at 0.
class SimuleradTid {
public:
  SimuleradTid();
  ~SimuleradTid();
  SimuleradTid(const SimuleradTid &) = delete;
  SimuleradTid &operator=(const SimuleradTid &) = delete;

  // Moves the time on by `ms`: every running Takt ticks as often as its
  // interval passes, all of them in time order.
  void ga(int ms);
};

} // namespace testing

} // namespace ui
