// The openings page's work on the opening groups. See GruposHuecos.h.
#include "core/editor/GruposHuecos.h"

#include <functional>

#include "core/model/Edificio.h"
#include "core/model/Huecos.h"
#include "core/model/Recinto.h"

// The difference between the wanted and current counts picks at most one call: from 3 openings, 5
// gives AddHuecos(2, zona) and 1 gives RemoveHuecos(2), while 3 makes neither call and leaves
// `zona` unused.
void CambiaNumeroHuecos(ColumnaHuecos& columna, int deseado, Recinto* zona) {
  if (deseado < 0) deseado = 0;
  const int d = deseado - columna.GetNumHuecos();
  if (d > 0) columna.AddHuecos(d, zona);
  if (d < 0) columna.RemoveHuecos(-d);
}

void DatosGrupoNuevo(Huecos& g, int n, const std::string& zonaClimatica) {
  g.Nombre = "Grupo_" + std::to_string(n);
  g.Ancho = 1.0f;
  g.Alto = 1.0f;
  g.IndiceTipoCristal = 0;
  g.IndiceCristal = 0;
  g.IndiceMarco = 0;
  g.IndiceJunta = 0;
  g.UCristal = 5.7f;
  g.FSCristal = 0.85f;
  g.UMarco = 5.7f;
  g.FraccionMarco = 10.0f;
  g.MultFSVerano = g.MultFSInvierno = g.MultUVerano = g.MultUInvierno = 1.0f;
  // Only columns 1..5 get the 3 m separation; GetColumna(0) and columns 6 and 7 are not touched
  // here.
  for (int k = 1; k <= 5; ++k) g.GetColumna(k)->Separacion = 3.0f;
  g.CajaPersiana = 1;
  // Exact, case-sensitive comparison: any other text, "a3" or "A3 " included, falls to 27.
  const bool cuatroDigitos =
      zonaClimatica == "A4" || zonaClimatica == "A3" || zonaClimatica == "B4" || zonaClimatica == "B3";
  g.Permeabilidad = cuatroDigitos ? 50.0f : 27.0f;
}

namespace {

// Openings of group g, column c lying in zone z (-1: any zone).
int CuentaColumna(const Edificio& e, const Huecos& g, int c, int z) {
  const ColumnaHuecos& col = *g.GetColumna(c);
  // With any zone the column's own count is returned and no zone is looked up; otherwise each
  // opening's zone is located by its index in the building's zone list.
  if (z < 0) return col.GetNumHuecos();
  int n = 0;
  for (int i = 0; i < col.GetNumHuecos(); ++i)
    if (e.IndexOfRecinto(col.GetRecinto(i)) == z) ++n;
  return n;
}

// Each filter set to -1 means all, so Cuenta(e, 1, -1, 7) adds the column-7 openings of zone 1
// over every group. The argument order is zone, group, column, unlike CuentaColumna's group,
// column, zone.
int Cuenta(const Edificio& e, int z, int g, int c) {
  int n = 0;
  for (int i = 0; i < e.GetNumHuecos(); ++i) {
    if (g >= 0 && i != g) continue;
    for (int k = 0; k < Huecos::kNumColumnas; ++k) {
      if (c >= 0 && k != c) continue;
      n += CuentaColumna(e, *e.GetHuecos(i), k, z);
    }
  }
  return n;
}

// Indexed by column; a node's text appends its count and ")", so column 3 holding 4 openings reads
// "Sur  (4)".
const char* const kEtiquetas[Huecos::kNumColumnas] = {
    "Norte  (", "Oeste  (", "SurOeste  (", "Sur  (", "SurEste  (", "Este  (", "Sombra  (", "Horizontal  ("};

// The list of a leaf: "Nº " and the positions (from 1) of the openings of group g, column c in
// zone z, each followed by "-".
std::string ListaHuecos(const Edificio& e, int z, int g, int c) {
  // Positions count every opening of the column, other zones included, so a zone's list can skip
  // numbers: openings 1 and 3 in zone 0 give "Nº 1-3-".
  std::string lista = "Nº ";
  const ColumnaHuecos& col = *e.GetHuecos(g)->GetColumna(c);
  for (int i = 0; i < col.GetNumHuecos(); ++i)
    if (e.IndexOfRecinto(col.GetRecinto(i)) == z) lista += std::to_string(i + 1) + "-";
  return lista;
}

// The three kinds of level of the tree.
enum Nivel { kZona, kGrupo, kOrientacion };

// Collects rows depth-first through Rama; `e` must outlive the object, since only a reference is
// kept.
struct Arbol {
  const Edificio& e;
  std::vector<FilaArbol> filas;
  bool horizontalCorto = false;  // "Horizontal (" on orientation leaves

  int Miembros(Nivel n) const {
    return n == kZona ? e.GetNumRecintos() : n == kGrupo ? e.GetNumHuecos() : Huecos::kNumColumnas;
  }
  // Only an orientation leaf of the horizontal column can take the one-space text, and only when
  // horizontalCorto is set; inner orientation nodes keep kEtiquetas.
  std::string Comienzo(Nivel n, int m, bool hoja) const {
    if (n == kZona) return e.GetRecinto(m)->Nombre + "  (";
    if (n == kGrupo) return e.GetHuecos(m)->Nombre + "  (";
    if (hoja && horizontalCorto && m == kColumnaHorizontal) return "Horizontal (";
    return kEtiquetas[m];
  }
  // Adds the nodes of level `nivel` of `niveles` under the members fixed so far (z, g, c).
  void Rama(const std::array<Nivel, 3>& niveles, size_t nivel, int z, int g, int c) {
    const Nivel n = niveles[nivel];
    const bool hoja = nivel == 2;
    for (int m = 0; m < Miembros(n); ++m) {
      // A node fixes the member of its own level and inherits the two others, so at the leaf zone,
      // group and column are all set.
      const int zz = n == kZona ? m : z, gg = n == kGrupo ? m : g, cc = n == kOrientacion ? m : c;
      const int cuenta = Cuenta(e, zz, gg, cc);
      // A member with no openings under the filters so far gets no row and no subtree, so every
      // shown count is at least 1.
      if (cuenta < 1) continue;
      std::string texto = Comienzo(n, m, hoja) + std::to_string(cuenta) + ")";
      if (hoja) texto += " " + ListaHuecos(e, zz, gg, cc);
      // Depth is the level's position plus one because the root is depth 0; the node is pushed
      // before its children, giving display order.
      filas.push_back({static_cast<int>(nivel) + 1, texto});
      if (!hoja) Rama(niveles, nivel + 1, zz, gg, cc);
    }
  }
};

// Both tree builders start from this single depth-0 row counting every opening of the building.
std::vector<FilaArbol> Raiz(const Edificio& e) {
  return {{0, "Edificio  (" + std::to_string(CountOpenings(e, "Edificio", -1, -1, -1)) + ")"}};
}

}  // namespace

// Only the filter the kind requires is checked; the others still apply, so "Grupo" with zona 2 and
// grupo 0 counts group 0's openings in zone 2.
int CountOpenings(const Edificio& edificio, const std::string& tipo, int zona, int grupo, int columna) {
  if (tipo == "Edificio") return Cuenta(edificio, -1, -1, -1);
  if (tipo == "Recinto" && zona < 0) return 0;
  if (tipo == "Grupo" && grupo < 0) return 0;
  if (tipo == "Orientacion" && columna < 0) return 0;
  if (tipo != "Recinto" && tipo != "Grupo" && tipo != "Orientacion") return 0;
  return Cuenta(edificio, zona, grupo, columna);
}

std::vector<FilaArbol> ArbolHuecos(const Edificio& edificio, int orden) {
  // Each entry's index matches the caption at the same index of OrdenesArbol, e.g. 3 is
  // orientation, then group, then zone.
  static const std::array<Nivel, 3> kOrdenes[6] = {
      {kZona, kGrupo, kOrientacion}, {kZona, kOrientacion, kGrupo}, {kOrientacion, kZona, kGrupo},
      {kOrientacion, kGrupo, kZona}, {kGrupo, kOrientacion, kZona}, {kGrupo, kZona, kOrientacion},
  };
  Arbol a{edificio, Raiz(edificio)};
  if (orden < 0 || orden > 5) return a.filas;
  // Order 0 is the only one that puts orientation at the leaves together with this flag.
  a.horizontalCorto = orden == 0;
  a.Rama(kOrdenes[orden], 0, -1, -1, -1);
  return a.filas;
}

std::vector<FilaArbol> ArbolHuecosResidencial(const Edificio& edificio, int orden) {
  Arbol a{edificio, Raiz(edificio)};
  if (orden < 0 || orden > 1) return a.filas;
  const std::array<Nivel, 3> niveles = orden == 0 ? std::array<Nivel, 3>{kZona, kOrientacion, kGrupo}
                                                  : std::array<Nivel, 3>{kZona, kGrupo, kOrientacion};
  for (int z = 0; z < edificio.GetNumRecintos(); ++z) {
    if (Cuenta(edificio, z, -1, -1) < 1) continue;
    // The zone's own node is left out: its children go straight under the root.
    Arbol rama{edificio, {}};
    // Starting at level 1 with zone z fixed, rows come out at depths 2 and 3; shifting them by one
    // puts them at 1 and 2 under the root, so one orientation or group can appear once per zone.
    rama.Rama(niveles, 1, z, -1, -1);
    for (FilaArbol& f : rama.filas) a.filas.push_back({f.Nivel - 1, f.Texto});
  }
  return a.filas;
}

const std::vector<std::string>& OrdenesArbol() {
  static const std::vector<std::string> ordenes = {
      "ZonaTermica-Grupo-Orientación-Orden", "ZonaTermica-Orientación-Grupo-Orden",
      "Orientación-ZonaTermica-Grupo-Orden", "Orientación-Grupo-ZonaTermica-Orden",
      "Grupo-Orientación-ZonaTermica-Orden", "Grupo-ZonaTermica-Orientación-Orden",
  };
  return ordenes;
}

const std::vector<std::string>& OrdenesArbolResidencial() {
  static const std::vector<std::string> ordenes = {"Orientación-Grupo", "Grupo-Orientación"};
  return ordenes;
}

// A function-local static built on first use; PanelDeOrientacion hands out pointers into it, which
// stay valid for the rest of the run.
const std::vector<PanelObstaculo>& PanelesObstaculos() {
  // Index shown by each edit pair (west .. east) and the pairs' places on the 737 x 457 picture.
  static const std::vector<PanelObstaculo> paneles = {
      {"N", 0, false, {}, 0, 0},
      {"O", 1, true, {{{1, 256, 112, 328, 200}, {0, 216, 212, 286, 232}, {}, {}, {}}}, 400, 138},
      {"SO",
       2,
       true,
       {{{2, 216, 112, 312, 200}, {1, 176, 244, 326, 240}, {0, 224, 288, 333, 272}, {}, {}}},
       320,
       154},
      {"S",
       3,
       true,
       {{{}, {2, 272, 220, 342, 240}, {1, 240, 296, 344, 280}, {0, 472, 360, 440, 304}, {}}},
       320,
       154},
      {"SE",
       4,
       true,
       {{{}, {}, {2, 304, 288, 368, 296}, {1, 520, 336, 480, 304}, {0, 685, 264, 560, 296}}},
       432,
       178},
      {"E", 5, true, {{{}, {}, {}, {2, 688, 280, 568, 312}, {1, 717, 240, 560, 272}}}, 560, 170},
      {"Hz", kColumnaHorizontal, false, {}, 0, 0},
  };
  return paneles;
}

// A linear, exact match on the code; "n" or "Sur" give nullptr.
const PanelObstaculo* PanelDeOrientacion(const std::string& codigo) {
  for (const PanelObstaculo& p : PanelesObstaculos())
    if (p.Codigo == codigo) return &p;
  return nullptr;
}

void CopiaPropiedades(const Huecos& o, Huecos& d, const std::array<bool, kNumPropiedadesCopia>& cuales) {
  // Each ticked set is copied whole, all of its fields together.
  if (cuales[kCopiaCristal]) {
    d.IndiceTipoCristal = o.IndiceTipoCristal;
    d.IndiceCristal = o.IndiceCristal;
    d.UCristal = o.UCristal;
    d.FSCristal = o.FSCristal;
  }
  if (cuales[kCopiaMarco]) {
    d.IndiceMarco = o.IndiceMarco;
    d.UMarco = o.UMarco;
    d.FraccionMarco = o.FraccionMarco;
  }
  if (cuales[kCopiaModificadores]) {
    d.MultUVerano = o.MultUVerano;
    d.MultUInvierno = o.MultUInvierno;
    d.MultFSVerano = o.MultFSVerano;
    d.MultFSInvierno = o.MultFSInvierno;
  }
  if (cuales[kCopiaSombras]) d.IndiceSombraFija = o.IndiceSombraFija;
  if (cuales[kCopiaPermeabilidad]) {
    d.IndiceJunta = o.IndiceJunta;
    d.Permeabilidad = o.Permeabilidad;
  }
  if (cuales[kCopiaCaja]) {
    d.CajaPersiana = o.CajaPersiana;
    d.TipoUCaja = o.TipoUCaja;
    d.TipoVinfCaja = o.TipoVinfCaja;
    d.UCaja = o.UCaja;
    d.VinfCaja = o.VinfCaja;
    d.AlturaCaja = o.AlturaCaja;
  }
}

int AplicaCopia(Edificio& edificio, int origen, const std::vector<bool>& destinos,
                const std::array<bool, kNumPropiedadesCopia>& cuales) {
  // An out-of-range source copies nothing and returns 0 without touching any group.
  if (origen < 0 || origen >= edificio.GetNumHuecos()) return 0;
  const Huecos& o = *edificio.GetHuecos(origen);
  if (o.TipoHueco != 0) return 0;
  int copiados = 0;
  for (int t = 0; t < edificio.GetNumHuecos(); ++t) {
    // The source is skipped even when ticked, and groups past the end of `destinos` count as
    // unticked: with 4 groups, origen 0 and destinos {true, true}, only group 1 can receive.
    if (t == origen || t >= static_cast<int>(destinos.size()) || !destinos[static_cast<size_t>(t)]) continue;
    Huecos& d = *edificio.GetHuecos(t);
    if (d.TipoHueco != 0) continue;
    CopiaPropiedades(o, d, cuales);
    ++copiados;
  }
  return copiados;
}

std::vector<std::string> FilasVentanas(const Edificio& edificio, const ColumnaHuecos& columna) {
  std::vector<std::string> filas;
  const int n = columna.GetNumHuecos();
  for (int r = 0; r < n; ++r) {
    // Rows run from the last opening down: with 3 openings the captions read (3), (2), (1), and
    // the zone shown is its index in the building plus one.
    const int p = n - 1 - r;
    const int z = edificio.IndexOfRecinto(columna.GetRecinto(p));
    filas.push_back("(" + std::to_string(p + 1) + ")   Zona_Térmica_" + std::to_string(z + 1));
  }
  return filas;
}
