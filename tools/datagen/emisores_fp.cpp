// The vocational title files: the families with their groups, the three title lists,
// the requirement lines, the subject blocks and the two number tables of titles, and the
// statistics by family.

#include "tools/datagen/emisores_fp.h"

#include <QSet>
#include <algorithm>

#include "tools/datagen/enlaces_estudios.h"
#include "tools/datagen/fp_modelo.h"

namespace datagen {

using namespace fp;

namespace {

const QString kGrupos = QStringLiteral("fp_grupos.tsv");
const QString kRequisitos = QStringLiteral("fp_requisitos.tsv");

// Passed as the width of the family, requirement, title-list and block files.
constexpr int kAncho = kBytesLinea;  // bytes of a line table
// Counted in characters, not bytes.
constexpr int kAnchoReq = 55;      // characters of a requirement line
// Fits the slots 4 to 16 of a datfpsphp line.
constexpr int kMaxRequisitos = 13;
// Each block is one heading line followed by 25 entries.
constexpr int kEntradas = 25;      // entries of a subjects block
// Group lines run 30 to 38 and 40 to 48.
constexpr int kLineasFamilias = 48;

// The groups of the families file: lines 30-38 (higher and intermediate level windows)
// and 40-48 (basic level window).
void emitirFamilias(const Fuentes& fuentes, const Modelo& m, Salidas& salidas) {
  const TablaFuente t =
      fuentes.tabla(kGrupos, ColumnasIdiomas({QStringLiteral("linea"), QStringLiteral("familias")}));
  QList<Fichero*> fs;
  for (const QString& idioma : kIdiomas) fs << &salidas.nuevo(idioma + QStringLiteral("/familias"), kAncho);
  // The file begins with one line per family: its code character, then its name.
  for (const Familia& fa : m.familias)
    for (int i = 0; i < 4; ++i) fs[i]->linea(QString(fa.codigo) + fa.nombres.at(i), fa.origen);

  // Families that have titles at the basic level.
  QSet<int> conBasica;
  for (const Titulo& ti : m.basico.titulos) conBasica.insert(ti.familia);
  QSet<int> enGrupoGS, enGrupoBa;
  int esperada = 30;
  for (const Fila& f : t.filas) {
    const int linea = EnteroCampo(t, f, 0, 30, kLineasFamilias);
    if (linea != esperada) throw ErrorDatos(t.origen(f), QStringLiteral("line %1 expected here").arg(esperada));
    while (fs[0]->numLineas() < linea - 1)
      for (Fichero* fi : fs) fi->linea(QString(), t.origen(f));
    const QString& nums = f[1];
    // Three two-digit family numbers, e.g. "010203".
    if (nums.size() != 6 || !std::all_of(nums.begin(), nums.end(), [](QChar c) { return c.isDigit(); }))
      throw ErrorDatos(t.origen(f), QStringLiteral("\"%1\" is not three two-digit family numbers").arg(nums));
    QList<int> grupo;
    bool cero = false;
    for (int k = 0; k < 3; ++k) {
      // "00" is an empty slot and must come after the used ones: "010000" passes, but "000102"
      // fails.
      const int n = nums.mid(2 * k, 2).toInt();
      if (n > kFamilias) throw ErrorDatos(t.origen(f), QStringLiteral("family %1 does not exist").arg(n));
      if (n == 0) {
        cero = true;
        continue;
      }
      if (cero) throw ErrorDatos(t.origen(f), QStringLiteral("the family numbers fill from the first position"));
      grupo << n;
      (linea <= 38 ? enGrupoGS : enGrupoBa).insert(n);
    }
    // The first and sixth groups get extra rows for the sports and the arts sections.
    if ((linea == 30 || linea == 35) && grupo.size() != 3)
      throw ErrorDatos(t.origen(f), QStringLiteral("groups 1 and 6 list three families"));
    if (linea == 30 && !grupo.contains(1))
      throw ErrorDatos(t.origen(f), QStringLiteral("group 1 holds family 1 (the sports section goes with it)"));
    if (linea == 35 && !grupo.contains(5))
      throw ErrorDatos(t.origen(f), QStringLiteral("group 6 holds family 5 (the arts sections go with it)"));
    // The four texts start at column 2.
    const QStringList tx = TextosIdiomas(t, f, 2);
    for (int i = 0; i < 4; ++i) {
      if (BytesUtf8(tx.at(i)) > 54) throw ErrorDatos(t.origen(f), QStringLiteral("a group name takes at most 54 bytes"));
      fs[i]->linea(nums + tx.at(i), t.origen(f));
    }
    esperada = linea == 38 ? 40 : linea + 1;
  }
  const Origen fin{kGrupos, t.filas.isEmpty() ? 0 : t.filas.last().linea};
  // Only a complete run of both ranges leaves esperada at 49.
  if (esperada != kLineasFamilias + 1) throw ErrorDatos(fin, QStringLiteral("the groups of lines 30-38 and 40-48 are needed"));
  // Each family must be in an upper group, and those with basic titles also in a lower one.
  for (int n = 1; n <= kFamilias; ++n) {
    if (!enGrupoGS.contains(n)) throw ErrorDatos(fin, QStringLiteral("family %1 is in no group of lines 30-38").arg(n));
    if (conBasica.contains(n) && !enGrupoBa.contains(n))
      throw ErrorDatos(fin, QStringLiteral("family %1 has basic titles but no group of lines 40-48").arg(n));
  }
  for (Fichero* fi : fs) fi->cerrar(fin);
}

// The requirement lines and, per tag, their line numbers.
struct Requisitos {
  // Maps a tag to its 1-based lines in reqfp; a tag on several rows collects all of them, in row
  // order.
  QMap<QString, QList<int>> lineas;
};

Requisitos emitirRequisitos(const Fuentes& fuentes, Salidas& salidas) {
  const TablaFuente t = fuentes.tabla(kRequisitos, ColumnasIdiomas({QStringLiteral("etiqueta")}));
  QList<Fichero*> fs;
  for (const QString& idioma : kIdiomas) fs << &salidas.nuevo(idioma + QStringLiteral("/reqfp"), kAncho);
  Requisitos r;
  int n = 0;
  for (const Fila& f : t.filas) {
    const QStringList tx = TextosIdiomas(t, f, 1);
    if (f[0].trimmed().isEmpty()) throw ErrorDatos(t.origen(f), QStringLiteral("a requirement line needs a tag"));
    for (int i = 0; i < 4; ++i) {
      // The limit is counted in characters.
      if (tx.at(i).size() > kAnchoReq)
        throw ErrorDatos(t.origen(f), QStringLiteral("the %1 line has more than %2 characters").arg(kIdiomas.at(i)).arg(kAnchoReq));
      fs[i]->linea(tx.at(i), t.origen(f));
    }
    // n is pre-incremented, so line numbers start at 1.
    r.lineas[f[0].trimmed()] << ++n;
  }
  for (Fichero* fi : fs) fi->cerrar({kRequisitos, t.filas.isEmpty() ? 0 : t.filas.last().linea});
  return r;
}

// Lines of a title file in one language.
QString textoLinea(const Modelo& m, const LineaNivel& l, int idioma) {
  // A line that has no title and a blank mark is a family section: "-" plus the family name. Any
  // other line translates its text.
  if (l.titulo < 0 && l.marca == QLatin1Char(' ')) return QLatin1Char('-') + m.familias.at(l.familiaSeccion - 1).nombres.at(idioma);
  return m.traduccion.en(l.texto, idioma);
}

void emitirLista(const Modelo& m, const TitulosNivel& n, const QString& nombre, Salidas& salidas) {
  for (int i = 0; i < 4; ++i) {
    Fichero& f = salidas.nuevo(kIdiomas.at(i) + QLatin1Char('/') + nombre, kAncho);
    for (const LineaNivel& l : n.lineas) {
      const QString s = textoLinea(m, l, i);
      const Origen o = l.titulo >= 0 ? n.titulos.at(l.titulo).origen : Origen{QStringLiteral("fp_familias.tsv"), 0};
      // The 55-character limit applies only to title lines.
      if (l.titulo >= 0 && s.size() > 55)
        throw ErrorDatos(o, QStringLiteral("the %1 title \"%2\" has more than 55 characters").arg(kIdiomas.at(i), s));
      f.linea(s, o);
    }
    f.cerrar({QStringLiteral("fp_titulos.tsv"), 0});
  }
}

// Common modules added after a title's own, by level and kind of section.
QStringList modulosComunes(Nivel nivel, QChar marca) {
  // Basic titles get the same five modules whatever their mark; the '|' and '!' sections have
  // their own lists, and any other mark gets the general list.
  if (nivel == Nivel::Basico)
    return {QStringLiteral("Comunicación y Sociedad I"), QStringLiteral("Comunicación y Sociedad II"),
            QStringLiteral("Ciencias Aplicadas I"), QStringLiteral("Ciencias Aplicadas II"),
            QStringLiteral("Formación en Centros de Trabajo")};
  if (marca == QLatin1Char('|'))
    return {QStringLiteral("Formación y Orientación Laboral"),
            nivel == Nivel::Superior ? QStringLiteral("Proyecto integrado") : QStringLiteral("Obra final"),
            QStringLiteral("Fase de formación práctica en empresas")};
  if (marca == QLatin1Char('!'))
    return nivel == Nivel::Superior ? QStringList{QStringLiteral("Formación práctica"), QStringLiteral("Proyecto final")}
                                    : QStringList{QStringLiteral("Formación práctica")};
  QStringList r = {QStringLiteral("Formación y Orientación Laboral"), QStringLiteral("Empresa e Iniciativa Emprendedora")};
  if (nivel == Nivel::Superior) r << QStringLiteral("Proyecto");
  r << QStringLiteral("Formación en Centros de Trabajo");
  return r;
}

void emitirBloques(const Modelo& m, const TitulosNivel& n, Nivel nivel, const QString& nombre, Salidas& salidas) {
  for (int i = 0; i < 4; ++i) {
    Fichero& f = salidas.nuevo(kIdiomas.at(i) + QLatin1Char('/') + nombre, kAncho);
    f.permitirUltimaVacia();  // blocks have a fixed size; trailing entries may be blank
    for (const LineaNivel& l : n.lineas) {
      const QString cab = textoLinea(m, l, i);
      // A line without a title gets a heading and 25 blank entries, so every block has exactly 26
      // lines.
      if (l.titulo < 0) {
        const Origen o{QStringLiteral("fp_titulos.tsv"), 0};
        f.linea(cab, o);
        for (int e = 0; e < kEntradas; ++e) f.linea(QString(), o);
        continue;
      }
      const Titulo& t = n.titulos.at(l.titulo);
      QStringList entradas;
      for (const QString& s : t.salidas) entradas << m.traduccion.en(s, i);
      while (entradas.size() < 5) entradas << QString();
      const QString tituloModulos = m.traduccion.en(QStringLiteral("Módulos profesionales"), i);
      const QString horas = t.horas.isEmpty() ? QString() : QStringLiteral(" (%1 h)").arg(t.horas);
      QStringList modulos = t.modulos;
      if (!t.sinComunes) modulos += modulosComunes(nivel, l.marca);
      if (nivel == Nivel::Basico) {
        // At the basic level the heading starts with a blank and each module with '-'; at the
        // other levels the heading starts with '-' and the modules have no mark.
        entradas << QLatin1Char(' ') + tituloModulos + horas;
        for (const QString& mo : modulos) entradas << QLatin1Char('-') + m.traduccion.en(mo, i);
      } else {
        entradas << QLatin1Char('-') + tituloModulos + horas;
        for (const QString& mo : modulos) entradas << m.traduccion.en(mo, i);
      }
      // Five outlets plus the heading leave 19 entries for modules; for example 16 own modules
      // plus 4 common ones give 26 entries and are rejected.
      if (entradas.size() > kEntradas)
        throw ErrorDatos(t.origen, QStringLiteral("%1 modules with the common ones: at most %2")
                                       .arg(modulos.size())
                                       .arg(kEntradas - 6));
      while (entradas.size() < kEntradas) entradas << QString();
      f.linea(cab, t.origen);
      for (const QString& e : entradas) f.linea(e, t.origen);
    }
  }
}

// [3, 0, 12] gives "3;0;12".
QString unir(const QList<int>& v) {
  QStringList s;
  for (int x : v) s << QString::number(x);
  return s.join(QLatin1Char(';'));
}

// Every title a link names exists at its level.
void comprobarEnlaces(const Modelo& m, const enlaces::Enlaces& e) {
  // Checks higher-level links against m.superior, then intermediate links against m.medio.
  for (const bool superior : {true, false}) {
    const TitulosNivel& nivel = superior ? m.superior : m.medio;
    for (const enlaces::Enlace& en : superior ? e.superior : e.medio)
      if (std::none_of(nivel.titulos.cbegin(), nivel.titulos.cend(), [&](const Titulo& t) { return t.nombre == en.nombre; }))
        throw ErrorDatos(en.origen, QStringLiteral("no %1 title of fp_titulos.tsv is called \"%2\"")
                                        .arg(superior ? QStringLiteral("higher-level") : QStringLiteral("intermediate"), en.nombre));
  }
}

// Each datfpsphp line has 24 fields: 0 to 3 groups, 4 to 16 requirement lines, 17 onward
// professions, and 23 the family section. A line without a title is all zeros.
void emitirNumeros(const Modelo& m, const Requisitos& req, const enlaces::Enlaces& enl, Salidas& salidas) {
  Fichero& fs = salidas.nuevo(QStringLiteral("datfpsphp"), 0);
  for (const LineaNivel& l : m.superior.lineas) {
    QList<int> v(24, 0);
    const Origen o{QStringLiteral("fp_titulos.tsv"), 0};
    if (l.titulo < 0) {
      fs.linea(unir(v), o);
      continue;
    }
    const Titulo& t = m.superior.titulos.at(l.titulo);
    QList<int> grupos;
    QStringList etiquetas = t.requisitos;
    // A title outside any family (familia 0) gets group 2 in a '|' section and group 10 otherwise.
    if (t.familia > 0) {
      grupos = m.familias.at(t.familia - 1).itinerarios;
      // When the title has no tags of its own, it uses its family's tags.
      if (etiquetas.isEmpty()) etiquetas = m.familias.at(t.familia - 1).requisitos;
    } else {
      grupos = {l.marca == QLatin1Char('|') ? 2 : 10};
    }
    if (etiquetas.isEmpty()) throw ErrorDatos(t.origen, QStringLiteral("the title has no requirement tags"));
    QList<int> lineas;
    for (const QString& e : etiquetas) {
      if (!req.lineas.contains(e))
        throw ErrorDatos(t.origen, QStringLiteral("requirement tag \"%1\" is not in %2").arg(e, kRequisitos));
      lineas += req.lineas.value(e);
    }
    // 13 lines fill exactly the slots 4 to 16.
    if (lineas.size() > kMaxRequisitos)
      throw ErrorDatos(t.origen, QStringLiteral("%1 requirement lines: at most %2").arg(lineas.size()).arg(kMaxRequisitos));
    for (int k = 0; k < grupos.size(); ++k) v[k] = grupos.at(k);
    for (int k = 0; k < lineas.size(); ++k) v[4 + k] = lineas.at(k);
    if (const enlaces::Enlace* en = enlaces::DeTitulo(enl, true, t.nombre))
      for (int k = 0; k < en->profesiones.size(); ++k) v[17 + k] = en->profesiones.at(k);
    v[23] = l.familiaSeccion;
    fs.linea(unir(v), t.origen);
  }
  fs.cerrar({QStringLiteral("fp_titulos.tsv"), 0});

  Fichero& fm = salidas.nuevo(QStringLiteral("datfpmphp"), 0);
  for (const LineaNivel& l : m.medio.lineas) {
    // Each datfpmphp line has 7 fields: 0 to 2 professions, 3 the family section, 4 to 6
    // statements; a line without a title is all zeros.
    QList<int> v(7, 0);
    if (l.titulo >= 0) {
      v[3] = l.familiaSeccion;
      if (const enlaces::Enlace* en = enlaces::DeTitulo(enl, false, m.medio.titulos.at(l.titulo).nombre)) {
        for (int k = 0; k < en->profesiones.size(); ++k) v[k] = en->profesiones.at(k);
        for (int k = 0; k < en->enunciados.size(); ++k) v[4 + k] = en->enunciados.at(k);
      }
    }
    fm.linea(unir(v), {QStringLiteral("fp_titulos.tsv"), 0});
  }
  fm.cerrar({QStringLiteral("fp_titulos.tsv"), 0});

  Fichero& fe = salidas.nuevo(QStringLiteral("fami_estad.txt"), 0);
  // The studies value is padded to 5 characters, and the jobs value follows it.
  for (const Familia& fa : m.familias) fe.linea(fa.estudios.leftJustified(5, QLatin1Char(' ')) + fa.empleos, fa.origen);
  fe.cerrar({QStringLiteral("fp_familias.tsv"), 0});
}

}  // namespace

// The requirements are written before the numbers, which need their line numbers; the links are
// checked against the model before emitirNumeros uses them.
void emitirTitulosFP(const Fuentes& fuentes, Salidas& salidas) {
  const Modelo m = LeerModelo(fuentes);
  emitirFamilias(fuentes, m, salidas);
  const Requisitos req = emitirRequisitos(fuentes, salidas);
  emitirLista(m, m.superior, QStringLiteral("fp"), salidas);
  emitirLista(m, m.medio, QStringLiteral("fp2"), salidas);
  emitirLista(m, m.basico, QStringLiteral("fpba"), salidas);
  emitirBloques(m, m.superior, Nivel::Superior, QStringLiteral("asignafp"), salidas);
  emitirBloques(m, m.medio, Nivel::Medio, QStringLiteral("asignagm"), salidas);
  emitirBloques(m, m.basico, Nivel::Basico, QStringLiteral("asignaba"), salidas);
  const enlaces::Enlaces enl = enlaces::Leer(fuentes);
  comprobarEnlaces(m, enl);
  emitirNumeros(m, req, enl, salidas);
}

}  // namespace datagen
