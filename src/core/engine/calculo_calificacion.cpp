// The energy rating that closes a run: the residential scale (class limits from a coefficient R
// per indicator, building kind and climate zone, times the province capital's reference values),
// the small-tertiary scale with fixed bounds, and the monthly demand sums of tertiary buildings.
//
// Six indicators, indexed as the summary's limit arrays: 0 total CO2, 1 heating demand,
// 2 cooling demand, 3 heating CO2, 4 cooling CO2, 5 hot-water CO2 (kWh/m2 or kg CO2/m2 a year).
// Letters "A" (best) to "E" for new buildings; "F" and "G" too for existing buildings in the
// existing-buildings work mode; a value equal to a limit takes the worse letter (the rule of
// EscalaClases.h, shared with the study). "( - )" marks a cooling indicator in the zones without
// cooling (C1, D1, E1).
//
// Residential limits: the first scale (A-B .. D-E) is ((c - 0.6) x 2 x (R1 - 1) + 1) / R1 times
// the first-scale reference (new-building figures "...U"/"...B"), c = 0.15, 0.50, 1.00, 1.75; the
// second (E-F, F-G) ((c - 0.5) x 2 x (R2 - 1) + 1) / R2 times the second-scale reference
// (existing-building figures "...UE"/"...BE"), c = 1.00, 1.50; evaluated in double and rounded to
// float. Emission references are demand references times the emission factors of the reference
// systems (off the peninsula, other factors). The hot-water limits of the first scale shrink with
// the required minimum solar share.
//
// No class without floor area, volume or valid indicators (Calificable.h): every letter "-", every
// limit 0 and AvisoCalificacion holds the sentence that says why.
//
// No class without a reference: a reference value that the climate-zone table leaves empty is
// held as NaN by the loader; a building whose kind needs one of them, or whose climate zone is
// none of the twelve, is not rated: every letter "-", every limit 0 and AvisoCalificacion says
// why. Coefficient and limit functions return NaN for an indicator, zone or limit key they do
// not know (except the hot-water indicator, 1.2 anywhere).
//
// The tertiary scale rates each indicator by its ratio to the same indicator of the building's
// reference building, with the fixed bounds 0.40 .. 2.00 of that ratio; the summary keeps the
// values in their own units and each limit as bound x reference value, so the limits are read as
// those of a residential building. The reference building is run on a copy of the building, in
// the mode "Referencia", with the climate and schedules of this object; that run computes its
// indicators and rates them against themselves (ratio 1).
#include <algorithm>
#include <cmath>
#include <cstring>
#include <exception>
#include <iterator>
#include <limits>
#include <memory>
#include <string>

#include "core/engine/Calificable.h"
#include "core/engine/EscalaClases.h"
#include "core/engine/ServiciosACS.h"
#include "core/engine/calculo.h"
#include "core/engine/calculo_interno.h"
#include "core/model/Edificio.h"
#include "core/model/Recinto.h"
#include "core/model/Registrador.h"
#include "core/platform/text/SysUtils.h"

namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

constexpr const char* kZonas[12] = {"A3", "A4", "B3", "B4", "C1", "C2", "C3", "C4", "D1", "D2", "D3", "E1"};

int IndiceZona(const std::string& zona) {
  for (int i = 0; i < 12; ++i) {
    if (zona == kZonas[i]) return i;
  }
  return -1;
}

// Coefficients by indicator: single-family row, block row, zones in the order of kZonas.
struct FilaR {
  const char* indicador;
  float unifamiliar[12];
  float bloque[12];
};

constexpr FilaR kR1[] = {
    {"DemandaCalef",
     {1.7f, 1.7f, 1.6f, 1.6f, 1.5f, 1.5f, 1.5f, 1.5f, 1.5f, 1.5f, 1.5f, 1.4f},
     {1.7f, 1.7f, 1.7f, 1.7f, 1.7f, 1.7f, 1.7f, 1.7f, 1.7f, 1.7f, 1.7f, 1.7f}},
    {"EmisionesCalef",
     {1.7f, 1.7f, 1.6f, 1.6f, 1.5f, 1.5f, 1.5f, 1.5f, 1.5f, 1.5f, 1.5f, 1.4f},
     {1.7f, 1.7f, 1.6f, 1.6f, 1.6f, 1.6f, 1.6f, 1.6f, 1.6f, 1.6f, 1.6f, 1.5f}},
    {"DemandaRefrig",
     {1.4f, 1.4f, 1.4f, 1.4f, 0, 1.5f, 1.4f, 1.4f, 0, 1.5f, 1.4f, 0},
     {1.5f, 1.5f, 1.5f, 1.5f, 0, 1.6f, 1.5f, 1.5f, 0, 1.6f, 1.5f, 0}},
    {"EmisionesRefrig",
     {1.4f, 1.4f, 1.4f, 1.4f, 0, 1.5f, 1.4f, 1.4f, 0, 1.5f, 1.4f, 0},
     {1.5f, 1.5f, 1.5f, 1.5f, 0, 1.6f, 1.5f, 1.5f, 0, 1.6f, 1.5f, 0}},
    {"EmisionesTotales",
     {1.6f, 1.6f, 1.6f, 1.55f, 1.5f, 1.5f, 1.55f, 1.55f, 1.45f, 1.5f, 1.5f, 1.45f},
     {1.6f, 1.6f, 1.6f, 1.55f, 1.5f, 1.5f, 1.55f, 1.55f, 1.45f, 1.5f, 1.5f, 1.45f}},
};

constexpr FilaR kR2[] = {
    {"DemandaCalef",
     {1.4f, 1.4f, 1.3f, 1.3f, 1.2f, 1.2f, 1.2f, 1.2f, 1.2f, 1.2f, 1.2f, 1.2f},
     {1.1f, 1.1f, 1.1f, 1.1f, 1.1f, 1.1f, 1.1f, 1.1f, 1.1f, 1.1f, 1.1f, 1.1f}},
    {"EmisionesCalef",
     {1.4f, 1.4f, 1.3f, 1.3f, 1.4f, 1.4f, 1.4f, 1.4f, 1.4f, 1.4f, 1.4f, 1.2f},
     {1.2f, 1.2f, 1.2f, 1.2f, 1.2f, 1.2f, 1.2f, 1.2f, 1.2f, 1.2f, 1.2f, 1.2f}},
    {"DemandaRefrig",
     {1.3f, 1.3f, 1.3f, 1.3f, 0, 1.3f, 1.3f, 1.3f, 0, 1.3f, 1.3f, 0},
     {1.3f, 1.3f, 1.3f, 1.3f, 0, 1.3f, 1.3f, 1.3f, 0, 1.3f, 1.3f, 0}},
    {"EmisionesRefrig",
     {1.3f, 1.3f, 1.3f, 1.3f, 0, 1.3f, 1.3f, 1.3f, 0, 1.3f, 1.3f, 0},
     {1.3f, 1.3f, 1.3f, 1.3f, 0, 1.3f, 1.3f, 1.3f, 0, 1.3f, 1.3f, 0}},
    {"EmisionesTotales",
     {1.25f, 1.1f, 1.2f, 1.3f, 1.35f, 1.25f, 1.4f, 1.3f, 1.3f, 1.45f, 1.25f, 1.2f},
     {1.15f, 1.1f, 1.15f, 1.1f, 1.25f, 1.2f, 1.15f, 1.15f, 1.25f, 1.2f, 1.25f, 1.2f}},
};

template <size_t N>
float Coeficiente(const FilaR (&tabla)[N], const std::string& indicador, const std::string& tipo,
                  const std::string& zona) {
  const bool unifamiliar = StrToInt(tipo) == 0;
  if (indicador == "EmisionesACS") return 1.2f;
  const int z = IndiceZona(zona);
  if (z < 0) return kNaN;
  for (const FilaR& f : tabla) {
    if (indicador == f.indicador) return unifamiliar ? f.unifamiliar[z] : f.bloque[z];
  }
  return kNaN;
}

struct ConstanteLimite {
  const char* clave;
  float c;
};

float Limite(const ConstanteLimite* tabla, int n, const std::string& limite, float r, double centro) {
  for (int i = 0; i < n; ++i) {
    if (limite != tabla[i].clave) continue;
    if (r == 0) return 0;
    const double rr = r;
    return static_cast<float>(((static_cast<double>(tabla[i].c) - centro) * 2 * (rr - 1) + 1) / rr);
  }
  return kNaN;
}

constexpr ConstanteLimite kLimitesC1[4] = {{"A-B", 0.15f}, {"B-C", 0.50f}, {"C-D", 1.00f}, {"D-E", 1.75f}};
constexpr ConstanteLimite kLimitesC2[2] = {{"E-F", 1.00f}, {"F-G", 1.50f}};
constexpr const char* kClavesC1[4] = {"A-B", "B-C", "C-D", "D-E"};

// Provinces outside the peninsula: Ceuta, Illes Balears, Las Palmas, Melilla, Santa Cruz de Tenerife.
bool FueraPeninsula(int provincia) {
  return provincia == 14 || provincia == 24 || provincia == 27 || provincia == 33 || provincia == 40;
}

// Second-scale heating emission factor of the reference system on the peninsula, by zone letter.
float FactorO(const std::string& zona) {
  switch (zona.empty() ? ' ' : zona[0]) {
    case 'A':
      return 0.46f;
    case 'B':
      return 0.47f;
    case 'C':
      return 0.41f;
    case 'D':
      return 0.38f;
    case 'E':
      return 0.41f;
  }
  return kNaN;
}

// The letter field of an indicator index.
std::string& Letra(BaseCalculo& b, int indicador) {
  switch (indicador) {
    case 0:
      return b.LetraEmisionesTotales;
    case 1:
      return b.LetraDemandaCalef;
    case 2:
      return b.LetraDemandaRefrig;
    case 3:
      return b.LetraEmisionesCalef;
    case 4:
      return b.LetraEmisionesRefrig;
  }
  return b.LetraEmisionesACS;
}

// The value rated for an indicator index.
float Valor(const BaseCalculo& b, int indicador) {
  switch (indicador) {
    case 0:
      return b.EmisionesTotales;
    case 1:
      return b.DemandaCalef[0];
    case 2:
      return b.DemandaRefrig[0];
    case 3:
      return b.EmisionesCalef[0];
    case 4:
      return b.EmisionesRefrig[0];
  }
  return b.EmisionesACS[0];
}

void SinCalificar(BaseCalculo& b, const std::string& aviso) {
  for (int i = 0; i < 6; ++i) {
    for (int f = 0; f < 6; ++f) b.LimiteClase(f, i) = 0;
    Letra(b, i) = "-";
  }
  b.AvisoCalificacion = aviso;
}

}  // namespace

float calculo::GetCoeficienteR(const std::string& indicador, const std::string& tipo,
                               const std::string& zona) {
  return Coeficiente(kR1, indicador, tipo, zona);
}

float calculo::GetCoeficienteR2(const std::string& indicador, const std::string& tipo,
                                const std::string& zona) {
  return Coeficiente(kR2, indicador, tipo, zona);
}

float calculo::GetLimiteEscalaC1(const std::string& limite, float r1) {
  return Limite(kLimitesC1, 4, limite, r1, 0.6);
}

float calculo::GetLimiteEscalaC2(const std::string& limite, float r2) {
  return Limite(kLimitesC2, 2, limite, r2, 0.5);
}

void calculo::CalcCalificacionResidencial() {
  StoreDatosACS();
  BaseCalculo b = GetBaseCalculo();
  const DatosGenerales generales = Edif->GetDatosGenerales();
  const Localizacion localizacion = Edif->GetLocalizacion();
  const std::string& tipo = generales.Tipologia;
  const int clase = StrToInt(tipo);
  const std::string& zona = localizacion.ZonaClimatica;

  b.EmisionesTotales = b.EmisionesCalef[0] + b.EmisionesRefrig[0] + b.EmisionesACS[0];
  b.AvisoCalificacion.clear();
  if (const std::string motivo = MotivoSinCalificacion(*Edif, b); !motivo.empty()) {
    SinCalificar(b, motivo);
    SetBaseCalculo(b);
    return;
  }
  if (IndiceZona(zona) < 0) {
    SinCalificar(
        b, "La zona climática \"" + zona +
               "\" no es ninguna de las de la escala de calificación: el edificio queda sin calificar.");
    SetBaseCalculo(b);
    return;
  }
  // Reference set of the kind: heating, cooling and hot water of the first and the second scale.
  const int desde = clase == 0 ? 0 : 3;
  const float hn = DemandasReferencia[desde], kn = DemandasReferencia[desde + 1],
              jn = DemandasReferencia[desde + 2];
  const float he = DemandasReferencia[desde + 6], ke = DemandasReferencia[desde + 7],
              je = DemandasReferencia[desde + 8];
  for (const float ref : {hn, kn, jn, he, ke, je}) {
    if (!std::isnan(ref)) continue;
    SinCalificar(
        b,
        "No hay valores de referencia de la calificación para la provincia del edificio: el edificio "
        "queda sin calificar.");
    SetBaseCalculo(b);
    return;
  }

  const bool islas = FueraPeninsula(localizacion.IndiceProvincia);
  const float n = islas ? 0.38f : 0.32f;
  const float o = islas ? 0.54f : FactorO(zona);
  const float q = islas ? 0.38f : 0.25f;
  const float p = islas ? 0.45f : 0.38f;
  const float s = clase <= 1 ? (100.0f - b.ContribucionSolarMinima) * 0.01f : 1.0f;
  const bool sinRefrigeracion = ZonaSinRefrigeracion(zona);
  const bool segunda = EscalaSieteClases(generales, Modos());

  struct Indicador {
    const char* clave;
    int indice;
    float referencia1, referencia2;
  };
  const Indicador indicadores[6] = {
      {"DemandaCalef", 1, hn, he},
      {"DemandaRefrig", 2, kn, ke},
      {"EmisionesCalef", 3, hn * n, he * o},
      {"EmisionesRefrig", 4, kn * q, ke * q},
      {"EmisionesACS", 5, jn * p, je * p},
      {"EmisionesTotales", 0, hn * n + kn * q + jn * p * 0.01f * (100.0f - b.ContribucionSolarMinima),
       he * o + ke * q + je * p},
  };
  thread_local std::string clave;  // kept: a run allocates no text for it
  for (const Indicador& ind : indicadores) {
    clave = ind.clave;
    if (sinRefrigeracion && (ind.indice == 2 || ind.indice == 4)) {
      for (int f = 0; f < 6; ++f) b.LimiteClase(f, ind.indice) = 0;
      Letra(b, ind.indice) = "( - )";
      continue;
    }
    const float r1 = GetCoeficienteR(clave, tipo, zona);
    const float r2 = GetCoeficienteR2(clave, tipo, zona);
    float limites[4];
    for (int k = 0; k < 4; ++k) limites[k] = GetLimiteEscalaC1(kClavesC1[k], r1) * ind.referencia1;
    const float de = limites[3];  // before the solar factor
    if (ind.indice == 5) {
      for (float& l : limites) l = l * s;
    }
    const float ef = GetLimiteEscalaC2("E-F", r2) * ind.referencia2;
    const float fg = GetLimiteEscalaC2("F-G", r2) * ind.referencia2;
    for (int k = 0; k < 4; ++k) b.LimiteClase(k, ind.indice) = limites[k];
    b.LimiteClase(4, ind.indice) = ef;
    b.LimiteClase(5, ind.indice) = fg;

    const float escala[6] = {limites[0], limites[1], limites[2], limites[3], ef, fg};
    Letra(b, ind.indice) = LetraClase(Valor(b, ind.indice), escala, segunda, de);
  }
  SetBaseCalculo(b);
}

void calculo::SetReferenciaTerciario(const float referencias[6]) {
  std::copy_n(referencias, 6, m_referenciaTerciario);
  m_hayReferenciaTerciario = true;
  m_avisoReferencia.clear();
  m_entradaReferencia.reset();  // values given, not those of a run of this building
}

void calculo::GetIndicadoresTerciario(float indicadores[6]) const {
  std::copy_n(m_indicadoresTerciario, 6, indicadores);
}

namespace {

// The series a reference run reads besides the building: climate (shared), schedules, reference
// demands.
using SerieHoraria = float (calculo::*)[calculo::kNumHoras];
constexpr SerieHoraria kSeriesReferencia[] = {
    &calculo::CargaOcupacion,    &calculo::CargaIluminacion,    &calculo::CargaEquipos,
    &calculo::CargaOcupacionRad, &calculo::CargaIluminacionRad, &calculo::CargaEquiposRad,
    &calculo::Renovaciones,      &calculo::TConsignaCalef,      &calculo::TConsignaRefrig,
    &calculo::QOcupacion,        &calculo::QIluminacion,        &calculo::QEquipos,
};
constexpr std::size_t kNumSeriesReferencia = std::size(kSeriesReferencia);

}  // namespace

bool calculo::ReferenciaVigente() {
  const EntradaReferencia* e = m_entradaReferencia.get();
  if (e == nullptr || e->edificio == nullptr) return false;
  if (!(e->modos == Modos()) || e->tablas[0] != TablaClima || e->tablas[1] != TablaUsos ||
      e->tablas[2] != TablaZonas || e->clima != m_clima || e->datos != &Datos()) {
    return false;
  }
  // Series and demands compared bit for bit.
  for (std::size_t k = 0; k < kNumSeriesReferencia; ++k) {
    if (std::memcmp(this->*kSeriesReferencia[k], e->series.data() + k * kNumHoras, sizeof(float) * kNumHoras) != 0)
      return false;
  }
  if (std::memcmp(DemandasReferencia, e->demandas, sizeof e->demandas) != 0) return false;
  return Edif->MismoContenido(*e->edificio);
}

void calculo::GuardaEntradaReferencia() {
  if (!m_entradaReferencia) m_entradaReferencia = std::make_unique<EntradaReferencia>();
  EntradaReferencia& e = *m_entradaReferencia;
  e.edificio.reset();  // invalid until complete
  e.modos = Modos();
  e.tablas[0] = TablaClima;
  e.tablas[1] = TablaUsos;
  e.tablas[2] = TablaZonas;
  e.clima = m_clima;
  e.datos = &Datos();
  e.series.resize(kNumSeriesReferencia * kNumHoras);
  for (std::size_t k = 0; k < kNumSeriesReferencia; ++k)
    std::copy_n(this->*kSeriesReferencia[k], kNumHoras, e.series.data() + k * kNumHoras);
  std::copy_n(DemandasReferencia, 12, e.demandas);
  auto copia = std::make_unique<Edificio>(*Edif);
  copia->CompletaCopia(*Edif);
  e.edificio = std::move(copia);
}

void calculo::CalcReferenciaTerciario(std::string& aviso) {
  aviso.clear();
  if (m_hayReferenciaTerciario && ReferenciaVigente()) return;  // the last run's values stand
  m_hayReferenciaTerciario = false;
  m_entradaReferencia.reset();
  try {
    auto copia = std::make_unique<Edificio>(*Edif);
    // The object of the previous reference run moves onto the new copy (the copy owns it).
    calculo* referencia = m_edificioReferencia ? m_edificioReferencia->ReleaseCalculo() : nullptr;
    m_edificioReferencia.reset();
    if (referencia == nullptr) {
      referencia = new calculo(copia.get(), &Modos());
    } else {
      referencia->Edif = copia.get();
      copia->SetCalculo(referencia);
    }
    if (!m_registroReferencia) m_registroReferencia = std::make_unique<Registrador>();
    referencia->m_contextoCalculo = m_contextoCalculo;
    referencia->m_contextoCalculo.Compartidos = &Datos();  // its schedule columns are this object's
    referencia->UsaClima(m_clima);
    referencia->TablaClima = TablaClima;
    referencia->TablaUsos = TablaUsos;
    referencia->TablaZonas = TablaZonas;
    // The copy stands where the building stands, whose data this run loaded: its run loads nothing.
    referencia->m_lugarCargado = m_lugarCargado;
    for (const SerieHoraria s : kSeriesReferencia) std::copy_n(this->*s, kNumHoras, referencia->*s);
    std::copy_n(DemandasReferencia, 12, referencia->DemandasReferencia);
    referencia->Run(*m_registroReferencia, "Referencia");
    m_edificioReferencia = std::move(copia);
    GuardaEntradaReferencia();
    std::copy_n(referencia->m_indicadoresTerciario, 6, m_referenciaTerciario);
    m_hayReferenciaTerciario = true;
  } catch (const std::exception& e) {
    aviso = std::string("No se pudo calcular el edificio de referencia: ") + e.what() +
            " El edificio queda sin calificar.";
  }
}

void calculo::CalcCalificacionTerciario() {
  static constexpr float kCotas[6] = {0.40f, 0.65f, 1.00f, 1.30f, 1.60f, 2.00f};
  // The daily hot-water flow and the minimum solar share, which the reports print, as a
  // residential rating stores them.
  StoreDatosACS();
  BaseCalculo b = GetBaseCalculo();
  const bool segunda = EscalaSieteClases(Edif->GetDatosGenerales(), Modos());
  b.EmisionesTotales = b.EmisionesCalef[0] + b.EmisionesRefrig[0] + b.EmisionesACS[0];
  b.AvisoCalificacion.clear();
  for (int i = 0; i < 6; ++i) m_indicadoresTerciario[i] = Valor(b, i);
  if (const std::string motivo = MotivoSinCalificacion(*Edif, b); !motivo.empty()) {
    SinCalificar(b, motivo);
    SetBaseCalculo(b);
    return;
  }
  if (!m_corridaReferencia && !m_hayReferenciaTerciario) {
    SinCalificar(b,
                 !m_avisoReferencia.empty()
                     ? m_avisoReferencia
                     : "No hay edificio de referencia con el que comparar el edificio: queda sin calificar.");
    SetBaseCalculo(b);
    return;
  }
  const float* referencias = m_corridaReferencia ? m_indicadoresTerciario : m_referenciaTerciario;
  for (int i = 0; i < 6; ++i) {
    const float r = referencias[i];
    if (!(r > 0) || !std::isfinite(r)) {
      // Nothing to compare with: the reference building has none of it.
      for (int f = 0; f < 6; ++f) b.LimiteClase(f, i) = 0;
      Letra(b, i) = "( - )";
      continue;
    }
    float limites[6];
    for (int f = 0; f < 6; ++f) limites[f] = kCotas[f] * r;
    for (int f = 0; f < 6; ++f) b.LimiteClase(f, i) = limites[f];
    Letra(b, i) = LetraClase(m_indicadoresTerciario[i], limites, segunda);
  }
  SetBaseCalculo(b);
}

void calculo::CalcSumasMensualesTerciario() {
  BaseCalculo b = GetBaseCalculo();
  float calef[13] = {}, refrig[13] = {}, acs[13] = {};
  float superficie = 0;
  for (int z = 0; z < Edif->GetNumRecintos(); ++z) {
    Recinto* r = Edif->GetRecinto(z);
    float* mesCalef = r->DemandaCalefaccionMes;
    float* mesRefrig = r->DemandaRefrigeracionMes;
    float* mesACS = r->DemandaACSMes;
    for (int m = 0; m <= 12; ++m) mesCalef[m] = mesRefrig[m] = mesACS[m] = 0;
    for (int h = 1; h <= kHorasAnio; ++h) {
      const int m = MesDeHora(h);
      mesCalef[m] += r->DemandaCalefaccion[h];
      mesCalef[0] += r->DemandaCalefaccion[h];
      mesRefrig[m] += r->DemandaRefrigeracion[h];
      mesRefrig[0] += r->DemandaRefrigeracion[h];
      mesACS[m] += r->DemandaACS[h];
      mesACS[0] += r->DemandaACS[h];
    }
    for (int m = 1; m <= 12; ++m) {
      calef[m] += mesCalef[m];
      refrig[m] += mesRefrig[m];
      acs[m] += mesACS[m];
    }
    // A zone without floor area keeps no per-m2 figures; its demand still counts for the building.
    const float a = r->Superficie;
    for (int m = 0; m <= 12; ++m) {
      mesCalef[m] = a > 0 ? mesCalef[m] / a : 0.0f;
      mesRefrig[m] = a > 0 ? mesRefrig[m] / a : 0.0f;
      mesACS[m] = a > 0 ? mesACS[m] / a : 0.0f;
    }
    mesCalef[0] = 0.0f - mesCalef[0];  // the year positive (never -0)
    superficie += a;
  }
  for (int m = 1; m <= 12; ++m) {
    calef[0] += calef[m];
    refrig[0] += refrig[m];
    acs[0] += acs[m];
  }
  for (int m = 0; m <= 12; ++m) {
    b.DemandaCalef[m] = superficie > 0 ? calef[m] / superficie : 0.0f;
    b.DemandaRefrig[m] = superficie > 0 ? refrig[m] / superficie : 0.0f;
    b.DemandaACS[m] = superficie > 0 ? acs[m] / superficie : 0.0f;
  }
  b.DemandaCalef[0] = 0.0f - b.DemandaCalef[0];
  SetBaseCalculo(b);
}
