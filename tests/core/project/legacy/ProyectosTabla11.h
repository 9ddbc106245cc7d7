// Table files of the generations "TALVO v1.0" and "TALVO v1.1" built in the tests, value by value
// in their fixed order; reals position-coded as in ProyectosLineas.h ("k,5" at value k) unless an
// option gives them.
#pragma once

#include <string>
#include <vector>

#include "core/project/legacy/ConstructorAntiguo.h"

namespace pruebas {

struct OpcionesTabla11 {
  bool V11 = true;  // "TALVO v1.1" (with the pillar code) or "TALVO v1.0"
  std::string Titulo[6] = {"Casa", "de", "prueba", "", "", ""};
  std::string Zona = "D3";
  int CodigoPuentes = 1;
  int CodigoPilares = 0;
  std::string U1 = "0", U2 = "0";       // U of the second and third exterior-wall types
  std::string SueloTerreno = "25";      // ground-floor area
  std::string VacioSanitario = "-4";    // crawl-space floor area
  std::string Profundidad = "0";        // buried-wall depth
  std::string NorteExtra = "0,5";       // the two north values of every group
  std::string Norte = "0,5";
  std::string Oeste = "2,9";
  int Grupos = 0;                       // the group value k (k + 1 groups)
  std::string Instalacion[2] = {"Si", "No"};  // DHW and combined boiler flags
};

ConstructorAntiguo ProyectoTabla11(const OpcionesTabla11& o = {});
inline std::vector<std::string> RegistrosTabla11(const OpcionesTabla11& o = {}) {
  return ProyectoTabla11(o).RegistrosConComentarios(o.V11 ? "TALVO v1.1" : "TALVO v1.0");
}

}  // namespace pruebas
