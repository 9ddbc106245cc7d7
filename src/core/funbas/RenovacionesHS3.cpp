// The HS3 air-change proposal; see RenovacionesHS3.h.
#include "RenovacionesHS3.h"

#include <algorithm>

#include "core/model/Registros.h"

// The kind test comes first, so a kind from "2" on returns 0 before any typology is read.
float CalcRenovacionesHS3(const Ventilacion& v, const std::string& tipologiaEdificio, float volumen) {
  if (!(tipologiaEdificio < "2")) return 0;
  float caudal = 0;  // l/s, summed in single precision as the building's values are
  const int ultima = std::min(v.UltimaTipologia, 5);
  // The cap keeps t at most 6, and the loop runs at least once: UltimaTipologia 2 reads typologies
  // 1, 2 and 3, while 0 or less reads only typology 1.
  for (int t = 1; t <= std::max(1, ultima + 1); ++t) {
    const TipologiaVivienda& tipologia = v.Tipologia(t);
    const double dobles = tipologia.NumDormitoriosDobles;
    const double simples = tipologia.NumDormitoriosSimples;
    const double salas = tipologia.NumSalasEstar;
    const double impulsion = 10 * dobles + 5 * simples + 3 * salas * (2 * dobles + simples);
    const double extraccion = 15.0 * tipologia.NumBanos + 2.0f * tipologia.SuperficieCocinas;
    const double viviendas = tipologia.NumViviendas;
    const double porVivienda = impulsion > extraccion ? impulsion : extraccion;
    caudal += static_cast<float>(viviendas * porVivienda);
  }
  if (volumen == 0) return 0;
  // l/s times 3,6 gives m3/h, so 100 l/s in 360 m3 gives 1 air change per hour.
  return static_cast<float>(caudal * 3.6 / volumen);
}
