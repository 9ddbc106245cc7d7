// The dwelling of the annual-run test (engine/ViviendaPrueba.h) with services for hot water,
// heating and cooling, on the program's database: the study's engine tests and its benchmark
// share it.
#pragma once

#include <string>

#include "../engine/ViviendaPrueba.h"
#include "core/engine/calculo.h"
#include "core/model/Edificio.h"
#include "core/model/Registrador.h"
#include "core/model/SistemaResidencial.h"

namespace estudio_prueba {

// An equipment record with every kind flag "No".
inline Instalaciones RegistroVacio() {
  Instalaciones r;
  for (std::string* flag :
       {&r.ACS, &r.Acumulador, &r.Mixto, &r.Radiadores, &r.Unizona, &r.Joule, &r.SF, &r.BC, &r.RendCte,
        &r.RendCteCalefaccion, &r.RendCteRefrigeracion, &r.Conductos, &r.ExpDirecta}) {
    *flag = "No";
  }
  return r;
}

// A gas boiler for hot water and heating and a ducted heat pump that cools the whole floor.
inline void PoneServicios(Edificio& e) {
  Instalaciones caldera = RegistroVacio();
  caldera.Mixto = "Si";
  caldera.TipoCaldera = "Condensacion";
  caldera.CombustibleCaldera = "GasNatural";
  caldera.PotCalorNMixto = 24;
  caldera.RendNMixto = 98;
  caldera.NumEquiposMixto = 1;
  caldera.Acumulador = "Si";
  caldera.UAAcumulador = 1.5f;
  caldera.TempConsignaBaja = 55;
  caldera.TempConsignaAlta = 65;
  auto* mixto = new SistemaResidencial("ACS+Calefaccion", 100, 100, 0, "ACS+Calefaccion");
  mixto->AddInstalaciones(caldera);
  e.AddSistemaResidencial(mixto);

  Instalaciones bomba = RegistroVacio();
  bomba.Conductos = "Si";
  bomba.ConductosTipo = "0";
  bomba.PotSensibleFrioBC = 5;
  bomba.PotConsumidaFrioBC = 1.8f;
  bomba.NumEquiposCalefRefrig = 1;
  auto* frio = new SistemaResidencial("Refrigeracion", 0, 0, 100, "Refrigeracion");
  frio->AddInstalaciones(bomba);
  e.AddSistemaResidencial(frio);
}

// The dwelling (in Valencia unless told) with its calculation object on the database copy.
struct Vivienda {
  ModosTrabajo modos;
  vivienda_prueba::Tablas tablas;
  Edificio edificio;
  calculo* calc = nullptr;  // owned by the building
  Registrador registro;

  explicit Vivienda(const vivienda_prueba::Localidad& localidad = vivienda_prueba::kValencia) {
    vivienda_prueba::PreparaVivienda(edificio, localidad);
    PoneServicios(edificio);
    calc = new calculo(&edificio, ContextoCalculo{.Modos = &modos,
                                                  .TablaClima = &tablas.clima,
                                                  .TablaUsos = &tablas.usos,
                                                  .TablaZonas = &tablas.zonas});
  }
};

}  // namespace estudio_prueba
