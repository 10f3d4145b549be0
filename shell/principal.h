#pragma once
// The main picture menu: the home window of the program and its main form.

#include "platform/formbase.h"

class Tform0 : public platform::FormBase {
  Q_OBJECT
 public:
  Tform0();
  void FormCreate() override;

 protected:
  void FormShow() override;
  bool FormCloseQuery() override;
  bool FormKeyDown(int key, Qt::KeyboardModifiers mods) override;

 private:
  void crearComponentes();
  bool mostrada_ = false;
};

extern Tform0* form0;
