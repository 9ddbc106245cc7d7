// Lookups over the improvement study's catalogue; the rows are in CatalogoEstudioFilas.cpp.
#include "core/study/CatalogoEstudio.h"

namespace estudio {

// Maps each catalogue block to the study-mode text that runs it, decides whether a mode runs a
// block, and copies a row's twelve factors and replaced service triples into a calculation
// summary. FactoresDe fixes the factor order once, so AplicaCaso and the driver both write a row's
// Factores array by index through the same pointers. Those pointers point into the summary passed
// in and stay valid only while it lives.
const char* ModoDeBloque(Bloque bloque) {
  switch (bloque) {
    case Bloque::Demanda:
      return "TodoDemanda";
    case Bloque::CombDemanda:
      return "CombDemanda";
    case Bloque::CombDemandaSistema:
      return "CombDemandaSistema";
    case Bloque::Sistema:
      return "TodoSistema";
    case Bloque::CombSistema:
      return "CombSistema";
    case Bloque::Base:
      break;
  }
  return "";
}

bool ModoIncluye(const std::string& modo, Bloque bloque) {
  // Base cases run under any mode text, even one that names no block.
  if (bloque == Bloque::Base) return true;
  // Any other text matches no block name, so an unknown mode runs only the Base cases.
  return modo == "TodoTodo" || modo == ModoDeBloque(bloque);
}

std::array<float*, kNumFactores> FactoresDe(BaseCalculo& b) {
  return {&b.RAdicionalCubiertas,   &b.RAdicionalMuros,      &b.RAdicionalSuelos,
          &b.UVidrioMejora,         &b.UMarcoMejora,         &b.ModoPuentesMejora,
          &b.MultiplicadorFSMejora, &b.PermeabilidadMejora,  &b.GVidrioMejora,
          &b.ReduccionHuecosMejora, &b.ReduccionMurosMejora, &b.RecuperacionCalorMejora};
}

void AplicaCaso(const FilaEstudio& fila, BaseCalculo& base) {
  const std::array<float*, kNumFactores> factores = FactoresDe(base);
  // Every factor is overwritten, zeros included, so a row without measures clears what the summary
  // held.
  for (int k = 0; k < kNumFactores; ++k) *factores[k] = fila.Factores[k];
  auto servicio = [](const ServicioCaso& s, std::string& sistema, std::string& combustible,
                     float& rendimiento) {
    // With no fuel, all three fields stay as the caller's reset left them.
    if (s.Propio()) return;
    sistema = "CasoConcreto";
    combustible = s.Combustible;
    rendimiento = s.Rendimiento;
  };
  servicio(fila.ACS, base.SistemaACS, base.CombustibleACS, base.RendimientoACS);
  servicio(fila.Calef, base.SistemaCalef, base.CombustibleCalef, base.RendimientoCalef);
  servicio(fila.Refrig, base.SistemaRefrig, base.CombustibleRefrig, base.RendimientoRefrig);
}

}  // namespace estudio
