// Line-format project files for the tests; see ProyectosLineas.h.
#include "core/project/legacy/ProyectosLineas.h"

#include <algorithm>
#include <cstdio>

namespace pruebas {

namespace {

class Valores {
 public:
  explicit Valores(ConstructorAntiguo& c) : c_(c) {}
  int Siguiente() const { return c_.Numero() + 1; }
  void Real() {
    char t[32];
    std::snprintf(t, sizeof t, "%d,5", Siguiente());
    c_.value(t);
  }
  void Reales(int n) {
    for (int i = 0; i < n; ++i) Real();
  }
  void Texto() {
    char t[16];
    std::snprintf(t, sizeof t, "v%04d", Siguiente());
    c_.value(t);
  }
  void Entero(int v) { c_.value(std::to_string(v)); }
  void Literal(const std::string& t) { c_.value(t); }
  // Names the next value (ConstructorAntiguo::named).
  Valores& Nombre(const std::string& n) {
    c_.named(n);
    return *this;
  }
  ConstructorAntiguo& c_;
};

}  // namespace

std::string TextoInstalacionAntigua(int posicion) {
  switch (posicion) {
    case 7:   // hot-water generator: conventional boiler
    case 22:  // heating fuel: natural gas
    case 40:  // constant-efficiency cooling fuel: electricity
    case 42:  // ducted mode: cooling only
    case 47:  // direct-expansion mode: cooling only
      return "0";
    case 8:   // hot-water fuel: gas oil
    case 39:  // constant-efficiency heating fuel: natural gas
      return "1";
    case 21:  // heating generator: conventional boiler
      return "3";
    default:  // the flags of the equipment the record does not declare
      return "No";
  }
}

ConstructorAntiguo ProyectoLineas(const OpcionesLineas& o) {
  ConstructorAntiguo c;
  Valores v(c);
  const bool terciario = !o.Tabla21 && o.Tipo != "0" && o.Tipo != "1";
  // General data: kind, working mode (not in the table "TALVO v2.1"), date, 75 texts.
  v.Literal(o.Tipo);
  if (!o.Tabla21) v.Nombre("ModoTrabajo").Literal("Existente");
  v.Literal(o.Fecha);
  for (int i = 4; i <= 78; ++i) v.Texto();
  // Location: province, city, locality, altitude, latitude, HE1 zone, HE4 zone; obstacles.
  v.Nombre("Provincia").Entero(3);
  v.Entero(7);
  v.Texto();
  v.Entero(650);
  v.Real();
  v.Nombre("ZonaClimatica").Literal("D3");
  v.Nombre("ZonaHE4").Entero(2);
  v.Reales(10);
  const int zonas = terciario ? std::max(o.Recintos, 0) : 1;
  if (!terciario) {
    v.Entero(o.Tipologias);
    for (int t = 1; t <= 6; ++t) {
      if (t > 1 && o.Tipologias < t) continue;
      for (int k = 0; k < 5; ++k) v.Entero(10 * t + k);
      v.Real();
    }
    v.Nombre("HS3").Literal("No");
    v.Reales(5);  // heated, cooled, floor, volume, air changes
  } else {
    v.Nombre("Recintos").Entero(o.Recintos);
    for (int z = 0; z < o.Recintos; ++z) {
      v.Texto();
      v.Reales(2);
      v.Nombre("Uso").Literal("Alta");
      v.Nombre("Control").Literal("24 h");
      v.Reales(4);
    }
  }
  // Bridges: four codes, 7 linear transmittances; then 7 fi factors, hygrometry, pillar mode and
  // six lengths, which the table "TALVO v2.1" does not carry.
  v.Nombre("ModoPuentes").Entero(1);
  v.Nombre("Pilares").Entero(2);
  v.Nombre("Existencia").Entero(0);
  v.Nombre("Ventanas").Entero(1);
  v.Reales(7);
  if (!o.Tabla21) {
    v.Reales(7);
    v.Nombre("Higrometria").Entero(1);
    v.Nombre("ModoPilares").Literal("Facilitados");
    v.Reales(6);
  }

  // Envelope: per family, the count, then per type read the zone rows and the type's items.
  struct Familia {
    int Max;
    int Filas;
    const char* Items;  // R real, E integer (air-change level), T text (insulation kind)
  };
  // Other roofs: no roof against the ground (its area and U) in the table "TALVO v2.1".
  const Familia familias[7] = {
      {3, 2, "R"},
      {3, 12, "R"},
      {2, o.Tabla21 ? 3 : 4, o.Tabla21 ? "RRERR" : "RRERRR"},
      {5, 11, "R"},
      {2, 4, "RRERRRR"},
      {3, 2, "RRTRR"},
      {2, 6, "RRRERRR"},
  };
  for (int f = 0; f < 7; ++f) {
    const int n = o.Tipos[f];
    v.Entero(n);
    for (int t = 1; t <= familias[f].Max; ++t) {
      if (t > 1 && n < t) continue;
      for (int z = 0; z < zonas; ++z) v.Reales(familias[f].Filas);
      for (const char* i = familias[f].Items; *i != 0; ++i) {
        const bool profundidad = f == 4 && i - familias[f].Items == 4;  // other walls' fifth item
        if (*i == 'R' && profundidad && !o.ProfundidadMuro.empty()) {
          v.Literal(o.ProfundidadMuro);
          continue;
        }
        if (*i == 'R') v.Real();
        if (*i == 'E') v.Nombre("Renovacion").Entero(t + 1);
        if (*i == 'T') v.Nombre("Aislamiento").Literal(t == 1 ? "Continuo" : "Periferico");
      }
    }
  }

  // Opening groups.
  v.Entero(o.Grupos);
  for (int g = 0; g < o.Grupos + 1; ++g) {
    v.Texto();
    v.Reales(5);
    v.Entero(o.HuecosNorte);
    if (terciario)
      for (int z : o.ZonasHuecos) v.Entero(z);
    for (int col = 1; col < 6; ++col) v.Literal("0");
    if (o.Tabla21)
      v.Texto();  // passed over
    else
      v.Literal("0");
    const char* indices[5] = {"Familia", "Composicion", "Marco", "Junta", "Sombra"};
    for (int k = 0; k < 5; ++k) v.Nombre(indices[k]).Entero(k);
    v.Reales(8);
    // West to east: passed over, separation, obstacles.
    const int pares[5] = {2, 3, 3, 3, 2};
    for (int col = 0; col < 5; ++col) {
      v.Texto();
      v.Reales(1 + 2 * pares[col]);
    }
    v.Reales(o.Tabla21 ? 3 : 4);  // no shutter-box height in the table "TALVO v2.1"
    v.Nombre("Caja").Entero(0);
    v.Nombre("TipoUCaja").Entero(3);
    v.Nombre("TipoVinfCaja").Entero(1);
    v.Nombre("TipoHueco").Entero(2);
  }

  // Materials and compositions (none in the table "TALVO v2.1").
  const char* nombres[] = {"Mortero", "Ladrillo", "Aislante", "Yeso"};
  const int materiales = o.Tabla21 ? 0 : o.Materiales + (o.RepiteMaterial ? 1 : 0);
  if (!o.Tabla21) v.Entero(materiales);
  for (int m = 0; m < materiales; ++m) {
    const int i = o.RepiteMaterial && m >= 2 ? m - 1 : m;
    v.Literal(nombres[i % 4]);
    v.Literal(i == 0 ? "0,3" : "0." + std::to_string(i + 1));
    v.Literal("1,5");
    v.Reales(2);
    v.Texto();
    v.Reales(2);
    v.Literal("Morteros");
    v.Literal("Si");
    v.Literal("F");
  }
  for (const OpcionesLineas::Composicion& comp : o.Tabla21 ? std::vector<OpcionesLineas::Composicion>{}
                                                            : o.Composiciones) {
    c.comment("*Composicion");
    v.Literal(comp.Codigo);
    v.Texto();
    v.Entero(static_cast<int>(comp.Capas.size()));
    for (int k : comp.Capas) v.Entero(k);
  }
  c.comment("*Composicion ");  // not a composition: the solar contribution follows
  v.Real();
  if (o.Sub21) {
    // Old installation record, positions 2 to 52.
    const char* clases = "TRRRRTTRRTRRRRTRRRRTTTRRRRTTTTTRRTTRRTTTTRRRTTRRRRR";
    for (int i = 0; clases[i] != 0; ++i) {
      const int posicion = i + 2;
      if (clases[i] == 'R') {
        v.Real();
      } else if (posicion == 2) {
        v.Nombre("Instalacion2").Literal(o.Instalacion[0]);
      } else if (posicion == 16) {
        v.Nombre("Instalacion16").Literal(o.Instalacion[1]);
      } else {
        v.Nombre("Instalacion" + std::to_string(posicion)).Literal(TextoInstalacionAntigua(posicion));
      }
    }
  } else {
    v.Entero(o.Sistemas);
    for (int s = 0; s < o.Sistemas; ++s) {
      v.Texto();
      v.Reales(3);
      v.Nombre("TipoSistema").Literal(o.TipoSistema);
      v.Entero(1);
      v.Nombre("Clase").Literal("Unizona");
      v.Texto();
      v.Nombre("Variante").Literal("Bomba Calor");
      v.Reales(5);
    }
  }
  v.Nombre("Cierre").Literal("Si");  // closing text
  return c;
}

}  // namespace pruebas
