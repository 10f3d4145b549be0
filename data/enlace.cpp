// Start-up, release and reset of the shared data unit.

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "data/enlace.h"
#include "data/edicion.h"
#include "data/enlace_basica.h"
#include "data/enlace_consejo.h"
#include "data/enlace_mapa_grados.h"
#include "data/enlace_profesiones.h"
#include "data/enlace_artes.h"
#include "data/ordenes.h"
#include "platform/pantalla.h"
#include "platform/services.h"
#include "platform/settingsstore.h"
#include "platform/imagen.h"
#include "platform/timer.h"
#include "platform/traducciones.h"

namespace {

platform::BloqueBase* const kBloques[] = {
    &NombresCarreras, &GruposCarreras, &TitulosFP, &OtrosEstudios, &Comunidades, &LineasTrabajo, &LineasLista,
    &RequisitosFP, &Actividades, &WebUniversidades, &LineasComuint, &NombresUniversidades, &LineasLu1,
    &LineasLu2, &LineasLu3, &LineasLu4, &LineasFp2, &LineasFpba, &LineasCertifica, &SeccionesFP,
    &SeccionesFP2, &FamiliasFP, &LineasResultado, &LineasCuestion, &LineasCualidad, &LineasInteres,
    &LineasConsejo1, &LineasConsejo2, &NombresItinerarios, &LineasTitulosGrupo, &LineasPreguntas,
    &LineasLu2Basica, &AsignaturasFP, &AsignaturasGM, &AsignaturasBasica, &AsignaturasOtros,
    &BufferImpresion, &BufferImpresion2, &BufferImpresion3, &ResultadosGM, &PreguntasGM, &LineasCuesgm,
    &CuestionarioCualidades, &CuestionarioIntereses, &CuestionarioESO, &LineasCertificah,
    &UniversidadesDeCarrera, &NotasCorteDeCarrera,
    &TextosInterfaz,  // allocated last, after the settings have been read
};

platform::BloqueBase* const kImagenes[] = {
    &ImagenAyuda, &ImagenChica, &ImagenParte, &ImagenHeli, &ImagenMapa, &ImagenMapaC, &ImagenMapaM,
    &ImagenSuelo, &ImagenMarco, &ImagenMarco2, &ImagenMarcoAr, &ImagenPortada, &ImagenFigura, &ImagenPuerta,
};

// Loads a picture of the data folder's root when the file exists. False when it is
// missing or is not a picture.
bool cargarImagen(Bloque<QImage>& destino, const QString& nombre) {
  const QString ruta = RutaDatos + nombre;
  if (!QFileInfo(ruta).isFile()) return false;
  QImage img = platform::LeerImagen(ruta);
  if (img.isNull()) return false;
  *destino = std::move(img);
  return true;
}

// Pictures whose absence ends the start-up: the message names the file.
void imagenNecesaria(Bloque<QImage>& destino, const QString& nombre) {
  if (!cargarImagen(destino, nombre)) FaltaImagen(RutaDatos + nombre);
}

// The maps: one "Faltan ficheros" for each one missing.
void mapaNecesario(Bloque<QImage>& destino, const QString& nombre) {
  if (cargarImagen(destino, nombre)) return;
  platform::servicios().mensaje(QStringLiteral("Faltan ficheros"));
  ErrorArranque = 1;
}

void valoresIniciales() {
  RegionActual = 1;
  CentrarVentanas = 1;
  AnchoEtiquetaRegion = 115;
  PasoAyuda = 0;
  ConAnimacion = 0;
  CarreraPendiente = 0;
  HayCarreraPendiente = false;
  IndicadorVuelta = 0;
  CarreraActual = 0;
  ComunidadSeleccionada = 0;
  PuertaElegida = 0;
  ModoAsistente = 0;
  GrupoElegido = 0;
  DesdeAsistenteGM = 0;
  ModoPorTitulo = 0;
  ModoPorLugar = 0;
  AjusteFuente = 0;
  NombreAlumno.clear();
}

}  // namespace

void FaltaImagen(const QString& ruta) {
  platform::servicios().mensaje(QStringLiteral("Faltan ficheros (") + ruta + QStringLiteral(")"));
  ErrorArranque = 1;
}

int NumBloques() { return static_cast<int>(std::size(kBloques)); }

bool BloquesReservados() {
  for (auto* b : kBloques)
    if (!b->reservado()) return false;
  return true;
}

QString RutaAjustes() { return RutaDatos + QStringLiteral("ajustes.ini"); }

QString WebDelFabricante() { return platform::WebDelFabricante(RutaAjustes(), QStringLiteral("vexo.example")); }

void IniciarEnlace(const QString& carpetaPrograma) {
  // 1. The shared blocks, empty; TextosInterfaz waits for the settings.
  for (auto* b : kBloques)
    if (b != &TextosInterfaz) b->reservar();

  // 2. Screen and line widths.
  AltoPantalla = platform::AltoDePantalla();
  AltoMinimo = 700;
  AnchoLinea = 60;
  AnchoCorto = 55;
  AnchoTitulos = 60;
  AnchoLargo = 90;
  PasoAyuda = 0;

  // 3. Data folder.
  ErrorArranque = 0;
  QString base = carpetaPrograma;
  if (!base.endsWith(QLatin1Char('/'))) base += QLatin1Char('/');
  RutaDatos = base + QStringLiteral("sendara21_22/");

  // 4. Settings: an absent or damaged store gives Castilian and no centre name.
  platform::SettingsStore ajustes(RutaAjustes());
  ajustes.leer();
  IdiomaActual = static_cast<Byte>(ajustes.idioma);
  CarpetaIdioma = QString::fromLatin1(CarpetasIdioma[IdiomaActual]);
  NombreCentro = ajustes.centro;
  AnimacionInicial = ajustes.animacion;
  // The degree list is alphabetical in every interface language but Castilian; the maze
  // edition's command line may change this run's language and order.
  OrdenAlfabetico = IdiomaActual != 0 ? 1 : 0;
  AplicarOrdenesEdicion();
  // Qt's own dialogs and buttons in this run's language, before the first message.
  platform::CargarTraduccionesQt(IdiomaActual);

  // 5. Captions file.
  TextosInterfaz.reservar();
  LeerTextos(RutaDatos + CarpetaIdioma + QStringLiteral("textos"), *TextosInterfaz);
  if (ErrorArranque) return;

  // 6. Captions.
  AsignarTextos();

  // 7. Shared flags.
  valoresIniciales();

  // 8. Fonts.
  FuenteBase = CaraVentanas;
  FuenteTexto = FuenteRotulos = FuenteDibujo = FuenteBase;

  // 9. Region label width and the pending degree.
  AnchoEtiquetaRegion = 115;
  RegionActual = 1;
  CarreraPendiente = 0;

  // 10. Empty shared bitmaps.
  for (auto* b : kImagenes) b->reservar();

  // 11. Pictures of the data folder's root.
  imagenNecesaria(ImagenChica, QStringLiteral("chica.bmp"));
  imagenNecesaria(ImagenParte, QStringLiteral("parte"));
  imagenNecesaria(ImagenHeli, QStringLiteral("heli.bmp"));
  mapaNecesario(ImagenMapa, QStringLiteral("mapa"));
  mapaNecesario(ImagenMapaC, QStringLiteral("mapac"));
  mapaNecesario(ImagenMapaM, QStringLiteral("mapam"));
  imagenNecesaria(ImagenSuelo, QStringLiteral("suelo"));
  imagenNecesaria(ImagenMarco, QStringLiteral("marco"));
  *ImagenMarco2 = *ImagenMarco;  // the same file: shared until one of them is drawn on
  imagenNecesaria(ImagenMarcoAr, QStringLiteral("marcoar"));

  // 12. Region points.
  FijarPuntosRegiones();

  // 13. Region masks.
  const QString rutaPuntos = RutaDatos + QStringLiteral("puntos3");
  if (!QFileInfo::exists(rutaPuntos)) {
    platform::servicios().mensaje(QStringLiteral("Faltan ficheros"));
    ErrorArranque = 1;
    return;
  }
  if (!PrepararMascaras(rutaPuntos)) return;  // read at the first hit test

  // 14. Explanation lines of the education system.
  LeerLineasLom(RutaDatos + CarpetaIdioma + QStringLiteral("informa_l"), LineasInforma, NumLineasInforma,
                AnchoLinea);
  LeerLineasLom(RutaDatos + CarpetaIdioma + QStringLiteral("materias_l"), LineasMaterias, NumLineasMaterias,
                AnchoLinea);
}

void LiberarRecursos() {
  platform::TimerClock::instancia().pararTodos();
  OlvidarMascarasPendientes();
  TextosInterfaz.liberar();
  for (auto* b : kBloques) b->liberar();
  for (auto* b : kImagenes) b->liberar();
}

void FinalizarEnlace() {
  RutaDatos.clear();
  CarpetaIdioma.clear();
  NombreCentro.clear();
  NombreAlumno.clear();
  FuenteBase.clear();
  FuenteTexto.clear();
  FuenteRotulos.clear();
  FuenteDibujo.clear();
}

void ReiniciarEstadoCompartido() {
  LiberarRecursos();
  for (auto* b : kBloques) b->reservar();
  for (auto* b : kImagenes) b->reservar();
  ErrorArranque = 0;
  RutaDatos.clear();
  CarpetaIdioma = QStringLiteral("cas/");
  NombreCentro.clear();
  IdiomaActual = 0;
  AnimacionInicial = true;
  AltoPantalla = 768;
  AltoMinimo = 700;
  AnchoLinea = 60;
  AnchoCorto = 55;
  AnchoTitulos = 60;
  AnchoLargo = 90;
  valoresIniciales();
  LineasInforma.vaciar();
  LineasMaterias.vaciar();
  NumLineasInforma = NumLineasMaterias = 0;
  TitulosUniversitarios.vaciar();
  NumTitulosUniversitarios = 0;
  NumCarreras = NumGruposCarreras = NumOtrosEstudios = NumItinerarios = NumTitulosFP = NumSeccionesFP = 0;
  NumRequisitosFP = NumActividades = NumFamiliasFP = NumComunidades = 0;
  NumLugares1 = NumLugares2 = NumLugares3 = NumLugares4 = 0;
  LineaSeccionFP.vaciar();
  ReiniciarNumeros();
  Puntos.vaciar();
  MascaraMapa.vaciar();
  MascaraMapaC.vaciar();
  MascaraMapaM.vaciar();
  PuntosRegionX.vaciar();
  PuntosRegionY.vaciar();
  CodigosFP.vaciar();
  txt.vaciar();
  FuenteBase = FuenteTexto = FuenteRotulos = FuenteDibujo = CaraVentanas;
  ReiniciarImpresion();
  IconoActual = 0;
  ReiniciarTablasGrados();
  ReiniciarCertificados();
  ReiniciarSeleccionFP();
  ReiniciarMedio();
  ReiniciarMarcasRegiones();
  ReiniciarCuestionarios();
  ReiniciarBasica();
  ReiniciarConsejo();
  ReiniciarProfesiones();
  ReiniciarPaginasGrados();
  // The rows of the degrees window's region list.
  ReiniciarMapaGrados();
  // The region list and the double-degree menu of the degrees window.
  ReiniciarComunidad();
  ReiniciarDobles();
  // The arts files.
  ReiniciarArtes();
  // The maze edition.
  EdicionPrograma = Edicion::Clasica;
  ArgumentosEdicion.clear();
  ArranqueAnimado = true;
  InstalarReproductorSonido(nullptr);
}

