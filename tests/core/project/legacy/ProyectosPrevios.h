// Table files of the oldest generations ("vpQMV 1.0" .. "vpQMV 2.2", "TALVO 1.0", "TALVO_1.0")
// built in the tests, value by value in their fixed order; reals position-coded ("k,5" at value k)
// unless an option gives them, texts "v0123".
#pragma once

#include <string>
#include <vector>

#include "core/project/legacy/ConstructorAntiguo.h"

namespace pruebas {

struct OpcionesPrevias {
  std::string Marca = "TALVO_1.0";
  std::string Titulo[6] = {"A", "", "B", "C", "D", "E"};
  std::string Fecha = "05/03/2004";
  std::string Zona = "D3";
  int CodigoPuentes = 3;
  std::string Buhardilla = "12", Ventilado = "20";  // the roof areas of positions 39 and 40
  std::string SegundaUTecho = "0";
  // Layout A: the six values of the inclined roof U (the largest is taken).
  std::string Inclinadas[6] = {"1,2", "0,8", "1,5", "1,5", "0,3", "1,0"};
  std::string UMuro2 = "0", UMuro3 = "0";  // U of the second and third exterior-wall types
  std::string Profundidad = "0";           // buried-wall depth
  std::string SueloTerreno = "25";         // ground-floor area
  std::string VacioSanitario = "0";        // crawl-space floor area
  std::string Aislamiento = "0";           // ground insulation kind
  int Grupos = 0;                          // the group value k (k + 1 groups)
  std::string Familia = "3";               // layout A: glass family of every group
  std::string Marco = "-1";                // frame kind of every group
  std::string NorteExtra = "1,5", Norte = "1,5", Oeste = "2,9";
  // Hot water, combined boiler, cooling-only flags as the file holds them (layout A codes them).
  std::string ACS = "Si", Mixto = "Si", SoloFrio = "Si";
  std::string Acumulador = "No";  // layout A: "1" no tank, anything else a tank
};

bool EsLayoutA(const std::string& marca);
ConstructorAntiguo ProyectoPrevio(const OpcionesPrevias& o = {});
// The whole file: layout A as the marker record then value records, layout B with "*Version",
// the marker and a comment record before every value.
std::vector<std::string> RegistrosPrevios(const OpcionesPrevias& o = {});

}  // namespace pruebas
