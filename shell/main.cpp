// The guidance program.

#include "shell/arranque.h"

int main(int argc, char* argv[]) { return EjecutarPrograma(argc, argv, QStringLiteral("Sendara")); }
