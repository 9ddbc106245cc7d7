// The HE1 detail of an opening group: whole paragraph runs of a window group before and after a
// calculation and of a skylight group, then tables of cases per branch (overhang, setback, shading
// device, skylight well, zero divisors, the ten joint classes, shutter box), its typing into a
// document and its place under each group heading of the simplified report.
#include "core/reports/DetalleHuecosHE1.h"

#include <algorithm>
#include <memory>

#include "../engine/ViviendaPrueba.h"
#include "FichasHE1Prueba.h"
#include "ImpresorPrueba.h"
#include "core/funbas/FunBas.h"
#include "core/he1/TablasHE1.h"
#include "core/model/Registrador.h"
#include "core/reports/InformeHE1.h"

namespace {

using informes_prueba::InformeTest;

// Each test builds on InformeTest's manager and printer and starts from a building with no opening
// groups, so the groups it adds are numbered from 1 for WriteDetalleHuecosHE1(g) and sit at
// E().GetHuecos(g - 1).
class DetalleHuecosHE1Test : public InformeTest {
 protected:
  // The base setup runs first; then groups are deleted at index 0 until the count reaches zero.
  void SetUp() override {
    InformeTest::SetUp();
    while (E().GetNumHuecos() > 0) E().DeleteHuecos(0);  // the new building's own group
  }
  // The manager's active building, the one every group and room here belongs to.
  Edificio& E() { return *gestor.m_activo; }
  // Openings added in the tests are assigned to this first room.
  Recinto& Zona() { return *E().GetRecinto(0); }
  // The group is allocated for the active building and its pointer passed to AddHuecos; only a
  // reference comes back, so the test never deletes it.
  Huecos& Grupo() {
    auto* h = new Huecos(&E());
    E().AddHuecos(h);
    return *h;
  }
  // Sets the three stored modifiers (overhang, setback, fixed shading) of column k.
  static void Modificadores(Huecos& h, int k, float alero, float retranqueo, float sombra) {
    // Column k follows the count lines' order N, O, SO, S, SE, E (0 to 5) with 7 the horizontal
    // one; the modifier lines read columns 3, 4 and 5 as S, SE/SO and E/O.
    h.GetColumna(k)->FactorAlero = alero;
    h.GetColumna(k)->FactorRetranqueo = retranqueo;
    h.GetColumna(k)->FactorSombraFija = sombra;
  }
  // The paragraphs from the one starting with `desde` up to, not including, the one starting with
  // `hasta` (to the end when it is not found).
  static std::vector<std::string> Tramo(const std::vector<std::string>& p, const std::string& desde,
                                        const std::string& hasta) {
    // A starts-with test: rfind from position 0 can only match at the start.
    auto empieza = [](const std::string& prefijo) {
      return [prefijo](const std::string& s) { return s.rfind(prefijo, 0) == 0; };
    };
    auto i = std::find_if(p.begin(), p.end(), empieza(desde));
    if (i == p.end()) return {};
    // The end search begins after the starting paragraph, so a start that also matches `hasta`
    // cannot end the range at itself.
    return {i, std::find_if(i + 1, p.end(), empieza(hasta))};
  }
  // The document's paragraphs, empty ones included (tables left out, and the open paragraph where
  // the selection stands).
  static std::string Cristal0() {
    // The glass line a group prints with glass family and monolithic glass index 0, its default
    // choices.
    return "    Tipo cristal: " + TFunBas::GetNombreFamiliaCristal(0) +
           "    Nomenclatura: " + TFunBas::GetNombreCristalMonolitico(0);
  }
};

// With the group's defaults, height 1 and width 2, each window has area 2 and contour 2 × (1 + 2)
// = 6, so 1, 2 and 3 windows in N, S and E give areas 2, 4, 6 and contours 6, 12, 18.
TEST_F(DetalleHuecosHE1Test, AWindowGroupBeforeAnyCalculation) {
  Huecos& h = Grupo();
  // Index -1 selects the sentence for no fixed slats or awnings, with every Ft at 1.
  h.IndiceSombraFija = -1;
  h.GetColumna(0)->AddHuecos(1, &Zona());
  h.GetColumna(3)->AddHuecos(2, &Zona());
  h.GetColumna(5)->AddHuecos(3, &Zona());
  const std::vector<std::string> esperado = {
      "    Altura (m): 1,00",
      "    Anchura (m): 2,00",
      "    El nº de ventanas en cada orientación es: ",
      "    Nv(N)=1    Nv(O)=0    Nv(SO)=0    Nv(S)=2    Nv(SE)=0    Nv(E)=3",
      "    Y el área en cada orientación (m2) : ",
      "    Av(N)=2,00    Av(O)=0,00    Av(SO)=0,00    Av(S)=4,00    Av(SE)=0,00    Av(E)=6,00",
      "    Y la longitud del contorno de ventanas en cada orientación (m) : ",
      "    Lv(N)=6,00    Lv(O)=0,00    Lv(SO)=0,00    Lv(S)=12,00    Lv(SE)=0,00    Lv(E)=18,00",
      "    Retranqueo (m): 0,00",
      Cristal0(),
      "    U del cristal (W/m2K): 5,70",
      "    Factor solar cristal (g) : 0,85",
      "    Tipo marco: " + TFunBas::GetNombreMarco(0),
      "    U del marco (W/m2K): 5,70",
      "    Fracción de marco (%): 10,00",
      "    U (código técnico) : 0,00",
      "    Factor solar sin elementos en sombra (código técnico): 0,00",
      "    Modificador del Factor solar por existencia de aleros:",
      "    Al no existir aleros el modificador del factor solar por este concepto es 1. Tabla E.11",
      "        Fv(N)=1       Fv(S)=1         Fv(SE/SO)=1        Fv(E/O)=1",
      "    Modificador del Factor solar por retranqueos:",
      "    Al no existir retranqueo el modificador del factor solar por este concepto es 1. Tabla E.12",
      "        Fr(N)=1       Fr(S)=1         Fr(SE/SO)=1        Fr(E/O)=1",
      "    Modificador del Factor solar por lamas o toldos:",
      "    Al no existir elementos fijos de lamas o toldos el factor solar por este concepto es 1. Tabla "
      "E.12",
      "        Ft(N)=1       Ft(S)=1         Ft(SE/SO)=1        Ft(E/O)=1",
      "    El factor solar modificado final será igual a Fs = F * Fv* Fr * Ft",
      "        Fs(N)=0,00       Fs(S)=0,00       Fs(SE/SO)=0,00       Fs(E/O)=0,00",
      "    Tipo junta: Se facilita la permeabilidad",
      "    Asignándole una permeabilidad (m3/hm2) de:50",
      "    No existe caja de persianas ",
      ""};
  EXPECT_EQ(ParrafosDetalleHuecosHE1(h), esperado);
}

TEST_F(DetalleHuecosHE1Test, AWindowGroupTypesTheStoredModifiersOfTheSouthSouthEastAndEastColumns) {
  Huecos& h = Grupo();
  h.Alto = 1.0f;
  h.Ancho = 2.0f;
  h.LongitudAlero = 0.5f;
  h.DistanciaAlero = 0.2f;
  h.Retranqueo = 0.3f;
  h.IndiceSombraFija = 11;
  h.UHueco = 3.1f;
  h.FSHueco = 0.6f;
  Modificadores(h, 1, 0.1f, 0.1f, 0.1f);  // west and south-west are never read for modifiers
  Modificadores(h, 2, 0.1f, 0.1f, 0.1f);
  Modificadores(h, 3, 0.9f, 0.8f, 0.5f);
  Modificadores(h, 4, 0.95f, 0.85f, 0.7f);
  Modificadores(h, 5, 1.0f, 0.75f, 0.6f);
  const std::vector<std::string> p = ParrafosDetalleHuecosHE1(h);
  // A non-zero overhang adds its two dimension lines after the setback line.
  EXPECT_EQ(Tramo(p, "    Retranqueo (m)", "    Tipo cristal"),
            (std::vector<std::string>{"    Retranqueo (m): 0,30",
                                      "    Dimensiones alero: ", "            Distancia ventana (m): 0,20",
                                      "            Saliente ventana (m): 0,50"}));
  const std::vector<std::string> esperado = {
      "    U (código técnico) : 3,10",
      "    Factor solar sin elementos en sombra (código técnico): 0,60",
      "    Modificador del Factor solar por existencia de aleros:",
      "    Con la Tabla E.11 y los valores L/H=0,50    y  D/H=0,20",
      "        Fv(N)=1       Fv(S)=0,90       Fv(SE/SO)=0,95       Fv(E/O)=1,00",
      "    Modificador del Factor solar por retranqueos:",
      "    Con la Tabla E.12 y los valores R/W=0,15    y  R/H=0,30",
      "        Fr(N)=1       Fr(S)=0,80       Fr(SE/SO)=0,85       Fr(E/O)=0,75",
      "    Modificador del Factor solar por lamas o toldos:",
      "    Al existir Toldos Caso A opacos 30º. Tabla E14.",
      "        Ft(N)=1       Ft(S)=0,50       Ft(SE/SO)=0,70       Ft(E/O)=0,60",
      "    El factor solar modificado final será igual a Fs = F * Fv* Fr * Ft",
      // 0.6 x 0.9 x 0.8 x 0.5, 0.6 x 0.95 x 0.85 x 0.7, 0.6 x 1 x 0.75 x 0.6
      "        Fs(N)=0,60       Fs(S)=0,22       Fs(SE/SO)=0,34       Fs(E/O)=0,27",
  };
  EXPECT_EQ(Tramo(p, "    U (código técnico)", "    Tipo junta"), esperado);
}

// A skylight (type 2) prints "Largo" for its height and adds a horizontal count from column 7: 4 ×
// 1.5 × 1 = 6 m2 and 4 × 2 × (1.5 + 1) = 20 m; the ratios are X/Z = 1.0 / 0.5 = 2 and Y/Z = 1.5 /
// 0.5 = 3.
TEST_F(DetalleHuecosHE1Test, ASkylightGroupWithItsHorizontalColumnAndShutterBox) {
  Huecos& h = Grupo();
  h.TipoHueco = 2;
  h.Alto = 1.5f;
  h.Ancho = 1.0f;
  h.LongitudAlero = 0.5f;  // the depth Z of the well
  h.IndiceJunta = 3;
  h.IndiceSombraFija = -1;  // a skylight types no shading device lines at all
  h.CajaPersiana = 0;
  h.UCaja = 2.5f;
  h.FSHueco = 0.5f;
  h.GetColumna(7)->AddHuecos(4, &Zona());
  h.GetColumna(3)->AddHuecos(1, &Zona());
  h.GetColumna(6)->AddHuecos(9, &Zona());  // never read
  Modificadores(h, 3, 0.1f, 0.1f, 0.8f);   // only the third modifier is the skylight's
  Modificadores(h, 4, 0.1f, 0.1f, 0.9f);
  Modificadores(h, 5, 0.1f, 0.1f, 1.0f);
  // Fs here is F times each column's third modifier: 0.5 × 0.8 = 0.40, 0.5 × 0.9 = 0.45, 0.5 × 1 =
  // 0.50; joint 3 prints no permeability line, and the box area takes only the single south
  // window, 1.0 × 0.25.
  const std::vector<std::string> esperado = {
      "    Largo (m): 1,50",
      "    Anchura (m): 1,00",
      "    El nº de lucernarios en cada orientación es: ",
      "    Nv(N)=0    Nv(O)=0    Nv(SO)=0    Nv(S)=1    Nv(SE)=0    Nv(E)=0    Nv(Hz)=4",
      "    Y el área en cada orientación (m2) : ",
      "    Av(N)=0,00    Av(O)=0,00    Av(SO)=0,00    Av(S)=1,50    Av(SE)=0,00    Av(E)=0,00    Av(Hz)=6,00",
      "    Y la longitud del contorno de ventanas en cada orientación (m) : ",
      "    Lv(N)=0,00    Lv(O)=0,00    Lv(SO)=0,00    Lv(S)=5,00    Lv(SE)=0,00    Lv(E)=0,00    "
      "Lv(Hz)=20,00",
      "    Retranqueo (m): 0,00",
      "    Dimensiones alero: ",
      "            Distancia ventana (m): 0,00",
      "            Saliente ventana (m): 0,50",
      Cristal0(),
      "    U del cristal (W/m2K): 5,70",
      "    Factor solar cristal (g) : 0,85",
      "    Tipo marco: " + TFunBas::GetNombreMarco(0),
      "    U del marco (W/m2K): 5,70",
      "    Fracción de marco (%): 10,00",
      "    U (código técnico) : 0,00",
      "    Factor solar sin elementos en sombra (código técnico): 0,50",
      "    Modificador del Factor solar para lucernarios. Tabla E.15 :",
      "    Con la Tabla E.15 y los valores X/Z=2,00    y  Y/Z=3,00",
      "        Fl(N)=1       Fl(S)=0,80       Fl(SE/SO)=0,90       Fl(E/O)=1,00",
      "    El factor solar modificado final será igual a Fs = F * Fl",
      "        Fs(N)=0,50       Fs(S)=0,40       Fs(SE/SO)=0,45       Fs(E/O)=0,50",
      "    Tipo junta: Corredera, Ajuste Bueno",
      "    Existe caja de persinas con una altura de : 0,25 m",
      "    Dada la anchura de la ventana y el nº de ventanas existentes, el área en cada orientación (m2) "
      "es: ",
      "        Ac(N)=0,00        Ac(O)=0,00        Ac(SO)=0,00        Ac(S)=0,25        Ac(SE)=0,00        "
      "Ac(E)=0,00",
      "    El coeficiente global de transmisión de calor es: 2,50 W/m2K",
      ""};
  EXPECT_EQ(ParrafosDetalleHuecosHE1(h), esperado);
}

// With a zero well depth the skylight prints the no-setback sentence with every Fl at 1, and no
// overhang line at all.
TEST_F(DetalleHuecosHE1Test, TheWellOfASkylightAndItsZeroDepth) {
  Huecos& h = Grupo();
  h.TipoHueco = 2;
  h.LongitudAlero = 0;
  h.FSHueco = 0.5f;
  Modificadores(h, 3, 1, 1, 0.8f);
  const std::vector<std::string> p = ParrafosDetalleHuecosHE1(h);
  EXPECT_EQ(
      Tramo(p, "    Modificador", "    Tipo junta"),
      (std::vector<std::string>{
          "    Modificador del Factor solar para lucernarios. Tabla E.15 :",
          "    Al no existir retranqueo el modificador del factor solar por este concepto es 1. Tabla E.15",
          "        Fl(N)=1       Fl(S)=1         Fl(SE/SO)=1        Fl(E/O)=1",
          "    El factor solar modificado final será igual a Fs = F * Fl",
          // Fs still multiplies F by the stored modifier.
          "        Fs(N)=0,50       Fs(S)=0,40       Fs(SE/SO)=0,50       Fs(E/O)=0,50"}));
  EXPECT_EQ(std::count_if(p.begin(), p.end(),
                          [](const std::string& s) { return s.find("alero") != std::string::npos; }),
            0);
}

// A zero divisor prints "---" in place of the ratio; a zero numerator over a non-zero depth, even
// a negative one, prints 0,00, and no paragraph may show an infinity or NaN.
TEST_F(DetalleHuecosHE1Test, ARatioWithAZeroDivisorPrintsThreeDashes) {
  struct Caso {
    int Tipo;
    float Alto, Ancho, Alero, Distancia, Retranqueo;
    const char* Prefijo;  // the paragraph looked at
    const char* Linea;
  };
  const Caso casos[] = {
      {0, 0, 2, 0.5f, 0.2f, 0, "    Con la Tabla E.11",
       "    Con la Tabla E.11 y los valores L/H=---    y  D/H=---"},
      {0, 0, 2, 0.5f, 0, 0, "    Con la Tabla E.11",
       "    Con la Tabla E.11 y los valores L/H=---    y  D/H=---"},
      {0, 1, 2, 0.5f, 0, 0, "    Con la Tabla E.11",
       "    Con la Tabla E.11 y los valores L/H=0,50    y  D/H=0,00"},
      {0, 1, 0, 0, 0, 0.3f, "    Con la Tabla E.12",
       "    Con la Tabla E.12 y los valores R/W=---    y  R/H=0,30"},
      {0, 0, 2, 0, 0, 0.3f, "    Con la Tabla E.12",
       "    Con la Tabla E.12 y los valores R/W=0,15    y  R/H=---"},
      {0, 0, 0, 0, 0, 0.3f, "    Con la Tabla E.12",
       "    Con la Tabla E.12 y los valores R/W=---    y  R/H=---"},
      {2, 1, 0, 0.5f, 0, 0, "    Con la Tabla E.15",
       "    Con la Tabla E.15 y los valores X/Z=0,00    y  Y/Z=2,00"},
      {2, 0, 0, -0.5f, 0, 0, "    Con la Tabla E.15",
       "    Con la Tabla E.15 y los valores X/Z=0,00    y  Y/Z=0,00"},
      {1, 0, 0, 0, 0, 0, "    Al no existir aleros", nullptr},  // a door is a window here
  };
  // One group serves every case; each case overwrites all six fields it varies before typing.
  Huecos& h = Grupo();
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.Linea == nullptr ? c.Prefijo : c.Linea);
    h.TipoHueco = c.Tipo;
    h.Alto = c.Alto;
    h.Ancho = c.Ancho;
    h.LongitudAlero = c.Alero;
    h.DistanciaAlero = c.Distancia;
    h.Retranqueo = c.Retranqueo;
    const std::vector<std::string> p = ParrafosDetalleHuecosHE1(h);
    // The range stops at the next paragraph starting with eight spaces, so a size of 1 means the
    // ratio line is followed at once by its values line.
    const std::vector<std::string> tramo = Tramo(p, c.Prefijo, "        ");
    ASSERT_EQ(tramo.size(), 1u);
    if (c.Linea != nullptr) {
      EXPECT_EQ(tramo[0], c.Linea);
    }
    for (const std::string& s : p) {
      EXPECT_EQ(s.find("inf"), std::string::npos) << s;
      EXPECT_EQ(s.find("nan"), std::string::npos) << s;
      EXPECT_EQ(s.find("INF"), std::string::npos) << s;
      EXPECT_EQ(s.find("NAN"), std::string::npos) << s;
    }
  }
  // Each pair is numerator, denominator: a zero denominator gives "---" whatever the numerator;
  // otherwise two decimals with the comma, 1 / 3 = 0,33 and -1 / 4 = -0,25.
  const std::pair<std::pair<float, float>, const char*> cocientes[] = {
      {{0.5f, 0}, "---"}, {{0, 0}, "---"},  {{-0.5f, 0}, "---"},
      {{1, 3}, "0,33"},   {{0, 2}, "0,00"}, {{-1, 4}, "-0,25"}};
  for (const auto& [ab, texto] : cocientes) EXPECT_EQ(CocienteHE1(ab.first, ab.second), texto);
}

// Index -1 prints the no-device sentence and Ft all 1; indices 0 and 23 print only the stored
// values; 1 to 10 name slats (Table E13) and 11 to 22 awnings (Table E14).
TEST_F(DetalleHuecosHE1Test, TheShadingDeviceParagraphByIndex) {
  struct Caso {
    int Indice;
    std::vector<std::string> Lineas;  // after the heading, up to the Fs heading
  };
  const std::string ft = "        Ft(N)=1       Ft(S)=0,50       Ft(SE/SO)=1,00       Ft(E/O)=1,00";
  const Caso casos[] = {
      {-1,
       {"    Al no existir elementos fijos de lamas o toldos el factor solar por este concepto es 1. Tabla "
        "E.12",
        "        Ft(N)=1       Ft(S)=1         Ft(SE/SO)=1        Ft(E/O)=1"}},
      {0, {ft}},  // no device: the stored values without a device paragraph
      {1, {"    Al existir Lamas horizontales 0º. Tabla E13.", ft}},
      {4, {"    Al existir Lamas verticales -60º. Tabla E13.", ft}},
      {10, {"    Al existir Lamas verticales 60º. Tabla E13.", ft}},
      {11, {"    Al existir Toldos Caso A opacos 30º. Tabla E14.", ft}},
      {14, {"    Al existir Toldos Caso A translúcidos 30º. Tabla E14.", ft}},
      {19, {"    Al existir Toldos Caso B opacos 60º. Tabla E14.", ft}},
      {22, {"    Al existir Toldos Caso B translúcidos 60º. Tabla E14.", ft}},
      {23, {ft}},
  };
  Huecos& h = Grupo();
  // Only column 3 is set, so S reads 0,50 and SE/SO and E/O show the columns' default 1,00.
  Modificadores(h, 3, 1, 1, 0.5f);
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.Indice);
    h.IndiceSombraFija = c.Indice;
    std::vector<std::string> tramo = Tramo(
        ParrafosDetalleHuecosHE1(h), "    Modificador del Factor solar por lamas", "    El factor solar");
    ASSERT_FALSE(tramo.empty());
    // The heading is dropped so each case compares only the lines under it.
    tramo.erase(tramo.begin());
    EXPECT_EQ(tramo, c.Lineas);
  }
}

// Indices 0 to 9 print the ten names in order and -1 and 10 an empty name; only index 0 adds the
// permeability line, which shows 27.4 with no decimals as 27.
TEST_F(DetalleHuecosHE1Test, TheJointLineNamesTheEditorsTenClasses) {
  const char* const nombres[] = {"Se facilita la permeabilidad", "Corredera, Ajuste Malo",
                                 "Corredera, Ajuste Regular",    "Corredera, Ajuste Bueno",
                                 "Corred. Ajuste Bueno c.Burl",  "Abatible, Ajuste Malo",
                                 "Abatible, Ajuste Regular",     "Abatible, Ajuste Bueno",
                                 "Abat. Ajuste Bueno c.Burl",    "Doble Ventana"};
  Huecos& h = Grupo();
  h.Permeabilidad = 27.4f;
  for (int j = -1; j <= 10; ++j) {
    SCOPED_TRACE(j);
    h.IndiceJunta = j;
    std::vector<std::string> esperado = {"    Tipo junta: " +
                                         std::string(j >= 0 && j <= 9 ? nombres[j] : "")};
    if (j == 0) esperado.push_back("    Asignándole una permeabilidad (m3/hm2) de:27");
    EXPECT_EQ(Tramo(ParrafosDetalleHuecosHE1(h), "    Tipo junta", "    No existe caja"), esperado);
  }
}

// A box exists only for flag 0; its area per facade column is openings × width × box height, e.g.
// N 1 × 1.2 × 0.3 = 0.36 and E 6 × 0.36 = 2.16, and U 1.234 prints as 1,23.
TEST_F(DetalleHuecosHE1Test, TheShutterBoxLinesWithAndWithoutABox) {
  Huecos& h = Grupo();
  h.Ancho = 1.2f;
  h.AlturaCaja = 0.3f;
  h.UCaja = 1.234f;
  // Column k gets k + 1 openings, so each column's count differs and a wrong column shows up in
  // the areas.
  for (int k = 0; k < 8; ++k) h.GetColumna(k)->AddHuecos(k + 1, &Zona());
  h.CajaPersiana = 0;
  std::vector<std::string> p = ParrafosDetalleHuecosHE1(h);
  // Only the six facade columns have a box area, the horizontal one (8 openings) none.
  EXPECT_EQ(
      std::vector<std::string>(p.end() - 5, p.end()),
      (std::vector<std::string>{"    Existe caja de persinas con una altura de : 0,30 m",
                                "    Dada la anchura de la ventana y el nº de ventanas existentes, el área "
                                "en cada orientación (m2) "
                                "es: ",
                                "        Ac(N)=0,36        Ac(O)=0,72        Ac(SO)=1,08        Ac(S)=1,44   "
                                "     Ac(SE)=1,80        "
                                "Ac(E)=2,16",
                                "    El coeficiente global de transmisión de calor es: 1,23 W/m2K", ""}));
  // Flags 1, 2 and -1 all print the no-box line as the last paragraph before the closing empty
  // one.
  for (int flag : {1, 2, -1}) {
    h.CajaPersiana = flag;
    p = ParrafosDetalleHuecosHE1(h);
    EXPECT_EQ(std::vector<std::string>(p.end() - 2, p.end()),
              (std::vector<std::string>{"    No existe caja de persianas ", ""}));
  }
}

// Group 2 of two is asked for, and the detail is typed in its own size 10 font whatever font was
// set before.
TEST_F(DetalleHuecosHE1Test, TheWriterTypesTheGroupAskedForInTheDetailFont) {
  Grupo();
  Huecos& segundo = Grupo();
  segundo.TipoHueco = 2;
  impresor.OpenWord();
  impresor.SetFont("TimesRoman", "Italic", 1, 12, "Rojo");
  impresor.WriteDetalleHuecosHE1(2);
  const std::string t = Transcripcion();
  EXPECT_EQ(t.rfind("@ TimesRoman 10 color0\n¶ \"    Largo (m): 1,00\"\n", 0), 0u) << t;
  // Only the asked group is typed: the document holds exactly the second group's paragraphs.
  EXPECT_EQ(Parrafos(), ParrafosDetalleHuecosHE1(segundo));
  EXPECT_EQ(std::count(t.begin(), t.end(), '@'), 1);  // one font all along, the one left set
}

// Three groups typed one after the other, compared with their transcript written out by hand: a
// window group as a calculation leaves it (overhang, setback, vertical slats, shutter box, the
// permeability given), a door group with no openings and nothing calculated, and a skylight with
// its well and user-defined glass.
TEST_F(DetalleHuecosHE1Test, ThreeGroupsMatchTheirTranscript) {
  // The window group with calculated values filled in by hand, as a calculation would leave them.
  Huecos& v = Grupo();
  v.Alto = 1.2f;
  v.Ancho = 1.5f;
  v.Retranqueo = 0.2f;
  v.LongitudAlero = 0.6f;
  v.DistanciaAlero = 0.3f;
  v.IndiceTipoCristal = 1;
  v.IndiceCristal = 2;
  v.IndiceMarco = 2;
  v.UCristal = 3.3f;
  v.FSCristal = 0.75f;
  v.UMarco = 4.0f;
  v.FraccionMarco = 25;
  v.UHueco = 3.46f;
  v.FSHueco = 0.58f;
  v.Permeabilidad = 27;
  v.IndiceSombraFija = 7;
  v.CajaPersiana = 0;
  v.AlturaCaja = 0.3f;
  v.UCaja = 1.8f;
  // Openings for N, O, SO, S, SE and E; column 1 is given modifiers below that no modifier line
  // reads.
  const int n[6] = {2, 1, 0, 3, 1, 2};
  for (int k = 0; k < 6; ++k) v.GetColumna(k)->AddHuecos(n[k], &Zona());
  Modificadores(v, 1, 0.5f, 0.5f, 0.5f);
  Modificadores(v, 3, 0.83f, 0.92f, 0.4f);
  Modificadores(v, 4, 0.88f, 0.9f, 0.55f);
  Modificadores(v, 5, 0.95f, 0.85f, 0.7f);

  // A door with no openings and no calculated values; joint 7 is one of the ten named classes.
  Huecos& puerta = Grupo();
  puerta.TipoHueco = 1;
  puerta.IndiceSombraFija = -1;
  puerta.IndiceJunta = 7;

  // A skylight with three horizontal openings, its well depth in LongitudAlero and glass family 5.
  Huecos& l = Grupo();
  l.TipoHueco = 2;
  l.Alto = 1.0f;
  l.Ancho = 0.8f;
  l.LongitudAlero = 0.4f;
  l.IndiceTipoCristal = 5;
  l.IndiceJunta = 9;
  l.UHueco = 2.9f;
  l.FSHueco = 0.5f;
  l.GetColumna(7)->AddHuecos(3, &Zona());
  Modificadores(l, 3, 1, 1, 0.86f);
  Modificadores(l, 4, 1, 1, 0.9f);
  Modificadores(l, 5, 1, 1, 0.7f);

  impresor.OpenWord();
  // Groups are typed one after another into one document and compared with the stored transcript
  // by its name.
  for (int g = 1; g <= 3; ++g) impresor.WriteDetalleHuecosHE1(g);
  ComparaConReferencia("he1-detalle-huecos");
}

// After an annual run of the test dwelling the detail of its south living-room windows, under an
// overhang and set back in the facade, shows what the run left: a U and a solar factor, and overhang
// and setback modifiers below 1 in the south column (the other columns, without openings, keep 1).
TEST(DetalleHuecosHE1Calculo, AfterARunTheSouthWindowsShowTheirModifiers) {
  // The test dwelling needs the database; without it the test is skipped.
  vivienda_prueba::BaseDatos base;
  if (!base.Disponible()) GTEST_SKIP() << "no database";
  ScopedDecimalSeparator coma{','};
  ModosTrabajo modos;
  vivienda_prueba::Tablas tablas;
  Edificio e;
  vivienda_prueba::PreparaVivienda(e, vivienda_prueba::kValencia);
  // The calculation runs on the prepared building with the working modes and the climate, use and
  // zone tables.
  auto* calc = new calculo(&e, ContextoCalculo{.Modos = &modos,
                                               .TablaClima = &tablas.clima,
                                               .TablaUsos = &tablas.usos,
                                               .TablaZonas = &tablas.zonas});
  Registrador registro;
  calc->Run(registro, "Todo");
  // After the run the building's first group is the one examined.
  const std::vector<std::string> p = ParrafosDetalleHuecosHE1(*e.GetHuecos(0));
  // Returns the first paragraph starting with the prefix, or an empty string, so a missing line
  // fails the checks below instead of reading past the end.
  auto linea = [&p](const std::string& prefijo) {
    const auto i =
        std::find_if(p.begin(), p.end(), [&](const std::string& s) { return s.rfind(prefijo, 0) == 0; });
    return i == p.end() ? std::string() : *i;
  };
  EXPECT_NE(linea("    U (código técnico) : "), "    U (código técnico) : 0,00");
  const std::string f = linea("    Factor solar sin elementos en sombra (código técnico): ");
  // The value is the text after the last space of the solar factor line.
  EXPECT_NE(f.substr(f.rfind(' ') + 1), "0,00");
  // Fv(S) must start "0,", a value below 1, while N stays printed as 1.
  EXPECT_EQ(linea("        Fv(N)=1       Fv(S)=").rfind("        Fv(N)=1       Fv(S)=0,", 0), 0u)
      << linea("        Fv");
  EXPECT_EQ(linea("        Fr(N)=1       Fr(S)=").rfind("        Fr(N)=1       Fr(S)=0,", 0), 0u)
      << linea("        Fr");
  // The SE/SO and E/O columns, without openings, keep 1,00.
  EXPECT_NE(linea("        Fv").find("Fv(SE/SO)=1,00       Fv(E/O)=1,00"), std::string::npos);
  EXPECT_NE(linea("    Con la Tabla E.11"), "");
  EXPECT_NE(linea("    Con la Tabla E.12"), "");
}

// ---- in the simplified report

class DetalleEnInformeHE1Test : public DetalleHuecosHE1Test {
 protected:
  // When the sheets cannot be handed to the printer the test is skipped; the HE1 tables are then
  // filled from an empty result before the report is written.
  void SetUp() override {
    DetalleHuecosHE1Test::SetUp();
    if (!fichas.Entrega(impresor)) GTEST_SKIP() << "no database";
    EscribeFichasHE1(ResultadoHE1{}, impresor.TablasHE1);
  }
  informes_prueba::FichasHE1Prueba fichas;
};

// Window and skylight headings differ: a skylight group's heading ends in "  Lucernario".
TEST_F(DetalleEnInformeHE1Test, EachGroupHeadingIsFollowedByItsDetail) {
  Huecos& ventana = Grupo();
  ventana.GetColumna(3)->AddHuecos(2, &Zona());
  Huecos& lucernario = Grupo();
  lucernario.TipoHueco = 2;
  lucernario.GetColumna(7)->AddHuecos(1, &Zona());
  ASSERT_TRUE(impresor.WriteInformeHE1Simplificado());
  const std::vector<std::string> t = Parrafos();
  for (int g = 1; g <= 2; ++g) {
    SCOPED_TRACE(g);
    const std::string cabecera =
        "Datos de huecos grupo: " + std::to_string(g) + (g == 2 ? "  Lucernario" : "");
    const auto i = std::find(t.begin(), t.end(), cabecera);
    ASSERT_NE(i, t.end());
    const std::vector<std::string> detalle = ParrafosDetalleHuecosHE1(*E().GetHuecos(g - 1));
    // The heading, the empty paragraph after it, then the detail with its closing empty one.
    ASSERT_GE(t.end() - i, static_cast<long>(detalle.size()) + 2);
    EXPECT_EQ(*(i + 1), "");
    EXPECT_EQ(std::vector<std::string>(i + 2, i + 2 + static_cast<long>(detalle.size())), detalle);
  }
  // The progress gauge must finish at 100 and no error may be recorded.
  EXPECT_EQ(gauge.back(), 100);
  EXPECT_TRUE(errores.empty());
}

}  // namespace
