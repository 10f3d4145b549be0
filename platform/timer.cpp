/*
 * Implements the one clock and its timers: each Timer registers itself with the single TimerClock
 * when built and leaves it when destroyed. On the real clock a running Timer makes a QTimer child
 * on first start, whose timeout calls disparar; on the manual clock a Timer only keeps vence_, and
 * avanzar fires it. Sleeping and waking measure from ultimo_, set each time a tick fires, so
 * skipped ticks keep the timer's pace.
 */
#include "platform/timer.h"

#include <QElapsedTimer>
#include <QTimer>
#include <algorithm>

namespace platform {

TimerClock& TimerClock::instancia() {
  static TimerClock c;
  return c;
}

qint64 TimerClock::reloj() const {
  if (manual_) return ahora_;
  // Started on the first call, so the real count runs from that moment, not from program start.
  static QElapsedTimer real = [] {
    QElapsedTimer t;
    t.start();
    return t;
  }();
  return real.elapsed();
}

void TimerClock::registrar(Timer* t) { timers_.push_back(t); }

void TimerClock::quitar(Timer* t) { timers_.erase(std::remove(timers_.begin(), timers_.end(), t), timers_.end()); }

void TimerClock::usarManual(bool manual) {
  if (manual == manual_) return;
  // Every timer stops on the old clock and restarts on the new one, so it is scheduled afresh
  // there (vence_ from ahora_, or its QTimer).
  for (Timer* t : timers_) t->detener();
  manual_ = manual;
  for (Timer* t : timers_) t->arrancar();
}

void TimerClock::pararTodos() {
  for (Timer* t : timers_) t->setEnabled(false);
}

void TimerClock::avanzar(int ms) {
  const qint64 fin = ahora_ + ms;
  // The earliest due timer is searched again after every tick, because a handler may switch timers
  // on or off or change their intervals.
  for (;;) {
    Timer* proximo = nullptr;
    for (Timer* t : timers_)
      if (t->corriendo_ && t->vence_ <= fin && (!proximo || t->vence_ < proximo->vence_)) proximo = t;
    if (!proximo) break;
    ahora_ = proximo->vence_;
    // Set before firing, so a handler that calls dormir overwrites it from ultimo_.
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
  dormidos_ = 0;
  unaEspera_ = false;
  if (real_) real_->stop();
}

void Timer::esperarReal(qint64 ms) {
  if (!real_) return;
  unaEspera_ = true;
  real_->start(int(std::max<qint64>(0, ms)));
}

void Timer::dormir(int ticks) {
  if (!corriendo_ || ticks <= 0 || interval_ <= 0) return;
  dormidos_ = ticks;
  TimerClock& c = TimerClock::instancia();
  if (c.manual()) {
    // With ultimo_ 1000, interval 100 and 3 ticks, the next tick is due at 1400: those at 1100,
    // 1200 and 1300 are skipped.
    vence_ = ultimo_ + qint64(ticks + 1) * interval_;
    return;
  }
  // From the moment this tick fired, not from now: the handler's own time is not added.
  esperarReal(ultimo_ + qint64(ticks + 1) * interval_ - c.reloj());
}

int Timer::despertar() {
  if (!corriendo_ || dormidos_ <= 0) return 0;
  TimerClock& c = TimerClock::instancia();
  const qint64 ahora = c.reloj();
  // With ultimo_ 1000, interval 100, 5 ticks asleep and the clock at 1250, two are due and the
  // next tick comes at 1300.
  const int vencidos = int(std::min<qint64>(dormidos_, (ahora - ultimo_) / interval_));
  const qint64 siguiente = ultimo_ + qint64(vencidos + 1) * interval_;
  dormidos_ = 0;
  if (c.manual())
    vence_ = siguiente;
  else
    esperarReal(siguiente - ahora);
  return vencidos;
}

void Timer::disparar() {
  if (!corriendo_) return;
  TimerClock& c = TimerClock::instancia();
  ultimo_ = c.reloj();
  saltados_ = dormidos_;
  dormidos_ = 0;
  // After a one-off wait the QTimer goes back to the plain interval.
  if (unaEspera_ && real_) {
    unaEspera_ = false;
    real_->start(interval_);
  }
  if (OnTimer) OnTimer();
  // Cleared after the handler, so saltados() is only meaningful inside OnTimer.
  saltados_ = 0;
  emit timeout();
}

}  // namespace platform
