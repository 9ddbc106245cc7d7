// The "Cubiertas" page driven as a user drives it: a new building's display, the three views of a
// small tertiary building, shaded parts within their totals, checked numbers, and the type
// counts that empty what a dropped type held; pictures of each view.
#include "EnvolventePrueba.h"
#include "gui/forms/editor/UEdificioCubiertas.h"

namespace {

// The fixture opens the editor on the "Cubiertas" sheet and runs the action with the roof page.
class CubiertasTest : public EnvolventeTest {
 protected:
  void EnCubiertas(std::function<void(TDefEdificio&, TPaginaCubiertas&)> accion) {
    EnPagina<TPaginaCubiertas>(&TForm1::TSCubiertas, std::move(accion));
  }
};

TEST_F(CubiertasTest, ANewBuildingShowsUndefinedCompositionsZeroAreasAndTypeOneOnly) {
  // The decimal comma is set for the whole test, so the expected texts such as "0,00" and "30,7"
  // hold.
  ScopedDecimalSeparator coma(',');
  Arranca();
  // The project text taken before the page opens; comparing it afterwards shows that merely
  // showing the page changes nothing in the model.
  const std::string antes = Proyecto();
  EnCubiertas([&](TDefEdificio& f, TPaginaCubiertas& p) {
    for (const FilaCerramiento& c : FilasCerramiento()) {
      // Only roof rows of type 1 are checked, because the groups of types 2 and 3 are hidden and
      // not filled.
      if (c.Pagina != PaginaEnvolvente::Cubiertas || c.Tipo > 1) continue;  // hidden groups are not filled
      EXPECT_EQ(p.Edit(c.EditU)->Text(), "0,00") << c.EditU;
      EXPECT_EQ(p.Edit(c.EditNombre)->Text(), "No definido");
      EXPECT_TRUE(p.Edit(c.EditNombre)->ReadOnly());
    }
    for (const FilaArea& a : FilasArea(PaginaEnvolvente::Cubiertas))
      if (a.Tipo == 1) {
        EXPECT_EQ(p.Edit(a.Edit)->Text(), "0,0") << a.Edit;
      }
    for (const char* caja : {"GBTechosHzTipo1", "GBTechosInclTipo1", "GBTechosOtrosTipo1"})
      EXPECT_TRUE(p.Caja(caja)->Visible()) << caja;
    for (const char* caja : {"GBTechosHzTipo2", "GBTechosHzTipo3", "GBTechosInclTipo2", "GBTechosOtrosTipo2"})
      EXPECT_FALSE(p.Caja(caja)->Visible()) << caja;
    EXPECT_FALSE(p.RGEdificioCubiertas->Visible());
    EXPECT_EQ(p.RGLNATecho->ItemIndex(), 0);
    EXPECT_EQ(Proyecto(), antes);
    Captura(&f, "DefEdificio-Cubiertas");
  });
}

TEST_F(CubiertasTest, ATertiaryBuildingShowsTheSumsReadOnlyOrOneZoneWithTheCompositionsClosed) {
  ScopedDecimalSeparator coma(',');
  // Two zones; the building view shows their roof areas summed and read-only, 10.2 + 20.5 = 30.7,
  // shown as "30,7".
  Terciario(2);
  Zona(0)->ACUBIERTAH1 = 10.2f;
  Zona(1)->ACUBIERTAH1 = 20.5f;
  Construccion c = Cons();
  c.NumTiposCubiertasHz = 2;
  c.NumTiposCubiertasInc = 2;
  c.NumTiposCubiertasOtras = 1;
  // RenovBuhardilla2 of 2 appears as item 2 of RGLNATecho2.
  c.RenovBuhardilla2 = 2;
  Activo()->SetConstruccion(c);
  const std::string antes = Proyecto();
  EnCubiertas([&](TDefEdificio& f, TPaginaCubiertas& p) {
    EXPECT_EQ(p.Edit("ACUBIERTAH1")->Text(), "30,7");
    EXPECT_TRUE(p.Edit("ACUBIERTAH1")->ReadOnly());
    EXPECT_EQ(p.Edit("ACUBIERTAE13Sombra")->Color(), clSilver);
    EXPECT_FALSE(p.Edit("UCUBIERTAH1")->ReadOnly());
    EXPECT_EQ(p.Edit("UCUBIERTAH1")->Color(), clWhite);
    EXPECT_TRUE(p.Boton("SBTechoHzExt1")->Visible());
    EXPECT_EQ(p.RGLNATecho2->ItemIndex(), 2);
    EXPECT_EQ(Proyecto(), antes);
    Captura(&f, "DefEdificio-Cubiertas-Edificio");

    // Item 1 switches to the zone view and row 1 selects the second zone: its own 20.5 shows and
    // can be edited, while every roof U is read-only silver and every library button is hidden.
    TestDriver::ClickItem(p.RGEdificioCubiertas, 1);
    TestDriver::ClickRow(f.Recintos()->LVRecintos, 1);
    EXPECT_EQ(p.Edit("ACUBIERTAH1")->Text(), "20,5");
    EXPECT_FALSE(p.Edit("ACUBIERTAH1")->ReadOnly());
    for (const FilaCerramiento& r : FilasCerramiento()) {
      if (r.Pagina != PaginaEnvolvente::Cubiertas) continue;
      EXPECT_TRUE(p.Edit(r.EditU)->ReadOnly()) << r.EditU;
      EXPECT_EQ(p.Edit(r.EditU)->Color(), clSilver) << r.EditU;
      EXPECT_FALSE(p.Boton(r.Boton)->Visible()) << r.Boton;
    }
    EXPECT_FALSE(p.RGLNATecho->Enabled());
    EXPECT_FALSE(p.RGLNATecho2->Enabled());
    EXPECT_EQ(Proyecto(), antes);
    Captura(&f, "DefEdificio-Cubiertas-Zona");
    // An area typed in the zone view goes to the selected zone only: zone 1 ends with 8 and zone 0
    // keeps 0.
    Escribe(p.Edit("ACUBIERTAS13"), "8", p.Edit("ACUBIERTAS13Sombra"));
    TestDriver::ClickItem(p.RGEdificioCubiertas, 0);
    EXPECT_EQ(p.Edit("ACUBIERTAS13")->Text(), "8,0");
    EXPECT_FALSE(f.Recintos()->LVRecintos->Visible());
  });
  EXPECT_EQ(Zona(1)->ACUBIERTAS13, 8.0f);
  EXPECT_EQ(Zona(0)->ACUBIERTAS13, 0.0f);
}

TEST_F(CubiertasTest, TypedAreasAndUValuesPassTheCheckerAndShadeStaysWithinTheTotal) {
  ScopedDecimalSeparator coma(',');
  EnCubiertas([&](TDefEdificio&, TPaginaCubiertas& p) {
    // A shaded part of 120 above a total of 100 is lowered to the total, with one message box, and
    // the model holds 100.
    TestDriver::Type(p.Edit("ACUBIERTAH1"), "100");
    Escribe(p.Edit("ACUBIERTAH2"), "120", p.Edit("ACUBIERTAN1"));
    EXPECT_EQ(Titulos(driver),
              std::vector<std::string>{"Atención. Se pone como area a la sombra la area total"});
    EXPECT_EQ(p.Edit("ACUBIERTAH1")->Text(), "100,0");
    EXPECT_EQ(p.Edit("ACUBIERTAH2")->Text(), "100,0");
    EXPECT_EQ(Zona(0)->ACUBIERTAH2, 100.0f);
    driver.ClearMessages();

    // Letters for the total with a shaded 5: the checker's box, then the pair's; both 0.
    TestDriver::Type(p.Edit("ACUBIERTAS1"), "mucho");
    Escribe(p.Edit("ACUBIERTAS1Sombra"), "5", p.Edit("ACUBIERTAN1"));
    EXPECT_EQ(Titulos(driver),
              (std::vector<std::string>{"Se espera un nº real y no letras",
                                        "Atención. Se pone como area a la sombra la area total"}));
    EXPECT_EQ(Zona(0)->ACUBIERTAS1, 0.0f);
    EXPECT_EQ(Zona(0)->ACUBIERTAS1Sombra, 0.0f);
    driver.ClearMessages();

    struct Caso {
      const char* edit;
      const char* texto;
      float DatosRecinto::*campo;
      float esperado;
      bool caja;
    };
    // 900000 is accepted and 900001 refused to 0 with a box, so 900000 is the upper limit; -1 is
    // refused; both "12,5" and "12.5" read as 12.5.
    const Caso areas[] = {
        {"ACUBIERTAOL1", "900000", &DatosRecinto::ACUBIERTAOL1, 900000.0f, false},
        {"ACUBIERTAOL3", "900001", &DatosRecinto::ACUBIERTAOL3, 0.0f, true},
        {"ACUBIERTAADI", "-1", &DatosRecinto::ACUBIERTAADI, 0.0f, true},
        {"ACUBIERTATER", "12,5", &DatosRecinto::ACUBIERTATER, 12.5f, false},
        {"ACUBIERTAO1", "12.5", &DatosRecinto::ACUBIERTAO1, 12.5f, false},
    };
    for (const Caso& c : areas) {
      driver.ClearMessages();
      Escribe(p.Edit(c.edit), c.texto, p.Edit("ACUBIERTAN1"));
      // The member pointer reads, in zone 0, the field each case names.
      EXPECT_EQ(Zona(0)->*c.campo, c.esperado) << c.edit;
      EXPECT_EQ(driver.Messages().size(), c.caja ? 1u : 0u) << c.edit;
    }
    // 900000 shows in exponent form, and the next store keeps that rounded value.
    EXPECT_EQ(p.Edit("ACUBIERTAOL1")->Text(), "9E5");
    driver.ClearMessages();
    Escribe(p.Edit("UCUBIERTAH1"), "10", p.Edit("UCUBIERTAPI"));
    // UCUBIERTAH1 edits slot 15 and accepts 10; 10,5 in UCUBIERTAPI is out of limits, so slot 25
    // keeps 0 and one "Valor fuera de límites" box is shown.
    EXPECT_EQ(Slot(15)->U, 10.0f);
    Escribe(p.Edit("UCUBIERTAPI"), "10,5", p.Edit("UCUBIERTAH1"));
    EXPECT_EQ(Slot(25)->U, 0.0f);
    EXPECT_EQ(Titulos(driver), std::vector<std::string>{"Valor fuera de límites"});
  });
}

TEST_F(CubiertasTest, LoweringACountEmptiesTheDroppedTypesAndRaisingItShowsThemEmpty) {
  ScopedDecimalSeparator coma(',');
  EnCubiertas([&](TDefEdificio&, TPaginaCubiertas& p) {
    // Index 2 gives three flat-roof types, as the visible third group shows.
    TestDriver::Pick(p.CBTechosHzTipo, 2);
    ASSERT_TRUE(p.Caja("GBTechosHzTipo3")->Visible());
    Escribe(p.Edit("ACUBIERTAH13"), "40", p.Edit("ACUBIERTAH23"));
    Slot(16)->Nombre = "Forjado";
    Slot(16)->U = 0.5f;
    // Back to index 0 leaves one type: the dropped types' compositions (slots 16 and 17) return to
    // "No definido" with U 0, and their areas to 0, so raising the count again shows them empty.
    TestDriver::Pick(p.CBTechosHzTipo, 0);
    EXPECT_FALSE(p.Caja("GBTechosHzTipo2")->Visible());
    EXPECT_EQ(Slot(16)->Nombre, "No definido");
    EXPECT_EQ(Slot(17)->U, 0.0f);
    EXPECT_EQ(Zona(0)->ACUBIERTAH13, 0.0f);
    TestDriver::Pick(p.CBTechosHzTipo, 2);
    EXPECT_EQ(p.Edit("ACUBIERTAH13")->Text(), "0,0");
    EXPECT_EQ(p.Edit("NombreTechoExt2")->Text(), "No definido");

    // For the other roofs index 1 is one type and index 0 none, as NumTiposCubiertasOtras 0 shows
    // at the end.
    TestDriver::Pick(p.CBTechosOtrosTipo, 1);
    TestDriver::ClickItem(p.RGLNATecho2, 4);
    EXPECT_EQ(Cons().RenovBuhardilla2, 4);
    // The five slots of the dropped type are given a U behind the page; lowering the count empties
    // every one and resets RenovBuhardilla2 to 0.
    for (int s : {22, 24, 26, 29, 30}) Slot(s)->U = 1;
    TestDriver::Pick(p.CBTechosOtrosTipo, 0);
    EXPECT_EQ(Cons().RenovBuhardilla2, 0);
    for (int s : {22, 24, 26, 29, 30}) EXPECT_EQ(Slot(s)->U, 0.0f) << s;
    EXPECT_EQ(Cons().NumTiposCubiertasOtras, 0);
  });
  EXPECT_TRUE(driver.Messages().empty());
}

}  // namespace
