// The improvement study's driver, its recompute of cases without a run and its captions.
#include "core/study/EstudioMejoras.h"

#include <chrono>
#include <cstddef>
#include <exception>
#include <string>
#include <utility>

#include "core/engine/Calificable.h"
#include "core/engine/EscalaClases.h"
#include "core/engine/calculo.h"
#include "core/model/Edificio.h"
#include "core/platform/text/Fnv.h"
#include "core/platform/text/SysUtils.h"
#include "core/project/EscritorProyecto.h"
#include "core/study/CatalogoEstudio.h"

namespace estudio {

BaseCalculo MotorCalculo::GetBaseCalculo() { return c_.GetBaseCalculo(); }
void MotorCalculo::SetBaseCalculo(const BaseCalculo& base) { c_.SetBaseCalculo(base); }
void MotorCalculo::Run(const std::string& modo) { c_.Run(registro_, modo); }
float MotorCalculo::CalcEnergiaPrimaria(const std::string& combustible, float energiaFinal) {
  return c_.CalcEnergiaPrimaria(combustible, energiaFinal);
}
float MotorCalculo::CalcEmisionesCO2(const std::string& combustible, float energiaFinal) {
  return c_.CalcEmisionesCO2(combustible, energiaFinal);
}
bool MotorCalculo::SieteClases() { return EscalaSieteClases(c_.Edif->GetDatosGenerales(), c_.Modos()); }

void ResetSistemasBase(MotorEstudio& motor) {
  BaseCalculo base = motor.GetBaseCalculo();
  // The pointers point into the local copy, so the zeros reach the calculation only through
  // SetBaseCalculo below.
  for (float* f : FactoresDe(base)) *f = 0;
  base.SistemaACS = base.SistemaCalef = base.SistemaRefrig = "Normales";
  base.CombustibleACS = "GasNatural";
  base.CombustibleCalef = "GasNatural";
  base.CombustibleRefrig = "Electricidad";
  base.RendimientoACS = base.RendimientoCalef = base.RendimientoRefrig = 0;
  motor.SetBaseCalculo(base);
}

std::string TextoTiempoRestante(const std::string& modo, float restantes, float segundos) {
  const float total = segundos * restantes;
  // The truncating cast keeps whole minutes: 10 runs of 6.5 s give a total of 65, so minutos is 1
  // and resto is 5, shown as "Quedan: 1 minutos 5 segundos".
  const int minutos = static_cast<int>(total / 60);
  const float resto = total - static_cast<float>(minutos) * 60;
  const std::string fin =
      modo == "TodoTodo" ? " segundos (Se están realizando 280 simulaciones)" : " segundos";
  const std::string textoSegundos = FloatToStrF(resto, ffFixed, 15, 0);
  // Testing total rather than minutos matters only below a minute, where the caption drops the
  // minutes part.
  if (total >= 60) return "Quedan: " + IntToStr(minutos) + " minutos " + textoSegundos + fin;
  return "Quedan: " + textoSegundos + fin;
}

std::string LetraRecalculada(float emisiones, const BaseCalculo& base, bool sieteClases) {
  float limites[6];
  // The six boundaries separate up to seven letters; LimiteClase(k, 0) gives the total-emissions
  // limits that the run left in the summary.
  for (int k = 0; k < 6; ++k) limites[k] = base.LimiteClase(k, 0);
  return LetraClase(emisiones, limites, sieteClases);
}

void CopiaValoresBase(const BaseCalculo& base, EstudioModificaciones& registro) {
  // The Mensual rows are laid out per service from kRefrig to kACS, starting at row 0 for CO2, row
  // 3 for primary energy, row 6 for final energy and row 32 for demand. For example, heating (s =
  // 1) takes its demand from row 33, and element [0] of each row is its year value.
  for (int s = kRefrig; s <= kACS; ++s) {
    registro.Resumen[IndiceDemandaBase(s)] = base.Mensual(32 + s)[0];
    registro.Resumen[IndiceFinalBase(s)] = base.Mensual(6 + s)[0];
    registro.Resumen[IndicePrimariaBase(s)] = base.Mensual(3 + s)[0];
    registro.Resumen[IndiceEmisionesBase(s)] = base.Mensual(0 + s)[0];
    registro.Resumen[IndiceDemandaTemporadaBase(s)] = calculo::DemandaTemporada(base, s);
  }
}

void GuardaCasoCalculado(int caso, const BaseCalculo& base, EstudioModificaciones& registro) {
  // For example, suma(6) adds rows 6, 7 and 8, the final energy of cooling, heating and hot water.
  auto suma = [&base](int primera) {
    return base.Mensual(primera)[0] + base.Mensual(primera + 1)[0] + base.Mensual(primera + 2)[0];
  };
  registro.Valores1[caso] = suma(32);
  registro.Valores2[caso] = suma(6);
  registro.Valores3[caso] = suma(3);
  // CO2 comes from the summary's own total field, not from a per-service sum as the other three
  // values do.
  registro.Valores4[caso] = base.EmisionesTotales;
  registro.Textos1[caso] = base.LetraEmisionesTotales;
}

namespace {

// FNV-1a over the bytes of a value.
std::uint64_t Mezcla(std::uint64_t h, const void* datos, std::size_t n) {
  // Seeding with h chains the digest, so every call after the first continues the previous state.
  return Fnv1a(std::string_view(static_cast<const char*>(datos), n), h);
}

// The order matches the Bloque enumerators, so static_cast<int>(b) indexes Huellas directly.
constexpr Bloque kPartes[EstudioModificaciones::kNumPartes] = {
    Bloque::Base,    Bloque::Demanda,    Bloque::CombDemanda, Bloque::CombDemandaSistema,
    Bloque::Sistema, Bloque::CombSistema};

// Marks the parts the mode runs with `huella` (0: of no building).
void MarcaPartes(EstudioModificaciones& r, const std::string& modo, std::uint64_t huella) {
  for (Bloque b : kPartes)
    if (ModoIncluye(modo, b)) r.Huellas[static_cast<int>(b)] = huella;
}

}  // namespace

std::uint64_t HuellaEstudio(const Edificio& edificio) {
  std::string texto;
  try {
    // One date for every digest: the project's date is no figure of the study.
    texto = EscribeProyecto(edificio, TDate{2000, 1, 1});
  } catch (const std::exception&) {
    texto.clear();  // a building the file cannot hold (no zone) is studied by nobody
  }
  // The work modes are mixed in only when the building has a calculation object; without one, the
  // digest covers the text alone.
  std::uint64_t h = Mezcla(kFnvStart, texto.data(), texto.size());
  if (const calculo* c = edificio.GetCalculo()) {
    const ModosTrabajo& m = c->Modos();
    // The arrays are hashed as raw bytes, so reordering or extending these lists changes every
    // digest and leaves every stored part out of date.
    const int selectores[] = {m.RTipoCalculos, m.RGTipoEdificioRT, m.RGHE1,
                              m.RGModoTrabajo, m.RGVision,         m.RGPenalizacion};
    const unsigned char banderas[] = {m.EsResidencial,        m.EsTerciario,         m.ModoOficial,
                                      m.ModoRehabilitacion,   m.ModoExistentes,      m.ModoBateriaNuevo,
                                      m.ModoBateriaExistente, m.ModoHE1Simplificado, m.ModoHE1General,
                                      m.ModoSoloHE1};
    h = Mezcla(h, selectores, sizeof selectores);
    h = Mezcla(h, banderas, sizeof banderas);
  }
  // 0 means "of no building" in MarcaPartes, so a hash that comes out as 0 is moved to 1.
  return h != 0 ? h : 1;
}

bool EstudioAlDia(const Edificio& edificio, const EstudioModificaciones& registro) {
  const std::uint64_t huella = HuellaEstudio(edificio);
  // A single stale or zeroed part is enough to report the record out of date.
  for (std::uint64_t marca : registro.Huellas)
    if (marca != huella) return false;
  return true;
}

bool CasoDeCorrida(const EstudioModificaciones& registro, int caso, const BaseCalculo& base) {
  // A fresh record is filled for entry caso only, then compared with exact float and text
  // equality, so a value that is recomputed differently counts as not coming from this run.
  EstudioModificaciones corrida;
  GuardaCasoCalculado(caso, base, corrida);
  return registro.Valores1[caso] == corrida.Valores1[caso] &&
         registro.Valores2[caso] == corrida.Valores2[caso] &&
         registro.Valores3[caso] == corrida.Valores3[caso] &&
         registro.Valores4[caso] == corrida.Valores4[caso] && registro.Textos1[caso] == corrida.Textos1[caso];
}

void RecalculaCaso(int caso, const BaseCalculo& base, EstudioModificaciones& registro, MotorEstudio& motor) {
  struct Triple {
    const std::string& Sistema;
    const std::string& Combustible;
    float Rendimiento;
  };
  // The array is indexed by Servicio (kRefrig 0, kCalef 1, kACS 2), so this order must match. The
  // references point into base and are used only during this call.
  const Triple triples[3] = {{base.SistemaRefrig, base.CombustibleRefrig, base.RendimientoRefrig},
                             {base.SistemaCalef, base.CombustibleCalef, base.RendimientoCalef},
                             {base.SistemaACS, base.CombustibleACS, base.RendimientoACS}};
  const float* r = registro.Resumen;
  float final[3], primaria[3], emisiones[3];
  for (int s = kRefrig; s <= kACS; ++s) {
    const Triple& t = triples[s];
    // A replaced service with an efficiency of 0 or less keeps its base values, which avoids a
    // division by zero. For example, a seasonal demand of 3000 with a heat pump at 3.0 gives a
    // final energy of 1000, and that figure's primary energy and CO2 come from the pump's fuel.
    if (t.Sistema == "CasoConcreto" && t.Rendimiento > 0) {
      final[s] = r[IndiceDemandaTemporadaBase(s)] / t.Rendimiento;
      primaria[s] = motor.CalcEnergiaPrimaria(t.Combustible, final[s]);
      emisiones[s] = motor.CalcEmisionesCO2(t.Combustible, final[s]);
    } else {
      final[s] = r[IndiceFinalBase(s)];
      primaria[s] = r[IndicePrimariaBase(s)];
      emisiones[s] = r[IndiceEmisionesBase(s)];
    }
  }
  // A generator change leaves demand as it was, so the case shows the year's base demand rather
  // than the seasonal demand used above.
  registro.Valores1[caso] =
      r[IndiceDemandaBase(kRefrig)] + r[IndiceDemandaBase(kCalef)] + r[IndiceDemandaBase(kACS)];
  registro.Valores2[caso] = final[kRefrig] + final[kCalef] + final[kACS];
  registro.Valores3[caso] = primaria[kRefrig] + primaria[kCalef] + primaria[kACS];
  registro.Valores4[caso] = emisiones[kRefrig] + emisiones[kCalef] + emisiones[kACS];
  // The scale is asked for each case, so these letters follow the same scale as the letters of the
  // runs.
  registro.Textos1[caso] = LetraRecalculada(registro.Valores4[caso], base, motor.SieteClases());
}

namespace {

double RelojMonotono() {
  using namespace std::chrono;
  // The steady clock's epoch is arbitrary; only differences between readings carry meaning.
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

const char* TextoTipo(TipoCaso tipo) {
  switch (tipo) {
    case TipoCaso::Todo:
      return "Todo";
    case TipoCaso::DesdeBucle:
      return "TodoDesdeBucle";
    case TipoCaso::SoloConsumos:
      break;
  }
  // SoloConsumos text is never passed to Run, because Caso does no run for that kind.
  return "SoloConsumos";
}

// The running study: its working record, the case summary and the progress shown.
class Estudio {
 public:
  Estudio(Edificio& edificio, MotorEstudio& motor, const std::string& modo, const OpcionesEstudio& opciones)
      : edificio_(edificio), motor_(motor), modo_(modo), opciones_(opciones) {
    // Without an injected clock, the steady clock is used, so the first case's duration is
    // measured either way.
    reloj_ = opciones.Reloj ? opciones.Reloj : RelojMonotono;
  }

  ResultadoEstudio Run();

 private:
  void Caso(int i);
  void Avisa(const Aviso& aviso);
  void Gauge(int valor);
  void Muestra() {
    if (opciones_.Progreso) opciones_.Progreso(avance_);
  }
  // Leaves the building as case 286 would: no measure, its own services, calculated.
  std::string Restaura();

  Edificio& edificio_;
  MotorEstudio& motor_;
  const std::string modo_;
  const OpcionesEstudio& opciones_;
  std::function<double()> reloj_;
  // The working copy of the building's record, written back to the building at every group head
  // and once more when the study completes.
  EstudioModificaciones trabajo_;
  // The summary of the case in progress; it carries over to the next case, so a skipped case
  // stores it again unchanged.
  BaseCalculo caso_;
  AvanceEstudio avance_;
  ResultadoEstudio resultado_;
  // Clock reading at the start of Run; the duration of case 1 is measured from it.
  double inicio_ = 0;
};

void Estudio::Gauge(int valor) {
  if (valor < 0) return;
  avance_.Gauge = valor;
  Muestra();
}

void Estudio::Avisa(const Aviso& aviso) {
  if (aviso.Gauge >= 0) avance_.Gauge = aviso.Gauge;
  if (aviso.Restantes > 0) {
    avance_.Texto =
        TextoTiempoRestante(modo_, static_cast<float>(aviso.Restantes), resultado_.SegundosPorCaso);
  }
  // Progress is reported at most once per notice, and only when the notice set something.
  if (aviso.Gauge >= 0 || aviso.Restantes > 0) Muestra();
}

void Estudio::Caso(int i) {
  const FilaEstudio& fila = FilaCatalogo(i);
  const bool corre = ModoIncluye(modo_, fila.Grupo);
  if (corre) {
    // Clears the factors and services the previous case left in the summary, so every case starts
    // from the building without measures.
    ResetSistemasBase(motor_);
    caso_ = motor_.GetBaseCalculo();
    if (fila.Cabeza) {
      // The group's envelope (none for the system blocks) with the building's own services.
      const std::array<float*, kNumFactores> factores = FactoresDe(caso_);
      for (int k = 0; k < kNumFactores; ++k) *factores[k] = fila.Factores[k];
      // The head runs before AplicaCaso, so its Resumen values describe the group's envelope with
      // the building's own services, which later cases of the group replace.
      motor_.SetBaseCalculo(caso_);
      motor_.Run("Todo");
      ++resultado_.Calculos;
      caso_ = motor_.GetBaseCalculo();
      CopiaValoresBase(caso_, trabajo_);
      // Written back here so the building already holds the group's base values if the study stops
      // later.
      edificio_.SetEstudioModificaciones(trabajo_);
    }
    AplicaCaso(fila, caso_);
    const bool propio = modo_ != "TodoTodo";
    Avisa(propio ? fila.AvisoPropio : fila.AvisoTodoTodo);
    Gauge(fila.GaugeFinal);
  }
  // A skipped case stores the summary as the previous case left it.
  motor_.SetBaseCalculo(caso_);
  // A SoloConsumos case never runs the calculation; its figures come from the group head's
  // Resumen.
  if (corre && fila.Tipo != TipoCaso::SoloConsumos) {
    motor_.Run(TextoTipo(fila.Tipo));
    ++resultado_.Calculos;
    caso_ = motor_.GetBaseCalculo();
    GuardaCasoCalculado(i, caso_, trabajo_);
  } else if (corre) {
    RecalculaCaso(i, caso_, trabajo_, motor_);
  }
  // Case 1 runs in every mode, so this is set whenever case 1 completes. The measured span
  // includes the record load before it, and it sets the seconds per run used by every later
  // caption.
  if (i == kPrimerCaso) resultado_.SegundosPorCaso = static_cast<float>(reloj_() - inicio_);
}

// Errors are turned into text that is appended to the main message, so a failed restore never
// replaces the reason the study ended.
std::string Estudio::Restaura() {
  try {
    ResetSistemasBase(motor_);
    motor_.Run("Todo");
    return "";
  } catch (const std::exception& e) {
    return std::string(" Tampoco se ha podido recalcular el edificio sin medidas: ") + e.what();
  } catch (...) {
    return " Tampoco se ha podido recalcular el edificio sin medidas.";
  }
}

ResultadoEstudio Estudio::Run() {
  // The digest is taken before any case runs; since the cases change only the summary, it still
  // describes the building when the parts are marked at the end.
  const std::uint64_t huella = HuellaEstudio(edificio_);
  inicio_ = reloj_();
  // Starting from the building's record keeps the entries of skipped cases and the marks of parts
  // this mode does not run.
  trabajo_ = edificio_.GetEstudioModificaciones();
  // The parts this mode rewrites are of no building until it completes.
  MarcaPartes(trabajo_, modo_, 0);
  caso_ = motor_.GetBaseCalculo();
  // Declared outside the loop so the catch handlers can name the failing case.
  int i = kPrimerCaso;
  try {
    for (; i <= kUltimoCaso; ++i) {
      resultado_.UltimoCaso = i;
      Caso(i);
      // No stop is asked after case 286, so a study whose last case finishes ends as Completo.
      if (i < kUltimoCaso && opciones_.Parar && opciones_.Parar()) {
        resultado_.Fin = FinEstudio::Parado;
        resultado_.Mensaje = "El análisis de mejoras se ha detenido tras el caso " + IntToStr(i) +
                             "; el edificio queda sin ninguna medida aplicada." + Restaura();
        return resultado_;
      }
    }
  } catch (const std::exception& e) {
    resultado_.Fin = FinEstudio::Error;
    resultado_.Mensaje = "El análisis de mejoras no ha podido calcular el caso " + IntToStr(i) + ": " +
                         e.what() + ". El edificio queda sin ninguna medida aplicada." + Restaura();
    return resultado_;
  } catch (...) {
    resultado_.Fin = FinEstudio::Error;
    resultado_.Mensaje = "El análisis de mejoras no ha podido calcular el caso " + IntToStr(i) +
                         ". El edificio queda sin ninguna medida aplicada." + Restaura();
    return resultado_;
  }
  // Only a full pass reaches this point, so only a completed study marks its parts with the digest
  // and makes the final write-back.
  MarcaPartes(trabajo_, modo_, huella);
  edificio_.SetEstudioModificaciones(trabajo_);
  return resultado_;
}

}  // namespace

ResultadoEstudio RunEstudioMejoras(Edificio& edificio, MotorEstudio& motor, const std::string& modo,
                                   const OpcionesEstudio& opciones) {
  // The rating check comes before Estudio is built, so a refusal never reads the record, writes it
  // or runs the motor.
  if (std::string motivo = MotivoSinCalificacion(edificio); !motivo.empty()) {
    ResultadoEstudio sinEstudio;
    sinEstudio.Fin = FinEstudio::Error;
    sinEstudio.Mensaje = std::move(motivo);
    return sinEstudio;
  }
  return Estudio(edificio, motor, modo, opciones).Run();
}

}  // namespace estudio
