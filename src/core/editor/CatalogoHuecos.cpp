// The openings page's catalogues and what follows from them. See CatalogoHuecos.h.
#include "core/editor/CatalogoHuecos.h"

#include <algorithm>
#include <array>

#include "core/model/Huecos.h"

namespace {

// Kind 2 is the skylight; every other value, including ones outside 0..2, reads the window-or-door
// column of the glass and frame tables.
constexpr bool EsLucernario(int tipoHueco) { return tipoHueco == 2; }

// Monolithic glazing: U window or door, U skylight; solar factor 0.85.
struct FilaMonolitico {
  const char* Composicion;
  float UVentana, ULucernario;
};
// BuscaCristal finds rows here by exact text, not by position, so each row's text must match an
// entry of family 0's list in FamiliasCristal, or a composition that passes the list check still
// returns false. Example: "331a" for a window gives U 5.6.
const FilaMonolitico kMonoliticos[] = {
    {"4", 5.7f, 6.9f},    {"6", 5.7f, 6.8f},    {"331", 5.6f, 6.8f},  {"331a", 5.6f, 6.8f},
    {"441a", 5.6f, 6.7f}, {"551a", 5.5f, 6.6f}, {"661a", 5.4f, 6.5f},
};

// Double glazing: U of window or door in families 1..4, then U of skylight in families 1..4.
struct FilaDoble {
  const char* Composicion;
  // Column k holds family k + 1: index 0 is "Dobles" and index 3 is "Dobles bajo emisivo <0.03";
  // ULucernario uses the same order.
  std::array<float, 4> UVentana;
  std::array<float, 4> ULucernario;
};
// Families 1..4 share this one table, each reading its own column. The family lists in
// FamiliasCristal order the thirty compositions differently, which is why lookup goes by text.
// Example: family 2, "4-12-4", skylight gives ULucernario[1] = 2.6.
const FilaDoble kDobles[] = {
    {"4-6-4", {3.3f, 2.7f, 2.6f, 2.5f}, {3.6f, 2.9f, 2.8f, 2.6f}},
    {"4-6-6", {3.3f, 2.7f, 2.6f, 2.4f}, {3.6f, 3.0f, 2.8f, 2.6f}},
    {"4-6-331", {3.2f, 2.7f, 2.5f, 2.4f}, {3.6f, 2.9f, 2.8f, 2.6f}},
    {"4-6-441a", {3.2f, 2.7f, 2.5f, 2.4f}, {3.6f, 2.9f, 2.7f, 2.6f}},
    {"4-6-551a", {3.2f, 2.7f, 2.5f, 2.4f}, {3.5f, 2.9f, 2.7f, 2.6f}},
    {"4-6-661a", {3.2f, 2.6f, 2.5f, 2.4f}, {3.5f, 2.9f, 2.7f, 2.6f}},
    {"4-9-331", {3.0f, 2.3f, 2.1f, 1.9f}, {3.4f, 2.6f, 2.4f, 2.3f}},
    {"4-9-4", {3.0f, 2.3f, 2.1f, 1.9f}, {3.4f, 2.7f, 2.5f, 2.3f}},
    {"4-9-441a", {3.0f, 2.3f, 2.1f, 1.9f}, {3.4f, 2.6f, 2.4f, 2.3f}},
    {"4-9-6", {3.0f, 2.3f, 2.1f, 1.9f}, {3.4f, 2.7f, 2.5f, 2.3f}},
    {"4-9-551a", {2.9f, 2.2f, 2.1f, 1.9f}, {3.4f, 2.6f, 2.4f, 2.3f}},
    {"4-9-661a", {2.9f, 2.2f, 2.1f, 1.9f}, {3.3f, 2.6f, 2.4f, 2.3f}},
    {"4-12-4", {2.8f, 2.0f, 1.8f, 1.6f}, {3.4f, 2.6f, 2.4f, 2.2f}},
    {"4-12-331", {2.8f, 2.0f, 1.8f, 1.6f}, {3.4f, 2.6f, 2.4f, 2.2f}},
    {"4-12-441a", {2.8f, 2.0f, 1.8f, 1.6f}, {3.3f, 2.6f, 2.4f, 2.2f}},
    {"4-12-551a", {2.8f, 2.0f, 1.8f, 1.6f}, {3.3f, 2.6f, 2.4f, 2.2f}},
    {"4-12-6", {2.8f, 2.0f, 1.8f, 1.6f}, {3.4f, 2.6f, 2.4f, 2.2f}},
    {"4-12-661a", {2.8f, 2.0f, 1.8f, 1.6f}, {3.3f, 2.5f, 2.4f, 2.2f}},
    {"4-15-331", {2.7f, 1.8f, 1.6f, 1.4f}, {3.3f, 2.5f, 2.3f, 2.2f}},
    {"4-15-4", {2.7f, 1.8f, 1.6f, 1.4f}, {3.4f, 2.6f, 2.4f, 2.2f}},
    {"4-15-441a", {2.7f, 1.8f, 1.6f, 1.4f}, {3.3f, 2.5f, 2.3f, 2.2f}},
    {"4-15-551a", {2.7f, 1.8f, 1.6f, 1.4f}, {3.3f, 2.5f, 2.3f, 2.2f}},
    {"4-15-6", {2.7f, 1.8f, 1.6f, 1.4f}, {3.4f, 2.6f, 2.4f, 2.2f}},
    {"4-15-661a", {2.7f, 1.8f, 1.6f, 1.4f}, {3.3f, 2.5f, 2.3f, 2.1f}},
    {"4-20-331", {2.7f, 1.8f, 1.6f, 1.4f}, {3.3f, 2.5f, 2.3f, 2.1f}},
    {"4-20-4", {2.7f, 1.8f, 1.6f, 1.4f}, {3.3f, 2.5f, 2.3f, 2.1f}},
    {"4-20-441a", {2.7f, 1.8f, 1.6f, 1.4f}, {3.3f, 2.5f, 2.3f, 2.1f}},
    {"4-20-551a", {2.7f, 1.8f, 1.6f, 1.4f}, {3.3f, 2.5f, 2.3f, 2.1f}},
    {"4-20-6", {2.7f, 1.8f, 1.6f, 1.4f}, {3.3f, 2.5f, 2.3f, 2.1f}},
    {"4-20-661a", {2.7f, 1.8f, 1.6f, 1.4f}, {3.2f, 2.5f, 2.3f, 2.1f}},
};

}  // namespace

// Built once on the first call. The position of each family is the number stored in project files
// and passed to BuscaCristal. "Otros" has an empty list and solar factor 0.
const std::vector<FamiliaCristal>& FamiliasCristal() {
  static const std::vector<FamiliaCristal> familias = {
      {"Monolíticos", 0.85f, {"4", "6", "331", "331a", "441a", "551a", "661a"}},
      {"Dobles", 0.75f, {"4-6-4",    "4-6-6",    "4-6-331",   "4-6-441a",  "4-6-551a", "4-6-661a",
                         "4-9-331",  "4-9-4",    "4-9-441a",  "4-9-6",     "4-9-551a", "4-9-661a",
                         "4-12-4",   "4-12-331", "4-12-441a", "4-12-551a", "4-12-6",   "4-12-661a",
                         "4-15-331", "4-15-4",   "4-15-441a", "4-15-551a", "4-15-6",   "4-15-661a",
                         "4-20-331", "4-20-4",   "4-20-441a", "4-20-551a", "4-20-6",   "4-20-661a"}},
      {"Dobles bajo emisivo 0.1-0.2",
       0.70f,
       {"4-6-331",  "4-6-4",     "4-6-441a",  "4-6-551a",  "4-6-6",     "4-6-661a",  "4-9-331",   "4-9-4",
        "4-9-441a", "4-9-6",     "4-9-551a",  "4-9-661a",  "4-12-331",  "4-12-4",    "4-12-441a", "4-12-551a",
        "4-12-6",   "4-12-661a", "4-15-331",  "4-15-4",    "4-15-441a", "4-15-551a", "4-15-6",    "4-15-661a",
        "4-20-331", "4-20-4",    "4-20-441a", "4-20-551a", "4-20-6",    "4-20-661a"}},
      {"Dobles bajo emisivo 0.03-0.1",
       0.70f,
       {"4-6-4",    "4-6-6",     "4-6-331",   "4-6-441a",  "4-6-551a", "4-6-661a",  "4-9-4",     "4-9-6",
        "4-9-331",  "4-9-441a",  "4-9-551a",  "4-9-661a",  "4-12-331", "4-12-4",    "4-12-441a", "4-12-551a",
        "4-12-6",   "4-12-661a", "4-15-4",    "4-15-6",    "4-15-331", "4-15-441a", "4-15-551a", "4-15-661a",
        "4-20-331", "4-20-4",    "4-20-441a", "4-20-551a", "4-20-6",   "4-20-661a"}},
      {"Dobles bajo emisivo <0.03",
       0.70f,
       {"4-6-4",    "4-6-331",   "4-6-441a",  "4-6-551a",  "4-6-6",    "4-6-661a",  "4-9-331",   "4-9-4",
        "4-9-441a", "4-9-551a",  "4-9-6",     "4-9-661a",  "4-12-331", "4-12-4",    "4-12-441a", "4-12-551a",
        "4-12-6",   "4-12-661a", "4-15-4",    "4-15-6",    "4-15-331", "4-15-441a", "4-15-551a", "4-15-661a",
        "4-20-331", "4-20-4",    "4-20-441a", "4-20-551a", "4-20-6",   "4-20-661a"}},
      {"Otros", 0.0f, {}},
  };
  return familias;
}

// Succeeds in three steps: the family index must lie in 0..4, the text must appear in that
// family's list, and the text must then be found in the matching table. `u` and `fs` are written
// only on success. Example: family 0, "441a", window gives u 5.6 and fs 0.85.
bool BuscaCristal(int familia, const std::string& composicion, int tipoHueco, float& u, float& fs) {
  // The upper bound also excludes "Otros" (5), whose glass values are typed by the user.
  if (familia < 0 || familia >= kFamiliaOtros) return false;
  const FamiliaCristal& f = FamiliasCristal()[static_cast<size_t>(familia)];
  // This list check is needed because kDobles is shared by four families. It makes each family
  // accept only the compositions it lists.
  if (std::find(f.Composiciones.begin(), f.Composiciones.end(), composicion) == f.Composiciones.end())
    return false;
  if (familia == 0) {
    for (const FilaMonolitico& fila : kMonoliticos) {
      if (composicion != fila.Composicion) continue;
      u = EsLucernario(tipoHueco) ? fila.ULucernario : fila.UVentana;
      fs = f.FactorSolar;
      return true;
    }
    return false;
  }
  for (const FilaDoble& fila : kDobles) {
    if (composicion != fila.Composicion) continue;
    // `familia` is 1..4 here, so k stays within the four columns.
    const size_t k = static_cast<size_t>(familia - 1);
    u = EsLucernario(tipoHueco) ? fila.ULucernario[k] : fila.UVentana[k];
    fs = f.FactorSolar;
    return true;
  }
  return false;
}

// The position is the frame kind stored for the group. MaterialMarco depends on these positions:
// 0..2 are metal, 3..4 are wood and 5 onward are PVC.
const std::vector<TipoMarco>& TiposMarco() {
  static const std::vector<TipoMarco> marcos = {
      {"Metálico sin rotura puente térmico ", 5.7f, 7.2f},
      {"Metálico con rotura puente térmico 4-12mm", 4.0f, 4.5f},
      {"Metálico con rotura puente térmico >12mm", 3.2f, 3.5f},
      {"Madera densidad media alta", 2.2f, 2.4f},
      {"Madera densidad media baja", 2.0f, 2.1f},
      {"PVC DOS cámaras", 2.2f, 2.4f},
      {"PVC TRES cámaras", 1.8f, 1.9f},
      {"Otros", 0.0f, 0.0f},
  };
  return marcos;
}

// Writes `u` only for kinds 0..6. Example: kind 6 for a skylight gives 1.9, and for a door 1.8.
bool BuscaUMarco(int marco, int tipoHueco, float& u) {
  if (marco < 0 || marco >= kMarcoOtros) return false;
  const TipoMarco& m = TiposMarco()[static_cast<size_t>(marco)];
  u = EsLucernario(tipoHueco) ? m.ULucernario : m.UVentana;
  return true;
}

// FraccionMarco is a percentage and is not clamped here. Example: fraction 20, glass 2.8, frame
// 2.2 gives 80·0.028 + 20·0.022 = 2.24 + 0.44 = 2.68.
double UHuecoGrupo(const DatosHuecos& g) {
  const double fm = g.FraccionMarco;
  return (100.0 - fm) * (static_cast<double>(g.UCristal) * 0.01) +
         fm * (static_cast<double>(g.UMarco) * 0.01);
}

// The frame term is fraction/100 · 0.04 · 0.7 · Uframe. Example: fraction 20, glass factor 0.75,
// frame U 2.2 gives 80·0.0075 + 20·0.00088·0.7 = 0.6 + 0.01232 = 0.61232.
double FSHuecoGrupo(const DatosHuecos& g) {
  const double fm = g.FraccionMarco;
  return (100.0 - fm) * (static_cast<double>(g.FSCristal) * 0.01) +
         fm * (static_cast<double>(g.UMarco) * 0.04 * 0.01) * 0.7;
}

// Each row gives the permeability for metal, wood and PVC frames. The position is the joint kind
// stored for the group.
const std::vector<TipoJunta>& TiposJunta() {
  static const std::vector<TipoJunta> juntas = {
      {"Se facilita la permeabilidad", 0, 0, 0},    {"Corredera, Ajuste Malo", 300, 457, 379},
      {"Corredera, Ajuste Regular", 207, 285, 246}, {"Corredera, Ajuste Bueno", 105, 113, 113},
      {"Corred. Ajuste Bueno c.Burl", 50, 50, 50},  {"Abatible, Ajuste Malo", 146, 223, 185},
      {"Abatible, Ajuste Regular", 100, 139, 119},  {"Abatible, Ajuste Bueno", 50, 50, 50},
      {"Abat. Ajuste Bueno c.Burl", 27, 27, 27},    {"Doble Ventana", 27, 27, 27},
  };
  return juntas;
}

// Negative kinds count as metal, and every kind from 5 up, including "Otros" (7), counts as PVC.
int MaterialMarco(int marco) { return marco < 3 ? 0 : marco < 5 ? 1 : 2; }

// Kind 0 is rejected so that the typed value stays in place. Example: joint 1 with frame 4 (wood)
// gives 457, and with frame 6 (PVC) gives 379.
bool PermeabilidadJunta(int junta, int marco, float& permeabilidad) {
  if (junta < 1 || junta >= static_cast<int>(TiposJunta().size())) return false;
  const TipoJunta& j = TiposJunta()[static_cast<size_t>(junta)];
  const int material = MaterialMarco(marco);
  permeabilidad = material == 0 ? j.Metal : material == 1 ? j.Madera : j.PVC;
  return true;
}

const std::vector<std::string>& SombrasFijas() {
  static const std::vector<std::string> sombras = {
      "Sin elementos fijos",
      "Lamas horizontales 0º",
      "Lamas horizontales 30º",
      "Lamas horizontales 60º",
      "Lamas verticales -60º",
      "Lamas verticales -45º",
      "Lamas verticales -30º",
      "Lamas verticales 0º",
      "Lamas verticales 30º",
      "Lamas verticales 45º",
      "Lamas verticales 60º",
      "Toldos Caso A opacos 30º",
      "Toldos Caso A opacos 45º",
      "Toldos Caso A opacos 60º",
      "Toldos Caso A translúcidos 30º",
      "Toldos Caso A translúcidos 45º",
      "Toldos Caso A translúcidos 60º",
      "Toldos Caso B opacos 30º",
      "Toldos Caso B opacos 45º",
      "Toldos Caso B opacos 60º",
      "Toldos Caso B translúcidos 30º",
      "Toldos Caso B translúcidos 45º",
      "Toldos Caso B translúcidos 60º",
  };
  return sombras;
}

// Choice 3's value of 0 is never copied: NormalizaCajaPersiana reads Valor only for choices 0..2.
const std::vector<OpcionCaja>& OpcionesUCaja() {
  static const std::vector<OpcionCaja> opciones = {
      {"Sin aislamiento", 3.5f},
      {"2 cm aislamiento", 1.3f},
      {"4 cm aislamiento", 0.8f},
      {"Se facilita el U (W/m2K)", 0.0f},
  };
  return opciones;
}

// As with the U list, only choices 0..2 give a value. Choice 0 gives 0 infiltration.
const std::vector<OpcionCaja>& OpcionesVinfCaja() {
  static const std::vector<OpcionCaja> opciones = {
      {"Estanco", 0.0f},
      {"0,2 mm rendija", 1.0f},
      {"0,4 mm rendija", 2.0f},
      {"Se facilita Vinf", 0.0f},
  };
  return opciones;
}

// CajaPersiana 1 resets all four box fields, and 0 applies the table values. Any other value only
// gets the range correction. The range check runs before the table reads, so the indexes used
// below are always 0..2. Example: box 0, U choice 1, infiltration choice 7 gives UCaja 1.3, and
// the infiltration choice becomes 3 with VinfCaja kept.
void NormalizaCajaPersiana(DatosHuecos& g) {
  if (g.CajaPersiana == 1) {
    g.TipoUCaja = 3;
    g.UCaja = 0;
    g.TipoVinfCaja = 0;
    g.VinfCaja = 0;
  }
  // A choice outside the lists (read from a file) counts as "typed by the user".
  if (g.TipoUCaja < 0 || g.TipoUCaja > 3) g.TipoUCaja = 3;
  if (g.TipoVinfCaja < 0 || g.TipoVinfCaja > 3) g.TipoVinfCaja = 3;
  if (g.CajaPersiana == 0) {
    if (g.TipoUCaja < 3) g.UCaja = OpcionesUCaja()[static_cast<size_t>(g.TipoUCaja)].Valor;
    if (g.TipoVinfCaja < 3) g.VinfCaja = OpcionesVinfCaja()[static_cast<size_t>(g.TipoVinfCaja)].Valor;
  }
}
