// captura_x SALIDA.png [VENTANA]: what the X server of $DISPLAY shows, the whole screen, as a
// PNG picture; or, given a window id ("0x..."), the pixels that window itself holds. The
// on-screen tests run it to see the screen as the pupil sees it, and a window as the
// program drew it.
//
// The screen is read in one request on the root window, through Qt's own X11 platform.
// xwd reads it window by window instead when the server has more than one visual (Xvfb
// has several), and puts the pieces together by colormap: a Qt window inside a window
// manager's frame, over another Qt window (they share a colormap of their own), comes out
// as the part of the lower window it hides, which the server gives as black. The screen
// itself shows the upper window as drawn.
//
// A window is read with a GetImage request on the window itself, not on the root (Qt's
// grabWindow reads the root there whenever the depths match, which is the screen again).

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

struct Liberar {
  void operator()(void* p) const { std::free(p); }
};
template <typename T>
using Respuesta = std::unique_ptr<T, Liberar>;

// The window's own pixels, for the true-colour visuals of 24 and 32 bits a pixel that the
// X servers the tests run (Xvfb) give; a null picture for anything else.
QImage LeerVentana(xcb_connection_t* c, xcb_window_t ventana) {
  Respuesta<xcb_get_geometry_reply_t> g(xcb_get_geometry_reply(c, xcb_get_geometry(c, ventana), nullptr));
  Respuesta<xcb_get_window_attributes_reply_t> a(
      xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, ventana), nullptr));
  if (!g || !a || g->width == 0 || g->height == 0) return {};
  if (g->depth != 24 && g->depth != 32) return {};
  // The visual's colour masks: the bytes of a pixel must be blue, green, red (and alpha).
  const xcb_setup_t* setup = xcb_get_setup(c);
  const xcb_visualtype_t* visual = nullptr;
  for (auto s = xcb_setup_roots_iterator(setup); s.rem && !visual; xcb_screen_next(&s))
    for (auto d = xcb_screen_allowed_depths_iterator(s.data); d.rem && !visual; xcb_depth_next(&d))
      for (auto v = xcb_depth_visuals_iterator(d.data); v.rem; xcb_visualtype_next(&v))
        if (v.data->visual_id == a->visual) {
          visual = v.data;
          break;
        }
  if (!visual || visual->red_mask != 0xff0000 || visual->green_mask != 0xff00 || visual->blue_mask != 0xff) return {};
  int bits = 0;
  for (auto f = xcb_setup_pixmap_formats_iterator(setup); f.rem; xcb_format_next(&f))
    if (f.data->depth == g->depth) bits = f.data->bits_per_pixel;
  if (bits != 32 || setup->image_byte_order != XCB_IMAGE_ORDER_LSB_FIRST) return {};

  Respuesta<xcb_get_image_reply_t> img(xcb_get_image_reply(
      c, xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, ventana, 0, 0, g->width, g->height, ~0u), nullptr));
  if (!img) return {};
  const int bytes = xcb_get_image_data_length(img.get());
  const int porLinea = bytes / g->height;
  if (porLinea < g->width * 4) return {};
  const QImage vista(xcb_get_image_data(img.get()), g->width, g->height, porLinea,
                     g->depth == 32 ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
  return vista.copy();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2 && argc != 3) {
    std::fprintf(stderr, "usage: captura_x SALIDA.png [VENTANA]\n");
    return 2;
  }
  const QString salida = QString::fromLocal8Bit(argv[1]);
  if (argc == 3) {
    bool ok = false;
    const uint ventana = QString::fromLatin1(argv[2]).toUInt(&ok, 0);
    if (!ok) {
      std::fprintf(stderr, "captura_x: not a window id: %s\n", argv[2]);
      return 2;
    }
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) {
      xcb_disconnect(c);
      return 1;
    }
    const QImage imagen = LeerVentana(c, ventana);
    xcb_disconnect(c);
    return !imagen.isNull() && imagen.save(salida, "PNG") ? 0 : 1;
  }
  qputenv("QT_QPA_PLATFORM", "xcb");
  QGuiApplication app(argc, argv);
  QScreen* pantalla = QGuiApplication::primaryScreen();
  if (!pantalla) return 1;
  return pantalla->grabWindow(0).save(salida, "PNG") ? 0 : 1;
}
