// The maze edition of the guidance program: the same windows, opening on the animated
// maze when the animated start is on.

#include "data/edicion.h"
#include "shell/arranque.h"

int main(int argc, char* argv[]) {
  EdicionPrograma = Edicion::Laberinto;
  return EjecutarPrograma(argc, argv, QStringLiteral("SendaraWindows21_22"));
}
