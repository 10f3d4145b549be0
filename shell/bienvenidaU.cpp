/*
 * Builds and fills the splash window. It holds a cover picture, a progress bar that starts at 5 of
 * 0–100, and two pairs of labels. Each pair shows one text twice, the second copy 2 pixels right
 * and down, in another colour. The constructor only lays the components out. FormCreate loads the
 * cover from the data folder, paints the background, puts the course and school texts in, and
 * centres the window on screen.
 */
#include "shell/bienvenidaU.h"

#include <QFileInfo>
#include <QLabel>
#include <QProgressBar>

#include "data/enlace.h"
#include "data/limites.h"
#include "platform/crear.h"
#include "platform/imagen.h"

// CerrarPortada in modulos.cpp deletes the splash and sets this pointer back to null; FormShow of
// the menu and CerrarPortada both check it before use.
TBienvenida* Bienvenida = nullptr;

namespace {
// Styles one label: the bold FuenteRotulos pixel font at 21 and the text colour through the
// palette's WindowText role, so each of the four labels takes one call.
void fuente(QLabel* l, TColor color) {
  l->setFont(FuentePixeles(FuenteRotulos, 21, true));
  QPalette p = l->palette();
  p.setColor(QPalette::WindowText, platform::tcolor(color));
  l->setPalette(p);
}
}  // namespace

// A fixed 662×625 window; CustomizeWindowHint with only WindowTitleHint leaves a title bar without
// the system buttons.
TBienvenida::TBienvenida() : FormBase(662, 625) {
  setObjectName(QStringLiteral("Bienvenida"));
  setWindowTitle(QStringLiteral("Sendara"));
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  crearComponentes();
}

void TBienvenida::crearComponentes() {
  using platform::crear;
  QWidget* c = cliente();
  // Scaling is on until FormCreate puts a cover in already sized to the label.
  Image1 = crear<QLabel>(c, "Image1", 80, 32, 500, 500);
  Image1->setScaledContents(true);
  Image1->setAttribute(Qt::WA_TranslucentBackground);
  // Each pair is placed almost on top of the other; FormCreate moves the second of each pair 2
  // pixels from the first.
  Label1 = crear<QLabel>(c, "Label1", 295, 335, 66, 25);
  Label11 = crear<QLabel>(c, "Label11", 295, 337, 66, 25);
  Label2 = crear<QLabel>(c, "Label2", 72, 164, 512, 24);
  Label22 = crear<QLabel>(c, "Label22", 72, 164, 512, 24);
  // The four texts show as written, centred at the top.
  for (QLabel* l : {Label1, Label11, Label2, Label22}) {
    l->setTextFormat(Qt::PlainText);
    l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  }
  ProgressBar1 = crear<QProgressBar>(c, "ProgressBar1", 224, 544, 193, 17);
  ProgressBar1->setRange(0, 100);
  ProgressBar1->setValue(5);
  ProgressBar1->setTextVisible(false);
}

// The background is painted only because autoFillBackground is on; the palette colour alone would
// not fill the client.
void TBienvenida::setColor(unsigned int color) {
  QPalette p = cliente()->palette();
  p.setColor(QPalette::Window, platform::tcolor(color));
  cliente()->setPalette(p);
  cliente()->setAutoFillBackground(true);
}

void TBienvenida::FormCreate() {
  // The file name has no extension, so the file must be named exactly this.
  const QString ruta = RutaDatos + QStringLiteral("portada");
  // All three must hold, tested in order: the file exists, the image block is reserved, and
  // loading succeeds. Otherwise Image1 stays empty and the splash shows only colour and text.
  if (QFileInfo(ruta).isFile() && ImagenPortada.reservado() && platform::CargarImagen(*ImagenPortada, ruta)) {
    // The cover fills its place: scaled here once, so the label draws it as it is.
    QImage portada = *ImagenPortada;
    // QImage copies share data, so ImagenPortada itself stays at its loaded size. For example a
    // 1000×800 cover becomes 500×500, without keeping the aspect ratio.
    if (portada.size() != Image1->size())
      portada = portada.scaled(Image1->size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    Image1->setScaledContents(false);
    Image1->setPixmap(QPixmap::fromImage(std::move(portada)));
  }

  setColor(ColorAzulClaro);

  const QString curso = QString::fromLatin1(kCurso);
  // The course labels size themselves to their text around their designed centre, so
  // the course stays on the cover's sign whatever the font.
  fuente(Label1, 0x00FFFFFF);
  Label1->setText(curso);
  // The centre is taken before adjustSize. For example x 295 and width 66 give 328; if the text
  // needs 90 pixels the label moves to x 283.
  const int centro = Label1->x() + Label1->width() / 2;
  Label1->adjustSize();
  Label1->move(centro - Label1->width() / 2, Label1->y());
  fuente(Label11, ColorRotulo);
  Label11->setText(curso);
  Label11->adjustSize();
  // Same text and same font, so after adjustSize Label11 has Label1's size; it only needs the
  // 2-pixel offset.
  Label11->move(Label1->x() + 2, Label1->y() + 2);

  fuente(Label2, 0x00FFFFFF);
  // The school name keeps its fixed 512-pixel width and is centred by its alignment, not by
  // resizing.
  Label2->setText(NombreCentro);
  fuente(Label22, ColorRotulo);
  Label22->setText(NombreCentro);
  Label22->move(Label2->x() + 2, Label2->y() + 2);

  centrar();
}
