#pragma once
// The engine sound motor.wav of the data folder: an engine revving up and settling, 1.2
// seconds of 16-bit mono PCM at 22050 Hz in a RIFF/WAVE file. Integer arithmetic only, so
// every machine writes the same bytes.

#include <QByteArray>
#include <QtEndian>
#include <cstdint>

namespace sonido_motor {

constexpr int kMuestrasPorSegundo = 22050;
constexpr int kMuestras = kMuestrasPorSegundo * 12 / 10;

// The samples: a train of cylinder firings whose rate rises from 30 to 55 a second over
// the first half and settles to 45; each firing is a decaying burst of a square tone and
// noise, smoothed by a one-pole low-pass filter, with a short fade in and out.
inline QByteArray Muestras() {
  QByteArray pcm(kMuestras * 2, '\0');
  uint32_t azar = 0x2545F491u;
  int64_t fase = 0;        // position within the current firing, in 1/65536 samples
  int32_t envolvente = 0;  // the burst's level, 0..32767
  int32_t filtro = 0;
  for (int i = 0; i < kMuestras; ++i) {
    // Firings per second times 256.
    int ritmo;
    if (i < kMuestras / 2)
      ritmo = 30 * 256 + (25 * 256) * i / (kMuestras / 2);
    else
      ritmo = 55 * 256 - (10 * 256) * (i - kMuestras / 2) / (kMuestras / 2);
    // A new firing when a whole period has passed.
    const int64_t periodo = int64_t(kMuestrasPorSegundo) * 256 * 65536 / ritmo;
    fase += 65536;
    if (fase >= periodo) {
      fase -= periodo;
      envolvente = 32767;
    }
    envolvente = envolvente * 4070 / 4096;  // decay of the burst
    azar = azar * 1664525u + 1013904223u;
    const int32_t ruido = int32_t(azar >> 17) - 16384;        // -16384..16383
    const int32_t cuadrada = ((fase / 65536) / 24) % 2 ? 12000 : -12000;
    const int32_t fuente = (cuadrada + ruido) * envolvente / 32768;
    filtro += (fuente - filtro) / 6;
    int32_t v = filtro * 3 / 2;
    // Fade in over 20 ms and out over the last 150 ms.
    const int entrada = kMuestrasPorSegundo / 50, salida = kMuestrasPorSegundo * 15 / 100;
    if (i < entrada) v = v * i / entrada;
    if (i > kMuestras - salida) v = v * (kMuestras - i) / salida;
    if (v > 32767) v = 32767;
    if (v < -32768) v = -32768;
    qToLittleEndian<int16_t>(int16_t(v), pcm.data() + 2 * i);
  }
  return pcm;
}

// The whole file.
inline QByteArray Wav() {
  const QByteArray datos = Muestras();
  QByteArray w;
  auto u32 = [&w](uint32_t v) {
    char b[4];
    qToLittleEndian(v, b);
    w.append(b, 4);
  };
  auto u16 = [&w](uint16_t v) {
    char b[2];
    qToLittleEndian(v, b);
    w.append(b, 2);
  };
  w.append("RIFF");
  u32(uint32_t(36 + datos.size()));
  w.append("WAVE");
  w.append("fmt ");
  u32(16);
  u16(1);  // PCM
  u16(1);  // mono
  u32(kMuestrasPorSegundo);
  u32(kMuestrasPorSegundo * 2);
  u16(2);
  u16(16);
  w.append("data");
  u32(uint32_t(datos.size()));
  w.append(datos);
  return w;
}

}  // namespace sonido_motor
