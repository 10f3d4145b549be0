// The questionnaires of the data folder, from one table per file with a text column per
// language:
//   cuestion.tsv   ESO itineraries questions; its `grupos` column makes cuestioeso
//   cuesgm.tsv     intermediate-level areas, way out and statements
//   cualidad.tsv, interes.tsv   degree-advice check lists; `grupos` makes cuestiocua
//                  and cuestioint
//   activida.tsv, profesio.tsv, fracortas.tsv, fralargas.tsv   professions questionnaire

#include "tools/datagen/emisores_cuestionarios.h"

#include <QRegularExpression>
#include <QSet>
#include <algorithm>

#include "data/limites.h"

namespace datagen {

namespace {

// ---------------------------------------------------------------------------
// Bounds of the generated files (the program's tables: data/limites.h)
// ---------------------------------------------------------------------------

constexpr int kMaxItemByte = 255;      // an item number is stored in a byte

// ESO questionnaire: width 50, two digits then the question.
constexpr int kCharsPregunta = 48;
// Groups are 1-based; the group table's last row (index kMaxGruposCuestionario - 1) is filled
// separately with every first-part question.
constexpr int kGruposItinerario = 13;  // rows 1..13: itinerary groups
constexpr int kGruposEstudio = 19;     // rows 14..19: study-skill groups of the short test

// Intermediate-level questionnaire: kCabeceraGM heading lines, then at most kMaxItemsGM
// items.
constexpr int kCharsItemGM = 70;  // columns 3..72
// Area 10 is written as the digit 0 (area % 10), which is why a second area stops at 9.
constexpr int kAreasGM = 10;

// Degree advice: groups 1..12; the qualities' fixed items go up to 80.
constexpr int kGruposConsejo = 12;
// The cualidad list must have at least this many items; interes is passed a minimum of 1 instead.
constexpr int kMinCualidades = 80;

// Professions questionnaire.
constexpr int kCharsActividad = 55;
constexpr int kCharsProfesion = 40;
constexpr int kCharsFraseCorta = 60;
// Short sentences are bounded twice: by characters in the file's column and by bytes in the table.
constexpr int kBytesFraseCorta = 60;
constexpr int kMaxFrasesLargas = 15;  // the window has icons for rows 0..14
constexpr int kCharsFraseLarga = 115;
constexpr int kBytesFraseLarga = 135;
// A long sentence names one to four activity codes.
constexpr int kCodigosFraseLarga = 4;
constexpr int kMinProfesionesActividad = 4;
constexpr int kMinFrasesLarga = 8;
// Bounds the triples tested at the end of emitirProfesiones; the static_assert there ties it to
// the three nested loops.
constexpr int kMaxLargasElegidas = 3;

// Builds an error at the source line of row f.
ErrorDatos error(const TablaFuente& t, const Fila& f, const QString& m) { return ErrorDatos(t.origen(f), m); }

// An optional number: empty gives 0.
int numeroOpcional(const TablaFuente& t, const Fila& f, int col, int desde, int hasta) {
  // A blank or all-space cell gives 0, so callers pass desde of at least 1 to keep 0 meaning
  // "none".
  return f[col].trimmed().isEmpty() ? 0 : EnteroCampo(t, f, col, desde, hasta);
}

// The row's number column must count the rows from 1.
void enOrden(const TablaFuente& t, const Fila& f, int esperado) {
  const int n = EnteroCampo(t, f, 0, 1, kMaxLineas);
  if (n != esperado)
    throw error(t, f, QStringLiteral("line %1 expected here, %2 found").arg(esperado).arg(n));
}

// Numbers separated by commas or blanks, each from desde to hasta, without repeats.
QList<int> lista(const TablaFuente& t, const Fila& f, int col, int desde, int hasta) {
  // Static, so the pattern is compiled once; "3, 7 12" gives [3, 7, 12], and an empty cell gives
  // an empty list, which each caller judges for itself.
  static const QRegularExpression kSep(QStringLiteral("[,\\s]+"));
  QList<int> r;
  for (const QString& p : f[col].split(kSep, Qt::SkipEmptyParts)) {
    bool ok = false;
    const int v = p.toInt(&ok);
    if (!ok || v < desde || v > hasta)
      throw error(t, f, QStringLiteral("column %1: \"%2\" is not a number from %3 to %4")
                            .arg(t.cabecera.at(col), p)
                            .arg(desde)
                            .arg(hasta));
    // Numbers keep the order they were written in; a repeat is rejected rather than merged.
    if (r.contains(v)) throw error(t, f, QStringLiteral("column %1 names %2 twice").arg(t.cabecera.at(col)).arg(v));
    r.append(v);
  }
  return r;
}

// The texts of a row (Textos) from column `primera`, none empty, within the characters
// the file gives them and the bytes the table keeps.
QStringList textosLimitados(const TablaFuente& t, const Fila& f, int primera, int maxChars, int maxBytes) {
  // Only the first language's text must be non-empty; characters are counted as QString length and
  // bytes as UTF-8.
  const QStringList r = Textos(t, f, primera);
  if (r.at(0).isEmpty()) throw error(t, f, QStringLiteral("the %1 text is empty").arg(kIdiomas.at(0)));
  for (int i = 0; i < r.size(); ++i) {
    const QString& s = r.at(i);
    if (s.size() > maxChars)
      throw error(t, f, QStringLiteral("the %1 text \"%2\" has %3 characters, its columns hold %4")
                            .arg(kIdiomas.at(i), s)
                            .arg(s.size())
                            .arg(maxChars));
    if (BytesUtf8(s) > maxBytes)
      throw error(t, f, QStringLiteral("the %1 text \"%2\" takes %3 bytes in UTF-8, the table keeps %4")
                            .arg(kIdiomas.at(i), s)
                            .arg(BytesUtf8(s))
                            .arg(maxBytes));
  }
  return r;
}

void cerrar(const QList<Fichero*>& ficheros, const TablaFuente& t) {
  const Origen o{t.fichero, t.filas.isEmpty() ? 0 : t.filas.last().linea};
  for (Fichero* f : ficheros) f->cerrar(o);
}

// A group table of the root: 20 lines "n;i1;...;in".
void tablaGrupos(Salidas& salidas, const QString& nombre, const QList<QList<int>>& grupos, const Origen& origen) {
  // Each row lists its item count followed by the items: a group with items 3 and 7 becomes
  // "2;3;7". Rows past the end of grupos become "0", so the file always has kMaxGruposCuestionario
  // lines.
  Fichero& f = salidas.nuevo(nombre, 0);
  for (int g = 0; g < kMaxGruposCuestionario; ++g) {
    const QList<int>& items = g < grupos.size() ? grupos.at(g) : QList<int>();
    QStringList campos{QString::number(items.size())};
    for (int i : items) campos << QString::number(i);
    f.linea(campos.join(QLatin1Char(';')), origen);
  }
  f.cerrar(origen);
}

// Checks the rows 1..`usadas` of a group table: each with items, within a row's bound.
void comprobarGrupos(const QList<QList<int>>& grupos, int usadas, const QString& fuente, const QString& salida) {
  // Rows beyond usadas may be empty, but every row, used or not, must stay within kMaxItemsGrupo.
  for (int g = 0; g < kMaxGruposCuestionario; ++g) {
    const qsizetype n = grupos.at(g).size();
    if (g < usadas && n == 0)
      throw ErrorDatos({fuente, 0}, QStringLiteral("%1: no item belongs to group %2").arg(salida).arg(g + 1));
    if (n > kMaxItemsGrupo)
      throw ErrorDatos({fuente, 0}, QStringLiteral("%1: group %2 has %3 items, a row holds %4")
                                        .arg(salida)
                                        .arg(g + 1)
                                        .arg(n)
                                        .arg(kMaxItemsGrupo));
  }
}

// ---------------------------------------------------------------------------
// ESO itineraries questionnaire
// ---------------------------------------------------------------------------

void emitirCuestion(const Fuentes& fuentes, Salidas& salidas) {
  const QString nombre = QStringLiteral("cuestion.tsv");
  const TablaFuente t = fuentes.tabla(
      nombre, ColumnasIdiomas({QStringLiteral("n"), QStringLiteral("clase"), QStringLiteral("escala"), QStringLiteral("grupos")}));
  const QList<Fichero*> ficheros = salidas.nuevoEnIdiomas(QStringLiteral("cuestion"), kBytesLinea);
  QList<QList<int>> grupos(kMaxGruposCuestionario);
  // The weight classes allowed; EnteroCampo first limits the value to 0..9, and this list narrows
  // it further.
  static const QList<int> kClases = {2, 3, 4, 5, 8, 9};
  int n = 0;
  for (const Fila& f : t.filas) {
    enOrden(t, f, ++n);
    // Item numbers go into the group table, so they must also fit in a byte.
    if (n > qMin(kMaxLineas, kMaxItemByte)) throw error(t, f, QStringLiteral("too many questions"));
    const int clase = EnteroCampo(t, f, 1, 0, 9);
    if (!kClases.contains(clase)) throw error(t, f, QStringLiteral("the weight class must be 2, 3, 4, 5, 8 or 9"));
    const int escala = EnteroCampo(t, f, 2, 2, 5);
    // Five answers earn points for the fifth only in classes 8 and 9.
    if (escala == 5 && clase < 8)
      throw error(t, f, QStringLiteral("a five-answer question of class %1 gives its top answer no points: use class 8 or 9")
                            .arg(clase));
    // Row 20 is made of the first part; the question names its other rows.
    const QList<int> suyos = lista(t, f, 3, 1, kGruposEstudio);
    // Every question must belong to at least one group, even one of the first part, which also
    // goes to the last row.
    if (suyos.isEmpty()) throw error(t, f, QStringLiteral("the question belongs to no group"));
    for (int g : suyos) {
      // Groups 14 to 19 take only first-part questions.
      if (g > kGruposItinerario && n > kPrimeraParteESO)
        throw error(t, f, QStringLiteral("group %1 is a study-skill group: only questions 1 to %2 belong to it")
                              .arg(g)
                              .arg(kPrimeraParteESO));
      grupos[g - 1].append(n);
    }
    // The last row gathers all first-part questions, one entry for each.
    if (n <= kPrimeraParteESO) grupos[kMaxGruposCuestionario - 1].append(n);
    // Two characters are reserved for the prefix: class 8 with scale 5 writes "85" before the
    // text.
    const QStringList tx = textosLimitados(t, f, 4, kCharsPregunta, kBytesLinea - 2);
    for (int i = 0; i < tx.size(); ++i)
      ficheros.at(i)->linea(QString::number(clase) + QString::number(escala) + tx.at(i), t.origen(f));
  }
  // At least one question must come after the first part.
  if (n <= kPrimeraParteESO)
    throw ErrorDatos({nombre, 0}, QStringLiteral("%1 questions: the second part (from question %2) is missing")
                                      .arg(n)
                                      .arg(kPrimeraParteESO + 1));
  cerrar(ficheros, t);
  // Here every row, including the last, must have items, because usadas is the full row count.
  comprobarGrupos(grupos, kMaxGruposCuestionario, nombre, QStringLiteral("cuestioeso"));
  tablaGrupos(salidas, QStringLiteral("cuestioeso"), grupos, {nombre, 0});
}

// ---------------------------------------------------------------------------
// Intermediate-level questionnaire
// ---------------------------------------------------------------------------

void emitirCuesgm(const Fuentes& fuentes, Salidas& salidas) {
  const QString nombre = QStringLiteral("cuesgm.tsv");
  const TablaFuente t = fuentes.tabla(
      nombre, ColumnasIdiomas({QStringLiteral("linea"), QStringLiteral("area"), QStringLiteral("area2")}));
  const QList<Fichero*> ficheros = salidas.nuevoEnIdiomas(QStringLiteral("cuesgm"), kBytesLinea75);
  // Indexed by area number 1 to 10; slot 0 is unused.
  QList<int> itemsArea(kAreasGM + 1, 0);
  int n = 0;
  for (const Fila& f : t.filas) {
    enOrden(t, f, ++n);
    if (n > kCabeceraGM + kMaxItemsGM) throw error(t, f, QStringLiteral("more than %1 items").arg(kMaxItemsGM));
    // Heading lines carry only text, which may use the full line width in both characters and
    // bytes.
    if (n <= kCabeceraGM) {
      if (!f[1].isEmpty() || !f[2].isEmpty())
        throw error(t, f, QStringLiteral("lines 1 to %1 are the first page: they carry no area").arg(kCabeceraGM));
      const QStringList tx = textosLimitados(t, f, 3, kBytesLinea75, kBytesLinea75);
      for (int i = 0; i < tx.size(); ++i) ficheros.at(i)->linea(tx.at(i), t.origen(f));
      continue;
    }
    const int area = EnteroCampo(t, f, 1, 1, kAreasGM);
    // A second area of 10 would be written "0", which means none.
    const int area2 = numeroOpcional(t, f, 2, 1, kAreasGM - 1);
    // An absent second area is 0 and a first area is at least 1, so only a real repeat trips this.
    if (area2 == area) throw error(t, f, QStringLiteral("the second area repeats the first"));
    ++itemsArea[area];
    if (area2) ++itemsArea[area2];
    // Area 4 without a second area gives "40"; area 10 with second area 3 gives "03".
    const QString digitos = QString::number(area % 10) + QString::number(area2);
    // Two characters of the line go to the area digits.
    const QStringList tx = textosLimitados(t, f, 3, kCharsItemGM, kBytesLinea75 - 2);
    for (int i = 0; i < tx.size(); ++i) ficheros.at(i)->linea(digitos + tx.at(i), t.origen(f));
  }
  if (n <= kCabeceraGM) throw ErrorDatos({nombre, 0}, QStringLiteral("no statements after the %1 heading lines").arg(kCabeceraGM));
  // Each of the ten areas needs a statement, counting the ones where it is the second area.
  for (int a = 1; a <= kAreasGM; ++a)
    if (itemsArea[a] == 0) throw ErrorDatos({nombre, 0}, QStringLiteral("area %1 has no statement").arg(a));
  cerrar(ficheros, t);
}

// ---------------------------------------------------------------------------
// Degree advice
// ---------------------------------------------------------------------------

void emitirConsejo(const Fuentes& fuentes, Salidas& salidas, const QString& fichero, const QString& tablaRaiz,
                   int minimo) {
  // Shared by cualidad and interes: fichero names both the source table and the language files,
  // and tablaRaiz names the group table at the root.
  const QString nombre = fichero + QStringLiteral(".tsv");
  const TablaFuente t = fuentes.tabla(nombre, ColumnasIdiomas({QStringLiteral("n"), QStringLiteral("grupos")}));
  const QList<Fichero*> ficheros = salidas.nuevoEnIdiomas(fichero, kBytesLinea);
  QList<QList<int>> grupos(kMaxGruposCuestionario);
  int n = 0;
  for (const Fila& f : t.filas) {
    enOrden(t, f, ++n);
    // Bounded by a byte, since the number goes into the group table.
    if (n > kMaxItemByte) throw error(t, f, QStringLiteral("an item number above %1 does not fit its group table").arg(kMaxItemByte));
    // An empty group list is allowed here: an item may belong to no group.
    for (int g : lista(t, f, 1, 1, kGruposConsejo)) grupos[g - 1].append(n);
    const QStringList tx = textosLimitados(t, f, 2, kBytesLinea, kBytesLinea);
    for (int i = 0; i < tx.size(); ++i) ficheros.at(i)->linea(tx.at(i), t.origen(f));
  }
  if (n < minimo)
    throw ErrorDatos({nombre, 0}, QStringLiteral("%1 items: at least %2 are needed").arg(n).arg(minimo));
  cerrar(ficheros, t);
  // Only groups 1 to 12 must have items; the other rows may stay empty.
  comprobarGrupos(grupos, kGruposConsejo, nombre, tablaRaiz);
  tablaGrupos(salidas, tablaRaiz, grupos, {nombre, 0});
}

// ---------------------------------------------------------------------------
// Professions questionnaire
// ---------------------------------------------------------------------------

const QString kSinCodigo = QStringLiteral("    ");

// The activity codes of a short sentence; codigo2 is kSinCodigo when absent.
struct FraseCorta {
  QString codigo, codigo2;
};
// frase1 and frase2 are 1-based short-sentence numbers; frase2 is 0 when absent.
struct Profesion {
  QString codigo, codigo2;
  int frase1 = 0, frase2 = 0;
};

// A code column: four ASCII letters or digits naming an activity (empty when allowed).
QString codigo(const TablaFuente& t, const Fila& f, int col, const QStringList& actividades, bool opcional) {
  // An absent optional code becomes four blanks, as wide as a real code, so later columns keep
  // their place.
  const QString c = f[col].trimmed();
  if (c.isEmpty() && opcional) return kSinCodigo;
  if (!actividades.contains(c))
    throw error(t, f, QStringLiteral("column %1: \"%2\" is not an activity code of activida.tsv").arg(t.cabecera.at(col), c));
  return c;
}

// The short sentences dealt for a choice of long sentences: the collection of the
// professions window (codes in the sentences' order, then four passes over the
// professions).
int frasesRecogidas(const QList<QStringList>& codigosLargas, const QList<int>& elegidas, const QList<Profesion>& profesiones) {
  // Union of the chosen sentences' codes, in order of first appearance.
  QStringList codigos;
  for (int l : elegidas)
    for (const QString& c : codigosLargas.at(l))
      if (!codigos.contains(c)) codigos.append(c);
  QSet<int> frases;
  // Passes 0 to 3 pair codigo with frase1, codigo with frase2, codigo2 with frase1 and codigo2
  // with frase2; the set counts each sentence once. kSinCodigo never matches, since collected
  // codes are real activity codes.
  for (int paso = 0; paso < 4; ++paso)
    for (const Profesion& p : profesiones)
      for (const QString& c : codigos) {
        const QString& suyo = paso < 2 ? p.codigo : p.codigo2;
        const int frase = paso % 2 == 0 ? p.frase1 : p.frase2;
        if (suyo == c && frase > 0) frases.insert(frase);
      }
  return static_cast<int>(frases.size());
}

}  // namespace

// cuestion, cuesgm, cualidad and interes, in that order.
void emitirCuestionarios(const Fuentes& fuentes, Salidas& salidas) {
  emitirCuestion(fuentes, salidas);
  emitirCuesgm(fuentes, salidas);
  emitirConsejo(fuentes, salidas, QStringLiteral("cualidad"), QStringLiteral("cuestiocua"), kMinCualidades);
  emitirConsejo(fuentes, salidas, QStringLiteral("interes"), QStringLiteral("cuestioint"), 1);
}

void emitirProfesiones(const Fuentes& fuentes, Salidas& salidas) {
  // Activities.
  const TablaFuente ta = fuentes.tabla(QStringLiteral("activida.tsv"), ColumnasIdiomas({QStringLiteral("codigo")}));
  // Exactly four ASCII letters or digits; a code of four blanks cannot pass, so it never clashes
  // with kSinCodigo.
  static const QRegularExpression kCodigo(QStringLiteral("^[A-Za-z0-9]{4}$"));
  QStringList actividades;
  {
    const QList<Fichero*> ficheros = salidas.nuevoEnIdiomas(QStringLiteral("activida"), kBytesLinea);
    for (const Fila& f : ta.filas) {
      // The count is checked before the row is added, so the error names the first row over the
      // limit.
      if (actividades.size() == kMaxActividades)
        throw error(ta, f, QStringLiteral("more than %1 activities").arg(kMaxActividades));
      // Unlike codigo(), the cell is used untrimmed, so blanks around the code fail the pattern.
      const QString c = f[0];
      if (!kCodigo.match(c).hasMatch()) throw error(ta, f, QStringLiteral("the code \"%1\" is not four letters or digits").arg(c));
      if (actividades.contains(c)) throw error(ta, f, QStringLiteral("the code %1 is used twice").arg(c));
      actividades.append(c);
      // Five bytes of the line go to the code and the space before the text.
      const QStringList tx = textosLimitados(ta, f, 1, kCharsActividad, kBytesLinea - 5);
      for (int i = 0; i < tx.size(); ++i) ficheros.at(i)->linea(c + QLatin1Char(' ') + tx.at(i), ta.origen(f));
    }
    cerrar(ficheros, ta);
  }

  // Short sentences.
  const TablaFuente tc = fuentes.tabla(
      QStringLiteral("fracortas.tsv"), ColumnasIdiomas({QStringLiteral("n"), QStringLiteral("codigo"), QStringLiteral("codigo2")}));
  QList<FraseCorta> cortas;
  {
    const QList<Fichero*> ficheros = salidas.nuevoEnIdiomas(QStringLiteral("fracortas"), 0);
    for (const Fila& f : tc.filas) {
      // Rows must be numbered 1, 2, 3, and so on, matching the 1-based sentence numbers that
      // professions use.
      enOrden(tc, f, static_cast<int>(cortas.size()) + 1);
      if (cortas.size() == kMaxFrasesCortas) throw error(tc, f, QStringLiteral("more than %1 short sentences").arg(kMaxFrasesCortas));
      // The first code is required and the second is optional.
      FraseCorta fc{codigo(tc, f, 1, actividades, false), codigo(tc, f, 2, actividades, true)};
      // A blank second code is four blanks and a first code never is, so only a real repeat trips
      // this.
      if (fc.codigo2 == fc.codigo) throw error(tc, f, QStringLiteral("the second code repeats the first"));
      cortas.append(fc);
      const QStringList tx = textosLimitados(tc, f, 3, kCharsFraseCorta, kBytesFraseCorta);
      for (int i = 0; i < tx.size(); ++i)
        ficheros.at(i)->linea(fc.codigo + QLatin1Char(' ') + fc.codigo2 + QLatin1Char(' ') + tx.at(i), tc.origen(f));
    }
    cerrar(ficheros, tc);
  }

  // Professions.
  const TablaFuente tp = fuentes.tabla(
      QStringLiteral("profesio.tsv"), ColumnasIdiomas({QStringLiteral("n"), QStringLiteral("codigo"), QStringLiteral("codigo2"),
                                                  QStringLiteral("frase1"), QStringLiteral("frase2")}));
  QList<Profesion> profesiones;
  {
    const QList<Fichero*> ficheros = salidas.nuevoEnIdiomas(QStringLiteral("profesio"), 0);
    // Profession sentence references must name an existing short sentence, 1 to nCortas.
    const int nCortas = static_cast<int>(cortas.size());
    for (const Fila& f : tp.filas) {
      enOrden(tp, f, static_cast<int>(profesiones.size()) + 1);
      if (profesiones.size() == kMaxProfesiones) throw error(tp, f, QStringLiteral("more than %1 professions").arg(kMaxProfesiones));
      Profesion p{codigo(tp, f, 1, actividades, false), codigo(tp, f, 2, actividades, true),
                  EnteroCampo(tp, f, 3, 1, nCortas), numeroOpcional(tp, f, 4, 1, nCortas)};
      if (p.codigo2 == p.codigo) throw error(tp, f, QStringLiteral("the second code repeats the first"));
      // frase1 is at least 1, so an absent frase2 (0) never counts as a repeat.
      if (p.frase2 == p.frase1) throw error(tp, f, QStringLiteral("the second sentence repeats the first"));
      // A profession's sentences speak of one of its activities.
      for (int fr : {p.frase1, p.frase2}) {
        if (fr == 0) continue;
        const FraseCorta& c = cortas.at(fr - 1);
        // A sentence fits if either of its codes is one of the profession's codes; its blank
        // second code is excluded, so it cannot match a profession's blank second code.
        if (c.codigo != p.codigo && c.codigo != p.codigo2 && (c.codigo2 == kSinCodigo || (c.codigo2 != p.codigo && c.codigo2 != p.codigo2)))
          throw error(tp, f, QStringLiteral("short sentence %1 (%2 %3) belongs to none of the profession's activities (%4 %5)")
                                 .arg(fr)
                                 .arg(c.codigo, c.codigo2.trimmed(), p.codigo, p.codigo2.trimmed()));
      }
      profesiones.append(p);
      const QStringList tx = textosLimitados(tp, f, 5, kCharsProfesion, kBytesProfesion);
      // A sentence number is padded by Derecha to 3 characters, and an absent one (0) gives three
      // blanks.
      const auto num = [](int v) { return v ? Derecha(QString::number(v), 3) : QStringLiteral("   "); };
      for (int i = 0; i < tx.size(); ++i) {
        QString l = p.codigo + QLatin1Char(' ') + p.codigo2 + QLatin1Char(' ') + Columna(tx.at(i), kCharsProfesion) +
                    num(p.frase1) + num(p.frase2);
        while (l.endsWith(QLatin1Char(' '))) l.chop(1);
        ficheros.at(i)->linea(l, tp.origen(f));
      }
    }
    cerrar(ficheros, tp);
  }
  // actividades holds the codes in row order, so index a is also the row to blame.
  for (int a = 0; a < actividades.size(); ++a) {
    const auto n = std::count_if(profesiones.cbegin(), profesiones.cend(), [&](const Profesion& p) {
      return p.codigo == actividades.at(a) || p.codigo2 == actividades.at(a);
    });
    if (n < kMinProfesionesActividad)
      throw ErrorDatos(ta.origen(ta.filas.at(a)), QStringLiteral("activity %1 has %2 professions, at least %3 are needed")
                                                     .arg(actividades.at(a))
                                                     .arg(n)
                                                     .arg(kMinProfesionesActividad));
  }
  // Every short sentence must be named by at least one profession, either as its first or its
  // second sentence.
  for (int c = 0; c < cortas.size(); ++c) {
    const bool usada = std::any_of(profesiones.cbegin(), profesiones.cend(),
                                   [&](const Profesion& p) { return p.frase1 == c + 1 || p.frase2 == c + 1; });
    if (!usada) throw ErrorDatos(tc.origen(tc.filas.at(c)), QStringLiteral("no profession names short sentence %1").arg(c + 1));
  }

  // Long sentences.
  const TablaFuente tl =
      fuentes.tabla(QStringLiteral("fralargas.tsv"), ColumnasIdiomas({QStringLiteral("n"), QStringLiteral("codigos")}));
  QList<QStringList> codigosLargas;
  {
    const QList<Fichero*> ficheros = salidas.nuevoEnIdiomas(QStringLiteral("fralargas"), 0);
    for (const Fila& f : tl.filas) {
      enOrden(tl, f, static_cast<int>(codigosLargas.size()) + 1);
      if (codigosLargas.size() == kMaxFrasesLargas) throw error(tl, f, QStringLiteral("more than %1 long sentences").arg(kMaxFrasesLargas));
      // Codes are separated by blanks only; commas are not separators here, unlike in lista.
      const QStringList cs = f[1].split(QLatin1Char(' '), Qt::SkipEmptyParts);
      if (cs.isEmpty() || cs.size() > kCodigosFraseLarga)
        throw error(tl, f, QStringLiteral("a long sentence names 1 to %1 activity codes").arg(kCodigosFraseLarga));
      for (const QString& c : cs) {
        if (!actividades.contains(c)) throw error(tl, f, QStringLiteral("\"%1\" is not an activity code of activida.tsv").arg(c));
        // count() over the whole list catches a code written twice in the same sentence.
        if (cs.count(c) > 1) throw error(tl, f, QStringLiteral("the code %1 is named twice").arg(c));
      }
      codigosLargas.append(cs);
      // Each sentence on its own must lead to kMinFrasesLarga to kMaxFrasesRondas short sentences.
      const int recogidas = frasesRecogidas(codigosLargas, {static_cast<int>(codigosLargas.size()) - 1}, profesiones);
      if (recogidas < kMinFrasesLarga || recogidas > kMaxFrasesRondas)
        throw error(tl, f, QStringLiteral("the sentence leads to %1 short sentences, it should lead to %2 to %3")
                               .arg(recogidas)
                               .arg(kMinFrasesLarga)
                               .arg(kMaxFrasesRondas));
      const QStringList tx = textosLimitados(tl, f, 2, kCharsFraseLarga, kBytesFraseLarga);
      for (int i = 0; i < tx.size(); ++i)
        ficheros.at(i)->linea(Columna(tx.at(i), kCharsFraseLarga) + cs.join(QLatin1Char(' ')), tl.origen(f));
    }
    cerrar(ficheros, tl);
  }
  // Any choice of up to three long sentences fits the four rounds of eleven.
  const int nl = static_cast<int>(codigosLargas.size());
  // Every triple is checked, at most 455 with fifteen sentences. Collections grow with the codes
  // chosen, so with three or more sentences a pair never exceeds a triple that contains it.
  for (int a = 0; a < nl; ++a)
    for (int b = a + 1; b < nl; ++b)
      for (int c = b + 1; c < nl; ++c) {
        const int r = frasesRecogidas(codigosLargas, {a, b, c}, profesiones);
        if (r > kMaxFrasesRondas)
          throw ErrorDatos({tl.fichero, 0}, QStringLiteral("long sentences %1, %2 and %3 lead to %4 short sentences, the rounds hold %5")
                                                .arg(a + 1)
                                                .arg(b + 1)
                                                .arg(c + 1)
                                                .arg(r)
                                                .arg(kMaxFrasesRondas));
      }
  // Fails the build if the number of sentences that may be chosen changes while the loops still
  // test triples.
  static_assert(kMaxLargasElegidas == 3);
}

}  // namespace datagen
