/*
 * Creates and lays out the four pictures of a 1024 x 768 window frame. CrearMarco stores them
 * through the references in MarcoVentana, which sets the caller's own pointers. PintarMarco then
 * sizes and fills them from whichever images are loaded.
 */
#include "vocational/marco.h"

#include "data/enlace.h"
#include "platform/crear.h"
#include "platform/picturebox.h"

void CrearMarco(QWidget* c, const MarcoVentana& m) {
  using platform::crear;
  using platform::PictureBox;
  m.degradeMapa2 = crear<PictureBox>(c, "degradeMapa2", 0, 0, 1024, 768);
  m.TilArr = crear<PictureBox>(c, "TilArr", 0, 0, 1024, 50);
  m.TilArr->setStretch(true);
  m.TilIzq = crear<PictureBox>(c, "TilIzq", 0, 0, 23, 768);
  m.TilDer = crear<PictureBox>(c, "TilDer", 1024 - 23, 0, 23, 768);
}

void PintarMarco(const MarcoVentana& m) {
  m.degradeMapa2->setGeometry(0, 0, 1024, 768);
  m.TilArr->setGeometry(0, 0, 1024, 50);
  m.TilIzq->setGeometry(0, 0, m.TilIzq->width(), 768);
  // The right strip keeps its width and sits flush with the right edge: a width of 23 puts it at x
  // 1001.
  m.TilDer->setGeometry(1024 - m.TilDer->width(), 0, m.TilDer->width(), 768);
  if (ImagenSuelo.reservado()) RellenarMosaico(m.degradeMapa2, *ImagenSuelo);
  if (ImagenMarcoAr.reservado()) m.TilArr->setPicture(*ImagenMarcoAr);
  if (ImagenMarco.reservado()) RellenarMosaico(m.TilDer, *ImagenMarco);
  if (ImagenMarco2.reservado()) RellenarMosaico(m.TilIzq, *ImagenMarco2);
}
