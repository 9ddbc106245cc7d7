// The closed lists of the project files; see ListasCerradas.h.
#include "core/project/ListasCerradas.h"

#include <iterator>
#include <vector>

#include "core/editor/CatalogoHuecos.h"
#include "core/funbas/FunBas.h"
#include "core/platform/text/SysUtils.h"
#include "core/project/ValoresLeidos.h"

namespace palabras {
const char* const kCombustibles[7] = {"Electricidad", "GasNatural", "Gasoleo", "Fuel-oil",
                                      "GLP",          "Carbon",     "Biomasa"};
const char* const kGeneradoresACS[3] = {"Convencional", "Bomba de calor", "Electrica"};
const char* const kGeneradoresCaldera[6] = {"Baja temperatura", "Condensacion",   "Biomasa",
                                            "Convencional",     "Bomba de calor", "Electrica"};
const char* const kTiposServicio[5] = {kServicioACS, kServicioACSCalefaccion, kServicioCalefaccion,
                                       kServicioRefrigeracion, kServicioCalefRefrig};
const char* const kSiNo[2] = {"Si", "No"};
const char* const kModosPilares[2] = {kModoPilaresEstimados, kModoPilaresFacilitados};
const char* const kAislamientos[4] = {kAislamientoContinuo, kAislamientoPeriferico, kSinAislamiento, "0"};
}  // namespace palabras

namespace {

// The certification kinds the title page offers and the report dialog prints a paper for. Any
// other text ("Rehabilitado", nothing, another word) is read as "Existente" (PalabraDeCodigo).
const char* const kModosTrabajo[] = {"Nuevo", "Existente"};
// The climate zones of the rating and the HE1 tables.
const char* const kZonasClimaticas[] = {"A3", "A4", "B3", "B4", "C1", "C2",
                                        "C3", "C4", "D1", "D2", "D3", "E1"};
// A tertiary zone's use level and operating period, as its schedules are named.
const char* const kUsos[] = {"Baja", "Media", "Alta", "Residencial"};
const char* const kPeriodos[] = {"8 h", "12 h", "16 h", "24 h"};

const ListaPalabras kListaModoTrabajo{kModosTrabajo, false};
const ListaPalabras kListaZonas{kZonasClimaticas, true};
const ListaPalabras kListaSiNoVacio{palabras::kSiNo, true};
const ListaPalabras kListaSiNo{palabras::kSiNo, false};
const ListaPalabras kListaUsos{kUsos, false};
const ListaPalabras kListaPeriodos{kPeriodos, false};
const ListaPalabras kListaServicios{palabras::kTiposServicio, true};
const ListaPalabras kListaGeneradoresACS{palabras::kGeneradoresACS, true};
const ListaPalabras kListaGeneradoresCaldera{palabras::kGeneradoresCaldera, true};
const ListaPalabras kListaCombustibles{palabras::kCombustibles, true};
// The constant-efficiency heating fuel of a record starts as the code "1" (the reader's and the
// "Equipos" page's records alike) and is written so when none was chosen: the program's own value.
const char* const kCombustiblesRendCalefaccion[] = {"Electricidad", "GasNatural", "Gasoleo", "Fuel-oil",
                                                    "GLP",          "Carbon",     "Biomasa", "1"};
const ListaPalabras kListaCombustiblesRendCalefaccion{kCombustiblesRendCalefaccion, true};

// ---- The older numbering of equipment records ----------------------------------------------------
struct Codigo {
  const char* Digito;
  const char* Texto;
};

constexpr Codigo kCodigosCombustibleACS[] = {{"0", "GasNatural"}, {"1", "Gasoleo"}, {"2", "Fuel-oil"},
                                             {"3", "GLP"},        {"4", "Carbon"},  {"5", "Biomasa"}};
constexpr Codigo kCodigosCombustibleCalefaccion[] = {
    {"0", "GasNatural"}, {"1", "Gasoleo"}, {"2", "Fuel-oil"}, {"3", "GLP"}, {"4", "Carbon"}};
constexpr Codigo kCodigosCombustibleRendCte[] = {{"0", "Electricidad"}, {"1", "GasNatural"}, {"2", "Gasoleo"},
                                                 {"3", "Fuel-oil"},     {"4", "GLP"},        {"5", "Carbon"},
                                                 {"6", "Biomasa"}};
constexpr Codigo kCodigosGeneradorACS[] = {
    {"0", "Convencional"}, {"1", "Bomba de calor"}, {"2", "Electrica"}};
constexpr Codigo kCodigosGeneradorCalefaccion[] = {{"0", "Baja temperatura"}, {"1", "Condensacion"},
                                                   {"2", "Biomasa"},          {"3", "Convencional"},
                                                   {"4", "Bomba de calor"},   {"5", "Electrica"}};

std::span<const Codigo> Codigos(ListaCodigos lista) {
  switch (lista) {
    case ListaCodigos::CombustibleACS:
      return kCodigosCombustibleACS;
    case ListaCodigos::CombustibleCalefaccion:
      return kCodigosCombustibleCalefaccion;
    case ListaCodigos::CombustibleRendCte:
      return kCodigosCombustibleRendCte;
    case ListaCodigos::GeneradorACS:
      return kCodigosGeneradorACS;
    case ListaCodigos::GeneradorCalefaccion:
      return kCodigosGeneradorCalefaccion;
  }
  return {};
}

struct FilaCodigosAntiguos {
  Et Etiqueta;
  ListaCodigos Lista;
};
constexpr FilaCodigosAntiguos kCodigosAntiguos[] = {
    {Et::TipoCalderaACS, ListaCodigos::GeneradorACS},
    {Et::CombustibleACS, ListaCodigos::CombustibleACS},
    {Et::TipoCalderaMixta, ListaCodigos::GeneradorCalefaccion},
    {Et::CombustibleMixta, ListaCodigos::CombustibleCalefaccion},
    {Et::TipoCalderaCalefaccion, ListaCodigos::GeneradorCalefaccion},
    {Et::CombustibleCalefaccion, ListaCodigos::CombustibleCalefaccion},
    {Et::CombustibleRendCalefaccion, ListaCodigos::CombustibleRendCte},
    {Et::CombustibleRendRefrigeracion, ListaCodigos::CombustibleRendCte},
};

struct FilaPalabras {
  Et Etiqueta;
  const ListaPalabras* Lista;
};
const FilaPalabras kPalabras[] = {
    {Et::ModoTrabajo, &kListaModoTrabajo},
    {Et::ZonaHE1, &kListaZonas},
    {Et::CalcularRenovHS3, &kListaSiNoVacio},
    {Et::UsoRecinto, &kListaUsos},
    {Et::ControlRecinto, &kListaPeriodos},
    {Et::UReal, &kListaSiNo},
    {Et::TipoSistema, &kListaServicios},
    {Et::TipoCalderaACS, &kListaGeneradoresACS},
    {Et::CombustibleACS, &kListaCombustibles},
    {Et::ExisteAcumulador, &kListaSiNo},  // any other text, empty included: no tank, told
    {Et::TipoCalderaMixta, &kListaGeneradoresCaldera},
    {Et::CombustibleMixta, &kListaCombustibles},
    {Et::TipoCalderaCalefaccion, &kListaGeneradoresCaldera},
    {Et::CombustibleCalefaccion, &kListaCombustibles},
    {Et::CombustibleRendCalefaccion, &kListaCombustiblesRendCalefaccion},
    {Et::CombustibleRendRefrigeracion, &kListaCombustibles},
};

template <class Lista>
int Ultimo(const Lista& lista) {
  return static_cast<int>(std::size(lista)) - 1;
}

std::string Citadas(std::span<const char* const> palabras) {
  std::string texto;
  for (const char* p : palabras) texto += (texto.empty() ? "\"" : ", \"") + std::string(p) + "\"";
  return texto;
}

}  // namespace

const char* TextoCodigo(ListaCodigos lista, const std::string& valor) {
  for (const Codigo& c : Codigos(lista))
    if (valor == c.Digito || valor == c.Texto) return c.Texto;
  return nullptr;
}

bool ListaCodigosDe(Et et, ListaCodigos& lista) {
  for (const FilaCodigosAntiguos& f : kCodigosAntiguos) {
    if (f.Etiqueta != et) continue;
    lista = f.Lista;
    return true;
  }
  return false;
}

const char* PalabraDeCodigo(Et et, const std::string& valor) {
  // A tank flag counts as set only when it is "Si", as the calculation counts it (the tables stored
  // "1" or "0", and whatever their files held, as written; a file edited by hand may leave it
  // empty): any other text is "No".
  if (et == Et::ExisteAcumulador) return valor == "Si" || valor == "No" ? nullptr : "No";
  // The rating takes every certification kind but "Nuevo" as an existing building's (its scale in
  // the existing-buildings mode, EscalaClases.h): a kind that names neither of the two is that
  // building's, "Existente", so that the title page, the report dialog and the certificate show
  // the kind the rating used, and the next save writes it.
  if (et == Et::ModoTrabajo) return valor == "Nuevo" || valor == "Existente" ? nullptr : "Existente";
  ListaCodigos lista;
  if (!ListaCodigosDe(et, lista)) return nullptr;
  for (const Codigo& c : Codigos(lista))
    if (valor == c.Digito) return c.Texto;
  return nullptr;
}

std::string NombreDato(Et et) {
  std::string nombre = NombreEtiqueta(et);
  const size_t dosPuntos = nombre.find(':');
  if (dosPuntos == std::string::npos) return nombre;
  nombre.erase(dosPuntos);
  while (!nombre.empty() && nombre.back() == ' ') nombre.pop_back();
  return nombre;
}

const ListaPalabras* PalabrasDe(Et et) {
  for (const FilaPalabras& f : kPalabras)
    if (f.Etiqueta == et) return f.Lista;
  return nullptr;
}

bool Conoce(const ListaPalabras& lista, const std::string& valor) {
  if (valor.empty()) return lista.VacioValido;
  for (const char* p : lista.Palabras)
    if (valor == p) return true;
  return false;
}

bool CodigosDe(Et et, int& minimo, int& maximo) {
  struct FilaCodigos {
    Et Etiqueta;
    int Minimo;
    int Maximo;
  };
  static const std::vector<FilaCodigos> kCodigos = [] {
    int provincias = 0;
    while (!TFunBas::GetNombreProvinciaIndice(provincias).empty()) ++provincias;
    const int renovacion = Ultimo(kOpcionesRenovacion);
    return std::vector<FilaCodigos>{
        {Et::IndiceProvincia, 0, provincias - 1},
        {Et::ZonaHE4, 0, Ultimo(kOpcionesZonaHE4)},
        {Et::ModoPuentes, 0, 5},  // 3, the fixed set of older projects, has no text of its own
        {Et::PuentesPilares, 0, Ultimo(kOpcionesPuentesPilares)},
        {Et::ExistenciaPilares, 0, Ultimo(kOpcionesExistenciaPilares)},
        {Et::PuentesVentanas, 0, Ultimo(kOpcionesPuentesVentanas)},
        {Et::Higrometria, 0, Ultimo(kOpcionesHigrometria)},
        {Et::RenovacionBuhardilla, 0, renovacion},
        {Et::RenovacionOtroLocal, 0, renovacion},
        {Et::RenovacionOtroLocalSuelo, 0, renovacion},
        {Et::OrientacionOtroLocal, 0, Ultimo(kOpcionesOrientacion)},
        {Et::IndiceTipoCristal, 0, Ultimo(FamiliasCristal())},
        {Et::IndiceMarco, -1, Ultimo(TiposMarco())},  // -1: the typed frame of the older table files
        {Et::IndiceJunta, 0, Ultimo(TiposJunta())},
        {Et::IndiceSombraFija, 0, Ultimo(SombrasFijas())},
        {Et::ExisteCaja, 0, Ultimo(kOpcionesExisteCaja)},
        {Et::TipoUCaja, 0, Ultimo(kOpcionesTipoUCaja)},
        {Et::TipoVinfCaja, 0, Ultimo(kOpcionesTipoVinfCaja)},
        {Et::TipoHueco, 0, Ultimo(kOpcionesTipoHueco)},
    };
  }();
  for (const FilaCodigos& f : kCodigos) {
    if (f.Etiqueta != et) continue;
    minimo = f.Minimo;
    maximo = f.Maximo;
    return true;
  }
  return false;
}

std::string MotivoComposicionCristal(int familia, int composicion) {
  if (familia < 0 || familia >= kFamiliaOtros) return {};
  const int maximo = Ultimo(FamiliasCristal()[static_cast<size_t>(familia)].Composiciones);
  if (composicion >= 0 && composicion <= maximo) return {};
  return MotivoCodigo(NombreDato(Et::IndiceCristal), composicion, 0, maximo) + " en la familia de vidrio " +
         IntToStr(familia);
}

std::string MotivoPalabra(const std::string& dato, const std::string& leido,
                          std::span<const char* const> palabras) {
  return "el dato \"" + dato + "\" dice " + CitaValor(leido) +
         ", que no es ninguno de los valores que conoce el programa (" + Citadas(palabras) + ")";
}

std::string MotivoPalabra(const std::string& dato, const std::string& leido, const ListaPalabras& lista) {
  std::string motivo = MotivoPalabra(dato, leido, lista.Palabras);
  if (lista.VacioValido) motivo.insert(motivo.size() - 1, " o vacío");
  return motivo;
}

std::string MotivoCodigo(const std::string& dato, int leido, int minimo, int maximo) {
  return "el dato \"" + dato + "\" vale " + IntToStr(leido) +
         ", que no es ninguno de los códigos que conoce el programa (de " + IntToStr(minimo) + " a " +
         IntToStr(maximo) + ")";
}
