#pragma once
// The professional certificates window.

#include "platform/formbase.h"

class TCertifica : public platform::FormBase {
  Q_OBJECT
 public:
  TCertifica();
  void FormCreate() override;

 private:
  void crearComponentes();
};

extern TCertifica* Certifica;
