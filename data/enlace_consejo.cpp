// The degree-advice questionnaire without its window.

#include "data/enlace_consejo.h"

#include <QRegularExpression>

#include "data/fichero_texto.h"

using platform::CopyPas;

// Both counts are clamped to 0..kMaxLineas right after reading, so they can index MarcasConsejo,
// whose range is 1..kMaxLineas.
int NumCualidades = 0, NumIntereses = 0;
MarcasConsejo MarcasCualidad, MarcasInteres;
NotasConsejo NotasCualidad, NotasInteres;
LineasNotaConsejo LineasNotaCualidad, LineasNotaInteres, LineasMediaConsejo;

namespace {

// Defined after the tables in this file, so its constructor runs once they exist and hands each
// table its own name.
struct NombresConsejo {
  NombresConsejo() {
    MarcasCualidad.nombrar("MarcasCualidad");
    MarcasInteres.nombrar("MarcasInteres");
    NotasCualidad.nombrar("NotasCualidad");
    NotasInteres.nombrar("NotasInteres");
    LineasNotaCualidad.nombrar("LineasNotaCualidad");
    LineasNotaInteres.nombrar("LineasNotaInteres");
    LineasMediaConsejo.nombrar("LineasMediaConsejo");
  }
} nombresConsejo;

QString blancos(int n) { return QString(n, QLatin1Char(' ')); }

// The degrees of a group under their heading, a separating line, then the titles under
// theirs; group 11 has no titles and names the other routes in place of that heading.
// Each degree and title is led by `sangria`.
void estudiosDeGrupo(QStringList& l, int grupo, const QString& sangria, const QString& cabeceraCarreras,
                     const QString& separador, const QString& cabeceraTitulos) {
  l << cabeceraCarreras;
  // The loop is capped at the table's size even if NumCarreras is larger. A degree whose two
  // itineraries both equal the group is still listed once, because the test is a single "or".
  for (int v = 1; v <= qMin(NumCarreras, kMaxCarreras); ++v) {
    const auto& d = DatosGrados[v];
    if (d[TRegistroGrado::Itinerario1] == grupo || d[TRegistroGrado::Itinerario2] == grupo)
      l << sangria + (*NombresCarreras)[v].str();
  }
  l << separador;
  // Group 11 replaces the titles heading with five lines of text, one of them empty, and then goes
  // on to scan the titles like any other group.
  if (grupo == 11)
    l << txt[386] << QString() << txt[387] << txt[388] << txt[389];
  else
    l << cabeceraTitulos;
  // A title naming the group in two of its four columns is listed twice.
  for (int t = 1; t <= qMin(NumTitulosFP, kMaxTitulosNivel); ++t)
    for (int c = 1; c <= 4; ++c)
      if (DatosFPS[t][c] != 0 && DatosFPS[t][c] == grupo) l << sangria + CopyPas((*TitulosFP)[t].str(), 1, AnchoLinea);
}

// A group number outside 1..kMaxLineas gives an empty name, so a result line for it is all blanks
// before the mark.
QString nombreGrupo(int g) { return g >= 1 && g <= kMaxLineas ? (*NombresItinerarios)[g].str() : QString(); }

}  // namespace

void CargarFicherosConsejo() {
  const QString L = RutaDatos + CarpetaIdioma;
  // A file that cannot be read leaves its list empty.
  NumCualidades = NumIntereses = 0;
  LeerFicheroLineas(L + QStringLiteral("cualidad"), *LineasCualidad, NumCualidades, AnchoTitulos);
  LeerFicheroLineas(L + QStringLiteral("interes"), *LineasInteres, NumIntereses, AnchoTitulos);
  // These clamps hold whatever count the reader reports, which keeps ListaElegida inside the tick
  // tables.
  NumCualidades = qBound(0, NumCualidades, kMaxLineas);
  NumIntereses = qBound(0, NumIntereses, kMaxLineas);
}

int PesoCualidad(int item) {
  switch (item) {
    case 2:
    case 5:
    case 8:
    case 9:
    case 10:
    case 11:
    case 12:
    case 36:
    case 80: return 2;
    case 3:
    case 6:
    case 7: return 3;
    default: return 0;
  }
}

// Example in the qualities test with 1, 2 and 3 ticked. Item 1 adds 1. Item 2 adds 2, then 1,
// since 1 is ticked but libre only looks at ticks. Item 3 adds 3, then 1 again. The result is [1,
// 2, 1, 3, 1]. An item can repeat, and NotaGrupo counts each copy.
QList<int> ListaElegida(const MarcasConsejo& marcas, int cuenta, bool cualidades) {
  QList<int> l;
  cuenta = qBound(0, cuenta, kMaxLineas);
  auto anadir = [&](int item) {
    if (l.size() < kMaxLineas) l << item;
  };
  auto libre = [&](int item) { return item > cuenta || marcas[item] != 1; };
  for (int i = 1; i <= cuenta; ++i) {
    if (marcas[i] != 1) continue;
    anadir(i);
    if (!cualidades) continue;
    if (i == 6 && libre(5)) anadir(5);
    if (i == 6 && libre(4)) anadir(4);
    if (i == 5 && libre(4)) anadir(4);
    if (i == 3 && libre(2)) anadir(2);
    if (i == 3 && libre(1)) anadir(1);
    if (i == 2 && libre(1)) anadir(1);
  }
  return l;
}

// Column 0 of a group's row holds its item count, capped at kMaxItemsGrupo. Interests example: 5
// items and 2 matches give 10 × 2.01 / 5 = 4.02. Qualities example: 5 items, matching item 3
// (weight 3) and item 20 (weight 0), give 10 × (0.01 + 4 + 1) / (5 + 3) ≈ 6.26.
double NotaGrupo(const tipoarrayCues& tabla, int grupo, const QList<int>& elegidos, bool cualidades) {
  if (grupo < 1 || grupo > kMaxGruposCuestionario) return 0;
  const int n = qMin(int(tabla[grupo][0]), kMaxItemsGrupo);
  double puntos = 0.01;
  int extra = 0;
  for (int e : elegidos)
    for (int j = 1; j <= n; ++j)
      if (tabla[grupo][j] == e) {
        const int peso = cualidades ? PesoCualidad(e) : 0;
        puntos += 1 + peso;
        extra += peso;
      }
  // A group without items in the table has nothing to match: it scores 0.
  if (n + extra == 0) return 0;
  return 10 * puntos / (n + extra);
}

int IconoItinerario(int grupo) {
  static const int iconos[] = {1, 9, 16, 13, 25, 29, 17, 23, 24, 14, 27, 26, 28};
  // The array is indexed from 0, so group g reads entry g − 1.
  return grupo >= 1 && grupo <= 13 ? iconos[grupo - 1] : grupo;
}

QString TextoNotaConsejo(double nota) { return QString::asprintf("%4.1f", nota); }

QString LineaNotaConsejo(int grupo, double nota) {
  // The 15 blanks pad a short name. CopyPas then cuts it at 53 characters and leftJustified fills
  // it up to exactly 53, so the mark always starts at character 54. A line is therefore 57
  // characters long.
  return CopyPas(nombreGrupo(grupo) + blancos(15), 1, kColumnaNota).leftJustified(kColumnaNota, QLatin1Char(' ')) +
         TextoNotaConsejo(nota);
}

// This is a bubble sort on a copy of the marks, so the caller's table stays in group order. The
// swap only happens on a strict "less than", so ties keep their group order. Example: marks 3, 7,
// 7 rank group 2, then group 3, then group 1. IndiceFilas is reset to 1..n first, so that it
// follows the same swaps.
void OrdenarLineasNota(LineasNotaConsejo& lineas, const NotasConsejo& notasGrupo) {
  constexpr int n = kGruposConsejo;
  NotasConsejo notas = notasGrupo;
  for (int i = 1; i <= n; ++i) IndiceFilas[i] = i;
  for (int i = 1; i <= n - 1; ++i)
    for (int j = n; j >= i + 1; --j)
      if (notas[j - 1] < notas[j]) {
        std::swap(notas[j - 1], notas[j]);
        std::swap(lineas[j - 1], lineas[j]);
        std::swap(IndiceFilas[j - 1], IndiceFilas[j]);
      }
}

// notas stays indexed by group while lineas is ranked. CalcularMediaConsejo depends on this,
// because it averages marks group by group.
void CalcularConsejo(const tipoarrayCues& tabla, LineasNotaConsejo& lineas, int cuenta, const MarcasConsejo& marcas,
                     NotasConsejo& notas, bool cualidades) {
  const QList<int> elegidos = ListaElegida(marcas, cuenta, cualidades);
  for (int g = 1; g <= kGruposConsejo; ++g) {
    notas[g] = NotaGrupo(tabla, g, elegidos, cualidades);
    lineas[g] = LineaNotaConsejo(g, notas[g]);
  }
  OrdenarLineasNota(lineas, notas);
}

// Scores a test that has not been run as zero. Every ranking rewrites IndiceFilas, so
// GruposConsejo lists the mean's best groups only if this ran last.
void CalcularMediaConsejo() {
  NotasConsejo media;
  for (int g = 1; g <= kGruposConsejo; ++g) {
    media[g] = (NotasInteres[g] + NotasCualidad[g]) * 0.5;
    LineasMediaConsejo[g] = LineaNotaConsejo(g, media[g]);
  }
  OrdenarLineasNota(LineasMediaConsejo, media);
}

QStringList LineasGrupoConsejo(int grupo) {
  QStringList l;
  l << nombreGrupo(grupo) << blancos(AnchoLinea);
  // Each heading gets 12 blanks and is then cut to AnchoLinea, so a short heading is padded toward
  // the line width.
  estudiosDeGrupo(l, grupo, QString(), CopyPas(txt[327] + blancos(12), 1, AnchoLinea), blancos(AnchoLinea),
                  CopyPas(txt[326] + blancos(12), 1, AnchoLinea));
  return l;
}

QStringList ResumenConsejo(const QString& nombre) {
  QStringList l;
  l << QuitarBlancosFinales(txt[284]) + QLatin1Char(' ') + nombre << txt[596] + QLatin1Char(' ') + txt[597] << QString();
  auto tabla = [&](int sangria, const QString& titulo, const LineasNotaConsejo& lineas) {
    l << blancos(sangria) + titulo << QString();
    for (int k = 1; k <= kGruposConsejo; ++k) l << blancos(5) + lineas[k];
  };
  tabla(26, txt[279], LineasNotaCualidad);
  l << QString() << QString();
  tabla(26, txt[280], LineasNotaInteres);
  l << QString() << QString();
  tabla(11, txt[285], LineasMediaConsejo);
  l << QString() << blancos(44) + txt[598];
  return l;
}

// Each offset is recorded just before the group's name is appended, so it points at the name. The
// first one is 2, after the heading and a blank line.
QStringList GruposConsejo(QList<int>& negritas) {
  QStringList l;
  negritas.clear();
  l << txt[340] << QString();
  for (int k = 1; k <= 3; ++k) {
    const int g = IndiceFilas[k];
    negritas << l.size();
    l << nombreGrupo(g) << QString();
    estudiosDeGrupo(l, g, QStringLiteral(" "), txt[327], QString(), txt[326]);
    l << QString() << QString(29, QLatin1Char('_')) << QString();
  }
  return l;
}

// The pattern matches a four-character mark such as " 6.0" or "10.0". When such a line is wider
// than the buffer, characters are dropped from the end of the text before the mark until text and
// mark together fit, and then the mark is put back. An empty list, or a full buffer, returns desde
// − 1. Lines that do not end in a mark are copied uncut.
int CopiarAlBuffer(const QStringList& lineas, int desde) {
  static const QRegularExpression nota(QStringLiteral("^[ 1]\\d\\.\\d$"));
  tipoarrayI& B = *BufferImpresion;
  int ultima = desde - 1;
  for (const QString& linea : lineas) {
    if (ultima >= kMaxLineasImpresion) break;
    QString texto = linea;
    if (texto.size() > kCaracteresImpresion && nota.match(texto.right(kAnchoNota)).hasMatch()) {
      QString cabeza = texto.left(texto.size() - kAnchoNota);
      while (!cabeza.isEmpty() && cabeza.size() + kAnchoNota > kCaracteresImpresion) cabeza.chop(1);
      texto = cabeza + texto.right(kAnchoNota);
    }
    B[++ultima] = texto;
  }
  return ultima;
}

bool GrabarInforme(const QString& ruta, const QStringList& resumen, const QStringList& grupos, QString& error) {
  // The title line with the pupil's name stays out of the file, and so do the blanks
  // that pad the lines of the tables to their columns.
  QStringList lineas = (resumen.mid(1) + grupos).mid(0, kMaxLineasImpresion);
  for (QString& l : lineas) l = QuitarBlancosFinales(l);
  return EscribirLineasTexto(ruta, lineas, error);
}

void OlvidarResultadosConsejo() {
  // The ticks and the mean's lines are kept here. ReiniciarConsejo clears them too.
  NotasCualidad.vaciar();
  NotasInteres.vaciar();
  LineasNotaCualidad.vaciar();
  LineasNotaInteres.vaciar();
}

void ReiniciarConsejo() {
  NumCualidades = NumIntereses = 0;
  MarcasCualidad.vaciar();
  MarcasInteres.vaciar();
  OlvidarResultadosConsejo();
  LineasMediaConsejo.vaciar();
}
