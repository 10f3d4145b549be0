#pragma once
// The vocational model shared by the emitters of titles, places and certificates: the
// 26 families, the titles of the three levels as they stand in fp, fp2 and fpba (line
// numbers are the titles' keys everywhere), and the translation dictionary of the
// vocational texts.
//
// Sources (UTF-8, tab-separated, in the generator's source folder):
//   fp_familias.tsv    the families in order, their code, statistics, itinerary groups and
//                      requirement tags, with the name in the four languages
//   fp_titulos.tsv     the titles of the three levels: level, section, name, weight in the
//                      centres' offer, requirement tags, hours, jobs and modules
//   fp_traduccion.tsv  Spanish text -> Catalan/Valencian, Galician, Basque

#include <QMap>

#include "data/limites.h"
#include "tools/datagen/datagen.h"

namespace datagen::fp {

constexpr int kMaxLineasNivel = kMaxTitulosNivel;

enum class Nivel { Superior, Medio, Basico };

struct Familia {
  int numero = 0;
  QChar codigo;
  QString estudios, empleos;  // fami_estad.txt values as written
  QList<int> itinerarios;     // itinerary groups of its higher-level titles
  QStringList requisitos;     // requirement tags of its higher-level titles
  QStringList nombres;        // one per language
  Origen origen;
};

struct Titulo {
  Nivel nivel = Nivel::Superior;
  int familia = 0;            // 1-26; 0 for arts and sports titles
  QString seccion;            // cas header text without '-' (family name, "|..." or "!...")
  QString nombre;             // cas
  int peso = 1;               // weight in the centres' offer (1-9)
  QStringList requisitos;     // tags (higher level)
  QString horas;              // shown in the modules heading; empty: none
  QStringList salidas;        // jobs (cas)
  QStringList modulos;        // specific modules (cas), common ones are added
  bool sinComunes = false;    // the list ends with "!": it is complete as it stands
  Origen origen;
};

// One line of a title file: a header (titulo < 0) or a title (index into titulos).
struct LineaNivel {
  QString texto;  // cas, as written (headers with their leading '-')
  int titulo = -1;
  int familiaSeccion = 0;  // the family of the section the line sits in (0: arts/sports)
  QChar marca;             // ' ' family, '|' arts, '!' sports
};

struct TitulosNivel {
  QList<Titulo> titulos;
  QList<LineaNivel> lineas;  // line k+1 of the file
  // Line number (1-based) of each title.
  QList<int> lineaDe;
};

class Traduccion {
 public:
  void cargar(const Fuentes& f);
  // The text in language i (0 = cas); a text without translation stays in Spanish.
  QString en(const QString& cas, int idioma) const;

 private:
  QMap<QString, QStringList> m_;
};

struct Modelo {
  QList<Familia> familias;  // index 0 = family 1
  TitulosNivel superior, medio, basico;
  Traduccion traduccion;
  const TitulosNivel& nivel(Nivel n) const {
    return n == Nivel::Superior ? superior : n == Nivel::Medio ? medio : basico;
  }
};

// Reads and checks the families and titles (throws ErrorDatos naming the source line).
Modelo LeerModelo(const Fuentes& f);

// Helpers shared by the vocational emitters.
QStringList TextosIdiomas(const TablaFuente& t, const Fila& f, int primera);
QStringList ListaCampo(const QString& s, QChar sep);

}  // namespace datagen::fp
