// Other studies and their subject blocks, specialisation courses (language folders).
//
// Sources: otros.tsv, asignaot.tsv, cursespe.tsv.

#include "tools/datagen/emisores_otros.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>

namespace datagen {

namespace {

// Bounds of the readers.
constexpr int kAnchoOtros = 55;      // otros is read padded to 55 characters
constexpr int kBytesLinea = 60;      // line tables keep 60 bytes
constexpr int kMaxOtros = 49;        // 49 blocks of 51 lines fill the 2500 lines asignaot is read into
constexpr int kLineasBloque = 50;    // asignaot: a heading line and 50 lines per study
constexpr int kMaxContenido = 48;    // two empty lines must follow the shown part
constexpr int kBlancosFin = 16;      // the shown part ends at two lines blank in their first 16
constexpr int kLineaDeportes = 3;    // the sports-centres document row
constexpr int kMaxLineasCursos = 50;
constexpr int kFamilias = 26;

QStringList columnasIdiomas(const QStringList& primeras) { return primeras + kIdiomas; }

// The four texts of a row from column `primera`; "=" repeats the Castilian text (proper
// names). A line is empty in every language or in none, and has no blanks at its ends.
QStringList textos(const TablaFuente& t, const Fila& f, int primera) {
  QStringList r;
  for (int i = 0; i < kIdiomas.size(); ++i) {
    const QString s = f[primera + i];
    r.append(i > 0 && s == QStringLiteral("=") ? r.at(0) : s);
  }
  for (int i = 0; i < r.size(); ++i) {
    if (r.at(i).isEmpty() != r.at(0).isEmpty())
      throw ErrorDatos(t.origen(f), QStringLiteral("the %1 text is empty and the %2 text is not")
                                        .arg(r.at(i).isEmpty() ? kIdiomas.at(i) : kIdiomas.at(0),
                                             r.at(i).isEmpty() ? kIdiomas.at(0) : kIdiomas.at(i)));
    if (r.at(i) != r.at(i).trimmed())
      throw ErrorDatos(t.origen(f), QStringLiteral("the %1 text has blanks at an end").arg(kIdiomas.at(i)));
  }
  return r;
}

QList<Fichero*> enIdiomas(Salidas& s, const QString& nombre, int capacidad) {
  QList<Fichero*> r;
  for (const QString& idioma : kIdiomas) r.append(&s.nuevo(idioma + QLatin1Char('/') + nombre, capacidad));
  return r;
}

bool blancoAlPrincipio(const QString& s) { return s.left(kBlancosFin).trimmed().isEmpty(); }

// ---------------------------------------------------------------------------
// otros and asignaot
// ---------------------------------------------------------------------------

void emitirOtrosEstudios(const Fuentes& fuentes, Salidas& salidas) {
  const TablaFuente bloques =
      fuentes.tabla(QStringLiteral("asignaot.tsv"), columnasIdiomas({QStringLiteral("clave")}));
  // Block lines of each study, in order.
  QHash<QString, QList<QStringList>> lineasDe;
  QHash<QString, Origen> origenDe;
  QStringList ordenBloques;
  for (const Fila& f : bloques.filas) {
    const QString clave = f[0];
    if (!lineasDe.contains(clave)) {
      ordenBloques << clave;
      origenDe.insert(clave, bloques.origen(f));
    } else if (ordenBloques.last() != clave) {
      throw ErrorDatos(bloques.origen(f), QStringLiteral("the lines of block %1 must stand together").arg(clave));
    }
    const QStringList tx = textos(bloques, f, 1);
    QList<QStringList>& l = lineasDe[clave];
    if (!l.isEmpty() && blancoAlPrincipio(l.last().at(0)) && blancoAlPrincipio(tx.at(0)))
      throw ErrorDatos(bloques.origen(f), QStringLiteral("two lines blank in their first %1 characters end block %2 here")
                                              .arg(kBlancosFin)
                                              .arg(clave));
    l.append(tx);
    if (l.size() > kMaxContenido)
      throw ErrorDatos(bloques.origen(f), QStringLiteral("block %1 has more than %2 lines").arg(clave).arg(kMaxContenido));
  }

  const TablaFuente t = fuentes.tabla(QStringLiteral("otros.tsv"),
                                      columnasIdiomas({QStringLiteral("clave"), QStringLiteral("tipo")}));
  const QList<Fichero*> fo = enIdiomas(salidas, QStringLiteral("otros"), kBytesLinea);
  const QList<Fichero*> fa = enIdiomas(salidas, QStringLiteral("asignaot"), kBytesLinea);
  for (Fichero* f : fa) f->permitirUltimaVacia();  // a block is filled up to its 50 lines
  QSet<QString> usados, webs;
  int n = 0;
  for (const Fila& f : t.filas) {
    ++n;
    if (n > kMaxOtros)
      throw ErrorDatos(t.origen(f), QStringLiteral("more than %1 lines: asignaot would not fit its table").arg(kMaxOtros));
    const QString clave = f[0], tipo = f[1];
    const QStringList tx = textos(t, f, 2);
    if (tx.at(0).isEmpty()) throw ErrorDatos(t.origen(f), QStringLiteral("a line of otros needs its text"));
    QString prefijo;
    if (tipo == QStringLiteral("titulo")) {
      prefijo = QStringLiteral("   ");
    } else if (tipo == QStringLiteral("web1") || tipo == QStringLiteral("web2") || tipo == QStringLiteral("web3")) {
      if (webs.contains(tipo)) throw ErrorDatos(t.origen(f), QStringLiteral("the row %1 is repeated").arg(tipo));
      webs.insert(tipo);
      prefijo = QStringLiteral("  ") + tipo.right(1) + QLatin1Char(' ');
    } else if (tipo != QStringLiteral("estudio") && tipo != QStringLiteral("deportes")) {
      throw ErrorDatos(t.origen(f), QStringLiteral("unknown tipo %1 (titulo, estudio, deportes, web1-web3)").arg(tipo));
    }
    if ((tipo == QStringLiteral("deportes")) != (n == kLineaDeportes))
      throw ErrorDatos(t.origen(f), QStringLiteral("the sports-centres row is line %1 and only that line").arg(kLineaDeportes));
    if (tipo == QStringLiteral("estudio")) {
      if (!lineasDe.contains(clave))
        throw ErrorDatos(t.origen(f), QStringLiteral("study %1 has no block in asignaot.tsv").arg(clave));
      if (usados.contains(clave)) throw ErrorDatos(t.origen(f), QStringLiteral("study %1 is repeated").arg(clave));
      usados.insert(clave);
    }
    for (int i = 0; i < 4; ++i) {
      const QString linea = prefijo + tx.at(i);
      // A study's text must not begin like a heading or a web row.
      if (tipo == QStringLiteral("estudio") && linea.startsWith(QLatin1Char(' ')))
        throw ErrorDatos(t.origen(f), QStringLiteral("a study's text must not begin with a blank"));
      if (linea.size() > kAnchoOtros || BytesUtf8(Columna(linea, kAnchoOtros)) > kBytesLinea)
        throw ErrorDatos(t.origen(f), QStringLiteral("the %1 line \"%2\" is cut: at most %3 characters and, padded to %3, %4 bytes")
                                          .arg(kIdiomas.at(i), linea)
                                          .arg(kAnchoOtros)
                                          .arg(kBytesLinea));
      fo.at(i)->linea(linea, t.origen(f));
      // The block: a heading line (the study's line) and 50 lines.
      fa.at(i)->linea(linea, t.origen(f));
      const QList<QStringList> contenido = tipo == QStringLiteral("estudio") ? lineasDe.value(clave) : QList<QStringList>();
      for (int k = 0; k < kLineasBloque; ++k)
        fa.at(i)->linea(k < contenido.size() ? contenido.at(k).at(i) : QString(), origenDe.value(clave, t.origen(f)));
    }
  }
  if (n < kLineaDeportes) throw ErrorDatos({t.fichero, 0}, QStringLiteral("otros needs at least %1 lines").arg(kLineaDeportes));
  for (const QString& w : {QStringLiteral("web1"), QStringLiteral("web2"), QStringLiteral("web3")})
    if (!webs.contains(w)) throw ErrorDatos({t.fichero, 0}, QStringLiteral("the row %1 is missing").arg(w));
  for (const QString& c : ordenBloques)
    if (!usados.contains(c)) throw ErrorDatos(origenDe.value(c), QStringLiteral("block %1 belongs to no study of otros.tsv").arg(c));
  for (Fichero* f : fo) f->cerrar({t.fichero, 0});
  for (Fichero* f : fa) f->cerrar({t.fichero, 0});
}

// ---------------------------------------------------------------------------
// cursespe
// ---------------------------------------------------------------------------

void emitirCursos(const Fuentes& fuentes, Salidas& salidas) {
  const TablaFuente t = fuentes.tabla(
      QStringLiteral("cursespe.tsv"),
      columnasIdiomas({QStringLiteral("nivel"), QStringLiteral("familia"), QStringLiteral("web")}));
  static const QRegularExpression kWeb(QStringLiteral("^https://[A-Za-z0-9.-]+(/[A-Za-z0-9._/~%-]*)?$"));
  static const QRegularExpression kFamilia(QStringLiteral("^[0-9]{2}$"));
  QStringList enlace;
  QList<QStringList> superior, medio;  // per course: title line and web, per language
  QList<Origen> origenes;
  for (const Fila& f : t.filas) {
    const QString nivel = f[0];
    const QStringList tx = textos(t, f, 3);
    if (tx.at(0).isEmpty()) throw ErrorDatos(t.origen(f), QStringLiteral("a row needs its texts"));
    if (nivel == QStringLiteral("enlace")) {
      if (!enlace.isEmpty()) throw ErrorDatos(t.origen(f), QStringLiteral("the link row is repeated"));
      enlace = tx;
      continue;
    }
    if (nivel != QStringLiteral("GS") && nivel != QStringLiteral("GM"))
      throw ErrorDatos(t.origen(f), QStringLiteral("nivel must be GS, GM or enlace, not %1").arg(nivel));
    if (nivel == QStringLiteral("GS") && !medio.isEmpty())
      throw ErrorDatos(t.origen(f), QStringLiteral("the GS courses come before the GM courses"));
    const int familia = f[1].toInt();
    if (!kFamilia.match(f[1]).hasMatch() || familia < 1 || familia > kFamilias)
      throw ErrorDatos(t.origen(f), QStringLiteral("column familia: \"%1\" is not a family 01 to %2").arg(f[1]).arg(kFamilias));
    if (!kWeb.match(f[2]).hasMatch())
      throw ErrorDatos(t.origen(f), QStringLiteral("column web: \"%1\" is not an https address").arg(f[2]));
    QStringList curso;
    for (const QString& s : tx) curso << f[1] + s;
    curso << f[2];
    (nivel == QStringLiteral("GS") ? superior : medio).append(curso);
    origenes << t.origen(f);
  }
  if (enlace.isEmpty()) throw ErrorDatos({t.fichero, 0}, QStringLiteral("the link row (nivel enlace) is missing"));
  const int lineas = 3 * static_cast<int>(superior.size() + medio.size());
  if (lineas > kMaxLineasCursos)
    throw ErrorDatos(origenes.last(), QStringLiteral("%1 courses take more than %2 lines").arg(lineas / 3).arg(kMaxLineasCursos));
  if (superior.isEmpty() || medio.isEmpty())
    throw ErrorDatos({t.fichero, 0}, QStringLiteral("both tables need at least one course"));
  const QList<Fichero*> fs = enIdiomas(salidas, QStringLiteral("cursespe"), 0);
  const int corte = 2 + 3 * static_cast<int>(superior.size());
  for (int i = 0; i < 4; ++i) {
    fs.at(i)->linea(QString::number(corte), {t.fichero, 0});
    int k = 0;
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

}  // namespace

void emitirOtros(const Fuentes& fuentes, Salidas& salidas) {
  emitirOtrosEstudios(fuentes, salidas);
  emitirCursos(fuentes, salidas);
}

}  // namespace datagen
