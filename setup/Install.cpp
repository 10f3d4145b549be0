/*
 * Builds and runs the setup tool's main window. crearComponentes lays out the widgets and conectar
 * wires their clicks and moves; FormCreate then places them, reads the centre's settings and the
 * tiled background from the data folder, and ends the program if that image cannot be loaded.
 * Hover help runs on HelpLatch: a move over the background, the panel or the exit button clears
 * the pane and arms the latch, and the first move over an option writes its help and disarms it.
 * Installing checks the source, asks for a folder, checks it and then copies with a progress bar.
 */
#include "setup/Install.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>

#include "data/limites.h"
#include "platform/app.h"
#include "platform/copiaverificada.h"
#include "platform/crear.h"
#include "platform/enlaceweb.h"
#include "platform/fuentes.h"
#include "platform/label.h"
#include "platform/panel.h"
#include "platform/picturebox.h"
#include "platform/services.h"
#include "platform/settingsstore.h"
#include "platform/shadowlabel.h"
#include "setup/aspecto.h"
#include "setup/aviso.h"
#include "setup/instalacion.h"
#include "setup/ventana.h"

QString ExeFolder;
QString DocsFolder;
QString ShortcutName;
QString ProgramFile;
QString InstallFolder;
// Starts false, so no help text is written until a move over the background or the panel arms it.
bool HelpLatch = false;
// Defaults are labelLine's creation position; FormCreate overwrites them with its real position,
// which PanelInicioMouseMove uses to put the box back.
int LabelLineX = 72, LabelLineY = 347;
QString CarpetaProgramaFijada;

Tform1* form1 = nullptr;

namespace {

// A shadowed label sized to its caption in its font.
void ajustarAlTexto(platform::ShadowLabel* l) {
  // size(0, ...) measures the caption with its line breaks; the shadow and a margin are added, so
  // text of 100x20 with shadow 3 gives 107x25.
  const QFontMetrics m(l->font());
  const QSize s = m.size(0, l->caption());
  l->resize(s.width() + l->shadowSize() + 4, s.height() + l->shadowSize() + 2);
}

// Created at 10x10 and resized only after font and caption are set, so the measured size matches
// the final text.
platform::ShadowLabel* rotulo(QWidget* padre, const char* nombre, int x, int y, const QString& texto,
                              int pixeles, const QColor& color, int sombra) {
  auto* l = platform::crear<platform::ShadowLabel>(padre, nombre, x, y, 10, 10);
  Fuente(l, platform::CaraManuscrita, pixeles);
  l->setFontColor(color);
  l->setShadowSize(sombra);
  l->setCaption(texto);
  ajustarAlTexto(l);
  return l;
}

// Each line, the last included, ends in '\r'. InstallFolder and ProgramFile are read at call time,
// so the notice shows the folder chosen for this installation.
QString textoNotice() {
  const QStringList lineas{QStringLiteral("  Fin de la instalación."),
                           QStringLiteral("  Se ha creado un acceso directo en el escritorio"),
                           QStringLiteral("  y en Inicio/Programas..."),
                           QStringLiteral("  "),
                           QStringLiteral("  Recuerda la carpeta..."),
                           QStringLiteral("       ") + QDir::toNativeSeparators(InstallFolder),
                           QStringLiteral("  "),
                           QStringLiteral("  Y la aplicacción..."),
                           QStringLiteral("       ") + ProgramFile};
  QString t;
  for (const QString& l : lineas) t += l + QLatin1Char('\r');
  return t;
}

}  // namespace

// Components must exist before conectar, which connects to their pointers.
Tform1::Tform1() : FormBase(1024, 768) {
  setObjectName(QStringLiteral("form1"));
  setWindowTitle(QStringLiteral("Instalación"));
  crearComponentes();
  conectar();
}

void Tform1::crearComponentes() {
  using platform::crear;
  // These positions are initial; FormCreate moves PanelInicio and widens PanelProgress.
  QWidget* c = cliente();
  ImageTodo = crear<platform::PictureBox>(c, "ImageTodo", 0, 0, 1024, 768);
  ImageTodo->setStretch(true);
  LabelVexo1 = rotulo(c, "LabelVexo1", 235, 53, QStringLiteral("Sendara"), 64, ColorGranateSetup, 3);
  LabelVexo3 = rotulo(c, "LabelVexo3", 526, 56, QString(), 64, ColorGranateSetup, 4);
  PanelInicio = crear<platform::Panel>(c, "PanelInicio", 224, 136, 697, 457);
  PanelInicio->setBevel(false);
  QWidget* p = PanelInicio;
  LabelCentro = crear<platform::ShadowLabel>(p, "LabelCentro", 16, 1, 649, 29);
  LabelCentro->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  Fuente(LabelCentro, platform::CaraManuscrita, 21, true);
  LabelCentro->setFontColor(ColorGranateSetup);
  labelEle = crear<platform::ShadowLabel>(p, "labelEle", 368, 62, 305, 24);
  Fuente(labelEle, platform::CaraManuscrita, 16);
  labelEle->setFontColor(ColorMarinoSetup);
  labelEle->setShadowColor(Qt::white);
  labelEle->setCaption(QStringLiteral("Opción elegida"));
  explica = crear<QTextEdit>(p, "explica", 368, 88, 305, 233);
  explica->setReadOnly(true);
  explica->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  FuenteAyuda(explica);
  botInstalar = crear<QPushButton>(p, "botInstalar", 80, 129, 233, 28);
  botInstalar->setText(QStringLiteral("Instalar en Ordenador"));
  ButWebVexo = crear<QPushButton>(p, "ButWebVexo", 80, 193, 233, 28);
  ButWebVexo->setIcon(style()->standardIcon(QStyle::SP_DriveNetIcon));
  ButWebVexo->setToolTip(platform::HtmlDeHint(QStringLiteral("¡¡  Hace falta conexión a Internet  !!")));
  BotPonderar = crear<QPushButton>(p, "BotPonderar", 80, 252, 265, 28);
  BotPonderar->setText(QStringLiteral("Ponderación Materias por Universidad"));
  BotActualizar_1 = crear<QPushButton>(p, "BotActualizar_1", 208, 56, 129, 41);
  BotActualizar_1->setText(QStringLiteral("Explicación"));
  BotActualizar_1->setIcon(style()->standardIcon(QStyle::SP_MessageBoxInformation));
  RxLabel1 = rotulo(p, "RxLabel1", 72, 322, QStringLiteral("Calvestor del centro: "), 15, ColorGranateSetup, 1);
  labelLine = crear<QLineEdit>(p, "labelLine", 72, 347, 305, 28);
  labelLine->setReadOnly(true);
  labelLine->setCursor(Qt::PointingHandCursor);
  labelLine->setToolTip(platform::HtmlDeHint(QStringLiteral("clic-clic")));
  Fuente(labelLine, platform::CaraVentanas, 15);
  ColorTexto(labelLine, ColorMarinoSetup);
  Botsal = crear<QPushButton>(p, "Botsal", 480, 347, 193, 25);
  Botsal->setText(QStringLiteral("Salir del programa"));
  pbProgress = crear<QProgressBar>(p, "pbProgress", 41, 400, 216, 25);
  pbProgress->setRange(0, 100);
  pbProgress->setValue(0);
  pbProgress->setTextVisible(false);
  pbProgress->hide();
  PanelProgress = crear<platform::Panel>(p, "PanelProgress", 34, 427, 50, 25);
  PanelProgress->setBevel(false);
  lblSize = crear<QLabel>(PanelProgress, "lblSize", 4, 4, 120, 17);
  lblSize->setText(QStringLiteral("Transferencia"));
  PanelProgress->hide();
}

void Tform1::conectar() {
  connect(botInstalar, &QPushButton::clicked, this, [this] { botInstalarClick(botInstalar); });
  connect(ButWebVexo, &QPushButton::clicked, this, [this] { ButWebVexoClick(ButWebVexo); });
  connect(BotPonderar, &QPushButton::clicked, this, [this] { BotPonderarClick(BotPonderar); });
  connect(BotActualizar_1, &QPushButton::clicked, this, [this] { BotActualizar_1Click(BotActualizar_1); });
  connect(Botsal, &QPushButton::clicked, this, [this] { BotsalClick(Botsal); });
  connect(ImageTodo, &platform::PictureBox::mouseMoved, this, [this] { ImageTodoMouseMove(); });
  connect(PanelInicio, &platform::Panel::mouseMoved, this, [this] { PanelInicioMouseMove(); });
  // Tracking makes moves arrive without a button held, which the hover help needs.
  ImageTodo->setMouseTracking(true);
  PanelInicio->setMouseTracking(true);
  // Buttons and the link box report moves and the double click through the filter.
  for (QWidget* w : {static_cast<QWidget*>(botInstalar), static_cast<QWidget*>(ButWebVexo),
                     static_cast<QWidget*>(BotPonderar), static_cast<QWidget*>(BotActualizar_1),
                     static_cast<QWidget*>(Botsal), static_cast<QWidget*>(labelLine)}) {
    w->setMouseTracking(true);
    w->installEventFilter(this);
  }
}

// Moves over other objects, and all other events, go on to FormBase.
bool Tform1::eventFilter(QObject* o, QEvent* e) {
  if (e->type() == QEvent::MouseMove) {
    // A move over an option is the option's alone: passed on to the panel below it
    // would arm the latch again and clear the text just written.
    bool propia = true;
    if (o == botInstalar) botInstalarMouseMove();
    else if (o == ButWebVexo) ButWebVexoMouseMove();
    else if (o == BotPonderar) BotPonderarMouseMove();
    else if (o == BotActualizar_1) BotActualizar_1MouseMove();
    else if (o == Botsal) BotsalMouseMove();
    else if (o == labelLine) labelLineMouseMove();
    else propia = false;
    if (propia) {
      e->accept();
      return o != labelLine;  // the link box still gets its move (text selection)
    }
  } else if (e->type() == QEvent::MouseButtonDblClick && o == labelLine) {
    labelLineDblClick(labelLine);
    return true;
  }
  return FormBase::eventFilter(o, e);
}

void Tform1::FormCreate() {
  const QStringList args = QCoreApplication::arguments();
  // A first argument of exactly "A" shows the updated message before the window is set up.
  if (args.size() > 1 && args.at(1) == QLatin1String("A"))
    platform::servicios().mensaje(QStringLiteral("Programa Sendara actualizado"));
  const QString carpeta = CarpetaProgramaFijada.isEmpty() ? QCoreApplication::applicationDirPath()
                                                          : CarpetaProgramaFijada;
  // cleanPath drops any trailing slash, so exactly one "/" is added; later paths append to
  // ExeFolder with no separator.
  ExeFolder = QDir::cleanPath(carpeta) + QLatin1Char('/');

  setTamanoCliente(1024, 768);
  move(0, 0);
  PintarFondo(cliente(), Qt::white);
  ImageTodo->setGeometry(0, 0, 1024, 768);

  const QString docs = DocumentsFolder();
  DocsFolder = QDir::cleanPath(docs.isEmpty() ? QDir::homePath() : docs) + QLatin1Char('/');
  ShortcutName = NombreAcceso;
  ProgramFile = ProgramaEdicion;
  setWindowTitle(QStringLiteral("Asistente de instalación de ProgramaSendara21_22"));

  LabelCentro->setToolTip(platform::HtmlDeHint(QStringLiteral(
      "No se puede cambiar el nombre del Centro.\rSi hay algún error nos lo comunicáis...\r")));
  const QString hintCurso =
      platform::HtmlDeHint(QStringLiteral("Los datos y la información\rson los del curso ") + QLatin1String(kCurso));
  LabelVexo1->setToolTip(hintCurso);

  // y 427 keeps its creation height; width 700 matches PanelInicio's new width.
  PanelProgress->setGeometry(30, 457 - 30, 700, PanelProgress->height());
  PanelInicio->setGeometry(160, 144, 700, 462);
  // Taken after the box is placed, so the hover offset is undone to its true position.
  LabelLineX = labelLine->x();
  LabelLineY = labelLine->y();

  PanelProgress->setColor(ColorPanelSetup);
  PanelInicio->setColor(ColorPanelSetup);
  LabelCentro->setFontColor(ColorMarinoSetup);

  // Labels take the windows' face; buttons and the help pane that face and the hand cursor.
  for (QWidget* w : cliente()->findChildren<QWidget*>()) {
    if (qobject_cast<QLabel*>(w) || qobject_cast<platform::ShadowLabel*>(w)) {
      Fuente(w, platform::CaraVentanas, 0, w->font().bold());
    } else if (qobject_cast<QPushButton*>(w) || qobject_cast<QTextEdit*>(w)) {
      Fuente(w, platform::CaraVentanas, 0, w->font().bold());
      w->setCursor(Qt::PointingHandCursor);
    }
  }

  // Settings live in the data folder under ExeFolder. They give the centre's name, trimmed, and
  // the route from which the maker's web address is built.
  platform::SettingsStore ajustes(ExeFolder + CarpetaDatos + QLatin1Char('/') + FicheroAjustes);
  ajustes.leer();
  LabelCentro->setCaption(ajustes.centro.trimmed());
  labelEle->setCaption(QString());
  webFabricante_ = WebFabricante(ajustes.ruta());
  ButWebVexo->setText(QStringLiteral("Ir a nuestra web: ") + webFabricante_);

  // The tool's own data folder, wherever it was started from.
  const QString datos = ExeFolder + CarpetaDatos + QLatin1Char('/');
  QImage fondo;
  // isFile is checked first, so a folder named "parte" also counts as missing. On failure the
  // program ends and the return skips the rest of the setup.
  if (!QFileInfo(datos + QStringLiteral("parte")).isFile() || !fondo.load(datos + QStringLiteral("parte"))) {
    // Where it looked, so whoever runs it sees where the medium's data should be.
    const bool hayCarpeta = QFileInfo(datos).isDir();
    platform::servicios().mensaje(
        QStringLiteral("El programa no funcionará correctamente. Faltan ficheros.\r") +
        (hayCarpeta ? QStringLiteral("No se encuentra ") + QDir::toNativeSeparators(datos + QStringLiteral("parte"))
                    : QStringLiteral("No se encuentra la carpeta de datos ") +
                          QDir::toNativeSeparators(QDir::cleanPath(datos))));
    platform::App::instancia().terminate();
    return;
  }

  const QString ln = datos + QStringLiteral("ln");
  // The centre's link is the first line of the "ln" file when it exists, and otherwise the centres
  // page from the maker's address in its false form; ButWebVexoClick uses the true form.
  labelLine->setText(QFileInfo::exists(ln) ? ReadFirstLine(ln) : PaginaCentros(webFabricante_, false));
  labelLine->setCursorPosition(0);  // the address is read from its start
  // The caption changes when the first line reads empty, so the label is re-measured below in
  // either case.
  if (ReadFirstLine(ln).isEmpty()) RxLabel1->setCaption(QStringLiteral("Calvestor: pincha aquí para saber el enlace:"));
  ajustarAlTexto(RxLabel1);

  platform::RellenarMosaico(ImageTodo, fondo);

  LabelVexo1->setFontColor(ColorMarinoSetup);
  LabelVexo3->setFontColor(ColorMarinoSetup);
  LabelVexo3->setCaption(QLatin1String(kCurso));
  {
    // Bold is set before ajustarAlTexto, so the label is sized for the bold width.
    QFont f = LabelVexo3->font();
    f.setBold(true);
    LabelVexo3->setFont(f);
  }
  ajustarAlTexto(LabelVexo1);
  ajustarAlTexto(LabelVexo3);
  LabelVexo3->setToolTip(hintCurso);
  QPalette pl = labelLine->palette();
  pl.setColor(QPalette::Base, ColorEnlaceSetup);
  labelLine->setPalette(pl);
}

void Tform1::FormClose(platform::CloseAction&) {
  // cancelado() returns true from here on.
  CancelFlag = true;
  platform::App::instancia().terminate();
}

void Tform1::BotsalClick(QObject*) { platform::App::instancia().terminate(); }

// Clears the pane and writes each line as its own block at 10 pt in ColorGranateSetup. Only the
// line at index negrita is bold, and -1 matches none: ButWebVexoMouseMove passes 2, so " Acceso
// Centros docentes" is bold.
void Tform1::escribirAyuda(const QStringList& lineas, int negrita) {
  explica->clear();
  QTextCursor cursor(explica->document());
  QTextCharFormat normal;
  normal.setFontPointSize(10);
  normal.setForeground(ColorGranateSetup);
  QTextCharFormat gruesa = normal;
  gruesa.setFontWeight(QFont::Bold);
  for (int i = 0; i < lineas.size(); ++i) {
    if (i > 0) cursor.insertBlock();
    cursor.insertText(lineas.at(i), i == negrita ? gruesa : normal);
  }
}

// --- Hover help ---------------------------------------------------------------------

void Tform1::ImageTodoMouseMove() {
  labelEle->setCaption(QString());
  explica->clear();
  HelpLatch = true;
}

// Also puts labelLine back, undoing the 1 px offset that labelLineMouseMove gives it.
void Tform1::PanelInicioMouseMove() {
  ImageTodoMouseMove();
  labelLine->move(LabelLineX, LabelLineY);
}

// The exit button has no help text; passing over it clears the pane and arms the latch like the
// background does.
void Tform1::BotsalMouseMove() { ImageTodoMouseMove(); }

// The latch is disarmed before writing, so later moves over the same button do nothing until the
// pointer crosses the background, the panel or the exit button.
void Tform1::botInstalarMouseMove() {
  if (!HelpLatch) return;
  HelpLatch = false;
  labelEle->setCaption(botInstalar->text());
  escribirAyuda({QString(), QString(), QStringLiteral("Pincha aquí para..."), QString(),
                 QStringLiteral(" - Instalar el Sendara ..."), QStringLiteral(" en los ordenadores del Centro,"),
                 QString()});
}

namespace {
// Built on first call and shared by the hover and click handlers of the explanation button.
const QStringList& lineasExplicacion() {
  static const QStringList l{QString(),
                             QStringLiteral(" Ya no se puede actualizar el Sendara "),
                             QStringLiteral(" desde esta aplicación."),
                             QString(),
                             QStringLiteral(" La mejor solución consiste en bajar "),
                             QStringLiteral(" todos los archivos desde nuestra web "),
                             QStringLiteral(" y colocarlos en el USB."),
                             QString(),
                             QStringLiteral("    Para ello..."),
                             QStringLiteral(" Entra en \"Acceso Centros Docentes\" de"),
                             QStringLiteral(" nuestra web (con los identificadores)"),
                             QStringLiteral(" y luego en \"Bajar los ZIPs del Sendara\".")};
  return l;
}
}  // namespace

void Tform1::BotActualizar_1MouseMove() {
  if (!HelpLatch) return;
  HelpLatch = false;
  labelEle->setCaption(BotActualizar_1->text());
  escribirAyuda(lineasExplicacion());
}

void Tform1::ButWebVexoMouseMove() {
  if (!HelpLatch) return;
  HelpLatch = false;
  // Left empty rather than the button's text, which carries the web address.
  labelEle->setCaption(QString());
  escribirAyuda({QStringLiteral("Pincha aquí para..."), QStringLiteral(" Ir a nuestra web... al apartado: "),
                 QStringLiteral(" Acceso Centros docentes"), QStringLiteral("   Donde podrás..."),
                 QStringLiteral("  "), QStringLiteral(" - Bajar o volver a bajar el Sendara."),
                 QStringLiteral(" - Imprimir la factura del programa.  "),
                 QStringLiteral(" - Crear el Blog o volverlo a crear."),
                 QStringLiteral(" - Conocer el enlace del Calvestor. "), QStringLiteral(" - ... etc ...")},
                2);
}

void Tform1::BotPonderarMouseMove() {
  if (!HelpLatch) return;
  HelpLatch = false;
  labelEle->setCaption(BotPonderar->text());
  escribirAyuda({QStringLiteral("Pincha aquí para..."), QString(), QStringLiteral(" - En la selectividad..."),
                 QStringLiteral(" Examen específico: para subir Nota."), QStringLiteral("  "),
                 QStringLiteral(" - Pincha para abrir la carpeta donde"),
                 QStringLiteral(" están los PDFs de cada Universidad."),
                 QStringLiteral(" Si falta alguno, lo puedes incluir,"), QStringLiteral(" o modificar.")});
}

void Tform1::labelLineMouseMove() {
  // The box looks pressed while the pointer is over it, latch or not.
  labelLine->move(LabelLineX + 1, LabelLineY + 1);
  if (!HelpLatch) return;
  HelpLatch = false;
  labelEle->setCaption(RxLabel1->caption());
  escribirAyuda({QStringLiteral("Pincha aquí para..."), QStringLiteral(" acceder al Calvestor (Doble clic)."),
                 QStringLiteral("  "), QStringLiteral(" - El Calvestor es la versión del Sendara "),
                 QStringLiteral("  en Internet para que los alumnos lo"), QStringLiteral("  utilicen en sus casas."),
                 QStringLiteral("  "), QStringLiteral(" - Cada centro tiene asignado un enlace."),
                 QStringLiteral("  "), QStringLiteral(" - Conviene que el centro ponga este enlace"),
                 QStringLiteral(" en su página web.")});
}

// --- Clicks -------------------------------------------------------------------------

void Tform1::BotActualizar_1Click(QObject*) { escribirAyuda(lineasExplicacion()); }

void Tform1::BotPonderarClick(QObject*) {
  // Opens the pdf subfolder of the data folder beside the tool.
  platform::servicios().abrirCarpeta(ExeFolder + CarpetaDatos + QStringLiteral("/pdf"));
}

void Tform1::ButWebVexoClick(QObject*) { platform::AbrirDireccionWeb(PaginaCentros(webFabricante_, true)); }

// Only a web address is opened: a link file naming a local program or another scheme
// opens nothing.
void Tform1::labelLineDblClick(QObject*) { platform::AbrirDireccionWeb(labelLine->text()); }

// --- Installation -------------------------------------------------------------------

void Tform1::botInstalarClick(QObject*) {
  // Order: source check, folder choice, destination check, replacement question, copy. Each
  // failure returns before the next step.
  platform::Services& s = platform::servicios();
  // Nothing to install: say so before asking for a folder.
  const QString sinOrigen = ComprobarOrigen(ExeFolder);
  // An empty message means the source is fine.
  if (!sinOrigen.isEmpty()) {
    s.mensaje(sinOrigen);
    return;
  }
  QStringList creados;
  // creados collects the folders the dialog created, so a rejected destination can have them
  // removed and Instalar receives them as well.
  if (!AskInstallFolder(creados)) return;
  const QString problema = ComprobarDestino(ExeFolder, InstallFolder);
  if (!problema.isEmpty()) {
    platform::DeshacerCopia(creados);
    s.mensaje(problema);
    return;
  }
  // The replacement question is asked only when no folder was created now and the folder holds an
  // installation; declining returns with nothing to undo.
  if (creados.isEmpty() && HayInstalacion(InstallFolder) &&
      !ShowNotice(QStringLiteral("La carpeta ya tiene una instalación de Sendara:\r") +
                      QDir::toNativeSeparators(InstallFolder) +
                      QStringLiteral("\r\r¿Quieres reemplazarla?\rLos ajustes del centro (ajustes.ini) se conservan."),
                  true))
    return;

  // The wait cursor is restored before any message box is shown.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  pbProgress->setValue(0);
  pbProgress->show();
  // Each progress value from Instalar goes straight into the bar.
  const ResultadoInstalacion r = Instalar(ExeFolder, InstallFolder, creados, CarpetasAccesos(),
                                          [this](int v) { pbProgress->setValue(v); });
  QApplication::restoreOverrideCursor();
  if (r.ok()) ShowNotice(textoNotice(), false);
  else s.mensaje(r.error);
  // The bar is reset and hidden whether or not the copy succeeded.
  pbProgress->setValue(0);
  pbProgress->hide();
}

// Recovery runs before any window is created; form1 is created first of the three.
void PrepararConfigura() {
  // An installation stopped halfway is put right, and said so, before anything is shown.
  const QString recuperada = RecuperarInstalacion();
  if (!recuperada.isEmpty()) platform::servicios().mensaje(recuperada);
  platform::App& app = platform::App::instancia();
  app.createForm(form1);
  app.createForm(FormAviso);
  app.createForm(FormVentana);
}

// Returns what the event loop returns.
int ArrancarConfigura() {
  PrepararConfigura();
  return platform::App::instancia().run();
}
