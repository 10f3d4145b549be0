// The degree-structure animation of the degrees window: a diagram of boxes (degree,
// master, doctorate, work, the certificate of those who leave) on PanelGradosT whose
// white covers slide away one step at a time while each step's sentence is typed out.

#include <QFontMetrics>
#include <QPainter>
#include <QPushButton>

#include "data/enlace_aspecto.h"
#include "degrees/grados.h"
#include "platform/crear.h"
#include "platform/label.h"
#include "platform/panel.h"
#include "platform/picturebox.h"
#include "platform/shape.h"
#include "platform/timer.h"

using platform::crear;
using platform::tcolor;

namespace {

enum class Sentido { Derecha, Abajo };

// An arrow picture filling w x h, pointing right or down.
QImage flecha(int w, int h, Sentido sentido) {
  QImage img(w, h, QImage::Format_ARGB32);
  img.fill(Qt::transparent);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setPen(Qt::NoPen);
  p.setBrush(tcolor(ColorMarino));
  if (sentido == Sentido::Derecha) {
    const double cy = h / 2.0, punta = qMin(w, h * 3 / 2);
    p.drawRect(QRectF(0, cy - h / 6.0, w - punta + 1, h / 3.0));
    p.drawPolygon(QPolygonF({{w - punta, 0}, {double(w), cy}, {w - punta, double(h)}}));
  } else {
    const double cx = w / 2.0, punta = qMin(h, w * 3 / 2);
    p.drawRect(QRectF(cx - w / 6.0, 0, w / 3.0, h - punta + 1));
    p.drawPolygon(QPolygonF({{0, h - punta}, {cx, double(h)}, {double(w), h - punta}}));
  }
  return img;
}

// The arrow of the next-step button.
QIcon iconoAvanzar() { return QIcon(QPixmap::fromImage(flecha(40, 24, Sentido::Derecha))); }

void anchoCero(platform::Panel* cortina) { cortina->resize(0, cortina->height()); }

// The width a sentence stops growing at, after a step of 2: its last pixel stays as far
// from the panel's right border (609 wide) as its first is from the left one (22).
constexpr int kAnchoFrase = 564;
constexpr int kPuntosFrase = 10;

// The sentence's font: regular running text, a point smaller at a time (down to 7) until
// the sentence fits the width it grows to.
QFont letraDeFrase(QFont f, const QString& frase) {
  f.setBold(false);
  f.setPointSize(kPuntosFrase);
  while (f.pointSize() > 7 && QFontMetrics(f).horizontalAdvance(frase) > kAnchoFrase + 2)
    f.setPointSize(f.pointSize() - 1);
  return f;
}

}  // namespace

void TForm1::crearAnimacion() {
  using namespace platform;
  ImageGrados = crear<PictureBox>(PanelGradosT, "ImageGrados", 0, 0, 1024, 768);
  ImageGrados->lower();
  QWidget* g = PanelGrado;
  LabelG0 = crear<Label>(g, "LabelG0", 22, 16, 565, 30);
  LabelG0->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
  // The boxes and the texts on them.
  auto caja = [&](const char* nombre, int x, int y, int w, int h) {
    auto* s = crear<Shape>(g, nombre, x, y, w, h);
    s->setRounded(true);
    s->setHatched(true);
    return s;
  };
  auto rotulo = [&](const char* nombre, int x, int y, int w, int h) {
    auto* l = crear<Label>(g, nombre, x, y, w, h);
    l->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    l->setTransparent(true);
    return l;
  };
  Shape1 = caja("Shape1", 18, 78, 160, 194);
  LabelG1 = rotulo("LabelG1", 24, 110, 148, 26);
  LabelG2 = rotulo("LabelG2", 24, 160, 148, 20);
  LabelG3 = rotulo("LabelG3", 24, 200, 148, 20);
  ImageG4 = crear<PictureBox>(g, "ImageG4", 194, 86, 338, 24);
  ImageG4->setPicture(flecha(338, 24, Sentido::Derecha));
  Shape5 = caja("Shape5", 541, 82, 38, 258);
  LabelGT = rotulo("LabelGT", 543, 92, 34, 238);
  LabelGT->setWordWrap(true);
  ImageG3 = crear<PictureBox>(g, "ImageG3", 188, 160, 22, 20);
  ImageG3->setPicture(flecha(22, 20, Sentido::Derecha));
  Shape2 = caja("Shape2", 212, 124, 150, 110);
  LabelG8 = rotulo("LabelG8", 218, 134, 138, 24);
  LabelG11 = rotulo("LabelG11", 218, 166, 138, 20);
  LabelG12 = rotulo("LabelG12", 218, 198, 138, 20);
  ImageG7 = crear<PictureBox>(g, "ImageG7", 372, 184, 26, 20);
  ImageG7->setPicture(flecha(26, 20, Sentido::Derecha));
  Shape4 = caja("Shape4", 400, 170, 132, 50);
  LabelG10 = rotulo("LabelG10", 404, 184, 124, 22);
  ImageG2 = crear<PictureBox>(g, "ImageG2", 190, 253, 96, 20);
  ImageG2->setPicture(flecha(96, 20, Sentido::Derecha));
  Shape3 = caja("Shape3", 290, 248, 150, 30);
  LabelG5 = rotulo("LabelG5", 294, 252, 142, 22);
  ImageG5 = crear<PictureBox>(g, "ImageG5", 444, 253, 86, 20);
  ImageG5->setPicture(flecha(86, 20, Sentido::Derecha));
  LabelG9 = crear<Label>(g, "LabelG9", 44, 284, 160, 18);
  LabelG9->setTransparent(true);
  ImageG8 = crear<PictureBox>(g, "ImageG8", 210, 283, 20, 22);
  ImageG8->setPicture(flecha(20, 22, Sentido::Abajo));
  Shape6 = caja("Shape6", 44, 306, 350, 62);
  LabelG4->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
  LabelG4->setTransparent(true);
  LabelG7 = rotulo("LabelG7", 60, 342, 300, 18);
  // LabelG4 was made with the panel; it goes over its box.
  LabelG4->raise();
  LabelG7->raise();

  // The covers, over everything they hide.
  PanelMueve1 = crear<Panel>(g, "PanelMueve1", 10, 70, 174, 209);
  panelmueve2 = crear<Panel>(g, "panelmueve2", 190, 78, 345, 41);
  Panelmueve3 = crear<Panel>(g, "Panelmueve3", 537, 78, 45, 265);
  Panelmueve4 = crear<Panel>(g, "Panelmueve4", 186, 118, 181, 121);
  Panelmueve5 = crear<Panel>(g, "Panelmueve5", 370, 166, 165, 57);
  Panelmueve6 = crear<Panel>(g, "Panelmueve6", 187, 245, 345, 36);
  Panelmueve7 = crear<Panel>(g, "Panelmueve7", 38, 282, 361, 89);
  for (Panel* c : {PanelMueve1, panelmueve2, Panelmueve3, Panelmueve4, Panelmueve5, Panelmueve6, Panelmueve7})
    c->setBevel(false);

  LabelGTexto = crear<Label>(g, "LabelGTexto", 22, 390, 0, 18);
  LabelGTexto->setTransparent(true);
  BotAvanza = crear<QPushButton>(g, "BotAvanza", 22, 424, 60, 40);
  BotAvanza->setIcon(iconoAvanzar());
  BotAvanza->setIconSize(QSize(40, 24));
  LabelG6 = crear<Label>(g, "LabelG6", 92, 434, 240, 20);
  LabelG6->setTransparent(true);
  BotAcabarG = crear<QPushButton>(g, "BotAcabarG", 470, 428, 117, 34);
}

void TForm1::conectarAnimacion() {
  connect(botinfo1, &QAbstractButton::clicked, this, [this] { botinfo1Click(botinfo1); });
  connect(BotAvanza, &QAbstractButton::clicked, this, [this] { BotAvanzaClick(BotAvanza); });
  connect(BotAcabarG, &QAbstractButton::clicked, this, [this] { BotAcabarGClick(BotAcabarG); });
  Timergrado->OnTimer = [this] { TimergradoTimer(Timergrado); };
  Timerfrase->OnTimer = [this] { TimerfraseTimer(Timerfrase); };
}

void TForm1::botinfo1Click(QObject*) {
  PanelGradosT->setGeometry(Panelinicio->rect());
  PanelGradosT->show();
  PanelGradosT->raise();
  ImageGrados->setGeometry(PanelGradosT->rect());
  ImageGrados->setPicture(QImage(ImageGrados->size(), QImage::Format_RGB32));
  DegradadoVertical(ImageGrados->canvas(), ImageGrados->rect(), ColorBlanco, ColorVerdeOscuro);
  // The diagram's sheet and its covers are white.
  PanelGrado->setColor(tcolor(ColorBlanco));
  for (platform::Panel* c : {PanelMueve1, panelmueve2, Panelmueve3, Panelmueve4, Panelmueve5, Panelmueve6, Panelmueve7})
    c->setColor(tcolor(ColorBlanco));
  for (platform::Shape* s : {Shape1, Shape2, Shape3, Shape4, Shape5, Shape6}) {
    s->setBrushColor(tcolor(ColorAmarillo));
    s->setPenColor(tcolor(ColorMarino));
  }
  PanelMenu2->hide();
  BotAvanza->setEnabled(true);

  const QString b = QStringLiteral(" ");
  LabelG0->setCaption(txt[502]);
  LabelG1->setCaption(txt[522]);
  LabelG2->setCaption(txt[670] + b + txt[664]);
  LabelG3->setCaption(txt[667] + b + txt[665]);
  LabelG8->setCaption(txt[551]);
  LabelG11->setCaption(txt[668] + b + txt[664]);
  LabelG12->setCaption(txt[669] + b + txt[665]);
  LabelG5->setCaption(txt[550]);
  LabelG10->setCaption(txt[550]);
  // The work column is narrow: one letter a line.
  LabelGT->setCaption(QStringList(txt[671].split(QString(), Qt::SkipEmptyParts)).join(QLatin1Char('\n')));
  LabelG9->setCaption(txt[485]);
  LabelG4->setCaption(txt[552]);
  LabelG7->setCaption(txt[666] + b + txt[665]);
  LabelG6->setCaption(txt[466]);
  BotAcabarG->setText(txt[222]);
  PonerLetra(LabelG0, {.puntos = 14});

  PasoAnimacion = 0;
  LabelGTexto->setCaption(txt[539]);
  Timergrado->setEnabled(true);
}

void TForm1::TimergradoTimer(QObject*) {
  // Per step: the covers removed at once, the cover that slides (none in the last step),
  // whether it slides or only moves, and the sentence's caption lines.
  struct Paso {
    std::initializer_list<platform::Panel*> quitadas;
    platform::Panel* cortina;
    bool encoger;
    int frase1, frase2;
  };
  const Paso pasos[] = {
      {{}, PanelMueve1, false, 539, 0},
      {{}, PanelMueve1, false, 540, 0},
      {{}, PanelMueve1, false, 541, 542},
      {{}, PanelMueve1, true, 543, 0},
      {{PanelMueve1, panelmueve2}, Panelmueve3, true, 544, 0},
      {{Panelmueve3}, Panelmueve4, true, 545, 0},
      {{Panelmueve4}, Panelmueve5, true, 546, 0},
      {{Panelmueve5}, Panelmueve6, true, 547, 0},
      {{Panelmueve6}, Panelmueve7, true, 548, 549},
      {{Panelmueve7}, nullptr, false, 0, 0},
  };
  if (PasoAnimacion < 0 || PasoAnimacion >= static_cast<int>(std::size(pasos))) return;
  const Paso& p = pasos[PasoAnimacion];
  for (platform::Panel* c : p.quitadas) anchoCero(c);
  if (!p.cortina) {
    // The whole diagram is uncovered; the arrow has nothing left to show.
    BotAvanza->setEnabled(false);
    return;
  }
  AnimarCortina(p.encoger, p.cortina, p.frase2 ? txt[p.frase1] + QStringLiteral(" ") + txt[p.frase2] : txt[p.frase1]);
}

void TForm1::AnimarCortina(bool encoger, platform::Panel* cortina, const QString& texto) {
  if (!encoger || cortina->width() == 0) {
    Timergrado->setEnabled(false);
    LabelGTexto->setFont(letraDeFrase(LabelGTexto->font(), texto));
    LabelGTexto->setCaption(texto);
    LabelGTexto->resize(0, LabelGTexto->height());
    Timerfrase->setEnabled(true);
  }
  // The cover slides off to the right: its right edge stays put.
  const int d = qMin(PasoAnimacion == 7 ? 3 : 1, cortina->width());
  cortina->setGeometry(cortina->x() + d, cortina->y(), cortina->width() - d, cortina->height());
}

void TForm1::TimerfraseTimer(QObject*) {
  LabelGTexto->resize(LabelGTexto->width() + 2, LabelGTexto->height());
  if (LabelGTexto->width() > kAnchoFrase) Timerfrase->setEnabled(false);
}

void TForm1::BotAvanzaClick(QObject*) {
  Timergrado->setEnabled(true);
  ++PasoAnimacion;
}

void TForm1::BotAcabarGClick(QObject*) {
  PanelGradosT->hide();
  BotAvanza->setEnabled(true);
}
