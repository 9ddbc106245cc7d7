// "Equipos" on projects opened through the program's own open: what a project holds is shown as it
// is (with the decimals it needs) and changes only when the user changes it. Entering and leaving a field
// without typing neither checks nor replaces a value (an older project's 0 units, a block's heated total
// above its habitable floor) nor counts as a change to apply; a known-efficiency unit whose energy is none of
// the list shows no energy, as the calculation books it. What the user types is checked.
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "core/engine/ProyectoCalculado.h"
#include "core/model/Edificio.h"
#include "core/model/GestorEdifActivo.h"
#include "core/model/SistemaResidencial.h"
#include "core/project/EscritorProyecto.h"
#include "gui/RecorridoPrueba.h"
#include "gui/forms/systems/UEquipos.h"

namespace {

using Textos = std::vector<std::string>;

const char* const kPreguntaServicio =
    "Ha cambiado datos del servicio seleccionado sin pulsar \"Modificar\".\n\n¿Desea aplicar los cambios?";
const char* const kPreguntaEquipo =
    "Ha cambiado datos del equipo seleccionado sin pulsar \"Modificar\".\n\n¿Desea aplicar los cambios?";

class EquiposLeidoTest : public RecorridoPrueba {
 protected:
  // What a save of the active building writes (with a fixed date).
  static std::string Guardado() { return EscribeProyecto(*Form1->GestorEdif->m_activo, TDate{2026, 12, 12}); }
  static Edificio& Activo() { return *Form1->GestorEdif->m_activo; }

  // "Equipos" opened from the main window's tab, `accion` run in it, the page then left for the
  // title page.
  void EnEquipos(TForm1* form, const std::function<void(TTEquipos&)>& accion) {
    En<TTEquipos>(
        "Equipos",
        [&](TTEquipos& f) {
          accion(f);
          if (f.Visible()) TestDriver::ClickTab(f.PageControl1, f.TSTituloAutor);
        },
        [&] { TestDriver::ClickTab(form->PageControl1, form->TSEquipos); });
  }
  static TEdit* E(const TTEquipos& f, const std::string& nombre) {
    auto* edit = f.Control<TEdit>(nombre);
    if (edit == nullptr) ADD_FAILURE() << "no edit " << nombre;
    return edit;
  }
  // A click on the first node of the tree whose text holds `texto`.
  static void PulsaNodo(const TTEquipos& f, const std::string& texto) {
    TTreeNodes& nodos = f.LVSistemas->Items();
    for (int i = 0; i < nodos.Count(); ++i) {
      if (nodos[i]->Text().find(texto) == std::string::npos) continue;
      TestDriver::ClickNode(f.LVSistemas, nodos[i]);
      return;
    }
    ADD_FAILURE() << "no node " << texto;
  }
  static void PulsaRaiz(const TTEquipos& f) { TestDriver::ClickNode(f.LVSistemas, f.LVSistemas->Items()[0]); }
  static void Escribe(TEdit* edit, const std::string& texto, TWinControl* siguiente) {
    TestDriver::Type(edit, texto);
    TestDriver::Focus(siguiente);
  }
  const Instalaciones& Registro(int servicio) const {
    return *Activo().GetSistemaResidencial(servicio)->GetInstalaciones(0);
  }
};

// An older project keeps the 0 units it was written with: clicking into a record's count field,
// then into a value field of its panel (both run the page's checks), then another record, shows
// no box and asks nothing, and the save is the one before. A count the user types is checked.
TEST_F(EquiposLeidoTest, ZeroUnitsReadFromAProjectStayWhenTheirFieldsAreEnteredAndLeft) {
  ScopedDecimalSeparator coma(',');
  TForm1* form = AbreProyectoDePrueba("codigos_antiguos_radiadores.txt");
  ASSERT_EQ(Registro(0).NumEquiposCalefaccion, 0);
  const std::string antes = Guardado();
  struct Caso {
    const char* Registro;
    const char* Numero;
    const char* Valor;
  };
  const Caso casos[] = {{"2 calderas", "ENEquiposCale", "EditQcalorRadiadCale"},
                        {"Toallero", "ENEquiposCale", "EditQcalorRadiadElecCale"},
                        {"12 splits", "ENEquiposRefri", "EditQTRefSFRefri"}};
  EnEquipos(form, [&](TTEquipos& f) {
    for (const Caso& c : casos) {
      SCOPED_TRACE(c.Registro);
      PulsaNodo(f, c.Registro);
      TestDriver::Click(E(f, c.Numero));
      TestDriver::Click(E(f, c.Valor));
      TestDriver::Click(E(f, c.Numero));
      EXPECT_EQ(E(f, c.Numero)->Text(), "0");
      if (std::string(c.Registro) == "2 calderas") Captura(&f, "Equipos-cero-equipos");
    }
    PulsaRaiz(f);
  });
  EXPECT_EQ(Mensajes(), "");
  EXPECT_EQ(Registro(0).NumEquiposCalefaccion, 0);
  const std::string despues = Guardado();
  EXPECT_TRUE(despues == antes) << "a visit changed what a save writes:\n" << Diferencias(antes, despues);

  // 5000 units typed are out of the page's range: the checker's box puts 1; leaving the record
  // then asks, and "No" keeps the 0 units.
  driver.AnswerMessages({IDOK, IDNO});
  EnEquipos(form, [&](TTEquipos& f) {
    PulsaNodo(f, "2 calderas");
    Escribe(E(f, "ENEquiposCale"), "5000", E(f, "EditQcalorRadiadCale"));
    EXPECT_EQ(E(f, "ENEquiposCale")->Text(), "1");
    PulsaRaiz(f);
  });
  const Textos mensajes = driver.MessageTexts();
  driver.ClearMessages();
  ASSERT_EQ(mensajes.size(), 2u);
  EXPECT_NE(mensajes[0].find("Se toma un valor de 1"), std::string::npos) << mensajes[0];
  EXPECT_EQ(mensajes[1], kPreguntaEquipo);
  EXPECT_EQ(Registro(0).NumEquiposCalefaccion, 0);
}

// The block's towel rails heat bathrooms its central heating heats too: the heated total, 1134 m2,
// is above the habitable 1080 m2. Leaving the solar share (or any field) untouched leaves the total
// as shown, and "Modificar" of a service shown unchanged, or only renamed, checks no area; an area
// the user types is checked, and a solar share typed is stored without touching the totals.
TEST_F(EquiposLeidoTest, ATotalAboveTheHabitableFloorIsShownAsReadAndOnlyTypedAreasAreChecked) {
  ScopedDecimalSeparator coma(',');
  TForm1* form = AbreProyectoDePrueba("reales/bloque_etiquetas.txt");
  const std::string antes = Guardado();
  EnEquipos(form, [&](TTEquipos& f) {
    EXPECT_EQ(f.ESAcondConEquiposC->Text(), "1134,00");
    TestDriver::Click(f.Editf);
    TestDriver::Click(E(f, "EditQTRefSFRefri"));
    EXPECT_EQ(f.ESAcondConEquiposC->Text(), "1134,00");
    EXPECT_EQ(f.Editf->Text(), "65");
    PulsaNodo(f, "Toalleros");
    TestDriver::Click(f.BBModificaServicio);
    Captura(&f, "Equipos-total-sobre-habitable");
  });
  EXPECT_EQ(Mensajes(), "");
  const std::string despues = Guardado();
  EXPECT_TRUE(despues == antes) << "a visit changed what a save writes:\n" << Diferencias(antes, despues);

  const SistemaResidencial& toalleros = *Activo().GetSistemaResidencial(2);
  driver.AnswerMessages({IDOK, IDNO});
  EnEquipos(form, [&](TTEquipos& f) {
    PulsaNodo(f, "Toalleros");
    TestDriver::Type(f.NombreSistema, "Toalleros de los baños");
    TestDriver::Click(f.BBModificaServicio);
    EXPECT_EQ(toalleros.GetNombre(), "Toalleros de los baños");
    EXPECT_EQ(driver.MessageTexts(), Textos{});
    Escribe(E(f, "EAcondSistemaCalef"), "60", f.NombreSistema);
    TestDriver::Click(f.BBModificaServicio);
    EXPECT_EQ(driver.MessageTexts(),
              Textos{"Se ha definido mayor superficie acondicionada en calefacción que la habitable. No se "
                     "construye el sistema, modificar dicho valor."});
    Escribe(f.Editf, "70", E(f, "EAcondSistemaCalef"));
    EXPECT_EQ(Activo().GetDatosGenerales().AporteSolar, 70.0f);
    EXPECT_EQ(f.ESAcondConEquiposC->Text(), "1134,00");
  });
  EXPECT_EQ(driver.MessageTexts(),
            (Textos{"Se ha definido mayor superficie acondicionada en calefacción que la habitable. No se "
                    "construye el sistema, modificar dicho valor.",
                    kPreguntaServicio}));
  driver.ClearMessages();
  EXPECT_EQ(toalleros.GetSupCalefaccion(), 54.0f);
}

// A current project whose known-efficiency stove holds the energy "1" (the starting value the
// program writes when none was chosen; the calculation books it to no energy and leaves its demand
// to the default system) shows no energy on "Equipos": not natural gas. Looking at it, entering
// its fields and "Modificar" change nothing; a kind chosen for a new service still starts with
// natural gas; an energy the user picks is stored.
TEST_F(EquiposLeidoTest, AKnownEfficiencyUnitWithoutEnergyShowsNoneAsTheCalculationBooksIt) {
  ScopedDecimalSeparator coma(',');
  std::ifstream leido(
      std::filesystem::path(TALVO_SOURCE_DIR) / "tests/fixtures/proyectos/completo_residencial.txt",
      std::ios::binary);
  std::ostringstream texto;
  texto << leido.rdbuf();
  std::string proyecto = texto.str();
  const std::string campo =
      "*[S] Tipo combustible Rend.Cte. Calefaccion: "
      "Electricidad/GasNatural/Gasoleo/Fuel-oil/GLP/Carbon/Biomasa.\r\n";
  const size_t valor = proyecto.find(campo + "Biomasa\r\n");
  ASSERT_NE(valor, std::string::npos);
  proyecto.replace(valor + campo.size(), 7, "1");
  const std::filesystem::path ruta = carpeta_ / "estufa_sin_energia.txt";
  std::ofstream(ruta, std::ios::binary) << proyecto;

  TForm1* form = AbreArchivo(ruta);
  const Instalaciones& estufa = *Activo().GetSistemaResidencial(2)->GetInstalaciones(2);
  ASSERT_EQ(estufa.NombreEquipo, "Estufa");
  ASSERT_EQ(estufa.CombustibleRendCteCalef, "1");
  const std::string antes = Guardado();
  EnEquipos(form, [&](TTEquipos& f) {
    auto* energia = f.Control<TComboBox>("CBCaleMedioTipoCombCale");
    for (const char* otro : {"Radiadores", "Emisores"}) {
      SCOPED_TRACE(otro);
      PulsaNodo(f, "Estufa");
      EXPECT_TRUE(f.Control<TControl>("PDescCale")->Visible());
      EXPECT_EQ(energia->ItemIndex(), -1);
      EXPECT_EQ(energia->Text(), "");
      TestDriver::Click(E(f, "ECalefRendCale"));
      TestDriver::Click(E(f, "ENEquiposCale"));
      if (std::string(otro) == "Radiadores") Captura(&f, "Equipos-estufa-sin-energia");
      PulsaNodo(f, otro);
    }
    PulsaNodo(f, "Estufa");
    TestDriver::Click(f.BBModificarEquipo);
    EXPECT_EQ(energia->ItemIndex(), -1);
    // A kind chosen for a new service offers natural gas for its heating, as it always did.
    PulsaRaiz(f);
    TestDriver::ClickItem(f.RGTipoServicio, 3);
    TestDriver::ClickItem(f.RGTipoServicio, 2);
    EXPECT_EQ(energia->ItemIndex(), 1);
  });
  EXPECT_EQ(Mensajes(), "");
  EXPECT_EQ(estufa.CombustibleRendCteCalef, "1");
  const std::string despues = Guardado();
  EXPECT_TRUE(despues == antes) << "a visit changed what a save writes:\n" << Diferencias(antes, despues);

  EnEquipos(form, [&](TTEquipos& f) {
    PulsaNodo(f, "Estufa");
    TestDriver::Pick(f.Control<TComboBox>("CBCaleMedioTipoCombCale"), 0);
    TestDriver::Click(f.BBModificarEquipo);
  });
  EXPECT_EQ(Mensajes(), "");
  EXPECT_EQ(Activo().GetSistemaResidencial(2)->GetInstalaciones(2)->CombustibleRendCteCalef, "Electricidad");
}

// A file's values with more decimals than their fields show are shown with the decimals they need:
// the combined boiler at 0,955 %, which the open names with "0,955 %", reads "0,955" (it read "1",
// and its 95,5 % "96"); a power of 28,437 kW "28,437"; a served area of 60,125 m2 "60,125". Values
// the field's decimals show as they are look as before ("92", "28,00", "60,00"). Nothing untouched
// is stored: the visit and a "Modificar" without typing save the same bytes.
TEST_F(EquiposLeidoTest, AValueOfTheFileIsShownWithTheDecimalsItNeeds) {
  ScopedDecimalSeparator coma(',');
  struct Caso {
    const char* Rendimiento;  // the combined boiler's, %, as the file holds it and the page shows it
    const char* Potencia;     // its output, kW, as the file holds it
    const char* PotenciaVista;
    const char* Area;  // the service's hot-water and heating floor, m2, as the file holds it
    const char* AreaVista;
    bool Posible;  // within the domain of a boiler (the open names it otherwise)
  };
  const Caso casos[] = {{"0,955", "28", "28,00", "60", "60,00", false},
                        {"95,5", "28,437", "28,437", "60,125", "60,125", true},
                        {"92", "28", "28,00", "60", "60,00", true},
                        {"104,75", "27,5", "27,50", "59,5", "59,50", true}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.Rendimiento);
    std::ifstream leido(
        std::filesystem::path(TALVO_SOURCE_DIR) / "tests/fixtures/proyectos/completo_residencial.txt",
        std::ios::binary);
    std::ostringstream texto;
    texto << leido.rdbuf();
    int hechos = 0;
    const std::filesystem::path ruta = carpeta_ / "caldera_mixta.txt";
    std::ofstream(ruta, std::ios::binary)
        << proyecto_calculado::Cambia(texto.str(),
                                      {{"Rendimiento nominal caldera mixta", c.Rendimiento},
                                       {"Potencia calorifica nominal caldera mixta", c.Potencia},
                                       {"*[F] Sup ACS.", c.Area, 1},
                                       {"*[F] Sup Calefaccion.", c.Area, 1}},
                                      hechos);
    ASSERT_EQ(hechos, 4);
    TForm1* form = ArrancaYEntra();
    Application->CreateForm(&FunBas);
    driver.AnswerFile(ruta.string());
    TestDriver::Click(form->SBAbrir);
    ASSERT_EQ(form->GestorEdif->RutaProyecto, ruta.string());
    const std::string caja = Mensajes();
    EXPECT_EQ(caja.find("del " + std::string(c.Rendimiento) + " %") != std::string::npos, !c.Posible) << caja;
    const Instalaciones& caldera = Registro(1);
    ASSERT_EQ(caldera.NombreEquipo, "Caldera mixta");
    const float rendimiento = caldera.RendNMixto, potencia = caldera.PotCalorNMixto;
    const std::string antes = Guardado();
    EnEquipos(form, [&](TTEquipos& f) {
      PulsaNodo(f, "Mixto");
      EXPECT_EQ(E(f, "EAcondSistemaACSCalefac")->Text(), c.AreaVista);
      PulsaNodo(f, "Caldera mixta");
      EXPECT_EQ(E(f, "EditRendMixto")->Text(), c.Rendimiento);
      EXPECT_EQ(E(f, "EditQcalorMixto")->Text(), c.PotenciaVista);
      if (!c.Posible) Captura(&f, "Equipos-caldera-0,955");
      if (std::string(c.Rendimiento) == "95,5") Captura(&f, "Equipos-caldera-95,5");
      PasaPorLasEdits(&f);
      TestDriver::Click(f.BBModificarEquipo);
      PulsaRaiz(f);
    });
    EXPECT_EQ(Mensajes(), "");
    EXPECT_EQ(caldera.RendNMixto, rendimiento);
    EXPECT_EQ(caldera.PotCalorNMixto, potencia);
    const std::string despues = Guardado();
    EXPECT_TRUE(despues == antes) << "a visit changed what a save writes:\n" << Diferencias(antes, despues);
    Application->DestroyForms();
    FunBas = nullptr;
  }
}

}  // namespace
