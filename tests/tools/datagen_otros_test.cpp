// The emitter of the other studies, courses, arts, job-insertion files and documents
// refuses a source that breaks a bound or a cross-reference, naming the source file and
// line; its PDF writer gives the same bytes for the same lines.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "support/nombre_caso.h"
#include "tests/tools/fuentes_copiadas.h"

#include "tools/datagen/emisores_otros.h"

namespace {

// Unlike the degrees cases, there is no flag here: every error must name the appended line itself.
struct CasoOtro {
  const char* fichero;  // source that gets one more line
  const char* linea;    // the line appended (tab-separated)
  const char* mensaje;  // part of the expected message
};

void PrintTo(const CasoOtro& c, std::ostream* os) { *os << c.fichero << ' ' << c.mensaje; }

class FuenteOtrosRota : public FuentesCopiadas, public ::testing::WithParamInterface<CasoOtro> {};

// The shipped sources pass unchanged, so each failure below is caused by the appended line.
TEST(DatagenOtros, LasFuentesEnviadasPasan) {
  datagen::Salidas s;
  EXPECT_NO_THROW(datagen::emitirOtros(datagen::Fuentes(FuentesGenerador()), s));
}

TEST_P(FuenteOtrosRota, SeRechazaConFicheroYLinea) {
  const CasoOtro& c = GetParam();
  const int linea = anadir(QString::fromLatin1(c.fichero), QString::fromUtf8(c.linea));
  datagen::Salidas s;
  try {
    datagen::emitirOtros(datagen::Fuentes(dir.path()), s);
    // The emitter accepted the line. Only ErrorDatos is caught; any other exception escapes to
    // gtest as a failure.
    FAIL() << "accepted: " << c.linea;
  } catch (const datagen::ErrorDatos& e) {
    EXPECT_EQ(e.origen().fichero, QString::fromLatin1(c.fichero)) << e.texto().toStdString();
    // The line compared is the one anadir appended.
    EXPECT_EQ(e.origen().linea, linea) << e.texto().toStdString();
    EXPECT_TRUE(e.mensaje().contains(QString::fromUtf8(c.mensaje))) << e.texto().toStdString();
  }
}

INSTANTIATE_TEST_SUITE_P(
    DatagenOtros, FuenteOtrosRota,
    ::testing::Values(
        CasoOtro{"otros.tsv", "nada\testudio\tA\tA\tA\tA", "study nada has no block"},
        CasoOtro{"otros.tsv", "-\tdeportes\tA\tA\tA\tA", "sports-centres row is line 3"},
        CasoOtro{"otros.tsv", "-\tweb1\tA\tA\tA\tA", "the row web1 is repeated"},
        CasoOtro{"otros.tsv", "-\ttitulo\tUn encabezado con muchas más letras de las que caben aquí\tA\tA\tA", "is cut"},
        CasoOtro{"asignaot.tsv", "ed\tA\tA\tA\tA", "must stand together"},
        CasoOtro{"cursespe.tsv", "GM\t27\thttps://www.todofp.es/\tA\tA\tA\tA", "column familia"},
        CasoOtro{"cursespe.tsv", "GS\t16\thttps://www.todofp.es/\tA\tA\tA\tA", "GS courses come before"},
        CasoOtro{"cursespe.tsv", "GM\t16\thttp://www.todofp.es/\tA\tA\tA\tA", "column web"},
        CasoOtro{"master.tsv", "-Encabezado\tTexto\t-Encabezado\t-Goiburua", "heading"},
        CasoOtro{"artes_centros.tsv", "danza\t20\tCSD Nuevo\t\t-\thttp://www.csd.es", "column region"},
        CasoOtro{"artes_centros.tsv", "danza\t01\tCSD Nuevo\t\t-\thttp://www.csd.es", "must stand together"},
        CasoOtro{"artes_centros.tsv", "dramatico\t04\tESAD Nueva\t910000000\t18\thttp://www.esad.es", "column categorias"},
        CasoOtro{"artes_centros.tsv", "dramatico\t04\tESAD Nueva\t9100\t1\thttp://www.esad.es", "column telefono"},
        CasoOtro{"artes_textos.tsv", "danza\tmedio\tf1 no\tf1 no\tf1 no\tf1 no", "markers"},
        CasoOtro{"insercion.tsv", "peor\tUn grado más\t30,0\t18.000\t50,0\t30,0", "more than 42 lines"},
        CasoOtro{"ponderaciones.tsv", "NADA\tNada.pdf", "unknown university NADA"},
        CasoOtro{"ponderaciones.tsv", "US\tUniversidad de Sevilla.pdf", "ASCII without blanks"},
        CasoOtro{"documentos.tsv", "pdf/est/Otro.pdf\tTitulo", "no document the program opens"}), NombrePorValor());

// Each call writes a PDF into a fresh Salidas and returns its bytes. The same lines must give the
// same bytes, and other lines must give different ones.
TEST(DatagenOtros, ElPdfEsElMismoParaLasMismasLineasYDejaSuTablaEnSuSitio) {
  auto pdf = [](const QStringList& lineas) {
    datagen::Salidas s;
    datagen::Fichero& f = s.nuevo(QStringLiteral("doc.pdf"), 0);
    datagen::EscribirPdf(f, QStringLiteral("Título (muestra)"), lineas, {QStringLiteral("x"), 1});
    return f.bytes();
  };
  const QByteArray a = pdf({QStringLiteral("Línea con \\ y (paréntesis)"), QString(), QStringLiteral("fin")});
  EXPECT_EQ(a, pdf({QStringLiteral("Línea con \\ y (paréntesis)"), QString(), QStringLiteral("fin")}));
  EXPECT_NE(a, pdf({QStringLiteral("otra")}));
  // In the literal string, "\" becomes "\\" and parentheses are escaped, while í and é appear as
  // their Latin-1 bytes.
  EXPECT_TRUE(a.contains("(L\xEDnea con \\\\ y \\(par\xE9ntesis\\)) Tj")) << a.toStdString();
  // The stream's length is the bytes between "stream" and "endstream".
  const qsizetype inicio = a.indexOf("stream\r\n") + 8, fin = a.indexOf("endstream");
  EXPECT_TRUE(a.contains("/Length " + QByteArray::number(fin - inicio) + " >>"));
  // The 11 bytes of "startxref\r\n" are skipped, and splitting at '\r' keeps only the digits of
  // the cross-reference table's offset.
  const qsizetype xref = a.mid(a.lastIndexOf("startxref\r\n") + 11).split('\r').first().toLongLong();
  // The table must begin at that offset with a subsection of 8 entries starting at 0, whose first
  // entry is the free-list head.
  EXPECT_TRUE(a.mid(xref).startsWith("xref\r\n0 8\r\n0000000000 65535 f\r\n"));
  // A page holds 44 lines of 90 characters.
  EXPECT_THROW(pdf(QStringList(45, QStringLiteral("x"))), datagen::ErrorDatos);
  EXPECT_THROW(pdf({QString(91, QLatin1Char('x'))}), datagen::ErrorDatos);
}

}  // namespace
