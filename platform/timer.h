#pragma once
// Timers with Enabled and Interval properties, switching Enabled on a running timer does
// not restart it, interval 0 means no ticks, changing the interval of a running timer
// restarts its count.
//
// A handler that knows its next ticks would do nothing can let the timer sleep through
// them (dormir); the skipped ticks stay on the timer's pace, the handler runs them on the
// tick that wakes it (saltados) and despertar() brings the pace back at once when
// something outside the timer changed.
//
// All timers run on one clock. The real clock wraps QTimer; the manual clock (tests)
// fires due timers in time order when advanced by hand.

#include <QObject>
#include <functional>
#include <vector>

class QTimer;

namespace platform {

class Timer;

class TimerClock {
 public:
  static TimerClock& instancia();
  // Switches every timer, present and future, to the manual clock (tests) or back.
  void usarManual(bool manual);
  bool manual() const { return manual_; }
  // Manual clock: moves time forward by ms, firing due timers in time order. Handlers
  // may switch timers on and off; the new state is read after each tick.
  void avanzar(int ms);
  qint64 ahora() const { return ahora_; }
  // Milliseconds on this clock: the manual time, or a monotonic count on the real clock.
  qint64 reloj() const;
  // Stops every timer (before the program releases its tables).
  void pararTodos();

 private:
  friend class Timer;
  void registrar(Timer* t);
  void quitar(Timer* t);
  bool manual_ = false;
  qint64 ahora_ = 0;
  std::vector<Timer*> timers_;
};

class Timer : public QObject {
  Q_OBJECT
 public:
  explicit Timer(QObject* parent = nullptr);
  // A timer with its design values: name, interval and whether it starts switched on.
  Timer(QObject* parent, const char* nombre, int intervalo, bool activo = false);
  ~Timer() override;

  bool Enabled() const { return enabled_; }
  void setEnabled(bool on);
  int Interval() const { return interval_; }
  void setInterval(int ms);

  // From its handler: the next `ticks` ticks do not fire; the one after them fires at its
  // usual moment, with saltados() telling how many were skipped before it.
  void dormir(int ticks);
  bool dormido() const { return dormidos_ > 0; }
  // In the handler: the ticks skipped since the one before.
  int saltados() const { return saltados_; }
  // Ends a sleep: returns how many of the skipped ticks were already due (the caller runs
  // them), and the rest fire at their usual moments again.
  int despertar();

  // The handler (OnTimer); the signal fires too.
  std::function<void()> OnTimer;

 signals:
  void timeout();

 private:
  friend class TimerClock;
  void arrancar();
  void detener();
  void disparar();
  void cambiarReloj();
  bool enabled_ = true;
  int interval_ = 1000;
  QTimer* real_ = nullptr;
  // The real timer waits for another span than the interval once (a sleep, or the rest
  // of a tick after a wake): back to the interval when it fires.
  void esperarReal(qint64 ms);
  qint64 vence_ = 0;  // manual clock: when the next tick is due
  bool corriendo_ = false;
  qint64 ultimo_ = 0;    // when the last tick fired (TimerClock::reloj)
  int dormidos_ = 0;     // ticks skipped by the sleep going on
  int saltados_ = 0;     // ticks skipped before the one firing now
  bool unaEspera_ = false;
};

}  // namespace platform
