// Timers with Enabled/Interval semantics on the manual clock.

#include <gtest/gtest.h>

#include <utility>

#include "platform/timer.h"

using platform::Timer;
using platform::TimerClock;

namespace {
class Temporizadores : public ::testing::Test {
 protected:
  void SetUp() override { TimerClock::instancia().usarManual(true); }
  void TearDown() override { TimerClock::instancia().usarManual(false); }
  TimerClock& reloj = TimerClock::instancia();
};
}  // namespace

TEST_F(Temporizadores, DisparaCadaIntervaloYSeApagaASiMismo) {
  Timer t;
  t.setInterval(100);
  int ticks = 0;
  t.OnTimer = [&] {
    if (++ticks == 3) t.setEnabled(false);
  };
  reloj.avanzar(99);
  EXPECT_EQ(ticks, 0);
  reloj.avanzar(1);
  EXPECT_EQ(ticks, 1);
  reloj.avanzar(1000);
  EXPECT_EQ(ticks, 3);
}

TEST_F(Temporizadores, EncenderUnoEncendidoNoLoReinicia) {
  Timer t;
  t.setInterval(100);
  int ticks = 0;
  t.OnTimer = [&] { ++ticks; };
  reloj.avanzar(60);
  t.setEnabled(true);  // already on: keeps its count
  reloj.avanzar(40);
  EXPECT_EQ(ticks, 1);
  t.setInterval(50);  // a new interval restarts the count
  reloj.avanzar(49);
  EXPECT_EQ(ticks, 1);
  reloj.avanzar(1);
  EXPECT_EQ(ticks, 2);
}

TEST_F(Temporizadores, IntervaloCeroNoDispara) {
  Timer t;
  t.setInterval(0);
  int ticks = 0;
  t.OnTimer = [&] { ++ticks; };
  reloj.avanzar(10000);
  EXPECT_EQ(ticks, 0);
}

TEST_F(Temporizadores, VariosEnOrdenDeTiempoYUnoQueEnciendeOtro) {
  Timer a, b;
  a.setInterval(200);
  b.setEnabled(false);
  b.setInterval(100);
  QStringList orden;
  const qint64 inicio = reloj.ahora();
  a.OnTimer = [&] {
    orden << QStringLiteral("a%1").arg(reloj.ahora() - inicio);
    a.setEnabled(false);
    b.setEnabled(true);
  };
  b.OnTimer = [&] { orden << QStringLiteral("b%1").arg(reloj.ahora() - inicio); };
  reloj.avanzar(450);
  EXPECT_EQ(orden, QStringList({"a200", "b300", "b400"}));
  reloj.pararTodos();
  reloj.avanzar(1000);
  EXPECT_EQ(orden.size(), 3);
}

// A sleep skips ticks without moving the pace: the tick after it, and those after a wake,
// fire at the moments a timer that never slept fires them.
TEST_F(Temporizadores, DormirSaltaTicksSinMoverElPasoYDespertarLoRecupera) {
  Timer t;
  t.setInterval(100);
  const qint64 inicio = reloj.ahora();
  QStringList ticks;
  int dormir = 0;
  t.OnTimer = [&] {
    ticks << QStringLiteral("%1+%2").arg(reloj.ahora() - inicio).arg(t.saltados());
    t.dormir(std::exchange(dormir, 0));
  };
  dormir = 3;
  reloj.avanzar(100);  // sleeps through 200, 300, 400
  reloj.avanzar(399);
  EXPECT_TRUE(t.dormido());
  reloj.avanzar(1);
  EXPECT_EQ(ticks, QStringList({"100+0", "500+3"}));
  EXPECT_FALSE(t.dormido());

  dormir = 5;
  reloj.avanzar(100);   // 600, sleeps through 700 .. 1100
  reloj.avanzar(250);   // 850: 700 and 800 were due
  EXPECT_EQ(t.despertar(), 2);
  EXPECT_EQ(t.despertar(), 0);  // awake already
  reloj.avanzar(50);    // 900, on the old pace
  EXPECT_EQ(ticks.mid(2), QStringList({"600+0", "900+0"}));

  dormir = 2;
  reloj.avanzar(100);  // 1000, sleeps through 1100, 1200
  t.setEnabled(false);  // switching off forgets the sleep
  t.setEnabled(true);
  EXPECT_FALSE(t.dormido());
  reloj.avanzar(100);
  EXPECT_EQ(ticks.mid(4), QStringList({"1000+0", "1100+0"}));
}
