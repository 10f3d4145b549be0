// The arts studies of the degrees window: the four kinds' readers on PanelMenu4 and the
// three page buttons (introduction, specialities or categories, schools by place).

#include <QPushButton>

#include "data/enlace_artes.h"
#include "degrees/grados.h"
#include "platform/label.h"
#include "platform/panel.h"

void TForm1::conectarArtes() {
  connect(BotArtesPlas, &QAbstractButton::clicked, this, [this] { BotArtesPlasClick(BotArtesPlas); });
  connect(BotMusica, &QAbstractButton::clicked, this, [this] { BotMusicaClick(BotMusica); });
  connect(BotDanza, &QAbstractButton::clicked, this, [this] { BotDanzaClick(BotDanza); });
  connect(BotDramatico, &QAbstractButton::clicked, this, [this] { BotDramaticoClick(BotDramatico); });
  connect(BotArtesTit, &QAbstractButton::clicked, this, [this] { BotArtesTitClick(BotArtesTit); });
  connect(BotArtesEsp, &QAbstractButton::clicked, this, [this] { BotArtesEspClick(BotArtesEsp); });
  connect(BotArtesLug, &QAbstractButton::clicked, this, [this] { BotArtesLugClick(BotArtesLug); });
}

void TForm1::listarEnSel(const QStringList& lineas) {
  ListSel->clear();
  for (const QString& l : lineas) ListSel->addItem(l);
  ListSel->setTopIndex(0);
}

// The arts view of one kind: its flags, its page area with the three page buttons, its
// file in LineasTrabajo and its introduction in ListSel.
void TForm1::mostrarArte(TipoArte tipo, int caption) {
  VistaArtes = 1;
  VistaArtesPlasticas = tipo == TipoArte::Plasticas ? 1 : 0;
  VistaMusica = tipo == TipoArte::Musica ? 1 : 0;
  VistaDanza = tipo == TipoArte::Danza ? 1 : 0;
  VistaDramatico = tipo == TipoArte::Dramatico ? 1 : 0;
  if (tipo == TipoArte::Plasticas) {
    UltimaCategoriaArtes = kCategoriasPlasticas - 1;
    VistaDeportes = VistaCarrera = VistaDobles = 0;
  }
  PanelMenu->hide();
  PanelMenu4->hide();
  // The page's title strip stays away until a category or a region names the page.
  PanelSelTit->setCaption(QString());
  PanelSelTit->hide();
  for (QWidget* w : std::initializer_list<QWidget*>{PanelSel, ListSel, BotRetroceder, BotImprimirN, BotArtesTit,
                                                    BotArtesEsp, BotArtesLug, PanelCarSel})
    w->show();
  PanelCarSel->setCaption(txt[caption]);
  LeerArte(tipo, RutaDatos + CarpetaIdioma);
  listarEnSel(IntroduccionArte(LineasDeArte(tipo)));
}

void TForm1::BotArtesPlasClick(QObject*) { mostrarArte(TipoArte::Plasticas, 529); }
void TForm1::BotMusicaClick(QObject*) { mostrarArte(TipoArte::Musica, 530); }
void TForm1::BotDanzaClick(QObject*) { mostrarArte(TipoArte::Danza, 531); }
void TForm1::BotDramaticoClick(QObject*) { mostrarArte(TipoArte::Dramatico, 532); }

void TForm1::BotArtesTitClick(QObject*) {
  ListSel->setCursor(Qt::ForbiddenCursor);
  listarEnSel(IntroduccionArte(LineasDeArte(ArteEnVista())));
}

void TForm1::BotArtesEspClick(QObject*) {
  ListSel->setCursor(Qt::ForbiddenCursor);
  const TipoArte tipo = ArteEnVista();
  const int n = LineasDeArte(tipo);
  if (tipo == TipoArte::Plasticas) {
    // The categories go to ListComunidad; ListSel keeps the introduction.
    ListComunidad->show();
    ListComunidad->clear();
    for (const QString& c : CategoriasPlasticas(n)) ListComunidad->addItem(c);
    return;
  }
  listarEnSel(EspecialidadesArte(n));
}

void TForm1::BotArtesLugClick(QObject*) {
  const TipoArte tipo = ArteEnVista();
  if (tipo == TipoArte::Plasticas) {
    // The schools of a region are listed by a click on the region map.
    ListComunidad->hide();
    PanelMenu->hide();
    for (QWidget* w : std::initializer_list<QWidget*>{PanelEstrellas, PanelSel, ListSel, BotRetroceder}) w->show();
    PanelSelTit->setVisible(!PanelSelTit->caption().isEmpty());
    ListSel->setCursor(Qt::ForbiddenCursor);
    return;
  }
  const QStringList lineas = LugaresArte(tipo, LineasDeArte(tipo));
  for (int k = 0; k < lineas.size(); ++k) (*LineasLista)[k + 1] = lineas[k];
  if (ModoImpresion) {
    // The printout's places section: only drama builds it here.
    for (const QString& l : lineas)
      if (!AnadirLineaImpresion(*BufferImpresion, LineasImpresion, l)) break;
    return;
  }
  listarEnSel(lineas);
  // The rows are links: the hand pointer, the hint, and a double click on an address.
  ListSel->setCursor(Qt::PointingHandCursor);
}
