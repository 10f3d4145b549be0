/*
 * Builds the pages of one degree as text lines in the shared LineasTrabajo buffer, read from the
 * shared degree, university, mark and double-degree tables. The page builders write through
 * anadir, which stops at the buffer's last line, and they return a line position so that callers
 * can chain them. PaginaUniversidades and MarcarRegionesDobles also set RegionesMarcadas for the
 * region map. EvaluarNotasCorte turns cut-off marks into the difficulty flags that
 * AnadirRequisitos prints. ListarCorte fills the ranking tables defined here, and
 * ReiniciarPaginasGrados empties them together with the region marks.
 */
#include "data/enlace_paginas_grados.h"

#include <QByteArray>
#include <QDir>
#include <QFileInfo>
#include <QUrl>
#include <algorithm>

#include "data/enlace_grados.h"
#include "platform/texto.h"

using platform::CopyPas;
using platform::TrimRightPas;
using R = TRegistroGrado;

// For ranked row r, element 0 holds the count n and elements 1..n hold parallel university codes
// and marks.
Tabla<Tabla<int, 0, kMaxValoresCarrera>, 1, kMaxCarreras> UniversidadesCorte, NotasCorte;
Tabla<int, 1, kMaxCarreras> CarreraCorte, TotalCorte;

const char* const kTitulosPerfil[13] = {"Salidas Profesionales", "Qué estudiaré",         "Plan de Estudios",
                                        "Perfil del Alumno",     "Perfil",                "Sortides professionals",
                                        "Asignaturas",           "Saídas profesionais",   "Pla d'estudis",
                                        "Salidas",               "Irteera profesionalak", "Zer ikasiko dut",
                                        "Ikasketa-plana"};

void ReiniciarPaginasGrados() {
  ReiniciarMarcasRegiones();
  UniversidadesCorte.vaciar();
  NotasCorte.vaciar();
  CarreraCorte.vaciar();
  TotalCorte.vaciar();
}

namespace {

// Universities (and marks) of a degree: element 0 bounded by the table.
int numValores(const aCarNueN& tabla, int carrera) { return qMin<int>(tabla[carrera][0], kMaxValoresCarrera); }

// Appends a line of 60 bytes after line i, never past the last line of the buffer.
void anadir(int& i, const QString& texto) {
  // Once i reaches kMaxLineas, the text is dropped and i stays put. The line counts the builders
  // return therefore stop growing at the buffer end.
  if (i >= kMaxLineas) return;
  (*LineasTrabajo)[++i] = texto;
}

QString materia(int s) { return QuitarBlancosFinales(MateriasBachillerato[s]); }

}  // namespace

// ---------------------------------------------------------------------------
// Marks
// ---------------------------------------------------------------------------

QString TextoNotaCorte(int v) {
  // Right-aligns the mark in three characters and puts a comma before the last digit. For example,
  // 65 becomes " 65" and then " 6,5", and 10 becomes " 1,0", which is shown as "  - ".
  const QString tres = QStringLiteral("%1").arg(v, 3);
  const QString texto = tres.left(tres.size() - 1) + QLatin1Char(',') + tres.right(1);
  return texto == QStringLiteral(" 1,0") ? QStringLiteral("  - ") : texto;
}

EvaluacionCorte EvaluarNotasCorte(int carrera) {
  EvaluacionCorte e;
  // Without a degree or a loaded mark table, every field stays zero.
  if (!EsCarrera(carrera) || !NotasCorteDeCarrera.reservado()) return e;
  int suma = 0, sobre50 = 0, sobre60 = 0;
  const int n = numValores(*NotasCorteDeCarrera, carrera);
  for (int j = 1; j <= n; ++j) {
    const int nota = (*NotasCorteDeCarrera)[carrera][j];
    if (nota <= 11) continue;  // 10 and 11 stand for no mark
    ++e.contadas;
    suma += nota;
    // The thresholds are in tenths and strict, so 50 means above 5.0.
    if (nota > 50) ++sobre50;
    if (nota > 60) ++sobre60;
  }
  if (e.contadas == 0) return e;
  e.MediaCorte = static_cast<double>(suma) / e.contadas;
  // Alta and Baja never both get set. For example, marks 55, 70 and 45 give a mean of 56.7, so
  // Baja is set; sobre60 is 1 and 2 of 3 marks are above 50, which is over 0.2, so AlgunaAlta is
  // set too.
  if (e.MediaCorte >= 60.0) {
    e.Alta = 1;
  } else {
    e.Baja = 1;
    if (sobre60 > 0 && static_cast<double>(sobre50) / e.contadas > 0.2) e.AlgunaAlta = 1;
  }
  return e;
}

// ---------------------------------------------------------------------------
// Universities page
// ---------------------------------------------------------------------------

int PaginaUniversidades(int carrera, int desde) {
  // Returns 0 without writing lines or touching RegionesMarcadas.
  if (!EsCarrera(carrera)) return 0;
  struct Fila {
    QString texto;
    int region;
  };
  QVector<Fila> filas;
  const int n = numValores(*UniversidadesDeCarrera, carrera);
  for (int j = 1; j <= n; ++j) {
    const int u = (*UniversidadesDeCarrera)[carrera][j];
    // A university code outside 1..kMaxLineas is skipped together with its mark.
    if (u < 1 || u > kMaxLineas) continue;
    // The name is padded or cut to 35 characters, so the mark text always starts at the same
    // column.
    const QString nombre = QString((*NombresUniversidades)[u]).leftJustified(35, QLatin1Char(' '), true);
    // The mark is taken at the same index j, because the universities and the marks are parallel
    // lists.
    filas.append({nombre + TextoNotaCorte((*NotasCorteDeCarrera)[carrera][j]), RegionUniversidad[u]});
  }

  // The page as grid rows: the two header rows, then the regions in code order.
  QStringList pagina{QStringLiteral("-") + QString(17, QLatin1Char(' ')) + txt[593], QStringLiteral("Not.")};
  for (int r = 1; r <= kRegiones; ++r) {
    // Every region is reset first, so regions without the degree end up unmarked.
    RegionesMarcadas[r] = {};
    const QString cabecera =
        (QStringLiteral("- ") + CopyPas((*Comunidades)[r], 3, AnchoLinea)).leftJustified(AnchoLinea, QLatin1Char(' '), true);
    // The header's future index in pagina is its grid row, counted with the page's first line as
    // row 0.
    const qsizetype fila = pagina.size();
    bool alguna = false;
    for (const Fila& f : filas) {
      if (f.region != r) continue;
      // A region's header is added only before its first university, so regions without one print
      // nothing.
      if (!alguna) pagina.append(cabecera);
      pagina.append(QStringLiteral("<") + f.texto);
      alguna = true;
    }
    if (alguna) RegionesMarcadas[r] = {1, static_cast<int>(fila)};
  }

  // A negative desde is treated as 0. The result counts only the lines actually written, which is
  // fewer than the page when the buffer fills.
  int i = qMax(0, desde);
  const int inicio = i;
  for (const QString& l : pagina) anadir(i, l);
  return i - inicio;
}

// ---------------------------------------------------------------------------
// Requirements page
// ---------------------------------------------------------------------------

int AnadirRequisitos(int carrera, int i) {
  if (!EsCarrera(carrera)) return i;
  anadir(i, QStringLiteral("-     ") + txt[277]);
  anadir(i, QString());
  anadir(i, txt[674]);

  const EvaluacionCorte e = EvaluarNotasCorte(carrera);
  if (e.Baja) anadir(i, txt[720]);
  // The mean in tenths is printed with one decimal, e.g. 65.0 prints as 6.5.
  if (e.Alta) anadir(i, txt[721] + QLatin1Char(' ') + QString::asprintf("%3.1f", e.MediaCorte / 10.0));
  if (e.AlgunaAlta) anadir(i, txt[722]);

  anadir(i, QString());
  anadir(i, txt[723]);
  anadir(i, txt[724]);
  const int rama = RamaDeCarrera[carrera];
  // A branch outside 1..kRamas prints no branch name, and later no suggested subjects either.
  if (rama >= 1 && rama <= kRamas) anadir(i, NombresRamas[rama]);
  anadir(i, QString());

  anadir(i, QStringLiteral("-  ") + txt[725]);
  anadir(i, txt[726]);
  const int materias = qMin(NumMateriasBachillerato, kMaxMateriasBachillerato);
  QVector<bool> listada(kMaxMateriasBachillerato + 1, false);
  for (int c = R::Materia1; c <= R::Materia4; ++c) {
    const int s = DatosGrados[carrera][c];
    // A slot holding 50 prints caption 55 and ends the key-subject list; slots listed before it
    // stay printed.
    if (s == 50) {
      anadir(i, QStringLiteral("    ") + txt[55]);
      break;
    }
    if (s >= 1 && s <= materias) {
      anadir(i, QStringLiteral("<  ") + materia(s));
      // Recorded so that the branch suggestions below skip subjects already listed.
      listada[s] = true;
    }
  }

  anadir(i, QString());
  // Entry 0 is unused. Branch 1 has no subject codes here; its only fixed suggestion is caption
  // 728.
  static const QVector<int> kSugeridas[kRamas + 1] = {{}, {}, {3, 21, 11, 19}, {9, 20, 12, 18}, {19, 21, 11, 7, 9},
                                                      {3, 21, 19, 11}};
  if (rama >= 1 && rama <= kRamas) {
    // The heading only over a list: subjects the key ones already name are not repeated.
    QStringList otras;
    if (rama == 1) otras << QStringLiteral("<  ") + txt[728];
    for (int s : kSugeridas[rama])
      if (s <= materias && !listada[s]) otras << QStringLiteral("<  ") + materia(s);
    if (!otras.isEmpty()) {
      anadir(i, txt[727]);
      for (const QString& l : otras) anadir(i, l);
      anadir(i, QString());
    }
  }
  anadir(i, txt[730]);
  return i;
}

int AnadirConsejosAcceso(int i, QSet<int>* siguen) {
  anadir(i, txt[731]);
  anadir(i, txt[732]);
  anadir(i, QString());
  anadir(i, QStringLiteral("- ") + txt[717]);
  for (int n = 711; n <= 715; ++n) {
    const int antes = i;
    anadir(i, txt[n]);
    // An empty caption ends the paragraph.
    const bool sigue = n > 711 && !platform::TrimPas(txt[n]).isEmpty() && !platform::TrimPas(txt[n - 1]).isEmpty();
    // i > antes leaves out captions that a full buffer did not write.
    if (siguen && sigue && i > antes) siguen->insert(i);
  }
  return i;
}

// ---------------------------------------------------------------------------
// grados.txt
// ---------------------------------------------------------------------------

QString MarcaGrados(int codigo) { return QStringLiteral("<<") + QStringLiteral("%1").arg(codigo, 3); }

QString RutaGradosTxt() {
  const QString propio = RutaDatos + CarpetaIdioma + QStringLiteral("grados.txt");
  // The fallback path is returned without checking that it exists; a missing file shows up in
  // SeccionDeGrados as SinFichero.
  return QFileInfo::exists(propio) ? propio : RutaDatos + QStringLiteral("grados.txt");
}

SeccionPerfil SeccionDeGrados(const QString& ruta, int codigo) {
  SeccionPerfil s;
  // When the file cannot be read, the state stays SinFichero with no lines.
  const auto crudas = platform::LeerLineasCrudas(ruta, 1000000);
  if (!crudas) return s;
  const QByteArray marca = MarcaGrados(codigo).toLatin1();
  const QByteArray marcador("<<");
  const qsizetype total = crudas->size();
  qsizetype inicio = -1, fin = -1;
  for (qsizetype k = 0; k < total; ++k)
    if (crudas->at(k).contains(marca)) {
      inicio = k + 3;
      break;
    }
  if (inicio >= 0)
    for (qsizetype k = inicio; k < total; ++k)
      if (crudas->at(k).contains(marcador)) {
        fin = k;
        break;
      }
  if (inicio < 0 || fin < 0) {
    s.estado = SeccionPerfil::SinSeccion;
    // A section that is missing or never closed becomes a placeholder page of 101 lines.
    for (int k = 0; k < 101; ++k) s.lineas.append(QStringLiteral("  "));
    return s;
  }
  s.estado = SeccionPerfil::Leida;
  for (qsizetype k = inicio - 1; k < fin; ++k)
    if (!crudas->at(k).startsWith(marcador)) s.lineas.append(Latin1AUtf8(crudas->at(k)));
  return s;
}

// ---------------------------------------------------------------------------
// Double degrees
// ---------------------------------------------------------------------------

namespace {

// Counts are clamped to the table bounds so that stored counts never index past the tables.
int numDobles() { return qBound(0, NumDobles, kMaxUniversidadesDobles); }
int paresDe(int u) { return qBound(0, NumDoblesUniversidad[u][0], kMaxDoblesUniversidad); }

}  // namespace

bool MarcarRegionesDobles(int carrera) {
  bool alguna = false;
  // Only the flag is cleared; the first rows set by PaginaUniversidades stay.
  for (int r = 1; r <= kRegiones; ++r) RegionesMarcadas[r].marcada = 0;
  if (!EsCarrera(carrera)) return false;
  for (int u = 1; u <= numDobles(); ++u) {
    const int r = RegionDobles[u];
    if (r < 1 || r > kRegiones) continue;
    // The loop stops at the first matching pair, but several universities may flag the same
    // region.
    for (int p = 1; p <= paresDe(u); ++p)
      if (DobleCarreraA[u][p] == carrera || DobleCarreraB[u][p] == carrera) {
        RegionesMarcadas[r].marcada = 1;
        alguna = true;
        break;
      }
  }
  return alguna;
}

QStringList LineasDobles(int carrera, int region) {
  QStringList lineas;
  if (!EsCarrera(carrera)) return lineas;
  const QString blancos(31, QLatin1Char(' '));
  for (int u = 1; u <= numDobles(); ++u) {
    // A region of 0 lists every university.
    if (region && RegionDobles[u] != region) continue;
    bool cabecera = false;
    for (int p = 1; p <= paresDe(u); ++p) {
      const int a = DobleCarreraA[u][p], b = DobleCarreraB[u][p];
      // A pair that holds the degree on both sides gives a line for each side.
      for (int pareja : {a == carrera ? b : -1, b == carrera ? a : -1}) {
        if (!EsCarrera(pareja)) continue;  // not a match, or a partner of unknown code
        if (!cabecera) {
          // A university's header is written once, and only when it has at least one listed pair.
          lineas.append(QStringLiteral("- ") + TrimRightPas(UniversidadesDobles[u]));
          cabecera = true;
        }
        // Padding and then cutting makes the name exactly 45 characters.
        const QString nombre = (QString((*NombresCarreras)[pareja]) + blancos).left(45);
        // Kept whole (not cut to a line of the shared buffers), so that accented names
        // never push the note out of its columns.
        lineas.append(QStringLiteral("+ ") + nombre + NotaDoble[u][p].str());
      }
    }
  }
  return lineas;
}

// ---------------------------------------------------------------------------
// Cut-off marks window
// ---------------------------------------------------------------------------

int ListarCorte(int umbral) {
  int r = 0;
  if (!NotasCorteDeCarrera.reservado() || !UniversidadesDeCarrera.reservado()) return 0;
  // Each degree is tried in row r+1. A degree with no match leaves r unchanged, so the next degree
  // reuses that row.
  for (int d = 1; d <= qMin(NumCarreras, kMaxCarreras); ++d) {
    const int fila = r + 1;
    const int m = numValores(*NotasCorteDeCarrera, d);
    int n = 0, total = 0;
    for (int u = 1; u <= m; ++u) {
      const int nota = (*NotasCorteDeCarrera)[d][u];
      // Only 10 is skipped here, so 11 counts in the total, unlike in EvaluarNotasCorte.
      if (nota == 10) continue;  // no mark: neither a match nor counted
      ++total;
      // With umbral 80 and marks 75, 10 and 82, the total is 2 and n is 1.
      if (nota >= umbral) {
        ++n;
        UniversidadesCorte[fila][n] = (*UniversidadesDeCarrera)[d][u];
        NotasCorte[fila][n] = nota;
      }
    }
    if (n == 0) continue;
    UniversidadesCorte[fila][0] = NotasCorte[fila][0] = n;
    CarreraCorte[fila] = d;
    TotalCorte[fila] = total;
    r = fila;
  }
  return r;
}

// For example, 3 and 12 give " 3  (12)".
QString TextoCuentaCorte(int n, int total) { return QStringLiteral("%1  (%2)").arg(n, 2).arg(total, 2); }

QStringList ListarPDFs(const QString& carpeta) {
  QStringList nombres;
  const QDir dir(carpeta);
  if (!dir.exists()) return nombres;
  for (const QFileInfo& f : dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::System))
    if (!f.isDir() && f.fileName().endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive)) nombres.append(f.fileName());
  // Names equal apart from case fall back to the case-sensitive order, e.g. "A.pdf" before
  // "a.pdf", so the order never depends on listing order.
  std::sort(nombres.begin(), nombres.end(), [](const QString& a, const QString& b) {
    const int c = a.compare(b, Qt::CaseInsensitive);
    return c != 0 ? c < 0 : a < b;
  });
  return nombres;
}

QString UrlPonderacion(const QString& host, const QString& nombre) {
  // The whole name is percent-encoded, so spaces and slashes stay inside one segment, e.g. "Tabla
  // 1.pdf" becomes "Tabla%201.pdf".
  return QStringLiteral("https://") + host + QStringLiteral("/materiales/Ponderacion/") +
         QString::fromLatin1(QUrl::toPercentEncoding(nombre));
}
