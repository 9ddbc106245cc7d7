// The emissions breakdown; see DesgloseEmisiones.h.
#include "core/results/DesgloseEmisiones.h"

#include <algorithm>
#include <cmath>

#include <charconv>
#include <functional>
#include <optional>

#include "core/engine/AsignacionEmisiones.h"
#include "core/funbas/FunBas.h"
#include "core/model/Edificio.h"
#include "core/model/Huecos.h"
#include "core/model/Recinto.h"
#include "core/model/Registrador.h"
#include "core/model/Registros.h"
#include "core/results/PanelCalificacion.h"

namespace resultados {

namespace {

constexpr int kPrimerMes = 8760;  // month m is entry 8760 + m

bool MesDeCalefaccion(int mes) { return mes <= 5 || mes >= 10; }
bool MesDeRefrigeracion(int mes) { return !MesDeCalefaccion(mes); }
bool TodoElAnio(int) { return true; }
using Meses = bool (*)(int);

float SumaMeses(const Valores& v, Meses meses) {
  float s = 0;
  for (int m = 1; m <= 12; ++m)
    if (meses(m)) s = s + v.Valor[kPrimerMes + m];
  return s;
}

// Sum over the months of every series that `elige` accepts, in registry order.
float Suma(const Registrador& registro, Meses meses, const std::function<bool(const Valores&)>& elige) {
  float s = 0;
  for (const auto& [clave, v] : registro)
    if (elige(v)) s = s + SumaMeses(v, meses);
  return s;
}

std::function<bool(const Valores&)> DeGrupo(const char* grupo) {
  return [grupo](const Valores& v) { return v.Grupo == grupo; };
}

std::function<bool(const Valores&)> DeSubgrupo(const char* subgrupo) {
  return [subgrupo](const Valores& v) { return v.Grupo == "Opacos" && v.Subgrupo == subgrupo; };
}

// A text read whole as a whole number; `siNo` when it is none.
int Entero(const std::string& texto, int siNo) {
  int n = 0;
  const char* inicio = texto.data();
  const char* fin = inicio + texto.size();
  const auto r = std::from_chars(inicio, fin, n);
  return r.ec == std::errc() && r.ptr == fin ? n : siNo;
}

// The opening group of a window series (its element type read as a whole number); 0, which
// names no group, when the text is no number.
int GrupoHueco(const Valores& v) { return Entero(v.Tipo, 0); }

// What a slice of one series adds to its label in a building of several zones, where the same
// element of two zones would otherwise give two slices of one label: a blank and its zone's own
// name in brackets, and its number when another zone has the same name, so that two zones never
// read alike. Nothing in a building of one zone, nor for a series whose zone index names no zone
// of the building.
// Whether another of the n items named by `nombre` (index to name) has the name of item `propio`.
template <typename Nombre>
bool NombreRepetido(int n, int propio, const Nombre& nombre) {
  for (int k = 0; k < n; ++k)
    if (k != propio && nombre(k) == nombre(propio)) return true;
  return false;
}

std::string DeZona(const Edificio& e, const Valores& v) {
  const int n = e.GetNumRecintos();
  if (n < 2) return "";
  const int z = Entero(v.Recinto, -1);
  if (z < 0 || z >= n) return "";
  const std::string& nombre = e.GetRecinto(z)->Nombre;
  if (!NombreRepetido(n, z, [&e](int k) -> const std::string& { return e.GetRecinto(k)->Nombre; }))
    return " (" + nombre + ")";
  return " (" + (nombre.empty() ? std::string() : nombre + ", ") + "recinto " + std::to_string(z + 1) + ")";
}

// The name an opening group's slices go by (group g, from 1): its own, with its number when
// another group has the same name, so that two groups never read alike.
std::string NombreGrupo(const Edificio& e, int g) {
  const Huecos* h = e.GetHuecos(g - 1);
  if (h == nullptr) return "";
  const auto nombre = [&e](int k) {
    const Huecos* otro = e.GetHuecos(k);
    return otro != nullptr ? std::optional<std::string>(otro->Nombre) : std::nullopt;
  };
  if (!NombreRepetido(e.GetNumHuecos(), g - 1, nombre)) return h->Nombre;
  return (h->Nombre.empty() ? std::string() : h->Nombre + " ") + "(grupo " + std::to_string(g) + ")";
}

void Anade(GraficaDesglose& g, std::string etiqueta, float valor, unsigned color = kColorPaleta) {
  g.Porciones.push_back({std::move(etiqueta), valor, color});
}

std::string Titulo(const char* prefijo, float total, const char* sufijo) {
  return prefijo + F1(total) + sufijo;
}

constexpr const char* kCalef = "Emisiones Calef. ";
constexpr const char* kRefrig = "Emisiones Refrig. ";
constexpr const char* kTotales = "Emisiones Totales ";

// The four categories of the heating pie of "Globales", with their labels.
struct Categoria {
  const char* Etiqueta;
  const char* Grupo;
};
constexpr Categoria kCategorias[] = {{"Opacos", "Opacos"},
                                     {"Semitransp.", "SemiTransp."},
                                     {"Ventilación", "Ventilacion"},
                                     {"Puentes T.", "PuentesT"}};

// A slice of one series in views 2-4: heating part h, cooling part c. With `siempre` the slices
// of a series with a share go into the three pies (a zero part included); otherwise each slice
// only when it is not zero.
struct Acumulado {
  float H = 0, C = 0;
};
void PorcionSerie(DesgloseEmisiones& d, Acumulado& a, const std::string& etiqueta, float h, float c,
                  bool siempre) {
  a.H = a.H + h;
  a.C = a.C + c;
  if (siempre) {
    if (h + c != 0.0f) {
      Anade(d.Calefaccion, etiqueta, h);
      Anade(d.Refrigeracion, etiqueta, c);
      Anade(d.Total, etiqueta, h + c);
    }
    return;
  }
  if (h != 0.0f) Anade(d.Calefaccion, etiqueta, h);
  if (c != 0.0f) Anade(d.Refrigeracion, etiqueta, c);
  if (h + c != 0.0f) Anade(d.Total, etiqueta, h + c);
}

void TitulosDetalle(DesgloseEmisiones& d, const Acumulado& a, const char* sufijo) {
  d.Calefaccion.Titulo = Titulo(kCalef, a.H, sufijo);
  d.Refrigeracion.Titulo = Titulo(kRefrig, a.C, sufijo);
  d.Total.Titulo = Titulo(kTotales, a.H + a.C, sufijo);
}

void VistaGlobales(DesgloseEmisiones& d, const Registrador& r, float ea) {
  constexpr const char* kSufijo = " kgCO2/m2. Total";
  d.Calefaccion.Titulo = Titulo(kCalef, d.Z, kSufijo);
  d.Refrigeracion.Titulo = Titulo(kRefrig, d.Y, kSufijo);
  d.Total.Titulo = Titulo(kTotales, d.T, kSufijo);
  d.Servicio.Titulo = Titulo("Emisiones por servicio ", d.T, kSufijo);
  for (const Categoria& c : kCategorias) {
    Anade(d.Calefaccion, c.Etiqueta, Suma(r, MesDeCalefaccion, DeGrupo(c.Grupo)));
    Anade(d.Refrigeracion, c.Etiqueta, Suma(r, MesDeRefrigeracion, DeGrupo(c.Grupo)));
    Anade(d.Total, c.Etiqueta, Suma(r, TodoElAnio, DeGrupo(c.Grupo)));
  }
  Anade(d.Refrigeracion, "Carga interna", Suma(r, MesDeRefrigeracion, DeGrupo("CargaInterna")));
  Anade(d.Total, "Carga interna", Suma(r, TodoElAnio, DeGrupo("CargaInterna")));
  Anade(d.Total, "ACS", ea);
  Anade(d.Servicio, "Calef.", d.Z, kColorServicioCalef);
  Anade(d.Servicio, "Refrig.", d.Y, kColorServicioRefrig);
  Anade(d.Servicio, "ACS", ea, kColorServicioACS);
}

void VistaPorGrupos(DesgloseEmisiones& d, const Registrador& r, const Edificio& e, float ea) {
  constexpr const char* kSufijo = " kgCO2/m2. Por grupos";
  d.Calefaccion.Titulo = Titulo(kCalef, d.Z, kSufijo);
  d.Refrigeracion.Titulo = Titulo(kRefrig, d.Y, kSufijo);
  d.Total.Titulo = Titulo(kTotales, d.T, kSufijo);
  struct Grupo {
    const char* Etiqueta;
    std::function<bool(const Valores&)> Elige;
  };
  const Grupo grupos[] = {{"Cubiertas", DeSubgrupo("Cubiertas")},
                          {"Muros", DeSubgrupo("Muros")},
                          {"Suelos", DeSubgrupo("Suelos")},
                          {"Ventilación", DeGrupo("Ventilacion")},
                          {"Puentes T.", DeGrupo("PuentesT")}};
  const std::pair<GraficaDesglose*, Meses> graficas[] = {
      {&d.Calefaccion, MesDeCalefaccion}, {&d.Refrigeracion, MesDeRefrigeracion}, {&d.Total, TodoElAnio}};
  for (const auto& [g, meses] : graficas) {
    for (const Grupo& grupo : grupos) Anade(*g, grupo.Etiqueta, Suma(r, meses, grupo.Elige));
    for (int n = 1; n <= e.GetNumHuecos(); ++n) {
      const float valor =
          Suma(r, meses, [n](const Valores& v) { return v.Grupo == "SemiTransp." && GrupoHueco(v) == n; });
      Anade(*g, "H-" + NombreGrupo(e, n), valor);
    }
    if (g != &d.Calefaccion) Anade(*g, "Carga interna", Suma(r, TodoElAnio, DeGrupo("CargaInterna")));
  }
  Anade(d.Total, "ACS", ea);
}

void VistaOpacos(DesgloseEmisiones& d, const Registrador& r, const Edificio& e) {
  Acumulado a;
  for (const auto& [clave, v] : r) {
    if (v.Grupo != "Opacos") continue;
    PorcionSerie(d, a, EtiquetaOpaco(v) + DeZona(e, v), SumaMeses(v, MesDeCalefaccion),
                 SumaMeses(v, MesDeRefrigeracion), true);
  }
  TitulosDetalle(d, a, " kgCO2/m2. Detalle opacos");
}

const char* const kSufijoOrientacion[8] = {".N", ".O", ".SO", ".S", ".SE", ".E", ".Cl.", ".So."};

void VistaHuecos(DesgloseEmisiones& d, const Registrador& r, const Edificio& e) {
  Acumulado a;
  for (int g = 1; g <= e.GetNumHuecos(); ++g) {
    const std::string nombre = "H-" + NombreGrupo(e, g);
    for (const auto& [clave, v] : r) {
      if (v.Grupo != "SemiTransp." || GrupoHueco(v) != g) continue;
      const int o = TFunBas::GetIndiceOrientacion(v.Orientacion);
      const std::string etiqueta = nombre + (o >= 0 && o < 8 ? kSufijoOrientacion[o] : "") + DeZona(e, v);
      PorcionSerie(d, a, etiqueta, SumaMeses(v, MesDeCalefaccion), SumaMeses(v, MesDeRefrigeracion), false);
    }
  }
  TitulosDetalle(d, a, " kgCO2/m2. Detalle huecos");
}

struct Orientacion {
  const char* Texto;
  const char* Codigo;
};
constexpr Orientacion kOrientacionesMuro[] = {{"NORTE", "N"}, {"OESTE", "O"},    {"SUROESTE", "SO"},
                                              {"SUR", "S"},   {"SURESTE", "SE"}, {"ESTE", "E"}};
constexpr Orientacion kOrientacionesHueco[] = {{"NORTE", "N"},       {"OESTE", "O"},    {"SUROESTE", "SO"},
                                               {"SUR", "S"},         {"SURESTE", "SE"}, {"ESTE", "E"},
                                               {"HORIZONTAL", "Cl"}, {"SOMBRA", "So"}};

void VistaOrientaciones(DesgloseEmisiones& d, const Registrador& r, const Edificio& e) {
  // One slice per orientation and zone: the wall kinds of one orientation in one zone (each its
  // own series, "M.(1). E" and "M.(2). E" in "Cerr.Opacos") add up into it, as the windows of all
  // groups do into their orientation's slice. The view says where the CO2 goes by orientation;
  // each kind's share stays on "Cerr.Opacos". Slices keep the order of their first series.
  struct Muro {
    std::string Etiqueta;
    float H = 0, C = 0;
  };
  Acumulado a;
  std::vector<Muro> muros;
  for (const auto& [clave, v] : r) {
    if (v.Grupo != "Opacos" || v.Subgrupo != "Muros") continue;
    std::string etiqueta;
    for (const Orientacion& o : kOrientacionesMuro)
      if (v.Orientacion == o.Texto) etiqueta = std::string("Muros.") + o.Codigo;
    // Walls against unheated spaces or the ground have no orientation: they keep the label
    // they have in "Cerr.Opacos".
    if (etiqueta.empty()) etiqueta = EtiquetaOpaco(v);
    etiqueta += DeZona(e, v);
    auto muro =
        std::find_if(muros.begin(), muros.end(), [&](const Muro& m) { return m.Etiqueta == etiqueta; });
    if (muro == muros.end()) muro = muros.insert(muros.end(), Muro{etiqueta});
    muro->H = muro->H + SumaMeses(v, MesDeCalefaccion);
    muro->C = muro->C + SumaMeses(v, MesDeRefrigeracion);
  }
  for (const Muro& m : muros) PorcionSerie(d, a, m.Etiqueta, m.H, m.C, true);
  for (const Orientacion& o : kOrientacionesHueco) {
    const auto elige = [&o](const Valores& v) {
      return v.Grupo == "SemiTransp." && v.Orientacion == o.Texto;
    };
    PorcionSerie(d, a, std::string("Huecos.") + o.Codigo, Suma(r, MesDeCalefaccion, elige),
                 Suma(r, MesDeRefrigeracion, elige), false);
  }
  TitulosDetalle(d, a, " kgCO2/m2. Orientaciones");
}

// The opaque label table: a series takes the label of the first row whose element type matches
// and whose subgroup and orientation match where the row compares them.
struct FilaOpaco {
  std::string Subgrupo, Tipo, Orientacion, Etiqueta;
  bool CompararSubgrupo, CompararOrientacion;
};

std::vector<FilaOpaco> TablaOpacos() {
  std::vector<FilaOpaco> t;
  auto fila = [&t](const char* subgrupo, const std::string& tipo, const char* orientacion,
                   const std::string& etiqueta) {
    t.push_back({subgrupo != nullptr ? subgrupo : "", tipo, orientacion != nullptr ? orientacion : "",
                 etiqueta, subgrupo != nullptr, orientacion != nullptr});
  };
  for (int k = 1; k <= 3; ++k) {
    const std::string n = std::to_string(k);
    fila(nullptr, "HzExt" + n, "HORIZONTAL", "C.Hz.Sol" + n);
    fila(nullptr, "Incli30N" + n, "NORTE", "C.incl.30ºN" + n);
    // The calculation names its north-facing inclined roofs like the others ("Incli30" + k):
    // they take the north label too.
    fila(nullptr, "Incli30" + n, "NORTE", "C.incl.30ºN" + n);
    for (int o = 1; o < 6; ++o)
      fila(nullptr, "Incli30" + n, kOrientacionesMuro[o].Texto,
           std::string("C.incl.30º") + kOrientacionesMuro[o].Codigo + n);
  }
  for (int k = 1; k <= 2; ++k) {
    const std::string n = std::to_string(k);
    fila("Cubiertas", "AbuarL_B" + n, nullptr, "C.a no aco" + n + ".");
    fila("Cubiertas", k == 1 ? "Terreno" : "Terreno2", nullptr, "C. enterrada" + n);
  }
  for (int k = 1; k <= 5; ++k)
    for (const Orientacion& o : kOrientacionesMuro)
      fila(nullptr, "Muro" + std::to_string(k), o.Texto, "M.(" + std::to_string(k) + "). " + o.Codigo);
  for (int k = 1; k <= 2; ++k) {
    const std::string n = std::to_string(k);
    fila("Muros", "LocalNoHabL_N" + n, nullptr, "M.a no aco" + n + ".");
    fila("Muros", "MuroTerreno" + n, nullptr, "M.Terreno" + n);
    fila("Suelos", "Ext" + n, nullptr, "S.Ext" + n + ".");
    fila("Suelos", "LocalNoHabL_N" + n, nullptr, "S.a no aco" + n + ".");
    fila("Suelos", "VacioSanitario" + n, nullptr, "S.vacio s" + n + ".");
  }
  for (int k = 1; k <= 3; ++k)
    fila("Suelos", "Terreno" + std::to_string(k), nullptr, "S.Terreno" + std::to_string(k));
  return t;
}

}  // namespace

std::string EtiquetaOpaco(const Valores& v) {
  static const std::vector<FilaOpaco> kTabla = TablaOpacos();
  for (const FilaOpaco& f : kTabla) {
    if (f.Tipo != v.Tipo) continue;
    if (f.CompararSubgrupo && f.Subgrupo != v.Subgrupo) continue;
    if (f.CompararOrientacion && f.Orientacion != v.Orientacion) continue;
    return f.Etiqueta;
  }
  return v.Tipo;
}

bool SinRefrigeracion(const std::string& zona) { return zona == "E1" || zona == "D1" || zona == "C1"; }

DesgloseEmisiones CalculaDesglose(const Edificio& e, const BaseCalculo& b, Registrador& r,
                                  VistaDesglose vista) {
  // Emissions that are not finite (a building that cannot be rated) are shared as none.
  const auto finita = [](float v) { return std::isfinite(v) ? v : 0.0f; };
  const float eh = finita(b.Mensual(1)[0]);
  const float ec = finita(b.Mensual(0)[0]);
  const float ea = finita(b.Mensual(2)[0]);
  AsignaEmisionesMensuales(e, r, eh, ec);

  DesgloseEmisiones d;
  d.RefrigeracionVisible = !SinRefrigeracion(e.GetLocalizacion().ZonaClimatica);
  d.Z = Suma(r, MesDeCalefaccion,
             [](const Valores& v) { return EsCausaEmisiones(v.Grupo) && v.Grupo != "CargaInterna"; });
  d.Y = Suma(r, MesDeRefrigeracion, [](const Valores& v) { return EsCausaEmisiones(v.Grupo); });
  d.T = d.Z + d.Y + ea;
  switch (vista) {
    case VistaDesglose::Globales:
      VistaGlobales(d, r, ea);
      break;
    case VistaDesglose::PorGrupos:
      VistaPorGrupos(d, r, e, ea);
      break;
    case VistaDesglose::Opacos:
      VistaOpacos(d, r, e);
      break;
    case VistaDesglose::Huecos:
      VistaHuecos(d, r, e);
      break;
    case VistaDesglose::Orientaciones:
      VistaOrientaciones(d, r, e);
      break;
  }
  return d;
}

PanelesEmisiones CalculaPaneles(int tipo, VistaDesglose vista, const std::string& zonaClimatica) {
  PanelesEmisiones p;
  if (tipo == 1) {
    p.Total = true;
    p.Servicio = vista == VistaDesglose::Globales;
  } else {
    p.Calefaccion = true;
    p.Refrigeracion = !SinRefrigeracion(zonaClimatica);
  }
  return p;
}

}  // namespace resultados
