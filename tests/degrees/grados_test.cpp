// The degrees window: what its creation loads for the other windows, the finder's lists
// and trees, the slide-in of the page panel, and the ways out of the window.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTextEdit>

#include "data/edicion.h"
#include "data/enlace.h"
#include "degrees/grados.h"
#include "platform/app.h"
#include "platform/imagestrip.h"
#include "platform/label.h"
#include "platform/panel.h"
#include "support/servicios_falsos.h"
#include "platform/timer.h"
#include "platform/transicion.h"
#include "shell/arranque.h"
#include "shell/asistente.h"
#include "shell/aviso.h"
#include "shell/principal.h"
#include "support/datos_prueba.h"
#include "support/raton.h"
#include "support/ventanas.h"

using R = TRegistroGrado;

namespace {

// Timers on the real clock unless a test takes the manual one.
class Grados : public PruebaDeVentanas {
 protected:
  Grados() : PruebaDeVentanas(false) {}
  // The window created as start-up does it, over the fixture folder.
  void crear() {
    // Start-up must report no error before the form is built, because createForm runs the window's
    // creation and so loads the shared tables that the tests in this group then read. Tests that
    // break the fixture on purpose call IniciarEnlace and createForm directly instead, since they
    // expect ErrorArranque to be 1.
    IniciarEnlace(datos.programa());
    ASSERT_EQ(ErrorArranque, 0);
    platform::App::instancia().createForm(Form1);
  }
};

// A degree record: branch, group, itineraries, professions.
void registro(int d, int rama, int grupo, int it1, int it2, std::initializer_list<int> prof = {}) {
  // The record is reset with vaciar before any field is written, so a degree number used by an
  // earlier call keeps only what this call sets.
  auto& r = DatosGrados[d];
  r.vaciar();
  r[R::Rama] = rama;
  r[R::Grupo] = grupo;
  r[R::Itinerario1] = it1;
  r[R::Itinerario2] = it2;
  // c++ steps through the columns from Profesion1 upward, so {1, 3} fills Profesion1 with 1 and
  // the next column with 3. An empty list leaves the profession columns as vaciar left them.
  int c = R::Profesion1;
  for (int p : prof) r[c++] = p;
}

// Seven degrees in four groups (the last group without degrees), two of them without a
// group; professions and activities for the activity tree.
void LlenarGrados() {
  // Group names go into slots 1 to 4 through RellenarYCortar at width 60. No record below uses
  // group 4, so Vacío shows up in no list and no tree.
  const char* grupos[] = {"Humanidades", "Jurídicas", "Ingenierías", "Vacío"};
  NumGruposCarreras = 4;
  for (int g = 1; g <= 4; ++g) (*GruposCarreras)[g] = RellenarYCortar(QString::fromUtf8(grupos[g - 1]), 60);
  const char* nombres[] = {"Historia", "Filología", "Matemáticas", "Derecho", "Informática", "Medicina", "Arqueología"};
  NumCarreras = 7;
  for (int d = 1; d <= 7; ++d) (*NombresCarreras)[d] = RellenarYCortar(QString::fromUtf8(nombres[d - 1]), 60);
  (*NombresCarreras)[0] = QStringLiteral("Rótulo 48");
  // Degrees 3 (Matemáticas) and 6 (Medicina) have group 0. Degree 2 has itinerary 3 twice, degree
  // 4 has itineraries 11 and 12, and degree 7 has no itinerary at all.
  registro(1, 1, 1, 3, 0, {1, 3});
  registro(2, 1, 1, 3, 3);
  registro(3, 2, 0, 1, 0);
  registro(4, 3, 2, 11, 12, {2});
  registro(5, 4, 3, 12, 0, {3});
  registro(6, 5, 0, 2, 0, {1});
  registro(7, 1, 1, 0, 0);
  // Degree 1 gets one specific title, TitulosUniversitarios[2]. This is what gives Historia its +
  // mark in the list and the title line in its hint.
  TitulosDistintos[1][0] = 1;
  TitulosDistintos[1][1] = 2;
  TitulosUniversitarios[2] = QStringLiteral("Grado en Historia y Patrimonio");
  txt[538] = QStringLiteral("Títulos:");

  // Activity codes default to A001 to A025, because arg pads the number to three digits with
  // zeros. No profession has those codes, so activities 3 to 22 become tree headings with no
  // degree under them.
  NumActividades = 25;
  for (int a = 1; a <= 25; ++a) {
    CodigosActividad[a] = QStringLiteral("A%1").arg(a, 3, 10, QLatin1Char('0'));
    (*Actividades)[a] = QStringLiteral("Actividad %1").arg(a);
  }
  CodigosActividad[1] = QStringLiteral("SALU");
  CodigosActividad[2] = QStringLiteral("JURI");
  CodigosActividad[23] = QStringLiteral("SALU");  // never listed
  CodigosActividad[25] = QStringLiteral("INFO");
  // Through the professions, degree 1 (professions 1 and 3) reaches SALU and INFO, and degree 4
  // reaches JURI. Degree 5 reaches INFO and also SALU through CodigosProfesion2[3], and degree 6
  // reaches SALU. So activity 1 lists degrees 1, 5 and 6, and activity 25 lists degrees 1 and 5.
  NumProfesiones = 3;
  CodigosProfesion[1] = QStringLiteral("SALU");
  CodigosProfesion[2] = QStringLiteral("JURI");
  CodigosProfesion[3] = QStringLiteral("INFO");
  CodigosProfesion2[3] = QStringLiteral("SALU");

  NumItinerarios = 12;
  for (int t = 1; t <= 12; ++t) (*NombresItinerarios)[t] = QStringLiteral("Itinerario %1").arg(t);
}

// Renders the first n rows of the finder list as text: a leading # on heading rows, the trimmed
// line, the row's mark after a space if it has one, and =row index. For example, Historia with
// mark + becomes "Historia +=1".
QStringList filas(int n, const QStringList& marcas) {
  QStringList r;
  // List rows start at 1 but marcas starts at 0, hence value(k - 1). value returns an empty string
  // past the end, so rows with no mark add nothing.
  for (int k = 1; k <= n; ++k)
    r << (FilaEsCabecera[k] ? QStringLiteral("#") : QString()) + platform::TrimPas((*LineasLista)[k]) +
             (marcas.value(k - 1).isEmpty() ? QString() : QStringLiteral(" ") + marcas.value(k - 1)) +
             QStringLiteral("=%1").arg(IndiceFilas[k]);
  return r;
}

// Renders tree nodes as two spaces per level, the node text, then =degree number, where 0 means a
// heading node.
QStringList texto(const QVector<NodoArbolGrados>& nodos) {
  QStringList r;
  for (int k = 0; k < nodos.size(); ++k) {
    const auto& n = nodos[k];
    r << QString(n.nivel * 2, QLatin1Char(' ')) + n.texto + QStringLiteral("=%1").arg(n.carrera);
    // Each tree builder must also fill IndiceFilas row by row, from 1, with the same degree as the
    // node. A mismatch is reported with the node's position.
    EXPECT_EQ(IndiceFilas[k + 1], n.carrera) << k;
  }
  return r;
}

}  // namespace

// ---------------------------------------------------------------------------
// Creation and loading
// ---------------------------------------------------------------------------

TEST_F(Grados, LaCreacionLlenaLasTablasDeLasDemasVentanas) {
  crear();
  EXPECT_TRUE(falsos.mensajes.isEmpty()) << falsos.mensajes.join("|").toStdString();
  EXPECT_FALSE(platform::App::instancia().terminated());
  EXPECT_EQ(Form1->windowTitle(), txt[338] + QStringLiteral("  ") + NombreCentro);
  EXPECT_EQ(NumMateriasBachillerato, 4);
  EXPECT_EQ(MateriasBachillerato[2].str(), QStringLiteral("Historia de España"));
  // The fixture's carreran has six degree lines. Slot 0 of each name table is filled from txt, not
  // from a data file.
  EXPECT_EQ(NumCarreras, 6);
  EXPECT_EQ((*NombresCarreras)[0].str(), txt[48]);
  EXPECT_EQ((*NombresItinerarios)[0].str(), txt[281]);
  EXPECT_EQ((*TitulosFP)[0].str(), txt[294]);
  EXPECT_EQ((*RequisitosFP)[0].str(), txt[277]);
  EXPECT_EQ(NumItinerarios, 12);
  EXPECT_EQ(NumFamiliasFP, kFamilias);
  EXPECT_EQ(NumGruposFamilias, 9);
  EXPECT_EQ(GruposFamilias[2].str(), QStringLiteral("Administración, comercio y moda"));
  EXPECT_EQ(FamiliasDeGrupo[7][1], 14);
  EXPECT_EQ(FamiliasDeGrupo[7][3], 0);
  // Activities: a four-character code, a separator, the name.
  EXPECT_EQ(NumActividades, 4);
  EXPECT_EQ(CodigosActividad[2].str(), QStringLiteral("SALU"));
  EXPECT_EQ((*Actividades)[2].str(), QStringLiteral("Sanidad y cuidados"));
  EXPECT_EQ(NumProfesiones, 4);
  EXPECT_EQ(CodigosProfesion[3].str(), QStringLiteral("INFO"));
  EXPECT_EQ(CodigosProfesion2[3].str(), QStringLiteral("AGRI"));
  EXPECT_EQ(platform::TrimPas(NombresProfesiones[1]), QStringLiteral("Médico/a"));
  EXPECT_EQ(SeccionesAntesLOMCE, 1);
  EXPECT_EQ(PrimerTituloLOMCE, 3);
  EXPECT_EQ(NombresRamas[3].str(), txt[517]);
  // The data folder's files.
  EXPECT_EQ(NumComunidades, 21);
  EXPECT_EQ(NumUniversidades, 3);
  EXPECT_EQ(NumLugares4, 2);
  EXPECT_EQ(NumDobles, 3);
  EXPECT_EQ(DatosGrados[5][R::Codigo], 105);
  // RamaDeCarrera mirrors the Rama column of every loaded degree record.
  for (int d = 1; d <= 6; ++d) EXPECT_EQ(RamaDeCarrera[d], DatosGrados[d][R::Rama]);
  EXPECT_EQ(RamaDeCarrera[6], 5);
  EXPECT_EQ(TitulosDistintos[1][0], 1);
  // Start-up fills the tree combo with five entries, the last being txt[372].
  EXPECT_EQ(Form1->ComboAgru->count(), 5);
  EXPECT_EQ(Form1->ComboAgru->itemText(4), txt[372]);
  EXPECT_EQ(Form1->labelCentro->caption(), platform::TrimRightPas(NombreCentro) + QStringLiteral(" - ") + QString::fromLatin1(kCurso));
  // labelCentro1 sits two pixels right and two below labelCentro.
  EXPECT_EQ(Form1->labelCentro1->pos(), Form1->labelCentro->pos() + QPoint(2, 2));
  EXPECT_EQ(Form1->cliente()->size(), QSize(1024, 768));
}

TEST_F(Grados, LeeLasLineasComoDiceCadaFormato) {
  // More itineraries and family lines than the tables use; a short profession line.
  QByteArray itinerar, familias;
  // Fifteen itinerary lines are written but only twelve are read, matching the table's twelve
  // slots. The same holds for the forty family lines against kFamilias.
  for (int k = 1; k <= 15; ++k) itinerar += "Itinerario " + QByteArray::number(k) + "\r\n";
  for (int k = 1; k <= 40; ++k)
    familias += (k == 31 ? QByteArray("9907xxGrupo raro  ") : QByteArray("1Familia ") + QByteArray::number(k)) + "\r\n";
  datos.escribir("cas/itinerar", itinerar);
  datos.escribir("cas/familias", familias);
  // A profession line holds the code, the second code and the name. A single line sets
  // NumProfesiones to 1.
  datos.escribir("cas/profesio", "SALU MEDI Cirujano\r\n");
  datos.escribir("cas/fp", L1("-Agraria\r\nTécnico Superior en Paisajismo\r\n"));
  crear();
  EXPECT_EQ(NumItinerarios, 12);
  EXPECT_EQ(NumFamiliasFP, kFamilias);
  EXPECT_EQ(NumGruposFamilias, 9);
  // A family number beyond the families, or not a number, counts as none.
  EXPECT_EQ(FamiliasDeGrupo[2][1], 0);
  EXPECT_EQ(FamiliasDeGrupo[2][2], 7);
  EXPECT_EQ(FamiliasDeGrupo[2][3], 0);
  EXPECT_EQ(GruposFamilias[2].str(), QStringLiteral("Grupo raro"));
  EXPECT_EQ(NumProfesiones, 1);
  // The name is stored padded to 30 characters: "Cirujano" has 8, so 22 spaces follow.
  EXPECT_EQ(NombresProfesiones[1].str(), QStringLiteral("Cirujano") + QString(22, QLatin1Char(' ')));
  EXPECT_EQ(CodigosProfesion2[1].str(), QStringLiteral("MEDI"));
  EXPECT_EQ(PrimerTituloLOMCE, 0);  // no title marked
  EXPECT_EQ(SeccionesAntesLOMCE, 0);
}

TEST_F(Grados, ValoresFueraDeSuTablaSeRechazan) {
  // Branch 7, group 120, itinerary 13, profession 260, key subject 45; then a sound row.
  datos.escribir("datgradosphp", "7;120;13;0;260;1;0;0;5;101;45;50;0;0\r\n" +
                                     QByteArray("1;1;3;0;0;0;0;0;5;102;1;50;0;0\r\n").repeated(5));
  crear();
  // Every value out of its table becomes 0 while its neighbours are kept. Profession 260 goes but
  // the next profession, 1, stays, and key subject 45 goes while 50 stays.
  const auto& r = DatosGrados[1];
  EXPECT_EQ(r[R::Rama], 0);
  EXPECT_EQ(r[R::Grupo], 0);
  EXPECT_EQ(r[R::Itinerario1], 0);
  EXPECT_EQ(r[R::Profesion1], 0);
  EXPECT_EQ(r[R::Profesion2], 1);
  EXPECT_EQ(r[R::Materia1], 0);
  EXPECT_EQ(r[R::Materia2], 50);
  EXPECT_EQ(RamaDeCarrera[1], 0);
  // Rows 2 to 6 are all branch 1 and group 1, so the all-degrees list has one heading plus five
  // degrees, 6 rows in total, and row 1 adds nothing.
  EXPECT_EQ(DatosGrados[2][R::Grupo], 1);
  EXPECT_EQ(RamaDeCarrera[2], 1);
  // The degree without a valid branch or group is in no list.
  EXPECT_EQ(ListaDeRama(6), 6);
}

TEST_F(Grados, UnFicheroQueFaltaTerminaSinLeerLaCarpetaDeDatos) {
  // Each case names one file to delete, and leeRaiz says whether the data root's tables are still
  // read afterwards.
  struct Caso {
    const char* fichero;
    bool leeRaiz;
  } casos[] = {{"cas/carreran", false}, {"cas/materiasp", false}, {"cas/profesio", false}, {"lugar", true}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.fichero);
    // Shared tables, windows and messages are reset for every case, and a new DatosPrueba copy is
    // made, so a file deleted in one case is present again in the next.
    ReiniciarEstadoCompartido();
    LimpiarVentanas();
    falsos.mensajes.clear();
    DatosPrueba otra;
    otra.borrar(QString::fromLatin1(c.fichero));
    IniciarEnlace(otra.programa());
    platform::App::instancia().createForm(Form1);
    // The message names the full path of the missing file, and exactly one message is shown.
    EXPECT_EQ(falsos.mensajes, QStringList(QStringLiteral("Faltan ficheros (") + otra.ruta(QString::fromLatin1(c.fichero)) +
                                           QStringLiteral("). Vuelva a instalar el programa")));
    EXPECT_EQ(ErrorArranque, 1);
    // A language-folder file ends the start-up here; a data-folder file is left to the
    // main menu's first showing.
    EXPECT_EQ(platform::App::instancia().terminated(), !c.leeRaiz);
    // NumComunidades comes from the data root. It is non-zero only when the missing file is the
    // root's lugar.
    EXPECT_EQ(NumComunidades > 0, c.leeRaiz);
  }
}

TEST_F(Grados, CarrerasQueNoCuadranConSusDatosNoSeMuestran) {
  // The fixture has six degrees in carreran, six lines in datgradosphp and three blocks of
  // six in datcarnphp.
  const QByteArray fila = "1;1;3;0;0;0;0;0;5;101;1;50;0;0\r\n";
  // datcarnphp holds three blocks of six lines, 18 in all, so 19 lines break the count. Five
  // datgradosphp rows break it against six names.
  const QByteArray cuenta = "1;1\r\n";
  struct Caso {
    const char* fichero;
    QByteArray contenido;
    const char* distintos;
  } casos[] = {
      {"datgradosphp", fila.repeated(5), "datgradosphp"},
      {"datcarnphp", cuenta.repeated(19), "datcarnphp"},
      {"cas/carreran", QByteArray("Grado\r\n").repeated(7), "datgradosphp) ni con el de ({}datcarnphp"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.fichero);
    ReiniciarEstadoCompartido();
    LimpiarVentanas();
    falsos.mensajes.clear();
    DatosPrueba otra;
    otra.escribir(QString::fromLatin1(c.fichero), c.contenido);
    IniciarEnlace(otra.programa());
    platform::App::instancia().createForm(Form1);
    const QString esperado = QStringLiteral("El número de carreras de ({}cas/carreran) no coincide con el de ({}") +
                             QString::fromLatin1(c.distintos) + QStringLiteral("). Vuelva a instalar el programa");
    EXPECT_EQ(falsos.mensajes, QStringList(QString(esperado).replace(QStringLiteral("{}"), otra.datos())));
    EXPECT_EQ(ErrorArranque, 1);
    // No degree is listed with another one's figures.
    EXPECT_EQ(NumCarreras, 0);
    EXPECT_EQ(ListaDeRama(6), 0);
  }
}

// ---------------------------------------------------------------------------
// Finder lists
// ---------------------------------------------------------------------------

TEST_F(Grados, ListasPorRamaConCabecerasDeGrupo) {
  // Branch 2 and branch 5 hold only group-less degrees, so their lists have no heading. Branch 6
  // (all degrees) drops Matemáticas and Medicina because they have no group, and puts Informática,
  // from branch 4, under Ingenierías.
  LlenarGrados();
  struct Caso {
    int rama;
    QStringList esperado;
  } casos[] = {
      {1, {"#Humanidades=0", "Historia +=1", "Filología=2", "Arqueología=7"}},
      {2, {"Matemáticas=3"}},
      {3, {"#Jurídicas=0", "Derecho=4"}},
      {5, {"Medicina=6"}},
      // All degrees: every degree with a group, under its heading, whatever its branch.
      {6,
       {"#Humanidades=0", "Historia +=1", "Filología=2", "Arqueología=7", "#Jurídicas=0", "Derecho=4",
        "#Ingenierías=0", "Informática=5"}},
  };
  for (const Caso& c : casos) {
    QStringList marcas;
    const int n = ListaDeRama(c.rama, &marcas);
    EXPECT_EQ(filas(n, marcas), c.esperado) << "rama " << c.rama;
    // The row after the last one must not be left marked as a heading from a longer list built
    // earlier.
    EXPECT_EQ(FilaEsCabecera[n + 1], 0);
  }
}

TEST_F(Grados, LaRejillaMuestraLasFilasYUnaCabeceraNoEligeCarrera) {
  LlenarGrados();
  TForm1 f;
  f.listgrados->setColWidth(0, 375);
  // Opening the finder shows the branch list: six items, and EnListaRamas set to 1.
  f.BotMenuGradosClick(nullptr);
  EXPECT_EQ(f.Listramas->count(), 6);
  EXPECT_EQ(EnListaRamas, 1);
  EXPECT_TRUE(f.PanelMenu->isHidden());
  // While the branch list is shown, the page panel sits 100 pixels below TopPanelSel. Leaving the
  // finder puts it back, as the back-button test checks.
  EXPECT_EQ(f.PanelSel->y(), f.TopPanelSel + 100);
  // No degree chosen yet: no empty page panel under an empty title bar.
  EXPECT_TRUE(f.PanelSel->isHidden());
  EXPECT_TRUE(f.PanelSelTit->isHidden());
  // Item 0 is branch 1, whose list has a heading and three degrees.
  ClicFila(f.Listramas, 0);
  EXPECT_EQ(EnListaRamas, 0);
  EXPECT_FALSE(f.listgrados->isHidden());
  EXPECT_TRUE(f.Listramas->isHidden());
  ASSERT_EQ(f.listgrados->rowCount(), 4);
  EXPECT_EQ(f.listgrados->cell(0, 0), QStringLiteral("Humanidades"));
  // Column 1 holds the row's mark, and row 1 is Historia with its +.
  EXPECT_EQ(f.listgrados->cell(1, 1), QStringLiteral("+"));
  f.resize(1024, 768);
  f.listgrados->resize(400, 500);
  f.show();

  // A degree row chooses the degree; a heading row chooses none.
  ClicFila(f.listgrados, 2);
  // Row 2 is Filología, degree 2. Choosing it shows the page panel, its title bar and the page
  // buttons.
  EXPECT_EQ(CarreraActual, 2);
  EXPECT_EQ(f.PanelSelTit->caption(), QStringLiteral("Filología"));
  EXPECT_FALSE(f.BotReq->isHidden());
  EXPECT_FALSE(f.PanelSel->isHidden());
  EXPECT_FALSE(f.PanelSelTit->isHidden());
  ClicFila(f.listgrados, 0);
  EXPECT_EQ(CarreraActual, 0);
  // A heading row sets CarreraActual to 0, so the caption falls back to NombresCarreras[0] and
  // both panels are hidden.
  EXPECT_EQ(f.PanelSelTit->caption(), QStringLiteral("Rótulo 48"));
  EXPECT_TRUE(f.PanelSel->isHidden());
  EXPECT_TRUE(f.PanelSelTit->isHidden());
  // Back to the branches from a degree, its page stays beside them.
  ClicFila(f.listgrados, 2);
  // Returning to the branches keeps the chosen degree: its page and title stay visible beside the
  // branch list.
  f.BotMenuGradosClick(nullptr);
  EXPECT_FALSE(f.PanelSel->isHidden());
  EXPECT_EQ(f.PanelSelTit->caption(), QStringLiteral("Filología"));
  EXPECT_FALSE(f.PanelSelTit->isHidden());
  ClicFila(f.Listramas, 0);

  // The hint lists the degree's specific titles.
  f.listgradosMouseMove(Qt::NoModifier, f.listgrados->cellRect(0, 1).center());
  EXPECT_TRUE(f.listgrados->toolTip().contains(QStringLiteral("-Grado en Historia y Patrimonio")));
  f.listgradosMouseMove(Qt::NoModifier, f.listgrados->cellRect(0, 0).center());
  EXPECT_TRUE(f.listgrados->toolTip().isEmpty());
}

TEST_F(Grados, LasVistasDeLaPaginaEnSuSitioSinTaparLosBotones) {
  LlenarGrados();
  TForm1 f;
  struct Caso {
    QWidget* w;
    QRect sitio;
  };
  // Every page view is a child of PanelSel at a fixed place. BotIntUni sits at y 420, below the
  // views, whose bottoms stop at 409 to 415.
  for (const Caso& c : {Caso{f.ListSel, QRect(17, 10, 457, 399)}, Caso{f.GridNotas, QRect(9, 8, 467, 407)},
                        Caso{f.listSel2, QRect(16, 56, 458, 399)}, Caso{f.BotIntUni, QRect(98, 420, 230, 30)}}) {
    EXPECT_EQ(c.w->parentWidget(), f.PanelSel) << c.w->objectName().toStdString();
    EXPECT_EQ(c.w->geometry(), c.sitio) << c.w->objectName().toStdString();
  }

  // Each page keeps its view where it was made, and no view covers a page button.
  auto sinTapar = [&](QWidget* vista, const char* pagina) {
    ASSERT_FALSE(vista->isHidden()) << pagina;
    for (QWidget* b : std::initializer_list<QWidget*>{f.BotUni, f.BotReq, f.BotSal, f.BotDoblesCar, f.BotPonde,
                                                      f.BotCorte, f.BotImprimirN}) {
      EXPECT_FALSE(b->isHidden()) << pagina;
      EXPECT_FALSE(b->geometry().intersects(vista->geometry())) << pagina << " " << b->objectName().toStdString();
      EXPECT_LE(b->geometry().bottom(), 505) << b->objectName().toStdString();
    }
  };
  // Choosing Filología opens the universities page, GridNotas. The clicks that follow switch to
  // requirements, profile and double degrees, and GridNotas keeps the same rectangle on both pages
  // that use it.
  f.BotMenuGradosClick(nullptr);
  ClicFila(f.Listramas, 0);
  f.resize(1024, 768);
  f.listgrados->resize(400, 500);
  f.show();
  ClicFila(f.listgrados, 2);
  sinTapar(f.GridNotas, "universidades");
  EXPECT_EQ(f.GridNotas->geometry(), QRect(9, 8, 467, 407));
  f.BotReqClick(nullptr);
  sinTapar(f.ListSel, "requisitos");
  f.BotSalClick(nullptr);
  sinTapar(f.RichSalidas, "perfil");
  f.BotDoblesCarMouseUp(nullptr);
  sinTapar(f.GridNotas, "dobles");
  EXPECT_EQ(f.GridNotas->geometry(), QRect(9, 8, 467, 407));
}

TEST_F(Grados, UnNombreQueNoCabeEnLaRejillaSeDaEnteroEnLaPista) {
  LlenarGrados();
  // The name is longer than 60 characters, so RellenarYCortar cuts it. guardado is the stored, cut
  // text without its trailing spaces.
  const QString largo = QStringLiteral("GRADO EN FILOLOGÍA HISPÁNICA CON MENCIÓN EN LINGÜÍSTICA APLICADA");
  (*NombresCarreras)[2] = RellenarYCortar(largo, 60);
  const QString guardado = platform::TrimRightPas((*NombresCarreras)[2]);
  TForm1 f;
  // At 375 pixels, column 0 is too narrow for row 2's long name but wide enough for the other
  // rows. That width is what separates the first case from the rest.
  f.listgrados->setColWidth(0, 375);
  f.BotMenuGradosClick(nullptr);
  ClicFila(f.Listramas, 0);
  f.resize(1024, 768);
  f.listgrados->resize(400, 500);
  struct Caso {
    int fila;
    bool nombre, titulos;
  } casos[] = {
      {2, true, false},   // cut, no specific titles
      {1, false, true},   // fits, with titles
      {0, false, false},  // a heading that fits
      {3, false, false},  // fits, no titles: no hint
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.fila);
    f.listgradosMouseMove(Qt::NoModifier, f.listgrados->cellRect(0, c.fila).center());
    const QString pista = f.listgrados->toolTip();
    // The name appears HTML-escaped in the hint, so it is checked in that form.
    EXPECT_EQ(pista.contains(guardado.toHtmlEscaped()), c.nombre);
    EXPECT_EQ(pista.contains(QStringLiteral("-Grado en Historia y Patrimonio")), c.titulos);
    EXPECT_EQ(pista.isEmpty(), !c.nombre && !c.titulos);
  }
}

TEST_F(Grados, LaRejillaPintaCabecerasYMarcas) {
  LlenarGrados();
  TForm1 f;
  f.listgrados->setColWidth(0, 375);
  // Column 1, the mark column, is narrowed to 12 pixels, keeping column 0's right edge where the
  // test samples it.
  f.listgrados->setColWidth(1, 12);
  f.BotMenuGradosClick(nullptr);
  ClicFila(f.Listramas, 0);
  f.show();
  const QImage img = f.listgrados->rendered();
  const QRect cab = f.listgrados->cellRect(0, 0);
  // The sample is taken near the bottom-right corner of the heading cell, away from its text,
  // where only the heading fill can be.
  EXPECT_EQ(img.pixelColor(cab.right() - 2, cab.bottom() - 1), platform::tcolor(ColorCabecera));
  const QRect fila = f.listgrados->cellRect(0, 2);
  EXPECT_NE(img.pixelColor(fila.right() - 2, fila.bottom() - 1), platform::tcolor(ColorCabecera));
  // The degree row's bullet at (left + 2, top).
  EXPECT_EQ(img.pixelColor(fila.left() + 2 + 8, fila.top() + 8), f.ImageList1->frame(3).pixelColor(8, 8));

  // Branch items: the icon at (left + 10, top); the second item takes picture 5.
  f.BotMenuGradosClick(nullptr);
  const QImage ramas = f.Listramas->rendered();
  const QRect item = f.Listramas->visualItemRect(f.Listramas->item(1));
  // The icon's frame pixel (6, 20) is found from the item's viewport point (10 + 6, 20). mapTo
  // converts that to list coordinates, because rendered covers the whole widget.
  const QPoint enIcono = f.Listramas->viewport()->mapTo(f.Listramas, item.topLeft() + QPoint(10 + 6, 20));
  EXPECT_EQ(ramas.pixelColor(enIcono), f.ImageListRamas->frame(5).pixelColor(6, 20));
  // Frames 5 and 1 differ at that pixel, so a match proves that picture 5 was drawn and not
  // picture 1.
  EXPECT_NE(f.ImageListRamas->frame(5).pixelColor(6, 20), f.ImageListRamas->frame(1).pixelColor(6, 20));
}

// ---------------------------------------------------------------------------
// Trees
// ---------------------------------------------------------------------------

TEST_F(Grados, ArbolPorGruposEnElSitioDeSuPrimeraCarrera) {
  LlenarGrados();
  // Groups appear where their first degree would be: Humanidades at degree 1, Jurídicas at 4,
  // Ingenierías at 5. Group-less degrees 3 and 6 stay top-level in their own place, Arqueología
  // (7) joins Humanidades, and a heading's count is its number of degrees.
  EXPECT_EQ(texto(NodosPorGrupos()), QStringList({"Humanidades (3)=0", "  Historia=1", "  Filología=2",
                                                  "  Arqueología=7", "Matemáticas=3", "Jurídicas (1)=0",
                                                  "  Derecho=4", "Ingenierías (1)=0", "  Informática=5",
                                                  "Medicina=6"}));
}

TEST_F(Grados, ArbolPorActividadesSinLas23Y24) {
  LlenarGrados();
  const auto nodos = NodosPorActividades();
  const QStringList t = texto(nodos);
  EXPECT_EQ(t.mid(0, 6), QStringList({"Actividad 1=0", "  Historia=1", "  Informática=5", "  Medicina=6",
                                      "Actividad 2=0", "  Derecho=4"}));
  EXPECT_FALSE(t.contains("Actividad 23=0"));
  EXPECT_FALSE(t.contains("Actividad 24=0"));
  EXPECT_EQ(t.mid(t.size() - 3), QStringList({"Actividad 25=0", "  Historia=1", "  Informática=5"}));
  // The 29 nodes are 23 activity headings (1 to 22 and 25) plus 6 degree entries: three under
  // activity 1, one under 2 and two under 25.
  EXPECT_EQ(nodos.size(), 23 + 6);
}

TEST_F(Grados, ArbolPorItinerariosConEl12BajoEl11) {
  LlenarGrados();
  const QStringList t = texto(NodosPorItinerarios());
  EXPECT_EQ(t.mid(0, 7), QStringList({"Itinerario 1=0", "  Matemáticas=3", "Itinerario 2=0", "  Medicina=6",
                                      "Itinerario 3=0", "  Historia=1", "  Filología=2"}));
  // Two equal itineraries list the degree twice.
  EXPECT_EQ(t.mid(7, 1), QStringList({"  Filología=2"}));
  // The first itinerary pass puts Derecho (11) and Informática (12, shown under 11) there. The
  // second pass adds Derecho again through its itinerary 12.
  EXPECT_EQ(t.mid(t.size() - 4), QStringList({"Itinerario 11=0", "  Derecho=4", "  Informática=5", "  Derecho=4"}));
  EXPECT_FALSE(t.contains("Itinerario 12=0"));
}

TEST_F(Grados, ArbolAlfabeticoOrdenadoSoloFueraDelCastellano) {
  const char* nombres[] = {"Zoología", "Ingeniería Química", "Álgebra", "Ingeniería Civil", "Biología"};
  NumCarreras = 5;
  for (int d = 1; d <= 5; ++d) (*NombresCarreras)[d] = RellenarYCortar(QString::fromUtf8(nombres[d - 1]), 60);
  // With IdiomaActual 0 the names keep their file order.
  IdiomaActual = 0;
  EXPECT_EQ(texto(NodosAlfabeticos()), QStringList({"Zoología=1", "Ingeniería Química=2", "Álgebra=3",
                                                    "Ingeniería Civil=4", "Biología=5"}));
  // Bytewise on the first 10 bytes: the accented capital goes last, and the two names
  // equal in their first 10 bytes keep their order.
  for (Byte idioma : {Byte(1), Byte(2), Byte(3)}) {
    IdiomaActual = idioma;
    EXPECT_EQ(texto(NodosAlfabeticos()), QStringList({"Biología=5", "Ingeniería Química=2", "Ingeniería Civil=4",
                                                      "Zoología=1", "Álgebra=3"}));
  }
}

TEST_F(Grados, ElegirEnElArbolUsaElIndiceAbsoluto) {
  LlenarGrados();
  TForm1 f;
  f.BotMenuGradosClick(nullptr);  // the finder, where the trees are
  // Start-up fills this combo, but a bare TForm1 does not, so five items are added here to make
  // indexes 1 and 3 exist.
  f.ComboAgru->addItems({"0", "1", "2", "3", "4"});
  f.ComboAgru->setCurrentIndex(1);
  f.ComboAgruChange(nullptr);
  EXPECT_EQ(ArbolDeGrupos, 1);
  EXPECT_FALSE(f.Tree->isHidden());
  // These are the same ten nodes as the group tree above: four headings and six degree or
  // top-level nodes.
  ASSERT_EQ(f.Tree->nodeCount(), 10);
  // "Derecho", under Jurídicas, is node 7: the groups before it, collapsed, still count.
  f.Tree->collapseAll();
  f.Tree->expandItem(f.Tree->nodeAt(5));
  // With only Jurídicas open, the clicked node is still absolute index 6, Derecho, because the
  // collapsed Humanidades children are counted.
  ClicNodo(f.Tree, 6);
  EXPECT_EQ(CarreraActual, 4);
  // A degree node in the group tree takes selected icon 2.
  EXPECT_EQ(platform::TreeView::selectedIndex(f.Tree->nodeAt(6)), 2);
  EXPECT_EQ(f.PanelSelTit->caption(), QStringLiteral("Derecho"));
  // A group node empties the page and keeps the degree.
  f.RichSalidas->setPlainText("texto");
  ClicNodo(f.Tree, 5);
  EXPECT_EQ(CarreraActual, 4);
  EXPECT_TRUE(f.RichSalidas->toPlainText().isEmpty());
  EXPECT_TRUE(f.PanelSelTit->caption().isEmpty());
  EXPECT_TRUE(f.PanelSelTit->isHidden());
  EXPECT_TRUE(f.PanelSel->isHidden());

  // In the other trees a top-level node takes the selected icon 0.
  f.ComboAgru->setCurrentIndex(3);
  f.ComboAgruChange(nullptr);
  // Combo index 3 builds a tree other than the group tree, so ArbolDeGrupos drops to 0.
  EXPECT_EQ(ArbolDeGrupos, 0);
  ClicNodo(f.Tree, 0);
  EXPECT_EQ(platform::TreeView::selectedIndex(f.Tree->nodeAt(0)), 0);
}

TEST_F(Grados, ElDobleClicEnElArbolAbreElGradoSoloEnElLaberinto) {
  LlenarGrados();
  TForm1 f;
  f.ComboAgru->addItems({"0", "1", "2", "3", "4"});
  f.ComboAgru->setCurrentIndex(1);
  f.ComboAgruChange(nullptr);
  f.Tree->collapseAll();
  // The double click's own handler, apart from the click a mouse sends before it (which
  // opens the node in both editions): the node selected and the signal sent in code.
  f.Tree->setSelected(f.Tree->nodeAt(6));  // Derecho
  emit f.Tree->doubleClicked();
  // In the default edition the double click changes nothing.
  EXPECT_EQ(CarreraActual, 0);

  EdicionPrograma = Edicion::Laberinto;
  // The pending degree 6 is replaced by the selected node's degree, 4, and the pending flag is
  // cleared. In this edition BotMaster is shown as well.
  CarreraPendiente = 6;
  HayCarreraPendiente = true;  // a degree left pending by a university's list
  emit f.Tree->doubleClicked();
  EXPECT_EQ(CarreraActual, 4);
  EXPECT_FALSE(HayCarreraPendiente);
  EXPECT_EQ(f.PanelSelTit->caption(), QStringLiteral("Derecho"));
  for (QWidget* b : std::initializer_list<QWidget*>{f.BotUni, f.BotReq, f.BotSal, f.BotDoblesCar, f.BotPonde,
                                                    f.BotCorte, f.BotMaster, f.BotImprimirN})
    EXPECT_FALSE(b->isHidden()) << b->objectName().toStdString();
  // A group node empties the page and keeps the degree (selected in code, as above).
  f.Tree->setSelected(f.Tree->nodeAt(5));
  emit f.Tree->doubleClicked();
  EXPECT_EQ(CarreraActual, 4);
  EXPECT_TRUE(f.PanelSelTit->caption().isEmpty());
}

TEST_F(Grados, EnElLaberintoElPanelDeLaPaginaEntraEnrolladoASuAlturaDeDiseno) {
  // A manual clock lets the test see that the slide timer is never started in this edition.
  platform::TimerClock::instancia().usarManual(true);
  EdicionPrograma = Edicion::Laberinto;
  TForm1 f;
  f.resize(1024, 768);
  f.show();
  f.PanelSel->resize(f.PanelSel->width(), 120);  // left short by a slide cut off before
  // Direction 0 hides the panel at once, and direction 1 shows it.
  DeslizarPanel(&f, f.PanelSel, 0);
  EXPECT_TRUE(f.PanelSel->isHidden());
  DeslizarPanel(&f, f.PanelSel, 1);
  EXPECT_FALSE(f.PanelSel->isHidden());
  // The height goes back to the design height of 505 at once, whatever an earlier slide left.
  EXPECT_EQ(f.PanelSel->height(), 505);
  EXPECT_FALSE(f.TimerSlide->Enabled());
  // The panel is brought in by a platform transition instead of the slide timer.
  EXPECT_NE(platform::TransicionEnCurso(f.PanelSel), nullptr);
  f.hide();
}

// ---------------------------------------------------------------------------
// Slide-in and the ways out
// ---------------------------------------------------------------------------

TEST_F(Grados, ElPanelDe505TerminaEn510Tras52Pasos) {
  platform::TimerClock::instancia().usarManual(true);
  TForm1 f;
  ASSERT_EQ(f.PanelSel->height(), 505);
  DeslizarPanel(&f, f.PanelSel, 1);
  int pasos = 0;
  // Each avanzar(30) is one timer tick. The cap of 100 makes a timer that never stops fail the
  // count instead of looping forever.
  while (f.TimerSlide->Enabled() && pasos < 100) {
    platform::TimerClock::instancia().avanzar(30);
    ++pasos;
  }
  // The slide stops after 52 ticks at 510, five pixels past the designed 505.
  EXPECT_EQ(pasos, 52);
  EXPECT_EQ(f.PanelSel->height(), 510);
  EXPECT_FALSE(f.PanelSel->isHidden());

  // A new slide started half-way still ends at the designed height's step.
  DeslizarPanel(&f, f.PanelSel, 1);
  platform::TimerClock::instancia().avanzar(30 * 20);
  // The restart begins again from the bottom, so after 20 ticks the panel is 190 high.
  EXPECT_EQ(f.PanelSel->height(), 190);
  DeslizarPanel(&f, f.PanelSel, 1);
  // Sixty ticks are more than the 52 needed, so the slide started from 190 ends at the same 510
  // with the timer off.
  platform::TimerClock::instancia().avanzar(30 * 60);
  EXPECT_EQ(f.PanelSel->height(), 510);
  EXPECT_FALSE(f.TimerSlide->Enabled());
  DeslizarPanel(&f, f.PanelSel, 0);
  EXPECT_TRUE(f.PanelSel->isHidden());
}

TEST_F(Grados, SalirVuelveAlMenuOAlAsistente) {
  IniciarEnlace(datos.programa());
  ASSERT_TRUE(CrearVentanas());
  auto& app = platform::App::instancia();
  for (Byte asistente : {Byte(0), Byte(1)}) {
    // Both targets are hidden before each round, so their visibility afterwards shows where the
    // exit went.
    form0->hide();
    Form5->hide();
    ModoAsistente = asistente;
    // botinformacionClick opens the module menu, which the exit button must hide together with the
    // window.
    Form1->botinformacionClick(nullptr);
    app.mostrar(Form1);
    EXPECT_FALSE(Form1->PanelMenu->isHidden());
    Form1->BotMenuRetro->click();
    EXPECT_TRUE(Form1->isHidden());
    EXPECT_TRUE(Form1->PanelMenu->isHidden());
    // ModoAsistente 0 returns to form0, and 1 returns to Form5.
    EXPECT_EQ(form0->isVisible(), asistente == 0);
    EXPECT_EQ(Form5->isVisible(), asistente == 1);
  }
}

TEST_F(Grados, AtrasDelBuscadorVaDeLaListaALasRamasYDeAhiAlMenu) {
  IniciarEnlace(datos.programa());
  ASSERT_TRUE(CrearVentanas());
  TForm1& f = *Form1;
  platform::App::instancia().mostrar(Form1);
  f.botinformacionClick(nullptr);
  f.BotMenuGradosClick(nullptr);
  // Item 5 is the sixth branch-list entry. Clicking it leaves the branch list, so EnListaRamas
  // becomes 0.
  ClicFila(f.Listramas, 5);
  ASSERT_EQ(EnListaRamas, 0);
  f.ButtonRetroN->click();
  EXPECT_EQ(EnListaRamas, 1);
  EXPECT_FALSE(f.Listramas->isHidden());
  EXPECT_TRUE(f.listgrados->isHidden());
  EXPECT_FALSE(f.PanelTree->isHidden());
  // From a tree, also back to the branch list.
  f.ComboAgru->setCurrentIndex(4);
  f.ComboAgruChange(nullptr);
  f.ButtonRetroN->click();
  EXPECT_FALSE(f.Listramas->isHidden());
  EXPECT_TRUE(f.Tree->isHidden());
  // With the branch list on show the combo names no tree.
  EXPECT_EQ(f.ComboAgru->currentIndex(), -1);
  // From the branch list, out of the finder to the module menu.
  f.ButtonRetroN->click();
  EXPECT_TRUE(f.PanelTree->isHidden());
  EXPECT_FALSE(f.PanelMenu->isHidden());
  EXPECT_TRUE(f.PanelSel->isHidden());
  EXPECT_EQ(VistaGrados, 0);
  // Leaving the finder clears VistaGrados and moves the page panel back up to TopPanelSel.
  EXPECT_EQ(f.PanelSel->y(), f.TopPanelSel);
}

TEST_F(Grados, CerrarPreguntaYActivarDesbloqueaLasListas) {
  IniciarEnlace(datos.programa());
  ASSERT_TRUE(CrearVentanas());
  auto& app = platform::App::instancia();
  app.mostrar(Form1);
  // Reactivating the window clears ListaBloqueada, which was set just before.
  ListaBloqueada = 1;
  Form1->marcarInactiva();
  Form1->marcarActiva();
  EXPECT_EQ(ListaBloqueada, 0);
  // The queued modal answer No keeps the window open and the application running.
  falsos.respuestasModales << platform::mrNo;
  Form1->close();
  EXPECT_TRUE(Form1->isVisible());
  EXPECT_FALSE(app.terminated());
  // The close path sets Form4's LabelNombre to txt[49].
  EXPECT_EQ(Form4->LabelNombre->text(), txt[49]);
  // With Yes, closing ends the application, sets ErrorArranque to 1 and leaves BloquesReservados
  // false.
  falsos.respuestasModales << platform::mrYes;
  Form1->close();
  EXPECT_TRUE(app.terminated());
  EXPECT_EQ(ErrorArranque, 1);
  EXPECT_FALSE(BloquesReservados());
}
