// An office cools mostly between 8 and 15 h, when a dwelling's cooling profile has no demand at
// all. The systems step hands every hour of the cooling months that has cooling demand to the
// split (the hours 8-15 with the afternoon's indoor conditions), for the building and for the
// tertiary reference building it is rated against: what the services meet, what they leave and
// what falls on no service add up to the cooling demand of the cooling months, so the cooling
// energy and CO2 are those of the whole demand and a better cooler lowers them.
//
// On the real office building of the fixtures (three zones in Zaragoza, heat pumps and split
// units), opened and calculated as the program does. Skipped when the build made no database.
#include <gtest/gtest.h>

#include <memory>

#include "core/engine/ConBaseDatos.h"
#include "core/engine/ProyectoCalculado.h"
#include "core/model/Recinto.h"
#include "core/study/CatalogoEstudio.h"
#include "core/study/EstudioMejoras.h"

using proyecto_calculado::ProyectoCalculado;

namespace {

class RefrigeracionOficina : public ConBaseDatos {};

constexpr const char* kOficina = "reales/terciario_etiquetas.txt";

// The cooling demand the split booked: met, left by the equipment, on no service (kWh).
double Repartida(const BaseCalculo& b) {
  return static_cast<double>(b.DemandaAbastecidaRefrig) + b.DemandaNoAbastecidaRefrig +
         b.DemandaSinSistemaRefrig;
}

// The cooling demand of the cooling months (kWh), which the rating counts.
double Temporada(const BaseCalculo& b, const Edificio& e) {
  return static_cast<double>(calculo::DemandaTemporada(b, 0)) * SuperficieEdificio(e);
}

// The share of the building's cooling demand of the cooling months that falls in the hours of the
// day 8 to 15.
double ParteHorasOficina(const Edificio& e) {
  double oficina = 0, total = 0;
  for (int z = 0; z < e.GetNumRecintos(); ++z) {
    const Recinto& r = *e.GetRecinto(z);
    for (int h = 1; h <= calculo::kHorasAnio; ++h) {
      const int m = calculo::GetMesDeHora(static_cast<float>(h));
      if (m < 6 || m > 9) continue;
      const int d = (h - 1) % 24 + 1;
      total += r.DemandaRefrigeracion[h];
      if (d >= 8 && d <= 15) oficina += r.DemandaRefrigeracion[h];
    }
  }
  return total > 0 ? oficina / total : 0;
}

}  // namespace

TEST_F(RefrigeracionOficina, TheSplitBooksTheWholeCoolingDemandOfTheCoolingMonths) {
  ProyectoCalculado p(kOficina);
  ASSERT_TRUE(p.Abierto()) << p.Apertura().Mensaje;
  const BaseCalculo b = p.Base();
  // Most of the offices' cooling lies in the hours the split used to leave out.
  EXPECT_GT(ParteHorasOficina(p.Edif()), 0.5);
  const double temporada = Temporada(b, p.Edif());
  ASSERT_GT(temporada, 1000);
  EXPECT_NEAR(Repartida(b), temporada, 1e-4 * temporada);

  // The reference building, made from a copy of the building as the rating makes it.
  Edificio copia(p.Edif());
  auto* referencia = new calculo(&copia, p.Contexto());  // owned by the copy
  Registrador registro;
  referencia->Run(registro, "Referencia");
  const BaseCalculo r = referencia->GetBaseCalculo();
  const double temporadaReferencia = Temporada(r, copia);
  ASSERT_GT(temporadaReferencia, 1000);
  EXPECT_NEAR(Repartida(r), temporadaReferencia, 1e-4 * temporadaReferencia);
}

// The improvement study puts other coolers in the building's place: one whose seasonal ratio is
// better than the building's own overall ratio lowers the CO2, one that is worse raises it.
TEST_F(RefrigeracionOficina, ABetterCoolerInTheStudyLowersTheCO2) {
  ProyectoCalculado p(kOficina);
  ASSERT_TRUE(p.Abierto()) << p.Apertura().Mensaje;
  const BaseCalculo base = p.Base();
  // The building's own cooling: the whole demand of its months over all its cooling energy.
  const double propio = Temporada(base, p.Edif()) / (base.FinalRefrig[0] * SuperficieEdificio(p.Edif()));
  estudio::MotorCalculo motor(p.Calculo(), p.Registro());
  ASSERT_EQ(estudio::RunEstudioMejoras(p.Edif(), motor, "TodoSistema").Fin, estudio::FinEstudio::Completo);
  const EstudioModificaciones e = p.Edif().GetEstudioModificaciones();
  int mejores = 0, peores = 0;
  for (const int caso : {181, 182, 183, 184}) {  // coolers of EER 1.7, 2, 2.33, 2.66
    const float eer = estudio::FilaCatalogo(caso).Refrig.Rendimiento;
    SCOPED_TRACE("EER " + std::to_string(eer) + ", the building's own " + std::to_string(propio));
    if (eer > propio * 1.02) {
      EXPECT_LT(e.Valores4[caso], base.EmisionesTotales);
      ++mejores;
    } else if (eer < propio * 0.98) {
      EXPECT_GT(e.Valores4[caso], base.EmisionesTotales);
      ++peores;
    }
  }
  EXPECT_GT(mejores, 0);
  EXPECT_GT(peores, 0);
}
