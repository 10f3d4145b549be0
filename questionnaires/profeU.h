#pragma once
// The professions questionnaire.

#include "platform/formbase.h"

class Tprofe : public platform::FormBase {
  Q_OBJECT
 public:
  Tprofe();
  void FormCreate() override;

 private:
  void crearComponentes();
};

extern Tprofe* profe;
