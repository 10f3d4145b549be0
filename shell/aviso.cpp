#include "shell/aviso.h"

#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "data/enlace.h"
#include "data/programa.h"
#include "platform/crear.h"
#include "platform/services.h"

TForm4* Form4 = nullptr;

namespace {

// Buttons take "&" as a mnemonic; the captions show it as written.
QString textoBoton(QString s) { return s.replace(QLatin1Char('&'), QStringLiteral("&&")); }

// The designed layout: each label one line high, the second line and the name field
// under the first, the buttons under them.
constexpr int kAnchoCliente = 382, kAltoCliente = 144;
constexpr int kAltoLinea = 25, kArribaSegunda = 56, kArribaBotones = 100;

// The height a label needs: one line while its text fits its width; else the text wraps
// at its blanks and the label takes the lines it needs.
int altoNecesario(QLabel* l) {
  const QFontMetrics fm(l->font());
  bool cabe = true;
  for (const QString& linea : l->text().split(QLatin1Char('\n')))
    cabe = cabe && fm.horizontalAdvance(linea) <= l->width();
  l->setWordWrap(!cabe);
  if (cabe) return kAltoLinea;
  return qMax(kAltoLinea, fm.boundingRect(QRect(0, 0, l->width(), 1000), Qt::TextWordWrap, l->text()).height() + 4);
}

// A question longer than its line goes on over more lines; what stands under it, and the
// window's foot, move down as much.
void ajustarPreguntaLarga(TForm4* f) {
  int bajada = altoNecesario(f->LabelNombre) - kAltoLinea;
  f->LabelNombre->resize(f->LabelNombre->width(), kAltoLinea + bajada);
  f->LabelNombre2->move(f->LabelNombre2->x(), kArribaSegunda + bajada);
  f->EditNombre->move(f->EditNombre->x(), kArribaSegunda + bajada);
  if (platform::FormBase::visibleFlag(f->LabelNombre2)) {
    const int alto = altoNecesario(f->LabelNombre2);
    f->LabelNombre2->resize(f->LabelNombre2->width(), alto);
    bajada += alto - kAltoLinea;
  }
  for (QPushButton* b : {f->ShadowSi, f->ShadowNo}) b->move(b->x(), kArribaBotones + bajada);
  if (f->cliente()->height() != kAltoCliente + bajada) f->setTamanoCliente(kAnchoCliente, kAltoCliente + bajada);
}

// The designed layout back.
void plegarPreguntaLarga(TForm4* f) {
  for (QLabel* l : {f->LabelNombre, f->LabelNombre2}) {
    l->setWordWrap(false);
    l->resize(l->width(), kAltoLinea);
  }
  f->LabelNombre2->move(f->LabelNombre2->x(), kArribaSegunda);
  f->EditNombre->move(f->EditNombre->x(), kArribaSegunda);
  for (QPushButton* b : {f->ShadowSi, f->ShadowNo}) b->move(b->x(), kArribaBotones);
  if (f->cliente()->height() != kAltoCliente) f->setTamanoCliente(kAnchoCliente, kAltoCliente);
}

}  // namespace

TForm4::TForm4() : FormBase(382, 144) {
  setObjectName(QStringLiteral("Form4"));
  // Dialog border with only the system menu (and its close box).
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint);
  crearComponentes();
  conectar();
}

void TForm4::crearComponentes() {
  using platform::crear;
  QWidget* c = cliente();
  // The labels reach the right edge of the window, which clips a longer text.
  LabelNombre = crear<QLabel>(c, "LabelNombre", 40, 24, 342, 25);
  {
    QFont f = LabelNombre->font();
    f.setPixelSize(15);
    f.setBold(true);
    LabelNombre->setFont(f);
    QPalette p = LabelNombre->palette();
    p.setColor(QPalette::WindowText, Qt::black);
    LabelNombre->setPalette(p);
  }
  LabelNombre2 = crear<QLabel>(c, "LabelNombre2", 40, 56, 342, 25);
  LabelNombre2->hide();
  // Both labels show their text as written, from the top left.
  for (QLabel* l : {LabelNombre, LabelNombre2}) {
    l->setTextFormat(Qt::PlainText);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  }

  EditNombre = crear<QLineEdit>(c, "EditNombre", 40, 56, 213, 25);
  EditNombre->hide();

  ShadowSi = crear<QPushButton>(c, "ShadowSi", 40, 100, 89, 33);
  ShadowSi->setDefault(true);
  ShadowNo = crear<QPushButton>(c, "ShadowNo", 168, 100, 89, 33);

  setDefaultButton(ShadowSi);
  setCancelButton(ShadowNo);
}

void TForm4::conectar() {
  connect(ShadowSi, &QPushButton::clicked, this, [this] { ShadowSiClick(ShadowSi); });
  connect(ShadowNo, &QPushButton::clicked, this, [this] { ShadowNoClick(ShadowNo); });
}

void TForm4::FormCreate() {
  QPalette p = cliente()->palette();
  p.setColor(QPalette::Window, platform::tcolor(ColorCrema));
  cliente()->setPalette(p);
  cliente()->setAutoFillBackground(true);

  for (QWidget* w : {static_cast<QWidget*>(ShadowSi), static_cast<QWidget*>(ShadowNo),
                     static_cast<QWidget*>(LabelNombre), static_cast<QWidget*>(LabelNombre2),
                     static_cast<QWidget*>(EditNombre)})
    PonerLetra(w, {.familia = FuenteRotulos});

  setWindowTitle(NombreCentro);
  ShadowSi->setText(textoBoton(txt[141]));
  ShadowNo->setText(textoBoton(txt[140]));
  centrar();
}

void TForm4::ShadowSiClick(QObject*) { setModalResult(platform::mrYes); }

void TForm4::ShadowNoClick(QObject*) { setModalResult(platform::mrCancel); }

void TForm4::FormClose(platform::CloseAction&) {
  EditNombre->hide();
  LabelNombre2->hide();
  // Both labels show their text as written, from the top left.
  for (QLabel* l : {LabelNombre, LabelNombre2}) {
    l->setTextFormat(Qt::PlainText);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  }
  plegarPreguntaLarga(this);
  ShadowNo->show();
}

int TForm4::ShowModal() {
  ajustarPreguntaLarga(this);
  platform::Services& s = platform::servicios();
  int r = s.respuestaModal(this);
  if (r < 0) {
    centrar();
    if (visibleFlag(EditNombre))
      EditNombre->setFocus();
    else
      ShadowSi->setFocus();
    r = FormBase::ShowModal();
  } else {
    QString texto;
    if (visibleFlag(EditNombre) && s.textoModal(this, texto)) EditNombre->setText(texto);
    setModalResult(r);
  }
  // The plain layout after every closing, whatever the answer and however it came.
  platform::CloseAction accion = platform::CloseAction::caHide;
  FormClose(accion);
  return r;
}

int TForm4::preguntaSalir() {
  LabelNombre->setText(txt[49]);
  EditNombre->hide();
  return ShowModal();
}

int TForm4::preguntaSiNo(const QString& pregunta, const QString& segundaLinea) {
  // A question written on two lines shows its second line under the first.
  const qsizetype salto = pregunta.indexOf(QLatin1Char('\n'));
  if (salto >= 0 && segundaLinea.isEmpty()) return preguntaSiNo(pregunta.left(salto), pregunta.mid(salto + 1));
  LabelNombre->setText(pregunta);
  EditNombre->hide();
  if (!segundaLinea.isEmpty()) {
    LabelNombre2->setText(segundaLinea);
    LabelNombre2->show();
  }
  return ShowModal();
}

// The name prompt's loop: the field shown before every showing (a closing hides it),
// the name stored after every yes, until a yes comes with a name.
bool TForm4::bucleNombre(QString& destino, int capacidadBytes) {
  do {
    EditNombre->show();
    if (ShowModal() != platform::mrYes) return false;
    const QString texto = EditNombre->text();
    destino = capacidadBytes > 0 ? platform::CortarBytes(texto, capacidadBytes) : texto;
  } while (destino.isEmpty());
  return true;
}

bool TForm4::pedirNombreAlumno(bool siempre) {
  if (!siempre && !NombreAlumno.isEmpty()) return true;
  LabelNombre->setText(txt[339]);
  EditNombre->clear();
  return bucleNombre(NombreAlumno, kBytesNombreAlumno);
}

bool TForm4::pedirNombreConsejo() {
  LabelNombre->setText(txt[339]);
  EditNombre->setText(NombreConsejo);
  return bucleNombre(NombreConsejo, 0);
}
