// The program itself on a real X server (Xvfb): a missing-file message raised while the
// splash is up must be on the screen as the message box drew it, text and all.

#include <gtest/gtest.h>

#include <QColor>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QThread>

#include "support/datos_prueba.h"
#include "support/herramientas.h"
#include "support/pantalla_x.h"

TEST(MensajeEnPantalla, UnFicheroQueFaltaDuranteElSplashSeLeeEnLaPantalla) {
  const QString falta = HerramientaQueFalta({"Xvfb", "xwininfo"});
  if (!falta.isEmpty()) SALTAR_SIN_HERRAMIENTA(falta.toStdString() + " is not installed");

  // The program beside a data folder without carreranb, read while the splash is up.
  DatosPrueba datos;
  datos.borrar(QStringLiteral("cas/carreranb"));
  const QString programa = CopiarPrograma(datos.programa(), false);
  ASSERT_FALSE(programa.isEmpty());

  const ServidorX servidor;
  if (servidor.display().isEmpty()) SALTAR_SIN_HERRAMIENTA("Xvfb did not start");

  const QProcessEnvironment entorno = EntornoX(servidor.display());
  ProcesoVivo sendara;
  sendara.p.setProcessEnvironment(entorno);
  sendara.p.start(programa, {});
  ASSERT_TRUE(sendara.p.waitForStarted(10000));

  // The message box: the program's small window titled "Sendara" (the splash is larger),
  // once it is mapped at its own size (a window only just created is 100 x 30 and unmapped).
  static const QRegularExpression linea(
      QStringLiteral(R"((0x[0-9a-f]+) "Sendara": \("sendara" "Sendara"\)\s+(\d+)x(\d+)\+(-?\d+)\+(-?\d+))"));
  QString id;
  QRect caja;
  QElapsedTimer reloj;
  reloj.start();
  while (caja.isEmpty() && reloj.elapsed() < 120000 && sendara.p.state() == QProcess::Running) {
    QThread::msleep(200);
    const QString arbol = QString::fromLocal8Bit(
        EjecutarHerramienta(QStringLiteral("xwininfo"), {QStringLiteral("-root"), QStringLiteral("-children")}, entorno));
    for (auto it = linea.globalMatch(arbol); it.hasNext() && caja.isEmpty();) {
      const auto m = it.next();
      if (m.captured(2).toInt() >= 600) continue;
      const QRect r = RectanguloVisible(m.captured(1), entorno, 0);
      if (!r.isEmpty() && r.width() < 600) {
        id = m.captured(1);
        caja = r;
      }
    }
  }
  ASSERT_FALSE(caja.isEmpty()) << "no message box appeared; the program is "
                               << (sendara.p.state() == QProcess::Running ? "running" : "gone");
  QThread::msleep(1000);  // time to paint
  caja = RectanguloVisible(id, entorno, 10);
  ASSERT_FALSE(caja.isEmpty()) << "the message box went away";

  // What the screen shows there is what the box drew: not a black or empty rectangle.
  const QImage pantalla = CapturaPantallaX(datos.programa(), entorno).copy(caja);
  const QImage propia = CapturaVentanaX(id, datos.programa(), entorno);
  ASSERT_EQ(propia.size(), caja.size());
  QSet<QRgb> colores;
  int oscuros = 0;
  for (int y = 0; y < propia.height(); ++y)
    for (int x = 0; x < propia.width(); ++x) {
      const QRgb c = propia.pixel(x, y);
      colores.insert(c);
      if (qGray(c) < 100) ++oscuros;
    }
  EXPECT_GT(colores.size(), 2);  // text on a background
  EXPECT_GT(oscuros, 50);
  EXPECT_TRUE(pantalla == propia) << "the screen does not show the message box's text";
}
