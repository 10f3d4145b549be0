// The universities by region in the degrees window: the region map's label and clicks in
// each view (universities, double degrees, plastic-arts schools), the star map over a
// degree's pages, and every step back of the window's back button.

#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>
#include <QWindow>

#include "data/enlace.h"
#include "data/enlace_mapa_grados.h"
#include "data/enlace_numeros.h"
#include "data/mapa_areas.h"
#include "degrees/MapaEstrellas.h"
#include "degrees/grados.h"
#include "degrees/pasarelaFP.h"
#include "platform/app.h"
#include "platform/label.h"
#include "platform/panel.h"
#include "platform/picturebox.h"
#include "platform/timer.h"
#include "data/edicion.h"
#include "platform/listbox.h"
#include "support/datos_prueba.h"
#include "support/raton.h"
#include "support/ventana_grados.h"
#include "support/ventanas.h"

using platform::TrimRightPas;

namespace {

// A point of the map where the mask names the area, or a null point.
QPoint PuntoDeRegion(int region) {
  for (int x = 1; x <= 281; ++x)
    for (int y = 1; y <= 196; ++y)
      if (AreaEnMapa(x, y) == region) return {x, y};
  return {};
}

QStringList elementos(const platform::ListBox* l) {
  QStringList r;
  for (int k = 0; k < l->count(); ++k) r << l->itemText(k);
  return r;
}

// A plastic-arts file: an introduction, the 17 specialities, and the schools of three
// regions (Madrid's two schools apart, so the printout heads Madrid twice).
QStringList ArtesPlasticasDePrueba() {
  QStringList l{QStringLiteral("ARTES PLÁSTICAS"), QStringLiteral("Introducción"), QStringLiteral("f1")};
  for (int k = 0; k <= 16; ++k) l << QStringLiteral("%1Especialidad %2").arg(k, 2, 10, QLatin1Char('0')).arg(k);
  l << QStringLiteral("f2");
  // Region in 1-2, name in 3-24, telephone in 25-33, specialities from 35.
  auto escuela = [](const char* region, const char* nombre, const char* telefono, const char* codigos) {
    return QString::fromUtf8(region) + QString::fromUtf8(nombre).leftJustified(22) + QString::fromUtf8(telefono) +
           QStringLiteral(" ") + QString::fromUtf8(codigos);
  };
  l << escuela("13", "EA Ñandú Cerámica", "911000000", "0001  25") << QStringLiteral("www.nandu.es");
  l << escuela(" 1", "EA de Sevilla", "954000000", "16") << QStringLiteral("Sevilla (Sevilla)");
  l << escuela("13", "ESD Madrid", "912000000", "02") << QStringLiteral("http://esdmadrid.es");
  l << QStringLiteral("fin");
  return l;
}

class MapaGrados : public VentanaGrados {
 protected:
  void SetUp() override {
    VentanaGrados::SetUp();
    f->botinformacionClick(f);
  }
  // The pointer over the region map at the first point of the region, then a click.
  void clicRegion(int region) {
    const QPoint p = PuntoDeRegion(region);
    ASSERT_FALSE(p.isNull()) << region;
    emit f->mapa->mouseMoved({}, p);
    QTest::mouseClick(f->mapa, Qt::LeftButton, {}, p);
  }
  void clicEstrellas(int region) {
    const QPoint p = PuntoDeRegion(region);
    emit Form7->MapaEstrellas->mouseMoved({}, p);
    QTest::mouseClick(Form7->MapaEstrellas, Qt::LeftButton, {}, p);
  }
};

}  // namespace

TEST_F(MapaGrados, EtiquetaBajoElPunteroYNadaFueraDeLasRegiones) {
  QTest::mouseClick(f->BotMenuUni, Qt::LeftButton);
  ASSERT_FALSE(f->PanelEstrellas->isHidden());
  // Mask (x + y) % 20: (95, 5) is region 100 % 20 = 0, (95, 6) is region 1.
  emit f->mapa->mouseMoved({}, QPoint(95, 6));
  EXPECT_FALSE(f->PanelMapa->isHidden());
  EXPECT_EQ(f->PanelMapa->caption(), QString::fromUtf8("Andalucía"));
  EXPECT_EQ(f->PanelMapa->pos(), QPoint(95, 136));
  EXPECT_EQ(f->PanelMapa->width(), AnchoEtiquetaRegion);
  EXPECT_EQ(f->mapa->cursor().shape(), Qt::PointingHandCursor);
  emit f->mapa->mouseMoved({}, QPoint(95, 5));
  EXPECT_TRUE(f->PanelMapa->caption().isEmpty());
  EXPECT_EQ(f->mapa->cursor().shape(), Qt::ArrowCursor);
  // A click there, or outside the mask, lists nothing.
  QTest::mouseClick(f->mapa, Qt::LeftButton, {}, QPoint(95, 5));
  emit f->mapa->mouseMoved({}, QPoint(0, 0));
  QTest::mouseClick(f->mapa, Qt::LeftButton, {}, QPoint(0, 0));
  EXPECT_TRUE(f->ListComunidad->isHidden());
  EXPECT_FALSE(f->PanelEstrellas->isHidden());
  // Leaving the map for the work area hides the label.
  emit f->Panelinicio->mouseMoved({}, QPoint(600, 600));
  EXPECT_TRUE(f->PanelMapa->isHidden());
}

TEST_F(MapaGrados, UnaRegionListaSusUniversidadesOElMensaje) {
  QTest::mouseClick(f->BotMenuUni, Qt::LeftButton);
  clicRegion(13);
  EXPECT_EQ(ComunidadSeleccionada, 13);
  EXPECT_TRUE(f->PanelEstrellas->isHidden());
  EXPECT_TRUE(f->PanelMapa->isHidden());
  EXPECT_EQ(elementos(f->ListComunidad), QStringList{QStringLiteral("Universidad Complutense de Madrid")});
  EXPECT_EQ(UniversidadDeFila(1), 2);

  // A region without universities: the message row, which leads to no university.
  QTest::mouseClick(f->BotRetroceder, Qt::LeftButton);
  ASSERT_FALSE(f->PanelEstrellas->isHidden());
  clicRegion(2);
  EXPECT_EQ(elementos(f->ListComunidad), QStringList{txt[292]});
  EXPECT_EQ(UniversidadDeFila(1), 0);
  EXPECT_EQ(UniversidadDeFila(0), 0);

  // While the higher-level window uses the map, a click does nothing.
  QTest::mouseClick(f->BotRetroceder, Qt::LeftButton);
  EnUsoFPS = 1;
  clicRegion(13);
  EXPECT_TRUE(f->ListComunidad->isHidden());
  EnUsoFPS = 0;
}

TEST_F(MapaGrados, ConDoblesGradosListaLasUniversidadesDeDobles) {
  VistaDobles = 1;
  f->PanelEstrellas->show();
  clicRegion(13);
  EXPECT_EQ(elementos(f->ListComunidad), QStringList{QStringLiteral("Universidad Complutense de Madrid")});
  EXPECT_EQ(UniversidadDeFila(1), 2);
  clicRegion(2);
  EXPECT_FALSE(f->ListSel->isHidden());
  EXPECT_EQ(elementos(f->ListSel), QStringList{txt[292]});
}

TEST_F(MapaGrados, EscuelasDeArtesPlasticasDeUnaRegion) {
  NumLineasArtesPlasticas = PonerLineasTrabajo(ArtesPlasticasDePrueba());
  VistaArtes = VistaArtesPlasticas = 1;
  f->PanelEstrellas->show();
  clicRegion(13);
  EXPECT_EQ(f->PanelSelTit->caption(), QStringLiteral("Madrid"));
  // Name and telephone by characters (the accented name keeps its columns); code 25 is
  // no speciality.
  EXPECT_EQ(elementos(f->ListSel),
            (QStringList{QString::fromUtf8("-  EA Ñandú Cerámica  -  Tel. 911000000"), "Especialidad 0",
                         "Especialidad 1", "     www.nandu.es", "", "-  ESD Madrid  -  Tel. 912000000",
                         "Especialidad 2", "     http://esdmadrid.es", ""}));
  EXPECT_EQ(f->ListSel->cursor().shape(), Qt::PointingHandCursor);

  // A file without its "f1" marker lists nothing.
  QStringList sinMarca = ArtesPlasticasDePrueba();
  sinMarca[2] = QStringLiteral("x1");
  NumLineasArtesPlasticas = PonerLineasTrabajo(sinMarca);
  clicRegion(13);
  EXPECT_EQ(f->ListSel->count(), 0);
}

class EscuelasArtes : public PruebaConDatos {};

TEST_F(EscuelasArtes, ElListadoImpresoEncabezaCadaCambioDeRegion) {
  IniciarEnlace(datos.programa());
  ASSERT_TRUE(CargarTablasGrados());
  const int n = PonerLineasTrabajo(ArtesPlasticasDePrueba());
  const ArtesPlasticas a = LeerArtesPlasticas(*LineasTrabajo, n);
  ASSERT_TRUE(a.conMarca);
  ASSERT_EQ(a.escuelas.size(), 3);
  EXPECT_EQ(a.escuelas[1].region, 1);
  EXPECT_EQ(a.escuelas[1].especialidades, QVector<int>{16});
  EXPECT_EQ(EscuelasParaImprimir(a),
            (QStringList{"- Madrid", QString::fromUtf8("  EA Ñandú Cerámica  -  Tel. 911000000"), "Especialidad 0",
                         "Especialidad 1", "     www.nandu.es", QString::fromUtf8("- Andalucía"),
                         "  EA de Sevilla  -  Tel. 954000000", "Especialidad 16", "     Sevilla (Sevilla)", "- Madrid",
                         "  ESD Madrid  -  Tel. 912000000", "Especialidad 2", "     http://esdmadrid.es"}));
}

// Over the shipped data: the point of every region names it on both maps, and a click
// lists the region's universities (every region has some).
class MapaEnviado : public PruebaDeVentanas {};

TEST_F(MapaEnviado, CadaPuntoDeRegionSeNombraYListaSusUniversidades) {
  TForm1* f = MostrarVentanaGrados(QString::fromUtf8(SENDARA_DATA_DIR).section(QLatin1Char('/'), 0, -2));
  ASSERT_NE(f, nullptr);
  for (int r = 1; r <= kRegiones; ++r) {
    SCOPED_TRACE(r);
    f->BotMenuUniClick(f->BotMenuUni);
    const QPoint p(PuntosRegionX[r], PuntosRegionY[r]);
    const QString nombre = NombreArea(TipoMapa::Regiones, r);
    ASSERT_FALSE(nombre.isEmpty());
    emit Form7->MapaEstrellas->mouseMoved({}, p);
    EXPECT_EQ(Form7->PanelMapa->caption(), nombre);
    emit f->mapa->mouseMoved({}, p);
    EXPECT_EQ(f->PanelMapa->caption(), nombre);
    QTest::mouseClick(f->mapa, Qt::LeftButton, {}, p);
    const UniversidadesRegion u = UniversidadesDeRegion(r, false);
    EXPECT_FALSE(u.nombres.isEmpty());
    EXPECT_EQ(elementos(f->ListComunidad), u.nombres);
    for (int k = 0; k < u.universidades.size(); ++k) EXPECT_EQ(RegionUniversidad[UniversidadDeFila(k + 1)], r);
    f->BotRetrocederClick(f->BotRetroceder);
    f->BotRetrocederClick(f->BotRetroceder);
    EXPECT_FALSE(f->PanelMenu->isHidden());
  }
  EXPECT_TRUE(falsos.mensajes.isEmpty()) << falsos.mensajes.join('|').toStdString();
}

// ---------------------------------------------------------------------------
// Star map
// ---------------------------------------------------------------------------

TEST_F(MapaGrados, ElMapaDeEstrellasAcompanaSoloALasPaginasDeUniversidadesYDobles) {
  ASSERT_EQ(Form7->papel(), platform::FormBase::Papel::Superpuesta);
  f->BotMenuGradosClick(f);
  CarreraActual = 6;  // Medicina: Madrid (13) and Murcia (14)
  QTest::mouseClick(f->BotUni, Qt::LeftButton);
  ASSERT_TRUE(Form7->isVisible());
  EXPECT_TRUE(Form7->TimerEstrellas->Enabled());
  EXPECT_EQ(Form7->parentWidget(), f);  // laid over the degrees page, in its work area
  EXPECT_EQ(Form7->pos(), QPoint(1024 - 281 - 20, 0));
  EXPECT_EQ(Form7->cliente()->size(), QSize(271, 176));
  // The degree's title bar and its page lie below the star map at the window's top right.
  const QRect estrellas(Form7->pos(), Form7->cliente()->size());
  EXPECT_FALSE(estrellas.intersects(f->PanelSelTit->geometry())) << f->PanelSelTit->y();
  EXPECT_FALSE(estrellas.intersects(f->PanelSel->geometry())) << f->PanelSel->y();
  EXPECT_LE(f->PanelSel->y() + 510, f->labelCentro->y());  // its slide ends above the banner

  // The marks blink on the regions of the degree only; three ticks bring the phase back.
  const QImage limpio = Form7->MapaEstrellas->picture();
  avanzar(3 * 200);
  const QImage marcado = Form7->MapaEstrellas->picture();
  EXPECT_NE(marcado.pixel(PuntosRegionX[13], PuntosRegionY[13]), limpio.pixel(PuntosRegionX[13], PuntosRegionY[13]));
  EXPECT_NE(marcado.pixel(PuntosRegionX[14], PuntosRegionY[14]), limpio.pixel(PuntosRegionX[14], PuntosRegionY[14]));
  EXPECT_EQ(marcado.pixel(PuntosRegionX[1], PuntosRegionY[1]), limpio.pixel(PuntosRegionX[1], PuntosRegionY[1]));

  // Each page change hides it; the universities and double-degree pages show it clean.
  QTest::mouseClick(f->BotReq, Qt::LeftButton);
  EXPECT_FALSE(Form7->isVisible());
  EXPECT_FALSE(Form7->TimerEstrellas->Enabled());
  QTest::mouseClick(f->BotDoblesCar, Qt::LeftButton);
  EXPECT_TRUE(Form7->isVisible());
  EXPECT_EQ(Form7->MapaEstrellas->picture(), limpio);
  QTest::mouseClick(f->BotSal, Qt::LeftButton);
  EXPECT_FALSE(Form7->isVisible());
  QTest::mouseClick(f->BotUni, Qt::LeftButton);
  ASSERT_TRUE(Form7->isVisible());
  // Leaving the window takes the star map with it.
  f->hide();
  EXPECT_FALSE(Form7->isVisible());
  EXPECT_FALSE(Form7->TimerEstrellas->Enabled());
}

TEST_F(MapaGrados, UnClicEnElMapaDeEstrellasLlevaALaRegionOListaSusDobles) {
  f->BotMenuGradosClick(f);
  CarreraActual = 6;
  QTest::mouseClick(f->BotUni, Qt::LeftButton);
  ASSERT_EQ(RegionesMarcadas[14].primeraFila, 4);
  f->GridNotas->resize(f->GridNotas->width(), 40);  // two rows on show: the grid can scroll
  clicEstrellas(14);
  EXPECT_EQ(ComunidadSeleccionada, 14);
  EXPECT_EQ(f->GridNotas->topRow(), 4);
  EXPECT_FALSE(Form7->PanelMapa->isHidden());
  EXPECT_EQ(Form7->PanelMapa->caption(), QStringLiteral("Murcia"));
  // A region that does not offer the degree leaves the grid where it is.
  clicEstrellas(1);
  EXPECT_EQ(f->GridNotas->topRow(), 4);

  // The double-degree page lists the double degrees of the clicked region only.
  CarreraActual = 5;  // paired with Derecho at the Complutense (Madrid)
  QTest::mouseClick(f->BotDoblesCar, Qt::LeftButton);
  clicEstrellas(13);
  ASSERT_EQ(f->GridNotas->rowCount(), 5);
  EXPECT_EQ(f->GridNotas->cell(0, 0), QStringLiteral("     ") + txt[242] + QStringLiteral(" de..."));
  EXPECT_EQ(f->GridNotas->cell(0, 1), QString::fromUtf8("- Ingeniería Informática"));
  EXPECT_EQ(f->GridNotas->cell(0, 3), QStringLiteral("- Universidad Complutense de Madrid"));
  EXPECT_EQ(f->GridNotas->cell(1, 4), QStringLiteral(" 12,5"));
  clicEstrellas(14);
  EXPECT_EQ(f->GridNotas->rowCount(), 3);
}

// ---------------------------------------------------------------------------
// Back button
// ---------------------------------------------------------------------------

namespace {

// A view of the window, how it is reached, and where one step back leads.
struct PasoAtras {
  const char* vista;
  void (*preparar)(TForm1* f);
  bool aMenu;  // the module menu; otherwise the region map
  bool gridSigue;  // the grid beside the map stays as it was
};

void PrintTo(const PasoAtras& p, std::ostream* os) { *os << p.vista; }

void elMapa(TForm1* f) {
  f->BotMenuUniClick(f->BotMenuUni);
  emit f->mapa->mouseMoved({}, PuntoDeRegion(2));  // the label is up
}
void unaRegion(TForm1* f) {
  elMapa(f);
  emit f->mapa->mouseMoved({}, PuntoDeRegion(13));
  f->mapaClick(f->mapa);
}
void losGradosDeUnaUniversidad(TForm1* f) {
  unaRegion(f);
  f->GridNotas->show();
  f->BotImprimir->show();
}
void unaPaginaDeGrado(TForm1* f) {
  f->BotMenuGradosClick(f);
  CarreraActual = 6;
  f->BotUniClick(f->BotUni);
}
void laPaginaDeDobles(TForm1* f) {
  unaPaginaDeGrado(f);
  f->BotDoblesCarMouseUp(f->BotDoblesCar);
}
void losMasters(TForm1* f) {
  VistaMaster = 1;
  f->PanelMenu->hide();
  for (QWidget* w : std::initializer_list<QWidget*>{f->PanelSel, f->PanelSelTit, f->RichSalidas, f->LabelMaster,
                                                    f->BotRetroceder, f->BotImprimir})
    w->show();
}
void elMenuDeDobles(TForm1* f) {
  VistaDobles = VistaCarrera = 1;
  f->PanelMenu->hide();
  for (QWidget* w : std::initializer_list<QWidget*>{f->PanelSel, f->PanelSelTit, f->ListComunidad, f->BotRetroceder})
    w->show();
}
void losDeportes(TForm1* f) {
  VistaDeportes = 1;
  f->PanelMenu->hide();
  for (QWidget* w : std::initializer_list<QWidget*>{f->PanelSel, f->PanelSelTit, f->ListSel, f->ListComunidad,
                                                    f->BotRetroceder})
    w->show();
}
void lasArtesPlasticas(TForm1* f) {
  VistaArtes = VistaArtesPlasticas = 1;
  f->PanelMenu->hide();
  for (QWidget* w : std::initializer_list<QWidget*>{f->PanelSel, f->PanelSelTit, f->ListSel, f->PanelEstrellas,
                                                    f->BotRetroceder, f->BotImprimirN, f->BotArtesLug})
    w->show();
}

class PasosAtras : public MapaGrados, public ::testing::WithParamInterface<PasoAtras> {};

}  // namespace

TEST_P(PasosAtras, UnPasoAtras) {
  const PasoAtras& p = GetParam();
  p.preparar(f);
  const bool grid = !f->GridNotas->isHidden();
  QTest::mouseClick(f->BotRetroceder, Qt::LeftButton);
  EXPECT_FALSE(Form7->isVisible());
  EXPECT_TRUE(f->PanelMapa->isHidden());
  EXPECT_EQ(ModoImpresion, 0);
  EXPECT_EQ(f->ListSel->cursor().shape(), Qt::ForbiddenCursor);
  EXPECT_EQ(f->PanelSel->y(), f->TopPanelSel);
  if (p.aMenu) {
    EXPECT_FALSE(f->PanelMenu->isHidden());
    for (QWidget* w : std::initializer_list<QWidget*>{f->PanelSel, f->PanelEstrellas, f->ListComunidad,
                                                      f->BotRetroceder, f->BotImprimir, f->BotArtesLug})
      EXPECT_TRUE(w->isHidden()) << w->objectName().toStdString();
    EXPECT_EQ(VistaGrados | VistaDeportes | VistaArtes | VistaArtesPlasticas | VistaMaster, 0);
  } else {
    EXPECT_TRUE(f->PanelMenu->isHidden());
    EXPECT_FALSE(f->PanelEstrellas->isHidden());
    EXPECT_TRUE(f->ListComunidad->isHidden());
    EXPECT_EQ(f->GridNotas->isHidden(), !(grid && p.gridSigue));
    // And the next step back leads to the menu.
    QTest::mouseClick(f->BotRetroceder, Qt::LeftButton);
    EXPECT_FALSE(f->PanelMenu->isHidden());
    EXPECT_TRUE(f->PanelEstrellas->isHidden());
    EXPECT_TRUE(f->GridNotas->isHidden());
  }
}

INSTANTIATE_TEST_SUITE_P(
    Grados, PasosAtras,
    ::testing::Values(PasoAtras{"mapa", elMapa, true, false}, PasoAtras{"region", unaRegion, false, false},
                      PasoAtras{"universidad", losGradosDeUnaUniversidad, false, true},
                      PasoAtras{"pagina_de_grado", unaPaginaDeGrado, true, false},
                      PasoAtras{"dobles_de_grado", laPaginaDeDobles, true, false},
                      PasoAtras{"masters", losMasters, true, false}, PasoAtras{"menu_dobles", elMenuDeDobles, true, false},
                      PasoAtras{"deportes", losDeportes, true, false},
                      PasoAtras{"artes_plasticas", lasArtesPlasticas, true, false}),
    [](const ::testing::TestParamInfo<PasoAtras>& i) { return std::string(i.param.vista); });

// Back to the module menu from a page, then the degree finder: the page panel waits for a
// degree, in both editions, with no empty panel under the title of the page left.
namespace {

struct SalidaAlMenu {
  const char* nombre;
  bool laberinto;
  bool desdeUniversidad;  // a university's list of degrees; otherwise a degree's page
};

void PrintTo(const SalidaAlMenu& s, std::ostream* os) { *os << s.nombre; }

class FinderTrasElMenu : public PruebaDeVentanas, public ::testing::WithParamInterface<SalidaAlMenu> {
 protected:
  void SetUp() override {
    PruebaDeVentanas::SetUp();
    EdicionPrograma = GetParam().laberinto ? Edicion::Laberinto : Edicion::Clasica;
    f = MostrarVentanaGrados(datos.programa());
    ASSERT_NE(f, nullptr);
    f->botinformacionClick(f);
  }
  // The page panel on show, its slide or roll over.
  bool panelALaVista() {
    avanzar(2000);
    return f->PanelSel->isVisible();
  }
  TForm1* f = nullptr;
};

}  // namespace

TEST_P(FinderTrasElMenu, ElPanelDeLaPaginaEsperaAUnGrado) {
  if (GetParam().desdeUniversidad) {
    QTest::mouseClick(f->BotMenuUni, Qt::LeftButton);
    const QPoint p = PuntoDeRegion(13);
    emit f->mapa->mouseMoved({}, p);
    QTest::mouseClick(f->mapa, Qt::LeftButton, {}, p);
    ClicFila(f->ListComunidad, 0);
    ASSERT_TRUE(panelALaVista());
    ASSERT_EQ(f->PanelSelTit->caption(), QStringLiteral("Universidad Complutense de Madrid"));
    QTest::mouseClick(f->BotRetroceder, Qt::LeftButton);  // to the map, the list beside it
    QTest::mouseClick(f->BotRetroceder, Qt::LeftButton);  // to the menu
  } else {
    QTest::mouseClick(f->BotMenuGrados, Qt::LeftButton);
    ClicFila(f->Listramas, 5);
    ClicFila(f->listgrados, 1);
    ASSERT_TRUE(panelALaVista());
    ASSERT_FALSE(f->PanelSelTit->caption().isEmpty());
    QTest::mouseClick(f->ButtonRetroN, Qt::LeftButton);  // to the branches, the page beside them
    QTest::mouseClick(f->ButtonRetroN, Qt::LeftButton);  // to the menu
  }
  ASSERT_TRUE(f->PanelMenu->isVisible());
  EXPECT_FALSE(panelALaVista());

  // All degrees: the finder, and no page until a degree is chosen.
  QTest::mouseClick(f->BotMenuGrados, Qt::LeftButton);
  EXPECT_FALSE(panelALaVista());
  EXPECT_FALSE(f->PanelSelTit->isVisible());
  ClicFila(f->Listramas, 5);
  ASSERT_TRUE(f->listgrados->isVisible());
  EXPECT_FALSE(panelALaVista());
  EXPECT_FALSE(f->PanelSelTit->isVisible());
  ClicFila(f->listgrados, 1);  // the first degree, under its group's heading
  EXPECT_TRUE(panelALaVista());
  EXPECT_TRUE(f->PanelSelTit->isVisible());
  EXPECT_EQ(f->PanelSelTit->caption(), NombreCarrera(IndiceFilas[2]));
  EXPECT_TRUE(f->GridNotas->isVisible());
}

INSTANTIATE_TEST_SUITE_P(
    Grados, FinderTrasElMenu,
    ::testing::Values(SalidaAlMenu{"clasica_universidad", false, true}, SalidaAlMenu{"clasica_grado", false, false},
                      SalidaAlMenu{"laberinto_universidad", true, true}, SalidaAlMenu{"laberinto_grado", true, false}),
    [](const ::testing::TestParamInfo<SalidaAlMenu>& i) { return std::string(i.param.nombre); });
