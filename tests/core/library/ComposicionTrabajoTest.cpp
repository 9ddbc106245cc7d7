// The builder's working composition: rows by kind with their derived columns, the append limits,
// deletion and moves around a buried roof's soil row, totals and the identifier.
#include "core/library/ComposicionTrabajo.h"

#include <gtest/gtest.h>

#include "core/library/Catalogos.h"
#include "core/platform/text/SysUtils.h"

namespace biblioteca {
namespace {

CapaTrabajo Material(const std::string& ini, double espesor, double k, double den = 1000, double resisv = 10,
                     const std::string& cte = "SI") {
  CapaTrabajo c;
  c.Capa = ini + " material";
  c.Ini = ini;
  c.Espesor = espesor;
  c.K = k;
  c.Den = den;
  c.Cp = 1000;
  c.Resisv = resisv;
  c.Material = ini;
  c.Grupo = "Aislantes";
  c.CTE = cte;
  c.Aplicacion = "M";
  return c;
}

CapaTrabajo Camara(const std::string& ini = "CA", double resist = 0.18) {
  CapaTrabajo c;
  c.Capa = "Cámara (5,0cm)";
  c.Ini = ini;
  c.Espesor = 0.05;
  c.Resist = resist;
  c.Grupo = "Cámara de aire sin ventilar";
  c.CTE = "SI";
  c.Aplicacion = "M";
  return c;
}

std::vector<std::string> Iniciales(const ComposicionTrabajo& c) {
  std::vector<std::string> v;
  for (const CapaTrabajo& capa : c.Capas()) v.push_back(capa.Ini);
  return v;
}

TEST(ComposicionTrabajo, ColumnasDerivadasPorTipoDeFila) {
  const CapaTrabajo m = CapaDeMaterial(Material("LH", 0.25, 0.5, 1200, 10));
  EXPECT_DOUBLE_EQ(m.ResistT, 0.5);
  EXPECT_DOUBLE_EQ(m.ResisvT, 2.5);
  EXPECT_DOUBLE_EQ(m.Peso, 300);

  const CapaTrabajo tercio = CapaDeMaterial(Material("LH", 0.2, 0.6));
  EXPECT_DOUBLE_EQ(tercio.Resist, 0.333);
  EXPECT_DOUBLE_EQ(tercio.ResistT, 0.333);

  CapaTrabajo fuente = Camara();
  fuente.K = 7;  // whatever the air-gap row says, a gap has no conductivity
  const CapaTrabajo a = CapaDeCamara(fuente);
  EXPECT_EQ(a.K, 0);
  EXPECT_EQ(a.Den, 0);
  EXPECT_EQ(a.Cp, 0);
  EXPECT_EQ(a.Resisv, 1);
  EXPECT_DOUBLE_EQ(a.ResistT, 0.18);
  EXPECT_EQ(a.ResisvT, 1);
  EXPECT_EQ(a.Peso, 0);
  // The same gap loaded from a solution shows the same three values; so does a user's "XX" gap.
  for (const char* ini : {"CA", "XX"}) {
    CapaTrabajo g = CapaDeCamara(Camara(ini));
    const CapaTrabajo p = CapaDePlantilla(g);
    EXPECT_DOUBLE_EQ(p.ResistT, 0.18) << ini;
    EXPECT_EQ(p.ResisvT, 1) << ini;
    EXPECT_EQ(p.Peso, 0) << ini;
  }

  const CapaTrabajo s = CapaSuelo(1.0f);
  EXPECT_EQ(s.Capa, "Tierra Terreno (100 cm)");
  EXPECT_EQ(s.Espesor, 1);
  EXPECT_EQ(s.K, 2);
  EXPECT_EQ(s.Den, 1885);
  EXPECT_EQ(s.Cp, 1000);
  EXPECT_EQ(s.Ini, "TT");
  EXPECT_DOUBLE_EQ(s.Resist, 0.5);
  EXPECT_DOUBLE_EQ(s.ResistT, 0.5);
  EXPECT_EQ(s.ResisvT, 1);
  EXPECT_EQ(s.Peso, 1885);
  EXPECT_EQ(s.Grupo, "Petreos y suelos");
  EXPECT_EQ(s.CTE, "SI");
  EXPECT_EQ(s.Aplicacion, "F");
}

TEST(ComposicionTrabajo, LimitesAlAnadir) {
  ComposicionTrabajo c;
  EXPECT_EQ(c.Anade(Camara(), true), "No se permite que la primera capa sea una cámara de aire");
  EXPECT_TRUE(c.Vacia());
  EXPECT_NE(c.Anade(Material("XP", 0.05, 0), false).find("no tiene conductividad"), std::string::npos);
  EXPECT_TRUE(c.Vacia());
  for (int i = 0; i < 8; ++i) EXPECT_EQ(c.Anade(Material("LH", 0.1, 0.5), false), "");
  EXPECT_EQ(c.Anade(Camara(), true), "");  // the ninth
  EXPECT_EQ(c.Filas(), 9);
  for (bool camara : {false, true})
    EXPECT_EQ(c.Anade(camara ? Camara() : Material("LH", 0.1, 0.5), camara),
              "Sólo se permiten hasta 9 capas diferentes de material");
  EXPECT_EQ(c.Filas(), 9);

  // A buried roof whose only row is the soil takes an air gap next.
  ComposicionTrabajo techo;
  techo.PonSuelo(1.0f);
  EXPECT_EQ(techo.Anade(Camara(), true), "");
  EXPECT_EQ(Iniciales(techo), (std::vector<std::string>{"TT", "CA"}));
}

TEST(ComposicionTrabajo, MovimientosYFilaDeSuelo) {
  ComposicionTrabajo c;
  for (const char* ini : {"AA", "BB", "CC"}) c.Anade(Material(ini, 0.1234, 1.09091), false);
  const ComposicionTrabajo antes = c;
  EXPECT_EQ(c.Mueve(0, "arriba", "MuroExt"), 0);
  EXPECT_EQ(c.Mueve(2, "abajo", "MuroExt"), 2);
  EXPECT_EQ(c.Capas(), antes.Capas());
  EXPECT_EQ(c.Mueve(0, "abajo", "MuroExt"), 1);
  EXPECT_EQ(Iniciales(c), (std::vector<std::string>{"BB", "AA", "CC"}));
  EXPECT_EQ(c.Mueve(1, "arriba", "MuroExt"), 0);
  // Exactly as before: a value with more decimals than the grid shows survives the moves.
  EXPECT_EQ(c.Capas(), antes.Capas());

  ComposicionTrabajo techo;
  techo.PonSuelo(0.5f);
  techo.Anade(Material("XP", 0.05, 0.034), false);
  techo.Anade(Material("HL", 0.25, 1.2), false);
  EXPECT_EQ(techo.Mueve(0, "abajo", "TechoTerr"), 0);   // the soil row stays
  EXPECT_EQ(techo.Mueve(1, "arriba", "TechoTerr"), 1);  // nothing passes above it
  EXPECT_EQ(techo.Mueve(1, "abajo", "TechoTerr"), 2);
  EXPECT_EQ(Iniciales(techo), (std::vector<std::string>{"TT", "HL", "XP"}));

  // Deleting the soil row brings it back in front, every other layer kept.
  techo.Borra(0, "TechoTerr", 0.3f);
  EXPECT_EQ(Iniciales(techo), (std::vector<std::string>{"TT", "HL", "XP"}));
  EXPECT_EQ(techo.Capas()[0].Espesor, 0.3);
  techo.Borra(2, "TechoTerr", 0.3f);
  EXPECT_EQ(Iniciales(techo), (std::vector<std::string>{"TT", "HL"}));
  // A soil thickness written over a template without a soil row goes in front of it.
  ComposicionTrabajo plantilla;
  plantilla.Anade(Material("HL", 0.25, 1.2), false);
  plantilla.PonSuelo(1.0f);
  plantilla.PonSuelo(0.2f);
  EXPECT_EQ(Iniciales(plantilla), (std::vector<std::string>{"TT", "HL"}));
  EXPECT_DOUBLE_EQ(plantilla.Capas()[0].Espesor, 0.2);
  // Moves and deletes on an empty composition leave it empty.
  ComposicionTrabajo vacia;
  vacia.Mueve(0, "abajo", "MuroExt");
  vacia.Borra(0, "MuroExt", 1);
  EXPECT_TRUE(vacia.Vacia());
}

TEST(ComposicionTrabajo, TotalesEIdentificador) {
  ScopedDecimalSeparator coma(',');
  ComposicionTrabajo c;
  c.Anade(Material("LH", 0.115, 0.445, 1000), false);
  c.Anade(Material("MW", 0.05, 0.032, 40), false);
  const TotalesComposicion t = c.Totales(25, 7.69f);
  EXPECT_EQ(t.LabelK, "0,50");
  EXPECT_EQ(t.LabelEsp, "16,5");
  EXPECT_EQ(c.NombreStandard(), "LH115MW050");
  TotalesComposicion mostrado = t;
  mostrado.LabelPeso = "180";
  EXPECT_EQ(Identificador(c, "MuroExt", 25, 7.69f, mostrado, "Medio", "0"), "2500LH115SIMW050SI76950180M75");
  // No colour part outside the three families that carry one.
  EXPECT_EQ(Identificador(c, "MuroInt", 7.69f, 7.69f, mostrado, "Medio", "0"), "769LH115SIMW050SI76950180");

  // Side parts of a new building's slots, by family, for an empty composition.
  struct Caso {
    const char* familia;
    float he, hi;
    const char* inicio;
  } casos[] = {{"MuroExt", 25, 7.69f, "2500769"},    {"MuroInt", 7.69f, 7.69f, "769769"},
               {"MuroTerr", 9999, 7.69f, "9999769"}, {"TechoExt", 25, 10, "25001000"},
               {"TechoInc", 25, 10, "25001000"},     {"TechoTerr", 25, 10, "25001000"},
               {"TechoInt", 10, 10, "10001000"},     {"SueloExt", 5.88f, 25, "5882500"},
               {"SueloTerr", 5.88f, 9999, "5889999"}};
  ComposicionTrabajo vacia;
  for (const Caso& caso : casos) {
    const TotalesComposicion tv = vacia.Totales(caso.he, caso.hi);
    EXPECT_EQ(tv.LabelPeso, "0");
    EXPECT_EQ(tv.LabelEsp, "0,0");
    EXPECT_EQ(tv.LabelRV, "0,0");
    const std::string id = Identificador(vacia, caso.familia, caso.he, caso.hi, tv, "Otro", "65");
    EXPECT_EQ(id.rfind(caso.inicio, 0), 0u) << caso.familia << ": " << id;
    EXPECT_EQ(id.size() >= 3 && id.substr(id.size() - 3) == "T65", FamiliaConColor(caso.familia)) << id;
  }
  const TotalesComposicion tv = vacia.Totales(25, 7.69f);
  EXPECT_NEAR(tv.U, 1 / (1 / 25.0 + 1 / 7.69), 0.001);

  // The U part is the hundredths shown.
  TotalesComposicion u = t;
  u.LabelK = "0,29";
  u.LabelPeso = "100";
  EXPECT_EQ(Identificador(vacia, "MuroInt", 7.69f, 7.69f, u, "", ""), "76976929100");

  ComposicionTrabajo soil;
  soil.PonSuelo(1.0f);
  EXPECT_EQ(soil.NombreStandard(), "TT1000");
  EXPECT_EQ(soil.McTv(), "NO");
  soil.Anade(Camara("CM", 0.05), true);
  EXPECT_EQ(soil.McTv(), "SI");
  EXPECT_TRUE(soil.AcabaEnCamara());
  // The kinds the save does not refuse as a last layer.
  for (const char* ini : {"CS", "CL", "CX"}) {
    ComposicionTrabajo otra;
    otra.Anade(Material("LH", 0.1, 0.5), false);
    otra.Anade(Camara(ini), true);
    EXPECT_FALSE(otra.AcabaEnCamara()) << ini;
    EXPECT_EQ(otra.McTv(), std::string(ini) == "CX" ? "SI" : "NO") << ini;
  }
}

}  // namespace
}  // namespace biblioteca
