// Work modes: the ten flags from the three selectors, and the tabs, buttons and title-page fields
// that depend on them.
#include "Form1Prueba.h"

namespace {

// What a work mode shows, as a line of a table.
struct Vista {
  bool equipos, sistemas, he1, bateria, certificacion, beta, localidad, duplicar, editable;
};

Vista VistaDe(TForm1& f) {
  return {f.TSEquipos->TabVisible(),   f.TabSistemas->TabVisible(),  f.TSHE1->TabVisible(),
          f.Button2->Visible(),        f.RGCertificacion->Visible(), f.Label2->Visible(),
          f.TSLocalidad->TabVisible(), f.SBDuplicar->Visible(),      !f.EPromotorNombre->ReadOnly()};
}

std::string Texto(const Vista& v) {
  std::string t;
  for (bool b : {v.equipos, v.sistemas, v.he1, v.bateria, v.certificacion, v.beta, v.localidad, v.duplicar,
                 v.editable})
    t += b ? '1' : '0';
  return t;
}

std::string Flags(const ModosTrabajo& m) {
  std::string t;
  for (unsigned char f :
       {m.EsResidencial, m.EsTerciario, m.ModoOficial, m.ModoRehabilitacion, m.ModoExistentes,
        m.ModoBateriaNuevo, m.ModoBateriaExistente, m.ModoHE1Simplificado, m.ModoHE1General, m.ModoSoloHE1})
    t += f ? '1' : '0';
  return t;
}

TEST_F(Form1Test, SelectorsGiveTheFlagsAndTheVisibleTabsAndButtons) {
  RegistraPaginas();
  // One row per case: the three selector indices, then the ten expected flags and nine expected
  // visibilities written as '0'/'1' strings in the order Flags and Texto produce them.
  struct Caso {
    const char* nombre;
    int tipoCalculos, tipoEdificio, he1;
    const char* flags;  // EsResidencial .. ModoSoloHE1
    const char* vista;  // Equipos, Sistemas, HE1, Bateria, RGCertificacion, beta, Ciudad, Duplicar, editable
  };
  // Example: "HE1 only" (0-based index 4 in the HE1 selector, the other two selectors at 2 and 0)
  // turns on EsResidencial, ModoExistentes and all three HE1 flags. Only the HE1 tab and the beta
  // label stay visible, and the title edits are not editable.
  const Caso casos[] = {
      {"configured", 2, 0, 0, "1000100000", "100001111"},
      {"official", 0, 0, 0, "1010000000", "100000111"},
      {"rehabilitation", 1, 0, 0, "1001000000", "100010111"},
      {"batch new", 3, 0, 0, "1010010000", "100100111"},
      {"batch existing", 4, 0, 0, "1000101000", "100101111"},
      {"tertiary", 2, 1, 0, "0100100000", "010001111"},
      {"HE1 forms", 2, 0, 1, "1000100100", "101001111"},
      {"HE1 general", 2, 0, 2, "1000100010", "101001111"},
      {"HE1 both", 2, 0, 3, "1000100110", "101001111"},
      {"HE1 only", 2, 0, 4, "1000100111", "001001000"},
  };
  // A single form serves every case, so each row also checks that nothing left over from the
  // previous row's settings changes the result.
  TForm1* form = ArrancaBien();
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    form->RTipoCalculos->SetItemIndex(caso.tipoCalculos);
    form->RGTipoEdificioRT->SetItemIndex(caso.tipoEdificio);
    form->RGHE1->SetItemIndex(caso.he1);
    EXPECT_EQ(Flags(Programa::Actual().Modos), caso.flags);
    EXPECT_EQ(Texto(VistaDe(*form)), caso.vista);
    EXPECT_EQ(Programa::Actual().Modos.RTipoCalculos, caso.tipoCalculos)
        << "the selectors mirror into the record";
    // Applying again changes nothing: every flag is cleared first.
    form->ApplyFormaTrabajo();
    EXPECT_EQ(Flags(Programa::Actual().Modos), caso.flags);
    EXPECT_EQ(Texto(VistaDe(*form)), caso.vista);
  }
}

TEST_F(Form1Test, OnlyHE1LeavesTheTitlePageReadOnlyWithOpenAndHE1) {
  RegistraPaginas();
  // The mode is set in the record before start-up, so the form has to read it during start-up
  // rather than from a selector click.
  Programa::Actual().Modos.RGHE1 = 4;
  TForm1* form = ArrancaBien();
  std::vector<std::string> pestanas;
  for (int i = 0; i < form->PageControl1->PageCount(); ++i) {
    if (form->PageControl1->Pages(i)->TabVisible())
      pestanas.push_back(form->PageControl1->Pages(i)->Caption());
  }
  EXPECT_EQ(pestanas, (std::vector<std::string>{"Titulo", "HE1"}));
  EXPECT_TRUE(form->SBAbrir->Visible());
  for (TSpeedButton* boton : {form->SBGuardar, form->SBNuevo, form->SBAcerca, form->SBDuplicar})
    EXPECT_FALSE(boton->Visible()) << boton->Name();
  // Only the edit is checked here; the paired member is not used.
  for (const auto& [edit, miembro] : form->EditsDeTitulo()) {
    EXPECT_TRUE(edit->ReadOnly()) << edit->Name();
    EXPECT_EQ(edit->Color(), clSilver) << edit->Name();
  }
  EXPECT_FALSE(form->DateTimePicker1->Enabled());
  // Back to the full program: the edits become editable and white again.
  form->RGHE1->SetItemIndex(0);
  EXPECT_FALSE(form->EContactoMovil->ReadOnly());
  EXPECT_EQ(form->EContactoMovil->Color(), clWhite);
  EXPECT_TRUE(form->DateTimePicker1->Enabled());
}

TEST_F(Form1Test, APageWhoseWindowIsNotPartOfTheProgramIsNotOffered) {
  // Only the Equipos page has a window, and RegistraPaginas is not called. The title tab and the
  // Equipos tab are the only ones expected to stay offered.
  VentanasPagina() = {{{"Equipos"}, Muestra("TEquipos")}};
  TForm1* form = ArrancaBien();
  EXPECT_TRUE(form->TSTituloAutor->TabVisible());
  EXPECT_TRUE(form->TSEquipos->TabVisible());
  for (TTabSheet* hoja :
       {form->TSMuros, form->TSResultados, form->TSLocalidad, form->TSHE1, form->TabSistemas})
    EXPECT_FALSE(hoja->TabVisible()) << hoja->Name();
}

TEST_F(Form1Test, TheCalculationSelectorsReachTheProgramRecord) {
  TForm1* form = ArrancaBien();
  form->RGModoTrabajo->SetItemIndex(3);
  form->RGPenalizacion->SetItemIndex(1);
  form->RGVision->SetItemIndex(2);
  EXPECT_EQ(Programa::Actual().Modos.RGModoTrabajo, 3);
  EXPECT_EQ(Programa::Actual().Modos.RGPenalizacion, 1);
  EXPECT_EQ(Programa::Actual().Modos.RGVision, 2);
  // The assertion compares the exact text "Tf ", so trimming the item would fail it.
  EXPECT_EQ(form->RGVision->Items()[0], "Tf ") << "the first item keeps its trailing blank";
}

}  // namespace
