// The kind line of an equipment record, as a hand-edited file may write it: a heat pump's kind line
// in a cooling service, a cooling unit's in a heating one, several kinds on one line, any kind in a
// hot-water service. A record is of one kind, the one the calculation counts in its service: the
// open takes that kind and lists at its line a kind line that says otherwise, with what it took;
// the certificate prints that kind and its units; the program's own save writes it, so that the
// saved file opens without a word about it and rates bit for bit as the file opened.
//
// The files are the residential fixture's building with a section of services of its own: a
// hot-water boiler, then a service of the kind tried with one record of two units whose kind line
// is the one tried, followed by the figures of every kind (so that the kind taken has its own).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/engine/ConBaseDatos.h"
#include "core/engine/FigurasCalculo.h"
#include "core/engine/ProyectoCalculado.h"
#include "core/model/GestorEdifActivo.h"
#include "core/platform/Dialogs.h"
#include "core/platform/text/SysUtils.h"
#include "core/project/GuardarProyecto.h"
#include "core/project/ProyectoPruebas.h"
#include "core/project/ValoresLeidos.h"
#include "core/reports/ImpresorPrueba.h"

namespace {

using Textos = std::vector<std::string>;

// The service kinds in the order of the table's columns.
const char* const kServicios[5] = {"ACS", "ACS+Calefaccion", "Calefaccion", "Refrigeracion",
                                   "Calefaccion+Refrigeracion"};

// A kind line and the kind the calculation counts for it in each service kind ("" none).
struct LineaTipo {
  Et Etiqueta;
  const char* Texto;
  const char* Tomado[5];
};

constexpr Et kCal = Et::TipoEquiposCalefaccion;
constexpr Et kRef = Et::TipoEquiposRefrigeracion;
constexpr Et kCR = Et::TipoEquiposCalefRefrig;

const LineaTipo kLineas[] = {
    // Heating kinds.
    {kCal,
     "Multizona Radiadores agua",
     {"", "", "Multizona Radiadores agua", "", "Multizona Radiadores agua calef."}},
    {kCal,
     "Unizona Radiadores electricos",
     {"", "", "Unizona Radiadores electricos", "", "Unizona Efecto Joule"}},
    {kCal,
     "Unizona Rendimiento estacional",
     {"", "", "Unizona Rendimiento estacional", "Unizona Rendimiento estacional", ""}},
    // The issue's: the boiler is what the calculation counts in heating; the electric radiators in the
    // heating-and-cooling service, where the single-zone flag keeps the water radiators out.
    {kCal,
     "Multizona Radiadores agua/Unizona Radiadores electricos",
     {"", "", "Multizona Radiadores agua", "", "Unizona Efecto Joule"}},
    {kCal,
     "Unizona Radiadores electricos/Unizona Rendimiento estacional",
     {"", "", "Unizona Radiadores electricos", "Unizona Rendimiento estacional", "Unizona Efecto Joule"}},
    // Cooling kinds.
    {kRef, "Unizona Solo Frio", {"", "", "", "Unizona Solo Frio", "Unizona SF"}},
    {kRef,
     "Multizona Conductos Solo Frio",
     {"", "", "", "Multizona Conductos Solo Frio", "Multizona Conductos SF"}},
    {kRef,
     "Multizona Exp.Directa Solo Frio",
     {"", "", "", "Multizona Exp.Directa Solo Frio", "Multizona Exp.Directa SF"}},
    {kRef,
     "Unizona Rendimiento estacional",
     {"", "", "Unizona Rendimiento estacional", "Unizona Rendimiento estacional", ""}},
    {kRef,
     "Unizona Solo Frio/Multizona Exp.Directa Solo Frio",
     {"", "", "", "Unizona Solo Frio", "Unizona SF"}},
    // Heating-and-cooling kinds.
    {kCR,
     "Unizona Rend.est.calef.",
     {"", "", "Unizona Rendimiento estacional", "Unizona Rendimiento estacional", "Unizona Rend.est.calef."}},
    {kCR,
     "Unizona Rend.est.refrig.",
     {"", "", "Unizona Rendimiento estacional", "Unizona Rendimiento estacional",
      "Unizona Rend.est.refrig."}},
    {kCR,
     "Unizona Rend.est.calef.+refrig.",
     {"", "", "Unizona Rendimiento estacional", "Unizona Rendimiento estacional",
      "Unizona Rend.est.calef.+refrig."}},
    {kCR, "Unizona BC", {"", "", "", "", "Unizona BC"}},
    {kCR, "Unizona SF", {"", "", "", "Unizona Solo Frio", "Unizona SF"}},
    // The issue's: a ducted or direct-expansion heat pump cools as the cooling-only unit in a cooling
    // service.
    {kCR, "Multizona Conductos BC", {"", "", "", "Multizona Conductos Solo Frio", "Multizona Conductos BC"}},
    {kCR, "Multizona Conductos SF", {"", "", "", "Multizona Conductos Solo Frio", "Multizona Conductos SF"}},
    {kCR,
     "Multizona Exp.Directa BC",
     {"", "", "", "Multizona Exp.Directa Solo Frio", "Multizona Exp.Directa BC"}},
    {kCR,
     "Multizona Exp.Directa SF",
     {"", "", "", "Multizona Exp.Directa Solo Frio", "Multizona Exp.Directa SF"}},
    {kCR,
     "Multizona Radiadores agua calef.",
     {"", "", "Multizona Radiadores agua", "", "Multizona Radiadores agua calef."}},
    {kCR, "Unizona Efecto Joule", {"", "", "Unizona Radiadores electricos", "", "Unizona Efecto Joule"}},
    {kCR,
     "Multizona Radiadores agua calef./Unizona SF",
     {"", "", "Multizona Radiadores agua", "Unizona Solo Frio", "Unizona SF"}},
    {kCR, "Unizona BC/Multizona Conductos SF", {"", "", "", "", "Unizona BC"}},
    // The cooling of one kind and the heating of another: the calculation counted both parts; the
    // open takes the first kind of the list.
    {kCR,
     "Unizona Rend.est.refrig./Unizona Efecto Joule",
     {"", "", "Unizona Radiadores electricos", "Unizona Rendimiento estacional", "Unizona Rend.est.refrig."}},
    {kCR,
     "Multizona Conductos BC/Multizona Exp.Directa SF",
     {"", "", "", "Multizona Conductos Solo Frio", "Multizona Conductos BC"}},
};

// The certificate's header of the service "Prueba" of that kind.
std::string Cabecera(const std::string& servicio) {
  const struct {
    const char* Tipo;
    const char* Cabecera;
  } kCabeceras[] = {{"ACS", "ACS"},
                    {"ACS+Calefaccion", "ACS + Calefacción"},
                    {"Calefaccion", "Calefacción"},
                    {"Refrigeracion", "Refrigeración"},
                    {"Calefaccion+Refrigeracion", "Calefacción y Refrigeración"}};
  for (const auto& c : kCabeceras)
    if (servicio == c.Tipo) return std::string("    Servicio ") + c.Cabecera + ": Prueba";
  return "";
}

// The kind line's label of a service kind's records (Et::Ninguna: they have none).
Et Propia(const std::string& servicio) {
  if (servicio == "Calefaccion") return kCal;
  if (servicio == "Refrigeracion") return kRef;
  if (servicio == "Calefaccion+Refrigeracion") return kCR;
  return Et::Ninguna;
}

// The unit line the certificate prints for the kind taken in a service (two units).
std::string LineaUnidades(const std::string& servicio, const std::string& tomado) {
  const std::string k16(16, ' ');
  if (servicio == "ACS") return k16 + "2 Calderas Convencionales de GasNatural";
  if (servicio == "ACS+Calefaccion") return k16 + "2 Calderas de Condensacion de GasNatural";
  const struct {
    const char* Tomado;
    const char* Linea;
  } kLineas[] = {
      {"Multizona Radiadores agua", "2 Calderas de Baja temperatura de Gasoleo"},
      {"Multizona Radiadores agua calef.", "2 Calderas de Baja temperatura de Gasoleo"},
      {"Unizona Radiadores electricos", "2 Radiadores eléctricos"},
      {"Unizona Efecto Joule", "2 Radiadores eléctricos"},
      {"Unizona Solo Frio", "2 Equipos unizona sólo frio"},
      {"Unizona SF", "2 Equipos unizona sólo frio"},
      {"Multizona Conductos Solo Frio", "2 Equipos multizona conductos sólo frio"},
      {"Multizona Conductos SF", "2 Equipos multizona conductos sólo frio"},
      {"Multizona Exp.Directa Solo Frio", "2 Equipos multizona expansión directa sólo frio"},
      {"Multizona Exp.Directa SF", "2 Equipos multizona expansión directa sólo frio"},
      {"Unizona BC", "2 Equipos unizona bomba de calor"},
      {"Multizona Conductos BC", "2 Equipos multizona conductos bomba de calor"},
      {"Multizona Exp.Directa BC", "2 Equipos multizona expansión directa bomba de calor"},
      {"Unizona Rend.est.calef.", "2 Equipos calefacción de rendimiento estacional de GasNatural"},
      {"Unizona Rend.est.refrig.", "2 Equipos refrigeración de rendimiento estacional de Electricidad"},
      {"Unizona Rend.est.calef.+refrig.", "2 Equipos calef/refrig. de rendimiento estacional"},
  };
  if (tomado == "Unizona Rendimiento estacional")
    return k16 + "2 Equipos rendimiento estacional de " +
           (servicio == "Calefaccion" ? "GasNatural" : "Electricidad");
  for (const auto& l : kLineas)
    if (tomado == l.Tomado) return k16 + l.Linea;
  return "";
}

// The building of the residential fixture, up to its services' section.
std::string Casa() {
  const std::string bytes = pruebas::LeeBytes(pruebas::Fixture("completo_residencial.txt"));
  const std::string seccion = "** Seccion.\r\nInstalaciones.\r\n";
  return bytes.substr(0, bytes.find(seccion) + seccion.size());
}

// A file's lines, a label and its value at a time.
struct Lineas {
  Textos L;
  void Par(Et et, const std::string& valor) {
    L.push_back(TextoEtiqueta(et));
    L.push_back(valor);
  }
  int Siguiente() const { return static_cast<int>(L.size()) + 1; }
};

// The house with a hot-water boiler and a service of kind `servicio` holding one record of two
// units whose kind line is `l`, then the figures of every kind; `lineaTipo` takes the number of the
// kind line's value.
std::string Fichero(const std::string& servicio, const LineaTipo& l, int& lineaTipo) {
  const std::string edificio = Casa();
  Lineas f;
  f.Par(Et::AporteSolar, "0");
  f.Par(Et::NumDeSistemas, "2");
  f.Par(Et::NumSistema, "1");
  f.Par(Et::TipoSistema, "ACS");
  f.Par(Et::NombreSistema, "Agua caliente");
  f.Par(Et::SupACS, "120,5");
  f.Par(Et::SupCalefaccion, "0");
  f.Par(Et::SupRefrigeracion, "0");
  f.Par(Et::NumInstalaciones, "1");
  f.Par(Et::NumInstalacion, "1");
  f.Par(Et::NumEquipos, "1");
  f.Par(Et::NombreEquipo, "Caldera");
  const auto acs = [&f] {
    f.Par(Et::PotCalderaACS, "24,5");
    f.Par(Et::RendNominalACS, "92,5");
    f.Par(Et::PotBCACS, "0");
    f.Par(Et::PotElectricaBCACS, "0");
    f.Par(Et::TipoCalderaACS, "Convencional");
    f.Par(Et::CombustibleACS, "GasNatural");
    f.Par(Et::ExisteAcumulador, "No");
  };
  acs();
  const bool conACS = servicio == "ACS" || servicio == "ACS+Calefaccion";
  const bool calor = servicio.find("Calefaccion") != std::string::npos;
  const bool frio = servicio.find("Refrigeracion") != std::string::npos;
  f.Par(Et::NumSistema, "2");
  f.Par(Et::TipoSistema, servicio);
  f.Par(Et::NombreSistema, "Prueba");
  f.Par(Et::SupACS, conACS ? "60" : "0");
  f.Par(Et::SupCalefaccion, calor ? "90" : "0");
  f.Par(Et::SupRefrigeracion, frio ? "90" : "0");
  f.Par(Et::NumInstalaciones, "1");
  f.Par(Et::NumInstalacion, "1");
  f.Par(Et::NumEquipos, "2");
  f.Par(Et::NombreEquipo, "Equipo");
  lineaTipo = f.Siguiente() + 1;
  f.Par(l.Etiqueta, l.Texto);
  // Every kind's figures: heat pump (its cooling under the labels the kind line routes), cooling
  // only, water radiators' boiler, electric radiators, seasonal efficiencies.
  f.Par(Et::PotTotalRefrigeracionBC, "4,5");
  f.Par(Et::PotSensibleRefrigeracionBC, "3,5");
  f.Par(Et::PotConsumidaRefrigeracionBC, "1,4");
  f.Par(Et::PotTotalCalefaccionBC, "5");
  f.Par(Et::PotConsumidaCalefaccionBC, "1,5");
  f.Par(Et::PotTotalRefrigeracionSF, "3,5");
  f.Par(Et::PotSensibleRefrigeracionSF, "2,75");
  f.Par(Et::PotConsumidaRefrigeracionSF, "1,25");
  f.Par(Et::PotCalderaCalefaccion, "20,5");
  f.Par(Et::RendNominalCalefaccion, "89");
  f.Par(Et::PotBCCalefaccion, "0");
  f.Par(Et::PotElectricaBCCalefaccion, "0");
  f.Par(Et::TipoCalderaCalefaccion, "Baja temperatura");
  f.Par(Et::CombustibleCalefaccion, "Gasoleo");
  f.Par(Et::PotRadiadoresJoule, "1,5");
  f.Par(Et::PotConsumidaJoule, "1,5");
  f.Par(Et::RendCalefaccion, "0,92");
  f.Par(Et::CombustibleRendCalefaccion, "GasNatural");
  f.Par(Et::RendRefrigeracion, "3,125");
  f.Par(Et::CombustibleRendRefrigeracion, "Electricidad");
  // The service's own figures last: the combined boiler's kind and fuel are the heating boiler's
  // fields too.
  if (servicio == "ACS") acs();
  if (servicio == "ACS+Calefaccion") {
    f.Par(Et::PotCalderaMixta, "28");
    f.Par(Et::RendNominalMixta, "95,5");
    f.Par(Et::PotBCMixta, "0");
    f.Par(Et::PotElectricaBCMixta, "0");
    f.Par(Et::TipoCalderaMixta, "Condensacion");
    f.Par(Et::CombustibleMixta, "GasNatural");
    f.Par(Et::TempImpulsionACS, "55");
    f.Par(Et::TempImpulsionCalefaccion, "70");
    f.Par(Et::ExisteAcumulador, "No");
  }
  f.L.push_back(marcas::kFinal);
  f.L.push_back("Fin");
  int antes = 0;
  for (char c : edificio) antes += c == '\n';
  lineaTipo += antes;
  std::string bytes = edificio;
  for (const std::string& linea : f.L) bytes += linea + "\r\n";
  return bytes;
}

// The certificate's installations section of the building shown.
Textos SeccionInstalaciones(GestorEdifActivo& gestor) {
  TImpresor impresor;
  impresor.Contexto.GestorEdif = &gestor;
  impresor.OpenWord();
  impresor.WriteInstalaciones();
  return informes_prueba::ParrafosDe(*impresor.Documento());
}

// What an open as "Abrir" gives, calculated as "Resultados" calculates it.
struct Abierto {
  bool Abre = false;
  std::string Mensajes;
  calculo_prueba::FigurasCalculo Figuras;
  Textos Instalaciones;
};

Abierto Calculado(proyecto_calculado::ProyectoCalculado& p) {
  Abierto a;
  a.Abre = p.Abierto();
  for (const ShownMessage& m : p.Mensajes()) a.Mensajes += m.text + "\n";
  if (!a.Abre) return a;
  a.Figuras = calculo_prueba::FigurasCalculo::De(p.Base(), p.Edif());
  a.Instalaciones = SeccionInstalaciones(p.Gestor());
  return a;
}

// The project opened, then saved by the program and opened again.
struct IdaYVuelta {
  Abierto Leido, Guardado;
  std::string Bytes;  // the saved file
};

IdaYVuelta AbreGuardaYAbre(const std::string& bytes) {
  using proyecto_calculado::ProyectoCalculado;
  IdaYVuelta r;
  ProyectoCalculado leido(proyecto_calculado::Bytes{bytes});
  r.Leido = Calculado(leido);
  if (!r.Leido.Abre) return r;
  pruebas::CarpetaTemporal carpeta;
  {
    ScopedMessageRecorder mensajes;
    EXPECT_EQ(GuardaProyecto(leido.Gestor(), carpeta / "guardado", TDate{2026, 12, 12}).Estado,
              EstadoGuardado::Guardado);
  }
  r.Bytes = pruebas::LeeBytes(carpeta / "guardado.txt");
  ProyectoCalculado guardado(proyecto_calculado::Bytes{r.Bytes});
  r.Guardado = Calculado(guardado);
  return r;
}

// The values of a label in a file's bytes, in order.
Textos Valores(const std::string& bytes, Et et) {
  Textos valores;
  const std::string etiqueta = TextoEtiqueta(et) + "\r\n";
  for (size_t i = bytes.find(etiqueta); i != std::string::npos; i = bytes.find(etiqueta, i + 1)) {
    const size_t inicio = i + etiqueta.size();
    valores.push_back(bytes.substr(inicio, bytes.find("\r\n", inicio) - inicio));
  }
  return valores;
}

class TiposDeEquipo : public ConBaseDatos {};

TEST_F(TiposDeEquipo, TheOpenTakesTheKindTheCalculationCountsAndThePaperAndTheSaveSayIt) {
  const ScopedDecimalSeparator coma(',');
  for (const LineaTipo& l : kLineas) {
    for (int s = 0; s < 5; ++s) {
      const std::string servicio = kServicios[s];
      const std::string tomado = l.Tomado[s];
      SCOPED_TRACE(servicio + ": " + TextoEtiqueta(l.Etiqueta) + " " + l.Texto);
      int lineaTipo = 0;
      const IdaYVuelta r = AbreGuardaYAbre(Fichero(servicio, l, lineaTipo));
      ASSERT_TRUE(r.Leido.Abre) << r.Leido.Mensajes;
      ASSERT_TRUE(r.Guardado.Abre) << r.Guardado.Mensajes;

      // The open lists the line unless it says, in its service's own label, the kind taken.
      const bool comoDice = l.Etiqueta == Propia(servicio) && tomado == l.Texto;
      const std::string listado = "Línea " + IntToStr(lineaTipo) + ", tipo de equipos: se ha leído " +
                                  CitaValor(l.Texto) + " y se toma " +
                                  (tomado.empty() ? "un equipo sin tipo" : "\"" + tomado + "\"");
      if (comoDice) {
        EXPECT_EQ(r.Leido.Mensajes.find("tipo de equipos"), std::string::npos) << r.Leido.Mensajes;
      } else {
        EXPECT_NE(r.Leido.Mensajes.find(listado), std::string::npos) << r.Leido.Mensajes;
      }

      // The certificate prints the kind taken, with its units.
      const std::string unidades = LineaUnidades(servicio, tomado);
      EXPECT_EQ(informes_prueba::LineasDeUnidades(r.Leido.Instalaciones, Cabecera(servicio)),
                unidades.empty() ? Textos{} : Textos{unidades});

      // The save writes that kind under its service's label, and nothing under another; the saved
      // file opens without a word about it and rates bit for bit as the file opened.
      const Et propia = Propia(servicio);
      for (const Et et : {kCal, kRef, kCR}) {
        if (et == propia) {
          EXPECT_EQ(Valores(r.Bytes, et), Textos{tomado});
        } else {
          EXPECT_EQ(Valores(r.Bytes, et), Textos{});
        }
      }
      EXPECT_EQ(r.Guardado.Mensajes.find("tipo de equipos"), std::string::npos) << r.Guardado.Mensajes;
      EXPECT_TRUE(r.Leido.Figuras == r.Guardado.Figuras) << r.Leido.Figuras.Diferencia(r.Guardado.Figuras);
      EXPECT_EQ(r.Guardado.Instalaciones, r.Leido.Instalaciones);
    }
  }
}

// The same rule in an older format and in a tertiary building: the line format ("TALVO v_2.1")
// names each record's kind and variant on lines of their own, in a service of any kind, and is
// listed at its kind's line; a tertiary building's hot-water service is a residential one.
TEST_F(TiposDeEquipo, AnOlderFormatsRecordsAndATertiaryBuildingsAreTakenAlike) {
  const ScopedDecimalSeparator coma(',');
  using proyecto_calculado::Cambio;
  const std::string potenciasBC =
      "*Potencia total calefaccion BC kW\n4\n*Potencia consumida calefaccion BC kW\n1,5";
  const struct {
    const char* Nombre;
    const char* Fixture;
    std::vector<Cambio> Cambios;
    std::string Listado;   // "" none
    const char* Servicio;  // the certificate's header of the service
    Textos Unidades;       // the unit lines under it
    Et Etiqueta;           // the kind lines saved
    Textos Guardadas;
  } casos[] = {
      // The house's split, of its cooling service (kind line 1430, variant 1434), as a ducted
      // heat pump (whose variant reads two powers more).
      {"conductos bomba de calor en refrigeración",
       "reales/vivienda_lineas_v21.txt",
       {{"Tipo equipo", "Conductos", 1}, {"Variante", "Bomba Calor"}, {"U real", potenciasBC, -1, true}},
       "Línea 1430, Clase de equipo: se ha leído \"Conductos\" y se toma \"Multizona Conductos Solo Frio\", "
       "el "
       "tipo que cuenta el cálculo en un servicio de refrigeración.",
       "    Servicio Refrigeración: Unizona",
       {"                1 Equipo multizona conductos sólo frio"},
       kRef,
       {"Multizona Conductos Solo Frio"}},
      // The split in a heating service.
      {"solo frío en calefacción",
       "reales/vivienda_lineas_v21.txt",
       {{"Tipo sistema", "2", 1}},
       "Línea 1430, Clase de equipo: se ha leído \"Unizona\" y se toma un equipo sin tipo, porque el cálculo "
       "no "
       "cuenta ninguno de los que dice en un servicio de calefacción.",
       "    Servicio Calefacción: Unizona",
       {},
       kCal,
       {""}},
      // The house's water radiators with no boiler kind: still the kind the calculation takes (its
      // radiators cover nothing), said as the file says it.
      {"radiadores sin caldera",
       "completo_residencial.txt",
       {{"Tipo caldera Calefaccion", "", 0}},
       "",
       "    Servicio Calefacción: Calefacción",
       {"                3 Radiadores eléctricos",
        "                1 Equipo rendimiento estacional de Biomasa"},
       kCal,
       {"Multizona Radiadores agua", "Unizona Radiadores electricos", "Unizona Rendimiento estacional"}},
      // The offices' electric water heater with a heat pump's kind line (line 1182).
      {"terciario",
       "completo_terciario.txt",
       {{"Existencia acumulador", TextoEtiqueta(kCR) + "\nMultizona Conductos BC", 0, true}},
       "Línea 1182, tipo de equipos: se ha leído \"Multizona Conductos BC\" y se toma un equipo sin tipo, "
       "porque en "
       "un servicio de ACS los equipos no lo tienen.",
       "    Servicio ACS: ACS",
       {"                1 Caldera Eléctrica"},
       kCR,
       {}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.Nombre);
    int hechos = 0;
    const std::string bytes =
        proyecto_calculado::Cambia(pruebas::LeeBytes(pruebas::Fixture(c.Fixture)), c.Cambios, hechos);
    ASSERT_EQ(hechos, static_cast<int>(c.Cambios.size()));
    const IdaYVuelta r = AbreGuardaYAbre(bytes);
    ASSERT_TRUE(r.Leido.Abre) << r.Leido.Mensajes;
    ASSERT_TRUE(r.Guardado.Abre) << r.Guardado.Mensajes;
    if (c.Listado.empty()) {
      EXPECT_EQ(r.Leido.Mensajes.find("tipo de equipos"), std::string::npos) << r.Leido.Mensajes;
    } else {
      EXPECT_NE(r.Leido.Mensajes.find(c.Listado), std::string::npos) << r.Leido.Mensajes;
    }
    EXPECT_EQ(informes_prueba::LineasDeUnidades(r.Leido.Instalaciones, c.Servicio), c.Unidades);
    EXPECT_EQ(Valores(r.Bytes, c.Etiqueta), c.Guardadas);
    EXPECT_EQ(r.Guardado.Mensajes.find("tipo de equipos"), std::string::npos) << r.Guardado.Mensajes;
    EXPECT_TRUE(r.Leido.Figuras == r.Guardado.Figuras) << r.Leido.Figuras.Diferencia(r.Guardado.Figuras);
    EXPECT_EQ(r.Guardado.Instalaciones, r.Leido.Instalaciones);
  }
}

}  // namespace
