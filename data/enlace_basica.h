#pragma once
// The basic-level vocational tables and the window-free pieces of the basic-level window:
// the titles (fpba, a title is its line number there) with their family headers and text
// blocks (asignaba), the nine family groups (familias lines 40 to 48), the places of the
// titles (datlugbasphp) with this level's own copy of lu2, the page texts of every basic
// title, the regions that offer a title, and the places listings by title and by place.
//
// Loading runs once at start-up, from the basic-level window's creation (CargarTablasBasica),
// after the degrees window's loader has read familias, comunida and lu1..lu4.
// ReiniciarBasica brings everything back to its start-up value.

#include <QString>
#include <QStringList>
#include <QVector>

#include "data/enlace.h"

// ---------------------------------------------------------------------------
// Bounds
// ---------------------------------------------------------------------------

constexpr int kGruposBasica = 9;           // family groups of the level
constexpr int kLineaGruposBasica = 40;     // familias line of group 1
constexpr int kEntradasDescripcion = 5;    // block entries 1..5 describe a title
constexpr int kEntradasBloque = 25;        // entries of a title's block

// ---------------------------------------------------------------------------
// Tables
// ---------------------------------------------------------------------------

// Lines of fpba (LineasFpba) and the fpba line of each family header: family f (1..26) is
// the f-th header; [0] is the number of headers kept (headers after the 26th are ignored).
extern int NumLineasFpba;
extern Tabla<int, 0, kFamilias> CabecerasFpba;

// The nine family groups: a name and three family numbers (0 none; a field that is not a
// number reads as 0). A group whose first number is 0 opens the place mode.
extern Tabla<Texto<60>, 1, kGruposBasica> NombresGruposBasica;
extern Tabla<Tabla<int, 1, 3>, 1, kGruposBasica> FamiliasGrupoBasica;

// Reads the root's datlugbasphp (NumLugares1..4 must be known) and lu2 again (into
// LineasLu2Basica, with column 45 blanked from the first row of province "8" up to the
// row before the first of province "D"), the language folder's fpba and asignaba, and
// derives the family headers and groups. A missing file gives the missing-file message
// and sets ErrorArranque; its tables stay empty.
void LeerTablasBasica(const QString& rutaDatos, const QString& carpetaIdioma);
// Both, for the data folder and the language of the run.
void CargarTablasBasica();
// The language folder's fpba again, with its family headers (the catalogue reads it
// afresh when it opens).
void CargarFpba();
// The parts derived from tables already read.
void CalcularCabecerasFpba();
void CalcularGruposBasica();
void BlanquearZonasLu2Basica();

// ---------------------------------------------------------------------------
// Families, titles and pages
// ---------------------------------------------------------------------------

// The family's name (its header from column 2, trailing blanks removed); empty for a
// family that is not there.
QString NombreFamiliaBasica(int familia);
// The titles of a family: the fpba lines after its header up to the next header, the
// last family up to the end of the file. None for a family that is not there.
QVector<int> TitulosDeFamiliaBasica(int familia);
// True when line t of fpba is a title (not a header, not beyond the file).
bool EsTituloBasica(int titulo);
// The title's name (its fpba line without trailing blanks); empty when it is no title.
QString NombreTituloBasica(int titulo);
// Entries desde..hasta of the title's block; none for a title without a block.
QStringList EntradasTituloBasica(int titulo, int desde, int hasta);

// Page texts shared by every basic title: the informa_l lines whose first two columns are
// the code (" 8" requirements, " 9" subjects, "10" jobs), from column 3.
QStringList TextosPaginaBasica(const QString& codigo);
inline const QString kCodigoRequisitosBasica = QStringLiteral(" 8");
inline const QString kCodigoAsignaturasBasica = QStringLiteral(" 9");
inline const QString kCodigoTrabajosBasica = QStringLiteral("10");

// ---------------------------------------------------------------------------
// Places
// ---------------------------------------------------------------------------

// A places section of this level: section "2" lists its places from LineasLu2Basica.
SeccionFP SeccionBasica(QChar seccion);
// Rows of section 4 that belong to the city of Barcelona (province letter "A" before the
// district marking, CargarComarcasFP, turns it into "5"); kept by that marking.
extern Tabla<Byte, 1, kMaxFilasLugares> FilaCiudadLu4;
// The rows of province `letra` of a section as this window lists them: in section 4 the
// city of Barcelona ("A", rows the marking turned into "5") and the rest of its province
// ("5") are two provinces.
QVector<int> FilasProvinciaBasica(const SeccionFP& s, QChar letra);
// The basic titles of a places row that name a title; numbers outside fpba are skipped.
QVector<int> TitulosBasicaDeFila(const SeccionFP& s, int fila);
// True when a row of province `letra` of the section teaches the title.
bool TituloEnProvinciaBasica(const SeccionFP& s, QChar letra, int titulo);
// The regions (1..19) with a province that teaches the title, each province searched in
// its own section (section 2 over the shared lu2 lines).
QVector<bool> RegionesConTituloBasica(int titulo);

// The places of a region that teach the title, province by province in the section of
// the region's first province: a "- " heading per province when the region has several,
// the place (columns 2 to 45) with its nine-character field, and a blank line closing
// each province that has any; a province with none leaves no line.
Listado ListarLugaresRegionBasica(int region, int titulo, int limite = kMaxLineasListado);

// Localities named by 35 characters instead of 17 in this window.
bool EsCorteLargoBasica(QChar seccion, QChar letra);
// The rows of province `letra` that teach a basic title, and their localities: consecutive
// rows with the same short name are one locality (fila: its first row). With no such row,
// one locality with an empty name.
struct LocalidadesBasica {
  QVector<int> filas;
  QVector<Localidad> localidades;
};
LocalidadesBasica LocalidadesBasicaDe(const SeccionFP& s, QChar letra, bool corteLargo);
// The places grid of a province: per row with titles its heading ("-" + columns 2 to 45,
// the nine-character field beside it), its titles and a blank line; lineaElegida is the
// heading of locality `localidad` (1-based; 0 for none).
Listado ListarLugaresBasica(const LocalidadesBasica& l, const SeccionFP& s, int localidad,
                            int limite = kMaxLineasListado);

// Every table and count of this file back to its start-up value.
void ReiniciarBasica();
