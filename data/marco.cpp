/*
 * Builds or adopts a window's four frame pictures and repaints them to fill a 1024 x 768 window.
 * pintar needs all four pictures, so a default frame does nothing until crear has run.
 */
#include "data/marco.h"

#include "data/enlace.h"
#include "platform/crear.h"
#include "platform/picturebox.h"

Marco::Marco(platform::PictureBox* fondo, platform::PictureBox* arriba, platform::PictureBox* izquierda,
             platform::PictureBox* derecha)
    : fondo_(fondo), arriba_(arriba), izquierda_(izquierda), derecha_(derecha) {}

Marco::Piezas Marco::crear(QWidget* c) {
  using platform::crear;
  using platform::PictureBox;
  fondo_ = crear<PictureBox>(c, "degradeMapa2", 0, 0, 1024, 768);
  arriba_ = crear<PictureBox>(c, "TilArr", 0, 0, 1024, 50);
  arriba_->setStretch(true);
  izquierda_ = crear<PictureBox>(c, "TilIzq", 0, 0, 23, 768);
  derecha_ = crear<PictureBox>(c, "TilDer", 1024 - 23, 0, 23, 768);
  return {fondo_, arriba_, izquierda_, derecha_};
}

void Marco::pintar() const {
  if (!fondo_ || !arriba_ || !izquierda_ || !derecha_) return;
  arriba_->setGeometry(0, 0, 1024, 50);
  izquierda_->setGeometry(0, izquierda_->y(), izquierda_->width(), 768);
  // Each side strip keeps its width and top: a 23-pixel right strip lands at x = 1001.
  derecha_->setGeometry(1024 - derecha_->width(), derecha_->y(), derecha_->width(), 768);
  fondo_->setGeometry(0, fondo_->y(), 1024, 768);
  // Tiles lie over what a picture shows: painting again starts from an empty picture.
  if (ImagenSuelo.reservado()) {
    fondo_->clear();
    RellenarMosaico(fondo_, *ImagenSuelo);
  }
  // The top strip takes its picture whole instead of tiles, so nothing is cleared before it.
  if (ImagenMarcoAr.reservado()) arriba_->setPicture(*ImagenMarcoAr);
  if (ImagenMarco.reservado()) {
    derecha_->clear();
    RellenarMosaico(derecha_, *ImagenMarco);
  }
  if (ImagenMarco2.reservado()) {
    izquierda_->clear();
    RellenarMosaico(izquierda_, *ImagenMarco2);
  }
}
