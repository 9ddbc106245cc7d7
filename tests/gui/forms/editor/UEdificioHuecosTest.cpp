// The "Huecos" page driven as a user drives it: groups, kinds, counts and zones, shutter box,
// glass, frame and joints, obstacles, the tree, the copy between groups and the setback chart.
#include <algorithm>

#include "EditorPrueba.h"
#include "core/editor/RecintosEdificio.h"
#include "core/funbas/FunBas.h"
#include "core/model/Huecos.h"
#include "core/model/Registros.h"
#include "core/project/EscritorProyecto.h"
#include "gui/forms/editor/UEdificioHuecos.h"
#include "gui/platform/chart/Chart.h"
#include "gui/platform/chart/Series.h"

namespace {

// Fixture whose helpers set up the active building before the editor opens, and then read the
// model and the shown messages back so each test can compare them with the page.
class HuecosTest : public EditorTest {
 protected:
  // Opens the editor on "Huecos" and runs `accion` with the page; leaves for the title page.
  void EnHuecos(std::function<void(TDefEdificio&, TPaginaHuecos&)> accion) {
    // Arranca runs before EnElEditor so that anything Terciario or ZonaClimatica already wrote
    // into the building is what the editor shows.
    TForm1* form = Arranca();
    EnElEditor(form->TSHuecos, [&](TDefEdificio& f) {
      // If the sheet gives no page, ASSERT_NE returns from this lambda, so neither `accion` nor
      // AlTitulo runs.
      auto* p = static_cast<TPaginaHuecos*>(f.PaginaDeHoja(f.TSHuecos));
      ASSERT_NE(p, nullptr);
      accion(f, *p);
      AlTitulo(f);
    });
  }
  // The main window, started once per test: what a test sets in the building before opening
  // the editor stays.
  TForm1* Arranca() {
    // Principal runs only on the first call of a test. Later calls return the same Form1 without
    // restarting, so changes made to the building between calls stay.
    if (!arrancado_) Principal();
    arrancado_ = true;
    return Form1;
  }
  // Each TEST_F builds a new fixture, so this starts false once per test.
  bool arrancado_ = false;
  // Makes the active building a small tertiary one with `zonas` zones.
  void Terciario(int zonas) {
    Arranca();
    // The settings are edited in a local DatosGenerales and reach the building only through
    // SetDatosGenerales. The later SetLocalizacion and TipoCertificacion edits follow the same
    // read, change and write pattern.
    DatosGenerales d = Activo()->GetDatosGenerales();
    d.Tipologia = "2";
    Activo()->SetDatosGenerales(d);
    // Starting at 2 adds zonas − 1 zones beside the one the naming loop reaches at index 0. For
    // example, Terciario(3) adds two zones, and the next loop names all three Zona_Térmica_1 to
    // Zona_Térmica_3.
    for (int n = 2; n <= zonas; ++n) AnadeRecinto(*Activo());
    // Names are 1-based while GetRecinto is 0-based, so zone n is at index n − 1.
    for (int n = 1; n <= zonas; ++n)
      Activo()->GetRecinto(n - 1)->Nombre = "Zona_Térmica_" + std::to_string(n);
  }
  void ZonaClimatica(const std::string& zona) {
    Arranca();
    Localizacion l = Activo()->GetLocalizacion();
    l.ZonaClimatica = zona;
    Activo()->SetLocalizacion(l);
  }
  // `i` is 0-based: G(0) is the group in the list's first row, and G(2) is the third.
  Huecos* G(int i) { return Activo()->GetHuecos(i); }
  // Lists the zone of each opening in the column, in the column's own order. Zones are 1-based, so
  // {1, 3, 1, 1} means the second opening lies in the third zone.
  std::vector<int> Zonas(int grupo, int columna) {
    std::vector<int> z;
    const ColumnaHuecos* c = G(grupo)->GetColumna(columna);
    // The +1 turns IndexOfRecinto's 0-based index into the number the zone names carry.
    for (int i = 0; i < c->GetNumHuecos(); ++i) z.push_back(Activo()->IndexOfRecinto(c->GetRecinto(i)) + 1);
    return z;
  }
  // Collects the captions of every message shown so far, in the order they were shown, so a test
  // can check the whole sequence of warnings at its end.
  std::vector<std::string> Titulos() {
    std::vector<std::string> t;
    for (const ShownMessage& m : driver.Messages()) t.push_back(m.caption);
    return t;
  }
  // The captions of all rows, from top to bottom.
  static std::vector<std::string> Filas(TListView* l) {
    std::vector<std::string> f;
    for (int i = 0; i < l->Items().Count(); ++i) f.push_back(l->Items()[i]->Caption());
    return f;
  }
};

TEST_F(HuecosTest, GroupsAreAddedNamedAndRemovedFromTheList) {
  ZonaClimatica("B3");
  EnHuecos([&](TDefEdificio& f, TPaginaHuecos& h) {
    EXPECT_EQ(Filas(h.LVHuecos), std::vector<std::string>{"Grupo_1"});
    // The building's own first group shows 2,00, while each added group starts at 1,00 by 1,00.
    EXPECT_EQ(h.EAncho->Text(), "2,00") << "the building's first group";
    TestDriver::Click(h.BVentanasMas);
    TestDriver::Click(h.BVentanasMas);
    EXPECT_EQ(Filas(h.LVHuecos), (std::vector<std::string>{"Grupo_1", "Grupo_2", "Grupo_3"}));
    // Each plus click selects the new group and checks its row alone.
    EXPECT_EQ(h.GetSelectedGroupNumber(), 3);
    EXPECT_TRUE(h.LVHuecos->Items()[2]->Checked());
    EXPECT_FALSE(h.LVHuecos->Items()[0]->Checked());
    EXPECT_EQ(h.EAncho->Text(), "1,00");
    EXPECT_EQ(h.EAlto->Text(), "1,00");
    EXPECT_FLOAT_EQ(G(2)->Permeabilidad, 50) << "B3";
    // Names are not unique: remove "Grupo_2" and add.
    TestDriver::ClickRow(h.LVHuecos, 1);
    TestDriver::Click(h.BVentanasMenos);
    EXPECT_EQ(h.GetSelectedGroupNumber(), 1) << "the group before the removed one";
    TestDriver::Click(h.BVentanasMas);
    // After the add there are three groups again, and the new one is also named "Grupo_3", beside
    // the group that already has that name.
    EXPECT_EQ(Filas(h.LVHuecos), (std::vector<std::string>{"Grupo_1", "Grupo_3", "Grupo_3"}));
    // A name typed and left, an empty one too.
    TestDriver::Type(h.ENombreGrupo, "Salón");
    // The typed name is stored only when the focus leaves the name edit. Moving it to EAncho
    // updates both G(2) and the third row's caption.
    TestDriver::Focus(h.EAncho);
    EXPECT_EQ(G(2)->Nombre, "Salón");
    EXPECT_EQ(h.LVHuecos->Items()[2]->Caption(), "Salón");
    // Removing the first of the groups shows the next one first.
    TestDriver::ClickRow(h.LVHuecos, 0);
    TestDriver::Click(h.BVentanasMenos);
    EXPECT_EQ(Filas(h.LVHuecos), (std::vector<std::string>{"Grupo_3", "Salón"}));
    EXPECT_EQ(h.ENombreGrupo->Text(), "Grupo_3");
    // With two groups left, only the first of these two clicks removes one. The second leaves the
    // last group in place.
    TestDriver::Click(h.BVentanasMenos);
    TestDriver::Click(h.BVentanasMenos);
    EXPECT_EQ(Filas(h.LVHuecos), std::vector<std::string>{"Salón"}) << "the last group stays";
    EXPECT_EQ(Activo()->GetNumHuecos(), 1);
    // Showing the tab again displays group 1.
    TestDriver::Click(h.BVentanasMas);
    TestDriver::ClickTab(f.PageControl1, f.TSGlobales);
  });
  // Changed between the two editor sessions, so the next added group takes the permeability
  // expected for C2 instead.
  ZonaClimatica("C2");
  EnHuecos([&](TDefEdificio&, TPaginaHuecos& h) {
    EXPECT_EQ(h.GetSelectedGroupNumber(), 1);
    TestDriver::Click(h.BVentanasMas);
    EXPECT_FLOAT_EQ(G(2)->Permeabilidad, 27) << "C2";
  });
  // No message box was shown during either session.
  EXPECT_TRUE(driver.Messages().empty());
}

TEST_F(HuecosTest, SkylightsTakeTheirLayoutAndWindowsLoseTheHorizontalOnes) {
  Terciario(1);
  EnHuecos([&](TDefEdificio&, TPaginaHuecos& h) {
    // A fixed-shading choice is stored on the group at once.
    TestDriver::Pick(h.CBSombrasFijas, 4);
    EXPECT_EQ(G(0)->IndiceSombraFija, 4);
    // Making the group a skylight (kind 2) resets IndiceSombraFija to 0 and hides the edits and
    // the combo that only windows use.
    TestDriver::ClickItem(h.RGTipoHueco, 2);
    EXPECT_EQ(G(0)->TipoHueco, 2);
    EXPECT_EQ(G(0)->IndiceSombraFija, 0);
    EXPECT_FALSE(h.EOB->Visible());
    EXPECT_FALSE(h.ERetranqueo->Visible());
    EXPECT_FALSE(h.CBSombrasFijas->Visible());
    EXPECT_TRUE(h.EOD->Visible());
    EXPECT_TRUE(h.ENHueco[6]->Visible());
    EXPECT_TRUE(h.BBFila[6]->Visible()) << "tertiary";
    EXPECT_EQ(h.LabelFila[3]->Caption(), "Inclinada S...");
    EXPECT_EQ(h.BBFila[3]->Caption(), "Asignar");
    Escribe(h.ENHueco[6], "3", h.ENombreGrupo);
    EXPECT_EQ(G(0)->GetColumna(7)->GetNumHuecos(), 3);
    // Going back to a window empties column 7. Returning to a skylight shows 0, so the three
    // skylights are not brought back.
    TestDriver::ClickItem(h.RGTipoHueco, 0);
    EXPECT_EQ(G(0)->GetColumna(7)->GetNumHuecos(), 0);
    EXPECT_FALSE(h.ENHueco[6]->Visible());
    EXPECT_EQ(h.LabelFila[3]->Caption(), "Ventana S...");
    TestDriver::ClickItem(h.RGTipoHueco, 2);
    EXPECT_EQ(h.ENHueco[6]->Text(), "0") << "lost for good";
  });
}

TEST_F(HuecosTest, CountsAddInTheFirstZoneRemoveTheHighestAndRefuseBadNumbers) {
  Terciario(3);
  // Column 3 starts with two openings, one in zone 1 and one in zone 3, so the page shows "2".
  ColumnaHuecos* s = Activo()->GetHuecos(0)->GetColumna(3);
  s->AddHuecos(1, Activo()->GetRecinto(0));
  s->AddHuecos(1, Activo()->GetRecinto(2));
  EnHuecos([&](TDefEdificio&, TPaginaHuecos& h) {
    EXPECT_EQ(h.ENHueco[3]->Text(), "2");
    // Raising 2 to 4 appends the two new openings in zone 1 after the existing ones, giving {1, 3,
    // 1, 1}.
    Escribe(h.ENHueco[3], "4", h.ENombreGrupo);
    EXPECT_EQ(Zonas(0, 3), (std::vector<int>{1, 3, 1, 1}));
    // Lowering 4 to 1 leaves only the single opening in zone 1. The one in zone 3 goes with the
    // others.
    Escribe(h.ENHueco[3], "1", h.ENombreGrupo);
    EXPECT_EQ(Zonas(0, 3), (std::vector<int>{1}));
    EXPECT_TRUE(driver.Messages().empty());
    // "2,4" is rounded to 2 and raises the first message, "Se espera un nº entero…".
    Escribe(h.ENHueco[1], "2,4", h.ENombreGrupo);  // a count: rounded, and told
    EXPECT_EQ(h.ENHueco[1]->Text(), "2");
    EXPECT_EQ(G(0)->GetColumna(1)->GetNumHuecos(), 2);
    // A count of 1000 raises "Valor fuera de límites", and the column ends empty.
    Escribe(h.ENHueco[3], "1000", h.ENombreGrupo);
    EXPECT_EQ(G(0)->GetColumna(3)->GetNumHuecos(), 0) << "kept as the checker gives it";
    // Sizes: a negative one gives 50, either separator reads.
    Escribe(h.EAncho, "-1", h.ENombreGrupo);
    EXPECT_FLOAT_EQ(G(0)->Ancho, 50);
    EXPECT_EQ(h.EAncho->Text(), "50,00");
    // A dot is read as the decimal separator as well, but the page always shows a comma.
    Escribe(h.EAncho, "1.20", h.ENombreGrupo);
    EXPECT_FLOAT_EQ(G(0)->Ancho, 1.2f);
    Escribe(h.EOD, "0,75", h.ENombreGrupo);
    EXPECT_FLOAT_EQ(G(0)->LongitudAlero, 0.75f);
  });
  EXPECT_EQ(Titulos(), (std::vector<std::string>{"Se espera un nº entero y no un nº real",
                                                 "Valor fuera de límites", "Valor fuera de límites"}));
}

TEST_F(HuecosTest, ShutterBoxChoicesAndTypedValues) {
  EnHuecos([&](TDefEdificio&, TPaginaHuecos& h) {
    // A group with no shutter box hides the whole box panel.
    EXPECT_FALSE(h.GBCajaPersianas->Visible()) << "a new building's group has no box";
    TestDriver::ClickItem(h.RGCajaPersiana, 0);
    ASSERT_TRUE(h.GBCajaPersianas->Visible());
    // With the box chosen, U option 1 shows 1,30 in a read-only edit. Options 1 and 2 come from
    // the list, and option 3 is the typed one.
    EXPECT_EQ(h.RGUCajaPersiana->ItemIndex(), 1) << "the group's own choice";
    EXPECT_EQ(h.EUCajaPersiana->Text(), "1,30");
    EXPECT_TRUE(h.EUCajaPersiana->ReadOnly());
    TestDriver::Pick(h.RGUCajaPersiana, 2);
    EXPECT_FLOAT_EQ(G(0)->UCaja, 0.8f);
    EXPECT_TRUE(h.EUCajaPersiana->ReadOnly());
    // Switching to the typed option keeps the last value, 0,80, and makes the edit writable.
    TestDriver::Pick(h.RGUCajaPersiana, 3);
    EXPECT_EQ(h.EUCajaPersiana->Text(), "0,80");
    EXPECT_FALSE(h.EUCajaPersiana->ReadOnly());
    TestDriver::Pick(h.RGInfCajaPersiana, 2);
    EXPECT_FLOAT_EQ(G(0)->VinfCaja, 2.0f);
    Escribe(h.EUCajaPersiana, "6", h.ENombreGrupo);
    EXPECT_FLOAT_EQ(G(0)->UCaja, 2.0f);
    Escribe(h.EUAlturaPersiana, "0", h.ENombreGrupo);
    EXPECT_FLOAT_EQ(G(0)->AlturaCaja, 0.2f);
    Escribe(h.EVARFSV, "1,2", h.ENombreGrupo);
    EXPECT_FLOAT_EQ(G(0)->MultFSVerano, 1.0f);
    Escribe(h.EVARUI, "0", h.ENombreGrupo);
    EXPECT_FLOAT_EQ(G(0)->MultUInvierno, 0.0f);
    // Choosing no box resets the U choice to 3 and the infiltration choice to 0, both with value
    // 0, and hides the panel.
    TestDriver::ClickItem(h.RGCajaPersiana, 1);
    EXPECT_EQ(G(0)->TipoUCaja, 3);
    EXPECT_FLOAT_EQ(G(0)->UCaja, 0);
    EXPECT_EQ(G(0)->TipoVinfCaja, 0);
    EXPECT_FLOAT_EQ(G(0)->VinfCaja, 0);
    EXPECT_FALSE(h.GBCajaPersianas->Visible());
    // Back to a box: U typed with 0, "Estanco" with 0.
    TestDriver::ClickItem(h.RGCajaPersiana, 0);
    EXPECT_EQ(h.RGUCajaPersiana->ItemIndex(), 3);
    EXPECT_EQ(h.EUCajaPersiana->Text(), "0,00");
    EXPECT_FALSE(h.EUCajaPersiana->ReadOnly());
    EXPECT_EQ(h.RGInfCajaPersiana->ItemIndex(), 0);
    EXPECT_TRUE(h.EVinfCajaPersiana->ReadOnly());
  });
  EXPECT_EQ(Titulos(), (std::vector<std::string>{"Valor fuera de límites", "Valor fuera de límites",
                                                 "Valor fuera de límites"}));
}

TEST_F(HuecosTest, GlassFrameAndJointsFromTheCataloguesOrTyped) {
  Arranca();
  DatosGenerales d = Activo()->GetDatosGenerales();
  d.TipoCertificacion = "Existente";
  Activo()->SetDatosGenerales(d);
  EnHuecos([&](TDefEdificio&, TPaginaHuecos& h) {
    // 5,70 and 0,78 are the opening's U and solar factor before any glass or frame is picked.
    EXPECT_EQ(h.EUHueco->Text(), "5,70");
    EXPECT_EQ(h.EFSHueco->Text(), "0,78");
    // Each glass kind has its own composition combo, and only the combo of the chosen kind is
    // visible.
    TestDriver::Pick(h.CBCristal, 1);
    EXPECT_TRUE(h.CBComposicion[1]->Visible());
    EXPECT_FALSE(h.CBComposicion[0]->Visible());
    EXPECT_FLOAT_EQ(G(0)->UCristal, 3.3f);
    EXPECT_EQ(h.EUCRISTAL->Text(), "3,30");
    EXPECT_FLOAT_EQ(G(0)->FSCristal, 0.75f);
    TestDriver::Pick(h.CBComposicion[1], 12);  // "4-12-4"
    EXPECT_FLOAT_EQ(G(0)->UCristal, 2.8f);
    TestDriver::Pick(h.CBMarco, 6);  // "PVC TRES cámaras"
    EXPECT_FLOAT_EQ(G(0)->UMarco, 1.8f);
    // 2,55 matches 0.75 × 2.8 + 0.25 × 1.8, that is, the glass and frame U weighted by a 25 %
    // frame.
    Escribe(h.EFMARCO, "25", h.ENombreGrupo);
    EXPECT_EQ(h.EUHueco->Text(), "2,55");
    EXPECT_EQ(h.EFSHueco->Text(), "0,58");
    // A skylight takes the skylight column.
    TestDriver::ClickItem(h.RGTipoHueco, 2);
    EXPECT_FLOAT_EQ(G(0)->UCristal, 3.4f);
    EXPECT_FLOAT_EQ(G(0)->UMarco, 1.8f) << "a kind change keeps the frame";
    TestDriver::Pick(h.CBCristal, 2);
    EXPECT_EQ(h.CBComposicion[2]->Text(), "4-6-331");
    EXPECT_FLOAT_EQ(G(0)->UCristal, 2.9f);
    // Monolithic skylight glass and the bare metal frame lie above the typed limit: a store keeps them.
    TestDriver::Pick(h.CBCristal, 0);
    TestDriver::Pick(h.CBMarco, 0);
    EXPECT_FLOAT_EQ(G(0)->UCristal, 6.9f);
    EXPECT_FLOAT_EQ(G(0)->UMarco, 7.2f);
    Escribe(h.EFMARCO, "10", h.ENombreGrupo);
    EXPECT_FLOAT_EQ(G(0)->UCristal, 6.9f);
    EXPECT_FLOAT_EQ(G(0)->UMarco, 7.2f);
    EXPECT_TRUE(driver.Messages().empty());
    TestDriver::ClickItem(h.RGTipoHueco, 0);

    // Typed glass: "Otros" keeps the values until one is typed.
    TestDriver::Pick(h.CBCristal, 5);
    EXPECT_FALSE(h.EUCRISTAL->ReadOnly());
    Escribe(h.EUCRISTAL, "1,1", h.ENombreGrupo);
    EXPECT_FLOAT_EQ(G(0)->UCristal, 1.1f);
    // Checks: 150 % frame, a 0.95 solar factor.
    Escribe(h.EFMARCO, "150", h.ENombreGrupo);
    EXPECT_FLOAT_EQ(G(0)->FraccionMarco, 10);
    EXPECT_EQ(h.EFMARCO->Text(), "10,00");
    Escribe(h.EFSCRISTAL, "0,95", h.ENombreGrupo);
    EXPECT_FLOAT_EQ(G(0)->FSCristal, 0.8f);
    Escribe(h.EFSCRISTAL, "0.9", h.ENombreGrupo);
    EXPECT_FLOAT_EQ(G(0)->FSCristal, 0.9f);
    EXPECT_EQ(h.EFSCRISTAL->Text(), "0,90") << "the name edit's enter shows the page again";

    // Joints: the table by frame material, the typed permeability for kind 0.
    TestDriver::Pick(h.CBTipoJuntasVentana, 1);
    EXPECT_FLOAT_EQ(G(0)->Permeabilidad, 300);
    EXPECT_TRUE(h.EPermeabilidad->Visible()) << "the table's value is shown";
    EXPECT_TRUE(h.EPermeabilidad->ReadOnly());
    EXPECT_EQ(h.EPermeabilidad->Text(), "300");
    TestDriver::Pick(h.CBMarco, 3);
    EXPECT_FLOAT_EQ(G(0)->Permeabilidad, 457);
    TestDriver::Pick(h.CBTipoJuntasVentana, 2);
    TestDriver::Pick(h.CBMarco, 0);
    EXPECT_FLOAT_EQ(G(0)->Permeabilidad, 207);
    TestDriver::Pick(h.CBMarco, 5);
    EXPECT_FLOAT_EQ(G(0)->Permeabilidad, 246);
    EXPECT_EQ(h.CBTipoJuntasVentana->ItemIndex(), 2);
    TestDriver::Pick(h.CBTipoJuntasVentana, 9);
    EXPECT_FLOAT_EQ(G(0)->Permeabilidad, 27);
    // Joint kind 0 makes the permeability edit writable, and the typed value is stored as it is,
    // decimals included.
    TestDriver::Pick(h.CBTipoJuntasVentana, 0);
    ASSERT_TRUE(h.EPermeabilidad->Visible());
    // A permeability typed with decimals is kept as typed.
    Escribe(h.EPermeabilidad, "50,5", h.ENombreGrupo);
    EXPECT_FLOAT_EQ(G(0)->Permeabilidad, 50.5f);
    EXPECT_EQ(h.EPermeabilidad->Text(), "50,5");
    // Escape gives back what the field held before the typing; leaving it stores nothing.
    TestDriver::Type(h.EPermeabilidad, "60");
    TestDriver::PressEscape(h.EPermeabilidad);
    EXPECT_EQ(h.EPermeabilidad->Text(), "50,5");
    TestDriver::Focus(h.ENombreGrupo);
    EXPECT_FLOAT_EQ(G(0)->Permeabilidad, 50.5f);
  });
  // The page shows the group's permeability again with its decimals.
  EnHuecos([&](TDefEdificio&, TPaginaHuecos& h) { EXPECT_EQ(h.EPermeabilidad->Text(), "50,5"); });
  EXPECT_EQ(Titulos(), (std::vector<std::string>{"Valor fuera de límites", "Valor fuera de límites"}));
}

TEST_F(HuecosTest, TheJointSelectorHidesForNewBuildings) {
  Arranca();
  DatosGenerales d = Activo()->GetDatosGenerales();
  d.TipoCertificacion = "Nuevo";
  Activo()->SetDatosGenerales(d);
  EnHuecos([&](TDefEdificio&, TPaginaHuecos& h) {
    // For a new building, the joint combo is hidden and only the permeability edit is shown.
    EXPECT_FALSE(h.CBTipoJuntasVentana->Visible());
    EXPECT_TRUE(h.EPermeabilidad->Visible());
  });
}

// The permeability the calculation uses is on the page for every joint kind: the table's, by the
// frame's material, read-only; the typed one, editable, for "Se facilita la permeabilidad"; and
// one that disagrees with the table (from a file), as it is, until the frame changes it.
TEST_F(HuecosTest, ThePermeabilityUsedIsShownForEveryJointKind) {
  Arranca();
  DatosGenerales d = Activo()->GetDatosGenerales();
  d.TipoCertificacion = "Existente";
  Activo()->SetDatosGenerales(d);
  struct Caso {
    int junta;
    int marco;  // 0 metal, 3 wood, 6 PVC
    const char* texto;
  };
  // Each case picks the frame first and then the joint kind, so the shown value belongs to that
  // pair. Kinds 8 and 9 give 27 in every material listed here.
  const Caso casos[] = {
      {1, 0, "300"}, {1, 3, "457"}, {1, 6, "379"}, {2, 0, "207"}, {3, 6, "113"}, {4, 3, "50"},
      {5, 0, "146"}, {6, 6, "119"}, {7, 3, "50"},  {8, 0, "27"},  {9, 6, "27"},
  };
  EnHuecos([&](TDefEdificio& f, TPaginaHuecos& h) {
    for (const Caso& k : casos) {
      TestDriver::Pick(h.CBMarco, k.marco);
      TestDriver::Pick(h.CBTipoJuntasVentana, k.junta);
      SCOPED_TRACE(h.CBTipoJuntasVentana->Text() + ", " + h.CBMarco->Text());
      EXPECT_TRUE(h.EPermeabilidad->Visible());
      EXPECT_TRUE(h.EPermeabilidad->ReadOnly());
      EXPECT_EQ(h.EPermeabilidad->Text(), k.texto);
      // The shown text, parsed, must equal the stored value exactly, so the page never shows a
      // rounded or different number.
      EXPECT_EQ(TFunBas::ParseReal(k.texto), G(0)->Permeabilidad) << "what is shown is what is used";
    }
    Captura(&f, "DefEdificio-Huecos-Permeabilidad");
    TestDriver::Pick(h.CBTipoJuntasVentana, 0);
    EXPECT_TRUE(h.EPermeabilidad->Visible());
    EXPECT_FALSE(h.EPermeabilidad->ReadOnly());
    // Under joint kind 0, the typed 33 replaces the table's value.
    Escribe(h.EPermeabilidad, "33", h.ENombreGrupo);
    EXPECT_EQ(G(0)->Permeabilidad, 33);
    EXPECT_EQ(h.EPermeabilidad->Text(), "33");

    // A group read with a joint kind and a permeability the table does not give it.
    TestDriver::Click(h.BVentanasMas);
    // Group 2 is edited in the model behind the page. Clicking row 0 and then row 1 makes the page
    // read it again from the model.
    G(1)->IndiceJunta = 5;  // "Abatible, Ajuste Malo": 146 in metal
    G(1)->IndiceMarco = 0;
    G(1)->Permeabilidad = 27;
    TestDriver::ClickRow(h.LVHuecos, 0);
    TestDriver::ClickRow(h.LVHuecos, 1);
    // The 27 read from the model is shown as it is, even though the table would give 146 for this
    // joint and frame.
    EXPECT_EQ(h.EPermeabilidad->Text(), "27");
    EXPECT_TRUE(h.EPermeabilidad->ReadOnly());
    TestDriver::Pick(h.CBMarco, 6);  // the frame: the table's value replaces it, in sight
    EXPECT_EQ(G(1)->Permeabilidad, 185);
    EXPECT_EQ(h.EPermeabilidad->Text(), "185");
  });
}

// "Copiar propiedades" of the frame without the permeability leaves the group's permeability as
// it was, beside a frame the table would give another one: the page shows the value used.
TEST_F(HuecosTest, AfterCopyingTheFrameAloneThePageShowsThePermeabilityKept) {
  Arranca();
  DatosGenerales d = Activo()->GetDatosGenerales();
  d.TipoCertificacion = "Existente";
  Activo()->SetDatosGenerales(d);
  EnHuecos([&](TDefEdificio& f, TPaginaHuecos& h) {
    // Group 2 gets the metal frame and joint kind 1, which gives 300. Group 1 then gets PVC with
    // the same joint kind, which gives 379.
    TestDriver::Click(h.BVentanasMas);
    TestDriver::Pick(h.CBMarco, 0);
    TestDriver::Pick(h.CBTipoJuntasVentana, 1);  // "Corredera, Ajuste Malo", metal: 300
    TestDriver::ClickRow(h.LVHuecos, 0);
    TestDriver::Pick(h.CBMarco, 6);
    TestDriver::Pick(h.CBTipoJuntasVentana, 1);  // in PVC: 379
    TestDriver::Click(h.BitBtn3);
    ASSERT_TRUE(h.AsignarPropiedades->Visible());
    TestDriver::Click(h.CBGTodos);
    // A box is clicked only when its state differs from the one wanted, so whatever CBGTodos set,
    // only CBCopia[1], the frame, ends checked.
    for (int k = 0; k < 6; ++k)
      if (h.CBCopia[k]->Checked() != (k == 1)) TestDriver::Click(h.CBCopia[k]);  // the frame alone
    TestDriver::Click(h.BitBtnAplicarPropGrupos);
    EXPECT_EQ(G(1)->IndiceMarco, 6);
    EXPECT_EQ(G(1)->IndiceJunta, 1);
    EXPECT_EQ(G(1)->Permeabilidad, 300) << "not copied";
    TestDriver::ClickRow(h.LVHuecos, 1);
    EXPECT_TRUE(h.EPermeabilidad->Visible());
    EXPECT_EQ(h.EPermeabilidad->Text(), "300");
    Captura(&f, "DefEdificio-Huecos-TrasCopiarMarco");
  });
}

TEST_F(HuecosTest, ObstaclePanelStoresByIndexAndKeepsTheSeparation) {
  EnHuecos([&](TDefEdificio& f, TPaginaHuecos& h) {
    TestDriver::Click(h.BVentanasMas);  // a new group: 1 m high, separation 3 m
    // In a dwelling, the button of row 0 is hidden.
    EXPECT_FALSE(h.BBFila[0]->Visible()) << "a dwelling";
    TestDriver::Click(h.BBFila[1]);
    // The panel does not open for a row with no openings.
    EXPECT_FALSE(h.GBObstaculos->Visible()) << "no west opening";
    Escribe(h.ENHueco[1], "2", h.ENombreGrupo);
    // The column pointer is taken after the count is typed. The three heights are then written
    // into the model by index.
    ColumnaHuecos* o = G(1)->GetColumna(1);
    o->AlturaObstaculo[0] = 1.5f;
    o->AlturaObstaculo[1] = 2.5f;
    o->AlturaObstaculo[2] = 7;
    TestDriver::Click(h.BBFila[1]);
    ASSERT_TRUE(h.GBObstaculos->Visible());
    EXPECT_EQ(h.ENVent->Text(), "2");
    EXPECT_EQ(h.ESVent->Text(), "3,00");
    // The edits do not follow the model order: edit 0 shows height index 1, edit 1 shows index 0,
    // and index 2 has no edit at all.
    EXPECT_EQ(h.EhObstaculo[0]->Text(), "2,50") << "EhO: index 1";
    EXPECT_EQ(h.EhObstaculo[1]->Text(), "1,50") << "EhSO: index 0";
    EXPECT_EQ(h.EhObstaculo[0]->Left(), 256);
    EXPECT_FALSE(h.EhObstaculo[2]->Visible());
    EXPECT_EQ(h.EGrupoSeleccionado->Text(), "Grupo_2");
    EXPECT_FALSE(h.LVVentanas->Visible());
    Captura(&f, "DefEdificio-Huecos-Obstaculos");
    Escribe(h.ESVent, "0,5", h.EhObstaculo[0]);
    EXPECT_EQ(h.ESVent->Text(), "1,00");
    EXPECT_FLOAT_EQ(o->Separacion, 1.0f);
    // Distance edit 0 stores into DistanciaObstaculo[1], following the same index crossing as the
    // heights.
    Escribe(h.EdObstaculo[0], "12", h.ESVent);
    EXPECT_FLOAT_EQ(o->DistanciaObstaculo[1], 12);
    EXPECT_FLOAT_EQ(o->AlturaObstaculo[2], 7) << "no edit for it";
    // A save from the toolbar beside the panel keeps the value still in its edit.
    TestDriver::Type(h.EhObstaculo[1], "3");
    // StoreActivePage reads the text still in the edit, so edit 1 writes AlturaObstaculo[0]
    // without the focus having moved.
    f.StoreActivePage();
    EXPECT_FLOAT_EQ(o->AlturaObstaculo[0], 3);
    // A typed value still in its edit is kept when a close request hides the panel.
    TestDriver::Type(h.EhObstaculo[1], "4");
    // A close request while the panel is open only hides the panel, and it stores the typed 4
    // first.
    TestDriver::CloseBox(&f);
    EXPECT_FALSE(f.CloseModal()) << "the close request only hides the panel";
    EXPECT_FALSE(h.GBObstaculos->Visible());
    EXPECT_FLOAT_EQ(o->AlturaObstaculo[0], 4);
    // A raised opening height raises the separation when the panel opens.
    Escribe(h.EAlto, "4", h.ENombreGrupo);
    TestDriver::Click(h.BBFila[1]);
    EXPECT_EQ(h.ESVent->Text(), "4,00");
    EXPECT_FLOAT_EQ(o->Separacion, 4);
    TestDriver::Click(h.BBObstaculos);
    // Letters in the south distance.
    Escribe(h.ENHueco[3], "1", h.ENombreGrupo);
    // With a single opening, the separation edit is hidden.
    TestDriver::Click(h.BBFila[3]);
    EXPECT_FALSE(h.ESVent->Visible()) << "one opening";
    // Letters in the distance are replaced by 50,00 and give the second title. Here the south
    // column stores the value at DistanciaObstaculo[1].
    Escribe(h.EdObstaculo[2], "lejos", h.EhObstaculo[2]);
    EXPECT_EQ(h.EdObstaculo[2]->Text(), "50,00");
    EXPECT_FLOAT_EQ(G(1)->GetColumna(3)->DistanciaObstaculo[1], 50);
    TestDriver::Click(h.BBObstaculos);
    EXPECT_FALSE(h.GBObstaculos->Visible());
  });
  EXPECT_EQ(Titulos(),
            (std::vector<std::string>{"Atención. Distancia entre ventanas menor que la altura de las mismas",
                                      "Se espera un nº real y no letras"}));
}

TEST_F(HuecosTest, OpeningZonesOnTheObstaclePanel) {
  Terciario(2);
  // The three south openings all start in zone 1.
  Activo()->GetHuecos(0)->GetColumna(3)->AddHuecos(3, Activo()->GetRecinto(0));
  EnHuecos([&](TDefEdificio& f, TPaginaHuecos& h) {
    EXPECT_TRUE(h.BBFila[0]->Visible());
    TestDriver::Click(h.BBFila[3]);
    ASSERT_TRUE(h.LVVentanas->Visible());
    TListView* zonas = f.Recintos()->LVRecintos;
    EXPECT_TRUE(zonas->Visible());
    EXPECT_TRUE(zonas->Enabled());
    // Openings are listed from the highest number down, so row 0 is opening 3, the last in the
    // column.
    EXPECT_EQ(Filas(h.LVVentanas), (std::vector<std::string>{"(3)   Zona_Térmica_1", "(2)   Zona_Térmica_1",
                                                             "(1)   Zona_Térmica_1"}));
    // The zone row is selected first. Clicking an opening row then moves that opening, here
    // opening 3 to zone 2, giving {1, 1, 2}.
    TestDriver::ClickRow(zonas, 1);
    TestDriver::ClickRow(h.LVVentanas, 0);
    EXPECT_EQ(Zonas(0, 3), (std::vector<int>{1, 1, 2}));
    EXPECT_EQ(h.LVVentanas->Items()[0]->Caption(), "(3)   Zona_Térmica_2");
    Captura(&f, "DefEdificio-Huecos-Obstaculos-Terciario");
    TestDriver::Click(h.BBCambiarTodos);
    EXPECT_EQ(Zonas(0, 3), (std::vector<int>{2, 2, 2}));
    // A click beside the rows selects none and moves nothing.
    TestDriver::ClickRow(zonas, 0);
    // With no opening row selected, calling the assign step directly must leave every opening
    // where it is.
    h.LVVentanas->SetItemIndex(-1);
    h.AssignOpeningToZone();
    EXPECT_EQ(Zonas(0, 3), (std::vector<int>{2, 2, 2}));
    TestDriver::Click(h.BBObstaculos);
    EXPECT_FALSE(zonas->Visible());
    // The tree counts the new zones.
    EXPECT_EQ(TestDriver::ShownTexts(h.TreeView1),
              (std::vector<std::string>{"Edificio  (3)", "  Zona_Térmica_2  (3)", "    Grupo_1  (3)",
                                        "      Sur  (3) Nº 1-2-3-"}));
    // The north panel lists column 0 only for its zones.
    Escribe(h.ENHueco[0], "1", h.ENombreGrupo);
    // The north panel lists only column 0, with its one opening in zone 1, and hides the obstacle
    // picture.
    TestDriver::Click(h.BBFila[0]);
    EXPECT_FALSE(h.ImagenObstaculo->Visible());
    EXPECT_EQ(Filas(h.LVVentanas), std::vector<std::string>{"(1)   Zona_Térmica_1"});
    TestDriver::Click(h.BBObstaculos);
  });
  EXPECT_TRUE(driver.Messages().empty());
}

TEST_F(HuecosTest, TheTreeFollowsItsOrder) {
  Terciario(2);
  Activo()->GetHuecos(0)->GetColumna(3)->AddHuecos(2, Activo()->GetRecinto(0));
  Activo()->GetHuecos(0)->GetColumna(3)->AddHuecos(1, Activo()->GetRecinto(1));
  EnHuecos([&](TDefEdificio&, TPaginaHuecos& h) {
    // In a tertiary building only the non-residential ordering combo is shown.
    EXPECT_TRUE(h.CBVisualizacion->Visible());
    EXPECT_FALSE(h.CBVisualizacionResidencial->Visible());
    // Option 3 orders the tree by orientation, then group, then zone. The numbers run across the
    // column, so the opening in zone 2 is number 3.
    TestDriver::Pick(h.CBVisualizacion, 3);
    EXPECT_EQ(
        TestDriver::ShownTexts(h.TreeView1),
        (std::vector<std::string>{"Edificio  (3)", "  Sur  (3)", "    Grupo_1  (3)",
                                  "      Zona_Térmica_1  (2) Nº 1-2-", "      Zona_Térmica_2  (1) Nº 3-"}));
  });
}

// A skylight read from a file with a fixed-shading element (which skylights do not have and the
// calculation ignores for them) keeps it however often the page shows the group: looking changes
// nothing a save writes. Only making a group a skylight drops it (above).
TEST_F(HuecosTest, ShowingASkylightKeepsTheFixedShadingItWasReadWith) {
  Arranca();
  // Written into the model before the editor opens, as if read from a file.
  G(0)->TipoHueco = 2;
  G(0)->IndiceSombraFija = 6;
  EnHuecos([&](TDefEdificio&, TPaginaHuecos& h) {
    EXPECT_FALSE(h.CBSombrasFijas->Visible());
    // The hidden combo shows 0, yet the stored 6 must survive the group being shown and stored.
    EXPECT_EQ(h.CBSombrasFijas->ItemIndex(), 0);
    TestDriver::Click(h.BVentanasMas);
    TestDriver::ClickRow(h.LVHuecos, 0);
    Escribe(h.EAncho, "0,8", h.EAlto);
    TestDriver::ClickRow(h.LVHuecos, 1);
    TestDriver::ClickRow(h.LVHuecos, 0);
  });
  EXPECT_EQ(G(0)->IndiceSombraFija, 6);
  EXPECT_FLOAT_EQ(G(0)->Ancho, 0.8f);
  EXPECT_TRUE(driver.Messages().empty());
}

TEST_F(HuecosTest, CopyOfPropertiesToWindowGroups) {
  EnHuecos([&](TDefEdificio& f, TPaginaHuecos& h) {
    // With a single group, the copy panel stays closed and one "Atención" message explains why.
    TestDriver::Click(h.BitBtn3);
    EXPECT_FALSE(h.AsignarPropiedades->Visible());
    ASSERT_EQ(driver.Messages().size(), 1u);
    EXPECT_EQ(driver.Messages()[0].text,
              "Sólo existe 1 grupo, por lo tanto no se puede copiar propiedades a otros");
    EXPECT_EQ(driver.Messages()[0].caption, "Atención");
    TestDriver::Click(h.BVentanasMas);
    TestDriver::Click(h.BVentanasMas);
    TestDriver::ClickItem(h.RGTipoHueco, 1);  // group 3 is a door
    TestDriver::ClickRow(h.LVHuecos, 0);
    TestDriver::Pick(h.CBCristal, 2);
    TestDriver::Pick(h.CBComposicion[2], 3);
    TestDriver::Pick(h.CBSombrasFijas, 9);
    EXPECT_EQ(G(0)->IndiceSombraFija, 9) << "\"Lamas verticales 45º\"";
    TestDriver::Click(h.BitBtn3);
    ASSERT_TRUE(h.AsignarPropiedades->Visible());
    // The row for the source group has an empty caption, and the two other groups follow it.
    EXPECT_EQ(Filas(h.ListCopia), (std::vector<std::string>{"", "Grupo_2", "Grupo_3"}));
    EXPECT_EQ(h.Label218->Caption(),
              "Copiar las propiedades térmicas de los huecos grupo Grupo_1 a los grupos: ");
    // CBGTodos checks every row, including the source.
    TestDriver::Click(h.CBGTodos);
    for (int k = 0; k < 3; ++k) EXPECT_TRUE(h.ListCopia->Items()[k]->Checked());
    Captura(&f, "DefEdificio-Huecos-Copia");
    // Clicking CBCopia[1] leaves the frame out of the copy.
    TestDriver::Click(h.CBCopia[1]);  // not the frame
    TestDriver::Click(h.BitBtnAplicarPropGrupos);
    EXPECT_FALSE(h.AsignarPropiedades->Visible());
    EXPECT_EQ(G(1)->IndiceTipoCristal, 2);
    EXPECT_EQ(G(1)->IndiceCristal, 3);
    EXPECT_FLOAT_EQ(G(1)->UCristal, G(0)->UCristal);
    EXPECT_EQ(G(1)->IndiceSombraFija, 9);
    // The copy never changes the target group's name.
    EXPECT_EQ(G(1)->Nombre, "Grupo_2");
    // Group 3 was made a door, and it keeps its own glass and shading even though its row was
    // checked.
    EXPECT_EQ(G(2)->IndiceTipoCristal, 0) << "doors never receive";
    EXPECT_EQ(G(2)->IndiceSombraFija, 0);
  });
}

TEST_F(HuecosTest, TheSetbackChartDrawsSevenDaysOfTwentyFourHours) {
  EnHuecos([&](TDefEdificio& f, TPaginaHuecos& h) {
    // A 1 m overhang and a 0,3 setback are typed before the percentages are calculated.
    Escribe(h.EOD, "1", h.ENombreGrupo);
    Escribe(h.ERetranqueo, "0,3", h.ENombreGrupo);
    TestDriver::Click(h.BBCalcularPorcSombra);
    ASSERT_TRUE(h.PanelSombrasRetran->Visible());
    ASSERT_EQ(h.Chart9->SeriesCount(), 7);
    // Each of the seven series has 24 points for hours 1 to 24, and hour 1 is 100.
    for (int s = 0; s < 7; ++s) {
      TChartSeries* serie = h.Chart9->Series(s);
      ASSERT_EQ(serie->Count(), 24) << s;
      EXPECT_EQ(serie->XValue(0), 1);
      EXPECT_EQ(serie->XValue(23), 24);
      EXPECT_EQ(serie->YValue(0), 100) << "night";
    }
    // At a winter noon the 1 m overhang shades part of the south window, in June all of it.
    EXPECT_GT(h.Chart9->Series(0)->YValue(11), 30);
    EXPECT_LT(h.Chart9->Series(0)->YValue(11), 100);
    EXPECT_EQ(h.Chart9->Series(6)->YValue(11), 100);
    EXPECT_EQ(h.Chart9->Series(0)->Title(), "Diciembre");
    EXPECT_EQ(h.Chart9->Series(0)->ValueColor(0), clTeeColor) << "each series in its own colour";
    Captura(&f, "DefEdificio-Huecos-SombraRetranqueo");
    TestDriver::ClickItem(h.RGOrienta, 0);
    // Changing the orientation redraws the chart with 24 points per series.
    EXPECT_EQ(h.Chart9->Series(6)->Count(), 24);
    TestDriver::Click(h.BBOcultarPorcSombra);
    EXPECT_FALSE(h.PanelSombrasRetran->Visible());
  });
}

TEST_F(HuecosTest, ShowingAndSwitchingGroupsLeavesTheModelAsItWas) {
  Terciario(2);
  // Building a Huecos with Activo() makes it a group of the building, shown as rows 1 and 2 below.
  Huecos* puerta = new Huecos(Activo());
  puerta->Nombre = "Puerta";
  puerta->TipoHueco = 1;
  puerta->IndiceTipoCristal = 3;
  puerta->IndiceCristal = 17;
  puerta->UCristal = 1.8f;
  puerta->CajaPersiana = 0;
  puerta->TipoVinfCaja = 7;  // read from a file outside the list
  puerta->GetColumna(2)->AddHuecos(2, Activo()->GetRecinto(1));
  Huecos* lucernario = new Huecos(Activo());
  lucernario->Nombre = "Claraboya";
  lucernario->TipoHueco = 2;
  lucernario->UCristal = 6.9f;
  lucernario->GetColumna(7)->AddHuecos(1, Activo()->GetRecinto(0));
  // The same date is used for both writes, so the two texts differ only if the model changed.
  const std::string antes = EscribeProyecto(*Activo(), TDate{2024, 3, 15});
  EnHuecos([&](TDefEdificio& f, TPaginaHuecos& h) {
    Captura(&f, "DefEdificio-Huecos-Terciario-Ventana");
    TestDriver::ClickRow(h.LVHuecos, 1);
    EXPECT_EQ(h.ENHueco[2]->Text(), "2");
    EXPECT_EQ(h.CBComposicion[3]->Text(), "4-12-661a");
    EXPECT_EQ(h.RGInfCajaPersiana->ItemIndex(), 3) << "a choice outside the list shows as typed";
    EXPECT_FALSE(h.EVinfCajaPersiana->ReadOnly());
    Captura(&f, "DefEdificio-Huecos-Terciario-Puerta");
    TestDriver::ClickRow(h.LVHuecos, 2);
    EXPECT_TRUE(h.BBFila[6]->Visible());
    Captura(&f, "DefEdificio-Huecos-Terciario-Lucernario");
    TestDriver::ClickRow(h.LVHuecos, 0);
    // A final show of the active page must not change the model either.
    f.ShowActivePage();
  });
  EXPECT_EQ(EscribeProyecto(*Activo(), TDate{2024, 3, 15}), antes);
  EXPECT_TRUE(driver.Messages().empty());
}

TEST_F(HuecosTest, PicturesOfADwellingsGroups) {
  Arranca();
  Huecos* g = Activo()->GetHuecos(0);
  g->GetColumna(3)->AddHuecos(2, Activo()->GetRecinto(0));
  g->GetColumna(5)->AddHuecos(1, Activo()->GetRecinto(0));
  g->CajaPersiana = 0;
  Huecos* puerta = new Huecos(Activo());
  puerta->Nombre = "Entrada";
  puerta->TipoHueco = 1;
  puerta->GetColumna(0)->AddHuecos(1, Activo()->GetRecinto(0));
  Huecos* lucernario = new Huecos(Activo());
  lucernario->Nombre = "Lucernario";
  lucernario->TipoHueco = 2;
  lucernario->GetColumna(7)->AddHuecos(2, Activo()->GetRecinto(0));
  EnHuecos([&](TDefEdificio& f, TPaginaHuecos& h) {
    // The form's size is checked before the picture, so every capture has the same dimensions.
    EXPECT_EQ(f.Width(), 1288);
    EXPECT_EQ(f.Height(), 772);
    Captura(&f, "DefEdificio-Huecos");
    TestDriver::ClickRow(h.LVHuecos, 1);
    Captura(&f, "DefEdificio-Huecos-Puerta");
    TestDriver::ClickRow(h.LVHuecos, 2);
    EXPECT_FALSE(h.BBFila[6]->Visible()) << "a dwelling";
    Captura(&f, "DefEdificio-Huecos-Lucernario");
  });
}

TEST_F(HuecosTest, ABuildingWithoutGroupsShowsAnEmptyPageWithOnlyPlus) {
  Arranca();
  // The building has no groups before the page opens.
  Activo()->DeleteHuecos(0);
  EnHuecos([&](TDefEdificio& f, TPaginaHuecos& h) {
    EXPECT_EQ(h.LVHuecos->Items().Count(), 0);
    EXPECT_FALSE(h.GBHUecos->Visible());
    EXPECT_FALSE(h.BVentanasMenos->Enabled());
    // Storing with no group selected must do nothing and must not fail.
    f.StoreActivePage();  // nothing to store, nothing breaks
    TestDriver::Click(h.BVentanasMas);
    EXPECT_EQ(Activo()->GetNumHuecos(), 1);
    EXPECT_TRUE(h.GBHUecos->Visible());
    EXPECT_EQ(h.ENombreGrupo->Text(), "Grupo_1");
  });
}

TEST_F(HuecosTest, StoringThePageKeepsEveryTypedValue) {
  EnHuecos([&](TDefEdificio& f, TPaginaHuecos& h) {
    // Both values are typed without leaving their edits, so only StoreActivePage can store them.
    // The count must not re-show the page and overwrite the typed 1,5 before the width is stored.
    TestDriver::Type(h.ENHueco[3], "2");
    TestDriver::Type(h.EAncho, "1,5");
    f.StoreActivePage();
    EXPECT_EQ(G(0)->GetColumna(3)->GetNumHuecos(), 2);
    EXPECT_FLOAT_EQ(G(0)->Ancho, 1.5f) << "the count's re-show must not put the old width back first";
  });
}

}  // namespace
