#pragma once
// Qt's own texts (the buttons of questions, the file and folder dialogs, their
// questions) in the interface language, from Qt's translations of the system.

namespace platform {

// Installs Qt's translation for the interface language (0 Spanish, 1 Catalan/Valencian,
// 2 Galician, 3 Basque) in place of one installed before. Qt has no Galician or Basque:
// those get Spanish. False when the translation could not be loaded, or for a value out
// of 0..3, which takes the translation away: Qt's English stays.
bool CargarTraduccionesQt(int idioma);

}  // namespace platform
