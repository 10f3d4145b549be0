#pragma once
// Bounds and fixed facts of the data folder, shared by the program, the data generator
// (tools/datagen), the map generator (tools/maps) and the tests. Header-only and free of
// Qt, so the tools include it without linking the program: a bound changes here once,
// and the generator then refuses data the program's tables could not hold.
//
// "Lines" count the lines of a file a reader stores; "bytes" the UTF-8 bytes a stored
// line keeps (the capacity of its table's text type).

// ---------------------------------------------------------------------------
// Fixed facts
// ---------------------------------------------------------------------------

// The course the data folder describes, as every window and printout shows it, and the
// same in short, as the program's name gives it ("Sendara 21/22").
inline constexpr char kCurso[] = "2021/22";
inline constexpr const char* kCursoCorto = kCurso + 2;

// Vocational families: familias lines 1..26, family codes 1..26.
inline constexpr int kFamilias = 26;

// Regions of the region list (comunida) and map; the point of each on the region map
// (281 x 196), where its name label is anchored.
inline constexpr int kRegiones = 19;
inline constexpr int kPuntosRegionX[kRegiones] = {102, 156, 82, 221, 204, 111, 128, 100, 188, 77,
                                                  58,  131, 114, 148, 143, 160, 130, 83,  136};
inline constexpr int kPuntosRegionY[kRegiones] = {141, 73, 41, 100, 162, 42, 108, 68, 64, 111,
                                                  49,  60, 89, 133, 52,  107, 47, 171, 174};

// Knowledge branches of the degrees and the itineraries of the degree records.
inline constexpr int kRamas = 5;
inline constexpr int kItinerarios = 12;

// ---------------------------------------------------------------------------
// Line tables and captions
// ---------------------------------------------------------------------------

inline constexpr int kMaxLineas = 1100;     // a line table (tipoarray, tipoarray2)
inline constexpr int kBytesLinea = 60;      // a line of tipoarray
inline constexpr int kBytesLinea75 = 75;    // a line of tipoarray2 (captions, questionnaires)
inline constexpr int kLineasTextos = 749;   // caption lines of textos (txt[1..749])
inline constexpr int kMaxLineasLom = 600;   // informa_l, materias_l
inline constexpr int kFijasInforma = 54;    // informa_l: the lines kept at fixed numbers
inline constexpr int kMaxLineas90 = 250;    // certificate details (certificah)
inline constexpr int kBytesLinea90 = 90;
inline constexpr int kCaracteresImpresion = 65;  // a line of the print buffer (tipoarrayI)

// ---------------------------------------------------------------------------
// Degrees and universities
// ---------------------------------------------------------------------------

inline constexpr int kMaxCarreras = 350;              // degrees (carreran, datgradosphp)
inline constexpr int kMaxGruposCarreras = 100;        // degree groups (carreranb)
inline constexpr int kMaxTitulosUniv = 350;           // specific titles (carrenue)
inline constexpr int kBytesTituloUniv = 120;          // a carrenue line
inline constexpr int kMaxMateriasBachillerato = 100;  // materiasp lines
inline constexpr int kBytesMateria = 70;              // a materiasp line
inline constexpr int kMaxValoresCarrera = 125;        // universities of one degree
inline constexpr int kMaxTitulosDistintos = 15;       // distinct specific titles of one degree
inline constexpr int kMaxUniversidadesDobles = 200;   // university lines of dobles
inline constexpr int kMaxDoblesUniversidad = 50;      // double degrees of one university

// ---------------------------------------------------------------------------
// Vocational titles and places
// ---------------------------------------------------------------------------

inline constexpr int kMaxTitulosNivel = 200;  // vocational titles of one level
inline constexpr int kMaxTitulosLugar = 25;   // titles of one places row
inline constexpr int kMaxLineasCursos = 50;   // lines of one course list (cursespe)

// ---------------------------------------------------------------------------
// Activities, professions and questionnaires
// ---------------------------------------------------------------------------

inline constexpr int kMaxActividades = 30;         // activida lines
inline constexpr int kMaxProfesiones = 250;        // profesio lines
inline constexpr int kBytesProfesion = 50;         // a profession's name
inline constexpr int kMaxGruposCuestionario = 20;  // groups of a questionnaire table
inline constexpr int kMaxItemsGrupo = 50;          // items of one group
inline constexpr int kPrimeraParteESO = 35;        // questions of the ESO test's first part (cuestion)
inline constexpr int kCabeceraGM = 11;             // cuesgm lines before the first statement
inline constexpr int kMaxItemsGM = 100;            // statements of cuesgm
inline constexpr int kMaxFrasesCortas = 120;       // short sentences (fracortas)
inline constexpr int kMaxFrasesRondas = 44;        // sentences of the four rounds of eleven
inline constexpr int kMaxEstudiosTipo = 50;        // studies of one kind in a profession's list
inline constexpr int kMaxLineasEstudios = 30;      // lines of a profession's list of studies
