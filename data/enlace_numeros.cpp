// Number tables, places tables and the fixed-column list files of the data folder.

#include <QVarLengthArray>
#include <cstring>
#include <limits>
#include <optional>

#include "data/enlace.h"
#include "platform/services.h"

using platform::CopyPas;
using platform::EnteroC;
using platform::LeerLineasVistas;
using platform::LineasDeTexto;
using platform::TrimPas;
using platform::TrimRightPas;

Tabla<QString, 1, kMaxLineasTabla> LineasTabla;

Tdatgrados DatosGrados;
TdatFPS DatosFPS;
TdatFPM DatosFPM;

TlugaresDatos LugaresGS1, LugaresGS2, LugaresGS3, LugaresGS4;
TlugaresDatos LugaresGM1, LugaresGM2, LugaresGM3, LugaresGM4;
TlugaresDatos LugaresBasica1, LugaresBasica2, LugaresBasica3, LugaresBasica4;

aCarNueN TitulosDeCarrera;
TTitulosDistintos TitulosDistintos;

Tabla<int, 1, 1100> RegionUniversidad;
Tabla<QString, 1, 1100> WebUniversidadesCompleta;
Tabla<QString, 1, 1100> LineasComuintCompleta;

Tabla<QString, 1, kMaxComarcas> NombresComarcas;
Tabla<Texto<2>, 1, kMaxComarcas> CodigosComarcas;
Tabla<int, 1, kMaxComarcas> OrdenComarcas;

Tabla<QString, 0, kMaxComarcasM> NombresComarcasM;
Tabla<Texto<2>, 1, kMaxComarcasM> CodigosComarcasM;
Tabla<int, 1, kMaxComarcasM> GrupoComarcasM;
Tabla<Tabla<int, 1, kMaxLineasZona>, 1, kMaxZonas> ComarcasPorGrupo;

Tabla<Texto<40>, 0, kMaxUniversidadesDobles> UniversidadesDobles;
Tabla<int, 1, 1100> RegionDobles;
Tabla<Tabla<int, 0, kMaxDoblesUniversidad>, 1, kMaxCarreras> NumDoblesUniversidad;
Tabla<Tabla<std::int32_t, 1, kMaxDoblesUniversidad>, 1, kMaxCarreras> DobleCarreraA, DobleCarreraB;
Tabla<Tabla<Texto<4>, 1, kMaxDoblesUniversidad>, 1, kMaxCarreras> NotaDoble;

int NumUniversidades = 0;
int NumComunidadesInt = 0;
int NumComarcas = 0;
int NumComarcasM = 0;
int NumDobles = 0;

namespace {

// The fields of a line between its ';', empty ones kept, as views into the line.
class Campos {
 public:
  // Each ';' ends a field, and the piece after the last one is always appended, so n separators
  // give n + 1 fields. An empty line gives one empty field, and "a;;b" gives three fields. The
  // views point into the line, so its bytes must outlive the object.
  explicit Campos(QByteArrayView linea) {
    const char* p = linea.data();
    const char* fin = p + linea.size();
    while (p < fin) {
      const auto* sep = static_cast<const char*>(std::memchr(p, ';', static_cast<std::size_t>(fin - p)));
      if (!sep) break;
      v_.append(QByteArrayView(p, sep - p));
      p = sep + 1;
    }
    v_.append(QByteArrayView(p, fin - p));
  }
  qsizetype size() const { return v_.size(); }
  // Field k (1-based) as an integer; nullopt when it is missing or is not a decimal integer.
  std::optional<int> entero(int k) const {
    if (k < 1 || k > v_.size()) return std::nullopt;
    return EnteroC(v_[k - 1]);
  }

 private:
  // Up to 32 fields fit without a heap allocation.
  QVarLengthArray<QByteArrayView, 32> v_;
};

// The lines of a number table (at most kMaxLineasTabla), or the missing-file message.
std::optional<LineasDeTexto> lineasTabla(const QString& ruta) {
  auto lineas = LeerLineasVistas(ruta, kMaxLineasTabla);
  // The message is given here, so callers only need to stop on nullopt.
  if (!lineas) FaltaFichero(ruta);
  return lineas;
}

// Columns desde..desde+n-1 of a line (1-based, clamped at its end).
QString columnas(const QString& linea, int desde, int n) { return CopyPas(linea, desde, qMax(n, 0)); }

// A two-column number of a fixed-column line.
std::optional<int> numeroColumnas(const QString& linea, int desde) { return EnteroC(columnas(linea, desde, 2)); }

// A line "n;v1;...;vn" into fila[0..n]. The line is stored only when it is whole: n in
// 0..maxCuenta, n values present, every value a number within minimo..maximo; otherwise
// the row is left as it was. Cells after n are not touched.
template <class T, int Hasta>
bool leerFilaCuenta(QByteArrayView linea, Tabla<T, 0, Hasta>& fila, int maxCuenta, long long minimo,
                    long long maximo) {
  const Campos campos(linea);
  // Field 1 is both the count and fila[0], so the count must also lie within minimo..maximo.
  // Example: "3;10;20;30" stores 3, 10, 20, 30 into fila[0..3], while "3;10;20" lacks its third
  // value and stores nothing.
  const auto n = campos.entero(1);
  if (!n || *n < 0 || *n > maxCuenta || *n > Hasta) return false;
  T valores[Hasta + 1];
  // Values are staged locally and copied only after every check passes, which keeps the row
  // unchanged on any failure. Fields after the n-th are ignored.
  for (int c = 0; c <= *n; ++c) {
    const auto v = campos.entero(c + 1);
    if (!v || *v < minimo || *v > maximo) return false;
    valores[c] = static_cast<T>(*v);
  }
  for (int c = 0; c <= *n; ++c) fila[c] = valores[c];
  return true;
}

// Fields 1..campos of each line into a record row; a field that is missing or is not
// a number leaves its cell as it was.
template <class Registros>
void leerRegistros(const QString& ruta, Registros& tabla, int maxFilas, int numCampos, bool limpiarFila) {
  const auto lineas = lineasTabla(ruta);
  if (!lineas) return;
  // Lines beyond maxFilas and fields beyond numCampos are ignored. With limpiarFila, an unreadable
  // field ends up as the emptied value; without it, the field keeps what an earlier read left.
  const int filas = qMin(static_cast<int>(lineas->size()), maxFilas);
  for (int t = 1; t <= filas; ++t) {
    auto& fila = tabla[t];
    if (limpiarFila) fila.vaciar();
    const Campos campos(lineas->at(t - 1));
    for (int c = 1; c <= numCampos; ++c)
      if (const auto v = campos.entero(c)) fila[c] = *v;
  }
}

// The four sections of a places table, of NumLugares1..4 lines each.
void leerLugaresNivel(const QString& ruta, TlugaresDatos* const (&secciones)[4]) {
  const auto lineas = lineasTabla(ruta);
  if (!lineas) return;
  const int n = static_cast<int>(lineas->size());
  const int tam[4] = {NumLugares1, NumLugares2, NumLugares3, NumLugares4};
  int linea = 0;
  for (int k = 0; k < 4; ++k) {
    for (int r = 1; r <= tam[k]; ++r) {
      if (++linea > n) return;  // a short file: the remaining rows stay as they were
      // A row outside the table still uses up its line, which keeps the later rows and sections
      // aligned with the file.
      if (!TlugaresDatos::dentro(r)) continue;
      // The result is ignored, so an invalid line simply leaves its row as it was.
      leerFilaCuenta(lineas->at(linea - 1), (*secciones[k])[r], kMaxTitulosLugar, std::numeric_limits<std::int32_t>::min(),
                     std::numeric_limits<std::int32_t>::max());
    }
  }
}

}  // namespace

// ---------------------------------------------------------------------------

bool LeerLineasTabla(const QString& ruta, int& cuenta) {
  const auto lineas = lineasTabla(ruta);
  if (!lineas) return false;
  int i = 0;
  // Only entries 1..count are written; entries beyond the count keep what an earlier, longer file
  // left.
  for (QByteArrayView l : *lineas) LineasTabla[++i] = QString::fromLatin1(l);
  cuenta = i;
  return true;
}

bool LeerLineasTablaB(const QString& ruta, int& cuenta) { return LeerLineasTabla(ruta, cuenta); }

void LeerLugaresGS(const QString& ruta) {
  // The four section tables are passed as a fixed array of four pointers, matching the four sizes
  // NumLugares1..4.
  static TlugaresDatos* const s[4] = {&LugaresGS1, &LugaresGS2, &LugaresGS3, &LugaresGS4};
  leerLugaresNivel(ruta, s);
}

void LeerLugaresGM(const QString& ruta) {
  static TlugaresDatos* const s[4] = {&LugaresGM1, &LugaresGM2, &LugaresGM3, &LugaresGM4};
  leerLugaresNivel(ruta, s);
}

void LeerLugaresBasica(const QString& ruta) {
  static TlugaresDatos* const s[4] = {&LugaresBasica1, &LugaresBasica2, &LugaresBasica3, &LugaresBasica4};
  leerLugaresNivel(ruta, s);
}

// Intermediate records differ from these higher-level ones: rows are not emptied first, so missing
// fields keep earlier values.
void LeerDatosFPS(const QString& ruta) { leerRegistros(ruta, DatosFPS, kMaxTitulosNivel, 24, true); }

void LeerDatosFPM(const QString& ruta) { leerRegistros(ruta, DatosFPM, kMaxTitulosNivel, 7, false); }

int LeerDatosGrados(const QString& ruta) {
  const auto lineas = lineasTabla(ruta);
  if (!lineas) return -1;
  const int n = static_cast<int>(lineas->size());
  // Only the first kMaxCarreras lines are stored, yet the full line count is returned. Field 10 of
  // each row is the code that PosicionCarrera looks up.
  const int filas = qMin(n, kMaxCarreras);
  for (int d = 1; d <= filas; ++d) {
    const Campos campos(lineas->at(d - 1));
    for (int c = 1; c <= 14; ++c)
      if (const auto v = campos.entero(c)) DatosGrados[d][c] = *v;
  }
  return n;
}

bool EstaEnLista(const Tabla<int, 1, kMaxTitulosDistintos>& lista, int valor, int n) {
  // A count of 0 or less finds nothing.
  n = qMin(n, kMaxTitulosDistintos);
  for (int k = 1; k <= n; ++k)
    if (lista[k] == valor) return true;
  return false;
}

int LeerDatosCarreras(const QString& ruta) {
  const auto lineas = lineasTabla(ruta);
  if (!lineas) return -1;
  const int n = static_cast<int>(lineas->size());
  const int N = qMax(NumCarreras, 0);
  const int carreras = qMin(N, kMaxCarreras);
  aCarNueN* const bloques[3] = {&*UniversidadesDeCarrera, &*NotasCorteDeCarrera, &TitulosDeCarrera};
  for (int b = 0; b < 3; ++b) {
    for (int d = 1; d <= carreras; ++d) {
      const int linea = b * N + d;
      if (linea > n) break;
      leerFilaCuenta(lineas->at(linea - 1), (*bloques[b])[d], kMaxValoresCarrera, 0, 255);
    }
  }

  // Distinct specific titles, walked over the universities of block 1.
  for (int d = 1; d <= carreras; ++d) {
    auto& fila = TitulosDistintos[d];
    fila.vaciar();
    Tabla<int, 1, kMaxTitulosDistintos> lista;
    int k = 0;
    // The walk covers as many entries as block 1 lists universities. Example: titles 5, 0, 5, 7
    // give fila[1] = 5, fila[2] = 7 and fila[0] = 2.
    const int universidades = UniversidadesDeCarrera[d][0];
    for (int c = 1; c <= universidades; ++c) {
      const int t = TitulosDeCarrera[d][c];
      if (t == 0 || EstaEnLista(lista, t, k)) continue;
      // Once the list is full, further distinct titles are dropped while the walk goes on.
      if (k == kMaxTitulosDistintos) continue;  // no room for more
      lista[++k] = t;
    }
    for (int c = 1; c <= k; ++c) fila[c] = lista[c];
    fila[0] = k;
  }
  return n;
}

namespace {

// A questionnaire group table: line g is "n;i1;...;in". A zero, negative, non-numeric
// or over-a-byte entry leaves its cell as it was; a line whose count is not a number,
// is above the bound or lacks values is not stored.
void leerCuestionario(const QString& ruta, tipoarrayCues& tabla) {
  const auto lineas = lineasTabla(ruta);
  if (!lineas) return;
  const int grupos = qMin(static_cast<int>(lineas->size()), kMaxGruposCuestionario);
  for (int g = 1; g <= grupos; ++g) {
    const Campos campos(lineas->at(g - 1));
    const auto n = campos.entero(1);
    // Lines beyond kMaxGruposCuestionario are ignored. A line is skipped unless its count parses,
    // lies in 0..kMaxItemsGrupo and has at least count + 1 fields.
    if (!n || *n < 0 || *n > kMaxItemsGrupo || campos.size() < *n + 1) continue;
    for (int c = 0; c <= *n; ++c) {
      const auto v = campos.entero(c + 1);
      // Entry 0 is the count itself, so a count of 0 is not stored and cell [g][0] keeps its
      // earlier value.
      if (v && *v > 0 && *v <= 255) tabla[g][c] = static_cast<Byte>(*v);
    }
  }
}

}  // namespace

void LeerCuestionarioIntereses(const QString& ruta) { leerCuestionario(ruta, *CuestionarioIntereses); }
void LeerCuestionarioCualidades(const QString& ruta) { leerCuestionario(ruta, *CuestionarioCualidades); }
void LeerCuestionarioESO(const QString& ruta) { leerCuestionario(ruta, *CuestionarioESO); }

// ---------------------------------------------------------------------------
// Fixed-column list files
// ---------------------------------------------------------------------------

void LeerLugares(const QString& ruta, int& cuenta) {
  const auto lineas = LeerLineasVistas(ruta, kMaxLineas);
  if (!lineas) {
    FaltaFichero(ruta);
    return;
  }
  // Entry 0 of the names keeps the path of the file read.
  NombresUniversidades[0] = ruta;
  int i = 0;
  for (QByteArrayView l : *lineas) {
    ++i;
    const QString linea = Latin1AUtf8(l);
    // Fixed columns: 1-2 hold the region, 3-37 the name and 38-137 the web address, trimmed on the
    // right.
    RegionUniversidad[i] = numeroColumnas(linea, 1).value_or(0);
    NombresUniversidades[i] = columnas(linea, 3, 35);
    const QString web = TrimRightPas(columnas(linea, 38, 100));
    WebUniversidades[i] = web;
    WebUniversidadesCompleta[i] = web;
  }
  cuenta = i;
}

void LeerComunidadesInt(const QString& ruta, int& cuenta) {
  const auto lineas = LeerLineasVistas(ruta, kMaxLineas);
  if (!lineas) {
    FaltaFichero(ruta);
    return;
  }
  int i = 0;
  for (QByteArrayView l : *lineas) {
    ++i;
    // The first 14 columns of each line are not used.
    const QString web = TrimRightPas(columnas(Latin1AUtf8(l), 15, 100));
    LineasComuint[i] = web;
    LineasComuintCompleta[i] = web;
  }
  cuenta = i;
}

void LeerComarcas(const QString& ruta, int& cuenta, int ancho) {
  const auto lineas = LeerLineasVistas(ruta, kMaxComarcas);
  if (!lineas) {
    FaltaFichero(ruta);
    return;
  }
  const int total = static_cast<int>(lineas->size());
  // The districts of the map, stored under their own number; a file shorter than
  // that reads as empty lines.
  for (int linea = 1; linea <= kComarcasMapa; ++linea) {
    // All kComarcasMapa lines are always visited, so a file shorter than that reaches an empty
    // line, fails the number check and ends with the "mal" message. Entries stored before the
    // failure stay in place.
    const QString s = linea <= total ? Latin1AUtf8(lineas->at(linea - 1)) : QString();
    const auto k = numeroColumnas(s, 3);
    if (!k || !NombresComarcas.dentro(*k)) {
      platform::servicios().mensaje(QStringLiteral("mal ") + QString::number(linea));
      return;
    }
    // Name and code go under the district number from columns 3-4, while OrdenComarcas records
    // which number each line gave.
    OrdenComarcas[linea] = *k;
    NombresComarcas[*k] = columnas(s, 5, ancho);
    CodigosComarcas[*k] = columnas(s, 1, 2);
  }
  // The second list, under its line numbers.
  for (int linea = kComarcasMapa + 1; linea <= total; ++linea) {
    const QString s = Latin1AUtf8(lineas->at(linea - 1));
    // These lines carry no number, so the name starts at column 3 and is ten columns wider.
    NombresComarcas[linea] = columnas(s, 3, ancho + 10);
    CodigosComarcas[linea] = columnas(s, 1, 2);
  }
  cuenta = total;
}

void LeerComarcasM(const QString& ruta, int& cuenta, int ancho) {
  const auto lineas = LeerLineasVistas(ruta, kMaxComarcasM);
  if (!lineas) {
    FaltaFichero(ruta);
    return;
  }
  NombresComarcasM[0] = QString();
  int i = 0;
  for (QByteArrayView l : *lineas) {
    const QString s = Latin1AUtf8(l);
    const auto g = numeroColumnas(s, 3);
    // A zone must lie within 1..kMaxZonas. On failure the reading stops before the zone lists
    // below are rebuilt.
    if (!g || !ComarcasPorGrupo.dentro(*g)) {
      platform::servicios().mensaje(QStringLiteral("mal ") + QString::number(i));
      return;
    }
    ++i;
    GrupoComarcasM[i] = *g;
    NombresComarcasM[i] = columnas(s, 5, ancho);
    CodigosComarcasM[i] = columnas(s, 1, 2);
  }
  for (int g = 1; g <= kMaxZonas; ++g) {
    auto& fila = ComarcasPorGrupo[g];
    fila.vaciar();
    int k = 0;
    for (int linea = 1; linea <= i && k < kMaxLineasZona; ++linea)
      if (GrupoComarcasM[linea] == g) fila[++k] = linea;
  }
  cuenta = i;
}

void LeerDobles(const QString& ruta, int& cuenta) {
  // The file has no line limit; the tables bound what is stored.
  const auto lineas = LeerLineasVistas(ruta, std::numeric_limits<int>::max());
  if (!lineas) {
    FaltaFichero(ruta);
    return;
  }
  UniversidadesDobles[0] = ruta;
  const QString error = QStringLiteral("ERROR en fichero de dobles");
  int i = 0, j = 0;
  for (QByteArrayView l : *lineas) {
    const QString s = Latin1AUtf8(l);
    if (const auto v = numeroColumnas(s, 1)) {
      // Such a line is dropped without changing i, so the pair lines that follow still go to the
      // current university.
      if (*v < 1 || *v > 99) continue;  // not a university line
      // Reading stops after kMaxUniversidadesDobles universities, and the count is that number.
      if (i == kMaxUniversidadesDobles) break;
      ++i;
      RegionDobles[i] = *v;
      UniversidadesDobles[i] = columnas(s, 3, 35);
      NumDoblesUniversidad[i][0] = 0;
      j = 0;
      continue;
    }
    // A pair of the current university.
    if (i == 0 || j == kMaxDoblesUniversidad) continue;
    ++j;
    NumDoblesUniversidad[i][j] = 0;
    // Degree codes sit in columns 5-7 and 8-10 and are turned into DatosGrados rows, so the degree
    // records must be read first. A code that is not a number leaves its cell as it was.
    if (const auto a = EnteroC(columnas(s, 5, 3)))
      DobleCarreraA[i][j] = PosicionCarrera(*a);
    else
      platform::servicios().mensaje(error);
    if (const auto b = EnteroC(columnas(s, 8, 3)))
      DobleCarreraB[i][j] = PosicionCarrera(*b);
    else
      platform::servicios().mensaje(error);
    const QString nota = columnas(s, 11, 4);
    // A blank note in columns 11-14 is stored as " -  ".
    NotaDoble[i][j] = TrimPas(nota).isEmpty() ? QStringLiteral(" -  ") : nota;
    // The count is updated after each pair, so it always equals the number of pairs stored.
    NumDoblesUniversidad[i][0] = j;
  }
  cuenta = i;
}

int PosicionCarrera(int codigo) {
  const int n = qMin(NumCarreras, kMaxCarreras);
  // The scan is linear over the rows and returns the first match.
  for (int d = 1; d <= n; ++d)
    if (DatosGrados[d][10] == codigo) return d;
  return 0;
}

// The tables that start-up allocates as blocks are not reset here.
void ReiniciarNumeros() {
  LineasTabla.vaciar();
  DatosGrados.vaciar();
  DatosFPS.vaciar();
  DatosFPM.vaciar();
  for (TlugaresDatos* t : {&LugaresGS1, &LugaresGS2, &LugaresGS3, &LugaresGS4, &LugaresGM1, &LugaresGM2,
                           &LugaresGM3, &LugaresGM4, &LugaresBasica1, &LugaresBasica2, &LugaresBasica3,
                           &LugaresBasica4})
    t->vaciar();
  TitulosDeCarrera.vaciar();
  TitulosDistintos.vaciar();
  RegionUniversidad.vaciar();
  WebUniversidadesCompleta.vaciar();
  LineasComuintCompleta.vaciar();
  NombresComarcas.vaciar();
  CodigosComarcas.vaciar();
  OrdenComarcas.vaciar();
  NombresComarcasM.vaciar();
  CodigosComarcasM.vaciar();
  GrupoComarcasM.vaciar();
  ComarcasPorGrupo.vaciar();
  UniversidadesDobles.vaciar();
  RegionDobles.vaciar();
  NumDoblesUniversidad.vaciar();
  DobleCarreraA.vaciar();
  DobleCarreraB.vaciar();
  NotaDoble.vaciar();
  NumUniversidades = NumComunidadesInt = NumComarcas = NumComarcasM = NumDobles = 0;
}
