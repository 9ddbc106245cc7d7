// Building systems and equipment from a page record, and the editor's commands.
#include <gtest/gtest.h>

#include "SistemasPrueba.h"
#include "core/platform/text/SysUtils.h"
#include "core/tertiary/EditorSistemas.h"

namespace {

// The "Ventilación/UTAe" values every air-handling build reads.
void ValoresUTA(PaginaSistemas& p) {
  // Every field an air-handling build reads is set to "1" so that no conversion fails.
  for (const char* e :
       {"PEfiExtracWUTAe2", "EPPEficienciaHumectador", "EEficienciaSensible", "EEfiRecupWUTAe",
        "EPPRecuperador", "ERetorno", "EPerdidaExterior", "EPerdidaRetorno", "ERendVentiladorExterior",
        "ERendVentiladorRetorno", "EExterior", "ECalef", "ERef", "ETmin"})
    p.Textos[e] = "1";
  // The comma decimal "0,7" must convert; the air-handling test expects RendVentiladorExterior to
  // be 0.7f.
  p.Textos["ERendVentiladorExterior"] = "0,7";
  p.Textos["CBRecuperadorUTAe"] = "Termico";
  p.Items["CBHumectadorExtUTAe"] = 1;
}

// A single-zone electric page. EQcUnizona "2" becomes a 2 kW radiator named "Rad.Elec.2 kW".
PaginaSistemas PaginaJoule(const std::string& nombre = "Efecto_Joule_1") {
  PaginaSistemas p;
  p.Tipo = "Unizona";
  p.Textos["ENombreSistema"] = nombre;
  p.Textos["EQcUnizona"] = "2";
  p.Items["RGTomaAireExt"] = 0;
  ValoresUTA(p);
  return p;
}

// A multi-zone water page with one boiler. The boiler type comes from RGMixtoTipoAgua; the
// equipment test varies it to check the fuel.
PaginaSistemas PaginaAgua() {
  PaginaSistemas p;
  p.Tipo = "MultiAgua";
  p.Textos = {{"ENombreSistema", "Multi_Agua_1"}, {"ETimpulsionMultiAgua", "80"}, {"EQcMultiAgua", "1"},
              {"ENombreEquipoMultiAgua", "Cal"},  {"EQcCaldera", "30"},           {"ErendCaldera", "95"}};
  p.Items = {{"RGTomaAireExt", 4}, {"RGMixtoTipoAgua", 1}, {"RGMAguaTipoCombustible", 1}};
  return p;
}

// Members are destroyed in reverse declaration order. The editor, declared after the zones, is
// therefore destroyed first, while the zones it linked units into still exist.
struct EditorFixture : ::testing::Test {
  std::vector<std::unique_ptr<Recinto>> zonas = ZonasDePrueba(3);
  // Declared after the zones: the editor goes first, as the window goes before the building.
  std::unique_ptr<EditorSistemas> editor = std::make_unique<EditorSistemas>();
};

// Identities are handed out in one sequence at system creation. The system takes 1, its three
// units take 2 to 4 in zone order, and its two pieces take 5 and 6.
TEST_F(EditorFixture, IdentitiesGoToTheSystemThenItsUnitsThenItsEquipment) {
  const PaginaSistemas p = PaginaAgua();
  // A position of -1 appends here, as the unit-to-zone order checked below shows.
  for (auto& z : zonas) editor->CreateUTZ(p, z.get(), -1);
  editor->CreateEquipo(p, -1);
  editor->CreateEquipo(p, -1);
  sistema* s = editor->CreaSistemaSinUTA(p);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->GetClase(), "SIS_CAL_MULTIZONA_AGUA");
  EXPECT_EQ(s->GetId(), 1);
  ASSERT_EQ(s->GetNumUtes(), 3);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(s->GetUte(i)->GetId(), 2 + i);
    EXPECT_EQ(s->GetUte(i)->GetRecinto(), zonas[static_cast<size_t>(i)].get());
  }
  ASSERT_EQ(s->GetNumEquipos(), 2);
  EXPECT_EQ(s->GetEquipo(0)->GetId(), 5);
  EXPECT_EQ(s->GetEquipo(1)->GetId(), 6);
  EXPECT_EQ(static_cast<sistema_multizona_agua*>(s)->TimpulsionCalefaccion, 80);
  // The working list keeps its own pieces, without identities.
  EXPECT_EQ(editor->Equipos.GetEquipo(0)->GetId(), 0);
  // Clearing the working list leaves the system's equipment count at 2, so the system holds its
  // own pieces.
  editor->Equipos.Clear();
  EXPECT_EQ(s->GetNumEquipos(), 2);
}

TEST_F(EditorFixture, EquipmentOfThePages) {
  PaginaSistemas p = PaginaAgua();
  p.Items["RGMixtoTipoAgua"] = 5;  // electric boiler: its own fuel whatever the hidden choice
  auto equipos = CreaEquipos(p);
  ASSERT_EQ(equipos.size(), 1u);
  EXPECT_EQ(equipos[0]->Combustible, "Electricidad");
  p.Items["RGMixtoTipoAgua"] = 2;
  // Boiler type 2 gives "Biomasa" even though the page's fuel choice stays 1, so for these types
  // the boiler type decides the fuel.
  EXPECT_EQ(CreaEquipos(p)[0]->Combustible, "Biomasa");

  const PaginaSistemas joule = PaginaJoule();
  auto rad = CreaEquipos(joule);
  EXPECT_EQ(rad[0]->GetNombre(), "Rad.Elec.2 kW");
  EXPECT_EQ(static_cast<EQ_CalefaccionElectrica&>(*rad[0]).Potencia, 2.0f);

  PaginaSistemas rc;
  rc.Tipo = "RendCte";
  rc.Textos = {{"ENombreEquipoRendCte", "G"},
               {"CBBUnizonaRendCteCale", "Electricidad"},
               {"EUnizonaRendCteCale", "0,9"},
               {"CBBUnizonaRendCteRefri", "Gasoleo"},
               {"EUnizonaRendCteRefri", "2.5"}};
  rc.Marcas = {{"CBUnizonaRendCteCale", true}, {"CBUnizonaRendCteRefri", true}};
  // With both boxes marked, one call adds two pieces, heating first.
  editor->CreateEquipo(rc, -1);
  ASSERT_EQ(editor->Equipos.GetNumEquipos(), 2);
  EXPECT_EQ(editor->Equipos.GetEquipo(0)->GetClase(), "EQ_RendCteCalef");
  // Inserting at 1 turns [calef, refrig] into [calef, refrig, calef, refrig], so the older
  // refrigeration piece moves to index 3.
  editor->CreateEquipo(rc, 1);
  EXPECT_EQ(editor->Equipos.GetEquipo(1)->GetClase(), "EQ_RendCteRefrig");  // the second inserted first
  EXPECT_EQ(editor->Equipos.GetEquipo(2)->GetClase(), "EQ_RendCteCalef");
  // The fuel text is kept as typed; "Gasoleo" is not turned into "Gasóleo".
  EXPECT_EQ(editor->Equipos.GetEquipo(1)->Combustible, "Gasoleo");

  PaginaSistemas ed;
  ed.Tipo = "ExpDirecta";
  ed.Items["RGTipoEquipo"] = 0;
  ed.Textos = {
      {"ENombreEquipoExpDirecta", "UE"}, {"EQtExpDirectaEquipo", "12"}, {"EWrExpDirectaEquipo", "4"}};
  auto ue = CreaEquipos(ed);
  // Built from the page with 12 kW total, the sensible reference power comes out as 7.5, not a
  // value typed on the page.
  EXPECT_EQ(static_cast<EQ_ED_UnidadExterior_SF&>(*ue[0]).PotSensibleRef, 7.5f);

  PaginaSistemas acs;
  acs.Tipo = "ACS";
  acs.Items["RGEquipoacs"] = 0;
  // An ACS page with equipment choice 0, and a page with no kind, both produce an empty list
  // rather than throwing.
  EXPECT_TRUE(CreaEquipos(acs).empty());
  EXPECT_TRUE(CreaEquipos(PaginaSistemas{}).empty());
}

// A failed conversion throws EConvertError, whose message names the bad value and the field. The
// working lists and the system list stay as they were before the call.
TEST_F(EditorFixture, ABadNumberThrowsASpanishMessageAndLosesNothing) {
  PaginaSistemas p = PaginaJoule();
  editor->CreateUTZ(p, zonas[0].get(), -1);
  editor->CreateEquipo(p, -1);
  ASSERT_NE(editor->CreaSistemaSinUTA(p), nullptr);
  // Modify and delete take indexes into the view that FilterSistemas fills, so the filter must run
  // before them.
  editor->FilterSistemas("Unizona");
  p.Textos["EQcUnizona"] = "abc";
  try {
    editor->ModificaEquipo(p, 0);
    FAIL() << "se esperaba un error de conversión";
  } catch (const EConvertError& e) {
    EXPECT_EQ(std::string(e.what()), "El valor \"abc\" de EQcUnizona no es un número.");
  }
  EXPECT_THROW(editor->ModificaUTZ(p, zonas[1].get(), 0), EConvertError);
  EXPECT_EQ(editor->Equipos.GetNumEquipos(), 1);
  EXPECT_EQ(editor->RecintosTerminales.GetRecintoTerminales(0)->RecintoServido, zonas[0].get());

  PaginaSistemas agua = PaginaAgua();
  // The supply temperature is read as a whole number: "80,5" throws here, while "0,7" converts for
  // a float field. The failed modify leaves the original SIS_UNIZONA in place.
  agua.Textos["ETimpulsionMultiAgua"] = "80,5";
  editor->FilterSistemas("Unizona");
  EXPECT_THROW(editor->ModificaSistema(agua, 0), EConvertError);
  EXPECT_EQ(editor->Sistemas.GetNumSistemas(), 1);
  EXPECT_EQ(editor->Sistemas.GetSistema(0)->GetClase(), "SIS_UNIZONA");
}

TEST_F(EditorFixture, AirHandlingSystemsAreLinkedDetachedAndKeptOnModify) {
  const PaginaSistemas p = PaginaJoule("S");
  editor->CreateUTZ(p, zonas[0].get(), -1);
  editor->CreateUTZ(p, zonas[1].get(), -1);
  editor->CreateEquipo(p, -1);
  // Choosing an air-handling system that was never offered is refused.
  EXPECT_EQ(editor->CreaSistemaConUTA(p, false, 0), nullptr);
  EXPECT_EQ(editor->Sistemas.GetNumSistemas(), 0);

  // Passing true creates a new ventilation system named after the page ("S" gives "SVent"). It is
  // placed at index 0, ahead of the system it serves, and both count in Sistemas.
  sistema* s = editor->CreaSistemaConUTA(p, true, -1);
  ASSERT_NE(s, nullptr);
  ASSERT_EQ(editor->Sistemas.GetNumSistemas(), 2);
  auto* v = static_cast<sistema_ventilacion*>(editor->Sistemas.GetSistema(0));
  EXPECT_EQ(v->GetNombre(), "SVent");
  EXPECT_EQ(v->HumectadorExtraccion, 1);
  EXPECT_EQ(v->RendVentiladorExterior, 0.7f);
  EXPECT_EQ(v->TipoRecuperador, "Termico");
  EXPECT_EQ(v->GetNumUtes(), 2);
  EXPECT_EQ(s->GetSistemaVentilacion(), v);

  // A second system offered the existing unit.
  EXPECT_EQ(editor->ListSistemasVentilacion(), (std::vector<std::string>{"SVent"}));
  // Passing false with index 0 reuses the first offered ventilation system. The second system's
  // two zones add two more units, so the count goes from 2 to 4.
  sistema* otro = editor->CreaSistemaConUTA(p, false, 0);
  ASSERT_NE(otro, nullptr);
  EXPECT_EQ(v->GetNumUtes(), 4);

  // Modify keeps the air-handling system and its units per zone.
  editor->FilterSistemas("Unizona");
  // Modifying builds a replacement object in the same slot (index 1 of the full list). The
  // replacement reuses the same ventilation system without adding units.
  sistema* nuevo = editor->ModificaSistema(p, 0);
  ASSERT_NE(nuevo, nullptr);
  EXPECT_EQ(nuevo->GetSistemaVentilacion(), v);
  EXPECT_EQ(v->GetNumUtes(), 4);
  EXPECT_EQ(editor->Sistemas.IndexOfSistema(nuevo), 1);

  // Deleting the air-handling system detaches every system it served.
  editor->FilterSistemas("Ventilacion");
  // Removing the ventilation system clears every served system's link and empties the
  // Ventilaciones view. It also takes its units out of the zones.
  ASSERT_TRUE(editor->EliminaSistema(0));
  for (int i = 0; i < editor->Sistemas.GetNumSistemas(); ++i)
    EXPECT_EQ(editor->Sistemas.GetSistema(i)->GetSistemaVentilacion(), nullptr);
  EXPECT_EQ(editor->Ventilaciones.GetNumSistemas(), 0);
  // UpdateUtes refreshes the zone's unit list before it is read.
  zonas[0]->UpdateUtes();
  for (Modelo* u : zonas[0]->GetUtes()) EXPECT_NE(u->GetClase(), "Ventilacion");
}

TEST_F(EditorFixture, DeletingASystemRemovesItsAirHandlingUnits) {
  const PaginaSistemas p = PaginaJoule("S");
  editor->CreateUTZ(p, zonas[2].get(), -1);
  editor->CreateEquipo(p, -1);
  ASSERT_NE(editor->CreaSistemaConUTA(p, true, -1), nullptr);
  editor->FilterSistemas("Unizona");
  // Deleting the served system removes the air-handling units it had added. The remaining
  // ventilation system is left with 0 units, and zone 2 has no ventilation unit.
  ASSERT_TRUE(editor->EliminaSistema(0));
  EXPECT_EQ(editor->Sistemas.GetSistema(0)->GetNumUtes(), 0);
  EXPECT_EQ(zonas[2]->GetUteVentilacion(), nullptr);
  EXPECT_FALSE(editor->EliminaSistema(0));  // the view was emptied of it
}

// "Ventilacion" and an empty kind build no system, add nothing to Sistemas and register no
// identity in Gestor.
TEST_F(EditorFixture, PagesWithoutASystemKindBuildNothing) {
  PaginaSistemas p = PaginaJoule();
  p.Tipo = "Ventilacion";
  EXPECT_EQ(editor->CreaSistemaSinUTA(p), nullptr);
  EXPECT_EQ(editor->CreaSistemaConUTA(p, true, -1), nullptr);
  p.Tipo = "";
  EXPECT_EQ(editor->CreaSistemaSinUTA(p), nullptr);
  EXPECT_EQ(editor->Sistemas.GetNumSistemas(), 0);
  EXPECT_EQ(editor->Gestor.IsRegistered(1), false);
}

// The system sits in both filtered views and the full list. Only the owning list deletes it, and
// destroying it unlinks its units from the zone.
TEST_F(EditorFixture, TheEditorGoesFirstWithUnitsLinkedAndSystemsInBothViews) {
  const PaginaSistemas p = PaginaJoule();
  editor->CreateUTZ(p, zonas[0].get(), -1);
  editor->CreateEquipo(p, -1);
  ASSERT_NE(editor->CreaSistemaConUTA(p, true, -1), nullptr);
  editor->FilterSistemas("Unizona");
  editor->ListSistemasVentilacion();
  editor.reset();  // every system deleted once; the zones forget the units
  zonas[0]->UpdateUtes();
  EXPECT_TRUE(zonas[0]->GetUtes().empty());
}

TEST_F(EditorFixture, SummaryTreePerService) {
  // The separator is fixed to '.', so "0,9" typed on the page is printed as "0.90".
  ScopedDecimalSeparator punto('.');
  PaginaSistemas rc;
  rc.Tipo = "RendCte";
  rc.Textos = {{"ENombreSistema", "R"},           {"ENombreEquipoRendCte", "G"},
               {"CBBUnizonaRendCteCale", "GLP"},  {"EUnizonaRendCteCale", "0,9"},
               {"CBBUnizonaRendCteRefri", "GLP"}, {"EUnizonaRendCteRefri", "2,5"}};
  rc.Marcas = {{"CBUnizonaRendCteCale", true}, {"CBUnizonaRendCteRefri", true}};
  editor->CreateUTZ(rc, zonas[0].get(), -1);
  editor->CreateEquipo(rc, -1);
  editor->CreaSistemaSinUTA(rc);

  PaginaSistemas ed;
  ed.Tipo = "ExpDirecta";
  ed.Items["RGTipoEquipo"] = 0;
  ed.Textos = {{"ENombreSistema", "E"},       {"ENombreEquipoExpDirecta", "UE"},
               {"EQtExpDirectaEquipo", "12"}, {"EWrExpDirectaEquipo", "4"},
               {"EUTinterior", "UI"},         {"EQcExpDirecta", "1"},
               {"EQsrExpDirecta", "1"},       {"EQtrExpDirecta", "1"},
               {"EVIExpDirecta", "300"}};
  // The working lists are cleared so that the second system does not also take the first system's
  // unit and pieces.
  editor->RecintosTerminales.Clear();
  editor->Equipos.Clear();
  editor->CreateUTZ(ed, zonas[1].get(), -1);
  editor->CreateEquipo(ed, -1);
  editor->CreaSistemaSinUTA(ed);

  // Index 1 is heating, 2 is cooling and 3 is ventilation. Index 0 gives no children, and -1 gives
  // an empty node.
  const NodoResumen calor = editor->ArbolResumen(1);
  EXPECT_EQ(calor.Texto, "Calefaccion");
  ASSERT_EQ(calor.Hijos.size(), 1u);  // the cooling-only direct-expansion system is not listed
  EXPECT_EQ(calor.Hijos[0].Texto, "R");
  const NodoResumen& primero = calor.Hijos[0].Hijos.at(0);
  EXPECT_EQ(primero.Texto, "RCte-Calef - G GLP - Rend 0.90");
  const NodoResumen& segundo = primero.Hijos.at(0);  // a chain: the second under the first
  EXPECT_EQ(segundo.Texto, "RCte-Refrig - G GLP - Rend 2.50");
  ASSERT_EQ(segundo.Hijos.size(), 1u);
  EXPECT_EQ(segundo.Hijos[0].Texto, "Zona_Térmica_1 - RendCte");

  const NodoResumen frio = editor->ArbolResumen(2);
  ASSERT_EQ(frio.Hijos.size(), 2u);
  EXPECT_EQ(frio.Hijos[1].Texto, "E");
  // The three 1.00 values come from the page's capacity fields and 300 m3/h from EVIExpDirecta.
  EXPECT_EQ(frio.Hijos[1].Hijos.at(0).Hijos.at(0).Texto, "Zona_Térmica_2 -UI- 1.00/1.00/1.00 kW (300m3/h)");
  EXPECT_TRUE(editor->ArbolResumen(0).Hijos.empty());
  EXPECT_EQ(editor->ArbolResumen(3).Texto, "Ventilación");
  EXPECT_EQ(editor->ArbolResumen(-1).Texto, "");
}

// ReglasBotones maps a page kind and the counts of units, equipment and systems to button
// visibility. For ExpDirecta, creating needs at least one unit and one piece, and modifying also
// needs a system. BorrarUTZ is false in every case listed.
TEST(ReglasBotones, TheNineRulesInOrder) {
  struct Caso {
    const char* tipo;
    int utz, eq, sis;
    bool incluirUTZ, modificarUTZ, incluirEq, crear, modificar, crearUTA, recintos, toma, nuevo;
  };
  const Caso casos[] = {
      {"ExpDirecta", 0, 0, 0, true, false, true, false, false, true, true, true, true},
      {"ExpDirecta", 1, 1, 0, true, true, true, true, false, true, true, true, true},
      {"ExpDirecta", 1, 1, 2, true, true, true, true, true, true, true, true, true},
      {"Conductos", 1, 1, 0, true, true, false, true, false, true, true, true, true},
      {"RendCte", 0, 1, 0, true, false, false, false, false, true, true, true, true},
      {"Unizona", 0, 0, 0, false, false, false, true, false, true, true, true, false},
      {"ACS", 0, 1, 0, false, false, true, true, false, true, false, false, false},
      {"ACS", 0, 0, 1, false, false, true, false, true, true, false, false, false},
      {"Ventilacion", 1, 1, 1, true, true, true, false, false, false, true, false, true},
      {"Resumen", 0, 0, 0, false, false, false, false, false, false, false, false, false},
  };
  for (const Caso& c : casos) {
    const VisibilidadBotones v = ReglasBotones(c.tipo, c.utz, c.eq, c.sis);
    // The label joins the kind and the three counts, for example "ExpDirecta 110", to identify a
    // failing row.
    const std::string id =
        std::string(c.tipo) + " " + std::to_string(c.utz) + std::to_string(c.eq) + std::to_string(c.sis);
    EXPECT_EQ(v.IncluirUTZ, c.incluirUTZ) << id;
    EXPECT_EQ(v.ModificarUTZ, c.modificarUTZ) << id;
    EXPECT_EQ(v.IncluirEquipo, c.incluirEq) << id;
    EXPECT_EQ(v.CrearSistema, c.crear) << id;
    EXPECT_EQ(v.ModificarSistema, c.modificar) << id;
    EXPECT_EQ(v.CrearSistemaUTA, c.crearUTA) << id;
    EXPECT_EQ(v.Recintos, c.recintos) << id;
    EXPECT_EQ(v.TomaAireExterior, c.toma) << id;
    EXPECT_EQ(v.Nuevo, c.nuevo) << id;
    EXPECT_FALSE(v.BorrarUTZ);
  }
}

}  // namespace
