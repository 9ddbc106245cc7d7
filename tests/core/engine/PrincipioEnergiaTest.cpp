// The principle of PrincipioEnergia.h over the fixtures, not case by case: with each equipment
// field of the projects set to 0 and to the top of what the open keeps (on every record at once),
// in turn, each use's met demand over its final energy stays within what the kinds of equipment
// meeting it can deliver, and no demand is met with no energy. The projects: the block with every
// service and equipment kind, the small tertiary building, the real office building (heat pumps,
// split units, a hot-water heat pump) and the real block (condensing boilers). Skipped when the
// build made no database.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/engine/ConBaseDatos.h"
#include "core/engine/PrincipioEnergia.h"
#include "core/engine/ProyectoCalculado.h"
#include "core/project/EtiquetasProyecto.h"
#include "core/project/ValoresLeidos.h"

using proyecto_calculado::ProyectoCalculado;

namespace {

class PrincipioEnergia : public ConBaseDatos {};

// The equipment fields: powers, efficiencies, served areas and unit counts.
constexpr Et kCampos[] = {
    Et::SupACS,
    Et::SupCalefaccion,
    Et::SupRefrigeracion,
    Et::NumEquipos,
    Et::PotCalderaACS,
    Et::RendNominalACS,
    Et::PotBCACS,
    Et::PotElectricaBCACS,
    Et::PotCalderaMixta,
    Et::RendNominalMixta,
    Et::PotBCMixta,
    Et::PotElectricaBCMixta,
    Et::PotCalderaCalefaccion,
    Et::RendNominalCalefaccion,
    Et::PotBCCalefaccion,
    Et::PotElectricaBCCalefaccion,
    Et::PotRadiadoresJoule,
    Et::PotConsumidaJoule,
    Et::RendCalefaccion,
    Et::PotSensibleRefrigeracionSF,
    Et::PotConsumidaRefrigeracionSF,
    Et::RendRefrigeracion,
    Et::PotSensibleRefrigeracionBC,
    Et::PotConsumidaRefrigeracionBC,
    Et::PotTotalCalefaccionBC,
    Et::PotConsumidaCalefaccionBC,
};

// The top of a field's domain as the open keeps it, written as a file writes it.
std::string Tope(Et campo) {
  if (campo == Et::NumEquipos) return "1000";  // units of one record: beyond any building
  return FloatToStrF(LimiteDe(campo).Maximo, ffGeneral, 7, 0);
}

}  // namespace

TEST_F(PrincipioEnergia, NoUseIsMetBeyondItsEquipmentsDomainNorWithoutEnergy) {
  const ScopedDecimalSeparator coma(',');
  int corridas = 0;
  for (const char* fixture : {"completo_residencial.txt", "completo_terciario.txt",
                              "reales/terciario_etiquetas.txt", "reales/bloque_etiquetas.txt"}) {
    {
      ProyectoCalculado p(fixture);
      ASSERT_TRUE(p.Abierto()) << fixture;
      for (const std::string& f : principio_energia::Incumplimientos(p.Edif(), p.Base()))
        ADD_FAILURE() << fixture << " as it is: " << f;
    }
    for (const Et campo : kCampos) {
      for (const std::string& valor : {std::string("0"), Tope(campo)}) {
        ProyectoCalculado p(fixture, {{TextoEtiqueta(campo), valor}});
        if (p.CambiosHechos() == 0) continue;  // the project has no such field
        ASSERT_TRUE(p.Abierto()) << fixture << " " << TextoEtiqueta(campo) << " " << valor;
        ++corridas;
        for (const std::string& f : principio_energia::Incumplimientos(p.Edif(), p.Base()))
          ADD_FAILURE() << fixture << ", " << TextoEtiqueta(campo) << " = " << valor << ": " << f;
      }
    }
  }
  EXPECT_GT(corridas, 100);
}
