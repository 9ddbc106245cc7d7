// Building "zonaclimaticaM"; see ZoneTable.h.
#include "ZoneTable.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <set>

#include "Provinces.h"

// Rows are written by position, so the indices in BuildZoneTable follow this order. Index 7 is
// C200400, 12 to 23 are the monthly mains-water temperatures, 24 and 25 the January temperature
// and humidity, 28 DEMACSU and 31 DEMACSB. Moving a name here means moving those indices.
const char* const kZoneTableFields[] = {
    "PROVINCIA", "CIUDAD",     "CAPITAL",   "COTA",       "LATITUD",    "ZONARAD",   "ZONACLIM",   "C200400",
    "C400600",   "C600800",    "C8001000",  "C1000",      "TRENE",      "TRFEB",     "TRMAR",      "TRABR",
    "TRMAY",     "TRJUN",      "TRJUL",     "TRAGO",      "TRSEP",      "TROCT",     "TRNOV",      "TRDIC",
    "TMEDENE",   "HUMENE",     "DEMCALEFU", "DEMREFRIGU", "DEMACSU",    "DEMCALEFB", "DEMREFRIGB", "DEMACSB",
    "DEMCALEUE", "DEMREFRIUE", "DEMACSUE",  "DEMCALEBE",  "DEMREFRIBE", "DEMACSBE"};
const int kZoneTableFieldCount = static_cast<int>(sizeof kZoneTableFields / sizeof kZoneTableFields[0]);
// The eight heating and cooling demands are copied from the reference file. The four hot-water
// columns are computed instead.
const char* const kReferenceDemandFields[8] = {"DEMCALEFU", "DEMREFRIGU", "DEMCALEFB", "DEMREFRIGB",
                                               "DEMCALEUE", "DEMREFRIUE", "DEMCALEBE", "DEMREFRIBE"};

namespace {
// Minimum population of a listed municipality, and the number of most populous ones every
// province lists whatever their size.
constexpr double kMinimumPopulation = 5000.0;
// A province with 30 municipalities, 6 of them above 5000 inhabitants, lists its 10 most populous.
// One with 25 above 5000 lists all 25.
constexpr size_t kMinimumLocalities = 10;
// Heights above the capital at which the band zones are read: the middle of each band, and
// 100 m into the open band.
const int kBandMiddles[5] = {300, 500, 700, 900, 1100};
// Column names of the mains-water file, January first, matching TRENE to TRDIC.
const char* const kMonths[12] = {"jan", "feb", "mar", "apr", "may", "jun",
                                 "jul", "aug", "sep", "oct", "nov", "dec"};
// Hot-water reference figures: the program takes the mean mains-water temperature as
// ((60 - u / (0.424 x 0.9)) + (60 - b / (0.424 x 0.66))) / 2.
constexpr double kFactorUnifamiliar = 0.424 * 0.9;
// With a mean mains temperature of 12 degC, DEMACSU = 48 x 0.3816 = 18.317 and DEMACSB = 48 x
// 0.27984 = 13.432.
constexpr double kFactorBloque = 0.424 * 0.66;

// Clave is the CollationKey of Nombre and sets the order of the localities. Poblacion only decides
// which ones are kept.
struct Locality {
  std::string Nombre;
  std::string Clave;
  int Cota = 0;
  double Latitud = 0;
  double Poblacion = 0;
};

// A missing column gives an empty string, which Number turns into 0.
std::string Field(const CsvTable& table, const std::vector<std::string>& row, const char* name) {
  int column = table.Column(name);
  return column < 0 ? std::string() : row[column];
}

// Reports only the first missing column, naming the source file.
bool RequireColumns(const CsvTable& table, const char* source, std::initializer_list<const char*> names,
                    std::string* error) {
  for (const char* name : names) {
    if (table.Column(name) < 0) {
      if (error) *error = std::string(source) + ": falta la columna " + name;
      return false;
    }
  }
  return true;
}

// Returns the first row matching one or two columns. Precondition: `column`, and `column2` when
// given, exist; callers pass only columns RequireColumns has checked.
const std::vector<std::string>* FindRow(const CsvTable& table, const char* column, const std::string& value,
                                        const char* column2 = nullptr, const std::string& value2 = "") {
  int c = table.Column(column);
  int c2 = column2 ? table.Column(column2) : -1;
  for (const auto& row : table.rows) {
    if (row[c] == value && (c2 < 0 || row[c2] == value2)) return &row;
  }
  return nullptr;
}

// Unparseable or empty text counts as 0, so a blank altitude becomes 0 m rather than an error.
double Number(const std::string& text) {
  double value = 0.0;
  return ParseNumber(text, value) ? value : 0.0;
}

// The zone of the altitude-band rule of a province (IGN name) at an altitude, "" when none.
std::string BandZoneAt(const CsvTable& bands, const std::string& province, double altitude) {
  // Bands are half-open, [min, max). With bands 0-600 and 600-1000, exactly 600 falls in the
  // second; the first matching row wins.
  const int p = bands.Column("provincia");
  const int lo = bands.Column("alt_min_m_inclusive");
  const int hi = bands.Column("alt_max_m_exclusive");
  const int z = bands.Column("zone");
  for (const auto& row : bands.rows) {
    if (row[p] == province && Number(row[lo]) <= altitude && altitude < Number(row[hi])) return row[z];
  }
  return std::string();
}

// Decodes one UTF-8 character at `i`, advancing it; invalid bytes come back as themselves.
unsigned NextCodePoint(const std::string& text, size_t& i) {
  // Only ASCII and two-byte sequences are decoded: C3 B1 gives U+00F1. A lead byte in the last
  // position is returned as its own value.
  unsigned char c = static_cast<unsigned char>(text[i]);
  if (c < 0x80 || i + 1 >= text.size()) {
    ++i;
    return c;
  }
  if ((c & 0xE0) == 0xC0) {
    unsigned cp = ((c & 0x1Fu) << 6) | (static_cast<unsigned char>(text[i + 1]) & 0x3Fu);
    i += 2;
    return cp;
  }
  ++i;
  return c;
}
}  // namespace

// Builds a sort key that ignores accents and case. "Ávila" gives "AVILA" and "L'Hospitalet" gives
// "LHOSPITALET". Because Ñ becomes "N~", "Castañar" sorts after "Castanyer".
std::string CollationKey(const std::string& name) {
  // Base letters of U+00E0..U+00FF; capitals U+00C0..U+00DE are folded onto them first. Ñ is
  // written "N~", which sorts after every other N.
  static const char kBase[] = "AAAAAAACEEEEIIIIDNOOOOO/OUUUUYTY";
  std::string key;
  size_t i = 0;
  while (i < name.size()) {
    unsigned cp = NextCodePoint(name, i);
    // Apostrophes and the middle dot of "l·l" are dropped.
    if (cp == '\'' || cp == 0xB7) continue;
    if (cp < 0x80) {
      key += static_cast<char>(cp >= 'a' && cp <= 'z' ? cp - 'a' + 'A' : cp);
      continue;
    }
    // Folds capitals onto lower case, skipping U+00D7, the multiplication sign.
    if (cp >= 0xC0 && cp <= 0xDE && cp != 0xD7) cp += 0x20;
    if (cp == 0xF1) {
      key += "N~";
      continue;
    }
    if (cp >= 0xE0 && cp <= 0xFF) {
      key += kBase[cp - 0xE0];
      continue;
    }
    // Any other character beyond ASCII and the Latin-1 letters becomes '?'.
    key += '?';
  }
  return key;
}

std::string RadiationZone(double meanDailyIrradiation) {
  // Rounds to hundredths before comparing: 4.196 becomes 420 and falls in zone III, not II.
  const long hundredths = std::lround(meanDailyIrradiation * 100.0);
  if (hundredths < 380) return "I";
  if (hundredths < 420) return "II";
  if (hundredths < 460) return "III";
  if (hundredths < 500) return "IV";
  return "V";
}

std::string ProgramZone(const std::string& bandZone) {
  // Picks the program zone with the same letter and the nearest summer number; a lower-case 'a'
  // counts as 'A'. "B2" gives B3 and "D4" gives D3. Text that is not two characters, or a letter
  // with no program zone, gives "", which BuildZoneTable refuses.
  if (bandZone.size() != 2) return std::string();
  char letter = bandZone[0] == 'a' ? 'A' : bandZone[0];
  int summer = bandZone[1] - '0';
  std::string best;
  int bestDistance = 100;
  for (int s = 1; s <= 4; ++s) {
    std::string candidate = std::string(1, letter) + static_cast<char>('0' + s);
    if (!IsClimateZone(candidate)) continue;
    int distance = std::abs(s - summer);
    if (distance <= bestDistance) {  // a tie goes to the higher summer number
      best = candidate;
      bestDistance = distance;
    }
  }
  return best;
}

std::string ZoneAtHeight(const std::string& capitalZone, const std::string bands[5], int height) {
  // `height` is the locality's altitude above the capital. Below 200 m, including places lower
  // than the capital, the capital's zone applies. A capital at 650 m and a locality at 1250 m give
  // a height of 600, so bands[2].
  if (height < 200) return capitalZone;
  if (height < 400) return bands[0];
  if (height < 600) return bands[1];
  if (height < 800) return bands[2];
  if (height < 1000) return bands[3];
  return bands[4];
}

bool BuildZoneTable(const ZoneTableSources& s, CsvTable& table, std::string* error) {
  table = CsvTable();
  table.header.assign(kZoneTableFields, kZoneTableFields + kZoneTableFieldCount);
  if (!RequireColumns(s.Capitales, "province_capitals.csv",
                      {"cod_prov", "provincia_ign", "cod_ine", "latitude_etrs89", "ref_altitude_cte_m",
                       "zone_cte2006_capital_unverified", "water_key", "g2_key"},
                      error) ||
      !RequireColumns(
          s.AguaRed, "mains_water_temperature_by_capital.csv",
          {"capital_key", "jan", "feb", "mar", "apr", "may", "jun", "jul", "aug", "sep", "oct", "nov", "dec"},
          error) ||
      !RequireColumns(s.ClimaMensual, "capital_monthly_T_RH_cte2006_G2.csv", {"capital", "variable", "jan"},
                      error) ||
      !RequireColumns(s.Bandas, "climate_zone_by_altitude_cte2019.csv",
                      {"provincia", "alt_min_m_inclusive", "alt_max_m_exclusive", "zone"}, error) ||
      !RequireColumns(s.Municipios, "municipios_zc_cte2019.csv",
                      {"COD_INE", "COD_PROV", "NOMBRE_ACTUAL", "POBLACION_MUNI", "LATITUD_ETRS89", "ALTITUD"},
                      error)) {
    return false;
  }
  auto fail = [&](const std::string& message) {
    if (error) *error = message;
    return false;
  };

  // The localities of every province, chosen before any is written so that names shared by two
  // provinces can be told apart.
  std::vector<std::vector<Locality>> localities(kProvinceCount);
  // Counted over all provinces, so a name listed in two provinces is suffixed in both.
  std::map<std::string, int> nameCount;
  for (const ProvinceInfo& p : kProvinces) {
    const auto* capital = FindRow(s.Capitales, "cod_prov", p.CodigoINE);
    if (!capital) return fail(std::string("no hay capital para la provincia ") + p.Provincia);
    const std::string capitalCode = Field(s.Capitales, *capital, "cod_ine");
    std::vector<Locality> all;
    const int codProv = s.Municipios.Column("COD_PROV");
    for (const auto& row : s.Municipios.rows) {
      // The capital municipality is left out here by its code; its row is built later from the
      // capitals list.
      if (row[codProv] != p.CodigoINE || Field(s.Municipios, row, "COD_INE") == capitalCode) continue;
      Locality l;
      l.Nombre = Field(s.Municipios, row, "NOMBRE_ACTUAL");
      l.Clave = CollationKey(l.Nombre);
      l.Cota = static_cast<int>(std::lround(Number(Field(s.Municipios, row, "ALTITUD"))));
      l.Latitud = Number(Field(s.Municipios, row, "LATITUD_ETRS89"));
      l.Poblacion = Number(Field(s.Municipios, row, "POBLACION_MUNI"));
      all.push_back(l);
    }
    // The sort is stable, so municipalities of equal population keep file order and the selection
    // is reproducible.
    std::stable_sort(all.begin(), all.end(),
                     [](const Locality& a, const Locality& b) { return a.Poblacion > b.Poblacion; });
    std::vector<Locality> chosen;
    for (size_t i = 0; i < all.size(); ++i) {
      if (i < kMinimumLocalities || all[i].Poblacion >= kMinimumPopulation) chosen.push_back(all[i]);
    }
    // Alphabetical by collation key; the raw name only breaks ties between names with the same
    // key.
    std::stable_sort(chosen.begin(), chosen.end(), [](const Locality& a, const Locality& b) {
      return a.Clave != b.Clave ? a.Clave < b.Clave : a.Nombre < b.Nombre;
    });
    // IndiceCiudad may equal the count, which places the capital last.
    if (chosen.size() < static_cast<size_t>(p.IndiceCiudad)) {
      return fail(std::string("la provincia ") + p.Provincia +
                  " no tiene localidades bastantes para situar la capital");
    }
    for (const Locality& l : chosen) ++nameCount[l.Nombre];
    localities[p.Indice] = std::move(chosen);
  }

  // A locality named like any province's capital is suffixed, so it cannot be taken for that
  // capital.
  std::set<std::string> capitalNames;
  for (const ProvinceInfo& p : kProvinces) capitalNames.insert(p.Capital);

  for (const ProvinceInfo& p : kProvinces) {
    // Dereferenced without a check because the first loop already failed on any missing capital.
    const auto& capital = *FindRow(s.Capitales, "cod_prov", p.CodigoINE);
    const std::string provinceIgn = Field(s.Capitales, capital, "provincia_ign");
    const int capitalCota =
        static_cast<int>(std::lround(Number(Field(s.Capitales, capital, "ref_altitude_cte_m"))));
    const double capitalLatitude = Number(Field(s.Capitales, capital, "latitude_etrs89"));
    const std::string capitalZone = Field(s.Capitales, capital, "zone_cte2006_capital_unverified");
    if (!IsClimateZone(capitalZone)) return fail("zona no válida para la capital de " + provinceIgn);

    std::string bands[5];
    for (int b = 0; b < 5; ++b) {
      // Each band zone is read at the capital's altitude plus the band's middle: with the capital
      // at 650 m, C200400 is read at 950 m.
      bands[b] = ProgramZone(BandZoneAt(s.Bandas, provinceIgn, capitalCota + kBandMiddles[b]));
      if (bands[b].empty()) return fail("sin zona por altitud para " + provinceIgn);
    }

    const auto* water = FindRow(s.AguaRed, "capital_key", Field(s.Capitales, capital, "water_key"));
    const std::string g2 = Field(s.Capitales, capital, "g2_key");
    const auto* temperature = FindRow(s.ClimaMensual, "capital", g2, "variable", "T_C");
    const auto* humidity = FindRow(s.ClimaMensual, "capital", g2, "variable", "RH_pct");
    if (!water || !temperature || !humidity)
      return fail("faltan datos mensuales de la capital de " + provinceIgn);

    // TablaClimaCapital gives the capital's own climate table, and IrradiacionDiaria gives that
    // table's mean daily irradiation. The irradiation of the zone's table "clima" + zone must also
    // be present.
    auto tableIt = s.TablaClimaCapital.find(p.Indice);
    if (tableIt == s.TablaClimaCapital.end() || !s.IrradiacionDiaria.count(tableIt->second) ||
        !s.IrradiacionDiaria.count(std::string("clima") + capitalZone)) {
      return fail("falta la irradiación de la tabla de clima de " + provinceIgn);
    }
    // A capital is calculated with its own data set; any other locality with the reference data
    // set of its zone, which is the zone's peninsular year.
    auto radiationOfZone = [&](const std::string& zone) {
      return RadiationZone(s.IrradiacionDiaria.at("clima" + zone));
    };

    // Columns not set here stay empty; the demand columns are filled by MergeReferenceDemands.
    std::vector<std::string> capitalRow(kZoneTableFieldCount);
    capitalRow[0] = p.Provincia;
    capitalRow[1] = p.Capital;
    capitalRow[2] = "S";
    capitalRow[3] = std::to_string(capitalCota);
    capitalRow[4] = FormatNumber(capitalLatitude, 2);
    capitalRow[5] = RadiationZone(s.IrradiacionDiaria.at(tableIt->second));
    capitalRow[6] = capitalZone;
    for (int b = 0; b < 5; ++b) capitalRow[7 + b] = bands[b];
    double waterSum = 0.0;
    for (int m = 0; m < 12; ++m) {
      double t = Number(Field(s.AguaRed, *water, kMonths[m]));
      waterSum += t;
      capitalRow[12 + m] = FormatNumber(t, 1);
    }
    capitalRow[24] = FormatNumber(Number(Field(s.ClimaMensual, *temperature, "jan")), 1);
    // Humidity is rounded to a whole percent, and temperatures to one decimal.
    capitalRow[25] = FormatNumber(Number(Field(s.ClimaMensual, *humidity, "jan")), 0);
    const double waterMean = waterSum / 12.0;
    capitalRow[28] = FormatNumber((60.0 - waterMean) * kFactorUnifamiliar, 3);  // DEMACSU
    capitalRow[31] = FormatNumber((60.0 - waterMean) * kFactorBloque, 3);       // DEMACSB

    std::vector<std::vector<std::string>> rows;
    for (const Locality& l : localities[p.Indice]) {
      std::vector<std::string> row(kZoneTableFieldCount);
      std::string name = l.Nombre;
      // A name listed more than once gets " (" + provincia_ign + ")" in each province. "Otra" is
      // also suffixed, because every province ends with its own "Otra" row.
      if (nameCount[name] > 1 || capitalNames.count(name) || name == "Otra") name += " (" + provinceIgn + ")";
      const std::string zone = ZoneAtHeight(capitalZone, bands, l.Cota - capitalCota);
      row[0] = p.Provincia;
      row[1] = name;
      row[2] = "N";
      row[3] = std::to_string(l.Cota);
      row[4] = FormatNumber(l.Latitud, 2);
      row[5] = radiationOfZone(zone);
      row[6] = zone;
      rows.push_back(std::move(row));
    }
    // Inserted after the localities are sorted: MADRID's IndiceCiudad of 10 makes the capital the
    // 11th row of its province.
    rows.insert(rows.begin() + p.IndiceCiudad, capitalRow);
    // Each province ends with an "Otra" row carrying the capital's altitude, latitude, radiation
    // zone and zone.
    std::vector<std::string> other(kZoneTableFieldCount);
    other[0] = p.Provincia;
    other[1] = "Otra";
    other[2] = "N";
    other[3] = capitalRow[3];
    other[4] = capitalRow[4];
    other[5] = capitalRow[5];
    other[6] = capitalZone;
    rows.push_back(std::move(other));
    for (auto& row : rows) table.rows.push_back(std::move(row));
  }
  // Without a reference file, the demand columns stay empty.
  if (s.Referencias.header.empty()) return true;
  return MergeReferenceDemands(table, s.Referencias, error);
}

// Derives the existing-building hot-water figure from the new-building one: 18.317 x 73 / 6 =
// 222.86, floor 222, plus 1, gives 22.3. The 1e-9 keeps a product that should be whole but lands
// just below it from losing 1.
double ReferenciaACSExistentes(double nuevos) { return (std::floor(nuevos * 73.0 / 6.0 + 1e-9) + 1) / 10; }

bool MergeReferenceDemands(CsvTable& table, const CsvTable& referencias, std::string* error) {
  auto fail = [&](const std::string& message) {
    if (error) *error = "referencias: " + message;
    return false;
  };
  const int provincia = table.Column("PROVINCIA");
  const int capital = table.Column("CAPITAL");
  const int refProvincia = referencias.Column("PROVINCIA");
  if (provincia < 0 || capital < 0) return fail("la tabla de zonas no tiene PROVINCIA o CAPITAL");
  if (refProvincia < 0) return fail("falta la columna PROVINCIA");
  int destino[8], origen[8];
  for (int k = 0; k < 8; ++k) {
    destino[k] = table.Column(kReferenceDemandFields[k]);
    origen[k] = referencias.Column(kReferenceDemandFields[k]);
    if (destino[k] < 0 || origen[k] < 0)
      return fail(std::string("falta la columna ") + kReferenceDemandFields[k]);
  }
  // Pairs of new-building and existing-building hot-water columns, single-family first, then
  // block.
  const int acs[2][2] = {{table.Column("DEMACSU"), table.Column("DEMACSUE")},
                         {table.Column("DEMACSB"), table.Column("DEMACSBE")}};
  for (const auto& par : acs) {
    if (par[0] < 0 || par[1] < 0) return fail("faltan las columnas de agua caliente");
  }
  for (const auto& ref : referencias.rows) {
    bool encontrada = false;
    for (auto& row : table.rows) {
      // Only capital rows (CAPITAL "S") get reference demands, and the province must be spelt as
      // in kProvinces.
      if (row[provincia] != ref[refProvincia] || row[capital] != "S") continue;
      encontrada = true;
      for (int k = 0; k < 8; ++k) {
        double valor = 0;
        // Each value is checked as a number but copied as text, so its formatting is kept byte for
        // byte.
        if (!ParseNumber(ref[origen[k]], valor)) {
          return fail(ref[refProvincia] + ": " + kReferenceDemandFields[k] + " no es un número");
        }
        row[destino[k]] = ref[origen[k]];
      }
      for (const auto& par : acs) {
        double nuevos = 0;
        // The existing-building value is recomputed from the new-building value already in the
        // row; a non-numeric one leaves it empty.
        row[par[1]] =
            ParseNumber(row[par[0]], nuevos) ? FormatNumber(ReferenciaACSExistentes(nuevos), 1) : "";
      }
    }
    // Each reference row must match a capital. A later row for the same province overwrites an
    // earlier one.
    if (!encontrada) return fail("la provincia " + ref[refProvincia] + " no tiene capital en la tabla");
  }
  return true;
}
