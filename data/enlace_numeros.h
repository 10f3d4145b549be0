#pragma once
// Number tables, places tables and the fixed-column list files of the data folder:
// degree, title and places records (";"-separated integers), the universities and
// regional web addresses (lugar, comuint), the districts and zones (comarcas,
// comarcasm) and the double degrees (dobles).
//
// Included at the end of data/enlace.h; the tables that start-up allocates as blocks
// (UniversidadesDeCarrera, NotasCorteDeCarrera, the questionnaire groups,
// NombresUniversidades, WebUniversidades, LineasComuint) are declared there.
//
// Every reader gives the missing-file message and sets ErrorArranque when its file
// cannot be opened, stores nothing beyond a table's bounds, and checks each value
// against its table before storing it.

#include <QString>
#include <cstdint>

#include "data/enlace.h"

// ---------------------------------------------------------------------------
// Bounds
// ---------------------------------------------------------------------------

// (With those of data/limites.h.)
constexpr int kMaxLineasTabla = 4400;  // raw lines of one table file
constexpr int kMaxComarcas = 60;       // lines of comarcas
constexpr int kComarcasMapa = 41;      // its first lines: districts of the map
constexpr int kMaxComarcasM = 100;     // lines of comarcasm
constexpr int kMaxZonas = 28;          // zones of the zone map
constexpr int kMaxLineasZona = 3;      // comarcasm lines of one zone

// ---------------------------------------------------------------------------
// Tables
// ---------------------------------------------------------------------------

// Lines of the table file being read, as they stand in the file (one QChar per byte).
extern Tabla<QString, 1, kMaxLineasTabla> LineasTabla;

extern Tdatgrados DatosGrados;  // degree records (datgradosphp)
extern TdatFPS DatosFPS;        // higher-level title records (datfpsphp)
extern TdatFPM DatosFPM;        // intermediate-level title records (datfpmphp)

// Places tables: row r of section k belongs to line r of lu<k>; [r, 0] = count of titles.
extern TlugaresDatos LugaresGS1, LugaresGS2, LugaresGS3, LugaresGS4;
extern TlugaresDatos LugaresGM1, LugaresGM2, LugaresGM3, LugaresGM4;
extern TlugaresDatos LugaresBasica1, LugaresBasica2, LugaresBasica3, LugaresBasica4;

// Third block of datcarnphp: per degree, the carrenue line of each university's title.
extern aCarNueN TitulosDeCarrera;
// Per degree the distinct non-zero titles of TitulosDeCarrera, in order of first
// appearance; [d, 0] = their number.
using TTitulosDistintos = Tabla<Tabla<int, 0, kMaxTitulosDistintos>, 1, kMaxCarreras>;
extern TTitulosDistintos TitulosDistintos;

// lugar: region of each university (0 when columns 1-2 are not a number), and the web
// addresses whole (WebUniversidades keeps their first 60 bytes).
extern Tabla<int, 1, 1100> RegionUniversidad;
extern Tabla<QString, 1, 1100> WebUniversidadesCompleta;
// comuint: the regions' web addresses whole (LineasComuint keeps their first 60 bytes).
extern Tabla<QString, 1, 1100> LineasComuintCompleta;

// comarcas: districts 1..41 by their own number, the later lines by line number.
extern Tabla<QString, 1, kMaxComarcas> NombresComarcas;
extern Tabla<Texto<2>, 1, kMaxComarcas> CodigosComarcas;
extern Tabla<int, 1, kMaxComarcas> OrdenComarcas;  // district number of lines 1..41

// comarcasm: zone lines by line number; [0] of the names is empty.
extern Tabla<QString, 0, kMaxComarcasM> NombresComarcasM;
extern Tabla<Texto<2>, 1, kMaxComarcasM> CodigosComarcasM;
extern Tabla<int, 1, kMaxComarcasM> GrupoComarcasM;
// Lines of each zone in file order (0 for none).
extern Tabla<Tabla<int, 1, kMaxLineasZona>, 1, kMaxZonas> ComarcasPorGrupo;

// dobles: university i (its lugar line), its region, and its pairs j = 1..[i, 0]:
// the two degrees joined (rows of DatosGrados, 0 when the code is unknown) and a note.
extern Tabla<Texto<40>, 0, kMaxUniversidadesDobles> UniversidadesDobles;  // [0] = path
extern Tabla<int, 1, 1100> RegionDobles;
extern Tabla<Tabla<int, 0, kMaxDoblesUniversidad>, 1, kMaxCarreras> NumDoblesUniversidad;
extern Tabla<Tabla<std::int32_t, 1, kMaxDoblesUniversidad>, 1, kMaxCarreras> DobleCarreraA, DobleCarreraB;
extern Tabla<Tabla<Texto<4>, 1, kMaxDoblesUniversidad>, 1, kMaxCarreras> NotaDoble;

extern int NumUniversidades;   // lines of lugar
extern int NumComunidadesInt;  // lines of comuint
extern int NumComarcas;        // lines of comarcas
extern int NumComarcasM;       // lines of comarcasm
extern int NumDobles;          // university lines of dobles

// ---------------------------------------------------------------------------
// Readers
// ---------------------------------------------------------------------------

// Reads the file's lines (at most kMaxLineasTabla) into LineasTabla. False, with the
// missing-file message, when it cannot be opened; the count is then left as it was.
bool LeerLineasTabla(const QString& ruta, int& cuenta);
bool LeerLineasTablaB(const QString& ruta, int& cuenta);

// The places tables of the three levels; NumLugares1..4 must be known.
void LeerLugaresGS(const QString& ruta);
void LeerLugaresGM(const QString& ruta);
void LeerLugaresBasica(const QString& ruta);

void LeerDatosFPS(const QString& ruta);
void LeerDatosFPM(const QString& ruta);
// The number of lines of the file (one per degree), -1 when it is missing.
int LeerDatosGrados(const QString& ruta);

// datcarnphp in three blocks of NumCarreras lines, then TitulosDistintos. The number of
// lines of the file, -1 when it is missing.
int LeerDatosCarreras(const QString& ruta);
// True when valor is among lista[1..n].
bool EstaEnLista(const Tabla<int, 1, kMaxTitulosDistintos>& lista, int valor, int n);

void LeerCuestionarioIntereses(const QString& ruta);
void LeerCuestionarioCualidades(const QString& ruta);
void LeerCuestionarioESO(const QString& ruta);

void LeerLugares(const QString& ruta, int& cuenta);
void LeerComunidadesInt(const QString& ruta, int& cuenta);
// A district line whose number (columns 3-4) is missing or outside the table shows
// "mal " + its line number and ends the reading; the count is then left as it was.
void LeerComarcas(const QString& ruta, int& cuenta, int ancho);
// Likewise "mal " + the number of good lines before it, for a zone outside 1..28.
void LeerComarcasM(const QString& ruta, int& cuenta, int ancho);
// A pair whose degree code is not a number shows "ERROR en fichero de dobles".
void LeerDobles(const QString& ruta, int& cuenta);

// First row d (1..NumCarreras) of DatosGrados whose degree code (field 10) is codigo;
// 0 when none.
int PosicionCarrera(int codigo);

// Every table and count of this file back to empty (start-up state).
void ReiniciarNumeros();
