// Definitions of the shared tables and state of the data unit.

#include <array>

#include "data/enlace.h"

// Each block gets its own name as a string: BLOQUE(tipoarray, TitulosFP) becomes Bloque<tipoarray>
// TitulosFP{"TitulosFP"}.
#define BLOQUE(T, n) Bloque<T> n{#n}

// Set when a start-up file is missing, as LeerFrases does; 0 means every file was found.
Byte ErrorArranque = 0;
QString RutaDatos;
// Starts as CarpetasIdioma[0], the folder that matches IdiomaActual 0.
QString CarpetaIdioma = QStringLiteral("cas/");
QString NombreCentro;
Byte IdiomaActual = 0;
bool AnimacionInicial = true;

// Start-up screen height and layout widths; they keep these values until other code sets them.
int AltoPantalla = 768;
int AltoMinimo = 700;
int AnchoLinea = 60;
int AnchoCorto = 55;
int AnchoTitulos = 60;
int AnchoLargo = 90;

// Regions count from 1, as PuntosRegionX and PuntosRegionY do, so 1 is the first region.
int RegionActual = 1;
Byte CentrarVentanas = 1;
int AnchoEtiquetaRegion = 115;
int PasoAyuda = 0;
Byte ConAnimacion = 0;
// A title choice reads this value as the title while TituloPendiente is set.
int CarreraPendiente = 0;
bool HayCarreraPendiente = false;
Byte IndicadorVuelta = 0;

int CarreraActual = 0;
int ComunidadSeleccionada = 0;
int PuertaElegida = 0;
Byte ModoAsistente = 0;
Byte GrupoElegido = 0;
Byte DesdeAsistenteGM = 0;
Byte ModoPorTitulo = 0;
Byte ModoPorLugar = 0;
int AjusteFuente = 0;
QString NombreAlumno;

// Indexed by the language number: four folders for the values 0..3.
const char* const CarpetasIdioma[4] = {"cas/", "catVal/", "galego/", "euskera/"};

BLOQUE(tipoarray, NombresCarreras);
BLOQUE(tipoarray, GruposCarreras);
BLOQUE(tipoarray, TitulosFP);
BLOQUE(tipoarray, OtrosEstudios);
BLOQUE(tipoarray, Comunidades);
BLOQUE(tipoarray, LineasTrabajo);
BLOQUE(tipoarray, LineasLista);
BLOQUE(tipoarray, RequisitosFP);
BLOQUE(tipoarray, Actividades);
BLOQUE(tipoarray, WebUniversidades);
BLOQUE(tipoarray, LineasComuint);
BLOQUE(tipoarray, NombresUniversidades);
BLOQUE(tipoarray, LineasLu1);
BLOQUE(tipoarray, LineasLu2);
BLOQUE(tipoarray, LineasLu3);
BLOQUE(tipoarray, LineasLu4);
BLOQUE(tipoarray, LineasFp2);
BLOQUE(tipoarray, LineasFpba);
BLOQUE(tipoarray, LineasCertifica);
BLOQUE(tipoarray, SeccionesFP);
BLOQUE(tipoarray, SeccionesFP2);
BLOQUE(tipoarray, FamiliasFP);
BLOQUE(tipoarray, LineasResultado);
BLOQUE(tipoarray, LineasCuestion);
BLOQUE(tipoarray, LineasCualidad);
BLOQUE(tipoarray, LineasInteres);
BLOQUE(tipoarray, LineasConsejo1);
BLOQUE(tipoarray, LineasConsejo2);
BLOQUE(tipoarray, NombresItinerarios);
BLOQUE(tipoarray, LineasTitulosGrupo);
BLOQUE(tipoarray, LineasPreguntas);
BLOQUE(tipoarray, LineasLu2Basica);
BLOQUE(tipoarrayTodas, AsignaturasFP);
BLOQUE(tipoarrayTodas, AsignaturasGM);
BLOQUE(tipoarrayTodas, AsignaturasBasica);
BLOQUE(tipoarrayot, AsignaturasOtros);
BLOQUE(tipoarrayI, BufferImpresion);
BLOQUE(tipoarrayI, BufferImpresion2);
BLOQUE(tipoarrayI, BufferImpresion3);
BLOQUE(tipoarray2, ResultadosGM);
BLOQUE(tipoarray2, PreguntasGM);
BLOQUE(tipoarray2, LineasCuesgm);
BLOQUE(tipoarray2, TextosInterfaz);
BLOQUE(tipoarrayCues, CuestionarioCualidades);
BLOQUE(tipoarrayCues, CuestionarioIntereses);
BLOQUE(tipoarrayCues, CuestionarioESO);
BLOQUE(tipoarrayL, LineasCertificah);
BLOQUE(aCarNueN, UniversidadesDeCarrera);
BLOQUE(aCarNueN, NotasCorteDeCarrera);

aLom LineasInforma, LineasMaterias;
int NumLineasInforma = 0, NumLineasMaterias = 0;
aCarNueT TitulosUniversitarios;
int NumTitulosUniversitarios = 0;

// Every count starts at 0, so each table reads as empty until its file is loaded.
int NumCarreras = 0, NumGruposCarreras = 0, NumOtrosEstudios = 0, NumItinerarios = 0, NumTitulosFP = 0,
    NumSeccionesFP = 0, NumRequisitosFP = 0, NumActividades = 0, NumFamiliasFP = 0, NumComunidades = 0,
    NumLugares1 = 0, NumLugares2 = 0, NumLugares3 = 0, NumLugares4 = 0;
Tabla<int, 1, 1100> LineaSeccionFP;

tpunto3 Puntos;
tpunto MascaraMapa;
tpuntoc MascaraMapaC;
tpuntoM MascaraMapaM;
Tabla<int, 1, kRegiones> PuntosRegionX, PuntosRegionY;
// Two-character codes in rows 1..65. A region's codes run from its first entry up to the one
// before the next region's first entry.
Tabla<Texto<2>, 1, 65> CodigosFP;

// Interface captions by number, 0..749; MensajeFalloEscritura reads 738..741 from here.
Tabla<QString, 0, 749> txt;

QString FuenteBase, FuenteTexto, FuenteRotulos, FuenteDibujo;

// The images are named blocks like the tables above, so each one carries its own name.
BLOQUE(QImage, ImagenAyuda);
BLOQUE(QImage, ImagenChica);
BLOQUE(QImage, ImagenParte);
BLOQUE(QImage, ImagenHeli);
BLOQUE(QImage, ImagenMapa);
BLOQUE(QImage, ImagenMapaC);
BLOQUE(QImage, ImagenMapaM);
BLOQUE(QImage, ImagenSuelo);
BLOQUE(QImage, ImagenMarco);
BLOQUE(QImage, ImagenMarco2);
BLOQUE(QImage, ImagenMarcoAr);
BLOQUE(QImage, ImagenPortada);
BLOQUE(QImage, ImagenFigura);
BLOQUE(QImage, ImagenPuerta);
