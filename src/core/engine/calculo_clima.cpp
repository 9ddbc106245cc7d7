// Climate year, province data, January conditions and reference demands of the location.
//
// The climate data set is the province capital's own when the location is a capital (province
// index and city index of the capitals table below), otherwise the reference set of the climate
// zone; its table is the set's name followed by "M.DBF". The province data come from the capital's
// record of "zonaclimaticaM.DBF" filtered on the province name. Tables are the data of the
// program: their names and fields are fixed here, their values are not.
//
// Pitfalls: a province without a capital record leaves the figures of that loader as they were
// (the January conditions included). A reference demand that the capital's record leaves empty
// is held as NaN, "no reference", which the rating reports instead of rating against a made-up
// figure. The climate table must hold the 8760 hours of the year; a shorter one is an error and
// changes nothing.
#include <algorithm>
#include <cmath>
#include <limits>

#include "core/engine/DatosCompartidos.h"
#include "core/engine/calculo.h"
#include "core/engine/calculo_tablas.h"
#include "core/funbas/FunBas.h"
#include "core/model/Edificio.h"
#include "core/platform/text/SysUtils.h"

namespace {

// Capital of each province: its city index and its climate data set.
struct Capital {
  int ciudad;
  const char* datos;
};
constexpr Capital kCapitales[52] = {{2, "CORUÑA_(A)"},
                                    {0, "VITORIA_GASTEIZ"},
                                    {0, "ALBACETE"},
                                    {1, "ALICANTE"},
                                    {1, "ALMERIA"},
                                    {5, "OVIEDO"},
                                    {0, "AVILA"},
                                    {1, "BADAJOZ"},
                                    {2, "BARCELONA"},
                                    {1, "BURGOS"},
                                    {0, "CACERES"},
                                    {3, "CADIZ"},
                                    {1, "SANTANDER"},
                                    {1, "CASTELLON"},
                                    {0, "CEUTA"},
                                    {1, "CIUDAD_REAL"},
                                    {2, "CORDOBA"},
                                    {0, "CUENCA"},
                                    {2, "GIRONA"},
                                    {2, "GRANADA"},
                                    {0, "GUADALAJARA"},
                                    {1, "SAN_SEBASTIAN"},
                                    {0, "HUELVA"},
                                    {0, "HUESCA"},
                                    {7, "PALMA_MALLORCA"},
                                    {2, "JAEN"},
                                    {0, "LOGROÑO"},
                                    {4, "LAS_PALMAS"},
                                    {0, "LEON"},
                                    {0, "LUGO"},
                                    {0, "LLEIDA"},
                                    {10, "MADRID"},
                                    {4, "MALAGA"},
                                    {0, "MELILLA"},
                                    {8, "MURCIA"},
                                    {1, "PAMPLONA"},
                                    {0, "OURENSE"},
                                    {0, "PALENCIA"},
                                    {4, "PONTEVEDRA"},
                                    {0, "SALAMANCA"},
                                    {6, "SANTA_CRUZ_DE_TENERIFE"},
                                    {0, "SEGOVIA"},
                                    {12, "SEVILLA"},
                                    {0, "SORIA"},
                                    {1, "TARRAGONA"},
                                    {0, "TERUEL"},
                                    {1, "TOLEDO"},
                                    {18, "VALENCIA"},
                                    {0, "ZAMORA"},
                                    {0, "ZARAGOZA"},
                                    {1, "VALLADOLID"},
                                    {2, "BILBAO"}};

// Reference data set of each climate zone, in the order the zones are tested.
struct ZonaReferencia {
  const char* zona;
  const char* datos;
};
constexpr ZonaReferencia kZonasReferencia[12] = {
    {"A4", "ALMERIA"}, {"A3", "CADIZ"},   {"B4", "SEVILLA"},         {"B3", "VALENCIA"},
    {"C4", "TOLEDO"},  {"C3", "GRANADA"}, {"C2", "BARCELONA"},       {"C1", "BILBAO"},
    {"D3", "MADRID"},  {"D2", "ZAMORA"},  {"D1", "VITORIA_GASTEIZ"}, {"E1", "BURGOS"}};

// Data-set names that differ from their province's name.
struct DatosProvincia {
  const char* datos;
  const char* provincia;
};
constexpr DatosProvincia kDatosProvincia[12] = {
    {"BILBAO", "VIZCAYA"},          {"PALMA_MALLORCA", "ILLES BALEARS"},
    {"CIUDAD_REAL", "CIUDAD REAL"}, {"LAS_PALMAS", "LAS PALMAS"},
    {"CORUÑA_(A)", "A CORUÑA"},     {"PAMPLONA", "NAVARRA"},
    {"SAN_SEBASTIAN", "GUIPUZCOA"}, {"SANTA_CRUZ_DE_TENERIFE", "SANTA CRUZ DE TENERIFE"},
    {"LOGROÑO", "LA RIOJA"},        {"SANTANDER", "CANTABRIA"},
    {"OVIEDO", "ASTURIAS"},         {"VITORIA_GASTEIZ", "ALAVA"}};

std::string ProvinciaDeDatos(const std::string& nombre) {
  for (const DatosProvincia& d : kDatosProvincia) {
    if (nombre == d.datos) return d.provincia;
  }
  return nombre;
}

}  // namespace

std::string calculo::GetNombreClima() const {
  const Localizacion l = Edif->GetLocalizacion();
  if (l.IndiceProvincia >= 0 && l.IndiceProvincia < 52 &&
      kCapitales[l.IndiceProvincia].ciudad == l.IndiceCiudad) {
    return kCapitales[l.IndiceProvincia].datos;
  }
  for (const ZonaReferencia& z : kZonasReferencia) {
    if (l.ZonaClimatica == z.zona) return z.datos;
  }
  return "";
}

void calculo::LoadClima(const std::string& nombre) {
  if (nombre.empty()) {
    throw ECalculoError("No hay datos climáticos para la localidad: su zona climática \"" +
                        Edif->GetLocalizacion().ZonaClimatica +
                        "\" no es ninguna de las de la tabla de zonas.");
  }
  // The store reads the year whole before handing it: a table that fails half-way leaves the
  // series as they were.
  UsaClima(Datos().Clima(TablaClima, nombre));

  DatosClimaticos clima = Edif->GetDatosClimaticos();
  float suma[13] = {};
  int registros[13] = {};
  for (int k = 1; k <= kHorasAnio; ++k) {
    const int m = GetMesDeHora(static_cast<float>(k));
    suma[m] += TSE[k];
    registros[m] += 1;
  }
  float media[13] = {};
  float anual = 0;
  for (int m = 1; m <= 12; ++m) {
    media[m] = suma[m] / static_cast<float>(registros[m]);
    anual += media[m];
  }
  anual = anual / 12.0f;
  float desviacion = 0;
  for (int m = 1; m <= 12; ++m) desviacion = std::max(desviacion, std::fabs(media[m] - anual));
  clima.TempMediaAnual = anual;
  clima.OscilacionMaxima = desviacion;
  Edif->SetDatosClimaticos(clima);
}

std::string calculo::GetNombreProvincia() const {
  // The building's own province, not the active building's.
  return TFunBas::GetNombreProvinciaIndice(Edif->GetLocalizacion().IndiceProvincia);
}

void calculo::LoadDatosProvincia(const std::string& nombre) {
  DatosClimaticos clima = Edif->GetDatosClimaticos();
  bool hayCapital = false;
  tablas_calculo::RecorreCapitales(
      TablaZonas, ProvinciaDeDatos(nombre), true, [&](const tablas_calculo::LeeCampo& lee) {
        static const char* const kMeses[12] = {"TRENE", "TRFEB", "TRMAR", "TRABR", "TRMAY", "TRJUN",
                                               "TRJUL", "TRAGO", "TRSEP", "TROCT", "TRNOV", "TRDIC"};
        for (int m = 0; m < 12; ++m) clima.TempAguaRed[m + 1] = TextToFloat(lee(kMeses[m]));
        const float u = TextToFloat(lee("DEMACSU"));
        const float b = TextToFloat(lee("DEMACSB"));
        clima.TempAguaRedMedia() = ((60.0f - u / (0.424f * 0.9f)) + (60.0f - b / (0.424f * 0.66f))) * 0.5f;
        hayCapital = true;
      });
  if (hayCapital) Edif->SetDatosClimaticos(clima);
  LoadCondicionesEnero();
}

void calculo::LoadCondicionesEnero() {
  DatosClimaticos clima = Edif->GetDatosClimaticos();
  const int z = Edif->GetLocalizacion().Altitud;
  float c = 0, t = 0, h = 0;
  bool hayCapital = false;
  tablas_calculo::RecorreCapitales(TablaZonas, GetNombreProvincia(), false,
                                   [&](const tablas_calculo::LeeCampo& lee) {
                                     c = TextToFloat(lee("COTA"));
                                     t = TextToFloat(lee("TMEDENE"));
                                     h = TextToFloat(lee("HUMENE"));
                                     hayCapital = true;
                                   });
  // Without a capital there is nothing to correct: the January figures stay as they were.
  if (!hayCapital) return;
  clima.TempEneroCapital = t;
  clima.HumedadEneroCapital = h;
  const float pv = static_cast<float>(CalcPresionSaturacion(t)) * h * 0.01f;
  if (!(c >= static_cast<float>(z))) {
    t = (c - static_cast<float>(z)) * 0.01f + t;  // 1 K less per 100 m above the capital
    const int saturacion = CalcPresionSaturacion(t);
    h = saturacion > 0 ? pv * 100.0f / static_cast<float>(saturacion) : 100.0f;
    if (!(h <= 100.0f)) h = 100.0f;
  }
  clima.TempEnero = t;
  clima.HumedadEnero = h;
  clima.AltitudCapital = c;
  clima.PresionVaporEnero = static_cast<float>(CalcPresionSaturacion(t)) * h * 0.01f;
  Edif->SetDatosClimaticos(clima);
}

void calculo::LoadDemandasReferencia(const std::string& nombre) {
  static const char* const kCampos[12] = {"DEMCALEFU",  "DEMREFRIGU", "DEMACSU",    "DEMCALEFB",
                                          "DEMREFRIGB", "DEMACSB",    "DEMCALEUE",  "DEMREFRIUE",
                                          "DEMACSUE",   "DEMCALEBE",  "DEMREFRIBE", "DEMACSBE"};
  const float sinValor = std::numeric_limits<float>::quiet_NaN();
  float valores[12] = {};
  bool hayCapital = false;
  tablas_calculo::RecorreCapitales(TablaZonas, ProvinciaDeDatos(nombre), true,
                                   [&](const tablas_calculo::LeeCampo& lee) {
                                     // A field the table leaves empty gives no reference (NaN):
                                     // the rating then says the building has none.
                                     for (int i = 0; i < 12; ++i) {
                                       const std::string texto = Trim(lee(kCampos[i]));
                                       valores[i] = texto.empty() ? sinValor : TextToFloat(texto);
                                     }
                                     hayCapital = true;
                                   });
  if (hayCapital) std::copy_n(valores, 12, DemandasReferencia);
}

float calculo::TextToFloat(const std::string& texto) {
  double valor = 0;
  if (TryStrToFloat(texto, valor)) return static_cast<float>(valor);
  std::string cambiado = texto;
  const size_t punto = texto.find('.');
  const size_t coma = texto.find(',');
  if (punto != std::string::npos) cambiado[punto] = ',';
  if (coma != std::string::npos) cambiado[coma] = '.';
  return static_cast<float>(StrToFloat(cambiado));
}
