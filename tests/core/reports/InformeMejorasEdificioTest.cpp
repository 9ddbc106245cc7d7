// The improvement report of real projects, as the report dialog writes it after the results
// window's run: no report of a building that cannot be rated (a split whose power drawn is typed
// in W, hot-water services that serve no floor, a ducted heat pump drawing "8850" in the tertiary
// mode), the reason said as the certificate says it, nor of one made unrated after its study (its
// hot-water service deleted); and the study's cases never beside the figures of another state of
// the building: a study of the building as it is is printed as it stands, one of an earlier state,
// one run in part or none at all runs again first, so that the starting situation's class is that
// of the emissions printed under it. Skipped when the build made no database.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "core/engine/Calificable.h"
#include "core/engine/ConBaseDatos.h"
#include "core/engine/ProyectoCalculado.h"
#include "core/engine/calculo.h"
#include "core/model/GestorEdifActivo.h"
#include "core/model/SistemaResidencial.h"
#include "core/platform/Dialogs.h"
#include "core/platform/text/SysUtils.h"
#include "core/reports/Impresor.h"
#include "core/study/EstudioMejoras.h"

using proyecto_calculado::Cambio;
using proyecto_calculado::ProyectoCalculado;

namespace {

class InformeMejorasEdificio : public ConBaseDatos {
 protected:
  // The report writer over the project, as the dialog hands it the main window's manager and
  // registry; every study it asks for is counted.
  void Prepara(ProyectoCalculado& p) {
    impresor.Contexto.GestorEdif = &p.Gestor();
    impresor.Contexto.Registro = &p.Registro();
    impresor.MuestraDocumento = [this](const documento::Documento&) {
      ++mostrados;
      return true;
    };
    impresor.MuestraError = [](const std::exception& e) { ADD_FAILURE() << e.what(); };
    impresor.EstudiaMejoras = [this](Edificio& e) {
      ++estudios;
      return estudia_(e);
    };
  }
  // The whole study, as the "Análisis" page's button runs it.
  static void Estudia(ProyectoCalculado& p, const std::string& modo = "TodoTodo") {
    estudio::MotorCalculo motor(p.Calculo(), p.Registro());
    ASSERT_EQ(estudio::RunEstudioMejoras(p.Edif(), motor, modo).Fin, estudio::FinEstudio::Completo);
  }
  // The paragraph of the report that starts with `inicio`.
  std::string Linea(const std::string& inicio) {
    for (const std::string& t : impresor.Documento()->Textos())
      if (t.rfind(inicio, 0) == 0) return t;
    return "";
  }
  // The starting situation the report prints for the building's run `b`: its class and total CO2,
  // and its CO2 by use.
  static std::string Clase(const BaseCalculo& b) {
    return "Calificación energética: " + b.LetraEmisionesTotales + " " +
           FloatToStrF(b.EmisionesTotales, ffFixed, 5, 1);
  }
  static std::string Emisiones(const BaseCalculo& b) {
    auto f = [](float v) { return FloatToStrF(v, ffFixed, 5, 1); };
    return "Emisiones:  ACS = " + f(b.Mensual(2)[0]) + "  Calefacción = " + f(b.Mensual(1)[0]) +
           "  Refrigeración = " + f(b.Mensual(0)[0]) + " kgCO2/m2 año";
  }

  ScopedDecimalSeparator coma{','};
  TImpresor impresor;
  int mostrados = 0;
  int estudios = 0;

 private:
  const std::function<estudio::ResultadoEstudio(Edificio&)> estudia_ =
      impresor.EstudiaMejoras;  // the writer's own
};

constexpr const char* kVivienda = "completo_residencial.txt";
constexpr const char* kOficina = "reales/terciario_etiquetas.txt";

ModosTrabajo ModoTerciario() {
  ModosTrabajo m;
  m.RGTipoEdificioRT = 1;
  return m;
}

// The hot-water services of the building (kind "ACS" or "ACS+Calefaccion"), deleted.
void BorraServiciosACS(Edificio& e) {
  for (int s = e.GetNumSistemasResidenciales() - 1; s >= 0; --s) {
    const std::string& tipo = e.GetSistemaResidencial(s)->GetTipo();
    if (tipo == "ACS" || tipo == "ACS+Calefaccion") e.DeleteSistemaResidencial(s);
  }
}

}  // namespace

TEST_F(InformeMejorasEdificio, ABuildingThatCannotBeRatedGetsItsReasonAndNoReport) {
  struct Caso {
    const char* que;
    const char* fixture;
    std::vector<Cambio> cambios;
    ModosTrabajo modos;
  };
  const std::vector<Caso> casos = {
      {"a split drawing 1250", kVivienda, {{"*[F] Potencia consumida refrigeracion SF kW.", "1250", 0}}, {}},
      {"hot water serving no floor", kVivienda, {{"*[F] Sup ACS.", "0"}}, {}},
      {"the office's heat pump drawing 8850, tertiary mode",
       kOficina,
       {{"*[F] Potencia consumida calefaccion BC kW.", "8850"}},
       ModoTerciario()},
      {"the office's hot water serving no floor, tertiary mode",
       kOficina,
       {{"*[F] Sup ACS.", "0"}},
       ModoTerciario()},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    ProyectoCalculado p(c.fixture, c.cambios, c.modos);
    ASSERT_TRUE(p.Abierto()) << p.Apertura().Mensaje;
    const std::string motivo = MotivoSinCalificacion(p.Edif(), p.Base());
    ASSERT_FALSE(motivo.empty());
    Prepara(p);
    const EstudioModificaciones antes = p.Edif().GetEstudioModificaciones();
    ScopedMessageRecorder mensajes;
    EXPECT_FALSE(impresor.WriteInformeMejoras());
    ASSERT_EQ(mensajes.Messages().size(), 1u);
    EXPECT_EQ(mensajes.Messages()[0].text, motivo);
    EXPECT_EQ(mensajes.Messages()[0].caption, "Impresor");
    EXPECT_EQ(mensajes.Messages()[0].flags, MB_OK | MB_ICONWARNING);
    EXPECT_EQ(mostrados, 0);
    EXPECT_EQ(estudios, 0) << "a building that cannot be rated is not studied";
    EXPECT_EQ(p.Edif().GetEstudioModificaciones(), antes);
    mostrados = estudios = 0;
  }
}

// The office rated C, studied, then its hot-water services deleted: not rated any more, whether
// the run after the change was made (the results window's) or not.
TEST_F(InformeMejorasEdificio, ABuildingMadeUnratedAfterItsStudyGetsItsReasonAndNoReport) {
  for (const bool corrida : {true, false}) {
    SCOPED_TRACE(corrida ? "run again after the change" : "last run before the change");
    ProyectoCalculado p(kOficina, {}, ModoTerciario());
    ASSERT_TRUE(p.Abierto());
    ASSERT_EQ(MotivoSinCalificacion(p.Edif(), p.Base()), "");
    Estudia(p);
    BorraServiciosACS(p.Edif());
    if (corrida) p.Calculo().Run(p.Registro(), "Todo");
    const std::string motivo = MotivoSinCalificacion(p.Edif(), p.Base());
    ASSERT_NE(motivo.find("no tiene ningún sistema de ACS"), std::string::npos) << motivo;
    Prepara(p);
    ScopedMessageRecorder mensajes;
    EXPECT_FALSE(impresor.WriteInformeMejoras());
    ASSERT_EQ(mensajes.Messages().size(), 1u);
    EXPECT_EQ(mensajes.Messages()[0].text, motivo);
    EXPECT_EQ(mostrados, 0);
    EXPECT_EQ(estudios, 0);
    mostrados = 0;
  }
}

// A study of the building as it is prints as it stands, its starting situation the last run's; a
// study of an earlier state (a boiler's efficiency changed, the dwelling's hot-water heat pump
// given more power), one run in part, or none, runs again first: the class printed is then the
// one of the emissions under it, and every case of the tables is of the building as it is.
TEST_F(InformeMejorasEdificio, TheReportPrintsAStudyOfTheBuildingAsItIsOnly) {
  struct Caso {
    const char* que;
    const char* fixture;
    ModosTrabajo modos;
    const char* antes;           // the study mode run before the report ("" none), on the file as it is
    std::vector<Cambio> cambio;  // the building's change after it (as a reopened file with it)
    int estudios;                // studies the report runs
  };
  const std::vector<Caso> casos = {
      {"the dwelling studied as it is", kVivienda, {}, "TodoTodo", {}, 0},
      {"the office studied as it is, tertiary mode", kOficina, ModoTerciario(), "TodoTodo", {}, 0},
      {"never studied", kVivienda, {}, "", {}, 1},
      {"an older project studied as it is", "antiguos/tabla_v20.txt", {}, "TodoTodo", {}, 0},
      {"an older project never studied", "antiguos/tabla_v20.txt", {}, "", {}, 1},
      {"studied in part", kVivienda, {}, "TodoDemanda", {}, 1},
      {"studied before a boiler's efficiency changed",
       kVivienda,
       {},
       "TodoTodo",
       {{"*[F] Rendimiento nominal caldera calefaccion %.", "80", 0}},
       1},
      {"the office studied before its heat pump's heating power changed, tertiary mode",
       kOficina,
       ModoTerciario(),
       "TodoTodo",
       {{"*[F] Potencia total calefaccion BC kW.", "25"}},
       1},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    mostrados = estudios = 0;
    ProyectoCalculado p(c.fixture, {}, c.modos);
    ASSERT_TRUE(p.Abierto());
    if (std::string(c.antes) != "") Estudia(p, c.antes);
    const EstudioModificaciones estudiado = p.Edif().GetEstudioModificaciones();
    if (!c.cambio.empty()) {
      // The changed building in place of the one studied, carrying that study along, as a change
      // typed on "Equipos" leaves it; the results window's run of it.
      ProyectoCalculado cambiado(c.fixture, c.cambio, c.modos);
      ASSERT_EQ(cambiado.CambiosHechos(), static_cast<int>(c.cambio.size()));
      cambiado.Edif().SetEstudioModificaciones(estudiado);
      ASSERT_NE(cambiado.Base().EmisionesTotales, p.Base().EmisionesTotales) << "the change tells";
      Prepara(cambiado);
      ASSERT_TRUE(impresor.WriteInformeMejoras());
      EXPECT_EQ(estudios, c.estudios);
      EXPECT_EQ(Linea("Calificación energética: "), Clase(cambiado.Base()));
      EXPECT_EQ(Linea("Emisiones: "), Emisiones(cambiado.Base()));
      EXPECT_NE(Linea("Calificación energética: "), Clase(p.Base()));
      EXPECT_TRUE(estudio::EstudioAlDia(cambiado.Edif(), cambiado.Edif().GetEstudioModificaciones()));
      continue;
    }
    const BaseCalculo corrida = p.Base();
    Prepara(p);
    ASSERT_TRUE(impresor.WriteInformeMejoras());
    EXPECT_EQ(mostrados, 1);
    EXPECT_EQ(estudios, c.estudios);
    const EstudioModificaciones r = p.Edif().GetEstudioModificaciones();
    EXPECT_TRUE(estudio::EstudioAlDia(p.Edif(), r));
    EXPECT_TRUE(estudio::CasoDeCorrida(r, 1, p.Base()));
    // Running the study again leaves the building calculated as it was.
    EXPECT_TRUE(estudio::CasoDeCorrida(r, 1, corrida));
    EXPECT_EQ(Linea("Calificación energética: "), Clase(p.Base()));
    EXPECT_EQ(Linea("Emisiones: "), Emisiones(p.Base()));
    if (c.estudios == 0) {
      // The cases printed are the study's, untouched but for the report's value texts.
      for (int i = 1; i < EstudioModificaciones::kNumCasos; ++i)
        EXPECT_EQ(r.Valores4[i], estudiado.Valores4[i]);
    } else {
      // Every case was run: none is left at the zero of a study never made.
      for (int i = 1; i < EstudioModificaciones::kNumCasos; ++i) EXPECT_GT(r.Valores4[i], 0) << i;
    }
  }
}

// Each building has its study: the improved one, a copy of the base one with its study, gets a
// report of its own figures, its study run again once it changed and not again while it stays as
// it is; the base building's study stays as it was and is printed without running again.
TEST_F(InformeMejorasEdificio, EachBuildingIsReportedWithItsOwnStudy) {
  ProyectoCalculado p(kVivienda);
  ASSERT_TRUE(p.Abierto());
  Estudia(p);
  const EstudioModificaciones base = p.Edif().GetEstudioModificaciones();
  GestorEdifActivo& g = p.Gestor();
  g.CreateNuevo();
  new calculo(g.m_nuevo, p.Contexto());
  g.SelectNuevo();
  // The improved building's hot-water boiler of 92,5 % made one of 80 %.
  Instalaciones equipo = *g.m_nuevo->GetSistemaResidencial(0)->GetInstalaciones(0);
  ASSERT_EQ(equipo.ACS, "Si");
  equipo.RendNACS = 80;
  g.m_nuevo->GetSistemaResidencial(0)->SetInstalaciones(0, equipo);
  p.Calculo().Run(p.Registro(), "Todo");
  Prepara(p);
  ASSERT_TRUE(impresor.WriteInformeMejoras());
  EXPECT_EQ(estudios, 1);
  EXPECT_EQ(Linea("Calificación energética: "), Clase(p.Base()));
  EXPECT_EQ(Linea("Emisiones: "), Emisiones(p.Base()));
  ASSERT_TRUE(impresor.WriteInformeMejoras());
  EXPECT_EQ(estudios, 1) << "the improved building's study is of it as it is";
  EXPECT_EQ(g.m_viejo->GetEstudioModificaciones(), base);

  g.SelectViejo();
  ASSERT_TRUE(impresor.WriteInformeMejoras());
  EXPECT_EQ(estudios, 1);
  EXPECT_EQ(Linea("Calificación energética: "), Clase(p.Base()));
  EXPECT_NE(Linea("Calificación energética: "), Clase(g.m_nuevo->GetCalculo()->GetBaseCalculo()));
}

// The dwelling in Valencia moved to Burgos after its last run, its calculation object still
// holding Valencia's climate (no window has reloaded the location since): the study the report
// runs again is of the building where it is now, its starting situation the one of the same
// dwelling opened in Burgos, not a mix of the two climates.
TEST_F(InformeMejorasEdificio, TheStudyTheReportRunsIsOnTheClimateOfTheBuildingsLocation) {
  const std::vector<Cambio> aBurgos = {{"*[I] Indice Provincia datos clim", "9"},
                                       {"*[I] Indice Ciudad datos clim", "1"},
                                       {"*[S] Localidad datos clim", "Burgos"},
                                       {"*[I] Altura sobre nivel mar.", "856"},
                                       {"*[F] Latitud.", "42,34"},
                                       {"*[S] Zona climatica HE1.", "E1"}};
  ProyectoCalculado enBurgos(kVivienda, aBurgos);
  ASSERT_TRUE(enBurgos.Abierto());
  ASSERT_EQ(enBurgos.CambiosHechos(), static_cast<int>(aBurgos.size()));
  ProyectoCalculado p(kVivienda);
  ASSERT_TRUE(p.Abierto());
  ASSERT_NE(Clase(p.Base()), Clase(enBurgos.Base())) << "the two climates tell";
  p.Edif().SetLocalizacion(enBurgos.Edif().GetLocalizacion());
  Prepara(p);
  ASSERT_TRUE(impresor.WriteInformeMejoras());
  EXPECT_EQ(estudios, 1);
  EXPECT_EQ(Linea("Calificación energética: "), Clase(enBurgos.Base()));
  EXPECT_EQ(Linea("Emisiones: "), Emisiones(enBurgos.Base()));
  EXPECT_EQ(Clase(p.Base()), Clase(enBurgos.Base())) << "the building is left calculated where it is";
}
