// The systems page's entry checks, hot-water data, tree and editing checks without a window.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/engine/calculo.h"
#include "core/model/Edificio.h"
#include "core/model/ModosTrabajo.h"
#include "core/model/Recinto.h"
#include "core/model/SistemaResidencial.h"
#include "core/platform/Dialogs.h"
#include "core/platform/text/SysUtils.h"
#include "core/systems/PaginaEquipos.h"

namespace {

// These texts are compared whole with what the page shows, so any change to their wording breaks
// the area tests; the three differ only in the service they name.
const char* const kACS =
    "Se ha definido mayor superficie acondicionada en ACS que la habitable. No se construye el sistema, "
    "modificar "
    "dicho valor.";
const char* const kCalef =
    "Se ha definido mayor superficie acondicionada en calefacción que la habitable. No se construye el "
    "sistema, "
    "modificar dicho valor.";
const char* const kRefrig =
    "Se ha definido mayor superficie acondicionada en refrigeración que la habitable. No se construye el "
    "sistema, "
    "modificar dicho valor.";

// Keeps the texts in the order they were shown, duplicates included, so tests can expect the same
// message twice.
std::vector<std::string> Textos(const ScopedMessageRecorder& r) {
  std::vector<std::string> t;
  for (const ShownMessage& m : r.Messages()) t.push_back(m.text);
  return t;
}

// A building of one zone of 100 m2 with its calculation object (no tables).
struct Vivienda {
  // modos is declared before edificio, so it is built first and destroyed last; the calculation
  // object receives its address.
  ModosTrabajo modos;
  Edificio edificio;
  explicit Vivienda(const std::string& tipologia = "0") {
    // The pointer from new is not kept here; the hot-water test later reaches the calculation
    // through edificio.GetCalculo().
    new calculo(&edificio, &modos);
    // General data are changed by copy, edit and write back through the get/set pair; the same
    // pattern recurs in the tests below.
    DatosGenerales g = edificio.GetDatosGenerales();
    g.Tipologia = tipologia;
    edificio.SetDatosGenerales(g);
  }
  // a, c and r are the hot-water, heating and cooling areas, as TotalesAreas confirms. Each record
  // is a copy of the page defaults named E1, E2 and so on; zero records gives a service with no
  // records.
  void Servicio(const std::string& tipo, float a, float c, float r, int registros = 1) {
    // The service is allocated with new and handed to the building through AddSistemaResidencial.
    auto* s = new SistemaResidencial("S", a, c, r, tipo);
    for (int i = 0; i < registros; ++i) {
      Instalaciones equipo = InstalacionesDePagina();
      equipo.NombreEquipo = "E" + std::to_string(i + 1);
      s->AddInstalaciones(equipo);
    }
    edificio.AddSistemaResidencial(s);
  }
};

TEST(PaginaEquipos, EntryChecksReplaceWrongTextsAndStoreTheSolarShare) {
  // The comma is the decimal separator while this object lives, which is why every expected text
  // below uses commas.
  ScopedDecimalSeparator coma(',');
  Vivienda v;
  struct Caso {
    const char* Edit;
    const char* Tecleado;
    const char* Queda;
    const char* Titulo;  // "" = no message
  };
  // Examples from the table: "63.25" is read and rewritten as "63,25", "2,6" in a count is rounded
  // to 3, and a heating total of 100,05 passes on the 100 m2 floor while 100,2 is reset to the
  // floor.
  const Caso casos[] = {
      {"Editf", "70,5", "70,5", ""},  // a share typed with decimals is kept
      {"Editf", "63.25", "63,25", ""},
      {"Editf", "85", "85", ""},
      {"Editf", "abc", "50", "Se espera un nº entero y no letras"},
      {"EditQcalorRadiadElecCale", "0,05", "2,00", "Valor fuera de límites"},
      {"EditQcalorRadiadElecCale", "0.5", "0,5", ""},
      {"EditRendNACS", "79", "90,00", "Valor fuera de límites"},
      {"EditTaCale", "85", "85", ""},
      {"EditTaCale", "72,5", "72,5", ""},
      {"EditTimpCalef", "96", "80", "Valor fuera de límites"},
      {"ENEquiposCaleRefri", "0", "1", "Valor fuera de límites"},
      {"ENEquiposCaleRefri", "2,6", "3", "Se espera un nº entero y no un nº real"},  // a count: rounded
      {"ERefriRendCaleRefri", "6", "6", ""},
      {"ESAcondConEquiposC", "100,05", "100,05", ""},
      {"ESAcondConEquiposC", "100,2", "100,0", "Valor incorrecto"},
      {"ESAcondConEquiposR", "-1", "0,00", "Valor fuera de límites"},
      {"ESAcondConEquiposACS", "500", "500", ""},  // never limited
  };
  for (const Caso& k : casos) {
    // Each row starts from the initial state, so a correction made in one row cannot reach the
    // next.
    EstadoEquipos e = EstadoInicial();
    e.Textos["Editf"] = "0";
    // Both totals start at zero so that only the typed edit can exceed the 100 m2 floor.
    e.Textos["ESAcondConEquiposC"] = e.Textos["ESAcondConEquiposR"] = "0,00";
    e.Textos[k.Edit] = k.Tecleado;
    ScopedMessageRecorder mensajes;
    CompruebaEntradas(e, v.edificio);
    EXPECT_EQ(e.Texto(k.Edit), k.Queda) << k.Edit << " " << k.Tecleado;
    // An empty title means no message is expected; otherwise exactly one message with that caption
    // is expected.
    if (*k.Titulo == '\0') {
      EXPECT_TRUE(mensajes.Messages().empty()) << k.Edit << " " << k.Tecleado;
    } else {
      ASSERT_EQ(mensajes.Messages().size(), 1u) << k.Edit << " " << k.Tecleado;
      EXPECT_EQ(mensajes.Messages()[0].caption, k.Titulo) << k.Edit;
    }
    // Only the solar share is written into the building, and it equals the text left in the edit,
    // so "abc" stores 50.
    if (std::string(k.Edit) == "Editf") {
      EXPECT_EQ(v.edificio.GetDatosGenerales().AporteSolar, StrToFloat(k.Queda)) << k.Tecleado;
    }
  }
  // The limit's message and several wrong edits in one run, one message each, in table order.
  EstadoEquipos e = EstadoInicial();
  // Of the four edits set here, the cooling total of "0" raises nothing. Three messages are
  // expected, in table order rather than the order they are set: the power limit, the letters,
  // then the area.
  e.Textos["Editf"] = "0";
  e.Textos["ESAcondConEquiposC"] = "100,2";
  e.Textos["ESAcondConEquiposR"] = "0";
  e.Textos["EditWeCalBC"] = "x";
  e.Textos["EditQcalorNACS"] = "0";
  ScopedMessageRecorder mensajes;
  CompruebaEntradas(e, v.edificio);
  ASSERT_EQ(mensajes.Messages().size(), 3u);
  EXPECT_EQ(mensajes.Messages()[0].text,
            "El valor debe estar entre 1,00 y 99999,00 kW. Se toma un valor de 24,00 kW.");
  EXPECT_EQ(mensajes.Messages()[1].caption, "Se espera un nº real y no letras");
  EXPECT_EQ(mensajes.Messages()[2].text,
            "No puede ser mayor que la superficie total acondicionada. Se pone dicho valor máximo.");
}

// A project's values outside the page's typing ranges (a 0,5 kW heater, a condensing boiler's
// 104,5 %, a solar share of 63,5 %), shown with the decimals they need, are neither checked nor
// rounded while their edits show them untouched; a typed text is checked and read as typed.
TEST(PaginaEquipos, EditsStillShowingTheProjectsValuesAreNeitherCheckedNorRounded) {
  ScopedDecimalSeparator coma(',');
  Vivienda v;
  DatosGenerales g = v.edificio.GetDatosGenerales();
  g.AporteSolar = 63.5f;
  v.edificio.SetDatosGenerales(g);
  // The record holds values outside the page's typing ranges and goes through the same show
  // sequence the page uses: panels, hot-water data, totals, then the record.
  Instalaciones r = InstalacionesDePagina();
  r.ACS = "Si";
  r.PotCalorNACS = 0.5f;
  r.RendNACS = 104.5f;
  r.CalorACS = 2.345f;
  r.NumEquiposACS = 1;
  EstadoEquipos e = EstadoInicial();
  // Kind 3 is the hot-water kind, as the area and name tests show.
  e.Items["RGTipoServicio"] = 3;
  RefreshEquipmentPanels(e);
  MuestraDatosACS(v.edificio, e);
  MuestraTotales(v.edificio, e);
  ShowInstalaciones(r, "ACS", e);
  EXPECT_EQ(e.Texto("Editf"), "63,5");          // the share with its decimals
  EXPECT_EQ(e.Texto("EditRendNACS"), "104,5");  // not "105", which is another efficiency
  {
    ScopedMessageRecorder mensajes;
    CompruebaEntradas(e, v.edificio);
    // Edits that still show the project's values raise no message.
    EXPECT_EQ(Textos(mensajes), std::vector<std::string>{});
  }
  // The share stays at 63,5 instead of being rounded to a whole number.
  EXPECT_EQ(v.edificio.GetDatosGenerales().AporteSolar, 63.5f);
  Instalaciones leido = BuildInstalacionesFromForm(e);
  EXPECT_EQ(leido.PotCalorNACS, 0.5f);
  EXPECT_EQ(leido.RendNACS, 104.5f);
  EXPECT_EQ(leido.CalorACS, 2.345f);

  struct Tecleo {
    const char* Edit;
    const char* Texto;
    const char* Queda;  // the text after the check
    int Mensajes;
  };
  const Tecleo tecleos[] = {
      {"Editf", "64", "64", 0},                   // the text shown typed again is no change...
      {"Editf", "65", "65", 0},                   // ...another is stored
      {"EditQcalorNACS", "28,437", "28,437", 0},  // read as typed, not as shown
      {"EditRendNACS", "104,6", "90,00", 1},      // typed beyond the page's range: checked
  };
  // The rows run in sequence on one state, so each row sees the edits the earlier rows left, and
  // the last share typed, 65, ends up stored.
  for (const Tecleo& t : tecleos) {
    e.Textos[t.Edit] = t.Texto;
    ScopedMessageRecorder mensajes;
    CompruebaEntradas(e, v.edificio);
    EXPECT_EQ(e.Texto(t.Edit), t.Queda) << t.Edit << " " << t.Texto;
    EXPECT_EQ(static_cast<int>(mensajes.Messages().size()), t.Mensajes) << t.Edit << " " << t.Texto;
  }
  EXPECT_EQ(v.edificio.GetDatosGenerales().AporteSolar, 65.0f);
  // The power typed is read as 28,437, not rounded to the field's two decimals. The efficiency is
  // the 90 the check put back, and the untouched 2,345 survives.
  leido = BuildInstalacionesFromForm(e);
  EXPECT_EQ(leido.PotCalorNACS, 28.437f);
  EXPECT_EQ(leido.RendNACS, 90.0f);
  EXPECT_EQ(leido.CalorACS, 2.345f);
}

// The hot-water demand shown depends on the typology, 90 for "0" and 66 for "1". The share is
// shown without decimals and the water-network temperature with one, 12,34 becoming "12,3".
TEST(PaginaEquipos, HotWaterDataFollowTheBuilding) {
  ScopedDecimalSeparator coma(',');
  struct Caso {
    const char* Tipologia;
    const char* Demanda;
  };
  for (const Caso& k : {Caso{"0", "90"}, Caso{"1", "66"}}) {
    Vivienda v(k.Tipologia);
    DatosGenerales g = v.edificio.GetDatosGenerales();
    g.AporteSolar = 35;
    v.edificio.SetDatosGenerales(g);
    DatosClimaticos clima = v.edificio.GetDatosClimaticos();
    // TempAguaRedMedia() returns a reference, so the temperature is assigned through it.
    clima.TempAguaRedMedia() = 12.34f;
    v.edificio.SetDatosClimaticos(clima);
    // A default-constructed state is used here instead of EstadoInicial(), because only the
    // hot-water data are written.
    EstadoEquipos e;
    MuestraDatosACS(v.edificio, e);
    EXPECT_EQ(e.Texto("EditConsumoACS"), k.Demanda) << k.Tipologia;
    EXPECT_EQ(e.Texto("Editf"), "35");
    EXPECT_EQ(e.Texto("EditTred"), "12,3");
    EXPECT_EQ(e.Texto("EditASolar"),
              FloatToStrF(v.edificio.GetCalculo()->CalcContribucionSolarMinima(), ffFixed, 5, 0));
  }
}

// Zero areas show as "--". The values match rounding to five significant digits before two
// decimals are written: 1234,567 becomes 1234,60 and 12345,67 becomes 12346,00.
TEST(PaginaEquipos, TreeTextsTotalsAndPositions) {
  ScopedDecimalSeparator coma(',');
  struct Caso {
    float A, C, R;
    const char* Texto;
  };
  const Caso casos[] = {
      {90, 90, 0, "Caldera 90,00/90,00/--"},       {0, 0, 0, "Caldera --/--/--"},
      {0, 0, 12.5f, "Caldera --/--/12,50"},        {1234.567f, 0, 0, "Caldera 1234,60/--/--"},
      {12345.67f, 0, 0, "Caldera 12346,00/--/--"},
  };
  for (const Caso& k : casos) {
    EXPECT_EQ(TextoServicio(SistemaResidencial("Caldera", k.A, k.C, k.R, "ACS")), k.Texto);
  }

  Vivienda v;
  EXPECT_EQ(NodosSistemas(v.edificio).size(), 1u);
  // With no services the tree holds only the root, and any selection passed in locates to {0, 0}.
  EXPECT_EQ(LocalizaSeleccion(v.edificio, 0, {3, 2}), (SeleccionEquipos{0, 0})) << "only the root";
  // The services have 2, 0 and 3 records, giving 1 + 3 + 5 = 9 nodes. The nodes are: root, service
  // 1, E1, E2, service 2, service 3, E1, E2, E3.
  v.Servicio("ACS+Calefaccion", 80, 80, 0, 2);
  v.Servicio("Refrigeracion", 0, 0, 40, 0);  // read from a file: a service without records
  v.Servicio("Calefaccion", 0, 20, 0, 3);
  const std::vector<NodoEquipos> nodos = NodosSistemas(v.edificio);
  ASSERT_EQ(nodos.size(), 9u);
  EXPECT_EQ(nodos[0].Texto, "Edificio");
  EXPECT_EQ(nodos[1].Texto, "S 80,00/80,00/--");
  EXPECT_EQ(nodos[2].Texto, "E1");
  EXPECT_EQ(nodos[4].Nivel, 1);
  EXPECT_EQ(nodos[8].Nivel, 2);
  // Each total adds that area over all services: heating is 80 + 20 = 100.
  const AreasServicio t = TotalesAreas(v.edificio);
  EXPECT_EQ(t.ACS, 80.0f);
  EXPECT_EQ(t.Calefaccion, 100.0f);
  EXPECT_EQ(t.Refrigeracion, 40.0f);
  EstadoEquipos e;
  MuestraTotales(v.edificio, e);
  EXPECT_EQ(e.Texto("ESAcondConEquiposC"), "100,00");

  // Absolute index of service k = 1 + the earlier services' nodes and records.
  EXPECT_EQ(IndiceServicio(v.edificio, 1), 1);
  // Service 2 sits after the root, service 1 and its two records: 1 + 1 + 2 = 4. Service 3 follows
  // service 2, which has no records: 4 + 1 = 5.
  EXPECT_EQ(IndiceServicio(v.edificio, 2), 4);
  EXPECT_EQ(IndiceServicio(v.edificio, 3), 5);
  struct Localizado {
    int Nodo;
    SeleccionEquipos Par;
  };
  // Pairs are {service, record} counted from 1. The root keeps the pair passed in, a service node
  // gives its first record, and service 2, which has no records, still gives {2, 1}.
  const Localizado pares[] = {{0, {7, 7}}, {1, {1, 1}}, {2, {1, 1}}, {3, {1, 2}},
                              {4, {2, 1}}, {5, {3, 1}}, {7, {3, 2}}, {8, {3, 3}}};
  for (const Localizado& p : pares) {
    EXPECT_EQ(LocalizaSeleccion(v.edificio, p.Nodo, {7, 7}), p.Par) << "node " << p.Nodo;
  }
  // A pair kept from another building is no selection here; a service without records is one.
  EXPECT_FALSE(SeleccionValida(v.edificio, {7, 7}));
  // Service 1 has only two records, so {1, 3} is rejected, and a pair with zeros is no selection.
  EXPECT_FALSE(SeleccionValida(v.edificio, {1, 3}));
  EXPECT_FALSE(SeleccionValida(v.edificio, {0, 0}));
  EXPECT_TRUE(SeleccionValida(v.edificio, {2, 1}));
  EXPECT_TRUE(SeleccionValida(v.edificio, {3, 3}));
}

// The kind text chooses item 4, and the area goes to that kind's own edit, which becomes the only
// visible area edit. An unknown kind keeps the item but hides every area edit.
TEST(PaginaEquipos, ShowingAServiceChoosesItsKindAndAreaEdit) {
  ScopedDecimalSeparator coma(',');
  EstadoEquipos e = EstadoInicial();
  ShowServicio(SistemaResidencial("Mixta", 80, 80, 0, "ACS+Calefaccion"), e);
  EXPECT_EQ(e.Item("RGTipoServicio"), 4);
  EXPECT_EQ(e.Texto("NombreSistema"), "Mixta");
  EXPECT_EQ(e.Texto("EAcondSistemaACSCalefac"), "80,00");
  EXPECT_EQ(e.Texto("EAcondSistemaRefrig"), "0,00") << "zero written as a number here";
  EXPECT_TRUE(e.Visible("EAcondSistemaACSCalefac"));
  EXPECT_TRUE(e.Visible("LACSCalef"));
  EXPECT_FALSE(e.Visible("EAcondSistemaACS"));
  ShowServicio(SistemaResidencial("Otro", 1, 1, 1, "Solar"), e);
  EXPECT_EQ(e.Item("RGTipoServicio"), 4) << "an unknown kind keeps the item";
  for (const TipoServicio& t : TiposServicio()) EXPECT_FALSE(e.Visible(t.EditArea)) << t.EditArea;
}

// The page with kind `item`, its area edit at `area` and the totals of `v` shown.
EstadoEquipos ConArea(const Vivienda& v, int item, const std::string& area) {
  // The refresh runs before the area is written so that only this kind's area edit is visible, and
  // the totals come from the building after that.
  EstadoEquipos e = EstadoInicial();
  e.Items["RGTipoServicio"] = item;
  RefreshEquipmentPanels(e);
  e.Textos[TipoDeItem(item)->EditArea] = area;
  MuestraTotales(v.edificio, e);
  return e;
}

// The check returns true when it rejects and shows one message per area exceeded. A heating-only
// area is checked twice, and cooling only at 100,1 raises nothing.
TEST(PaginaEquipos, NewServicesMustFitTheHabitableArea) {
  ScopedDecimalSeparator coma(',');
  struct Caso {
    const char* Que;
    int Item;
    const char* Area;
    std::vector<std::string> Mensajes;
  };
  const Caso casos[] = {
      {"hot water 100.05 on 100", 3, "100,05", {}},
      {"hot water 100.2 on 100", 3, "100,2", {kACS}},
      {"hot water and heating over both", 4, "101", {kACS, kCalef}},
      {"heating only: checks 2 and 3", 2, "101", {kCalef, kCalef}},
      {"heating and cooling over both", 0, "101", {kCalef, kRefrig}},
      {"cooling only", 1, "100,1", {}},
  };
  Vivienda v;
  for (const Caso& k : casos) {
    ScopedMessageRecorder mensajes;
    // The habitable floor of 100 is passed in, and the last argument true means no service is
    // selected.
    EXPECT_EQ(CheckAreasForNewService(ConArea(v, k.Item, k.Area), 100, true), !k.Mensajes.empty()) << k.Que;
    EXPECT_EQ(Textos(mensajes), k.Mensajes) << k.Que;
  }
  // Other services' areas count; with a service selected nothing is checked.
  v.Servicio("ACS", 60, 0, 0);
  ScopedMessageRecorder mensajes;
  EXPECT_TRUE(CheckAreasForNewService(ConArea(v, 3, "40,2"), 100, true));
  EXPECT_FALSE(CheckAreasForNewService(ConArea(v, 3, "40"), 100, true));
  EXPECT_FALSE(CheckAreasForNewService(ConArea(v, 3, "400"), 100, false));
  EXPECT_EQ(mensajes.Messages().size(), 1u);
}

// The habitable area is the floor the calculation shares the services' demand over: in a small
// tertiary building every zone's floor, so that one service can serve the whole building.
TEST(PaginaEquipos, TheHabitableAreaIsTheWholeFloorOfASeveralZoneBuilding) {
  ScopedDecimalSeparator coma(',');
  // Typology "2" gives the small tertiary case, starting from the single 100 m2 zone.
  Vivienda v("2");
  EXPECT_EQ(SueloHabitable(v.edificio), 100.0f);
  for (const float area : {45.0f, 35.0f, -5.0f}) {
    auto* zona = new Recinto();
    zona->Superficie = area;
    v.edificio.AddRecinto(zona);
  }
  // The zones of 45 and 35 add to the 100 for 180, and the zone of -5 adds nothing.
  EXPECT_EQ(SueloHabitable(v.edificio), 180.0f) << "a negative area counts nothing";
  ScopedMessageRecorder mensajes;
  EXPECT_FALSE(CheckAreasForNewService(ConArea(v, 0, "180"), SueloHabitable(v.edificio), true));
  EXPECT_TRUE(CheckAreasForNewService(ConArea(v, 0, "181"), SueloHabitable(v.edificio), true));
  EXPECT_EQ(Textos(mensajes), (std::vector<std::string>{kCalef, kRefrig}));
}

// The service being modified has its own areas taken out of the totals, so an unchanged 100 m2
// service passes on the 100 m2 floor. Heating-only growth gives one message, where a new service
// gave two.
TEST(PaginaEquipos, ModifiedServicesLeaveTheirOwnAreasOutOfTheTotals) {
  ScopedDecimalSeparator coma(',');
  struct Caso {
    const char* Que;
    const char* Tipo;
    float A, C, R;
    int Item;
    const char* Area;
    std::vector<std::string> Mensajes;
  };
  const Caso casos[] = {
      {"unchanged 100 m2 hot water", "ACS", 100, 0, 0, 3, "100", {}},
      {"hot water grown", "ACS", 100, 0, 0, 3, "100,2", {kACS}},
      {"heating grown: one message", "Calefaccion", 0, 100, 0, 2, "101", {kCalef}},
      {"unchanged combined service", "ACS+Calefaccion", 100, 100, 0, 4, "100", {}},
      {"combined hot water and heating grown", "ACS+Calefaccion", 100, 100, 0, 4, "101", {kACS, kCalef}},
      {"combined heating and cooling grown",
       "Calefaccion+Refrigeracion",
       0,
       100,
       100,
       0,
       "101",
       {kCalef, kRefrig}},
  };
  for (const Caso& k : casos) {
    Vivienda v;
    v.Servicio(k.Tipo, k.A, k.C, k.R);
    ScopedMessageRecorder mensajes;
    const bool rechazado =
        CheckAreasForModifiedService(ConArea(v, k.Item, k.Area), 100, *v.edificio.GetSistemaResidencial(0));
    EXPECT_EQ(rechazado, !k.Mensajes.empty()) << k.Que;
    EXPECT_EQ(Textos(mensajes), k.Mensajes) << k.Que;
  }
}

// "0", "0,00" and "-3" are each rejected both when creating and when modifying, and the two cases
// show different texts in that order.
TEST(PaginaEquipos, ZeroAreasAndTheSingleZoneRule) {
  ScopedDecimalSeparator coma(',');
  Vivienda v;
  for (const char* cero : {"0", "0,00", "-3"}) {
    ScopedMessageRecorder mensajes;
    EXPECT_TRUE(RechazaAreaCero(ConArea(v, 2, cero), true)) << cero;
    EXPECT_TRUE(RechazaAreaCero(ConArea(v, 2, cero), false)) << cero;
    EXPECT_EQ(Textos(mensajes),
              (std::vector<std::string>{
                  "La superficie acondicionada tiene que ser mayor que cero. No se crea el sistema",
                  "La superficie acondicionado tiene que ser mayor que cero. No se modifica el sistema"}));
  }
  EXPECT_FALSE(RechazaAreaCero(ConArea(v, 2, "0,01"), true));

  // Known efficiency with neither the heating box nor the cooling box is rejected only once the
  // refresh has made the group visible; checking the cooling box then lets it pass.
  EstadoEquipos e = ConArea(v, 0, "10");
  e.Marcas["CBUnizonaCaleRefri"] = false;
  e.Marcas["CBUnizonaDesCaleRefri"] = true;
  e.Marcas["CBCalefMedio"] = e.Marcas["CBRefrigMedio"] = false;
  EXPECT_FALSE(RechazaUnizona(e)) << "the group is hidden until the panels are refreshed";
  RefreshEquipmentPanels(e);
  ScopedMessageRecorder mensajes;
  EXPECT_TRUE(RechazaUnizona(e));
  ASSERT_EQ(mensajes.Messages().size(), 1u);
  EXPECT_EQ(mensajes.Messages()[0].caption, "Atención");
  e.Marcas["CBRefrigMedio"] = true;
  EXPECT_FALSE(RechazaUnizona(e));
}

// Choosing a kind resets every area edit to "0", shows only its own edit and writes the default
// name. Creating from area 50 gives one record with the kind's area pattern.
TEST(PaginaEquipos, KindsGiveTheirDefaultNamesAndAreaPatterns) {
  ScopedDecimalSeparator coma(',');
  struct Caso {
    int Item;
    const char* Nombre;
    const char* Tipo;
    float A, C, R;
  };
  const Caso casos[] = {{0, "Calef+Refrig", "Calefaccion+Refrigeracion", 0, 50, 50},
                        {1, "Refrigeración", "Refrigeracion", 0, 0, 50},
                        {2, "Calefacción", "Calefaccion", 0, 50, 0},
                        {3, "ACS", "ACS", 50, 0, 0},
                        {4, "ACS+Calef", "ACS+Calefaccion", 50, 50, 0}};
  for (const Caso& k : casos) {
    EstadoEquipos e = EstadoInicial();
    for (const TipoServicio& t : TiposServicio()) e.Textos[t.EditArea] = "9";
    e.Items["RGTipoServicio"] = k.Item;
    EligeTipoServicio(e);
    EXPECT_EQ(e.Texto("NombreSistema"), k.Nombre);
    for (const TipoServicio& t : TiposServicio()) {
      EXPECT_EQ(e.Texto(t.EditArea), "0") << t.EditArea;
      EXPECT_EQ(e.Visible(t.EditArea), t.Item == k.Item) << t.EditArea;
    }
    e.Textos[TipoDeItem(k.Item)->EditArea] = "50";
    // The unique_ptr takes ownership of the service CreaServicio returns.
    const std::unique_ptr<SistemaResidencial> s(CreaServicio(e, InstalacionesDePagina()));
    EXPECT_EQ(s->GetNombre(), k.Nombre);
    EXPECT_EQ(s->GetTipo(), k.Tipo);
    EXPECT_EQ(s->GetSupACS(), k.A) << k.Tipo;
    EXPECT_EQ(s->GetSupCalefaccion(), k.C) << k.Tipo;
    EXPECT_EQ(s->GetSupRefrigeracion(), k.R) << k.Tipo;
    EXPECT_EQ(s->GetNumInstalaciones(), 1);
    // A modification writes the same pattern, zeroing the areas the kind does not use.
    SistemaResidencial viejo("Viejo", 7, 7, 7, k.Tipo);
    ModificaServicio(e, viejo);
    EXPECT_EQ(viejo.GetNombre(), k.Nombre);
    EXPECT_EQ(viejo.GetSupACS(), k.A);
    EXPECT_EQ(viejo.GetSupRefrigeracion(), k.R);
  }
}

// Level -1 shows only the new-service button. Level 0 enables the kind choice. Level 1 shows three
// buttons and allows editing the service, which level 2 does not.
TEST(PaginaEquipos, ButtonsFollowTheSelectedLevel) {
  // Compared as texts: the same literal may stand at two addresses.
  const std::vector<const char*> raiz = EstadoBotones(-1).Visibles;
  EXPECT_EQ(std::vector<std::string>(raiz.begin(), raiz.end()),
            std::vector<std::string>{"BBNuevoServicioEquipo"});
  EXPECT_FALSE(EstadoBotones(-1).TipoHabilitado);
  EXPECT_TRUE(EstadoBotones(0).TipoHabilitado);
  EXPECT_EQ(EstadoBotones(1).Visibles.size(), 3u);
  EXPECT_FALSE(EstadoBotones(1).TipoHabilitado);
  EXPECT_TRUE(EstadoBotones(1).ServicioEditable);
  EXPECT_FALSE(EstadoBotones(2).ServicioEditable);
}

}  // namespace
