// The class letters of the rating scales; see EscalaClases.h.
#include "core/engine/EscalaClases.h"

#include <algorithm>

#include "core/engine/calculo.h"
#include "core/model/Edificio.h"
#include "core/model/ModosTrabajo.h"
#include "core/model/Registros.h"

bool EscalaSieteClases(const DatosGenerales& generales, const ModosTrabajo& modos) {
  return generales.TipoCertificacion != "Nuevo" && modos.ModoExistentes != 0;
}

bool EscalaSieteClases(const Edificio& edificio) {
  const calculo* c = edificio.GetCalculo();
  return c != nullptr && EscalaSieteClases(edificio.GetDatosGenerales(), c->Modos());
}

// The first four limits pick A to D, and anything not below D|E stays "E"; e.g. with limits
// 10,20,30,40,50,60 on seven classes, 25 gives "C", 45 gives "E", 55 gives "F" and 70 gives "G".
std::string LetraClase(float v, const float limites[6], bool sieteClases, float desdeF) {
  static const char* const kLetras[] = {"A", "B", "C", "D"};
  std::string letra = "E";
  for (int k = 0; k < 4; ++k) {
    if (v < limites[k]) {
      letra = kLetras[k];
      break;
    }
  }
  // Written as !(v >= desdeF) so that a value that is not a number, having failed every test
  // above, leaves here as "E".
  if (!sieteClases || !(v >= desdeF)) return letra;
  if (v < limites[4]) return "E";
  return v < limites[5] ? "F" : "G";
}

// The max keeps each start at or above the one before it: with an E|F limit of 0, F begins at the
// D|E limit.
float InicioClaseF(const float limites[6]) { return std::max(limites[3], limites[4]); }
float InicioClaseG(const float limites[6]) { return std::max(InicioClaseF(limites), limites[5]); }

int IndiceClase(const std::string& letra) {
  static const char* const kLetras = "ABCDEFG";
  if (letra.size() != 1) return -1;
  for (int k = 0; k < 7; ++k)
    if (letra[0] == kLetras[k]) return k;
  return -1;
}
