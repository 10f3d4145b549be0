// The maze edition of the guidance program: the same windows, opening on the animated
// maze when the animated start is on; hints as speech bubbles, the engine sound, one
// running copy.

#include "data/edicion.h"
#include "data/enlace.h"
#include "platform/sonido/sonido.h"
#include "shell/arranque.h"

int main(int argc, char* argv[]) {
  EdicionPrograma = Edicion::Laberinto;
  InstalarReproductorSonido(platform::ReproducirFichero);
  return EjecutarPrograma(argc, argv, QStringLiteral("SendaraWindows21_22"));
}
