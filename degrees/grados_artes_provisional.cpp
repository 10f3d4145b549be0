// Stand-ins for the arts pages until their unit is in: the arts readers' line counts and
// the places button, which the arts printout runs for drama.

#include "degrees/grados.h"

int NumLineasArtesPlasticas = 0, NumLineasMusica = 0, NumLineasDanza = 0, NumLineasDramatico = 0;

void TForm1::BotArtesLugClick(QObject*) {}
