#pragma once
// The animated diagram of the education system.

#include "platform/formbase.h"

class TFlomce : public platform::FormBase {
  Q_OBJECT
 public:
  TFlomce();
  void FormCreate() override;

 private:
  void crearComponentes();
};

extern TFlomce* Flomce;
