// The places maps' hit test and label over the shipped masks and names: every region
// point, district and zone names its area under the pointer.

#include <gtest/gtest.h>

#include <QFontMetrics>

#include "data/enlace.h"
#include "data/mapa_areas.h"
#include "platform/panel.h"
#include "platform/picturebox.h"
#include "support/servicios_falsos.h"

namespace {

class MapaAreasEnviado : public ::testing::Test {
 protected:
  void SetUp() override {
    ReiniciarEstadoCompartido();
    ASSERT_TRUE(LeerPuntos(RutaEnviada("puntos3")));
    PartirMascaras();
    FijarPuntosRegiones();
    LeerFicheroLineas(RutaEnviada("comunida"), *Comunidades, NumComunidades, AnchoCorto);
    LeerComarcas(RutaEnviada("comarcas"), NumComarcas, 20);
    LeerComarcasM(RutaEnviada("comarcasm"), NumComarcasM, 25);
    ASSERT_TRUE(falsos.mensajes.isEmpty()) << falsos.mensajes.join("\n").toStdString();
    etiqueta.resize(114, 16);
  }
  void TearDown() override { ReiniciarEstadoCompartido(); }

  // The first pixel of an area on a map, scanning columns then rows.
  static QPoint pixelDe(TipoMapa tipo, int area) {
    const int alto = tipo == TipoMapa::Regiones ? 196 : 220;
    for (int x = 1; x <= 281; ++x)
      for (int y = 1; y <= alto; ++y)
        if (AreaBajoPuntero(tipo, x, y) == area) return {x, y};
    return {-1, -1};
  }

  platform::ServiciosFalsos falsos;
  platform::ConServicios con{falsos};
  QWidget ventana;
  platform::PictureBox mapa{&ventana};
  platform::Panel etiqueta{&ventana};
};

}  // namespace

TEST_F(MapaAreasEnviado, CadaRegionComarcaYZonaSeNombraBajoElPuntero) {
  const struct {
    TipoMapa tipo;
    int areas;
  } mapas[] = {{TipoMapa::Regiones, 19}, {TipoMapa::Comarcas, 41}, {TipoMapa::Zonas, 28}};
  for (const auto& m : mapas) {
    MapaAreas control(&mapa, &etiqueta, m.tipo);
    for (int area = 1; area <= m.areas; ++area) {
      const QPoint p = m.tipo == TipoMapa::Regiones ? QPoint(PuntosRegionX[area], PuntosRegionY[area])
                                                      : pixelDe(m.tipo, area);
      ASSERT_EQ(control.mover(p.x(), p.y()), area) << int(m.tipo) << " " << area;
      EXPECT_EQ(RegionActual, area);
      EXPECT_FALSE(etiqueta.isHidden());
      EXPECT_EQ(etiqueta.pos(), QPoint(p.x(), p.y() + 220));
      EXPECT_EQ(mapa.cursor().shape(), Qt::PointingHandCursor);
      const QString nombre = etiqueta.caption();
      EXPECT_FALSE(nombre.trimmed().isEmpty()) << int(m.tipo) << " " << area;
      EXPECT_FALSE(nombre.endsWith(QLatin1Char(' '))) << nombre.toStdString();
      if (m.tipo == TipoMapa::Zonas) {
        // Two or three names joined by " - ", never a dangling separator.
        const int partes = static_cast<int>(nombre.split(QStringLiteral(" - ")).size());
        EXPECT_TRUE(partes == 2 || partes == 3) << nombre.toStdString();
        EXPECT_GE(etiqueta.width(), 250);
      } else {
        EXPECT_GE(etiqueta.width(), AnchoEtiquetaRegion);
      }
      // The label is at least as wide as its name: none is cut.
      EXPECT_LT(QFontMetrics(etiqueta.font()).horizontalAdvance(nombre), etiqueta.width()) << nombre.toStdString();
      EXPECT_EQ(control.pulsar(), area);
      EXPECT_TRUE(etiqueta.isHidden());
    }
  }
  EXPECT_EQ(NombreArea(TipoMapa::Regiones, 9), QString::fromUtf8("Cataluña"));
  EXPECT_EQ(NombreArea(TipoMapa::Comarcas, 37), QString::fromUtf8("Barcelonès"));
}

TEST_F(MapaAreasEnviado, FueraDeTodaAreaYFueraDeLaMascara) {
  MapaAreas control(&mapa, &etiqueta, TipoMapa::Regiones);
  const QPoint fondo = pixelDe(TipoMapa::Regiones, 0);
  ASSERT_EQ(control.mover(PuntosRegionX[1], PuntosRegionY[1]), 1);
  // Over no area: an empty label and the arrow; the click after it selects nothing.
  EXPECT_EQ(control.mover(fondo.x(), fondo.y()), 0);
  EXPECT_EQ(RegionActual, 0);
  EXPECT_TRUE(etiqueta.caption().isEmpty());
  EXPECT_EQ(mapa.cursor().shape(), Qt::ArrowCursor);
  EXPECT_EQ(control.pulsar(), 0);
  EXPECT_FALSE(etiqueta.isHidden());
  // The first pixel row and column, and anything past the mask, change nothing.
  ASSERT_EQ(control.mover(PuntosRegionX[2], PuntosRegionY[2]), 2);
  for (const QPoint p : {QPoint(0, 50), QPoint(50, 0), QPoint(282, 50), QPoint(50, 197), QPoint(-5, -5)}) {
    EXPECT_EQ(control.mover(p.x(), p.y()), -1);
    EXPECT_EQ(RegionActual, 2);
  }
  MapaAreas zonas(&mapa, &etiqueta, TipoMapa::Zonas);
  EXPECT_EQ(zonas.mover(50, 221), -1);
  EXPECT_TRUE(NombreArea(TipoMapa::Zonas, 29).isEmpty());
  EXPECT_TRUE(NombreArea(TipoMapa::Comarcas, 42).isEmpty());
}
