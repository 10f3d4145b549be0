#pragma once
// The program's door as the tests fake it: what a window asked of the program is
// recorded, answers come from a script, and the shared picture strips are strips of its
// own whose every frame is one colour of its own (EntornoFalso::color), so a test reads
// which frame a window drew. Installed for its own lifetime.

#include <QColor>
#include <QHash>
#include <QImage>
#include <QList>
#include <QStringList>
#include <memory>

#include "data/enlace.h"
#include "data/programa.h"
#include "platform/formbase.h"
#include "platform/imagestrip.h"
#include "platform/services.h"

class EntornoFalso final : public Entorno {
 public:
  EntornoFalso() {
    llenar(*familias_, 43);
    llenar(*figura_, 8);
    llenar(*grados_, 8);
    InstalarEntorno(this);
  }
  ~EntornoFalso() override {
    if (&Programa() == this) InstalarEntorno(nullptr);
  }
  EntornoFalso(const EntornoFalso&) = delete;
  EntornoFalso& operator=(const EntornoFalso&) = delete;

  // The colour of frame i of every strip.
  static QColor color(int i) { return QColor(5 * i + 10, 200 - 4 * i, 90); }

  // The windows sent home ("inicio") and to the main menu ("menu"), in order, each with
  // the wizard mode of the moment ("inicio asistente"); each window is hidden.
  QStringList vueltas;
  void volverAInicio(platform::FormBase* m) override { vuelta(m, QStringLiteral("inicio")); }
  void irAlMenu(platform::FormBase* m) override { vuelta(m, QStringLiteral("menu")); }

  // The quit question: counted, answered with respuestaSalida (no program ends).
  int salidas = 0;
  bool respuestaSalida = false;
  bool confirmarSalida() override {
    ++salidas;
    return respuestaSalida;
  }

  // Yes/no questions, each with its second line after a "\n"; answers from the front
  // (no when empty).
  QStringList preguntas;
  QList<int> respuestas;
  int preguntaSiNo(const QString& p, const QString& segunda) override {
    preguntas << (segunda.isEmpty() ? p : p + QStringLiteral("\n") + segunda);
    return respuestas.isEmpty() ? int(platform::mrNo) : respuestas.takeFirst();
  }

  // The name prompts: counted; the pupil types `nombre` (an empty one is no answer).
  int nombresPedidos = 0;
  QString nombre;
  bool pedirNombreAlumno(bool siempre) override {
    if (!siempre && !NombreAlumno.isEmpty()) return true;
    ++nombresPedidos;
    if (nombre.isEmpty()) return false;
    NombreAlumno = nombre;
    return true;
  }
  bool pedirNombreConsejo() override {
    ++nombresPedidos;
    if (nombre.isEmpty()) return false;
    NombreConsejo = nombre;
    return true;
  }

  platform::ImageStrip* iconosFamilias() override { return familias_.get(); }
  platform::ImageStrip* figuraAyuda() override { return figura_.get(); }
  platform::ImageStrip* iconosGrados() override { return grados_.get(); }

  // The module windows a test lets one module open from another (none unless set).
  QHash<Ventana, platform::FormBase*> ventanas;
  platform::FormBase* ventana(Ventana v) override { return ventanas.value(v); }

 private:
  void vuelta(platform::FormBase* m, const QString& adonde) {
    vueltas << (ModoAsistente ? adonde + QStringLiteral(" asistente") : adonde);
    if (m) m->hide();
  }
  static void llenar(platform::ImageStrip& tira, int n) {
    for (int i = 0; i < n; ++i) {
      QImage cuadro(tira.width(), tira.height(), QImage::Format_RGB32);
      cuadro.fill(color(i));
      tira.anadir(cuadro);
    }
  }
  std::unique_ptr<platform::ImageStrip> familias_ = std::make_unique<platform::ImageStrip>(30, 30);
  std::unique_ptr<platform::ImageStrip> figura_ = std::make_unique<platform::ImageStrip>(56, 168);
  std::unique_ptr<platform::ImageStrip> grados_ = std::make_unique<platform::ImageStrip>(16, 16);
};
