// The printouts of the degrees window: a degree's dossier (on the recording target, and
// at the print buffer's bound into a PDF), the arts listings, the printout of a
// university's degrees, and the page list's links.

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QMap>
#include <algorithm>

#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include "data/enlace.h"
#include "data/enlace_dossier.h"
#include "data/enlace_impresion.h"
#include "data/enlace_mapa_grados.h"
#include "degrees/MapaEstrellas.h"
#include "degrees/grados.h"
#include "degrees/pasarelaFP.h"
#include "platform/app.h"
#include "platform/label.h"
#include "platform/panel.h"
#include "platform/picturebox.h"
#include "platform/printtarget.h"
#include "support/copia_carpeta.h"
#include "support/datos_prueba.h"
#include "support/herramientas.h"
#include "support/pdf_impreso.h"
#include "support/raton.h"
#include "support/ventana_grados.h"
#include "support/ventanas.h"

using platform::TrimRightPas;

namespace {

QString lineaImpresa(int k) { return TrimRightPas((*BufferImpresion)[k]); }

class Dossier : public VentanaGrados {
 protected:
  void SetUp() override {
    VentanaGrados::SetUp();
    FijarDestinoImpresion(&destino);
  }
  void TearDown() override {
    FijarDestinoImpresion(nullptr);
    VentanaGrados::TearDown();
  }
  // A profile section for Medicina (code 106) of the given body lines.
  void perfil(const QStringList& cuerpo) {
    QByteArray b = L1("<<106\nMedicina\nGrado en Medicina\n");
    for (const QString& l : cuerpo) b += l.toLatin1() + '\n';
    b += "<<  0\n";
    datos.escribir(QStringLiteral("cas/grados.txt"), b);
  }
  // The degree menu and degree d, as the finder leaves them.
  void elegir(int d) {
    f->BotMenuGradosClick(f);
    CarreraActual = d;
  }
  platform::RecordingTarget destino;
};

}  // namespace

class DossierSinVentana : public PruebaConDatos {
 protected:
  void SetUp() override {
    PruebaConDatos::SetUp();
    IniciarEnlace(datos.programa());
    ASSERT_TRUE(CargarTablasGrados());
  }
};

TEST_F(DossierSinVentana, TituloConPrefijoSoloBajoCincuentaBytes) {
  txt[522] = QStringLiteral("Grado");
  struct Caso {
    QString nombre;
    bool prefijo;
  };
  const Caso casos[] = {{QString(49, QLatin1Char('a')), true},
                        {QString(50, QLatin1Char('a')), false},
                        {QString(24, QChar(0xE1)) + QStringLiteral("b"), true},  // 49 bytes
                        {QString(25, QChar(0xE1)), false}};                     // 50 bytes
  for (const Caso& c : casos) {
    (*NombresCarreras)[1] = c.nombre;
    EXPECT_EQ(TituloDossier(1), c.prefijo ? QStringLiteral("Grado: ") + c.nombre : c.nombre) << c.nombre.toStdString();
  }
  EXPECT_TRUE(TituloDossier(0).isEmpty());
}

TEST_F(DossierSinVentana, TituloEnUniversidadEsLaPrimeraPosicionConTitulo) {
  auto& u = (*UniversidadesDeCarrera)[6];
  u[0] = 3;
  u[1] = 2;
  u[2] = 3;
  u[3] = 2;
  TitulosDeCarrera[6][1] = 0;
  TitulosDeCarrera[6][2] = 0;
  TitulosDeCarrera[6][3] = 7;
  EXPECT_EQ(TituloEnUniversidad(6, 2), 7);
  EXPECT_EQ(TituloEnUniversidad(6, 3), 0);
  EXPECT_EQ(TituloEnUniversidad(6, 1), 0);
  EXPECT_EQ(TituloEnUniversidad(0, 2), 0);
}

TEST_F(Dossier, UniversidadesRequisitosYPerfilEnUnDocumento) {
  // A paragraph longer than a printout line goes on in the next ones, broken at blanks, a
  // word too long for a line after its last whole character.
  const QString larga = QString(64, QLatin1Char('x')) + QString::fromUtf8("ññ");
  const QString parrafo = QString::fromUtf8("El grado forma médicos generalistas con prácticas clínicas desde tercer curso");
  perfil({QStringLiteral("Perfil del Alumno"), larga, parrafo});
  // An earlier printout left bold entries behind.
  LineasNegrita[2] = 11;
  LineasNegrita[4] = 30;
  elegir(6);
  QTest::mouseClick(f->BotImprimirN, Qt::LeftButton);
  EXPECT_EQ(ModoImpresion, 0);
  ASSERT_EQ(destino.documentos(), 1);
  EXPECT_EQ(lineaImpresa(0), txt[522] + QStringLiteral(": Medicina"));
  EXPECT_EQ(lineaImpresa(1), QString());
  EXPECT_EQ(LineasNegrita[1], 2);
  EXPECT_TRUE(lineaImpresa(2).startsWith(QLatin1Char('-')));
  EXPECT_EQ(lineaImpresa(3), QStringLiteral("Not."));
  EXPECT_EQ(LineasNegrita[2], 0);
  EXPECT_EQ(LineasNegrita[4], 0);
  EXPECT_EQ(lineaImpresa(LineasNegrita[3]), QStringLiteral("-     ") + txt[277]);
  EXPECT_EQ(lineaImpresa(LineasNegrita[3] - 1), QString());
  // The universities page, then the requirements, then the profile under its heading.
  const QStringList texto = [] {
    QStringList r;
    for (int k = 0; k <= LineasImpresion; ++k) r << lineaImpresa(k);
    return r;
  }();
  const int murcia = static_cast<int>(texto.indexOf(QStringLiteral("<Universidad de Murcia").leftJustified(36) + QStringLiteral("13,0")));
  EXPECT_GT(murcia, 3);
  EXPECT_LT(murcia, LineasNegrita[3]);
  const int cabecera = static_cast<int>(texto.indexOf(QString(13, QLatin1Char(' ')) + txt[278]));
  ASSERT_GT(cabecera, LineasNegrita[3]);
  EXPECT_EQ(texto.mid(cabecera + 1),
            (QStringList{QStringLiteral("Grado en Medicina"), QStringLiteral("Perfil del Alumno"), larga.left(65),
                         QString::fromUtf8("ñ"),
                         QString::fromUtf8("El grado forma médicos generalistas con prácticas clínicas desde"),
                         QStringLiteral("tercer curso")}));
  // Bold on paper: the page heading and the requirements heading.
  QStringList negritas;
  for (const auto& o : destino.operaciones(platform::Operacion::TextOut))
    if (o.fuente.bold() && !o.texto.trimmed().isEmpty()) negritas << o.texto.trimmed();
  EXPECT_TRUE(negritas.contains(lineaImpresa(2).trimmed()));
  EXPECT_TRUE(negritas.contains((QStringLiteral("-     ") + txt[277]).trimmed()));
  // The screen shows the profile, without the star map.
  EXPECT_FALSE(f->RichSalidas->isHidden());
  EXPECT_FALSE(Form7->isVisible());

  // Cancelled: nothing printed, the buffer kept.
  falsos.confirmarImpresion = false;
  QTest::mouseClick(f->BotImprimirN, Qt::LeftButton);
  EXPECT_EQ(destino.documentos(), 1);
  EXPECT_EQ(lineaImpresa(0), txt[522] + QStringLiteral(": Medicina"));
}

// A dossier long enough for the column printout keeps its marks in line: the universities'
// lines, padded with blanks before the mark, are printed in a letter of one width.
TEST_F(Dossier, LasNotasSeImprimenEnLetraDeUnAncho) {
  QStringList cuerpo;
  for (int k = 1; k <= 120; ++k) cuerpo << QStringLiteral("Salida %1").arg(k);
  perfil(cuerpo);
  elegir(6);
  QTest::mouseClick(f->BotImprimirN, Qt::LeftButton);
  ASSERT_EQ(destino.documentos(), 1);
  ASSERT_GE(LineasImpresion, 75);
  int notas = 0;
  for (const auto& o : destino.operaciones(platform::Operacion::TextOut))
    if (o.texto.contains(QStringLiteral("<Universidad"))) {
      ++notas;
      const QFontMetrics m(o.fuente);
      EXPECT_EQ(m.horizontalAdvance(QStringLiteral("iiii")), m.horizontalAdvance(QStringLiteral("MMMM")))
          << o.fuente.family().toStdString();
    }
  EXPECT_GE(notas, 2);
}

// In the column printout a profile paragraph longer than a buffer line is broken once, at
// its column: no word left over from a buffer line stands alone on a printed line.
TEST_F(Dossier, UnParrafoDelPerfilSeParteUnaVezEnSuColumna) {
  const QString parrafo = QString::fromUtf8(
      "Anatomia, fisiologia, bioquimica, farmacologia, patologia medica y quirurgica y practicas clinicas "
      "en hospitales y centros de salud.");
  QStringList cuerpo{parrafo};
  for (int k = 1; k <= 100; ++k) cuerpo << QStringLiteral("Salida %1").arg(k);
  perfil(cuerpo);
  elegir(6);
  QTest::mouseClick(f->BotImprimirN, Qt::LeftButton);
  ASSERT_EQ(destino.documentos(), 1);
  ASSERT_GE(LineasImpresion, 75);
  // The paragraph's column, top to bottom from its first piece.
  QList<platform::Operacion> ops = destino.operaciones(platform::Operacion::TextOut);
  const auto primera = std::find_if(ops.begin(), ops.end(), [](const platform::Operacion& o) {
    return o.texto.startsWith(QStringLiteral("Anatomia"));
  });
  ASSERT_NE(primera, ops.end());
  const platform::Operacion inicio = *primera;
  ops.removeIf([&](const platform::Operacion& o) { return o.x1 != inicio.x1 || o.y1 <= inicio.y1; });
  std::sort(ops.begin(), ops.end(), [](const auto& a, const auto& b) { return a.y1 < b.y1; });
  QStringList piezas{inicio.texto};
  for (qsizetype k = 0; k < ops.size() && ops.at(k).texto.startsWith(QStringLiteral("  ")); ++k)
    piezas << ops.at(k).texto.trimmed();
  EXPECT_EQ(piezas.join(' '), parrafo);
  for (const QString& p : piezas) EXPECT_TRUE(p.trimmed().contains(' ')) << "a word alone: " << p.toStdString();
}

namespace {

// The degrees window over a copy of the shipped data folder.
class DossierEnviado : public PruebaDeVentanas {
 protected:
  void SetUp() override {
    PruebaDeVentanas::SetUp();
    ASSERT_TRUE(dir.isValid());
    const QString fallo = CopiarCarpeta(QString::fromUtf8(SENDARA_DATA_DIR), dir.filePath(QStringLiteral("sendara21_22")));
    ASSERT_TRUE(fallo.isEmpty()) << fallo.toStdString();
    ASSERT_NE(MostrarVentanaGrados(dir.path()), nullptr);
    FijarDestinoImpresion(&destino);
  }
  void TearDown() override {
    FijarDestinoImpresion(nullptr);
    PruebaDeVentanas::TearDown();
  }
  QTemporaryDir dir;
  platform::RecordingTarget destino;
};

}  // namespace

// The requirements' access paragraph, several lines of the page, is broken once in its
// column: no word is left alone on a line where it would fit on the line before, and none
// is lost.
TEST_F(DossierEnviado, ElParrafoDeAccesoSeParteUnaVezEnSuColumna) {
  int medicina = 0;
  for (int d = 1; d <= NumCarreras && !medicina; ++d)
    if (NombreCarrera(d) == QStringLiteral("Medicina")) medicina = d;
  ASSERT_GT(medicina, 0);
  Form1->BotMenuGradosClick(Form1);
  CarreraActual = medicina;
  QTest::mouseClick(Form1->BotImprimirN, Qt::LeftButton);
  ASSERT_EQ(destino.documentos(), 1);
  ASSERT_TRUE(destino.apaisado());  // the column printout

  QStringList frases;
  for (int n = 711; n <= 715; ++n) frases << platform::TrimPas(txt[n]);
  const QString parrafo = frases.join(QLatin1Char(' '));
  const QString inicio = frases.first().section(QLatin1Char(' '), 0, 2);
  QList<platform::Operacion> ops = destino.operaciones(platform::Operacion::TextOut);
  const auto primera = std::find_if(ops.begin(), ops.end(), [&](const auto& o) { return o.texto.startsWith(inicio); });
  ASSERT_NE(primera, ops.end());
  const platform::Operacion cabeza = *primera;
  // The column's width: 47 of the 48 cells from the first column's start to the second's
  // (a column's start is where many lines start).
  QMap<int, int> inicios;
  for (const auto& o : ops) ++inicios[o.x1];
  QList<int> columnas;
  for (auto it = inicios.cbegin(); it != inicios.cend(); ++it)
    if (it.value() >= 20) columnas << it.key();
  ASSERT_GE(columnas.size(), 2);
  const int ancho = (columnas[1] - columnas[0]) * 47 / 48;
  ops.removeIf([&](const auto& o) { return o.x1 != cabeza.x1 || o.y1 <= cabeza.y1 || o.texto.isEmpty(); });
  std::sort(ops.begin(), ops.end(), [](const auto& a, const auto& b) { return a.y1 < b.y1; });
  // The paragraph's pieces: its first line, then the indented lines under it, as far as
  // the paragraph's length.
  QStringList piezas{cabeza.texto}, palabras{cabeza.texto.trimmed()};
  for (qsizetype k = 0; k < ops.size() && ops.at(k).texto.startsWith(QStringLiteral("  ")) &&
                        palabras.join(QLatin1Char(' ')).size() < parrafo.size();
       ++k) {
    piezas << ops.at(k).texto;
    palabras << ops.at(k).texto.trimmed();
  }
  EXPECT_EQ(palabras.join(QLatin1Char(' ')), parrafo);
  platform::Canvas& c = destino.canvas();
  c.font() = cabeza.fuente;
  for (qsizetype k = 0; k + 1 < piezas.size(); ++k) {
    const QString palabra = piezas[k + 1].trimmed().section(QLatin1Char(' '), 0, 0);
    EXPECT_GT(c.textWidth(piezas[k] + QLatin1Char(' ') + palabra), ancho) << piezas[k].toStdString();
  }
}

TEST_F(Dossier, SinGradoNoImprimeYLasPaginasVuelvenALaPantalla) {
  elegir(0);
  QTest::mouseClick(f->BotImprimirN, Qt::LeftButton);
  EXPECT_EQ(destino.documentos(), 0);
  EXPECT_EQ(ModoImpresion, 0);
  CarreraActual = 6;
  QTest::mouseClick(f->BotUni, Qt::LeftButton);
  EXPECT_FALSE(f->GridNotas->isHidden());
  EXPECT_GT(f->GridNotas->rowCount(), 3);
}

// A degree taught at 125 universities with a profile of 2000 lines: the dossier stops at
// the buffer's last line and prints what fits, end to end into a PDF document.
TEST_F(Dossier, UnDossierQueNoCabeSeCortaYSeImprimeEnPdf) {
  QStringList cuerpo;
  for (int k = 1; k <= 2000; ++k) cuerpo << QStringLiteral("Salida profesional %1").arg(k);
  perfil(cuerpo);
  auto& u = (*UniversidadesDeCarrera)[6];
  u[0] = 125;
  for (int j = 1; j <= 125; ++j) {
    u[j] = static_cast<Byte>(1 + j % 3);
    (*NotasCorteDeCarrera)[6][j] = static_cast<Byte>(50 + j % 80);
  }
  elegir(6);
  const auto texto = TextoImpresoEnPdf([&] { QTest::mouseClick(f->BotImprimirN, Qt::LeftButton); }, &destino);
  if (!texto) SALTAR_SIN_HERRAMIENTA("poppler-utils missing");
  EXPECT_EQ(LineasImpresion, kMaxLineasImpresion);
  EXPECT_EQ(ModoImpresion, 0);
  EXPECT_TRUE(falsos.mensajes.isEmpty()) << falsos.mensajes.join('|').toStdString();
  const QString ultima = lineaImpresa(kMaxLineasImpresion);
  ASSERT_TRUE(ultima.startsWith(QStringLiteral("Salida profesional"))) << ultima.toStdString();
  for (const QString& t : {txt[522] + QStringLiteral(": Medicina"), QStringLiteral("Universidad de Murcia"), txt[278],
                           ultima})
    EXPECT_TRUE(texto->contains(t)) << t.toStdString();
  EXPECT_FALSE(texto->contains(QStringLiteral("Salida profesional 2000")));
}

// ---------------------------------------------------------------------------
// Arts listings
// ---------------------------------------------------------------------------

namespace {

struct CasoArte {
  const char* nombre;
  Byte* vista;
  int* cuenta;
  int titulo;
  QStringList esperado;  // lines 2.. of the printout
};

}  // namespace

TEST_F(Dossier, ListadosDeArtesCopianSuFichero) {
  const QStringList fichero{QStringLiteral("Introducción"), QStringLiteral("f1"), QStringLiteral("Especialidad   "),
                            QStringLiteral("f2"), QStringLiteral("13Conservatorio http://rcsmm.es"),
                            QStringLiteral("-Escuela de baile")};
  const CasoArte casos[] = {
      {"musica", &VistaMusica, &NumLineasMusica, 530,
       {QString::fromUtf8("Introducción"), "Especialidad", "Conservatorio http://rcsmm.es", "scuela de baile"}},
      {"danza", &VistaDanza, &NumLineasDanza, 531,
       {QString::fromUtf8("Introducción"), "Especialidad", "13Conservatorio http://rcsmm.es", "-Escuela de baile"}},
      // Drama: the places page follows the specialities (it adds nothing here).
      {"drama", &VistaDramatico, &NumLineasDramatico, 532, {QString::fromUtf8("Introducción"), "Especialidad"}},
  };
  for (const CasoArte& c : casos) {
    SCOPED_TRACE(c.nombre);
    for (int k = 0; k <= 20; ++k) (*BufferImpresion)[k] = QStringLiteral("de antes");
    VistaArtes = 1;
    VistaMusica = VistaDanza = VistaDramatico = VistaArtesPlasticas = 0;
    *c.vista = 1;
    *c.cuenta = PonerLineasTrabajo(fichero);
    const int antes = destino.documentos();
    QTest::mouseClick(f->BotImprimirN, Qt::LeftButton);
    EXPECT_EQ(destino.documentos(), antes + 1);
    EXPECT_EQ(ModoImpresion, 0);
    EXPECT_EQ(lineaImpresa(0), txt[c.titulo]);
    EXPECT_EQ(lineaImpresa(1), QString());
    QStringList resto;
    for (int k = 2; k <= LineasImpresion; ++k) resto << lineaImpresa(k);
    EXPECT_EQ(resto, c.esperado);
    EXPECT_EQ(f->ListSel->count(), LineasImpresion + 1);
  }
}

TEST_F(Dossier, ListadoDeArtesPlasticasConLasEscuelasDeCadaRegion) {
  QStringList fichero{QStringLiteral("Estudios de diseño"), QStringLiteral("f1")};
  for (int k = 0; k <= 16; ++k) fichero << QStringLiteral("%1Especialidad %2").arg(k, 2, 10, QLatin1Char('0')).arg(k);
  fichero << QStringLiteral("f2") << QStringLiteral(" 1") + QStringLiteral("EA de Sevilla").leftJustified(22) +
                                        QStringLiteral("954000000 03")
          << QStringLiteral("http://easevilla.es") << QStringLiteral("fin");
  NumLineasArtesPlasticas = PonerLineasTrabajo(fichero);
  VistaArtes = VistaArtesPlasticas = 1;
  QTest::mouseClick(f->BotImprimirN, Qt::LeftButton);
  ASSERT_EQ(destino.documentos(), 1);
  QStringList todo;
  for (int k = 0; k <= LineasImpresion; ++k) todo << lineaImpresa(k);
  EXPECT_EQ(todo, (QStringList{txt[529], "", QString::fromUtf8("Estudios de diseño"), QString::fromUtf8("- Andalucía"),
                               "  EA de Sevilla  -  Tel. 954000000", "Especialidad 3", "     http://easevilla.es"}));
  EXPECT_EQ(NumLineasNegrita, 0);  // the print routine is done with them
  EXPECT_EQ(f->ListSel->count(), 7);
  EXPECT_TRUE(f->PanelSelTit->caption().isEmpty());
  EXPECT_EQ(ModoImpresion, 0);
  // The region heading printed bold.
  bool negrita = false;
  for (const auto& o : destino.operaciones(platform::Operacion::TextOut))
    if (o.texto.contains(QString::fromUtf8("Andalucía"))) negrita = o.fuente.bold();
  EXPECT_TRUE(negrita);
}

TEST_F(Dossier, EnlacesDeLasListasDeArtes) {
  f->PanelSel->show();
  f->ListSel->show();
  for (const char* t : {"http://rcsmm.es", "  https://esad.es  ", "file:///etc/passwd", "Escuela"})
    f->ListSel->addItem(QString::fromUtf8(t));
  auto dobleClic = [&](int fila) { DobleClicFila(f->ListSel, fila); };
  dobleClic(0);
  EXPECT_TRUE(falsos.urls.isEmpty());  // outside the arts views
  VistaArtes = 1;
  for (int k = 0; k < 4; ++k) dobleClic(k);
  EXPECT_EQ(falsos.urls, (QStringList{"http://rcsmm.es", "https://esad.es"}));

  // The hint only on a list of links.
  f->ListSel->setCursor(Qt::PointingHandCursor);
  f->ListSelMouseMove({}, QPoint(5, 5));
  EXPECT_FALSE(f->ListSel->toolTip().isEmpty());
  f->ListSel->setCursor(Qt::ForbiddenCursor);
  f->ListSelMouseMove({}, QPoint(5, 5));
  EXPECT_TRUE(f->ListSel->toolTip().isEmpty());
}

// ---------------------------------------------------------------------------
// Printout of a university's degrees
// ---------------------------------------------------------------------------

TEST_F(Dossier, LosGradosDeUnaUniversidadEnColumnas) {
  f->BotMenuUniClick(f->BotMenuUni);
  RegionActual = 13;
  f->mapaClick(f->mapa);
  ASSERT_EQ(f->ListComunidad->count(), 1);
  // No row chosen yet: nothing.
  ASSERT_EQ(f->ListComunidad->itemIndex(), -1);
  f->BotImprimirClick(f->BotImprimir);
  EXPECT_EQ(destino.documentos(), 0);

  ClicFila(f->ListComunidad, 0);
  // The grid as the region list's click leaves it.
  f->GridNotas->setRowCount(3);
  const QString nombre = QStringLiteral("<") + QString::fromUtf8("Ingeniería Informática con un nombre muy largo de más");
  const QStringList col0{QStringLiteral("-   Ciencias     "), nombre, QStringLiteral("   ")};
  const QStringList col1{QStringLiteral("     "), QStringLiteral(" 12,5"), QString()};
  for (int r = 0; r < 3; ++r) {
    f->GridNotas->setCell(0, r, col0[r]);
    f->GridNotas->setCell(1, r, col1[r]);
  }
  f->BotImprimirClick(f->BotImprimir);
  ASSERT_EQ(destino.documentos(), 1);
  EXPECT_EQ(lineaImpresa(0), txt[289] + QStringLiteral(": Universidad Complutense de Madrid"));
  EXPECT_EQ(lineaImpresa(1), QStringLiteral("    ") + txt[48] + QString(24, QLatin1Char(' ')) + txt[296]);
  EXPECT_EQ(lineaImpresa(2), TrimRightPas(col0[0].leftJustified(50) + col1[0]));
  EXPECT_EQ((*BufferImpresion)[3].str(), nombre.left(50) + QStringLiteral(" 12,5"));
  // Bold: the column headings, the branch heading and the blank row.
  QStringList negritas;
  for (const auto& o : destino.operaciones(platform::Operacion::TextOut))
    if (o.fuente.bold()) negritas << o.texto.trimmed();
  EXPECT_TRUE(negritas.contains(QStringLiteral("-   Ciencias")));
  EXPECT_FALSE(negritas.contains(nombre.left(50).trimmed() + QStringLiteral(" 12,5")));

  // The message row of a region without universities prints nothing.
  f->BotRetrocederClick(f->BotRetroceder);
  RegionActual = 2;
  f->mapaClick(f->mapa);
  ClicFila(f->ListComunidad, 0);
  f->BotImprimirClick(f->BotImprimir);
  EXPECT_EQ(destino.documentos(), 1);
}
