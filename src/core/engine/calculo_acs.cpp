// Domestic hot water: the hourly demand of every zone with the storage losses, the building's
// daily volume and the minimum solar share of the demand that the building code asks for.
//
// The hourly demand follows a fixed 24-hour draw-off profile (thousandths of the day, sum 1000)
// over 60 degC minus the month's mains-water temperature, per m2 of the zone's floor; its annual
// sum is then scaled to the building kind's target (0.424 kWh per litre a day and kelvin, with
// 0.9 litres per m2 and day in a single-family house and 0.66 in any other building, against the
// annual mains-water temperature), less the building's solar contribution. The standing losses of
// the storage tanks are added to every zone, hour by hour, with the tank's mean set point against
// 25 degC in June to September and 20 degC otherwise. A tank loses heat, never gains it: a set
// point below the room's, a UA or a unit count of 0 or below give no loss, so that no tank lowers
// the demand below what is drawn.
//
// Only the tanks of the services the hot water goes to count: a hot-water or combined service
// that serves some hot-water floor (ServiciosACS.h, the very rule the hourly split shares the hot
// water by). A service that serves none gets no hot water to meet, so its tanks hold hot water for
// nobody: their losses would otherwise be added to the building's demand and met by the other
// services' equipment (a service of 0 m2 with two 80-litre electric water heaters, 739 kWh a year
// of losses, raised a block's gross hot-water demand from 28,9 to 35,0 kWh/m2 and its hot-water
// CO2 from E to F, met by the other services' equipment).
//
// Series in kWh per hour, index 1..8760 (hour 1 = the first hour of 1 January). DemandaACSAnual
// (kWh/m2 year, of the building: the zones' demand over their floor) includes the losses and not
// the solar contribution. The tanks serve the whole building: in a building of several zones each
// zone takes the share of their losses that its floor has of the building's.
//
// Small tertiary buildings take the block figures (0.66 litres per m2 and day), which is what
// their hourly coefficient 0.7682 = 0.66 x 1.1639 already assumes. A zone without floor area or a
// year with mains water at 60 degC has no demand: its series holds only the tank losses and its
// annual figure is 0.
#include <string>
#include <vector>

#include "core/engine/ServiciosACS.h"
#include "core/engine/calculo.h"
#include "core/engine/calculo_interno.h"
#include "core/model/Edificio.h"
#include "core/model/Recinto.h"
#include "core/model/SistemaResidencial.h"
#include "core/platform/text/SysUtils.h"

namespace {

// Draw-off profile, thousandths of the daily demand, by hour of the day 1..24.
constexpr float kPerfilACS[25] = {0,  12, 5,  4,  2,  2,  6,  27, 99, 69, 74, 61, 55,
                                  48, 48, 41, 33, 39, 38, 51, 69, 56, 62, 48, 51};

// Daily volumes (litres per 0.03 m2 and day) and their meaning per m2.
constexpr float kLitrosUnifamiliar = 30;  // 0.9 litres per m2 and day
constexpr float kLitrosOtros = 22;        // 0.66 litres per m2 and day

// Minimum solar share, %, by daily volume band (upper bound, litres) and solar zone I..V.
struct BandaSolar {
  float hasta;
  float zona[5];
};
constexpr float kSinLimite = 1e30f;
constexpr BandaSolar kTablaJoule[] = {
    {50, {0, 0, 0, 0, 0}},        {1000, {50, 60, 70, 70, 70}},       {2000, {50, 63, 70, 70, 70}},
    {3000, {50, 66, 70, 70, 70}}, {4000, {51, 69, 70, 70, 70}},       {5000, {58, 70, 70, 70, 70}},
    {6000, {62, 70, 70, 70, 70}}, {kSinLimite, {70, 70, 70, 70, 70}},
};
constexpr BandaSolar kTablaGeneral[] = {
    {50, {0, 0, 0, 0, 0}},         {5000, {30, 30, 50, 60, 70}},  {6000, {30, 30, 55, 65, 70}},
    {7000, {30, 35, 61, 70, 70}},  {8000, {30, 45, 63, 70, 70}},  {9000, {30, 52, 65, 70, 70}},
    {10000, {30, 55, 70, 70, 70}}, {12500, {30, 65, 70, 70, 70}}, {15000, {30, 70, 70, 70, 70}},
    {17500, {35, 70, 70, 70, 70}}, {20000, {45, 70, 70, 70, 70}}, {kSinLimite, {52, 70, 70, 70, 70}},
};

// One storage tank: its hourly loss in winter and in summer months, kWh, units counted.
struct PerdidaDeposito {
  float invierno;
  float verano;
};

// The tanks of the hot-water services that serve some hot-water floor into `perdidas` (emptied
// first; its storage is kept by the caller from one run to the next).
void PerdidasDepositos(const Edificio& e, std::vector<PerdidaDeposito>& perdidas) {
  perdidas.clear();
  for (int s = 0; s < e.GetNumSistemasResidenciales(); ++s) {
    const SistemaResidencial* sistema = e.GetSistemaResidencial(s);
    if (!ServeSueloACS(*sistema)) continue;
    const std::string& tipo = sistema->GetTipo();
    for (int k = 0; k < sistema->GetNumInstalaciones(); ++k) {
      const Instalaciones* i = sistema->GetInstalaciones(k);
      if (i->Acumulador != "Si") continue;
      const int unidades = tipo == "ACS" ? i->NumEquiposACS : i->NumEquiposMixto;
      if (unidades <= 0 || !(i->UAAcumulador > 0)) continue;
      const float n = static_cast<float>(unidades);
      const float media = (i->TempConsignaBaja + i->TempConsignaAlta) * 0.5f;
      const auto perdida = [](float p) { return p > 0 ? p : 0.0f; };
      perdidas.push_back({perdida(i->UAAcumulador * (media - 20.0f) * 0.001f * n),
                          perdida(i->UAAcumulador * (media - 25.0f) * 0.001f * n)});
    }
  }
}

}  // namespace

void calculo::CalcDemandaACS() {
  const DatosGenerales generales = Edif->GetDatosGenerales();
  const DatosClimaticos clima = Edif->GetDatosClimaticos();
  const int tipo = StrToInt(generales.Tipologia);
  // The solar share of the demand, 0..1: a share out of that range would make the demand negative
  // or larger than drawn.
  float f = generales.AporteSolar * 0.01f;
  if (!(f >= 0)) f = 0;
  if (f > 1) f = 1;
  const float c = tipo == 0 ? 1.0475f : 0.7682f;
  const float litros = tipo == 0 ? 0.9f : 0.66f;
  thread_local std::vector<PerdidaDeposito> perdidas;
  PerdidasDepositos(*Edif, perdidas);
  BaseCalculo base = GetBaseCalculo();
  const int numRecintos = Edif->GetNumRecintos();
  const float superficieEdificio = SuperficieEdificio(*Edif);
  float demandaTotal = 0, perdidaTotal = 0;

  for (int z = 0; z < numRecintos; ++z) {
    Recinto* recinto = Edif->GetRecinto(z);
    float* serie = recinto->DemandaACS;
    const float a = recinto->Superficie > 0 ? recinto->Superficie : 0.0f;  // none below 0
    // The zone's share of the tanks' losses.
    const float parte =
        numRecintos == 1 ? 1.0f : (a > 0 && superficieEdificio > 0 ? a / superficieEdificio : 0.0f);
    float r = 0;
    for (int h = 1; h <= kHorasAnio; ++h) {
      const int m = MesDeHora(h);
      const int d = (h - 1) % 24 + 1;
      const float w = a * c * (kPerfilACS[d] * 0.001f) * (60.0f - clima.TempAguaRed[m]) * 0.001f;
      serie[h] = (1.0f - f) * w;
      r += w;
    }
    const float y = a * (0.424f * litros * (60.0f - clima.TempAguaRed[0]));
    const float k = r != 0 ? y / r : 0.0f;
    float x = 0;
    for (int h = 1; h <= kHorasAnio; ++h) {
      const int m = MesDeHora(h);
      const bool verano = m >= 6 && m <= 9;
      serie[h] *= k;
      for (const PerdidaDeposito& p : perdidas) {
        const float l =
            numRecintos == 1 ? (verano ? p.verano : p.invierno) : (verano ? p.verano : p.invierno) * parte;
        serie[h] += l;
        x += l;
      }
    }
    if (a > 0) {
      demandaTotal += y;
      perdidaTotal += x;
    }
  }
  base.DemandaACSAnual = superficieEdificio > 0 ? (demandaTotal + perdidaTotal) / superficieEdificio : 0.0f;
  SetBaseCalculo(base);
}

float calculo::CalcDemandaDiariaACS() {
  if (Edif->GetNumRecintos() == 0) return 0;
  const int tipo = StrToInt(Edif->GetDatosGenerales().Tipologia);
  return SuperficieEdificio(*Edif) * (tipo == 0 ? kLitrosUnifamiliar : kLitrosOtros) * 0.03f;
}

float calculo::CalcContribucionSolarMinima() {
  const float v = CalcDemandaDiariaACS();
  const int zona = Edif->GetLocalizacion().ZonaRadiacion;
  if (zona < 0 || zona > 4) return 0;  // no solar zone: no requirement

  // Electric (Joule-effect) backup unless a residential building has a fuel boiler or a heat pump
  // for its hot water.
  bool general = false;
  if (StrToInt(Edif->GetDatosGenerales().Tipologia) <= 1) {
    for (int s = 0; s < Edif->GetNumSistemasResidenciales() && !general; ++s) {
      const SistemaResidencial* sistema = Edif->GetSistemaResidencial(s);
      const std::string& tipo = sistema->GetTipo();
      for (int k = 0; k < sistema->GetNumInstalaciones() && !general; ++k) {
        const Instalaciones* i = sistema->GetInstalaciones(k);
        if (tipo == "ACS") {
          general = i->TipoACS == "Convencional" || i->TipoACS == "Bomba de calor";
        } else if (tipo == "ACS+Calefaccion") {
          const std::string& c = i->TipoCaldera;
          general = c == "Baja temperatura" || c == "Condensacion" || c == "Biomasa" || c == "Convencional" ||
                    c == "Bomba de calor";
        }
      }
    }
  }
  if (general) {
    for (const BandaSolar& b : kTablaGeneral) {
      if (v <= b.hasta) return b.zona[zona];
    }
  } else {
    for (const BandaSolar& b : kTablaJoule) {
      if (v <= b.hasta) return b.zona[zona];
    }
  }
  return 0;  // not a number
}

void calculo::StoreDatosACS() {
  BaseCalculo base = GetBaseCalculo();
  base.CaudalACS = CalcDemandaDiariaACS();
  base.ContribucionSolarMinima = CalcContribucionSolarMinima();
  SetBaseCalculo(base);
}
