// Links from degrees and vocational titles to professions and questionnaire statements.

#include "tools/datagen/enlaces_estudios.h"

#include <QSet>

namespace datagen::enlaces {

namespace {

// Source file names, used both to read the tables and in the text of error messages.
const QString kGrados = QStringLiteral("profesiones_grados.tsv");
const QString kFP = QStringLiteral("profesiones_fp.tsv");
const QString kProfesio = QStringLiteral("profesio.tsv");
const QString kCuesgm = QStringLiteral("cuesgm.tsv");

// The numbers of a comma-separated column, each in `validos`, no repeats, at most
// `maximo`.
QList<int> numeros(const TablaFuente& t, const Fila& f, int col, const QSet<int>& validos, int maximo,
                   const QString& que) {
  // Splits the column on commas and skips empty parts, so an empty column gives an empty list and
  // "3,,5" gives [3, 5]; each part is trimmed before parsing, so "12, 4" gives [12, 4].
  QList<int> r;
  for (const QString& p : f[col].split(QLatin1Char(','), Qt::SkipEmptyParts)) {
    bool ok = false;
    const int v = p.trimmed().toInt(&ok);
    // A part that is not an integer, or whose number is not among the known ones, is rejected with
    // the trimmed text in the message.
    if (!ok || !validos.contains(v))
      throw ErrorDatos(t.origen(f), QStringLiteral("column %1: %2 \"%3\" does not exist").arg(t.cabecera.at(col), que, p.trimmed()));
    if (r.contains(v)) throw ErrorDatos(t.origen(f), QStringLiteral("column %1: %2 %3 is named twice").arg(t.cabecera.at(col), que).arg(v));
    r.append(v);
  }
  // The count limit is checked only after every number has parsed, so an unknown number is
  // reported before a list that is too long.
  if (r.size() > maximo)
    throw ErrorDatos(t.origen(f), QStringLiteral("column %1: at most %2 numbers").arg(t.cabecera.at(col)).arg(maximo));
  return r;
}

}  // namespace

// profesio and cuesgm are read first because every degree and title row is checked against the
// numbers they define.
Enlaces Leer(const Fuentes& fuentes) {
  Enlaces e;
  // The professions and statements that exist, with the source line of each.
  const TablaFuente tp = fuentes.tabla(
      kProfesio, ColumnasIdiomas({QStringLiteral("n"), QStringLiteral("codigo"), QStringLiteral("codigo2"),
                             QStringLiteral("frase1"), QStringLiteral("frase2")}));
  QSet<int> profesiones;
  QMap<int, Origen> origenProfesion;
  for (const Fila& f : tp.filas) {
    const int n = f[0].trimmed().toInt();
    profesiones.insert(n);
    origenProfesion.insert(n, tp.origen(f));
  }
  // Counts rows of profesio, not distinct numbers.
  e.numProfesiones = static_cast<int>(tp.filas.size());
  const TablaFuente tc =
      fuentes.tabla(kCuesgm, ColumnasIdiomas({QStringLiteral("linea"), QStringLiteral("area"), QStringLiteral("area2")}));
  QSet<int> enunciados;
  QMap<int, Origen> origenEnunciado;
  for (const Fila& f : tc.filas) {
    const int n = f[0].trimmed().toInt();
    // Lines up to kCabeceraGM are the questionnaire's header lines and are not statements, so
    // links may not name them.
    if (n > kCabeceraGM) {
      enunciados.insert(n);
      origenEnunciado.insert(n, tc.origen(f));
    }
  }

  // Per profession: degrees, higher and intermediate titles that reach it.
  QMap<int, QList<int>> estudios;
  // estudios[p] holds three counters per profession: index 0 degrees, 1 higher titles, 2
  // intermediate titles. They are created as {0, 0, 0} on first use, and the row that pushes one
  // past kMaxEstudiosTipo is the one reported.
  const auto contar = [&](const TablaFuente& t, const Fila& f, const QList<int>& ps, int tipo) {
    for (int p : ps) {
      QList<int>& c = estudios[p];
      if (c.isEmpty()) c = {0, 0, 0};
      if (++c[tipo] > kMaxEstudiosTipo)
        throw ErrorDatos(t.origen(f), QStringLiteral("profession %1 is reached by more than %2 studies of this kind")
                                          .arg(p)
                                          .arg(kMaxEstudiosTipo));
    }
  };

  const TablaFuente tg = fuentes.tabla(kGrados, {QStringLiteral("codigo"), QStringLiteral("grado"), QStringLiteral("profesiones")});
  for (const Fila& f : tg.filas) {
    bool ok = false;
    // Degree codes must be integers, and each code may have only one row.
    const int codigo = f[0].trimmed().toInt(&ok);
    if (!ok) throw ErrorDatos(tg.origen(f), QStringLiteral("column codigo: \"%1\" is not a degree code").arg(f[0]));
    if (e.grados.contains(codigo)) throw ErrorDatos(tg.origen(f), QStringLiteral("the degree %1 has another row").arg(codigo));
    Enlace en{tg.origen(f), f[1].trimmed(), numeros(tg, f, 2, profesiones, kProfesionesGrado, QStringLiteral("profession")), {}};
    contar(tg, f, en.profesiones, 0);
    e.grados.insert(codigo, en);
  }

  const TablaFuente tf = fuentes.tabla(
      kFP, {QStringLiteral("nivel"), QStringLiteral("titulo"), QStringLiteral("profesiones"), QStringLiteral("cuesgm")});
  QSet<int> alcanzados;
  for (const Fila& f : tf.filas) {
    const QString nivel = f[0].trimmed();
    if (nivel != QLatin1String("S") && nivel != QLatin1String("M"))
      throw ErrorDatos(tf.origen(f), QStringLiteral("column nivel: \"%1\" is not S or M").arg(nivel));
    // S rows go to e.superior and M rows to e.medio; names are unique only within a level, so one
    // name may appear at both.
    const bool superior = nivel == QLatin1String("S");
    QMap<QString, Enlace>& destino = superior ? e.superior : e.medio;
    Enlace en{tf.origen(f), f[1].trimmed(), {}, {}};
    if (destino.contains(en.nombre)) throw ErrorDatos(en.origen, QStringLiteral("the title %1 has another row").arg(en.nombre));
    en.profesiones = numeros(tf, f, 2, profesiones, superior ? kProfesionesSuperior : kProfesionesMedio, QStringLiteral("profession"));
    contar(tf, f, en.profesiones, superior ? 1 : 2);
    // Higher titles must leave cuesgm empty, so parsing column 3 below yields an empty list for
    // them.
    if (superior && !f[3].trimmed().isEmpty())
      throw ErrorDatos(en.origen, QStringLiteral("column cuesgm: only intermediate titles have statements"));
    // Each statement is stored as its item number, line minus kCabeceraGM, while alcanzados keeps
    // the raw line for the coverage check below.
    for (int linea : numeros(tf, f, 3, enunciados, kEnunciadosMedio, QStringLiteral("statement line"))) {
      en.enunciados << linea - kCabeceraGM;
      alcanzados.insert(linea);
    }
    destino.insert(en.nombre, en);
  }

  // Every statement line must be named by at least one intermediate title; the error points at the
  // statement's own line in cuesgm.
  for (auto it = origenEnunciado.cbegin(); it != origenEnunciado.cend(); ++it)
    if (!alcanzados.contains(it.key()))
      throw ErrorDatos(it.value(), QStringLiteral("the statement leads to no intermediate title of %1").arg(kFP));
  // The professions window lists a profession's studies under one heading per kind.
  for (auto it = estudios.cbegin(); it != estudios.cend(); ++it) {
    // Each kind with at least one study takes a heading line plus one line per study; counts {2,
    // 0, 3} give 3 + 4 = 7 lines.
    int lineas = 0;
    for (int n : it.value())
      if (n > 0) lineas += 1 + n;
    if (lineas > kMaxLineasEstudios)
      throw ErrorDatos(origenProfesion.value(it.key()), QStringLiteral("the profession's studies take %1 lines in %2 and %3, at most %4")
                                                            .arg(lineas)
                                                            .arg(kGrados, kFP)
                                                            .arg(kMaxLineasEstudios));
  }
  return e;
}

// The pointer refers into e and stays valid only while e is alive and unchanged.
const Enlace* DeGrado(const Enlaces& e, int codigo) {
  const auto it = e.grados.constFind(codigo);
  return it == e.grados.cend() ? nullptr : &*it;
}

// The same lookup in the map of the chosen level, keyed by the exact name.
const Enlace* DeTitulo(const Enlaces& e, bool superior, const QString& nombre) {
  const QMap<QString, Enlace>& m = superior ? e.superior : e.medio;
  const auto it = m.constFind(nombre);
  return it == m.cend() ? nullptr : &*it;
}

}  // namespace datagen::enlaces
