// Reading and checking the vocational model (families, titles, translations).

#include "tools/datagen/fp_modelo.h"

#include <QRegularExpression>

namespace datagen::fp {

namespace {

// Source file names, also quoted in error messages.
const QString kFuenteFamilias = QStringLiteral("fp_familias.tsv");
const QString kTitulos = QStringLiteral("fp_titulos.tsv");
const QString kTraduccion = QStringLiteral("fp_traduccion.tsv");

// Codes of families 1..26 in the families file.
QChar CodigoFamilia(int n) { return n <= 9 ? QChar(u'0' + n) : QChar(u'A' + n - 10); }

// Counted in QString characters, not UTF-8 bytes as the family names are.
constexpr int kMaxTituloGS = 55;  // characters of a title line
constexpr int kMaxSalidas = 5;
// Each level line takes kBloque + 1 = 26 lines of the subjects file, so 5000 lines allow at most
// 5000 / 26 = 192 level lines.
constexpr int kBloque = 25;       // entries of a subjects block

}  // namespace

// Reads kIdiomas.size() consecutive columns from primera, cas first. The texts are either all
// empty or all given; at i = 0 the column is compared with itself, so only the other languages can
// fail that check. Trailing blanks are rejected while leading ones are kept.
QStringList TextosIdiomas(const TablaFuente& t, const Fila& f, int primera) {
  QStringList r;
  for (int i = 0; i < kIdiomas.size(); ++i) {
    const QString s = f[primera + i];
    if (s.isEmpty() != f[primera].isEmpty())
      throw ErrorDatos(t.origen(f), QStringLiteral("the %1 text is %2 while the cas text is not")
                                        .arg(kIdiomas.at(i), s.isEmpty() ? QStringLiteral("empty")
                                                                         : QStringLiteral("given")));
    if (s.endsWith(QLatin1Char(' ')))
      throw ErrorDatos(t.origen(f), QStringLiteral("the %1 text ends with blanks").arg(kIdiomas.at(i)));
    r << s;
  }
  return r;
}

// Splits on sep, trims each part and drops blank ones: "a ; ;b" split on ';' gives ["a", "b"].
QStringList ListaCampo(const QString& s, QChar sep) {
  QStringList r;
  for (const QString& p : s.split(sep, Qt::SkipEmptyParts))
    if (!p.trimmed().isEmpty()) r << p.trimmed();
  return r;
}

// Keyed by the cas text. A row with an empty cas text is rejected, and TextosIdiomas guarantees
// that its other texts are empty too. A second row for the same text is an error, not an override.
void Traduccion::cargar(const Fuentes& f) {
  const TablaFuente t = f.tabla(kTraduccion, kIdiomas);
  for (const Fila& fila : t.filas) {
    const QStringList tx = TextosIdiomas(t, fila, 0);
    if (tx.at(0).isEmpty()) throw ErrorDatos(t.origen(fila), QStringLiteral("an empty text needs no translation"));
    if (m_.contains(tx.at(0)))
      throw ErrorDatos(t.origen(fila), QStringLiteral("\"%1\" is translated twice").arg(tx.at(0)));
    m_.insert(tx.at(0), tx);
  }
}

// Language 0 and blank texts come back unchanged.
QString Traduccion::en(const QString& cas, int idioma) const {
  if (idioma == 0 || cas.trimmed().isEmpty()) return cas;
  // Leading blanks and a leading '-' or '|' / '!' marker are kept; the rest is looked up.
  int i = 0;
  while (i < cas.size() && (cas.at(i) == QLatin1Char(' ') || cas.at(i) == QLatin1Char('-') ||
                            cas.at(i) == QLatin1Char('|') || cas.at(i) == QLatin1Char('!')))
    ++i;
  const auto it = m_.constFind(cas.mid(i));
  // The rest is matched exactly, trailing blanks included. "-Sanidad" in language 2 gives "-" plus
  // the third text of its entry, and a text without an entry comes back whole.
  return it == m_.cend() ? cas : cas.left(i) + it->at(idioma);
}

namespace {

// Each row's number must equal its position, so the families come in order 1, 2, … with no gaps,
// and exactly kFamilias rows must be present.
QList<Familia> LeerFamilias(const Fuentes& fuentes) {
  const TablaFuente t = fuentes.tabla(
      kFuenteFamilias, QStringList{QStringLiteral("n"), QStringLiteral("codigo"), QStringLiteral("estudios"),
                             QStringLiteral("empleos"), QStringLiteral("itinerarios"), QStringLiteral("requisitos")} +
                     kIdiomas);
  // One or two digits, a point and one digit: "7.5" and "12.5" match, "7" and "7.50" do not;
  // values above 23.0 are rejected afterwards.
  static const QRegularExpression kPorcentaje(QStringLiteral("^[0-9]{1,2}\\.[0-9]$"));
  QList<Familia> r;
  for (const Fila& f : t.filas) {
    Familia fa;
    fa.origen = t.origen(f);
    fa.numero = EnteroCampo(t, f, 0, 1, kFamilias);
    if (fa.numero != r.size() + 1)
      throw ErrorDatos(fa.origen, QStringLiteral("family %1 expected here").arg(r.size() + 1));
    // The code must be exactly the character from CodigoFamilia: digits for 1-9, then letters, so
    // 10 is 'A' and 26 is 'Q'.
    if (f[1] != QString(CodigoFamilia(fa.numero)))
      throw ErrorDatos(fa.origen, QStringLiteral("family %1 has the code %2").arg(fa.numero).arg(CodigoFamilia(fa.numero)));
    fa.codigo = f[1].at(0);
    for (int c : {2, 3}) {
      if (!kPorcentaje.match(f[c]).hasMatch() || f[c].toDouble() > 23.0)
        throw ErrorDatos(fa.origen, QStringLiteral("column %1: \"%2\" is not a percentage like 12.5 up to 23.0")
                                        .arg(t.cabecera.at(c), f[c]));
    }
    // Kept as the text that passed the check above, not as numbers.
    fa.estudios = f[2];
    fa.empleos = f[3];
    for (const QString& s : ListaCampo(f[4], QLatin1Char(' '))) {
      bool ok = false;
      const int g = s.toInt(&ok);
      // Groups 11 and 12 have no vocational titles; 13 is the ESO test's own group.
      if (!ok || g < 1 || g > 13 || g == 11 || g == 12)
        throw ErrorDatos(fa.origen, QStringLiteral("itinerary group \"%1\" is not 1-10 or 13").arg(s));
      fa.itinerarios << g;
    }
    if (fa.itinerarios.isEmpty() || fa.itinerarios.size() > 4)
      throw ErrorDatos(fa.origen, QStringLiteral("a family has 1 to 4 itinerary groups"));
    fa.requisitos = ListaCampo(f[5], QLatin1Char(' '));
    // The names start at column 6, after the six fixed columns, and each must be non-empty and at
    // most 59 UTF-8 bytes.
    fa.nombres = TextosIdiomas(t, f, 6);
    for (const QString& n : fa.nombres)
      if (n.isEmpty() || BytesUtf8(n) > 59)
        throw ErrorDatos(fa.origen, QStringLiteral("the family name \"%1\" must take 1 to 59 bytes").arg(n));
    r << fa;
  }
  if (r.size() != kFamilias) throw ErrorDatos({kFuenteFamilias, 0}, QStringLiteral("26 families needed, %1 given").arg(r.size()));
  return r;
}

// The level is compared untrimmed, so " S" is rejected.
Nivel NivelDe(const TablaFuente& t, const Fila& f) {
  if (f[0] == QLatin1String("S")) return Nivel::Superior;
  if (f[0] == QLatin1String("M")) return Nivel::Medio;
  if (f[0] == QLatin1String("B")) return Nivel::Basico;
  throw ErrorDatos(t.origen(f), QStringLiteral("level \"%1\" is not S, M or B").arg(f[0]));
}

// Lays out the lines of one level: the 26 family sections, then the arts sections in
// order of first appearance, then the one sports section.
void Ordenar(TitulosNivel& n, const QList<Familia>& familias, Nivel nivel, const Origen& fin) {
  // Arts and sports sections are collected in order of first appearance, which becomes their order
  // in the file.
  QStringList artes, deportes;
  for (const Titulo& t : n.titulos) {
    if (t.seccion.startsWith(QLatin1Char('|')) && !artes.contains(t.seccion)) artes << t.seccion;
    if (t.seccion.startsWith(QLatin1Char('!')) && !deportes.contains(t.seccion)) deportes << t.seccion;
  }
  // Every title gets a line: a family title always matches its family's section, and any other
  // title has a '|' or '!' section that was collected above.
  n.lineaDe = QList<int>(n.titulos.size(), 0);
  const auto seccion = [&](const QString& cabecera, int familia, QChar marca, auto&& pertenece) {
    n.lineas.append({QLatin1Char('-') + cabecera, -1, familia, marca});
    for (int i = 0; i < n.titulos.size(); ++i)
      if (pertenece(n.titulos.at(i))) {
        n.lineas.append({n.titulos.at(i).nombre, i, familia, marca});
        n.lineaDe[i] = n.lineas.size();
      }
  };
  // Every family gets a header at every level, even one with no titles there.
  for (const Familia& fa : familias)
    seccion(fa.nombres.at(0), fa.numero, QLatin1Char(' '),
            [&](const Titulo& t) { return t.familia == fa.numero; });
  for (const QString& a : artes)
    seccion(a, 0, QLatin1Char('|'), [&](const Titulo& t) { return t.seccion == a; });
  for (const QString& d : deportes)
    seccion(d, 0, QLatin1Char('!'), [&](const Titulo& t) { return t.seccion == d; });

  // The basic level has only family sections, and family 26 must have exactly one title.
  if (nivel == Nivel::Basico) {
    if (!artes.isEmpty() || !deportes.isEmpty())
      throw ErrorDatos(fin, QStringLiteral("basic titles have no arts or sports sections"));
    int ultima = 0;
    for (const Titulo& t : n.titulos) ultima += t.familia == kFamilias;
    if (ultima != 1)
      throw ErrorDatos(fin, QStringLiteral("family 26 has %1 basic titles: the file must end with its header and one title")
                                .arg(ultima));
  } else {
    // The higher and intermediate levels each need at least one arts section and exactly one
    // sports section.
    if (artes.isEmpty()) throw ErrorDatos(fin, QStringLiteral("no arts section (\"|...\") at this level"));
    if (deportes.size() != 1) throw ErrorDatos(fin, QStringLiteral("exactly one sports section (\"!...\") is needed"));
  }
  // 26-line blocks per line: the subjects reader takes at most 5000 lines.
  if (n.lineas.size() > kMaxLineasNivel || n.lineas.size() * (kBloque + 1) > 5000)
    throw ErrorDatos(fin, QStringLiteral("%1 lines at one level: at most 192").arg(n.lineas.size()));
}

}  // namespace

// The families come first because a numeric section takes its header from the family's cas name.
Modelo LeerModelo(const Fuentes& fuentes) {
  Modelo m;
  m.familias = LeerFamilias(fuentes);
  m.traduccion.cargar(fuentes);
  const TablaFuente t = fuentes.tabla(
      kTitulos, {QStringLiteral("nivel"), QStringLiteral("seccion"), QStringLiteral("titulo"), QStringLiteral("peso"),
                 QStringLiteral("requisitos"), QStringLiteral("horas"), QStringLiteral("salidas"),
                 QStringLiteral("modulos")});
  // One list of names per level, indexed by the enum value, so the same name may recur at another
  // level.
  QStringList vistos[3];
  for (const Fila& f : t.filas) {
    Titulo ti;
    ti.origen = t.origen(f);
    ti.nivel = NivelDe(t, f);
    ti.seccion = f[1].trimmed();
    bool esNumero = false;
    // A numeric section means a family title, and its section text becomes that family's cas name.
    const int fam = ti.seccion.toInt(&esNumero);
    if (esNumero) {
      if (fam < 1 || fam > kFamilias) throw ErrorDatos(ti.origen, QStringLiteral("family %1 does not exist").arg(fam));
      ti.familia = fam;
      ti.seccion = m.familias.at(fam - 1).nombres.at(0);
    } else if (!(ti.seccion.startsWith(QLatin1Char('|')) || ti.seccion.startsWith(QLatin1Char('!'))) ||
               ti.seccion.size() < 2) {
      // A non-numeric section must start with '|' or '!' and have at least one more character.
      throw ErrorDatos(ti.origen, QStringLiteral("section \"%1\" is not a family number, \"|name\" or \"!name\"")
                                      .arg(ti.seccion));
    }
    ti.nombre = f[2].trimmed();
    if (ti.nombre.isEmpty() || ti.nombre.startsWith(QLatin1Char('-')) || ti.nombre.size() > kMaxTituloGS)
      throw ErrorDatos(ti.origen, QStringLiteral("a title name has 1 to %1 characters and no leading '-'").arg(kMaxTituloGS));
    const int nv = static_cast<int>(ti.nivel);
    if (vistos[nv].contains(ti.nombre))
      throw ErrorDatos(ti.origen, QStringLiteral("\"%1\" is listed twice at this level").arg(ti.nombre));
    vistos[nv] << ti.nombre;
    // Column 3 is read through EnteroCampo with the bounds 1 and 9.
    ti.peso = EnteroCampo(t, f, 3, 1, 9);
    ti.requisitos = ListaCampo(f[4], QLatin1Char(' '));
    ti.horas = f[5].trimmed();
    ti.salidas = ListaCampo(f[6], QLatin1Char(';'));
    ti.modulos = ListaCampo(f[7], QLatin1Char(';'));
    // A final "!" module is removed and sets sinComunes; the four-module minimum below counts the
    // list without it.
    if (!ti.modulos.isEmpty() && ti.modulos.last() == QLatin1String("!")) {
      ti.modulos.removeLast();
      ti.sinComunes = true;
    }
    // Every title lists 3 to 5 jobs, and a higher-level title exactly 5.
    if (ti.salidas.size() < 3 || ti.salidas.size() > kMaxSalidas)
      throw ErrorDatos(ti.origen, QStringLiteral("%1 jobs: 3 to 5 are needed").arg(ti.salidas.size()));
    if (ti.nivel == Nivel::Superior && ti.salidas.size() != kMaxSalidas)
      throw ErrorDatos(ti.origen, QStringLiteral("a higher-level title lists exactly five jobs"));
    if (ti.modulos.size() < 4)
      throw ErrorDatos(ti.origen, QStringLiteral("%1 modules: at least 4 specific modules").arg(ti.modulos.size()));
    if (ti.nivel == Nivel::Superior) m.superior.titulos << ti;
    else if (ti.nivel == Nivel::Medio) m.medio.titulos << ti;
    else m.basico.titulos << ti;
  }
  // The last row's line, or 0 for an empty file; every error raised by Ordenar points here.
  const Origen fin{kTitulos, t.filas.isEmpty() ? 0 : t.filas.last().linea};
  Ordenar(m.superior, m.familias, Nivel::Superior, fin);
  Ordenar(m.medio, m.familias, Nivel::Medio, fin);
  Ordenar(m.basico, m.familias, Nivel::Basico, fin);
  return m;
}

}  // namespace datagen::fp
