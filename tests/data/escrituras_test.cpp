// Every file the program writes (questionnaire results, the degree-advice report, the
// settings, a PDF printout) against the failures a school meets: a full disk, a missing
// folder, a read-only folder. After a failure the old file is byte for byte as it was,
// no temporary file is left, and the message is the interface's caption with the file.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdio>
#include <functional>
#include <unistd.h>

#include "data/enlace_consejo.h"
#include "data/enlace_impresion.h"
#include "data/fichero_texto.h"
#include "platform/settingsstore.h"
#include "questionnaires/itinerarios_puntuacion.h"
#include "support/datos_prueba.h"
#include "support/disco_lleno.h"
#include "support/entorno_falso.h"
#include "support/proceso_hijo.h"
#include "support/solo_lectura.h"

namespace {

void escribir(const QString& ruta, const QByteArray& datos) {
  QFile f(ruta);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  f.write(datos);
}

}  // namespace

class Escrituras : public PruebaConDatos {
 protected:
  struct Escritor {
    const char* nombre;
    QByteArray anterior;  // a good old file of its kind
    // Writes the new file at ruta; the message shown, empty when it was written.
    std::function<QString(Escrituras&, const QString& ruta)> escribir;
  };

  void SetUp() override {
    PruebaConDatos::SetUp();
    for (int n = 738; n <= 741; ++n) txt[n] = QStringLiteral("t%1").arg(n);
    txt[734] = QStringLiteral("t734");
    txt[735] = QStringLiteral("t735");
    txt[736] = QStringLiteral("t736");
    txt[737] = QStringLiteral("t737");
  }

  static QList<Escritor> escritores() {
    return {
        {"results", "resultados anteriores\n",
         [](Escrituras&, const QString& ruta) {
           for (int k = 0; k <= 40; ++k) (*BufferImpresion)[k] = QStringLiteral("Grupo %1 ......... 7,5").arg(k);
           QString error;
           return EscribirResultados(ruta, 40, error) ? QString() : error;
         }},
        {"report", "informe anterior\n",
         [](Escrituras&, const QString& ruta) {
           QStringList grupos;
           for (int k = 0; k < 40; ++k) grupos << QStringLiteral("Ingeniería %1 ......... 6,5").arg(k);
           QString error;
           return GrabarInforme(ruta, {QStringLiteral("Informe de Ana")}, grupos, error) ? QString() : error;
         }},
        {"settings",
         "; Ajustes del centro, escritos a mano por la secretaría del instituto\n[Sendara]\nIdioma=1\n"
         "Centro=IES Castelao - Vigo\n",
         [](Escrituras&, const QString& ruta) {
           platform::SettingsStore s(ruta);
           s.leer();
           s.idioma = 2;
           platform::FalloEscritura fallo;
           return s.guardar(&fallo) ? QString() : MensajeFalloEscritura(fallo);
         }},
        {"pdf printout", "%PDF-1.4 impresion anterior %%EOF\n",
         [](Escrituras& e, const QString& ruta) {
           // No printer: the pupil says yes to the PDF and names the file.
           e.falsos.impresoraInstalada = false;
           e.falsos.rutaPdf = ruta;
           EntornoFalso entorno;
           entorno.respuestas << int(platform::mrYes);
           e.falsos.mensajes.clear();
           if (!EjecutarDialogoImpresion()) return QStringLiteral("no PDF dialog");
           (*BufferImpresion)[0] = QStringLiteral("Resultados");
           for (int k = 1; k <= 30; ++k) (*BufferImpresion)[k] = QStringLiteral("Linea %1").arg(k);
           const bool impreso = ImprimirTexto(*BufferImpresion, 30, true, 12);
           const QString dicho = e.falsos.mensajes.join(QLatin1Char('|'));
           if (impreso != dicho.isEmpty()) return QStringLiteral("printed, and said: ") + dicho;
           return dicho;
         }},
    };
  }
};

// The writers really write: the old file is replaced and nothing is said, with no
// temporary file left beside it.
TEST_F(Escrituras, SinFalloSeReemplazaElFichero) {
  for (const Escritor& w : escritores()) {
    SCOPED_TRACE(w.nombre);
    QTemporaryDir dir;
    const QString ruta = dir.filePath(QStringLiteral("Ana.TXT"));
    escribir(ruta, w.anterior);
    EXPECT_EQ(w.escribir(*this, ruta), QString());
    EXPECT_NE(LeerBytes(ruta), w.anterior);
    EXPECT_GT(LeerBytes(ruta).size(), 0);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("Ana.TXT")});
  }
}

TEST_F(Escrituras, UnFalloGuardaElFicheroAnteriorYLoDiceEnElIdioma) {
  struct Fallo {
    const char* nombre;
    const char* carpeta;  // where the file goes, under the temporary folder
    bool hayAnterior;
    const char* caption;
    std::function<void(const QString& carpeta)> preparar;
  };
  const QList<Fallo> fallos{
      {"full disk", "docs", true, "t738", {}},
      {"missing folder", "no/existe", false, "t740", {}},
      {"a file where the folder goes", "fichero/sub", false, "t740",
       [](const QString& c) { escribir(QFileInfo(c).path(), "x"); }},
      {"read-only folder", "solo", true, "t739",
       [](const QString& c) { QFile::setPermissions(c, QFile::ReadOwner | QFile::ExeOwner); }},
  };
  bool sinEspacioDeNombres = false;
  for (const Escritor& w : escritores()) {
    for (const Fallo& f : fallos) {
      SCOPED_TRACE(std::string(w.nombre) + ", " + f.nombre);
      QTemporaryDir dir;
      const QString carpeta = dir.filePath(QString::fromLatin1(f.carpeta));
      const QString ruta = carpeta + QStringLiteral("/Ana.TXT");
      if (f.hayAnterior) {
        QDir().mkpath(carpeta);
        escribir(ruta, w.anterior);
      }
      if (f.preparar) f.preparar(carpeta);
      const QString esperado = QString::fromLatin1(f.caption) + QLatin1Char(' ') + QDir::toNativeSeparators(ruta);
      if (QString::fromLatin1(f.nombre) == QLatin1String("read-only folder")) {
        // Root writes anything: the write runs in a process of its own where the folder is
        // mounted read-only.
        const QByteArray carpeta8 = QFile::encodeName(carpeta);
        const FinDelHijo fin = EnProcesoHijo([&] {
          if (!SinEscrituraEnEsteProceso(carpeta8.constData(), carpeta8.constData())) return 77;
          const QString dicho = w.escribir(*this, ruta);
          if (dicho != esperado) std::fprintf(stderr, "said: %s\n", qPrintable(dicho));
          return dicho == esperado ? 0 : 1;
        });
        QFile::setPermissions(carpeta, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        ASSERT_TRUE(fin.salio) << "signal " << fin.senal;
        if (fin.codigo == 77) {
          sinEspacioDeNombres = true;
          continue;
        }
        EXPECT_EQ(fin.codigo, 0) << "not the no-permission message with the file";
      } else {
        std::optional<DiscoLleno> lleno;
        if (QString::fromLatin1(f.nombre) == QLatin1String("full disk")) lleno.emplace(64);
        EXPECT_EQ(w.escribir(*this, ruta), esperado);
      }
      if (f.hayAnterior) {
        EXPECT_EQ(LeerBytes(ruta), w.anterior);
        EXPECT_EQ(QDir(carpeta).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("Ana.TXT")});
      } else {
        EXPECT_FALSE(QFileInfo::exists(ruta));
      }
      ReiniciarImpresion();
    }
  }
  if (sinEspacioDeNombres) GTEST_SKIP() << "root writes anything here, and no mount namespace makes a folder read-only";
}
