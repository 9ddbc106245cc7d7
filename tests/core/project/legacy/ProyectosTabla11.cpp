// Table files "TALVO v1.0" / "TALVO v1.1" for the tests; see ProyectosTabla11.h.
#include "core/project/legacy/ProyectosTabla11.h"

#include <cstdio>

namespace pruebas {

ConstructorAntiguo ProyectoTabla11(const OpcionesTabla11& o) {
  ConstructorAntiguo c;
  auto real = [&c] {
    char t[32];
    std::snprintf(t, sizeof t, "%d,5", c.Numero() + 1);
    c.value(t);
  };
  auto reales = [&](int n) {
    for (int i = 0; i < n; ++i) real();
  };
  auto texto = [&c] {
    char t[16];
    std::snprintf(t, sizeof t, "v%04d", c.Numero() + 1);
    c.value(t);
  };
  auto entero = [&c](int v) { c.value(std::to_string(v)); };

  // General data, location, dwelling data.
  for (const std::string& t : o.Titulo) c.value(t);
  texto();             // file number
  c.value("05/03/2004");
  texto();             // designer's company
  texto();             // designer's surnames
  entero(3);
  entero(7);
  texto();
  entero(650);
  real();
  c.value(o.Zona);
  entero(2);
  for (int k = 0; k < 5; ++k) entero(10 + k);
  real();              // kitchen area
  c.value("Si");       // HS3
  c.value("1");        // building kind
  reales(2);           // heated, cooled
  reales(3);           // floor area, volume, air changes
  entero(o.CodigoPuentes);
  if (o.V11) entero(o.CodigoPilares);
  // Roofs: sun, shade, six inclined, three other, U15, second U, U18, U27, U28, air changes.
  reales(16);
  entero(2);
  // Walls: three exterior types of 12, four other areas, U0, U1, U2, U11, U12, air changes,
  // U5, depth.
  reales(36 + 4 + 1);
  c.value(o.U1);
  c.value(o.U2);
  reales(2);
  entero(3);
  real();
  c.value(o.Profundidad);
  // Floors: exterior, other space, its exterior, crawl space, ground, adiabatic; U34, U36, U37,
  // air changes, U40, crawl-space option, U31, depth, insulation, D, Ra.
  reales(3);
  c.value(o.VacioSanitario);
  c.value(o.SueloTerreno);
  real();
  reales(3);
  entero(1);
  real();
  entero(0);
  reales(2);
  c.value("Periferico");
  reales(2);
  // Groups: the value k, then 17 places of 60 values.
  entero(o.Grupos);
  for (int s = 0; s < 17; ++s) {
    reales(5);
    c.value(o.NorteExtra);
    c.value(o.Oeste);
    reales(4);
    c.value(o.Norte);
    texto();  // passed over
    for (int k = 0; k < 3; ++k) entero(k + 1);
    reales(8);
    const int pares[5] = {2, 3, 3, 3, 2};
    for (int col = 0; col < 5; ++col) {
      texto();  // passed over
      reales(1 + 2 * pares[col]);
    }
  }
  // Installation: solar contribution, positions 2 to 52, closing text.
  real();
  const char* clases = "TRRRRTTRRTRRRRTRRRRTTTRRRRTTTTTRRTTRRTTTTRRRTTRRRRR";
  for (int i = 0; clases[i] != 0; ++i) {
    const int posicion = i + 2;
    if (clases[i] == 'R')
      real();
    else if (posicion == 2)
      c.value(o.Instalacion[0]);
    else if (posicion == 16)
      c.value(o.Instalacion[1]);
    else if (posicion == 7)
      c.value("0");
    else if (posicion == 8)
      c.value("1");
    else
      texto();
  }
  c.value("Si");
  return c;
}

}  // namespace pruebas
