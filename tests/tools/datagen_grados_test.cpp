// The degrees and universities emitter refuses a source that breaks a bound or a
// cross-reference, naming the source file and line.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "support/nombre_caso.h"
#include "tests/tools/fuentes_copiadas.h"

#include "tools/datagen/emisores_grados.h"

namespace {

// One refused source: a single line appended to one file, and the file and message fragment the
// emitter's error must report.
struct CasoGrado {
  const char* fichero;  // source that gets one more line
  const char* linea;    // the line appended (tab-separated)
  const char* mensaje;  // part of the expected message
  // False only for the last case, a new university that no degree names, where the file and
  // message are checked but the line is not.
  bool conLinea;        // the error names the appended line
};

// Lets gtest print a case as its file and expected message rather than as raw bytes.
void PrintTo(const CasoGrado& c, std::ostream* os) { *os << c.fichero << ' ' << c.mensaje; }

// The fixture's dir is the folder the emitter reads, and anadir returns the number the appended
// line gets, which the error's line is compared with.
class FuenteRota : public FuentesCopiadas, public ::testing::WithParamInterface<CasoGrado> {};

// The shipped sources must pass unchanged, so any refusal in the cases below comes from the
// appended line alone.
TEST(DatagenGrados, LasFuentesEnviadasPasan) {
  datagen::Salidas s;
  EXPECT_NO_THROW(datagen::emitirGrados(datagen::Fuentes(FuentesGenerador()), s));
}

TEST_P(FuenteRota, SeRechazaConFicheroYLinea) {
  const CasoGrado& c = GetParam();
  const int linea = anadir(QString::fromLatin1(c.fichero), QString::fromUtf8(c.linea));
  datagen::Salidas s;
  try {
    datagen::emitirGrados(datagen::Fuentes(dir.path()), s);
    // Reaching this point means the line was accepted. Any exception other than ErrorDatos leaves
    // the test and gtest reports it as a failure.
    FAIL() << "accepted: " << c.linea;
  } catch (const datagen::ErrorDatos& e) {
    EXPECT_EQ(e.origen().fichero, QString::fromLatin1(c.fichero)) << e.texto().toStdString();
    if (c.conLinea) {
      EXPECT_EQ(e.origen().linea, linea) << e.texto().toStdString();
    }
    // Only a fragment is matched, so the rest of the message may change without breaking the case.
    EXPECT_TRUE(e.mensaje().contains(QString::fromUtf8(c.mensaje))) << e.texto().toStdString();
  }
}

INSTANTIATE_TEST_SUITE_P(
    DatagenGrados, FuenteRota,
    ::testing::Values(
        CasoGrado{"grados.tsv", "990\tvida\t90\t4\t\t\t\t\t\tUS XYZ\tA\tA\tA\tA", "unknown university XYZ", true},
        CasoGrado{"grados.tsv", "990\tvida\t145\t4\t\t\t\t\t\tUS\tA\tA\tA\tA", "column nota", true},
        CasoGrado{"grados.tsv", "101\tvida\t90\t4\t\t\t\t\t\tUS\tA\tA\tA\tA", "code 101 is repeated", true},
        CasoGrado{"grados.tsv", "990\tnada\t90\t4\t\t\t\t\t\tUS\tA\tA\tA\tA", "unknown group nada", true},
        CasoGrado{"grados.tsv", "990\tvida\t90\t4\t\t\t\t\t\tUS/nada\tA\tA\tA\tA", "unknown title nada", true},
        CasoGrado{"grados.tsv", "990\tvida\t90\t4\t\t\t\t31\t\tUS\tA\tA\tA\tA", "column materias", true},
        CasoGrado{"grados.tsv", "990\tvida\t90\t4\t\t\t\t\t\tCEU UEM\tA\tA\tA\tA", "no university of the degree has a cut-off mark", true},
        CasoGrado{"grados.tsv", "990\tvida\t90\t4\t\t\t\t\t\tUS\tNombre de un grado con muchísimas letras para que no quepa nunca\tA\tA\tA", "60", true},
        CasoGrado{"dobles.tsv", "US\t301\t999\t", "no degree has the code 999", true},
        CasoGrado{"dobles.tsv", "UPM\t301\t311\t11,0", "UPM does not teach the degree 301", true},
        CasoGrado{"dobles.tsv", "US\t301\t311\t11.0", "is not like 12,8", true},
        CasoGrado{"universidades.tsv", "NUEVA\t20\tUniversidad Nueva\tnueva.es\t0", "column region", true},
        CasoGrado{"universidades.tsv", "NUEVA\t13\tUniversidad Nueva de Madrid con nombre largo\tnueva.es\t0", "characters", true},
        CasoGrado{"universidades.tsv", "NUEVA\t13\tUniversidad Nueva\thttp://www.nueva.es\t0", "without http://www.", true},
        CasoGrado{"universidades.tsv", "NUEVA\t13\tUniversidad Nueva\tnueva.es\t0", "NUEVA teaches no degree", false}), NombrePorValor());

}  // namespace
