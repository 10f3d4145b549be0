#pragma once
// The frame of a window of 1024 x 768: a background picture over the client area, tiled
// with the floor picture; a top strip that shows the frame's top picture; a left and a right
// strip tiled with the frame's side pictures. The vocational windows keep one as a member
// that makes their four pictures; a window that makes its frame pictures itself paints them
// through a frame of them.

#include <tuple>

class QWidget;

namespace platform {
class PictureBox;
}

class Marco {
 public:
  using Piezas = std::tuple<platform::PictureBox*, platform::PictureBox*, platform::PictureBox*, platform::PictureBox*>;

  Marco() = default;
  // A frame of pictures the window made: background, top strip, left and right strips.
  Marco(platform::PictureBox* fondo, platform::PictureBox* arriba, platform::PictureBox* izquierda,
        platform::PictureBox* derecha);

  // The four pictures degradeMapa2, TilArr, TilIzq and TilDer, in this order, as the
  // window's next components; returned in that order for the window's members.
  Piezas crear(QWidget* cliente);

  // Placed over the whole window and painted afresh: the background and the top strip 1024
  // wide, the side strips at the two edges, each 768 high from its designed top; the floor
  // tiled over the background, the top strip's picture, the two side pictures tiled down
  // their strips. A picture that was not loaded leaves its part as it is.
  void pintar() const;

 private:
  platform::PictureBox* fondo_ = nullptr;
  platform::PictureBox* arriba_ = nullptr;
  platform::PictureBox* izquierda_ = nullptr;
  platform::PictureBox* derecha_ = nullptr;
};
