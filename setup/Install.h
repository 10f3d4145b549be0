#pragma once
// The setup tool's main window: the centre's name and the course over a tiled
// background, the options (install on this computer, the maker's web page, the folder
// of weighting documents, the explanation, the centre's link) with a help pane that
// explains the option under the pointer, and the way out.

#include <QString>

#include "platform/formbase.h"

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTextEdit;
namespace platform {
class Panel;
class PictureBox;
class ShadowLabel;
}  // namespace platform

// Program state.
extern QString ExeFolder;      // the tool's folder, ending in "/"
extern QString DocsFolder;     // the documents folder (the home folder when none), ending in "/"
extern QString ShortcutName;   // the shortcuts' base name
extern QString ProgramFile;    // the program file that is installed
extern QString InstallFolder;  // the folder chosen in the install dialog
extern bool HelpLatch;         // a hover help text may be written
extern int LabelLineX, LabelLineY;
// When set (tests), the tool's folder instead of the program file's.
extern QString CarpetaProgramaFijada;

class Tform1 : public platform::FormBase {
  Q_OBJECT
 public:
  Tform1();
  void FormCreate() override;

  void BotsalClick(QObject* Sender);
  void botInstalarClick(QObject* Sender);
  void ButWebVexoClick(QObject* Sender);
  void BotPonderarClick(QObject* Sender);
  void BotActualizar_1Click(QObject* Sender);
  void labelLineDblClick(QObject* Sender);

  // Hover handlers.
  void ImageTodoMouseMove();
  void PanelInicioMouseMove();
  void BotsalMouseMove();
  void botInstalarMouseMove();
  void BotActualizar_1MouseMove();
  void ButWebVexoMouseMove();
  void BotPonderarMouseMove();
  void labelLineMouseMove();

  platform::PictureBox* ImageTodo = nullptr;
  platform::ShadowLabel* LabelVexo1 = nullptr;
  platform::ShadowLabel* LabelVexo3 = nullptr;
  platform::Panel* PanelInicio = nullptr;
  platform::ShadowLabel* LabelCentro = nullptr;
  platform::ShadowLabel* labelEle = nullptr;
  QTextEdit* explica = nullptr;
  QPushButton* botInstalar = nullptr;
  QPushButton* ButWebVexo = nullptr;
  QPushButton* BotPonderar = nullptr;
  QPushButton* BotActualizar_1 = nullptr;
  platform::ShadowLabel* RxLabel1 = nullptr;
  QLineEdit* labelLine = nullptr;
  QPushButton* Botsal = nullptr;
  QProgressBar* pbProgress = nullptr;
  platform::Panel* PanelProgress = nullptr;
  QLabel* lblSize = nullptr;

  bool cancelado() const { return CancelFlag; }

 protected:
  void FormClose(platform::CloseAction& Action) override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void crearComponentes();
  void conectar();
  // The help lines of an option; negrita is the index of a bold line, or -1.
  void escribirAyuda(const QStringList& lineas, int negrita = -1);
  bool CancelFlag = false;
  QString webFabricante_;
};

extern Tform1* form1;

// Program start after the single-instance check: an interrupted installation put right
// and told, the three windows (PrepararConfigura), then the loop.
void PrepararConfigura();
int ArrancarConfigura();
