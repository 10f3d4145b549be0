#pragma once
// What the suites of the intermediate-level window share: the windows created as start-up
// creates them over the small data folder with places in Aragón (Huesca, Teruel,
// Zaragoza), Catalonia's districts and Madrid's zones, and readers of its lists and grid.

#include <gtest/gtest.h>

#include <QFile>
#include <QTest>

#include "data/enlace.h"
#include "platform/listbox.h"
#include "platform/stringgrid.h"
#include "platform/timer.h"
#include "shell/arranque.h"
#include "support/datos_prueba.h"
#include "support/listas_fp.h"
#include "support/raton.h"
#include "support/servicios_falsos.h"
#include "support/ventanas.h"
#include "vocational/medio.h"

using platform::TimerClock;

class VentanaMedio : public PruebaDeVentanas {
 protected:
  // The windows created as start-up does it, over the fixture folder with places in
  // Aragón (Huesca, Teruel, Zaragoza), Catalonia's districts and Madrid's zones.
  void crear(const QByteArray& lugaresGM =
                 "2;2;4\r\n1;4\r\n1;2\r\n0\r\n1;2\r\n1;4\r\n0\r\n1;2\r\n1;2\r\n1;4\r\n1;2\r\n1;4\r\n") {
    QFile f(datos.ruta("comunida"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QByteArray regiones;
    for (int i = 0; i < 19; ++i) regiones += f.readLine();
    f.close();
    datos.escribir("comunida", regiones + L1("02Huesca\r\n02Teruel\r\n02Zaragoza\r\n09Barcelona\r\n09Girona\r\n"
                                             "13Madrid\r\n13Madrid Sur\r\n"));
    datos.escribir("lu1", LugarFP('6', "Huesca", "IES Pirámide") + LugarFP('6', "Huesca", "IES Sierra de Guara") +
                              LugarFP('6', "Jaca", "IES Domingo Miral") + LugarFP('I', "Teruel", "IES Vega del Turia"));
    datos.escribir("lu2", LugarFP('H', "Madrid", "IES San Isidro", 'a') + LugarFP('8', "Getafe", "IES Laguna", 'b') +
                              LugarFP('D', "Badajoz", "IES Zurbarán"));
    datos.escribir("lu3", LugarFP('7', "Sevilla", "IES Murillo"));
    datos.escribir("lu4", LugarFP('1', "Alicante", "IES Jorge Juan") + LugarFP('A', "Terrassa", "Institut T", 'k') +
                              LugarFP('5', "Barcelona", "Institut Barna", 'K') +
                              LugarFP('5', "Barcelona", "Institut Eixample", 'P'));
    // lu1 (4 rows), lu2 (3), lu3 (1), lu4 (4).
    datos.escribir("datluggmphp", lugaresGM);
    datos.escribir("datluggsphp", "0\r\n0\r\n0\r\n1;2\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n");
    masDatos();
    IniciarEnlace(datos.programa());
    NombreCentro = QStringLiteral("  IES Prueba (Teruel) ");
    ASSERT_TRUE(CrearVentanas());
    ASSERT_TRUE(Form3);
    ASSERT_TRUE(falsos.mensajes.isEmpty()) << falsos.mensajes.join("\n").toStdString();
  }

  // The by-place path on region r of the fixture mask ((x + y) mod 20).
  void porLugarEnRegion(int r) {
    Form3->botLug2Click(Form3);
    Form3->mapaMouseMove({}, 1, r - 1);
    Form3->mapaClick(Form3->mapa);
  }

  // Further files a suite writes before start-up.
  virtual void masDatos() {}

  void abrir() { platform::App::instancia().mostrar(Form3); }
  static QPoint pos(QWidget* w) { return w->pos(); }

};
