// A building is rated only when it has a habitable floor area, a volume and a hot-water service,
// and when its run gave six indicators that are finite numbers of 0 or more: otherwise no letter,
// no limit, and one Spanish sentence that names what is missing.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "core/engine/Calificable.h"
#include "core/engine/DominioEquipos.h"
#include "core/engine/SistemasPrueba.h"
#include "core/model/Registrador.h"
#include "core/model/SistemaResidencial.h"
#include "core/results/PanelCalificacion.h"

using sistemas_prueba::Prueba;
using sistemas_prueba::RegistroVacio;

namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

// A house of `superficie` m2 and `volumen` m3 in B3, with a hot-water heater, and references that
// rate a small demand "A".
struct Casa : Prueba {
  Casa(float superficie, float volumen, const std::string& tipo = "0") : Prueba(superficie, tipo) {
    ServicioACS();
    Zona().Volumen = volumen;
    const float referencias[12] = {100, 20, 15, 100, 20, 15, 150, 30, 15, 150, 30, 15};
    std::copy_n(referencias, 12, c->DemandasReferencia);
  }
  // The six indicators as a run leaves them.
  void Indicadores(float calef, float refrig, float co2Calef, float co2Refrig, float co2ACS) {
    BaseCalculo b = Base();
    b.DemandaCalef[0] = calef;
    b.DemandaRefrig[0] = refrig;
    b.EmisionesCalef[0] = co2Calef;
    b.EmisionesRefrig[0] = co2Refrig;
    b.EmisionesACS[0] = co2ACS;
    c->SetBaseCalculo(b);
  }
};

bool Contiene(const std::string& texto, const std::string& parte) {
  return texto.find(parte) != std::string::npos;
}

}  // namespace

TEST(Calificable, ABuildingWithoutFloorAreaOrVolumeIsNotRatedAndTheSentenceNamesWhatIsMissing) {
  struct Caso {
    const char* que;
    float superficie, volumen;
    const char* nombra;  // nullptr: the building is rated
  };
  const Caso casos[] = {
      {"a normal house", 100, 300, nullptr},
      {"floor area 0 (letters typed in \"Suelo habitable\")", 0, 300, "superficie útil habitable"},
      {"negative floor area", -5, 300, "superficie útil habitable"},
      {"floor area not a number", kNaN, 300, "superficie útil habitable"},
      {"infinite floor area", kInf, 300, "superficie útil habitable"},
      {"volume 0", 100, 0, "volumen"},
      {"volume not a number", 100, kNaN, "volumen"},
  };
  for (const Caso& k : casos) {
    Casa casa(k.superficie, k.volumen);
    casa.Indicadores(10, 2, 3, 0.5f, 1);
    const std::string motivo = MotivoSinCalificacion(casa.e);
    casa.c->CalcCalificacionResidencial();
    const BaseCalculo b = casa.Base();
    if (k.nombra == nullptr) {
      EXPECT_EQ(motivo, "") << k.que;
      EXPECT_EQ(b.LetraEmisionesTotales, "A") << k.que;
      EXPECT_EQ(b.AvisoCalificacion, "") << k.que;
      continue;
    }
    EXPECT_TRUE(Contiene(motivo, "No se puede calificar el edificio")) << k.que << ": " << motivo;
    EXPECT_TRUE(Contiene(motivo, k.nombra)) << k.que << ": " << motivo;
    // No letter, no limit: the rating stores the same sentence.
    for (const std::string* letra : {&b.LetraDemandaCalef, &b.LetraDemandaRefrig, &b.LetraEmisionesCalef,
                                     &b.LetraEmisionesRefrig, &b.LetraEmisionesACS, &b.LetraEmisionesTotales})
      EXPECT_EQ(*letra, "-") << k.que;
    for (int f = 0; f < 6; ++f)
      for (int i = 0; i < 6; ++i) EXPECT_EQ(b.LimiteClase(f, i), 0.0f) << k.que;
    EXPECT_EQ(b.AvisoCalificacion, motivo) << k.que;
    EXPECT_EQ(MotivoSinCalificacion(casa.e, b), motivo) << k.que;
  }
}

// A floor area of 1E-30 m2 was rated "G 1,4E33" (its demand divided by almost nothing), one of
// 1E-37 m2 "A" (its balance overflowed and the zone was left floating with no load), and so was
// a volume of 1 m3 over 100 m2 (a storey height of 1 cm, less than the slab the calculation takes
// off it, so walls conducted backwards). None is a building: not rated, with the field named.
TEST(Calificable, TinyFloorAreasVolumesAndStoreyHeightsAreNotRated) {
  struct Caso {
    float superficie, volumen;  // m2, m3
    const char* nombra;         // nullptr: the building is rated
  };
  const Caso casos[] = {
      {1e-37f, 300, "\"Suelo habitable\" en la página \"Global\") es menor de 1 m2"},
      {1e-30f, 300, "superficie útil habitable"},
      {0.5f, 300, "menor de 1 m2"},
      {0.999f, 3, "menor de 1 m2"},
      {1, 3, nullptr},
      {100, 1e-37f, "\"Volumen total\" en la página \"Global\") es menor de 1 m3"},
      {100, 1e-30f, "menor de 1 m3"},
      {100, 0.5f, "menor de 1 m3"},
      {100, 1, "altura media de las plantas"},
      {100, 20, "\"Espesor de cada forjado\""},  // 0.2 m, the slab itself
      {100, 21, nullptr},
      {1, 1, nullptr},
      {100, 270, nullptr},
  };
  for (const Caso& k : casos) {
    const std::string que = std::to_string(k.superficie) + " m2, " + std::to_string(k.volumen) + " m3";
    Casa casa(k.superficie, k.volumen);
    casa.Indicadores(10, 2, 3, 0.5f, 1);
    const std::string motivo = MotivoSinCalificacion(casa.e);
    EXPECT_EQ(MotivoSinMedidas(casa.e), motivo) << que;
    casa.c->CalcCalificacionResidencial();
    const BaseCalculo b = casa.Base();
    if (k.nombra == nullptr) {
      EXPECT_EQ(motivo, "") << que;
      EXPECT_EQ(b.LetraEmisionesTotales, "A") << que;
      continue;
    }
    EXPECT_TRUE(Contiene(motivo, k.nombra)) << que << ": " << motivo;
    EXPECT_EQ(b.LetraEmisionesTotales, "-") << que;
    EXPECT_EQ(b.AvisoCalificacion, motivo) << que;
    // The HE1 window says the same of its check.
    const std::string he1 = MotivoSinComprobacionHE1(casa.e, b);
    EXPECT_EQ(he1.rfind("No se puede comprobar la limitación de demanda (HE1): ", 0), 0u) << he1;
    EXPECT_EQ(he1.substr(he1.find(':')), motivo.substr(motivo.find(':'))) << que;
  }
  // The slab thickness is the building's own: a thicker slab needs a taller storey.
  Casa alta(100, 270);
  Construccion k = alta.e.GetConstruccion();
  k.EspesorForjado = 2.7f;
  alta.e.SetConstruccion(k);
  EXPECT_TRUE(Contiene(MotivoSinCalificacion(alta.e), "altura media"));
}

// A tertiary building counts the sums over its zones.
TEST(Calificable, ATertiaryBuildingOfZonesThatSumLessThanTheMinimumIsNotRated) {
  struct Caso {
    float superficie, volumen;  // of each of two zones
    const char* nombra;
  };
  const Caso casos[] = {
      {0.4f, 300, "sus zonas térmicas suman menos de 1 m2 de superficie útil habitable"},
      {50, 0.4f, "sus zonas térmicas suman menos de 1 m3 de volumen habitable"},
      {50, 5, "la altura media de sus zonas térmicas"},
      {0.5f, 3, nullptr},
  };
  for (const Caso& k : casos) {
    Casa oficina(k.superficie, k.volumen, "2");
    auto* segunda = new Recinto();
    segunda->Superficie = k.superficie;
    segunda->Volumen = k.volumen;
    oficina.e.AddRecinto(segunda);
    const std::string motivo = MotivoSinCalificacion(oficina.e);
    if (k.nombra == nullptr)
      EXPECT_EQ(motivo, "") << k.superficie;
    else
      EXPECT_TRUE(Contiene(motivo, k.nombra)) << k.superficie << ": " << motivo;
  }
}

TEST(Calificable, ATertiaryBuildingIsRatedOnTheSumOfItsZones) {
  Casa oficina(0, 0, "2");
  auto* segunda = new Recinto();
  oficina.e.AddRecinto(segunda);
  // Two zones without floor area: nothing to rate.
  segunda->Superficie = 0;
  segunda->Volumen = 0;
  EXPECT_TRUE(Contiene(MotivoSinCalificacion(oficina.e), "sus zonas térmicas no suman ninguna superficie"));
  // One zone with floor area but no zone with volume.
  segunda->Superficie = 80;
  EXPECT_TRUE(Contiene(MotivoSinCalificacion(oficina.e), "ningún volumen"));
  // One zone with both is enough: the other zone's zeros are left out of the sums (the hot-water
  // service, made when the building had no floor, now serves it).
  segunda->Volumen = 240;
  oficina.e.GetSistemaResidencial(0)->SetSupACS(80);
  EXPECT_EQ(MotivoSinCalificacion(oficina.e), "");

  Edificio sinZonas;
  while (sinZonas.GetNumRecintos() > 0) {
    Recinto* r = sinZonas.GetRecinto(0);
    sinZonas.RemoveRecinto(r);
    delete r;
  }
  EXPECT_TRUE(Contiene(MotivoSinCalificacion(sinZonas), "ninguna zona térmica"));
}

TEST(Calificable, AnIndicatorThatIsNotAFiniteNumberOfZeroOrMoreLeavesTheBuildingUnrated) {
  struct Caso {
    const char* que;
    float calef, refrig, co2Calef, co2Refrig, co2ACS;
    const char* nombra;
  };
  const Caso casos[] = {
      {"heating CO2 not a number (a NaN total was rated E)", 10, 2, kNaN, 0.5f, 1,
       "emisiones de CO2 de calefacción"},
      {"infinite heating demand (a bridge of 1E30 printed G INF)", kInf, 2, 3, 0.5f, 1,
       "demanda de calefacción"},
      {"negative hot-water CO2 (an efficiency of -1 % gave class A)", 10, 2, 3, 0.5f, -976,
       "emisiones de CO2 de ACS"},
      {"negative cooling demand", 10, -2, 3, 0.5f, 1, "demanda de refrigeración"},
      {"infinite total from two large shares", 10, 2, 3e38f, 3e38f, 1, "emisiones totales de CO2"},
  };
  for (const Caso& k : casos) {
    Casa casa(100, 300);
    casa.Indicadores(k.calef, k.refrig, k.co2Calef, k.co2Refrig, k.co2ACS);
    casa.c->CalcCalificacionResidencial();
    const BaseCalculo b = casa.Base();
    EXPECT_EQ(b.LetraEmisionesTotales, "-") << k.que;
    EXPECT_EQ(b.LetraEmisionesACS, "-") << k.que;
    EXPECT_TRUE(Contiene(b.AvisoCalificacion, k.nombra)) << k.que << ": " << b.AvisoCalificacion;
    EXPECT_EQ(MotivoSinCalificacion(casa.e, b), b.AvisoCalificacion) << k.que;
  }
  // Zero everywhere is a valid result (a building heated with biomass emits no CO2).
  Casa cero(100, 300);
  cero.Indicadores(0, 0, 0, 0, 0);
  cero.c->CalcCalificacionResidencial();
  EXPECT_EQ(cero.Base().LetraEmisionesTotales, "A");
  EXPECT_EQ(MotivoIndicadoresNoValidos(cero.Base()), "");
}

TEST(Calificable, AWholeRunOfABuildingWithoutFloorAreaRatesNothingAndKeepsEveryFigureFinite) {
  for (const char* tipo : {"0", "2"}) {
    Casa casa(0, 300, tipo);
    Registrador registro;
    casa.c->Run(registro, "Todo");
    const BaseCalculo b = casa.Base();
    EXPECT_EQ(b.LetraEmisionesTotales, "-") << tipo;
    EXPECT_TRUE(Contiene(b.AvisoCalificacion, "superficie útil habitable")) << tipo;
    for (int fila = 0; fila < 35; ++fila)
      for (int m = 0; m <= 12; ++m)
        EXPECT_TRUE(std::isfinite(b.Mensual(fila)[m])) << tipo << " " << fila << " " << m;
    EXPECT_TRUE(std::isfinite(b.EmisionesTotales)) << tipo;
    EXPECT_TRUE(std::isfinite(b.DemandaACSAnual)) << tipo;
  }
}

// The windows refuse the results of a building without a hot-water service; the rating, the
// batch and the reports refuse to rate it by the same rule (a project with envelope but no
// services was rated "A 0,0"). Hot water is met only by the services that serve some floor: a
// building whose hot-water services serve none is not rated either (its hot water was booked as
// met, with no energy), though the windows let it be shown and saved, with the reason.
TEST(Calificable, ABuildingWithoutAHotWaterServiceIsNotRated) {
  Instalaciones termo = RegistroVacio();
  termo.ACS = "Si";
  Instalaciones mixto = RegistroVacio();
  mixto.Mixto = "Si";
  Instalaciones caldera = RegistroVacio();
  caldera.Radiadores = "Si";
  struct Caso {
    const char* que;
    const char* tipoServicio;  // nullptr: no service at all
    Instalaciones registro;
    bool calificable;
    float supACS = 100;  // m2 of hot water the service serves
  };
  const Caso casos[] = {
      {"no service at all", nullptr, {}, false},
      {"a heating service alone", "Calefaccion", caldera, false},
      {"a hot-water service whose record makes no hot water", "ACS", RegistroVacio(), false},
      {"a hot-water heater", "ACS", termo, true},
      {"a combined boiler", "ACS+Calefaccion", mixto, true},
      {"a hot-water heater serving no floor", "ACS", termo, false, 0},
      {"a combined boiler serving no hot-water floor", "ACS+Calefaccion", mixto, false, 0},
      {"a hot-water heater in a heating service", "Calefaccion", termo, false},
  };
  for (const Caso& k : casos) {
    Prueba p(100);
    p.Zona().Volumen = 300;
    const float referencias[12] = {100, 20, 15, 100, 20, 15, 150, 30, 15, 150, 30, 15};
    std::copy_n(referencias, 12, p.c->DemandasReferencia);
    if (k.tipoServicio != nullptr) p.Servicio(k.tipoServicio, k.supACS, 100, 0, k.registro);
    // The windows' rule: some record makes hot water.
    const bool tiene = k.registro.ACS == "Si" || k.registro.Mixto == "Si";
    EXPECT_EQ(TieneSistemaACS(p.e), tiene) << k.que;
    EXPECT_EQ(AbasteceACS(p.e), k.calificable) << k.que;
    // Its measures are all there: the HE1 check, which needs no service, takes it.
    EXPECT_EQ(MotivoSinMedidas(p.e), "") << k.que;
    const std::string motivo = MotivoSinCalificacion(p.e);
    p.c->CalcCalificacionResidencial();
    const BaseCalculo b = p.Base();
    EXPECT_EQ(MotivoSinComprobacionHE1(p.e, b), "") << k.que;
    if (k.calificable) {
      EXPECT_EQ(motivo, "") << k.que;
      EXPECT_EQ(b.LetraEmisionesTotales, "A") << k.que;
      continue;
    }
    EXPECT_EQ(motivo, tiene
                          ? "No se puede calificar el edificio: ningún servicio de ACS con un equipo de ACS "
                            "abastece superficie (su \"Suelo acondicionado por servicio\" es 0 en la "
                            "página \"Equipos\"), así que ningún equipo produce su ACS."
                          : "No se puede calificar el edificio: no tiene ningún sistema de ACS.")
        << k.que;
    EXPECT_EQ(b.LetraEmisionesTotales, "-") << k.que;
    EXPECT_EQ(b.LetraEmisionesACS, "-") << k.que;
    EXPECT_EQ(b.AvisoCalificacion, motivo) << k.que;
    EXPECT_EQ(MotivoSinCalificacion(p.e, b), motivo) << k.que;
  }
}

// The HE1 check of a run asks for the building's measures and the run's figures, and nothing of
// the rating: no reference values or hot-water service.
TEST(Calificable, TheHE1CheckNeedsTheMeasuresAndFiguresOfTheRun) {
  Casa casa(100, 300);
  casa.Indicadores(10, 2, 3, 0.5f, 1);
  EXPECT_EQ(MotivoSinComprobacionHE1(casa.e, casa.Base()), "");
  casa.Indicadores(kNaN, 2, 3, 0.5f, 1);
  EXPECT_TRUE(Contiene(MotivoSinComprobacionHE1(casa.e, casa.Base()), "demanda de calefacción"));
  casa.Indicadores(10, 2, 3, 0.5f, 1);
  BaseCalculo b = casa.Base();
  b.AvisoCalificacion = "No hay valores de referencia de la calificación para la provincia del edificio.";
  EXPECT_EQ(MotivoSinComprobacionHE1(casa.e, b), "");
  casa.Zona().Volumen = 0;
  EXPECT_TRUE(Contiene(MotivoSinComprobacionHE1(casa.e, b), "volumen"));
}

// Several records beyond their domain: the reason names the first with every reason it has, the
// others by name up to three records in all, then how many more, and says that "Resultados" lists
// them all, so that the certifier learns at once how many there are to correct; the list gives
// one line per reason. A record with two generators beyond their domain is one record.
TEST(Calificable, SeveralRecordsBeyondTheirDomainAreNamedAndCountedInOneReason) {
  // Service and record positions, then names: the split's two reasons are of one record.
  const EquipoImposible caldera{0, 0, "Calefacción", "Caldera",
                                "su rendimiento nominal es del 150 %, y ninguna caldera pasa del 120 %"};
  const EquipoImposible frio{1, 0, "Clima", "Split", "su potencia sensible ... baja de 0,1"};
  const EquipoImposible calor{1, 0, "Clima", "Split", "su potencia calorífica ... pasa de 15"};
  const EquipoImposible acs{2, 1, "Agua caliente", "n.º 2", "su potencia ... baja de 0,1"};
  const EquipoImposible joule{0, 1, "Calefacción", "Emisores", "su potencia (1,5 kW) supera su consumo"};
  const EquipoImposible estufa{0, 2, "Calefacción", "Estufa", "su rendimiento estacional ..."};
  const std::string kPrimero =
      "No se puede calificar el edificio: el equipo \"Caldera\" del servicio \"Calefacción\" no es posible: "
      "su "
      "rendimiento nominal es del 150 %, y ninguna caldera pasa del 120 %";
  const std::string kLista =
      " (corríjalos en la página \"Equipos\"; la página \"Resultados\" los lista todos con sus motivos).";
  const struct {
    std::vector<EquipoImposible> equipos;
    std::string dice;
  } casos[] = {
      {{}, ""},
      {{caldera}, kPrimero + " (corríjalo en la página \"Equipos\")."},
      {{frio, calor},
       "No se puede calificar el edificio: el equipo \"Split\" del servicio \"Clima\" no es posible: su "
       "potencia "
       "sensible ... baja de 0,1; y su potencia calorífica ... pasa de 15 (corríjalo en la página "
       "\"Equipos\")."},
      {{caldera, acs},
       kPrimero + "; tampoco lo es el equipo \"n.º 2\" del servicio \"Agua caliente\"" + kLista},
      {{caldera, frio, calor, acs},
       kPrimero +
           "; tampoco lo son el equipo \"Split\" del servicio \"Clima\" y el equipo \"n.º 2\" del servicio "
           "\"Agua "
           "caliente\"" +
           kLista},
      {{caldera, frio, acs, joule},
       kPrimero +
           "; tampoco lo son el equipo \"Split\" del servicio \"Clima\", el equipo \"n.º 2\" del servicio "
           "\"Agua "
           "caliente\" y otro equipo" +
           kLista},
      {{caldera, frio, calor, acs, joule, estufa},
       kPrimero +
           "; tampoco lo son el equipo \"Split\" del servicio \"Clima\", el equipo \"n.º 2\" del servicio "
           "\"Agua "
           "caliente\" y 2 equipos más" +
           kLista},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.equipos.size());
    const std::string motivo = MotivoEquiposImposibles(c.equipos);
    EXPECT_EQ(motivo, c.dice);
    EXPECT_EQ(motivo.find('\n'), std::string::npos) << "one line, as the batch's summary writes it";
    // The list: a line per reason, in order.
    const std::vector<std::string> lineas = LineasEquiposImposibles(c.equipos);
    ASSERT_EQ(lineas.size(), c.equipos.size());
    for (size_t k = 0; k < lineas.size(); ++k)
      EXPECT_EQ(lineas[k], "Equipo \"" + c.equipos[k].Equipo + "\" (" + c.equipos[k].Servicio +
                               "): no es posible: " + c.equipos[k].Motivo + ".");
  }
}

namespace {

// A combined boiler on natural gas at `rendimiento` % (below 10 %: beyond any boiler).
Instalaciones CalderaMixta(const std::string& nombre, float rendimiento) {
  Instalaciones r = RegistroVacio();
  r.Mixto = "Si";
  r.TipoCaldera = "Convencional";
  r.CombustibleCaldera = "GasNatural";
  r.PotCalorNMixto = 24;
  r.RendNMixto = rendimiento;
  r.NumEquiposMixto = 1;
  r.NombreEquipo = nombre;
  return r;
}

// A split heat pump whose cooling and heating are both beyond any machine (COP and EER of 20).
Instalaciones BombaImposible(const std::string& nombre) {
  Instalaciones r = RegistroVacio();
  r.Unizona = "Si";
  r.BC = "Si";
  r.PotTotalFrioBC = 4;
  r.PotSensibleFrioBC = 4;
  r.PotConsumidaFrioBC = 0.2f;
  r.PotTotalCalorBC = 4;
  r.PotConsumidaCalorBC = 0.2f;
  r.NumEquiposCalefRefrig = 1;
  r.NombreEquipo = nombre;
  return r;
}

}  // namespace

// A record is told apart by its place (its service and its position there), not by its names:
// two services "Vivienda", each with its "Caldera" at 5 %, are two records beyond their domain,
// counted as two in the one reason that "Resultados", "Análisis", the print refusal, the
// certificate and the batch give, and each listed with its reason on "Resultados". They were one
// record with the other's fault added to its own, and the list under the reason was empty.
TEST(Calificable, RecordsThatShareTheirNamesAreCountedAsTheRecordsTheyAre) {
  struct Servicio {
    const char* nombre;
    const char* tipo;
    std::vector<Instalaciones> registros;
  };
  const std::string kCinco = "su rendimiento nominal es del 5 %, y ninguna caldera baja del 10 %";
  const std::string kUno = " (corríjalo en la página \"Equipos\").";
  const std::string kVarios =
      " (corríjalos en la página \"Equipos\"; la página \"Resultados\" los lista todos con sus motivos).";
  const std::string kCaldera = "el equipo \"Caldera\" del servicio \"Vivienda\"";
  const std::string kPrimera = "No se puede calificar el edificio: " + kCaldera + " no es posible: " + kCinco;
  struct Caso {
    const char* que;
    std::vector<Servicio> servicios;
    size_t registros;  // records beyond their domain
    size_t lineas;     // reasons listed on "Resultados" (none for one record)
    std::string dice;  // the reason, whole; empty: only its start and end are checked
  };
  const Caso casos[] = {
      {"one service, one record",
       {{"Vivienda", "ACS+Calefaccion", {CalderaMixta("Caldera", 5)}}},
       1,
       0,
       kPrimera + kUno},
      {"two services of one name, each with a record of one name",
       {{"Vivienda", "ACS+Calefaccion", {CalderaMixta("Caldera", 5)}},
        {"Vivienda", "ACS+Calefaccion", {CalderaMixta("Caldera", 5)}}},
       2,
       2,
       kPrimera + "; tampoco lo es " + kCaldera + kVarios},
      {"two services of one name, each with a record without a name (\"n.º 1\" both)",
       {{"Vivienda", "ACS+Calefaccion", {CalderaMixta("", 5)}},
        {"Vivienda", "ACS+Calefaccion", {CalderaMixta("", 5)}}},
       2,
       2,
       "No se puede calificar el edificio: el equipo \"n.º 1\" del servicio \"Vivienda\" no es posible: " +
           kCinco + "; tampoco lo es el equipo \"n.º 1\" del servicio \"Vivienda\"" + kVarios},
      {"one record name in two services of different names",
       {{"Vivienda", "ACS+Calefaccion", {CalderaMixta("Caldera", 5)}},
        {"Local", "ACS+Calefaccion", {CalderaMixta("Caldera", 5)}}},
       2,
       2,
       kPrimera + "; tampoco lo es el equipo \"Caldera\" del servicio \"Local\"" + kVarios},
      {"two records of one name in one service (cited by their numbers)",
       {{"Vivienda", "ACS+Calefaccion", {CalderaMixta("Caldera", 5), CalderaMixta("Caldera", 5)}}},
       2,
       2,
       "No se puede calificar el edificio: el equipo \"n.º 1\" del servicio \"Vivienda\" no es posible: " +
           kCinco + "; tampoco lo es el equipo \"n.º 2\" del servicio \"Vivienda\"" + kVarios},
      {"one record with two generators beyond their domain",
       {{"Clima", "Calefaccion+Refrigeracion", {BombaImposible("Split")}}},
       1,
       0,
       ""},
      {"two services of one name, each with such a record of one name",
       {{"Clima", "Calefaccion+Refrigeracion", {BombaImposible("Split")}},
        {"Clima", "Calefaccion+Refrigeracion", {BombaImposible("Split")}}},
       2,
       4,
       ""},
      {"four services of one name: the first, two more by name, and how many more",
       {{"Vivienda", "ACS+Calefaccion", {CalderaMixta("Caldera", 5)}},
        {"Vivienda", "ACS+Calefaccion", {CalderaMixta("Caldera", 5)}},
        {"Vivienda", "ACS+Calefaccion", {CalderaMixta("Caldera", 5)}},
        {"Vivienda", "ACS+Calefaccion", {CalderaMixta("Caldera", 5)}}},
       4,
       4,
       kPrimera + "; tampoco lo son " + kCaldera + ", " + kCaldera + " y otro equipo" + kVarios},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    Casa casa(100, 300);
    for (const Servicio& s : c.servicios) {
      auto* servicio = new SistemaResidencial(s.nombre, 100, 100, 0, s.tipo);
      for (const Instalaciones& r : s.registros) servicio->AddInstalaciones(r);
      casa.e.AddSistemaResidencial(servicio);
    }
    casa.Indicadores(10, 2, 3, 0.5f, 1);
    const std::vector<EquipoImposible> imposibles = EquiposImposibles(casa.e);
    size_t registros = 0;
    for (size_t k = 0; k < imposibles.size(); ++k)
      registros += k == 0 || !imposibles[k].MismoEquipo(imposibles[k - 1]);
    EXPECT_EQ(registros, c.registros);
    const std::string motivo = MotivoSinCalificacion(casa.e);
    EXPECT_EQ(motivo, MotivoEquiposImposibles(imposibles));
    if (!c.dice.empty()) {
      EXPECT_EQ(motivo, c.dice);
    }
    // Each record's reasons after the first's are its own: a record with two gets "; y" once.
    const std::string primero = motivo.substr(0, motivo.find("; tampoco"));
    EXPECT_EQ(primero.find("; y ") != std::string::npos,
              imposibles.size() > 1 && imposibles[1].MismoEquipo(imposibles[0]))
        << motivo;
    if (c.registros > 1) {
      EXPECT_NE(motivo.find(kVarios), std::string::npos) << motivo;
    } else {
      EXPECT_EQ(motivo.find("tampoco"), std::string::npos) << motivo;
    }
    // "Resultados": the reason, and under it every reason of every record.
    casa.c->CalcCalificacionResidencial();
    const resultados::PanelCalificacion panel = resultados::CalculaPanel(casa.e, casa.Base());
    EXPECT_EQ(panel.SinCalificar, motivo);
    EXPECT_EQ(panel.Imposibles.size(), c.lineas);
    if (c.lineas > 0) {
      EXPECT_EQ(panel.Imposibles, LineasEquiposImposibles(imposibles));
    }
  }
}
