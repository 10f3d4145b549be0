#pragma once
// Screen facts the windows' rules read: height and logical dots per inch.

namespace platform {

int AltoDePantalla();
int PuntosPorPulgada();

}  // namespace platform
