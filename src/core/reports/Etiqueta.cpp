#include "core/reports/Etiqueta.h"

#include "core/engine/EscalaClases.h"
#include "core/platform/text/SysUtils.h"

namespace {

constexpr int kBlanco = 0xFFFFFF;
constexpr int kNegro = 0x000000;
constexpr int kAzul = 0xFF0000;

struct Clase {
  const char* letra;
  int y0;
  int color;
};
constexpr Clase kClases[] = {{"A", 110, 0x008000}, {"B", 140, 0x9BFF9B}, {"C", 170, 0x6BF5CC},
                             {"D", 200, 0x00FFFF}, {"E", 230, 0x00CACA}, {"F", 260, 0x7784F2},
                             {"G", 290, 0x0000FF}};

// The canvas being drawn on: its pen and brush carry over from one step to the next.
class Lienzo {
 public:
  explicit Lienzo(PlanoEtiqueta& plano) : plano_(plano) {}
  void Pluma(int color) { pluma_ = color; }
  void Pincel(int color) { pincel_ = color; }
  void Solido(bool solido) { solido_ = solido; }
  void Linea(int x1, int y1, int x2, int y2) {
    PasoEtiqueta p;
    p.Clase = PasoEtiqueta::Linea;
    p.X = x1, p.Y = y1, p.X2 = x2, p.Y2 = y2;
    p.Pluma = pluma_;
    plano_.Pasos.push_back(p);
  }
  void Texto(int x, int y, const std::string& texto) {
    PasoEtiqueta p;
    p.Clase = PasoEtiqueta::Texto;
    p.X = x, p.Y = y;
    p.Valor = texto;
    p.Opaco = solido_;
    p.Fondo = pincel_;
    plano_.Pasos.push_back(p);
  }
  void Flecha(std::vector<std::pair<int, int>> puntos) {
    PasoEtiqueta p;
    p.Clase = PasoEtiqueta::Flecha;
    p.Puntos = std::move(puntos);
    p.Pluma = pluma_;
    p.Relleno = pincel_;
    p.Opaco = solido_;
    plano_.Pasos.push_back(p);
  }

 private:
  PlanoEtiqueta& plano_;
  int pluma_ = kNegro;
  int pincel_ = kBlanco;
  bool solido_ = true;
};

// The building's use: a dwelling or a block of dwellings, or a tertiary building (kind 2), which
// has no dwellings.
std::string Uso(const DatosEtiqueta& d) {
  int tipo = 0;
  if (TryStrToInt(d.TipoEdificio, tipo) && tipo == 2) return "TERCIARIO";
  return d.TipoEdificio == "0" ? "VIV. UNIFAMILIAR" : "VIV. BLOQUE";
}

// The class arrow: its top y0 (and colour) by the letter, the polygon `forma` relative to
// (x, y0), and the class text at (x + 340, y0 + texto).
void Flecha(Lienzo& l, const DatosEtiqueta& d, int dx, const std::vector<std::pair<int, int>>& forma, int texto) {
  const int y0 = FlechaY0(d.Letra);
  int color = 0;
  if (ColorClase(d.Letra, color)) l.Pincel(color);
  l.Solido(true);
  std::vector<std::pair<int, int>> puntos;
  for (const auto& [x, y] : forma) puntos.emplace_back(x + dx, y0 + y);
  l.Flecha(puntos);
  l.Texto(340 + dx, y0 + texto, d.Letra + " " + FormatoF(d.E) + " kgCO2/m2 año");
}

// The limits beside the class bars, one row of 30 pixels per class from `y`: A to E on five
// classes (E from the D|E limit up); on seven, E, F and G bounded as the rating gives those
// letters, and nothing beside a class left empty.
void Limites(Lienzo& l, const DatosEtiqueta& d, int dx, int y) {
  l.Solido(false);
  const std::string L1 = FormatoF(d.L[0]), L2 = FormatoF(d.L[1]), L3 = FormatoF(d.L[2]),
                    L4 = FormatoF(d.L[3]);
  l.Texto(30 + dx, y, "< " + L1);
  l.Texto(30 + dx, y + 30, ">= " + L1 + "  < " + L2);
  l.Texto(30 + dx, y + 60, ">= " + L2 + "  < " + L3);
  l.Texto(30 + dx, y + 90, ">= " + L3 + "  < " + L4);
  if (!d.SieteClases) {
    l.Texto(30 + dx, y + 120, ">= " + L4);
    return;
  }
  const float desdeF = InicioClaseF(d.L), desdeG = InicioClaseG(d.L);
  if (desdeF > d.L[3]) l.Texto(30 + dx, y + 120, ">= " + L4 + "  < " + FormatoF(desdeF));
  if (desdeG > desdeF) l.Texto(30 + dx, y + 150, ">= " + FormatoF(desdeF) + "  < " + FormatoF(desdeG));
  l.Texto(30 + dx, y + 180, ">= " + FormatoF(desdeG));
}

// The building data and annual figures of one field; `y` lists the rows of the address,
// locality, kind, D x A, D, E x A and E.
void Datos(Lienzo& l, const DatosEtiqueta& d, int dx, const int (&y)[7]) {
  const float DA = d.D * d.A;
  const float EA = d.E * d.A;
  l.Texto(264 + dx, 78, d.Fecha);
  l.Texto(235 + dx, y[0], d.Direccion);
  l.Texto(235 + dx, y[1], d.Localidad + " / " + d.ZonaClimatica);
  l.Texto(235 + dx, y[2], Uso(d));
  l.Texto(215 + dx, y[3], FormatoF(DA) + " kWh/año");
  l.Texto(215 + dx, y[4], FormatoF(d.D) + " kWh/m2 año");
  l.Texto(215 + dx, y[5], FormatoF(EA) + " kg CO2/año");
  l.Texto(215 + dx, y[6], FormatoF(d.E) + " kg CO2/m2 año");
}

bool EsCertificado(const std::string& t) {
  return t == "Nuevo" || t == "Terminado" || t == "Existente" || t == "Rehabilitado";
}

}  // namespace

std::string FormatoF(float valor) { return FloatToStrF(valor, ffFixed, 5, 1); }

int FlechaY0(const std::string& letra) {
  for (const Clase& c : kClases) {
    if (letra == c.letra) return c.y0;
  }
  return 0;
}

bool ColorClase(const std::string& letra, int& color) {
  for (const Clase& c : kClases) {
    if (letra == c.letra) {
      color = c.color;
      return true;
    }
  }
  return false;
}

DatosEtiqueta DatosDeEtiqueta(const DatosGenerales& g, const Localizacion& lugar, const BaseCalculo& base,
                              float area, bool sieteClases) {
  DatosEtiqueta d;
  d.TipoInforme = g.TipoImpreso;
  d.Fecha = g.Fecha;
  d.Direccion = g.EdifDireccion;
  d.Localidad = lugar.Localidad;
  d.ZonaClimatica = lugar.ZonaClimatica;
  d.TipoEdificio = g.Tipologia;
  d.Letra = base.LetraEmisionesTotales;
  d.E = base.EmisionesTotales;
  // Heating (row 33), cooling (row 32) and hot water (row 34), in that order, as single floats.
  d.D = base.Mensual(33)[0] + base.Mensual(32)[0] + base.Mensual(34)[0];
  d.A = area;
  for (int i = 0; i < 6; ++i) d.L[i] = base.LimiteClase(i, 0);
  d.SieteClases = sieteClases;
  return d;
}

PlanoEtiqueta PlanEtiquetaCertificado(const DatosEtiqueta& d) {
  PlanoEtiqueta plano;
  plano.Ancho = 480;
  plano.Alto = 520;
  Lienzo l(plano);
  l.Pluma(kNegro);
  const std::string& t = d.TipoInforme;
  if (t == "Nuevo") {
    l.Linea(29, 59, 33, 66);
    l.Linea(33, 59, 29, 66);
  } else if (t == "Terminado" || t == "Existente") {
    l.Linea(117, 59, 123, 66);
    l.Linea(123, 59, 117, 66);
  }
  if (!EsCertificado(t)) return plano;
  l.Pluma(kAzul);
  Datos(l, d, 0, {355, 373, 392, 425, 442, 470, 489});
  Flecha(l, d, 0, {{305, 10}, {350, 0}, {450, 0}, {450, 20}, {350, 20}}, 6);
  Limites(l, d, 0, 124);
  return plano;
}

PlanoEtiqueta PlanEtiquetaComparacion(const DatosEtiqueta& base, const DatosEtiqueta& mejorado) {
  PlanoEtiqueta plano;
  plano.Ancho = 950;
  plano.Alto = 500;
  Lienzo l(plano);
  l.Pluma(kNegro);
  l.Pluma(kAzul);
  int dx = 0;
  for (const DatosEtiqueta* d : {&base, &mejorado}) {
    // Locality and kind one row apart under the address, as on the certificate's label.
    Datos(l, *d, dx, {355, 373, 391, 411, 428, 456, 475});
    Flecha(l, *d, dx, {{305, -3}, {350, -13}, {450, -13}, {450, 7}, {350, 7}}, -7);
    Limites(l, *d, dx, 111);
    dx += 475;
  }
  return plano;
}
