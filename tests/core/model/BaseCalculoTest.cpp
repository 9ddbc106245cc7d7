// The run summary: whole copies in and out of the calculation object, and its rows, limits and
// slot U-values by number.
#include "core/model/BaseCalculo.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>

#include "core/model/Edificio.h"
#include "core/engine/calculo.h"

namespace {

TEST(BaseCalculo, CopiesInAndOutOfTheCalculationObjectAreIndependent) {
  Edificio b;
  auto* calc = new calculo(&b);
  // Building the calculation object on b registers it there, which is how b.GetCalculo() reaches
  // the same summary further down.
  EXPECT_EQ(calc->GetBaseCalculo(), BaseCalculo{});

  BaseCalculo r = calc->GetBaseCalculo();
  r.SistemaACS = "CasoConcreto";
  r.CombustibleACS = "Biomasa";
  r.LetraDemandaRefrig = "( - )";
  r.DemandaCalef[0] = 54.5f;
  r.LimiteFG[2] = 0;
  calc->SetBaseCalculo(r);

  BaseCalculo leida = b.GetCalculo()->GetBaseCalculo();
  EXPECT_EQ(leida, r);
  // The getter hands back a copy: editing it afterwards leaves the stored summary with the values
  // given to SetBaseCalculo.
  leida.SistemaACS = "Normales";
  leida.DemandaCalef[0] = 1;
  EXPECT_EQ(calc->GetBaseCalculo().SistemaACS, "CasoConcreto");
  EXPECT_EQ(calc->GetBaseCalculo().DemandaCalef[0], 54.5f);
}

// Mensual(i) returns the row array for index i, so each expectation compares addresses. 0 to 2 are
// the emission rows, 3 onward the primary ones, and 32 to 34 are the three demand rows.
TEST(BaseCalculo, MonthlyRowsByNumberFollowTheDeclarationOrder) {
  BaseCalculo r;
  EXPECT_EQ(r.Mensual(0), r.EmisionesRefrig);
  EXPECT_EQ(r.Mensual(2), r.EmisionesACS);
  EXPECT_EQ(r.Mensual(3), r.PrimariaRefrig);
  EXPECT_EQ(r.Mensual(8), r.FinalACS);
  EXPECT_EQ(r.Mensual(9), r.FinalElectricidadRefrig);
  EXPECT_EQ(r.Mensual(13), r.FinalGasNaturalCalef);
  EXPECT_EQ(r.Mensual(18), r.FinalFuelOilRefrig);
  EXPECT_EQ(r.Mensual(29), r.FinalBiomasaACS);
  EXPECT_EQ(r.Mensual(30), r.FinalCalefDefecto);
  EXPECT_EQ(r.Mensual(31), r.FinalRefrigDefecto);
  EXPECT_EQ(r.Mensual(32), r.DemandaRefrig);
  EXPECT_EQ(r.Mensual(33), r.DemandaCalef);
  EXPECT_EQ(r.Mensual(34), r.DemandaACS);
  // Thirty-five distinct addresses show no two indices share a row; -1 and 35 fall outside and
  // throw.
  std::set<const float*> filas;
  for (int i = 0; i < BaseCalculo::kNumFilasMensuales; ++i) filas.insert(r.Mensual(i));
  EXPECT_EQ(filas.size(), 35u);
  EXPECT_THROW(r.Mensual(35), std::out_of_range);
  EXPECT_THROW(r.Mensual(-1), std::out_of_range);
}

// LimiteClase(boundary, indicator) is a reference into one limit array: boundary 0 picks LimiteAB,
// 3 LimiteDE and 5 LimiteFG, and the indicator indexes it. Either index at 6 throws.
TEST(BaseCalculo, ClassLimitsByBoundaryAndIndicator) {
  BaseCalculo r;
  r.LimiteClase(0, 1) = 12;
  r.LimiteClase(5, 5) = 40;
  r.LimiteClase(3, 0) = 7;
  EXPECT_EQ(r.LimiteAB[1], 12.0f);
  EXPECT_EQ(r.LimiteFG[5], 40.0f);
  EXPECT_EQ(r.LimiteDE[0], 7.0f);
  const BaseCalculo& c = r;
  EXPECT_EQ(c.LimiteClase(0, 1), 12.0f);
  EXPECT_THROW(r.LimiteClase(6, 0), std::out_of_range);
  EXPECT_THROW(r.LimiteClase(0, 6), std::out_of_range);
}

// The slot-to-field map does not follow the numbers in the field names: slot 8 gives UMuroOtro5
// while slot 9 gives UMuroOtro2.
TEST(BaseCalculo, SlotUValuesByElementSlotIndex) {
  BaseCalculo r;
  struct Caso {
    int slot;
    float BaseCalculo::*campo;
  };
  const Caso casos[] = {
      {0, &BaseCalculo::UMuroExt1},    {7, &BaseCalculo::UMuroOtro1},  {8, &BaseCalculo::UMuroOtro5},
      {9, &BaseCalculo::UMuroOtro2},   {12, &BaseCalculo::UMuroExt6},  {28, &BaseCalculo::UTechoVent2},
      {31, &BaseCalculo::USueloTerr1}, {37, &BaseCalculo::UMuroExt8},  {41, &BaseCalculo::USueloOtro3},
      {42, &BaseCalculo::USueloOtro2}, {45, &BaseCalculo::USueloInt2},
  };
  for (const Caso& c : casos) EXPECT_EQ(&r.UComposicion(c.slot), &(r.*c.campo)) << "slot " << c.slot;
  std::set<const float*> campos;
  // Each of the building's slots maps to its own field, 46 in all, and slot 46 throws.
  for (int slot = 0; slot < Edificio::kNumComposiciones; ++slot) campos.insert(&r.UComposicion(slot));
  EXPECT_EQ(campos.size(), 46u);
  EXPECT_THROW(r.UComposicion(46), std::out_of_range);
}

}  // namespace
