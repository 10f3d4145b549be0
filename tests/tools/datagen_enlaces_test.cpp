// The links of degrees and vocational titles to professions and statements: a link to
// something that does not exist, or one that breaks a limit, stops the generator with
// the source file and line.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "support/nombre_caso.h"
#include "tests/tools/fuentes_copiadas.h"

#include "tools/datagen/emisores_fp.h"
#include "tools/datagen/emisores_grados.h"
#include "tools/datagen/enlaces_estudios.h"

namespace {

struct CasoEnlace {
  const char* fichero;  // source that gets one more line
  const char* linea;    // the line appended (tab-separated)
  bool grados;          // run the degrees emitter (else the vocational titles one)
  const char* mensaje;  // part of the expected message
};

void PrintTo(const CasoEnlace& c, std::ostream* os) { *os << c.fichero << ' ' << c.mensaje; }

using FuentesEnlaces = FuentesCopiadas;

class EnlaceRoto : public FuentesEnlaces, public ::testing::WithParamInterface<CasoEnlace> {};

TEST(DatagenEnlaces, LasFuentesEnviadasPasan) {
  datagen::Salidas s;
  EXPECT_NO_THROW(datagen::emitirGrados(datagen::Fuentes(FuentesGenerador()), s));
  EXPECT_NO_THROW(datagen::emitirTitulosFP(datagen::Fuentes(FuentesGenerador()), s));
}

TEST_P(EnlaceRoto, SeRechazaConFicheroYLinea) {
  const CasoEnlace& c = GetParam();
  const int linea = anadir(QString::fromLatin1(c.fichero), QString::fromUtf8(c.linea));
  datagen::Salidas s;
  const datagen::Fuentes fuentes(dir.path());
  try {
    if (c.grados)
      datagen::emitirGrados(fuentes, s);
    else
      datagen::emitirTitulosFP(fuentes, s);
    FAIL() << "accepted: " << c.linea;
  } catch (const datagen::ErrorDatos& e) {
    EXPECT_EQ(e.origen().fichero, QString::fromLatin1(c.fichero)) << e.texto().toStdString();
    EXPECT_EQ(e.origen().linea, linea) << e.texto().toStdString();
    EXPECT_TRUE(e.mensaje().contains(QString::fromUtf8(c.mensaje))) << e.texto().toStdString();
  }
}

// The professions window lists a profession's studies in 30 lines, a heading per kind:
// links that would overflow it stop the run at the profession's line.
TEST_F(FuentesEnlaces, UnaProfesionConDemasiadosEstudiosSeRechaza) {
  // Degrees are added to profession 67 (secondary teacher) one by one: the first one
  // that takes its list of studies past 30 lines is refused, naming the profession.
  for (int k = 0; k < 31; ++k) {
    anadir(QStringLiteral("profesiones_grados.tsv"), QStringLiteral("9%1\tGrado\t67").arg(k, 2, 10, QLatin1Char('0')));
    try {
      datagen::enlaces::Leer(datagen::Fuentes(dir.path()));
    } catch (const datagen::ErrorDatos& e) {
      EXPECT_EQ(e.origen().fichero, QStringLiteral("profesio.tsv")) << e.texto().toStdString();
      EXPECT_GT(e.origen().linea, 67) << e.texto().toStdString();
      EXPECT_TRUE(e.mensaje().contains(QStringLiteral("31 lines"))) << e.texto().toStdString();
      return;
    }
  }
  FAIL() << "31 more degrees for one profession accepted";
}

INSTANTIATE_TEST_SUITE_P(
    DatagenEnlaces, EnlaceRoto,
    ::testing::Values(
        CasoEnlace{"profesiones_grados.tsv", "990\tGrado inexistente\t12", true, "no degree of grados.tsv has the code 990"},
        CasoEnlace{"profesiones_grados.tsv", "301\tDerecho\t12", true, "the degree 301 has another row"},
        CasoEnlace{"profesiones_grados.tsv", "990\tGrado\t12,999", true, "profession \"999\" does not exist"},
        CasoEnlace{"profesiones_grados.tsv", "990\tGrado\t12,0", true, "profession \"0\" does not exist"},
        CasoEnlace{"profesiones_grados.tsv", "990\tGrado\t12,13,12", true, "profession 12 is named twice"},
        CasoEnlace{"profesiones_grados.tsv", "990\tGrado\t1,2,3,4,5", true, "at most 4"},
        CasoEnlace{"profesiones_fp.tsv", "M\tTécnico en Nada\t1\t12", false, "no intermediate title of fp_titulos.tsv is called"},
        CasoEnlace{"profesiones_fp.tsv", "S\tTécnico Superior en Nada\t1\t", false, "no higher-level title"},
        CasoEnlace{"profesiones_fp.tsv", "M\tTécnico en Nada\t1\t11", false, "statement line \"11\" does not exist"},
        CasoEnlace{"profesiones_fp.tsv", "M\tTécnico en Nada\t1\t500", false, "statement line \"500\" does not exist"},
        CasoEnlace{"profesiones_fp.tsv", "M\tTécnico en Nada\t1,2,3,4\t", false, "at most 3"},
        CasoEnlace{"profesiones_fp.tsv", "S\tTécnico Superior en Nada\t1,2,3,4,5,6,7\t", false, "at most 6"},
        CasoEnlace{"profesiones_fp.tsv", "S\tTécnico Superior en Nada\t1\t12", false, "only intermediate titles have statements"},
        CasoEnlace{"profesiones_fp.tsv", "M\tGestión Administrativa\t1\t24", false, "has another row"},
        CasoEnlace{"profesiones_fp.tsv", "X\tGestión Administrativa\t1\t24", false, "is not S or M"},
        CasoEnlace{"cuesgm.tsv", "74\t1\t\tMe gusta algo nuevo\tM'agrada\tGústame\tGustatzen zait", false,
             "the statement leads to no intermediate title"}), NombrePorValor());

}  // namespace
