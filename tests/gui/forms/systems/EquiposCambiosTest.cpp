// Changes typed into the selected record of "Equipos" and not applied with "Modificar": leaving
// the record (another node, another tab, the close box) asks whether to apply them; "Sí" applies
// them, "No" drops them. A record left untouched, or applied with "Modificar", asks nothing.
#include <functional>
#include <string>
#include <vector>

#include "EquiposPrueba.h"
#include "core/model/Edificio.h"
#include "core/model/SistemaResidencial.h"

namespace {

using Textos = std::vector<std::string>;

const char* const kPregunta =
    "Ha cambiado datos del equipo seleccionado sin pulsar \"Modificar\".\n\n¿Desea aplicar los cambios?";

class EquiposCambiosTest : public EquiposTest {
 protected:
  // A hot-water service with one boiler of 24 kW, made on the page; its record node selected.
  void ConServicioACS() {
    EnEquipos([](TTEquipos& f) { TestDriver::Click(f.BBNuevoServicioEquipo); });
    ASSERT_EQ(Activo()->GetNumSistemasResidenciales(), 1);
    ASSERT_EQ(Potencia(), 24.0f);
    driver.ClearMessages();
  }
  float Potencia() const { return Activo()->GetSistemaResidencial(0)->GetInstalaciones(0)->PotCalorNACS; }
};

TEST_F(EquiposCambiosTest, LeavingARecordWithAPowerNotAppliedAsksFirst) {
  ScopedDecimalSeparator coma(',');
  Principal();
  ConServicioACS();
  struct Caso {
    const char* Como;
    std::function<void(TTEquipos&)> Sale;
    int Respuesta;
    float Potencia;
  };
  const std::vector<Caso> casos = {
      {"another node, No", [](TTEquipos& f) { PulsaNodo(f, 0); }, IDNO, 24.0f},
      {"another node, Sí", [](TTEquipos& f) { PulsaNodo(f, 1); }, IDYES, 28.4f},
      {"another tab, No", [](TTEquipos& f) { TestDriver::ClickTab(f.PageControl1, f.TSTituloAutor); }, IDNO,
       28.4f},
      {"another tab, Sí", [](TTEquipos& f) { TestDriver::ClickTab(f.PageControl1, f.TSTituloAutor); }, IDYES,
       30.0f},
      {"the close box, Sí", [](TTEquipos& f) { TestDriver::CloseBox(&f); }, IDYES, 31.5f},
  };
  const char* const tecleado[] = {"28,4", "28,4", "35", "30", "31,5"};
  for (size_t i = 0; i < casos.size(); ++i) {
    const Caso& c = casos[i];
    SCOPED_TRACE(c.Como);
    driver.AnswerMessages({c.Respuesta});
    EnEquipos([&](TTEquipos& f) {
      PulsaNodo(f, 2);
      Escribe(f, "EditQcalorNACS", tecleado[i], "EditRendNACS");
      if (i == 0) Captura(f, "Equipos-potencia-sin-aplicar");
      c.Sale(f);
    });
    EXPECT_EQ(driver.MessageTexts(), Textos{kPregunta});
    if (!driver.Messages().empty()) {
      EXPECT_EQ(driver.Messages().front().caption, "Confirmar");
    }
    driver.ClearMessages();
    EXPECT_EQ(Potencia(), c.Potencia);
  }
  // The label of an applied record follows it.
  EnEquipos([&](TTEquipos& f) { EXPECT_EQ(Arbol(f)[2], "    1 Caldera conven.31,5 kW Gasoleo 90%"); });
}

TEST_F(EquiposCambiosTest, NothingIsAskedWithoutChangesOrAfterModificar) {
  ScopedDecimalSeparator coma(',');
  Principal();
  ConServicioACS();
  EnEquipos([&](TTEquipos& f) {
    // Looked at, entered and left, and a text typed back as it was shown.
    PulsaNodo(f, 2);
    Escribe(f, "EditRendNACS", "90", "EditQcalorNACS");
    Escribe(f, "EditQcalorNACS", "24,00", "EditRendNACS");
    PulsaNodo(f, 1);
    PulsaNodo(f, 2);
    // Applied with "Modificar", then left.
    Escribe(f, "EditQcalorNACS", "26,5", "EditRendNACS");
    TestDriver::Click(f.BBModificarEquipo);
    PulsaNodo(f, 0);
  });
  EXPECT_EQ(driver.MessageTexts(), Textos{});
  EXPECT_EQ(Potencia(), 26.5f);
}

// "Modificar" pressed on a record whose page shows no change keeps the record as it is, its label
// made from the texts as they were typed ("28,437 kW ... 95,6%"). The page shows those values
// with the decimals they need ("28,437", "95,6"; not "28,44" and "96", which are other values), so
// a change typed afterwards makes the label anew with the same figures.
TEST_F(EquiposCambiosTest, ModificarWithoutAChangeKeepsTheRecordAndItsLabel) {
  ScopedDecimalSeparator coma(',');
  Principal();
  EnEquipos([&](TTEquipos& f) {
    Escribe(f, "EditQcalorNACS", "28,437", "EditRendNACS");
    Escribe(f, "EditRendNACS", "95,6", "EditQcalorNACS");
    TestDriver::Click(f.BBNuevoServicioEquipo);
    PulsaNodo(f, 1);
    PulsaNodo(f, 2);
    EXPECT_EQ(E(f, "EditQcalorNACS")->Text(), "28,437");
    EXPECT_EQ(E(f, "EditRendNACS")->Text(), "95,6");
    TestDriver::Click(f.BBModificarEquipo);
    EXPECT_EQ(Arbol(f)[2], "    1 Caldera conven.28,437 kW Gasoleo 95,6%");
  });
  const Instalaciones* r = Activo()->GetSistemaResidencial(0)->GetInstalaciones(0);
  EXPECT_EQ(r->NombreEquipo, "1 Caldera conven.28,437 kW Gasoleo 95,6%");
  EXPECT_EQ(r->PotCalorNACS, 28.437f);
  EXPECT_EQ(r->RendNACS, 95.6f);
  EnEquipos([&](TTEquipos& f) {
    PulsaNodo(f, 2);
    TestDriver::ClickItem(C<TRadioGroup>(f, "RGACSComb"), 0);
    TestDriver::Click(f.BBModificarEquipo);
  });
  EXPECT_EQ(r->NombreEquipo, "1 Caldera conven.28,437 kW GasNatural 95,6%");
  EXPECT_EQ(r->PotCalorNACS, 28.437f) << "the values stay as typed";
  EXPECT_EQ(driver.MessageTexts(), Textos{});
}

TEST_F(EquiposCambiosTest, AServiceRenamedWithoutModificarAsksAsARecordDoes) {
  ScopedDecimalSeparator coma(',');
  Principal();
  ConServicioACS();
  driver.AnswerMessages({IDYES});
  EnEquipos([&](TTEquipos& f) {
    PulsaNodo(f, 1);
    Escribe(f, "NombreSistema", "ACS vivienda", "EAcondSistemaACS");
    PulsaNodo(f, 2);
  });
  EXPECT_EQ(
      driver.MessageTexts(),
      Textos{"Ha cambiado datos del servicio seleccionado sin pulsar \"Modificar\".\n\n¿Desea aplicar los "
             "cambios?"});
  EXPECT_EQ(Activo()->GetSistemaResidencial(0)->GetNombre(), "ACS vivienda");
}

}  // namespace
