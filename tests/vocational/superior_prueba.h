#pragma once
// What the suites of the higher-level window share: its files in the small data folder
// (fp, reqfp, asignafp, datfpsphp, the groups of familias, the access lines of informa_l)
// and its places in four regions, and the pixel of a map area.

#include <QPoint>
#include <QString>
#include <QStringList>
#include <vector>

#include "data/mapa_areas.h"
#include "support/datos_prueba.h"


// Six sections: three ordinary ones (the second without titles), two of arts ("|") and
// the sports one ("!"), the last of the file.
inline const char* const kFp[] = {"-Agraria",    "Paisajismo",  "Ganadería", "-Comercio",   "-Sanidad",  "Dietética",
                           "-|Diseño",    "Ilustración", "-|Cerámica", "Modelismo", "-!Deportes", "Fútbol"};
inline constexpr int kTitulos = 12;

// Requirement lines and records: title 2 has two of them and no statistics family; title
// 3 one line and family 3; title 8 (arts) none.
inline const char* const kReq[] = {"Título de Bachiller", " -Prueba de acceso", "Curso de acceso"};

inline QByteArray crlf(const QStringList& l) { return (l.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLatin1(); }

inline QString registro(std::initializer_list<std::pair<int, int>> campos) {
  QStringList f(24, QStringLiteral("0"));
  for (auto [c, v] : campos) f[c - 1] = QString::number(v);
  return f.join(QLatin1Char(';'));
}

// Writes the higher-level files of the fixture folder: fp, reqfp, asignafp, datfpsphp,
// the groups of familias and the access lines of informa_l.
inline void EscribirFixtureSuperior(const DatosPrueba& d) {
  QStringList fp;
  for (const char* t : kFp) fp << QString::fromUtf8(t);
  d.escribir(QStringLiteral("cas/fp"), crlf(fp));
  QStringList req;
  for (const char* r : kReq) req << QString::fromUtf8(r);
  d.escribir(QStringLiteral("cas/reqfp"), crlf(req));

  QStringList asig;
  for (int t = 1; t <= kTitulos; ++t) {
    asig << fp.at(t - 1);
    QStringList b(25);
    if (t == 2) {
      for (int j = 1; j <= 5; ++j) b[j - 1] = QStringLiteral("Empleo %1").arg(j);
      b[5] = QStringLiteral("-Módulos profesionales");
      for (int j = 7; j <= 9; ++j) b[j - 1] = QStringLiteral("Módulo %1").arg(j - 6);
    } else if (t == 3) {
      for (int j = 1; j <= 15; ++j) b[j - 1] = QStringLiteral("Asignatura %1").arg(j);
    }
    asig << b;
  }
  d.escribir(QStringLiteral("cas/asignafp"), crlf(asig));

  QStringList dat;
  for (int t = 1; t <= kTitulos; ++t) {
    if (t == 2) dat << registro({{1, 1}, {5, 1}, {6, 2}});
    else if (t == 3) dat << registro({{1, 1}, {7, 3}, {24, 3}});
    else if (t == 8) dat << registro({{1, 1}, {24, 4}});
    else dat << registro({});
  }
  d.escribir(QStringLiteral("datfpsphp"), crlf(dat));

  // familias: 26 families, three empty lines, then the nine higher-level groups.
  QStringList fam;
  for (int f = 1; f <= 26; ++f) fam << QStringLiteral("%1Familia %2").arg(QChar(f <= 9 ? '0' + f : 'A' + f - 10)).arg(f);
  fam << QString() << QString() << QString();
  fam << QStringLiteral("010200Agraria y comercio") << QStringLiteral("030000Sanidad")
      << QStringLiteral("000000Vacío 3") << QStringLiteral("000000Vacío 4") << QStringLiteral("000000Vacío 5")
      << QStringLiteral("010000Artes") << QStringLiteral("000000Vacío 7") << QStringLiteral("000000Vacío 8")
      << QStringLiteral("000000Vacío 9");
  d.escribir(QStringLiteral("cas/familias"), QString(crlf(fam)).toLatin1());

  d.escribir(QStringLiteral("cas/informa_l"),
             crlf({QStringLiteral("17 Otra sección"), QString::fromUtf8("18 Acceso a grado superior:"),
                   QStringLiteral("10 Nada"), QStringLiteral("18-Con el título de Bachiller.")}));

}


// A place line: province letter, locality (17), centre, column 45 (district or zone
// letter), second column at 46.
inline QString LugarGS(char letra, const char* localidad, const char* centro, char marca = ' ', const char* col2 = "Público") {
  QString s = QString(QLatin1Char(letra)) + QString::fromUtf8(localidad).leftJustified(17, QLatin1Char(' ')) +
              QString::fromUtf8(centro);
  s = s.leftJustified(44, QLatin1Char(' ')) + QLatin1Char(marca) + QString::fromUtf8(col2);
  return s.leftJustified(60, QLatin1Char(' '));
}

struct FilaLugar {
  QString linea;
  QString titulos;  // the places row: "count;t1;t2..."
};

// The places of the fixture, section by section: Aragón (region 2: Huesca "16", Teruel
// "1I", Zaragoza "1J") in lu1, Castilla-La Mancha's Albacete and Madrid's zones in lu2,
// Seville in lu3, Alicante and Catalonia's districts in lu4. Titles: 2 Paisajismo, 3
// Ganadería, 6 Dietética.
inline const std::vector<std::vector<FilaLugar>>& LugaresFixture() {
  static const std::vector<std::vector<FilaLugar>> l = {
      {{LugarGS('6', "Huesca", "IES Pirámide"), "1;2"},
       {LugarGS('6', "Huesca", "IES Sierra de Guara"), "1;3"},
       {LugarGS('6', "Jaca", "IES Domingo Miral"), "2;2;6"},
       {LugarGS('I', "Teruel", "IES Vega del Turia"), "0"},
       {LugarGS('J', "Zaragoza", "IES Goya"), "1;99"}},  // a title that does not exist
      {{LugarGS('1', "Albacete", "IES Bachiller Sabuco"), "1;2"},
       {LugarGS('H', "Madrid", "IES Ramiro de Maeztu", 'a'), "1;2"},
       {LugarGS('8', "Getafe", "IES Laguna de Joatzel", 'b'), "1;3"},
       {LugarGS('D', "Badajoz", "IES Zurbarán", 'x'), "1;3"}},
      {{LugarGS('7', "Sevilla", "IES Politécnico"), "1;2"}},
      {{LugarGS('1', "Alicante", "IES Jorge Juan"), "0"},
       {LugarGS('A', "Terrassa", "Institut Terrassa", 'a'), "1;2"},
       {LugarGS('5', "Sabadell", "Institut Sabadell", 'a'), "1;3"},
       {LugarGS('5', "Barcelona", "Institut Eixample", 'P'), "1;6"}},
  };
  return l;
}

inline void EscribirLugaresSuperior(const DatosPrueba& d) {
  QStringList tabla;
  const auto& l = LugaresFixture();
  for (int k = 0; k < 4; ++k) {
    QStringList lineas;
    for (const FilaLugar& f : l[k]) {
      lineas << f.linea;
      tabla << f.titulos;
    }
    d.escribir(QStringLiteral("lu%1").arg(k + 1), crlf(lineas));
  }
  d.escribir(QStringLiteral("datluggsphp"), crlf(tabla));
  const char* const regiones[] = {"01Andalucía", "11Aragón",     "15Asturias",   "16Illes Balears",
                                  "17Canarias",  "19Cantabria",  "20Castilla-La Mancha", "25Castilla y León",
                                  "34Cataluña",  "40Extremadura", "42Galicia",   "46La Rioja",
                                  "47Madrid",    "53Murcia",     "54Navarra",    "55Comunitat Valenciana",
                                  "59País Vasco", "63Ceuta",     "64Melilla"};
  QStringList c;
  for (const char* r : regiones) c << QString::fromUtf8(r);
  c << QStringLiteral("02Huesca") << QStringLiteral("02Teruel") << QStringLiteral("02Zaragoza");
  d.escribir(QStringLiteral("comunida"), crlf(c));
}

// A pixel of the map where area `area` lies; (0, 0) when none.
inline QPoint PuntoDe(TipoMapa tipo, int area) {
  for (int x = 1; x <= 281; ++x)
    for (int y = 1; y <= 220; ++y)
      if (AreaBajoPuntero(tipo, x, y) == area) return {x, y};
  return {};
}
