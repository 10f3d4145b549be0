#pragma once
// Studies against job offers, by family.

#include "platform/formbase.h"

class TEstadisticas : public platform::FormBase {
  Q_OBJECT
 public:
  TEstadisticas();
  void FormCreate() override;

  // Entry operations, called by the higher-level window before it shows this one: the
  // chart of centres per title, the chart by family, and studies against jobs. Sender is
  // the button that was pressed.
  void labelEstad1Click(QObject* Sender);
  void labelEstad3Click(QObject* Sender);
  void labelEstad4Click(QObject* Sender);

 private:
  void crearComponentes();
};

extern TEstadisticas* Estadisticas;
