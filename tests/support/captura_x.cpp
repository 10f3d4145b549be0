// captura_x SALIDA.png: what the X server of $DISPLAY shows, the whole screen, as a PNG
// picture. The on-screen tests run it to see the screen as the pupil sees it.
//
// The screen is read in one request on the root window, through Qt's own X11 platform.
// xwd reads it window by window instead when the server has more than one visual (Xvfb
// has several), and puts the pieces together by colormap: a Qt window inside a window
// manager's frame, over another Qt window (they share a colormap of their own), comes out
// as the part of the lower window it hides, which the server gives as black. The screen
// itself shows the upper window as drawn.

#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>

#include <cstdio>

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: captura_x SALIDA.png\n");
    return 2;
  }
  qputenv("QT_QPA_PLATFORM", "xcb");
  QGuiApplication app(argc, argv);
  QScreen* pantalla = QGuiApplication::primaryScreen();
  if (!pantalla) return 1;
  return pantalla->grabWindow(0).save(QString::fromLocal8Bit(argv[1]), "PNG") ? 0 : 1;
}
