// The setup tool's windows: layout and start-up, the hover help, the links, and the
// installation as the user goes through it.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QTextBlock>
#include <QTextDocument>
#include <functional>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextEdit>
#include <QtTest/QTest>
#include <csignal>
#include <unistd.h>

#include "casa_temporal.h"
#include "corte.h"
#include "platform/app.h"
#include "platform/panel.h"
#include "platform/picturebox.h"
#include "platform/services.h"
#include "support/proceso_hijo.h"
#include "support/servicios_falsos.h"
#include "platform/shadowlabel.h"
#include "setup/Install.h"
#include "setup/aviso.h"
#include "setup/instalacion.h"
#include "setup/ventana.h"

namespace {

// Sends a mouse move at (3, 3) straight to the widget with sendEvent, so its handler runs at once
// with no real cursor and no event loop; the tests drive the hover help this way.
void mover(QWidget* w) {
  QMouseEvent e(QEvent::MouseMove, QPointF(3, 3), QPointF(3, 3), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QCoreApplication::sendEvent(w, &e);
}

// Same as mover but a left-button double click; sendEvent delivers it at once to this widget only.
void dobleClic(QWidget* w) {
  QMouseEvent e(QEvent::MouseButtonDblClick, QPointF(3, 3), QPointF(3, 3), Qt::LeftButton, Qt::LeftButton,
                Qt::NoModifier);
  QCoreApplication::sendEvent(w, &e);
}

// One showing of FormVentana as the modal hook saw it: the text in its explica box, and whether
// ShadowNo was visible, which tells a yes/no question from a plain notice.
struct Aviso {
  QString texto;
  bool conNo;
};

}  // namespace

// Fixture for the setup tool's windows on top of CasaTemporal, with faked services whose modal
// hook answers each dialog from the fields below and records what it showed.
class VentanasConfigura : public CasaTemporal {
 public:
  // Pins the tool's own folder to medio(), so the tool finds its data and program there, and
  // installs the modal hook before any test starts the tool.
  void SetUp() override {
    CasaTemporal::SetUp();
    CarpetaProgramaFijada = medio();
    // The hook stands in for the user. For FormAviso it counts the call, may type a folder and
    // returns respuestaCarpeta. For FormVentana it records an Aviso and pops the next queued
    // answer, or mrOk once the queue is empty. Any other form gets mrCancel.
    falsos_.alModal = [this](platform::FormBase* f) -> int {
      if (f == FormAviso) {
        ++dialogosCarpeta;
        // Only a non-null string is typed in; a null QString leaves the folder the tool proposed.
        if (!carpetaEscrita.isNull()) FormAviso->EditFiche->setText(carpetaEscrita);
        return respuestaCarpeta;
      }
      if (f == FormVentana) {
        avisos.append({FormVentana->explica->toPlainText(), platform::FormBase::visibleFlag(FormVentana->ShadowNo)});
        return respuestasVentana.isEmpty() ? platform::mrOk : respuestasVentana.takeFirst();
      }
      return platform::mrCancel;
    };
  }
  // Resets the App singleton and every global the tool sets, including HelpLatch, so the next
  // PrepararConfigura builds fresh windows. The base TearDown runs last.
  void TearDown() override {
    platform::App::instancia().reiniciar();
    form1 = nullptr;
    FormAviso = nullptr;
    FormVentana = nullptr;
    CarpetaProgramaFijada.clear();
    InstallFolder.clear();
    HelpLatch = false;
    CasaTemporal::TearDown();
  }
  void arrancar() { PrepararConfigura(); }
  // Where the tool proposes to install when nothing is typed: the Documents folder plus the
  // program's name.
  QString instalada() const { return documentos() + QStringLiteral("/ProgramaSendara21_22"); }

  // falsos_ must be declared before con_: con_ gets a reference to it, so it is built after
  // falsos_ and destroyed before it.
  platform::ServiciosFalsos falsos_;
  platform::ConServicios con_{falsos_};
  QString carpetaEscrita;  // typed into the folder dialog (null: the proposal stays)
  // What the folder dialog returns; mrCancel makes it behave as the user saying no.
  int respuestaCarpeta = platform::mrOk;
  int dialogosCarpeta = 0;
  // Queued answers for FormVentana, taken front first.
  QList<int> respuestasVentana;
  QList<Aviso> avisos;
};

// Every widget must exist, carry its object name, sit in the listed parent and have the listed
// geometry.
TEST_F(VentanasConfigura, ComponentesEnSuSitio) {
  arrancar();
  const struct {
    QWidget* w;
    const char* nombre;
    QWidget* padre;
    QRect sitio;
  } filas[] = {
      {form1->ImageTodo, "ImageTodo", form1->cliente(), {0, 0, 1024, 768}},
      {form1->PanelInicio, "PanelInicio", form1->cliente(), {160, 144, 700, 462}},
      {form1->LabelCentro, "LabelCentro", form1->PanelInicio, {16, 1, 649, 29}},
      {form1->explica, "explica", form1->PanelInicio, {368, 88, 305, 233}},
      {form1->botInstalar, "botInstalar", form1->PanelInicio, {80, 129, 233, 28}},
      {form1->ButWebVexo, "ButWebVexo", form1->PanelInicio, {80, 193, 233, 28}},
      {form1->BotPonderar, "BotPonderar", form1->PanelInicio, {80, 252, 265, 28}},
      {form1->BotActualizar_1, "BotActualizar_1", form1->PanelInicio, {208, 56, 129, 41}},
      {form1->labelLine, "labelLine", form1->PanelInicio, {72, 347, 305, 28}},
      {form1->Botsal, "Botsal", form1->PanelInicio, {480, 347, 193, 25}},
      {form1->pbProgress, "pbProgress", form1->PanelInicio, {41, 400, 216, 25}},
      {FormAviso->LabelNombre, "LabelNombre", FormAviso->cliente(), {16, 8, 369, 34}},
      {FormAviso->EditFiche, "EditFiche", FormAviso->cliente(), {24, 72, 289, 23}},
      {FormAviso->ShadowExaminar, "ShadowExaminar", FormAviso->cliente(), {320, 72, 73, 27}},
      {FormAviso->ShadowSi, "ShadowSi", FormAviso->cliente(), {72, 124, 89, 33}},
      {FormAviso->ShadowNo, "ShadowNo", FormAviso->cliente(), {176, 124, 89, 33}},
      {FormVentana->explica, "explica", FormVentana->cliente(), {40, 16, 385, 193}},
      {FormVentana->ShadowSi, "ShadowSi", FormVentana->cliente(), {112, 220, 89, 33}},
      {FormVentana->ShadowNo, "ShadowNo", FormVentana->cliente(), {280, 220, 89, 33}},
  };
  for (const auto& f : filas) {
    // ASSERT stops the test on a missing widget, before the next lines dereference it.
    ASSERT_NE(f.w, nullptr) << f.nombre;
    EXPECT_EQ(f.w->objectName(), QString::fromLatin1(f.nombre));
    EXPECT_EQ(f.w->parentWidget(), f.padre) << f.nombre;
    EXPECT_EQ(f.w->geometry(), f.sitio) << f.nombre;
  }
  // Each shadow label must end inside its parent's width, so neither its text nor its shadow is
  // clipped.
  for (platform::ShadowLabel* l : {form1->LabelVexo1, form1->LabelVexo3, form1->RxLabel1})
    EXPECT_LE(l->x() + l->width(), l->parentWidget()->width()) << l->objectName().toStdString();
  EXPECT_EQ(form1->LabelVexo1->pos(), QPoint(235, 53));
  EXPECT_EQ(form1->LabelVexo3->pos(), QPoint(526, 56));
  EXPECT_EQ(form1->RxLabel1->pos(), QPoint(72, 322));
  // The progress bar and its panel stay hidden until an installation runs.
  EXPECT_TRUE(form1->pbProgress->isHidden());
  EXPECT_TRUE(form1->PanelProgress->isHidden());
}

TEST_F(VentanasConfigura, ArranqueConElCentroElEnlaceYElFondo) {
  arrancar();
  EXPECT_FALSE(platform::App::instancia().terminated());
  EXPECT_EQ(falsos_.mensajes, QStringList());
  EXPECT_EQ(form1->windowTitle(), QStringLiteral("Asistente de instalación de ProgramaSendara21_22"));
  EXPECT_EQ(form1->LabelCentro->caption(), QStringLiteral("IES Miguel de Cervantes - Murcia"));
  EXPECT_EQ(form1->LabelVexo3->caption(), QStringLiteral("2021/22"));
  EXPECT_EQ(form1->labelEle->caption(), QString());
  // The link label shows the first line of the ln file in the data folder.
  EXPECT_EQ(form1->labelLine->text(), ReadFirstLine(medio() + QStringLiteral("/sendara21_22/ln")));
  EXPECT_TRUE(form1->labelLine->text().startsWith(QStringLiteral("https://")));
  EXPECT_EQ(form1->RxLabel1->caption(), QStringLiteral("Calvestor del centro: "));
  EXPECT_EQ(form1->ButWebVexo->text(), QStringLiteral("Ir a nuestra web: vexo.example"));
  // Both folders end with a slash, so file names are appended directly.
  EXPECT_EQ(ExeFolder, medio() + QLatin1Char('/'));
  EXPECT_EQ(DocsFolder, documentos() + QLatin1Char('/'));
  // The background is the tile repeated from the top-left corner.
  QImage tesela(medio() + QStringLiteral("/sendara21_22/parte"));
  ASSERT_FALSE(tesela.isNull());
  const QImage fondo = form1->ImageTodo->picture();
  // With a tile w by h, the point (w+7, 11) must equal tile pixel (7, 11) and (3w+2, h+5) must
  // equal (2, 5).
  for (const QPoint& p : {QPoint(0, 0), QPoint(tesela.width() + 7, 11), QPoint(3 * tesela.width() + 2, tesela.height() + 5)})
    EXPECT_EQ(fondo.pixelColor(p).rgb(), tesela.pixelColor(p.x() % tesela.width(), p.y() % tesela.height()).rgb());
}

TEST_F(VentanasConfigura, EnlaceQueFaltaOVacio) {
  const QString ln = medio() + QStringLiteral("/sendara21_22/ln");
  // A line of spaces and CRLF counts as no link: the label is empty and the caption switches to
  // the generic prompt.
  escribir(ln, "    \r\n");
  arrancar();
  EXPECT_EQ(form1->labelLine->text(), QString());
  EXPECT_EQ(form1->RxLabel1->caption(), QStringLiteral("Calvestor: pincha aquí para saber el enlace:"));
  // The App must be reset before a second start in the same test so the forms are rebuilt.
  platform::App::instancia().reiniciar();
  QFile::remove(ln);
  arrancar();
  // With no ln file at all, the label falls back to the fixed form address while keeping the
  // generic caption.
  EXPECT_EQ(form1->labelLine->text(), QStringLiteral("vexo.example/vexo/formulario.htm"));
  EXPECT_EQ(form1->RxLabel1->caption(), QStringLiteral("Calvestor: pincha aquí para saber el enlace:"));
}

// The message names what it looked for: the picture, or the whole data folder.
TEST_F(VentanasConfigura, SinFondoAvisaDondeLoBuscoYTermina) {
  const QString datos = medio() + QStringLiteral("/sendara21_22");
  QFile::remove(datos + QStringLiteral("/parte"));
  arrancar();
  // The message uses a bare "\r" between its two lines.
  EXPECT_EQ(falsos_.mensajes, QStringList{QStringLiteral("El programa no funcionará correctamente. Faltan ficheros.\r"
                                                         "No se encuentra ") + datos + QStringLiteral("/parte")});
  EXPECT_TRUE(platform::App::instancia().terminated());
  // Once terminated, run() returns 0 without entering a loop, and the main window is never shown.
  EXPECT_EQ(platform::App::instancia().run(), 0);
  EXPECT_FALSE(form1->isVisible());

  platform::App::instancia().reiniciar();
  falsos_.mensajes.clear();
  // With the whole folder gone, the message names the folder instead of the picture.
  QDir(datos).removeRecursively();
  arrancar();
  EXPECT_EQ(falsos_.mensajes, QStringList{QStringLiteral("El programa no funcionará correctamente. Faltan ficheros.\r"
                                                         "No se encuentra la carpeta de datos ") + datos});
  EXPECT_TRUE(platform::App::instancia().terminated());
}

// The latch: a help text is written once per visit of an option, and the visit ends
// over the panel, the background or the exit button.
TEST_F(VentanasConfigura, AyudaAlPasarConElCerrojo) {
  arrancar();
  // Crossing the panel first opens the latch, so the next option writes its help.
  mover(form1->PanelInicio);
  mover(form1->botInstalar);
  EXPECT_EQ(form1->labelEle->caption(), QStringLiteral("Instalar en Ordenador"));
  EXPECT_EQ(form1->explica->toPlainText(),
            QStringLiteral("\n\nPincha aquí para...\n\n - Instalar el Sendara ...\n en los ordenadores del Centro,\n"));
  const QString instalar = form1->explica->toPlainText();
  mover(form1->BotPonderar);  // straight on, without crossing the panel
  EXPECT_EQ(form1->explica->toPlainText(), instalar);
  // The exit button ends the visit and clears the help box.
  mover(form1->Botsal);
  EXPECT_EQ(form1->explica->toPlainText(), QString());
  mover(form1->BotPonderar);
  EXPECT_EQ(form1->labelEle->caption(), QStringLiteral("Ponderación Materias por Universidad"));
  EXPECT_TRUE(form1->explica->toPlainText().contains(QStringLiteral(" están los PDFs de cada Universidad.")));
  // The background also ends the visit, so the web button that follows writes its help.
  mover(form1->ImageTodo);
  mover(form1->ButWebVexo);
  // The web button's help has no caption. Its third block is a bold heading and the fourth is
  // plain text.
  EXPECT_EQ(form1->labelEle->caption(), QString());
  EXPECT_EQ(form1->explica->document()->findBlockByNumber(2).text(), QStringLiteral(" Acceso Centros docentes"));
  // Bold may be set on the block's own format or on its first fragment, so either passes.
  EXPECT_TRUE(form1->explica->document()->findBlockByNumber(2).charFormat().font().bold() ||
              form1->explica->document()->findBlockByNumber(2).begin().fragment().charFormat().font().bold());
  EXPECT_FALSE(form1->explica->document()->findBlockByNumber(3).begin().fragment().charFormat().font().bold());
}

TEST_F(VentanasConfigura, ElEnlaceSeHundeYVuelve) {
  arrancar();
  mover(form1->PanelInicio);
  mover(form1->labelLine);
  // While hovered, the link moves one pixel right and down, from (72, 347) to (73, 348), so it
  // looks pressed.
  EXPECT_EQ(form1->labelLine->pos(), QPoint(73, 348));
  EXPECT_EQ(form1->labelEle->caption(), QStringLiteral("Calvestor del centro: "));
  mover(form1->labelLine);  // latch used up: it still looks pressed, no further shift
  EXPECT_EQ(form1->labelLine->pos(), QPoint(73, 348));
  mover(form1->PanelInicio);
  // Crossing the panel puts it back at its layout position.
  EXPECT_EQ(form1->labelLine->pos(), QPoint(72, 347));
}

// A second click replaces the text rather than appending to it, and this button sets no caption.
TEST_F(VentanasConfigura, ExplicacionDosVecesEsElMismoTexto) {
  arrancar();
  form1->BotActualizar_1->click();
  const QString una = form1->explica->toPlainText();
  EXPECT_TRUE(una.startsWith(QStringLiteral("\n Ya no se puede actualizar el Sendara \n")));
  EXPECT_TRUE(una.endsWith(QStringLiteral(" y luego en \"Bajar los ZIPs del Sendara\".")));
  form1->BotActualizar_1->click();
  EXPECT_EQ(form1->explica->toPlainText(), una);
  EXPECT_EQ(form1->labelEle->caption(), QString());
}

TEST_F(VentanasConfigura, LaCarpetaLaWebYElEnlaceDelCentro) {
  const QString ln = medio() + QStringLiteral("/sendara21_22/ln");
  const struct {
    QByteArray enlace;
    QStringList abiertas;
  } casos[] = {
      {"https://calvestor.example.org/centro/42", {QStringLiteral("https://calvestor.example.org/centro/42")}},
      {"calvestor.example.org/centro/42", {QStringLiteral("http://calvestor.example.org/centro/42")}},
      {"file:///usr/bin/xterm", {}},
      {"\\\\servidor\\programa.exe", {}},
      {"", {}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.enlace.toStdString());
    escribir(ln, c.enlace + "\r\n");
    arrancar();
    // Cleared after start-up so only the double click's openings are compared.
    falsos_.urls.clear();
    dobleClic(form1->labelLine);
    EXPECT_EQ(falsos_.urls, c.abiertas);
    // Reset so the next case starts the tool again with its own link.
    platform::App::instancia().reiniciar();
  }
  arrancar();
  falsos_.urls.clear();
  form1->ButWebVexo->click();
  // The web button opens a fixed address. The ranking button opens the pdf folder as a folder, not
  // as a URL.
  form1->BotPonderar->click();
  EXPECT_EQ(falsos_.urls, QStringList{QStringLiteral("https://vexo.example/vexo/formulario.htm")});
  EXPECT_EQ(falsos_.carpetas, QStringList{medio() + QStringLiteral("/sendara21_22/pdf")});
}

TEST_F(VentanasConfigura, InstalarReinstalarYConservarLosAjustes) {
  arrancar();
  form1->botInstalar->click();
  EXPECT_EQ(FormAviso->LabelNombre->text(),
            QStringLiteral("Sendara se instalará en Mis documentos. Puedes pulsar Examinar para elegir otro lugar"));
  EXPECT_EQ(FormAviso->windowTitle(), QStringLiteral("Instalación del Programa Sendara"));
  // Nothing is typed in the dialog, so the proposed folder is used.
  EXPECT_EQ(InstallFolder, instalada());
  EXPECT_EQ(falsos_.mensajes, QStringList());
  // A first installation shows only the final notice, with no No button.
  ASSERT_EQ(avisos.size(), 1);
  EXPECT_FALSE(avisos[0].conNo);
  EXPECT_EQ(avisos[0].texto, QStringLiteral("  Fin de la instalación.\n  Se ha creado un acceso directo en el escritorio\n"
                                            "  y en Inicio/Programas...\n  \n  Recuerda la carpeta...\n       ") +
                                 instalada() + QStringLiteral("\n  \n  Y la aplicacción...\n       SendaraWindows21_22\n"));
  EXPECT_TRUE(QFileInfo::exists(instalada() + QStringLiteral("/sendara21_22/parte")));
  EXPECT_TRUE(QFileInfo::exists(escritorio() + QStringLiteral("/SendaraWindows21_22.desktop")));
  EXPECT_TRUE(QFileInfo::exists(aplicaciones() + QStringLiteral("/SendaraWindows21_22.desktop")));
  // After installing, the bar is hidden again and reset to 0.
  EXPECT_TRUE(form1->pbProgress->isHidden());
  EXPECT_EQ(form1->pbProgress->value(), 0);

  // The school sets its own centre; a second installation asks once and keeps it.
  const QString ajustes = instalada() + QStringLiteral("/sendara21_22/ajustes.ini");
  // The installed settings are changed as a school would. The existing installation then leads to
  // a question, which is answered with Cancel.
  escribir(ajustes, "[Sendara]\nIdioma=1\nCentro=IES Lluis Vives - Valencia\n");
  respuestasVentana = {platform::mrCancel};
  avisos.clear();
  form1->botInstalar->click();
  // The question answered no ends the attempt: no further notice.
  ASSERT_EQ(avisos.size(), 1);  // the question, answered no: nothing more
  EXPECT_TRUE(avisos[0].conNo);
  EXPECT_TRUE(avisos[0].texto.contains(instalada()));
  // Stale program content, to prove a reinstallation replaces it.
  escribir(instalada() + QStringLiteral("/SendaraWindows21_22"), "antiguo");
  respuestasVentana = {platform::mrOk};
  avisos.clear();
  form1->botInstalar->click();
  // The question and then the end notice.
  ASSERT_EQ(avisos.size(), 2);
  EXPECT_TRUE(avisos[1].texto.startsWith(QStringLiteral("  Fin de la instalación.")));
  // The settings survive byte for byte while the program matches the tool's copy.
  EXPECT_EQ(leer(ajustes), QByteArray("[Sendara]\nIdioma=1\nCentro=IES Lluis Vives - Valencia\n"));
  EXPECT_EQ(leer(instalada() + QStringLiteral("/SendaraWindows21_22")), leer(medio() + QStringLiteral("/SendaraWindows21_22")));
}

// Each case makes the installation fail or stop before copying. The tree under raiz() must not
// change, no notice may appear, and the folder dialog must have opened the listed number of times.
// Checks for missing data or program come before the dialog (0).
TEST_F(VentanasConfigura, FallosAntesDeCopiarNoDejanNada) {
  const struct {
    const char* caso;
    std::function<void(VentanasConfigura&)> preparar;
    const char* mensaje;
    int dialogos;
  } casos[] = {
      {"folder under a file",
       [](VentanasConfigura& t) {
         escribir(t.documentos() + QStringLiteral("/fichero"), "x");
         t.carpetaEscrita = t.documentos() + QStringLiteral("/fichero/Sendara");
       },
       "No se ha podido crear la carpeta de instalación:", 1},
      {"data folder missing beside the tool",
       [](VentanasConfigura& t) { QDir(t.medio() + QStringLiteral("/sendara21_22")).removeRecursively(); },
       "Falta la carpeta de datos", 0},
      {"program missing beside the tool",
       [](VentanasConfigura& t) { QFile::remove(t.medio() + QStringLiteral("/SendaraWindows21_22")); },
       "Falta el programa", 0},
      {"the tool's own folder", [](VentanasConfigura& t) { t.carpetaEscrita = t.medio(); },
       "No se puede instalar en la carpeta del propio programa", 1},
      {"answered no", [](VentanasConfigura& t) { t.respuestaCarpeta = platform::mrCancel; }, nullptr, 1},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    arrancar();
    c.preparar(*this);
    // Snapshot of every file under the root, compared after the click.
    const QStringList antes = ficheros(raiz());
    form1->botInstalar->click();
    if (c.mensaje) {
      ASSERT_EQ(falsos_.mensajes.size(), 1);
      EXPECT_TRUE(falsos_.mensajes[0].startsWith(QString::fromUtf8(c.mensaje))) << falsos_.mensajes[0].toStdString();
    } else {
      EXPECT_EQ(falsos_.mensajes, QStringList());
    }
    EXPECT_EQ(dialogosCarpeta, c.dialogos);
    EXPECT_TRUE(avisos.isEmpty());
    EXPECT_EQ(ficheros(raiz()), antes);
    EXPECT_FALSE(QFileInfo::exists(instalada()));
    // SetUp does not touch the answer fields, so they are reset by hand for the next case.
    TearDown();
    SetUp();
    falsos_.mensajes.clear();
    carpetaEscrita = QString();
    respuestaCarpeta = platform::mrOk;
    dialogosCarpeta = 0;
  }
}

TEST_F(VentanasConfigura, ExaminarPoneLaCarpetaElegida) {
  arrancar();
  // The name has spaces and a non-ASCII letter, so it must reach the field unchanged.
  falsos_.carpetaElegida = documentos() + QStringLiteral("/Centro Educativo/Año 21");
  FormAviso->ShadowExaminar->click();
  // The picker is opened with this title, and its choice is written into EditFiche.
  EXPECT_EQ(falsos_.titulosCarpeta, QStringList{QStringLiteral("Seleciona el directorio donde instalar Sendara")});
  EXPECT_EQ(FormAviso->EditFiche->text(), falsos_.carpetaElegida);
  // An empty choice, as from a cancelled picker, leaves the field as it was.
  falsos_.carpetaElegida.clear();
  FormAviso->ShadowExaminar->click();
  EXPECT_EQ(FormAviso->EditFiche->text(), documentos() + QStringLiteral("/Centro Educativo/Año 21"));
}

// The machine stops while "Instalar en Ordenador" puts the files in place: a first
// installation, a reinstallation of a changed version, and the same after which the school
// deleted the hidden copies in the installation as junk. The next start of the tool puts
// the installation right before its window shows and says what it left: nothing of a first
// installation; the old version whole; or, with the old files set aside gone, every
// installed file kept and the installation told as not whole.
TEST_F(VentanasConfigura, UnaInstalacionCortadaSeArreglaAlArrancarYSeDice) {
  const struct {
    const char* que;
    bool reinstalar, sinOcultas;
    const char* dicho;
  } casos[] = {
      {"first installation", false, false, "se ha quitado la instalación que quedó a medias"},
      {"reinstallation", true, false, "Se ha vuelto a dejar completa la versión que había antes"},
      {"reinstallation, hidden copies deleted", true, true, "Sendara no está instalado entero"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.que);
    arrancar();
    QMap<QString, QByteArray> antes;
    // A reinstallation first needs a full installation, whose contents are kept. The tool's files
    // then change (a new link, a new program, twelve new files) so the cut version differs from
    // the old one.
    if (c.reinstalar) {
      QTest::mouseClick(form1->botInstalar, Qt::LeftButton);
      ASSERT_TRUE(QFileInfo::exists(instalada() + QStringLiteral("/sendara21_22/parte")));
      for (const QString& f : ficheros(instalada())) antes.insert(f, leer(instalada() + QLatin1Char('/') + f));
      escribir(medio() + QStringLiteral("/sendara21_22/ln"), "https://calvestor.example/nuevo\n");
      escribir(medio() + QStringLiteral("/SendaraWindows21_22"), "#!/bin/sh\necho Sendara nuevo\n");
      for (int i = 0; i < 12; ++i) escribir(medio() + QStringLiteral("/sendara21_22/nuevos/n%1.txt").arg(i), "nuevo");
    }
    // The click runs in a child process set up by CortarAlRenombrar with the installation folder
    // and 9. The child must die by SIGKILL, or the cut never happened.
    const FinDelHijo fin = EnProcesoHijo([this] {
      CortarAlRenombrar(instalada(), 9);
      QTest::mouseClick(form1->botInstalar, Qt::LeftButton);
      return 0;
    });
    ASSERT_EQ(fin.senal, SIGKILL) << "the installation was not cut";
    // The cut leaves the installation log behind for the next start to read.
    ASSERT_TRUE(QFileInfo::exists(RegistroDeInstalacion()));
    if (c.sinOcultas) {
      // Matches hidden side copies in any subfolder, such as "sendara21_22/.ln.anterior-3fa", that
      // is, a dot, a name, then nuevo or anterior and a hex suffix.
      const QRegularExpression oculta(QStringLiteral("(^|/)\\.[^/]+\\.(nuevo|anterior)-[0-9a-f]+$"));
      for (const QString& f : ficheros(instalada()))
        if (oculta.match(f).hasMatch()) QFile::remove(instalada() + QLatin1Char('/') + f);
    }

    // The tool starts again.
    platform::App::instancia().reiniciar();
    // Clears the window globals, as a new process would have them, before starting the tool again.
    form1 = nullptr;
    FormAviso = nullptr;
    FormVentana = nullptr;
    falsos_.mensajes.clear();
    arrancar();
    // Exactly one message says what the repair left.
    ASSERT_EQ(falsos_.mensajes.size(), 1);
    EXPECT_TRUE(falsos_.mensajes[0].contains(QString::fromUtf8(c.dicho))) << falsos_.mensajes[0].toStdString();
    // The repair consumes the log, so a later start does not repeat it.
    EXPECT_FALSE(QFileInfo::exists(RegistroDeInstalacion()));
    if (!c.reinstalar) {
      // A cut first installation is removed entirely, desktop entry included.
      EXPECT_FALSE(QFileInfo::exists(instalada()));
      EXPECT_FALSE(QFileInfo::exists(escritorio() + QStringLiteral("/SendaraWindows21_22.desktop")));
    } else {
      QMap<QString, QByteArray> despues;
      for (const QString& f : ficheros(instalada())) despues.insert(f, leer(instalada() + QLatin1Char('/') + f));
      if (!c.sinOcultas) {
        // The old version is restored exactly, file for file and byte for byte.
        EXPECT_EQ(despues, antes);
      } else {
        // Without the side copies, the old contents cannot come back, but no previously installed
        // file may be deleted.
        for (auto it = antes.cbegin(); it != antes.cend(); ++it)
          EXPECT_TRUE(despues.contains(it.key())) << it.key().toStdString() << " was deleted";
      }
    }
    // Resets the fixture between cases, since this loop runs inside one test.
    TearDown();
    SetUp();
  }
}
