#pragma once
// Timers with Enabled and Interval properties, switching Enabled on a running timer does
// not restart it, interval 0 means no ticks, changing the interval of a running timer
// restarts its count.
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
  qint64 vence_ = 0;  // manual clock: when the next tick is due
  bool corriendo_ = false;
};

}  // namespace platform
