// The titles catalogue over the small data folder with a sports family ("1") that has
// studies at all five levels: its components, the five level lists of a family, the
// details of each kind of row (the degree's requirements from the degrees window, which
// shows nothing of itself), the panel's place and the ways it closes, empty levels and
// rows of plain text, cut detail lines, the maze edition's rich-text details, the
// printout on the recording target and as PDF, the ways home, and a missing fpba.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QProcess>
#include <QScrollBar>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include "data/edicion.h"
#include "data/enlace.h"
#include "data/enlace_impresion.h"
#include "degrees/MapaEstrellas.h"
#include "degrees/grados.h"
#include "platform/app.h"
#include "platform/gradientbutton.h"
#include "platform/label.h"
#include "platform/listbox.h"
#include "platform/panel.h"
#include "platform/picturebox.h"
#include "platform/printtarget.h"
#include "platform/richmemo.h"
#include "platform/timer.h"
#include "shell/arranque.h"
#include "shell/asistente.h"
#include "shell/principal.h"
#include "support/datos_prueba.h"
#include "support/herramientas.h"
#include "support/raton.h"
#include "support/ventanas.h"
#include "vocational/catU.h"

namespace {

// Subjects files of n blocks of 26 lines: block b holds "<prefijo> b.k" as entry k, and
// entries listed in `blancos` (block, entry) blank.
QByteArray Bloques(int n, const char* prefijo, const QList<QPair<int, int>>& blancos = {}) {
  QByteArray r;
  for (int b = 1; b <= n; ++b) {
    r += "#" + QByteArray::number(b) + "\r\n";
    for (int k = 1; k <= 25; ++k) {
      if (!blancos.contains({b, k})) r += prefijo + QByteArray(" ") + QByteArray::number(b) + "." + QByteArray::number(k);
      r += "\r\n";
    }
  }
  return r;
}

class Catalogo : public PruebaDeVentanas {
 protected:
  void SetUp() override {
    PruebaDeVentanas::SetUp();
    // Degrees 1 and 3 of family 1, degree 2 of family 5.
    datos.escribir(QStringLiteral("datgradosphp"),
                   "1;1;3;0;0;0;0;0;1;101;1;2;50;0\r\n1;1;3;3;0;0;0;0;5;102;1;50;0;0\r\n"
                   "2;0;1;0;0;0;0;0;1;103;4;50;0;0\r\n3;2;11;12;2;0;0;0;2;104;2;50;0;0\r\n"
                   "4;3;6;0;3;0;0;0;16;105;4;3;50;0\r\n5;0;2;0;1;0;0;0;21;106;3;4;50;0\r\n");
    // Higher-level titles 2 and 4 of family 1 (title 2 before the LOMCE block, with two
    // requirement lines; title 4 after it, with none).
    datos.escribir(QStringLiteral("datfpsphp"),
                   "0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0\r\n"
                   "1;0;0;0;1;0;2;0;0;0;0;0;0;0;0;0;0;4;0;0;0;0;0;1\r\n"
                   "0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0\r\n"
                   "1;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;4;0;0;0;0;0;1\r\n");
    // Intermediate-level title 2 of family 1, title 4 of family "B" (11).
    datos.escribir(QStringLiteral("datfpmphp"), "0;0;0;0;0;0;0\r\n1;0;0;1;0;0;0\r\n0;0;0;0;0;0;0\r\n1;0;0;11;0;0;0\r\n");
    datos.escribir(QStringLiteral("cas/asignafp"), Bloques(4, "Puesto GS"));
    datos.escribir(QStringLiteral("cas/asignagm"), Bloques(4, "Puesto GM"));
    // The second basic title of family 1 (fpba line 3) has only entries 2 and 4 filled.
    datos.escribir(QStringLiteral("cas/asignaba"), Bloques(7, "Puesto FPB", {{3, 1}, {3, 3}, {3, 5}}));
    datos.escribir(QStringLiteral("cas/informa_l"),
                   L1(" 8Acceso a la FP Básica: 15 a 17 años\r\n13Acceso al Grado Medio\r\n"
                      "18Título de Bachiller o prueba\r\n22Acceso a la FP de segundo bloque\r\n"
                      "23Acceso a la FP de tercer bloque\r\n"));
  }

  void abrir() {
    crearVentanas();
    ASSERT_TRUE(falsos.mensajes.isEmpty()) << falsos.mensajes.join('|').toStdString();
    platform::App::instancia().mostrar(FormCat);
  }
  // The family of row f (1-based) of the family list.
  static void familia(int f) { ClicFila(FormCat->ListFam, f - 1); }
  // A click on row r (1-based) of a list.
  static void fila(platform::ListBox* l, int r) { ClicFila(l, r - 1); }
  static void mover(platform::ListBox* l, QPoint p) {
    QMouseEvent e(QEvent::MouseMove, p, l->viewport()->mapToGlobal(p), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(l->viewport(), &e);
  }
  static QStringList filas(const platform::ListBox* l) {
    QStringList r;
    for (int i = 0; i < l->count(); ++i) r << l->itemText(i);
    return r;
  }
  // The stored lines are padded to their width.
  static QStringList sinBlancosFinales(QStringList l) {
    for (QString& s : l) s = QuitarBlancosFinales(s);
    return l;
  }
};

}  // namespace

TEST_F(Catalogo, ComponentesEnSuSitioConSusRotulos) {
  abrir();
  TFormCat* f = FormCat;
  struct Sitio {
    QWidget* w;
    const char* nombre;
    QRect r;
  };
  const Sitio sitios[] = {
      {f->LabelFami, "LabelFami", {32, 85, 345, 25}},     {f->ListFam, "ListFam", {32, 109, 345, 596}},
      {f->ListCat1, "ListCat1", {464, 112, 416, 97}},     {f->ListCat2, "ListCat2", {552, 232, 376, 89}},
      {f->ListCat3, "ListCat3", {424, 346, 392, 89}},     {f->ListCat4, "ListCat4", {552, 464, 376, 81}},
      {f->ListCat5, "ListCat5", {432, 587, 432, 80}},     {f->ListSel, "ListSel", {0, 1, 407, 218}},
      {f->botcerrar, "botcerrar", {312, 224, 49, 25}},    {f->BotRetroceder, "BotRetroceder", {528, 680, 101, 25}},
      {f->BotImprimir, "BotImprimir", {704, 680, 122, 25}},
  };
  for (const Sitio& s : sitios) {
    SCOPED_TRACE(s.nombre);
    EXPECT_EQ(s.w->objectName(), QLatin1String(s.nombre));
    EXPECT_EQ(s.w->geometry(), s.r);
  }
  EXPECT_EQ(f->PanListSel->geometry(), QRect(32 + 345 + 10, 400, 408, 255));
  EXPECT_TRUE(f->PanListSel->isHidden());
  EXPECT_EQ(f->Label3->pos(), QPoint(425, 328));
  const std::pair<platform::Label*, int> rotulos[] = {{f->Label1, 299}, {f->Label2, 47},  {f->Label3, 113},
                                                     {f->Label4, 263}, {f->Label5, 580}, {f->LabelFami, 575}};
  for (const auto& [l, n] : rotulos) {
    EXPECT_FALSE(txt[n].isEmpty());
    EXPECT_EQ(l->text(), txt[n]);
  }
  EXPECT_EQ(f->LabelAyu0->text(), txt[578] + QStringLiteral(" ") + txt[442]);
  EXPECT_EQ(f->botcerrar->text(), txt[13]);
  EXPECT_EQ(f->windowTitle(), txt[338] + QStringLiteral("  ") + NombreCentro);
  // The 26 families by name, the first row chosen, no level listed yet.
  ASSERT_EQ(f->ListFam->count(), 26);
  EXPECT_EQ(f->ListFam->itemText(0), QStringLiteral("Familia 1"));
  EXPECT_EQ(f->ListFam->itemText(25), QStringLiteral("Familia 26"));
  EXPECT_EQ(f->ListFam->itemIndex(), 0);
  for (auto* l : {f->ListCat1, f->ListCat2, f->ListCat3, f->ListCat4, f->ListCat5}) EXPECT_EQ(l->count(), 0);

  // The hint slides from x 300 to x 100 on every activation.
  EXPECT_EQ(f->LabelAyu0->x(), 300);
  avanzar(50 * 60);
  EXPECT_EQ(f->LabelAyu0->x(), 100);
  EXPECT_FALSE(f->TimerAyu->Enabled());
}

TEST(CatalogoFamilias, NumeroDeUnCodigo) {
  const std::pair<QChar, int> casos[] = {{u'1', 1}, {u'9', 9}, {u'A', 10}, {u'B', 11}, {u'Q', 26},
                                         {u'0', 0}, {u'R', 0}, {u'a', 0}, {u' ', 0}};
  for (const auto& [c, n] : casos) EXPECT_EQ(NumeroDeFamiliaCat(c), n) << QString(c).toStdString();
}

// Family 1: both degrees, both higher-level and the intermediate-level title in table
// order, each followed by the row pointing to the sports studies (no title behind it);
// the basic titles of its fpba block and its certificates in file order.
TEST_F(Catalogo, LasCincoListasDeUnaFamilia) {
  abrir();
  TFormCat* f = FormCat;
  familia(1);
  EXPECT_EQ(f->FamiliaCat, QLatin1Char('1'));
  EXPECT_EQ(f->NumFamiliaCat, 1);
  EXPECT_EQ(filas(f->ListCat1), (QStringList{QStringLiteral("Historia"), QStringLiteral("Matemáticas")}));
  EXPECT_EQ(f->IndiceCat1, (QVector<int>{1, 3}));
  EXPECT_EQ(filas(f->ListCat2), (QStringList{QStringLiteral("Técnico Superior en Paisajismo y Medio Rural"),
                                             QStringLiteral("|Técnico Superior en Cerámica Artística"), txt[181]}));
  EXPECT_EQ(f->IndiceCat2, (QVector<int>{2, 4, 0}));
  EXPECT_EQ(filas(f->ListCat3), (QStringList{QStringLiteral("Técnico en Jardinería y Floristería"), txt[182]}));
  EXPECT_EQ(f->IndiceCat3, (QVector<int>{2, 0}));
  EXPECT_EQ(filas(f->ListCat4), (QStringList{QStringLiteral("Título Uno A"), QStringLiteral("Título Uno B")}));
  EXPECT_EQ(f->IndiceCat4, (QVector<int>{2, 3}));
  EXPECT_EQ(filas(f->ListCat5), (QStringList{QStringLiteral("Certificado A (ABC0101)"),
                                             QStringLiteral("Certificado B de cocina y pastelería")}));
  for (auto* l : {f->ListCat1, f->ListCat2, f->ListCat3, f->ListCat4, f->ListCat5}) EXPECT_EQ(l->itemIndex(), 0);

  // Family 5: its degree, and only the pointers to the artistic studies.
  familia(5);
  EXPECT_EQ(filas(f->ListCat1), QStringList{QStringLiteral("Filología Hispánica")});
  EXPECT_EQ(filas(f->ListCat2), QStringList{txt[176]});
  EXPECT_EQ(filas(f->ListCat3), QStringList{txt[177]});
  EXPECT_TRUE(f->IndiceCat4.isEmpty() && f->IndiceCat5.isEmpty());

  // A letter code: family "B" (11) has the second intermediate-level title; family 3,
  // the last fpba header, runs to the end of the file.
  familia(11);
  EXPECT_EQ(f->NumFamiliaCat, 11);
  EXPECT_EQ(filas(f->ListCat3), QStringList{QStringLiteral("|Técnico en Cocina y Gastronomía")});
  familia(3);
  EXPECT_EQ(filas(f->ListCat4), (QStringList{QStringLiteral("Título Tres A"), QStringLiteral("Título Tres B")}));
  // A family without studies leaves every list with only the row that says so.
  familia(26);
  for (auto* l : {f->ListCat1, f->ListCat2, f->ListCat3, f->ListCat4, f->ListCat5})
    EXPECT_EQ(filas(l), QStringList{txt[292]});
}

// A degree's requirements are the page the degrees window builds for the catalogue, and
// asking for them shows nothing of the degrees window; a degree left pending there is
// not the one shown.
TEST_F(Catalogo, RequisitosDeUnGradoSinMostrarLaVentanaDeGrados) {
  abrir();
  TFormCat* f = FormCat;
  // What the degrees window shows for degree 3 on its own requirements page.
  CarreraActual = 3;
  Form1->BotReqClick(Form1);
  const QStringList pagina = filas(Form1->ListSel);
  ASSERT_GT(pagina.size(), 1);
  Form1->ListSel->clear();
  Form1->ListSel->hide();
  CarreraPendiente = 6;
  HayCarreraPendiente = true;

  familia(1);
  fila(f->ListCat1, 2);
  EXPECT_TRUE(f->PanListSel->isVisible());
  const QStringList detalles = filas(f->ListSel);
  ASSERT_FALSE(detalles.isEmpty());
  EXPECT_EQ(detalles, pagina.mid(0, detalles.size()));
  EXPECT_EQ(CarreraActual, 3);
  EXPECT_EQ(DesdeCatalogo, 0);
  EXPECT_TRUE(HayCarreraPendiente);
  // Nothing of the degrees window came up.
  EXPECT_FALSE(Form1->isVisible());
  EXPECT_FALSE(Form7->isVisible());
  EXPECT_EQ(Form1->ListSel->count(), 0);
  EXPECT_TRUE(Form1->ListSel->isHidden());
  EXPECT_TRUE(FormCat->isVisible());
  // After the catalogue, the degrees window's own page is its usual one.
  Form1->BotReqClick(Form1);
  EXPECT_FALSE(Form1->ListSel->isHidden());
}

TEST_F(Catalogo, DetallesDeCadaTipoDeTitulo) {
  abrir();
  TFormCat* f = FormCat;
  familia(1);
  const QString req = QStringLiteral(" ") + txt[277], puestos = QStringLiteral(" ") + txt[271];
  const QString descripcion = QStringLiteral(" ") + txt[749];
  ASSERT_FALSE(txt[749].isEmpty());
  auto puestosDe = [](const char* p, int b) {
    QStringList r;
    for (int k = 1; k <= 5; ++k) r << QStringLiteral("%1 %2.%3").arg(QLatin1String(p)).arg(b).arg(k);
    return r;
  };
  struct Caso {
    platform::ListBox* lista;
    int fila;
    QStringList lineas;
  };
  const Caso casos[] = {
      // Higher level before the LOMCE block: its requirements, the LOMCE heading and text.
      {f->ListCat2, 1,
       QStringList{req, QStringLiteral("Título de Bachiller"), QStringLiteral("Prueba de acceso"), QString(),
                   QStringLiteral("      **  ") + txt[438] + QStringLiteral(" LOMCE **"),
                   QStringLiteral("Título de Bachiller o prueba"), QString(), puestos} +
           puestosDe("Puesto GS", 2)},
      // After it: no requirement line, no LOMCE heading.
      {f->ListCat2, 2, QStringList{req, QString(), puestos} + puestosDe("Puesto GS", 4)},
      {f->ListCat3, 1, QStringList{req, QStringLiteral("Acceso al Grado Medio"), QString(), puestos} + puestosDe("Puesto GM", 2)},
      // A basic title shows its block's filled entries only.
      {f->ListCat4, 2,
       QStringList{req, QStringLiteral("Acceso a la FP Básica: 15 a 17 años"), QString(), puestos,
                   QStringLiteral("Puesto FPB 3.2"), QStringLiteral("Puesto FPB 3.4")}},
      {f->ListCat5, 1,
       QStringList{QStringLiteral(" ") + txt[29],
                   QStringLiteral("Graduado en ESO   Certificado de nivel 1   Certificado nivel 1 misma fa"),
                   QStringLiteral(" ") + txt[582], QStringLiteral("120"), descripcion,
                   QStringLiteral("Guía de grupos en bicicleta por"),
                   // The certificah line keeps its first 90 bytes.
                   QStringLiteral("itinerarios de montaña, con una descripción larg")}},
      {f->ListCat5, 2,
       QStringList{QStringLiteral(" ") + txt[29], QString(), QStringLiteral(" ") + txt[582], QStringLiteral("030"),
                   descripcion, QStringLiteral("Sin requisitos de ningún tipo")}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.lista->objectName().toStdString() + " row " + std::to_string(c.fila));
    f->botcerrar->click();
    fila(c.lista, c.fila);
    ASSERT_TRUE(f->PanListSel->isVisible());
    EXPECT_EQ(sinBlancosFinales(filas(f->ListSel)), c.lineas);
    EXPECT_EQ(f->ListSel->topIndex(), 0);
  }

  // The rows pointing to the sports studies open nothing.
  f->botcerrar->click();
  fila(f->ListCat2, 3);
  fila(f->ListCat3, 2);
  EXPECT_TRUE(f->PanListSel->isHidden());
  // The artistic family's intermediate studies show no jobs section.
  EXPECT_EQ(sinBlancosFinales(DetallesTituloMedio(2, false)), (QStringList{req, QStringLiteral("Acceso al Grado Medio"), QString()}));
}

// Detail lines led by two blanks are blue; headings get the bullet at the left.
TEST_F(Catalogo, DibujoDeLasLineasDeDetalle) {
  abrir();
  platform::ListBox* l = FormCat->ListSel;
  l->clear();
  for (const char* t : {"-Cabecera", "  Azul azul azul", "Negro negro negro"}) l->addItem(QString::fromUtf8(t));
  const QImage img = l->rendered();
  const QPoint o = l->viewport()->pos();
  const int alto = l->itemHeight();
  auto cuenta = [&](int fila, int x0, int x1, auto cumple) {
    int n = 0;
    for (int y = fila * alto; y < (fila + 1) * alto; ++y)
      for (int x = x0; x < x1; ++x) n += cumple(img.pixelColor(o + QPoint(x, y))) ? 1 : 0;
    return n;
  };
  auto azul = [](const QColor& c) { return c.blue() > 150 && c.red() < 100 && c.green() < 100; };
  auto fondo = [&](const QColor& c) { return c == platform::tcolor(ColorAzulClaro); };
  EXPECT_GT(cuenta(1, 18, 200, azul), 0);
  EXPECT_EQ(cuenta(2, 18, 200, azul), 0);
  // The bullet stands left of the heading only.
  EXPECT_LT(cuenta(0, 0, 16, fondo), 16 * alto);
  EXPECT_EQ(cuenta(2, 0, 16, fondo), 16 * alto);
}

TEST(CatalogoDetalles, DescripcionEnUnaODosLineas) {
  const QString treinta = QStringLiteral("Montaje de redes de voz y dato");  // 30 characters
  ASSERT_EQ(treinta.size(), 30);
  const std::pair<QString, QStringList> casos[] = {
      {treinta, {treinta}},
      {treinta + QStringLiteral("    "), {treinta}},
      {treinta + QStringLiteral(" y más"), {treinta, QStringLiteral("y más")}},
      {treinta + QStringLiteral("s de empresa"), {treinta + QStringLiteral("s"), QStringLiteral("de empresa")}},
      {QString(40, QLatin1Char('x')), {QString(40, QLatin1Char('x'))}},
      {QString(), {QString()}},
  };
  for (const auto& [d, lineas] : casos) EXPECT_EQ(PartirDescripcion(d), lineas) << d.toStdString();
}

TEST_F(Catalogo, ElPanelSeCierraYUnaListaVaciaNoAbreNada) {
  abrir();
  TFormCat* f = FormCat;
  familia(1);
  fila(f->ListCat5, 1);
  ASSERT_TRUE(f->PanListSel->isVisible());
  f->botcerrar->click();
  EXPECT_TRUE(f->PanListSel->isHidden());
  fila(f->ListCat5, 1);
  QTest::mouseClick(f->degradeMapa2, Qt::LeftButton, {}, QPoint(300, 740));
  EXPECT_TRUE(f->PanListSel->isHidden());
  fila(f->ListCat5, 1);
  familia(26);
  EXPECT_TRUE(f->PanListSel->isHidden());
  // Clicks on the empty lists name no row.
  for (auto* l : {f->ListCat1, f->ListCat2, f->ListCat3, f->ListCat4, f->ListCat5})
    QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, QPoint(20, 10));
  EXPECT_TRUE(f->PanListSel->isHidden());
}

// Wherever a row's details open, the panel covers no level list, heading or button, nor
// the chosen family: a click at another list's row reaches that list and shows its
// details.
TEST_F(Catalogo, ElPanelNoTapaOtrasListasNiBotones) {
  abrir();
  TFormCat* f = FormCat;
  auto familiaALaVista = [f] {
    const QRect r = f->ListFam->visualItemRect(f->ListFam->item(f->ListFam->itemIndex()));
    return QRect(f->ListFam->viewport()->mapTo(f->PanListSel->parentWidget(), r.topLeft()), r.size());
  };
  familia(16);
  fila(f->ListCat1, 1);
  ASSERT_TRUE(f->PanListSel->isVisible());
  EXPECT_FALSE(f->PanListSel->geometry().intersects(familiaALaVista()));
  familia(1);
  platform::ListBox* listas[] = {f->ListCat1, f->ListCat2, f->ListCat3, f->ListCat4, f->ListCat5};
  const QWidget* enUso[] = {f->ListCat1, f->ListCat2, f->ListCat3, f->ListCat4, f->ListCat5, f->Label1, f->Label2,
                            f->Label3,   f->Label4,   f->Label5,   f->BotRetroceder, f->BotImprimir};
  // The first detail line each list's first row shows.
  QStringList primeras;
  for (platform::ListBox* l : listas) {
    f->botcerrar->click();
    fila(l, 1);
    primeras << f->ListSel->itemText(0);
  }
  for (platform::ListBox* abierta : listas) {
    SCOPED_TRACE(abierta->objectName().toStdString());
    f->botcerrar->click();
    ClicSobreFila(abierta, 0);
    ASSERT_TRUE(f->PanListSel->isVisible());
    const QRect panel = f->PanListSel->geometry();
    EXPECT_TRUE(QRect(0, 0, 1024, 768).contains(panel));
    EXPECT_FALSE(panel.intersects(familiaALaVista()));
    for (const QWidget* w : enUso) EXPECT_FALSE(panel.intersects(w->geometry())) << w->objectName().toStdString();
    for (int k = 0; k < 5; ++k) {
      ClicSobreFila(listas[k], 0);
      ASSERT_TRUE(f->PanListSel->isVisible());
      EXPECT_EQ(f->ListSel->itemText(0), primeras[k]) << listas[k]->objectName().toStdString();
    }
  }
}

// A level without studies says "No hay ninguno"; that row and the rows pointing to the
// artistic studies are plain text: not chosen, no hand over them, no details, and the
// printout leaves empty levels out.
TEST_F(Catalogo, NivelesVaciosYFilasDeTextoSimple) {
  abrir();
  TFormCat* f = FormCat;
  familia(5);
  EXPECT_EQ(filas(f->ListCat4), QStringList{txt[292]});
  EXPECT_EQ(filas(f->ListCat5), QStringList{txt[292]});
  EXPECT_EQ(filas(f->ListCat2), QStringList{txt[176]});
  fila(f->ListCat1, 1);
  ASSERT_TRUE(f->PanListSel->isVisible());
  for (platform::ListBox* l : {f->ListCat2, f->ListCat3, f->ListCat4, f->ListCat5}) {
    SCOPED_TRACE(l->objectName().toStdString());
    const QPoint centro = l->visualItemRect(l->item(0)).center();
    mover(l, centro);
    EXPECT_EQ(l->viewport()->cursor().shape(), Qt::ArrowCursor);
    ClicSobreFila(l, 0);
    EXPECT_TRUE(l->selectedItems().isEmpty());
    EXPECT_TRUE(f->PanListSel->isHidden());
  }
  mover(f->ListCat1, f->ListCat1->visualItemRect(f->ListCat1->item(0)).center());
  EXPECT_EQ(f->ListCat1->viewport()->cursor().shape(), Qt::PointingHandCursor);

  platform::RecordingTarget destino;
  FijarDestinoImpresion(&destino);
  falsos.confirmarImpresion = true;
  QTest::mouseClick(f->BotImprimir, Qt::LeftButton);
  FijarDestinoImpresion(nullptr);
  const QStringList impresas = destino.textos();
  EXPECT_TRUE(impresas.join('|').contains(txt[176]));
  for (const QString& ausente : {txt[263], txt[580], txt[292]})
    EXPECT_FALSE(impresas.join('|').contains(ausente)) << ausente.toStdString();
}

// A detail line wider than the list (a certificate's requirements) is given whole in the
// hint; a line that fits has none.
TEST_F(Catalogo, UnaLineaCortadaSeDaEnteraEnLaPista) {
  abrir();
  TFormCat* f = FormCat;
  familia(1);
  fila(f->ListCat5, 1);
  platform::ListBox* l = f->ListSel;
  const QString requisitos = QuitarBlancosFinales(l->itemText(1));
  ASSERT_GT(QFontMetrics(l->font()).horizontalAdvance(requisitos), l->viewport()->width());
  mover(l, QPoint(40, l->itemHeight() + 5));
  EXPECT_TRUE(l->toolTip().contains(QStringLiteral("Certificado nivel 1 misma fa"))) << l->toolTip().toStdString();
  mover(l, QPoint(40, 5));
  EXPECT_TRUE(l->toolTip().isEmpty());
}

// The maze edition's details box is read-only rich text: caption lines in navy, the rest
// in black, a certificate's requirements on lines of their own and its description whole,
// wrapped by the box; the level lists answer a click.
TEST_F(Catalogo, EnElLaberintoLosDetallesSonTextoRico) {
  EdicionPrograma = Edicion::Laberinto;
  crearVentanas();
  platform::App::instancia().mostrar(FormCat);
  TFormCat* f = FormCat;
  ASSERT_EQ(f->ListSel, nullptr);
  platform::RichMemo* m = f->ListSelRico;
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->objectName(), QStringLiteral("ListSel"));
  EXPECT_EQ(m->geometry(), QRect(0, 1, 407, 218));
  EXPECT_TRUE(m->isReadOnly());
  EXPECT_EQ(m->lineWrapMode(), QTextEdit::WidgetWidth);
  familia(1);
  fila(f->ListCat5, 1);
  ASSERT_TRUE(f->PanListSel->isVisible());
  QStringList lineas;
  for (int i = 0; i < m->lineCount(); ++i) lineas << m->line(i);
  const QStringList esperadas = {QStringLiteral(" ") + txt[29],
                                 QStringLiteral("Graduado en ESO"),
                                 QStringLiteral("Certificado de nivel 1"),
                                 QStringLiteral("Certificado nivel 1 misma fa"),
                                 QStringLiteral(" ") + txt[582],
                                 QStringLiteral("120"),
                                 QStringLiteral(" ") + txt[749],
                                 QStringLiteral("Guía de grupos en bicicleta por itinerarios de montaña, con una descripción larg")};
  EXPECT_EQ(lineas, esperadas);
  int inicio = 0;
  for (int i = 0; i < esperadas.size(); ++i) {
    const bool rotulo = i == 0 || i == 4 || i == 6;
    EXPECT_EQ(m->colorAt(inicio + 1), rotulo ? platform::tcolor(ColorMarino) : QColor(Qt::black)) << i;
    inicio += static_cast<int>(esperadas[i].size()) + 1;
  }
  // The long description takes more than one line of the box.
  EXPECT_GT(m->document()->lastBlock().layout()->lineCount(), 1);
  EXPECT_EQ(m->verticalScrollBar()->value(), 0);
  // A degree's page: the lines the list marks with its bullet are led by a dash, in
  // black.
  fila(f->ListCat1, 1);
  ASSERT_GT(m->lineCount(), 1);
  EXPECT_TRUE(m->line(0).startsWith(QStringLiteral("- "))) << m->line(0).toStdString();
  EXPECT_EQ(m->colorAt(2), QColor(Qt::black));
}

// The printout on the recording target: title, each non-empty level under its bold
// heading, one " -" line per row; cancelled, nothing printed.
TEST_F(Catalogo, ImpresionDeLasCincoListas) {
  abrir();
  platform::RecordingTarget destino;
  FijarDestinoImpresion(&destino);
  TFormCat* f = FormCat;

  // Before any family: the title of the first family alone.
  falsos.confirmarImpresion = true;
  QTest::mouseClick(f->BotImprimir, Qt::LeftButton);
  EXPECT_EQ(BufferImpresion[0].str(), txt[103] + QStringLiteral(": Familia 1"));
  EXPECT_EQ(destino.documentos(), 1);

  familia(5);
  destino.limpiar();
  falsos.confirmarImpresion = false;
  QTest::mouseClick(f->BotImprimir, Qt::LeftButton);
  EXPECT_EQ(destino.documentos(), 0);

  familia(1);
  falsos.confirmarImpresion = true;
  QTest::mouseClick(f->BotImprimir, Qt::LeftButton);
  ASSERT_EQ(destino.documentos(), 1);
  const QStringList esperadas = {
      QString(), txt[299], QStringLiteral(" -Historia"), QStringLiteral(" -Matemáticas"),
      QString(), txt[47], QStringLiteral(" -Técnico Superior en Paisajismo y Medio Rural"),
      QStringLiteral(" -|Técnico Superior en Cerámica Artística"), QStringLiteral(" -") + txt[181],
      QString(), txt[113], QStringLiteral(" -Técnico en Jardinería y Floristería"), QStringLiteral(" -") + txt[182],
      QString(), txt[263], QStringLiteral(" -Título Uno A"), QStringLiteral(" -Título Uno B"),
      QString(), txt[580], QStringLiteral(" -Certificado A (ABC0101)"),
      QStringLiteral(" -Certificado B de cocina y pastelería")};
  for (int i = 1; i <= esperadas.size(); ++i) EXPECT_EQ(BufferImpresion[i].str(), esperadas[i - 1]) << i;
  const QStringList textos = destino.textos();
  // The five headings bold, the rows not.
  int negritas = 0;
  for (const auto& o : destino.operaciones(platform::Operacion::TextOut)) {
    const QString t = o.texto.trimmed();
    if (t == txt[299] || t == txt[47] || t == txt[113] || t == txt[263] || t == txt[580]) {
      EXPECT_TRUE(o.fuente.bold()) << t.toStdString();
      ++negritas;
    } else if (t == QStringLiteral("-Historia")) {
      EXPECT_FALSE(o.fuente.bold());
    }
  }
  EXPECT_EQ(negritas, 5);
  EXPECT_TRUE(textos.join('|').contains(txt[103] + QStringLiteral(": Familia 1")));
  EXPECT_EQ(NumLineasNegrita, 0);
  FijarDestinoImpresion(nullptr);
}

TEST_F(Catalogo, ImpresionEnPdf) {
  if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) SALTAR_SIN_HERRAMIENTA("poppler-utils missing");
  abrir();
  QTemporaryDir dir;
  const QString ruta = dir.filePath(QStringLiteral("catalogo.pdf"));
  {
    platform::PdfTarget pdf(ruta);
    FijarDestinoImpresion(&pdf);
    familia(1);
    QTest::mouseClick(FormCat->BotImprimir, Qt::LeftButton);
    FijarDestinoImpresion(nullptr);
  }
  QProcess p;
  p.start(QStandardPaths::findExecutable(QStringLiteral("pdftotext")), {QStringLiteral("-layout"), ruta, QStringLiteral("-")});
  ASSERT_TRUE(p.waitForFinished(30000));
  const QString texto = QString::fromUtf8(p.readAllStandardOutput());
  for (const QString& t : {txt[103] + QStringLiteral(": Familia 1"), txt[299], QStringLiteral("-Matemáticas"), txt[580],
                           QStringLiteral("-Certificado B de cocina y pastelería"), QStringLiteral("2021/22")})
    EXPECT_TRUE(texto.contains(t)) << t.toStdString() << "\n" << texto.toStdString();
}

// The back button goes home (the wizard while its mode is on); the close box always ends
// on the main menu.
TEST_F(Catalogo, VueltaACasa) {
  abrir();
  auto& app = platform::App::instancia();
  for (const bool asistente : {false, true}) {
    SCOPED_TRACE(asistente ? "wizard" : "menu");
    ModoAsistente = asistente ? 1 : 0;
    form0->hide();
    Form5->hide();
    app.mostrar(FormCat);
    familia(1);
    fila(FormCat->ListCat5, 1);
    QTest::mouseClick(FormCat->BotRetroceder, Qt::LeftButton);
    EXPECT_FALSE(FormCat->isVisible());
    EXPECT_EQ(Form5->isVisible(), asistente);
    EXPECT_EQ(form0->isVisible(), !asistente);
    form0->hide();
    Form5->hide();
    app.mostrar(FormCat);
    FormCat->close();
    EXPECT_FALSE(FormCat->isVisible());
    EXPECT_TRUE(form0->isVisible());
    EXPECT_FALSE(app.terminated());
  }
}

TEST_F(Catalogo, SinFpbaAvisaYNoHayTitulosBasicos) {
  datos.borrar(QStringLiteral("cas/fpba"));
  IniciarEnlace(datos.programa());
  ASSERT_TRUE(CrearVentanas());
  ASSERT_FALSE(falsos.mensajes.isEmpty());
  for (const QString& m : falsos.mensajes) EXPECT_TRUE(m.startsWith(QStringLiteral("Faltan ficheros ("))) << m.toStdString();
  EXPECT_TRUE(falsos.mensajes.last().contains(QStringLiteral("fpba")));
  EXPECT_EQ(ErrorArranque, 1);
  platform::App::instancia().mostrar(FormCat);
  familia(1);
  EXPECT_EQ(filas(FormCat->ListCat4), QStringList{txt[292]});
  EXPECT_EQ(FormCat->ListCat5->count(), 2);
}

// The shipped folder: every family lists real studies at each level, except where the
// 2021/22 offer has none (no higher-level title of the extractive industries; no basic
// title in seven families); the artistic family points to its own intermediate studies.
TEST_F(Catalogo, CadaFamiliaEnviadaMuestraSusEstudios) {
  IniciarEnlace(QString::fromUtf8(SENDARA_DATA_DIR).section(QLatin1Char('/'), 0, -2));
  ASSERT_TRUE(CrearVentanas());
  ASSERT_TRUE(falsos.mensajes.isEmpty()) << falsos.mensajes.join('|').toStdString();
  platform::App::instancia().mostrar(FormCat);
  TFormCat* f = FormCat;
  const QSet<int> sinSuperior = {15}, sinBasica = {5, 9, 13, 15, 20, 21, 22};
  ASSERT_EQ(f->ListFam->count(), kFamilias);
  for (int n = 1; n <= kFamilias; ++n) {
    SCOPED_TRACE(f->ListFam->itemText(n - 1).toStdString());
    EXPECT_FALSE(f->ListFam->itemText(n - 1).trimmed().isEmpty());
    familia(n);
    ASSERT_EQ(f->NumFamiliaCat, n);
    const std::tuple<platform::ListBox*, const QVector<int>*, bool> niveles[] = {
        {f->ListCat1, &f->IndiceCat1, true},
        {f->ListCat2, &f->IndiceCat2, !sinSuperior.contains(n)},
        {f->ListCat3, &f->IndiceCat3, n != 5},
        {f->ListCat4, &f->IndiceCat4, !sinBasica.contains(n)},
        {f->ListCat5, &f->IndiceCat5, true}};
    for (const auto& [lista, indice, conEstudios] : niveles) {
      SCOPED_TRACE(lista->objectName().toStdString());
      // An empty level says so in its only row.
      EXPECT_EQ(lista->count(), qMax<qsizetype>(indice->size(), 1));
      if (indice->isEmpty()) EXPECT_EQ(lista->itemText(0), txt[292]);
      if (conEstudios) EXPECT_GT(indice->size() - indice->count(0), 0);
      for (int i = 0; i < lista->count(); ++i) {
        EXPECT_FALSE(lista->itemText(i).trimmed().isEmpty());
        EXPECT_FALSE(lista->itemText(i).startsWith(QLatin1Char('-'))) << lista->itemText(i).toStdString();
      }
    }
    // Every study opens its details.
    for (platform::ListBox* lista : {f->ListCat1, f->ListCat2, f->ListCat3, f->ListCat4, f->ListCat5}) {
      if (lista->itemText(0) == txt[292]) continue;
      f->botcerrar->click();
      fila(lista, 1);
      EXPECT_GT(f->ListSel->count(), 2) << lista->objectName().toStdString();
    }
  }
  EXPECT_FALSE(Form1->isVisible());
}

// Damaged files: more fpba headers than families, intermediate-level records with family
// numbers outside 1..26 or no number at all. Nothing is listed outside its family.
TEST_F(Catalogo, FicherosDanadosNoListanFueraDeSuFamilia) {
  QByteArray fpba;
  for (int h = 1; h <= 30; ++h) fpba += "-F" + QByteArray::number(h) + "\r\nT" + QByteArray::number(h) + "\r\n";
  datos.escribir(QStringLiteral("cas/fpba"), fpba);
  datos.escribir(QStringLiteral("datfpmphp"), "0;0;0;0;0;0;0\r\n1;0;0;999;0;0;0\r\n0;0;0;0;0;0;0\r\n1;0;0;-3;0;0;0\r\nx;y\r\n");
  abrir();
  TFormCat* f = FormCat;
  familia(1);
  EXPECT_EQ(filas(f->ListCat4), QStringList{QStringLiteral("T1")});
  EXPECT_EQ(filas(f->ListCat3), QStringList{txt[182]});
  familia(26);
  ASSERT_GE(f->ListCat4->count(), 1);
  EXPECT_EQ(f->ListCat4->itemText(0), QStringLiteral("T26"));
  EXPECT_TRUE(f->IndiceCat3.isEmpty());
  fila(f->ListCat4, 1);
  EXPECT_TRUE(f->PanListSel->isVisible());
}
