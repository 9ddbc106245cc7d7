// The library window driven as a user: opening for a slot, choosing a subtype and a solution,
// assigning it, emptying the slot, cancelling, the refusals of "Crear solución", deleting and
// moving solutions, and the panel following the table's cursor.
#include <gtest/gtest.h>

#include "core/library/Catalogos.h"
#include "core/project/AbrirProyecto.h"
#include "core/project/GuardarProyecto.h"
#include "gui/forms/library/BibliotecaPrueba.h"

namespace {

const char kCrearSinSubtipo[] =
    "Se debe especificar/elegir un determinado subtipo. En cada subtipo siempre debe existir como mínimo una "
    "composición";

TEST_F(BibliotecaTest, AbreParaUnMuroExteriorConTodos) {
  EnBiblioteca("MuroExt1", [this](TFMuros& f) {
    EXPECT_EQ(f.Caption(), "Elección de cerramientos");
    EXPECT_EQ(f.TableCerraBaseDatos->RecordCount(), 14);
    EXPECT_EQ(f.DBGridBaseDatosCerra->RowCount(), 14);
    EXPECT_EQ(f.DBGridBaseDatosCerra->Titles(), (std::vector<std::string>{"Nombre", "W/m2K"}));
    EXPECT_EQ(f.CBSubtipo->Items().Count(), 15);
    EXPECT_EQ(f.CBSubtipo->ItemIndex(), 0);
    EXPECT_EQ(f.CBSubtipo->Text(), "Todos");
    EXPECT_FALSE(f.DBNavigatorBaseDatosCerra->Enabled());
    EXPECT_TRUE(f.SBMoverDatoCerramientoAbajo->Visible());
    EXPECT_TRUE(f.Clasificacion->Visible());
    EXPECT_EQ(f.Clasificacion->Caption(), f.TableCerraBaseDatos->FieldByName("Subtipo")->AsString());
    // A new building's slot has no layers: no assigned panel, no "Anular cerramiento".
    EXPECT_FALSE(f.GroupBox1->Visible());
    EXPECT_FALSE(f.BitBtn2->Visible());
    // Lineas splits the Cerramiento panel into its text lines. The first and last lines hold the
    // surface coefficients around the layer lines, written with a comma as decimal separator.
    const std::vector<std::string> lineas = Lineas(f.Cerramiento);
    EXPECT_EQ(lineas.front(), "he= 25,00 W/m2K");
    EXPECT_EQ(lineas.back(), "hi= 7,69 W/m2K");
    EXPECT_EQ(f.GroupBox3->Caption(),
              "Nuevo cerramiento elegido:  " + f.TableCerraBaseDatos->FieldByName("Nombre")->AsString());
    // Only the "U = " prefix and the six-character " W/m2K" suffix are checked, so the test holds
    // whichever solution the cursor starts on.
    EXPECT_EQ(f.LUElegido->Caption().rfind("U = ", 0), 0u);
    EXPECT_EQ(f.LUElegido->Caption().substr(f.LUElegido->Caption().size() - 6), " W/m2K");
    EXPECT_FALSE(f.ImageBaseDatosCerra->Picture().Empty());

    // A subtype lists its solutions only and hides the move buttons and the subtype line.
    TestDriver::Pick(f.CBSubtipo, 9);
    EXPECT_EQ(f.TableCerraBaseDatos->Filter(), "Subtipo='F9 Fábrica sin aislamiento'");
    EXPECT_EQ(f.TableCerraBaseDatos->RecordCount(), 1);
    EXPECT_FALSE(f.DBNavigatorBaseDatosCerra->Enabled());  // the subtype's last solution
    EXPECT_FALSE(f.SBMoverDatoCerramientoAbajo->Visible());
    EXPECT_FALSE(f.Label3->Visible());
    // Going back to index 0 clears the filter. The 14 rows and the move buttons return, so moving
    // is only offered on the full list.
    TestDriver::Pick(f.CBSubtipo, 0);
    EXPECT_EQ(f.DBGridBaseDatosCerra->RowCount(), 14);
    EXPECT_TRUE(f.SBMoverDatoCerramientoArriba->Visible());
  });
}

// Each slot kind opens its own table. DropDownCount equal to the item count means the whole
// subtype list shows without scrolling. A null primera or ultima skips that check; ground walls
// start with "Terreno" and ground floors end with it.
TEST_F(BibliotecaTest, FamiliasPorHueco) {
  struct Caso {
    const char* slot;
    const char* tabla;
    int entradas;
    const char* primera;
    const char* ultima;
  } casos[] = {
      {"TechoVent2", "TechoInc.db", 6, "he= 25,00 W/m2K", "hi= 10,00 W/m2K"},
      {"SueloOtro1", "ForjadoInt.db", 3, nullptr, nullptr},
      {"MuroTerr1", "MuroTerr.db", 3, "Terreno", nullptr},
      {"SueloTerr2", "SueloTerr.db", 3, nullptr, "Terreno"},
  };
  for (const Caso& c : casos) {
    EnBiblioteca(c.slot, [&c](TFMuros& f) {
      EXPECT_EQ(f.TableCerraBaseDatos->TableName(), c.tabla) << c.slot;
      EXPECT_EQ(f.CBSubtipo->Items().Count(), c.entradas) << c.slot;
      EXPECT_EQ(f.CBSubtipo->DropDownCount(), c.entradas) << c.slot;
      const std::vector<std::string> lineas = Lineas(f.Cerramiento);
      if (c.primera) {
        EXPECT_EQ(lineas.front(), c.primera) << c.slot;
      }
      if (c.ultima) {
        EXPECT_EQ(lineas.back(), c.ultima) << c.slot;
      }
    });
  }
}

// Clicks grid row 2, copies its fields, and accepts with BitBtnBaseDatos. The slot's composition
// must then carry the same name, identifier, U and layer count, plus the exterior wall's 25 and
// 7.69 coefficients.
TEST_F(BibliotecaTest, AceptarAsignaLaSolucionElegidaYAnularLaQuita) {
  std::string nombre, identificador;
  float u = 0;
  int capas = 0;
  EnBiblioteca("MuroExt1", [&](TFMuros& f) {
    TestDriver::ClickGridRow(f.DBGridBaseDatosCerra, 2);
    TTable& t = *f.TableCerraBaseDatos;
    nombre = t.FieldByName("Nombre")->AsString();
    identificador = t.FieldByName("Identificador")->AsString();
    u = static_cast<float>(t.FieldByName("U")->AsFloat());
    capas = t.FieldByName("NumeroC")->AsInteger();
    EXPECT_EQ(f.GroupBox3->Caption(), "Nuevo cerramiento elegido:  " + nombre);
    Captura(f, "FMuros-Elegido");
    TestDriver::Click(f.BitBtnBaseDatos);
  });
  // The same pointer is checked after the cancel and after "Anular". The test therefore relies on
  // the slot keeping the same composition object across openings.
  composicion* c = Slot("MuroExt1");
  EXPECT_EQ(c->Nombre, nombre);
  EXPECT_EQ(c->Identificador, identificador);
  EXPECT_FLOAT_EQ(c->U, u);
  EXPECT_EQ(c->GetNumMateriales(), capas);
  EXPECT_FLOAT_EQ(c->he, 25);
  EXPECT_FLOAT_EQ(c->hi, 7.69f);

  // Both panels, then "Cancelar": nothing changes.
  EnBiblioteca("MuroExt1", [&](TFMuros& f) {
    EXPECT_TRUE(f.GroupBox1->Visible());
    EXPECT_TRUE(f.BitBtn2->Visible());
    EXPECT_EQ(f.GroupBox1->Caption(), "Cerramiento asignado en el edificio:  " + nombre);
    const std::vector<std::string> lineas = Lineas(f.CerramientoEdificio);
    EXPECT_EQ(lineas.front(), "he= 25,00 W/m2K");
    EXPECT_EQ(lineas.back(), "hi= 7,69 W/m2K");
    // The assigned panel has one line per layer between the he and hi lines. With 3 layers that
    // gives 5 lines.
    EXPECT_EQ(static_cast<int>(lineas.size()), capas + 2);
    TestDriver::ClickGridRow(f.DBGridBaseDatosCerra, 5);
    Captura(f, "FMuros");
    TestDriver::Click(f.BitBtn1);
  });
  EXPECT_EQ(c->Nombre, nombre);

  // BitBtn2 is "Anular cerramiento". It resets the slot to "No definido" with U 0 and no layers.
  EnBiblioteca("MuroExt1", [](TFMuros& f) { TestDriver::Click(f.BitBtn2); });
  EXPECT_EQ(c->Nombre, "No definido");
  EXPECT_EQ(c->U, 0);
  EXPECT_EQ(c->GetNumMateriales(), 0);
}

// Assigns row 1 to the roof slot, saves the project to a text file in the test folder, and opens
// it again. The name, the ordered layer names and U (within 0.001) must survive.
TEST_F(BibliotecaTest, UnaSolucionAsignadaSobreviveAGuardarYAbrirElProyecto) {
  std::string nombre;
  EnBiblioteca("TechoExt1", [&](TFMuros& f) {
    TestDriver::ClickGridRow(f.DBGridBaseDatosCerra, 1);
    nombre = f.TableCerraBaseDatos->FieldByName("Nombre")->AsString();
    TestDriver::Click(f.BitBtnBaseDatos);
  });
  const composicion* antes = Slot("TechoExt1");
  const float u = antes->U;
  std::vector<std::string> capas;
  // U and the layer names are copied before reopening, because afterwards the slot is looked up
  // again through a fresh Slot call.
  for (int i = 0; i < antes->GetNumMateriales(); ++i) capas.push_back(antes->GetMaterial(i)->Nombre);
  ASSERT_FALSE(capas.empty());

  const std::string ruta = (carpeta_ / "proyectos" / "biblioteca.txt").string();
  ASSERT_EQ(GuardaProyecto(*Form1->GestorEdif, ruta, Programa::Actual().Fecha).Estado,
            EstadoGuardado::Guardado);
  ContextoApertura contexto = Programa::Actual().Apertura();
  ASSERT_TRUE(AbreProyecto(ruta, *Form1->GestorEdif, contexto).Abierto);
  const composicion* despues = Slot("TechoExt1");
  EXPECT_EQ(despues->Nombre, nombre);
  EXPECT_NEAR(despues->U, u, 0.001);
  std::vector<std::string> leidas;
  for (int i = 0; i < despues->GetNumMateriales(); ++i) leidas.push_back(despues->GetMaterial(i)->Nombre);
  EXPECT_EQ(leidas, capas);
}

TEST_F(BibliotecaTest, CrearSolucionPideUnSubtipoListado) {
  EnBiblioteca("MuroExt1", [this](TFMuros& f) {
    TestDriver::Click(f.BitBtnAnadirNuevoCerra);
    // A typed text counts as "Todos": no builder, no delete.
    TestDriver::TypeIn(f.CBSubtipo, "Mis muros");
    EXPECT_FALSE(f.DBNavigatorBaseDatosCerra->Enabled());
    TestDriver::Click(f.BitBtnAnadirNuevoCerra);
  });
  EXPECT_EQ(driver.MessageTexts(), (std::vector<std::string>{kCrearSinSubtipo, kCrearSinSubtipo}));
  // Titled like the window it comes from, not left blank.
  EXPECT_EQ(driver.Messages().front().caption, "Elección de cerramientos");
  // No form other than FMuros was shown modally, so neither refusal opened a solution builder.
  EXPECT_EQ(driver.ModalForms(), (std::vector<std::string>{"FMuros"}));
}

TEST_F(BibliotecaTest, LaAyudaDiceDeDondeVienenLasSoluciones) {
  // BitBtn5 gives one message captioned "Base de datos". Only the opening of its text is compared.
  EnBiblioteca("MuroOtro1", [](TFMuros& f) { TestDriver::Click(f.BitBtn5); });
  ASSERT_EQ(driver.Messages().size(), 1u);
  EXPECT_EQ(driver.Messages()[0].caption, "Base de datos");
  EXPECT_EQ(driver.Messages()[0].text.rfind(
                "Las soluciones constructivas por defecto del programa en su biblioteca", 0),
            0u);
}

// A filter matching no subtype empties the grid. Aceptar is then disabled, so no empty record can
// be assigned, and the U label falls back to 0,00.
TEST_F(BibliotecaTest, AceptarSinRegistroEstaDesactivado) {
  EnBiblioteca("MuroExt1", [](TFMuros& f) {
    f.TableCerraBaseDatos->SetFilter(biblioteca::FiltroSubtipo("Ninguno"));
    f.TableCerraBaseDatos->SetFiltered(true);
    EXPECT_EQ(f.DBGridBaseDatosCerra->RowCount(), 0);
    EXPECT_FALSE(f.BitBtnBaseDatos->Enabled());
    EXPECT_EQ(f.LUElegido->Caption(), "U = 0,00 W/m2K");
  });
}

// Records the starting name column, checks that the panel follows a cursor move made without a
// click, and shows that moving up from row 0 changes nothing. It then swaps rows 0 and 1 and
// checks the swap persists to the next opening.
TEST_F(BibliotecaTest, ElPanelSigueAlCursorYLosMovimientosCambianElOrden) {
  std::vector<std::string> orden;
  EnBiblioteca("MuroExt1", [&](TFMuros& f) {
    orden = Columna(f.DBGridBaseDatosCerra, 0);
    // A keyboard move changes the record without a click: the panel follows.
    f.TableCerraBaseDatos->SetRecNo(4);
    EXPECT_EQ(f.GroupBox3->Caption(), "Nuevo cerramiento elegido:  " + orden[3]);
    TestDriver::ClickGridRow(f.DBGridBaseDatosCerra, 0);
    TestDriver::Click(f.SBMoverDatoCerramientoArriba);  // the first has no place above
    EXPECT_EQ(Columna(f.DBGridBaseDatosCerra, 0), orden);
    // Moving row 0 down swaps it with row 1. The cursor goes with it to row 1 and the panel still
    // names orden[0].
    TestDriver::Click(f.SBMoverDatoCerramientoAbajo);
    EXPECT_EQ(f.DBGridBaseDatosCerra->Row(), 1);
    EXPECT_EQ(f.GroupBox3->Caption(), "Nuevo cerramiento elegido:  " + orden[0]);
  });
  // The new order is stored: the next opening shows it.
  EnBiblioteca("MuroExt1", [&](TFMuros& f) {
    std::vector<std::string> esperado = orden;
    std::swap(esperado[0], esperado[1]);
    EXPECT_EQ(Columna(f.DBGridBaseDatosCerra, 0), esperado);
    TestDriver::ClickGridRow(f.DBGridBaseDatosCerra, 1);
    // Moving row 1 back up restores the starting order stored in the table.
    TestDriver::Click(f.SBMoverDatoCerramientoArriba);
    EXPECT_EQ(Columna(f.DBGridBaseDatosCerra, 0), orden);
  });
}

}  // namespace
