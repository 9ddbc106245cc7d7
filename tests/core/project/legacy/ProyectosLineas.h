// Line-format project files built in the tests, value by value in the order the format gives:
// every real is its own position plus one half ("136,5" at value 136), every free text "v" and
// its position ("v0004"), so a value read into the wrong field shows as a wrong number there.
#pragma once

#include <string>
#include <vector>

#include "core/project/legacy/ConstructorAntiguo.h"

namespace pruebas {

struct OpcionesLineas {
  bool Sub21 = true;        // "TALVO_v2.1" (old installation record) or "TALVO v_2.1" (services)
  bool Tabla21 = false;     // the table "TALVO v2.1" (with Sub21): the shorter sequence
  std::string Tipo = "1";   // building kind text: "0", "1" residential, "2" tertiary
  std::string Fecha = "05/03/2004";
  int Tipologias = 1;       // residential: typology count as written
  int Recintos = 1;         // tertiary: zone count as written
  // Type counts as written: horizontal, inclined, other roofs; exterior, other walls; ground,
  // other floors.
  int Tipos[7] = {1, 1, 1, 1, 1, 1, 1};
  int Grupos = 0;             // the group value (groups = value + 1)
  int HuecosNorte = 0;        // openings per group in the north column
  std::vector<int> ZonasHuecos;  // tertiary: zone index of each north opening
  int Materiales = 0;         // materials "Mortero", "Ladrillo", ... with thickness 0.1 * (m + 1)
  bool RepiteMaterial = false;  // the second material written twice
  // Compositions: slot code, layer material indices.
  struct Composicion {
    std::string Codigo;
    std::vector<int> Capas;
  };
  std::vector<Composicion> Composiciones;
  std::string Instalacion[2] = {"Si", "No"};  // "TALVO_v2.1": DHW flag, combined boiler flag
  int Sistemas = 0;           // "TALVO v_2.1": services, each with one heat-pump "Unizona" record
  std::string TipoSistema = "4";
  std::string ProfundidadMuro;  // the buried walls' depth as written; empty: the value's position
};

// The text of the old installation record at `posicion` (2 to 52), other than the two flags
// the options give: "No" for a flag, a valid code for a fuel, generator kind or mode.
std::string TextoInstalacionAntigua(int posicion);

// The values of such a file (the marker is given when emitting).
ConstructorAntiguo ProyectoLineas(const OpcionesLineas& o = {});
// The marker of the options' generation.
inline std::string MarcaLineas(const OpcionesLineas& o) {
  return o.Tabla21 ? "TALVO v2.1" : o.Sub21 ? "TALVO_v2.1" : "TALVO v_2.1";
}
// The file's lines: line pairs, or quoted records for the table "TALVO v2.1".
inline std::vector<std::string> LineasAntiguas(const OpcionesLineas& o) {
  const ConstructorAntiguo c = ProyectoLineas(o);
  return o.Tabla21 ? c.RegistrosConComentarios(MarcaLineas(o)) : c.Lineas(MarcaLineas(o));
}

}  // namespace pruebas
