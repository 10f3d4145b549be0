// The certificate tables: loading of both files (and their refusals), the decoding of
// requirement codes, the family and certificate lookups, and the printout's lines.

#include <gtest/gtest.h>

#include "data/enlace.h"
#include "data/enlace_certificados.h"
#include "data/enlace_impresion.h"
#include "support/datos_prueba.h"

namespace {

class Certificados : public PruebaConDatos {
 protected:
  void SetUp() override {
    PruebaConDatos::SetUp();
    RutaDatos = datos.datos();
    CarpetaIdioma = QStringLiteral("cas/");
  }
  // Both files from their lines (Latin-1).
  void escribir(const QStringList& certifica, const QStringList& certificah) {
    datos.escribir(QStringLiteral("cas/certifica"), certifica.join('\n').toLatin1());
    datos.escribir(QStringLiteral("cas/certificah"), certificah.join('\n').toLatin1());
  }
  // Nine requirement kinds with the given codes ("R<j>" texts).
  static QStringList tipos(const QString& codigos) {
    QStringList r;
    for (int j = 0; j < 9; ++j) r << codigos.at(j) + QStringLiteral("R%1").arg(j + 1);
    return r;
  }
  static QStringList grupos(const QStringList& codigos) {
    QStringList r;
    for (int g = 0; g < 9; ++g) r << codigos.value(g).leftJustified(8, ' ') + QStringLiteral("Grupo %1").arg(g + 1);
    return r;
  }
};

}  // namespace

// The shipped fixture: groups, kinds, the shift of nine lines and the lookups over it.
TEST_F(Certificados, CargaLosGruposLosTiposYLasEntradas) {
  CargarCertificados();
  ASSERT_TRUE(falsos.mensajes.isEmpty()) << falsos.mensajes.join('|').toStdString();
  EXPECT_EQ(NumLineasCertifica, 6);
  EXPECT_EQ(NumLineasCertificah, 6);
  EXPECT_EQ(GruposFamiliaCert[1].codigos.str(), QStringLiteral("12      "));
  EXPECT_EQ(GruposFamiliaCert[1].nombre.str().trimmed(), QStringLiteral("Grupo uno: familias uno y dos"));
  EXPECT_EQ(RequisitosCert[3].str(), QStringLiteral("3Título de Bachiller o prueba"));  // cut to 30 bytes
  EXPECT_EQ(NombreEntradaCert(1), QStringLiteral("-Familia Uno"));
  EXPECT_EQ(NombreEntradaCert(3), QStringLiteral(" Certificado B de cocina y pastelería"));
  EXPECT_EQ(HorasCertificado(2), QStringLiteral("120"));
  // The line was cut at 90 bytes; the description is what is left from character 8.
  EXPECT_EQ(DescripcionCertificado(2, AnchoLargo),
            QStringLiteral("Guía de grupos en bicicleta por itinerarios de montaña, con una descripción larg"));
  EXPECT_EQ(FamiliasDeGrupoCert(1, 200), QVector<int>({1, 4}));
  EXPECT_EQ(FamiliasDeGrupoCert(3, 200), QVector<int>({1, 1}));  // a code listed twice
  EXPECT_EQ(FamiliasDeGrupoCert(4, 200), QVector<int>());
  EXPECT_EQ(CertificadosDeFamiliaCert(1, 200), QVector<int>({2, 3}));
  EXPECT_EQ(CertificadosDeFamiliaCert(6, 200), QVector<int>());  // a family without certificates
  EXPECT_EQ(CertificadosDeFamiliaCert(1, 1), QVector<int>({2}));
}

TEST_F(Certificados, FicheroQueFaltaAvisaYNoDejaEntradas) {
  for (const QString& nombre : {QStringLiteral("certifica"), QStringLiteral("certificah")}) {
    SCOPED_TRACE(nombre.toStdString());
    ReiniciarEstadoCompartido();
    DatosPrueba otra;
    RutaDatos = otra.datos();
    otra.borrar(QStringLiteral("cas/") + nombre);
    falsos.mensajes.clear();
    CargarCertificados();
    EXPECT_EQ(falsos.mensajes, QStringList{QStringLiteral("Faltan ficheros (") + otra.ruta(QStringLiteral("cas/") + nombre) +
                                           QStringLiteral("). Vuelva a instalar el programa")});
    EXPECT_EQ(ErrorArranque, 1);
    if (nombre == QStringLiteral("certifica")) {
      EXPECT_EQ(NumLineasCertifica, 0);
      EXPECT_TRUE(FamiliasDeGrupoCert(1, 200).isEmpty());
    } else {
      EXPECT_EQ(NumLineasCertificah, 0);
      EXPECT_TRUE(RequisitosDeEntrada(2).isEmpty());
      EXPECT_TRUE(HorasCertificado(2).isEmpty());
      EXPECT_EQ(CertificadosDeFamiliaCert(1, 200), QVector<int>({2, 3}));
    }
  }
}

// Only the nine group lines: every group is there and has no families.
TEST_F(Certificados, SoloLosGruposDejaCeroEntradas) {
  escribir(grupos({"1", "2"}), tipos(QStringLiteral("123456789")));
  CargarCertificados();
  EXPECT_EQ(NumLineasCertifica, 0);
  EXPECT_EQ(NumLineasCertificah, 0);
  EXPECT_EQ(GruposFamiliaCert[9].nombre.str().trimmed(), QStringLiteral("Grupo 9"));
  EXPECT_TRUE(FamiliasDeGrupoCert(1, 200).isEmpty());
  EXPECT_TRUE(RequisitosDeEntrada(1).isEmpty());
}

// Decoding: by code position first, then by kind; a blank position matches only blank
// kinds; a shared code yields both kinds; the printout keeps the last kind per position.
TEST_F(Certificados, DecodificaLosRequisitosPorPosicionYTipo) {
  escribir(grupos({"1"}) + QStringList{"1-F", "1 a", "1 b", "1 c", "1 d", "1 e"},
           tipos(QStringLiteral("12 4456X9")) + QStringList{"", "41 010 x", "1  010 x", "X", "", "Z9"});
  CargarCertificados();
  ASSERT_EQ(NumLineasCertificah, 6);
  struct Caso {
    int entrada;
    QStringList enPantalla, impresos;
  } casos[] = {
      {2, {"R4", "R5", "R1", "R3"}, {"R5", "R1", "R3"}},  // shared code 4, then 1, then a blank kind
      {3, {"R1", "R3", "R3"}, {"R1", "R3", "R3"}},        // blank positions match the blank kind
      {4, {"R8", "R3", "R3"}, {"R8", "R3", "R3"}},        // a short line is blank after its end
      {5, {"R3", "R3", "R3"}, {"R3", "R3", "R3"}},        // an empty line
      {6, {"R9", "R3"}, {"", "R9", "R3"}},                 // Z matches nothing
      {7, {}, {"", "", ""}},                               // no certificah line
      {0, {}, {"", "", ""}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.entrada);
    EXPECT_EQ(RequisitosDeEntrada(c.entrada), c.enPantalla);
    EXPECT_EQ(UltimoRequisitoPorPosicion(c.entrada), c.impresos);
  }
}

// A group's blank code positions take " -" lines, once per blank position.
TEST_F(Certificados, PosicionesEnBlancoTomanLineasSinCodigo) {
  escribir(grupos({"1     12"}) + QStringList{" -Sin código", "1-Uno", "1 a"}, tipos(QStringLiteral("123456789")));
  CargarCertificados();
  EXPECT_EQ(FamiliasDeGrupoCert(1, 200), QVector<int>({1, 1, 1, 1, 1, 2, 2}));
  EXPECT_EQ(FamiliasDeGrupoCert(1, 3), QVector<int>({1, 1, 1}));
  // Beyond the entries certificah has: the certificate shows no details.
  EXPECT_EQ(CertificadosDeFamiliaCert(2, 200), QVector<int>({3}));
  EXPECT_TRUE(HorasCertificado(3).isEmpty());
  EXPECT_TRUE(DescripcionCertificado(3, 90).isEmpty());
}

// More than 255 entries: entry numbers are whole numbers, not bytes.
TEST_F(Certificados, EntradasMasAllaDe255) {
  QStringList cert = grupos({"7"}), horas = tipos(QStringLiteral("123456789"));
  for (int i = 1; i <= 259; ++i) cert << QStringLiteral("8 relleno %1").arg(i);
  cert << QStringLiteral("7-Familia siete") << QStringLiteral("7 El último");
  escribir(cert, horas);
  CargarCertificados();
  ASSERT_EQ(NumLineasCertifica, 261);
  EXPECT_EQ(FamiliasDeGrupoCert(1, 200), QVector<int>({260}));
  EXPECT_EQ(CertificadosDeFamiliaCert(260, 200), QVector<int>({261}));
  EXPECT_EQ(NombreEntradaCert(261), QStringLiteral(" El último"));
  EXPECT_TRUE(RequisitosDeEntrada(261).isEmpty());
}

// The printout's lines from the fixture: headings, name lines bold, description cut to
// 60 characters, requirements cut to 25 bytes, no requirement line where none matches.
TEST_F(Certificados, LineasDeLaImpresion) {
  CargarCertificados();
  txt[580] = QStringLiteral("Certificados de Profesionalidad");
  txt[581] = QStringLiteral("Requisitos de acceso:");
  txt[582] = QStringLiteral("Horas");
  txt[583] = QStringLiteral("Familia");
  ConstruirImpresionCertificados({2, 3}, 0);
  QStringList lineas;
  for (int i = 0; i <= LineasImpresion; ++i) lineas << BufferImpresion[i].str();
  EXPECT_EQ(lineas, QStringList({"Certificados de Profesionalidad", "Familia:", "-Familia Uno", "",
                                 " Certificado A (ABC0101)",
                                 "Guía de grupos en bicicleta por itinerarios de montaña, con ",
                                 "Requisitos de acceso:", "       Graduado en ESO", "       Certificado nivel 1 misma",
                                 "Horas: 120", "", " Certificado B de cocina y pastelería", "Sin requisitos de ningún tipo",
                                 "Requisitos de acceso:", "Horas: 030", ""}));
  EXPECT_EQ(NumLineasNegrita, 3);
  EXPECT_EQ(LineasNegrita[1], 2);
  EXPECT_EQ(LineasNegrita[2], 4);
  EXPECT_EQ(LineasNegrita[3], 11);

  // No certificate in view: the family in view heads an empty printout.
  ConstruirImpresionCertificados({}, 4);
  EXPECT_EQ(LineasImpresion, 3);
  EXPECT_EQ(BufferImpresion[2].str(), QStringLiteral("-Familia Dos"));
  EXPECT_EQ(NumLineasNegrita, 1);
}

// A long family: the lines stop at the buffer's bound, the bold marks at theirs.
TEST_F(Certificados, ImpresionLargaSeDetieneEnLosLimites) {
  const struct {
    const char* codigos;
    int lineas, negritas;
  } casos[] = {{"123", kMaxLineasImpresion, 189}, {"   ", 3 + 240 * 5, kMaxLineasNegrita}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.codigos);
    QStringList cert = grupos({"1"}) + QStringList{"1-F"}, horas = tipos(QStringLiteral("123456789")) + QStringList{""};
    for (int i = 0; i < 240; ++i) {
      cert << QStringLiteral("1 c%1").arg(i);
      horas << QLatin1String(c.codigos) + QStringLiteral("010 d");
    }
    escribir(cert, horas);
    CargarCertificados();
    ConstruirImpresionCertificados(CertificadosDeFamiliaCert(1, 1100), 1);
    EXPECT_EQ(LineasImpresion, c.lineas);
    EXPECT_EQ(NumLineasNegrita, c.negritas);
  }
}
