// The emissions breakdown over what a real annual run leaves in the registry: the one-zone
// dwelling of the engine tests (every kind of envelope element, four opening groups) in Valencia
// and Burgos. Checked: the heating and cooling pies add up to the run's heating and cooling CO2,
// every opaque series the run makes has a label of the table, every window slice names its
// group, and Burgos (E1) leaves the cooling pie out. Skipped when the build made no database.
#include <gtest/gtest.h>

#include <set>

#include "core/engine/CalculoPrueba.h"
#include "core/engine/ConBaseDatos.h"
#include "core/engine/ViviendaPrueba.h"
#include "core/model/Registrador.h"
#include "core/platform/text/SysUtils.h"
#include "core/results/DesgloseEmisiones.h"

using namespace vivienda_prueba;
using namespace resultados;

namespace {

class DesgloseReal : public ConBaseDatos {};

float Suma(const GraficaDesglose& g) {
  float s = 0;
  for (const PorcionDesglose& p : g.Porciones) s += p.Valor;
  return s;
}

TEST_F(DesgloseReal, ThePiesAddUpToTheRunsEmissionsAndEverySeriesHasItsLabel) {
  ScopedDecimalSeparator coma{','};
  for (const Localidad& l : {kValencia, kBurgos}) {
    SCOPED_TRACE(l.nombre);
    ModosTrabajo modos;
    Tablas tablas;
    Edificio edificio;
    PreparaVivienda(edificio, l);
    auto* calc = new calculo(&edificio, ContextoCalculo{.Modos = &modos,
                                                        .TablaClima = &tablas.clima,
                                                        .TablaUsos = &tablas.usos,
                                                        .TablaZonas = &tablas.zonas});
    Registrador registro;
    calc->Run(registro, "Todo");
    const BaseCalculo b = calc->GetBaseCalculo();
    const float eh = b.Mensual(1)[0], ec = b.Mensual(0)[0];
    ASSERT_GT(eh, 0);

    const DesgloseEmisiones g = CalculaDesglose(edificio, b, registro, VistaDesglose::Globales);
    // The heating months hold the heating share, the cooling months the cooling share, unless the
    // zone is heated in summer or cooled in winter; the whole year holds both.
    float todo = 0;
    for (size_t i = 0; i + 1 < g.Total.Porciones.size(); ++i) todo += g.Total.Porciones[i].Valor;
    EXPECT_NEAR(todo, eh + ec, 0.01f * (eh + ec));
    EXPECT_NEAR(Suma(g.Calefaccion), g.Z, 1e-3f * (g.Z + 1));
    EXPECT_NEAR(g.T, g.Z + g.Y + b.Mensual(2)[0], 1e-4f * g.T);
    EXPECT_EQ(g.RefrigeracionVisible, std::string(l.zona) != "E1");

    const DesgloseEmisiones o = CalculaDesglose(edificio, b, registro, VistaDesglose::Opacos);
    std::set<std::string> etiquetas;
    for (const auto& [clave, v] : registro) {
      if (v.Grupo != "Opacos") continue;
      const std::string e = EtiquetaOpaco(v);
      EXPECT_NE(e, v.Tipo) << clave << ": a kind the label table does not know";
      EXPECT_TRUE(etiquetas.insert(e + "|" + v.Orientacion).second) << clave;
    }
    EXPECT_FALSE(o.Calefaccion.Porciones.empty());

    const DesgloseEmisiones h = CalculaDesglose(edificio, b, registro, VistaDesglose::Huecos);
    for (const PorcionDesglose& p : h.Total.Porciones)
      EXPECT_TRUE(p.Etiqueta.starts_with("H-")) << p.Etiqueta;
    EXPECT_FALSE(h.Total.Porciones.empty());
  }
}

}  // namespace
