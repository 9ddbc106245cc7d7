// The residential rating scale and letters, the tertiary rating and the tertiary monthly sums.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/engine/SistemasPrueba.h"

using sistemas_prueba::Cerca;
using sistemas_prueba::Prueba;
using sistemas_prueba::RegistroVacio;

namespace {

// Indicator indexes of the limit arrays.
enum { kTotal = 0, kCalef = 1, kRefrig = 2, kCO2Calef = 3, kCO2Refrig = 4, kCO2ACS = 5 };

// Edits a local copy of the general data and writes it back with SetDatosGenerales; changing `g`
// alone would leave the building's certification kind as it was.
void Certificacion(Edificio& e, const char* tipo) {
  DatosGenerales g = e.GetDatosGenerales();
  g.TipoCertificacion = tipo;
  e.SetDatosGenerales(g);
}

// References: first scale heating, cooling, hot water; second scale the same (kind's six slots).
void Referencias(calculo& c, bool unifamiliar, float hn, float kn, float jn, float he, float ke, float je) {
  // The single-family references fill slots 0–2 and 6–8 and a block's fill 3–5 and 9–11, with the
  // second scale six slots after the first. For example, a block's `hn` lands in slot 3 and its
  // `he` in slot 9.
  const int d = unifamiliar ? 0 : 3;
  c.DemandasReferencia[d] = hn;
  c.DemandasReferencia[d + 1] = kn;
  c.DemandasReferencia[d + 2] = jn;
  c.DemandasReferencia[d + 6] = he;
  c.DemandasReferencia[d + 7] = ke;
  c.DemandasReferencia[d + 8] = je;
}

// A house of 50 m2 (45 litres a day: no minimum solar share) with heating demand `calef`.
struct Casa : Prueba {
  // Kind "0" and 50 m2, with the references set to 100/20/15 on the first scale and 150/30/15 on
  // the second. Fixing the emissions at 30 + 2 + 5 makes the expected total 37 in every test that
  // builds a Casa.
  explicit Casa(float calef, const std::string& zona = "B3", int provincia = 31)
      : Prueba(50, "0", zona, provincia) {
    ServicioACS();
    Referencias(*c, true, 100, 20, 15, 150, 30, 15);
    // Base() hands back a BaseCalculo that is edited here and stored again with SetBaseCalculo;
    // the fields only reach the calculation through that call.
    BaseCalculo b = Base();
    b.DemandaCalef[0] = calef;
    b.DemandaRefrig[0] = 10;
    b.EmisionesCalef[0] = 30;
    b.EmisionesRefrig[0] = 2;
    b.EmisionesACS[0] = 5;
    c->SetBaseCalculo(b);
  }
};

}  // namespace

// Scale-name checks are case by case: R 1 puts every first-scale limit at 1, and R 0 gives 0. A
// zone such as D1 or C1 has a cooling coefficient of 0, while hot water has 1.2 in any zone.
TEST(CalculoCalificacion, ScaleCoefficientsAndLimits) {
  Prueba p;
  calculo& c = *p.c;
  struct Caso {
    const char* que;
    float obtenido;
    double esperado;
  };
  const Caso casos[] = {
      {"A-B of R1 1.5", c.GetLimiteEscalaC1("A-B", 1.5f), 11.0 / 30},
      {"B-C of R1 1.5", c.GetLimiteEscalaC1("B-C", 1.5f), 3.0 / 5},
      {"C-D of R1 1.5", c.GetLimiteEscalaC1("C-D", 1.5f), 14.0 / 15},
      {"D-E of R1 1.5", c.GetLimiteEscalaC1("D-E", 1.5f), 43.0 / 30},
      {"E-F of R2 1.3", c.GetLimiteEscalaC2("E-F", 1.3f), 1},
      {"F-G of R2 1.3", c.GetLimiteEscalaC2("F-G", 1.3f), 16.0 / 13},
      {"E-F of R2 1.1", c.GetLimiteEscalaC2("E-F", 1.1f), 1},
      {"limit of R 0", c.GetLimiteEscalaC1("D-E", 0), 0},
      {"R1 1: every limit 1", c.GetLimiteEscalaC1("A-B", 1), 1},
      {"hot water anywhere", c.GetCoeficienteR("EmisionesACS", "1", "Z9"), 1.2},
      {"hot water second scale", c.GetCoeficienteR2("EmisionesACS", "0", "E1"), 1.2},
      {"kind 2 reads the block rows", c.GetCoeficienteR("DemandaCalef", "2", "B3"), 1.7},
      {"single-family heating B3", c.GetCoeficienteR("DemandaCalef", "0", "B3"), 1.6},
      {"block heating CO2 E1", c.GetCoeficienteR("EmisionesCalef", "1", "E1"), 1.5},
      {"cooling in D1", c.GetCoeficienteR("DemandaRefrig", "0", "D1"), 0},
      {"cooling CO2 in C1, second scale", c.GetCoeficienteR2("EmisionesRefrig", "1", "C1"), 0},
      {"total A3 second scale", c.GetCoeficienteR2("EmisionesTotales", "0", "A3"), 1.25},
      {"total A4 second scale", c.GetCoeficienteR2("EmisionesTotales", "0", "A4"), 1.1},
      {"block cooling C2", c.GetCoeficienteR("DemandaRefrig", "1", "C2"), 1.6},
  };
  for (const Caso& k : casos) EXPECT_TRUE(Cerca(k.esperado, k.obtenido, 1e-6)) << k.que;
  // A zone, indicator or boundary name that a scale does not know yields NaN rather than a number.
  EXPECT_TRUE(std::isnan(c.GetCoeficienteR("DemandaCalef", "0", "F7")));
  EXPECT_TRUE(std::isnan(c.GetCoeficienteR2("Ruido", "0", "B3")));
  // The first scale answers only for A-B to D-E and the second only for E-F and F-G, so each
  // rejects the other's names.
  EXPECT_TRUE(std::isnan(c.GetLimiteEscalaC1("E-F", 1.5f)));
  EXPECT_TRUE(std::isnan(c.GetLimiteEscalaC2("A-B", 1.5f)));
  // The four first-scale limits rise for any R1 above 1.
  for (const float r : {1.1f, 1.4f, 1.7f}) {
    EXPECT_LT(c.GetLimiteEscalaC1("A-B", r), c.GetLimiteEscalaC1("B-C", r));
    EXPECT_LT(c.GetLimiteEscalaC1("B-C", r), c.GetLimiteEscalaC1("C-D", r));
    EXPECT_LT(c.GetLimiteEscalaC1("C-D", r), c.GetLimiteEscalaC1("D-E", r));
  }
}

// The heating demand of 60 lies between B-C (55) and C-D (92.5), so the letter is C. The
// second-scale limits are the reference 150 times the R2 1.3 coefficients: 150 × 1 and 150 ×
// 16/13.
TEST(CalculoCalificacion, HeatingLimitsOfASingleFamilyHouseInB3) {
  Casa p(60);
  p.c->CalcCalificacionResidencial();
  const BaseCalculo b = p.Base();
  EXPECT_TRUE(Cerca(28.75, b.LimiteAB[kCalef]));
  EXPECT_TRUE(Cerca(55, b.LimiteBC[kCalef]));
  EXPECT_TRUE(Cerca(92.5, b.LimiteCD[kCalef]));
  EXPECT_TRUE(Cerca(148.75, b.LimiteDE[kCalef]));
  EXPECT_TRUE(Cerca(150 * 1.0, b.LimiteEF[kCalef]));  // R2 1.3
  EXPECT_TRUE(Cerca(150 * 16.0 / 13, b.LimiteFG[kCalef], 1e-6));
  EXPECT_EQ(b.LetraDemandaCalef, "C");
  EXPECT_TRUE(Cerca(37, b.EmisionesTotales));
  EXPECT_EQ(b.AvisoCalificacion, "");
}

// A value equal to a limit takes the worse letter. New buildings never go past E. Only existing
// buildings rated in the existing-buildings mode reach F and G.
TEST(CalculoCalificacion, LettersOnBothScales) {
  struct Caso {
    const char* que;
    float valor;
    const char* certificacion;
    bool modoExistentes;
    const char* letra;
  };
  const Caso casos[] = {
      {"below A-B", 28, "Nuevo", true, "A"},
      {"equal to A-B", 28.75f, "Nuevo", true, "B"},
      {"equal to B-C", 55, "Nuevo", true, "C"},
      {"equal to C-D", 92.5f, "Nuevo", true, "D"},
      {"equal to D-E", 148.75f, "Nuevo", true, "E"},
      {"new building far above", 1000, "Nuevo", true, "E"},
      {"existing, above D-E below E-F", 149, "Existente", true, "E"},
      {"existing, at E-F", 150, "Existente", true, "F"},
      {"existing, at F-G", 150 * 16.0f / 13, "Existente", true, "G"},
      {"existing, far above", 1000, "Existente", true, "G"},
      {"existing, below D-E keeps its letter", 60, "Existente", true, "C"},
      {"existing without the existing-buildings mode", 1000, "Existente", false, "E"},
  };
  for (const Caso& k : casos) {
    Casa p(k.valor);
    // The mode is set after construction but before the rating, which reads it when it runs.
    p.modos.ModoExistentes = k.modoExistentes ? 1 : 0;
    Certificacion(p.e, k.certificacion);
    p.c->CalcCalificacionResidencial();
    EXPECT_EQ(p.Base().LetraDemandaCalef, k.letra) << k.que;
  }
}

// With a 60 % minimum share, only the first-scale hot-water limits are multiplied by 0.4. The
// second scale keeps the plain references.
TEST(CalculoCalificacion, MinimumSolarShareShrinksTheFirstHotWaterLimits) {
  // 100 m2 house, solar zone IV, gas boiler: 90 litres a day, 60 % minimum solar share.
  Prueba p(100, "0", "B3", 31);
  p.modos.ModoExistentes = 1;
  Certificacion(p.e, "Existente");
  Localizacion l = p.e.GetLocalizacion();
  l.ZonaRadiacion = 3;
  p.e.SetLocalizacion(l);
  Instalaciones caldera = RegistroVacio();
  caldera.ACS = "Si";
  caldera.TipoACS = "Convencional";
  p.Servicio("ACS", 100, 0, 0, caldera);
  Referencias(*p.c, true, 100, 20, 15, 150, 30, 20);
  // The hot-water references enter the expected limits scaled by 0.38.
  const float p38 = 0.38f;
  const float deSinSolar = p.c->GetLimiteEscalaC1("D-E", 1.2f) * (15 * p38);
  BaseCalculo b = p.Base();
  // 0.7 × D-E lies above the shrunk D-E (0.4 × D-E) but below the unshrunk one, so the letter is
  // E, not worse.
  b.EmisionesACS[0] = deSinSolar * 0.7f;  // between 0.4 x D-E and D-E
  p.c->SetBaseCalculo(b);
  p.c->CalcCalificacionResidencial();
  b = p.Base();
  EXPECT_EQ(b.ContribucionSolarMinima, 60.0f);
  EXPECT_TRUE(Cerca(p.c->GetLimiteEscalaC1("A-B", 1.2f) * (15 * p38) * 0.4, b.LimiteAB[kCO2ACS], 1e-6));
  EXPECT_TRUE(Cerca(deSinSolar * 0.4, b.LimiteDE[kCO2ACS], 1e-6));
  EXPECT_TRUE(Cerca(20 * p38, b.LimiteEF[kCO2ACS], 1e-6));  // second scale unchanged
  EXPECT_TRUE(Cerca(p.c->GetLimiteEscalaC2("F-G", 1.2f) * (20 * p38), b.LimiteFG[kCO2ACS], 1e-6));
  EXPECT_EQ(b.LetraEmisionesACS, "E");  // above 0.4 x D-E, below D-E: stays on the first scale
  // The total reference scales the hot-water term with the solar share too.
  const float r1 = p.c->GetCoeficienteR("EmisionesTotales", "0", "B3");
  // The factor 0.01 × 40 keeps 40 % of the hot-water term, the part the 60 % share leaves. Traced:
  // 32 + 5 + 15 × 0.38 × 0.4 = 32 + 5 + 2.28 = 39.28.
  const float ref = 100 * 0.32f + 20 * 0.25f + 15 * p38 * 0.01f * 40;
  EXPECT_TRUE(Cerca(p.c->GetLimiteEscalaC1("C-D", r1) * ref, b.LimiteCD[kTotal], 1e-6));
}

// Only the province differs between the two A3 houses. It changes the second-scale heating factor
// from 0.46 to 0.54, while the first scale still uses R 1.7 and 100 × 0.38.
TEST(CalculoCalificacion, EmissionFactorsOffThePeninsulaAndZonesWithoutCooling) {
  // Las Palmas: second-scale heating factor 0.54 whatever the zone.
  Casa islas(60, "A3", 27);
  islas.c->CalcCalificacionResidencial();
  EXPECT_TRUE(Cerca(150 * 0.54, islas.Base().LimiteEF[kCO2Calef], 1e-6));
  EXPECT_TRUE(
      Cerca(islas.c->GetLimiteEscalaC1("B-C", 1.7f) * 100 * 0.38f, islas.Base().LimiteBC[kCO2Calef], 1e-6));
  Casa peninsula(60, "A3", 31);
  peninsula.c->CalcCalificacionResidencial();
  EXPECT_TRUE(Cerca(150 * 0.46, peninsula.Base().LimiteEF[kCO2Calef], 1e-6));

  // D1: cooling not rated, its twelve limits 0; the total still counts the cooling reference.
  Casa d1(60, "D1");
  d1.c->CalcCalificacionResidencial();
  const BaseCalculo b = d1.Base();
  EXPECT_EQ(b.LetraDemandaRefrig, "( - )");
  EXPECT_EQ(b.LetraEmisionesRefrig, "( - )");
  for (int f = 0; f < 6; ++f) {
    EXPECT_EQ(b.LimiteClase(f, kRefrig), 0.0f);
    EXPECT_EQ(b.LimiteClase(f, kCO2Refrig), 0.0f);
  }
  const float r1 = d1.c->GetCoeficienteR("EmisionesTotales", "0", "D1");
  EXPECT_TRUE(Cerca(d1.c->GetLimiteEscalaC1("C-D", r1) * (100 * 0.32f + 20 * 0.25f + 15 * 0.38f),
                    b.LimiteCD[kTotal], 1e-6));
  // The total emissions are still rated in D1: the letter must not be the unrated "-".
  EXPECT_NE(b.LetraEmisionesTotales, "-");
}

// Without a reference value, or in a zone the scale does not know, the building is not rated.
TEST(CalculoCalificacion, NoReferenceAndUnknownZoneLeaveTheBuildingUnrated) {
  struct Caso {
    const char* que;
    const char* zona;
    int referenciaVacia;  // -1 none
    bool calificado;
  };
  const Caso casos[] = {
      {"all references", "B3", -1, true},
      {"no first-scale heating reference", "B3", 0, false},
      {"no second-scale cooling reference", "B3", 7, false},
      {"a block's reference missing does not matter for a house", "B3", 3, true},
      {"unknown climate zone", "F4", -1, false},
  };
  // Slot 0 is the first-scale heating reference of a house and slot 7 its second-scale cooling
  // one. Slot 3 belongs to blocks, so a house ignores it.
  for (const Caso& k : casos) {
    Casa p(60, k.zona);
    // NaN marks a reference as missing.
    if (k.referenciaVacia >= 0) p.c->DemandasReferencia[k.referenciaVacia] = std::nanf("");
    p.c->CalcCalificacionResidencial();
    const BaseCalculo b = p.Base();
    EXPECT_EQ(b.AvisoCalificacion.empty(), k.calificado) << k.que;
    // Only the unrated cases go on to check the cleared letters and limits.
    if (k.calificado) continue;
    for (const std::string* letra :
         {&b.LetraDemandaCalef, &b.LetraDemandaRefrig, &b.LetraEmisionesCalef, &b.LetraEmisionesRefrig,
          &b.LetraEmisionesACS, &b.LetraEmisionesTotales}) {
      EXPECT_EQ(*letra, "-") << k.que;
    }
    // `f` walks the six class boundaries and `i` the six indicators. Every limit must be 0 when
    // the building is unrated, while the total emissions of 37 are still stored.
    for (int f = 0; f < 6; ++f) {
      for (int i = 0; i < 6; ++i) EXPECT_EQ(b.LimiteClase(f, i), 0.0f) << k.que;
    }
    EXPECT_TRUE(Cerca(37, b.EmisionesTotales)) << k.que;
  }
}

// With all references 1, each indicator's value is its ratio to the reference. The bounds are
// 0.40, 0.65, 1.00, 1.30, 1.60 and 2.00, and a value on a bound takes the worse letter: exactly
// 0.65 gives C and 1.29 gives D.
TEST(CalculoCalificacion, TertiaryScale) {
  struct Caso {
    const char* que;
    float valor;
    const char* certificacion;
    bool modoExistentes;
    const char* letra;
  };
  const Caso casos[] = {
      {"0.39", 0.39f, "Nuevo", true, "A"},
      {"exactly 0.65", 0.65f, "Nuevo", true, "C"},
      {"1.29", 1.29f, "Existente", true, "D"},
      {"new, 5", 5, "Nuevo", true, "E"},
      {"existing, 1.3", 1.3f, "Existente", true, "E"},
      {"existing, 1.6", 1.6f, "Existente", true, "F"},
      {"existing, 1.99", 1.99f, "Existente", true, "F"},
      {"existing, 2.0", 2.0f, "Existente", true, "G"},
      {"existing without the mode, 5", 5, "Existente", false, "E"},
  };
  for (const Caso& k : casos) {
    Prueba p(100, "2");
    p.ServicioACS();
    p.modos.ModoExistentes = k.modoExistentes ? 1 : 0;
    Certificacion(p.e, k.certificacion);
    BaseCalculo b = p.Base();
    // This stale residential limit must be overwritten: the loop below expects 0.40 in every A-B
    // slot.
    b.LimiteAB[kCalef] = 77;  // an earlier residential rating
    b.DemandaCalef[0] = k.valor;
    b.EmisionesACS[0] = k.valor;
    p.c->SetBaseCalculo(b);
    const float uno[6] = {1, 1, 1, 1, 1, 1};  // the values are the ratios themselves
    p.c->SetReferenciaTerciario(uno);
    p.c->CalcCalificacionTerciario();
    b = p.Base();
    EXPECT_EQ(b.LetraDemandaCalef, k.letra) << k.que;
    EXPECT_EQ(b.LetraEmisionesACS, k.letra) << k.que;
    EXPECT_EQ(b.LetraEmisionesTotales, k.letra) << k.que;  // the total equals the hot-water value here
    // The six bounds are the same for every indicator, as the reference values are all 1.
    const float cotas[6] = {0.40f, 0.65f, 1.00f, 1.30f, 1.60f, 2.00f};
    for (int i = 0; i < 6; ++i) {
      for (int f = 0; f < 6; ++f) EXPECT_EQ(b.LimiteClase(f, i), cotas[f]) << k.que;
    }
  }
}

// The first rating runs before SetReferenciaTerciario has been called, which is what leaves it
// unrated.
TEST(CalculoCalificacion, TertiaryWithoutReferenceValues) {
  // No reference building run yet: unrated, with a message; a reference value of 0 (the
  // reference building has none of it): that indicator unrated, the others rated by ratio.
  Prueba p(100, "2");
  p.ServicioACS();
  BaseCalculo b = p.Base();
  b.DemandaCalef[0] = 30;
  b.DemandaRefrig[0] = 5;
  p.c->SetBaseCalculo(b);
  p.c->CalcCalificacionTerciario();
  b = p.Base();
  EXPECT_EQ(b.LetraDemandaCalef, "-");
  EXPECT_FALSE(b.AvisoCalificacion.empty());
  EXPECT_EQ(b.LimiteCD[kCalef], 0.0f);

  // Slot 1 is heating (40) and slot 2 cooling (0). Heating gives 30 / 40 = 0.75, between 0.65 and
  // 1.00, hence C. Its C-D limit is 1.00 × 40.
  const float referencias[6] = {1, 40, 0, 1, 1, 1};
  p.c->SetReferenciaTerciario(referencias);
  p.c->CalcCalificacionTerciario();
  b = p.Base();
  EXPECT_TRUE(b.AvisoCalificacion.empty());
  EXPECT_EQ(b.LetraDemandaCalef, "C");  // 30 / 40 = 0.75
  EXPECT_FLOAT_EQ(b.LimiteCD[kCalef], 40);
  EXPECT_EQ(b.LetraDemandaRefrig, "( - )");
  EXPECT_EQ(b.LimiteCD[2], 0.0f);
}

TEST(CalculoCalificacion, TertiaryRatingStoresTheHotWaterFlowAndMinimumSolarShare) {
  Prueba p(260, "2");
  Localizacion l = p.e.GetLocalizacion();
  l.ZonaRadiacion = 2;
  p.e.SetLocalizacion(l);
  // The hot-water flow and minimum share are stored even though the rating itself fails for lack
  // of references. The flow is 0.66 × 260 = 171.6.
  p.c->CalcCalificacionTerciario();  // unrated (no reference), the hot-water data stored
  const BaseCalculo b = p.Base();
  EXPECT_TRUE(Cerca(0.66 * 260, b.CaudalACS, 1e-3));
  EXPECT_EQ(b.ContribucionSolarMinima, p.c->CalcContribucionSolarMinima());
  EXPECT_GT(b.ContribucionSolarMinima, 0.0f);
}

// The zones are 50 and 150 m2, with January covering hours 1–744. Zone 0's month gives −744 / 50 =
// −14.88 and its year gives +14.88. The building gives (−744 − 1488) / 200 = −11.16. Cooling at
// hour 5000 gives 3 / 50 = 0.06 for the zone and 3 / 200 = 0.015 for the building.
TEST(CalculoCalificacion, TertiaryMonthlySumsOverZones) {
  Prueba p(50, "2");
  auto* segunda = new Recinto();
  segunda->Superficie = 150;
  p.e.AddRecinto(segunda);
  for (int h = 1; h <= 744; ++h) {
    p.Zona(0).DemandaCalefaccion[h] = -1;
    p.Zona(1).DemandaCalefaccion[h] = -2;
    p.Zona(1).DemandaACS[h] = 0.5f;
  }
  p.Zona(0).DemandaRefrigeracion[5000] = 3;
  BaseCalculo b = p.Base();
  // The year of heating is recomputed from the zones, replacing this value.
  b.DemandaCalef[0] = 12345;  // left by the energy step
  p.c->SetBaseCalculo(b);
  p.c->CalcSumasMensualesTerciario();
  b = p.Base();
  EXPECT_TRUE(Cerca(-744.0 / 50, p.Zona(0).DemandaCalefaccionMes[1]));
  EXPECT_TRUE(Cerca(744.0 / 50, p.Zona(0).DemandaCalefaccionMes[0])) << "the year positive";
  EXPECT_TRUE(Cerca(-2 * 744.0 / 150, p.Zona(1).DemandaCalefaccionMes[1]));
  EXPECT_TRUE(Cerca(3.0 / 50, p.Zona(0).DemandaRefrigeracionMes[7]));
  // Zone 1 has no cooling hour, so all thirteen entries (the year and the twelve months) stay 0.
  for (int m = 0; m <= 12; ++m) EXPECT_EQ(p.Zona(1).DemandaRefrigeracionMes[m], 0.0f) << m;
  EXPECT_TRUE(Cerca(-3 * 744.0 / 200, b.DemandaCalef[1]));
  // The year of heating positive, as the energy step leaves it and as the rating read it.
  EXPECT_TRUE(Cerca(3 * 744.0 / 200, b.DemandaCalef[0]));
  EXPECT_TRUE(Cerca(3.0 / 200, b.DemandaRefrig[0]));
  // The building's January hot water is 0.5 × 744 / 200 = 1.86.
  EXPECT_TRUE(Cerca(0.5 * 744 / 200, b.DemandaACS[1]));

  // Zones without floor area: no division by zero.
  Prueba vacio(0, "2");
  vacio.Zona().DemandaCalefaccion[3] = -1;
  vacio.c->CalcSumasMensualesTerciario();
  EXPECT_EQ(vacio.Base().DemandaCalef[0], 0.0f);
  // A positive zero is required here, not merely a value that compares equal to 0.
  EXPECT_FALSE(std::signbit(vacio.Base().DemandaCalef[0])) << "no \"-0,0\" shown";
  EXPECT_EQ(vacio.Zona().DemandaCalefaccionMes[1], 0.0f);
}
