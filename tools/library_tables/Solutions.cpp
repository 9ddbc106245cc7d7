// The nine tables of constructive solutions (see LibraryTables.h).
//
// Every subtype of every family's list gets at least one solution, so that the library can
// give each of the 46 element slots a composition and the builder always finds a template.
// A solution is a recipe: its layers from the side of the first surface coefficient ("He":
// the exterior of a wall, the other space of a partition, the ground of a buried wall, the upper
// side of a roof or floor) to the side of the second ("Hi"), each a catalogue material at a
// thickness, an air gap of the air-gap table, or the builder's soil row of a buried roof. The
// record is then filled as the composition builder would save it: He and Hi are the
// coefficients a new building gives the family's slots; U, weight and vapour resistance follow
// the program's own sums (single precision, the layer's resistance Espesor / K where K is not 0,
// its Resist otherwise) rounded as the builder shows them (2, 0 and 1 decimals); "Resist" of a
// material layer is Espesor / K to three decimals; the identifier is made of the side codes,
// the layer codes, U x 100 and the weight, and for exterior walls and roofs the colour class.
#include <cmath>
#include <set>

#include "LibraryTables.h"

namespace {

// Material takes a catalogue material at the given thickness, AirGap takes a row of the air-gap
// table matched by initials, use and thickness, and Soil takes the fixed soil row that only a
// buried roof may open with.
enum class LayerKind { Material, AirGap, Soil };

// One layer of a recipe as written in kRecipes; MakeSolutionTables resolves it against the
// catalogue or the air-gap table and rejects the whole recipe when nothing matches.
struct LayerSpec {
  LayerKind kind;
  const char* name;  // material name; air-gap initials "CA", "CV" or "CM"; unused for soil
  double espesor;    // m
};
// Shorthands that keep kRecipes readable; Soil passes an empty name because the soil row's texts
// are fixed in MakeSolutionTables.
LayerSpec Mat(const char* name, double espesor) { return {LayerKind::Material, name, espesor}; }
LayerSpec Gap(const char* ini, double espesor) { return {LayerKind::AirGap, ini, espesor}; }
LayerSpec Soil(double espesor) { return {LayerKind::Soil, "", espesor}; }

// Settings shared by every recipe of one table: the surface coefficients used in the U sum and the
// identifier, the application ("M" or "F") under which catalogue thicknesses are looked up, and
// whether a colour class is required or forbidden.
struct Family {
  const char* table;                  // table name, also the CSV file name
  const char* code;                   // library family
  // A 9999 coefficient adds only 1/9999 m2K/W to the resistance sum and is written as the side
  // code "9999".
  double he, hi;                      // W/m2K, 9999 = against the ground
  bool walls;                         // materials "M"; otherwise "F"
  bool colour;                        // the record carries a colour class and absorptivity
  std::vector<const char*> subtypes;  // the family's subtype entries, "Todos" left out
};

// The order of each subtypes list matters: a recipe's subtype number indexes it from 1, and
// MakeSolutionTables fails unless every entry here is covered by at least one recipe.
const Family kFamilies[] = {
    {"MuroExt",
     "MuroExt",
     25,
     7.69,
     true,
     true,
     {"F1 Fábrica vista, sin cámara o con cámara de aire no ventilada, "
      "aislamiento por el interior",
      "F2 Fábrica vista, con cámara de aire ventilada, aislamiento por el interior",
      "F3 Fábrica con revestimiento contínuo, sin cámara o con cámara de aire no ventilada, "
      "aislamiento por el interior",
      "F4 Fábrica con revestimiento contínuo, sin cámara o con cámara de aire no ventilada, "
      "aislamiento por el exterior",
      "F5 Fábrica con revestimiento contínuo, con cámara de aire ventilada, aislamiento por el interior",
      "F6 Fábrica con revestimiento discontínuo, sin cámara o con cámara de aire no ventilada, "
      "aislamiento por el interior",
      "F7 Fábrica con revestimiento discontínuo, con cámara de aire ventilada, aislamiento por el interior",
      "F8 Fábrica con revestimiento discontínuo, con cámara de aire ventilada, aislamiento por el exterior",
      "F9 Fábrica sin aislamiento", "F10 Fachada ventilada ligera",
      "F11 Fachada ligera. No ventilada. Panel sándwich con alma aislante",
      "F12 Fachada de paneles prefabricados de hormigón. No ventilada. Aislamiento por el interior",
      "F13 Fachada de hormigón visto, armado in situ. No ventilada. Aislamiento por el interior",
      "F14 Otra"}},
    {"MuroInt",
     "MuroInt",
     7.69,
     7.69,
     true,
     false,
     {"P1 Partición con elemento base de una hoja", "P2 Partición con elemento base de dos hojas",
      "P3 Partición de dos hojas de fábrica con bandas elásticas",
      "P4 Partición de entramado autoportante metálico", "P5 Otra"}},
    {"MuroTerr", "MuroTerr", 9999, 7.69, true, false, {"MT1", "MT2 Otra"}},
    {"TechoExt",
     "TechoExt",
     25,
     10,
     false,
     true,
     {"C1 Plana transitable. No ventilada. Solado fijo",
      "C2 Plana transitable. No ventilada. Solado flotante", "C3 Plana transitable. Ventilada. Solado fijo",
      "C4 Plana transitable. Con cámara. Solado flotante",
      "C5 Plana no transitable. No ventilada. Grava. Invertida",
      "C6 Plana no transitable. No ventilada. Autoprotegida",
      "C8 Plana no transitable. Ventilada. Autoprotegida",
      "C12 Inclinada. Forjado horizontal. Ventilada. Con capa de protección", "C15 Otra"}},
    {"TechoInc",
     "TechoInc",
     25,
     10,
     false,
     true,
     {"C9 Inclinada. Forjado inclinado. No ventilada. Con capa de protección",
      "C10 Inclinada. Forjado/tablero inclinado. No ventilada. Autoprotegida",
      "C11 Inclinada. Forjado inclinado. Ventilada. Con capa de protección",
      "C13 Inclinada. Ligera. No ventilada", "C15 Otra"}},
    {"TechoTerr",
     "TechoTerr",
     25,
     10,
     false,
     false,
     {"C7 Plana no transitable. No ventilada. Ajardinada", "C15 Otra"}},
    {"ForjadoInt",
     "TechoInt",
     10,
     10,
     false,
     false,
     {"SNH Suelo flotante en contacto con local no habitable", "SNH Otra"}},
    {"SueloExt", "SueloExt", 5.88, 25, false, false, {"SE1", "SE2 Otra"}},
    {"SueloTerr", "SueloTerr", 5.88, 9999, false, false, {"ST1", "ST2 Otra"}},
};

// One solution: the table it goes in, the subtype it covers, its display name, its colour class,
// and its layers from the He side to the Hi side.
struct Recipe {
  const char* table;
  // For example, MuroTerr with subtype 2 is stored with the subtype text "MT2 Otra"; any value
  // outside 1 to the list size makes MakeSolutionTables fail.
  int subtype;  // position in the family's list, counting from 1 (0 would be "Todos")
  const char* nombre;
  const char* color;  // "Claro", "Medio", "Oscuro"; "" for families without colour
  std::vector<LayerSpec> layers;
};

// Materials the recipes use.
const char* const LP = "1/2 pie LP métrico o catalán 40 mm < G < 60 mm";
const char* const LP70 = "1/2 pie LP métrico o catalán 60 mm < G < 80 mm";
const char* const LHD = "Tabicón de LH doble [60 mm < E < 90 mm]";
const char* const LHT = "Tabicón de LH triple [100 mm < E < 110 mm]";
const char* const BC = "BC con mortero aislante espesor 290 mm";
const char* const BH = "BH hueco con áridos densos 140 mm";
const char* const MO = "Mortero cemento o cal albañilería y revoco 1800 < d < 2000";
const char* const EY = "Enlucido de yeso 1000 < d < 1300";
const char* const PYL = "Placa de yeso laminado [PYL] 750 < d < 900";
const char* const MW = "MW Lana mineral [0.04 W/[mK]]";
const char* const EPS = "EPS Poliestireno Expandido [ 0.037 W/[mK]]";
const char* const XPS = "XPS Expandido con dióxido de carbono CO2 [ 0.034 W/[mK]]";
const char* const PURP = "PUR Proyección con Hidrofluorcarbono HFC [ 0.028 W/[mK]]";
const char* const PURI = "PUR Plancha HFC/Pentano rev. impermeable [ 0.025 W/[mK]]";
const char* const HA = "Hormigón armado 2300 < d < 2500";
const char* const HM = "Hormigón en masa 2000 < d < 2300";
const char* const HC = "Hormigón convencional d 2400";
const char* const HAL = "Hormigón con áridos ligeros 1600 < d < 1800";
const char* const ACERO = "Acero";
const char* const GRANITO = "Granito [2500 < d < 2700]";
const char* const ARENA = "Arena y grava [1700 < d < 2200]";
const char* const PLAQUETA = "Plaqueta o baldosa cerámica";
const char* const GRES = "Plaqueta o baldosa de gres";
const char* const TEJA = "Teja de arcilla cocida";
const char* const BETUN = "Betún fieltro o lámina";
const char* const FIELTRO = "Subcapa fieltro";
const char* const TPC = "Tablero de partículas con cemento d < 1200";
const char* const OSB = "Tablero de virutas orientadas [OSB] d < 650";
const char* const MADERA = "Conífera de peso medio 435 < d < 520";
const char* const FU25 = "FU Entrevigado cerámico -Canto 250 mm";
const char* const FU30 = "FU Entrevigado cerámico -Canto 300 mm";
const char* const FR30 = "FR Entrevigado de hormigón -Canto 300 mm";
const char* const LOSA = "losa de hormigón d = 2500 y canto 300 mm";

// Recipes are processed in this order and each appends one row to its table, so this order is the
// row order of the written tables; every material thickness a recipe uses is also added to that
// material's thickness list.
const Recipe kRecipes[] = {
    // Exterior walls, from the outside in.
    {"MuroExt",
     1,
     "Fábrica vista de 1/2 pie LP con aislante, cámara y LH doble",
     "Medio",
     {Mat(LP, 0.115), Mat(MO, 0.015), Mat(MW, 0.04), Gap("CA", 0.02), Mat(LHD, 0.07), Mat(EY, 0.015)}},
    {"MuroExt",
     2,
     "Fábrica vista de 1/2 pie LP con cámara ventilada",
     "Medio",
     {Mat(LP, 0.115), Gap("CM", 0.03), Mat(MW, 0.05), Mat(LHD, 0.07), Mat(EY, 0.015)}},
    {"MuroExt",
     3,
     "Fábrica enfoscada de 1/2 pie LP con aislante interior",
     "Claro",
     {Mat(MO, 0.015), Mat(LP70, 0.115), Mat(MW, 0.04), Gap("CA", 0.02), Mat(LHD, 0.07), Mat(EY, 0.015)}},
    {"MuroExt",
     4,
     "Fábrica de 1/2 pie LP con aislante exterior revocado",
     "Claro",
     {Mat(MO, 0.01), Mat(EPS, 0.06), Mat(LP70, 0.115), Mat(EY, 0.015)}},
    {"MuroExt",
     5,
     "Fábrica enfoscada con cámara ventilada y aislante interior",
     "Claro",
     {Mat(MO, 0.015), Mat(LP70, 0.115), Gap("CM", 0.03), Mat(MW, 0.05), Mat(LHD, 0.07), Mat(EY, 0.015)}},
    {"MuroExt",
     6,
     "Fábrica aplacada sin cámara con aislante interior",
     "Medio",
     {Mat(PLAQUETA, 0.015), Mat(MO, 0.01), Mat(LP, 0.115), Mat(MW, 0.04), Gap("CA", 0.02), Mat(LHD, 0.07),
      Mat(EY, 0.015)}},
    {"MuroExt",
     7,
     "Aplacado de piedra ventilado, fábrica y aislante interior",
     "Medio",
     {Mat(GRANITO, 0.03), Gap("CM", 0.05), Mat(LP, 0.115), Mat(MW, 0.04), Mat(LHD, 0.07), Mat(EY, 0.015)}},
    {"MuroExt",
     8,
     "Aplacado de piedra ventilado con aislante sobre la fábrica",
     "Medio",
     {Mat(GRANITO, 0.03), Gap("CM", 0.05), Mat(MW, 0.06), Mat(LP, 0.115), Mat(EY, 0.015)}},
    {"MuroExt",
     9,
     "Fábrica enfoscada de 1/2 pie LP y LH doble sin aislante",
     "Claro",
     {Mat(MO, 0.015), Mat(LP70, 0.115), Gap("CA", 0.05), Mat(LHD, 0.07), Mat(EY, 0.015)}},
    {"MuroExt",
     10,
     "Fachada ventilada ligera sobre entramado con lana mineral",
     "Medio",
     {Mat(TPC, 0.012), Gap("CM", 0.03), Mat(MW, 0.08), Mat(OSB, 0.015), Gap("CA", 0.05), Mat(PYL, 0.015)}},
    {"MuroExt",
     11,
     "Panel sándwich de chapa de acero con alma de poliuretano",
     "Claro",
     {Mat(ACERO, 0.001), Mat(PURI, 0.06), Mat(ACERO, 0.001)}},
    {"MuroExt",
     12,
     "Panel prefabricado de hormigón con trasdosado autoportante",
     "Medio",
     {Mat(HC, 0.14), Gap("CA", 0.02), Mat(MW, 0.05), Mat(PYL, 0.015)}},
    {"MuroExt",
     13,
     "Hormigón visto armado in situ con aislante y LH doble",
     "Medio",
     {Mat(HA, 0.2), Mat(EPS, 0.05), Mat(LHD, 0.07), Mat(EY, 0.015)}},
    {"MuroExt",
     14,
     "Bloque cerámico aligerado de 29 cm revestido",
     "Claro",
     {Mat(MO, 0.015), Mat(BC, 0.29), Mat(EY, 0.015)}},
    // Party walls and partitions.
    {"MuroInt",
     1,
     "Medianera de 1/2 pie LP enlucida por ambas caras",
     "",
     {Mat(EY, 0.015), Mat(LP, 0.115), Mat(EY, 0.015)}},
    {"MuroInt",
     2,
     "Dos hojas de LH doble con lana mineral",
     "",
     {Mat(EY, 0.015), Mat(LHD, 0.07), Mat(MW, 0.04), Mat(LHD, 0.07), Mat(EY, 0.015)}},
    {"MuroInt",
     3,
     "LH triple y LH doble con bandas elásticas y lana mineral",
     "",
     {Mat(EY, 0.015), Mat(LHT, 0.1), Mat(MW, 0.05), Mat(LHD, 0.07), Mat(EY, 0.015)}},
    {"MuroInt",
     4,
     "Tabique de placa de yeso laminado con lana mineral",
     "",
     {Mat(PYL, 0.015), Mat(MW, 0.05), Mat(PYL, 0.015)}},
    {"MuroInt",
     5,
     "Bloque de hormigón de 14 cm enlucido por ambas caras",
     "",
     {Mat(EY, 0.015), Mat(BH, 0.14), Mat(EY, 0.015)}},
    // Buried walls, from the ground in.
    {"MuroTerr",
     1,
     "Muro de hormigón armado con XPS por el exterior",
     "",
     {Mat(XPS, 0.04), Mat(BETUN, 0.005), Mat(HA, 0.3), Mat(EY, 0.015)}},
    {"MuroTerr",
     2,
     "Muro de hormigón armado con cámara y LH doble",
     "",
     {Mat(BETUN, 0.005), Mat(HA, 0.25), Gap("CA", 0.05), Mat(LHD, 0.07), Mat(EY, 0.015)}},
    // Flat roofs, from the top down.
    {"TechoExt",
     1,
     "Plana transitable de solado fijo con XPS",
     "Medio",
     {Mat(PLAQUETA, 0.02), Mat(MO, 0.02), Mat(BETUN, 0.005), Mat(XPS, 0.05), Mat(HAL, 0.1), Mat(FU30, 0.3),
      Mat(EY, 0.015)}},
    {"TechoExt",
     2,
     "Plana transitable de solado flotante sobre XPS",
     "Claro",
     {Mat(HC, 0.04), Mat(XPS, 0.06), Mat(BETUN, 0.005), Mat(MO, 0.02), Mat(HAL, 0.1), Mat(FU30, 0.3),
      Mat(EY, 0.015)}},
    {"TechoExt",
     3,
     "Plana transitable ventilada sobre tabiquillos",
     "Medio",
     {Mat(PLAQUETA, 0.02), Mat(MO, 0.02), Mat(BETUN, 0.005), Mat(HC, 0.04), Gap("CM", 0.1), Mat(MW, 0.06),
      Mat(FU30, 0.3), Mat(EY, 0.015)}},
    {"TechoExt",
     4,
     "Plana transitable con cámara y solado flotante",
     "Claro",
     {Mat(HC, 0.04), Gap("CV", 0.05), Mat(XPS, 0.05), Mat(BETUN, 0.005), Mat(MO, 0.02), Mat(HAL, 0.1),
      Mat(FU30, 0.3), Mat(EY, 0.015)}},
    {"TechoExt",
     5,
     "Plana invertida con grava y XPS",
     "Medio",
     {Mat(ARENA, 0.05), Mat(FIELTRO, 0.003), Mat(XPS, 0.06), Mat(BETUN, 0.005), Mat(MO, 0.02), Mat(HAL, 0.1),
      Mat(FU30, 0.3), Mat(EY, 0.015)}},
    {"TechoExt",
     6,
     "Plana autoprotegida con lana mineral",
     "Oscuro",
     {Mat(BETUN, 0.005), Mat(MW, 0.06), Mat(HAL, 0.1), Mat(FU30, 0.3), Mat(EY, 0.015)}},
    {"TechoExt",
     7,
     "Plana autoprotegida ventilada sobre tablero",
     "Oscuro",
     {Mat(BETUN, 0.005), Mat(TPC, 0.02), Gap("CM", 0.1), Mat(MW, 0.08), Mat(FU30, 0.3), Mat(EY, 0.015)}},
    {"TechoExt",
     8,
     "Teja sobre tablero ventilado y forjado horizontal",
     "Medio",
     {Mat(TEJA, 0.02), Mat(OSB, 0.02), Gap("CM", 0.1), Mat(MW, 0.1), Mat(FU30, 0.3), Mat(EY, 0.015)}},
    {"TechoExt",
     9,
     "Plana transitable sobre forjado reticular con XPS",
     "Medio",
     {Mat(PLAQUETA, 0.02), Mat(MO, 0.02), Mat(BETUN, 0.005), Mat(XPS, 0.05), Mat(HAL, 0.1), Mat(FR30, 0.3),
      Mat(EY, 0.015)}},
    // Pitched roofs, from the top down.
    {"TechoInc",
     1,
     "Teja sobre forjado inclinado con XPS",
     "Medio",
     {Mat(TEJA, 0.02), Mat(MO, 0.03), Mat(XPS, 0.05), Mat(FU25, 0.25), Mat(EY, 0.015)}},
    {"TechoInc",
     2,
     "Inclinada autoprotegida con poliuretano proyectado",
     "Oscuro",
     {Mat(BETUN, 0.005), Mat(PURP, 0.04), Mat(FU25, 0.25), Mat(EY, 0.015)}},
    {"TechoInc",
     3,
     "Teja sobre rastreles ventilados con XPS",
     "Medio",
     {Mat(TEJA, 0.02), Gap("CM", 0.05), Mat(XPS, 0.06), Mat(FU25, 0.25), Mat(EY, 0.015)}},
    {"TechoInc",
     4,
     "Panel sándwich de chapa de acero con alma de poliuretano",
     "Claro",
     {Mat(ACERO, 0.001), Mat(PURI, 0.05), Mat(ACERO, 0.001)}},
    {"TechoInc",
     5,
     "Teja sobre tablero OSB, XPS y tablazón de madera",
     "Medio",
     {Mat(TEJA, 0.02), Mat(OSB, 0.02), Mat(XPS, 0.06), Mat(MADERA, 0.025)}},
    // Buried roofs: the soil first.
    {"TechoTerr",
     1,
     "Ajardinada con XPS sobre forjado",
     "",
     {Soil(0.3), Mat(FIELTRO, 0.003), Mat(XPS, 0.06), Mat(BETUN, 0.005), Mat(MO, 0.02), Mat(HAL, 0.1),
      Mat(FU30, 0.3), Mat(EY, 0.015)}},
    {"TechoTerr",
     2,
     "Enterrada con XPS sobre losa maciza",
     "",
     {Soil(0.5), Mat(XPS, 0.05), Mat(BETUN, 0.005), Mat(LOSA, 0.3), Mat(EY, 0.015)}},
    // Floors and ceilings between spaces, from the top down.
    {"ForjadoInt",
     1,
     "Suelo flotante sobre EPS y forjado cerámico",
     "",
     {Mat(PLAQUETA, 0.02), Mat(MO, 0.04), Mat(EPS, 0.03), Mat(FU25, 0.25), Mat(EY, 0.015)}},
    {"ForjadoInt",
     2,
     "Solado sobre forjado cerámico sin aislante",
     "",
     {Mat(PLAQUETA, 0.02), Mat(MO, 0.03), Mat(FU25, 0.25), Mat(EY, 0.015)}},
    // Floors over the exterior, from the top down.
    {"SueloExt",
     1,
     "Forjado sobre el exterior con XPS inferior revocado",
     "",
     {Mat(GRES, 0.02), Mat(MO, 0.03), Mat(FU25, 0.25), Mat(XPS, 0.05), Mat(MO, 0.015)}},
    {"SueloExt",
     2,
     "Forjado sobre el exterior sin aislante",
     "",
     {Mat(GRES, 0.02), Mat(MO, 0.03), Mat(FU25, 0.25), Mat(MO, 0.015)}},
    // Floors on the ground, from the top down.
    {"SueloTerr",
     1,
     "Solera de hormigón con XPS bajo el solado",
     "",
     {Mat(GRES, 0.02), Mat(MO, 0.04), Mat(XPS, 0.04), Mat(HM, 0.15), Mat(ARENA, 0.15)}},
    {"SueloTerr",
     2,
     "Solera de hormigón sin aislante",
     "",
     {Mat(GRES, 0.02), Mat(MO, 0.03), Mat(HM, 0.15), Mat(ARENA, 0.15)}},
};

// Colour classes and their absorptivity, percent.
const std::pair<const char*, int> kColours[] = {{"Claro", 60}, {"Medio", 75}, {"Oscuro", 90}};

// Fields of one layer group, in order.
const char* const kLayerFields[] = {"Capa",   "Espesor", "K",        "Den",   "Cp",  "Path",   "Ini",
                                    "Resist", "Resisv",  "Material", "Grupo", "CTE", "IniORV", "Aplicacion"};

const int kLayerGroups = 10;
// Index of Capa0, right after the eight leading fields; field f of layer group i sits at 8 + 14 i
// + f, so Resist2 is at 8 + 28 + 7 = 43.
const int kFirstLayerField = 8;
// The eight leading fields plus ten groups of 14 give 148, so Hi is field 148 and the five
// trailing fields end at 152, for 153 fields in all.
const int kFieldCount = 153;

// Builds the header shared by all nine solution tables; its order must agree with
// kFirstLayerField, kFieldCount and the fixed indices 148 to 152 that MakeSolutionTables writes.
std::vector<std::string> SolutionFields() {
  std::vector<std::string> fields = {"Identificador", "Nombre",     "U",       "Peso",
                                     "Path",          "Resisvapor", "NumeroC", "He"};
  // Each field name gets its group number appended, so group 0 runs from Capa0 to Aplicacion0 and
  // group 9 ends with Aplicacion9.
  for (int i = 0; i < kLayerGroups; ++i)
    for (const char* base : kLayerFields) fields.push_back(base + std::to_string(i));
  for (const char* name : {"Hi", "Subtipo", "McTv", "Color", "CoefAbsor"}) fields.push_back(name);
  return fields;
}

// The layer as the record holds it: its 14 texts, and the numbers the program's sums read.
struct Layer {
  // The 14 texts in kLayerFields order, copied into the record at this layer's group.
  std::vector<std::string> fields;
  // Single-precision copies, so the totals are summed in float; k is 0 for an air gap, which makes
  // the sum use resist instead of espesor / k.
  float espesor, k, resist, den, resisv;
  std::string ini;
};

// Side part of the identifier: the coefficient x 100 (single precision), whole part, or the
// ground marker.
std::string SideCode(double coefficient) {
  // Both the conversion and the multiplication are done in float, and the cast then truncates: 25
  // gives 2500 and 5.88 gives 588.
  const float scaled = static_cast<float>(coefficient) * 100.0f;
  const long whole = static_cast<long>(scaled);
  // Anything above four digits collapses to the ground marker: 9999 x 100 = 999900 becomes "9999".
  return whole > 9999 ? "9999" : std::to_string(whole);
}

// Layer code: initials and whole millimetres (thickness x 1000 + 0.3), at least three digits.
std::string LayerCode(const std::string& ini, float espesor) {
  // The 0.3 offset absorbs float error before truncation: 0.02f lies slightly below 0.02, so
  // 19.9999... + 0.3 = 20.2999... truncates to 20 rather than 19, and padding then gives "CA020"
  // for a CA gap of 0.02 m.
  const long mm = static_cast<long>(static_cast<double>(espesor) * 1000.0 + 0.3);
  std::string digits = std::to_string(mm);
  while (digits.size() < 3) digits = "0" + digits;
  return ini + digits;
}

// Linear search by table name over kFamilies; it returns null when no family has that name, which
// MakeSolutionTables reports as an unknown table.
const Family* FindFamily(const std::string& table) {
  for (const auto& family : kFamilies)
    if (table == family.table) return &family;
  return nullptr;
}

}  // namespace

// Takes each recipe in turn: it resolves the layers into 14-text groups, sums resistance, weight
// and vapour resistance in float, rounds them as shown, builds the identifier and colour fields,
// and appends a 153-field row. It then checks that every subtype of every family got a row. Any
// failure returns false at once, with a message naming the table and solution, and leaves the
// tables and catalogue thicknesses filled up to that point.
bool MakeSolutionTables(std::vector<CatalogueMaterial>& catalogue, const std::vector<AirGapRow>& airGaps,
                        std::map<std::string, CsvTable>& tables, std::string& error) {
  // Starting from an empty map makes the output depend only on the recipes, and gives each of the
  // nine families a table with its header even before any rows are added.
  tables.clear();
  for (const auto& family : kFamilies) tables[family.table].header = SolutionFields();
  // Pairs of table name and subtype number that received a solution, checked against every
  // family's list at the end.
  std::set<std::pair<std::string, int>> covered;

  for (const auto& recipe : kRecipes) {
    const Family* family = FindFamily(recipe.table);
    const std::string where = std::string(recipe.table) + " \"" + recipe.nombre + "\": ";
    // A recipe must name a table in kFamilies and a subtype from 1 to the size of that family's
    // list.
    if (family == nullptr || recipe.subtype < 1 ||
        recipe.subtype > static_cast<int>(family->subtypes.size())) {
      error = where + "unknown table or subtype";
      return false;
    }
    const std::string aplicacion = family->walls ? "M" : "F";
    // At most nine layers are allowed, so of the ten layer groups at least the last always stays
    // empty.
    if (recipe.layers.empty() || recipe.layers.size() > 9) {
      error = where + "a solution has 1 to 9 layers";
      return false;
    }

    std::vector<Layer> layers;
    // Each layer becomes its 14 record texts and its float values; the index i is needed for the
    // position rules on air gaps and soil.
    for (size_t i = 0; i < recipe.layers.size(); ++i) {
      const LayerSpec& spec = recipe.layers[i];
      Layer layer;
      switch (spec.kind) {
        case LayerKind::Material: {
          CatalogueMaterial* material = nullptr;
          // Matches by exact name; if several catalogue entries shared a name, the last one would
          // be taken.
          for (auto& m : catalogue)
            if (m.Material == spec.name) material = &m;
          // The material must exist and be held for this family's application ("M" for walls, "F"
          // otherwise).
          if (material == nullptr || material->Espesores.count(aplicacion) == 0) {
            error = where + "no material \"" + spec.name + "\" with application " + aplicacion;
            return false;
          }
          // Records the recipe's thickness under this application so the material gets a row at
          // it; this changes the caller's catalogue.
          material->Espesores[aplicacion].push_back(spec.espesor);
          // Resistance is Espesor / K rounded once to three decimals: a 0.04 m layer with K 0.035
          // gives 1.142857..., one whole digit, places min(3, 4) = 3, so 1.143.
          const double resist = RoundShown(spec.espesor / material->K, 3);
          layer.fields = {CapaLabel(material->Material, spec.espesor),
                          NumberText(spec.espesor),
                          NumberText(material->K),
                          NumberText(material->Den),
                          NumberText(material->Cp),
                          "",
                          material->Ini,
                          NumberText(resist),
                          NumberText(material->Resisv),
                          material->Material,
                          material->Grupo,
                          "SI",
                          "",
                          aplicacion};
          // The float sum uses K directly (espesor / k), so the rounded resist enters the totals
          // only for layers whose K is 0.
          layer.k = static_cast<float>(material->K);
          layer.resist = static_cast<float>(resist);
          layer.den = static_cast<float>(material->Den);
          layer.resisv = static_cast<float>(material->Resisv);
          layer.ini = material->Ini;
          break;
        }
        case LayerKind::AirGap: {
          const AirGapRow* gap = nullptr;
          // The gap must match initials, application and thickness exactly, so the thicknesses in
          // kRecipes must be the same doubles as those in the air-gap rows.
          for (const auto& g : airGaps)
            if (g.Ini == spec.name && g.Aplicacion == aplicacion && g.Espesor == spec.espesor) gap = &g;
          if (gap == nullptr) {
            error = where + "no air gap " + spec.name + " of " + NumberText(spec.espesor) + " m for " +
                    aplicacion;
            return false;
          }
          // A gap must sit between two other layers, so the first and last positions are rejected.
          if (i == 0 || i + 1 == recipe.layers.size()) {
            error = where + "an air gap can be neither the first nor the last layer";
            return false;
          }
          // An air-gap layer has no conductivity, density or specific heat, and a vapour factor 1.
          layer.fields = {gap->Capa, NumberText(gap->Espesor), "0", "0",           "0",        "",
                          gap->Ini,  NumberText(gap->Resist),  "1", gap->Material, gap->Grupo, "SI",
                          "",        gap->Aplicacion};
          // Setting k to 0 makes the resistance sum take the gap's table resistance, since a gap
          // has no conductivity.
          layer.k = 0;
          layer.resist = static_cast<float>(gap->Resist);
          layer.den = 0;
          layer.resisv = 1;
          layer.ini = gap->Ini;
          break;
        }
        case LayerKind::Soil: {
          // The builder's soil row of a buried roof: soil of conductivity 2 and density 1885.
          if (std::string(recipe.table) != "TechoTerr" || i != 0) {
            // Soil is allowed only as layer 0 of a TechoTerr recipe; the check after the loop
            // requires it to be there as well.
            error = where + "the soil row is the first layer of a buried roof only";
            return false;
          }
          // Espesor / 2 follows from the soil's conductivity of 2, rounded like a material's
          // Resist: 0.3 m gives 0.15.
          const double resist = RoundShown(spec.espesor * 0.5, 3);
          // The label shows whole centimetres with a decimal comma, so Soil(0.3) gives "Tierra
          // Terreno (30 cm)"; the row always carries application "F", the roofs' application.
          layer.fields = {"Tierra Terreno (" + CommaFixed(spec.espesor * 100, 0) + " cm)",
                          NumberText(RoundShown(spec.espesor, 2)),
                          "2",
                          "1885",
                          "1000",
                          "",
                          "TT",
                          NumberText(resist),
                          "1",
                          "Tierra Terreno",
                          "Petreos y suelos",
                          "SI",
                          "",
                          "F"};
          // Float values for the sums, equal to the texts above: conductivity 2, density 1885 and
          // vapour factor 1.
          layer.k = 2;
          layer.resist = static_cast<float>(resist);
          layer.den = 1885;
          layer.resisv = 1;
          layer.ini = "TT";
          break;
        }
      }
      // Thickness is set here for all three kinds, after the switch, as a float.
      layer.espesor = static_cast<float>(spec.espesor);
      layers.push_back(layer);
    }
    // Together with the soil check inside the loop, this makes the first layer of a buried roof
    // exactly its soil row.
    if (std::string(recipe.table) == "TechoTerr" && recipe.layers[0].kind != LayerKind::Soil) {
      error = where + "a buried roof starts with its soil row";
      return false;
    }

    // Totals as the program sums them, in single precision.
    float r = 1.0f / static_cast<float>(family->he);
    r += 1.0f / static_cast<float>(family->hi);
    float peso = 0, resisvapor = 0;
    bool veryVentilated = false;
    for (const auto& layer : layers) {
      // Material and soil layers add Espesor / K and air gaps add their table resistance; weight
      // sums Espesor x Den in kg/m2, and vapour resistance sums Espesor x factor.
      r += layer.k != 0 ? layer.espesor / layer.k : layer.resist;
      peso += layer.espesor * layer.den;
      resisvapor += layer.espesor * layer.resisv;
      // A layer with initials CM or CX marks the solution as very ventilated, which is stored in
      // McTv.
      if (layer.ini == "CM" || layer.ini == "CX") veryVentilated = true;
    }
    // U is the inverse of the total resistance, still in float before the shown rounding.
    const float u = 1.0f / r;
    // Values are rounded as the builder shows them: U to 2 decimals, weight to whole kilograms,
    // vapour resistance to 1 decimal. A weight of 312.4 has 3 whole digits, places min(0, 2) = 0,
    // so it becomes 312.
    const double uShown = RoundShown(u, 2);
    const double pesoShown = RoundShown(peso, 0);
    const double resisvaporShown = RoundShown(resisvapor, 1);
    // A recipe whose shown U falls outside 0.1 to 6 W/m2K is rejected; both bounds themselves are
    // accepted.
    if (uShown < 0.1 || uShown > 6) {
      error = where + "U " + NumberText(uShown) + " W/m2K out of the plausible range";
      return false;
    }

    std::string colourCode, coefAbsor;
    // A family with colour needs a known class, and a family without colour needs an empty color
    // text.
    if (family->colour) {
      for (const auto& [name, percent] : kColours) {
        if (std::string(recipe.color) == name) {
          // The code is the class's first letter followed by its percentage: "Medio" gives "M75"
          // and an absorptivity text of "0.75".
          colourCode = std::string(1, name[0]) + std::to_string(percent);
          coefAbsor = NumberText(percent / 100.0);
        }
      }
      // An unknown or empty class leaves the code empty and fails.
      if (colourCode.empty()) {
        error = where + "colour class missing";
        return false;
      }
    } else if (*recipe.color != '\0') {
      error = where + "this family has no colour";
      return false;
    }

    // The identifier: sides, layer codes with the catalogue flag, U x 100, weight, colour.
    std::string identificador = SideCode(family->he);
    // Each layer adds its initials, its zero-padded millimetres and "SI", such as "CA020SI",
    // between the two side codes.
    for (const auto& layer : layers) identificador += LayerCode(layer.ini, layer.espesor) + "SI";
    identificador += SideCode(family->hi);
    // U x 100 is taken from the shown value and rounded to the nearest whole number, so a U of
    // 0.46 adds "46" even if 0.46 x 100 falls just below 46 in double.
    identificador += std::to_string(std::lround(uShown * 100));
    // Weight is already whole after rounding to 0 decimals, so the cast loses nothing; the colour
    // code, empty for families without colour, ends the identifier.
    identificador += std::to_string(static_cast<long>(pesoShown));
    identificador += colourCode;

    // Every field starts empty, so Path and any unfilled layer groups stay empty (null) fields.
    std::vector<std::string> record(kFieldCount);
    record[0] = identificador;
    record[1] = recipe.nombre;
    record[2] = NumberText(uShown);
    record[3] = NumberText(pesoShown);
    record[5] = NumberText(resisvaporShown);
    // NumeroC is the number of layers, from 1 to 9.
    record[6] = std::to_string(layers.size());
    record[7] = NumberText(family->he);
    // Layer i's 14 texts go to fields 8 + 14 i onwards, so layer 1's Capa is field 22.
    for (size_t i = 0; i < layers.size(); ++i)
      for (size_t f = 0; f < layers[i].fields.size(); ++f)
        record[kFirstLayerField + 14 * i + f] = layers[i].fields[f];
    // Fixed positions of the trailing fields after the ten layer groups, in SolutionFields order:
    // Hi 148, Subtipo 149, McTv 150, Color 151, CoefAbsor 152.
    record[148] = NumberText(family->hi);
    // The subtype text comes from the family's list, indexed from 1.
    record[149] = family->subtypes[recipe.subtype - 1];
    record[150] = veryVentilated ? "SI" : "NO";
    record[151] = family->colour ? recipe.color : "";
    record[152] = coefAbsor;
    // Rows are appended in kRecipes order, which fixes the row order of each table.
    tables[recipe.table].rows.push_back(record);
    covered.insert({recipe.table, recipe.subtype});
  }

  // Every subtype of every family must have received a solution; the error names the first one
  // that did not.
  for (const auto& family : kFamilies) {
    for (size_t i = 0; i < family.subtypes.size(); ++i) {
      if (covered.count({family.table, static_cast<int>(i) + 1}) == 0) {
        error = std::string(family.table) + ": no solution for \"" + family.subtypes[i] + "\"";
        return false;
      }
    }
  }
  // Reached only after every recipe is written and every family's subtypes are covered.
  return true;
}
