// The rating panel: class, fraction and tops on each scale's rows, limit texts of the five- and
// seven-class scales, the arrow and the letter panel on the row of the letter printed in every
// work mode, the fuel walk over the services, and the service lines.
#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "core/engine/EscalaClases.h"
#include "core/model/Edificio.h"
#include "core/model/ModosTrabajo.h"
#include "core/model/Recinto.h"
#include "core/model/Registros.h"
#include "core/model/SistemaResidencial.h"
#include "core/model/TermoPrueba.h"
#include "core/platform/text/SysUtils.h"
#include "core/results/FilasEscalas.h"
#include "core/results/PanelCalificacion.h"

using namespace resultados;

namespace {

const float kL[6] = {10, 20, 30, 40, 50, 60};

class PanelCalificacionTest : public ::testing::Test {
 protected:
  ScopedDecimalSeparator coma{','};
};

// On a demand scale the bar of B (label row 124..137) covers the pixel rows 122 to 140, and the
// arrow's tip keeps 6 of them above and below it: rows 128 to 134. The tip is 12 rows below the
// arrow's top, the letter panel's middle 20 below its top.
TEST_F(PanelCalificacionTest, ValueOnALimitBelongsToTheWorseClassAtTheTopOfItsBar) {
  const auto r = CalculaEscala(Escala::DemandaCalef, 10, kL, "B", "Nuevo", false);
  EXPECT_EQ(r.Clase, 1);
  EXPECT_EQ(r.Fraccion, 0);
  EXPECT_EQ(r.TopFlecha, 128 - 12);
  EXPECT_EQ(r.TopPanel, 128 - 20);
  EXPECT_EQ(r.Color, kColorClaseB);
}

TEST_F(PanelCalificacionTest, PositionsAreCutTowardZero) {
  // Class B with f = 0.5 over the tip's 7 rows: 128 + 3.5.
  const auto r = CalculaEscala(Escala::DemandaRefrig, 15, kL, "B", "Nuevo", false);
  EXPECT_EQ(r.TopFlecha + 12, 131);
  // f = 0.99 stays on the last of them.
  EXPECT_EQ(CalculaEscala(Escala::DemandaRefrig, 19.9f, kL, "B", "Nuevo", false).TopFlecha + 12, 134);
}

// A value far above band G stays 6 rows above the end of bar G (a demand scale's rows 240..260,
// the CO2 scales' 508..528, the total's 233..254); the letter panel as low as the caps of its
// scale let it, but never nearer the end of bar G than 3 rows.
TEST_F(PanelCalificacionTest, ValuesAboveBandGStayInsideBarG) {
  struct Caso {
    Escala escala;
    int flecha, panel;
  } casos[] = {
      {Escala::DemandaCalef, 254 - 12, 254 - 20},   {Escala::DemandaRefrig, 254 - 12, 254 - 20},
      {Escala::EmisionesCalef, 522 - 12, 511 - 20}, {Escala::EmisionesRefrig, 522 - 12, 511 - 20},
      {Escala::EmisionesACS, 522 - 12, 511 - 20},   {Escala::EmisionesTotales, 248 - 12, 236 - 20},
  };
  for (const auto& c : casos) {
    const auto r = CalculaEscala(c.escala, 1000, kL, "G", "Otro", false);
    EXPECT_EQ(r.Clase, 6);
    EXPECT_EQ(r.Fraccion, 1);
    EXPECT_EQ(r.TopFlecha, c.flecha) << static_cast<int>(c.escala);
    EXPECT_EQ(r.TopPanel, c.panel) << static_cast<int>(c.escala);
  }
}

// A value below 0 has a negative fraction, but its arrow's tip stays 6 rows below the top of bar
// A: the total's bar A covers rows 89..110 (its panel no higher than 78, middle 98), a demand
// scale's rows 100..118.
TEST_F(PanelCalificacionTest, TotalPanelNeverAboveItsFloorAndNegativeValuesStayInsideBarA) {
  const auto total = CalculaEscala(Escala::EmisionesTotales, -50, kL, "A", "Nuevo", false);
  EXPECT_LT(total.Fraccion, 0);
  EXPECT_EQ(total.TopFlecha, 95 - 12);
  EXPECT_EQ(total.TopPanel, 78);
  const auto demanda = CalculaEscala(Escala::DemandaCalef, -5, kL, "A", "Nuevo", false);
  EXPECT_EQ(demanda.TopFlecha, 106 - 12);
  EXPECT_EQ(demanda.TopPanel, 106 - 20);
}

TEST_F(PanelCalificacionTest, BandGIsNarrowForTertiaryBuildings) {
  // Residential: G spans 60..100, tertiary 60..60.5.
  EXPECT_EQ(CalculaEscala(Escala::DemandaCalef, 80, kL, "G", "Otro", false).Fraccion, 0.5f);
  EXPECT_EQ(CalculaEscala(Escala::DemandaCalef, 60.25f, kL, "G", "Otro", true).Fraccion, 0.5f);
}

TEST_F(PanelCalificacionTest, FiveAndSevenClassLimitTexts) {
  // Bar C of a demand scale: rows 143..164, f = 0.5 on the tip's rows 149..158.
  const auto cinco = CalculaEscala(Escala::DemandaCalef, 25, kL, "C", "Existente", false, false);
  EXPECT_EQ(cinco.Clase, 2);
  EXPECT_EQ(cinco.Fraccion, 0.5f);
  EXPECT_EQ(cinco.TopFlecha, 154 - 12);
  EXPECT_EQ(cinco.TopPanel, 154 - 20);
  EXPECT_EQ(cinco.Color, 5759649u);
  EXPECT_EQ(cinco.TextoLetra, "C 25,0");
  const std::string esperados5[7] = {" < 10,0", "10,0 < 20,0", "20,0 < 30,0", "30,0 < 40,0", ">= 40,0", " ", " "};
  for (int k = 0; k < 7; ++k) EXPECT_EQ(cinco.Limites[k], esperados5[k]) << k;

  // The texts are those of the scale drawn, whatever the certification kind: an existing building
  // on the seven-class scale reads its F row, which holds its value; another kind on the
  // five-class scale reads E from the D|E limit up.
  for (const char* tipo : {"Otro", "Existente"}) {
    const auto siete = CalculaEscala(Escala::EmisionesACS, 55, kL, "F", tipo, false, true);
    EXPECT_EQ(siete.Clase, 5) << tipo;
    EXPECT_EQ(siete.Limites[4], "40,0 < 50,0") << tipo;
    EXPECT_EQ(siete.Limites[5], "50,0 < 60,0") << tipo;
    EXPECT_EQ(siete.Limites[6], ">= 60,0") << tipo;
    const auto cincoOtro = CalculaEscala(Escala::EmisionesACS, 55, kL, "E", tipo, false, false);
    EXPECT_EQ(cincoOtro.Clase, 4) << tipo;
    EXPECT_EQ(cincoOtro.Limites[4], ">= 40,0") << tipo;
    EXPECT_EQ(cincoOtro.Limites[5], " ") << tipo;
  }
  // A new building is never on seven classes.
  EXPECT_EQ(CalculaEscala(Escala::EmisionesACS, 55, kL, "E", "Nuevo", false, true).Limites[4], ">= 40,0");
}

// A new building has five classes: a value far above the D-E limit is rated E, and its arrow,
// letter panel and colour stay in band E (6 rows above the end of its bar: a demand scale's rows
// 192..212, the CO2 scales' 460..480, the total's 185..206), as the label draws it; the same value
// on a seven-class scale still goes to band G.
TEST_F(PanelCalificacionTest, AFiveClassScaleKeepsTheArrowInTheBandOfTheLetterPrinted) {
  const struct {
    Escala escala;
    int flechaE, panelE;  // foot of bar E, less its margin
    int flechaG, panelG;  // the seven-class scale: bar G, with each scale's caps
  } kCasos[] = {
      {Escala::DemandaCalef, 194, 186, 242, 234},   {Escala::DemandaRefrig, 194, 186, 242, 234},
      {Escala::EmisionesCalef, 462, 454, 510, 491}, {Escala::EmisionesRefrig, 462, 454, 510, 491},
      {Escala::EmisionesACS, 462, 454, 510, 491},   {Escala::EmisionesTotales, 188, 180, 236, 216},
  };
  for (const auto& c : kCasos) {
    SCOPED_TRACE(static_cast<int>(c.escala));
    const auto cinco = CalculaEscala(c.escala, 346.6f, kL, "E", "Nuevo", false, false);
    EXPECT_EQ(cinco.Clase, 4);
    EXPECT_EQ(cinco.Color, kColorClaseE);
    EXPECT_EQ(cinco.Fraccion, 1);
    EXPECT_EQ(cinco.TopFlecha, c.flechaE);
    EXPECT_EQ(cinco.TopPanel, c.panelE);
    EXPECT_EQ(cinco.TextoLetra, "E 346,6");
    const auto siete = CalculaEscala(c.escala, 346.6f, kL, "G", "Otro", false, true);
    EXPECT_EQ(siete.Clase, 6);
    EXPECT_EQ(siete.Color, kColorClaseG);
    EXPECT_EQ(siete.TopFlecha, c.flechaG);
    EXPECT_EQ(siete.TopPanel, c.panelG);
  }
  // Inside band E both scales agree: 45 lies half-way between the D-E and E-F limits, on the
  // tip's rows 198..206 of bar E.
  EXPECT_EQ(CalculaEscala(Escala::DemandaCalef, 45, kL, "E", "Nuevo", false, false).TopFlecha, 202 - 12);
  EXPECT_EQ(CalculaEscala(Escala::DemandaCalef, 45, kL, "E", "Otro", false, true).TopFlecha, 202 - 12);
  // A five-class heating-demand scale without an E-F limit: band E is as wide as band G would be
  // (40 above the D-E limit of a dwelling), never a band that runs backwards.
  const float sinEF[6] = {10, 20, 30, 40, 0, 0};
  const auto abierta = CalculaEscala(Escala::DemandaCalef, 50, sinEF, "E", "Nuevo", false, false);
  EXPECT_EQ(abierta.Clase, 4);
  EXPECT_EQ(abierta.Fraccion, 0.25f);
  EXPECT_EQ(abierta.TopFlecha, 200 - 12);
}

TEST_F(PanelCalificacionTest, HeatingDemandWithoutLimitEFSkipsClassE) {
  // Without an E|F limit the rating gives F from the D|E limit on: row E is empty, row F holds.
  const float L[6] = {10, 20, 30, 40, 0, 60};
  const auto r = CalculaEscala(Escala::DemandaCalef, 45, L, "F", "Otro", false);
  EXPECT_EQ(r.Clase, 5);
  EXPECT_EQ(r.Limites[4], " ");
  EXPECT_EQ(r.Limites[5], "40,0 < 60,0");
  EXPECT_EQ(r.Limites[6], ">= 60,0");
  // Nor an F|G one: G from the D|E limit on.
  const float sinF[6] = {10, 20, 30, 40, 0, 0};
  const auto g = CalculaEscala(Escala::DemandaCalef, 45, sinF, "G", "Otro", false);
  EXPECT_EQ(g.Clase, 6);
  EXPECT_EQ(g.Limites[4], " ");
  EXPECT_EQ(g.Limites[5], " ");
  EXPECT_EQ(g.Limites[6], ">= 40,0");
  // A letter that names no class falls back on the value's place, skipping the missing classes.
  EXPECT_EQ(CalculaEscala(Escala::DemandaCalef, 45, L, "?", "Otro", false).Clase, 5);
  EXPECT_EQ(CalculaEscala(Escala::DemandaCalef, 45, sinF, "?", "Otro", false).Clase, 6);
  // The other scales test E on any limit.
  EXPECT_EQ(CalculaEscala(Escala::EmisionesACS, -1, L, "A", "Otro", false).Clase, 0);
}

TEST_F(PanelCalificacionTest, EqualClassBoundsGiveNoFraction) {
  const float L[6] = {0, 0, 0, 0, 0, 0};
  const auto r = CalculaEscala(Escala::EmisionesCalef, 0, L, "G", "Existente", true);
  EXPECT_EQ(r.Clase, 6);
  const float cero[6] = {0, 20, 30, 40, 50, 60};
  const auto a = CalculaEscala(Escala::DemandaRefrig, 0, cero, "B", "Nuevo", false);
  EXPECT_EQ(a.Fraccion, 0);
  EXPECT_EQ(a.TopFlecha, 128 - 12);
}

// "( - )": cooling where cooling is not rated, and on a tertiary building any indicator its
// reference building has none of. No row holds it: no arrow, no letter panel.
TEST_F(PanelCalificacionTest, UnratedScalesAreHidden) {
  for (int e = 0; e < kNumEscalas; ++e) {
    for (const bool terciario : {false, true}) {
      EXPECT_FALSE(CalculaEscala(static_cast<Escala>(e), 0, kL, "( - )", "Nuevo", terciario).Calificada) << e;
      EXPECT_TRUE(CalculaEscala(static_cast<Escala>(e), 5, kL, "A", "Nuevo", terciario).Calificada) << e;
    }
  }
}

// The number a limit text starts from and the one it ends below ("30,0 < 40,0", " < 10,0",
// ">= 40,0"); a blank text holds nothing.
struct Intervalo {
  bool vacio = true;
  double desde = -std::numeric_limits<double>::infinity();
  double hasta = std::numeric_limits<double>::infinity();
};
Intervalo LeeLimite(const std::string& texto) {
  auto numero = [](std::string t) {
    for (char& c : t)
      if (c == ',') c = '.';
    return std::stod(t);
  };
  Intervalo i;
  if (texto.find_first_not_of(' ') == std::string::npos) return i;
  i.vacio = false;
  if (texto.rfind(">= ", 0) == 0) {
    i.desde = numero(texto.substr(3));
  } else if (const size_t menor = texto.find(" < "); menor != std::string::npos) {
    if (menor > 0) i.desde = numero(texto.substr(0, menor));
    i.hasta = numero(texto.substr(menor + 3));
  }
  return i;
}

// The picture's bar of row k as the window lays its limit labels out: centred on the label, half
// way to the next label's middle on either side (12 pixels past the middle of the first and the
// last), one pixel kept clear at each end; the pixel rows wholly on it.
std::pair<int, int> FilasDelRotulo(const FilasEscala& f, int k) {
  auto centro = [&](int j) { return f.TopRotulos[j] + f.AltoRotulo / 2.0; };
  const double arriba = k == 0 ? centro(0) - 12 : (centro(k - 1) + centro(k)) / 2;
  const double abajo = k == 6 ? centro(6) + 12 : (centro(k) + centro(k + 1)) / 2;
  return {static_cast<int>(std::ceil(arriba + 1)), static_cast<int>(std::floor(abajo - 1)) - 1};
}

// Whatever the scale, the work mode and the certification kind, the letter the rating prints (the
// rating's own rule, LetraClase, on the scale the window draws, EscalaSieteClases) names the row
// the arrow's tip and the letter panel's middle lie on, well inside its bar (the tip with 6 of the
// bar's rows above and below it, the panel's middle with 3: a tip on the bar's first row reads as
// the line between two classes), and the limit text of that row holds the value; the arrow and
// the panel stay clear of the lines below their scale (the unmet-demand lines at 280, the service
// lines at 536, the total's conservative panel at 264) and the total's panel below its caption.
TEST_F(PanelCalificacionTest, TheArrowAndTheLetterPanelLieOnTheRowOfTheLetterPrinted) {
  struct Limites {
    const char* que;
    float L[6];
  };
  const Limites kLimites[] = {
      {"even", {10, 20, 30, 40, 50, 60}},
      // The total CO2 scale of an existing dwelling in climate zone D3 (reales/vivienda_etiquetas.txt),
      // where an F just above its E|F limit had its arrow on the row of E.
      {"D3 dwelling", {15.7f, 25.7f, 39.9f, 61.4f, 93.2f, 111.9f}},
      {"no second scale (E|F and F|G of 0)", {10, 20, 30, 40, 0, 0}},
      {"no E|F limit", {10, 20, 30, 40, 0, 60}},
  };
  const struct {
    const char* tipo;
    unsigned char modoExistentes;
  } kModos[] = {{"Nuevo", 0},     {"Nuevo", 1},          {"Existente", 1},
                {"Existente", 0}, {"Rehabilitacion", 0}, {"Rehabilitacion", 1}};
  constexpr float kInf = std::numeric_limits<float>::infinity();
  const float kExtremos[] = {-kInf, -50, 0, 1e6f, kInf, std::numeric_limits<float>::quiet_NaN()};
  const int kDebajo[] = {280, 280, 536, 536, 536, 264};

  for (const Limites& lim : kLimites) {
    const float* L = lim.L;
    // Values inside each class, on each limit, just below and just above it (by the least step and
    // by the one decimal the panel writes), at the end of band G (residential and tertiary), and
    // far out at both ends.
    std::vector<float> valores(std::begin(kExtremos), std::end(kExtremos));
    for (int k = 0; k < 6; ++k) {
      if (!(L[k] > 0)) continue;
      for (const float v : {L[k], std::nextafter(L[k], 0.0f), std::nextafter(L[k], kInf), L[k] - 0.05f,
                            L[k] + 0.05f, L[k] + 0.5f, k == 0 ? L[0] / 2 : (L[k - 1] + L[k]) / 2})
        valores.push_back(v);
    }
    for (const float g : {0.5f, 40.0f})
      for (const float v : {L[5] + g, std::nextafter(L[5] + g, 0.0f)}) valores.push_back(v);
    for (const auto& modo : kModos) {
      DatosGenerales dg;
      dg.TipoCertificacion = modo.tipo;
      ModosTrabajo modos;
      modos.ModoExistentes = modo.modoExistentes;
      const bool siete = EscalaSieteClases(dg, modos);
      for (const bool terciario : {false, true}) {
        for (int e = 0; e < kNumEscalas; ++e) {
          const FilasEscala& filas = kFilasEscalas[e];
          for (const float v : valores) {
            const std::string letra = LetraClase(v, L, siete);
            const int k = IndiceClase(letra);
            SCOPED_TRACE(std::string(lim.que) + ", " + modo.tipo +
                         (modo.modoExistentes ? " existing mode" : "") + (terciario ? ", tertiary" : "") +
                         ", scale " + std::to_string(e) + ", value " + std::to_string(v) + ", letter " +
                         letra);
            ASSERT_GE(k, 0);
            const auto r = CalculaEscala(static_cast<Escala>(e), v, L, letra, modo.tipo, terciario, siete);
            ASSERT_TRUE(r.Calificada);
            EXPECT_EQ(r.Clase, k);
            EXPECT_EQ(r.TextoLetra.substr(0, 1), letra);
            const auto [primera, ultima] = FilasDelRotulo(filas, k);
            const int punta = r.TopFlecha + kAltoFlecha / 2;
            const int medio = r.TopPanel + kAltoPanelLetra / 2;
            EXPECT_GE(punta, primera + 6);
            EXPECT_LE(punta, ultima - 6);
            EXPECT_GE(medio, primera + 3);
            EXPECT_LE(medio, ultima - 3);
            // The row's limit text holds the value, to the one decimal it is written with (a value
            // that is not a finite number, which no rated building has, is held by no text).
            const Intervalo fila = LeeLimite(r.Limites[k]);
            if (std::isfinite(v)) {
              EXPECT_FALSE(fila.vacio) << "row " << k << " reads \"" << r.Limites[k] << "\"";
              EXPECT_GE(v, fila.desde - 0.05) << r.Limites[k];
              EXPECT_LT(v, fila.hasta + 0.05) << r.Limites[k];
            }
            // The rows of a five-class scale end at E.
            if (!siete) {
              EXPECT_EQ(r.Limites[5] + r.Limites[6], "  ");
            }
            EXPECT_LE(r.TopFlecha + kAltoFlecha, kDebajo[e] + 1);
            EXPECT_LE(r.TopPanel + kAltoPanelLetra, kDebajo[e]);
            if (e == kNumEscalas - 1) {
              EXPECT_GE(r.TopPanel, 78);
            }
          }
        }
      }
    }
  }
}

TEST_F(PanelCalificacionTest, MaximumLetterColour) {
  EXPECT_EQ(ColorLetraMaxima("F"), kColorClaseE);
  EXPECT_EQ(ColorLetraMaxima("G"), kColorClaseG);
  EXPECT_FALSE(ColorLetraMaxima("").has_value());
  EXPECT_FALSE(ColorLetraMaxima("( - )").has_value());
}

// A record with one unit of every service kind and plausible figures where `r` leaves them at 0,
// so that the calculation counts whatever kind its flags make it.
Instalaciones Lleno(Instalaciones r) {
  for (int* n : {&r.NumEquiposACS, &r.NumEquiposMixto, &r.NumEquiposCalefaccion, &r.NumEquiposRefrigeracion,
                 &r.NumEquiposCalefRefrig})
    if (*n == 0) *n = 1;
  for (float* p : {&r.PotCalorNACS, &r.PotCalorNMixto, &r.PotCalorNRadiad})
    if (*p == 0) *p = 20;
  for (float* e : {&r.RendNACS, &r.RendNMixto, &r.RendNRadiad})
    if (*e == 0) *e = 90;
  for (float* p : {&r.CalorACS, &r.CalorMixto, &r.CalorRadiaBC, &r.PotTotalCalorBC})
    if (*p == 0) *p = 6;
  for (float* p : {&r.WeACS, &r.WeMixto, &r.WeRadiaBC, &r.PotConsumidaCalorBC, &r.PotConsumidaFrio,
                   &r.PotConsumidaFrioBC})
    if (*p == 0) *p = 2;
  for (float* p : {&r.PotSensibleFrio, &r.PotSensibleFrioBC, &r.PotCalorJoule, &r.WeJoule})
    if (*p == 0) *p = 1.5f;
  return r;
}

Instalaciones Caldera(const std::string& tipo, const std::string& combustible) {
  Instalaciones r;
  r.Radiadores = "Si";
  r.TipoCaldera = tipo;
  r.CombustibleCaldera = combustible;
  return Lleno(r);
}

TEST_F(PanelCalificacionTest, FuelWalkOverServicesAndRecords) {
  Edificio e;
  auto* gas = new SistemaResidencial("gas", 0, 100, 0, "Calefaccion");
  gas->AddInstalaciones(Caldera("Convencional", "GasNatural"));
  e.AddSistemaResidencial(gas);
  auto* acs = new SistemaResidencial("acs", 100, 0, 0, "ACS");
  Instalaciones termo;
  termo.ACS = "Si";
  termo.TipoACS = "Electrica";
  acs->AddInstalaciones(Lleno(termo));
  // A combined boiler counts only in a service of that kind.
  acs->AddInstalaciones([] {
    Instalaciones m = Caldera("Convencional", "Gasoleo");
    m.Mixto = "Si";
    return m;
  }());
  e.AddSistemaResidencial(acs);

  auto c = CalculaCombustibles(e);
  EXPECT_EQ(c.Calefaccion, "GasNatural");
  EXPECT_EQ(c.ACS, "Electricidad");
  EXPECT_EQ(c.Refrigeracion, "");

  auto* bomba = new SistemaResidencial("bomba", 0, 100, 100, "Calefaccion+Refrigeracion");
  Instalaciones bc;
  bc.Unizona = "Si";
  bc.BC = "Si";
  bomba->AddInstalaciones(Lleno(bc));
  e.AddSistemaResidencial(bomba);
  c = CalculaCombustibles(e);
  EXPECT_EQ(c.Calefaccion, "Varios");
  EXPECT_EQ(c.Refrigeracion, "Electricidad");
}

// A service that serves no floor of a use gets none of its demand in the calculation: the panel's
// fuel and the largest efficiency of that use leave its equipment out, whatever it is. A gas
// combined boiler serves the hot water and the heating, a split unit the cooling; each case adds
// one service of another energy (heat pumps where the use allows it, so that the bound would rise
// to 15).
TEST_F(PanelCalificacionTest, AServiceThatServesNoFloorOfAUseAddsNoneOfItsFuels) {
  const float kNaN = std::numeric_limits<float>::quiet_NaN();
  Instalaciones bombaACS;
  bombaACS.ACS = "Si";
  bombaACS.TipoACS = "Bomba de calor";
  bombaACS.CalorACS = 3;
  bombaACS.WeACS = 1;
  Instalaciones bombaRadiadores = Caldera("Bomba de calor", "Electricidad");
  bombaRadiadores.CalorRadiaBC = 6;
  bombaRadiadores.WeRadiaBC = 2;
  Instalaciones mixtaElectrica = Caldera("Electrica", "Electricidad");
  mixtaElectrica.Mixto = "Si";
  Instalaciones frioGas;
  frioGas.Unizona = "Si";
  frioGas.RendCte = "Si";
  frioGas.RendRefrigeracion = 1;
  frioGas.CombustibleRendCteRefrig = "GasNatural";
  const struct {
    const char* que;
    const char* tipo;
    float acs, calefaccion, refrigeracion;  // the floors the added service serves, m2
    const Instalaciones* registro;
    const char *ACS, *Calefaccion, *Refrigeracion;
    float maximoACS, maximoCalefaccion;
  } kCasos[] = {
      {"hot-water heat pump of 0 m2", "ACS", 0, 0, 0, &bombaACS, "GasNatural", "GasNatural", "Electricidad",
       1.2f, 1.2f},
      {"hot-water heat pump of -5 m2", "ACS", -5, 0, 0, &bombaACS, "GasNatural", "GasNatural", "Electricidad",
       1.2f, 1.2f},
      {"hot-water heat pump of no number", "ACS", kNaN, 0, 0, &bombaACS, "GasNatural", "GasNatural",
       "Electricidad", 1.2f, 1.2f},
      {"hot-water heat pump of 20 m2", "ACS", 20, 0, 0, &bombaACS, "Varios", "GasNatural", "Electricidad", 15,
       1.2f},
      // A hot-water floor given to a service of another kind makes none of its hot water.
      {"heating heat pump with a hot-water floor", "Calefaccion", 20, 0, 0, &bombaRadiadores, "GasNatural",
       "GasNatural", "Electricidad", 1.2f, 1.2f},
      {"heating heat pump of 20 m2", "Calefaccion", 0, 20, 0, &bombaRadiadores, "GasNatural", "Varios",
       "Electricidad", 1.2f, 15},
      {"electric combined boiler for hot water alone", "ACS+Calefaccion", 20, 0, 0, &mixtaElectrica, "Varios",
       "GasNatural", "Electricidad", 1.2f, 1.2f},
      {"electric combined boiler for heating alone", "ACS+Calefaccion", 0, 20, 0, &mixtaElectrica,
       "GasNatural", "Varios", "Electricidad", 1.2f, 1.2f},
      {"gas cooler of 0 m2", "Refrigeracion", 0, 0, 0, &frioGas, "GasNatural", "GasNatural", "Electricidad",
       1.2f, 1.2f},
      {"gas cooler of 20 m2", "Refrigeracion", 0, 0, 20, &frioGas, "GasNatural", "GasNatural", "Varios", 1.2f,
       1.2f},
  };
  for (const auto& c : kCasos) {
    SCOPED_TRACE(c.que);
    Edificio e;
    auto* mixto = new SistemaResidencial("mixto", 100, 100, 0, "ACS+Calefaccion");
    Instalaciones caldera = Caldera("Condensacion", "GasNatural");
    caldera.Mixto = "Si";
    mixto->AddInstalaciones(caldera);
    e.AddSistemaResidencial(mixto);
    auto* split = new SistemaResidencial("split", 0, 0, 40, "Refrigeracion");
    Instalaciones sf;
    sf.Unizona = "Si";
    sf.SF = "Si";
    split->AddInstalaciones(Lleno(sf));
    e.AddSistemaResidencial(split);
    auto* otro = new SistemaResidencial("otro", c.acs, c.calefaccion, c.refrigeracion, c.tipo);
    otro->AddInstalaciones(Lleno(*c.registro));
    e.AddSistemaResidencial(otro);

    const CombustiblesServicios comb = CalculaCombustibles(e);
    EXPECT_EQ(comb.ACS, c.ACS);
    EXPECT_EQ(comb.Calefaccion, c.Calefaccion);
    EXPECT_EQ(comb.Refrigeracion, c.Refrigeracion);
    EXPECT_FLOAT_EQ(comb.MaximoACS, c.maximoACS);
    EXPECT_FLOAT_EQ(comb.MaximoCalefaccion, c.maximoCalefaccion);
    EXPECT_FLOAT_EQ(comb.MaximoRefrigeracion, 15);
  }
}

TEST_F(PanelCalificacionTest, ServiceLines) {
  BaseCalculo b;
  b.Mensual(7)[0] = 30;   // heating final energy
  b.Mensual(30)[0] = 10;  // of which the default system
  b.DemandaAbastecidaCalef = 4000;
  b.Mensual(6)[0] = 0;
  b.Mensual(8)[0] = 20;
  b.Mensual(34)[0] = 15;
  b.DemandaNoAbastecidaCalef = 1.1f;   // 0.011 per m2
  b.DemandaNoAbastecidaRefrig = 1.0f;  // exactly 0.01 per m2
  CombustiblesServicios c{"Gasoleo", "Electricidad", ""};
  const auto l = CalculaLineasServicio(b, c, 100);
  EXPECT_EQ(l.RendCale, "COP estacional Sist.definido = 2,00");
  EXPECT_EQ(l.CombCale, "Combust.Sist. definido = Electricidad");
  EXPECT_EQ(l.RendCaleDef, "Rend. estacional Sist.defecto = 0,75");
  EXPECT_EQ(l.CombCaleDef, "Combust.Sist. defecto = Gasóleo-C");
  EXPECT_EQ(l.RendCaleGlobal, "Rend estacional Global = 1,33");
  EXPECT_FALSE(l.RendRefri);
  EXPECT_FALSE(l.RendRefriDef);
  EXPECT_FALSE(l.RendRefriGlobal);
  EXPECT_EQ(l.RendACS, "Rend. estacional ACS = 0,75");
  EXPECT_EQ(l.CombACS, "Combustible ACS = Gasoleo");
  EXPECT_EQ(l.NoCalor, "Demanda no abastecida = 0,01");
  EXPECT_FALSE(l.NoFrio);
  EXPECT_FALSE(l.NoACS);

  c.Calefaccion = "GasNatural";
  EXPECT_EQ(CalculaLineasServicio(b, c, 100).RendCale, "Rend. estacional Sist.definido = 2,00");

  b.Mensual(31)[0] = 2;
  b.Mensual(6)[0] = 2;
  EXPECT_EQ(CalculaLineasServicio(b, c, 100).RendRefriDef, "EER sensible estacional Sist.defecto = 1,70");

  // No floor area: nothing divided by it is shown.
  const auto sinArea = CalculaLineasServicio(b, c, 0);
  EXPECT_FALSE(sinArea.RendCale);
  EXPECT_FALSE(sinArea.RendCaleGlobal);
  EXPECT_FALSE(sinArea.NoCalor);
  EXPECT_TRUE(sinArea.CombCale);
}

TEST_F(PanelCalificacionTest, WholePanelReadsTheSummaryRows) {
  BaseCalculo b;
  for (int k = 0; k < 6; ++k)
    for (int j = 0; j < 6; ++j) b.LimiteClase(k, j) = kL[k];
  b.Mensual(33)[0] = 25;
  b.Mensual(1)[0] = 15;
  b.EmisionesTotales = 45;
  b.LetraDemandaCalef = "C";
  b.LetraDemandaRefrig = "( - )";
  b.LetraEmisionesTotales = "E";
  b.DemandaACSAnual = 37.5f;
  const auto p = CalculaPanel(b, "2", "Nuevo", {}, 100);
  EXPECT_EQ(p.Escalas[0].TextoLetra, "C 25,0");
  EXPECT_FALSE(p.Escalas[1].Calificada);
  EXPECT_EQ(p.Escalas[2].Clase, 1);
  EXPECT_EQ(p.Escalas[5].Clase, 4);
  EXPECT_EQ(p.Escalas[5].TextoLetra, "E 45,0");
  EXPECT_EQ(p.BrutaACS, "37,5");
  EXPECT_FALSE(p.ColorMaxima.has_value());
}

}  // namespace

TEST_F(PanelCalificacionTest, AValueThatIsNotAFiniteNumberPlacesNoArrowOutOfRangeAndShowsNoFigure) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  for (const float v : {nan, inf, -inf, -1e30f}) {
    const auto r = CalculaEscala(Escala::EmisionesTotales, v, kL, "E", "Nuevo", false);
    EXPECT_TRUE(std::isfinite(r.Fraccion)) << v;
    EXPECT_GE(r.TopFlecha, 69 - 100 * 24) << v;
    EXPECT_LE(r.TopFlecha, 237) << v;
  }
  EXPECT_EQ(F1(nan), "-");
  EXPECT_EQ(F2(inf), "-");
  EXPECT_EQ(F1(12.34), "12,3");
}

TEST_F(PanelCalificacionTest, ABuildingThatCannotBeRatedShowsWhyAndNoFigure) {
  // A house with an electric hot-water heater and a gas boiler; its summary holds figures of
  // every line: gross and unserved hot water, heating by the boiler and by the default system.
  Edificio e;
  e.GetRecinto(0)->Volumen = 300;
  std::string& haceACS = termo_prueba::AnadeTermo(e, 100)->GetInstalaciones(0)->ACS;
  Instalaciones caldera;
  caldera.Radiadores = "Si";
  caldera.TipoCaldera = "Condensacion";
  caldera.CombustibleCaldera = "GasNatural";
  auto* calefaccion = new SistemaResidencial("Calefaccion", 0, 100, 0, "Calefaccion");
  calefaccion->AddInstalaciones(Lleno(caldera));
  e.AddSistemaResidencial(calefaccion);
  BaseCalculo b;
  for (int k = 0; k < 6; ++k)
    for (int j = 0; j < 6; ++j) b.LimiteClase(k, j) = kL[k];
  for (std::string* l : {&b.LetraDemandaCalef, &b.LetraDemandaRefrig, &b.LetraEmisionesCalef,
                         &b.LetraEmisionesRefrig, &b.LetraEmisionesACS, &b.LetraEmisionesTotales})
    *l = "A";
  b.EmisionesTotales = 5;
  b.DemandaACSAnual = 28.9f;
  b.DemandaNoAbastecidaACS = 500;  // of 1 800 kWh: the heater met 1 300 kWh with 1 368 kWh, at 95 %
  b.DemandaAbastecidaACS = 1300;
  b.DemandaNoAbastecidaCalef = 300;
  b.DemandaAbastecidaCalef = 4000;
  b.Mensual(7)[0] = 50;                      // heating final energy, kWh/m2
  b.Mensual(30)[0] = 10;                     // of it the default system's
  b.FinalElectricidadACS[1] = 1300 / 0.95f;  // the heater's energy, kWh
  b.FinalACSDefecto[0] = 5 / 0.75f;          // the default hot-water system's, kWh/m2
  b.Mensual(8)[0] = 13 / 0.95f + 5 / 0.75f;  // hot-water final energy
  b.Mensual(34)[0] = 18;                     // hot-water demand

  struct Caso {
    const char* que;
    float superficie, volumen;
    float emisionesTotales;
    bool sinACS;         // the hot-water service taken away
    const char* motivo;  // nullptr: rated
    bool sinMedidas = false;  // refused for its measures
  };
  const Caso casos[] = {
      {"rated", 100, 300, 5, false, nullptr},
      {"no floor area (letters typed in \"Suelo habitable\")", 0, 300, 5, false, "superficie útil habitable",
       true},
      {"no volume", 100, 0, 5, false, "volumen habitable", true},
      {"a run whose total CO2 is not a number", 100, 300, std::numeric_limits<float>::quiet_NaN(), false,
       "emisiones totales"},
      {"no hot-water service", 100, 300, 5, true, "ningún sistema de ACS"},
  };
  for (const Caso& k : casos) {
    e.GetRecinto(0)->Superficie = k.superficie;
    e.GetRecinto(0)->Volumen = k.volumen;
    b.EmisionesTotales = k.emisionesTotales;
    haceACS = k.sinACS ? "No" : "Si";
    const PanelCalificacion p = CalculaPanel(e, b);
    // The services' fuels and efficiencies describe the equipment: shown rated or not, but no
    // efficiency of a building without its measures, whose demand and energy mean nothing.
    EXPECT_EQ(p.Lineas.CombCale, "Combust.Sist. definido = GasNatural") << k.que;
    EXPECT_EQ(p.Lineas.RendACSDef, "Rend. estacional Sist.defecto = 0,75") << k.que;
    if (k.sinMedidas) {
      EXPECT_FALSE(p.Lineas.RendACS) << k.que;
      EXPECT_FALSE(p.Lineas.RendCale) << k.que;
    } else {
      EXPECT_EQ(p.Lineas.RendACS, "Rend. estacional ACS = 0,95") << k.que;
      EXPECT_EQ(p.Lineas.RendCale, "Rend. estacional Sist.definido = 1,00") << k.que;
    }
    if (k.motivo == nullptr) {
      EXPECT_EQ(p.SinCalificar, "") << k.que;
      EXPECT_EQ(p.Escalas[kNumEscalas - 1].TextoLetra, "A 5,0") << k.que;
      EXPECT_EQ(p.BrutaACS, "28,9") << k.que;
      EXPECT_EQ(p.Lineas.NoACS, "Demanda no abastecida = 5,00") << k.que;
      EXPECT_EQ(p.Lineas.NoCalor, "Demanda no abastecida = 3,00") << k.que;
      continue;
    }
    EXPECT_NE(p.SinCalificar.find(k.motivo), std::string::npos) << k.que << ": " << p.SinCalificar;
    for (const EscalaCalificacion& s : p.Escalas) {
      EXPECT_FALSE(s.Calificada) << k.que;
      EXPECT_EQ(s.TextoLetra, "") << k.que;
    }
    EXPECT_EQ(p.TextoLetraMaxima, "") << k.que;
    // No figure of the run: neither the gross hot-water demand nor any unserved demand.
    EXPECT_EQ(p.BrutaACS, "") << k.que;
    EXPECT_FALSE(p.Lineas.NoACS) << k.que;
    EXPECT_FALSE(p.Lineas.NoCalor) << k.que;
    EXPECT_FALSE(p.Lineas.NoFrio) << k.que;
  }
}
