// The materials and air gaps of the construction library (see LibraryTables.h).
//
// Materials: the section "Materiales del catálogo del nuevo LIDER y CALENER-VYP" of the public
// materials database, the 2009 catalogue of constructive elements, 366 materials with unique
// names. What the tool changes:
// - names longer than the 60 characters of the "Material" field are shortened (table below),
//   and the fourteen brick names are spelt as the new-thickness ranges of the builder name them
//   ("40 mm < G", with a blank before "<");
// - the group "Vidrios" is the builder's "Vitreos";
// - initials are assigned by group and name from the codes that have a texture (table below);
// - a material of a group offered for walls and for roofs and floors gets rows for both uses,
//   bricks and blocks for walls only, slabs for roofs and floors only.
// Air gaps: unventilated and slightly ventilated gaps of 1, 2, 5 and 10 cm with the building
// code's resistances for vertical (walls) and horizontal (roofs and floors) gaps, and very
// ventilated gaps of 3, 5 and 10 cm at 0.05 m2K/W, the resistances the builder itself gives a
// new catalogue air gap of these thicknesses.
#include <algorithm>
#include <set>

#include "LibraryTables.h"

namespace {

const char* const kSection = "Materiales del catálogo del nuevo LIDER y CALENER-VYP";
// Thickness of the one material of the section that has none (an XPS board), m.
const double kFallbackEspesor = 0.02;

struct GroupUse {
  const char* grupo;
  bool walls;   // "M"
  bool floors;  // "F"
};
// The builder's group lists: every group offered for walls, for roofs and floors, or both.
const GroupUse kGroups[] = {
    {"Aislantes", true, true},
    {"Bituminosos", true, true},
    {"Cauchos", true, true},
    {"Cerámicos", true, true},
    {"Enlucidos", true, true},
    {"Fábricas de bloque cerámico de arcilla aligerada", true, false},
    {"Fábricas de bloque de hormigón aligerado", true, false},
    {"Fábricas de bloque de hormigón convencional", true, false},
    {"Fábricas de ladrillo", true, false},
    {"Forjados reticulares", false, true},
    {"Forjados unidireccionales", false, true},
    {"Hormigones", true, true},
    {"Losas alveolares", false, true},
    {"Maderas", true, true},
    {"Metales", true, true},
    {"Morteros", true, true},
    {"Pétreos y suelos", true, true},
    {"Plásticos", true, true},
    {"Sellantes", true, true},
    {"Textiles", true, true},
    {"Vitreos", true, true},
    {"Yesos", true, true},
};

// Source group names that the builder spells otherwise.
const std::pair<const char*, const char*> kGroupRenames[] = {{"Vidrios", "Vitreos"}};

// Texts replaced in the names, in this order.
const std::pair<const char*, const char*> kNameEdits[] = {
    // The brick names of the new-thickness ranges.
    {" mm< G < ", " mm < G < "},
    // Names longer than 60 characters.
    {"Mortero de cemento o cal para albañilería y para revoco/enlucido",
     "Mortero cemento o cal albañilería y revoco"},
    {"PUR Plancha con HFC o Pentano y rev. permeable gases", "PUR Plancha HFC/Pentano rev. permeable"},
    {"PUR Plancha con HFC o Pentano y rev. permeable a gases", "PUR Plancha HFC/Pentano rev. permeable"},
    {"PUR Plancha con HFC o Pentano y rev. impermeable a gases", "PUR Plancha HFC/Pentano rev. impermeable"},
    {"BH perforado con áridos ligeros 290 mm, muro de carga con",
     "BH perforado AL 290 mm, muro de carga con"},
    {"BH macizo con áridos ligeros 290 mm, muro de carga con", "BH macizo AL 290 mm, muro de carga con"},
    {"FR entrevigado de hormigón d < 1200 con áridos ligeros de canto",
     "FR Entrevigado de hormigón aligerado d< 1200 -Canto"},
};

struct IniRule {
  const char* grupo;
  const char* contains;  // text the name contains; "" matches any name of the group
  const char* ini;
};
// Initials by group and name, first match wins. Every code is one of those with a texture.
const IniRule kIniRules[] = {
    {"Pétreos y suelos", "Granito", "GR"},
    {"Pétreos y suelos", "Gneis", "GN"},
    {"Pétreos y suelos", "Mármol", "MR"},
    {"Pétreos y suelos", "Esquisto", "ES"},
    {"Pétreos y suelos", "Caliza", "CZ"},
    {"Pétreos y suelos", "Arenisca", "AS"},
    {"Pétreos y suelos", "Asperón", "AS"},
    {"Pétreos y suelos", "Arcilla", "AR"},
    {"Pétreos y suelos", "Arena", "AR"},
    {"Pétreos y suelos", "Tierra vegetal", "TV"},
    {"Pétreos y suelos", "Traquita", "TR"},
    {"Pétreos y suelos", "Silex", "SL"},
    {"Pétreos y suelos", "Piedra artificial", "PI"},
    {"Pétreos y suelos", "", "PN"},
    {"Metales", "Acero", "AC"},
    {"Metales", "Aluminio", "AL"},
    {"Metales", "Bronce", "BR"},
    {"Metales", "Cobre", "CO"},
    {"Metales", "Hierro", "FE"},
    {"Metales", "Latón", "LA"},
    {"Metales", "Níquel", "NI"},
    {"Metales", "Plomo", "PB"},
    {"Metales", "Titanio", "TI"},
    {"Metales", "Zinc", "ZI"},
    {"Metales", "", "MT"},
    {"Maderas", "Frondosa", "MF"},
    {"Maderas", "Conífera", "MC"},
    {"Maderas", "Balsa", "MB"},
    {"Maderas", "Corcho", "CC"},
    {"Maderas", "corcho", "CC"},
    {"Maderas", "", "TD"},
    {"Hormigones", "Hormigón armado", "HA"},
    {"Hormigones", "Hormigón en masa", "HM"},
    {"Hormigones", "Hormigón convencional", "HM"},
    {"Hormigones", "Teja", "TH"},
    {"Hormigones", "", "HL"},
    {"Morteros", "áridos ligeros", "MP"},
    {"Morteros", "yeso", "MY"},
    {"Morteros", "", "MO"},
    {"Yesos", "Placa", "PL"},
    {"Yesos", "", "EY"},
    {"Enlucidos", "", "EY"},
    {"Aislantes", "PUR", "PU"},
    {"Aislantes", "Arcilla Expandida", "AE"},
    {"Aislantes", "perlita", "AI"},
    {"Aislantes", "vidrio celular", "CG"},
    {"Aislantes", "EPS", "EP"},
    {"Aislantes", "XPS", "XP"},
    {"Aislantes", "MW", "MW"},
    {"Plásticos", "Cloruro de polivinilo", "PV"},
    {"Plásticos", "Acrílicos", "PM"},
    {"Plásticos", "Polimetilmetacrilato", "PM"},
    {"Plásticos", "Linóleo", "LI"},
    {"Plásticos", "Poliacetato", "PX"},
    {"Plásticos", "Poliamida", "PA"},
    {"Plásticos", "Policarbonatos", "PC"},
    {"Plásticos", "Poliestireno", "PS"},
    {"Plásticos", "Polietileno", "PE"},
    {"Plásticos", "Polipropileno", "PP"},
    {"Plásticos", "Politetrafluoretileno", "PT"},
    {"Plásticos", "Poliuretano", "PU"},
    {"Plásticos", "epoxi", "RE"},
    {"Plásticos", "fenolica", "RF"},
    {"Plásticos", "poliéster", "RP"},
    {"Plásticos", "Teja", "TP"},
    {"Cauchos", "Butadieno", "BU"},
    {"Cauchos", "Butilo", "BU"},
    {"Cauchos", "Neopreno", "NE"},
    {"Cauchos", "", "CU"},
    {"Sellantes", "Cloruro de polivinilo", "PV"},
    {"Sellantes", "polietileno", "PE"},
    {"Sellantes", "poliuretano", "PU"},
    {"Sellantes", "Uretano", "PU"},
    {"Sellantes", "silicona", "SI"},
    {"Sellantes", "Silicona", "SI"},
    {"Sellantes", "elastomérica", "EE"},
    {"Sellantes", "Sílica", "SG"},
    {"Bituminosos", "Asfalto", "AF"},
    {"Bituminosos", "Betún", "BE"},
    {"Textiles", "", "LN"},
    {"Cerámicos", "Plaqueta", "BA"},
    {"Cerámicos", "Teja", "TC"},
    {"Cerámicos", "", "CR"},
    {"Vitreos", "", "VI"},
    {"Fábricas de ladrillo", " LH ", "LH"},
    {"Fábricas de ladrillo", " LP ", "LP"},
    {"Fábricas de ladrillo", " LM ", "LM"},
    {"Fábricas de ladrillo", "Ladrillo de hormigón", "LC"},
    {"Fábricas de bloque cerámico de arcilla aligerada", "", "BC"},
    {"Fábricas de bloque de hormigón convencional", "", "BH"},
    {"Fábricas de bloque de hormigón aligerado", "", "BH"},
    {"Forjados unidireccionales", "cerámico", "FC"},
    {"Forjados unidireccionales", "EPS", "FS"},
    {"Forjados unidireccionales", "aligerado", "FA"},
    {"Forjados unidireccionales", "picón", "FA"},
    {"Forjados unidireccionales", "", "FH"},
    {"Forjados reticulares", "Sin Entrevigado", "FM"},
    {"Forjados reticulares", "", "FD"},
    {"Losas alveolares", "", "LS"},
};

// Characters of a UTF-8 text (the field widths count characters).
size_t CharacterCount(const std::string& text) {
  size_t count = 0;
  for (unsigned char c : text)
    if ((c & 0xC0) != 0x80) ++count;
  return count;
}

const GroupUse* FindGroup(const std::string& grupo) {
  for (const auto& g : kGroups)
    if (grupo == g.grupo) return &g;
  return nullptr;
}

std::string FindIni(const std::string& grupo, const std::string& name) {
  for (const auto& rule : kIniRules)
    if (grupo == rule.grupo && name.find(rule.contains) != std::string::npos) return rule.ini;
  return "";
}

}  // namespace

std::string CapaLabel(const std::string& material, double espesor) {
  return material + " (" + CommaFixed(espesor * 100, 1) + "cm)";
}

bool LoadCatalogue(const std::string& materialsCsvPath, std::vector<CatalogueMaterial>& catalogue,
                   std::string& error) {
  std::string text;
  if (!ReadFileBytes(materialsCsvPath, text, nullptr)) {
    error = materialsCsvPath + ": cannot be read";
    return false;
  }
  CsvTable source;
  if (!ParseCsv(text, source, &error)) {
    error = materialsCsvPath + ": " + error;
    return false;
  }
  const char* const needed[] = {"name",
                                "group",
                                "type",
                                "conductivity_W_mK",
                                "density_kg_m3",
                                "specific_heat_J_kgK",
                                "vapour_resistance_factor_mu",
                                "default_thickness_m",
                                "bdc_section"};
  std::map<std::string, int> column;
  for (const char* name : needed) {
    column[name] = source.Column(name);
    if (column[name] < 0) {
      error = materialsCsvPath + ": no column " + name;
      return false;
    }
  }
  catalogue.clear();
  std::set<std::string> names;
  int line = 1;
  for (const auto& row : source.rows) {
    ++line;
    if (row[column["bdc_section"]] != kSection) continue;
    const std::string where = materialsCsvPath + " line " + std::to_string(line) + ": ";
    if (row[column["type"]] != "PROPERTIES") {
      error = where + "not a material given by its properties";
      return false;
    }
    CatalogueMaterial m;
    m.Material = row[column["name"]];
    for (const auto& [from, to] : kNameEdits) {
      const size_t at = m.Material.find(from);
      if (at != std::string::npos) m.Material.replace(at, std::string(from).size(), to);
    }
    if (CharacterCount(m.Material) > 60) {
      error = where + "name longer than 60 characters: " + m.Material;
      return false;
    }
    if (!names.insert(m.Material).second) {
      error = where + "name repeated: " + m.Material;
      return false;
    }
    m.Grupo = row[column["group"]];
    for (const auto& [from, to] : kGroupRenames)
      if (m.Grupo == from) m.Grupo = to;
    const GroupUse* use = FindGroup(m.Grupo);
    if (use == nullptr) {
      error = where + "group not offered by the builder: " + m.Grupo;
      return false;
    }
    m.Ini = FindIni(m.Grupo, m.Material);
    if (m.Ini.empty()) {
      error = where + "no initials for " + m.Material;
      return false;
    }
    if (!ReadNumber(row[column["conductivity_W_mK"]], m.K) || !(m.K > 0) ||
        !ReadNumber(row[column["density_kg_m3"]], m.Den) ||
        !ReadNumber(row[column["specific_heat_J_kgK"]], m.Cp) ||
        !ReadNumber(row[column["vapour_resistance_factor_mu"]], m.Resisv)) {
      error = where + "conductivity, density, specific heat or vapour factor missing";
      return false;
    }
    if (row[column["default_thickness_m"]].empty()) {
      m.DefaultEspesor = kFallbackEspesor;
    } else if (!ReadNumber(row[column["default_thickness_m"]], m.DefaultEspesor) || !(m.DefaultEspesor > 0)) {
      error = where + "thickness not a positive number";
      return false;
    }
    if (use->walls) m.Aplicaciones.push_back("M");
    if (use->floors) m.Aplicaciones.push_back("F");
    for (const auto& aplicacion : m.Aplicaciones) m.Espesores[aplicacion].push_back(m.DefaultEspesor);
    catalogue.push_back(m);
  }
  if (catalogue.empty()) {
    error = materialsCsvPath + ": no material of the section " + kSection;
    return false;
  }
  return true;
}

std::vector<AirGapRow> MakeAirGaps() {
  struct Kind {
    const char* grupo;
    const char* ini;
    const char* name;  // followed by " vertical" or " horizontal"
    std::vector<double> espesores;
    std::vector<double> walls;   // m2K/W per thickness, vertical gaps
    std::vector<double> floors;  // m2K/W per thickness, horizontal gaps
  };
  const Kind kinds[] = {
      {"Cámara de aire sin ventilar",
       "CA",
       "Cámara de aire sin ventilar",
       {0.01, 0.02, 0.05, 0.10},
       {0.15, 0.17, 0.18, 0.19},
       {0.15, 0.16, 0.16, 0.18}},
      {"Cámara de aire ligeramente ventilada",
       "CV",
       "Cámara de aire ligeramente ventilada",
       {0.01, 0.02, 0.05, 0.10},
       {0.075, 0.085, 0.09, 0.095},
       {0.075, 0.08, 0.08, 0.09}},
      {"Cámara de aire muy ventilada",
       "CM",
       "Cámara de aire muy ventilada",
       {0.03, 0.05, 0.10},
       {0.05, 0.05, 0.05},
       {0.05, 0.05, 0.05}},
  };
  std::vector<AirGapRow> rows;
  for (const char* aplicacion : {"M", "F"}) {
    const bool walls = std::string(aplicacion) == "M";
    for (const auto& kind : kinds) {
      for (size_t i = 0; i < kind.espesores.size(); ++i) {
        AirGapRow row;
        row.Material = std::string(kind.name) + (walls ? " vertical" : " horizontal");
        row.Espesor = kind.espesores[i];
        row.Capa = CapaLabel(row.Material, row.Espesor);
        row.Ini = kind.ini;
        row.Resist = walls ? kind.walls[i] : kind.floors[i];
        row.Grupo = kind.grupo;
        row.Aplicacion = aplicacion;
        rows.push_back(row);
      }
    }
  }
  return rows;
}

CsvTable MaterialesTable(const std::vector<CatalogueMaterial>& catalogue) {
  CsvTable table;
  table.header = {"Capa",   "Espesor", "K",        "Den",   "Cp",  "Path",   "Ini",
                  "Resist", "Resisv",  "Material", "Grupo", "CTE", "IniORV", "Aplicacion"};
  for (const auto& m : catalogue) {
    for (const auto& aplicacion : m.Aplicaciones) {
      std::vector<double> espesores = m.Espesores.at(aplicacion);
      std::sort(espesores.begin(), espesores.end());
      espesores.erase(std::unique(espesores.begin(), espesores.end()), espesores.end());
      for (double espesor : espesores) {
        // "Resist" is worked out from Espesor / K when a material becomes a layer; the table
        // leaves it empty, as it leaves the unused "Path" and the second initials.
        table.rows.push_back({CapaLabel(m.Material, espesor), NumberText(espesor), NumberText(m.K),
                              NumberText(m.Den), NumberText(m.Cp), "", m.Ini, "", NumberText(m.Resisv),
                              m.Material, m.Grupo, "SI", "", aplicacion});
      }
    }
  }
  return table;
}

CsvTable CamAireTable(const std::vector<AirGapRow>& airGaps) {
  CsvTable table;
  table.header = {"Capa",     "Espesor", "Path", "Ini",    "Resist",
                  "Material", "Grupo",   "CTE",  "IniORV", "Aplicacion"};
  for (const auto& gap : airGaps)
    table.rows.push_back({gap.Capa, NumberText(gap.Espesor), "", gap.Ini, NumberText(gap.Resist),
                          gap.Material, gap.Grupo, "SI", "", gap.Aplicacion});
  return table;
}
