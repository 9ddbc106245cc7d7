// The curve catalogue and the equipment classes with their copy factory.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/tertiary/CurvaComportamiento.h"
#include "core/tertiary/equipo.h"

namespace {

// Each recognized boiler type is checked against the four curves the EQ_Caldera constructor
// builds. Only the two load-fraction curves change with the type. The curves must come in a fixed
// order, because index k is matched against nombres[k].
TEST(CurvaComportamiento, BoilerCurvesFollowTheTypeAndAnUnknownTypeGivesEmptyCurves) {
  struct Caso {
    const char* tipo;
    float potencia[2];  // ren_FCP_Potencia
    float tiempo[2];    // ren_FCP_Tiempo
  };
  // Each coefficient pair adds up to 1; for example, 1.0914 + (-0.0914) = 1. With exponents {0,
  // 1}, each curve therefore gives 1 at x = 1. The "ACS-" types vary the time curve instead of the
  // power curve.
  const Caso casos[] = {
      {"Electrica", {0.9363f, 0.0637f}, {1, 0}},
      {"Convencional", {0.97f, 0.03f}, {1, 0}},
      {"Baja temperatura", {1, 0}, {1, 0}},
      {"Condensacion", {1.0914f, -0.0914f}, {1, 0}},
      {"Biomasa", {0.9442f, 0.0558f}, {1, 0}},
      {"ACS-Electrica", {1, 0}, {1, 0}},
      {"ACS-Convencional", {1, 0}, {0.9313f, 0.0687f}},
  };
  for (const Caso& c : casos) {
    EQ_Caldera caldera("C", c.tipo, "GasNatural");
    // ASSERT_EQ leaves the whole test on failure, so a wrong curve count stops the loop rather
    // than indexing past the end of Curvas.
    ASSERT_EQ(caldera.Curvas.size(), 4u) << c.tipo;
    const std::vector<std::vector<float>> esperadas = {
        {1, 0}, {1, 0}, {c.potencia[0], c.potencia[1]}, {c.tiempo[0], c.tiempo[1]}};
    const char* nombres[] = {"cap_T", "ren_T", "ren_FCP_Potencia", "ren_FCP_Tiempo"};
    for (size_t k = 0; k < 4; ++k) {
      const CurvaComportamiento& curva = caldera.Curvas[k];
      EXPECT_EQ(curva.Nombre, nombres[k]);
      EXPECT_EQ(curva.Clase, "EQ_Caldera");
      EXPECT_EQ(curva.NumVariables, 1) << c.tipo << " " << nombres[k];
      EXPECT_EQ(curva.Coeficientes, esperadas[k]) << c.tipo << " " << nombres[k];
      // Exponents {0, 1} make a linear polynomial in one variable: Coeficientes[0]·x^0 +
      // Coeficientes[1]·x^1.
      EXPECT_EQ(curva.Exponentes, (std::vector<float>{0, 1}));
      EXPECT_EQ(curva.Max1, 1.0f);
    }
  }
  // "condensacion" differs from a known type only by case, so the type match is expected to be
  // case sensitive. The loop checks whatever curves exist without fixing their count, and each of
  // them must be empty.
  for (const char* tipo : {"BombaCalor", "", "condensacion"}) {
    EQ_Caldera caldera("C", tipo, "GasNatural");
    for (const CurvaComportamiento& curva : caldera.Curvas) {
      EXPECT_EQ(curva.NumVariables, 0) << tipo;
      EXPECT_EQ(curva.NumTerminos, 0);
      EXPECT_TRUE(curva.Coeficientes.empty());
      EXPECT_TRUE(curva.Exponentes.empty());
      EXPECT_EQ(curva.Max1, 0.0f);
    }
  }
}

// For three variables, Exponentes stores three values per term. The 21 values here read as 7
// terms: constant, x1, x1², x2, x2², x3, x3².
TEST(CurvaComportamiento, LayoutsAndRangesOfTheDirectExpansionCurves) {
  for (const char* clase :
       {"EQ_ED_AireAire_SF", "EQ_ED_AireAire_BdC", "EQ_ED_UnidadExterior_SF", "EQ_ED_UnidadExterior_BdC"}) {
    CurvaComportamiento sen(clase, "capSenRef_T", "");
    EXPECT_EQ(sen.NumVariables, 3) << clase;
    EXPECT_EQ(sen.NumTerminos, 7);
    EXPECT_EQ(sen.Exponentes,
              (std::vector<float>{0, 0, 0, 1, 0, 0, 2, 0, 0, 0, 1, 0, 0, 2, 0, 0, 0, 1, 0, 0, 2}));
    EXPECT_EQ(sen.Min3, 5.0f);
    EXPECT_EQ(sen.Max3, 35.0f);

    // Read as pairs, these 12 exponents give constant, x1, x1², x2, x2² and the cross term x1·x2.
    CurvaComportamiento tot(clase, "capTotRef_T", "");
    EXPECT_EQ(tot.Exponentes, (std::vector<float>{0, 0, 1, 0, 2, 0, 0, 1, 0, 2, 1, 1}));
    EXPECT_EQ(tot.Min2, -5.0f) << clase;
    EXPECT_EQ(tot.Max2, 50.0f);

    CurvaComportamiento con(clase, "conRef_T", "");
    EXPECT_EQ(con.Min1, 5.0f);
    EXPECT_EQ(con.Max1, 30.0f);
    EXPECT_EQ(con.Min2, 5.0f) << clase;  // not -5 as for capTotRef_T
    EXPECT_EQ(con.Max2, 50.0f);
    // Exact float equality holds because the expected value is the same literal, rounded to float
    // the same way.
    EXPECT_EQ(con.Coeficientes.front(), 0.1117801f);
  }
  // Heating curves exist for the heat pumps only.
  EXPECT_EQ(CurvaComportamiento("EQ_ED_AireAire_SF", "capCal_T", "").NumTerminos, 0);
  // The same curve name yields zero terms for the SF class and six terms for the BdC class, so the
  // catalogue lookup depends on the class as well as the name.
  EXPECT_EQ(CurvaComportamiento("EQ_ED_UnidadExterior_BdC", "capCal_T", "").NumTerminos, 6);
  // Two entries that differ in their last digits stay distinct.
  EXPECT_NE(CurvaComportamiento("EQ_ED_AireAire_BdC", "conCal_FCP", "").Coeficientes,
            CurvaComportamiento("EQ_ED_AireAgua_BDC", "con_FCP", "").Coeficientes);
  const CurvaComportamiento agua("EQ_ED_AireAgua_BDC", "cap_T", "");
  EXPECT_EQ(agua.Exponentes, (std::vector<float>{0, 0, 1, 0, 2, 0}));
  EXPECT_EQ(agua.Min2, -15.0f);
}

// Every piece is held through an equipo pointer, so GetClase is checked as seen from the base
// type. Each listed curve must carry its owner's class name and at least one term, so a catalogue
// miss shows up here as NumTerminos == 0. The constant-efficiency classes carry no curves.
TEST(Equipos, KindTextsDefaultsAndCurveLists) {
  struct Caso {
    std::unique_ptr<equipo> e;
    const char* clase;
    size_t curvas;
  };
  std::vector<Caso> casos;
  casos.push_back({std::make_unique<EQ_CalefaccionElectrica>(), "EQ_CalefaccionElectrica", 1});
  casos.push_back({std::make_unique<EQ_Caldera>("n", "Biomasa", "Biomasa"), "EQ_Caldera", 4});
  casos.push_back({std::make_unique<EQ_ED_AireAgua_BDC>(), "EQ_ED_AireAgua_BDC", 3});
  casos.push_back({std::make_unique<EQ_ED_AireAire_SF>(), "EQ_ED_AireAire_SF", 5});
  casos.push_back({std::make_unique<EQ_ED_AireAire_BdC>(), "EQ_ED_AireAire_BdC", 8});
  casos.push_back({std::make_unique<EQ_ED_UnidadExterior_SF>(), "EQ_ED_UnidadExterior_SF", 5});
  casos.push_back({std::make_unique<EQ_ED_UnidadExterior_BdC>(), "EQ_ED_UnidadExterior_BdC", 8});
  casos.push_back({std::make_unique<EQ_RendCteCalef>("GasNatural"), "EQ_RendCteCalef", 0});
  casos.push_back({std::make_unique<EQ_RendCteRefrig>("GasNatural"), "EQ_RendCteRefrig", 0});
  for (const Caso& c : casos) {
    EXPECT_EQ(c.e->GetClase(), c.clase);
    EXPECT_EQ(c.e->Curvas.size(), c.curvas) << c.clase;
    for (const CurvaComportamiento& curva : c.e->Curvas) {
      EXPECT_EQ(curva.Clase, c.clase);
      EXPECT_GT(curva.NumTerminos, 0) << c.clase << " " << curva.Nombre;
    }
  }
  // The single-argument constructors use the name "Defecto" and a default efficiency: 0.9 for
  // heating and 2.5 for cooling.
  const EQ_RendCteCalef biomasa("Biomasa");
  EXPECT_EQ(biomasa.GetNombre(), "Defecto");
  EXPECT_EQ(biomasa.Combustible, "Biomasa");
  EXPECT_EQ(biomasa.Rendimiento, 0.9f);
  EXPECT_EQ(EQ_RendCteRefrig("GLP").Rendimiento, 2.5f);
  // Built directly, the sensible reference power is the third number as given (9), unlike the
  // page-built unit in the editor tests.
  EXPECT_EQ(EQ_ED_UnidadExterior_SF("UE", 12, 9, 5).PotSensibleRef, 9.0f);
}

// CloneEquipo returns a new piece of the same class. The expectations show that copying is class
// dependent: the radiator's name comes back as "Radiador" rather than "Mio", while the boiler
// keeps "C1".
TEST(Equipos, CloneEquipoCopiesValuesRebuildsCurvesAndSetsTheFuelByClass) {
  EQ_CalefaccionElectrica radiador;
  radiador.SetNombre("Mio");
  radiador.Potencia = 2.5f;
  auto copia = CloneEquipo(radiador);
  ASSERT_NE(copia, nullptr);
  EXPECT_EQ(copia->GetClase(), "EQ_CalefaccionElectrica");
  EXPECT_EQ(copia->GetNombre(), "Radiador");
  // This cast relies on the class the GetClase check above expects.
  EXPECT_EQ(static_cast<EQ_CalefaccionElectrica&>(*copia).Potencia, 2.5f);

  EQ_Caldera caldera("C1", "Condensacion", "Gasóleo");
  caldera.PotCalorifica = 30;
  caldera.Rendimiento = 95;
  auto c = CloneEquipo(caldera);
  const auto& cc = static_cast<const EQ_Caldera&>(*c);
  EXPECT_EQ(cc.GetNombre(), "C1");
  EXPECT_EQ(cc.TipoCaldera, "Condensacion");
  EXPECT_EQ(cc.Combustible, "Gasóleo");
  EXPECT_EQ(cc.PotCalorifica, 30.0f);
  EXPECT_EQ(cc.Rendimiento, 95.0f);
  ASSERT_NE(cc.GetCurva("ren_FCP_Potencia"), nullptr);
  // The clone's curves follow the copied boiler type, so "Condensacion" gives the condensing load
  // curve.
  EXPECT_EQ(cc.GetCurva("ren_FCP_Potencia")->Coeficientes, (std::vector<float>{1.0914f, -0.0914f}));

  EQ_RendCteCalef rc("R", "GasNatural", 0.85f);
  EXPECT_EQ(CloneEquipo(rc)->Combustible, "GasNatural");
  EQ_ED_AireAire_BdC bdc("B", 1, 2, 3, 4, 5, 600);
  bdc.Combustible = "GasNatural";
  auto b = CloneEquipo(bdc);
  const auto& bb = static_cast<const EQ_ED_AireAire_BdC&>(*b);
  // A heat-pump clone always comes back with fuel "Electricidad", overriding "GasNatural" in the
  // source. The constant-efficiency clone keeps its own fuel.
  EXPECT_EQ(bb.Combustible, "Electricidad");
  EXPECT_EQ(bb.PotElectricaCal, 5.0f);
  EXPECT_EQ(bb.CaudalImpulsion, 600.0f);
  EXPECT_EQ(bb.Curvas.size(), 8u);
  EXPECT_EQ(bb.GetId(), 0);  // a copy has no identity
}

}  // namespace
