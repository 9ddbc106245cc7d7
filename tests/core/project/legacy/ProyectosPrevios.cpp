// Table files of the oldest generations for the tests; see ProyectosPrevios.h.
#include "core/project/legacy/ProyectosPrevios.h"

#include <cstdio>
#include <cstdlib>

namespace pruebas {

bool EsLayoutA(const std::string& marca) { return marca.rfind("vpQMV 1.", 0) == 0; }

ConstructorAntiguo ProyectoPrevio(const OpcionesPrevias& o) {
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
  auto textos = [&](int n) {
    for (int i = 0; i < n; ++i) texto();
  };
  auto entero = [&c](int v) { c.value(std::to_string(v)); };
  const std::string& m = o.Marca;
  const bool a = EsLayoutA(m);
  const bool v10 = m == "vpQMV 1.0";
  const bool g4 = m == "TALVO_1.0";
  const bool talvo = m == "TALVO 1.0" || g4;

  // Building records: title, file number, date, designer, location, dwelling data.
  for (const std::string& t : o.Titulo) c.value(t);
  texto();
  c.value(o.Fecha);
  textos(2);
  c.named("Provincia");
  entero(3);
  entero(7);
  texto();
  entero(650);
  real();
  c.named("ZonaClimatica").value(o.Zona);
  c.named("ZonaHE4");
  entero(2);
  for (int k = 0; k < 4; ++k) entero(10 + k);
  real();                                    // kitchen area
  if (!a) c.named("HS3").value("Si");
  c.value("1");                              // building kind
  if (!a) reales(m == "vpQMV 2.0" ? 1 : 2);  // heated and cooled floor
  c.named("Suelo");
  reales(3);  // floor area, volume, air changes
  c.named("ModoPuentes");
  entero(o.CodigoPuentes);
  reales(8);  // horizontal roof in sun and shade, six inclined
  c.value(o.Buhardilla);
  c.value(o.Ventilado);
  real();  // adiabatic roof

  if (a) {
    real();  // U15
    c.value(o.SegundaUTecho);
    for (const std::string& u : o.Inclinadas) c.value(u);
    reales(2);  // U28, U27
    reales(7);  // six areas of wall type 1, the wall to the space next door
    reales(7);  // six U of type 1, U11
    reales(6);  // six areas of wall type 2
    for (int k = 0; k < 6; ++k) c.value(o.UMuro2);
    reales(3);  // buried wall area, U5, adiabatic wall
    c.value(o.Profundidad);
    c.named("Renovacion");
    entero(2);  // air changes next door
    reales(4);  // floor to the exterior, U34, floor over a space, U36
    entero(1);
    c.value(o.VacioSanitario);
    real();  // U40, replaced further on
    entero(0);
    c.value(o.SueloTerreno);
    reales(4);  // U31, depth, D, Ra
    c.named("Aislamiento").value(o.Aislamiento);
    reales(2);  // U40, adiabatic floor
  } else {
    real();
    c.value(o.SegundaUTecho);
    reales(3);   // U18, U27, U28
    c.named("Renovacion");
    entero(2);   // air changes of the attic
    reales(36);  // three exterior-wall types of twelve
    real();      // wall to the space next door
    if (g4) real();
    reales(2);  // buried, adiabatic
    real();     // U0
    c.value(o.UMuro2);
    c.value(o.UMuro3);
    real();  // U11
    if (g4) real();
    entero(3);
    real();  // U5
    c.value(o.Profundidad);
    reales(2);  // floor to the exterior, over a space
    if (g4) real();
    c.value(o.VacioSanitario);
    c.value(o.SueloTerreno);
    real();     // adiabatic floor
    reales(2);  // U34, U36
    if (g4) real();
    entero(1);
    real();  // U40
    entero(0);
    reales(2);  // U31, depth
    c.named("Aislamiento").value(o.Aislamiento);
    reales(2);
  }

  // Opening groups: the value k, then the fixed places.
  entero(o.Grupos);
  const int n = o.Grupos + 1;
  const int plazas = a ? 10 : 17;
  for (int s = 0; s < plazas; ++s) {
    if (s >= n) {
      textos(a ? (v10 ? 36 : 41) : 60);
      continue;
    }
    if (a) {
      c.named("Familia").value(o.Familia);
      entero(9);  // glass composition, replaced
      if (!v10) {
        const int familia = std::atoi(o.Familia.c_str());
        if (familia >= 1 && familia <= 4)
          for (int k = 0; k < 4; ++k) entero(11 + k);
      }
      reales(2);  // glass U and solar factor
      c.named("Marco").value(o.Marco);
      texto();
      reales(2);  // frame U and fraction
      c.value(o.NorteExtra);
      c.value(o.Oeste);
      for (int k = 0; k < 4; ++k) c.value("0");
      c.value(o.Norte);
      textos(11);
      reales(8);  // four multipliers, height, width, setback, overhang distance
      texto();
      real();  // overhang length
      textos(2);
    } else {
      reales(5);
      c.value(o.NorteExtra);
      c.value(o.Oeste);
      for (int k = 0; k < 4; ++k) c.value("0");
      c.value(o.Norte);
      texto();
      c.named("Familia");
      entero(1);
      c.named("Composicion");
      entero(2);
      c.named("Marco").value(o.Marco);
      reales(8);
      const int pares[5] = {2, 3, 3, 3, 2};
      for (int col = 0; col < 5; ++col) {
        texto();
        reales(1 + 2 * pares[col]);
      }
    }
  }

  // Installation: the solar contribution, then positions 2 to 52 (layout A in its own order and
  // with coded flags), then what each generation adds.
  real();
  const char* clases = "TRRRRTTRRTRRRRTRRRRTTTRRRRTTTTTRRTTRRTTTTRRRTTRRRRR";
  auto posicion = [&](int p) {
    const bool esTexto = clases[p - 2] == 'T';
    if (!esTexto) {
      real();
      return;
    }
    c.named("Instalacion" + std::to_string(p));
    const bool codigo =
        a && p != 7 && p != 8 && p != 21 && p != 22 && p != 39 && p != 40 && p != 42 && p != 47;
    if (p == 2)
      c.value(o.ACS);
    else if (p == 16)
      c.value(o.Mixto);
    else if (p == 28 || p == 30)  // single-zone, cooling only
      c.value(o.SoloFrio);
    else if (p == 11)
      c.value(o.Acumulador);
    else if (p == 7)
      c.value("0");
    else if (p == 8)
      c.value("1");
    else if (p == 42 || p == 47)
      c.value("1");
    else if (p == 21)
      c.value("3");  // conventional boiler
    else if (p == 22)
      c.value("0");  // natural gas
    else
      c.value(codigo ? "0" : "No");
  };
  if (a) {
    for (int p : {2,  3,  4,  7,  8,  9,  10, 12, 13, 14, 15, 11, 16, 17, 18, 21, 22, 23, 24, 25, 28, 29, 30,
                  31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52})
      posicion(p);
    if (m == "vpQMV 1.1") real();
    if (m == "vpQMV 1.1" || m == "vpQMV 1.2") real();
    if (m == "vpQMV 1.2") reales(6);
  } else {
    for (int p = 2; p <= 52; ++p) posicion(p);
    if (talvo) c.named("Cierre").value("Si");
  }
  return c;
}

std::vector<std::string> RegistrosPrevios(const OpcionesPrevias& o) {
  const ConstructorAntiguo c = ProyectoPrevio(o);
  return EsLayoutA(o.Marca) ? c.Registros(o.Marca) : c.RegistrosConComentarios(o.Marca);
}

}  // namespace pruebas
