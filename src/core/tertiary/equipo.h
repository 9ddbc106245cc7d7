// Generating equipment of the tertiary systems model: boilers, heat pumps, direct-expansion
// units, electric heaters and constant-efficiency generators.
//
// Every piece is an `equipo` (a Named: identity and name) with the fuel it burns (Combustible,
// the texts of the systems window's pages: "GasNatural", "Gasóleo", "Electricidad", ...) and the
// fields of its class. Capacities and powers are kW, air flows m3/h, boiler efficiencies %, the
// constant-efficiency generators' efficiencies ratios. The classes with a temperature or
// part-load behaviour carry their curves by value, built from the catalogue
// (CurvaComportamiento) in the order the class lists them; a copy (CloneEquipo) builds its own
// curves again from the catalogue, never copies them.
//
// Kinds are told apart by GetClase, which returns exactly the class name. A piece of equipment
// is owned by one list or system, which deletes it through the virtual destructor; a registered
// one releases its identity then.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/model/instalaciones/Named.h"
#include "core/tertiary/CurvaComportamiento.h"

class equipo : public Named {
 public:
  equipo() : Named("Defecto") {}
  explicit equipo(const std::string& nombre, const std::string& combustible = "Electricidad")
      : Named(nombre), Combustible(combustible) {}

  std::string Combustible = "Electricidad";  // fuel text
  // The curves of the class, in the class's order.
  std::vector<CurvaComportamiento> Curvas;
  // The curve of that name, or null.
  const CurvaComportamiento* GetCurva(const std::string& nombre) const;

 protected:
  // Builds the named curves of this class (the boiler passes its type as subtype).
  void CreaCurvas(std::initializer_list<const char*> nombres, const std::string& subtipo = "");
};

class EQ_CalefaccionElectrica : public equipo {
 public:
  EQ_CalefaccionElectrica();
  explicit EQ_CalefaccionElectrica(float potencia);
  std::string GetClase() const override { return "EQ_CalefaccionElectrica"; }
  float Potencia = 4.0f;  // kW
};

class EQ_Caldera : public equipo {
 public:
  EQ_Caldera(const std::string& nombre, const std::string& tipoCaldera, const std::string& combustible);
  std::string GetClase() const override { return "EQ_Caldera"; }
  float PotCalorifica = 24.0f;  // nominal heating capacity, kW
  float Rendimiento = 90.0f;    // nominal efficiency, %
  std::string TipoCaldera;      // "Baja temperatura", "Condensacion", ..., "ACS-Electrica"
};

class EQ_ED_AireAgua_BDC : public equipo {
 public:
  EQ_ED_AireAgua_BDC();
  EQ_ED_AireAgua_BDC(const std::string& nombre, float potCalorifica, float potElectrica);
  std::string GetClase() const override { return "EQ_ED_AireAgua_BDC"; }
  float PotCalorifica = 10.0f;  // kW
  float PotElectrica = 3.0f;    // electric power consumed, kW
};

// The cooling fields every direct-expansion class has.
struct FrioED {
  float PotTotalRef = 10.0f;     // total cooling capacity, kW
  float PotSensibleRef = 7.5f;   // sensible cooling capacity, kW
  float PotElectricaRef = 4.0f;  // electric power in cooling, kW
};

class EQ_ED_AireAire_SF : public equipo, public FrioED {
 public:
  EQ_ED_AireAire_SF();
  EQ_ED_AireAire_SF(const std::string& nombre, float potTotalRef, float potSensibleRef, float potElectricaRef,
                    float caudalImpulsion);
  std::string GetClase() const override { return "EQ_ED_AireAire_SF"; }
  float CaudalImpulsion = 3000;  // supply air flow, m3/h
};

class EQ_ED_AireAire_BdC : public equipo, public FrioED {
 public:
  EQ_ED_AireAire_BdC();
  EQ_ED_AireAire_BdC(const std::string& nombre, float potTotalRef, float potSensibleRef,
                     float potElectricaRef, float potCalorifica, float potElectricaCal,
                     float caudalImpulsion);
  std::string GetClase() const override { return "EQ_ED_AireAire_BdC"; }
  float PotCalorifica = 10.0f;   // kW
  float PotElectricaCal = 3.0f;  // electric power in heating, kW
  float CaudalImpulsion = 3000;  // m3/h
};

class EQ_ED_UnidadExterior_SF : public equipo, public FrioED {
 public:
  EQ_ED_UnidadExterior_SF();
  EQ_ED_UnidadExterior_SF(const std::string& nombre, float potTotalRef, float potSensibleRef,
                          float potElectricaRef);
  std::string GetClase() const override { return "EQ_ED_UnidadExterior_SF"; }
};

class EQ_ED_UnidadExterior_BdC : public equipo, public FrioED {
 public:
  EQ_ED_UnidadExterior_BdC();
  EQ_ED_UnidadExterior_BdC(const std::string& nombre, float potTotalRef, float potSensibleRef,
                           float potElectricaRef, float potCalorifica, float potElectricaCal);
  std::string GetClase() const override { return "EQ_ED_UnidadExterior_BdC"; }
  float PotCalorifica = 10.0f;   // kW
  float PotElectricaCal = 3.0f;  // kW
};

class EQ_RendCteCalef : public equipo {
 public:
  explicit EQ_RendCteCalef(const std::string& combustible);
  EQ_RendCteCalef(const std::string& nombre, const std::string& combustible, float rendimiento);
  std::string GetClase() const override { return "EQ_RendCteCalef"; }
  float Rendimiento = 0.9f;  // seasonal efficiency, ratio
};

class EQ_RendCteRefrig : public equipo {
 public:
  explicit EQ_RendCteRefrig(const std::string& combustible);
  EQ_RendCteRefrig(const std::string& nombre, const std::string& combustible, float rendimiento);
  std::string GetClase() const override { return "EQ_RendCteRefrig"; }
  float Rendimiento = 2.5f;  // seasonal efficiency, ratio
};

// A new piece of equipment of e's class with e's values and no identity; null for a class that
// is none of the nine. The electric heater's copy is named "Radiador"; the direct-expansion and
// heat-pump copies burn "Electricidad".
std::unique_ptr<equipo> CloneEquipo(const equipo& e);
