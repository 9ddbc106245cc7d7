// The records the calculation leaves out, as a certifier meets them through the real open and the
// "Todo" calculation of the results window: each is listed at the open with why, named on the
// results panel and in the certificate with what met its demand in the run, covers nothing (the run
// is that of the building without it) and the building is rated; a record that meets demand is
// never named. And the efficiencies far below any machine's (a fraction written for a percentage,
// a 1E-30), which would book thousands of times the energy, are beyond the domain like a stove at
// 15: listed, the building not rated, the reason naming the record. Skipped when the build made no
// database.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "core/engine/Calificable.h"
#include "core/engine/CertificadoSinVentanas.h"
#include "core/engine/CoberturaDicha.h"
#include "core/engine/ConBaseDatos.h"
#include "core/engine/FigurasCalculo.h"
#include "core/engine/PrincipioEnergia.h"
#include "core/engine/ProyectoCalculado.h"
#include "core/project/ProyectoPruebas.h"
#include "core/results/PanelCalificacion.h"

using proyecto_calculado::Cambio;
using proyecto_calculado::ProyectoCalculado;

namespace {

class EquiposSinCobertura : public ConBaseDatos {};

constexpr const char* kResidencial = "completo_residencial.txt";

bool Contiene(const std::string& texto, const std::string& parte) {
  return texto.find(parte) != std::string::npos;
}

calculo_prueba::FigurasCalculo Figuras(ProyectoCalculado& p) {
  return calculo_prueba::FigurasCalculo::De(p.Base(), p.Edif());
}

std::vector<std::string> Lineas(ProyectoCalculado& p) {
  return resultados::CalculaPanel(p.Edif(), p.Base()).SinCobertura;
}

// The paragraphs of the certificate of the project's active building, as printed after its run.
std::vector<std::string> Certificado(ProyectoCalculado& p, GestorEdifActivo& gestor) {
  std::string fallo;
  const auto textos = certificado_sin_ventanas::Textos(
      gestor, p.Registro(), std::filesystem::temp_directory_path().string(), fallo);
  EXPECT_EQ(fallo, "");
  return textos.value_or(std::vector<std::string>{});
}

// The figures of the same project with record `k` of service `s` taken out.
calculo_prueba::FigurasCalculo FigurasSin(const std::vector<Cambio>& cambios, int s, int k) {
  ProyectoCalculado sin(kResidencial, cambios);
  sin.Edif().GetSistemaResidencial(s)->DeleteInstalaciones(k);
  sin.Calculo().Run(sin.Registro(), "Todo");
  return Figuras(sin);
}

void RevisaDicho(ProyectoCalculado& p) {
  for (const auto& [clase, detalle] : cobertura_dicha::Incoherencias(p.Edif(), p.Base(), Lineas(p)))
    ADD_FAILURE() << clase << ": " << detalle;
  for (const std::string& f : principio_energia::Incumplimientos(p.Edif(), p.Base())) ADD_FAILURE() << f;
}

}  // namespace

// Each reason a record covers nothing, in the dwelling's heating service ("Calefacción": its
// low-temperature gas-oil boiler "Radiadores", three electric emitters, a biomass stove): the
// open's box lists the record with why and where its demand goes; the panel names it with what met
// its demand in the run and the certificate says so beside it, every one with "no cubre demanda";
// its run is that of the dwelling without it; the building is rated. (A stove of no units turned
// the dwelling from E to G with no word; emitters whose output read "nan" made it better.)
TEST_F(EquiposSinCobertura, EachRecordLeftOutIsNamedWithWhyAndWhatMetItsDemand) {
  constexpr int kCalefaccion = 2;  // the service's place in the file
  struct Caso {
    const char* que;
    std::vector<Cambio> cambios;
    int registro;
    const char* equipo;
    std::string motivo;
    std::string abre;  // where the open says its demand goes, as the services are
  };
  // The service's records before and after each: the boiler, the emitters, the stove.
  const std::string kTrasCaldera =
      "la demanda de calefacción que le dejen los equipos anteriores de su servicio pasa ";
  const std::string kEstufa = kTrasCaldera + "al sistema por defecto";
  const std::string kEmisores =
      kTrasCaldera + "al equipo \"Estufa\" de su servicio y, lo que este no cubra, al sistema por defecto";
  const std::string kCaldera =
      "su demanda de calefacción pasa a los equipos \"Emisores eléctricos\" y \"Estufa\" de su servicio y, "
      "lo que "
      "estos no cubran, al sistema por defecto";
  const std::vector<Caso> casos = {
      {"a stove of no units",
       {{"*[I] N equipos.", "0", 5}},
       2,
       "Estufa",
       "su número de equipos es 0",
       kEstufa},
      // Of no units, its figures are of no equipment: no stove reaches 5, yet it stops no rating.
      {"a stove of no units at 5",
       {{"*[I] N equipos.", "0", 5}, {"Rendimiento en calefaccion", "5", 0}},
       2,
       "Estufa",
       "su número de equipos es 0",
       kEstufa},
      {"emitters whose output the open could not read",
       {{"Pot. calorifica radiadores electricos", "nan", 0}},
       1,
       "Emisores eléctricos",
       "su potencia calorífica es 0 kW (el valor del fichero no era válido y se tomó 0 al abrirlo)",
       kEmisores},
      {"emitters that draw nothing",
       {{"Pot. consumida radiadores electricos", "0", 0}},
       1,
       "Emisores eléctricos",
       "su potencia eléctrica consumida es 0 kW",
       kEmisores},
      {"a condensing boiler on biomass",
       {{"*[S] Tipo caldera Calefaccion:", "Condensacion", 0},
        {"*[S] Tipo combustible Calefaccion:", "Biomasa", 0}},
       0,
       "Radiadores",
       "una caldera de tipo \"Condensacion\" no funciona en el cálculo con \"Biomasa\" (sólo con GasNatural, "
       "Gasoleo, Fuel-oil, GLP o Carbon)",
       kCaldera},
      {"a low-temperature boiler on electricity",
       {{"*[S] Tipo combustible Calefaccion:", "Electricidad", 0}},
       0,
       "Radiadores",
       "una caldera de tipo \"Baja temperatura\" no funciona en el cálculo con \"Electricidad\" (sólo con "
       "GasNatural, "
       "Gasoleo, Fuel-oil, GLP o Carbon)",
       kCaldera},
      {"a boiler whose efficiency was not filled in",
       {{"Rendimiento nominal caldera calefaccion", "0", 0}},
       0,
       "Radiadores",
       "su rendimiento nominal es del 0 %",
       kCaldera},
      {"a stove whose efficiency was not filled in",
       {{"Rendimiento en calefaccion", "0", 0}},
       2,
       "Estufa",
       "su rendimiento estacional de calefacción es 0",
       kEstufa},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    ProyectoCalculado p(kResidencial, c.cambios);
    ASSERT_TRUE(p.Abierto()) << p.Apertura().Mensaje;
    ASSERT_EQ(p.CambiosHechos(), static_cast<int>(c.cambios.size()));
    std::string cajas;
    for (const ShownMessage& m : p.Mensajes()) cajas += m.text + "\n";
    EXPECT_TRUE(Contiene(cajas, "Servicio \"Calefacción\", equipo \"" + std::string(c.equipo) +
                                    "\" (calefacción): no cubre demanda: " + c.motivo + "; " + c.abre +
                                    ".\n"))
        << cajas;

    const std::string cabeza =
        "Equipo \"" + std::string(c.equipo) + "\" (Calefacción): no cubre demanda: " + c.motivo;
    const std::vector<std::string> lineas = Lineas(p);
    EXPECT_TRUE(std::any_of(lineas.begin(), lineas.end(), [&](const std::string& l) {
      return l.starts_with(cabeza);
    })) << ::testing::PrintToString(lineas);
    RevisaDicho(p);

    const std::vector<std::string> certificado = Certificado(p, p.Gestor());
    EXPECT_TRUE(std::any_of(certificado.begin(), certificado.end(), [&](const std::string& t) {
      return Contiene(t, "Este equipo no cubre demanda de calefacción: " + c.motivo);
    }));

    const CoberturaRegistro* cob = p.Calculo().Cobertura(kCalefaccion, c.registro);
    ASSERT_NE(cob, nullptr);
    EXPECT_EQ(cob->Cubierta[static_cast<int>(UsoServicio::Calefaccion)], 0.0);
    EXPECT_TRUE(Figuras(p) == FigurasSin(c.cambios, kCalefaccion, c.registro))
        << Figuras(p).Diferencia(FigurasSin(c.cambios, kCalefaccion, c.registro));
    const BaseCalculo b = p.Base();
    EXPECT_EQ(MotivoSinCalificacion(p.Edif(), b), "");
    EXPECT_NE(b.LetraEmisionesTotales, "-");
  }
}

// The stove with no energy chosen put before the boiler in its service: the boiler meets all of
// its demand, so the dwelling rates as without the stove, and the panel and the certificate say
// that the boiler met it (they said the default system did).
TEST_F(EquiposSinCobertura, WhatMetTheDemandIsWhatTheRunBooked) {
  const std::vector<Cambio> sinEnergia = {{"Tipo combustible Rend.Cte. Calefaccion", "1", 0}};
  ProyectoCalculado p(kResidencial, sinEnergia);
  ASSERT_TRUE(p.Abierto()) << p.Apertura().Mensaje;
  SistemaResidencial& servicio = *p.Edif().GetSistemaResidencial(2);
  const Instalaciones estufa = *servicio.GetInstalaciones(2);
  ASSERT_EQ(estufa.NombreEquipo, "Estufa");
  servicio.DeleteInstalaciones(2);
  p.Calculo().Run(p.Registro(), "Todo");
  const calculo_prueba::FigurasCalculo sinEstufa = Figuras(p);
  // Put first: the records after it are the boiler and the emitters.
  std::vector<Instalaciones> registros{estufa};
  for (int k = 0; k < servicio.GetNumInstalaciones(); ++k) registros.push_back(*servicio.GetInstalaciones(k));
  while (servicio.GetNumInstalaciones() > 0) servicio.DeleteInstalaciones(0);
  for (const Instalaciones& r : registros) servicio.AddInstalaciones(r);
  p.Calculo().Run(p.Registro(), "Todo");

  EXPECT_TRUE(Figuras(p) == sinEstufa) << Figuras(p).Diferencia(sinEstufa);
  RevisaDicho(p);
  const std::vector<std::string> lineas = Lineas(p);
  ASSERT_FALSE(lineas.empty());
  EXPECT_EQ(lineas[0],
            "Equipo \"Estufa\" (Calefacción): no cubre demanda: no indica su combustible; su demanda de "
            "calefacción "
            "la cubre el equipo \"Radiadores\" de su servicio.");
  const std::vector<std::string> certificado = Certificado(p, p.Gestor());
  EXPECT_TRUE(std::any_of(certificado.begin(), certificado.end(), [&](const std::string& t) {
    return t.ends_with(
        "Este equipo no cubre demanda de calefacción: no indica su combustible; su demanda de "
        "calefacción la cubre el equipo \"Radiadores\" de su servicio.");
  }));
}

// Every fixture of every generation, as it opens: what the panel says of its records left out is
// what its run booked, and no record that meets demand is named.
TEST_F(EquiposSinCobertura, EveryFixtureSaysWhatMetTheDemandOfItsRecordsLeftOut) {
  int vistos = 0, conLineas = 0;
  for (const std::string& nombre : pruebas::FixturesDeProyecto()) {
    SCOPED_TRACE(nombre);
    ProyectoCalculado p(nombre);
    if (!p.Abierto()) continue;  // the damaged fixtures
    ++vistos;
    conLineas += !Lineas(p).empty();
    RevisaDicho(p);
  }
  EXPECT_GT(vistos, 50);
  EXPECT_GT(conLineas, 0);
}

// An efficiency far below any machine's is beyond the domain: a combined boiler's nominal
// efficiency written as a fraction (0,955 for 95,5 %), at 1E-30 or 1E-35, a stove at 0,001. The
// record covers nothing, the open lists it, the building is not rated and the reason names it (the
// certificate printed G 6,1658E32, or the run "no da un valor válido" with no record named). At the
// least a machine has (10 %, 0,1) it is rated; an efficiency of 0 is a record not filled in (above).
TEST_F(EquiposSinCobertura, AnEfficiencyFarBelowAnyMachinesIsBeyondTheDomain) {
  struct Caso {
    const char* que;
    std::vector<Cambio> cambios;
    bool posible;
    std::string dice;  // the reason, of a record that is not possible
  };
  const std::string kMixta = "el equipo \"Caldera mixta\" del servicio \"Mixto\" no es posible: ";
  const std::vector<Caso> casos = {
      {"a combined boiler at 0,955",
       {{"Rendimiento nominal caldera mixta", "0,955"}},
       false,
       kMixta +
           "su rendimiento nominal es del 0,955 %, y ninguna caldera baja del 10 % (un rendimiento de 0,955 "
           "en tanto por uno es del 95,5 %)"},
      {"a combined boiler at 1E-30",
       {{"Rendimiento nominal caldera mixta", "1E-30"}},
       false,
       kMixta + "su rendimiento nominal es del 1E-30 %"},
      {"a combined boiler at 1E-35",
       {{"Rendimiento nominal caldera mixta", "1E-35"}},
       false,
       kMixta + "su rendimiento nominal es del 1E-35 %"},
      {"a combined boiler at 10 %", {{"Rendimiento nominal caldera mixta", "10"}}, true, ""},
      {"a stove at 0,001",
       {{"Rendimiento en calefaccion", "0,001", 0}},
       false,
       "el equipo \"Estufa\" del servicio \"Calefacción\" no es posible: su rendimiento estacional de "
       "calefacción "
       "es 0,001, y ningún equipo baja de 0,1"},
      {"a stove at 0,1", {{"Rendimiento en calefaccion", "0,1", 0}}, true, ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    ProyectoCalculado p(kResidencial, c.cambios);
    ASSERT_TRUE(p.Abierto()) << p.Apertura().Mensaje;
    ASSERT_EQ(p.CambiosHechos(), static_cast<int>(c.cambios.size()));
    const BaseCalculo b = p.Base();
    const std::string motivo = MotivoSinCalificacion(p.Edif(), b);
    for (const std::string& f : principio_energia::Incumplimientos(p.Edif(), b)) ADD_FAILURE() << f;
    if (c.posible) {
      EXPECT_EQ(motivo, "");
      EXPECT_NE(b.LetraEmisionesTotales, "-");
      continue;
    }
    std::string cajas;
    for (const ShownMessage& m : p.Mensajes()) cajas += m.text + "\n";
    EXPECT_TRUE(Contiene(cajas, "no se calificará")) << cajas;
    EXPECT_TRUE(Contiene(motivo, c.dice)) << motivo;
    EXPECT_EQ(resultados::CalculaPanel(p.Edif(), b).SinCalificar, motivo);
    EXPECT_EQ(b.LetraEmisionesTotales, "-");
  }
}

// A record that makes no generator of its service's kind is left out of that kind's uses: in a
// hot-water service, of hot water. A hot-water service may serve a heated floor too, and its
// records then get heating to meet, which none of them makes: a record with no hot-water
// generator passes it on as a hot-water heater does. The block of the older line format with its
// towel rails' service read as a hot-water one (the kind is a number there: "0" for "2"): the
// towel rail of 54 m2 of heating makes no hot water (its hot-water flag is "No"); it is named for
// hot water, gets heating and meets none, and what the panel says is what the run booked.
TEST_F(EquiposSinCobertura, ARecordOfNoGeneratorIsLeftOutOfTheUsesOfItsServicesKind) {
  constexpr int kToalleros = 2;  // the service's place in the file
  ProyectoCalculado p("reales/bloque_lineas_v21.txt", {{"*Tipo sistema", "0", kToalleros}});
  ASSERT_TRUE(p.Abierto()) << p.Apertura().Mensaje;
  ASSERT_EQ(p.CambiosHechos(), 1);
  const SistemaResidencial& servicio = *p.Edif().GetSistemaResidencial(kToalleros);
  ASSERT_EQ(servicio.GetTipo(), "ACS");
  ASSERT_GT(servicio.GetSupCalefaccion(), 0.0f);
  ASSERT_EQ(servicio.GetInstalaciones(0)->ACS, "No");
  const std::vector<EquipoSinCobertura> lista = ::EquiposSinCobertura(p.Edif());
  ASSERT_EQ(lista.size(), 1u);
  EXPECT_EQ(lista[0].IndiceServicio, kToalleros);
  EXPECT_EQ(UsosEnPalabras(lista[0]), "ACS");
  const CoberturaRegistro* cob = p.Calculo().Cobertura(kToalleros, 0);
  ASSERT_NE(cob, nullptr);
  const int calefaccion = static_cast<int>(UsoServicio::Calefaccion);
  EXPECT_TRUE(CuentaComoDemanda(cob->Recibida[calefaccion], 0)) << "the record gets no heating";
  EXPECT_EQ(cob->Cubierta[calefaccion], 0.0);
  EXPECT_EQ(MotivoSinCalificacion(p.Edif(), p.Base()), "");
  RevisaDicho(p);
}
