// The degrees and universities: subjects, itineraries, groups, specific titles, degree
// names and profiles (language folders), and the number and fixed-column files that
// tie them to the universities (root).
//
// Sources: materiasp.tsv, itinerar.tsv, grados_grupos.tsv, grados_titulos.tsv,
// grados.tsv, grados_perfiles.tsv, universidades.tsv, universidades_conjuntos.tsv,
// dobles.tsv, and profesiones_grados.tsv for the professions. Degree d of every file is
// the d-th degree in Castilian alphabetical order.

#include "tools/datagen/emisores_grados.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>

#include "data/limites.h"
#include "tools/datagen/enlaces_estudios.h"

namespace datagen {

namespace {

// Bounds of the generated files (the program's tables: data/limites.h).
constexpr int kMaxMaterias = 30;       // materiasp lines the degrees may use
constexpr int kItinerarMin = 52, kItinerarMax = 59;
constexpr int kAnchoItinerar = 54;     // characters (the ESO test reads 54)
constexpr int kPrimeraRuta = 21, kUltimaRuta = 27, kBytesRuta = 35;  // result heading and route labels
constexpr int kMaxTitulos = 255;       // carrenue lines a byte can point at
constexpr int kCharsTitulo = 60;
constexpr int kMaxPorRegion = 40;
constexpr int kMaxCarrerasUniversidad = 300;
constexpr int kCharsNombreUniv = 35;
constexpr int kBytesWeb = 60;
constexpr int kSinNota = 10;
constexpr int kNotaMin = 50, kNotaMax = 139;

void limiteChars(const TablaFuente& t, const Fila& f, const QStringList& tx, int chars, const QString& que) {
  for (int i = 0; i < tx.size(); ++i)
    if (tx.at(i).size() > chars)
      throw ErrorDatos(t.origen(f), QStringLiteral("%1: the %2 text \"%3\" has %4 characters, at most %5")
                                        .arg(que, kIdiomas.at(i), tx.at(i))
                                        .arg(tx.at(i).size())
                                        .arg(chars));
}

// Castilian alphabetical key: accents folded, case ignored, "ñ" after "n".
QString claveOrden(const QString& s) {
  QString r;
  for (QChar c : s.toLower()) {
    if (c == QChar(0xF1)) {
      r += QStringLiteral("n~");
      continue;
    }
    const QString d = QString(c).normalized(QString::NormalizationForm_D);
    r += d.at(0);
  }
  return r;
}

// A comma-separated list of numbers within desde..hasta, at most `maximo` of them.
QList<int> listaNumeros(const TablaFuente& t, const Fila& f, int col, int desde, int hasta, int maximo) {
  QList<int> r;
  if (f[col].trimmed().isEmpty()) return r;
  for (const QString& p : f[col].split(QLatin1Char(','))) {
    bool ok = false;
    const int v = p.trimmed().toInt(&ok);
    if (!ok || v < desde || v > hasta)
      throw ErrorDatos(t.origen(f), QStringLiteral("column %1: \"%2\" is not a number from %3 to %4")
                                        .arg(t.cabecera.at(col), p)
                                        .arg(desde)
                                        .arg(hasta));
    r.append(v);
  }
  if (r.size() > maximo)
    throw ErrorDatos(t.origen(f), QStringLiteral("column %1: at most %2 numbers").arg(t.cabecera.at(col)).arg(maximo));
  return r;
}

struct Universidad {
  QString clave;
  int region = 0;
  QString nombre;
  QString web;
  bool sinNota = false;
  int ajuste = 0;
};

struct Grupo {
  QString clave;
  int rama = 0, it1 = 0, it2 = 0, familia = 0;
  QList<int> materias;
};

struct Oferta {
  int universidad = 0;  // lugar line
  int titulo = 0;       // carrenue line, 0 = generic name
};

struct Grado {
  Origen origen;
  int codigo = 0, grupo = 0, nota = 0, anios = 0, it1 = 0, it2 = 0, familia = 0;
  QList<int> materias, profesiones;
  QList<Oferta> ofertas;
  QStringList nombres;
  QString clave;
};

// ---------------------------------------------------------------------------

void emitirMaterias(const Fuentes& fuentes, Salidas& salidas, QStringList* nombresCas,
                    QList<QStringList>* nombres) {
  // Reads the subjects, writes them to materiasp in each of the four languages, and hands back
  // both the Castilian names and all four names per subject; later steps bound subject numbers by
  // how many are kept here.
  const TablaFuente t = fuentes.tabla(QStringLiteral("materiasp.tsv"), ColumnasIdiomas({QStringLiteral("n")}));
  const QList<Fichero*> fs = salidas.nuevoEnIdiomas(QStringLiteral("materiasp"), kBytesMateria);
  int n = 0;
  for (const Fila& f : t.filas) {
    // Numbers must run 1, 2, 3… with no gaps or repeats, so line n of materiasp is subject n; the
    // range check caps the count at kMaxMaterias.
    if (EnteroCampo(t, f, 0, 1, kMaxMaterias) != ++n)
      throw ErrorDatos(t.origen(f), QStringLiteral("subject %1 expected here").arg(n));
    const QStringList tx = Textos(t, f, 1);
    // Only the Castilian name is required; an empty name in another language is still written as
    // an empty line so that every language file keeps the same line numbering.
    if (tx.at(0).isEmpty()) throw ErrorDatos(t.origen(f), QStringLiteral("a subject needs its name"));
    for (int i = 0; i < 4; ++i) fs.at(i)->linea(tx.at(i), t.origen(f));
    nombresCas->append(tx.at(0));
    nombres->append(tx);
  }
  for (Fichero* fi : fs) fi->cerrar({t.fichero, 0});
}

// Writes the itinerar lines for each language after checking their numbering, widths and the byte
// size of the route labels.
void emitirItinerar(const Fuentes& fuentes, Salidas& salidas) {
  const TablaFuente t = fuentes.tabla(QStringLiteral("itinerar.tsv"), ColumnasIdiomas({QStringLiteral("n")}));
  const QList<Fichero*> fs = salidas.nuevoEnIdiomas(QStringLiteral("itinerar"), kBytesLinea);
  int n = 0;
  for (const Fila& f : t.filas) {
    // As with the subjects, line numbers must be consecutive from 1, so the value read from column
    // 0 can never exceed kItinerarMax.
    if (EnteroCampo(t, f, 0, 1, kItinerarMax) != ++n)
      throw ErrorDatos(t.origen(f), QStringLiteral("line %1 expected here").arg(n));
    const QStringList tx = Textos(t, f, 1);
    limiteChars(t, f, tx, kAnchoItinerar, QStringLiteral("itinerar"));
    if (n <= 13 && tx.at(0).isEmpty()) throw ErrorDatos(t.origen(f), QStringLiteral("lines 1-13 name the itinerary groups"));
    // Lines kPrimeraRuta to kUltimaRuta are also limited in UTF-8 bytes, not just in characters,
    // because accented letters take two bytes; a 35-character label with one accent is 36 bytes
    // and is rejected.
    if (n >= kPrimeraRuta && n <= kUltimaRuta)
      for (int i = 0; i < 4; ++i)
        if (BytesUtf8(tx.at(i)) > kBytesRuta)
          throw ErrorDatos(t.origen(f), QStringLiteral("the %1 route label \"%2\" takes more than %3 bytes").arg(kIdiomas.at(i), tx.at(i)).arg(kBytesRuta));
    for (int i = 0; i < 4; ++i) fs.at(i)->linea(tx.at(i), t.origen(f));
  }
  // The minimum is checked only after the loop, since the number of rows is known only at the end.
  if (n < kItinerarMin)
    throw ErrorDatos({t.fichero, 0}, QStringLiteral("itinerar needs %1 to %2 lines, %3 given").arg(kItinerarMin).arg(kItinerarMax).arg(n));
  for (Fichero* fi : fs) fi->cerrar({t.fichero, 0});
}

// Reads the universities in file order; position p (1-based) becomes their line in lugar, and
// `indice` maps each key to that line.
QList<Universidad> leerUniversidades(const Fuentes& fuentes, QHash<QString, int>* indice) {
  const TablaFuente t = fuentes.tabla(QStringLiteral("universidades.tsv"),
                                      {QStringLiteral("clave"), QStringLiteral("region"), QStringLiteral("nombre"),
                                       QStringLiteral("web"), QStringLiteral("ajuste")});
  static const QRegularExpression kWeb(QStringLiteral("^[a-z0-9.-]+(/[A-Za-z0-9._/-]*)?$"));
  QList<Universidad> r;
  QHash<int, int> porRegion;
  for (const Fila& f : t.filas) {
    Universidad u;
    u.clave = f[0];
    if (indice->contains(u.clave)) throw ErrorDatos(t.origen(f), QStringLiteral("the key %1 is repeated").arg(u.clave));
    u.region = EnteroCampo(t, f, 1, 1, kRegiones);
    u.nombre = f[2];
    if (u.nombre.isEmpty() || u.nombre.size() > kCharsNombreUniv)
      throw ErrorDatos(t.origen(f), QStringLiteral("the name \"%1\" must have 1 to %2 characters").arg(u.nombre).arg(kCharsNombreUniv));
    u.web = f[3];
    if (!kWeb.match(u.web).hasMatch() || u.web.size() > kBytesWeb)
      throw ErrorDatos(t.origen(f), QStringLiteral("the web host \"%1\" must be ASCII, without http://www., at most %2 bytes").arg(u.web).arg(kBytesWeb));
    // The word "sin" marks a university with no cut-off mark, and its ajuste then stays 0;
    // otherwise ajuste must lie between -300 and 30 and is added to the degree's base mark in
    // notaDe.
    if (f[4] == QStringLiteral("sin"))
      u.sinNota = true;
    else
      u.ajuste = EnteroCampo(t, f, 4, -300, 30);
    // Counts universities per region as they are read, so the error points at the row that first
    // goes over the limit.
    if (++porRegion[u.region] > kMaxPorRegion)
      throw ErrorDatos(t.origen(f), QStringLiteral("more than %1 universities in region %2").arg(kMaxPorRegion).arg(u.region));
    r.append(u);
    // Stores r.size() after the append, so the first university gets 1; 0 is never a university
    // line.
    indice->insert(u.clave, r.size());
    if (r.size() > kMaxUniversidadesDobles)
      throw ErrorDatos(t.origen(f), QStringLiteral("more than %1 universities").arg(kMaxUniversidadesDobles));
  }
  return r;
}

// Set name -> lugar lines, in the order written.
QHash<QString, QList<int>> leerConjuntos(const Fuentes& fuentes, const QHash<QString, int>& univ) {
  const TablaFuente t = fuentes.tabla(QStringLiteral("universidades_conjuntos.tsv"),
                                      {QStringLiteral("nombre"), QStringLiteral("universidades")});
  QHash<QString, QList<int>> r;
  for (const Fila& f : t.filas) {
    QList<int> lista;
    for (const QString& k : f[1].split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
      // An "@" reference can only expand a set defined on an earlier row, since r holds only the
      // rows already read; its universities are added in their stored order.
      if (k.startsWith(QLatin1Char('@'))) {
        if (!r.contains(k.mid(1))) throw ErrorDatos(t.origen(f), QStringLiteral("unknown set %1 (define it above)").arg(k));
        for (int u : r.value(k.mid(1)))
          if (!lista.contains(u)) lista.append(u);
        continue;
      }
      if (!univ.contains(k)) throw ErrorDatos(t.origen(f), QStringLiteral("unknown university %1").arg(k));
      if (!lista.contains(univ.value(k))) lista.append(univ.value(k));
    }
    r.insert(f[0], lista);
  }
  return r;
}

// Illustrative cut-off mark of degree `codigo` at university u (lugar line).
int notaDe(const Grado& g, const Universidad& u, int linea) {
  if (u.sinNota) return kSinNota;
  const int variacion = (g.codigo * 31 + linea * 17) % 9 - 4;
  return std::clamp(g.nota + u.ajuste + variacion, kNotaMin, kNotaMax);
}

// What the degree files are written from, read in order: subjects, groups, titles,
// universities and their sets, then the degrees (in degree order) and their codes.
struct Catalogo {
  // Castilian names of the subjects, whose count sets the range for subject numbers in groups and
  // degrees.
  QStringList materiasCas;
  QList<QStringList> materias;  // per subject, its four names
  QList<Grupo> grupos;
  // Values are 1-based, so c.grupos.at(v - 1) is the group.
  QHash<QString, int> indiceGrupo;   // key -> carreranb line
  // Values start at 1; an Oferta with titulo 0 uses the degree's generic name.
  QHash<QString, int> indiceTitulo;  // key -> carrenue line
  QList<Universidad> univ;
  QHash<QString, int> indiceUniv;  // key -> lugar line
  QHash<QString, QList<int>> conjuntos;
  QList<Grado> grados;
  // Every degree code read from grados.tsv; emitirDobles uses it to check the codes of pairs
  // before looking up their degrees.
  QSet<int> codigos;
  QString fuenteGrados;
};

// Groups: carreranb.
void emitirGrupos(const Fuentes& fuentes, Salidas& salidas, Catalogo& c) {
  // Columns 0–5 are the key, branch, two itineraries, family and up to four subjects; the four
  // names in column 6 onwards become carreranb, one line per group in file order.
  const TablaFuente tg = fuentes.tabla(
      QStringLiteral("grados_grupos.tsv"),
      ColumnasIdiomas({QStringLiteral("clave"), QStringLiteral("rama"), QStringLiteral("it1"), QStringLiteral("it2"),
                       QStringLiteral("familia"), QStringLiteral("materias")}));
  const QList<Fichero*> fs = salidas.nuevoEnIdiomas(QStringLiteral("carreranb"), kBytesLinea);
  for (const Fila& f : tg.filas) {
    Grupo g;
    g.clave = f[0];
    if (c.indiceGrupo.contains(g.clave)) throw ErrorDatos(tg.origen(f), QStringLiteral("the group %1 is repeated").arg(g.clave));
    g.rama = EnteroCampo(tg, f, 1, 1, kRamas);
    g.it1 = EnteroCampo(tg, f, 2, 1, kItinerarios);
    // it2 may be 0, while it1 must be at least 1.
    g.it2 = EnteroCampo(tg, f, 3, 0, kItinerarios);
    g.familia = EnteroCampo(tg, f, 4, 1, kFamilias);
    g.materias = listaNumeros(tg, f, 5, 1, c.materiasCas.size(), 4);
    const QStringList tx = Textos(tg, f, 6);
    limiteChars(tg, f, tx, kBytesLinea, QStringLiteral("carreranb"));
    for (int i = 0; i < 4; ++i) fs.at(i)->linea(tx.at(i), tg.origen(f));
    c.grupos.append(g);
    // Stores the 1-based line, so degrees can refer to groups by key and later reach the group
    // through c.grupos.at(line - 1).
    c.indiceGrupo.insert(g.clave, c.grupos.size());
    if (c.grupos.size() > kMaxGruposCarreras) throw ErrorDatos(tg.origen(f), QStringLiteral("more than %1 groups").arg(kMaxGruposCarreras));
  }
  for (Fichero* fi : fs) fi->cerrar({tg.fichero, 0});
}

// Specific titles: carrenue.
void emitirTitulos(const Fuentes& fuentes, Salidas& salidas, Catalogo& c) {
  const TablaFuente tt = fuentes.tabla(QStringLiteral("grados_titulos.tsv"), ColumnasIdiomas({QStringLiteral("clave")}));
  const QList<Fichero*> fs = salidas.nuevoEnIdiomas(QStringLiteral("carrenue"), kBytesTituloUniv);
  for (const Fila& f : tt.filas) {
    if (c.indiceTitulo.contains(f[0])) throw ErrorDatos(tt.origen(f), QStringLiteral("the title %1 is repeated").arg(f[0]));
    const QStringList tx = Textos(tt, f, 1);
    limiteChars(tt, f, tx, kCharsTitulo, QStringLiteral("carrenue"));
    for (int i = 0; i < 4; ++i) fs.at(i)->linea(tx.at(i), tt.origen(f));
    // The next number is the current count plus one, so the first title is 1 and 0 is left free
    // for "no specific title".
    c.indiceTitulo.insert(f[0], c.indiceTitulo.size() + 1);
    if (c.indiceTitulo.size() > kMaxTitulos) throw ErrorDatos(tt.origen(f), QStringLiteral("more than %1 titles").arg(kMaxTitulos));
  }
  for (Fichero* fi : fs) fi->cerrar({tt.fichero, 0});
}

// The offers of a degree's row: sets, removals and specific titles, in the order written.
void leerOfertas(const Fila& f, const Catalogo& c, Grado& g) {
  for (const QString& k : f[9].split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
    if (k.startsWith(QLatin1Char('@'))) {
      if (!c.conjuntos.contains(k.mid(1))) throw ErrorDatos(g.origen, QStringLiteral("unknown set %1").arg(k));
      for (int u : c.conjuntos.value(k.mid(1))) {
        const bool ya = std::any_of(g.ofertas.begin(), g.ofertas.end(), [u](const Oferta& o) { return o.universidad == u; });
        if (!ya) g.ofertas.append({u, 0});
      }
      continue;
    }
    const bool quitar = k.startsWith(QLatin1Char('-'));
    const QString cuerpo = quitar ? k.mid(1) : k;
    const QString clave = cuerpo.section(QLatin1Char('/'), 0, 0);
    // Everything after the first "/" is the title key, and it is empty when there is no "/".
    const QString titulo = cuerpo.section(QLatin1Char('/'), 1);
    if (!c.indiceUniv.contains(clave)) throw ErrorDatos(g.origen, QStringLiteral("unknown university %1").arg(clave));
    const int u = c.indiceUniv.value(clave);
    auto it = std::find_if(g.ofertas.begin(), g.ofertas.end(), [u](const Oferta& o) { return o.universidad == u; });
    if (quitar) {
      // A removal needs the university to be in the offer already, so it must come after the set
      // or key that added it; any "/title" part of a removal token is ignored.
      if (it == g.ofertas.end()) throw ErrorDatos(g.origen, QStringLiteral("%1 is not in the offer it is removed from").arg(clave));
      g.ofertas.erase(it);
      continue;
    }
    int t = 0;
    if (!titulo.isEmpty()) {
      if (!c.indiceTitulo.contains(titulo)) throw ErrorDatos(g.origen, QStringLiteral("unknown title %1").arg(titulo));
      t = c.indiceTitulo.value(titulo);
    }
    // A university already added by a set can later get a specific title, but listing it again
    // without a title is an error; a new university is appended with whatever title was given.
    if (it == g.ofertas.end())
      g.ofertas.append({u, t});
    else if (t != 0)
      it->titulo = t;
    else
      throw ErrorDatos(g.origen, QStringLiteral("%1 is listed twice").arg(clave));
  }
  if (g.ofertas.isEmpty()) throw ErrorDatos(g.origen, QStringLiteral("the degree is taught at no university"));
  if (g.ofertas.size() > kMaxValoresCarrera)
    throw ErrorDatos(g.origen, QStringLiteral("more than %1 universities").arg(kMaxValoresCarrera));
  QSet<int> distintos;
  bool conNota = false;
  for (const Oferta& o : g.ofertas) {
    // Only specific titles count toward kMaxTitulosDistintos; generic entries (0) are left out.
    if (o.titulo) distintos.insert(o.titulo);
    if (!c.univ.at(o.universidad - 1).sinNota) conNota = true;
  }
  if (distintos.size() > kMaxTitulosDistintos)
    throw ErrorDatos(g.origen, QStringLiteral("more than %1 distinct titles").arg(kMaxTitulosDistintos));
  // At least one university must give a mark, so a degree taught only at "sin" universities is
  // rejected.
  if (!conNota) throw ErrorDatos(g.origen, QStringLiteral("no university of the degree has a cut-off mark"));
}

// The degrees of grados.tsv, checked against the groups, titles, universities and the
// professions' links, in degree order.
void leerGrados(const Fuentes& fuentes, Catalogo& c) {
  const TablaFuente td = fuentes.tabla(
      QStringLiteral("grados.tsv"),
      ColumnasIdiomas({QStringLiteral("codigo"), QStringLiteral("grupo"), QStringLiteral("nota"), QStringLiteral("anios"),
                       QStringLiteral("it1"), QStringLiteral("it2"), QStringLiteral("familia"),
                       QStringLiteral("materias"), QStringLiteral("profesiones"), QStringLiteral("ofertas")}));
  c.fuenteGrados = td.fichero;
  QSet<QString> nombresVistos;
  const enlaces::Enlaces enlacesProfesiones = enlaces::Leer(fuentes);
  for (const Fila& f : td.filas) {
    Grado g;
    g.origen = td.origen(f);
    // Codes must have three digits (100–999); the profile marker and the pairs in dobles rely on
    // that width.
    g.codigo = EnteroCampo(td, f, 0, 100, 999);
    if (c.codigos.contains(g.codigo)) throw ErrorDatos(g.origen, QStringLiteral("the code %1 is repeated").arg(g.codigo));
    c.codigos.insert(g.codigo);
    if (!c.indiceGrupo.contains(f[1])) throw ErrorDatos(g.origen, QStringLiteral("unknown group %1").arg(f[1]));
    g.grupo = c.indiceGrupo.value(f[1]);
    const Grupo& gr = c.grupos.at(g.grupo - 1);
    g.nota = EnteroCampo(td, f, 2, kNotaMin, kNotaMax);
    // Length of the degree in years, 3 to 6, used in the profile text as years and as years × 60.
    g.anios = EnteroCampo(td, f, 3, 3, 6);
    g.it1 = f[4].isEmpty() ? gr.it1 : EnteroCampo(td, f, 4, 1, kItinerarios);
    g.it2 = f[5].isEmpty() ? gr.it2 : EnteroCampo(td, f, 5, 0, kItinerarios);
    g.familia = f[6].isEmpty() ? gr.familia : EnteroCampo(td, f, 6, 1, kFamilias);
    g.materias = f[7].isEmpty() ? gr.materias : listaNumeros(td, f, 7, 1, c.materiasCas.size(), 4);
    // Up to four professions can be written in the row, but this column must stay empty when the
    // links file covers the degree.
    g.profesiones = listaNumeros(td, f, 8, 1, kMaxProfesiones, 4);
    // The offers are parsed here, before the names, so an error in them is reported before any
    // error in the names.
    leerOfertas(f, c, g);
    g.nombres = Textos(td, f, 10);
    limiteChars(td, f, g.nombres, kBytesLinea, QStringLiteral("carreran"));
    if (g.nombres.at(0).isEmpty()) throw ErrorDatos(g.origen, QStringLiteral("the degree needs a name"));
    // Castilian names must be unique because the links file and the sort both rely on them.
    if (nombresVistos.contains(g.nombres.at(0))) throw ErrorDatos(g.origen, QStringLiteral("the name %1 is repeated").arg(g.nombres.at(0)));
    nombresVistos.insert(g.nombres.at(0));
    // Professions: from the links file, or as written in the degree's row.
    if (const enlaces::Enlace* en = enlaces::DeGrado(enlacesProfesiones, g.codigo)) {
      if (!g.profesiones.isEmpty())
        throw ErrorDatos(g.origen, QStringLiteral("the degree's professions are also given in %1").arg(en->origen.fichero));
      // The links file names the degree as well as its code, and the two must agree exactly with
      // the Castilian name in grados.tsv.
      if (en->nombre != g.nombres.at(0))
        throw ErrorDatos(en->origen, QStringLiteral("the degree %1 is \"%2\" in grados.tsv").arg(g.codigo).arg(g.nombres.at(0)));
      g.profesiones = en->profesiones;
    }
    // This check covers both sources, so a profession number above what the links file defines is
    // rejected even when it was written in the row.
    for (int p : g.profesiones)
      if (p > enlacesProfesiones.numProfesiones)
        throw ErrorDatos(g.origen, QStringLiteral("column profesiones: profession %1 does not exist").arg(p));
    g.clave = claveOrden(g.nombres.at(0));
    c.grados.append(g);
  }
  // Checks the other way round: every code in the links file has to belong to some degree read
  // above.
  for (auto it = enlacesProfesiones.grados.cbegin(); it != enlacesProfesiones.grados.cend(); ++it)
    if (!c.codigos.contains(it.key()))
      throw ErrorDatos(it->origen, QStringLiteral("no degree of grados.tsv has the code %1").arg(it.key()));
  if (c.grados.size() > kMaxCarreras) throw ErrorDatos({td.fichero, 0}, QStringLiteral("more than %1 degrees").arg(kMaxCarreras));
  // Stable sort, so two names that fold to the same key (differing only in case or accents) keep
  // their grados.tsv order.
  std::stable_sort(c.grados.begin(), c.grados.end(), [](const Grado& a, const Grado& b) { return a.clave < b.clave; });
}

// Every university teaches something, and no more than its table holds.
void comprobarUniversidades(const Catalogo& c) {
  // Indexed by lugar line; slot 0 stays unused because lines start at 1.
  QList<int> carreras(c.univ.size() + 1, 0);
  for (const Grado& g : c.grados)
    for (const Oferta& o : g.ofertas) ++carreras[o.universidad];
  for (int u = 1; u <= c.univ.size(); ++u) {
    if (carreras[u] == 0)
      throw ErrorDatos({QStringLiteral("universidades.tsv"), 0}, QStringLiteral("%1 teaches no degree of grados.tsv").arg(c.univ.at(u - 1).clave));
    if (carreras[u] > kMaxCarrerasUniversidad)
      throw ErrorDatos({QStringLiteral("universidades.tsv"), 0}, QStringLiteral("%1 teaches more than %2 degrees").arg(c.univ.at(u - 1).clave).arg(kMaxCarrerasUniversidad));
  }
}

// carreran, datgradosphp, datcarnphp.
void emitirCarreras(Salidas& salidas, const Catalogo& c) {
  const Origen fin{c.fuenteGrados, 0};
  const QList<Fichero*> fs = salidas.nuevoEnIdiomas(QStringLiteral("carreran"), kBytesLinea);
  Fichero& dat = salidas.nuevo(QStringLiteral("datgradosphp"), 0);
  for (const Grado& g : c.grados) {
    for (int i = 0; i < 4; ++i) fs.at(i)->linea(g.nombres.at(i), g.origen);
    QStringList campos;
    // Each datgradosphp line has 14 fields: rama, grupo, it1, it2, four professions, familia, code
    // and four subjects, with missing entries padded as 0. Example:
    // "2;5;3;0;12;40;0;0;7;315;4;0;0;0".
    campos << QString::number(c.grupos.at(g.grupo - 1).rama) << QString::number(g.grupo) << QString::number(g.it1)
           << QString::number(g.it2);
    for (int k = 0; k < 4; ++k) campos << QString::number(k < g.profesiones.size() ? g.profesiones.at(k) : 0);
    campos << QString::number(g.familia) << QString::number(g.codigo);
    for (int k = 0; k < 4; ++k) campos << QString::number(k < g.materias.size() ? g.materias.at(k) : 0);
    dat.linea(campos.join(QLatin1Char(';')), g.origen);
  }
  for (Fichero* fi : fs) fi->cerrar(fin);
  dat.cerrar(fin);

  Fichero& carn = salidas.nuevo(QStringLiteral("datcarnphp"), 0);
  for (int bloque = 0; bloque < 3; ++bloque)
    for (const Grado& g : c.grados) {
      QStringList v{QString::number(g.ofertas.size())};
      for (const Oferta& o : g.ofertas) {
        const int valor = bloque == 0   ? o.universidad
                          : bloque == 1 ? notaDe(g, c.univ.at(o.universidad - 1), o.universidad)
                                        : o.titulo;
        v << QString::number(valor);
      }
      carn.linea(v.join(QLatin1Char(';')), g.origen);
    }
  carn.cerrar(fin);
}

// lugar.
void emitirLugar(Salidas& salidas, const Catalogo& c) {
  Fichero& lugar = salidas.nuevo(QStringLiteral("lugar"), 0);
  for (const Universidad& u : c.univ)
    lugar.linea(QStringLiteral("%1").arg(u.region, 2, 10, QLatin1Char('0')) + Columna(u.nombre, kCharsNombreUniv) + u.web,
                {QStringLiteral("universidades.tsv"), 0});
  lugar.cerrar({QStringLiteral("universidades.tsv"), 0});
}

// dobles: every university of lugar in its order, its pairs under it.
void emitirDobles(const Fuentes& fuentes, Salidas& salidas, const Catalogo& c) {
  const TablaFuente t = fuentes.tabla(QStringLiteral("dobles.tsv"), {QStringLiteral("universidad"), QStringLiteral("a"),
                                                                     QStringLiteral("b"), QStringLiteral("nota")});
  QList<QList<QString>> pares(c.univ.size() + 1);
  // The note is either empty or one or two digits, a comma and one digit.
  static const QRegularExpression kNota(QStringLiteral("^([0-9]{1,2},[0-9])?$"));
  for (const Fila& f : t.filas) {
    if (!c.indiceUniv.contains(f[0])) throw ErrorDatos(t.origen(f), QStringLiteral("unknown university %1").arg(f[0]));
    const int u = c.indiceUniv.value(f[0]);
    const int a = EnteroCampo(t, f, 1, 100, 999), b = EnteroCampo(t, f, 2, 100, 999);
    for (int codigo : {a, b})
      if (!c.codigos.contains(codigo)) throw ErrorDatos(t.origen(f), QStringLiteral("no degree has the code %1").arg(codigo));
    if (!kNota.match(f[3]).hasMatch()) throw ErrorDatos(t.origen(f), QStringLiteral("the note \"%1\" is not like 12,8").arg(f[3]));
    for (int codigo : {a, b}) {
      // Dereferencing is possible because both codes were just found in c.codigos, which holds the
      // code of every degree in c.grados.
      const Grado& g = *std::find_if(c.grados.begin(), c.grados.end(), [codigo](const Grado& x) { return x.codigo == codigo; });
      if (!std::any_of(g.ofertas.begin(), g.ofertas.end(), [u](const Oferta& o) { return o.universidad == u; }))
        throw ErrorDatos(t.origen(f), QStringLiteral("%1 does not teach the degree %2").arg(f[0]).arg(codigo));
    }
    // Checked before appending, so a university can hold exactly kMaxDoblesUniversidad pairs.
    if (pares[u].size() == kMaxDoblesUniversidad) throw ErrorDatos(t.origen(f), QStringLiteral("more than %1 pairs at %2").arg(kMaxDoblesUniversidad).arg(f[0]));
    // Four spaces, then both three-digit codes run together, then the note if there is one, passed
    // through Derecha at width 4; for example "    315420" followed by the note.
    pares[u].append(QStringLiteral("    %1%2%3").arg(a).arg(b).arg(f[3].isEmpty() ? QString() : Derecha(f[3], 4)));
  }
  Fichero& dobles = salidas.nuevo(QStringLiteral("dobles"), 0);
  // Every university is written, even one with no pairs, as its two-digit region plus its name
  // without padding; its pair lines follow directly under it.
  for (int u = 1; u <= c.univ.size(); ++u) {
    const Universidad& un = c.univ.at(u - 1);
    dobles.linea(QStringLiteral("%1").arg(un.region, 2, 10, QLatin1Char('0')) + un.nombre, {t.fichero, 0});
    for (const QString& p : pares[u]) dobles.linea(p, {t.fichero, 0});
  }
  dobles.cerrar({t.fichero, 0});
}

// grados.txt: one section per degree, in degree order, then the closing marker.
void emitirPerfiles(const Fuentes& fuentes, Salidas& salidas, const Catalogo& c) {
  const TablaFuente tp = fuentes.tabla(QStringLiteral("grados_perfiles.tsv"),
                                       ColumnasIdiomas({QStringLiteral("clave"), QStringLiteral("tipo")}));
  QHash<QString, QStringList> p;
  QHash<QString, Origen> origenes;
  for (const Fila& f : tp.filas) {
    const QString k = f[0] + QLatin1Char('/') + f[1];
    if (p.contains(k)) throw ErrorDatos(tp.origen(f), QStringLiteral("%1 is given twice").arg(k));
    p.insert(k, Textos(tp, f, 2));
    origenes.insert(k, tp.origen(f));
  }
  // Missing keys cause an error only when a degree actually asks for them, so an unused group
  // needs no profile.
  auto texto = [&](const QString& k) -> const QStringList& {
    if (!p.contains(k)) throw ErrorDatos({tp.fichero, 0}, QStringLiteral("%1 is missing").arg(k));
    return p[k];
  };
  // The reverse check: every key given must belong to one of the three kinds above.
  for (const QString& k : p.keys()) {
    const QString clave = k.section(QLatin1Char('/'), 0, 0);
    if (clave != QStringLiteral("plantilla") && !clave.startsWith(QStringLiteral("rama")) && !c.indiceGrupo.contains(clave))
      throw ErrorDatos(origenes.value(k), QStringLiteral("unknown group %1").arg(clave));
  }
  const QList<Fichero*> fs = salidas.nuevoEnIdiomas(QStringLiteral("grados.txt"), 0);
  for (const Grado& g : c.grados) {
    const QString grupo = c.grupos.at(g.grupo - 1).clave;
    const int rama = c.grupos.at(g.grupo - 1).rama;
    for (int i = 0; i < 4; ++i) {
      Fichero* fi = fs.at(i);
      QStringList ponderan;
      for (int m : g.materias) ponderan << c.materias.at(m - 1).at(i);
      // Eighteen lines per degree and language. The "<<" marker with the code padded to three
      // digits comes first, then the name twice, then the branch line, whose %1 is the branch
      // name. plantexto receives years × 60 and years, so 4 years gives 240 and 4. accesotexto
      // receives the weighted subjects joined with ", ".
      const QStringList lineas = {
          QStringLiteral("<<%1").arg(g.codigo, 3, 10, QLatin1Char('0')),
          g.nombres.at(i),
          g.nombres.at(i),
          texto(QStringLiteral("plantilla/rama")).at(i).arg(texto(QStringLiteral("rama%1/nombre").arg(rama)).at(i)),
          QString(),
          texto(QStringLiteral("plantilla/que")).at(i),
          texto(grupo + QStringLiteral("/que")).at(i),
          QString(),
          texto(QStringLiteral("plantilla/plan")).at(i),
          texto(QStringLiteral("plantilla/plantexto")).at(i).arg(g.anios * 60).arg(g.anios),
          QString(),
          texto(QStringLiteral("plantilla/acceso")).at(i),
          texto(QStringLiteral("plantilla/accesotexto")).at(i).arg(ponderan.join(QStringLiteral(", "))),
          texto(QStringLiteral("plantilla/nota")).at(i),
          QString(),
          texto(QStringLiteral("plantilla/salidas")).at(i),
          texto(grupo + QStringLiteral("/salidas")).at(i),
          QString(),
      };
      for (const QString& l : lineas) {
        // Only a line that starts with "<<" may contain "<<", so text from the profiles cannot
        // look like the start of a section.
        if (l.contains(QStringLiteral("<<")) && !l.startsWith(QStringLiteral("<<")))
          throw ErrorDatos(g.origen, QStringLiteral("a profile line may not contain <<"));
        fi->linea(l, g.origen);
      }
    }
  }
  for (int i = 0; i < 4; ++i) {
    // The closing marker goes after the last degree's section in each language file.
    fs.at(i)->linea(texto(QStringLiteral("plantilla/fin")).at(i), {tp.fichero, 0});
    fs.at(i)->cerrar({tp.fichero, 0});
  }
}

}  // namespace

// The order of the steps matters. Subjects come before groups, whose subject range depends on
// them. Groups, titles, universities and sets come before the degrees, which refer to all of them.
// The degree count check runs before anything is written from the catalogue, and profiles come
// last because they read groups and subjects.
void emitirGrados(const Fuentes& fuentes, Salidas& salidas) {
  Catalogo c;
  emitirMaterias(fuentes, salidas, &c.materiasCas, &c.materias);
  emitirItinerar(fuentes, salidas);
  emitirGrupos(fuentes, salidas, c);
  emitirTitulos(fuentes, salidas, c);
  c.univ = leerUniversidades(fuentes, &c.indiceUniv);
  c.conjuntos = leerConjuntos(fuentes, c.indiceUniv);
  leerGrados(fuentes, c);
  comprobarUniversidades(c);
  emitirCarreras(salidas, c);
  emitirLugar(salidas, c);
  emitirDobles(fuentes, salidas, c);
  emitirPerfiles(fuentes, salidas, c);
}

}  // namespace datagen
