// Thermal zones: defaults, copies and the terminal units connected to the zone's "Salida".
#include "core/model/Recinto.h"

#include <gtest/gtest.h>

#include <iterator>
#include <memory>
#include <string>
#include <utility>

#include "core/model/MemoriaSucia.h"

namespace {

// A terminal unit of a given kind with the ports every unit gets.
class Unidad : public Modelo {
 public:
  // Every unit gets one input "Entrada" and one output "Salida", and its kind is reported by
  // GetClase; the zone's ventilation lookup goes by that kind.
  explicit Unidad(std::string clase) : Modelo(""), m_clase(std::move(clase)) {
    AddInputPort("Entrada");
    AddOutputPort("Salida");
  }
  std::string GetClase() const override { return m_clase; }

 private:
  std::string m_clase;
};

// A new zone starts with every hourly series, monthly sum and response coefficient at zero
// whatever the memory it is made in held (the calculation adds into them), with no ports and in
// no building.
TEST(Recinto, NewZoneStartsWithZeroSeriesAndNoPorts) {
  // The storage is filled with a byte pattern before construction, so any value read as zero below
  // was set by the constructor.
  MemoriaSucia<Recinto> z(0xA5);
  struct Serie {
    const char* nombre;
    const float* valores;
    size_t n;
  };
  // For the two-dimensional FactoresRespuesta the total byte size divided by the size of a float
  // gives every element, read as one flat run.
  const Serie series[] = {
      {"DemandaACS", z->DemandaACS, std::size(z->DemandaACS)},
      {"DemandaRefrigeracion", z->DemandaRefrigeracion, std::size(z->DemandaRefrigeracion)},
      {"DemandaCalefaccion", z->DemandaCalefaccion, std::size(z->DemandaCalefaccion)},
      {"Tf", z->Tf, std::size(z->Tf)},
      {"Tx", z->Tx, std::size(z->Tx)},
      {"FactoresRespuesta", &z->FactoresRespuesta[0][0], sizeof z->FactoresRespuesta / sizeof(float)},
      {"DemandaCalefaccionMes", z->DemandaCalefaccionMes, std::size(z->DemandaCalefaccionMes)},
      {"DemandaRefrigeracionMes", z->DemandaRefrigeracionMes, std::size(z->DemandaRefrigeracionMes)},
      {"DemandaACSMes", z->DemandaACSMes, std::size(z->DemandaACSMes)},
      {"CoeficientesRespuesta", z->CoeficientesRespuesta, std::size(z->CoeficientesRespuesta)},
      {"CoeficientesTerreno", z->CoeficientesTerreno, std::size(z->CoeficientesTerreno)},
      {"UHuecosVerano", z->UHuecosVerano, std::size(z->UHuecosVerano)},
      {"UHuecosInvierno", z->UHuecosInvierno, std::size(z->UHuecosInvierno)},
  };
  // Only the first nonzero entry of each series is reported, so one missed array gives one failure
  // line.
  for (const Serie& s : series) {
    for (size_t i = 0; i < s.n; ++i) {
      if (s.valores[i] != 0) {
        ADD_FAILURE() << s.nombre << "[" << i << "] = " << s.valores[i];
        break;
      }
    }
  }
  EXPECT_EQ(z->AreaTotal, 0.0f);
  EXPECT_EQ(z->ACUBIERTAE13Sombra, 0.0f);
  EXPECT_TRUE(z->GetEntradas().empty());
  EXPECT_TRUE(z->GetSalidas().empty());
  EXPECT_EQ(z->GetEdificio(), nullptr);
}

// The zone feeds a ventilation unit, so the test can show the copy leaves that connection behind.
TEST(Recinto, CopyKeepsTheDataAndResultsButNoPortsOrUnits) {
  Recinto z;
  z.AddInputPort("Entrada");
  OutputPort* salida = z.AddOutputPort("Salida");
  Unidad ventilacion("Ventilacion");
  z.Connect(salida, ventilacion.FindInputPort("Entrada"));
  z.Nombre = "Salon";
  z.AMURON1 = 10;
  z.ACUBIERTAE13Sombra = 3;
  z.DemandaRefrigeracion[4000] = 1.5f;
  z.Tx[8760] = 22;
  z.FactoresRespuesta[Recinto::FilaMasaInterior][23] = -0.5f;
  z.CoeficientesRespuesta[Recinto::UARespuesta] = 45;
  z.DemandaACSMes[0] = 12;
  z.UHuecosVerano[24] = 8;

  // CloneRecinto returns a new zone owned by the caller, which unique_ptr deletes at the end of
  // the test.
  std::unique_ptr<Recinto> copia(CloneRecinto(&z));
  EXPECT_EQ(copia->Nombre, "Salon");
  EXPECT_EQ(copia->AMURON1, 10.0f);
  EXPECT_EQ(copia->ACUBIERTAE13Sombra, 3.0f);
  EXPECT_EQ(copia->DemandaRefrigeracion[4000], 1.5f);
  EXPECT_EQ(copia->Tx[8760], 22.0f);
  EXPECT_EQ(copia->FactoresRespuesta[Recinto::FilaMasaInterior][23], -0.5f);
  EXPECT_EQ(copia->CoeficientesRespuesta[Recinto::UARespuesta], 45.0f);
  EXPECT_EQ(copia->DemandaACSMes[0], 12.0f);
  EXPECT_EQ(copia->UHuecosVerano[24], 8.0f);
  EXPECT_TRUE(copia->GetEntradas().empty());
  EXPECT_TRUE(copia->GetSalidas().empty());
  EXPECT_EQ(copia->GetUteVentilacion(), nullptr);
  // The original still reaches its unit, so cloning did not move or break the connection.
  EXPECT_EQ(z.GetUteVentilacion(), &ventilacion);
}

// One output feeds two units; the ventilation lookup skips the fancoil connected first, while
// GetUtes lists both in connection order.
TEST(Recinto, FindsTheFirstVentilationUnitFedByItsSalida) {
  Recinto z;
  z.AddInputPort("Entrada");
  OutputPort* salida = z.AddOutputPort("Salida");
  Unidad fancoil("Fancoil");
  auto ventilacion = std::make_unique<Unidad>("Ventilacion");
  z.Connect(salida, fancoil.FindInputPort("Entrada"));
  z.Connect(salida, ventilacion->FindInputPort("Entrada"));

  EXPECT_EQ(z.GetUteVentilacion(), ventilacion.get());
  ASSERT_EQ(z.GetUtes().size(), 2u);
  EXPECT_EQ(z.GetUtes()[0], &fancoil);

  // After the unit is destroyed neither lookup returns it, and the fancoil stays listed.
  ventilacion.reset();  // disconnects the unit from the zone
  EXPECT_EQ(z.GetUteVentilacion(), nullptr);
  ASSERT_EQ(z.GetUtes().size(), 1u);
  EXPECT_EQ(z.GetUtes()[0], &fancoil);
}

// The zone and the fancoil are connected in both directions; destroying the zone empties both of
// the fancoil's port lists and leaves the fancoil itself intact.
TEST(Recinto, DeletingAZoneDisconnectsButKeepsItsUnits) {
  Unidad fancoil("Fancoil");
  auto z = std::make_unique<Recinto>();
  z->AddInputPort("Entrada");
  z->Connect(z->AddOutputPort("Salida"), fancoil.FindInputPort("Entrada"));
  fancoil.Connect(fancoil.FindOutputPort("Salida"), z->FindInputPort("Entrada"));
  z.reset();
  EXPECT_TRUE(fancoil.FindInputPort("Entrada")->GetOrigenes().empty());
  EXPECT_TRUE(fancoil.FindOutputPort("Salida")->GetDestinos().empty());
  EXPECT_EQ(fancoil.GetClase(), "Fancoil");
}

}  // namespace
