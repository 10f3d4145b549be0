// The degrees window's region list by view (a university's degrees, a degree's
// universities page, plastic-arts schools, double-degree partners, sports and other
// studies), the masters page, the information buttons, the drop-downs' pointer rules and
// the title search, over the small data folder.

#include <gtest/gtest.h>

#include <QMouseEvent>
#include <algorithm>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include "data/enlace.h"
#include "degrees/est_grados.h"
#include "degrees/grados.h"
#include "platform/app.h"
#include "platform/label.h"
#include "platform/panel.h"
#include "platform/picturebox.h"
#include "platform/printtarget.h"
#include "support/datos_prueba.h"
#include "support/herramientas.h"
#include "support/pdf_impreso.h"
#include "support/raton.h"
#include "support/ventanas.h"

using platform::TrimRightPas;

namespace {

class RegionGrados : public PruebaDeVentanas {
 protected:
  void SetUp() override {
    PruebaDeVentanas::SetUp();
    IniciarEnlace(datos.programa());
    ASSERT_EQ(ErrorArranque, 0);
    platform::App::instancia().createForm(FormEstGra);
    platform::App::instancia().createForm(Form1);
    f = Form1;
    platform::App::instancia().mostrar(f);
    f->botinformacionClick(f);
  }
  // The list filled as the map click fills it, then a click on row `fila`.
  void lista(const QStringList& filas, const QList<int>& universidades = {}) {
    f->ListComunidad->clear();
    for (const QString& t : filas) f->ListComunidad->addItem(t);
    FilaAUniversidad = QVector<int>{0} + QVector<int>(universidades.begin(), universidades.end());
    f->ListComunidad->show();
  }
  void clic(int fila) { ClicFila(f->ListComunidad, fila); }
  static QStringList columna(platform::StringGrid* g, int col) {
    QStringList r;
    for (int k = 0; k < g->rowCount(); ++k) r << TrimRightPas(g->cell(col, k));
    return r;
  }
  static QStringList items(platform::ListBox* l) {
    QStringList r;
    for (int k = 0; k < l->count(); ++k) r << TrimRightPas(l->itemText(k));
    return r;
  }
  TForm1* f = nullptr;
};

}  // namespace

TEST_F(RegionGrados, UnaUniversidadListaSusGradosYDoblesOElGradoSuPagina) {
  VistaGrados = 1;
  VistaCarrera = 0;
  FilaACarrera[400] = 9;  // left by an earlier, longer list
  lista({"Universidad de Sevilla", "Universidad Complutense de Madrid"}, {1, 2});
  clic(1);
  EXPECT_EQ(UniversidadActual, 2);
  EXPECT_EQ(f->PanelSelTit->caption(), QStringLiteral("Universidad Complutense de Madrid"));
  EXPECT_FALSE(f->GridNotas->isHidden());
  EXPECT_FALSE(f->BotIntUni->isHidden());
  for (QWidget* b : f->PanelSel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (b != f->BotIntUni && !b->isHidden())
      EXPECT_FALSE(b->geometry().intersects(f->BotIntUni->geometry())) << b->objectName().toStdString();
  }
  EXPECT_FALSE(f->BotImprimir->isHidden());
  EXPECT_EQ(columna(f->GridNotas, 0),
            (QStringList{"<Historia", "<Matemáticas", "<Medicina", "", "-                " + txt[242], "Derecho",
                         " + Ingeniería Informática", "                 -----"}));
  EXPECT_EQ(columna(f->GridNotas, 1), (QStringList{" 10,2", "  7,5", " 12,5", "", "", " 12,5", "", ""}));
  EXPECT_EQ(FilaACarrera[1], 1);
  EXPECT_EQ(FilaACarrera[3], 6);
  EXPECT_EQ(FilaACarrera[6], 0);
  EXPECT_EQ(FilaACarrera[400], 0);
  // The first university offers Historia under its specific title.
  clic(0);
  EXPECT_EQ(f->GridNotas->cell(0, 0).trimmed(), QStringLiteral("<Grado en Historia y Patrimonio"));

  // No row, or the message row of a region without universities: nothing changes.
  const int filas = f->GridNotas->rowCount();
  lista({txt[292]});
  ClicBajoLasFilas(f->ListComunidad);  // the list just filled: no row current
  clic(0);
  EXPECT_EQ(UniversidadActual, 1);
  EXPECT_EQ(f->GridNotas->rowCount(), filas);

  // Inside a degree's pages the click shows that degree's universities page.
  VistaCarrera = 1;
  CarreraActual = 6;
  lista({"Universidad de Murcia"}, {3});
  clic(0);
  for (QWidget* b : std::initializer_list<QWidget*>{f->BotUni, f->BotReq, f->BotSal, f->BotDoblesCar, f->BotPonde,
                                                    f->BotCorte, f->BotImprimirN})
    EXPECT_FALSE(b->isHidden()) << b->objectName().toStdString();
  EXPECT_TRUE(f->BotIntUni->isHidden());  // the page buttons stand where it stood
  EXPECT_EQ(f->PanelSelTit->caption(), QStringLiteral("Medicina"));
  EXPECT_EQ(f->GridNotas->cell(1, 1), QStringLiteral("Not."));
  EXPECT_EQ(UniversidadActual, 1);
}

TEST_F(RegionGrados, EscuelasDeUnaCategoriaDeArtesPlasticas) {
  VistaArtesPlasticas = 1;
  QStringList fichero{"Intro", "f1"};
  for (int k = 0; k <= 16; ++k) fichero << QStringLiteral("  Categoría %1").arg(k);
  fichero << "f2" << QStringLiteral("13Escuela de Arte Madrid912345678  2") << "Calle Mayor 1" << "fin";
  for (int k = 1; k <= fichero.size(); ++k) (*LineasTrabajo)[k] = fichero[k - 1];
  NumLineasArtesPlasticas = static_cast<int>(fichero.size());
  lista(fichero.mid(2, 17));
  clic(2);
  EXPECT_EQ(CarreraActual, 2);
  EXPECT_EQ(f->PanelSelTit->caption(), QStringLiteral("  Categoría 2"));
  EXPECT_EQ(items(f->ListSel), (QStringList{"- Madrid", "   Escuela de Arte Madrid  -  Tel. 912345678",
                                            "     Calle Mayor 1", ""}));
  EXPECT_EQ(f->ListSel->cursor().shape(), Qt::PointingHandCursor);
  // A category without schools empties the page.
  clic(3);
  EXPECT_EQ(f->ListSel->count(), 0);
}

TEST_F(RegionGrados, MenuDeDoblesParejasEImpresion) {
  f->BotMenuDoblesClick(f->BotMenuDobles);
  EXPECT_TRUE(f->PanelMenu->isHidden());
  EXPECT_EQ(VistaDobles, 1);
  EXPECT_EQ(VistaCarrera, 1);
  EXPECT_EQ(f->PanelSelTit->caption(), txt[242]);
  ASSERT_EQ(items(f->ListComunidad), (QStringList{"- " + txt[515], "- " + txt[516], "- " + txt[517], "Derecho",
                                                  "- " + txt[518], "Ingeniería Informática", "- " + txt[519]}));
  clic(3);
  EXPECT_FALSE(f->BotImprimir->isHidden());
  EXPECT_FALSE(f->listSel2->isHidden());
  EXPECT_TRUE(f->ListSel->isHidden());
  EXPECT_EQ(items(f->listSel2),
            (QStringList{"        Universidad Complutense de Madrid", " Derecho. + Ingeniería Informática"}));
  // A heading has no partners.
  clic(0);
  EXPECT_EQ(f->listSel2->count(), 0);

  // The list printout: the partners of the chosen degree, the screen left alone.
  platform::RecordingTarget destino;
  FijarDestinoImpresion(&destino);
  ImprimirDobles = 1;
  clic(5);
  EXPECT_EQ(ImprimirDobles, 0);
  EXPECT_EQ(f->listSel2->count(), 0);
  EXPECT_EQ(TrimRightPas((*BufferImpresion)[0]), txt[242] + QStringLiteral(": Ingeniería Informática"));
  EXPECT_EQ(destino.documentos(), 1);
  EXPECT_TRUE(destino.textos().join('|').contains(QStringLiteral("Ingeniería Informáti. + Derecho")));
  // A heading prints nothing.
  ImprimirDobles = 1;
  clic(0);
  FijarDestinoImpresion(nullptr);
  EXPECT_EQ(destino.documentos(), 1);
  EXPECT_EQ(falsos.dialogosImpresion, 1);

  f->BotRetrocederClick(f->BotRetroceder);
  EXPECT_FALSE(f->PanelMenu->isHidden());
  EXPECT_TRUE(f->ListComunidad->isHidden());
}

TEST_F(RegionGrados, DeportesYOtrosEstudios) {
  NumOtrosEstudios = 5;
  const char* otros[] = {"   DEPORTES", "Técnico en Fútbol", "Centros deportivos (PDF)", "  2 Cursos", "   OTROS"};
  for (int k = 1; k <= 5; ++k) (*OtrosEstudios)[k] = RellenarYCortar(QString::fromUtf8(otros[k - 1]), 55);
  const char* bloque[] = {"-El título", "Dos cursos.", "", "", "Fuera"};
  for (int k = 1; k <= 5; ++k) (*AsignaturasOtros)[2][k] = QString::fromUtf8(bloque[k - 1]);
  f->BotMenuDeporClick(f->BotMenuDepor);
  EXPECT_EQ(VistaDeportes, 1);
  ASSERT_EQ(f->ListComunidad->count(), 5);
  EXPECT_EQ(f->ListComunidad->itemText(1), (*OtrosEstudios)[2].str());  // trailing blanks kept
  // No page yet: no empty page panel under an empty title bar.
  auto sinPagina = [&] { return f->PanelSel->isHidden() && f->PanelSelTit->isHidden(); };
  EXPECT_TRUE(sinPagina());

  // A heading does nothing; the third row opens the document, else its web copy.
  clic(0);
  EXPECT_TRUE(falsos.documentos.isEmpty());
  EXPECT_TRUE(falsos.urls.isEmpty());
  EXPECT_TRUE(f->BotImprimir->isHidden());
  clic(2);
  EXPECT_EQ(falsos.documentos, QStringList{datos.ruta(QStringLiteral("pdf/est/DeportesCentros.pdf"))});
  EXPECT_TRUE(falsos.urls.isEmpty());
  falsos.resultadoAbrir = false;
  clic(2);
  EXPECT_EQ(falsos.urls, QStringList{QStringLiteral("http://vexo.example/materiales/est/DeportesCentros.pdf")});
  clic(3);
  EXPECT_EQ(falsos.urls.last(), QStringLiteral("http://www.todofp.es/cursos-formacion/"));
  EXPECT_TRUE(sinPagina());

  // An other study shows its block; the printout has it under its title.
  clic(1);
  EXPECT_EQ(CarreraActual, 2);
  EXPECT_EQ(f->PanelSelTit->caption(), QStringLiteral("Técnico en Fútbol"));
  EXPECT_FALSE(f->PanelSelTit->isHidden());
  EXPECT_FALSE(f->PanelSel->isHidden());
  EXPECT_FALSE(f->ListSel->isHidden());
  EXPECT_FALSE(f->BotImprimir->isHidden());
  EXPECT_EQ(items(f->ListSel), (QStringList{"-El título", "Dos cursos."}));
  platform::RecordingTarget destino;
  FijarDestinoImpresion(&destino);
  f->ImprimirLista(1);
  FijarDestinoImpresion(nullptr);
  EXPECT_EQ(TrimRightPas((*BufferImpresion)[0]), txt[290] + QStringLiteral(": Técnico en Fútbol"));
  EXPECT_EQ(destino.documentos(), 1);
  bool negrita = false;
  for (const auto& o : destino.operaciones(platform::Operacion::TextOut))
    if (o.texto.startsWith(QStringLiteral("-El título"))) negrita = o.fuente.bold();
  EXPECT_TRUE(negrita);
}

TEST_F(RegionGrados, LasFilasSeDibujanSegunLaVista) {
  VistaDeportes = 1;
  lista({"- Cabecera", "   Sin icono", "Con icono"});
  f->ListComunidad->resize(340, 297);
  const QImage img = f->ListComunidad->rendered();
  const QColor fondo = f->ListComunidad->color();
  EXPECT_EQ(img.pixelColor(300, 8), platform::tcolor(ColorCabecera));
  EXPECT_EQ(img.pixelColor(9, 17 + 8), fondo);
  EXPECT_NE(img.pixelColor(9, 34 + 8), fondo);  // the icon
}

TEST_F(RegionGrados, PaginaDeMasteresImpresaYSinFichero) {
  // No master.txt: the message, and an empty page.
  f->BotMasterClick(f->BotMaster);
  ASSERT_EQ(falsos.mensajes.size(), 1);
  EXPECT_TRUE(falsos.mensajes[0].startsWith(QStringLiteral("Faltan ficheros (") + datos.ruta(QStringLiteral("cas/master.txt"))));
  EXPECT_EQ(f->RichSalidas->lineCount(), 0);
  EXPECT_EQ(VistaMaster, 1);

  datos.escribir(QStringLiteral("cas/master.txt"),
                 L1("-Qué es un máster\r\nUn título de posgrado.\r\n\r\n-Acceso\r\nCon un grado.\r\n"));
  f->BotMasterClick(f->BotMaster);
  EXPECT_EQ(f->RichSalidas->lineCount(), 5);
  EXPECT_FALSE(f->RichSalidas->isHidden());
  EXPECT_FALSE(f->LabelMaster2->isHidden());
  EXPECT_EQ(f->PanelSelTit->caption(), txt[551]);
  EXPECT_EQ(f->RichSalidas->y(), f->LabelMaster2->y() + f->LabelMaster2->height() + 5);
  EXPECT_FALSE(f->BotImprimir->isHidden());

  // Back to the menu leaves no "Máster" title for the next view that shows the bar.
  f->BotRetroceder->click();
  EXPECT_FALSE(f->PanelMenu->isHidden());
  EXPECT_EQ(f->PanelSelTit->caption(), QString());
  f->BotMenuDeporClick(f);
  EXPECT_TRUE(f->PanelSelTit->isHidden());
  EXPECT_EQ(f->PanelSelTit->caption(), QString());
  f->BotRetroceder->click();
  // The universities' map waits for a region with no page panel or title beside it.
  f->BotMenuUniClick(f);
  EXPECT_TRUE(f->PanelSelTit->isHidden());
  EXPECT_TRUE(f->PanelSel->isHidden());
  EXPECT_EQ(f->PanelSelTit->caption(), QString());
  f->BotRetroceder->click();
  f->BotMasterClick(f->BotMaster);

  // The printout: every line, the last one included, "-" lines bold; also as PDF.
  platform::RecordingTarget destino;
  FijarDestinoImpresion(&destino);
  ModoImpresion = 1;
  f->BotMasterClick(f->BotMaster);
  FijarDestinoImpresion(nullptr);
  EXPECT_EQ(ModoImpresion, 0);
  EXPECT_EQ(LineasImpresion, 5);
  EXPECT_EQ((*BufferImpresion)[5].str(), QStringLiteral("Con un grado."));
  ASSERT_EQ(destino.documentos(), 1);
  QStringList negritas;
  for (const auto& o : destino.operaciones(platform::Operacion::TextOut))
    if (o.fuente.bold() && o.texto.startsWith(QLatin1Char('-'))) negritas << o.texto.trimmed();
  EXPECT_EQ(negritas, (QStringList{"-Qué es un máster", "-Acceso"}));

  if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) SALTAR_SIN_HERRAMIENTA("poppler-utils missing");
  QTemporaryDir dir;
  const QString ruta = dir.filePath(QStringLiteral("master.pdf"));
  {
    platform::PdfTarget pdf(ruta);
    FijarDestinoImpresion(&pdf);
    ModoImpresion = 1;
    f->BotMasterClick(f->BotMaster);
    FijarDestinoImpresion(nullptr);
  }
  QProcess p;
  p.start(QStandardPaths::findExecutable(QStringLiteral("pdftotext")), {QStringLiteral("-layout"), ruta, QStringLiteral("-")});
  ASSERT_TRUE(p.waitForFinished(30000));
  const QString texto = QString::fromUtf8(p.readAllStandardOutput());
  for (const QString& t : {QString::fromUtf8("Qué es un máster"), QStringLiteral("Con un grado."), txt[551]})
    EXPECT_TRUE(texto.contains(t)) << t.toStdString() << "\n" << texto.toStdString();
}

// A printed line of up to 65 characters comes out whole, however many of its letters are
// accented; a longer one goes on in the next line, broken at a blank, none of it lost.
TEST_F(RegionGrados, LasLineasDelMasterSeImprimenEnteras) {
  struct Caso {
    const char* linea;
    int piezas;  // printed lines it takes
  };
  const Caso casos[] = {
      {"Es un título oficial de posgrado que se cursa después del grado.", 1},   // 64 characters, 66 bytes
      {"Màster: títol oficial de postgrau, que es cursa després del grau.", 1},  // 65 characters, 68 bytes
      {"É un título oficial de posgrao que se cursa despois do grao; máis", 1},  // 65 characters, 68 bytes
      {"Graduondoko titulu ofiziala da, gradua amaitu ondoren egiten dena.", 2},
      {"Acceso: con un título de grado o equivalente, y en algunos másteres con una prueba propia.", 2},
  };
  QByteArray fichero = L1("-Qué es un máster\r\n");
  for (const Caso& c : casos) fichero += L1(c.linea) + "\r\n";
  datos.escribir(QStringLiteral("cas/master.txt"), fichero);
  f->BotMasterClick(f->BotMaster);
  platform::RecordingTarget destino;
  FijarDestinoImpresion(&destino);
  QTest::mouseClick(f->BotImprimir, Qt::LeftButton);
  FijarDestinoImpresion(nullptr);
  ASSERT_EQ(destino.documentos(), 1);

  QStringList impresas;
  for (const auto& o : destino.operaciones(platform::Operacion::TextOut)) impresas << TrimRightPas(o.texto);
  for (const Caso& c : casos) {
    const QString linea = QString::fromUtf8(c.linea);
    SCOPED_TRACE(c.linea);
    // The printed lines from the one that opens this line.
    const auto desde = std::find_if(impresas.begin(), impresas.end(), [&](const QString& t) {
      return !t.isEmpty() && linea.startsWith(t) && (t.size() == linea.size() || linea.at(t.size()) == QLatin1Char(' '));
    });
    ASSERT_NE(desde, impresas.end());
    QStringList piezas(desde, std::min(desde + c.piezas, impresas.end()));
    ASSERT_EQ(piezas.size(), c.piezas);
    EXPECT_EQ(piezas.join(QLatin1Char(' ')), linea);
    for (const QString& p : piezas) EXPECT_LE(p.size(), 65) << p.toStdString();
    // Broken at the last blank that lets the first piece fit.
    if (c.piezas > 1) EXPECT_GT(piezas[0].size() + 1 + piezas[1].section(QLatin1Char(' '), 0, 0).size(), 65);
  }

  // End to end: the PDF file ends the line with its final stop.
  const auto texto = TextoImpresoEnPdf([&] { QTest::mouseClick(f->BotImprimir, Qt::LeftButton); }, nullptr);
  if (!texto) SALTAR_SIN_HERRAMIENTA("poppler-utils missing");
  const QStringList filas = texto->split(QLatin1Char('\n'));
  for (int k : {0, 1}) {
    const QString linea = QString::fromUtf8(casos[k].linea);
    EXPECT_TRUE(std::any_of(filas.begin(), filas.end(), [&](const QString& fila) { return fila.trimmed() == linea; }))
        << linea.toStdString();
  }
}

TEST_F(RegionGrados, LaWebDeLaUniversidadSoloAbreDireccionesWeb) {
  struct Caso {
    int universidad;
    QString web;
    QString abierta;  // empty: nothing is opened
  };
  const Caso casos[] = {
      {2, "ucm.es", "http://www.ucm.es"},
      {2, "https://www.us.es/grados", "https://www.us.es/grados"},
      {2, "", ""},
      {2, "file:///etc/passwd", ""},
      {2, "\\\\servidor\\programa.exe", ""},
      {2, "/usr/bin/programa", ""},
      {0, "ucm.es", ""},
  };
  for (const Caso& c : casos) {
    falsos.urls.clear();
    WebUniversidadesCompleta[2] = c.web;
    UniversidadActual = c.universidad;
    f->BotIntUni->click();
    EXPECT_EQ(falsos.urls, c.abierta.isEmpty() ? QStringList() : QStringList{c.abierta}) << c.web.toStdString();
  }
}

TEST_F(RegionGrados, BotonesDeInformacionYReglasDelPuntero) {
  f->botinfo2->click();
  f->botinfo3->click();
  f->LabelMaster2MouseUp(f->LabelMaster2);
  EXPECT_EQ(falsos.urls, (QStringList{"https://vexo.example/sendara/index.php?id=universidad",
                                      "https://vexo.example/sendara/index.php?id=becas",
                                      f->LabelMaster2->caption()}));

  // Pointer rules: over the drop-down it stays, over the universities button both close,
  // over the background the map's label closes too.
  auto mover = [](QWidget* w) {
    QMouseEvent e(QEvent::MouseMove, QPointF(5, 5), w->mapToGlobal(QPointF(5, 5)), Qt::NoButton, Qt::NoButton,
                  Qt::NoModifier);
    QCoreApplication::sendEvent(w, &e);
  };
  f->PanelMenu4->show();
  mover(f->PanelMenu2);
  EXPECT_FALSE(f->PanelMenu2->isHidden());
  EXPECT_TRUE(f->PanelMenu4->isHidden());
  f->PanelMenu4->show();
  f->PanelMapa->show();
  mover(f->BotMenuUni);
  EXPECT_TRUE(f->PanelMenu2->isHidden());
  EXPECT_TRUE(f->PanelMenu4->isHidden());
  EXPECT_FALSE(f->PanelMapa->isHidden());
  f->PanelMenu2->show();
  mover(f->degradeini);
  EXPECT_TRUE(f->PanelMenu2->isHidden());
  EXPECT_TRUE(f->PanelMapa->isHidden());

  // The statistics window takes the degrees window's place.
  f->ButEstadisticas->click();
  EXPECT_FALSE(f->isVisible());
  EXPECT_TRUE(FormEstGra->isVisible());
}

TEST_F(RegionGrados, BusquedaDeTitulosConIntroYConElBoton) {
  f->BotMenuGradosClick(f->BotMenuGrados);
  f->EditBusTit->setText(QString::fromUtf8("MEDICÍNA"));
  QTest::keyClick(f->EditBusTit, Qt::Key_Return);
  EXPECT_FALSE(f->listgrados->isHidden());
  EXPECT_TRUE(f->Listramas->isHidden());
  EXPECT_EQ(columna(f->listgrados, 0), (QStringList{txt[571], "Medicina"}));
  EXPECT_EQ(IndiceFilas[2], 6);
  EXPECT_EQ(FilaEsCabecera[1], 1);
  f->EditBusTit->setText(QStringLiteral("zzz"));
  f->BitBusTit->click();
  EXPECT_EQ(columna(f->listgrados, 0), QStringList{"No hay grados"});
  EXPECT_EQ(FilaEsCabecera[1], 1);
  // Back from a result shows the branch list.
  f->ButtonRetroN->click();
  EXPECT_FALSE(f->Listramas->isHidden());
}
