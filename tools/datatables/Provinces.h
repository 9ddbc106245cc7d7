// The provinces as the program knows them: their order (the province index 0..51 of a location),
// their names in capitals, the capital's name as the building editor looks it up, the capital's
// hourly climate data set and the capital's position in its province's city list, plus the
// province code of the national statistics office that joins them to the public data.
//
// Also the reference data set of each of the twelve climate zones, which every location that is
// not a capital uses. The Canary capitals use the Canary year of their zone (table "climaA3c").
#pragma once

#include <string>

struct ProvinceInfo {
  int Indice;              // 0..51
  const char* Provincia;   // as the program spells it, e.g. "A CORUÑA"
  const char* Capital;     // city name of the capital record, e.g. "A Coruña"
  const char* DatosClima;  // hourly climate data set, e.g. "CORUÑA_(A)"
  int IndiceCiudad;        // position of the capital in the province's city list
  const char* CodigoINE;   // two-digit province code, e.g. "15"
  bool Canarias;           // the capital takes the Canary climate year of its zone
};

constexpr int kProvinceCount = 52;
extern const ProvinceInfo kProvinces[kProvinceCount];

struct ZoneReference {
  const char* Zona;        // e.g. "B3"
  const char* DatosClima;  // e.g. "VALENCIA"
};

constexpr int kZoneCount = 12;
// In the order the calculation tests them: A4, A3, B4, B3, C4, C3, C2, C1, D3, D2, D1, E1.
extern const ZoneReference kZoneReferences[kZoneCount];

// Whether the text is one of the twelve climate zones.
bool IsClimateZone(const std::string& zone);
