// Consistency rows for the links of studies to professions and to the statements of the
// intermediate-level questionnaire: every statement leads to a title, nearly every
// profession leads to some study, links point at title lines, and the degrees window's
// tree by professional activity has degrees under its activities.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>

#include "data/consistencia.h"
#include "data/enlace.h"
#include "platform/texto.h"

namespace {

// The professions the program gives other studies of its own.
const QSet<int> kConOtrosEstudios = {32, 33, 35, 36, 52, 53};
// Share of professions (in %) that must lead to at least one study: a few trades are
// reached by no degree or title of the catalogue (airline pilot, train driver...).
constexpr int kMinProfesionesConEstudios = 95;
// Activities without a node in the tree by activity.
const QSet<int> kActividadesSinNodo = {23, 24};

// Lines of a Castilian file as the professions window cuts them.
QStringList lineasCas(const CarpetaDatos& c, const char* fichero) {
  QStringList r;
  for (const QByteArray& l : c.crudas(QStringLiteral("cas/") + QString::fromLatin1(fichero)))
    r << Latin1AUtf8(l) + QString(22, QLatin1Char(' '));
  return r;
}

// Whether line t (1-based) of a title list is a title, not a heading.
bool esTitulo(const QList<QByteArray>& lista, int t) {
  return t >= 1 && t <= lista.size() && !lista.at(t - 1).startsWith('-');
}

// Each table of studies with the fields that hold profession numbers.
struct TablaEstudios {
  const char* fichero;
  const char* lista;  // the title list its rows follow (nullptr: degrees)
  int desde, hasta;   // 1-based fields
};
const TablaEstudios kTablas[] = {{"datgradosphp", nullptr, 5, 8}, {"datfpsphp", "cas/fp", 18, 23}, {"datfpmphp", "cas/fp2", 1, 3}};

SENDARA_INVARIANTES({
    {"CadaEnunciadoGMLlevaAUnTitulo",
     [](const CarpetaDatos& c, QStringList& fallos) {
       const int items = static_cast<int>(c.crudas(QStringLiteral("cas/cuesgm")).size()) - kCabeceraGM;
       const auto& fp2 = c.crudas(QStringLiteral("cas/fp2"));
       const auto fpm = Registros(c, "datfpmphp");
       QSet<int> alcanzados;
       for (int t = 0; t < fpm.size(); ++t)
         for (int col = 4; col < 7 && col < fpm.at(t).size(); ++col)
           if (const int v = fpm.at(t).at(col); v > 0) {
             if (!esTitulo(fp2, t + 1)) fallos << QStringLiteral("datfpmphp:%1 is a heading of fp2 and names statement %2").arg(t + 1).arg(v);
             alcanzados.insert(v);
           }
       for (int k = 1; k <= items; ++k)
         if (!alcanzados.contains(k)) fallos << QStringLiteral("cuesgm statement %1 (line %2) leads to no intermediate title").arg(k).arg(k + kCabeceraGM);
     }},
    {"ProfesionesConEstudios",
     [](const CarpetaDatos& c, QStringList& fallos) {
       const QStringList profesio = lineasCas(c, "profesio");
       const int n = static_cast<int>(profesio.size());
       QSet<int> conEstudios = kConOtrosEstudios;
       for (const TablaEstudios& t : kTablas) {
         const auto filas = Registros(c, t.fichero);
         const auto& lista = t.lista ? c.crudas(QString::fromLatin1(t.lista)) : QList<QByteArray>();
         for (int r = 0; r < filas.size(); ++r)
           for (int col = t.desde; col <= t.hasta && col <= filas.at(r).size(); ++col)
             if (const int p = filas.at(r).at(col - 1); p > 0) {
               if (t.lista && !esTitulo(lista, r + 1))
                 fallos << QStringLiteral("%1:%2 is a heading and names profession %3").arg(QLatin1String(t.fichero)).arg(r + 1).arg(p);
               conEstudios.insert(p);
             }
       }
       QStringList sin;
       for (int p = 1; p <= n; ++p)
         if (!conEstudios.contains(p)) sin << QStringLiteral("%1 %2").arg(p).arg(platform::TrimPas(profesio.at(p - 1).mid(10, 40)));
       if (n == 0 || (n - sin.size()) * 100 < kMinProfesionesConEstudios * n)
         fallos << QStringLiteral("%1 of %2 professions lead to no study: %3").arg(sin.size()).arg(n).arg(sin.join(QStringLiteral(", ")));
     }},
    {"ArbolPorActividadesConGrados",
     [](const CarpetaDatos& c, QStringList& fallos) {
       const QStringList actividades = lineasCas(c, "activida");
       const QStringList profesio = lineasCas(c, "profesio");
       const auto grados = Registros(c, "datgradosphp");
       for (int a = 1; a <= actividades.size(); ++a) {
         if (kActividadesSinNodo.contains(a)) continue;
         const QString codigo = actividades.at(a - 1).left(4);
         QSet<int> deLaActividad;
         for (int p = 1; p <= profesio.size(); ++p)
           if (profesio.at(p - 1).mid(0, 4) == codigo || profesio.at(p - 1).mid(5, 4) == codigo) deLaActividad.insert(p);
         const bool conGrado = std::any_of(grados.cbegin(), grados.cend(), [&](const QList<int>& g) {
           for (int col = 4; col < 8 && col < g.size(); ++col)
             if (deLaActividad.contains(g.at(col))) return true;
           return false;
         });
         if (!conGrado) fallos << QStringLiteral("activity %1 (%2) has no degree in the tree by activity").arg(a).arg(codigo);
       }
     }},
});

// Each case clears some fields in every line of a copy of a root table and names the row
// that has to fail.
TEST(ConsistenciaEnlaces, CadaDanoLoDetectaSuFila) {
  const QStringList ficheros = {QStringLiteral("cas/cuesgm"), QStringLiteral("cas/fp"), QStringLiteral("cas/fp2"),
                                QStringLiteral("cas/profesio"), QStringLiteral("cas/activida"), QStringLiteral("datgradosphp"),
                                QStringLiteral("datfpsphp"), QStringLiteral("datfpmphp")};
  struct Caso {
    QStringList tablas;  // tables whose fields desde..hasta are cleared
    int desde, hasta;    // 1-based fields
    const char* fila;
  } casos[] = {
      {{QStringLiteral("datfpmphp")}, 5, 7, "CadaEnunciadoGMLlevaAUnTitulo"},
      {{QStringLiteral("datgradosphp")}, 5, 8, "ArbolPorActividadesConGrados"},
      {{QStringLiteral("datgradosphp"), QStringLiteral("datfpmphp")}, 1, 8, "ProfesionesConEstudios"},
  };
  for (const Caso& caso : casos) {
    QTemporaryDir dir;
    for (const QString& rel : ficheros) {
      QDir().mkpath(QFileInfo(dir.filePath(rel)).absolutePath());
      ASSERT_TRUE(QFile::copy(QStringLiteral(SENDARA_DATA_DIR "/") + rel, dir.filePath(rel))) << rel.toStdString();
    }
    for (const QString& tabla : caso.tablas) {
      QFile f(dir.filePath(tabla));
      ASSERT_TRUE(f.open(QIODevice::ReadOnly));
      QList<QByteArray> lineas = f.readAll().split('\n');
      f.close();
      for (QByteArray& l : lineas) {
        QList<QByteArray> campos = l.trimmed().split(';');
        for (int k = caso.desde; k <= caso.hasta && k <= campos.size(); ++k) campos[k - 1] = "0";
        if (!l.isEmpty()) l = campos.join(';') + "\r";
      }
      ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
      f.write(lineas.join('\n'));
    }
    EXPECT_FALSE(Comprobar(InvariantePorNombre(QString::fromLatin1(caso.fila)), CarpetaDatos(dir.path())).isEmpty())
        << caso.fila << " misses the damage";
  }
}

}  // namespace
