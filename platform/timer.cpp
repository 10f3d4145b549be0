#include "platform/timer.h"

#include <QTimer>
#include <algorithm>

namespace platform {

TimerClock& TimerClock::instancia() {
  static TimerClock c;
  return c;
}

void TimerClock::registrar(Timer* t) { timers_.push_back(t); }

void TimerClock::quitar(Timer* t) { timers_.erase(std::remove(timers_.begin(), timers_.end(), t), timers_.end()); }

void TimerClock::usarManual(bool manual) {
  if (manual == manual_) return;
  for (Timer* t : timers_) t->detener();
  manual_ = manual;
  for (Timer* t : timers_) t->arrancar();
}

void TimerClock::pararTodos() {
  for (Timer* t : timers_) t->setEnabled(false);
}

void TimerClock::avanzar(int ms) {
  const qint64 fin = ahora_ + ms;
  for (;;) {
    Timer* proximo = nullptr;
    for (Timer* t : timers_)
      if (t->corriendo_ && t->vence_ <= fin && (!proximo || t->vence_ < proximo->vence_)) proximo = t;
    if (!proximo) break;
    ahora_ = proximo->vence_;
    proximo->vence_ = ahora_ + proximo->interval_;
    proximo->disparar();
  }
  ahora_ = fin;
}

Timer::Timer(QObject* parent) : QObject(parent) {
  TimerClock::instancia().registrar(this);
  arrancar();
}

Timer::Timer(QObject* parent, const char* nombre, int intervalo, bool activo)
    : QObject(parent), enabled_(activo), interval_(intervalo < 0 ? 0 : intervalo) {
  setObjectName(QString::fromLatin1(nombre));
  TimerClock::instancia().registrar(this);
  arrancar();
}

Timer::~Timer() {
  detener();
  TimerClock::instancia().quitar(this);
}

void Timer::setEnabled(bool on) {
  if (on == enabled_) return;
  enabled_ = on;
  if (on)
    arrancar();
  else
    detener();
}

void Timer::setInterval(int ms) {
  if (ms < 0) ms = 0;
  if (ms == interval_) return;
  interval_ = ms;
  detener();
  arrancar();
}

void Timer::arrancar() {
  if (!enabled_ || interval_ <= 0) return;
  corriendo_ = true;
  TimerClock& c = TimerClock::instancia();
  if (c.manual()) {
    vence_ = c.ahora() + interval_;
    return;
  }
  if (!real_) {
    real_ = new QTimer(this);
    real_->setTimerType(Qt::PreciseTimer);
    connect(real_, &QTimer::timeout, this, &Timer::disparar);
  }
  real_->start(interval_);
}

void Timer::detener() {
  corriendo_ = false;
  if (real_) real_->stop();
}

void Timer::disparar() {
  if (!corriendo_) return;
  if (OnTimer) OnTimer();
  emit timeout();
}

}  // namespace platform
