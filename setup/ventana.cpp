/*
 * A general notice dialog. ShowNotice writes the text into the read-only box explica and waits
 * through MostrarModal for Si, or for Si or No, returning true only on Si. Panel1 and its four
 * labels sit in the same rectangle as explica; ShowNotice hides the panel, so only one of the two
 * shows at a time. The global FormVentana must be built before ShowNotice is called.
 */
#include "setup/ventana.h"

#include <QLabel>
#include <QPushButton>
#include <QTextEdit>

#include "platform/crear.h"
#include "platform/label.h"
#include "platform/panel.h"
#include "platform/services.h"
#include "setup/aspecto.h"

TFormVentana* FormVentana = nullptr;

TFormVentana::TFormVentana() : FormBase(505, 396) {
  setObjectName(QStringLiteral("FormVentana"));
  // Only the minimise icon on the border.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint);
  crearComponentes();
  conectar();
}

void TFormVentana::crearComponentes() {
  using platform::crear;
  QWidget* c = cliente();
  ShadowSi = crear<QPushButton>(c, "ShadowSi", 112, 220, 89, 33);
  ShadowSi->setText(QStringLiteral("Si"));
  ShadowSi->setDefault(true);
  ShadowNo = crear<QPushButton>(c, "ShadowNo", 280, 220, 89, 33);
  ShadowNo->setText(QStringLiteral("No"));
  explica = crear<QTextEdit>(c, "explica", 40, 16, 385, 193);
  explica->setReadOnly(true);
  explica->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  explica->hide();
  Panel1 = crear<platform::Panel>(c, "Panel1", 40, 16, 385, 193);
  l0 = crear<QLabel>(Panel1, "l0", 8, 8, 360, 20);
  l1 = crear<QLabel>(Panel1, "l1", 8, 40, 360, 20);
  l2 = crear<QLabel>(Panel1, "l2", 8, 72, 360, 20);
  l3 = crear<QLabel>(Panel1, "l3", 8, 104, 360, 20);
  for (QLabel* l : {l0, l1, l2, l3}) l->hide();
  setDefaultButton(ShadowSi);
  setCancelButton(ShadowNo);
}

void TFormVentana::conectar() {
  connect(ShadowSi, &QPushButton::clicked, this, [this] { ShadowSiClick(ShadowSi); });
  connect(ShadowNo, &QPushButton::clicked, this, [this] { ShadowNoClick(ShadowNo); });
}

void TFormVentana::FormCreate() {
  PintarFondo(cliente(), QColor(196, 255, 212));
  setWindowTitle(QStringLiteral("Sendara"));
  FuenteAyuda(explica);
  for (QWidget* w : {static_cast<QWidget*>(ShadowSi), static_cast<QWidget*>(ShadowNo)}) FuenteBoton(w);
  centrar();
}

void TFormVentana::ShadowSiClick(QObject*) { setModalResult(platform::mrOk); }
void TFormVentana::ShadowNoClick(QObject*) { setModalResult(platform::mrCancel); }

// The focus starts on Si.
int TFormVentana::ShowModal() { return MostrarModal(this, ShadowSi); }

// The form is reused: the box is cleared and No's visibility is set again on every call.
bool ShowNotice(const QString& texto, bool conNo) {
  FormVentana->Panel1->hide();
  FormVentana->explica->show();
  FormVentana->explica->clear();
  // The text's carriage returns break it into lines.
  QString t = texto;
  // CRLF pairs go first so each becomes one break: "a\r\nb" gives "a\nb", not "a\n\nb".
  t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  FormVentana->explica->setPlainText(t);
  FormVentana->ShadowNo->setVisible(conNo);
  FormVentana->bringToFront();
  // Any result other than mrOk, including an answer given by the services, counts as No.
  return FormVentana->ShowModal() == platform::mrOk;
}
