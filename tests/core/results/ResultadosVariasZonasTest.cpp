// The figures of a building of several zones read against each other. The calculation's per-m2
// figures are per m2 of the building (the sum of its zones' floors), so every output that turns
// them into the building's totals, or turns its totals (kWh of demand served or left unserved)
// into per-m2 figures, must use that same floor area: the monthly detail's kWh/año and kg/año
// totals are the months' own sums and the certificate label's totals, and a building of two
// identical zones shows the seasonal efficiencies and unserved demand of one of them alone. The
// "Análisis" pies name the zone of every slice that belongs to one.
//
// The buildings are the dwelling of ViviendaPrueba.h made into zones (ZonasPrueba.h), with
// undersized equipment so that part of the demand goes unserved, calculated on the program's
// database in Valencia; skipped when the build made no database.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/engine/ConBaseDatos.h"
#include "core/engine/SistemasPrueba.h"
#include "core/engine/ZonasPrueba.h"
#include "core/model/Registrador.h"
#include "core/platform/text/SysUtils.h"
#include "core/reports/Etiqueta.h"
#include "core/results/DesgloseEmisiones.h"
#include "core/results/DetalleResultados.h"
#include "core/results/PanelCalificacion.h"

using namespace vivienda_prueba;
using sistemas_prueba::RegistroVacio;

namespace {

// A gas boiler and split units over 80 % of the floor (the rest falls to the default systems)
// and an electric water heater; boiler and split units are `unidades` units too small for the
// peaks.
void Servicios(Edificio& e, int unidades) {
  const float a = SuperficieEdificio(e);
  Instalaciones caldera = RegistroVacio();
  caldera.Radiadores = "Si";
  caldera.TipoCaldera = "Convencional";
  caldera.CombustibleCaldera = "GasNatural";
  caldera.PotCalorNRadiad = 1.5f;
  caldera.RendNRadiad = 90;
  caldera.NumEquiposCalefaccion = unidades;
  Instalaciones split = RegistroVacio();
  split.Unizona = "Si";
  split.SF = "Si";
  split.PotSensibleFrio = 1;
  split.PotConsumidaFrio = 0.4f;
  split.NumEquiposRefrigeracion = unidades;
  Instalaciones termo = RegistroVacio();
  termo.ACS = "Si";
  termo.TipoACS = "Electrica";
  termo.PotCalorNACS = 0.4f;
  termo.RendNACS = 95;
  termo.NumEquiposACS = unidades;
  const struct {
    const char* tipo;
    float acs, calef, refrig;
    const Instalaciones& registro;
  } servicios[] = {{"Calefaccion", 0, 0.8f * a, 0, caldera},
                   {"Refrigeracion", 0, 0, 0.8f * a, split},
                   {"ACS", a, 0, 0, termo}};
  for (const auto& s : servicios) {
    auto* sistema = new SistemaResidencial(s.tipo, s.acs, s.calef, s.refrig, s.tipo);
    sistema->AddInstalaciones(s.registro);
    e.AddSistemaResidencial(sistema);
  }
}

// A small office in Valencia of zones scaled by `escalas`, with its services, after "Todo"; or,
// with another `tipologia` ("0", "1"), a dwelling or a block of dwellings of those zones, with
// `cambia` made to the building before the run.
struct Oficina {
  ModosTrabajo modos;
  Edificio edificio;
  calculo* calc = nullptr;  // owned by the building
  Registrador registro;

  Oficina(Tablas& tablas, const std::vector<float>& escalas, const std::string& tipologia = "2",
          const std::function<void(Edificio&)>& cambia = {}) {
    PreparaVivienda(edificio, kValencia);
    // Identical zones need openings without obstacles in front (a column's openings are shaded
    // by their height) and thermal bridges that grow with the zones.
    for (int i = 0; i < edificio.GetNumHuecos(); ++i) {
      for (int k = 0; k < 8; ++k) {
        ColumnaHuecos* c = edificio.GetHuecos(i)->GetColumna(k);
        for (float& h : c->AlturaObstaculo) h = 0;
        for (float& d : c->DistanciaObstaculo) d = 0;
      }
    }
    Construccion k = edificio.GetConstruccion();
    k.ULForjados = k.ULCubiertas = k.ULSueloExterior = k.ULEsquinaSaliente = k.ULPilares = k.ULSueloTerreno =
        0;
    edificio.SetConstruccion(k);
    zonas_prueba::MultiplicaZonas(edificio, escalas, tipologia);
    Servicios(edificio, static_cast<int>(escalas.size()));
    if (cambia) cambia(edificio);
    calc = new calculo(&edificio, ContextoCalculo{.Modos = &modos,
                                                  .TablaClima = &tablas.clima,
                                                  .TablaUsos = &tablas.usos,
                                                  .TablaZonas = &tablas.zonas});
    calc->Run(registro, "Todo");
  }
  Oficina(const Oficina&) = delete;
  Oficina& operator=(const Oficina&) = delete;
  BaseCalculo Base() const { return calc->GetBaseCalculo(); }
};

class ResultadosVariasZonas : public ConBaseDatos {
 protected:
  ScopedDecimalSeparator coma{','};
};

// The number that follows `antes` in `texto`, read with the program's decimal separator.
double NumeroTras(const std::string& texto, const std::string& antes) {
  const size_t p = texto.find(antes);
  if (p == std::string::npos) return -1;
  const size_t inicio = p + antes.size();
  const size_t fin = texto.find(' ', inicio);
  return StrToFloat(texto.substr(inicio, fin - inicio));
}

// Whether `a` and `b` agree to the five significant digits the titles show.
::testing::AssertionResult MismaCifra(double esperado, double mostrado) {
  if (std::fabs(esperado - mostrado) <= 1e-4 * std::max(1.0, std::fabs(esperado)))
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "expected " << esperado << ", shown " << mostrado;
}

}  // namespace

// Two zones of 100 and 50 m2: every total of the detail is the sum of the months it charts (the
// months hold the building's kWh and kg), i.e. the per-m2 year times 150 m2, not times the
// first zone's 100; and the CO2 total is the label's.
TEST_F(ResultadosVariasZonas, MonthlyDetailTotalsAreTheBuildingsAndTheLabels) {
  Tablas tablas;
  Oficina o(tablas, {1.0f, 0.5f});
  ASSERT_EQ(SuperficieEdificio(o.edificio), 150.0f);
  const BaseCalculo b = o.Base();
  ASSERT_EQ(b.AvisoCalificacion, "");
  const resultados::DetalleMensual d = resultados::CalculaDetalleMensual(o.edificio, b, -1);
  ASSERT_EQ(d.SinValores, "");

  const auto suma = [&b](std::initializer_list<int> filas) {
    double s = 0;
    for (const int fila : filas)
      for (int m = 1; m <= 12; ++m) s += b.Mensual(fila)[m];
    return s;
  };
  ASSERT_GT(suma({7}), 0);
  ASSERT_GT(suma({6}), 0);
  EXPECT_TRUE(MismaCifra(suma({7}), NumeroTras(d.Final.Titulo, "Calef. ")));
  EXPECT_TRUE(MismaCifra(suma({6}), NumeroTras(d.Final.Titulo, "Refrig. ")));
  EXPECT_TRUE(MismaCifra(suma({8}), NumeroTras(d.Final.Titulo, "ACS(neta) ")));
  EXPECT_TRUE(MismaCifra(suma({3, 4, 5}), NumeroTras(d.Primaria.Titulo, "un total de ")));
  EXPECT_TRUE(MismaCifra(suma({0, 1, 2}), NumeroTras(d.Emisiones.Titulo, "un total de ")));
  // The demand chart's bars are per-m2 months times the same floor (a tertiary building's
  // heating months keep their sign).
  EXPECT_TRUE(MismaCifra(b.DemandaCalef[1] * 150.0, d.Demanda.Valores[0][0]));

  DatosGenerales g = o.edificio.GetDatosGenerales();
  g.TipoImpreso = "Existente";
  const PlanoEtiqueta etiqueta = PlanEtiquetaCertificado(
      DatosDeEtiqueta(g, o.edificio.GetLocalizacion(), b, SuperficieEdificio(o.edificio), false));
  std::string totalEtiqueta;
  for (const PasoEtiqueta& paso : etiqueta.Pasos) {
    const std::string fin = " kg CO2/año";
    if (paso.Valor.size() > fin.size() && paso.Valor.ends_with(fin))
      totalEtiqueta = paso.Valor.substr(0, paso.Valor.size() - fin.size());
  }
  ASSERT_NE(totalEtiqueta, "");
  EXPECT_NE(d.Emisiones.Titulo.find("que supone un total de " + totalEtiqueta + " (kg/año)"),
            std::string::npos)
      << d.Emisiones.Titulo << " / label " << totalEtiqueta;
}

// An office of two identical zones and its one-zone twin (equipment in step with the floor):
// the same figures per m2, hence the same service lines on the results panel, the boiler's
// seasonal efficiency, the split units' EER and the unserved demand included.
TEST_F(ResultadosVariasZonas, TwoIdenticalZonesShowTheServiceLinesOfOneAlone) {
  Tablas tablas;
  Oficina una(tablas, {1.0f});
  Oficina dos(tablas, {1.0f, 1.0f});
  const resultados::LineasServicio a = resultados::CalculaPanel(una.edificio, una.Base()).Lineas;
  const resultados::LineasServicio b = resultados::CalculaPanel(dos.edificio, dos.Base()).Lineas;
  const struct {
    const char* nombre;
    const std::optional<std::string>& una;
    const std::optional<std::string>& dos;
  } lineas[] = {
      {"heating efficiency", a.RendCale, b.RendCale},
      {"heating default", a.RendCaleDef, b.RendCaleDef},
      {"heating global", a.RendCaleGlobal, b.RendCaleGlobal},
      {"cooling EER", a.RendRefri, b.RendRefri},
      {"cooling default", a.RendRefriDef, b.RendRefriDef},
      {"cooling global", a.RendRefriGlobal, b.RendRefriGlobal},
      {"hot-water efficiency", a.RendACS, b.RendACS},
      {"unserved heating", a.NoCalor, b.NoCalor},
      {"unserved cooling", a.NoFrio, b.NoFrio},
  };
  for (const auto& l : lineas) {
    SCOPED_TRACE(l.nombre);
    ASSERT_TRUE(l.una.has_value());  // the twin shows every line the test is about
    EXPECT_EQ(l.una, l.dos);
  }
  EXPECT_EQ(a.RendCale->rfind("Rend. estacional Sist.definido = ", 0), 0u) << *a.RendCale;
  EXPECT_EQ(a.RendRefri->rfind("EER sensible estacional Sist.definido = ", 0), 0u) << *a.RendRefri;
}

// The "Análisis" pies of an office of two zones of 100 and 50 m2: every slice of one series (each
// opaque element, each window series, each wall by orientation) names its zone, so that no two
// slices of a pie share a label, and the heating months still hold the building's heating CO2.
TEST_F(ResultadosVariasZonas, ThePiesOfTwoZonesNameEachZone) {
  Tablas tablas;
  Oficina o(tablas, {1.0f, 0.5f});
  const BaseCalculo b = o.Base();
  ASSERT_GT(b.Mensual(1)[0], 0);
  for (const auto vista : {resultados::VistaDesglose::Opacos, resultados::VistaDesglose::Huecos,
                           resultados::VistaDesglose::Orientaciones}) {
    SCOPED_TRACE(static_cast<int>(vista));
    const resultados::DesgloseEmisiones d = resultados::CalculaDesglose(o.edificio, b, o.registro, vista);
    ASSERT_FALSE(d.Total.Porciones.empty());
    std::vector<std::string> vistas;
    int zona1 = 0, zona2 = 0;
    for (const resultados::PorcionDesglose& p : d.Total.Porciones) {
      EXPECT_EQ(std::count(vistas.begin(), vistas.end(), p.Etiqueta), 0) << p.Etiqueta;
      vistas.push_back(p.Etiqueta);
      if (p.Etiqueta.ends_with(" (Zona 1)")) ++zona1;
      if (p.Etiqueta.ends_with(" (Zona 2)")) ++zona2;
      // Only the window slices of "Por orientaciones" sum over the zones.
      if (!p.Etiqueta.starts_with("Huecos.")) {
        EXPECT_TRUE(p.Etiqueta.ends_with(")")) << p.Etiqueta << ": a slice of one series without its zone";
      }
    }
    EXPECT_GT(zona1, 0);
    EXPECT_GT(zona2, 0);
  }
  const resultados::DesgloseEmisiones g =
      resultados::CalculaDesglose(o.edificio, b, o.registro, resultados::VistaDesglose::Globales);
  EXPECT_NEAR(g.Z, b.Mensual(1)[0], 1e-3f * b.Mensual(1)[0]);
}

// Every pie of every view of "Análisis" names its slices apart, on an office and a block of
// dwellings of three zones: as they are; with walls of two kinds facing north in every zone (one
// slice of "Por orientaciones" per zone, the sum of the two kinds' slices of "Cerr.Opacos"); with
// two zones of one name (each named with its number); and with two opening groups of one name
// and two of none (each named with its number).
TEST_F(ResultadosVariasZonas, EveryPieOfEveryViewNamesItsSlicesApart) {
  using resultados::VistaDesglose;
  enum Cambio { kNinguno, kDosMuros, kZonasRepetidas, kGruposRepetidos };
  const std::function<void(Edificio&)> kCambios[] = {
      {},
      [](Edificio& e) {
        for (int z = 0; z < e.GetNumRecintos(); ++z) e.GetRecinto(z)->AMURON2 = 5;
      },
      [](Edificio& e) { e.GetRecinto(1)->Nombre = e.GetRecinto(2)->Nombre = "Planta"; },
      [](Edificio& e) {
        e.GetHuecos(0)->Nombre = e.GetHuecos(1)->Nombre = "";
        e.GetHuecos(2)->Nombre = e.GetHuecos(3)->Nombre;
      },
  };
  const struct {
    const char* que;
    const char* tipologia;
    Cambio cambio;
  } kCasos[] = {
      {"office", "2", kNinguno},
      {"block of dwellings", "1", kNinguno},
      {"office, two wall kinds facing north", "2", kDosMuros},
      {"block of dwellings, two wall kinds facing north", "1", kDosMuros},
      {"block of dwellings, zones of one name", "1", kZonasRepetidas},
      {"block of dwellings, opening groups of one name", "1", kGruposRepetidos},
  };
  Tablas tablas;
  for (const auto& c : kCasos) {
    SCOPED_TRACE(c.que);
    Oficina o(tablas, {1.0f, 0.5f, 0.75f}, c.tipologia, kCambios[c.cambio]);
    const BaseCalculo b = o.Base();
    ASSERT_GT(b.Mensual(1)[0], 0);
    // The total pie of each view, by label.
    std::map<std::string, float> total[resultados::kNumVistasDesglose];
    for (int vista = 0; vista < resultados::kNumVistasDesglose; ++vista) {
      SCOPED_TRACE(vista);
      const resultados::DesgloseEmisiones d =
          resultados::CalculaDesglose(o.edificio, b, o.registro, static_cast<VistaDesglose>(vista));
      for (const resultados::GraficaDesglose* g : {&d.Calefaccion, &d.Refrigeracion, &d.Total}) {
        EXPECT_FALSE(g->Porciones.empty()) << g->Titulo;
        std::map<std::string, int> vistas;
        for (const resultados::PorcionDesglose& p : g->Porciones)
          if (++vistas[p.Etiqueta] == 2)
            ADD_FAILURE() << g->Titulo << ": two slices \"" << p.Etiqueta << "\"";
      }
      for (const resultados::PorcionDesglose& p : d.Total.Porciones) total[vista][p.Etiqueta] = p.Valor;
    }
    const auto& opacos = total[static_cast<int>(VistaDesglose::Opacos)];
    if (c.cambio == kDosMuros) {
      const auto& orientaciones = total[static_cast<int>(VistaDesglose::Orientaciones)];
      for (int z = 1; z <= 3; ++z) {
        const std::string zona = " (Zona " + std::to_string(z) + ")";
        ASSERT_EQ(opacos.count("M.(1). N" + zona), 1u) << zona;
        ASSERT_EQ(opacos.count("M.(2). N" + zona), 1u) << zona;
        ASSERT_EQ(orientaciones.count("Muros.N" + zona), 1u) << zona;
        EXPECT_GT(opacos.at("M.(2). N" + zona), 0);
        EXPECT_NEAR(orientaciones.at("Muros.N" + zona),
                    opacos.at("M.(1). N" + zona) + opacos.at("M.(2). N" + zona),
                    1e-5f * orientaciones.at("Muros.N" + zona));
      }
    }
    if (c.cambio == kZonasRepetidas) {
      for (const char* etiqueta :
           {"M.(1). N (Zona 1)", "M.(1). N (Planta, recinto 2)", "M.(1). N (Planta, recinto 3)"})
        EXPECT_EQ(opacos.count(etiqueta), 1u) << etiqueta;
    }
    if (c.cambio == kGruposRepetidos) {
      const auto& grupos = total[static_cast<int>(VistaDesglose::PorGrupos)];
      for (const char* etiqueta :
           {"H-(grupo 1)", "H-(grupo 2)", "H-Lucernario (grupo 3)", "H-Lucernario (grupo 4)"})
        EXPECT_EQ(grupos.count(etiqueta), 1u) << etiqueta;
    }
  }
}
