// The systems page's panels and records without a window: which groups each choice shows, the
// record a panel builds with its label, and the record written back into a panel.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/funbas/FunBas.h"
#include "core/platform/text/SysUtils.h"
#include "core/systems/PaginaEquipos.h"

namespace {

using Ajuste = std::function<void(EstadoEquipos&)>;

// The page as it opens, with the kind `item` chosen and the panels refreshed, then `ajuste`.
EstadoEquipos Pagina(int item, const Ajuste& ajuste = {}) {
  // The adjustment runs before the refresh, so the panels shown follow the choices it makes.
  EstadoEquipos e = EstadoInicial();
  e.Items["RGTipoServicio"] = item;
  if (ajuste) ajuste(e);
  RefreshEquipmentPanels(e);
  return e;
}

// Checks a radio button of an equipment panel, unchecking those beside it.
Ajuste Elige(std::vector<std::string> apagados, const std::string& boton) {
  // The names are captured by value, so the returned adjustment can be kept in tables after its
  // arguments are gone.
  return [apagados, boton](EstadoEquipos& e) {
    for (const std::string& b : apagados) e.Marcas[b] = false;
    e.Marcas[boton] = true;
  };
}
// Each list is one panel's radio group, so Elige unchecks the rest of that group: heating,
// cooling, then heating and cooling.
const std::vector<std::string> kCale = {"CBRadiadoresCale", "CBUnizonaElectricoCale", "CBUnizonaDescCale"};
const std::vector<std::string> kRefri = {"CBUnizonaDesRefri", "CBUnizonaRefri", "CBConductosRefri",
                                         "CBExpDirectaRefri"};
const std::vector<std::string> kCR = {"CBUnizonaCaleRefri",    "CBConductosCaleRefri",
                                      "CBExpDirectaCaleRefri", "CBUnizonaDesCaleRefri",
                                      "CBRadiadoresCaleRefri", "CBUnizonaElectricoCaleRefri"};

// Runs a and then b, so when both touch one control b's value wins.
Ajuste Y(Ajuste a, Ajuste b) {
  return [a, b](EstadoEquipos& e) {
    a(e);
    b(e);
  };
}
// Sets one choice control to an item number; -1 leaves nothing chosen.
Ajuste Item(const std::string& control, int item) {
  return [control, item](EstadoEquipos& e) { e.Items[control] = item; };
}
Ajuste Texto(const std::string& control, const std::string& texto) {
  return [control, texto](EstadoEquipos& e) { e.Textos[control] = texto; };
}
Ajuste Marca(const std::string& control, bool marcado) {
  return [control, marcado](EstadoEquipos& e) { e.Marcas[control] = marcado; };
}

// The controls among those the refresh decides that are shown.
std::vector<std::string> Mostrados(const EstadoEquipos& e) {
  // The result follows the order of ControlesOcultables(), so each expected list below is written
  // in that order.
  std::vector<std::string> nombres;
  for (const char* c : ControlesOcultables())
    if (e.Visible(c)) nombres.emplace_back(c);
  return nombres;
}

// A case gives a description for failures, the kind item, the choices to make before the refresh,
// and the controls expected visible.
struct CasoPanel {
  const char* Que;
  int Item;
  Ajuste Como;
  std::vector<std::string> Visibles;
};

// Each case lists the hideable controls shown after the refresh. Electric and biomass boilers show
// no fuel choice, a -1 generator leaves only label, area and panel, and no kind shows nothing.
TEST(PaginaEquipos, EachKindAndChoiceShowsItsOwnGroups) {
  const CasoPanel casos[] = {
      {"hot water, conventional boiler",
       3,
       {},
       {"PanelCalderaACS", "RGACSComb", "LACS", "EAcondSistemaACS", "PanelACS"}},
      {"hot water, heat pump with tank",
       3,
       Y(Item("RGACSTipo", 1), Item("RBExistenciaAcumuladorACS", 0)),
       {"PACSBCPot", "GBAcumulACS", "LACS", "EAcondSistemaACS", "PanelACS"}},
      {"hot water, electric boiler: no fuel",
       3,
       Item("RGACSTipo", 2),
       {"PanelCalderaACS", "LACS", "EAcondSistemaACS", "PanelACS"}},
      {"hot water, no generator chosen", 3, Item("RGACSTipo", -1), {"LACS", "EAcondSistemaACS", "PanelACS"}},
      {"mixed, biomass boiler: no fuel",
       4,
       Item("RGMixtoTipo", 2),
       {"PMixtoPot", "LACSCalef", "EAcondSistemaACSCalefac", "PanelMixto"}},
      {"mixed, condensing boiler with tank",
       4,
       Y(Item("RGMixtoTipo", 1), Item("RBExistenciaAcumuladorMixto", 0)),
       {"PMixtoPot", "RGMixtoComb", "GBAcumulMixto", "LACSCalef", "EAcondSistemaACSCalefac", "PanelMixto"}},
      {"mixed, heat pump",
       4,
       Item("RGMixtoTipo", 4),
       {"PMixtoPotBC", "LACSCalef", "EAcondSistemaACSCalefac", "PanelMixto"}},
      {"heating, radiators on a conventional boiler",
       2,
       {},
       {"RGRadTipoCale", "PRadiadoresPotCale", "RGRadCombCale", "LCale", "EAcondSistemaCalef", "PanelCale"}},
      {"heating, radiators on a heat pump",
       2,
       Item("RGRadTipoCale", 4),
       {"RGRadTipoCale", "PRadiaPotBCCale", "LCale", "EAcondSistemaCalef", "PanelCale"}},
      {"heating, electric radiators",
       2,
       Elige(kCale, "CBUnizonaElectricoCale"),
       {"PRadiadoresElecPotCale", "LCale", "EAcondSistemaCalef", "PanelCale"}},
      {"heating, known efficiency",
       2,
       Elige(kCale, "CBUnizonaDescCale"),
       {"PDescCale", "LCale", "EAcondSistemaCalef", "PanelCale"}},
      {"cooling, single zone", 1, {}, {"PfrioPotRefri", "LRefri", "EAcondSistemaRefrig", "PanelRefri"}},
      {"cooling, known efficiency",
       1,
       Elige(kRefri, "CBUnizonaDesRefri"),
       {"PDescRefri", "LRefri", "EAcondSistemaRefrig", "PanelRefri"}},
      {"heating and cooling, single-zone heat pump",
       0,
       {},
       {"RGTipoCaleRefri", "PBCAireAirePotCaleRefri", "LCalefRefrig", "EAcondSistemaCalefRefrig",
        "PanelCaleRefri"}},
      {"heating and cooling, ducted cooling only",
       0,
       Y(Elige(kCR, "CBConductosCaleRefri"), Item("RGTipoCaleRefri", 0)),
       {"RGTipoCaleRefri", "PSoloFrioAireAirePotCaleRefri", "LCalefRefrig", "EAcondSistemaCalefRefrig",
        "PanelCaleRefri"}},
      {"heating and cooling, known efficiency that only cools",
       0,
       Y(Elige(kCR, "CBUnizonaDesCaleRefri"), Marca("CBCalefMedio", false)),
       {"PDescCaleRefri", "ERefriRendCaleRefri", "CBRefriMedioTipoCombCaleRefri", "LCalefRefrig",
        "EAcondSistemaCalefRefrig", "PanelCaleRefri"}},
      {"heating and cooling, radiators on a biomass boiler",
       0,
       Y(Elige(kCR, "CBRadiadoresCaleRefri"), Item("RGRadTipoCaleRefri", 2)),
       {"RGRadTipoCaleRefri", "PRadiadoresPotCaleRefri", "LCalefRefrig", "EAcondSistemaCalefRefrig",
        "PanelCaleRefri"}},
      {"no kind chosen", -1, {}, {}},
  };
  for (const CasoPanel& k : casos) {
    EXPECT_EQ(Mostrados(Pagina(k.Item, k.Como)), k.Visibles) << k.Que;
  }
}

TEST(PaginaEquipos, TheRefreshSetsTheOtherAreasToZeroAndChoosesDefaultCarriers) {
  EstadoEquipos e = EstadoInicial();
  // Every area edit starts at "7", so the test can tell which edits the refresh zeroed.
  for (const TipoServicio& t : TiposServicio()) e.Textos[t.EditArea] = "7";
  e.Items["RGTipoServicio"] = 2;
  RefreshEquipmentPanels(e);
  EXPECT_EQ(e.Texto("EAcondSistemaCalef"), "7");
  for (const char* otra :
       {"EAcondSistemaACS", "EAcondSistemaRefrig", "EAcondSistemaACSCalefac", "EAcondSistemaCalefRefrig"})
    EXPECT_EQ(e.Texto(otra), "0") << otra;
  // A carrier is chosen by default only for the kind on show: heating gets item 1 while the
  // cooling box stays at -1.
  EXPECT_EQ(e.Item("CBCaleMedioTipoCombCale"), 1);     // "GasNatural"
  EXPECT_EQ(e.Item("CBRefriMedioTipoCombRefri"), -1);  // not this kind's
  e.Items["RGTipoServicio"] = 1;
  RefreshEquipmentPanels(e);
  EXPECT_EQ(e.Item("CBRefriMedioTipoCombRefri"), 0);  // "Electricidad"
  // A carrier chosen before the refresh is kept, while the empty cooling carrier of the same panel
  // is given item 0.
  e.Items["CBCaleMedioTipoCombCaleRefri"] = 5;
  e.Items["RGTipoServicio"] = 0;
  RefreshEquipmentPanels(e);
  EXPECT_EQ(e.Item("CBCaleMedioTipoCombCaleRefri"), 5) << "a chosen carrier stays";
  EXPECT_EQ(e.Item("CBRefriMedioTipoCombCaleRefri"), 0);
}

// Same shape as CasoPanel, but the expected result is the label the built record gets.
struct CasoRotulo {
  const char* Que;
  int Item;
  Ajuste Como;
  std::string Rotulo;
};

// Labels join the edits as typed: a power of "24,5" stays so. A missing fuel leaves two blanks,
// and cooling without a carrier ends in a blank. Radiators start with the count typed, 3. When a
// known-efficiency panel has neither box checked, or no generator is chosen, the label is empty.
TEST(PaginaEquipos, LabelsJoinTheEditsAsTyped) {
  ScopedDecimalSeparator coma(',');
  const CasoRotulo casos[] = {
      {"hot-water conventional boiler, panel defaults", 3, {}, "1 Caldera conven.24 kW Gasoleo 90%"},
      {"hot-water heat pump", 3, Item("RGACSTipo", 1), "1 BC aire-agua 1/1 kW"},
      {"hot-water electric boiler", 3, Item("RGACSTipo", 2), "1 Caldera eléctr.24 kW 90%"},
      {"boiler without fuel: two blanks", 3, Item("RGACSComb", -1), "1 Caldera conven.24 kW  90%"},
      {"no generator chosen: no label", 3, Item("RGACSTipo", -1), ""},
      {"a power typed 24,5 stays so", 3, Texto("EditQcalorNACS", "24,5"),
       "1 Caldera conven.24,5 kW Gasoleo 90%"},
      {"mixed biomass boiler: no fuel", 4, Item("RGMixtoTipo", 2), "1 Cal biomasa 24 kW 90%"},
      {"mixed conventional boiler", 4, {}, "1 Cal.conven. 24 kW Gasoleo 90%"},
      {"mixed heat pump", 4, Item("RGMixtoTipo", 4), "1 BC aire-agua 1/1 kW"},
      {"mixed electric boiler", 4, Item("RGMixtoTipo", 5), "1 Cal.eléctr. 24 kW 90%"},
      {"radiators on a conventional boiler", 2, Texto("ENEquiposCale", "3"),
       "3 Cal.conven.24 kW Gasoleo 90%"},
      {"radiators on a low-temperature boiler", 2, Item("RGRadTipoCale", 0),
       "1 Cal.baja.temp.24 kW Gasoleo 90%"},
      {"radiators on a heat pump", 2, Item("RGRadTipoCale", 4), "1 BC aire-agua1/1 kW"},
      {"electric radiators", 2, Elige(kCale, "CBUnizonaElectricoCale"), "1 Resist.eléctr.1 kW"},
      {"known-efficiency heating without carrier", 2,
       Y(Elige(kCale, "CBUnizonaDescCale"), Item("CBCaleMedioTipoCombCale", -1)), "1 Rend.Cte Calor 0,9 1"},
      {"known-efficiency cooling without carrier", 1,
       Y(Elige(kRefri, "CBUnizonaDesRefri"), Item("CBRefriMedioTipoCombRefri", -1)), "1 Rend.Cte Frio 2,5 "},
      {"known-efficiency cooling on electricity", 1, Elige(kRefri, "CBUnizonaDesRefri"),
       "1 Rend.Cte Frio 2,5 Electricidad"},
      {"single-zone cooling", 1, {}, "1 Unizona. Solo Frio 1/1/1 kW"},
      {"ducted cooling", 1, Elige(kRefri, "CBConductosRefri"), "1 Conductos. Solo Frio 1/1/1 kW"},
      {"direct-expansion cooling", 1, Elige(kRefri, "CBExpDirectaRefri"),
       "1 Exp.Directa. Solo Frio 1/1/1 kW"},
      {"single-zone heat pump", 0, {}, "1 Unizona. Bomba Calor 1/1/1/1/1 kW"},
      {"single-zone cooling only", 0, Item("RGTipoCaleRefri", 0), "1 Unizona. Solo Frio 1/1/1 kW"},
      {"ducted heat pump", 0, Elige(kCR, "CBConductosCaleRefri"), "1 Conductos. Bomba Calor 1/1/1/1/1 kW"},
      {"direct-expansion cooling only", 0, Y(Elige(kCR, "CBExpDirectaCaleRefri"), Item("RGTipoCaleRefri", 0)),
       "1 Exp.Directa. Solo Frio 1/1/1 kW"},
      {"known efficiency heating and cooling", 0, Elige(kCR, "CBUnizonaDesCaleRefri"),
       "1 Rend.Cte Frio/Calor 2,5/0,9"},
      {"known efficiency heating only", 0,
       Y(Elige(kCR, "CBUnizonaDesCaleRefri"), Marca("CBRefrigMedio", false)),
       "1 Rend.Cte Calor 0,9 GasNatural"},
      {"known efficiency neither: no label", 0,
       Y(Elige(kCR, "CBUnizonaDesCaleRefri"), Y(Marca("CBRefrigMedio", false), Marca("CBCalefMedio", false))),
       ""},
      {"radiators of the heating-and-cooling panel", 0, Elige(kCR, "CBRadiadoresCaleRefri"),
       "1 Cal.conven.24 kW Gasoleo 90%"},
      {"electric radiators of the heating-and-cooling panel", 0, Elige(kCR, "CBUnizonaElectricoCaleRefri"),
       "1 Resist.eléctr.1/1 kW"},
  };
  // The choices are made after the panels were shown (a refresh would choose a carrier).
  for (const CasoRotulo& k : casos) {
    EstadoEquipos e = Pagina(k.Item);
    if (k.Como) k.Como(e);
    // Only the label is compared; the rest of the record is left to the tests below.
    EXPECT_EQ(BuildInstalacionesFromForm(e).NombreEquipo, k.Rotulo) << k.Que;
  }
}

TEST(PaginaEquipos, RecordsTakeThePagesDefaultsNotTheBuildings) {
  ScopedDecimalSeparator coma(',');
  // Hot water without storage: the tank members keep the page's defaults whatever the edits hold.
  const Instalaciones sin = BuildInstalacionesFromForm(Pagina(3, Texto("EditVolAcumACS", "5000")));
  EXPECT_EQ(sin.ACS, "Si");
  EXPECT_EQ(sin.Acumulador, "No");
  EXPECT_EQ(sin.VolAcumulador, 300.0f);
  EXPECT_EQ(sin.UAAcumulador, 1.0f);
  EXPECT_EQ(sin.TempConsignaBaja, 60.0f);
  EXPECT_EQ(sin.TempConsignaAlta, 70.0f);
  EXPECT_EQ(sin.TipoACS, "Convencional");
  EXPECT_EQ(sin.CombustibleACS, "Gasoleo");
  EXPECT_EQ(sin.PotCalorNACS, 24.0f);
  EXPECT_EQ(sin.CalorACS, 1.0f) << "hidden groups are read too";
  EXPECT_EQ(sin.RendRefrigeracion, 2.5f);
  EXPECT_EQ(sin.CombustibleRendCteCalef, "1");
  EXPECT_EQ(sin.Mixto, "No");
  // With storage the tank edits are read.
  const Instalaciones con = BuildInstalacionesFromForm(
      Pagina(3, Y(Item("RBExistenciaAcumuladorACS", 0), Texto("EditTaACS", "75"))));
  EXPECT_EQ(con.Acumulador, "Si");
  EXPECT_EQ(con.VolAcumulador, 100.0f);
  EXPECT_EQ(con.TempConsignaAlta, 75.0f);
  // A mixed record holds the supply temperatures typed; a count is cut to an integer.
  const Instalaciones mixta = BuildInstalacionesFromForm(Pagina(
      4, Y(Y(Texto("EditTimpACS", "75"), Texto("EditTimpCalef", "45")), Texto("ENEquiposMixto", "2,7"))));
  EXPECT_EQ(mixta.Mixto, "Si");
  EXPECT_EQ(mixta.TempImpulsionACS, 75.0f);
  EXPECT_EQ(mixta.TempImpulsionCalefaccion, 45.0f);
  EXPECT_EQ(mixta.NumEquiposMixto, 2);
  EXPECT_EQ(mixta.NumEquiposACS, 0);
  // Known efficiency on the heating-and-cooling panel with neither box.
  const Instalaciones ninguna = BuildInstalacionesFromForm(
      Pagina(0, Y(Elige(kCR, "CBUnizonaDesCaleRefri"),
                  Y(Marca("CBRefrigMedio", false), Marca("CBCalefMedio", false)))));
  EXPECT_EQ(ninguna.Unizona, "Si");
  EXPECT_EQ(ninguna.RendCte, "No");
  EXPECT_EQ(ninguna.NombreEquipo, "");
  // Flags and kind texts of the compression kinds.
  const Instalaciones conductos = BuildInstalacionesFromForm(Pagina(0, Elige(kCR, "CBConductosCaleRefri")));
  EXPECT_EQ(conductos.Conductos, "Si");
  EXPECT_EQ(conductos.ConductosTipo, "1");
  EXPECT_EQ(conductos.Unizona, "No");
  const Instalaciones directa = BuildInstalacionesFromForm(Pagina(1, Elige(kRefri, "CBExpDirectaRefri")));
  EXPECT_EQ(directa.ExpDirecta, "Si");
  EXPECT_EQ(directa.ExpDirectaTipo, "0");
  // No kind chosen: the defaults alone.
  EXPECT_EQ(BuildInstalacionesFromForm(Pagina(-1)), InstalacionesDePagina());
}

// Every kind and equipment kind: build, show into a page that opened afresh, build again.
TEST(PaginaEquipos, ShowThenBuildGivesTheSameRecordForEveryKind) {
  // Each record is built, shown into a page opened with the defaults, refreshed and built again.
  // Everything except the label must come back equal.
  ScopedDecimalSeparator coma(',');
  const CasoRotulo casos[] = {
      {"hot-water boiler with tank", 3,
       Y(Item("RBExistenciaAcumuladorACS", 0), Y(Texto("EditUAACS", "1,37"), Item("RGACSComb", 5))), ""},
      {"hot-water heat pump", 3, Y(Item("RGACSTipo", 1), Texto("EditCalorACS", "3,5")), ""},
      {"hot-water electric boiler", 3, Item("RGACSTipo", 2), ""},
      {"mixed condensing boiler with tank", 4,
       Y(Item("RGMixtoTipo", 1), Y(Item("RBExistenciaAcumuladorMixto", 0), Item("RGMixtoComb", 3))), ""},
      {"mixed heat pump", 4, Item("RGMixtoTipo", 4), ""},
      {"radiators on a biomass boiler", 2, Y(Item("RGRadTipoCale", 2), Texto("ENEquiposCale", "4")), ""},
      {"electric radiators", 2,
       Y(Elige(kCale, "CBUnizonaElectricoCale"), Texto("EditWeRadiadElecCale", "1,5")), ""},
      {"known-efficiency heating", 2,
       Y(Elige(kCale, "CBUnizonaDescCale"), Item("CBCaleMedioTipoCombCale", 6)), ""},
      {"known-efficiency cooling", 1, Elige(kRefri, "CBUnizonaDesRefri"), ""},
      {"single-zone cooling", 1, Texto("EditQSRefSFRefri", "0,8"), ""},
      {"ducted cooling", 1, Elige(kRefri, "CBConductosRefri"), ""},
      {"direct-expansion cooling", 1, Elige(kRefri, "CBExpDirectaRefri"), ""},
      {"single-zone heat pump", 0, Texto("EditQCCalBC", "6,25"), ""},
      {"single-zone cooling only", 0, Item("RGTipoCaleRefri", 0), ""},
      {"ducted cooling only", 0, Y(Elige(kCR, "CBConductosCaleRefri"), Item("RGTipoCaleRefri", 0)), ""},
      {"direct-expansion heat pump", 0, Elige(kCR, "CBExpDirectaCaleRefri"), ""},
      {"known efficiency, both", 0, Elige(kCR, "CBUnizonaDesCaleRefri"), ""},
      {"known efficiency, cooling only", 0,
       Y(Elige(kCR, "CBUnizonaDesCaleRefri"), Marca("CBCalefMedio", false)), ""},
      {"radiators on a heat pump", 0, Y(Elige(kCR, "CBRadiadoresCaleRefri"), Item("RGRadTipoCaleRefri", 4)),
       ""},
      {"electric radiators of the heating-and-cooling panel", 0, Elige(kCR, "CBUnizonaElectricoCaleRefri"),
       ""},
  };
  for (const CasoRotulo& k : casos) {
    const Instalaciones primero = BuildInstalacionesFromForm(Pagina(k.Item, k.Como));
    // A page that shows another kind of the same service kind, so that every choice must move.
    EstadoEquipos otra = Pagina(k.Item);
    ShowInstalaciones(primero, TipoDeItem(k.Item)->Tipo, otra);
    // The refresh after showing updates visibility and carriers to match the shown choices before
    // the record is read.
    RefreshEquipmentPanels(otra);
    Instalaciones segundo = BuildInstalacionesFromForm(otra);
    // The label can differ in its text because shown numbers may carry the field's decimals, for
    // example "24,00" instead of "24", so only its emptiness is compared.
    EXPECT_EQ(segundo.NombreEquipo.empty(), primero.NombreEquipo.empty()) << k.Que;
    // Copying the label across lets the whole records be compared with operator==.
    segundo.NombreEquipo = primero.NombreEquipo;
    EXPECT_EQ(segundo, primero) << k.Que;
  }
}

// A value is shown with its field's decimals when they show it as it is, and otherwise with as
// many digits as it needs: a field of no decimals showed a boiler's 95,5 % as "96" and a fraction
// 0,955 written for a percentage as "1", while the messages about the record cite "0,955 %".
TEST(PaginaEquipos, AValueIsShownWithTheDecimalsItNeeds) {
  // The field's decimals are used when they read back as the exact float. Otherwise as many digits
  // as needed are written: 95,5 with no decimals is "95,5", and 1/3 needs "0,33333334". A tiny
  // value takes exponent form.
  ScopedDecimalSeparator coma(',');
  struct Caso {
    float Valor;
    int Decimales;
    const char* Texto;
  };
  const Caso casos[] = {
      {92, 0, "92"},        {95.5f, 0, "95,5"},       {0.955f, 0, "0,955"},        {104.75f, 0, "104,75"},
      {0, 0, "0"},          {24, 2, "24,00"},         {1.25f, 2, "1,25"},          {28.437f, 2, "28,437"},
      {0.5f, 2, "0,50"},    {1.5e-30f, 2, "1,5E-30"}, {123456, 0, "123456"},       {-3.5f, 0, "-3,5"},
      {2.755f, 2, "2,755"}, {0.9f, 2, "0,90"},        {1.0f / 3, 2, "0,33333334"},
  };
  for (const Caso& c : casos) {
    const std::string texto = TextoDeValor(c.Valor, c.Decimales);
    EXPECT_EQ(texto, c.Texto) << c.Valor;
    // Every text must parse back to the very same float, so nothing is lost between record and
    // edit.
    EXPECT_EQ(TFunBas::ParseReal(texto), c.Valor) << texto << " reads back as another value";
  }
  // Through the page: the record's value in its edit, and read back as it is.
  Instalaciones r = InstalacionesDePagina();
  r.Mixto = "Si";
  r.TipoCaldera = "Condensacion";
  r.RendNMixto = 0.955f;
  r.PotCalorNMixto = 28.437f;
  r.NumEquiposMixto = 1;
  // Kind 4 is the mixed kind. An efficiency of 0,955 is shown as written and read back unchanged,
  // and the power keeps its three decimals.
  EstadoEquipos e = Pagina(4);
  ShowInstalaciones(r, "ACS+Calefaccion", e);
  EXPECT_EQ(e.Texto("EditRendMixto"), "0,955");
  EXPECT_EQ(e.Texto("EditQcalorMixto"), "28,437");
  EXPECT_EQ(BuildInstalacionesFromForm(e).RendNMixto, 0.955f);
}

TEST(PaginaEquipos, ShowingWritesTheDecimalsOfEachMemberAndLeavesUnknownTextsAlone) {
  ScopedDecimalSeparator coma(',');
  Instalaciones r = InstalacionesDePagina();
  r.ACS = "Si";
  r.PotCalorNACS = 24;
  r.RendNACS = 91.6f;
  r.Acumulador = "Si";
  r.VolAcumulador = 150;
  r.UAAcumulador = 1.25f;
  r.NumEquiposACS = 2;
  // An unknown generator text leaves the radio at its earlier choice, while a known fuel text
  // selects its item.
  r.TipoACS = "Solar";          // no item has this text
  r.CombustibleACS = "Carbon";  // item 4
  // The page starts on heat pump, item 1, so an unchanged choice can be told apart from one that
  // was reset.
  EstadoEquipos e = Pagina(3, Item("RGACSTipo", 1));
  ShowInstalaciones(r, "ACS", e);
  EXPECT_EQ(e.Texto("EditQcalorNACS"), "24,00");
  EXPECT_EQ(e.Texto("EditRendNACS"), "91,6");  // the field's no decimals would show another value
  EXPECT_EQ(e.Texto("EditVolAcumACS"), "150");
  EXPECT_EQ(e.Texto("EditUAACS"), "1,25");
  EXPECT_EQ(e.Texto("ENEquiposACS"), "2");
  EXPECT_EQ(e.Item("RGACSTipo"), 1) << "an unknown kind leaves the choice";
  EXPECT_EQ(e.Item("RGACSComb"), 4);
  // Item 0 is the "storage present" choice, set because the record has Acumulador "Si".
  EXPECT_EQ(e.Item("RBExistenciaAcumuladorACS"), 0);
  // The label a round trip composes shows the numbers as written.
  e.Items["RGACSTipo"] = 0;
  EXPECT_EQ(BuildInstalacionesFromForm(e).NombreEquipo, "2 Caldera conven.24,00 kW Carbon 91,6%");

  // A mixed record shows its supply temperatures, and building it again keeps them.
  Instalaciones m = InstalacionesDePagina();
  m.Mixto = "Si";
  m.TempImpulsionCalefaccion = 55;
  EstadoEquipos mixta = Pagina(4);
  ShowInstalaciones(m, "ACS+Calefaccion", mixta);
  // The supply temperature left untouched in the record shows as 60, and the 55 that was set
  // survives a rebuild.
  EXPECT_EQ(mixta.Texto("EditTimpACS"), "60");
  EXPECT_EQ(mixta.Texto("EditTimpCalef"), "55");
  EXPECT_EQ(BuildInstalacionesFromForm(mixta).TempImpulsionCalefaccion, 55.0f);

  // A kind text of no kind, and a ducted kind that is no integer text, change nothing.
  const EstadoEquipos antes = Pagina(1);
  EstadoEquipos despues = antes;
  ShowInstalaciones(r, "Solar", despues);
  EXPECT_EQ(despues, antes);
  Instalaciones raro = InstalacionesDePagina();
  raro.Conductos = "Si";
  raro.ConductosTipo = "x";
  raro.NumEquiposRefrigeracion = 1;
  // A ducted kind of "x" changes no choice. Only the count is written, and it is also recorded in
  // Mostrados as the value shown.
  ShowInstalaciones(raro, "Refrigeracion", despues);
  // Only its count is written (the 1 the edit held), now remembered as the value shown.
  EXPECT_EQ(despues.Mostrados.at("ENEquiposRefri").Texto, "1");
  despues.Mostrados.erase("ENEquiposRefri");
  EXPECT_EQ(despues, antes);
  raro.ConductosTipo = "1";  // a heat pump cannot be shown on the cooling panel
  ShowInstalaciones(raro, "Refrigeracion", despues);
  // Only the marks are compared here, since the count is written again.
  EXPECT_EQ(despues.Marcas, antes.Marcas);

  // Known-efficiency heating with carrier "1", which the calculation books to no energy, shows no
  // carrier (not the one the box showed before, nor the default after a refresh), and the record
  // read back keeps "1".
  Instalaciones rc = InstalacionesDePagina();
  // The chained assignment sets all three flags to "Si", giving single-zone constant-efficiency
  // heating.
  rc.Unizona = rc.RendCte = rc.RendCteCalefaccion = "Si";
  // A carrier is chosen first, to show that showing the record clears it to -1 instead of leaving
  // it.
  EstadoEquipos cale = Pagina(2, Item("CBCaleMedioTipoCombCale", 3));
  ShowInstalaciones(rc, "Calefaccion", cale);
  EXPECT_TRUE(cale.Marcado("CBUnizonaDescCale"));
  EXPECT_FALSE(cale.Marcado("CBRadiadoresCale"));
  EXPECT_EQ(cale.Item("CBCaleMedioTipoCombCale"), -1);
  // The refresh shows the known-efficiency group but does not fill in the cleared carrier.
  RefreshEquipmentPanels(cale);
  EXPECT_TRUE(cale.Visible("PDescCale"));
  EXPECT_EQ(cale.Item("CBCaleMedioTipoCombCale"), -1);
  EXPECT_EQ(BuildInstalacionesFromForm(cale).CombustibleRendCteCalef, "1");
  // A new choice of kind offers the default carrier again.
  EligeTipoServicio(cale);
  EXPECT_EQ(cale.Item("CBCaleMedioTipoCombCale"), 1);
}

}  // namespace
