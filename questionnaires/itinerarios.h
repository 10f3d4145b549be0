#pragma once
// The itineraries window with the ESO questionnaire.

#include "platform/formbase.h"

namespace platform {
class GradientButton;
class PictureBox;
}  // namespace platform

class TForm2 : public platform::FormBase {
  Q_OBJECT
 public:
  TForm2();
  void FormCreate() override;

  // Components the shell's entry opens the window with.
  platform::PictureBox* degradeIti = nullptr;
  platform::GradientButton* botCuestio = nullptr;
  platform::GradientButton* BotLOMCE = nullptr;

 private:
  void crearComponentes();
};

extern TForm2* Form2;
