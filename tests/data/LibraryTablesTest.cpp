// The construction library as shipped in data/tables: materials, air gaps, the working
// composition table and the nine tables of constructive solutions.
//
// The checks hold the shipped rows to what the library window, the composition builder and the
// assignment rely on: the fields in their order, the builder's group names and its fourteen
// brick ranges, initials that have a texture, at least one solution per catalogue subtype whose
// layers are rows of the materials and air-gap tables, and totals (U, weight, vapour resistance,
// identifier) that follow from the layers as the builder works them out.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>

#include "data/TableCsv.h"

namespace {

// The fourteen field names of one layer, in order. The solutions header repeats them with the
// suffixes 0 to 9, and the empty-slot check walks the same list.
const char* const kLayerBase[] = {"Capa",   "Espesor", "K",        "Den",   "Cp",  "Path",   "Ini",
                                  "Resist", "Resisv",  "Material", "Grupo", "CTE", "IniORV", "Aplicacion"};

// Builds the expected solutions header: 8 head fields, then 10 layers of 14 fields named base plus
// digit (Capa0 up to Aplicacion9), then 5 tail fields. That makes 8 + 140 + 5 = 153 fields, the
// size the field-order test asserts.
std::vector<std::string> SolutionHeader() {
  std::vector<std::string> h = {"Identificador", "Nombre",     "U",       "Peso",
                                "Path",          "Resisvapor", "NumeroC", "He"};
  for (int i = 0; i < 10; ++i)
    for (const char* base : kLayerBase) h.push_back(base + std::to_string(i));
  for (const char* name : {"Hi", "Subtipo", "McTv", "Color", "CoefAbsor"}) h.push_back(name);
  return h;
}

// One library family: the solutions table that holds it, the surface coefficients each of its rows
// must carry, and which of the layer and colour checks apply.
struct Family {
  const char* code;   // library family
  const char* table;  // its solutions table
  // Each row's He and Hi must equal these exactly, and they also give the identifier's side codes.
  double he, hi;      // W/m2K of a new building's slots of the family
  // True makes every layer's Aplicacion "M" and picks the wall values of the air-gap resistances;
  // false means "F".
  bool walls;
  // True requires a Color class with its CoefAbsor and adds a colour code to the identifier; false
  // requires both fields to be empty.
  bool colour;
  std::vector<const char*> subtypes;  // without "Todos"
};

// Every one of the 46 element slots has one of these nine families.
const std::vector<Family> kFamilies = {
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
    {"TechoInt",
     "ForjadoInt",
     10,
     10,
     false,
     false,
     {"SNH Suelo flotante en contacto con local no habitable", "SNH Otra"}},
    {"SueloExt", "SueloExt", 5.88, 25, false, false, {"SE1", "SE2 Otra"}},
    {"SueloTerr", "SueloTerr", 5.88, 9999, false, false, {"ST1", "ST2 Otra"}},
};

// The builder's catalogue group lists without "Todos" and the two air-gap groups.
const std::set<std::string> kWallGroups = {"Aislantes",
                                           "Bituminosos",
                                           "Cauchos",
                                           "Cerámicos",
                                           "Enlucidos",
                                           "Fábricas de bloque cerámico de arcilla aligerada",
                                           "Fábricas de bloque de hormigón aligerado",
                                           "Fábricas de bloque de hormigón convencional",
                                           "Fábricas de ladrillo",
                                           "Hormigones",
                                           "Maderas",
                                           "Metales",
                                           "Morteros",
                                           "Pétreos y suelos",
                                           "Plásticos",
                                           "Sellantes",
                                           "Textiles",
                                           "Vitreos",
                                           "Yesos"};
// Differs from the wall list by the three Forjados and Losas groups in place of the four Fábricas
// groups (19 wall groups, 18 here). Materiales rows with Aplicacion "F" must use one of these.
const std::set<std::string> kFloorGroups = {"Aislantes",
                                            "Bituminosos",
                                            "Cauchos",
                                            "Cerámicos",
                                            "Enlucidos",
                                            "Forjados reticulares",
                                            "Forjados unidireccionales",
                                            "Hormigones",
                                            "Losas alveolares",
                                            "Maderas",
                                            "Metales",
                                            "Morteros",
                                            "Pétreos y suelos",
                                            "Plásticos",
                                            "Sellantes",
                                            "Textiles",
                                            "Vitreos",
                                            "Yesos"};

// Initials that have a texture picture.
const std::set<std::string> kTextureInitials = {
    "AC", "AE", "AF", "AI", "AL", "AP", "AR", "AS", "BA", "BC", "BE", "BH", "BM", "BR", "BT", "BU", "BX",
    "CA", "CC", "CD", "CS", "CL", "CX", "CG", "CM", "CN", "CO", "CR", "CU", "CV", "CZ", "ED", "EE", "EP",
    "ES", "EY", "FA", "FC", "FD", "FE", "FH", "FM", "FS", "GN", "GR", "HA", "HL", "HM", "LA", "LC", "LI",
    "LH", "LM", "LN", "LP", "LS", "MB", "MC", "MF", "MH", "MN", "MO", "MP", "MR", "MS", "MT", "MU", "MV",
    "MW", "MY", "NE", "NI", "PA", "PB", "PC", "PD", "PE", "PF", "PI", "PL", "PM", "PN", "PP", "PR", "PS",
    "PT", "PU", "PV", "PX", "RA", "RC", "RD", "RE", "RF", "RH", "RM", "RP", "RS", "RT", "SC", "SF", "SG",
    "SI", "SL", "SX", "TC", "TD", "TH", "TI", "TP", "TV", "TR", "TT", "VI", "XP", "XX", "ZI"};
// Of those, the ones that mark air gaps, the soil row and the user's air gaps.
const std::set<std::string> kNotMaterialInitials = {"CA", "CS", "CL", "CV", "CM", "CX", "TT", "XX"};

// The builder's brick ranges: a new thickness of these bricks must lie within the bounds, m.
struct BrickRange {
  // Must match a Materiales row's Material text exactly, accents and brackets included.
  const char* material;
  // Bounds in single precision and set a little past the stated millimetres, so a thickness of
  // exactly 0.04 m, stored as a float, still falls inside.
  float lowest, highest;
};
// Each name needs at least one row, and every row with that name must lie in the range. All three
// 1/2 pie LP entries share 0.115 to 0.130 m, whatever the other bounds in their names.
const BrickRange kBricks[] = {
    {"Tabique de LH sencillo [40 mm < Espesor < 60 mm]", 0.03999f, 0.06001f},
    {"Tabicón de LH doble [60 mm < E < 90 mm]", 0.05999f, 0.09001f},
    {"Tabicón de LH triple [100 mm < E < 110 mm]", 0.0999f, 0.11001f},
    {"Tabique de LH sencillo Gran Formato [40 mm < E < 60 mm]", 0.03999f, 0.06001f},
    {"Tabicón de LH doble Gran Formato 60 mm < E < 90 mm", 0.05999f, 0.09001f},
    {"Tabicón de LH triple Gran Formato 100 mm < E < 110 mm", 0.0999f, 0.11001f},
    {"1/2 pie LP métrico o catalán 40 mm < G < 60 mm", 0.114999f, 0.13001f},
    {"1/2 pie LP métrico o catalán 60 mm < G < 80 mm", 0.114999f, 0.13001f},
    {"1/2 pie LP métrico o catalán 80 mm < G < 100 mm", 0.114999f, 0.13001f},
    {"1 pie LP métrico o catalán 40 mm < G < 60 mm", 0.23999f, 0.28001f},
    {"1 pie LP métrico o catalán 60 mm < G < 80 mm", 0.23999f, 0.28001f},
    {"1 pie LP métrico o catalán 80 mm < G < 100 mm", 0.23999f, 0.28001f},
    {"1/2 pie LM métrico o catalán 40 mm < G < 50 mm", 0.114999f, 0.13001f},
    {"1 pie LM métrico o catalán 40 mm < G < 50 mm", 0.23999f, 0.28001f},
};

// Resistance, m2K/W, that the builder gives a catalogue air gap of its kind and thickness.
double AirGapResistance(const std::string& ini, bool walls, double e) {
  // Thickness bands whose upper bounds are inclusive: e = 0.01 is band 0, 0.02 is band 1, 0.05 is
  // band 2 and 0.10 is band 3.
  const int band = e <= 0.01 ? 0 : e <= 0.04 ? 1 : e <= 0.09 ? 2 : 3;
  const double caWalls[] = {0.15, 0.17, 0.18, 0.19}, caOther[] = {0.15, 0.16, 0.16, 0.18};
  const double cvWalls[] = {0.075, 0.085, 0.09, 0.095}, cvOther[] = {0.075, 0.08, 0.08, 0.09};
  // A CA wall gap 0.05 m thick is band 2 and gets 0.18; the same gap in a roof or floor gets 0.16.
  if (ini == "CA") return walls ? caWalls[band] : caOther[band];
  if (ini == "CV") return walls ? cvWalls[band] : cvOther[band];
  // CM gets 0.05 whatever the thickness or element; any other initials fall through to -1.
  if (ini == "CM") return 0.05;
  return -1;
}

// Thickness labels use one decimal with a decimal comma: 0.02 m × 100 = 2 gives "2,0".
std::string CommaOneDecimal(double value) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.1f", value);
  std::string text = buffer;
  for (char& c : text)
    if (c == '.') c = ',';
  return text;
}

TableCsv Load(const std::string& table) {
  TableCsv csv;
  std::string error;
  // A read failure is recorded with the reader's message, but the table is still returned, so the
  // calling test goes on with whatever it holds.
  EXPECT_TRUE(ReadTableCsv(TablePath(table), csv, error)) << error;
  return csv;
}

// Finds the field by name. A missing field or a text that is no number fails the test and yields 0
// instead of stopping, so one row reports all of its problems.
double Number(const TableCsv& t, const std::vector<std::string>& row, const std::string& field) {
  const int i = t.Field(field);
  double v = 0;
  EXPECT_GE(i, 0) << "no field " << field;
  if (i >= 0) {
    EXPECT_TRUE(CsvNumber(row[i], v)) << field << " is not a number: \"" << row[i] << "\"";
  }
  return v;
}
// A missing field fails the test and gives an empty text.
std::string Text(const TableCsv& t, const std::vector<std::string>& row, const std::string& field) {
  const int i = t.Field(field);
  EXPECT_GE(i, 0) << "no field " << field;
  return i >= 0 ? row[i] : "";
}

// Fields of layer `layer` of a solutions record by base name.
std::string LayerText(const TableCsv& t, const std::vector<std::string>& row, const char* base, int layer) {
  // For example, base "Ini" with layer 3 reads the field "Ini3".
  return Text(t, row, base + std::to_string(layer));
}
double LayerNumber(const TableCsv& t, const std::vector<std::string>& row, const char* base, int layer) {
  return Number(t, row, base + std::to_string(layer));
}

// Layer code of the identifier: initials and whole millimetres of the single-precision thickness.
std::string LayerCode(const std::string& ini, double espesor) {
  // The thickness is first narrowed to float, then scaled to millimetres with 0.3 added before
  // truncation, so a float just under a whole millimetre still lands on it. For example, 0.015 as
  // a float is about 0.0149999997, which gives 14.9999997 + 0.3, truncated to 15.
  const long mm = static_cast<long>(static_cast<double>(static_cast<float>(espesor)) * 1000.0 + 0.3);
  // Zero-padded to at least three digits, so 15 mm gives initials followed by "015", and 1.2 m
  // gives "1200".
  std::string digits = std::to_string(mm);
  while (digits.size() < 3) digits = "0" + digits;
  return ini + digits;
}
std::string SideCode(double coefficient) {
  // The coefficient times 100 in float arithmetic, truncated, with the text capped at "9999": 25
  // gives "2500", 7.69 gives "769", 5.88 gives "588", and 9999 gives 999900, which is over the
  // cap, so "9999".
  const long v = static_cast<long>(static_cast<float>(coefficient) * 100.0f);
  return v > 9999 ? "9999" : std::to_string(v);
}

}  // namespace

TEST(LibraryTables, EveryTableHasItsFieldsInOrder) {
  const std::vector<std::pair<std::string, std::vector<std::string>>> cases = {
      {"Materiales",
       {"Capa", "Espesor", "K", "Den", "Cp", "Path", "Ini", "Resist", "Resisv", "Material", "Grupo", "CTE",
        "IniORV", "Aplicacion"}},
      {"CamAire",
       {"Capa", "Espesor", "Path", "Ini", "Resist", "Material", "Grupo", "CTE", "IniORV", "Aplicacion"}},
      {"murotipo",
       {"Capa", "Espesor", "K", "Den", "Cp", "Path", "Ini", "Resist", "Resisv", "Material", "Grupo", "CTE",
        "IniORV", "Aplicacion", "ResistT", "ResisvT", "Peso"}},
  };
  // The vectors are compared element by element, so a field in the wrong position fails as surely
  // as a missing one.
  for (const auto& [table, fields] : cases) EXPECT_EQ(Load(table).header, fields) << table;
  const std::vector<std::string> solution = SolutionHeader();
  // The count is asserted first, so a change to kLayerBase or the tail names stops the test before
  // nine failing header comparisons.
  ASSERT_EQ(solution.size(), 153u);
  for (const auto& family : kFamilies) EXPECT_EQ(Load(family.table).header, solution) << family.table;
}

// Its header is checked above; here the shipped file must hold no rows.
TEST(LibraryTables, WorkingCompositionTableShipsEmpty) { EXPECT_TRUE(Load("murotipo").rows.empty()); }

// Every material row needs: Aplicacion "M" (wall lists) or "F" (roof and floor lists), a group
// from that list, initials that have a texture but are not the air-gap or soil ones, positive
// properties, a thickness of at most 1 m, and a Capa label made from the name and the thickness.
TEST(Materiales, RowsAreCatalogueRowsTheBuilderLists) {
  const TableCsv t = Load("Materiales");
  ASSERT_FALSE(t.rows.empty());
  for (const auto& row : t.rows) {
    const std::string material = Text(t, row, "Material");
    SCOPED_TRACE(material);
    const std::string aplicacion = Text(t, row, "Aplicacion");
    // ASSERT ends the test at the first row with another value, because the group check below
    // picks its list from this value.
    ASSERT_TRUE(aplicacion == "M" || aplicacion == "F") << aplicacion;
    EXPECT_EQ(Text(t, row, "CTE"), "SI");
    const std::string grupo = Text(t, row, "Grupo");
    EXPECT_EQ((aplicacion == "M" ? kWallGroups : kFloorGroups).count(grupo), 1u)
        << grupo << " / " << aplicacion;
    const std::string ini = Text(t, row, "Ini");
    EXPECT_EQ(kTextureInitials.count(ini), 1u) << "initials without texture: " << ini;
    EXPECT_EQ(kNotMaterialInitials.count(ini), 0u) << "initials of an air gap or soil: " << ini;
    const double espesor = Number(t, row, "Espesor");
    EXPECT_GT(espesor, 0);
    EXPECT_LE(espesor, 1);
    EXPECT_GT(Number(t, row, "K"), 0);  // the builder divides by it
    EXPECT_GT(Number(t, row, "Den"), 0);
    EXPECT_GT(Number(t, row, "Cp"), 0);
    EXPECT_GT(Number(t, row, "Resisv"), 0);
    EXPECT_LE(Utf8Length(material), 60u);
    // For example, Material "X" with Espesor 0.02 must be labelled "X (2,0cm)", with no space
    // before cm.
    EXPECT_EQ(Text(t, row, "Capa"), material + " (" + CommaOneDecimal(espesor * 100) + "cm)");
    EXPECT_LE(Utf8Length(Text(t, row, "Capa")), 70u);
  }
}

// Rows are unique by (Aplicacion, Capa), so one label may appear once as M and once as F. Rows
// sharing a Material name may differ in thickness, but must agree on group, initials and the four
// physical fields, compared as raw text.
TEST(Materiales, NamesAreUniqueAndNameOneMaterial) {
  const TableCsv t = Load("Materiales");
  std::set<std::pair<std::string, std::string>> labels;  // (Aplicacion, Capa)
  std::map<std::string, std::vector<std::string>> properties;
  for (const auto& row : t.rows) {
    const std::string capa = Text(t, row, "Capa");
    EXPECT_TRUE(labels.insert({Text(t, row, "Aplicacion"), capa}).second) << "repeated row " << capa;
    const std::vector<std::string> own = {Text(t, row, "Grupo"), Text(t, row, "Ini"), Text(t, row, "K"),
                                          Text(t, row, "Den"),   Text(t, row, "Cp"),  Text(t, row, "Resisv")};
    const auto [it, added] = properties.insert({Text(t, row, "Material"), own});
    if (!added) {
      EXPECT_EQ(it->second, own) << "one name, two materials: " << it->first;
    }
  }
  // More than 300 distinct material names.
  EXPECT_GT(properties.size(), 300u);
}

TEST(Materiales, TheFourteenBricksExistWithinTheirRanges) {
  const TableCsv t = Load("Materiales");
  for (const auto& brick : kBricks) {
    SCOPED_TRACE(brick.material);
    int rows = 0;
    for (const auto& row : t.rows) {
      if (Text(t, row, "Material") != brick.material) continue;
      ++rows;
      EXPECT_EQ(Text(t, row, "Grupo"), "Fábricas de ladrillo");
      EXPECT_EQ(Text(t, row, "Aplicacion"), "M");
      // Compared in single precision, like the bounds.
      const float e = static_cast<float>(Number(t, row, "Espesor"));
      EXPECT_TRUE(e >= brick.lowest && e <= brick.highest) << "thickness " << e;
    }
    EXPECT_GE(rows, 1);
  }
}

// The reverse of the per-row group check: every listed group must have at least one row with the
// matching Aplicacion. Counting in a set gives 0 or 1.
TEST(Materiales, EveryGroupOfTheListsHasRows) {
  const TableCsv t = Load("Materiales");
  std::set<std::pair<std::string, std::string>> present;
  for (const auto& row : t.rows) present.insert({Text(t, row, "Aplicacion"), Text(t, row, "Grupo")});
  for (const auto& g : kWallGroups) EXPECT_EQ(present.count({"M", g}), 1u) << "walls: " << g;
  for (const auto& g : kFloorGroups) EXPECT_EQ(present.count({"F", g}), 1u) << "roofs and floors: " << g;
}

// For each air-gap row: its group fixes its initials, its Resist must equal AirGapResistance for
// its kind, element and thickness, and its label follows the material rule. Each of CA, CV and CM
// must exist for both M and F.
TEST(CamAire, GapsHaveTheBuildersResistances) {
  const TableCsv t = Load("CamAire");
  const std::map<std::string, std::string> kinds = {{"Cámara de aire sin ventilar", "CA"},
                                                    {"Cámara de aire ligeramente ventilada", "CV"},
                                                    {"Cámara de aire muy ventilada", "CM"}};
  std::set<std::pair<std::string, std::string>> present;
  std::set<std::string> labels;
  for (const auto& row : t.rows) {
    const std::string capa = Text(t, row, "Capa");
    SCOPED_TRACE(capa);
    const std::string grupo = Text(t, row, "Grupo"), ini = Text(t, row, "Ini"),
                      aplicacion = Text(t, row, "Aplicacion");
    // ASSERT, because kinds.at on the next line would throw for a group not in the map.
    ASSERT_EQ(kinds.count(grupo), 1u) << grupo;
    EXPECT_EQ(ini, kinds.at(grupo));
    ASSERT_TRUE(aplicacion == "M" || aplicacion == "F");
    EXPECT_EQ(Text(t, row, "CTE"), "SI");
    const double e = Number(t, row, "Espesor");
    EXPECT_GT(e, 0);
    // The 1e-9 tolerance means the stored value must be the table value itself, not a rounding of
    // it.
    EXPECT_NEAR(Number(t, row, "Resist"), AirGapResistance(ini, aplicacion == "M", e), 1e-9);
    EXPECT_EQ(capa, Text(t, row, "Material") + " (" + CommaOneDecimal(e * 100) + "cm)");
    EXPECT_LE(Utf8Length(capa), 70u);
    EXPECT_LE(Utf8Length(Text(t, row, "Material")), 60u);
    EXPECT_TRUE(labels.insert(capa).second) << "repeated";
    present.insert({ini, aplicacion});
  }
  for (const char* ini : {"CA", "CV", "CM"})
    for (const char* aplicacion : {"M", "F"})
      EXPECT_EQ(present.count({ini, aplicacion}), 1u) << ini << aplicacion;
}

TEST(Solutions, EverySubtypeHasASolution) {
  for (const auto& family : kFamilies) {
    const TableCsv t = Load(family.table);
    std::map<std::string, int> count;
    for (const auto& row : t.rows) ++count[Text(t, row, "Subtipo")];
    // operator[] adds a zero entry for a missing subtype; that entry is a listed subtype, so the
    // next loop does not report it a second time.
    for (const char* subtype : family.subtypes)
      EXPECT_GE(count[subtype], 1) << family.table << ": " << subtype;
    for (const auto& [subtype, n] : count) {
      bool listed = false;
      for (const char* s : family.subtypes) listed = listed || subtype == s;
      EXPECT_TRUE(listed) << family.table << ": subtype of no list: " << subtype;
    }
  }
}

TEST(Solutions, LayersAreRowsOfTheMaterialAndAirGapTables) {
  const TableCsv materiales = Load("Materiales");
  const TableCsv camAire = Load("CamAire");
  // A layer's fields, by base name, as the row it was made from holds them.
  auto sameRow = [](const TableCsv& source, const std::vector<std::string>& srow, const TableCsv& t,
                    const std::vector<std::string>& row, int layer, const std::vector<const char*>& texts,
                    const std::vector<const char*>& numbers) {
    // Texts must be identical strings. Numbers are parsed and compared exactly, so "0.50" matches
    // "0.5", but no tolerance is allowed.
    for (const char* f : texts)
      if (srow[source.Field(f)] != row[t.Field(f + std::to_string(layer))]) return false;
    for (const char* f : numbers) {
      double a = 0, b = 0;
      if (!CsvNumber(srow[source.Field(f)], a) || !CsvNumber(row[t.Field(f + std::to_string(layer))], b) ||
          a != b)
        return false;
    }
    return true;
  };
  for (const auto& family : kFamilies) {
    const TableCsv t = Load(family.table);
    for (const auto& row : t.rows) {
      SCOPED_TRACE(std::string(family.table) + " " + Text(t, row, "Nombre"));
      const double numeroC = Number(t, row, "NumeroC");
      // NumeroC must be a whole number from 1 to 10. The ASSERTs stop the test at the first bad
      // row, because the layer loop indexes by it.
      ASSERT_EQ(numeroC, std::floor(numeroC));
      const int n = static_cast<int>(numeroC);
      ASSERT_TRUE(n >= 1 && n <= 10) << n;
      for (int i = 0; i < n; ++i) {
        SCOPED_TRACE("layer " + std::to_string(i));
        const std::string ini = LayerText(t, row, "Ini", i);
        EXPECT_EQ(LayerText(t, row, "Aplicacion", i), family.walls ? "M" : "F");
        EXPECT_EQ(LayerText(t, row, "Path", i), "");
        bool found = false;
        // Three kinds of layer. A catalogue air gap must match a CamAire row and carry K, Den and
        // Cp of 0 with Resisv 1. TT is the soil row. Anything else must match a Materiales row
        // field for field.
        if (ini == "CA" || ini == "CV" || ini == "CM") {
          EXPECT_NE(i, 0) << "the first layer is an air gap";
          EXPECT_NE(i, n - 1) << "the last layer is an air gap";
          for (const auto& gap : camAire.rows)
            found = found || sameRow(camAire, gap, t, row, i,
                                     {"Capa", "Ini", "Material", "Grupo", "CTE", "IniORV", "Aplicacion"},
                                     {"Espesor", "Resist"});
          EXPECT_EQ(LayerNumber(t, row, "K", i), 0);
          EXPECT_EQ(LayerNumber(t, row, "Den", i), 0);
          EXPECT_EQ(LayerNumber(t, row, "Cp", i), 0);
          EXPECT_EQ(LayerNumber(t, row, "Resisv", i), 1);
        } else if (ini == "TT") {
          // The builder's soil row of a buried roof, first and only there.
          EXPECT_STREQ(family.code, "TechoTerr");
          EXPECT_EQ(i, 0);
          // The soil label shows whole centimetres with a space before cm: 0.5 m gives "Tierra
          // Terreno (50 cm)". Its Resist is half the thickness, which agrees with its K of 2.
          const double e = LayerNumber(t, row, "Espesor", i);
          char cm[32];
          std::snprintf(cm, sizeof cm, "%.0f", e * 100);
          found = LayerText(t, row, "Capa", i) == "Tierra Terreno (" + std::string(cm) + " cm)" &&
                  LayerNumber(t, row, "K", i) == 2 && LayerNumber(t, row, "Den", i) == 1885 &&
                  LayerNumber(t, row, "Cp", i) == 1000 && LayerNumber(t, row, "Resisv", i) == 1 &&
                  std::fabs(LayerNumber(t, row, "Resist", i) - e * 0.5) < 0.0005 &&
                  LayerText(t, row, "Material", i) == "Tierra Terreno" &&
                  LayerText(t, row, "Grupo", i) == "Petreos y suelos" && LayerText(t, row, "CTE", i) == "SI";
        } else {
          for (const auto& m : materiales.rows)
            found = found || sameRow(materiales, m, t, row, i,
                                     {"Capa", "Ini", "Material", "Grupo", "CTE", "IniORV", "Aplicacion"},
                                     {"Espesor", "K", "Den", "Cp", "Resisv"});
          // A material layer's resistance: thickness / conductivity to three decimals.
          EXPECT_NEAR(LayerNumber(t, row, "Resist", i),
                      LayerNumber(t, row, "Espesor", i) / LayerNumber(t, row, "K", i), 0.0005 + 1e-9);
        }
        EXPECT_TRUE(found) << "layer \"" << LayerText(t, row, "Capa", i) << "\" is no row of its table";
      }
      // In TechoTerr the soil row must actually be layer 0, not just be allowed there.
      if (std::string(family.code) == "TechoTerr") {
        EXPECT_EQ(LayerText(t, row, "Ini", 0), "TT");
      }
      // Layer slots past NumeroC must be wholly empty, all 14 fields of each.
      for (int i = n; i < 10; ++i)
        for (const char* base : kLayerBase) EXPECT_EQ(LayerText(t, row, base, i), "") << base << i;
    }
  }
}

// Recomputes each solution. r starts at 1/He + 1/Hi, then adds e/K for each layer with a
// conductivity and the stored Resist for air gaps (K = 0); U = 1/r. For example, one 0.2 m layer
// with K 1 between He 25 and Hi 7.69 gives r = 0.04 + 0.130 + 0.2 = 0.370, so U ≈ 2.70.
TEST(Solutions, TotalsFollowFromTheLayers) {
  for (const auto& family : kFamilies) {
    const TableCsv t = Load(family.table);
    for (const auto& row : t.rows) {
      SCOPED_TRACE(std::string(family.table) + " " + Text(t, row, "Nombre"));
      const double he = Number(t, row, "He"), hi = Number(t, row, "Hi");
      // Exact equality with the family's coefficients, including 9999 on buried sides.
      EXPECT_EQ(he, family.he);
      EXPECT_EQ(hi, family.hi);
      const int n = static_cast<int>(Number(t, row, "NumeroC"));
      double r = 1 / he + 1 / hi, peso = 0, vapor = 0;
      for (int i = 0; i < n; ++i) {
        const double e = LayerNumber(t, row, "Espesor", i), k = LayerNumber(t, row, "K", i);
        // The TT soil row has K 2, so it takes the e/K branch.
        r += k != 0 ? e / k : LayerNumber(t, row, "Resist", i);
        peso += e * LayerNumber(t, row, "Den", i);
        vapor += e * LayerNumber(t, row, "Resisv", i);
      }
      const double u = 1 / r, stored = Number(t, row, "U");
      // Any U outside 0.1 to 6.0 fails, whatever is stored.
      EXPECT_GE(u, 0.1);
      EXPECT_LE(u, 6.0);
      // U allows half a hundredth plus slack, that is two-decimal rounding. Weight allows half a
      // unit. Vapour resistance allows 0.05 plus a relative 1e-4.
      EXPECT_NEAR(stored, u, 0.005 + 1e-4) << "expected " << u << ", stored " << stored;
      EXPECT_NEAR(Number(t, row, "Peso"), peso, 0.5 + 1e-3);
      EXPECT_NEAR(Number(t, row, "Resisvapor"), vapor, 0.05 + vapor * 1e-4);
    }
  }
}

// Checks the head fields: a unique name of at most 60 characters, an empty Path, the McTv flag,
// the colour fields and the identifier, which is rebuilt from the layers and totals.
TEST(Solutions, HeadFieldsAreThoseTheBuilderWrites) {
  const std::map<std::string, int> absorptivity = {{"Claro", 60}, {"Medio", 75}, {"Oscuro", 90}};
  for (const auto& family : kFamilies) {
    const TableCsv t = Load(family.table);
    std::set<std::string> names;
    for (const auto& row : t.rows) {
      const std::string nombre = Text(t, row, "Nombre");
      SCOPED_TRACE(std::string(family.table) + " " + nombre);
      EXPECT_FALSE(nombre.empty());
      EXPECT_LE(Utf8Length(nombre), 60u);
      EXPECT_TRUE(names.insert(nombre).second) << "repeated name";
      EXPECT_EQ(Text(t, row, "Path"), "");
      const int n = static_cast<int>(Number(t, row, "NumeroC"));
      bool veryVentilated = false;
      for (int i = 0; i < n; ++i) {
        const std::string ini = LayerText(t, row, "Ini", i);
        // McTv is "SI" when any layer is CM or CX, and "NO" otherwise.
        veryVentilated = veryVentilated || ini == "CM" || ini == "CX";
      }
      EXPECT_EQ(Text(t, row, "McTv"), veryVentilated ? "SI" : "NO");

      std::string colourCode;
      if (family.colour) {
        const std::string color = Text(t, row, "Color");
        ASSERT_EQ(absorptivity.count(color), 1u) << "colour class " << color;
        EXPECT_NEAR(Number(t, row, "CoefAbsor"), absorptivity.at(color) / 100.0, 1e-9);
        // The colour code is the first letter plus the percentage: "Medio" gives CoefAbsor 0.75
        // and the code "M75".
        colourCode = color.substr(0, 1) + std::to_string(absorptivity.at(color));
      } else {
        EXPECT_EQ(Text(t, row, "Color"), "");
        EXPECT_EQ(Text(t, row, "CoefAbsor"), "");
      }

      // Identifier: sides, layer codes with the catalogue flag, U x 100, weight, colour.
      std::string expected = std::string(family.code) == "MuroTerr" ? "9999" : SideCode(family.he);
      // Each layer adds its initials, its zero-padded millimetres and its CTE text: initials "AB"
      // with 0.015 m and CTE "SI" add "AB015SI".
      for (int i = 0; i < n; ++i)
        expected += LayerCode(LayerText(t, row, "Ini", i), LayerNumber(t, row, "Espesor", i)) +
                    LayerText(t, row, "CTE", i);
      // SueloTerr writes "9999" for the inner side, as MuroTerr does for the outer. With a
      // coefficient of 9999, SideCode would cap to the same text anyway.
      expected += std::string(family.code) == "SueloTerr" ? "9999" : SideCode(family.hi);
      // U is rounded to whole hundredths (2.70 gives "270"), while the weight is truncated (423.9
      // gives "423").
      expected += std::to_string(std::lround(Number(t, row, "U") * 100));
      expected += std::to_string(static_cast<long>(Number(t, row, "Peso")));
      expected += colourCode;
      EXPECT_EQ(Text(t, row, "Identificador"), expected);
      // The whole identifier must stay within 120 characters.
      EXPECT_LE(Utf8Length(Text(t, row, "Identificador")), 120u);
    }
  }
}
