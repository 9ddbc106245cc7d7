// Monthly rows, class limits and slot U-values of the run summary by number.
#include "BaseCalculo.h"

#include <stdexcept>
#include <string>

namespace {

using Fila = float[13];

// Pointers to the monthly member arrays. The position of each entry is its row number in Mensual,
// so 0 is EmisionesRefrig and 34 is DemandaACS. The entry count must stay equal to
// kNumFilasMensuales, because that constant is what Comprueba checks row numbers against.
constexpr Fila BaseCalculo::*kFilasMensuales[BaseCalculo::kNumFilasMensuales] = {
    &BaseCalculo::EmisionesRefrig,
    &BaseCalculo::EmisionesCalef,
    &BaseCalculo::EmisionesACS,
    &BaseCalculo::PrimariaRefrig,
    &BaseCalculo::PrimariaCalef,
    &BaseCalculo::PrimariaACS,
    &BaseCalculo::FinalRefrig,
    &BaseCalculo::FinalCalef,
    &BaseCalculo::FinalACS,
    &BaseCalculo::FinalElectricidadRefrig,
    &BaseCalculo::FinalElectricidadCalef,
    &BaseCalculo::FinalElectricidadACS,
    &BaseCalculo::FinalGasNaturalRefrig,
    &BaseCalculo::FinalGasNaturalCalef,
    &BaseCalculo::FinalGasNaturalACS,
    &BaseCalculo::FinalGasoleoRefrig,
    &BaseCalculo::FinalGasoleoCalef,
    &BaseCalculo::FinalGasoleoACS,
    &BaseCalculo::FinalFuelOilRefrig,
    &BaseCalculo::FinalFuelOilCalef,
    &BaseCalculo::FinalFuelOilACS,
    &BaseCalculo::FinalGLPRefrig,
    &BaseCalculo::FinalGLPCalef,
    &BaseCalculo::FinalGLPACS,
    &BaseCalculo::FinalCarbonRefrig,
    &BaseCalculo::FinalCarbonCalef,
    &BaseCalculo::FinalCarbonACS,
    &BaseCalculo::FinalBiomasaRefrig,
    &BaseCalculo::FinalBiomasaCalef,
    &BaseCalculo::FinalBiomasaACS,
    &BaseCalculo::FinalCalefDefecto,
    &BaseCalculo::FinalRefrigDefecto,
    &BaseCalculo::DemandaRefrig,
    &BaseCalculo::DemandaCalef,
    &BaseCalculo::DemandaACS,
};

// Pointers to the six limit arrays, indexed by boundary: 0 is LimiteAB and 5 is LimiteFG. Each
// array is then indexed by indicator.
constexpr float (BaseCalculo::*kLimites[6])[6] = {
    &BaseCalculo::LimiteAB, &BaseCalculo::LimiteBC, &BaseCalculo::LimiteCD,
    &BaseCalculo::LimiteDE, &BaseCalculo::LimiteEF, &BaseCalculo::LimiteFG,
};

// By element slot index, in the order of the slot codes "MuroExt1" .. "SueloInt2".
constexpr float BaseCalculo::*kUSlot[46] = {
    &BaseCalculo::UMuroExt1,   &BaseCalculo::UMuroExt2,   &BaseCalculo::UMuroExt3,
    &BaseCalculo::UMuroExt4,   &BaseCalculo::UMuroExt5,   &BaseCalculo::UMuroTerr1,
    &BaseCalculo::UMuroTerr2,  &BaseCalculo::UMuroOtro1,  &BaseCalculo::UMuroOtro5,
    &BaseCalculo::UMuroOtro2,  &BaseCalculo::UMuroOtro6,  &BaseCalculo::UMuroOtro3,
    &BaseCalculo::UMuroExt6,   &BaseCalculo::UMuroOtro7,  &BaseCalculo::UMuroExt7,
    &BaseCalculo::UTechoExt1,  &BaseCalculo::UTechoExt2,  &BaseCalculo::UTechoExt3,
    &BaseCalculo::UTechoInc1,  &BaseCalculo::UTechoInc2,  &BaseCalculo::UTechoInc3,
    &BaseCalculo::UTechoTerr1, &BaseCalculo::UTechoTerr2, &BaseCalculo::UTechoOtro1,
    &BaseCalculo::UTechoOtro2, &BaseCalculo::UTechoInt1,  &BaseCalculo::UTechoInt2,
    &BaseCalculo::UTechoVent1, &BaseCalculo::UTechoVent2, &BaseCalculo::UTechoVent3,
    &BaseCalculo::UTechoVent4, &BaseCalculo::USueloTerr1, &BaseCalculo::USueloTerr2,
    &BaseCalculo::USueloTerr3, &BaseCalculo::USueloExt1,  &BaseCalculo::USueloExt2,
    &BaseCalculo::USueloVent1, &BaseCalculo::UMuroExt8,   &BaseCalculo::USueloVent3,
    &BaseCalculo::UMuroExt9,   &BaseCalculo::USueloOtro1, &BaseCalculo::USueloOtro3,
    &BaseCalculo::USueloOtro2, &BaseCalculo::USueloOtro4, &BaseCalculo::USueloInt1,
    &BaseCalculo::USueloInt2,
};

// Returns `i` unchanged, so a call can sit inline as an array index. Outside 0..n-1 it throws with
// the label and the number, so Mensual(35) throws "Fila mensual 35".
int Comprueba(int i, int n, const char* que) {
  if (i < 0 || i >= n) throw std::out_of_range(std::string(que) + " " + std::to_string(i));
  return i;
}

}  // namespace

// `this->*` picks the member array, which decays to a pointer to its element 0, the year. For
// example, Mensual(33)[1] is DemandaCalef for January.
float* BaseCalculo::Mensual(int fila) {
  return this->*kFilasMensuales[Comprueba(fila, kNumFilasMensuales, "Fila mensual")];
}

// Uses the same table as the writable overload, so both give the same row for the same number.
const float* BaseCalculo::Mensual(int fila) const {
  return this->*kFilasMensuales[Comprueba(fila, kNumFilasMensuales, "Fila mensual")];
}

// In a subscript expression the left operand is evaluated first, so the boundary is checked before
// the indicator. When both are out of range the message names "Limite de clase". LimiteClase(2, 1)
// is LimiteCD[1], the heating-demand limit between C and D.
float& BaseCalculo::LimiteClase(int frontera, int indicador) {
  return (this->*kLimites[Comprueba(frontera, 6, "Limite de clase")])[Comprueba(indicador, 6, "Indicador")];
}

// Returns a copy, so a caller can't write through it, unlike the non-const overload.
float BaseCalculo::LimiteClase(int frontera, int indicador) const {
  return (this->*kLimites[Comprueba(frontera, 6, "Limite de clase")])[Comprueba(indicador, 6, "Indicador")];
}

// The slot order of kUSlot is not the order the fields are declared in. Slot 8 is UMuroOtro5 and
// slot 9 is UMuroOtro2, matching the slot layout of the building's compositions, so
// UComposicion(8) is the U-value of composition slot 8.
float& BaseCalculo::UComposicion(int slot) { return this->*kUSlot[Comprueba(slot, 46, "Composicion")]; }

// Uses the same slot table as the writable overload and returns the value by copy.
float BaseCalculo::UComposicion(int slot) const { return this->*kUSlot[Comprueba(slot, 46, "Composicion")]; }
