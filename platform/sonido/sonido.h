#pragma once
// Short sounds played in the background (the maze edition's engine sound). A new sound
// cuts the one playing. A missing or unreadable file, or a machine without an audio
// output, gives silence: no message, no wait.
//
// This unit is a library of its own (platform_sonido), linked only by the programs that
// play sounds. Qt Multimedia stays out of the program: its part is the module
// libsendara_sonido.so beside the program, loaded when a sound is first needed.

#include <QString>

namespace platform {

// Whether the machine has an audio output to play on.
bool HaySalidaDeAudio();
// Whether the sound module was found and loaded (loads it).
bool SonidoDisponible();
// Starts playing a WAV file; returns at once.
void ReproducirFichero(const QString& ruta);
// The file playing or about to play, empty when nothing was started (tests).
QString FicheroSonando();

}  // namespace platform
