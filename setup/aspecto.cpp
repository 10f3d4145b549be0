/*
 * Helpers that set a widget's palette colours and font in place, a routine that shows
 * platform::FormBase dialogs modally, and the Fusion-based style the whole tool uses.
 */
#include "setup/aspecto.h"

#include <QProxyStyle>
#include <QStyleFactory>
#include <QWidget>

#include "platform/formbase.h"
#include "platform/fuentes.h"
#include "platform/services.h"

void PintarFondo(QWidget* w, const QColor& c) {
  QPalette p = w->palette();
  p.setColor(QPalette::Window, c);
  w->setPalette(p);
  w->setAutoFillBackground(true);
}

void ColorTexto(QWidget* w, const QColor& c) {
  QPalette p = w->palette();
  p.setColor(QPalette::WindowText, c);
  p.setColor(QPalette::Text, c);
  p.setColor(QPalette::ButtonText, c);
  w->setPalette(p);
}

void Fuente(QWidget* w, const QString& familia, int pixeles, bool negrita) {
  QFont f = w->font();
  f.setFamily(familia);
  // A size of 0 or below leaves the font's current pixel size.
  if (pixeles > 0) f.setPixelSize(pixeles);
  f.setBold(negrita);
  w->setFont(f);
}

void FuenteAyuda(QWidget* w) {
  Fuente(w, platform::CaraManuscrita, 13);
  ColorTexto(w, ColorGranateSetup);
}

void FuenteBoton(QWidget* w) {
  // Passing the current bold keeps the weight, and size 0 keeps the size, so only the family and
  // the cursor change.
  Fuente(w, platform::CaraVentanas, 0, w->font().bold());
  w->setCursor(Qt::PointingHandCursor);
}

int MostrarModal(platform::FormBase* f, QWidget* foco) {
  const int r = platform::servicios().respuestaModal(f);
  // A non-negative answer from the services is taken as the result, and the dialog is never shown
  // or centred.
  if (r >= 0) {
    f->setModalResult(r);
    return r;
  }
  f->centrar();
  if (foco) foco->setFocus();
  // Qualified so the call cannot dispatch back to a subclass ShowModal, such as TFormAviso's, that
  // itself calls MostrarModal.
  return f->platform::FormBase::ShowModal();
}

namespace {
class EstiloHints : public QProxyStyle {
 public:
  using QProxyStyle::QProxyStyle;
  int styleHint(StyleHint h, const QStyleOption* o, const QWidget* w, QStyleHintReturn* r) const override {
    if (h == SH_ToolTip_WakeUpDelay) return 0;
    return QProxyStyle::styleHint(h, o, w, r);
  }
};
}  // namespace

// Returns a new object wrapping a freshly created Fusion style; main hands it to
// QApplication::setStyle.
QStyle* EstiloConfigura() { return new EstiloHints(QStyleFactory::create(QStringLiteral("Fusion"))); }
