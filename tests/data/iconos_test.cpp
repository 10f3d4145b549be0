// Family icons: each family's icon in its list, and the icon kept for unknown codes.

#include <gtest/gtest.h>

#include <QPainter>

#include "data/enlace.h"
#include "data/programa.h"
#include "platform/app.h"
#include "platform/imagestrip.h"
#include "platform/listbox.h"
#include "support/ventanas.h"
#include "vocational/catU.h"
#include "vocational/certifiU.h"

namespace {
class Iconos : public ::testing::Test {
 protected:
  void SetUp() override { ReiniciarEstadoCompartido(); }
  void TearDown() override { ReiniciarEstadoCompartido(); }
};
}  // namespace

// Each family's row in the catalogue's family list shows the frame its picture strip
// holds at the family's icon index, and no two families show the same icon.
class IconosEnLaLista : public PruebaDeVentanas {};

TEST_F(IconosEnLaLista, CadaFamiliaMuestraSuPropioIcono) {
  crearVentanas();
  platform::App::instancia().mostrar(FormCat);
  platform::ListBox* lista = FormCat->ListFam;
  const platform::ImageStrip* iconos = Programa().iconosFamilias();
  ASSERT_NE(iconos, nullptr);
  const int familias = qMin(lista->count(), kFamilias);
  ASSERT_GT(familias, 1);
  QList<QImage> vistos;
  for (int f = 1; f <= familias; ++f) {
    SCOPED_TRACE(f);
    lista->scrollToItem(lista->item(f - 1));
    const QRect fila = lista->visualItemRect(lista->item(f - 1))
                           .translated(lista->viewport()->mapTo(lista, QPoint(0, 0)));
    const QImage pantalla = lista->rendered().convertToFormat(QImage::Format_RGB32);
    const QImage icono = pantalla.copy(fila.left(), fila.top(), iconos->width(), iconos->height());
    // The strip's frame over the row's own background (a corner the icon leaves free).
    QImage esperado(iconos->width(), iconos->height(), QImage::Format_RGB32);
    esperado.fill(pantalla.pixelColor(fila.right() - 1, fila.bottom() - 1));
    {
      QPainter p(&esperado);
      p.drawImage(0, 0, iconos->frame(IconoFamilia(f)));
    }
    EXPECT_TRUE(icono == esperado) << "not frame " << IconoFamilia(f) << " of the strip";
    EXPECT_FALSE(vistos.contains(icono)) << "the icon of an earlier family";
    vistos << icono;
  }
}

TEST_F(Iconos, UnCodigoDesconocidoDaElIconoAnterior) {
  // First lookup of the run: the start value.
  EXPECT_EQ(IconoFamilia(0), 0);
  EXPECT_EQ(IconoFamilia(5), 9);
  for (int desconocido : {0, -3, 27, 1000}) {
    EXPECT_EQ(IconoFamilia(desconocido), 9) << desconocido;
    EXPECT_EQ(IconoActual, 9);
  }
  EXPECT_EQ(IconoFamilia(26), 42);
  EXPECT_EQ(IconoFamilia(27), 42);
  ReiniciarEstadoCompartido();
  EXPECT_EQ(IconoActual, 0);
}
