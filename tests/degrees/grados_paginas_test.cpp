// The pages of one degree in the degrees window (universities, requirements and its
// service to the titles catalogue, profile, double degrees) and the cut-off marks and
// weighting window, over the small data folder.

#include <gtest/gtest.h>

#include <QDir>
#include <QPushButton>

#include "data/enlace.h"
#include "degrees/grados.h"
#include "degrees/pasarelaFP.h"
#include "platform/app.h"
#include "platform/label.h"
#include "platform/panel.h"
#include "platform/timer.h"
#include "support/datos_prueba.h"
#include "support/raton.h"
#include "support/ventana_grados.h"
#include "support/ventanas.h"

namespace {

class PaginasGrados : public PruebaDeVentanas {
 protected:
  void SetUp() override {
    PruebaDeVentanas::SetUp();
    IniciarEnlace(datos.programa());
    ASSERT_EQ(ErrorArranque, 0);
    platform::App::instancia().createForm(Form6);
    platform::App::instancia().createForm(Form1);
    f = Form1;
    f->BotMenuGradosClick(f);
  }
  QStringList filas(platform::StringGrid* g, int col) const {
    QStringList r;
    for (int k = 0; k < g->rowCount(); ++k) r << g->cell(col, k);
    return r;
  }
  TForm1* f = nullptr;
};

}  // namespace

TEST_F(PaginasGrados, UniversidadesDeUnGradoPorRegionSinRestosDelAnterior) {
  CarreraActual = 6;  // Medicina: Complutense and Murcia
  f->BotUniClick(f->BotUni);
  EXPECT_FALSE(f->GridNotas->isHidden());
  EXPECT_TRUE(f->ListSel->isHidden());
  EXPECT_EQ(f->PanelSelTit->caption(), QStringLiteral("Medicina"));
  EXPECT_EQ(filas(f->GridNotas, 0).mid(2),
            (QStringList{QStringLiteral("- Madrid").leftJustified(56), QStringLiteral("<Universidad Complutense de Madrid").leftJustified(36),
                         QStringLiteral("- Murcia").leftJustified(56), QStringLiteral("<Universidad de Murcia").leftJustified(36)}));
  EXPECT_EQ(filas(f->GridNotas, 1), (QStringList{"", "Not.", "     ", " 12,5", "     ", " 13,0"}));
  EXPECT_EQ(RegionesMarcadas[13].primeraFila, 2);
  EXPECT_EQ(RegionesMarcadas[14].primeraFila, 4);
  EXPECT_EQ(RegionesMarcadas[1].marcada, 0);

  // Another degree replaces every row.
  CarreraActual = 2;
  f->BotUniClick(f->BotUni);
  EXPECT_EQ(f->GridNotas->rowCount(), 4);
  EXPECT_EQ(f->GridNotas->cell(0, 2).trimmed(), QStringLiteral("- Andalucía"));
  EXPECT_EQ(RegionesMarcadas[13].marcada, 0);

  // In print mode the lines follow the running count and nothing changes on screen.
  ModoImpresion = 1;
  LineasImpresion = 4;
  CarreraActual = 6;
  f->BotUniClick(f->BotUni);
  EXPECT_EQ(LineasImpresion, 5 + 6);
  EXPECT_EQ(LineasNegrita[1], 6);
  EXPECT_EQ((*LineasTrabajo)[7].str(), QStringLiteral("Not."));
  EXPECT_EQ(f->GridNotas->rowCount(), 4);
  ModoImpresion = 0;
}

TEST_F(PaginasGrados, RequisitosParaElCatalogoSinMostrarNada) {
  f->PanelSel->hide();
  // A degree left pending in the degrees window is not the catalogue's.
  CarreraPendiente = 6;
  HayCarreraPendiente = true;
  CarreraActual = 4;
  DesdeCatalogo = 1;
  f->BotReqClick(nullptr);
  EXPECT_EQ(DesdeCatalogo, 0);
  EXPECT_EQ(CarreraActual, 4);
  EXPECT_TRUE(HayCarreraPendiente);
  ASSERT_GT(NumLineasCatalogo, 10);
  EXPECT_EQ((*LineasTrabajo)[1].str(), QStringLiteral("-     ") + txt[277]);
  EXPECT_EQ((*LineasTrabajo)[NumLineasCatalogo].str(), txt[730]);
  EXPECT_TRUE(f->PanelSel->isHidden());
  EXPECT_TRUE(f->ListSel->isHidden());
  EXPECT_FALSE(f->TimerSlide->Enabled());
  const int catalogo = NumLineasCatalogo;

  // The page button shows the same lines and nine more, pending degree first.
  HayCarreraPendiente = false;
  f->BotReqClick(f->BotReq);
  EXPECT_FALSE(f->ListSel->isHidden());
  EXPECT_EQ(f->ListSel->count(), catalogo + 9);
  EXPECT_EQ(f->ListSel->itemText(catalogo - 1), txt[730]);
  EXPECT_EQ(f->ListSel->itemText(catalogo + 3), QStringLiteral("- ") + txt[717]);

  // No degree: no line, and the flag does not outlive the call.
  CarreraActual = 0;
  DesdeCatalogo = 1;
  f->BotReqClick(nullptr);
  EXPECT_EQ(DesdeCatalogo, 0);
  EXPECT_EQ(NumLineasCatalogo, 0);
}

TEST_F(PaginasGrados, LaVueltaAlMenuPrincipalOlvidaElGradoPendiente) {
  CarreraPendiente = 6;
  HayCarreraPendiente = true;
  f->BotMenuRetroClick(f->BotMenuRetro);
  EXPECT_FALSE(HayCarreraPendiente);
}

TEST_F(PaginasGrados, PerfilConTitulosResaltadosOMensajeSinFichero) {
  // No grados.txt anywhere: the message, and no profile of an earlier degree.
  CarreraActual = 1;
  f->RichSalidas->addLine(QStringLiteral("perfil anterior"));
  f->BotSalClick(f->BotSal);
  ASSERT_EQ(falsos.mensajes.size(), 1);
  EXPECT_TRUE(falsos.mensajes[0].startsWith(QStringLiteral("Faltan ficheros (")));
  EXPECT_EQ(f->RichSalidas->lineCount(), 0);

  datos.escribir(QStringLiteral("cas/grados.txt"),
                 L1("<<101\nHistoria\nGrado en Historia\nPerfil del alumno: curioso.\n\nSALIDAS profesionales\n"
                    "Docencia.\nIrteera profesionalak\n<<102\nFilología\nFilología Hispánica\nTexto\n<<  0\n"));
  f->BotSalClick(f->BotSal);
  platform::RichMemo* m = f->RichSalidas;
  ASSERT_EQ(m->lineCount(), 6);
  EXPECT_TRUE(m->boldAt(m->find(QStringLiteral("Irteera profesionalak")) + 3));  // Basque headings too
  EXPECT_FALSE(m->isHidden());
  const QColor rojo = platform::tcolor(ColorTituloPerfil);
  EXPECT_EQ(m->colorAt(0), rojo);
  EXPECT_TRUE(m->boldAt(16));
  const int perfil = m->find(QStringLiteral("Perfil del alumno"));
  EXPECT_TRUE(m->boldAt(perfil + 16));
  EXPECT_FALSE(m->boldAt(perfil + 18));
  EXPECT_EQ(m->colorAt(perfil + 18), QColor(Qt::black));
  const int salidas = m->find(QStringLiteral("salidas profesionales"));
  EXPECT_TRUE(m->boldAt(salidas));
  EXPECT_TRUE(m->boldAt(salidas + 20));
  EXPECT_FALSE(m->boldAt(m->find(QStringLiteral("Docencia"))));
  EXPECT_EQ(m->selStart(), 0);

  // A degree without a section: the empty page, never the one before.
  CarreraActual = 3;
  f->BotSalClick(f->BotSal);
  EXPECT_EQ(m->lineCount(), 101);
  EXPECT_EQ(m->find(QStringLiteral("Historia")), -1);
}

TEST_F(PaginasGrados, DoblesGradosDelGradoOMensaje) {
  txt[593] = QStringLiteral("Dónde");
  CarreraActual = 5;  // paired with Derecho at the Complutense
  f->BotDoblesCarMouseUp(f->BotDoblesCar);
  EXPECT_EQ(VistaDobles, 1);
  EXPECT_EQ(f->PanelSelTit->caption(), txt[242]);
  ASSERT_EQ(f->GridNotas->rowCount(), 5);
  EXPECT_EQ(f->GridNotas->cell(0, 0), QStringLiteral("- Ingeniería Informática"));
  EXPECT_EQ(f->GridNotas->cell(0, 1), QStringLiteral("     Dónde..."));
  EXPECT_EQ(f->GridNotas->cell(0, 3), QStringLiteral("- Universidad Complutense de Madrid"));
  EXPECT_EQ(f->GridNotas->cell(0, 4), QStringLiteral("+ Derecho").leftJustified(47));
  EXPECT_EQ(f->GridNotas->cell(1, 4), QStringLiteral(" 12,5"));
  EXPECT_EQ(RegionesMarcadas[13].marcada, 1);

  CarreraActual = 1;
  f->BotDoblesCarMouseUp(f->BotDoblesCar);
  ASSERT_EQ(f->GridNotas->rowCount(), 4);
  EXPECT_EQ(f->GridNotas->cell(0, 1), QStringLiteral("- Historia"));
  EXPECT_EQ(f->GridNotas->cell(0, 3), QStringLiteral("     ") + txt[393]);
  EXPECT_EQ(f->GridNotas->cell(0, 4 - 2), QString());
  EXPECT_EQ(RegionesMarcadas[13].marcada, 0);
}

// The cut-off marks window covers the page's grid while it is open; closed, the page that
// was there shows again, unless another page was opened meanwhile.
TEST_F(PaginasGrados, AlCerrarLasNotasDeCorteVuelveLaPagina) {
  platform::App::instancia().mostrar(f);
  CarreraActual = 5;
  f->BotDoblesCarMouseUp(f->BotDoblesCar);
  f->BotCorteMouseUp(f->BotCorte);
  EXPECT_TRUE(f->GridNotas->isHidden());
  EXPECT_EQ(VistaDobles, 0);
  Form6->BotCerrar3->click();
  EXPECT_FALSE(f->GridNotas->isHidden());
  EXPECT_EQ(VistaDobles, 1);
  EXPECT_EQ(f->PanelSelTit->caption(), txt[242]);
  EXPECT_EQ(f->GridNotas->cell(0, 0), QStringLiteral("- Ingeniería Informática"));

  f->BotPondeMouseUp(f->BotPonde);
  f->BotReqClick(f->BotReq);
  Form6->Botcerrar4->click();
  EXPECT_TRUE(f->GridNotas->isHidden());
  EXPECT_FALSE(f->ListSel->isHidden());
}

TEST_F(PaginasGrados, NotasDeCorteYPonderaciones) {
  f->BotCorteMouseUp(f->BotCorte);
  ASSERT_TRUE(Form6->isVisible());
  EXPECT_FALSE(Form6->PanelCorte->isHidden());
  EXPECT_TRUE(Form6->PanelPonderacion->isHidden());
  EXPECT_EQ(Form6->windowTitle(), QStringLiteral("Sendara"));

  Form6->Buttoncorte7->click();  // 8 or more
  EXPECT_EQ(Form6->LabelMasde->caption(), txt[691]);
  EXPECT_EQ(filas(Form6->L, 0), (QStringList{"Historia", "Derecho", "Ingeniería Informática", "Medicina"}));
  EXPECT_EQ(Form6->L->cell(1, 0), QStringLiteral(" 2  ( 2)"));
  ClicFila(Form6->L, 3);
  EXPECT_EQ(Form6->LabelCorte3->caption(), QStringLiteral("Medicina"));
  EXPECT_EQ(filas(Form6->listCalc, 1), (QStringList{"12,5", "13,0"}));

  // Nothing reaches the threshold: both grids empty, no listing of the one before.
  for (int d = 1; d <= NumCarreras; ++d)
    for (int j = 1; j <= (*NotasCorteDeCarrera)[d][0]; ++j) (*NotasCorteDeCarrera)[d][j] = 70;
  Form6->ButtonCorte8->click();
  EXPECT_EQ(Form6->L->rowCount(), 0);
  EXPECT_EQ(Form6->listCalc->rowCount(), 0);
  EXPECT_TRUE(Form6->LabelCorte3->caption().isEmpty());
  Form6->BotCerrar3->click();
  EXPECT_FALSE(Form6->isVisible());

  // The weighting documents; one that will not open leads to its web copy.
  datos.escribir(QStringLiteral("pdf/Universidad de B.PDF"), "%PDF");
  datos.escribir(QStringLiteral("pdf/UNED #1.pdf"), "%PDF");
  datos.escribir(QStringLiteral("ajustes.ini"), "[Configura]\nWeb=host.example\n");
  f->BotPondeMouseUp(f->BotPonde);
  ASSERT_TRUE(Form6->isVisible());
  EXPECT_TRUE(Form6->PanelCorte->isHidden());
  ASSERT_EQ(Form6->ListUnis->count(), 2);
  EXPECT_EQ(Form6->ListUnis->itemText(0), QStringLiteral("UNED #1.pdf"));
  DobleClicFila(Form6->ListUnis, 0);
  EXPECT_EQ(falsos.documentos, QStringList{datos.ruta(QStringLiteral("pdf/UNED #1.pdf"))});
  EXPECT_TRUE(falsos.urls.isEmpty());
  falsos.resultadoAbrir = false;
  DobleClicFila(Form6->ListUnis, 0);
  EXPECT_EQ(falsos.urls, QStringList{QStringLiteral("https://host.example/materiales/Ponderacion/UNED%20%231.pdf")});
  ASSERT_EQ(falsos.mensajes.size(), 1);
  EXPECT_TRUE(falsos.mensajes[0].startsWith(txt[710]));
  Form6->Botcerrar4->click();
  EXPECT_FALSE(Form6->isVisible());

  // No pdf folder: an empty list.
  QDir(datos.ruta(QStringLiteral("pdf"))).removeRecursively();
  f->BotPondeMouseUp(f->BotPonde);
  EXPECT_EQ(Form6->ListUnis->count(), 0);
}

namespace {

// The cut-off marks window over the shipped data folder, opened from the degrees window.
class CorteEnviado : public PruebaDeVentanas {
 protected:
  void SetUp() override {
    PruebaDeVentanas::SetUp();
    ASSERT_NE(MostrarVentanaGrados(QString::fromUtf8(SENDARA_DATA_DIR).section(QLatin1Char('/'), 0, -2)), nullptr);
    Form1->BotCorteMouseUp(Form1->BotCorte);
    ASSERT_TRUE(Form6->isVisible());
    Form6->Buttoncorte6->click();
  }
  // The row of `L` that lists a degree, -1 when none does.
  static int filaDe(const QString& grado) {
    for (int r = 0; r < Form6->L->rowCount(); ++r)
      if (Form6->L->cell(0, r) == grado) return r;
    return -1;
  }
  struct Vista {
    QString rotulo;
    QStringList universidades;
    int primera;
    bool operator==(const Vista&) const = default;
    friend void PrintTo(const Vista& v, std::ostream* os) {
      *os << '"' << v.rotulo.toStdString() << "\", " << v.universidades.size() << " rows from row " << v.primera;
    }
  };
  static Vista vista() {
    QStringList u;
    for (int k = 0; k < Form6->listCalc->rowCount(); ++k) u << Form6->listCalc->cell(0, k);
    return {Form6->LabelCorte3->caption(), u, Form6->listCalc->topRow()};
  }
};

}  // namespace

// A click on a university keeps the degree under the heading and the list where the pupil
// scrolled it, even when a press on another degree was taken off the first grid.
TEST_F(CorteEnviado, UnClicEnUnaUniversidadDejaElGradoYLaLista) {
  const QString ade = QStringLiteral("Administración y Dirección de Empresas");
  const int fila = filaDe(ade);
  ASSERT_GE(fila, 0);
  ClicFila(Form6->L, fila);
  ASSERT_EQ(Form6->LabelCorte3->caption(), ade);
  const int n = Form6->listCalc->rowCount();
  ASSERT_GT(n, 40);

  // The pupil scrolls down to the last university and clicks it, then its mark.
  const auto q = PuntoDeFila(Form6->listCalc, n - 1);
  ASSERT_TRUE(q);
  const Vista abajo = vista();
  ASSERT_GT(abajo.primera, 0);
  ClicEn(Form6->listCalc->viewport(), *q);
  EXPECT_EQ(vista(), abajo);
  ClicFila(Form6->listCalc, n - 1, 1);
  EXPECT_EQ(vista(), abajo);

  // A press on another degree, released off the grid, lists nothing; the next click on a
  // university leaves the list as it was.
  const int otra = fila == 0 ? 1 : 0;
  ASSERT_NE(Form6->L->cell(0, otra), ade);
  const auto p = PuntoDeFila(Form6->L, otra);
  ASSERT_TRUE(p);
  raton::Enviar(Form6->L->viewport(), QEvent::MouseButtonPress, *p, Qt::LeftButton);
  raton::Enviar(Form6->L->viewport(), QEvent::MouseButtonRelease, QPoint(-40, p->y()), Qt::NoButton);
  EXPECT_EQ(vista(), abajo);
  ClicFila(Form6->listCalc, n - 1);
  EXPECT_EQ(vista(), abajo);
}
