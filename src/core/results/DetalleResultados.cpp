#include "core/results/DetalleResultados.h"

#include <cmath>
#include <string>
#include <utility>

#include "core/engine/Calificable.h"
#include "core/model/Edificio.h"
#include "core/model/Recinto.h"
#include "core/model/Registros.h"
#include "core/platform/text/SysUtils.h"
#include "core/results/PanelCalificacion.h"

namespace resultados {

namespace {

// Fills the bars of a chart from three 13-element rows (index 0 the year) times `factor`.
void Llena(GraficaMensual& g, const float* calef, const float* refrig, const float* acs, float factor) {
  const float* filas[3] = {calef, refrig, acs};
  for (int s = 0; s < 3; ++s)
    for (int m = 1; m <= 12; ++m) g.Valores[s][m - 1] = filas[s][m] * factor;
}

// The figures of the chart titles, noting whether each was finite.
struct Cifras {
  bool Finitas = true;
  std::string operator()(float v) {
    if (!std::isfinite(v)) Finitas = false;
    return F1(v);
  }
};

std::string PorServicio(Cifras& f, const char* cabecera, const char* calef, const char* refrig, const float* c,
                        const float* r, const float* a, float factor) {
  return cabecera + std::string(calef) + f(c[0] * factor) + "    " + refrig + f(r[0] * factor) + "    ACS(neta) " +
         f(a[0] * factor);
}

bool BarrasFinitas(const GraficaMensual& g) {
  for (const auto& serie : g.Valores)
    for (const float v : serie)
      if (!std::isfinite(v)) return false;
  return true;
}

}  // namespace

DetalleMensual CalculaDetalleMensual(const Edificio& edificio, const BaseCalculo& b, int recinto) {
  // A building that cannot be rated shows no figure of its run: the detail is empty and says why.
  if (std::string motivo = MotivoSinCalificacion(edificio, b); !motivo.empty()) {
    DetalleMensual vacio;
    vacio.SinValores = std::move(motivo);
    return vacio;
  }
  DetalleMensual d;
  Cifras f;
  const int numRecintos = edificio.GetNumRecintos();
  // The summary's rows are per m2 of the building's floor, so they turn into the building's totals
  // with that same area: in a building of several zones the sum of their floors, never the first
  // zone's alone.
  const float a = SuperficieEdificio(edificio);

  if (recinto < 0 || recinto >= numRecintos) {
    Llena(d.Demanda, b.Mensual(33), b.Mensual(32), b.Mensual(34), a);
    d.Demanda.Titulo = PorServicio(f, "Demanda sensible por servicio (kWh/año):   ", "Calef. ", "Refrig. ",
                                   b.Mensual(33), b.Mensual(32), b.Mensual(34), a);
    d.Demanda.Subtitulo = PorServicio(f, "Demanda sensible por servicio (kWh/m2 año):   ", "Calef. ", "Refrig. ",
                                      b.Mensual(33), b.Mensual(32), b.Mensual(34), 1);
  } else {
    const Recinto& z = *edificio.GetRecinto(recinto);
    const float az = z.Superficie;
    Llena(d.Demanda, z.DemandaCalefaccionMes, z.DemandaRefrigeracionMes, z.DemandaACSMes, az);
    d.Demanda.Titulo = PorServicio(f, "  Demanda sensible por servicio (kWh/año):   ", "Calef. ", "Refrig. ",
                                   z.DemandaCalefaccionMes, z.DemandaRefrigeracionMes, z.DemandaACSMes, az);
    d.Demanda.Subtitulo = PorServicio(f, "Demanda sensible por servicio (kWh/m2 año):   ", "Calef. ", "Refrig. ",
                                      z.DemandaCalefaccionMes, z.DemandaRefrigeracionMes, z.DemandaACSMes, 1);
    d.Demanda.Pie = "Recinto:" + z.Nombre;
  }

  Llena(d.Final, b.Mensual(7), b.Mensual(6), b.Mensual(8), 1);
  d.Final.Subtitulo = PorServicio(f, "Consumo Energía Final por servicio (kWh/m2 año):   ", "Calef. ", "Refrig. ",
                                  b.Mensual(7), b.Mensual(6), b.Mensual(8), 1);
  d.Final.Titulo = PorServicio(f, "Consumo Energía Final por servicio (kWh/año):   ", "Calef. ", "Refrig. ",
                               b.Mensual(7), b.Mensual(6), b.Mensual(8), a);

  Llena(d.Primaria, b.Mensual(4), b.Mensual(3), b.Mensual(5), 1);
  d.Primaria.Subtitulo = PorServicio(f, "Energia primaria por servicio (kWh/m2 año):  ", "Calefaccion ",
                                     "Refrigeracion ", b.Mensual(4), b.Mensual(3), b.Mensual(5), 1);
  const float sp = b.Mensual(5)[0] + b.Mensual(4)[0] + b.Mensual(3)[0];
  d.Primaria.Titulo =
      "Energia primaria Total: " + f(sp) + " (kWh/m2 año) que supone un total de " + f(a * sp) + " (kWh/año)";

  Llena(d.Emisiones, b.Mensual(1), b.Mensual(0), b.Mensual(2), 1);
  d.Emisiones.Subtitulo = PorServicio(f, "Emisiones CO2 por servicio (kg/m2 año):  ", "Calefaccion ",
                                      "Refrigeracion ", b.Mensual(1), b.Mensual(0), b.Mensual(2), 1);
  const float se = b.Mensual(1)[0] + b.Mensual(0)[0] + b.Mensual(2)[0];
  d.Emisiones.Titulo =
      "Emisiones Totales de CO2: " + f(se) + " (kg/m2 año) que supone un total de " + f(a * se) + " (kg/año)";
  // A calculation whose figures are not all finite (a floor area of 1e-30 m2 makes the per-m2
  // values overflow) draws no NaN bars or totals: the detail is empty and says why.
  if (!f.Finitas || !BarrasFinitas(d.Demanda) || !BarrasFinitas(d.Final) || !BarrasFinitas(d.Primaria) ||
      !BarrasFinitas(d.Emisiones)) {
    DetalleMensual vacio;
    vacio.SinValores = MotivoSinCalificacion(edificio, b);
    if (vacio.SinValores.empty())
      vacio.SinValores = "El cálculo no da valores válidos para el detalle mensual (revise los datos del "
                         "edificio y de sus instalaciones).";
    return vacio;
  }
  return d;
}

float ValorHorario(const Recinto& recinto, VariableHoraria variable, int hora) {
  if (hora < 1 || hora > kHorasAnio) return 0;
  switch (variable) {
    case VariableHoraria::Tf:
      return recinto.Tf[hora];
    case VariableHoraria::Tx:
      return recinto.Tx[hora];
    case VariableHoraria::Q:
      return (recinto.DemandaCalefaccion[hora] + recinto.DemandaRefrigeracion[hora]) * 1000.0f;
  }
  return 0;
}

std::string TituloEjeHorario(VariableHoraria variable) {
  return variable == VariableHoraria::Q ? "Potencia térmica W" : "Temperatura ºC";
}

}  // namespace resultados
