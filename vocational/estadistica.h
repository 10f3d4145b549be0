#pragma once
// Studies against job offers, by family.

#include "platform/formbase.h"

class TEstadisticas : public platform::FormBase {
  Q_OBJECT
 public:
  TEstadisticas();
  void FormCreate() override;

 private:
  void crearComponentes();
};

extern TEstadisticas* Estadisticas;
