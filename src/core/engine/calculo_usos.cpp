// Use schedules, hourly load profiles and the internal loads of each zone and hour.
//
// "NuevoUsoControlM.DBF" holds one record per hour of the year with the residential profile and
// twelve tertiary profiles (use level "Baja", "Media", "Alta" by operating period "8 h", "12 h",
// "16 h", "24 h"). The fields a profile needs are read whole the first time it is used and kept:
// the table is data of the program and does not change while it runs.
//
// In every calculation mode but "Tf (aire=paredes)" each gain is split into the share acting in
// the hour (occupancy 0.4, lighting 0.2, equipment 1.0) and a radiant rest delayed by a 48-hour
// weighting whose coefficients sum to 0 once normalised, so a constant schedule gives back its
// value. Hours before the year take the value of hour 1.
//
// An object without a schedule table (built for tests or by callers that fill the series) reads
// nothing: the schedule series QOcupacion, QIluminacion, QEquipos, Renovaciones, TConsignaCalef
// and TConsignaRefrig are taken as they stand.
#include <algorithm>

#include "core/engine/calculo.h"
#include "core/engine/calculo_interno.h"
#include "core/engine/calculo_tablas.h"
#include "core/engine/calculo_usos.h"
#include "core/model/Edificio.h"
#include "core/model/Recinto.h"
#include "core/platform/text/SysUtils.h"

namespace {

// Weighting coefficients of the delayed radiant part by hour lag 0..47, before normalisation.
constexpr float kPonderacionRadiante[48] = {
    -0.663663f, 0.151677f, 0.080885f, 0.054954f, 0.03905f,  0.028683f, 0.021722f, 0.016939f,
    0.013576f,  0.011151f, 0.009356f, 0.00799f,  0.00692f,  0.00606f,  0.005353f, 0.004758f,
    0.004251f,  0.003811f, 0.003426f, 0.003087f, 0.002785f, 0.002515f, 0.002273f, 0.002056f,
    0.001861f,  0.001684f, 0.001525f, 0.001381f, 0.001251f, 0.001133f, 0.001027f, 0.00093f,
    0.000843f,  0.000764f, 0.000692f, 0.000627f, 0.000569f, 0.000515f, 0.000467f, 0.000423f,
    0.000384f,  0.000348f, 0.000315f, 0.000286f, 0.000259f, 0.000235f, 0.000213f, 0.000193f};

// The coefficients less their mean, so that they sum to 0.
struct PonderacionNormalizada {
  float c[48];
  PonderacionNormalizada() {
    float suma = 0;
    for (float v : kPonderacionRadiante) suma += v;
    for (int j = 0; j < 48; ++j) c[j] = kPonderacionRadiante[j] - suma / 48.0f;
  }
};
const PonderacionNormalizada kNormalizada;

// Convective share of occupancy, lighting and equipment in the weighted modes.
constexpr float kFraccionConvectiva[3] = {0.4f, 0.2f, 1.0f};

// Operating periods and the number in their field names.
constexpr const char* kPeriodos[4] = {"8 h", "12 h", "16 h", "24 h"};
constexpr const char* kNumerosPeriodo[4] = {"8", "12", "16", "24"};

// The sum over the lags 1..47 of c'j q[h - j] at hour h, the hours before the year taking q[1],
// each in lag order.
float SumaRetardada(const float* q, int hora) {
  const float* c = kNormalizada.c;
  float s = 0;
  for (int j = 1; j < 48; ++j) s += c[j] * q[std::max(hora - j, 1)];
  return s;
}

}  // namespace

const float* calculo::ColumnasUsos::Perfil::Retardos(int ganancia) const {
  std::vector<float>& r = retardos[ganancia];
  if (r.empty()) {
    r.resize(kHorasAnio + 1);
    const float* q = ganancias[ganancia];
    for (int h = 1; h <= kHorasAnio; ++h) r[h] = SumaRetardada(q, h);
  }
  return r.data();
}

const float* calculo::ColumnasUsos::Columna(const std::string& campo) const {
  for (const Campo& c : columnas) {
    if (c.campo == campo) return c.valores.get();
  }
  return nullptr;
}

const calculo::ColumnasUsos::Perfil& calculo::ColumnasUsos::PerfilDe(DatosCompartidos& datos, TTable* tabla,
                                                                     const std::string& uso,
                                                                     const std::string& control) {
  for (const Perfil& p : perfiles) {
    if (p.uso == uso && p.control == control) return p;
  }
  // Field names of the profile: gains, then controls; empty where the profile reads nothing.
  std::string campos[6];
  if (uso == "Residencial" && control == "Residencial") {
    const char* const residencial[6] = {"QOCUPSR", "QILUR", "QEQR", "NRR", "TCR", "TRR"};
    std::copy_n(residencial, 6, campos);
  } else {
    for (int i = 0; i < 4; ++i) {
      if (control != kPeriodos[i]) continue;
      const std::string n = kNumerosPeriodo[i];
      campos[3] = "NRT" + n;
      campos[4] = "TCT" + n;
      campos[5] = "TRT" + n;
      const char* nivel = uso == "Baja" ? "B" : uso == "Media" ? "M" : uso == "Alta" ? "A" : nullptr;
      if (nivel != nullptr) {
        campos[0] = std::string("QOCUPS") + nivel + "T" + n;
        campos[1] = std::string("QILU") + nivel + "T" + n;
        campos[2] = std::string("QEQ") + nivel + "T" + n;
      } else if (uso == "Residencial") {
        campos[0] = "QOCUPSR";
        campos[1] = "QILUR";
        campos[2] = "QEQR";
      }
    }
  }
  // Take the fields not taken yet, in one request.
  std::vector<std::string> nuevos;
  for (const std::string& campo : campos) {
    if (campo.empty() || Columna(campo) != nullptr ||
        std::find(nuevos.begin(), nuevos.end(), campo) != nuevos.end()) {
      continue;
    }
    nuevos.push_back(campo);
  }
  if (!nuevos.empty()) {
    std::vector<ColumnaHoraria> leidas = datos.Columnas(tabla, nuevos);
    for (size_t i = 0; i < nuevos.size(); ++i) columnas.push_back({nuevos[i], std::move(leidas[i])});
  }
  Perfil p;
  p.uso = uso;
  p.control = control;
  for (int i = 0; i < 3; ++i) {
    p.ganancias[i] = campos[i].empty() ? nullptr : Columna(campos[i]);
    p.controles[i] = campos[i + 3].empty() ? nullptr : Columna(campos[i + 3]);
  }
  perfiles.push_back(std::move(p));
  return perfiles.back();
}

const calculo::ColumnasUsos::Perfil& calculo::ColumnasUsos::PerfilDeZona(int zona, DatosCompartidos& datos,
                                                                         TTable* tabla,
                                                                         const std::string& uso,
                                                                         const std::string& control) {
  const std::size_t i = static_cast<std::size_t>(zona);
  if (i >= porZona.size()) porZona.resize(i + 1, nullptr);
  if (porZona[i] == nullptr) porZona[i] = &PerfilDe(datos, tabla, uso, control);  // deque: stays where it is
  return *porZona[i];
}

void calculo::LoadUsos() {
  if (TablaUsos == nullptr) return;
  // A missing table fails here, when the object is made, also for a building that reads its
  // profiles only when it runs.
  tablas_calculo::AseguraExiste(TablaUsos);
  const int tipo = StrToInt(Edif->GetDatosGenerales().Tipologia);
  if (tipo != 0 && tipo != 1) return;  // tertiary schedules come hour by hour
  if (m_usos == nullptr) m_usos = new ColumnasUsos;
  const ColumnasUsos::Perfil& p = m_usos->PerfilDe(Datos(), TablaUsos, "Residencial", "Residencial");
  float* const destinos[6] = {CargaOcupacion, CargaIluminacion, CargaEquipos,
                              Renovaciones,   TConsignaCalef,   TConsignaRefrig};
  const float* const origen[6] = {p.ganancias[0], p.ganancias[1], p.ganancias[2],
                                  p.controles[0], p.controles[1], p.controles[2]};
  for (int i = 0; i < 6; ++i) std::copy_n(origen[i] + 1, kHorasAnio, destinos[i] + 1);
}

void calculo::ColumnasUsos::Perfil::LeeHora(calculo& c, int hora) const {
  if (ganancias[0] != nullptr) c.QOcupacion[hora] = ganancias[0][hora];
  if (ganancias[1] != nullptr) c.QIluminacion[hora] = ganancias[1][hora];
  if (ganancias[2] != nullptr) c.QEquipos[hora] = ganancias[2][hora];
  if (controles[0] != nullptr) c.Renovaciones[hora] = controles[0][hora];
  if (controles[1] != nullptr) c.TConsignaCalef[hora] = controles[1][hora];
  if (controles[2] != nullptr) c.TConsignaRefrig[hora] = controles[2][hora];
}

void calculo::GetCargasUsoHora(const std::string& uso, const std::string& control, int hora,
                               float& cargaOcupacion, float& cargaIluminacion, float& cargaEquipos,
                               float& cargaOcupacionRad, float& cargaIluminacionRad, float& cargaEquiposRad,
                               float& renovaciones, float& tConsignaCalef, float& tConsignaRefrig, int zona) {
  // The past hours of each gain: the zone's own schedule column when its profile has one (its
  // delayed sums are kept with the profile), else the object's series, which hold the hours of
  // whichever zone was worked out last.
  const ColumnasUsos::Perfil* perfil = nullptr;
  if (TablaUsos != nullptr) {
    if (m_usos == nullptr) m_usos = new ColumnasUsos;
    const bool enRun = m_cacheActiva && zona >= 0;
    perfil = enRun ? m_usos->PerfilGuardado(zona) : nullptr;
    if (perfil == nullptr) {
      perfil = enRun ? &m_usos->PerfilDeZona(zona, Datos(), TablaUsos, uso, control)
                     : &m_usos->PerfilDe(Datos(), TablaUsos, uso, control);
    }
    perfil->LeeHora(*this, hora);
  }
  renovaciones = Renovaciones[hora];
  tConsignaCalef = TConsignaCalef[hora];
  tConsignaRefrig = TConsignaRefrig[hora];

  const float qo = QOcupacion[hora], ql = QIluminacion[hora], qe = QEquipos[hora];
  if (ModoTrabajoCalculo(Modos()) == 0) {
    cargaOcupacion = qo;
    cargaIluminacion = ql;
    cargaEquipos = qe;
    cargaOcupacionRad = cargaIluminacionRad = cargaEquiposRad = 0;
    return;
  }
  // Delayed part: (1 + c'0) Q[h] + the sum over the lags 1..47 of c'j Q[h - j].
  const float* const q[3] = {QOcupacion, QIluminacion, QEquipos};
  const float actual[3] = {qo, ql, qe};
  float* const ganancia[3] = {&cargaOcupacion, &cargaIluminacion, &cargaEquipos};
  float* const radiante[3] = {&cargaOcupacionRad, &cargaIluminacionRad, &cargaEquiposRad};
  const float c0 = kNormalizada.c[0];
  for (int i = 0; i < 3; ++i) {
    const bool columna = perfil != nullptr && perfil->ganancias[i] != nullptr;
    const float suma = columna ? perfil->Retardos(i)[hora] : SumaRetardada(q[i], hora);
    const float f = kFraccionConvectiva[i];
    const float retardada = (1.0f + c0) * actual[i] + suma;
    *ganancia[i] = f * actual[i];
    *radiante[i] = (1.0f - f) * retardada;
  }
}

void calculo::CalcCargasInternasHora(int tipo, int zona, int hora) {
  static const std::string kResidencial = "Residencial";
  // Within a run, in the mode without delayed gains, once the zone's profile is known: the same
  // values as below, straight from its columns into the series.
  const ColumnasUsos::Perfil* perfil =
      m_cacheActiva && m_usos != nullptr && TablaUsos != nullptr && m_contexto.modo == 0 && zona >= 0
          ? m_usos->PerfilGuardado(zona)
          : nullptr;
  if (perfil != nullptr) {
    perfil->LeeHora(*this, hora);
    CargaOcupacion[hora] = QOcupacion[hora];
    CargaIluminacion[hora] = tipo == 2
                                 ? m_cache[zona].recinto->CargaIluminacion * (QIluminacion[hora] * 0.01f)
                                 : QIluminacion[hora];
    CargaEquipos[hora] = QEquipos[hora];
    // 0 W of delayed gains; a tertiary zone's lighting share is a percentage of its load, 0 too.
    CargaOcupacionRad[hora] = 0;
    CargaIluminacionRad[hora] = tipo == 2 ? m_cache[zona].recinto->CargaIluminacion * (0.0f * 0.01f) : 0.0f;
    CargaEquiposRad[hora] = 0;
    return;
  }
  float r[9] = {};
  if (tipo == 2) {
    const Recinto* recinto = ZonaDeRun(zona);
    GetCargasUsoHora(recinto->Uso, recinto->Control, hora, r[0], r[1], r[2], r[3], r[4], r[5], r[6], r[7],
                     r[8], zona);
    // Lighting comes as a percentage of the zone's installed load.
    r[1] = recinto->CargaIluminacion * (r[1] * 0.01f);
    r[4] = recinto->CargaIluminacion * (r[4] * 0.01f);
  } else {
    GetCargasUsoHora(kResidencial, kResidencial, hora, r[0], r[1], r[2], r[3], r[4], r[5], r[6], r[7], r[8],
                     zona);
  }
  CargaOcupacion[hora] = r[0];
  CargaIluminacion[hora] = r[1];
  CargaEquipos[hora] = r[2];
  CargaOcupacionRad[hora] = r[3];
  CargaIluminacionRad[hora] = r[4];
  CargaEquiposRad[hora] = r[5];
  Renovaciones[hora] = r[6];
  TConsignaCalef[hora] = r[7];
  TConsignaRefrig[hora] = r[8];
}
