#pragma once
// The degrees module's shared tables: what the degrees window loads at start-up for the
// other windows (key subjects, branches, activities, professions, family groups, the
// vocational title ranges), the finder's row maps and the degrees window's view flags.
//
// Included at the end of data/enlace.h. The loaders below fill them (the degrees window
// calls them at its creation; tests and benchmarks call them without it);
// ReiniciarTablasGrados brings them back to their start-up value.
//
// The unit's files: enlace_grados.cpp (the tables), enlace_grados_carga.cpp (readers,
// checks and loaders).

#include <QString>
#include <cstdint>

#include "data/enlace.h"

// ---------------------------------------------------------------------------
// Bounds
// ---------------------------------------------------------------------------

// (With those of data/limites.h.)
constexpr int kMaxGruposFamilias = 10;  // family groups (nine are read)
// Rows of the finder's lists and trees: enough for the largest tree (every degree under
// each of 30 activities).
constexpr int kMaxFilasLista = 11000;

// Fields of a degree record (a row of DatosGrados), in file order.
struct TRegistroGrado {
  enum Campo : int {
    Rama = 1,     // knowledge branch 1..5
    Grupo,        // line of GruposCarreras; 0 none
    Itinerario1,  // line of NombresItinerarios 1..12; 0 none
    Itinerario2,
    Profesion1,  // line of the professions table; 0 none
    Profesion2,
    Profesion3,
    Profesion4,
    Familia,   // vocational family
    Codigo,    // three-digit degree code
    Materia1,  // line of MateriasBachillerato; 50 ends the list
    Materia2,
    Materia3,
    Materia4,
  };
};

// ---------------------------------------------------------------------------
// Tables loaded by the degrees window
// ---------------------------------------------------------------------------

// Key baccalaureate subjects (materiasp), text of 70 bytes each.
extern TacarP MateriasBachillerato;
extern int NumMateriasBachillerato;

// Branch of every degree (field Rama of DatosGrados), 0 when the record gave none
// within 1..5.
extern Tabla<std::int32_t, 1, 350> RamaDeCarrera;

// The five branch names (captions 515..519).
extern Tabla<Texto<60>, 1, kRamas> NombresRamas;

// Activity codes (characters 1-4 of activida); Actividades then holds the names.
extern Tabla<Texto<4>, 1, kMaxActividades> CodigosActividad;

// Professions (profesio): name (characters 11-50) and the two activity codes
// (characters 1-4 and 6-9).
extern Tabla<Texto<kBytesProfesion>, 1, kMaxProfesiones> NombresProfesiones;
extern Tabla<Texto<4>, 1, kMaxProfesiones> CodigosProfesion, CodigosProfesion2;
extern int NumProfesiones;

// The family groups of the higher level (familias lines 30-38): name and three family
// numbers (0 none).
extern Tabla<Texto<60>, 1, kMaxGruposFamilias> GruposFamilias;
extern Tabla<Tabla<int, 1, 3>, 1, kMaxGruposFamilias> FamiliasDeGrupo;
extern int NumGruposFamilias;

// Sections of fp before the first one whose text starts with "|", and the first fp line
// whose second character is "|".
extern int SeccionesAntesLOMCE;
extern int PrimerTituloLOMCE;

// ---------------------------------------------------------------------------
// Shared state of the degrees window
// ---------------------------------------------------------------------------

// Hover lock of the vocational lists; cleared when the degrees window is activated.
extern Byte ListaBloqueada;

// The list or tree on show: row (or node, in creation order) -> degree, 0 for a
// heading row or a group node; heading flags of the grid's rows.
extern Tabla<std::int32_t, 1, kMaxFilasLista> IndiceFilas;
extern Tabla<Byte, 1, kMaxFilasLista> FilaEsCabecera;

// View flags of the degrees window.
extern Byte VistaGrados, VistaCarrera, VistaDobles, VistaDeportes, VistaArtes, VistaMusica, VistaDanza,
    VistaDramatico, VistaArtesPlasticas, VistaMaster;
extern Byte EnListaRamas;   // the branch list is the finder's view
extern Byte ArbolDeGrupos;  // the tree on show is the tree by groups
extern Byte EnUsoFPS;       // the higher-level window uses the region map
extern Byte OrdenAlfabetico;
extern Byte DesdeCatalogo;
extern int NumLineasCatalogo;

// Every table, count and flag above back to its start-up value.
void ReiniciarTablasGrados();

// ---------------------------------------------------------------------------
// Readers and loaders
// ---------------------------------------------------------------------------

// Readers of the language folder's materiasp and profesio.
void LeerMateriasP(const QString& ruta, TacarP& tabla, int& cuenta);
void LeerNombresProfesiones(const QString& ruta, int& cuenta);

// carreran (of the language folder in force) names the degrees; datgradosphp has one line
// per degree and datcarnphp three blocks of one line per degree (-1: the file was
// missing; carpeta is their folder). When they disagree every per-degree figure would
// land on another degree: the message names the files, sets ErrorArranque and leaves no
// degree (NumCarreras := 0). False then.
bool ComprobarCuentaDeCarreras(const QString& carpeta, int lineasGrados, int lineasCarreras);

// The degree records' fields that point into other tables, checked: a value outside its
// table becomes 0 (none). RamaDeCarrera follows.
void ComprobarDatosGrados();

// The language folder's tables (carpeta ends with '/'): key subjects, degree names,
// titles and groups, other studies and their subjects, itineraries, vocational titles,
// sections, requirements and subjects, activities, families and professions; with the
// tables derived from them (branch names from the captions, family groups, activity
// codes). A missing file gives its message and sets ErrorArranque: false then, and the
// rest is left as it is; else the vocational title ranges and the captions of line 0
// of the degree, itinerary, title and requirement tables are set too.
bool CargarTablasIdiomaGrados(const QString& carpeta);
// The data folder's tables (carpeta ends with '/'): regions, universities and places,
// the three questionnaires, the degree records (checked) and degree data, the higher
// level's records and places, the double degrees.
void CargarTablasRaizGrados(const QString& carpeta);
// Both, over RutaDatos and its language folder, as the degrees window's creation reads
// them; false when a file was missing.
bool CargarTablasGrados();
