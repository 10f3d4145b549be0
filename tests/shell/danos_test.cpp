// Every file the programs read from the data folder, damaged one way at a time on a copy
// of the shipped folder: the start-up and every window's loaders run to the end with no
// sanitizer report, no range abort and no hang, and a missing file is told.
//
// One test per file, its damages in turn, so `ctest -j` spreads the files over the cores.

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QAbstractButton>
#include <QHash>
#include <QPointer>
#include <QSet>
#include <QImage>
#include <QTemporaryDir>
#include <QCoreApplication>
#include <QTest>
#include <QTimer>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <random>
#include <thread>

#include "data/edicion.h"
#include "data/enlace.h"
#include "data/enlace_aspecto.h"
#include "data/enlace_numeros.h"
#include "platform/app.h"
#include "platform/formbase.h"
#include "platform/label.h"
#include "platform/picturebox.h"
#include "platform/settingsstore.h"
#include "platform/sonido/sonido.h"
#include "platform/stringgrid.h"
#include "platform/timer.h"
#include "degrees/grados.h"
#include "shell/arranque.h"
#include "shell/principal.h"
#include "support/cargas.h"
#include "support/copia_carpeta.h"
#include "support/laberinto.h"
#include "support/nombre_caso.h"
#include "support/raton.h"
#include "support/ventanas.h"

namespace {

const QString kOrigen = QStringLiteral(SENDARA_DATA_DIR "/");

// ---------------------------------------------------------------------------
// The files
// ---------------------------------------------------------------------------

const QStringList kIdiomas = {QStringLiteral("cas"), QStringLiteral("catVal"), QStringLiteral("galego"),
                               QStringLiteral("euskera")};

// The language folder a file lies in ("cas", "catVal", ...), empty for the others.
QString IdiomaDe(const QString& rel) {
  const QString carpeta = rel.section(QLatin1Char('/'), 0, 0);
  return rel.contains(QLatin1Char('/')) && kIdiomas.contains(carpeta) ? carpeta : QString();
}
// A file of a language folder other than cas/: read only when that language is chosen.
bool DeOtroIdioma(const QString& rel) {
  const QString idioma = IdiomaDe(rel);
  return !idioma.isEmpty() && idioma != kIdiomas.first();
}
// The same file of cas/, for the rules that hold in every language folder.
QString ComoEnCas(const QString& rel) {
  return DeOtroIdioma(rel) ? kIdiomas.first() + rel.mid(rel.indexOf(QLatin1Char('/'))) : rel;
}

// What the data folder holds that the programs do not read here: notes for people, the
// setup tool's link (its own suite) and the documents the desktop's viewer opens. The
// job-insertion table and its text of pdf/est/ are read by the statistics window.
bool SeLee(const QString& rel) {
  if (rel == QLatin1String("LEEME.txt") || rel == QLatin1String("ln")) return false;
  if (rel == QLatin1String("pdf/est/insercion") || rel == QLatin1String("pdf/est/resins")) return true;
  return !rel.contains(QLatin1Char('/')) || !IdiomaDe(rel).isEmpty();
}

struct Fichero {
  std::string ruta;  // relative to the data folder
};
void PrintTo(const Fichero& f, std::ostream* os) { *os << f.ruta; }

// Listed once: the case lists are built at every start of the test program, whatever
// it runs.
const std::vector<Fichero>& FicherosLeidos() {
  static const std::vector<Fichero> lista = [] {
    std::vector<Fichero> l;
    QDirIterator it(kOrigen, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
      const QString rel = QDir(kOrigen).relativeFilePath(it.next());
      if (SeLee(rel)) l.push_back({rel.toStdString()});
    }
    std::sort(l.begin(), l.end(), [](const Fichero& a, const Fichero& b) { return a.ruta < b.ruta; });
    return l;
  }();
  return lista;
}

// The message a missing file gives, when it is not the standard "Faltan ficheros (" +
// path + ")...": the maps and the mask name no file, a missing settings store gives the
// defaults, the cover is left out of the splash, a degree profile falls back to the data
// folder's grados.txt, the arts files and the masters page are read when their page opens,
// and the maze edition's engine sound stays silent without one.
std::optional<QString> AvisoDeFalta(const QString& rel, const QString& datos) {
  static const QStringList sinAviso = {"ajustes.ini",  "portada",       "cas/artesplas",
                                       "cas/danza",    "cas/dramatico", "cas/musica",
                                       "cas/master.txt", "motor.wav"};
  static const QStringList sinRuta = {"mapa", "mapac", "mapam", "puntos3"};
  if (sinAviso.contains(ComoEnCas(rel))) return std::nullopt;
  if (sinRuta.contains(rel)) return QStringLiteral("Faltan ficheros");
  if (ComoEnCas(rel) == QLatin1String("cas/grados.txt")) return QStringLiteral("Faltan ficheros (") + datos + "grados.txt)";
  return QStringLiteral("Faltan ficheros (") + datos + rel + ")";
}

// What only the maze edition reads: its picture collections and its engine sound.
bool EnElLaberinto(const QString& rel) {
  return rel.endsWith(QLatin1String(".DXG")) || rel == QLatin1String("motor.wav");
}
// What the start-up reads itself (the collections decide the main form); the engine
// sound is read only when it plays.
bool EnElArranqueDelLaberinto(const QString& rel) { return rel.endsWith(QLatin1String(".DXG")); }

// How a damaged file is read: the real start-up with its windows, or the start-up's
// loading and every window's loaders without the windows (where the text files' bytes
// are read, and a missing one is told).
enum class Via { Ventanas, Cargas, SoloArranque };

// The pictures, the mask and the degree profile page are read by the start-up or a
// window itself: a picture that still loads goes through the windows that draw it, one
// that does not stops the start-up before any window (or leaves its place empty). The
// profile page tells a missing file itself.
Via ViaDe(const QString& rel, const QByteArray* danado) {
  if (EnElArranqueDelLaberinto(rel) || ComoEnCas(rel) == QLatin1String("cas/grados.txt")) return Via::Ventanas;
  if (rel == QLatin1String("puntos3")) return Via::SoloArranque;
  static const QStringList imagenes = {"mapa", "mapac", "mapam", "parte", "suelo", "marco", "marcoar", "portada"};
  const bool imagen = rel.endsWith(QLatin1String(".bmp")) || imagenes.contains(rel);
  if (!imagen) return Via::Cargas;
  const bool carga = danado && !QImage::fromData(*danado).isNull();
  const bool laLeeUnaVentana = rel == QLatin1String("portada") || rel == QLatin1String("rotulon.bmp");
  return carga || laLeeUnaVentana ? Via::Ventanas : Via::SoloArranque;
}

// ---------------------------------------------------------------------------
// The damages
// ---------------------------------------------------------------------------

struct Dano {
  const char* nombre;
  QByteArray (*aplicar)(const QByteArray& original);  // nullptr: the file is removed
};

QByteArray Vacio(const QByteArray&) { return {}; }
QByteArray Mitad(const QByteArray& b) { return b.left(b.size() / 2); }
QByteArray Aleatorio(const QByteArray& b) {
  std::mt19937 azar(34);
  QByteArray r(b.size(), '\0');
  for (char& c : r) c = static_cast<char>(azar() & 0xff);
  return r;
}
QByteArray DiezVeces(const QByteArray& b) { return b.repeated(10); }
// One line of 100,000 bytes without a line end, made of the file's own bytes.
QByteArray LineaLarga(const QByteArray& b) {
  QByteArray sin = b;
  sin.replace('\r', "").replace('\n', "");
  if (sin.isEmpty()) sin = "x";
  QByteArray r;
  while (r.size() < 100000) r += sin;
  return r.left(100000);
}
QByteArray Utf8(const QByteArray& b) { return QString::fromLatin1(b).toUtf8(); }
QByteArray SoloCR(const QByteArray& b) {
  QByteArray r = b;
  return r.replace("\r\n", "\r").replace('\n', '\r');
}

const Dano kDanos[] = {
    {"falta", nullptr},          {"vacio", Vacio},   {"mitad", Mitad}, {"aleatorio", Aleatorio},
    {"diez_veces", DiezVeces},   {"linea_larga", LineaLarga}, {"utf8", Utf8},  {"solo_cr", SoloCR},
};

// The damages a file of another language folder goes through: the same readers read it
// as cas/'s, so only what depends on the language's own text. A missing file must be
// named in its own folder; a cut falls elsewhere in lines of other lengths; as UTF-8 the
// language's own accented letters (Catalan "l·l" and "à", Galician "ñ") turn into two
// bytes and shift its columns in other places. An empty file, random bytes, ten times
// over, one long line or other line ends read the same in every folder.
bool DanoDeOtroIdioma(const Dano& d) { return !d.aplicar || d.aplicar == Mitad || d.aplicar == Utf8; }

// Numbers out of range, for the files made of numbers: a line "n;v1;...;vn" whose count
// is above every table (with that many values, so only the bound refuses it) or
// negative, every value over a byte, and every digit of a fixed-column code turned into
// 9 or 0 (a region, district, zone or university outside its table).
// "n;n;...;n", each n whole digits with an optional minus sign, and nothing else.
bool LineaDeNumeros(QByteArrayView l) {
  qsizetype i = 0;
  for (;;) {
    if (i < l.size() && l[i] == '-') ++i;
    const qsizetype cifras = i;
    while (i < l.size() && l[i] >= '0' && l[i] <= '9') ++i;
    if (i == cifras) return false;
    if (i == l.size()) return true;
    if (l[i++] != ';') return false;
  }
}
QByteArray PorLineas(const QByteArray& b, QByteArray (*cambiar)(const QByteArray& linea)) {
  QByteArray r;
  for (const QByteArray& l : b.split('\n')) {
    const bool cr = l.endsWith('\r');
    const QByteArray sin = cr ? l.chopped(1) : l;
    r += (LineaDeNumeros(sin) ? cambiar(sin) : sin) + (cr ? "\r\n" : "\n");
  }
  return r.chopped(1);
}
QByteArray CuentaAlta(const QByteArray& b) {
  return PorLineas(b, [](const QByteArray& l) {
    QList<QByteArray> v = l.split(';').mid(1);
    if (v.isEmpty()) v << "1";
    QByteArray r = "300";
    for (int k = 0; k < 300; ++k) r += ';' + v[k % v.size()];
    return r;
  });
}
QByteArray CuentaNegativa(const QByteArray& b) {
  return PorLineas(b, [](const QByteArray& l) {
    const qsizetype c = l.indexOf(';');
    return "-1" + (c < 0 ? QByteArray() : l.mid(c));
  });
}
QByteArray SobreUnByte(const QByteArray& b) {
  return PorLineas(b, [](const QByteArray& l) {
    QList<QByteArray> v = l.split(';');
    for (QByteArray& x : v) x = QByteArray::number(x.toLongLong() + 256);
    return v.join(';');
  });
}
QByteArray Cifras(const QByteArray& b, char cifra) {
  QByteArray r = b;
  for (char& c : r)
    if (c >= '0' && c <= '9') c = cifra;
  return r;
}
QByteArray CifrasNueve(const QByteArray& b) { return Cifras(b, '9'); }
QByteArray CifrasCero(const QByteArray& b) { return Cifras(b, '0'); }

// Every run of digits made a number beyond any integer, or made negative: a code or a
// figure of a fixed-column file that overruns its columns or goes below zero.
QByteArray CifrasSinFin(const QByteArray& b, const QByteArray& antes, const QByteArray& cifras) {
  QByteArray r;
  for (qsizetype i = 0; i < b.size();) {
    if (b[i] < '0' || b[i] > '9') {
      r += b[i++];
      continue;
    }
    while (i < b.size() && b[i] >= '0' && b[i] <= '9') ++i;
    r += antes + cifras;
  }
  return r;
}
QByteArray NumeroEnorme(const QByteArray& b) { return CifrasSinFin(b, {}, "99999999999"); }
QByteArray NumeroNegativo(const QByteArray& b) { return CifrasSinFin(b, "-", "7"); }

const Dano kDanosNumericos[] = {
    {"cuenta_alta", CuentaAlta},       {"cuenta_negativa", CuentaNegativa}, {"sobre_un_byte", SobreUnByte},
    {"cifras_nueve", CifrasNueve},     {"cifras_cero", CifrasCero},
    {"numero_enorme", NumeroEnorme},   {"numero_negativo", NumeroNegativo},
};

// The fixed-column files whose columns hold numbers the windows read as they show them:
// the places lists' province and district codes (lu1-lu4), the regional web addresses by
// region line (comuint), the statistics' percentages (fami_estad.txt). Their damages go
// through the real windows, walked.
const QStringList kColumnasNumericas = {"lu1", "lu2", "lu3", "lu4", "comuint", "fami_estad.txt"};
// The damages that only change counts or ";" fields leave them as they are.
bool DanoDeColumnas(const Dano& d) {
  return d.aplicar == CifrasNueve || d.aplicar == CifrasCero || d.aplicar == NumeroEnorme || d.aplicar == NumeroNegativo;
}

// The files made of numbers: every line a ";" list of integers, or a fixed-column list
// whose lines start with a two-digit code (regions, universities, districts, zones, the
// pairs of double degrees).
bool DeNumeros(const QString& rel, QByteArrayView b) {
  static const QStringList codigos = {"comunida", "lugar", "comarcas", "comarcasm", "dobles"};
  if (codigos.contains(rel)) return true;
  int numericas = 0;
  for (qsizetype desde = 0; desde < b.size();) {
    qsizetype fin = b.indexOf('\n', desde);
    if (fin < 0) fin = b.size();
    const QByteArrayView sin = b.sliced(desde, fin - desde).trimmed();
    desde = fin + 1;
    if (sin.isEmpty()) continue;
    if (!LineaDeNumeros(sin)) return false;
    ++numericas;
  }
  return numericas > 0;
}

// ---------------------------------------------------------------------------
// A case that does not end in time stops the program, naming itself.
// ---------------------------------------------------------------------------

class Vigilante {
 public:
  Vigilante(std::string caso, std::chrono::seconds limite)
      : caso_(std::move(caso)), hilo_([this, limite] {
          std::unique_lock<std::mutex> l(m_);
          if (!cv_.wait_for(l, limite, [this] { return hecho_; })) {
            std::fprintf(stderr, "Sin terminar tras %lld s: %s\n", static_cast<long long>(limite.count()),
                         caso_.c_str());
            std::abort();
          }
        }) {}
  ~Vigilante() {
    {
      std::lock_guard<std::mutex> l(m_);
      hecho_ = true;
    }
    cv_.notify_one();
    hilo_.join();
  }
  Vigilante(const Vigilante&) = delete;
  Vigilante& operator=(const Vigilante&) = delete;

 private:
  std::string caso_;
  std::mutex m_;
  std::condition_variable cv_;
  bool hecho_ = false;
  std::thread hilo_;  // last: starts when the rest exists
};

// ---------------------------------------------------------------------------

// A copy of the shipped folder's root and cas/ in a temporary program folder.
class CopiaDeLaCarpeta : public PruebaDeVentanas {
 protected:
  void SetUp() override {
    PruebaDeVentanas::SetUp();
    // The copy: the data folder's root, cas/ and pdf/est/'s tables.
    const QString fallo = CopiarCarpeta(kOrigen, carpeta(), [](const QString& rel) {
      return (SeLee(rel) && !DeOtroIdioma(rel)) || rel == QLatin1String("LEEME.txt");
    });
    ASSERT_TRUE(fallo.isEmpty()) << fallo.toStdString();
  }
  void TearDown() override {
    InstalarReproductorSonido(nullptr);
    PruebaDeVentanas::TearDown();
  }

  // The settings' animated start off: the maze edition starts on the main menu.
  void sinArranqueAnimado() {
    platform::SettingsStore ajustes(carpeta() + QStringLiteral("ajustes.ini"));
    ajustes.leer();
    ajustes.animacion = false;
    ASSERT_TRUE(ajustes.guardar());
  }

  // The language folder idioma copied too, and chosen in the settings.
  void usarIdioma(const QString& idioma) {
    const QString fallo = CopiarCarpeta(kOrigen, carpeta(), [&](const QString& rel) { return IdiomaDe(rel) == idioma; });
    ASSERT_TRUE(fallo.isEmpty()) << fallo.toStdString();
    platform::SettingsStore ajustes(carpeta() + QStringLiteral("ajustes.ini"));
    ajustes.leer();
    ajustes.idioma = static_cast<int>(kIdiomas.indexOf(idioma));
    ASSERT_TRUE(ajustes.guardar());
  }

  QString carpeta() const { return programa.path() + QStringLiteral("/sendara21_22/"); }

  // The real start-up, then the pages that read files when they open.
  void arrancarConVentanas(bool laberinto) {
    if (laberinto) {
      // As the maze edition's main does: its engine sound plays motor.wav.
      EdicionPrograma = Edicion::Laberinto;
      InstalarReproductorSonido(platform::ReproducirFichero);
    }
    IniciarEnlace(programa.path());
    if (!CrearVentanas()) return;
    if (form0) form0->LabelCurEspClick(nullptr);
    if (Form1 && NumCarreras > 0) {
      CarreraActual = 1;
      Form1->BotSalClick(nullptr);
    }
  }

  // The start-up's loading, then every window's loaders.
  void arrancarConCargas() {
    IniciarEnlace(programa.path());
    if (ErrorArranque) return;
    CargasDeVentanas();
    CargasDePaginas();
  }

  QByteArray leer(const QString& rel) const {
    QFile f(carpeta() + rel);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  void escribir(const QString& rel, const QByteArray& bytes) const {
    QFile f(carpeta() + rel);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
  }

  QTemporaryDir programa;
};

class FicheroDanado : public CopiaDeLaCarpeta, public ::testing::WithParamInterface<Fichero> {};

TEST_P(FicheroDanado, ArrancaYCargaSinFalloNiEspera) {
  const QString rel = QString::fromStdString(GetParam().ruta);
  const bool otroIdioma = DeOtroIdioma(rel);
  if (otroIdioma) usarIdioma(IdiomaDe(rel));
  const QByteArray original = leer(rel);

  for (const Dano& d : kDanos) {
    if (otroIdioma && !DanoDeOtroIdioma(d)) continue;
    SCOPED_TRACE(d.nombre);
    const Vigilante vigilante(GetParam().ruta + " " + d.nombre, std::chrono::seconds(120));
    ReiniciarEstadoCompartido();
    LimpiarVentanas();
    falsos.mensajes.clear();
    QFile::remove(carpeta() + rel);
    const QByteArray danado = d.aplicar ? d.aplicar(original) : QByteArray();
    if (d.aplicar) escribir(rel, danado);

    switch (ViaDe(rel, d.aplicar ? &danado : nullptr)) {
      case Via::Ventanas:
        arrancarConVentanas(EnElArranqueDelLaberinto(rel));
        break;
      case Via::Cargas:
        arrancarConCargas();
        if (rel == QLatin1String("motor.wav")) {
          // The maze edition's player, as the wizard's flights play it.
          InstalarReproductorSonido(platform::ReproducirFichero);
          ReproducirSonido(true);
        }
        break;
      case Via::SoloArranque:
        IniciarEnlace(programa.path());
        break;
    }

    if (!d.aplicar) {
      if (const auto aviso = AvisoDeFalta(rel, carpeta())) {
        bool dicho = false;
        for (const QString& m : falsos.mensajes) dicho = dicho || m.startsWith(*aviso);
        EXPECT_TRUE(dicho) << "expected: " << aviso->toStdString() << "\ngot: " << falsos.mensajes.join("|").toStdString();
      }
    }
    // A file of another language folder is told in that folder, never in cas/ or a third.
    if (otroIdioma)
      for (const QString& m : falsos.mensajes)
        for (const QString& idioma : kIdiomas)
          if (idioma != IdiomaDe(rel)) EXPECT_FALSE(m.contains(carpeta() + idioma + QLatin1Char('/'))) << m.toStdString();
    LimpiarVentanas();
    escribir(rel, original);
  }
}

INSTANTIATE_TEST_SUITE_P(Danos, FicheroDanado, ::testing::ValuesIn(FicherosLeidos()), NombrePorValor());

// Whether each file read is made of numbers, each file read once.
const QSet<QString>& RutasDeNumeros() {
  static const QSet<QString> rutas = [] {
    QSet<QString> r;
    for (const Fichero& f : FicherosLeidos()) {
      const QString rel = QString::fromStdString(f.ruta);
      QFile fichero(kOrigen + rel);
      if (!fichero.open(QIODevice::ReadOnly)) continue;
      const uchar* bytes = fichero.size() > 0 ? fichero.map(0, fichero.size()) : nullptr;
      if (DeNumeros(rel, QByteArrayView(bytes, bytes ? fichero.size() : 0))) r.insert(rel);
    }
    return r;
  }();
  return rutas;
}

std::vector<Fichero> FicherosDeNumeros() {
  std::vector<Fichero> lista;
  for (const Fichero& f : FicherosLeidos()) {
    const QString rel = QString::fromStdString(f.ruta);
    if (RutasDeNumeros().contains(rel) || kColumnasNumericas.contains(rel)) lista.push_back(f);
  }
  return lista;
}

// Every window shown and walked as a pupil does (below).
void RecorrerVentanas();

// Numbers out of range in a number file: the start-up's loading and every window's
// loaders refuse them (a bound that lets one through stops the program on its table).
class NumerosFueraDeRango : public CopiaDeLaCarpeta, public ::testing::WithParamInterface<Fichero> {};

TEST_P(NumerosFueraDeRango, SeRechazanSinFallo) {
  const QString rel = QString::fromStdString(GetParam().ruta);
  const bool columnas = kColumnasNumericas.contains(rel);
  const QByteArray original = leer(rel);
  for (const Dano& d : kDanosNumericos) {
    if (columnas && !DanoDeColumnas(d)) continue;
    SCOPED_TRACE(d.nombre);
    const QByteArray danado = d.aplicar(original);
    if (danado == original) continue;
    const Vigilante vigilante(GetParam().ruta + " " + d.nombre, std::chrono::seconds(columnas ? 240 : 120));
    ReiniciarEstadoCompartido();
    LimpiarVentanas();
    escribir(rel, danado);
    if (columnas) {
      arrancarConVentanas(false);
      if (!ErrorArranque && !platform::App::instancia().terminated()) RecorrerVentanas();
      LimpiarVentanas();
    } else {
      arrancarConCargas();
    }
    escribir(rel, original);
  }
}

INSTANTIATE_TEST_SUITE_P(Danos, NumerosFueraDeRango, ::testing::ValuesIn(FicherosDeNumeros()), NombrePorValor());

// A count-prefixed line "n;v1;...;vn" at its table's bound, exactly: the largest count the
// table holds is stored whole and one more is refused (the row stays empty), so a bound off
// by one either way shows. The line is the file's first; its row is read back.
struct CuentaEnElLimite {
  const char* ruta;
  int limite;
  int (*guardada)();  // the count stored for the first line
};

const CuentaEnElLimite kCuentasEnElLimite[] = {
    {"datluggsphp", kMaxTitulosLugar, [] { return int(LugaresGS1[1][0]); }},
    {"datluggmphp", kMaxTitulosLugar, [] { return int(LugaresGM1[1][0]); }},
    {"datlugbasphp", kMaxTitulosLugar, [] { return int(LugaresBasica1[1][0]); }},
    {"datcarnphp", kMaxValoresCarrera, [] { return int((*UniversidadesDeCarrera)[1][0]); }},
    {"cuestiocua", kMaxItemsGrupo, [] { return int((*CuestionarioCualidades)[1][0]); }},
    {"cuestioint", kMaxItemsGrupo, [] { return int((*CuestionarioIntereses)[1][0]); }},
    {"cuestioeso", kMaxItemsGrupo, [] { return int((*CuestionarioESO)[1][0]); }},
};

class CuentasEnElLimite : public CopiaDeLaCarpeta {};

TEST_F(CuentasEnElLimite, LaMayorSeGuardaYUnaMasSeRechaza) {
  for (const CuentaEnElLimite& c : kCuentasEnElLimite) {
    const QString rel = QString::fromLatin1(c.ruta);
    const QByteArray original = leer(rel);
    ASSERT_FALSE(original.isEmpty()) << c.ruta;
    for (const int cuenta : {c.limite, c.limite + 1}) {
      SCOPED_TRACE(std::string(c.ruta) + " " + std::to_string(cuenta));
      QList<QByteArray> lineas = original.split('\n');
      QByteArray primera = QByteArray::number(cuenta);
      for (int k = 0; k < cuenta; ++k) primera += ";1";
      lineas[0] = primera + (lineas[0].endsWith('\r') ? "\r" : "");
      ReiniciarEstadoCompartido();
      LimpiarVentanas();
      escribir(rel, lineas.join('\n'));
      arrancarConCargas();
      EXPECT_EQ(ErrorArranque, 0);
      EXPECT_EQ(c.guardada(), cuenta == c.limite ? cuenta : 0);
    }
    escribir(rel, original);
  }
}

TEST(DanosNumeros, HayFicherosDeNumerosDeCadaClase) {
  QStringList rutas;
  for (const Fichero& f : FicherosDeNumeros()) rutas << QString::fromStdString(f.ruta);
  for (const char* f : {"datluggsphp", "datcarnphp", "datfpsphp", "cuestioeso", "comarcas", "comarcasm", "dobles", "lu1",
                        "lu4", "comuint", "fami_estad.txt"})
    EXPECT_TRUE(rutas.contains(QLatin1String(f))) << f << " in " << rutas.join(' ').toStdString();
  EXPECT_FALSE(rutas.contains(QStringLiteral("cas/textos")));
}

// ---------------------------------------------------------------------------
// The windows' main road over a damaged file
// ---------------------------------------------------------------------------

// The rows a walk clicks: the first three and the last.
QList<int> FilasARecorrer(int desde, int n) {
  QList<int> filas;
  for (int r = desde; r < n && r < desde + 3; ++r) filas << r;
  if (n - 1 >= desde + 3) filas << n - 1;
  return filas;
}

// Every list, grid and tree the form shows now and the walk has not clicked yet: rows
// clicked and double-clicked through the mouse (each scrolled into view first), the clock
// run after each.
void ClicarFilas(platform::FormBase* f, QSet<QWidget*>& recorridos) {
  const auto nuevo = [&recorridos](QWidget* w) {
    if (!w->isVisible() || recorridos.contains(w)) return false;
    recorridos.insert(w);
    return true;
  };
  auto& reloj = platform::TimerClock::instancia();
  for (const QPointer<QListWidget> l : f->findChildren<QListWidget*>()) {
    if (!nuevo(l)) continue;
    for (int r : FilasARecorrer(0, l->count())) {
      if (!l || !l->isVisible() || r >= l->count()) break;
      l->scrollToItem(l->item(r));
      DobleClicEn(l->viewport(), l->visualItemRect(l->item(r)).center());
      reloj.avanzar(1500);
    }
  }
  for (const QPointer<QTreeWidget> t : f->findChildren<QTreeWidget*>()) {
    if (!nuevo(t)) continue;
    for (int r : FilasARecorrer(0, t->topLevelItemCount())) {
      if (!t || !t->isVisible() || r >= t->topLevelItemCount()) break;
      QTreeWidgetItem* it = t->topLevelItem(r);
      t->scrollToItem(it);
      DobleClicEn(t->viewport(), t->visualItemRect(it).center());
      reloj.avanzar(1500);
      if (!t || !t->isVisible() || r >= t->topLevelItemCount() || t->topLevelItem(r) != it) break;
      if (it->childCount() > 0 && it->isExpanded()) {
        t->scrollToItem(it->child(0));
        DobleClicEn(t->viewport(), t->visualItemRect(it->child(0)).center());
        reloj.avanzar(1500);
      }
    }
  }
  for (const QPointer<platform::StringGrid> g : f->findChildren<platform::StringGrid*>()) {
    if (!nuevo(g)) continue;
    for (int r : FilasARecorrer(g->fixedRows(), g->rowCount())) {
      if (!g || !g->isVisible() || r >= g->rowCount()) break;
      g->setTopRow(qMax(g->fixedRows(), r - g->visibleRows() + 1));
      const QRect celda = g->cellRect(g->fixedCols() < g->colCount() ? g->fixedCols() : 0, r);
      if (celda.isEmpty()) continue;
      DobleClicEn(g->viewport(), celda.center());
      reloj.avanzar(1500);
    }
  }
}

// What a pupil clicks besides rows: buttons, and the labels and pictures that open a
// section.
QList<QPointer<QWidget>> Clicables(platform::FormBase* f) {
  QList<QPointer<QWidget>> r;
  for (QWidget* w : f->findChildren<QWidget*>())
    if (qobject_cast<QAbstractButton*>(w) || qobject_cast<platform::Label*>(w) || qobject_cast<platform::PictureBox*>(w))
      r << w;
  return r;
}

// Every window shown in turn and walked as a pupil does: its lists, grids and trees, then
// each button, label and picture it shows, clicked through the mouse, with the rows of
// whatever that click brought up (the window shown again whenever a click left it).
void RecorrerVentanas() {
  auto& app = platform::App::instancia();
  auto& reloj = platform::TimerClock::instancia();
  const std::vector<platform::FormBase*> forms = app.forms();
  const auto ocultarTodas = [&app] {
    for (platform::FormBase* v : app.forms()) v->hide();
  };
  for (platform::FormBase* f : forms) {
    if (app.terminated()) return;
    QSet<QWidget*> recorridos;
    app.mostrar(f);
    reloj.avanzar(3000);
    ClicarFilas(f, recorridos);
    for (const QPointer<QWidget>& w : Clicables(f)) {
      if (app.terminated()) return;
      if (!f->isVisible()) {
        ocultarTodas();
        app.mostrar(f);
        reloj.avanzar(1500);
      }
      if (!w || !w->isVisible()) continue;
      QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
      reloj.avanzar(1500);
      for (platform::FormBase* v : app.forms())
        if (v->isVisible()) ClicarFilas(v, recorridos);
    }
    ocultarTodas();
  }
}

// The text files the start-up itself does not read, numbers apart (their damages are
// the matrix's and the out-of-range suite's): the windows read them when they are built
// or a page opens, and use them as the pupil clicks.
std::vector<Fichero> FicherosDeVentanas() {
  std::vector<Fichero> lista;
  for (const Fichero& f : FicherosLeidos()) {
    const QString rel = QString::fromStdString(f.ruta);
    if (rel == QLatin1String("ajustes.ini") || rel == QLatin1String("cas/textos") || DeOtroIdioma(rel)) continue;
    if (!RutasDeNumeros().contains(rel) && ViaDe(rel, nullptr) == Via::Cargas) lista.push_back(f);
  }
  return lista;
}

// The damages a window's walk goes through: an empty file, one cut in half, one ten times
// over and one of random bytes (empty, short, overfull and nonsense tables).
bool DanoDelRecorrido(const Dano& d) {
  return d.aplicar == Vacio || d.aplicar == Mitad || d.aplicar == DiezVeces || d.aplicar == Aleatorio;
}

class FicheroDeVentanaDanado : public CopiaDeLaCarpeta, public ::testing::WithParamInterface<Fichero> {};

TEST_P(FicheroDeVentanaDanado, LasVentanasSeRecorrenSinFallo) {
  const QString rel = QString::fromStdString(GetParam().ruta);
  const QByteArray original = leer(rel);
  for (const Dano& d : kDanos) {
    if (!DanoDelRecorrido(d)) continue;
    SCOPED_TRACE(d.nombre);
    const Vigilante vigilante(GetParam().ruta + " " + d.nombre, std::chrono::seconds(240));
    ReiniciarEstadoCompartido();
    LimpiarVentanas();
    falsos.mensajes.clear();
    escribir(rel, d.aplicar(original));
    // The engine sound is walked in the maze edition, the one that plays it (the
    // wizard's flights), on the main menu: the maze itself never plays it.
    if (EnElLaberinto(rel)) sinArranqueAnimado();
    arrancarConVentanas(EnElLaberinto(rel));
    if (!ErrorArranque && !platform::App::instancia().terminated()) RecorrerVentanas();
    LimpiarVentanas();
    escribir(rel, original);
  }
}

INSTANTIATE_TEST_SUITE_P(Danos, FicheroDeVentanaDanado, ::testing::ValuesIn(FicherosDeVentanas()), NombrePorValor());

// A text file missing from the program's own start-up, where the module windows are built
// once the main form is on screen: a file one of them needs is told once (however many
// windows read it) and ends the program; nothing is drawn from the empty tables.
class FaltaEnElArranque : public CopiaDeLaCarpeta, public ::testing::WithParamInterface<Fichero> {};

std::vector<Fichero> FicherosDeTexto() {
  std::vector<Fichero> r;
  // Only pictures go another way, whatever their bytes; the other language folders are not
  // read in this language, and pdf/est/ only when its page opens.
  for (const Fichero& f : FicherosLeidos()) {
    const QString rel = QString::fromStdString(f.ruta);
    if (ViaDe(rel, nullptr) == Via::Cargas && !DeOtroIdioma(rel) && !rel.startsWith(QLatin1String("pdf/"))) r.push_back(f);
  }
  return r;
}

TEST_P(FaltaEnElArranque, SeAvisaUnaVezYTermina) {
  const QString rel = QString::fromStdString(GetParam().ruta);
  const Vigilante vigilante(GetParam().ruta + " arranque", std::chrono::seconds(120));
  QFile::remove(carpeta() + rel);
  IniciarEnlace(programa.path());
  auto& app = platform::App::instancia();
  if (!ErrorArranque) {
    // The event loop ends by itself once the program ends; else once every window is built.
    QTimer vigia;
    QObject::connect(&vigia, &QTimer::timeout, [] {
      if (VentanasPendientes() == 0) QCoreApplication::exit(0);
    });
    vigia.start(20);
    ArranquePrograma();
    EXPECT_GT(app.forms().size(), 1u) << "the module windows were built after the main form";
  }
  if (falsos.mensajes.isEmpty()) return;  // read only when a page opens
  QStringList distintos = falsos.mensajes;
  distintos.removeDuplicates();
  EXPECT_EQ(distintos, falsos.mensajes);
  EXPECT_FALSE(falsos.mensajes.contains(QStringLiteral("problema decimales")));
  EXPECT_TRUE(ErrorArranque == 1 && (app.terminated() || app.forms().empty()))
      << falsos.mensajes.join("|").toStdString();
}

INSTANTIATE_TEST_SUITE_P(Danos, FaltaEnElArranque, ::testing::ValuesIn(FicherosDeTexto()), NombrePorValor());

// Every text file damaged at once in a way that still reads: the windows build their
// lists, grids and pages from the overfull, cut or oddly decoded tables, and each one is
// shown once.
class CarpetaDanada : public CopiaDeLaCarpeta {};

TEST_F(CarpetaDanada, LasVentanasSeCreanYSeMuestranConCadaFicheroDeTextoDanado) {
  QStringList textos;
  for (const Fichero& f : FicherosLeidos()) {
    const QString rel = QString::fromStdString(f.ruta);
    if (DeOtroIdioma(rel)) continue;
    const QByteArray b = leer(rel);
    if (ViaDe(rel, &b) == Via::Cargas) textos << rel;
  }
  ASSERT_GT(textos.size(), 40);
  QHash<QString, QByteArray> originales;
  for (const QString& rel : textos) originales.insert(rel, leer(rel));

  for (const Dano& d : kDanos) {
    if (!d.aplicar || d.aplicar == Vacio || d.aplicar == Aleatorio) continue;  // these stop the start-up
    SCOPED_TRACE(d.nombre);
    const Vigilante vigilante(std::string("todos ") + d.nombre, std::chrono::seconds(240));
    ReiniciarEstadoCompartido();
    LimpiarVentanas();
    for (const QString& rel : textos) escribir(rel, d.aplicar(originales.value(rel)));
    arrancarConVentanas(false);
    for (platform::FormBase* f : platform::App::instancia().forms()) {
      platform::App::instancia().mostrar(f);
      avanzar(3000);
      f->hide();
    }
    LimpiarVentanas();
    for (const QString& rel : textos) escribir(rel, originales.value(rel));
  }
}

}  // namespace
