// The province and zone catalogues; see Provinces.h.
#include "Provinces.h"

// Row k must hold Indice k, because BuildZoneTable stores localities at localities[Indice] and
// writes provinces in this row order. The order is not alphabetical: LLEIDA follows LUGO and
// VALLADOLID follows ZARAGOZA. CodigoINE is matched as text against cod_prov of the capitals list
// and COD_PROV of the municipalities, so it keeps its leading zero. IndiceCiudad is where the
// capital row is inserted among the province's sorted localities. It may equal their count but not
// exceed it, so MADRID's 10 needs at least ten listed localities.
const ProvinceInfo kProvinces[kProvinceCount] = {
    {0, "A CORUÑA", "A Coruña", "CORUÑA_(A)", 2, "15", false},
    {1, "ALAVA", "Vitoria-Gasteiz", "VITORIA_GASTEIZ", 0, "01", false},
    {2, "ALBACETE", "Albacete", "ALBACETE", 0, "02", false},
    {3, "ALICANTE", "Alicante", "ALICANTE", 1, "03", false},
    {4, "ALMERIA", "Almería", "ALMERIA", 1, "04", false},
    {5, "ASTURIAS", "Oviedo", "OVIEDO", 5, "33", false},
    {6, "AVILA", "Avila", "AVILA", 0, "05", false},
    {7, "BADAJOZ", "Badajoz", "BADAJOZ", 1, "06", false},
    {8, "BARCELONA", "Barcelona", "BARCELONA", 2, "08", false},
    {9, "BURGOS", "Burgos", "BURGOS", 1, "09", false},
    {10, "CACERES", "Cáceres", "CACERES", 0, "10", false},
    {11, "CADIZ", "Cádiz", "CADIZ", 3, "11", false},
    {12, "CANTABRIA", "Santander", "SANTANDER", 1, "39", false},
    {13, "CASTELLON", "Castellón de la Plana", "CASTELLON", 1, "12", false},
    {14, "CEUTA", "Ceuta", "CEUTA", 0, "51", false},
    {15, "CIUDAD REAL", "Ciudad Real", "CIUDAD_REAL", 1, "13", false},
    {16, "CORDOBA", "Córdoba", "CORDOBA", 2, "14", false},
    {17, "CUENCA", "Cuenca", "CUENCA", 0, "16", false},
    {18, "GIRONA", "Girona", "GIRONA", 2, "17", false},
    {19, "GRANADA", "Granada", "GRANADA", 2, "18", false},
    {20, "GUADALAJARA", "Guadalajara", "GUADALAJARA", 0, "19", false},
    {21, "GUIPUZCOA", "Donostia-San Sebastián", "SAN_SEBASTIAN", 1, "20", false},
    {22, "HUELVA", "Huelva", "HUELVA", 0, "21", false},
    {23, "HUESCA", "Huesca", "HUESCA", 0, "22", false},
    {24, "ILLES BALEARS", "Palma de Mallorca", "PALMA_MALLORCA", 7, "07", false},
    {25, "JAEN", "Jaén", "JAEN", 2, "23", false},
    {26, "LA RIOJA", "Logroño", "LOGROÑO", 0, "26", false},
    {27, "LAS PALMAS", "Las Palmas de Gran Canaria", "LAS_PALMAS", 4, "35", true},
    {28, "LEON", "León", "LEON", 0, "24", false},
    {29, "LUGO", "Lugo", "LUGO", 0, "27", false},
    {30, "LLEIDA", "Lleida", "LLEIDA", 0, "25", false},
    {31, "MADRID", "Madrid", "MADRID", 10, "28", false},
    {32, "MALAGA", "Málaga", "MALAGA", 4, "29", false},
    {33, "MELILLA", "Melilla", "MELILLA", 0, "52", false},
    {34, "MURCIA", "Murcia", "MURCIA", 8, "30", false},
    {35, "NAVARRA", "Pamplona", "PAMPLONA", 1, "31", false},
    {36, "OURENSE", "Ourense", "OURENSE", 0, "32", false},
    {37, "PALENCIA", "Palencia", "PALENCIA", 0, "34", false},
    {38, "PONTEVEDRA", "Pontevedra", "PONTEVEDRA", 4, "36", false},
    {39, "SALAMANCA", "Salamanca", "SALAMANCA", 0, "37", false},
    {40, "SANTA CRUZ DE TENERIFE", "Santa Cruz de Tenerife", "SANTA_CRUZ_DE_TENERIFE", 6, "38", true},
    {41, "SEGOVIA", "Segovia", "SEGOVIA", 0, "40", false},
    {42, "SEVILLA", "Sevilla", "SEVILLA", 12, "41", false},
    {43, "SORIA", "Soria", "SORIA", 0, "42", false},
    {44, "TARRAGONA", "Tarragona", "TARRAGONA", 1, "43", false},
    {45, "TERUEL", "Teruel", "TERUEL", 0, "44", false},
    {46, "TOLEDO", "Toledo", "TOLEDO", 1, "45", false},
    {47, "VALENCIA", "Valencia", "VALENCIA", 18, "46", false},
    {48, "ZAMORA", "Zamora", "ZAMORA", 0, "49", false},
    {49, "ZARAGOZA", "Zaragoza", "ZARAGOZA", 0, "50", false},
    {50, "VALLADOLID", "Valladolid", "VALLADOLID", 1, "47", false},
    {51, "VIZCAYA", "Bilbao", "BILBAO", 2, "48", false},
};

// ProgramZone tries summer numbers 1 to 4 for one letter and keeps only the candidates listed
// here. Removing an entry therefore changes which zone a band maps to: without B3, a band zone B2
// would map to B4. BuildZoneTable looks up a zone's irradiation under "clima" + Zona, not under
// DatosClima.
const ZoneReference kZoneReferences[kZoneCount] = {
    {"A4", "ALMERIA"}, {"A3", "CADIZ"},   {"B4", "SEVILLA"},         {"B3", "VALENCIA"},
    {"C4", "TOLEDO"},  {"C3", "GRANADA"}, {"C2", "BARCELONA"},       {"C1", "BILBAO"},
    {"D3", "MADRID"},  {"D2", "ZAMORA"},  {"D1", "VITORIA_GASTEIZ"}, {"E1", "BURGOS"},
};

// An exact, case-sensitive match against the twelve codes, so "b3" or "B3 " is refused.
// BuildZoneTable uses it to reject a capital's zone, and ProgramZone uses it to drop candidates.
bool IsClimateZone(const std::string& zone) {
  for (const auto& reference : kZoneReferences) {
    if (zone == reference.Zona) return true;
  }
  return false;
}
