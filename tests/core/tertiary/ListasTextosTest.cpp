// The component lists, the description texts, the mappers and the schematic pictures.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/platform/text/SysUtils.h"
#include "core/tertiary/Listas.h"
#include "core/tertiary/TextosSistemas.h"

namespace {

// A system that counts its deletions.
class SistemaContado : public sistema_unizona {
 public:
  // The destructor increments an outside counter, so a test can count exactly how often an owning
  // list deleted an entry.
  SistemaContado(const std::string& nombre, int* borrados) : sistema_unizona(nombre), borrados_(borrados) {}
  ~SistemaContado() override { ++*borrados_; }

 private:
  int* borrados_;
};

// Collects the names in list order so that insert positions can be compared as one vector.
std::vector<std::string> Nombres(const ListaSistemas& l) {
  std::vector<std::string> n;
  for (int i = 0; i < l.GetNumSistemas(); ++i) n.push_back(l.GetSistema(i)->GetNombre());
  return n;
}

TEST(Listas, InsertAtAPositionDeleteAndClear) {
  int borrados = 0;
  ListaSistemas l;
  l.InsertSistema(0, new SistemaContado("a", &borrados));
  EXPECT_EQ(Nombres(l), (std::vector<std::string>{"a"}));
  l.AddSistema(new SistemaContado("b", &borrados));
  // Trace: [a] → add b gives [a, b] → position 5, past the end, appends c → -1 puts z in front → 2
  // puts m before b, giving [z, a, m, b, c].
  l.InsertSistema(5, new SistemaContado("c", &borrados));
  l.InsertSistema(-1, new SistemaContado("z", &borrados));
  l.InsertSistema(2, new SistemaContado("m", &borrados));
  EXPECT_EQ(Nombres(l), (std::vector<std::string>{"z", "a", "m", "b", "c"}));
  // Deleting removes and destroys the entry, so the counter goes to 1. Clear then destroys the
  // remaining four, making 5, and a second Clear on an empty list does nothing.
  l.DeleteSistema(2);
  EXPECT_EQ(Nombres(l), (std::vector<std::string>{"z", "a", "b", "c"}));
  EXPECT_EQ(borrados, 1);
  l.DeleteSistema(9);  // out of range: nothing
  EXPECT_EQ(borrados, 1);
  l.Clear();
  EXPECT_EQ(borrados, 5);
  l.Clear();
  EXPECT_EQ(l.GetNumSistemas(), 0);
}

TEST(Listas, IndexOfFindsTheLastEntryAndFilterFillsAViewThatDeletesNothing) {
  int borrados = 0;
  {
    ListaSistemas todos;
    auto* acs = new sistema_acs("acs", 1);
    auto* v1 = new sistema_ventilacion("V1");
    auto* ed = new sistema_multizona_ed("ed", 0);
    auto* v2 = new sistema_ventilacion("V2");
    for (sistema* s : {static_cast<sistema*>(acs), static_cast<sistema*>(v1), static_cast<sistema*>(ed),
                       static_cast<sistema*>(v2)})
      todos.AddSistema(s);
    todos.AddSistema(new SistemaContado("contado", &borrados));

    // Constructed with false, the list does not own its entries and only keeps pointers.
    ListaSistemas vista(false);
    todos.FilterByClase("SIS_VENTILACION", vista);
    EXPECT_EQ(Nombres(vista), (std::vector<std::string>{"V1", "V2"}));
    EXPECT_EQ(todos.GetNumSistemas(), 5);
    todos.FilterByClase("SIS_VENTILACION", vista);  // refiltering empties the view first
    EXPECT_EQ(vista.GetNumSistemas(), 2);
    todos.FilterByClase("SIS_UNIZONA", vista);
    vista.Clear();  // a view forgets, never deletes
    EXPECT_EQ(borrados, 0);

    ListaSistemas repetidos(false);
    for (sistema* s : {static_cast<sistema*>(acs), static_cast<sistema*>(v1), static_cast<sistema*>(ed),
                       static_cast<sistema*>(acs)})
      repetidos.AddSistema(s);
    // acs sits at 0 and 3, and 3 is returned, so the search goes from the end. An absent entry
    // gives -1.
    EXPECT_EQ(repetidos.IndexOfSistema(acs), 3);
    EXPECT_EQ(repetidos.IndexOfSistema(v2), -1);
  }
  // Leaving the scope destroys the owning list, which deletes the counted system exactly once. The
  // non-owning views add no deletions of it.
  EXPECT_EQ(borrados, 1);
}

TEST(Listas, EquipmentAndTerminalListsOwnTheirEntries) {
  ListaEquipos equipos;
  equipos.AddEquipo(new EQ_RendCteCalef("GLP"));
  equipos.InsertEquipo(0, new EQ_RendCteRefrig("GLP"));
  EXPECT_EQ(equipos.GetEquipo(0)->GetClase(), "EQ_RendCteRefrig");
  equipos.DeleteEquipo(0);
  EXPECT_EQ(equipos.GetNumEquipos(), 1);
  ListaRecintosterminales terminales;
  terminales.AddRecintoTerminales(new RecintoTerminales("Z", nullptr, "", 0, 0, 0, 1));
  // Position 7 lies past the end, so "Y" is appended at index 1.
  terminales.InsertRecintoTerminales(7, new RecintoTerminales("Y", nullptr, "", 0, 0, 0, 2));
  EXPECT_EQ(terminales.GetRecintoTerminales(1)->NombreRecinto, "Y");
}

// Boilers built without a power show 24 kW and 90%. "ACS-Convencional" prints as "Convencional
// ACS" without the given name, biomass omits the fuel, and "BombaCalor" gives an empty text while
// still reporting 24 kW of heating.
TEST(TextosSistemas, EquipmentTexts) {
  ScopedDecimalSeparator punto('.');
  EQ_Caldera baja("C.", "Baja temperatura", "Gasóleo");
  EXPECT_EQ(GetTextoEquipo(baja), "Caldera Baja temperatura C. - Gasóleo  24.00 kW   Rend 90.00%");
  EQ_Caldera acs("nombre", "ACS-Convencional", "GasNatural");
  EXPECT_EQ(GetTextoEquipo(acs), "Caldera Convencional ACS - GasNatural  24.00 kW   Rend 90.00%");
  EQ_Caldera bio("B", "Biomasa", "Biomasa");
  EXPECT_EQ(GetTextoEquipo(bio), "Caldera Biomasa B - 24.00 kW   Rend 90.00%");
  EQ_Caldera bomba("x", "BombaCalor", "Electricidad");
  EXPECT_EQ(GetTextoEquipo(bomba), "");
  EXPECT_EQ(GetPotenciaCalefaccion(bomba), 24.0f);
  EXPECT_EQ(GetPotenciaRefrigeracion(bomba), 0.0f);
  EQ_CalefaccionElectrica rad;
  rad.Potencia = 2;
  EXPECT_EQ(GetTextoEquipo(rad), "Radiador eléctrico -2.00 kW");
  EQ_ED_UnidadExterior_BdC ue("UE", 10, 7.5f, 4, 11, 4);
  // The text shows the first and third numbers and the last two (10/4 and 11/4); 7.5 does not
  // appear.
  EXPECT_EQ(GetTextoEquipo(ue), "UEBC -UE - 10.00/4.00 - 11.00/4.00 kW");
  EXPECT_EQ(GetPotenciaRefrigeracion(ue), 10.0f);
  EXPECT_EQ(GetPotenciaCalefaccion(ue), 11.0f);
  EQ_ED_AireAgua_BDC aa("BC", 10, 3);
  EXPECT_EQ(GetTextoEquipo(aa), "Bomba Calor Aire-Agua BC - 10.00 kW   Cons 3.00kW");
  EXPECT_EQ(GetPotenciaRefrigeracion(aa), 0.0f);
  EQ_RendCteCalef rc("RC", "GasNatural", 0.9f);
  EXPECT_EQ(GetTextoEquipo(rc), "RCte-Calef - RC GasNatural - Rend 0.90");
  EQ_Caldera enorme("G", "Convencional", "GLP");
  enorme.PotCalorifica = 1e6f;
  // A very large power prints as "1E6" rather than in fixed two-decimal form.
  EXPECT_EQ(GetTextoEquipo(enorme), "Caldera Convencional G - GLP  1E6 kW   Rend 90.00%");
  ScopedDecimalSeparator coma(',');
  // Changing the scoped separator to ',' changes the decimal mark in later texts.
  EXPECT_EQ(GetTextoEquipo(rad), "Radiador eléctrico -2,00 kW");
}

TEST(TextosSistemas, TerminalTextsDependOnThePageKind) {
  ScopedDecimalSeparator punto('.');
  // For ExpDirecta the three powers print in reverse order (10/8/11). The water and single-zone
  // kinds print only the first, 11.
  const RecintoTerminales t("Zona_Térmica_1", nullptr, "UI", 11, 8, 10, 400);
  const std::pair<const char*, std::string> casos[] = {
      {"Conductos", "Zona_Térmica_1 - D -(400m3/h)"},
      {"RendCte", "Zona_Térmica_1 - RendCte"},
      {"ACS", ""},
      {"", ""},
      {"Ventilacion", "Zona_Térmica_1          "},
      {"MultiAgua", "Zona_Térmica_1 - R -(11.00 kW)"},
      {"Unizona", "Zona_Térmica_1 - RE -(11.00 kW)"},
      {"ExpDirecta", "Zona_Térmica_1 -UI- 10.00/8.00/11.00 kW (400m3/h)"},
  };
  for (const auto& [tipo, esperado] : casos) EXPECT_EQ(GetTextoUTZ(tipo, t), esperado) << tipo;
}

// The names are matched case sensitively, and fuel index 1 accepts both "Gasóleo" and "Gasoleo".
// Out-of-range indexes give "". "ACS-Electrica" maps to 7 although GetTipoCaldera(6) is already
// empty.
TEST(TextosSistemas, BoilerTypeAndFuelMappers) {
  EXPECT_EQ(GetIndiceTipoCaldera("Condensacion"), 1);
  EXPECT_EQ(GetIndiceTipoCaldera("ACS-Electrica"), 7);
  EXPECT_EQ(GetIndiceTipoCaldera("condensacion"), -1);
  EXPECT_EQ(GetTipoCaldera(5), "Electrica");
  EXPECT_EQ(GetTipoCaldera(6), "");
  EXPECT_EQ(GetCombustible(6), "Electricidad");
  EXPECT_EQ(GetCombustible(7), "");
  EXPECT_EQ(GetIndiceCombustible("Gasóleo"), 1);
  EXPECT_EQ(GetIndiceCombustible("Gasoleo"), 1);
  EXPECT_EQ(GetIndiceCombustible("Carbon"), 4);
  EXPECT_EQ(GetIndiceCombustible(""), -1);
  for (int i = 0; i < 7; ++i) EXPECT_EQ(GetIndiceCombustible(GetCombustible(i)), i);
  for (int i = 0; i < 6; ++i) EXPECT_EQ(GetIndiceTipoCaldera(GetTipoCaldera(i)), i);
}

// Unknown choices give an empty file name. For EsquemaUTA, a zero fourth value gives "SinV"
// whatever the fifth, a nonzero fourth adds "VE", and a nonzero fifth then adds "VR".
TEST(TextosSistemas, SchematicPicturesByChoices) {
  const std::pair<std::string, std::string> casos[] = {
      {EsquemaExpDirecta(4, 1, 1), "SCRExpDirectaSin.bmp"},
      {EsquemaExpDirecta(4, 0, 1), "SSFExpDirectaSin.bmp"},
      {EsquemaExpDirecta(1, 1, 0), "SBCExpDirectaUTAeEquipo.bmp"},
      {EsquemaExpDirecta(1, 1, 1), "SCRExpDirectaEquipoUTAe.bmp"},
      {EsquemaExpDirecta(5, 1, 1), ""},
      {EsquemaConductos(0, 0, 1), "SSFConductosEquipoCFC.bmp"},
      {EsquemaConductos(1, 1, 0), "SBCConductosEquipoUTAeSFC.bmp"},
      {EsquemaConductos(2, 0, 1), "SSFConductosInd.bmp"},
      {EsquemaConductos(2, 0, 0), "SSFConductosInd.bmp"},
      {EsquemaMultiAgua(3), "SMultiAguaUTAeInd.bmp"},
      {EsquemaUnizona(0), "SRelecEquipo.bmp"},
      {EsquemaRendCte(-1), ""},
      {EsquemaRendCte(4), "SDescSin.bmp"},
      {EsquemaUTA(0, 0, "", 0, 300), "SUTASinV.bmp"},
      {EsquemaUTA(0, 0, "", 500, 0), "SUTAVE.bmp"},
      {EsquemaUTA(0, 0, "", 500, 300), "SUTAVEVR.bmp"},
      {EsquemaUTA(1, 1, "Calor-Frio", 0, 0), "SUTAFCHumecRecu.bmp"},
      {EsquemaUTA(2, 0, "", 0, 0), "SUTARecu.bmp"},
      {EsquemaUTA(0, 1, "Frio", 0, 0), "SUTAF.bmp"},
  };
  for (const auto& [obtenido, esperado] : casos) EXPECT_EQ(obtenido, esperado);
}

}  // namespace
