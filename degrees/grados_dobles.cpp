// The module menu's entries besides the degree finder and the map: the double-degree
// menu, the masters page, the sports and other-studies list with an other study's
// subjects, the information drop-down's web and statistics buttons, and the pointer
// rules that close the drop-down panels. Also where the region list's and these
// entries' handlers are connected.

#include <QEvent>
#include <QLineEdit>
#include <QPushButton>
#include <functional>

#include "data/enlace_impresion.h"
#include "degrees/est_grados.h"
#include "degrees/grados.h"
#include "platform/app.h"
#include "platform/enlaceweb.h"
#include "platform/label.h"
#include "platform/panel.h"
#include "platform/picturebox.h"
#include "platform/services.h"

namespace {

// Runs an action whenever the pointer moves over a control (its mouse-move event).
class AlMoverPuntero : public QObject {
 public:
  AlMoverPuntero(QObject* control, std::function<void()> accion) : QObject(control), accion_(std::move(accion)) {
    control->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::MouseMove || e->type() == QEvent::HoverMove) accion_();
    return false;
  }

 private:
  std::function<void()> accion_;
};

// The lines of a printout after its title line 0: the "-" lines printed bold. Returns
// the last line written.
int LlenarImpresion(const QString& titulo, const QStringList& lineas) {
  (*BufferImpresion)[0] = titulo;
  int n = 0;
  NumLineasNegrita = 0;
  for (const QString& l : lineas) {
    if (!AnadirLineaImpresion(*BufferImpresion, n, l)) break;
    if (l.startsWith(QLatin1Char('-'))) MarcarNegrita(n);
  }
  return n;
}

}  // namespace

void TForm1::conectarListasYMenu() {
  connect(ListComunidad, &platform::ListBox::clicked, this, [this] { ListComunidadClick(ListComunidad); });
  ListComunidad->OnDrawItem = [this](int i, const QRect& r, platform::EstadoItem e) { ListComunidadDrawItem(i, r, e); };
  connect(BotMenuDobles, &QAbstractButton::clicked, this, [this] { BotMenuDoblesClick(BotMenuDobles); });
  connect(BotMaster, &QAbstractButton::clicked, this, [this] { BotMasterClick(BotMaster); });
  connect(LabelMaster2, &platform::Label::mouseReleased, this, [this] { LabelMaster2MouseUp(LabelMaster2); });
  connect(BotMenuDepor, &QAbstractButton::clicked, this, [this] { BotMenuDeporClick(BotMenuDepor); });
  connect(botinfo2, &QAbstractButton::clicked, this, [this] { botinfo2Click(botinfo2); });
  connect(botinfo3, &QAbstractButton::clicked, this, [this] { botinfo3Click(botinfo3); });
  connect(ButEstadisticas, &QAbstractButton::clicked, this, [this] { ButEstadisticasClick(ButEstadisticas); });
  new AlMoverPuntero(BotMenuUni, [this] { BotMenuUniMouseMove(BotMenuUni); });
  connect(PanelMenu2, &platform::Panel::mouseMoved, this, [this] { PanelMenu2MouseMove(PanelMenu2); });
  connect(degradeini, &platform::PictureBox::mouseMoved, this, [this] { degradeIniMouseMove(degradeini); });
  connect(EditBusTit, &QLineEdit::returnPressed, this, [this] { EditBusTitKeyDown(EditBusTit, Qt::Key_Return); });
  connect(BitBusTit, &QAbstractButton::clicked, this, [this] { BitBusTitClick(BitBusTit); });
}

// ---------------------------------------------------------------------------
// Double degrees
// ---------------------------------------------------------------------------

void TForm1::BotMenuDoblesClick(QObject*) {
  PanelMenu2->hide();
  VistaDeportes = 0;
  VistaArtesPlasticas = 0;
  VistaDobles = 1;
  const QVector<FilaDobles> filas = MenuDobles();
  EnUsoFPS = 0;
  PanelMenu->hide();
  PanelSelTit->show();
  PanelSelTit->setCaption(txt[242]);
  PanelSel->show();
  BotRetroceder->show();
  ListComunidad->clear();
  ListComunidad->show();
  FilaADoble.vaciar();
  for (int r = 1; r <= qMin<int>(filas.size(), kMaxFilasDobles); ++r) {
    ListComunidad->addItem(filas[r - 1].texto);
    FilaADoble[r] = filas[r - 1].carrera;
  }
  VistaCarrera = 1;
}

// ---------------------------------------------------------------------------
// Masters page
// ---------------------------------------------------------------------------

void TForm1::BotMasterClick(QObject*) {
  VistaMaster = 1;
  PanelMenu->hide();
  PanelMenu2->hide();
  PanelSel->show();
  LabelMaster->show();
  LabelMaster2->show();
  LabelMaster2->setHint(QStringLiteral("Clic~Clic - ") + txt[174]);
  PanelSelTit->show();
  PanelSelTit->setCaption(txt[551]);
  RichSalidas->move(RichSalidas->x(), LabelMaster2->y() + LabelMaster2->height() + 5);
  RichSalidas->show();
  RichSalidas->setFocus();

  const QString ruta = RutaDatos + CarpetaIdioma + QStringLiteral("master.txt");
  const PaginaMaster pagina = LeerMaster(ruta);
  RichSalidas->clearLines();
  RichSalidas->setFontSize(10);
  if (!pagina.leida) {
    platform::servicios().mensaje(QStringLiteral("Faltan ficheros (") + ruta +
                                  QStringLiteral("). Vuelva a instalar el programa"));
  }
  RichSalidas->setUpdatesEnabled(false);
  for (const QString& l : pagina.lineas) RichSalidas->addLine(l);
  RichSalidas->setUpdatesEnabled(true);
  RichSalidas->setSelStart(0);

  // An empty page prints nothing.
  if (ModoImpresion && !pagina.lineas.isEmpty()) {
    LineasImpresion = LlenarImpresion(txt[551], pagina.lineas);
    Imprimir(Impreso::Columna(*BufferImpresion, LineasImpresion, true, 10));
  }
  ModoImpresion = 0;
  BotRetroceder->show();
  BotImprimir->show();
}

void TForm1::LabelMaster2MouseUp(QObject*) { platform::AbrirDireccionWeb(LabelMaster2->caption()); }

// ---------------------------------------------------------------------------
// Sports and other studies
// ---------------------------------------------------------------------------

void TForm1::BotMenuDeporClick(QObject*) {
  VistaDeportes = 1;
  VistaArtesPlasticas = 0;
  VistaCarrera = 0;
  VistaDobles = 0;
  PanelMenu->hide();
  // The page panel and its title bar come with a study's page (filaDeOtros), as a
  // degree's page brings them: until a row is chosen an empty panel would only puzzle.
  PanelSel->hide();
  PanelSelTit->hide();
  PanelSelTit->setCaption(QString());
  ListSel->clear();
  ListSel->show();
  ListComunidad->clear();
  ListComunidad->show();
  BotRetroceder->show();
  for (int i = 1; i <= qMin(NumOtrosEstudios, kMaxLineas); ++i) ListComunidad->addItem((*OtrosEstudios)[i]);
}

void TForm1::ImprimirLista(int imprimir) {
  const QStringList lineas = BloqueOtroEstudio(CarreraActual);
  if (imprimir) {
    if (lineas.isEmpty()) return;
    const int n = LlenarImpresion(txt[290] + QStringLiteral(": ") + (*OtrosEstudios)[CarreraActual], lineas);
    Imprimir(Impreso::Columna(*BufferImpresion, n, true, 10));
    return;
  }
  ListSel->show();
  ListSel->clear();
  for (const QString& l : lineas) ListSel->addItem(l);
  ListSel->setTopIndex(0);
}

// ---------------------------------------------------------------------------
// Information drop-down
// ---------------------------------------------------------------------------

void TForm1::botinfo2Click(QObject*) { platform::AbrirDireccionWeb(UrlAccesoUniversidad()); }

void TForm1::botinfo3Click(QObject*) { platform::AbrirDireccionWeb(UrlBecas()); }

void TForm1::ButEstadisticasClick(QObject*) {
  if (!FormEstGra) return;
  hide();
  platform::App::instancia().mostrar(FormEstGra);
}

// ---------------------------------------------------------------------------
// Pointer over the menu: the drop-down panels close
// ---------------------------------------------------------------------------

void TForm1::PanelMenu2MouseMove(QObject*) {
  PanelMenu2->show();
  PanelMenu4->hide();
}

void TForm1::BotMenuUniMouseMove(QObject*) {
  PanelMenu2->hide();
  PanelMenu4->hide();
}

void TForm1::degradeIniMouseMove(QObject*) {
  PanelMenu2->hide();
  PanelMenu4->hide();
  PanelMapa->hide();
}
