#pragma once
// The program's faces, and the system's font configuration read ahead on a thread of its own.
//
// The first text a window draws makes Qt read the font configuration (some fifty files
// and the font caches: about 10 ms). Nothing of it depends on the program, so a start-up
// begins it on a thread while the application object is made and the data folder is
// read; Qt then finds it done. Where the library is not there, this does nothing.

#include <QString>
#include <thread>

namespace platform {

// The program's faces, named here once: the windows, the printouts and the setup tool ask
// for a face by these names and never write a family of their own. Each is the family the
// design names; InstalarCaras gives Qt the installed faces that stand in for it, first
// found first taken, so the program draws the same faces wherever fontconfig's aliases
// would lead (the Debian packages fonts-liberation and fonts-dejavu-core hold them).
//   CaraSerif          "Times New Roman"  Liberation Serif, DejaVu Serif
//   CaraMonoespaciada  "Courier New"      Liberation Mono, DejaVu Sans Mono (printouts and their previews)
//   CaraSans           "Arial"            Liberation Sans, DejaVu Sans
//   CaraVentanas       "Verdana"          DejaVu Sans (the windows' own texts)
//   CaraManuscrita     "Comic Sans MS"    Comic Neue, DejaVu Sans (the setup tool's help)
extern const QString CaraSerif;
extern const QString CaraMonoespaciada;
extern const QString CaraSans;
extern const QString CaraVentanas;
extern const QString CaraManuscrita;

// Gives Qt the faces that stand in for each of the program's; once, right after the
// application object is made.
void InstalarCaras();

class LecturaDeFuentes {
 public:
  LecturaDeFuentes();
  ~LecturaDeFuentes();  // waits for the reading, if it still goes on
  LecturaDeFuentes(const LecturaDeFuentes&) = delete;
  LecturaDeFuentes& operator=(const LecturaDeFuentes&) = delete;

 private:
  std::thread hilo_;
};

}  // namespace platform
