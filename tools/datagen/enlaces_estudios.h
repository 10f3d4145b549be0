#pragma once
// The links from studies to the professions questionnaire and to the intermediate-level
// questionnaire: which professions each degree and each higher or intermediate title
// leads to, and which statements of cuesgm lead to each intermediate title.
//
// Sources (UTF-8, tab-separated, in the generator's source folder):
//   profesiones_grados.tsv  degree code (grados.tsv) -> professions (profesio.tsv lines)
//   profesiones_fp.tsv      level and title name (fp_titulos.tsv) -> professions, and
//                           for intermediate titles the statements (cuesgm.tsv lines)
//
// Reading checks everything these files can check alone: every profession and statement
// exists, the per-row limits, the limits of each profession's lists of studies, and that
// every statement leads to some title. The emitters of degrees and titles check that
// every linked degree or title exists.

#include <QMap>

#include "data/limites.h"
#include "tools/datagen/datagen.h"

namespace datagen::enlaces {

constexpr int kProfesionesGrado = 4;     // datgradosphp fields 5-8
constexpr int kProfesionesSuperior = 6;  // datfpsphp fields 18-23
constexpr int kProfesionesMedio = 3;     // datfpmphp fields 1-3
constexpr int kEnunciadosMedio = 3;      // datfpmphp fields 5-7

struct Enlace {
  Origen origen;
  QString nombre;          // the degree's or title's Castilian name as written in the link
  QList<int> profesiones;  // profesio lines
  QList<int> enunciados;   // cuesgm item numbers (line - 11)
};

struct Enlaces {
  int numProfesiones = 0;
  QMap<int, Enlace> grados;         // by degree code
  QMap<QString, Enlace> superior;   // by title name
  QMap<QString, Enlace> medio;
};

// Reads and checks the link sources (throws ErrorDatos naming the source file and line).
Enlaces Leer(const Fuentes& f);

// The link of a study, or nullptr.
const Enlace* DeGrado(const Enlaces& e, int codigo);
const Enlace* DeTitulo(const Enlaces& e, bool superior, const QString& nombre);

}  // namespace datagen::enlaces
