// The arts files read without a window (introduction, specialities or categories, places
// of music, dance and drama) and the job-insertion table with its refusals.

#include <gtest/gtest.h>

#include "data/enlace.h"
#include "data/enlace_artes.h"
#include "data/enlace_insercion.h"
#include "support/datos_prueba.h"

namespace {

// Trailing blanks of the padded lines do not matter to these checks.
QStringList sinBlancos(const QStringList& ls) {
  // Strips the trailing blanks of each line so lists can be compared as plain text.
  QStringList r;
  for (const QString& l : ls) r << platform::TrimRightPas(l);
  return r;
}

// Names 19 regions with a two-digit code in front, for example "01Región 1". The music test shows
// that code dropped from the names it prints.
class Artes : public PruebaConDatos {
 protected:
  void SetUp() override {
    PruebaConDatos::SetUp();
    NumComunidades = 19;
    for (int r = 1; r <= 19; ++r)
      (*Comunidades)[r] = QStringLiteral("%1Región %2").arg(r, 2, 10, QLatin1Char('0')).arg(r);
  }
  // Writes the bytes as the art's file in the cas folder, reads it and returns the line count the
  // reading left.
  int leer(TipoArte t, const QByteArray& bytes) {
    datos.escribir(QStringLiteral("cas/") + FicheroArte(t), bytes);
    LeerArte(t, datos.ruta(QStringLiteral("cas/")));
    return LineasDeArte(t);
  }
};

// Everything before the first "f1" line is introduction and the lines between it and "f2" are
// specialities; n counts all eight lines, marks included, and no message is raised.
TEST_F(Artes, LaIntroduccionAcabaAntesDeLaPrimeraMarcaF1) {
  const int n = leer(TipoArte::Danza, LineasL1({"Danza", "Estudios de cuatro años", "f1 especialidades", "Coreografía",
                                              "Pedagogía", "f2", "Madrid: CSD", "f1"}));
  EXPECT_EQ(n, 8);
  EXPECT_EQ(sinBlancos(IntroduccionArte(n)), QStringList({"Danza", "Estudios de cuatro años"}));
  EXPECT_EQ(sinBlancos(EspecialidadesArte(n)), QStringList({"Coreografía", "Pedagogía"}));
  // Dance places: every line after "f2" as it is (the second "f1" too).
  EXPECT_EQ(sinBlancos(LugaresArte(TipoArte::Danza, n)), QStringList({"Madrid: CSD", "f1"}));
  EXPECT_TRUE(falsos.mensajes.isEmpty());
}

// Each category line carries a two-digit prefix that is dropped. The stale values, last category 7
// and a name in slot 3, must both be replaced: the index becomes 16 and slot 3 holds "Categoría
// 3".
TEST_F(Artes, LasDiecisieteCategoriasPlasticasDesdeElTercerCaracter) {
  QByteArray b = LineasL1({"Artes plásticas", "f1"});
  for (int k = 0; k < 17; ++k)
    b += L1(QStringLiteral("%1Categoría %2").arg(k, 2, 10, QLatin1Char('0')).arg(k).toUtf8()) + "\n";
  b += LineasL1({"f2", "01EA de Sevilla         954000000 0001021216", "Sevilla (Sevilla)"});
  const int n = leer(TipoArte::Plasticas, b);
  CategoriasArtes[3] = QStringLiteral("de otra vista");
  UltimaCategoriaArtes = 7;
  const QStringList c = sinBlancos(CategoriasPlasticas(n));
  EXPECT_EQ(UltimaCategoriaArtes, 16);
  ASSERT_EQ(c.size(), 17);
  EXPECT_EQ(c.front(), QStringLiteral("Categoría 0"));
  EXPECT_EQ(c.back(), QStringLiteral("Categoría 16"));
  EXPECT_EQ(platform::TrimRightPas(CategoriasArtes[3]), QStringLiteral("Categoría 3"));
}

// A lone region code gives a region heading. A school line gives the school and then its address
// on its own line. Code 03 gives both. The address at the third character and the out-of-range
// code 99 give nothing, nor does a line with neither.
TEST_F(Artes, MusicaCabecerasDeRegionYEscuelasConSuDireccion) {
  const int n = leer(TipoArte::Musica, LineasL1({"Música", "f1", "Composición", "f2",
                                               "01",                                  // region only
                                               "  CSM de Málaga http://www.csm.es",   // school only
                                               "  x http://no.es",                    // http at 5: school
                                               "03CONSMUPA http://www.consmupa.com",  // both
                                               "  http://corto.es",                   // http at 3: nothing
                                               "99Fuera de rango", "texto sin nada"}));
  EXPECT_EQ(sinBlancos(LugaresArte(TipoArte::Musica, n)),
            QStringList({"- Región 1", "  CSM de Málaga", "http://www.csm.es", "  x", "http://no.es", "- Región 3",
                         "  CONSMUPA", "http://www.consmupa.com"}));
}

// The digits after the phone choose the categories named in the lines above the schools: "123x5"
// lists the first three. A number past those read gives an empty line, not the stale "Diseño
// Gráfico" left in slot 8.
TEST_F(Artes, DramaCategoriasPorCifraTelefonoYDireccion) {
  const int n =
      leer(TipoArte::Dramatico,
           LineasL1({"Arte dramático", "f1", "Dirección", "f2", "ESCUELAS", " - especialidades:", " Dirección",
                   " Dramaturgia", " Escenografía", " Textual", " Gestual", " Musical", " Objetos",
                   "-RESAD Madrid            910000000      123x5", "http://www.resad.es",
                   "-ESAD Sin categorías     954000000       12", "-ESAD Ocho y nueve       968000000      89"}));
  CategoriasArtes[8] = QStringLiteral("Diseño Gráfico");  // left by the plastic-arts view
  EXPECT_EQ(sinBlancos(LugaresArte(TipoArte::Dramatico, n)),
            QStringList({"-RESAD Madrid            - especialidades:", "   Dirección", "   Dramaturgia",
                         "   Escenografía", "Tel. 910000000", "http://www.resad.es", "",
                         "-ESAD Sin categorías     - especialidades:", "Tel. 954000000",
                         "-ESAD Ocho y nueve       - especialidades:", "", "", "Tel. 968000000"}));
  EXPECT_EQ(platform::TrimRightPas(CategoriasArtes[7]), QStringLiteral("Objetos"));
}

// A missing file must reset a count left by an earlier reading, here 40, to zero and raise exactly
// one message naming the file. A file with no "f1", with "f2" before "f1", or an empty one also
// counts as zero lines and adds no further message.
TEST_F(Artes, FicheroAusenteOSinMarcasCuentaComoVacio) {
  // A count left by an earlier reading must not list another page's lines.
  NumLineasMusica = 40;
  (*LineasTrabajo)[1] = QStringLiteral("línea de otra página");
  LeerArte(TipoArte::Musica, datos.ruta(QStringLiteral("cas/")));
  EXPECT_EQ(NumLineasMusica, 0);
  ASSERT_EQ(falsos.mensajes.size(), 1);
  EXPECT_EQ(falsos.mensajes.front(), QStringLiteral("Faltan ficheros (") + datos.ruta(QStringLiteral("cas/musica")) +
                                         QStringLiteral("). Vuelva a instalar el programa"));
  EXPECT_TRUE(IntroduccionArte(NumLineasMusica).isEmpty());
  EXPECT_TRUE(LugaresArte(TipoArte::Musica, NumLineasMusica).isEmpty());

  for (const QByteArray& roto : {LineasL1({"Sin marcas", "f2", "x"}), LineasL1({"f2 antes", "f1", "x"}), QByteArray()}) {
    EXPECT_EQ(leer(TipoArte::Danza, roto), 0) << roto.constData();
    EXPECT_TRUE(EspecialidadesArte(0).isEmpty());
  }
  EXPECT_EQ(falsos.mensajes.size(), 1);
}

// ---------------------------------------------------------------------------
// Job insertion
// ---------------------------------------------------------------------------

QString linea(const char* grado, const char* cifras) {
  // Pads the grade name to 39 characters so the figures start in the same column on every line.
  return QString::fromUtf8(grado).leftJustified(39) + QString::fromUtf8(cifras);
}

// The shipped layout: titles, 20 best, heading, 20 worst.
QStringList tablaCompleta() {
  // Forty-two lines: the title row, 20 best grades, the heading and 20 worst grades.
  QStringList t{QStringLiteral("Grado                                  Ind. Sueldo %Emp %Uni")};
  for (int k = 1; k <= 20; ++k) t << linea("Mejor", "98,1 34.500 95,2 93,8");
  t << QStringLiteral("Los 20 grados con menor inserción");
  for (int k = 1; k <= 20; ++k) t << linea("Peor", "54,8 21.300 74,1 52,6");
  return t;
}

// The title row and the heading get no position. The best grades are numbered 1 to 20 and the
// worst 81 to 100. Each data row splits into position, padded name and four figures.
TEST(Insercion, PosicionesYColumnasDeLaTabla) {
  const QVector<QStringList> f = FilasInsercion(tablaCompleta());
  ASSERT_EQ(f.size(), 42);
  EXPECT_EQ(f[0][0], QString());
  EXPECT_EQ(f[0][3], QStringLiteral("Sueldo"));
  EXPECT_EQ(f[1], QStringList({"1", QString::fromUtf8("Mejor").leftJustified(39), "98,1", "34.500", "95,2", "93,8"}));
  EXPECT_EQ(f[20][0], QStringLiteral("20"));
  EXPECT_EQ(f[21][0], QString());
  EXPECT_EQ(f[21][1], QStringLiteral("Los 20 grados con menor inserción"));
  EXPECT_EQ(f[22][0], QStringLiteral("81"));
  EXPECT_EQ(f[41][0], QStringLiteral("100"));
}

// Rows 3 to 5 are reported and keep only their position, with every other column blank. The short
// row 2 is not rejected: its two figures stay and the last two columns are empty.
TEST(Insercion, CifrasMalFormadasSeRechazanYLasQueFaltanQuedanVacias) {
  QStringList t = tablaCompleta();
  t[2] = linea("Corta", "98,1 34.500");               // the missing columns stay empty
  t[3] = linea("Letras", "9x,1 34.500 95,2 93,8");    // not a figure
  t[4] = linea("Corrida", "98,1 34.5000 95,2 93,8");  // runs into the separator
  t[5] = linea("Negativa", "-8,1 34.500 95,2 93,8");
  QList<int> rechazadas;
  const QVector<QStringList> f = FilasInsercion(t, &rechazadas);
  EXPECT_EQ(rechazadas, QList<int>({3, 4, 5}));
  EXPECT_EQ(f[2], QStringList({"2", QString::fromUtf8("Corta").leftJustified(39), "98,1", "34.500", "", ""}));
  for (int r : rechazadas) EXPECT_EQ(f[r], QStringList({QString::number(r), "", "", "", "", ""}));
}

// Each missing file raises its own message, two in all, and the first names the insertion file's
// path. Then 60 lines are written, and only the first 50 are kept, each trimmed of spaces, tabs
// and carriage returns.
TEST_F(Artes, InsercionAusenteMasDeCincuentaLineasYTextoAusente) {
  RutaDatos = datos.datos();
  const QString ruta = CarpetaEstadisticas() + QStringLiteral("insercion");
  EXPECT_TRUE(LeerLineasRecortadas(ruta).isEmpty());
  EXPECT_TRUE(LeerTextoInsercion(CarpetaEstadisticas() + QStringLiteral("resins")).isEmpty());
  ASSERT_EQ(falsos.mensajes.size(), 2);
  EXPECT_TRUE(falsos.mensajes[0].contains(ruta));

  QByteArray b;
  for (int k = 1; k <= 60; ++k) b += "  \t" + QByteArray::number(k) + " \r\n";
  datos.escribir(QStringLiteral("pdf/est/insercion"), b);
  const QStringList l = LeerLineasRecortadas(ruta);
  ASSERT_EQ(l.size(), 50);
  EXPECT_EQ(l.front(), QStringLiteral("1"));
  EXPECT_EQ(FilasInsercion(l).size(), 50);
}

}  // namespace
