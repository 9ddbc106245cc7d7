// The catalogue of the improvement study: 286 cases, one row each.
//
// Case 1 and case 286 are the building as described. Cases 2-95 change the envelope through the
// twelve measure factors of the calculation summary and are simulated again; cases 96-285 replace
// generators (96-163 and 252-285 on top of an envelope combination) and are worked out from the
// demand of one simulation per group, the group head, without simulating each case.
//
// A row says what the driver (EstudioMejoras.h) does with its case: the run kind, whether the
// case heads a group, the twelve factors in the order of BaseCalculo, the three service triples,
// and what the progress gauge and the remaining-time caption show. The rows themselves are in
// CatalogoEstudioFilas.cpp.
#pragma once

#include <array>
#include <string>

#include "core/model/BaseCalculo.h"

namespace estudio {

inline constexpr int kPrimerCaso = 1;
inline constexpr int kUltimoCaso = 286;
inline constexpr int kNumFactores = 12;

// How a case is evaluated.
enum class TipoCaso {
  Todo,          // "Todo": a full run with the building's own services (cases 1 and 286)
  DesdeBucle,    // "TodoDesdeBucle": a full run with the case's measure factors
  SoloConsumos,  // no run: final energy, primary energy and CO2 from the group head's values
};

// The part of the study a case belongs to; each is run by its own study mode and by "TodoTodo".
enum class Bloque {
  Base,                // cases 1 and 286, run in every mode
  Demanda,             // 2-59, "TodoDemanda"
  CombDemanda,         // 60-95, "CombDemanda"
  CombDemandaSistema,  // 96-163 and 252-285, "CombDemandaSistema"
  Sistema,             // 164-198, "TodoSistema"
  CombSistema,         // 199-251, "CombSistema"
};

// A generator that replaces the building's own for one service; no fuel (nullptr) keeps the
// building's own ("Normales").
struct ServicioCaso {
  const char* Combustible = nullptr;
  float Rendimiento = 0;  // seasonal efficiency as a fraction, COP of a heat pump, EER of a cooler
  bool Propio() const { return Combustible == nullptr; }
};

// What the progress shows once a case is set up (a group head: after its run): the gauge value
// (-1 leaves the gauge alone) and the runs still to come for the caption (0: no caption).
struct Aviso {
  int Gauge = -1;
  int Restantes = 0;
};

struct FilaEstudio {
  int Caso = 0;
  TipoCaso Tipo = TipoCaso::Todo;
  Bloque Grupo = Bloque::Base;
  // A group head runs "Todo" on its envelope factors before it is worked out; the run's values
  // per service become the base of the following cases of its group.
  bool Cabeza = false;
  // RAdicionalCubiertas, RAdicionalMuros, RAdicionalSuelos, UVidrioMejora, UMarcoMejora,
  // ModoPuentesMejora, MultiplicadorFSMejora, PermeabilidadMejora, GVidrioMejora,
  // ReduccionHuecosMejora, ReduccionMurosMejora, RecuperacionCalorMejora.
  float Factores[kNumFactores] = {};
  ServicioCaso ACS, Calef, Refrig;
  Aviso AvisoPropio;    // in the block's own study mode
  Aviso AvisoTodoTodo;  // in "TodoTodo"
  int GaugeFinal = -1;  // gauge value once the case is set up, after the notice (-1: none)
};

// Row of case `caso` (1..286); throws std::out_of_range for another number.
const FilaEstudio& FilaCatalogo(int caso);

// The study mode text of a block ("" for Base).
const char* ModoDeBloque(Bloque bloque);
// Whether the study mode `modo` runs the cases of `bloque`.
bool ModoIncluye(const std::string& modo, Bloque bloque);

// The twelve factors of a summary, in the order of FilaEstudio::Factores.
std::array<float*, kNumFactores> FactoresDe(BaseCalculo& base);
// Writes the row's factors and service triples into a summary ("CasoConcreto" for a replaced
// service, the summary's own triple otherwise).
void AplicaCaso(const FilaEstudio& fila, BaseCalculo& base);

}  // namespace estudio
