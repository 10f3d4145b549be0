#pragma once

#include <functional>
// The intermediate-level vocational tables and what the vocational windows share about
// places: the titles (fp2) with their family headings and subjects (asignagm), the
// intermediate-level questionnaire lines (cuesgm), the places tables of the level
// (datluggmphp) and its title records (datfpmphp); the district and zone tables with the
// district and zone code of every place; the selection and search state of the places
// maps; and the window-free places searches that the screens, the dossier and the
// questionnaire printout share.
//
// Included at the end of data/enlace.h. Loading runs once at start-up: CargarTablasMedio
// by the itineraries window's creation, CargarComarcasFP by the higher-level window's
// creation. ReiniciarMedio brings everything back to its start-up value.

#include <QString>
#include <QStringList>
#include <QVector>
#include <cstdint>

#include "data/enlace.h"

// ---------------------------------------------------------------------------
// Bounds
// ---------------------------------------------------------------------------

constexpr int kMaxFilasLugares = 1100;    // rows of one places section
constexpr int kMaxLineasListado = 1500;   // lines of a places listing (the print buffers)
constexpr int kMaxProvinciasRegion = 20;  // provinces of one region
constexpr int kGruposFamiliasGM = 10;     // family groups of the level (nine are read)

// ---------------------------------------------------------------------------
// Intermediate-level titles and questionnaire lines (CargarTablasMedio)
// ---------------------------------------------------------------------------

// fp2: every line in LineasFp2 (title t = line t; headings start with "-"), the family
// headings in SeccionesFP2 without their "-", with their fp2 line numbers in
// LineaSeccionFP2 and an end mark LineaSeccionFP2[NumSeccionesFP2 + 1] = NumLineasFp2 + 1.
extern int NumLineasFp2, NumSeccionesFP2;
extern Tabla<int, 1, kMaxLineas + 1> LineaSeccionFP2;
// Headings before the first one that starts with "|"; the first fp2 lines whose second
// character is "|" and "!" (the second and third blocks of titles). 0 when absent.
extern int FamiliasPrimerBloqueGM, PrimerTituloGM2, PrimerTituloGM3;

// cuesgm: the eleven heading lines (the ten areas and the way out to the map) go into
// the block PreguntasGM, which the questionnaire reads as CabeceraCuesgm; the question
// lines are lines 1..NumPreguntasGM of LineasCuesgm, and their two leading digits go
// into PrimerDigitoGM and SegundoDigitoGM (0 when a column is not a digit).
extern Bloque<tipoarray2>& CabeceraCuesgm;
extern int NumPreguntasGM;
extern Tabla<Byte, 1, kMaxItemsGM> PrimerDigitoGM, SegundoDigitoGM;

// Set by the itineraries window before it shows the intermediate-level window as its
// questionnaire; cleared at start-up and by the wizard's intermediate-level option.
extern Byte ModoCuestionarioGM;

// Reads the language folder's cuesgm, fp2 (twice) and asignagm and derives the values
// above. A missing file gives the missing-file message and sets ErrorArranque.
void LeerTablasTitulosGM(const QString& carpetaIdioma);
// Reads the root's datluggmphp into LugaresGM1..4 and datfpmphp into DatosFPM
// (NumLugares1..4 must be known).
void LeerTablasLugaresGM(const QString& rutaDatos);
// Both, for the data folder and the language of the run.
void CargarTablasMedio();

// The family groups of the intermediate level (familias lines 30 to 38): the name from
// character 7, trimmed, and three family numbers from characters 1-2, 3-4 and 5-6, a
// field that is not a number reading as 0 (no family). NumGruposFamilias becomes 9.
extern Tabla<Texto<60>, 1, kGruposFamiliasGM> GruposFamiliasGM;
extern Tabla<Tabla<int, 1, 3>, 1, kGruposFamiliasGM> FamiliasDeGrupoGM;
void CargarGruposFamiliasGM();

// ---------------------------------------------------------------------------
// Districts and zones of the places (CargarComarcasFP)
// ---------------------------------------------------------------------------

// Per row of places section 4 its district code, per row of section 2 its zone code:
// province letter + district or zone letter; empty for the other rows.
extern Tabla<Texto<2>, 1, kMaxFilasLugares> CodigoComarcaLugar, CodigoZonaLugar;

// Reads comarcas (width 20) and comarcasm (width 25), then marks the district rows of
// section 4 and the zone rows of section 2: their column 45 becomes the code's second
// character and is blanked in the place line; section 4 rows starting "A" and section 2
// rows starting "H" take the letters "5" and "8" of their province codes first.
void CargarComarcasFP();
// The marking alone, over the place lines already read.
void MarcarComarcasYZonas();

// ---------------------------------------------------------------------------
// Selection and search state of the places maps (shared by the vocational windows)
// ---------------------------------------------------------------------------

extern int ComarcaSeleccionada;  // district 1..41, sub-district 42.., or the region
extern int ZonaSeleccionada;     // zone 1..28; 0 none
extern int PrimerCodigoRegion;   // CodigosFP index of the region's first province
extern int NumProvincias;
extern Tabla<Texto<35>, 1, kMaxProvinciasRegion> ProvinciasRegion;
extern QString ProvinciaUnica;
extern Byte MapaComarcasActivo, MapaZonasActivo;
extern Byte LugaresDeProvincia;  // the province list shows localities
extern Byte SeleccionImpresion;  // region clicks go to the print selection
extern Tabla<int, 1, 19> RegionesImprimir;
extern Tabla<Byte, 1, 19> RegionMarcada;
extern int NumRegionesImprimir;

extern QChar SeccionLugares, LetraProvinciaElegida, SeccionElegida;
extern int LugarElegido;        // 1-based entry of the locality list; 0 none
extern Byte TodoFP;             // places of every level
extern Byte TodoFPCambiado;     // the next search rebuilds the locality list
extern Byte CorteLargo;         // localities named by 35 characters
extern QString NombreLugarImpresion;
extern Byte RejaDeTitulos;      // the places grid lists titles
// Intermediate-level title of each line of the places grid; 0 elsewhere.
extern Tabla<int, 1, kMaxLineasListado> FilaACarrera;

// ---------------------------------------------------------------------------
// Window-free places searches
// ---------------------------------------------------------------------------

// One places section: its place lines and the places tables of the three levels.
struct SeccionFP {
  const tipoarray* lineas = nullptr;
  int num = 0;
  const TlugaresDatos* gm = nullptr;
  const TlugaresDatos* gs = nullptr;
  const TlugaresDatos* basica = nullptr;
  bool valida() const { return lineas != nullptr; }
};
// Section "1".."4"; an invalid one for any other character.
SeccionFP SeccionDeLugares(QChar seccion);

// Names of the region's provinces in the regions file, in file order (the region itself
// when none names it), and the CodigosFP index of its first province.
struct ProvinciasDeRegion {
  QStringList nombres;
  int primerCodigo = 0;
};
ProvinciasDeRegion ProvinciasDe(int region);
// The regions (index 1..19) with a province whose places, in the section its code names,
// satisfy enProvincia(section, province letter). A region's provinces run from its first
// code to the one before the next region's first code (only its first code for the last
// region, or when the next region starts no later).
QVector<bool> RegionesConTitulo(const std::function<bool(const SeccionFP&, QChar)>& enProvincia);
// The region's name (its regions-file line from character 3, trailing blanks removed).
QString NombreRegion(int region);

// Character i (from 0) of s; the null character beyond its end.
QChar CaracterEn(const QString& s, int i);

// Localities named by 35 characters instead of 17 (the big cities' codes).
bool EsCorteLargo(QChar seccion, QChar letra);

// Rows of a section that belong to a province (character 1 = letter), to a district
// (CodigoComarcaLugar) or to a zone (CodigoZonaLugar of the zone's first entry); none for
// a district or zone outside its table.
QVector<int> FilasDeProvincia(const SeccionFP& s, QChar letra);
QVector<int> FilasDeComarca(int comarca);
QVector<int> FilasDeZona(int zona);

// The level whose titles a places search looks for: the intermediate level (the
// intermediate-level window and its questionnaire) or the higher level.
enum class NivelFP { Medio, Superior };

// The locality list of a province: of the rows, those with a title of the level (all of
// them with todo); consecutive equal names merged; fila is the first row of each.
struct Localidad {
  QString nombre;
  int fila = 0;
};
QVector<Localidad> LocalidadesDe(const SeccionFP& s, const QVector<int>& filas, bool todo, bool corteLargo,
                                 NivelFP nivel = NivelFP::Medio);

// One line of a places listing: first column, second column and, for a title line of
// the level, the title.
struct LineaListado {
  QString texto;
  QString columna2;
  int titulo = 0;
};
struct Listado {
  QVector<LineaListado> lineas;
  int lineaElegida = 0;  // 0-based line of the chosen place's heading (the grid's top)
  bool completo = true;  // false when the listing stopped at its bound
  int lugaresFuera = 0;  // places left out by the bound
};
// A listing that reached its bound ends, within it, in a line saying so with the number
// of places left out (txt 747); a place cut halfway is left out whole.
void CerrarListadoCortado(Listado& l, int limite);
// The places grid of the rows: per place its heading ("-" + name, second column), its
// titles (of the level; with todo "GS ", "GM " and basic lines with separators) and an
// empty line; a place with nothing to list leaves no line. filaElegida is the row whose
// block the grid shows first (0: the top). At most `limite` lines, the last of a cut
// listing saying how many places are left out.
Listado ListarLugares(const SeccionFP& s, const QVector<int>& filas, bool todo, int filaElegida,
                      int limite = kMaxLineasListado, NivelFP nivel = NivelFP::Medio);

// The places of a region that teach a title of the level, province by province (a
// heading per province when the region has several; a province with none leaves no
// line; a line of 60 blanks closes each listed province).
Listado ListarLugaresRegion(int region, int titulo, int limite = kMaxLineasListado, NivelFP nivel = NivelFP::Medio);

// Every table, count and flag of this file back to its start-up value.
void ReiniciarMedio();

// ---------------------------------------------------------------------------
// Titles, title pages and questionnaire results of the intermediate level
// (window-free; data/enlace_medio_titulos.cpp)
// ---------------------------------------------------------------------------

// The family rows of group g: the group's own families, then the last family for group
// 1 and the families of the later blocks for group 6 (without their first character).
// secciones[j] is the SeccionesFP2 entry of row j + 1 (row 0 of the list is the back
// row): every family is mapped at the row that shows it. alto is the list's height.
struct FilasDeGrupoGM {
  QStringList filas;
  QVector<int> secciones;
  int alto = 169;
};
FilasDeGrupoGM FamiliasDelGrupoGM(int g);

// The titles of family entry s (the fp2 lines strictly between its heading and the
// next), as stored, and the fp2 line of the first; none for an entry outside the table.
QStringList TitulosDeFamiliaGM(int s, int* primeraLinea = nullptr);

// The title's name without trailing blanks; empty outside fp2.
QString NombreTituloGM(int titulo);

// True when a row of the section (1..n) whose place line begins with the province
// letter has a positive count and holds the title among its titles.
bool TituloEnProvincia(QChar letra, const TlugaresDatos& lugares, int n, const tipoarray& lineas, int titulo);

// The regions 1..19 with a province that offers the title (entry r true for region r).
QVector<bool> RegionesConTituloGM(int titulo);

// The three pages of a title. On screen the subjects page puts an empty line before
// block line 7 when it is not blank; in print it does not, and it drops the blank lines
// at its end (at most 11). A title without a subjects block has empty jobs and subjects.
enum class PaginaGM { Requisitos, Puestos, Asignaturas };
QStringList LineasPaginaGM(int titulo, PaginaGM pagina, bool impresion);

// The questionnaire's second page: for the chosen areas (area 10 given as 0), every
// statement of one of them, then every statement whose second area is one of them
// (not 0) once more; texto is characters 3-72 of the line, item its number.
struct FilaItemGM {
  QString texto;
  int item = 0;
};
QVector<FilaItemGM> ItemsDeAreasGM(const QVector<int>& areas);

// The titles that the statements lead to (DatosFPM columns 5-7), in the order of the
// statements and, for one statement, in fp2 order; each title once, at its first place.
QVector<int> TitulosDeItemsGM(const QVector<int>& items);

// The text with only the letters a to z upper-cased (accented letters stay).
QString MayusculasAZ(const QString& s);
