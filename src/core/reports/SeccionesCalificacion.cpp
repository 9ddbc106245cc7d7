// The rating tables of the certificate: for each rated indicator, the interval of each class A to
// E as the last calculation bounded it, and the building's letter and value.
#include <string>

#include "core/engine/calculo.h"
#include "core/model/Edificio.h"
#include "core/platform/text/SysUtils.h"
#include "core/reports/Impresor.h"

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

void TImpresor::CabeceraCalificacion(int filas) {
  SetFont("TimesRoman", "Bold", 0, 10, "Negro");
  AddTable(filas, 7);
  const struct {
    const char* Texto;
    int Ancho;
  } columnas[7] = {{"Tipo análisis", 104}, {"Clase A ", 44}, {"Clase B ", 60}, {"Clase C ", 60},
                   {"Clase D ", 60},       {"Clase E ", 44}, {"Proyecto ", 98}};
  for (int c = 0; c < 7; ++c) WriteHeaderCell(columnas[c].Texto, "Centrado", 1, 1, c + 1, columnas[c].Ancho);
}

void TImpresor::FilaCalificacion(int fila, const std::string& rotulo, const BaseCalculo& b, int indicador,
                                 const std::string& letra, float valor, const char* unidad) {
  float l[4];
  for (int i = 0; i < 4; ++i) l[i] = b.LimiteClase(i, indicador);
  WriteCell(rotulo, "Izquierda", 1, fila, 1, 1);
  WriteCell(" < " + Fijo1(l[0]), "Centrado", 1, fila, 2, 1);
  for (int i = 0; i < 3; ++i) WriteCell(Fijo1(l[i]) + " < " + Fijo1(l[i + 1]), "Centrado", 1, fila, 3 + i, 1);
  WriteCell(">= " + Fijo1(l[3]), "Centrado", 1, fila, 6, 1);
  WriteCell(letra + " " + Fijo1(valor) + unidad, "Centrado", 1, fila, 7, 1);
}

int TImpresor::WriteTablaCalificacion() {
  Edificio* e = Activo();
  const BaseCalculo b = e->GetCalculo()->GetBaseCalculo();
  const std::string zona = e->GetLocalizacion().ZonaClimatica;
  // The winter-only zones rate no cooling.
  const bool refrigeracion = zona != "C1" && zona != "D1" && zona != "E1";
  CabeceraCalificacion(7);
  int fila = 1;
  FilaCalificacion(++fila, "Demanda calefacción ", b, kDemandaCalef, b.LetraDemandaCalef, b.DemandaCalef[0],
                   kDemanda);
  if (refrigeracion) {
    FilaCalificacion(++fila, "Demanda refrigeración ", b, kDemandaRefrig, b.LetraDemandaRefrig,
                     b.DemandaRefrig[0], kDemanda);
  }
  // The gross figure, storage losses included and the solar share not taken off, as "Bruta ACS"
  // of the results window shows it; the year's hot-water row of the monthly summary is the net one.
  ++fila;
  WriteCell("Demanda bruta ACS ", "Izquierda", 1, fila, 1, 1);
  WriteCell(Fijo1(b.DemandaACSAnual) + kDemanda, "Centrado", 1, fila, 7, 1);
  FilaCalificacion(++fila, "Emisiones calefacción ", b, kEmisionesCalef, b.LetraEmisionesCalef,
                   b.EmisionesCalef[0], kEmisiones);
  if (refrigeracion) {
    FilaCalificacion(++fila, "Emisiones refrigeración ", b, kEmisionesRefrig, b.LetraEmisionesRefrig,
                     b.EmisionesRefrig[0], kEmisiones);
  }
  FilaCalificacion(++fila, "Emisiones ACS ", b, kEmisionesACS, b.LetraEmisionesACS, b.EmisionesACS[0],
                   kEmisiones);
  return fila;
}

int TImpresor::WriteTablaCalificacionTotal() {
  const BaseCalculo b = Activo()->GetCalculo()->GetBaseCalculo();
  CabeceraCalificacion(2);
  FilaCalificacion(2, "Emisiones totales ", b, kEmisionesTotales, b.LetraEmisionesTotales, b.EmisionesTotales,
                   kEmisiones);
  return 2;
}
