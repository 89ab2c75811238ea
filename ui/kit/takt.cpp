#include "ui/kit/takt.h"

#include <QTimer>

#include <algorithm>
#include <vector>

namespace ui {

namespace {

struct Simulering {
  long long nu = 0;
  std::vector<Takt *> takter;
};

Simulering *simulering = nullptr;

} // namespace

Takt::Takt(int ms, QObject *parent) : QObject(parent), ms_(ms) {
  if (simulering) {
    nasta_ = simulering->nu + ms;
    simulering->takter.push_back(this);
    return;
  }
  timer_ = new QTimer(this);
  timer_->setInterval(ms);
  connect(timer_, &QTimer::timeout, this, &Takt::tick);
  timer_->start();
}

Takt::~Takt() {
  if (simulering) std::erase(simulering->takter, this);
}

void Takt::stoppa() {
  gar_ = false;
  if (timer_) timer_->stop();
}

namespace testing {

SimuleradTid::SimuleradTid() { simulering = new Simulering; }

SimuleradTid::~SimuleradTid() {
  delete simulering;
  simulering = nullptr;
}

void SimuleradTid::ga(int ms) {
  const long long slut = simulering->nu + ms;
  for (;;) {
    // Looked up afresh after every tick: a tick may close its window.
    Takt *forst = nullptr;
    for (Takt *t : simulering->takter)
      if (t->gar_ && t->nasta_ <= slut && (!forst || t->nasta_ < forst->nasta_)) forst = t;
    if (!forst) break;
    simulering->nu = forst->nasta_;
    forst->nasta_ += std::max(1, forst->ms_);
    emit forst->tick();
  }
  simulering->nu = slut;
}

} // namespace testing

} // namespace ui
