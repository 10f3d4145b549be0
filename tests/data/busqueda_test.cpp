// The title search of the degree finder over tables filled by hand: folding of the
// accented letters, groups before degree names, specific titles only when nothing else
// matched, and "No hay grados".

#include <gtest/gtest.h>

#include "data/enlace.h"
#include "support/datos_prueba.h"
#include "support/nombre_caso.h"

using R = TRegistroGrado;

namespace {

// Three groups (the last without degrees), eight degrees, three specific titles.
void LlenarTablas() {
  // The third group, "Vacío", gets no degree below: the degrees' group numbers are 1, 2 or 0.
  const char* grupos[] = {"Ingenierías", "Ciències de la Salut", "Vacío"};
  NumGruposCarreras = 3;
  // Groups are 1-based and each name goes through RellenarYCortar at width 60, like the degree
  // names below.
  for (int g = 1; g <= 3; ++g) (*GruposCarreras)[g] = RellenarYCortar(QString::fromUtf8(grupos[g - 1]), 60);
  struct Grado {
    const char* nombre;
    int grupo;
  };
  const Grado grados[] = {{"Ingeniería Informática", 1}, {"Ingeniería Civil", 1}, {"Medicina", 2},
                          {"Infermeria", 2},             {"Ingeniería Química", 0}, {"Teoría de la Señal", 0},
                          {"Historia", 0},               {"Köln Studien", 0}};
  NumCarreras = 8;
  for (int d = 1; d <= 8; ++d) {
    (*NombresCarreras)[d] = RellenarYCortar(QString::fromUtf8(grados[d - 1].nombre), 60);
    // Group 0 means the degree belongs to no group. Its name can then only match under the "ese
    // texto" heading, as "Ingeniería Química" does for "ingenier".
    DatosGrados[d][R::Grupo] = grados[d - 1].grupo;
  }
  NumTitulosUniversitarios = 3;
  TitulosUniversitarios[1] = QStringLiteral("Grado en Historia y Patrimonio");
  TitulosUniversitarios[2] = QStringLiteral("Grado en Historia del Arte");
  TitulosUniversitarios[3] = QStringLiteral("Grado en Ingeniería del Software");
  // TitulosDistintos[d][0] counts degree d's specific titles and the next slots index
  // TitulosUniversitarios. Historia (7) has titles 1 and 2, and Ingeniería Informática (1) has
  // title 3. Those are the two rows that end in "+".
  TitulosDistintos[7][0] = 2;
  TitulosDistintos[7][1] = 1;
  TitulosDistintos[7][2] = 2;
  TitulosDistintos[1][0] = 1;
  TitulosDistintos[1][1] = 3;
  // The heading for degrees found by name or by title. kCab is this text behind "#".
  txt[571] = QStringLiteral("Grados que contienen ese texto");
}

// The rows of the last search: "#" before a heading, "+" after a degree with titles.
QStringList Filas(const ResultadoBusqueda& r) {
  // Rows are 1-based up to r.filas. A heading row must have IndiceFilas 0. A degree row must point
  // back at the degree whose trimmed name it shows, with the row's LineasResultado text appended
  // ("+" or nothing).
  QStringList f;
  for (int k = 1; k <= r.filas; ++k) {
    const QString texto = platform::TrimPas((*LineasLista)[k]);
    if (FilaEsCabecera[k]) {
      f << QStringLiteral("#") + texto;
      EXPECT_EQ(IndiceFilas[k], 0) << k;
    } else {
      f << texto + (*LineasResultado)[k].str();
      EXPECT_EQ(platform::TrimPas((*NombresCarreras)[IndiceFilas[k]]), texto) << k;
    }
  }
  return f;
}

struct Caso {
  const char* nombre;
  QString texto;
  QStringList filas;
  // Only the no-match cases set this to false. A group without degrees gives no rows but still
  // counts as found.
  bool hallado = true;
};
// Lets gtest name a failing case by its nombre instead of dumping the struct.
void PrintTo(const Caso& c, std::ostream* os) { *os << c.nombre; }

const QString kCab = QStringLiteral("#Grados que contienen ese texto");
const QStringList kNada{QStringLiteral("#No hay grados")};

class Busqueda : public PruebaConDatos, public ::testing::WithParamInterface<Caso> {};

}  // namespace

TEST_P(Busqueda, ListaLoQueCoincide) {
  LlenarTablas();
  // Stale flags at rows 2 and 60 check that a search clears every flag past its own last row, up
  // to 60.
  FilaEsCabecera[2] = FilaEsCabecera[60] = 1;  // left by an earlier list
  const Caso& c = GetParam();
  const ResultadoBusqueda r = BuscarGrados(c.texto);
  EXPECT_EQ(Filas(r), c.filas);
  EXPECT_EQ(r.hallado, c.hallado);
  for (int k = r.filas + 1; k <= 60; ++k) EXPECT_EQ(FilaEsCabecera[k], 0) << k;
}

// Worked case: "ingenier" lists group Ingenierías with its two degrees. kCab then follows with
// only Química, because degrees already shown under a group are not repeated. "historia" matches
// the name and both titles but gives one row, while "grado en historia" matches only the two
// titles and gives two rows.
INSTANTIATE_TEST_SUITE_P(
    Grados, Busqueda,
    ::testing::Values(
        Caso{"minusculas", "medicina", {kCab, "Medicina"}},
        Caso{"mayusculas", "MEDICINA", {kCab, "Medicina"}},
        Caso{"acento_de_mas_y_blancos", QString::fromUtf8("  \tMedicína  "), {kCab, "Medicina"}},
        Caso{"grupo_y_nombres_sin_repetir",
             "ingenier",
             {"#Ingenierías", "Ingeniería Informática+", "Ingeniería Civil", kCab, "Ingeniería Química"}},
        Caso{"grupo_catalan_sin_acento", "ciencies", {"#Ciències de la Salut", "Medicina", "Infermeria"}},
        Caso{"grupo_catalan_con_acento", QString::fromUtf8("CIÈNCIES"), {"#Ciències de la Salut", "Medicina", "Infermeria"}},
        Caso{"catalan_con_acento_en_nombre", QString::fromUtf8("infermería"), {kCab, "Infermeria"}},
        Caso{"grupo_sin_grados_no_es_nada", "vacio", {}},
        Caso{"enie", QString::fromUtf8("señal"), {kCab, "Teoría de la Señal"}},
        Caso{"enie_sin_tilde", "senal", {kCab, "Teoría de la Señal"}},
        Caso{"letra_fuera_de_las_25", "kln", {kCab, "Köln Studien"}},
        Caso{"titulo_especifico", "patrimonio", {kCab, "Historia+"}},
        Caso{"dos_titulos_dos_filas", "grado en historia", {kCab, "Historia+", "Historia+"}},
        Caso{"nombre_antes_que_titulo", "historia", {kCab, "Historia+"}},
        Caso{"nada", "xyz", kNada, false},
        Caso{"vacio", "", kNada, false},
        Caso{"blancos", "   ", kNada, false},
        Caso{"puntuacion", QString::fromUtf8("¿?¡!.,;"), kNada, false},
        Caso{"doscientos_caracteres", QString(200, QLatin1Char('a')), kNada, false},
        Caso{"una_letra",
             "q",
             {kCab, "Ingeniería Química"}}),
    NombrePorValor());

// The second string must stay as written: the test checks which bytes outside the listed letters
// are dropped.
TEST(QuitarAcentos, PliegaLas25YNoLeeMasAllaDelFinal) {
  EXPECT_EQ(QuitarAcentos(QString::fromUtf8("ÀÁÇÈÉÌÍÏÑÒÓÚÜàáçèéíïñòóúü").toUtf8()),
            QByteArray("AACEEIIINOOUUaaceeiinoouu"));
  // Anything else outside ASCII is dropped, whatever its length.
  EXPECT_EQ(QuitarAcentos(QString::fromUtf8("Köln ª €x 😀y").toUtf8()), QByteArray("Kln  x y"));
  // A sequence cut at the end of the text ends the walk.
  EXPECT_EQ(QuitarAcentos(QByteArray("Medicin\xC3")), QByteArray("Medicin"));
  // A four-byte sequence cut after its third byte stops the walk, so only the ASCII before it
  // survives.
  EXPECT_EQ(QuitarAcentos(QByteArray("ab\xF0\x9F\x98")), QByteArray("ab"));
  EXPECT_EQ(QuitarAcentos(QByteArray("\xFF")), QByteArray());
  // ClaveBusqueda trims the blanks, drops the control byte, folds the accents and lowercases: "
  // \x01Señal ÚNICA\n" becomes "senal unica".
  EXPECT_EQ(ClaveBusqueda(QString::fromUtf8(" \x01Señal ÚNICA\n")), QByteArray("senal unica"));
}
