#pragma once
// The cut-off marks and weighting window, over the degrees window: the cut-off panel
// lists the degrees with a high mark at some university for three thresholds, and the
// universities and marks of a chosen one; the weighting panel lists the weighting
// documents of the data folder's pdf folder and opens them. It hides itself to return.

#include <QString>

#include "platform/formbase.h"

class QPushButton;

namespace platform {
class Label;
class ListBox;
class Panel;
class PictureBox;
class StringGrid;
}  // namespace platform

class TForm6 : public platform::FormBase {
  Q_OBJECT
 public:
  TForm6();
  void FormCreate() override;

  void MostrarPanelCorte();
  void MostrarPonderacion();
  // Fills L and the ranking tables with the degrees that reach the threshold (mark x 10);
  // with none, L and listCalc are left empty.
  void ListarGradosConCorte(int umbral);
  void ListarPDFs(const QString& carpeta);

  void Buttoncorte6Click(QObject* Sender);
  void Buttoncorte7Click(QObject* Sender);
  void ButtonCorte8Click(QObject* Sender);
  void LClick(QObject* Sender);
  void ListUnisDblClick(QObject* Sender);
  void BotCerrar3Click(QObject* Sender);
  void Botcerrar4Click(QObject* Sender);

  // Components, in creation order.
  platform::Panel* PanelCorte = nullptr;
  platform::PictureBox* Imagecorte = nullptr;
  platform::Label* LabelCorteSelecti = nullptr;
  platform::Label* LabelCorte1 = nullptr;
  platform::Label* LabelCorte2 = nullptr;
  platform::Label* LabelTotal = nullptr;
  QPushButton* Buttoncorte6 = nullptr;
  QPushButton* Buttoncorte7 = nullptr;
  QPushButton* ButtonCorte8 = nullptr;
  platform::Label* LabelMasde = nullptr;
  platform::StringGrid* L = nullptr;
  platform::Label* LabelCorte3 = nullptr;
  platform::StringGrid* listCalc = nullptr;
  QPushButton* BotCerrar3 = nullptr;
  platform::Panel* PanelPonderacion = nullptr;
  platform::PictureBox* ImagePonderacion = nullptr;
  platform::Panel* PanelPonderacion2 = nullptr;
  platform::Label* LabelPondera1 = nullptr;
  platform::Label* LabelUni2 = nullptr;
  platform::Label* LabelUnis = nullptr;
  platform::ListBox* ListUnis = nullptr;
  QPushButton* Botcerrar4 = nullptr;

 protected:
  void FormClose(platform::CloseAction& Action) override;

 private:
  void crearComponentes();
  void conectar();
  void estilos();
  void umbral(QPushButton* boton, int valor);
};

extern TForm6* Form6;
