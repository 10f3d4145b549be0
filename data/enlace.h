#pragma once
// The shared data unit: table types, the shared tables and state every window reads,
// the line readers, the interface captions, the region masks, the look, and the
// start-up and release of all of it.
//
// The unit's files: enlace.cpp (start-up, release, reset), enlace_tablas.cpp (table
// definitions), enlace_lectores.cpp (text helpers and line readers),
// enlace_textos.cpp (captions), enlace_mascaras.cpp (masks, region points, codes).

#include <QImage>
#include <QString>
#include <QStringList>
#include <cstdint>

#include "data/limites.h"
#include "platform/bloque.h"
#include "platform/color.h"
#include "platform/tabla.h"
#include "platform/texto.h"

using platform::Bloque;
using platform::Tabla;
using platform::Texto;
using platform::TColor;
using Byte = std::uint8_t;

// ---------------------------------------------------------------------------
// Table types
// ---------------------------------------------------------------------------

using tipoarray = Tabla<Texto<kBytesLinea>, 0, kMaxLineas>;     // line table; [0] = the file's path
using tipoarray2 = Tabla<Texto<kBytesLinea75>, 0, kMaxLineas>;  // captions file, questionnaire lines
// print buffer; [0] = document title. Its lines count characters, not bytes: a line of 65
// letters prints whole whatever its accents.
using tipoarrayI = Tabla<Texto<kCaracteresImpresion, platform::Medida::Caracteres>, 0, 1500>;
using tipoarrayL = Tabla<Texto<kBytesLinea90>, 0, kMaxLineas90>;  // certificate details
using tipoarrayTodas = Tabla<Tabla<Texto<60>, 1, 25>, 1, 200>;  // 25 subject lines per title
using tipoarrayot = Tabla<Tabla<Texto<60>, 1, 60>, 1, 50>;      // other studies
using tipoarrayCues = Tabla<Tabla<Byte, 0, kMaxItemsGrupo>, 1, kMaxGruposCuestionario>;  // [g, 0] = count
using aCarNueN = Tabla<Tabla<Byte, 0, 125>, 1, 350>;            // [d, 0] = count
using tipoarrayBN = aCarNueN;
using aCarNueT = Tabla<Texto<kBytesTituloUniv>, 1, kMaxTitulosUniv>;
using aLom = Tabla<Texto<100>, 1, kMaxLineasLom>;
using Tdatgrados = Tabla<Tabla<std::int32_t, 1, 14>, 1, 350>;
using TdatFPS = Tabla<Tabla<std::int32_t, 1, 25>, 1, 200>;
using TdatFPM = Tabla<Tabla<std::int32_t, 1, 7>, 1, 200>;
using TlugaresDatos = Tabla<Tabla<std::int32_t, 0, 25>, 1, 1100>;  // [r, 0] = count
using tpunto = Tabla<Tabla<Byte, 1, 196>, 1, 281>;
using tpuntoc = Tabla<Tabla<Byte, 1, 220>, 1, 281>;
using tpuntoM = Tabla<Tabla<Byte, 1, 220>, 1, 281>;
using tpunto3 = Tabla<Tabla<std::int32_t, 1, 636>, 1, 281>;
using TArreglo = QStringList;
using TacarP = Tabla<Texto<kBytesMateria>, 1, kMaxMateriasBachillerato>;
using tfamilia = Tabla<std::int32_t, 1, 1100>;
using tipocadena = QString;  // at most 80 characters (CadenaRelleno)
using TextosInterfaz_t = tipoarray2;

// ---------------------------------------------------------------------------
// Start-up state
// ---------------------------------------------------------------------------

extern Byte ErrorArranque;      // a data file or picture was missing at start-up
extern QString RutaDatos;       // program folder + "sendara21_22/"
extern QString CarpetaIdioma;   // "cas/", "catVal/", "galego/" or "euskera/"
extern QString NombreCentro;    // centre name and locality, one line
extern Byte IdiomaActual;       // 0..3
extern bool AnimacionInicial;   // animated start (maze edition), from the settings

extern int AltoPantalla;
extern int AltoMinimo;  // 700
extern int AnchoLinea;    // 60
extern int AnchoCorto;    // 55
extern int AnchoTitulos;  // 60
extern int AnchoLargo;    // 90

extern int RegionActual;
extern Byte CentrarVentanas;
extern int AnchoEtiquetaRegion;
extern int PasoAyuda;
extern Byte ConAnimacion;
extern int CarreraPendiente;
extern bool HayCarreraPendiente;
extern Byte IndicadorVuelta;

// Navigation and selection state shared between windows.
extern int CarreraActual;
extern int ComunidadSeleccionada;
extern int PuertaElegida;
extern Byte ModoAsistente;
// A click has fixed the highlighted row of a hover list: moving the pointer leaves it.
extern Byte GrupoElegido;
// Entry modes a window's opener sets right before showing it.
extern Byte DesdeAsistenteGM;  // the intermediate-level window is opened from the wizard
extern Byte ModoPorTitulo, ModoPorLugar;
// Font-size correction on screens above 100 pixels per inch (0 or -2), set by the menu.
extern int AjusteFuente;
extern QString NombreAlumno;  // at most 45 bytes

// Folder names of the four interface languages, in index order.
extern const char* const CarpetasIdioma[4];

// ---------------------------------------------------------------------------
// The 49 blocks allocated at start-up (zero-filled) and freed by LiberarRecursos
// ---------------------------------------------------------------------------

// tipoarray (32)
extern Bloque<tipoarray> NombresCarreras, GruposCarreras, TitulosFP, OtrosEstudios, Comunidades,
    LineasTrabajo, LineasLista, RequisitosFP, Actividades, WebUniversidades, LineasComuint,
    NombresUniversidades, LineasLu1, LineasLu2, LineasLu3, LineasLu4, LineasFp2, LineasFpba,
    LineasCertifica, SeccionesFP, SeccionesFP2, FamiliasFP, LineasResultado, LineasCuestion,
    LineasCualidad, LineasInteres, LineasConsejo1, LineasConsejo2, NombresItinerarios,
    LineasTitulosGrupo, LineasPreguntas, LineasLu2Basica;
// tipoarrayTodas (3), tipoarrayot (1)
extern Bloque<tipoarrayTodas> AsignaturasFP, AsignaturasGM, AsignaturasBasica;
extern Bloque<tipoarrayot> AsignaturasOtros;
// tipoarrayI (3)
extern Bloque<tipoarrayI> BufferImpresion, BufferImpresion2, BufferImpresion3;
// tipoarray2 (4; TextosInterfaz is allocated after the settings have been read)
extern Bloque<tipoarray2> ResultadosGM, PreguntasGM, LineasCuesgm, TextosInterfaz;
// tipoarrayCues (3)
extern Bloque<tipoarrayCues> CuestionarioCualidades, CuestionarioIntereses, CuestionarioESO;
// tipoarrayL (1), aCarNueN (2)
extern Bloque<tipoarrayL> LineasCertificah;
extern Bloque<aCarNueN> UniversidadesDeCarrera, NotasCorteDeCarrera;

// Every block, in allocation order (TextosInterfaz last).
int NumBloques();
bool BloquesReservados();

// ---------------------------------------------------------------------------
// Fixed tables of the unit
// ---------------------------------------------------------------------------

extern aLom LineasInforma, LineasMaterias;
extern int NumLineasInforma, NumLineasMaterias;
extern aCarNueT TitulosUniversitarios;
extern int NumTitulosUniversitarios;

// Line counts of the line tables.
extern int NumCarreras, NumGruposCarreras, NumOtrosEstudios, NumItinerarios, NumTitulosFP,
    NumSeccionesFP, NumRequisitosFP, NumActividades, NumFamiliasFP, NumComunidades, NumLugares1,
    NumLugares2, NumLugares3, NumLugares4;
// Whether d is a degree row that is loaded (1..NumCarreras, within its table).
inline bool EsCarrera(int d) { return d >= 1 && d <= NumCarreras && d <= kMaxCarreras; }
extern Tabla<int, 1, 1100> LineaSeccionFP;

// ---------------------------------------------------------------------------
// Region masks, region points and vocational codes
// ---------------------------------------------------------------------------

extern tpunto3 Puntos;
extern tpunto MascaraMapa;
extern tpuntoc MascaraMapaC;
extern tpuntoM MascaraMapaM;
extern Tabla<int, 1, kRegiones> PuntosRegionX, PuntosRegionY;
extern Tabla<Texto<2>, 1, 65> CodigosFP;

constexpr qint64 kTamPuntos3 = 281LL * 636 * 4;  // 714,864 bytes

// Reads the mask file; false (with the missing-file message, ErrorArranque set) when it
// cannot be opened or is shorter than a whole record.
bool LeerPuntos(const QString& ruta);
// Splits Puntos into the three masks; a value outside 0..255 becomes 0 (no area).
void PartirMascaras();
// Start-up: checks the mask file as LeerPuntos would (same message when it is missing or
// short) and leaves the reading and splitting to the first hit test. False on failure.
bool PrepararMascaras(const QString& ruta);
// Forgets a mask file that PrepararMascaras left for later (release and reset).
void OlvidarMascarasPendientes();
void FijarPuntosRegiones();
void CargarCodigosFP();

// Hit test over a map picture at pixel (X, Y) of the picture: the area number under the
// pointer, or -1 when the point lies outside the mask (no value is read). The first one
// reads the masks that start-up left for later.
int AreaEnMapa(int X, int Y);    // region map, 281 x 196
int AreaEnMapaC(int X, int Y);   // district map, 281 x 220
int AreaEnMapaM(int X, int Y);   // zone map, 281 x 220

// ---------------------------------------------------------------------------
// Interface captions
// ---------------------------------------------------------------------------

// txt[N] is caption line N of the language text file, cut to its width.
extern Tabla<QString, 0, kLineasTextos> txt;
// Width in bytes of caption N; 0 when line N has no caption.
int AnchoCaption(int n);
int NumCaptions();
void LeerTextos(const QString& ruta, tipoarray2& tabla, bool flag = false);
void AsignarTextos();

// ---------------------------------------------------------------------------
// Look (the drawing routines live with the look's own files)
// ---------------------------------------------------------------------------

// The named colours of the house ($00BBGGRR). They never change while the program runs.
constexpr TColor ColorCrema = 0x00CEEFFF;
constexpr TColor ColorAzulClaro = 0x00F9ECDF;
constexpr TColor ColorMarino = 0x00800000;
constexpr TColor ColorGranate = 0x00000080;
constexpr TColor ColorRotulo = 0x00800000;
constexpr TColor ColorResaltado = 0x000000FF;
constexpr TColor ColorEtiqueta = 0x00000080;
constexpr TColor ColorCabecera = 0x005E5AE7;
constexpr TColor ColorCabeceraFP = ColorAzulClaro;
constexpr TColor ColorCuestionario = ColorAzulClaro;
constexpr TColor ColorVerde = 0x0050C85A;
constexpr TColor ColorVerdeOscuro = 0x00008000;
constexpr TColor ColorBlanco = 0x00FFFFFF;
constexpr TColor ColorAzul = 0x00FF0000;
// A menu button the pupil has already used.
constexpr TColor ColorVisitado = 0x00800080;
extern QString FuenteBase, FuenteTexto, FuenteRotulos, FuenteDibujo;

// The fourteen shared bitmaps created at start-up.
extern Bloque<QImage> ImagenAyuda, ImagenChica, ImagenParte, ImagenHeli, ImagenMapa, ImagenMapaC,
    ImagenMapaM, ImagenSuelo, ImagenMarco, ImagenMarco2, ImagenMarcoAr, ImagenPortada,
    ImagenFigura, ImagenPuerta;

// ---------------------------------------------------------------------------
// Text helpers and line readers
// ---------------------------------------------------------------------------

QString Latin1AUtf8(QByteArrayView texto);
TArreglo PartirCadena(const QString& texto, QChar separador);
void PartirCadena(const QString& texto, QChar separador, TArreglo& campos);
tipocadena CadenaRelleno(int n, QChar c);
QString QuitarBlancosFinales(const QString& texto);
bool SinBlancos(const QString& texto);

// Shows "Faltan ficheros (" + path + "). Vuelva a instalar el programa" and sets
// ErrorArranque.
void FaltaFichero(const QString& ruta);
// A picture the start-up cannot do without: shows "Faltan ficheros (" + path + ")" and
// sets ErrorArranque.
void FaltaImagen(const QString& ruta);

// Bounds of the readers (with those of data/limites.h): lines beyond them are not stored.
constexpr int kMaxLineasAsignaturas = 5000;
constexpr int kMaxBloquesAsignaturas = 200;
constexpr int kMaxLineasOtros = 2500;
constexpr int kMaxBloquesOtros = 50;

void LeerFicheroLineas(const QString& ruta, tipoarray& tabla, int& cuenta, int ancho);
void LeerLineas75(const QString& ruta, tipoarray2& tabla, int& cuenta, int ancho);
void LeerLineasSinRelleno(const QString& ruta, tipoarray& tabla, int& cuenta, int ancho = 60);
void LeerLineas90(const QString& ruta, tipoarrayL& tabla, int& cuenta, int ancho = 90);
void LeerLineasLom(const QString& ruta, aLom& tabla, int& cuenta, int ancho);
void LeerTitulosUniversitarios(const QString& ruta, aCarNueT& tabla, int& cuenta);
void LeerFicheroSecciones(const QString& ruta, tipoarray& tabla, int& cuenta, Tabla<int, 1, 1100>& numeros,
                          int ancho);
void LeerAsignaturas(const QString& ruta, tipoarrayTodas& tabla, int bloquesEsperados = 0);
void LeerAsignaturasOtros(const QString& ruta, int bloquesEsperados = 0);

// Shapes a converted line as the padded readers do: width - 1 blanks appended (at most
// 80), then the first `ancho` characters.
QString RellenarYCortar(const QString& linea, int ancho);
// The same from a line's Latin-1 bytes, then cut to what fits in `capacidad` UTF-8 bytes
// (as a Texto of that capacity would): one conversion, one allocation.
QString RellenarYCortarBytes(QByteArrayView latin1, int ancho, int capacidad);

// ---------------------------------------------------------------------------
// Start-up and release
// ---------------------------------------------------------------------------

// The initialisation of the unit; reads the settings store of carpetaPrograma's data
// folder. Runs once, before any window exists.
void IniciarEnlace(const QString& carpetaPrograma);
// Frees every block and picture; safe to call twice.
void LiberarRecursos();
// Releases the unit's strings at program end.
void FinalizarEnlace();
// Every shared table, counter and flag back to its start-up value (tests).
void ReiniciarEstadoCompartido();

// Path of the settings store in the data folder.
QString RutaAjustes();
// The maker's web host, the one reading of the setting Configura/Web beside the data:
// "vexo.example" when the line is missing or not a plain host name.
QString WebDelFabricante();

#include "data/enlace_impresion.h"
#include "data/enlace_aspecto.h"

#include "data/enlace_iconos.h"

#include "data/enlace_numeros.h"

#include "data/enlace_grados.h"

#include "data/enlace_certificados.h"
#include "data/enlace_cursos.h"
#include "data/enlace_medio.h"
#include "data/enlace_seleccion.h"
#include "data/enlace_superior.h"
#include "data/enlace_cuestionarios.h"

#include "data/enlace_paginas_grados.h"

#include "data/enlace_busqueda.h"
#include "data/enlace_comunidad.h"
#include "data/enlace_dobles.h"
#include "data/enlace_otros_estudios.h"
