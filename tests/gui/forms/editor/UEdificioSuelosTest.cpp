// The "Suelos" page driven as a user drives it: the views, ground floors with depth and edge
// insulation, checked numbers, type counts; and the construction-library buttons and the
// air-tightness groups of the three envelope pages.
#include "EnvolventePrueba.h"
#include "gui/forms/editor/UEdificioCubiertas.h"
#include "gui/forms/editor/UEdificioMuros.h"
#include "gui/forms/editor/UEdificioSuelos.h"

namespace {

// Fixture for the floors page, built on the envelope fixture; it adds only the helper that opens
// the editor on that page.
class SuelosTest : public EnvolventeTest {
 protected:
  // Opens the building editor on the main window's TSSuelos tab through EnPagina and hands the
  // action the editor and its floors page.
  void EnSuelos(std::function<void(TDefEdificio&, TPaginaSuelos&)> accion) {
    EnPagina<TPaginaSuelos>(&TForm1::TSSuelos, std::move(accion));
  }
};

// The box shows at depths 0 and 0,5 but not at 0,6, and the stored depth follows what was typed.
// Each insulation kind writes its stored text. D shows only for "Periferico"; Ra shows for
// "Continuo" and "Periferico".
TEST_F(SuelosTest, TheInsulationBoxFollowsTheDepthAndDAndRaFollowTheKind) {
  // The comma separator is set for the test's scope, so "0,5" and "1,25" parse as decimals.
  ScopedDecimalSeparator coma(',');
  EnSuelos([&](TDefEdificio& f, TPaginaSuelos& p) {
    TPaginaSuelos::Aislamiento& a = p.Aislamientos[0];
    EXPECT_FALSE(p.RGEdificioSuelos->Visible());
    // Escribe types into the first edit and then moves to the edit named last, and that move
    // stores the typed value.
    Escribe(p.Edit("Profundidad1"), "0,5", p.Edit("USUELOTE1"));
    EXPECT_TRUE(a.Caja->Visible());
    Escribe(p.Edit("Profundidad1"), "0,6", p.Edit("USUELOTE1"));
    EXPECT_FALSE(a.Caja->Visible());
    EXPECT_EQ(Cons().ProfundidadSueloTerreno1, 0.6f);
    Escribe(p.Edit("Profundidad1"), "0", p.Edit("USUELOTE1"));
    ASSERT_TRUE(a.Caja->Visible());
    // One row for each insulation kind: the radio button, the text stored in the construction, and
    // whether the D and Ra rows show.
    struct Caso {
      TRadioButton* boton;
      const char* tipo;
      bool d, ra;
    };
    const Caso casos[] = {{a.RBContinuo, "Continuo", false, true},
                          {a.RBPeriferico, "Periferico", true, true},
                          {a.RBSinAislamiento, "SinAislamiento", false, false}};
    for (const Caso& c : casos) {
      TestDriver::Click(c.boton);
      EXPECT_EQ(Cons().AislamientoSueloTerreno1, c.tipo);
      EXPECT_EQ(p.Edit("D1")->Visible(), c.d) << c.tipo;
      EXPECT_EQ(a.LD->Visible(), c.d) << c.tipo;
      EXPECT_EQ(p.Edit("Ra1")->Visible(), c.ra) << c.tipo;
      EXPECT_EQ(a.LRa->Visible(), c.ra) << c.tipo;
    }
    // Peripheral insulation with D set to 1,25 and Ra left empty: the empty Ra raises the
    // real-number message and is stored as 0.
    TestDriver::Click(a.RBPeriferico);
    Escribe(p.Edit("D1"), "1,25", p.Edit("Ra1"));
    Escribe(p.Edit("Ra1"), "", p.Edit("USUELOTE1"));
    Captura(&f, "DefEdificio-Suelos");
  });
  // The check comes after the editor closes, so the messages of the whole session are collected by
  // then.
  EXPECT_EQ(Titulos(driver), std::vector<std::string>{"Se espera un nº real y no letras"}) << "the empty Ra";
  EXPECT_EQ(Cons().LongitudAislamientoSuelo1, 1.25f) << "the store writes what was typed, not what shows";
  EXPECT_EQ(Cons().ResistenciaAislanteSuelo1, 0.0f);
}

// "abc" in the depth gives the checker's default of 50,0, both shown and stored. A U of 12 is
// rejected as out of limits and leaves slot 31 at 0. Perimeters read "12.5" and "12,5" as the same
// 12.5.
TEST_F(SuelosTest, BadNumbersGetTheCheckersDefaultAndAPerimeterReadsEitherSeparator) {
  ScopedDecimalSeparator coma(',');
  EnSuelos([&](TDefEdificio&, TPaginaSuelos& p) {
    Escribe(p.Edit("Profundidad1"), "abc", p.Edit("USUELOTE1"));
    EXPECT_EQ(p.Edit("Profundidad1")->Text(), "50,0");
    EXPECT_EQ(Cons().ProfundidadSueloTerreno1, 50.0f);
    Escribe(p.Edit("USUELOTE1"), "12", p.Edit("USUELOEX1"));
    EXPECT_EQ(Slot(31)->U, 0.0f);
    Escribe(p.Edit("EPerimetroSueloTerreno"), "12.5", p.Edit("ASUELOTE1"));
    Escribe(p.Edit("EPerimetroVacioSani"), "12,5", p.Edit("ASUELOTE1"));
  });
  // The two titles appear in the order the edits were left: first the letters, then the
  // out-of-range U.
  EXPECT_EQ(Titulos(driver),
            (std::vector<std::string>{"Se espera un nº real y no letras", "Valor fuera de límites"}));
  EXPECT_EQ(Zona(0)->PerimetroSueloTerreno, 12.5f);
  EXPECT_EQ(Zona(0)->PerimetroVacioSani, 12.5f);
}

// Three zones with ground areas 10, 20,5 and 4,2. The building view shows their sum, 34,7,
// read-only. Picking the one-zone view shows the first zone's 10,0, and the third row shows 4,2.
// Neither view changes the project text.
TEST_F(SuelosTest, ATertiaryBuildingShowsSumsOrOneZoneAndLoweringACountEmptiesEveryZone) {
  ScopedDecimalSeparator coma(',');
  Terciario(3);
  const float valores[3] = {10, 20.5f, 4.2f};
  for (int z = 0; z < 3; ++z) {
    Zona(z)->ASUELOTE1 = valores[z];
    Zona(z)->ASUELOTE13 = 5;
  }
  Construccion c = Cons();
  c.NumTiposSuelosTerreno = 2;
  c.NumTiposSuelosOtros = 1;
  c.ProfundidadSueloTerreno3 = 0.2f;
  c.AislamientoSueloTerreno3 = "Continuo";
  c.ResistenciaAislanteSuelo3 = 1.5f;
  Activo()->SetConstruccion(c);
  // Slots 32 and 33 are given a U of 0,7 so that the later drop in ground types can be seen
  // clearing them.
  for (int s : {32, 33}) Slot(s)->U = 0.7f;
  // A snapshot of the project text, so that merely viewing the page can be shown to write nothing.
  const std::string antes = Proyecto();
  EnSuelos([&](TDefEdificio& f, TPaginaSuelos& p) {
    EXPECT_EQ(p.Edit("ASUELOTE1")->Text(), "34,7");
    EXPECT_TRUE(p.Edit("ASUELOTE1")->ReadOnly());
    EXPECT_FALSE(p.Edit("Profundidad13")->ReadOnly());
    // Ra is shown with two decimals: the stored 1.5 reads "1,50".
    EXPECT_EQ(p.Edit("Ra13")->Text(), "1,50");
    EXPECT_EQ(Proyecto(), antes);
    Captura(&f, "DefEdificio-Suelos-Edificio");
    // Item 1 is the one-zone view. In it the shared construction fields are locked: the depth is
    // greyed, the library button is hidden, and the kind buttons and the air-tightness group are
    // disabled.
    TestDriver::ClickItem(p.RGEdificioSuelos, 1);
    EXPECT_EQ(p.Edit("ASUELOTE1")->Text(), "10,0");
    EXPECT_EQ(p.Edit("Profundidad13")->Color(), clSilver);
    EXPECT_FALSE(p.Boton("SBSueloExt1")->Visible());
    EXPECT_FALSE(p.Aislamientos[2].RBContinuo->Enabled());
    EXPECT_FALSE(p.RGLNASuelo2->Enabled());
    TestDriver::ClickRow(f.Recintos()->LVRecintos, 2);
    EXPECT_EQ(p.Edit("ASUELOTE1")->Text(), "4,2");
    EXPECT_EQ(Proyecto(), antes);
    Captura(&f, "DefEdificio-Suelos-Zona");
    // Three ground types to one: slots, building data and every zone's areas of types 2 and 3.
    TestDriver::Pick(p.CBSuelosTipo, 0);
    EXPECT_FALSE(p.Caja("GBSuelosTipo2")->Visible());
  });
  // The type-3 construction data, the slots and every zone's area are checked after the editor has
  // closed.
  for (int s : {32, 33}) EXPECT_EQ(Slot(s)->U, 0.0f);
  EXPECT_EQ(Cons().ProfundidadSueloTerreno3, 0.0f);
  EXPECT_EQ(Cons().ResistenciaAislanteSuelo3, 0.0f);
  EXPECT_EQ(Cons().AislamientoSueloTerreno3, "SinAislamiento");
  for (int z = 0; z < 3; ++z) EXPECT_EQ(Zona(z)->ASUELOTE13, 0.0f) << z;
}

// A kind clicked for ground type 1 writes only the types in use. Type 2's stored "Periferico"
// outlives the other choice its hidden buttons hold.
TEST_F(SuelosTest, TheKindClickWritesTheKindsOfTheGroundTypesInUseOnly) {
  Arranca();
  Construccion c = Cons();
  c.AislamientoSueloTerreno2 = "Periferico";
  Activo()->SetConstruccion(c);
  EnSuelos([&](TDefEdificio&, TPaginaSuelos& p) {
    // The hidden type-2 buttons still hold the form's "Sin aislam.".
    TestDriver::Click(p.Aislamientos[0].RBContinuo);
  });
  EXPECT_EQ(Cons().AislamientoSueloTerreno1, "Continuo");
  EXPECT_EQ(Cons().AislamientoSueloTerreno2, "Periferico");
}

// ---- library buttons and air tightness, on all three pages ------------------------------------

TEST_F(SuelosTest, TheLibraryButtonsShowWhatTheLibraryLeftInTheirSlot) {
  // BibliotecaPrueba answers each library opening as scripted and records the code each button
  // passes.
  ScopedDecimalSeparator coma(',');
  BibliotecaPrueba biblioteca;
  EnSuelos([&](TDefEdificio&, TPaginaSuelos& p) {
    // The library returns a U of 0.456, which is shown rounded to two decimals, "0,46", while the
    // slot keeps the full value.
    biblioteca.Aceptar("Solera con aislamiento", 0.456f);
    TestDriver::Click(p.Boton("SBSueloTerr1"));
    EXPECT_EQ(p.Edit("USUELOTE1")->Text(), "0,46");
    EXPECT_EQ(p.Edit("NombreSueloTerr1")->Text(), "Solera con aislamiento");
    EXPECT_EQ(Slot(31)->U, 0.456f) << "until the next store";
    // "Cancelar" writes the unchanged slot again.
    p.Edit("USUELOTE1")->SetText("3");
    biblioteca.Cancelar();
    TestDriver::Click(p.Boton("SBSueloTerr1"));
    EXPECT_EQ(p.Edit("USUELOTE1")->Text(), "0,46");
    TestDriver::Focus(p.Edit("USUELOTE1"));
    EXPECT_EQ(Slot(31)->U, 0.456f) << "a store keeps the library's U while its text is untouched";
    Escribe(p.Edit("USUELOTE1"), "0,47", p.Edit("Profundidad1"));
    EXPECT_EQ(Slot(31)->U, 0.47f) << "a typed U is stored";
    // "Anular" on SBSueloNE1 leaves its slot undefined, so its U edit shows 0,00 and its name edit
    // "No definido".
    biblioteca.Anular();
    TestDriver::Click(p.Boton("SBSueloNE1"));
    EXPECT_EQ(p.Edit("USUELOOL3")->Text(), "0,00");
    EXPECT_EQ(p.Edit("NombreSueloNE1")->Text(), "No definido");
  });
  // Three openings in all; SBSueloNE1 passes the code "MuroExt8", which is also left in the main
  // window's CodigoCerramiento.
  EXPECT_EQ(biblioteca.codigos, (std::vector<std::string>{"SueloTerr1", "SueloTerr1", "MuroExt8"}));
  EXPECT_EQ(Form1->CodigoCerramiento, "MuroExt8");
}

// Type counts are raised so every row of the three envelope pages shows. Each button in the
// FilasCerramiento table is then pressed, with the library answering "Elegida" and 1,25. That
// gives 46 openings in table order, and every composition slot named "Elegida".
TEST_F(SuelosTest, EveryLibraryButtonOpensTheLibraryForItsOwnSlot) {
  ScopedDecimalSeparator coma(',');
  BibliotecaPrueba biblioteca;
  biblioteca.Aceptar("Elegida", 1.25f);
  Arranca();
  Construccion c = Cons();
  c.NumTiposMurosExt = 4;
  c.NumTiposMurosOtros = 1;
  c.NumTiposCubiertasHz = c.NumTiposCubiertasInc = c.NumTiposSuelosTerreno = 2;
  c.NumTiposCubiertasOtras = c.NumTiposSuelosOtros = 1;
  Activo()->SetConstruccion(c);
  std::vector<std::string> esperados;
  // Presses the table rows of one page in order, collecting their codes and checking each row's U
  // and name edits.
  auto pulsa = [&](TPaginaEnvolvente& p, PaginaEnvolvente pagina) {
    for (const FilaCerramiento& f : FilasCerramiento()) {
      if (f.Pagina != pagina) continue;
      TestDriver::Click(p.Boton(f.Boton));
      esperados.push_back(f.Codigo);
      EXPECT_EQ(p.Edit(f.EditU)->Text(), "1,25") << f.Boton;
      EXPECT_EQ(p.Edit(f.EditNombre)->Text(), "Elegida") << f.Boton;
    }
  };
  EnPagina<TPaginaMuros>(&TForm1::TSMuros,
                         [&](TDefEdificio&, TPaginaMuros& p) { pulsa(p, PaginaEnvolvente::Muros); });
  EnPagina<TPaginaCubiertas>(&TForm1::TSCubiertas, [&](TDefEdificio&, TPaginaCubiertas& p) {
    pulsa(p, PaginaEnvolvente::Cubiertas);
  });
  EnSuelos([&](TDefEdificio&, TPaginaSuelos& p) { pulsa(p, PaginaEnvolvente::Suelos); });
  EXPECT_EQ(biblioteca.codigos, esperados);
  EXPECT_EQ(esperados.size(), 46u);
  for (int s = 0; s < Edificio::kNumComposiciones; ++s) EXPECT_EQ(Slot(s)->Nombre, "Elegida") << s;
}

// Each air-tightness click stores its level at once. Dropping to one "other" floor type resets
// type 2's level to 0, and raising the count again shows item 0.
TEST_F(SuelosTest, AnAirTightnessClickStoresItsLevelAtOnceAndTheFileWritesIt) {
  EnSuelos([&](TDefEdificio&, TPaginaSuelos& p) {
    TestDriver::ClickItem(p.RGLNASuelo, 3);
    EXPECT_EQ(Cons().RenovSueloOtroLocal1, 3);
    TestDriver::Pick(p.CBSuelosOtrosTipo, 1);
    TestDriver::ClickItem(p.RGLNASuelo2, 4);
    EXPECT_EQ(Cons().RenovSueloOtroLocal2, 4);
    TestDriver::Pick(p.CBSuelosOtrosTipo, 0);
    EXPECT_EQ(Cons().RenovSueloOtroLocal2, 0);
    TestDriver::Pick(p.CBSuelosOtrosTipo, 1);
    EXPECT_EQ(p.RGLNASuelo2->ItemIndex(), 0);
  });
  // Level 3 is the fourth option in the saved label, so the line after it reads "renovh=5"
  // followed by CR LF, ten characters in all.
  const std::string texto = Proyecto();
  const std::string etiqueta =
      "*[S] Renovacion Otro Local Suelo: renovh=0./renovh=05/renovh=1./renovh=5/renovh=10.\r\n";
  const size_t en = texto.find(etiqueta);
  ASSERT_NE(en, std::string::npos);
  EXPECT_EQ(texto.substr(en + etiqueta.size(), 10), "renovh=5\r\n");
}

}  // namespace
