// The title dossier of the intermediate- and higher-level windows, one table over both: a
// short dossier is shown and printed at once; a long one asks for its regions on the map,
// prints the chosen ones and drops a choice left with the back button. Each window over
// its own small fixture (tests/vocational/medio_titulos_prueba.h, superior_prueba.h).

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QTest>

#include "data/enlace_impresion.h"
#include "data/enlace_numeros.h"
#include "degrees/grados.h"
#include "platform/app.h"
#include "platform/label.h"
#include "platform/panel.h"
#include "platform/picturebox.h"
#include "platform/printtarget.h"
#include "platform/texto.h"
#include "support/nombre_caso.h"
#include "vocational/medio_titulos_prueba.h"
#include "vocational/superior.h"
#include "vocational/superior_prueba.h"

namespace {

using platform::TrimRightPas;

class DossierFP;

// What a window's dossier is made of and where its controls are.
struct Nivel {
  const char* nombre;
  // The windows over the fixture, with a title open whose dossier is short or, with
  // `largo`, over 150 lines for every region at once.
  void (*abrir)(DossierFP& t, bool largo);
  QWidget* (*imprimir)();  // the control that prints the title's dossier
  platform::ListBox* (*lista)();
  platform::Panel* (*panelImp)();
  platform::Panel* (*panelEstrellas)();
  platform::ListBox* (*listImp)();
  QWidget* (*atras)();
  QString (*cabecera)();   // the first line of the short dossier
  QStringList regiones;    // the short dossier's region headings on paper, in order
  // What only this window's dossier shows, short, then long (from the region choice on
  // the map up to its printing).
  void (*corto)(DossierFP& t);
  void (*largo)(DossierFP& t);
};
void PrintTo(const Nivel& n, std::ostream* os) { *os << n.nombre; }

class DossierFP : public TitulosMedioImpresos, public ::testing::WithParamInterface<Nivel> {
 public:
  using TitulosMedioImpresos::destino;  // the cases of the table read it
  // The region headings of the printed buffer, in order.
  static QStringList regionesImpresas() {
    QStringList r;
    for (int i = 1; i <= LineasImpresion; ++i)
      if ((*BufferImpresion)[i].str().startsWith("***")) r << (*BufferImpresion)[i].str().simplified();
    return r;
  }
  // The intermediate level over its fixture, the first title of the first group's second
  // family open (Jardinería, taught in Huesca; 200 more places there make it long).
  void abrirMedio(bool largo) {
    if (largo) {
      QByteArray gm;
      for (int i = 0; i < 200; ++i) {
        lu1 += LugarFP('6', "Huesca", qPrintable(QStringLiteral("IES %1").arg(i)));
        gm += "1;2\r\n";
      }
      gm += "1;3\r\n1;12\r\n0\r\n1;3\r\n1;2\r\n1;5\r\n1;2\r\n1;5\r\n";
      crearTitulos(gm);
    } else {
      crearTitulos();
    }
    abrir();
    abrirTitulo(0, 1, 0);
    if (largo) return;
    // Printed while the caption blinks off: the title is the title's own text.
    TimerClock::instancia().avanzar(400);
    ASSERT_EQ(Form3->PanelCarSel->caption(), QString());
  }
  void abrirTituloMedio(int grupo, int familia, int fila) { abrirTitulo(grupo, familia, fila); }
  // The higher level over its fixture, title Paisajismo open (taught in five regions; 150
  // more places in Huesca make it long).
  void abrirSuperior(bool largo) {
    EscribirFixtureSuperior(datos);
    EscribirLugaresSuperior(datos);
    IniciarEnlace(datos.programa());
    ASSERT_EQ(ErrorArranque, 0);
    platform::App::instancia().createForm(Form1);
    platform::App::instancia().createForm(Form8);
    ASSERT_EQ(ErrorArranque, 0) << falsos.mensajes.join("|").toStdString();
    platform::App::instancia().mostrar(Form8);
    if (largo) {
      for (int i = 1; i <= 150; ++i) {
        const int r = NumLugares1 + 1;
        (*LineasLu1)[r] = LugarGS('6', "Huesca", qPrintable(QStringLiteral("Centro %1").arg(i)));
        LugaresGS1[r][0] = 1;
        LugaresGS1[r][1] = 2;
        NumLugares1 = r;
      }
    }
    elegirTituloSuperior();
  }
  static void elegirTituloSuperior() {
    Form8->MenuFP1Click(Form8->MenuFP1);
    ClicFila(Form8->ListPreFam, 0);
    ClicFila(Form8->ListPreFam, 1);
    ClicFila(Form8->ListTitFP, 0);
  }
  // Moves over area `area` of a map and clicks it, through the mouse.
  static void clicMapa(platform::PictureBox* mapa, int area) {
    const QPoint p = PuntoDe(TipoMapa::Regiones, area);
    ASSERT_FALSE(p.isNull()) << area;
    emit mapa->mouseMoved({}, p);
    QTest::mouseClick(mapa, Qt::LeftButton, {}, p);
  }

};

// ---------------------------------------------------------------------------
// What only one window shows
// ---------------------------------------------------------------------------

void CortoMedio(DossierFP& t) {
  EXPECT_EQ((*BufferImpresion)[0].str(), QString::fromUtf8("Jardinería (") + txt[113] + ")");
  EXPECT_EQ(Form3->ModoImpresionGM, 0);
  const QStringList l = ElementosDe(Form3->listSelFP);
  EXPECT_EQ(l.value(0), "** " + txt[29] + " **");
  EXPECT_TRUE(l.contains(QString(34, '_')));
  EXPECT_TRUE(l.contains("-" + platform::TrimPas(txt[317].toUpper())));
  EXPECT_TRUE(l.filter(QRegularExpression(QString::fromUtf8("^\\*\\*\\*  ARAGÓN +\\*\\*\\*$"))).size() == 1)
      << l.join("|").toStdString();
  EXPECT_FALSE(t.destino.apaisado());  // under 75 lines: one portrait column
  EXPECT_TRUE(t.destino.textos().contains("** " + txt[29] + " **"));

  // A title taught nowhere says so under the places heading.
  QTest::mouseClick(Form3->BotRetrocederFP, Qt::LeftButton);
  QTest::mouseClick(Form3->BotRetrocederFP, Qt::LeftButton);
  t.abrirTituloMedio(2, 1, 0);
  QTest::mouseClick(Form3->BotImprimir, Qt::LeftButton);
  EXPECT_EQ(ElementosDe(Form3->listSelFP).last(), txt[292]);
}

void CortoSuperior(DossierFP&) {
  EXPECT_TRUE(Form8->PanelImp->isHidden());
  // The buffer holds the same headings as the paper.
  EXPECT_EQ(DossierFP::regionesImpresas(),
            QStringList({QString::fromUtf8("*** ANDALUCÍA ***"), QString::fromUtf8("*** ARAGÓN ***"),
                         "*** CASTILLA-LA MANCHA ***", QString::fromUtf8("*** CATALUÑA ***"), "*** MADRID ***"}));
  EXPECT_EQ((*BufferImpresion)[LineasNegrita[5]].str(), QString::fromUtf8("***  ANDALUCÍA") + QString(21, ' ') + "***");
  EXPECT_EQ((*BufferImpresion)[LineasNegrita[1]].str(), "- " + txt[277]);
  EXPECT_EQ((*BufferImpresion)[LineasNegrita[4]].str(), "-" + txt[317].toUpper());
  EXPECT_EQ(Form8->listSelFP->count(), LineasImpresion);
}

void LargoMedio(DossierFP& t) {
  EXPECT_EQ(Form3->ModoImpresionGM, 0);
  // Cataluña alone: printed however long, without asking again.
  Form3->mapaMouseMove({}, 1, 8);
  Form3->mapaClick(Form3->mapa);
  EXPECT_EQ(Form3->ListImp->count(), 1);
  QTest::mouseClick(Form3->BotAceptar, Qt::LeftButton);
  EXPECT_EQ(t.destino.documentos(), 1);
  EXPECT_FALSE(Form3->PanelImp->isVisible());
  EXPECT_EQ(SeleccionImpresion, 0);
  EXPECT_TRUE(ElementosDe(Form3->listSelFP).filter(QString::fromUtf8("ARAGóN")).isEmpty());

  // Aragón picked: over 150 lines, three landscape columns.
  t.destino.limpiar();
  QTest::mouseClick(Form3->BotImprimir, Qt::LeftButton);
  Form3->mapaMouseMove({}, 1, 1);
  Form3->mapaClick(Form3->mapa);
  QTest::mouseClick(Form3->BotAceptar, Qt::LeftButton);
  EXPECT_EQ(t.destino.documentos(), 1);
  EXPECT_TRUE(t.destino.apaisado());
  EXPECT_GT(LineaActualImpresion, 150);

  // No region picked: the title's pages and an empty places part.
  t.destino.limpiar();
  QTest::mouseClick(Form3->BotImprimir, Qt::LeftButton);
  QTest::mouseClick(Form3->BotAceptar, Qt::LeftButton);
  EXPECT_EQ(t.destino.documentos(), 1);
  EXPECT_EQ(ElementosDe(Form3->listSelFP).last(), txt[292]);
}

void LargoSuperior(DossierFP& t) {
  EXPECT_TRUE(Form8->PanelFpTit->isHidden());
  // Regions 13, 1, 9 and 1 again; then 9 taken away: 13 and 1 in that order.
  for (int r : {13, 1, 9, 1}) DossierFP::clicMapa(Form8->mapa, r);
  EXPECT_EQ(Form8->ListImp->count(), 3);
  ClicFila(Form8->ListImp, 2);
  EXPECT_EQ(Form8->ListImp->count(), 2);
  EXPECT_EQ(RegionMarcada[9], 0);
  QTest::mouseClick(Form8->BotAceptar, Qt::LeftButton);
  EXPECT_TRUE(Form8->PanelImp->isHidden());
  EXPECT_EQ(SeleccionImpresion, 0);
  EXPECT_EQ(DossierFP::regionesImpresas(), QStringList({"*** MADRID ***", QString::fromUtf8("*** ANDALUCÍA ***")}));
  EXPECT_EQ(t.destino.documentos(), 1);
  // After the choice a region click by place works again.
  QTest::mouseClick(Form8->BotRetrocederFP, Qt::LeftButton);
  QTest::mouseClick(Form8->BotRetrocederFP, Qt::LeftButton);
  QTest::mouseClick(Form8->MenuFP2, Qt::LeftButton);
  DossierFP::clicMapa(Form8->mapa, 2);
  EXPECT_EQ(Form8->ListSelLugFP->count(), 3);
  DossierFP::elegirTituloSuperior();
}

const Nivel kNiveles[] = {
    {"medio", [](DossierFP& t, bool largo) { t.abrirMedio(largo); },
     []() -> QWidget* { return Form3->BotImprimir; }, [] { return Form3->listSelFP; },
     [] { return Form3->PanelImp; }, [] { return Form3->PanelEstrellas; }, [] { return Form3->ListImp; },
     []() -> QWidget* { return Form3->BotRetrocederFP; },
     [] { return QString::fromUtf8("Jardinería (") + txt[113] + ")"; },
     {QString::fromUtf8("*** ARAGÓN ***"), QString::fromUtf8("*** CATALUÑA ***")}, CortoMedio, LargoMedio},
    {"superior", [](DossierFP& t, bool largo) { t.abrirSuperior(largo); },
     []() -> QWidget* { return Form8->MenuFpTit5; }, [] { return Form8->listSelFP; },
     [] { return Form8->PanelImp; }, [] { return Form8->PanelEstrellas; }, [] { return Form8->ListImp; },
     []() -> QWidget* { return Form8->BotRetrocederFP; },
     [] { return "Paisajismo (" + txt[47] + ")"; },
     {QString::fromUtf8("*** ANDALUCÍA ***"), QString::fromUtf8("*** ARAGÓN ***"), "*** CASTILLA-LA MANCHA ***",
      QString::fromUtf8("*** CATALUÑA ***"), "*** MADRID ***"},
     CortoSuperior, LargoSuperior},
};

}  // namespace

// A short dossier is built, shown in the page list in Courier New and printed at once, its
// region headings in bold; a cancelled print dialog prints nothing and keeps it on show.
TEST_P(DossierFP, CortoSeMuestraYSeImprimeEnSeguida) {
  const Nivel& n = GetParam();
  n.abrir(*this, false);
  if (HasFatalFailure()) return;
  QTest::mouseClick(n.imprimir(), Qt::LeftButton);
  EXPECT_EQ(ModoImpresion, 0);
  EXPECT_FALSE(n.panelImp()->isVisible());
  EXPECT_EQ(TrimRightPas((*BufferImpresion)[0]), n.cabecera());
  EXPECT_EQ(n.lista()->font().family(), "Courier New");
  // On paper: a heading for each region with places, in region order, in bold.
  ASSERT_EQ(destino.documentos(), 1);
  QStringList regiones;
  for (const auto& o : destino.operaciones(platform::Operacion::TextOut))
    if (o.texto.trimmed().startsWith("***")) {
      regiones << o.texto.simplified();
      EXPECT_TRUE(o.fuente.bold()) << o.texto.toStdString();
    }
  EXPECT_EQ(regiones, n.regiones);

  // A cancelled dialog prints nothing and keeps the dossier on show.
  const QStringList lista = ElementosDe(n.lista());
  falsos.confirmarImpresion = false;
  QTest::mouseClick(n.imprimir(), Qt::LeftButton);
  EXPECT_EQ(destino.documentos(), 1);
  EXPECT_EQ(ElementosDe(n.lista()), lista);
  falsos.confirmarImpresion = true;

  n.corto(*this);
}

// A long dossier prints nothing yet: the regions are chosen on the map beside the choice
// list and printed on acceptance; a choice left with the back button is dropped.
TEST_P(DossierFP, LargoPideRegionesEnElMapa) {
  const Nivel& n = GetParam();
  n.abrir(*this, true);
  if (HasFatalFailure()) return;
  QTest::mouseClick(n.imprimir(), Qt::LeftButton);
  EXPECT_EQ(destino.documentos(), 0);
  EXPECT_TRUE(n.panelImp()->isVisible());
  EXPECT_TRUE(n.panelEstrellas()->isVisible());
  EXPECT_EQ(n.listImp()->count(), 0);
  EXPECT_EQ(SeleccionImpresion, 1);
  // The print flags do not outlive the build.
  EXPECT_EQ(ModoImpresion, 0);

  n.largo(*this);

  // A choice left with the back button is dropped.
  QTest::mouseClick(n.imprimir(), Qt::LeftButton);
  ASSERT_EQ(SeleccionImpresion, 1);
  QTest::mouseClick(n.atras(), Qt::LeftButton);
  EXPECT_EQ(SeleccionImpresion, 0);
  EXPECT_TRUE(n.panelImp()->isHidden());
}

INSTANTIATE_TEST_SUITE_P(Niveles, DossierFP, ::testing::ValuesIn(kNiveles), NombrePorValor());

// The intermediate-level dossier is headed on paper with its own title whole: longer than
// line 0 holds, it is neither cut to that line nor taken from another title.
TEST_F(TitulosMedioImpresos, ElDossierDeGradoMedioLlevaSuTituloEntero) {
  crearTitulos();
  abrir();
  abrirTitulo(0, 1, 0);
  ASSERT_GT(Form3->TituloGMActual, 0);
  (*LineasFp2)[Form3->TituloGMActual] = QString::fromUtf8("Jardinería, floristería y mantenimiento de parques urbanos");
  txt[113] = QString::fromUtf8("Técnico de grado medio");
  const QString titulo = QString::fromUtf8("Jardinería, floristería y mantenimiento de parques urbanos (Técnico de grado medio)");
  ASSERT_GT(titulo.size(), kCaracteresImpresion);
  QTest::mouseClick(Form3->BotImprimir, Qt::LeftButton);
  ASSERT_EQ(destino.documentos(), 1);
  // The header: caption, course, centre, then the title on one line or on two.
  const QStringList textos = destino.textos();
  qsizetype k = textos.indexOf(QString::fromLatin1(kCurso));
  ASSERT_GE(k, 0);
  if (++k < textos.size() && textos.at(k) == NombreCentro) ++k;
  ASSERT_GT(textos.size(), k + 1);
  const QString una = textos.at(k), dos = una + QLatin1Char(' ') + textos.at(k + 1);
  EXPECT_TRUE(una == titulo || dos == titulo) << una.toStdString() << " | " << dos.toStdString();
}
