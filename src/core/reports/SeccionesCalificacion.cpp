// The rating tables of the certificate: for each rated indicator, the interval of each class of the
// scale the last rating used (A to E, or A to G on the seven-class scale) as that calculation
// bounded it, as the results panel shows them, and the building's letter and value.
#include <array>
#include <span>
#include <string>

#include "core/engine/EscalaClases.h"
#include "core/engine/calculo.h"
#include "core/model/Edificio.h"
#include "core/platform/text/SysUtils.h"
#include "core/reports/Impresor.h"
#include "core/results/PanelCalificacion.h"

namespace {

// Indicators of the class limits.
constexpr int kEmisionesTotales = 0;
constexpr int kDemandaCalef = 1;
constexpr int kDemandaRefrig = 2;
constexpr int kEmisionesCalef = 3;
constexpr int kEmisionesRefrig = 4;
constexpr int kEmisionesACS = 5;

const char* const kDemanda = " kWh/m2 año";
const char* const kEmisiones = " kgCO2/m2 año";

std::string Fijo1(float v) { return FloatToStrF(v, ffFixed, 5, 1); }

}  // namespace

void TImpresor::CabeceraCalificacion(int filas, bool siete) {
  struct Columna {
    const char* Texto;
    int Ancho;
  };
  // Seven classes take two more columns in about the same width, in a smaller type.
  static const Columna kCinco[7] = {{"Tipo análisis", 104}, {"Clase A ", 44}, {"Clase B ", 60},
                                    {"Clase C ", 60},       {"Clase D ", 60}, {"Clase E ", 44},
                                    {"Proyecto ", 98}};
  static const Columna kSiete[9] = {{"Tipo análisis", 76}, {"Clase A ", 46}, {"Clase B ", 46},
                                    {"Clase C ", 46},      {"Clase D ", 46}, {"Clase E ", 46},
                                    {"Clase F ", 46},      {"Clase G ", 46}, {"Proyecto ", 70}};
  const std::span<const Columna> columnas = siete ? std::span<const Columna>(kSiete) : kCinco;
  SetFont("TimesRoman", "Bold", 0, siete ? 9 : 10, "Negro");
  AddTable(filas, static_cast<int>(columnas.size()));
  for (size_t c = 0; c < columnas.size(); ++c)
    WriteHeaderCell(columnas[c].Texto, "Centrado", 1, 1, static_cast<int>(c) + 1, columnas[c].Ancho);
}

void TImpresor::FilaCalificacion(int fila, const std::string& rotulo, const BaseCalculo& b, int indicador,
                                 const std::string& letra, float valor, const char* unidad, bool siete) {
  float l[6];
  for (int i = 0; i < 6; ++i) l[i] = b.LimiteClase(i, indicador);
  const std::array<std::string, 7> limites = resultados::TextosLimites(l, siete);
  const int clases = siete ? 7 : 5;
  WriteCell(rotulo, "Izquierda", 1, fila, 1, 1);
  for (int k = 0; k < clases; ++k) WriteCell(limites[k], "Centrado", 1, fila, 2 + k, 1);
  WriteCell(letra + " " + Fijo1(valor) + unidad, "Centrado", 1, fila, clases + 2, 1);
}

int TImpresor::WriteTablaCalificacion() {
  Edificio* e = Activo();
  const BaseCalculo b = e->GetCalculo()->GetBaseCalculo();
  const bool siete = EscalaSieteClases(*e);
  const std::string zona = e->GetLocalizacion().ZonaClimatica;
  // The winter-only zones rate no cooling.
  const bool refrigeracion = zona != "C1" && zona != "D1" && zona != "E1";
  CabeceraCalificacion(7, siete);
  int fila = 1;
  FilaCalificacion(++fila, "Demanda calefacción ", b, kDemandaCalef, b.LetraDemandaCalef, b.DemandaCalef[0],
                   kDemanda, siete);
  if (refrigeracion) {
    FilaCalificacion(++fila, "Demanda refrigeración ", b, kDemandaRefrig, b.LetraDemandaRefrig,
                     b.DemandaRefrig[0], kDemanda, siete);
  }
  // The gross figure, storage losses included and the solar share not taken off, as "Bruta ACS"
  // of the results window shows it; the year's hot-water row of the monthly summary is the net one.
  ++fila;
  WriteCell("Demanda bruta ACS ", "Izquierda", 1, fila, 1, 1);
  WriteCell(Fijo1(b.DemandaACSAnual) + kDemanda, "Centrado", 1, fila, siete ? 9 : 7, 1);
  FilaCalificacion(++fila, "Emisiones calefacción ", b, kEmisionesCalef, b.LetraEmisionesCalef,
                   b.EmisionesCalef[0], kEmisiones, siete);
  if (refrigeracion) {
    FilaCalificacion(++fila, "Emisiones refrigeración ", b, kEmisionesRefrig, b.LetraEmisionesRefrig,
                     b.EmisionesRefrig[0], kEmisiones, siete);
  }
  FilaCalificacion(++fila, "Emisiones ACS ", b, kEmisionesACS, b.LetraEmisionesACS, b.EmisionesACS[0],
                   kEmisiones, siete);
  return fila;
}

int TImpresor::WriteTablaCalificacionTotal() {
  const Edificio& e = *Activo();
  const BaseCalculo b = e.GetCalculo()->GetBaseCalculo();
  const bool siete = EscalaSieteClases(e);
  CabeceraCalificacion(2, siete);
  FilaCalificacion(2, "Emisiones totales ", b, kEmisionesTotales, b.LetraEmisionesTotales, b.EmisionesTotales,
                   kEmisiones, siete);
  return 2;
}
