#pragma once
// The intermediate-level window over a small fixture of its own for its by-title path:
// family groups and families, titles in three blocks with their subjects, the access
// lines and the questionnaire's statements.

#include <QFile>
#include <QStringList>

#include "data/enlace_impresion.h"
#include "platform/printtarget.h"
#include "vocational/medio_prueba.h"

// A subjects block: the title, five jobs, the modules heading, modules from entry 7.
inline QByteArray bloque(const char* titulo, QStringList puestos, QStringList modulos) {
  QStringList e = puestos;
  while (e.size() < 5) e << QString();
  e << QStringLiteral("-Módulos profesionales");
  e += modulos;
  while (e.size() < 25) e << QString();
  QByteArray b = L1(titulo) + "\r\n";
  for (const QString& s : e) b += s.toLatin1() + "\r\n";
  return b;
}

// The fixture's fp2 lines: families 1 Agraria, 2 Hostelería, 3 Sanidad, 4 Vacía (no
// titles), 5 |Cerámica (second block from line 10), 6 !Deportivas (third block, line 12).
inline const char* const kFp2[] = {"-Agraria",   "Jardinería", "Forestal",   "-Hostelería", "Cocina",    "-Sanidad",
                            "Farmacia",   "-Vacía",     "-|Cerámica", "|Alfarería",  "-!Deportivas", "!Fútbol"};

class TitulosMedio : public VentanaMedio {
 protected:
  void masDatos() override {
    QByteArray fp2, asigna;
    for (const char* t : kFp2) {
      fp2 += L1(t) + "\r\n";
      const QString s = QString::fromUtf8(t);
      if (s.startsWith(QLatin1Char('-')))
        asigna += bloque(t, {}, {});
      else if (s == QStringLiteral("Jardinería"))
        asigna += bloque(t, {"Jardinero", "Viverista", "Florista"}, {"Botanica", "Riego", "Flores"});
      else if (s == QStringLiteral("Farmacia"))
        asigna += bloque(t, {"Auxiliar de farmacia"}, {"", "Dispensacion"});
      else
        asigna += bloque(t, {"Puesto"}, {"Modulo"});
    }
    datos.escribir("cas/fp2", fp2);
    datos.escribir("cas/asignagm", asigna);
    datos.escribir("cas/informa_l", LineasL1({"05 PMAR", "13  Acceso al Grado Medio", "13-Graduado en ESO",
                                            "22-Prueba de artes", "23-Prueba deportiva"}));
    datos.escribir("cas/cuesgm", LineasL1({"Área 1", "Área 2", "Área 3", "Área 4", "Área 5", "Área 6", "Área 7",
                                         "Área 8", "Área 9", "Área 10", "Prefiero buscar centros en el mapa",
                                         "10Me gusta el campo", "13Me gusta cocinar lo que cultivo",
                                         "30Me gusta la cocina", "00Me gusta el deporte", "20Nada que ver"}));
    // Statement 1 leads to Jardinería and Forestal, 2 to Jardinería, Cocina and
    // Farmacia, 3 to Cocina, 4 to Fútbol; 5 to nothing.
    datos.escribir("datfpmphp", LineasL1({"0;0;0;0;0;0;0", "0;0;0;1;1;2;0", "0;0;0;1;1;0;0", "0;0;0;0;0;0;0",
                                        "0;0;0;2;3;2;0", "0;0;0;0;0;0;0", "0;0;0;3;2;0;0", "0;0;0;0;0;0;0",
                                        "0;0;0;0;0;0;0", "0;0;0;4;0;0;0", "0;0;0;0;0;0;0", "0;0;0;5;4;0;0"}));
    // Groups: 1 = Agraria + Hostelería (then the last family), 6 = Vacía (then the
    // families of the later blocks), 3 = Sanidad.
    QFile f(datos.ruta("cas/familias"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QList<QByteArray> fam = f.readAll().split('\n');
    f.close();
    const char* grupos[] = {"0102  Campo y cocina", "000000Grupo 2", "03    Salud", "000000Grupo 4", "000000Grupo 5",
                            "04    Artes",          "000000Grupo 7", "000000Grupo 8", "000000Grupo 9"};
    for (int g = 0; g < 9; ++g) fam[29 + g] = L1(grupos[g]) + "\r";
    datos.escribir("cas/familias", fam.join('\n'));
    if (!lu1.isEmpty()) datos.escribir("lu1", lu1);
  }

  // The places tables: Huesca teaches Jardinería and Cocina, Jaca Jardinería, Madrid
  // Fútbol; Farmacia is taught nowhere.
  void crearTitulos(const QByteArray& gm = "2;2;5\r\n1;5\r\n1;2\r\n0\r\n1;3\r\n1;12\r\n0\r\n1;3\r\n1;2\r\n1;5\r\n1;2\r\n1;5\r\n") {
    crear(gm);
  }

  // Opens title `fila` of family row `familia` of group `grupo` (rows from 0).
  void abrirTitulo(int grupo, int familia, int fila) {
    Form3->botTit2Click(Form3);
    ClicFila(Form3->ListPreFam, grupo);
    ClicFila(Form3->ListPreFam, familia);
    ClicFila(Form3->ListTit, fila);
  }

  QByteArray lu1;
};

// The same window and tables with every printout recorded in `destino`.
class TitulosMedioImpresos : public TitulosMedio {
 protected:
  void SetUp() override {
    TitulosMedio::SetUp();
    FijarDestinoImpresion(&destino);
  }
  void TearDown() override {
    FijarDestinoImpresion(nullptr);
    TitulosMedio::TearDown();
  }
  platform::RecordingTarget destino;
};

