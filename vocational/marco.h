#pragma once
// The frame of the vocational windows of 1024 x 768: the background picture degradeMapa2
// over the client area, the top strip TilArr and the side strips TilIzq and TilDer.

class QWidget;

namespace platform {
class PictureBox;
}

struct MarcoVentana {
  platform::PictureBox*& degradeMapa2;
  platform::PictureBox*& TilArr;
  platform::PictureBox*& TilIzq;
  platform::PictureBox*& TilDer;
};

// The four pictures, in this order, as the window's first components.
void CrearMarco(QWidget* cliente, const MarcoVentana& m);
// Placed over the whole window and painted: the floor tiled over the background, the top
// strip's picture, the two side pictures tiled down their strips.
void PintarMarco(const MarcoVentana& m);
