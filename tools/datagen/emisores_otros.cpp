// Other studies and their subject blocks, specialisation courses, the masters page and
// the four arts files (language folders); the job-insertion table and its text (pdf/est).
//
// Sources: otros.tsv, asignaot.tsv, cursespe.tsv, master.tsv, artes_textos.tsv,
// artes_centros.tsv, insercion.tsv, resins.txt; the sample documents of pdf/ and pdf/est/
// from documentos.tsv and ponderaciones.tsv (and the university names of
// universidades.tsv).

#include "tools/datagen/emisores_otros.h"

#include <QHash>
#include <QMap>
#include <QRegularExpression>
#include <QSet>

#include "data/limites.h"

namespace datagen {

namespace {

// Bounds of the readers.
constexpr int kAnchoOtros = 55;      // otros is read padded to 55 characters
// Each study takes a heading line and its 50 block lines, so 51 lines; 49 × 51 = 2499 fits the
// 2500 lines, while a 50th study would need 2550.
constexpr int kMaxOtros = 49;        // 49 blocks of 51 lines fill the 2500 lines asignaot is read into
// Every row of otros gets a block of exactly this many lines in asignaot, padded with empty lines
// after the study's own lines.
constexpr int kLineasBloque = 50;    // asignaot: a heading line and 50 lines per study
// 48 content lines at most plus the padding makes sure that at least two empty lines end every
// 50-line block.
constexpr int kMaxContenido = 48;    // two empty lines must follow the shown part
// Only the first 16 characters count, so a line of 16 blanks followed by text still counts as
// blank here.
constexpr int kBlancosFin = 16;      // the shown part ends at two lines blank in their first 16
// Row numbers are counted from 1, so the sports row is the third row of otros.tsv.
constexpr int kLineaDeportes = 3;    // the sports-centres document row

// Trims the first kBlancosFin characters and tests for nothing left; an empty string or one of
// only blanks is blank too.
bool blancoAlPrincipio(const QString& s) { return s.left(kBlancosFin).trimmed().isEmpty(); }

// ---------------------------------------------------------------------------
// otros and asignaot
// ---------------------------------------------------------------------------

void emitirOtrosEstudios(const Fuentes& fuentes, Salidas& salidas) {
  // Groups the asignaot rows by clave, keeping the order in which each clave first appears; the
  // rows of one clave must be consecutive.
  const TablaFuente bloques =
      fuentes.tabla(QStringLiteral("asignaot.tsv"), ColumnasIdiomas({QStringLiteral("clave")}));
  // Block lines of each study, in order.
  QHash<QString, QList<QStringList>> lineasDe;
  // The origin of a block's first row, used for errors about the whole block and as the origin of
  // its padding lines.
  QHash<QString, Origen> origenDe;
  QStringList ordenBloques;
  // A clave already seen is only accepted while it is still the last block opened; for example A,
  // A, B, A fails on the second A group.
  for (const Fila& f : bloques.filas) {
    const QString clave = f[0];
    if (!lineasDe.contains(clave)) {
      ordenBloques << clave;
      origenDe.insert(clave, bloques.origen(f));
    } else if (ordenBloques.last() != clave) {
      throw ErrorDatos(bloques.origen(f), QStringLiteral("the lines of block %1 must stand together").arg(clave));
    }
    // Four texts, one per language, read from column 1 on; only indexes 0 to 3 are used below.
    const QStringList tx = Textos(bloques, f, 1, Blancos::SoloAlPrincipio);
    QList<QStringList>& l = lineasDe[clave];
    // Only the first language's text is tested: two such lines in a row would end the shown part
    // early and hide the block lines after them.
    if (!l.isEmpty() && blancoAlPrincipio(l.last().at(0)) && blancoAlPrincipio(tx.at(0)))
      throw ErrorDatos(bloques.origen(f), QStringLiteral("two lines blank in their first %1 characters end block %2 here")
                                              .arg(kBlancosFin)
                                              .arg(clave));
    l.append(tx);
    // Checked after appending, so the 49th line of a block is the first to fail.
    if (l.size() > kMaxContenido)
      throw ErrorDatos(bloques.origen(f), QStringLiteral("block %1 has more than %2 lines").arg(clave).arg(kMaxContenido));
  }

  // Columns clave and tipo, then the four language texts from column 2.
  const TablaFuente t = fuentes.tabla(QStringLiteral("otros.tsv"),
                                      ColumnasIdiomas({QStringLiteral("clave"), QStringLiteral("tipo")}));
  const QList<Fichero*> fo = salidas.nuevoEnIdiomas(QStringLiteral("otros"), kBytesLinea);
  const QList<Fichero*> fa = salidas.nuevoEnIdiomas(QStringLiteral("asignaot"), kBytesLinea);
  for (Fichero* f : fa) f->permitirUltimaVacia();  // a block is filled up to its 50 lines
  QSet<QString> usados, webs;
  // n is the 1-based row number; it is raised before the checks, so the 50th row throws before
  // anything of it is written.
  int n = 0;
  for (const Fila& f : t.filas) {
    ++n;
    if (n > kMaxOtros)
      throw ErrorDatos(t.origen(f), QStringLiteral("more than %1 lines: asignaot would not fit its table").arg(kMaxOtros));
    const QString clave = f[0], tipo = f[1];
    const QStringList tx = Textos(t, f, 2, Blancos::SoloAlPrincipio);
    if (tx.at(0).isEmpty()) throw ErrorDatos(t.origen(f), QStringLiteral("a line of otros needs its text"));
    // The prefix marks the kind of row: three blanks for a titulo, and for a web row two blanks,
    // its digit and a blank, e.g. web2 gives "  2 "; estudio and deportes rows get none.
    QString prefijo;
    if (tipo == QStringLiteral("titulo")) {
      prefijo = QStringLiteral("   ");
    } else if (tipo == QStringLiteral("web1") || tipo == QStringLiteral("web2") || tipo == QStringLiteral("web3")) {
      // Each of web1, web2 and web3 may appear once; the check after the loop demands all three.
      if (webs.contains(tipo)) throw ErrorDatos(t.origen(f), QStringLiteral("the row %1 is repeated").arg(tipo));
      webs.insert(tipo);
      prefijo = QStringLiteral("  ") + tipo.right(1) + QLatin1Char(' ');
    } else if (tipo != QStringLiteral("estudio") && tipo != QStringLiteral("deportes")) {
      throw ErrorDatos(t.origen(f), QStringLiteral("unknown tipo %1 (titulo, estudio, deportes, web1-web3)").arg(tipo));
    }
    // Both directions are checked: a deportes row that is not row 3 fails, and so does row 3 with
    // any other tipo, e.g. n = 3 and tipo estudio gives false != true.
    if ((tipo == QStringLiteral("deportes")) != (n == kLineaDeportes))
      throw ErrorDatos(t.origen(f), QStringLiteral("the sports-centres row is line %1 and only that line").arg(kLineaDeportes));
    // A study needs a block from asignaot.tsv and may be listed once; usados is also used after
    // the loop to find blocks no study claims.
    if (tipo == QStringLiteral("estudio")) {
      if (!lineasDe.contains(clave))
        throw ErrorDatos(t.origen(f), QStringLiteral("study %1 has no block in asignaot.tsv").arg(clave));
      if (usados.contains(clave)) throw ErrorDatos(t.origen(f), QStringLiteral("study %1 is repeated").arg(clave));
      usados.insert(clave);
    }
    // The same row goes to the otros and asignaot files of each language, with the language's own
    // text.
    for (int i = 0; i < 4; ++i) {
      const QString linea = prefijo + tx.at(i);
      // A study's text must not begin like a heading or a web row.
      if (tipo == QStringLiteral("estudio") && linea.startsWith(QLatin1Char(' ')))
        throw ErrorDatos(t.origen(f), QStringLiteral("a study's text must not begin with a blank"));
      // Two limits hold: at most 55 characters, and at most kBytesLinea UTF-8 bytes once padded to
      // 55 columns, so a line rich in accented letters can pass the first and fail the second.
      if (linea.size() > kAnchoOtros || BytesUtf8(Columna(linea, kAnchoOtros)) > kBytesLinea)
        throw ErrorDatos(t.origen(f), QStringLiteral("the %1 line \"%2\" is cut: at most %3 characters and, padded to %3, %4 bytes")
                                          .arg(kIdiomas.at(i), linea)
                                          .arg(kAnchoOtros)
                                          .arg(kBytesLinea));
      fo.at(i)->linea(linea, t.origen(f));
      // The block: a heading line (the study's line) and 50 lines.
      fa.at(i)->linea(linea, t.origen(f));
      // Rows other than estudio still get a 50-line block, all of it empty lines.
      const QList<QStringList> contenido = tipo == QStringLiteral("estudio") ? lineasDe.value(clave) : QList<QStringList>();
      for (int k = 0; k < kLineasBloque; ++k)
        fa.at(i)->linea(k < contenido.size() ? contenido.at(k).at(i) : QString(), origenDe.value(clave, t.origen(f)));
    }
  }
  if (n < kLineaDeportes) throw ErrorDatos({t.fichero, 0}, QStringLiteral("otros needs at least %1 lines").arg(kLineaDeportes));
  for (const QString& w : {QStringLiteral("web1"), QStringLiteral("web2"), QStringLiteral("web3")})
    if (!webs.contains(w)) throw ErrorDatos({t.fichero, 0}, QStringLiteral("the row %1 is missing").arg(w));
  // Every block of asignaot.tsv must belong to some study; blocks are checked in their file order,
  // so the first orphan is reported.
  for (const QString& c : ordenBloques)
    if (!usados.contains(c)) throw ErrorDatos(origenDe.value(c), QStringLiteral("block %1 belongs to no study of otros.tsv").arg(c));
  // The files are closed only after every check has passed.
  for (Fichero* f : fo) f->cerrar({t.fichero, 0});
  for (Fichero* f : fa) f->cerrar({t.fichero, 0});
}

// ---------------------------------------------------------------------------
// cursespe
// ---------------------------------------------------------------------------

void emitirCursos(const Fuentes& fuentes, Salidas& salidas) {
  // Columns nivel, familia and web, then the four language texts from column 3.
  const TablaFuente t = fuentes.tabla(
      QStringLiteral("cursespe.tsv"),
      ColumnasIdiomas({QStringLiteral("nivel"), QStringLiteral("familia"), QStringLiteral("web")}));
  static const QRegularExpression kWeb(QStringLiteral("^https://[A-Za-z0-9.-]+(/[A-Za-z0-9._/~%-]*)?$"));
  // The family must be two digits and then 1 to kFamilias: "07" passes, while "7" fails the
  // pattern and "00" fails the range.
  static const QRegularExpression kFamilia(QStringLiteral("^[0-9]{2}$"));
  QStringList enlace;
  QList<QStringList> superior, medio;  // per course: title line and web, per language
  QList<Origen> origenes;
  for (const Fila& f : t.filas) {
    const QString nivel = f[0];
    const QStringList tx = Textos(t, f, 3, Blancos::SoloAlPrincipio);
    if (tx.at(0).isEmpty()) throw ErrorDatos(t.origen(f), QStringLiteral("a row needs its texts"));
    // The single enlace row holds the link text of each language, repeated under every course.
    if (nivel == QStringLiteral("enlace")) {
      if (!enlace.isEmpty()) throw ErrorDatos(t.origen(f), QStringLiteral("the link row is repeated"));
      enlace = tx;
      continue;
    }
    if (nivel != QStringLiteral("GS") && nivel != QStringLiteral("GM"))
      throw ErrorDatos(t.origen(f), QStringLiteral("nivel must be GS, GM or enlace, not %1").arg(nivel));
    // All GS rows must come before the first GM row; a GS row after any GM row throws.
    if (nivel == QStringLiteral("GS") && !medio.isEmpty())
      throw ErrorDatos(t.origen(f), QStringLiteral("the GS courses come before the GM courses"));
    const int familia = f[1].toInt();
    if (!kFamilia.match(f[1]).hasMatch() || familia < 1 || familia > kFamilias)
      throw ErrorDatos(t.origen(f), QStringLiteral("column familia: \"%1\" is not a family 01 to %2").arg(f[1]).arg(kFamilias));
    if (!kWeb.match(f[2]).hasMatch())
      throw ErrorDatos(t.origen(f), QStringLiteral("column web: \"%1\" is not an https address").arg(f[2]));
    // A course keeps five strings: its four titles, each preceded by the two-digit family (e.g.
    // "07" + title), then the web address at index 4.
    QStringList curso;
    for (const QString& s : tx) curso << f[1] + s;
    curso << f[2];
    (nivel == QStringLiteral("GS") ? superior : medio).append(curso);
    // Because GS rows come first, origenes runs in the order superior then medio, the same order
    // the writing loop uses with its index k.
    origenes << t.origen(f);
  }
  if (enlace.isEmpty()) throw ErrorDatos({t.fichero, 0}, QStringLiteral("the link row (nivel enlace) is missing"));
  // Each course takes three lines; e.g. 10 GS and 5 GM courses take 45 lines, which must not pass
  // kMaxLineasCursos.
  const int lineas = 3 * static_cast<int>(superior.size() + medio.size());
  if (lineas > kMaxLineasCursos)
    throw ErrorDatos(origenes.last(), QStringLiteral("%1 courses take more than %2 lines").arg(lineas / 3).arg(kMaxLineasCursos));
  if (superior.isEmpty() || medio.isEmpty())
    throw ErrorDatos({t.fichero, 0}, QStringLiteral("both tables need at least one course"));
  const QList<Fichero*> fs = salidas.nuevoEnIdiomas(QStringLiteral("cursespe"), 0);
  const int corte = 2 + 3 * static_cast<int>(superior.size());
  for (int i = 0; i < 4; ++i) {
    fs.at(i)->linea(QString::number(corte), {t.fichero, 0});
    int k = 0;
    // Each course writes its title line, the link text and its web address, first the GS table and
    // then the GM table.
    for (const QList<QStringList>* tabla : {&superior, &medio})
      for (const QStringList& c : *tabla) {
        fs.at(i)->linea(c.at(i), origenes.at(k));
        fs.at(i)->linea(enlace.at(i), origenes.at(k));
        fs.at(i)->linea(c.at(4), origenes.at(k));
        ++k;
      }
    fs.at(i)->cerrar({t.fichero, 0});
  }
}


// ---------------------------------------------------------------------------
// master.txt
// ---------------------------------------------------------------------------

constexpr int kAnchoImpresion = 65;  // the printout keeps 65 characters of a line

void emitirMaster(const Fuentes& fuentes, Salidas& salidas) {
  // Only the four language columns; each row gives one line in each language's file.
  const TablaFuente t = fuentes.tabla(QStringLiteral("master.tsv"), kIdiomas);
  const QList<Fichero*> fs = salidas.nuevoEnIdiomas(QStringLiteral("master.txt"), 0);
  for (const Fila& f : t.filas) {
    QStringList tx;
    for (int i = 0; i < 4; ++i) tx << f[i];
    for (int i = 0; i < 4; ++i) {
      // Each language is compared with the first one: all four lines are empty or none is, and all
      // four begin with "-" or none does.
      if (tx.at(i).isEmpty() != tx.at(0).isEmpty())
        throw ErrorDatos(t.origen(f), QStringLiteral("the %1 line is empty and the cas line is not, or the reverse").arg(kIdiomas.at(i)));
      if (tx.at(i).startsWith(QLatin1Char('-')) != tx.at(0).startsWith(QLatin1Char('-')))
        throw ErrorDatos(t.origen(f), QStringLiteral("the line is a heading (\"-\") in one language only"));
      // Sizes are counted in characters; a line of 66 characters fails.
      if (tx.at(i).size() > kAnchoImpresion)
        throw ErrorDatos(t.origen(f), QStringLiteral("the %1 line has %2 characters, the printout keeps %3")
                                          .arg(kIdiomas.at(i))
                                          .arg(tx.at(i).size())
                                          .arg(kAnchoImpresion));
      fs.at(i)->linea(tx.at(i), t.origen(f));
    }
  }
  for (Fichero* f : fs) f->cerrar({t.fichero, 0});
}

// ---------------------------------------------------------------------------
// Arts files
// ---------------------------------------------------------------------------

constexpr int kCategoriasArtes = 17;
// Checked only for artesplas, counting the lines written after f2: two per school plus the fin
// line, so 74 schools give 149 and pass while 75 give 151 and fail.
constexpr int kMaxLugaresArtes = 150;
// The artesplas name column is 22 wide; the drama column is 25 wide and also holds the leading
// "-", so drama names take at most 24 characters.
constexpr int kAnchoEscuela = 22, kAnchoDrama = 25;
// The drama limit appears only in a message; the digits pattern enforces it.
constexpr int kMaxCategoriasEscuela = 5, kMaxCategoriasDrama = 7;
// One tipos line for each of T0 to T7.
constexpr int kTiposDrama = 8;

// Region names as the root file comunida writes them (the same in every language).
const char* const kNombresRegiones[kRegiones] = {
    "Andalucía",          "Aragón",        "Asturias",           "Illes Balears", "Canarias",
    "Cantabria",          "Castilla-La Mancha", "Castilla y León", "Cataluña",      "Extremadura",
    "Galicia",            "La Rioja",      "Comunidad de Madrid", "Región de Murcia", "Navarra",
    "Comunitat Valenciana", "País Vasco",  "Ceuta",              "Melilla"};

// r is 1-based: region 1 reads the first name of the table; the region check on the schools keeps
// r within 1 to kRegiones.
QString nombreRegion(int r) { return QString::fromUtf8(kNombresRegiones[r - 1]); }

// A school as read from artes_centros.tsv; for artesplas its categorias is replaced by the
// concatenated two-digit codes.
struct Escuela {
  Origen origen;
  int region = 0;
  QString nombre, telefono, categorias, web;
};

// The texts of one arts file, grouped by parte in row order; origen keeps the first row of each
// parte for errors and writing.
struct TextosArte {
  QMap<QString, QList<QStringList>> partes;  // parte -> lines (four texts each)
  QMap<QString, Origen> origen;
};

// The lines f1 and f2 are written between the parts of an arts file, so text lines may not begin
// the same way.
bool empiezaMarcador(const QString& s) {
  return s.startsWith(QStringLiteral("f1")) || s.startsWith(QStringLiteral("f2"));
}

void emitirArtes(const Fuentes& fuentes, Salidas& salidas) {
  static const QStringList kFicheros = {QStringLiteral("artesplas"), QStringLiteral("musica"), QStringLiteral("danza"),
                                        QStringLiteral("dramatico")};
  static const QStringList kPartes = {QStringLiteral("intro"), QStringLiteral("medio"), QStringLiteral("cabecera"),
                                      QStringLiteral("tipos"), QStringLiteral("fin")};
  const TablaFuente tt = fuentes.tabla(QStringLiteral("artes_textos.tsv"),
                                       ColumnasIdiomas({QStringLiteral("fichero"), QStringLiteral("parte")}));
  QMap<QString, TextosArte> textosDe;
  // File and parte names must belong to the fixed lists; rows of one parte keep their order of
  // appearance.
  for (const Fila& f : tt.filas) {
    if (!kFicheros.contains(f[0])) throw ErrorDatos(tt.origen(f), QStringLiteral("unknown arts file %1").arg(f[0]));
    if (!kPartes.contains(f[1])) throw ErrorDatos(tt.origen(f), QStringLiteral("unknown parte %1").arg(f[1]));
    const QStringList tx = Textos(tt, f, 2, Blancos::SoloAlPrincipio);
    for (const QString& s : tx)
      if (empiezaMarcador(s))
        throw ErrorDatos(tt.origen(f), QStringLiteral("a text line must not begin like the markers f1 and f2"));
    TextosArte& a = textosDe[f[0]];
    a.partes[f[1]].append(tx);
    if (!a.origen.contains(f[1])) a.origen.insert(f[1], tt.origen(f));
  }

  // The schools table has no language columns: its lines are the same in every language's file.
  const TablaFuente tc = fuentes.tabla(
      QStringLiteral("artes_centros.tsv"),
      {QStringLiteral("fichero"), QStringLiteral("region"), QStringLiteral("nombre"), QStringLiteral("telefono"),
       QStringLiteral("categorias"), QStringLiteral("web")});
  static const QRegularExpression kTelefono(QStringLiteral("^[0-9]{9}$"));
  QMap<QString, QList<Escuela>> escuelasDe;
  for (const Fila& f : tc.filas) {
    if (!kFicheros.contains(f[0])) throw ErrorDatos(tc.origen(f), QStringLiteral("unknown arts file %1").arg(f[0]));
    Escuela e;
    e.origen = tc.origen(f);
    bool ok = false;
    e.region = f[1].toInt(&ok);
    // toInt must succeed and the region must lie in 1 to kRegiones, e.g. "0" or "x" fail.
    if (!ok || e.region < 1 || e.region > kRegiones)
      throw ErrorDatos(e.origen, QStringLiteral("column region: \"%1\" is not a region 1 to %2").arg(f[1]).arg(kRegiones));
    e.nombre = f[2].trimmed();
    e.telefono = f[3];
    e.categorias = f[4];
    e.web = f[5].trimmed();
    if (e.nombre.isEmpty() || e.web.isEmpty()) throw ErrorDatos(e.origen, QStringLiteral("a school needs its name and its web or locality"));
    QList<Escuela>& lista = escuelasDe[f[0]];
    // The new school fails when an earlier school (the last one excluded) shares its region while
    // the last one does not: regions 1, 1, 2 then 1 fail, while 1, 2, 2 then 2 pass.
    for (int k = 0; k + 1 < lista.size(); ++k)
      if (lista.at(k).region == e.region && lista.last().region != e.region)
        throw ErrorDatos(e.origen, QStringLiteral("the schools of region %1 must stand together").arg(e.region));
    // Plastic arts and drama schools need a 9-digit phone; music and dance schools instead need a
    // web column starting with "http".
    if (f[0] == QStringLiteral("artesplas") || f[0] == QStringLiteral("dramatico")) {
      if (!kTelefono.match(e.telefono).hasMatch())
        throw ErrorDatos(e.origen, QStringLiteral("column telefono: \"%1\" is not 9 digits").arg(e.telefono));
    } else if (!e.web.startsWith(QStringLiteral("http"))) {
      throw ErrorDatos(e.origen, QStringLiteral("a music or dance school needs its web address"));
    }
    if (f[0] == QStringLiteral("artesplas")) {
      if (e.nombre.size() > kAnchoEscuela)
        throw ErrorDatos(e.origen, QStringLiteral("the name has %1 characters, at most %2").arg(e.nombre.size()).arg(kAnchoEscuela));
      // Each comma-separated entry must be a number 0 to 16, written as two digits: "3, 12"
      // becomes "0312"; an empty column splits into one empty entry, fails toInt and throws.
      QString cats;
      const QStringList partes = e.categorias.split(QLatin1Char(','));
      if (partes.size() > kMaxCategoriasEscuela)
        throw ErrorDatos(e.origen, QStringLiteral("at most %1 categories").arg(kMaxCategoriasEscuela));
      for (const QString& p : partes) {
        const int c = p.trimmed().toInt(&ok);
        if (!ok || c < 0 || c >= kCategoriasArtes)
          throw ErrorDatos(e.origen, QStringLiteral("column categorias: \"%1\" is not a category 0 to %2").arg(p).arg(kCategoriasArtes - 1));
        cats += QStringLiteral("%1").arg(c, 2, 10, QLatin1Char('0'));
      }
      e.categorias = cats;
      // School lines begin with the two-digit region, so the line under a school must not begin
      // that way.
      if (e.web.size() >= 2 && e.web.at(0).isDigit() && e.web.at(1).isDigit())
        throw ErrorDatos(e.origen, QStringLiteral("the line under a school must not begin with two digits"));
    } else if (f[0] == QStringLiteral("dramatico")) {
      // One to seven digits, each 1 to 7, e.g. "135"; blanks or commas fail.
      static const QRegularExpression kDigitos(QStringLiteral("^[1-7]{1,7}$"));
      if (!kDigitos.match(e.categorias).hasMatch())
        throw ErrorDatos(e.origen, QStringLiteral("column categorias: \"%1\" is not up to %2 digits 1 to 7").arg(e.categorias).arg(kMaxCategoriasDrama));
      if (e.nombre.size() > kAnchoDrama - 1)
        throw ErrorDatos(e.origen, QStringLiteral("the name has %1 characters, at most %2").arg(e.nombre.size()).arg(kAnchoDrama - 1));
      if (!e.web.startsWith(QStringLiteral("http")))
        throw ErrorDatos(e.origen, QStringLiteral("a drama school's line under it is its web address (http...)"));
    }
    lista.append(e);
  }

  // The four files are written in the fixed order of kFicheros, each checked before any of its
  // lines is written.
  for (const QString& nombre : kFicheros) {
    const TextosArte& a = textosDe.value(nombre);
    const Origen origenFichero{tt.fichero, 0};
    // A parte absent from the texts table yields an empty list.
    auto parte = [&](const QString& p) { return a.partes.value(p); };
    if (parte(QStringLiteral("intro")).isEmpty())
      throw ErrorDatos(origenFichero, QStringLiteral("%1 has no introduction").arg(nombre));
    const bool plas = nombre == QStringLiteral("artesplas"), drama = nombre == QStringLiteral("dramatico");
    // The 17 medio lines are written with codes 00 to 16, the same range accepted for a school's
    // categories.
    if (plas && parte(QStringLiteral("medio")).size() != kCategoriasArtes)
      throw ErrorDatos(a.origen.value(QStringLiteral("medio"), origenFichero),
                       QStringLiteral("artesplas needs exactly %1 categories, %2 given").arg(kCategoriasArtes).arg(parte(QStringLiteral("medio")).size()));
    if (drama && (parte(QStringLiteral("cabecera")).size() != 1 || parte(QStringLiteral("tipos")).size() != kTiposDrama))
      throw ErrorDatos(a.origen.value(QStringLiteral("tipos"), origenFichero),
                       QStringLiteral("dramatico needs one cabecera line and %1 tipos lines (T0-T7)").arg(kTiposDrama));
    // For artesplas the fin parte must be exactly one line, written after its schools.
    if (plas != (parte(QStringLiteral("fin")).size() == 1))
      throw ErrorDatos(a.origen.value(QStringLiteral("fin"), origenFichero), QStringLiteral("only artesplas has its one fin line"));
    if (!drama && (a.partes.contains(QStringLiteral("cabecera")) || a.partes.contains(QStringLiteral("tipos"))))
      throw ErrorDatos(a.origen.value(QStringLiteral("tipos"), a.origen.value(QStringLiteral("cabecera"))),
                       QStringLiteral("only dramatico has cabecera and tipos lines"));
    const QList<Escuela> escuelas = escuelasDe.value(nombre);
    // Each of the four files needs at least one school row.
    if (escuelas.isEmpty()) throw ErrorDatos({tc.fichero, 0}, QStringLiteral("%1 has no schools").arg(nombre));

    const QList<Fichero*> fs = salidas.nuevoEnIdiomas(nombre, kBytesLinea);
    // Each language file holds the intro lines, f1, the medio lines, f2, and then the schools
    // part.
    for (int i = 0; i < 4; ++i) {
      Fichero& w = *fs.at(i);
      for (const QStringList& l : parte(QStringLiteral("intro"))) w.linea(l.at(i), a.origen.value(QStringLiteral("intro")));
      w.linea(QStringLiteral("f1"), origenFichero);
      int k = 0;
      // Only artesplas numbers its medio lines: the first gets "00", the seventeenth "16".
      for (const QStringList& l : parte(QStringLiteral("medio")))
        w.linea(plas ? QStringLiteral("%1").arg(k++, 2, 10, QLatin1Char('0')) + l.at(i) : l.at(i), a.origen.value(QStringLiteral("medio")));
      w.linea(QStringLiteral("f2"), origenFichero);
      // The line count before the schools, so that the check below counts only the schools part.
      const int inicioLugares = w.numLineas();
      if (plas) {
        for (const Escuela& e : escuelas) {
          // Region as two digits, name padded to 22, the phone, a blank and the category codes;
          // e.g. region 5, phone 912345678 and codes "0312" give "05" + name + "912345678 0312".
          w.linea(QStringLiteral("%1").arg(e.region, 2, 10, QLatin1Char('0')) + Columna(e.nombre, kAnchoEscuela) + e.telefono +
                      QLatin1Char(' ') + e.categorias,
                  e.origen);
          w.linea(e.web, e.origen);
        }
        w.linea(parte(QStringLiteral("fin")).at(0).at(i), a.origen.value(QStringLiteral("fin")));
      } else if (drama) {
        w.linea(parte(QStringLiteral("cabecera")).at(0).at(i), a.origen.value(QStringLiteral("cabecera")));
        for (const QStringList& l : parte(QStringLiteral("tipos"))) w.linea(QLatin1Char(' ') + l.at(i), a.origen.value(QStringLiteral("tipos")));
        for (const Escuela& e : escuelas) {
          // "-" and the name padded to 25 columns, the phone, six blanks and the category digits;
          // the web address follows on the next line.
          w.linea(Columna(QLatin1Char('-') + e.nombre, kAnchoDrama) + e.telefono + QString(6, QLatin1Char(' ')) + e.categorias, e.origen);
          w.linea(e.web, e.origen);
        }
      } else {
        // A region heading is written whenever the region changes; since each region's schools
        // stand together, every heading appears once.
        int region = 0;
        for (const Escuela& e : escuelas) {
          if (e.region != region) {
            region = e.region;
            // Music headings are the two-digit region followed by its name; dance headings are "-
            // " and the name.
            w.linea(nombre == QStringLiteral("musica") ? QStringLiteral("%1").arg(region, 2, 10, QLatin1Char('0')) + nombreRegion(region)
                                                       : QStringLiteral("- ") + nombreRegion(region),
                    e.origen);
          }
          // A music school takes one line with its name and web; a dance school takes two, its
          // name and then its web column.
          if (nombre == QStringLiteral("musica")) {
            w.linea(QStringLiteral("  ") + e.nombre + QLatin1Char(' ') + e.web, e.origen);
          } else {
            w.linea(QStringLiteral("  ") + e.nombre, e.origen);
            w.linea(e.web, e.origen);
          }
        }
      }
      // The limit is tested after the lines are written, on each language's file in turn.
      if (plas && w.numLineas() - inicioLugares > kMaxLugaresArtes)
        throw ErrorDatos({tc.fichero, 0}, QStringLiteral("artesplas has more than %1 lines of schools").arg(kMaxLugaresArtes));
      w.cerrar(origenFichero);
    }
  }
}

// ---------------------------------------------------------------------------
// Job insertion: pdf/est/insercion and pdf/est/resins
// ---------------------------------------------------------------------------

constexpr int kGradosInsercion = 20;

// Writes one file shared by all languages: the insertion table from insercion.tsv, then the text
// of resins.txt copied line by line.
void emitirInsercion(const Fuentes& fuentes, Salidas& salidas) {
  const TablaFuente t = fuentes.tabla(
      QStringLiteral("insercion.tsv"),
      {QStringLiteral("tipo"), QStringLiteral("grado"), QStringLiteral("indice"), QStringLiteral("salario"),
       QStringLiteral("empleo"), QStringLiteral("nivel")});
  // Percentages look like 95,2 (one or two digits, a comma, one digit); salaries like 34.500 (two
  // digits, a dot, three digits).
  static const QRegularExpression kPorcentaje(QStringLiteral("^[0-9]{1,2},[0-9]$"));
  static const QRegularExpression kSalario(QStringLiteral("^[0-9]{2}\\.[0-9]{3}$"));
  Fichero& w = salidas.nuevo(QStringLiteral("pdf/est/insercion"), 0);
  // Expected row kinds, in file order.
  QStringList esperado{QStringLiteral("cabecera")};
  for (int k = 0; k < kGradosInsercion; ++k) esperado << QStringLiteral("mejor");
  esperado << QStringLiteral("titulo");
  for (int k = 0; k < kGradosInsercion; ++k) esperado << QStringLiteral("peor");
  int n = 0;
  for (const Fila& f : t.filas) {
    // Every row is matched by position to the expected kind, so a missing or extra row shows up as
    // a kind mismatch or an excess.
    if (n >= esperado.size()) throw ErrorDatos(t.origen(f), QStringLiteral("more than %1 lines").arg(esperado.size()));
    if (f[0] != esperado.at(n))
      throw ErrorDatos(t.origen(f), QStringLiteral("line %1 must be a %2 row").arg(n + 1).arg(esperado.at(n)));
    ++n;
    const QString grado = f[1].trimmed();
    // The grado fills columns 1 to 39, so after trimming it must have 1 to 39 characters.
    if (grado.isEmpty() || grado.size() > 39)
      throw ErrorDatos(t.origen(f), QStringLiteral("column grado: 1 to 39 characters"));
    QString linea;
    // A titulo row is written as its grado text alone, with no number columns.
    if (f[0] == QStringLiteral("titulo")) {
      linea = grado;
    } else {
      // Data rows check the format of their numbers; the cabecera row only checks that its four
      // column titles fit their widths and that the last one is present.
      if (f[0] != QStringLiteral("cabecera")) {
        for (int c : {2, 4, 5})
          if (!kPorcentaje.match(f[c]).hasMatch())
            throw ErrorDatos(t.origen(f), QStringLiteral("column %1: \"%2\" is not like 95,2").arg(t.cabecera.at(c), f[c]));
        if (!kSalario.match(f[3]).hasMatch())
          throw ErrorDatos(t.origen(f), QStringLiteral("column salario: \"%1\" is not like 34.500").arg(f[3]));
      } else if (f[2].size() > 4 || f[3].size() > 6 || f[4].size() > 4 || f[5].size() > 4 || f[5].isEmpty()) {
        throw ErrorDatos(t.origen(f), QStringLiteral("the column titles take 4, 6, 4 and 4 characters"));
      }
      // Columns 1-39, 40-43, 45-50, 52-55, 57-60.
      linea = Columna(grado, 39) + Derecha(f[2], 4) + QLatin1Char(' ') + Derecha(f[3], 6) + QLatin1Char(' ') +
              Derecha(f[4], 4) + QLatin1Char(' ') + Derecha(f[5], 4);
    }
    w.linea(linea, t.origen(f));
  }
  // Fewer than 42 rows fail here, once all given rows have matched.
  if (n != esperado.size())
    throw ErrorDatos({t.fichero, 0}, QStringLiteral("%1 lines needed, %2 given").arg(esperado.size()).arg(n));
  w.cerrar({t.fichero, 0});

  // resins.txt is copied line by line; a trailing CR is dropped, so a file with CR LF line ends
  // gives the same lines.
  const QStringList texto = fuentes.texto(QStringLiteral("resins.txt"));
  Fichero& r = salidas.nuevo(QStringLiteral("pdf/est/resins"), 0);
  bool explicaciones = false;
  for (int i = 0; i < texto.size(); ++i) {
    QString l = texto.at(i);
    if (l.endsWith(QLatin1Char('\r'))) l.chop(1);
    if (i == 0 && l.trimmed().isEmpty()) throw ErrorDatos({QStringLiteral("resins.txt"), 1}, QStringLiteral("the first line is the title"));
    // Some line must contain the word Explicaciones; the file is written anyway and rejected
    // afterwards when none does.
    explicaciones = explicaciones || l.contains(QStringLiteral("Explicaciones"));
    r.linea(l, {QStringLiteral("resins.txt"), i + 1});
  }
  if (!explicaciones)
    throw ErrorDatos({QStringLiteral("resins.txt"), 0}, QStringLiteral("the word Explicaciones marks the explanations"));
  // The closing origin is the last line of resins.txt.
  r.cerrar({QStringLiteral("resins.txt"), static_cast<int>(texto.size())});
}


// ---------------------------------------------------------------------------
// Sample documents
// ---------------------------------------------------------------------------

constexpr int kMaxCaracteresPdf = 90;
// Lines start at y = 760 and drop 15 points each, so the 44th sits at 760 − 43 × 15 = 115, above
// the mark at y = 40.
constexpr int kMaxLineasPdf = 44;

// The documents the statistics window, the job-insertion view and the sports list open.
const QStringList kDocumentosEst = {
    QStringLiteral("pdf/est/PreciosMatricula.pdf"), QStringLiteral("pdf/est/NotaMedia.pdf"),
    QStringLiteral("pdf/est/Movilidad.pdf"),        QStringLiteral("pdf/est/Tasa_Rendimiento.pdf"),
    QStringLiteral("pdf/est/Becas.pdf"),            QStringLiteral("pdf/est/ResumenInsercion.pdf"),
    QStringLiteral("pdf/est/CompletoInsercion.pdf"), QStringLiteral("pdf/est/DeportesCentros.pdf")};

// Writes the eight fixed documents from documentos.tsv and one weighting document per row of
// ponderaciones.tsv, all through EscribirPdf; in each group of rows the first is the title and the
// rest the body lines.
void emitirDocumentos(const Fuentes& fuentes, Salidas& salidas) {
  const TablaFuente t = fuentes.tabla(QStringLiteral("documentos.tsv"), {QStringLiteral("fichero"), QStringLiteral("texto")});
  QMap<QString, QStringList> lineasDe;
  QMap<QString, Origen> origenDe;
  QStringList orden;
  for (const Fila& f : t.filas) {
    const QString fichero = f[0];
    // Only the eight fixed names and the template "ponderacion" are accepted; the rows of one
    // document must be consecutive.
    if (fichero != QStringLiteral("ponderacion") && !kDocumentosEst.contains(fichero))
      throw ErrorDatos(t.origen(f), QStringLiteral("%1 is no document the program opens").arg(fichero));
    if (!lineasDe.contains(fichero)) {
      orden << fichero;
      origenDe.insert(fichero, t.origen(f));
    } else if (orden.last() != fichero) {
      throw ErrorDatos(t.origen(f), QStringLiteral("the lines of %1 must stand together").arg(fichero));
    }
    lineasDe[fichero].append(f[1]);
  }
  // All eight documents and the template must be present before anything is written.
  for (const QString& d : kDocumentosEst)
    if (!lineasDe.contains(d)) throw ErrorDatos({t.fichero, 0}, QStringLiteral("the document %1 is missing").arg(d));
  if (!lineasDe.contains(QStringLiteral("ponderacion")))
    throw ErrorDatos({t.fichero, 0}, QStringLiteral("the weighting document (ponderacion) is missing"));
  for (const QString& d : kDocumentosEst) {
    const QStringList l = lineasDe.value(d);
    // l.first() exists because each listed document has at least one row.
    EscribirPdf(salidas.nuevo(d, 0), l.first(), l.mid(1), origenDe.value(d));
  }

  // One weighting document per university of ponderaciones.tsv.
  const TablaFuente tu = fuentes.tabla(QStringLiteral("universidades.tsv"),
                                       {QStringLiteral("clave"), QStringLiteral("region"), QStringLiteral("nombre"),
                                        QStringLiteral("web"), QStringLiteral("ajuste")});
  // Maps each university clave to its nombre; only these two columns of universidades.tsv are
  // used.
  QHash<QString, QString> nombres;
  for (const Fila& f : tu.filas) nombres.insert(f[0], f[2]);
  const TablaFuente tp = fuentes.tabla(QStringLiteral("ponderaciones.tsv"),
                                       {QStringLiteral("universidad"), QStringLiteral("fichero")});
  // Letters, digits, underscores, dots and dashes, ending in .pdf, e.g. uni_a.pdf; repeated names
  // are rejected.
  static const QRegularExpression kNombre(QStringLiteral("^[A-Za-z0-9_.-]+\\.pdf$"));
  QSet<QString> vistos;
  for (const Fila& f : tp.filas) {
    if (!nombres.contains(f[0]))
      throw ErrorDatos(tp.origen(f), QStringLiteral("unknown university %1 (a clave of universidades.tsv)").arg(f[0]));
    if (!kNombre.match(f[1]).hasMatch())
      throw ErrorDatos(tp.origen(f), QStringLiteral("the file name \"%1\" must be ASCII without blanks and end in .pdf").arg(f[1]));
    if (vistos.contains(f[1])) throw ErrorDatos(tp.origen(f), QStringLiteral("the file name %1 is repeated").arg(f[1]));
    vistos.insert(f[1]);
    // A fresh copy of the template for each university, every "%1" in the title and lines replaced
    // by its name.
    QStringList l = lineasDe.value(QStringLiteral("ponderacion"));
    for (QString& x : l) x.replace(QStringLiteral("%1"), nombres.value(f[0]));
    EscribirPdf(salidas.nuevo(QStringLiteral("pdf/") + f[1], 0), l.first(), l.mid(1), tp.origen(f));
  }
  // Tested after the loop: with no rows nothing is written and the run stops here.
  if (tp.filas.isEmpty()) throw ErrorDatos({tp.fichero, 0}, QStringLiteral("no weighting document"));
}

}  // namespace

// The six emitters run in this order, and the first ErrorDatos thrown by any of them ends the run.
void emitirOtros(const Fuentes& fuentes, Salidas& salidas) {
  emitirOtrosEstudios(fuentes, salidas);
  emitirCursos(fuentes, salidas);
  emitirMaster(fuentes, salidas);
  emitirArtes(fuentes, salidas);
  emitirInsercion(fuentes, salidas);
  emitirDocumentos(fuentes, salidas);
}

// ---------------------------------------------------------------------------
// The PDF writer
// ---------------------------------------------------------------------------

namespace {

// A text as a PDF string literal: backslash, parentheses escaped.
QString literalPdf(const QString& s) {
  // Each backslash or parenthesis gets a backslash before it: a(b) becomes (a\(b\)).
  QString r;
  for (QChar c : s) {
    if (c == QLatin1Char('\\') || c == QLatin1Char('(') || c == QLatin1Char(')')) r += QLatin1Char('\\');
    r += c;
  }
  return QLatin1Char('(') + r + QLatin1Char(')');
}

}  // namespace

// Writes a one-page PDF 1.4 file with a bold title, up to 44 body lines and a mark at the foot,
// after checking the title, the line count and the line widths; objects, cross-reference table and
// trailer are written in one pass.
void EscribirPdf(Fichero& f, const QString& titulo, const QStringList& lineas, const Origen& origen) {
  if (titulo.trimmed().isEmpty()) throw ErrorDatos(origen, QStringLiteral("%1: the document needs a title").arg(f.ruta()));
  if (lineas.size() > kMaxLineasPdf)
    throw ErrorDatos(origen, QStringLiteral("%1: %2 lines, one page holds %3").arg(f.ruta()).arg(lineas.size()).arg(kMaxLineasPdf));
  for (const QString& l : lineas + QStringList{titulo})
    if (l.size() > kMaxCaracteresPdf)
      throw ErrorDatos(origen, QStringLiteral("%1: \"%2\" is longer than %3 characters").arg(f.ruta(), l).arg(kMaxCaracteresPdf));

  // Every line ends with CR LF: its offset is the sum of the lengths before it.
  qint64 pos = 0;
  QList<qint64> objetos;
  // Every write moves pos on by the line and its two-character line end, so pos is always the
  // offset of the next line.
  auto escribir = [&](const QString& l) {
    f.linea(l, origen);
    pos += l.size() + 2;
  };
  // Records the object's offset, then numbers it by its place in objetos, so the calls must keep
  // the order catalog 1, pages 2, page 3, fonts 4 and 5, contents 6 and info 7 that the "n 0 R"
  // references expect.
  auto objeto = [&](const QString& cuerpo) {
    objetos << pos;
    escribir(QStringLiteral("%1 0 obj").arg(objetos.size()));
    escribir(cuerpo);
    escribir(QStringLiteral("endobj"));
  };

  // The page's drawing: a bold title, the lines, the sample mark at the foot.
  QStringList dibujo;
  // The title in bold 15-point type (F2) at x = 50, y = 790.
  dibujo << QStringLiteral("BT /F2 15 Tf 50 790 Td ") + literalPdf(titulo) + QStringLiteral(" Tj ET");
  // Each body line takes 15 points even when empty; an empty line only leaves its space, so the
  // third line sits at y = 730 whatever the first two hold.
  int y = 760;
  for (const QString& l : lineas) {
    if (!l.isEmpty()) dibujo << QStringLiteral("BT /F1 10 Tf 50 %1 Td ").arg(y) + literalPdf(l) + QStringLiteral(" Tj ET");
    y -= 15;
  }
  dibujo << QStringLiteral("BT /F1 8 Tf 50 40 Td ") +
                literalPdf(QStringLiteral("Sendara %1 - documento de muestra con datos ilustrativos").arg(QLatin1String(kCurso))) +
                QStringLiteral(" Tj ET");
  // The stream length is the sum of the drawing lines, each with its two-character line end,
  // computed before the stream is written.
  qint64 largo = 0;
  for (const QString& l : dibujo) largo += l.size() + 2;

  escribir(QStringLiteral("%PDF-1.4"));
  objeto(QStringLiteral("<< /Type /Catalog /Pages 2 0 R >>"));
  objeto(QStringLiteral("<< /Type /Pages /Kids [3 0 R] /Count 1 >>"));
  objeto(QStringLiteral("<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] "
                        "/Resources << /Font << /F1 4 0 R /F2 5 0 R >> >> /Contents 6 0 R >>"));
  objeto(QStringLiteral("<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>"));
  objeto(QStringLiteral("<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica-Bold /Encoding /WinAnsiEncoding >>"));
  // Object 6 is written by hand because its body spans several lines; its offset is recorded just
  // as objeto records one.
  objetos << pos;
  escribir(QStringLiteral("6 0 obj"));
  escribir(QStringLiteral("<< /Length %1 >>").arg(largo));
  escribir(QStringLiteral("stream"));
  for (const QString& l : dibujo) escribir(l);
  escribir(QStringLiteral("endstream"));
  escribir(QStringLiteral("endobj"));
  // Object 7, the document information, repeats the title escaped like the drawn one.
  objeto(QStringLiteral("<< /Title ") + literalPdf(titulo) +
         QStringLiteral(" /Author (Sendara) /Subject (Documento de muestra) /Producer (sendara_datagen) >>"));

  // The offset of the xref line, written after startxref at the end.
  const qint64 xref = pos;
  escribir(QStringLiteral("xref"));
  // One entry per object plus the free entry 0: seven objects give "0 8".
  escribir(QStringLiteral("0 %1").arg(objetos.size() + 1));
  // Entries are 20 bytes: 18 characters and the CR LF line end.
  escribir(QStringLiteral("0000000000 65535 f"));
  // Offsets are ten-digit zero-padded, e.g. offset 9 gives "0000000009 00000 n".
  for (qint64 o : objetos) escribir(QStringLiteral("%1 00000 n").arg(o, 10, 10, QLatin1Char('0')));
  escribir(QStringLiteral("trailer"));
  // Size counts entry 0 as well, so 8; Info points to the last object written, number 7.
  escribir(QStringLiteral("<< /Size %1 /Root 1 0 R /Info %2 0 R >>").arg(objetos.size() + 1).arg(objetos.size()));
  escribir(QStringLiteral("startxref"));
  escribir(QString::number(xref));
  escribir(QStringLiteral("%%EOF"));
  f.cerrar(origen);
}

}  // namespace datagen
