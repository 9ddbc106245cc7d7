// Catalogue names for the reports and the 46 element slot codes.
//
// The building stores its choices from fixed catalogues as indexes (province, glazing family and
// composition, frame, joint class); the lists here turn them back into the names the building
// editor showed, in the editor's order, so an index reads back as the entry the user chose. Any
// index outside a list, negative ones included, gives the empty text.
//
// Each of the building's 46 compositions belongs to an envelope element slot with a code
// ("MuroExt1" .. "SueloInt2"). The codes are not numbered in index order ("MuroOtro5" is index 8,
// before "MuroOtro2"), so they live in one table with their library families; codes are
// compared exactly, case and blanks included.
#include <iterator>
#include <string>

#include "FunBas.h"
#include "core/model/Edificio.h"

namespace {

template <size_t N>
std::string Nombre(const char* const (&lista)[N], int indice) {
  if (indice < 0 || static_cast<size_t>(indice) >= N) return "";
  return lista[indice];
}

// Province order used by every province index of the program: alphabetical but for "LUGO"
// before "LLEIDA" and "VALLADOLID", "VIZCAYA" after "ZARAGOZA".
const char* const kProvincias[] = {"A CORUÑA",
                                   "ALAVA",
                                   "ALBACETE",
                                   "ALICANTE",
                                   "ALMERIA",
                                   "ASTURIAS",
                                   "AVILA",
                                   "BADAJOZ",
                                   "BARCELONA",
                                   "BURGOS",
                                   "CACERES",
                                   "CADIZ",
                                   "CANTABRIA",
                                   "CASTELLON",
                                   "CEUTA",
                                   "CIUDAD REAL",
                                   "CORDOBA",
                                   "CUENCA",
                                   "GIRONA",
                                   "GRANADA",
                                   "GUADALAJARA",
                                   "GUIPUZCOA",
                                   "HUELVA",
                                   "HUESCA",
                                   "ILLES BALEARS",
                                   "JAEN",
                                   "LA RIOJA",
                                   "LAS PALMAS",
                                   "LEON",
                                   "LUGO",
                                   "LLEIDA",
                                   "MADRID",
                                   "MALAGA",
                                   "MELILLA",
                                   "MURCIA",
                                   "NAVARRA",
                                   "OURENSE",
                                   "PALENCIA",
                                   "PONTEVEDRA",
                                   "SALAMANCA",
                                   "SANTA CRUZ DE TENERIFE",
                                   "SEGOVIA",
                                   "SEVILLA",
                                   "SORIA",
                                   "TARRAGONA",
                                   "TERUEL",
                                   "TOLEDO",
                                   "VALENCIA",
                                   "ZAMORA",
                                   "ZARAGOZA",
                                   "VALLADOLID",
                                   "VIZCAYA"};
static_assert(std::size(kProvincias) == 52);

const char* const kFamiliasCristal[] = {"Monolíticos",
                                        "Dobles",
                                        "Dobles bajo emisivo 0.1-0.2",
                                        "Dobles bajo emisivo 0.03-0.1",
                                        "Dobles bajo emisivo <0.03",
                                        "Otros"};

const char* const kCristalesMonoliticos[] = {"4", "6", "331", "331a", "441a", "551a", "661a"};

// Family 1. The editor's list ends with a second "4-20-331" at index 30.
const char* const kCristalesDobles[] = {
    "4-6-4",    "4-6-6",     "4-6-331",   "4-6-441a",  "4-6-551a",  "4-6-661a",  "4-9-331",   "4-9-4",
    "4-9-441a", "4-9-6",     "4-9-551a",  "4-9-661a",  "4-12-4",    "4-12-331",  "4-12-441a", "4-12-551a",
    "4-12-6",   "4-12-661a", "4-15-331",  "4-15-4",    "4-15-441a", "4-15-551a", "4-15-6",    "4-15-661a",
    "4-20-331", "4-20-4",    "4-20-441a", "4-20-551a", "4-20-6",    "4-20-661a", "4-20-331"};

const char* const kCristalesBE1[] = {"4-6-331",  "4-6-4",  "4-6-441a",  "4-6-551a",  "4-6-6",    "4-6-661a",
                                     "4-9-331",  "4-9-4",  "4-9-441a",  "4-9-6",     "4-9-551a", "4-9-661a",
                                     "4-12-331", "4-12-4", "4-12-441a", "4-12-551a", "4-12-6",   "4-12-661a",
                                     "4-15-331", "4-15-4", "4-15-441a", "4-15-551a", "4-15-6",   "4-15-661a",
                                     "4-20-331", "4-20-4", "4-20-441a", "4-20-551a", "4-20-6",   "4-20-661a"};

// Families 3 and 4 hold "4-13-661a" at index 17, as the editor offers them.
const char* const kCristalesBE2[] = {
    "4-6-4",    "4-6-6",     "4-6-331",   "4-6-441a",  "4-6-551a", "4-6-661a",  "4-9-4",     "4-9-6",
    "4-9-331",  "4-9-441a",  "4-9-551a",  "4-9-661a",  "4-12-331", "4-12-4",    "4-12-441a", "4-12-551a",
    "4-12-6",   "4-13-661a", "4-15-4",    "4-15-6",    "4-15-331", "4-15-441a", "4-15-551a", "4-15-661a",
    "4-20-331", "4-20-4",    "4-20-441a", "4-20-551a", "4-20-6",   "4-20-661a"};

const char* const kCristalesBE3[] = {
    "4-6-4",    "4-6-331",   "4-6-441a",  "4-6-551a",  "4-6-6",    "4-6-661a",  "4-9-331",   "4-9-4",
    "4-9-441a", "4-9-551a",  "4-9-6",     "4-9-661a",  "4-12-331", "4-12-4",    "4-12-441a", "4-12-551a",
    "4-12-6",   "4-13-661a", "4-15-4",    "4-15-6",    "4-15-331", "4-15-441a", "4-15-551a", "4-15-661a",
    "4-20-331", "4-20-4",    "4-20-441a", "4-20-551a", "4-20-6",   "4-20-661a"};

const char* const kMarcos[] = {"Metálico sin rotura puente térmico",
                               "Metálico con rotura puente térmico 4-12mm",
                               "Metálico con rotura puente térmico >12mm",
                               "Madera densidad media alta",
                               "Madera densidad media baja",
                               "PVC DOS cámaras",
                               "PVC TRES cámaras",
                               "Otros"};

// The ten joint classes of the openings page, in the order of the index it stores.
const char* const kJuntas[] = {"Se facilita la permeabilidad", "Corredera, Ajuste Malo",
                               "Corredera, Ajuste Regular",    "Corredera, Ajuste Bueno",
                               "Corred. Ajuste Bueno c.Burl",  "Abatible, Ajuste Malo",
                               "Abatible, Ajuste Regular",     "Abatible, Ajuste Bueno",
                               "Abat. Ajuste Bueno c.Burl",    "Doble Ventana"};

struct Cerramiento {
  const char* Codigo;
  const char* Familia;  // library family: picks the table of constructive solutions
};

// By composition index. There is no "SueloInt" family: interior, adiabatic and non-habitable
// floors and ceilings share "TechoInt"; the roofs of non-habitable spaces share "TechoInc".
const Cerramiento kCerramientos[] = {
    {"MuroExt1", "MuroExt"},     {"MuroExt2", "MuroExt"},     {"MuroExt3", "MuroExt"},
    {"MuroExt4", "MuroExt"},     {"MuroExt5", "MuroExt"},     {"MuroTerr1", "MuroTerr"},
    {"MuroTerr2", "MuroTerr"},   {"MuroOtro1", "MuroInt"},    {"MuroOtro5", "MuroInt"},
    {"MuroOtro2", "MuroInt"},    {"MuroOtro6", "MuroInt"},    {"MuroOtro3", "MuroInt"},
    {"MuroExt6", "MuroExt"},     {"MuroOtro7", "MuroInt"},    {"MuroExt7", "MuroExt"},
    {"TechoExt1", "TechoExt"},   {"TechoExt2", "TechoExt"},   {"TechoExt3", "TechoExt"},
    {"TechoInc1", "TechoInc"},   {"TechoInc2", "TechoInc"},   {"TechoInc3", "TechoInc"},
    {"TechoTerr1", "TechoTerr"}, {"TechoTerr2", "TechoTerr"}, {"TechoOtro1", "TechoInt"},
    {"TechoOtro2", "TechoInt"},  {"TechoInt1", "TechoInt"},   {"TechoInt2", "TechoInt"},
    {"TechoVent1", "TechoInt"},  {"TechoVent2", "TechoInc"},  {"TechoVent3", "TechoInt"},
    {"TechoVent4", "TechoInc"},  {"SueloTerr1", "SueloTerr"}, {"SueloTerr2", "SueloTerr"},
    {"SueloTerr3", "SueloTerr"}, {"SueloExt1", "SueloExt"},   {"SueloExt2", "SueloExt"},
    {"SueloVent1", "TechoInt"},  {"MuroExt8", "MuroExt"},     {"SueloVent3", "TechoInt"},
    {"MuroExt9", "MuroExt"},     {"SueloOtro1", "TechoInt"},  {"SueloOtro3", "TechoInt"},
    {"SueloOtro2", "TechoInt"},  {"SueloOtro4", "TechoInt"},  {"SueloInt1", "TechoInt"},
    {"SueloInt2", "TechoInt"}};
static_assert(std::size(kCerramientos) == 46);

}  // namespace

std::string TFunBas::GetNombreProvinciaIndice(int indice) { return Nombre(kProvincias, indice); }

std::string TFunBas::GetNombreProvincia(const Edificio* edificio) {
  if (edificio == nullptr) return "";
  return GetNombreProvinciaIndice(edificio->GetLocalizacion().IndiceProvincia);
}
std::string TFunBas::GetNombreFamiliaCristal(int indice) { return Nombre(kFamiliasCristal, indice); }
std::string TFunBas::GetNombreCristalMonolitico(int indice) { return Nombre(kCristalesMonoliticos, indice); }
std::string TFunBas::GetNombreCristalDoble(int indice) { return Nombre(kCristalesDobles, indice); }
std::string TFunBas::GetNombreCristalBE1(int indice) { return Nombre(kCristalesBE1, indice); }
std::string TFunBas::GetNombreCristalBE2(int indice) { return Nombre(kCristalesBE2, indice); }
std::string TFunBas::GetNombreCristalBE3(int indice) { return Nombre(kCristalesBE3, indice); }
std::string TFunBas::GetNombreMarco(int indice) { return Nombre(kMarcos, indice); }
std::string TFunBas::GetNombreJuntas(int indice) { return Nombre(kJuntas, indice); }

int TFunBas::GetIndiceCerramiento(const std::string& codigo) {
  for (size_t i = 0; i < std::size(kCerramientos); ++i)
    if (codigo == kCerramientos[i].Codigo) return static_cast<int>(i);
  return -1;
}

std::string TFunBas::GetCodigoCerramiento(int indice) {
  if (indice < 0 || static_cast<size_t>(indice) >= std::size(kCerramientos)) return "";
  return kCerramientos[indice].Codigo;
}

std::string TFunBas::GetFamiliaCerramiento(const std::string& codigoCerramiento) {
  const int indice = GetIndiceCerramiento(codigoCerramiento);
  return indice < 0 ? "" : kCerramientos[indice].Familia;
}
