// The title page: its 75 edits filled from and stored into the active building's general data,
// the certification kind and what it changes, and stores that never reach the wrong building.
#include "Form1Prueba.h"
#include "core/model/Huecos.h"

namespace {

// Each of the 75 members is reached through the pointer-to-member paired with its edit and gets
// its own text ("texto 1" to "texto 75"). A pairing that points at the wrong member then fails in
// that edit, whose Name is printed.
TEST_F(Form1Test, EveryEditShowsItsOwnMemberOfTheGeneralData) {
  TForm1* form = ArrancaYEntra();
  auto edits = form->EditsDeTitulo();
  ASSERT_EQ(edits.size(), 75u);
  DatosGenerales datos = Activo()->GetDatosGenerales();
  int n = 0;
  for (const auto& [edit, miembro] : edits) datos.*miembro = "texto " + std::to_string(++n);
  Activo()->SetDatosGenerales(datos);
  form->ShowTituloAutor();
  // n goes back to 0 so the second loop rebuilds the same sequence, which assumes EditsDeTitulo
  // returns its pairs in the same order both times.
  n = 0;
  for (const auto& [edit, miembro] : edits)
    EXPECT_EQ(edit->Text(), "texto " + std::to_string(++n)) << edit->Name();
  // These three edits are also checked by name, apart from the pairs that EditsDeTitulo reports.
  EXPECT_EQ(form->ENExpediente->Text(), datos.NumExpediente);
  EXPECT_EQ(form->ENExpedientePKN->Text(), datos.NumExpedientePKN);
  EXPECT_EQ(form->ECertificadorTitulacion->Text(), datos.CertificadorTitulacion);
}

TEST_F(Form1Test, ATypedPartyReachesTheBuildingWhenTheNextEditIsEntered) {
  TForm1* form = ArrancaYEntra();
  TestDriver::ClickTab(form->PageControlTitulo, form->PageControlTitulo->Pages(1));
  TestDriver::Type(form->EPromotorApellidos, "García Pérez");
  // Typing alone stores nothing; the value reaches the building only when focus moves on to
  // another edit.
  EXPECT_EQ(Activo()->GetDatosGenerales().PromotorApellidos, "") << "not yet: the edit still has the focus";
  TestDriver::ClickTab(form->PageControlTitulo, form->PageControlTitulo->Pages(2));
  // Focusing an edit on the next page is what stores the promoter's surname.
  TestDriver::Focus(form->EPropietarioNombre);
  EXPECT_EQ(Activo()->GetDatosGenerales().PromotorApellidos, "García Pérez");
  // The last edit of the designer also stores when it is left.
  TestDriver::ClickTab(form->PageControlTitulo, form->PageControlTitulo->Pages(3));
  TestDriver::Type(form->EProyectistaProfesion, "Arquitecta");
  // Here focus goes to the date picker, not to another party's edit, and the designer's profession
  // is stored all the same.
  TestDriver::Focus(form->DateTimePicker1);
  EXPECT_EQ(Activo()->GetDatosGenerales().ProyectistaProfesion, "Arquitecta");
}

TEST_F(Form1Test, TheDateOfThePageIsNeverWrittenIntoTheBuilding) {
  TForm1* form = ArrancaYEntra();
  const std::string antes = Activo()->GetDatosGenerales().Fecha;
  TestDriver::PickDate(form->DateTimePicker1, TDate{2009, 3, 14});
  // Picking a date changes only the program's Fecha; the building's general data keep the date
  // they had before.
  EXPECT_EQ(Activo()->GetDatosGenerales().Fecha, antes);
  EXPECT_EQ(Programa::Actual().Fecha, (TDate{2009, 3, 14})) << "the project's date, for the writer";
}

// Certification kind chosen by the user (rehabilitation mode, where the choice is offered).
class CertificacionTest : public Form1Test {
 protected:
  void SetUp() override {
    Form1Test::SetUp();
    // Set after the base setup, so each test of this fixture starts in calculation type 1, where
    // RGCertificacion is visible.
    Programa::Actual().Modos.RTipoCalculos = 1;
  }
  // Zone of the building, and one group per (joint index, permeability).
  void Prepara(const std::string& zona, const std::vector<std::pair<int, float>>& grupos) {
    Localizacion lugar = Activo()->GetLocalizacion();
    lugar.ZonaClimatica = zona;
    Activo()->SetLocalizacion(lugar);
    for (size_t i = 0; i < grupos.size(); ++i) {
      // Groups that already exist are reused by index, and new ones are built beyond GetNumHuecos.
      // For two pairs on a building with one group, group 0 is reused and group 1 is created with
      // the active building passed to its constructor.
      Huecos* grupo = i < static_cast<size_t>(Activo()->GetNumHuecos())
                          ? Activo()->GetHuecos(static_cast<int>(i))
                          : new Huecos(Activo());
      grupo->IndiceJunta = grupos[i].first;
      grupo->Permeabilidad = grupos[i].second;
    }
  }
};

TEST_F(CertificacionTest, ChoosingANewBuildingResetsTheJointsWithThePermeabilityOfTheZone) {
  struct Caso {
    const char* zona;
    float permeabilidad;
  };
  // The zone decides the permeability given to reset joints: C2 and E1 expect 27, while B3 and A4
  // expect 50.
  for (const Caso& caso : {Caso{"C2", 27.0f}, Caso{"B3", 50.0f}, Caso{"A4", 50.0f}, Caso{"E1", 27.0f}}) {
    SCOPED_TRACE(caso.zona);
    TForm1* form = ArrancaYEntra();
    ASSERT_TRUE(form->RGCertificacion->Visible());
    Prepara(caso.zona, {{3, 50.0f}, {0, 12.0f}});
    // Clicking "Existente" first means the click on item 0 is a real change of kind to "Nuevo"
    // made by the user.
    TestDriver::ClickItem(form->RGCertificacion, 1);
    TestDriver::ClickItem(form->RGCertificacion, 0);
    EXPECT_EQ(Activo()->GetDatosGenerales().TipoCertificacion, "Nuevo");
    // Group 0, set to joint 3 with 50, is reset to joint 0 and takes the zone's permeability.
    EXPECT_EQ(Activo()->GetHuecos(0)->IndiceJunta, 0);
    EXPECT_FLOAT_EQ(Activo()->GetHuecos(0)->Permeabilidad, caso.permeabilidad);
    EXPECT_EQ(Activo()->GetHuecos(1)->IndiceJunta, 0);
    EXPECT_FLOAT_EQ(Activo()->GetHuecos(1)->Permeabilidad, 12.0f) << "a group at joint 0 keeps its value";
    EXPECT_EQ(form->RGEdificio->Items()[0], "Base");
    EXPECT_EQ(form->RGEdificio->Items()[1], "Mejorado");
    // The forms are destroyed at the end of each case, so the next ArrancaYEntra starts a fresh
    // window.
    Application->DestroyForms();
  }
}

TEST_F(CertificacionTest, ChoosingAnExistingBuildingRenamesTheBuildingsAndKeepsTheGroups) {
  TForm1* form = ArrancaYEntra();
  Prepara("C2", {{3, 50.0f}});
  TestDriver::ClickItem(form->RGCertificacion, 1);
  EXPECT_EQ(Activo()->GetDatosGenerales().TipoCertificacion, "Existente");
  EXPECT_EQ(form->RGEdificio->Items()[0], "Existente");
  EXPECT_EQ(form->RGEdificio->Items()[1], "Rehabilitado");
  // Choosing "Existente" leaves group 0 at joint 3 with its 50.
  EXPECT_EQ(Activo()->GetHuecos(0)->IndiceJunta, 3);
  EXPECT_FLOAT_EQ(Activo()->GetHuecos(0)->Permeabilidad, 50.0f);
}

TEST_F(CertificacionTest, AnUnknownKindLeavesTheChoiceAndTheCaptions) {
  TForm1* form = ArrancaYEntra();
  TestDriver::ClickItem(form->RGCertificacion, 1);
  DatosGenerales datos = Activo()->GetDatosGenerales();
  // "Terminado" matches neither kind, so filling the page leaves the selector at 1 and the
  // captions stay "Existente".
  datos.TipoCertificacion = "Terminado";
  Activo()->SetDatosGenerales(datos);
  form->ShowTituloAutor();
  EXPECT_EQ(form->RGCertificacion->ItemIndex(), 1);
  form->SetRGEdificioItems();
  EXPECT_EQ(form->RGEdificio->Items()[0], "Existente");
}

TEST_F(CertificacionTest, ShowingABuildingOfTheOtherKindIsNoChoiceOfTheUser) {
  // Filling the page sets the kind's selector from code: the groups of the shown building stay.
  TForm1* form = ArrancaYEntra();
  TestDriver::ClickItem(form->RGCertificacion, 1);
  Prepara("C2", {{3, 50.0f}});
  DatosGenerales datos = Activo()->GetDatosGenerales();
  datos.TipoCertificacion = "Nuevo";
  Activo()->SetDatosGenerales(datos);
  form->ShowTituloAutor();
  // The selector moves to 0 from code, yet group 0 keeps joint 3, unlike the reset that the user's
  // click causes in the "Nuevo" test.
  EXPECT_EQ(form->RGCertificacion->ItemIndex(), 0);
  EXPECT_EQ(Activo()->GetHuecos(0)->IndiceJunta, 3);
}

TEST_F(Form1Test, SwitchingBuildingsStoresThePageIntoTheBuildingItWasFilledFrom) {
  TForm1* form = ArrancaYEntra();
  AnadeServicio(Activo(), "Si", "No");
  // After duplication the active building is the improved one, and the gestor keeps the base in
  // m_viejo.
  form->DuplicateEdificio();
  Edificio* mejorado = Activo();
  Edificio* base = form->GestorEdif->m_viejo;
  TestDriver::ClickTab(form->PageControlTitulo, form->PageControlTitulo->Pages(1));
  TestDriver::Type(form->EPromotorNombre, "Mejorado");
  // Switching to the base stores the typed name into the improved building it was filled from,
  // then shows the base page with an empty name.
  TestDriver::ClickItem(form->RGEdificio, 0);
  EXPECT_EQ(mejorado->GetDatosGenerales().PromotorNombre, "Mejorado");
  EXPECT_EQ(Activo(), base);
  EXPECT_EQ(form->EPromotorNombre->Text(), "");

  // A name typed on the base page and not yet stored goes with the switch into the base only.
  TestDriver::Type(form->EPromotorNombre, "Base");
  TestDriver::ClickItem(form->RGEdificio, 1);
  EXPECT_EQ(base->GetDatosGenerales().PromotorNombre, "Base");
  EXPECT_EQ(mejorado->GetDatosGenerales().PromotorNombre, "Mejorado");
  EXPECT_EQ(form->EPromotorNombre->Text(), "Mejorado");
  // With the improved building shown the colour scheme is "Colores"; with the base shown it is
  // "Gris", with Panel9 silver.
  EXPECT_EQ(form->EsquemaColor, "Colores");

  // A page window sets the selector from code: the same store, into the building shown so far.
  TestDriver::Type(form->EPromotorNombre, "Mejorado 2");
  // Setting the index from code triggers the same store as the user's click.
  form->RGEdificio->SetItemIndex(0);
  EXPECT_EQ(mejorado->GetDatosGenerales().PromotorNombre, "Mejorado 2");
  EXPECT_EQ(base->GetDatosGenerales().PromotorNombre, "Base");
  EXPECT_EQ(form->EsquemaColor, "Gris");
  EXPECT_EQ(form->Panel9->Color(), clSilver);
}

}  // namespace
