// Table files "TALVO v1.0" / "TALVO v1.1" for the tests; see ProyectosTabla11.h.
#include "core/project/legacy/ProyectosTabla11.h"

#include <cstdio>

#include "core/project/legacy/ProyectosLineas.h"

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
  const bool v13 = o.V13 || o.V20;
  const bool largo = o.V12 || v13;

  // General data, location, dwelling data.
  if (v13) {
    c.value("9");  // building kind, replaced by the one of the global data
    c.value("05/03/2004");
    for (int k = 0; k < 32; ++k) texto();  // building, promoter, designer; two passed over
  } else {
    for (const std::string& t : o.Titulo) c.value(t);
    texto();  // file number
    c.value("05/03/2004");
    texto();  // designer's company
    texto();  // designer's surnames
  }
  c.named("Provincia");
  entero(3);
  entero(7);
  texto();
  entero(650);
  real();
  c.named("ZonaClimatica").value(o.Zona);
  c.named("ZonaHE4");
  entero(2);
  for (int k = 0; k < 5; ++k) entero(10 + k);
  real();              // kitchen area
  c.named("HS3").value("Si");
  c.value("1");        // building kind
  reales(2);           // heated, cooled
  reales(3);           // floor area, volume, air changes
  c.named(largo ? "ModoPuentes" : "CodigoPuentes");
  entero(o.CodigoPuentes);
  if (largo) {
    c.named("Pilares");
    entero(o.CodigoPilares);
    c.named("Existencia");
    entero(1);  // pillar existence, old numbering
    c.named("Ventanas");
    entero(2);  // window bridges
    reales(7);  // slab fronts, roofs, floors over the exterior, corners, windows, pillars, ground
  } else if (o.V11) {
    c.named("CodigoPilares");
    entero(o.CodigoPilares);
  }
  // Roofs: sun, shade, six inclined, three other, U15, second U, U18, U27, U28, air changes.
  reales(16);
  c.named("Renovacion");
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
  if (v13) reales(2);  // the perimeters of the crawl space and of the floor on the ground
  reales(3);
  entero(1);
  real();
  entero(0);
  reales(2);
  c.named("Aislamiento").value("Periferico");
  reales(2);
  if (v13) reales(6);  // U of the adiabatic elements and the interior partitions
  // Groups: the value k, then 17 places of 60 values (67 in "TALVO v1.2"), or k + 1 named blocks.
  entero(o.Grupos);
  auto grupo = [&] {
    reales(5);
    c.value(o.NorteExtra);
    c.value(o.Oeste);
    reales(4);
    c.value(o.Norte);
    texto();  // passed over
    const char* indices[3] = {"Familia", "Composicion", "Marco"};
    for (int k = 0; k < 3; ++k) {
      c.named(indices[k]);
      entero(k + 1);
    }
    if (o.V20) {
      c.named("Junta");
      entero(4);  // joint kind
    }
    reales(8);
    const int pares[5] = {2, 3, 3, 3, 2};
    for (int col = 0; col < 5; ++col) {
      texto();  // passed over
      reales(1 + 2 * pares[col]);
    }
    if (largo) {
      reales(3);  // shutter-box U and Vinf, window permeability
      const char* caja[4] = {"Caja", "TipoUCaja", "TipoVinfCaja", "TipoHueco"};
      for (int k = 0; k < 4; ++k) {  // presence, U kind, Vinf kind, opening kind
        c.named(caja[k]);
        entero(k % 2 == 0 ? 0 : 2);
      }
    }
  };
  if (v13) {
    for (int g = 0; g <= o.Grupos; ++g) {
      c.value("Ventanas " + std::to_string(g + 1));
      grupo();
    }
  } else {
    for (int s = 0; s < 17; ++s) grupo();
  }
  // Installation: solar contribution, positions 2 to 52, closing text.
  real();
  const char* clases = "TRRRRTTRRTRRRRTRRRRTTTRRRRTTTTTRRTTRRTTTTRRRTTRRRRR";
  for (int i = 0; clases[i] != 0; ++i) {
    const int posicion = i + 2;
    if (clases[i] == 'R')
      real();
    else if (posicion == 2)
      c.named("Instalacion2").value(o.Instalacion[0]);
    else if (posicion == 16)
      c.named("Instalacion16").value(o.Instalacion[1]);
    else
      c.named("Instalacion" + std::to_string(posicion)).value(TextoInstalacionAntigua(posicion));
  }
  c.named("Cierre").value("Si");
  return c;
}

}  // namespace pruebas
