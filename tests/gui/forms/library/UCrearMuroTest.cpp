// The composition builder driven as a user from the library window: layers appended, deleted and
// moved with their refusals, the save with its refusals, a buried roof's soil row, and the rows a
// user adds to the materials and air-gap tables (new material, new air gap, new thickness).
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include "core/library/Catalogos.h"
#include "core/library/Soluciones.h"
#include "gui/forms/library/BibliotecaPrueba.h"

namespace {

// Exact texts of the builder's refusals. The expectations compare whole message lists against
// them, in the order shown, so a change in wording or order in the builder fails here.
const char kPrimeraCamara[] = "No se permite que la primera capa sea una cámara de aire";
const char kLimite[] = "Sólo se permiten hasta 9 capas diferentes de material";
const char kAcabaEnCamara[] = "El muro no debe acabar con una capa de aire";
const char kSinNombre[] = "El muro debe poseer un nombre, se asigna por defecto Muro_Blanco";

// Layer initials in composition order. Moves and deletions are checked by comparing two of these
// vectors, which does not depend on how the grid formats its text.
std::vector<std::string> Iniciales(const TFCrearMuro& b) {
  std::vector<std::string> v;
  for (const auto& c : b.Composicion().Capas()) v.push_back(c.Ini);
  return v;
}

// rfind(inicio, 0) == 0 is a prefix test on the first column, so "Lana de oveja" finds "Lana de
// oveja (5,0cm)". Returns the first such row, or -1 when none matches; callers ASSERT_GE it before
// use.
int Fila(const TDBGrid* grid, const std::string& inicio) {
  for (int i = 0; i < grid->RowCount(); ++i)
    if (grid->RowTexts(i).at(0).rfind(inicio, 0) == 0) return i;
  return -1;
}

// Opens its own table on the main window's alias, so the count is what is stored rather than what
// a form's filtered view shows. An empty filter counts every record.
int Registros(const std::string& tabla, const std::string& filtro = "") {
  TTable t;
  t.SetDatabaseName(Form1->AliasBaseDatos);
  t.SetTableName(tabla);
  t.Open();
  // The filter is applied only after Open. With no filter every record of the table counts.
  if (!filtro.empty()) {
    t.SetFilter(filtro);
    t.SetFiltered(true);
  }
  return t.RecordCount();
}

// Drives the composition builder through the library window, on top of the shared library fixture.
class ConstructorTest : public BibliotecaTest {
 protected:
  // The builder opened from the library for `slot` on subtype entry `subtipo`; after it closes
  // `despues` runs in the library window.
  void EnElConstructor(const std::string& slot, int subtipo, const std::function<void(TFCrearMuro&)>& accion,
                       const std::function<void(TFMuros&)>& despues = {}) {
    // Set only when accion runs to its end. An ASSERT failing inside accion returns from the
    // lambda, and a builder that never opens skips it; either way it shows as the failure below.
    bool terminada = false;
    EnBiblioteca(slot, [&](TFMuros& f) {
      // The subtype is chosen before the builder opens, so the builder starts on that subtype.
      // Entry 1 of "MuroExt" is the text checked against Clasificacion in the first test.
      TestDriver::Pick(f.CBSubtipo, subtipo);
      // The builder is modal, so its scripted answer must be queued before the click that opens
      // it.
      EnConstructor([&](TFCrearMuro& b) {
        accion(b);
        terminada = true;
      });
      TestDriver::Click(f.BitBtnAnadirNuevoCerra);
      // Runs after the builder has closed, while the library window is still open; EnBiblioteca
      // then closes the library with Cancel.
      if (despues) despues(f);
    });
    EXPECT_TRUE(terminada) << "the builder's action stopped";
  }
};

TEST_F(ConstructorTest, MuroExteriorCapaACapaConSusRechazos) {
  // Entry 1 of the family's subtypes, matching the entry 1 picked in the library below.
  const std::string subtipo = biblioteca::SubtiposFamilia("MuroExt")[1];
  std::string plantilla;
  EnElConstructor(
      "MuroExt1", 1,
      [&](TFCrearMuro& b) {
        EXPECT_EQ(b.Caption(), "Muro Exterior");
        EXPECT_EQ(b.LExt->Caption(), "EXTERIOR");
        // Surface coefficients shown with two decimals and the comma separator the fixture sets
        // through coma_.
        EXPECT_EQ(b.EdithExt->Text(), "25,00");
        EXPECT_EQ(b.EdithInt->Text(), "7,69");
        EXPECT_EQ(b.Clasificacion->Caption(), subtipo);
        EXPECT_EQ(b.ComboBoxMaterial->Items().Count(), 22);
        EXPECT_EQ(b.ComboBoxMaterial->Text(), "Todos");
        EXPECT_EQ(b.DGCTE->ItemIndex(), 0);
        EXPECT_TRUE(b.DBGridMaterial->Visible());
        EXPECT_FALSE(b.ButtonCrearCapa->Visible());  // catalogue mode on "Todos"
        EXPECT_EQ(b.TableMaterial->Filter(), "Aplicacion='M' and CTE='SI'");
        EXPECT_EQ(b.DBGrid2->Titles(),
                  (std::vector<std::string>{"Capa", "Esp", "λ", "R.Térm", "R.Vap.", "Peso", "CTE"}));
        plantilla = b.EditNombreMuro->Text();
        EXPECT_GT(b.Composicion().Filas(), 0);
        EXPECT_EQ(b.DBGrid2->RowCount(), b.Composicion().Filas());

        // The template unchanged is the subtype's own solution: the save says so and stays.
        TestDriver::Click(b.OKBtn);
        // Exactly one message is expected: saving the untouched template raises only the duplicate
        // notice.
        ASSERT_EQ(driver.Messages().size(), 1u);
        EXPECT_NE(driver.Messages().back().text.find("Ya existe en este subtipo"), std::string::npos);
        // mrNone means the builder stays open after the refused save.
        EXPECT_EQ(b.ModalResult(), mrNone);

        // Emptying the composition shows the surface coefficients as the opening did.
        TestDriver::Click(b.ButtonEliminarCerramiento);
        EXPECT_EQ(b.Composicion().Filas(), 0);
        EXPECT_EQ(b.EdithExt->Text(), "25,00");
        EXPECT_EQ(b.EdithInt->Text(), "7,69");
        EXPECT_EQ(b.LabelPeso->Caption(), "0");
        EXPECT_EQ(b.LabelEsp->Caption(), "0,0");

        driver.ClearMessages();
        // Choosing the air-gap group swaps the materials grid for the air-gap grid.
        TestDriver::Pick(b.ComboBoxMaterial, 3);  // "Cámara de aire sin ventilar"
        EXPECT_TRUE(b.DBGridCamaraAire->Visible());
        EXPECT_FALSE(b.DBGridMaterial->Visible());
        TestDriver::ClickGridRow(b.DBGridCamaraAire, 0);
        TestDriver::Click(b.SpeedButton9);
        // An air gap as the first layer is refused, and the composition stays empty.
        EXPECT_EQ(driver.MessageTexts(), (std::vector<std::string>{kPrimeraCamara}));
        EXPECT_EQ(b.Composicion().Filas(), 0);

        TestDriver::Pick(b.ComboBoxMaterial, 1);  // "Aislantes"
        EXPECT_EQ(b.TableMaterial->Filter(), "Grupo='Aislantes' and Aplicacion='M' and CTE='SI'");
        EXPECT_TRUE(b.ButtonCrearCapa->Visible());
        // Cycles rows 0, 1, 2 three times. The next append is refused although only three
        // different materials were used, so the limit counts rows, not distinct materials.
        for (int i = 0; i < 9; ++i) {
          TestDriver::ClickGridRow(b.DBGridMaterial, i % 3);
          TestDriver::Click(b.SpeedButton9);
        }
        EXPECT_EQ(b.Composicion().Filas(), 9);
        driver.ClearMessages();
        TestDriver::Click(b.SpeedButton9);
        EXPECT_EQ(driver.MessageTexts(), (std::vector<std::string>{kLimite}));
        EXPECT_EQ(b.Composicion().Filas(), 9);

        // Delete the first layer, asked first.
        driver.ClearMessages();
        // The confirmation is answered before the delete that raises it; OK lets the deletion go
        // through.
        driver.AnswerMessages({IDOK});
        TestDriver::ClickGridRow(b.DBGrid2, 0);
        TestDriver::ClickNavigator(b.DBNEliminarCapa, nbDelete);
        EXPECT_EQ(driver.MessageTexts(), (std::vector<std::string>{"¿Borrar el registro?"}));
        EXPECT_EQ(b.Composicion().Filas(), 8);
        EXPECT_EQ(b.DBGrid2->RowCount(), 8);

        // Move the first layer down: it stays the current row.
        const std::vector<std::string> antes = Iniciales(b);
        TestDriver::ClickGridRow(b.DBGrid2, 0);
        TestDriver::Click(b.SBMoverDatoCerramientoAbajo);
        // The selection follows the moved layer to row 1.
        EXPECT_EQ(b.DBGrid2->Row(), 1);
        EXPECT_EQ(Iniciales(b)[1], antes[0]);
        EXPECT_EQ(Iniciales(b)[0], antes[1]);

        // An air gap last is refused at the save, together with the empty name.
        TestDriver::Pick(b.ComboBoxMaterial, 3);
        TestDriver::ClickGridRow(b.DBGridCamaraAire, 0);
        TestDriver::Click(b.SpeedButton9);
        EXPECT_EQ(b.Composicion().Capas().back().Ini, "CA");
        TestDriver::Type(b.EditNombreMuro, "");
        driver.ClearMessages();
        TestDriver::Click(b.OKBtn);
        // Both refusals come from one save, the name first. The empty name is replaced by
        // Muro_Blanco even though the save is refused.
        EXPECT_EQ(driver.MessageTexts(), (std::vector<std::string>{kSinNombre, kAcabaEnCamara}));
        EXPECT_EQ(b.EditNombreMuro->Text(), "Muro_Blanco");
        EXPECT_EQ(b.ModalResult(), mrNone);
        Captura(b, "FCrearMuro");

        // Row 8 is the ninth layer, the air gap just appended. Deleting it leaves eight layers
        // ending in a material, so only the name was still in the way.
        TestDriver::ClickGridRow(b.DBGrid2, 8);
        driver.AnswerMessages({IDOK});
        TestDriver::ClickNavigator(b.DBNEliminarCapa, nbDelete);
        // A name with an apostrophe passes the save and reappears verbatim in the library caption
        // checked below.
        TestDriver::Type(b.EditNombreMuro, "Muro d'ensayo");
        driver.ClearMessages();
        TestDriver::Click(b.OKBtn);
        EXPECT_TRUE(driver.MessageTexts().empty());
        EXPECT_EQ(b.ModalResult(), mrOk);
      },
      [&](TFMuros& f) {
        // The builder's return keeps the subtype; the new solution is the chosen one.
        EXPECT_EQ(f.CBSubtipo->ItemIndex(), 1);
        // The subtype now lists two solutions: the template and the one just saved.
        EXPECT_EQ(f.TableCerraBaseDatos->RecordCount(), 2);
        EXPECT_EQ(f.GroupBox3->Caption(), "Nuevo cerramiento elegido:  Muro d'ensayo");
        EXPECT_EQ(f.TableCerraBaseDatos->FieldByName("Subtipo")->AsString(), subtipo);
        // Matches the layers at the save: nine appended, the first deleted, an air gap added, and
        // that gap deleted again, which leaves 8.
        EXPECT_EQ(f.TableCerraBaseDatos->FieldByName("NumeroC")->AsInteger(), 8);
        // The new solution's U reads in the grid with two decimals, as the builder showed it.
        const int fila = f.DBGridBaseDatosCerra->Row();
        ASSERT_GE(fila, 0);
        // Column 1 of the selected row holds the solution's U.
        const std::string u = f.DBGridBaseDatosCerra->RowTexts(fila)[1];
        // Parsing the cell and reformatting it with two decimals must give back the same text.
        // "0,35" passes, while a cell reading "0,354" would not.
        EXPECT_EQ(u, FloatToStrF(TFunBas::ParseReal(u), ffFixed, 5, 2)) << u;
        EXPECT_TRUE(f.DBNavigatorBaseDatosCerra->Enabled());
        // Deleting asks; Cancel keeps it, OK deletes it and the last solution can't go.
        driver.ClearMessages();
        // Cancel is queued first, so the first delete keeps the record.
        driver.AnswerMessages({IDCANCEL});
        TestDriver::ClickNavigator(f.DBNavigatorBaseDatosCerra, nbDelete);
        EXPECT_EQ(f.TableCerraBaseDatos->RecordCount(), 2);
        driver.AnswerMessages({IDOK});
        TestDriver::ClickNavigator(f.DBNavigatorBaseDatosCerra, nbDelete);
        EXPECT_EQ(f.TableCerraBaseDatos->RecordCount(), 1);
        // With one solution left the navigator is disabled, so the last solution cannot be
        // deleted.
        EXPECT_FALSE(f.DBNavigatorBaseDatosCerra->Enabled());
      });
  // Counted in the stored table after both windows closed, so the deletion made in the library is
  // included.
  EXPECT_EQ(Registros("MuroExt.db"), 14);
}

// Keys typed as the window system hands them over: to the control that has the keyboard.
void Teclea(QKeySequence::StandardKey atajo, const QString& texto) {
  // The keys go to whichever control holds keyboard focus, exactly as the window system would
  // deliver them.
  QWidget* destino = QApplication::focusWidget();
  ASSERT_NE(destino, nullptr) << "no control has the keyboard";
  // First key combination of the platform's standard shortcut (for example Ctrl+A for SelectAll).
  // Only a press is sent for it.
  const QKeyCombination combinacion = QKeySequence(atajo)[0];
  QKeyEvent pulsa(QEvent::KeyPress, combinacion.key(), combinacion.keyboardModifiers());
  QApplication::sendEvent(destino, &pulsa);
  for (const QChar c : texto) {
    // Key code 0 with the character as text, so non-ASCII characters such as ú and ñ arrive as
    // typed. Focus is fetched again for each event so keys follow it if it moves.
    QKeyEvent tecla(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
    QApplication::sendEvent(QApplication::focusWidget(), &tecla);
    QKeyEvent suelta(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
    QApplication::sendEvent(QApplication::focusWidget(), &suelta);
  }
}

// A layer deleted with "−" (and the deletion confirmed), then a click on the name and a new name
// typed over the old one: the name field holds the typed name, and "Aceptar" stores it.
TEST_F(ConstructorTest, ElNombreTecleadoTrasBorrarUnaCapaSeQueda) {
  // Its accented letters exercise the typed-text path and the conversion back to std::string.
  const QString nombre = QStringLiteral("Fachada de Núñez");
  EnElConstructor(
      "MuroExt1", 1,
      [&](TFCrearMuro& b) {
        ASSERT_TRUE(b.Showing());
        // Makes the builder the active window, so the focus checks and Teclea see its controls.
        QApplication::setActiveWindow(b.Widget());
        const int capas = b.Composicion().Filas();
        // More than two layers, so deleting row 1 still leaves a composition with layers on both
        // sides.
        ASSERT_GT(capas, 2);
        driver.ClearMessages();
        driver.AnswerMessages({IDOK});
        TestDriver::ClickGridRow(b.DBGrid2, 1);
        TestDriver::ClickNavigator(b.DBNEliminarCapa, nbDelete);
        EXPECT_EQ(driver.MessageTexts(), (std::vector<std::string>{"¿Borrar el registro?"}));
        EXPECT_EQ(b.Composicion().Filas(), capas - 1);
        TestDriver::Click(b.EditNombreMuro);
        // If the click did not move keyboard focus into the name field, Teclea would type into
        // another control.
        EXPECT_EQ(QApplication::focusWidget(), b.EditNombreMuro->Widget())
            << "the click left the keyboard elsewhere";
        // Selecting everything first makes the typed name replace the old one instead of being
        // added to it.
        Teclea(QKeySequence::SelectAll, nombre);
        // toStdString gives UTF-8, the form in which the field's text is compared.
        EXPECT_EQ(b.EditNombreMuro->Text(), nombre.toStdString());
        Captura(b, "FCrearMuro-NombreTrasBorrar");
        driver.ClearMessages();
        TestDriver::Click(b.OKBtn);
        EXPECT_TRUE(driver.MessageTexts().empty());
        EXPECT_EQ(b.ModalResult(), mrOk);
      },
      [&](TFMuros& f) {
        // The library caption carries the typed name, so the save stored the name that was typed
        // rather than the template's.
        EXPECT_EQ(f.GroupBox3->Caption(), "Nuevo cerramiento elegido:  " + nombre.toStdString());
      });
}

TEST_F(ConstructorTest, AzoteaAjardinadaConservaLaFilaDeTierra) {
  EnElConstructor("TechoTerr1", 1, [&](TFCrearMuro& b) {
    EXPECT_EQ(b.Caption(), "Azotea ajardinada");
    EXPECT_TRUE(b.PTechoEnterrado->Visible());
    EXPECT_TRUE(b.LTSuperior->Visible());
    EXPECT_FALSE(b.LTizquierda->Visible());
    EXPECT_EQ(b.LExt->Caption(), "TERRENO");
    ASSERT_GT(b.Composicion().Filas(), 1);
    // The soil row, "TT", heads a buried roof's composition.
    EXPECT_EQ(Iniciales(b)[0], "TT");
    Captura(b, "FCrearMuro-TechoTerr");

    // The soil row never moves and nothing passes above it.
    const std::vector<std::string> antes = Iniciales(b);
    TestDriver::ClickGridRow(b.DBGrid2, 0);
    TestDriver::Click(b.SBMoverDatoCerramientoAbajo);
    TestDriver::ClickGridRow(b.DBGrid2, 1);
    TestDriver::Click(b.SBMoverDatoCerramientoArriba);
    EXPECT_EQ(Iniciales(b), antes);

    // Deleting it puts it back in front; no other layer is lost.
    driver.AnswerMessages({IDOK});
    TestDriver::ClickGridRow(b.DBGrid2, 0);
    TestDriver::ClickNavigator(b.DBNEliminarCapa, nbDelete);
    EXPECT_EQ(Iniciales(b), antes);
    EXPECT_EQ(b.Composicion().Capas()[0].Capa, "Tierra Terreno (100 cm)");

    // A thickness that is no number: the checker's message and 0.2 m.
    driver.ClearMessages();
    // The check runs when focus leaves the field. It raises one message and sets 20 cm, which
    // shows in both the composition and the grid.
    TestDriver::Type(b.EEspesorTerreno, "mucha");
    TestDriver::Focus(b.EditNombreMuro);
    EXPECT_EQ(driver.Messages().size(), 1u);
    EXPECT_EQ(b.Composicion().Capas()[0].Capa, "Tierra Terreno (20 cm)");
    EXPECT_EQ(b.DBGrid2->RowTexts(0).at(0), "Tierra Terreno (20 cm)");

    // Emptying the composition keeps only the soil row.
    TestDriver::Click(b.ButtonEliminarCerramiento);
    EXPECT_EQ(Iniciales(b), (std::vector<std::string>{"TT"}));
    // An air gap may follow the soil row.
    TestDriver::Pick(b.ComboBoxMaterial, 3);
    TestDriver::ClickGridRow(b.DBGridCamaraAire, 0);
    TestDriver::Click(b.SpeedButton9);
    EXPECT_EQ(b.Composicion().Filas(), 2);
  });
}

TEST_F(ConstructorTest, MaterialNuevoDelUsuario) {
  // Baseline, so the refusals below can be shown to store nothing.
  const int materiales = Registros("Materiales.db");
  EnElConstructor("MuroExt2", 2, [&](TFCrearMuro& b) {
    // The second option switches to the user's list. It has 4 groups, the filter CTE='NO', and the
    // button for a new material.
    TestDriver::ClickItem(b.DGCTE, 1);
    EXPECT_EQ(b.ComboBoxMaterial->Items().Count(), 4);
    EXPECT_EQ(b.TableMaterial->Filter(), "Aplicacion='M' and CTE='NO'");
    EXPECT_TRUE(b.ButtonCrearCapa->Visible());

    // "+" then "Cancelar": the table is as it was.
    TestDriver::Click(b.ButtonCrearCapa);
    EXPECT_TRUE(b.PanelMA->Visible());
    EXPECT_FALSE(b.GroupBoxCerramiento->Visible());
    TestDriver::Click(b.BitBtnCancelarNM);
    EXPECT_FALSE(b.PanelMA->Visible());
    EXPECT_TRUE(b.GroupBoxCerramiento->Visible());
    EXPECT_EQ(Registros("Materiales.db"), materiales);

    // Fills every field of the new-material panel, in the same order for each attempt.
    auto Rellena = [&b](const std::string& iniciales) {
      TestDriver::Click(b.ButtonCrearCapa);
      TestDriver::Type(b.DBEdit1, "Corcho natural");
      TestDriver::Type(b.DBEdit2, "0,0125");
      TestDriver::Type(b.DBEdit3, "0,045");
      TestDriver::Type(b.DBEdit4, "1500");
      TestDriver::Type(b.DBEdit7, "120");
      TestDriver::Type(b.DBEdit8, "0,5");  // a vapour factor below 1
      TestDriver::Type(b.DBEdit5, iniciales);
    };
    // Cleared before filling, so the vapour-factor message raised while typing is collected
    // together with the one raised by Aceptar.
    driver.ClearMessages();
    Rellena("LH");
    // The value below 1 is replaced by 1 as soon as it is typed, before Aceptar.
    EXPECT_EQ(b.DBEdit8->Text(), "1");
    TestDriver::Click(b.BitBtnAceptarNM);
    // "LH" is refused because the initials already belong to a catalogue material; the panel waits
    // for new ones.
    EXPECT_EQ(driver.MessageTexts(),
              (std::vector<std::string>{
                  "El factor de resistencia al vapor debe ser un número real mayor o igual que 1. Se toma 1.",
                  "No se pueden utilizar esa combinación de letras, ya pertenece a los materiales de código "
                  "técnico"}));
    // Refused, the panel stays with everything typed, for other initials; nothing is stored.
    EXPECT_TRUE(b.PanelMA->Visible());
    EXPECT_FALSE(b.GroupBoxCerramiento->Visible());
    // Every field keeps its text after the refusal, with the vapour factor as corrected to 1.
    const std::pair<TDBEdit*, const char*> tecleados[] = {{b.DBEdit1, "Corcho natural"},
                                                          {b.DBEdit2, "0,0125"},
                                                          {b.DBEdit3, "0,045"},
                                                          {b.DBEdit4, "1500"},
                                                          {b.DBEdit7, "120"},
                                                          {b.DBEdit8, "1"},
                                                          {b.DBEdit5, "LH"}};
    for (const auto& [edit, texto] : tecleados) EXPECT_EQ(edit->Text(), texto) << edit->Name();
    EXPECT_EQ(Registros("Materiales.db"), materiales);
    Captura(b, "FCrearMuro-PanelMA-Rechazado");

    // The user corrects the initials. A conductivity that is no number is refused by its field,
    // which keeps what it held.
    TestDriver::Type(b.DBEdit5, "cn");
    driver.ClearMessages();
    // The field refuses the text when focus moves on and goes back to the value it held.
    TestDriver::Type(b.DBEdit3, "mucha");
    TestDriver::Focus(b.DBEdit4);
    EXPECT_EQ(driver.MessageTexts(),
              (std::vector<std::string>{
                  "'mucha' no es un valor válido para el campo numérico 'K' de la tabla 'Materiales.db'."}));
    EXPECT_EQ(b.DBEdit3->Text(), "0,045");
    // Opens the list of initials already in use. BitBtn1 then leaves it before Aceptar is pressed.
    TestDriver::Click(b.SpeedButton2);
    EXPECT_TRUE(b.PanelInicialesMateriales->Visible());
    EXPECT_EQ(b.MemoIniciales->Lines().Count(), 116);
    Captura(b, "FCrearMuro-PanelInicialesMateriales");
    TestDriver::Click(b.BitBtn1);
    Captura(b, "FCrearMuro-PanelMA");
    driver.ClearMessages();
    TestDriver::Click(b.BitBtnAceptarNM);
    // The streamed front() is evaluated only when the expectation fails, that is only when the
    // list is not empty.
    EXPECT_TRUE(driver.MessageTexts().empty()) << driver.MessageTexts().front();
    EXPECT_EQ(Registros("Materiales.db"), materiales + 1);
    // 0,0125 m is 1,25 cm and is listed with one decimal as 1,2.
    ASSERT_EQ(b.DBGridMaterial->RowCount(), 1);
    EXPECT_EQ(b.DBGridMaterial->RowTexts(0).at(0), "Corcho natural (1,2cm)");
    EXPECT_EQ(b.TableMaterial->FieldByName("Grupo")->AsString(), "Todos");
    EXPECT_EQ(b.TableMaterial->FieldByName("CTE")->AsString(), "NO");
    EXPECT_EQ(b.TableMaterial->FieldByName("Aplicacion")->AsString(), "M");
    // The corrected vapour factor, 1, is what gets stored.
    EXPECT_EQ(b.TableMaterial->FieldByName("Resisv")->AsFloat(), 1);

    // It becomes a layer like any other.
    const int filas = b.Composicion().Filas();
    TestDriver::ClickGridRow(b.DBGridMaterial, 0);
    TestDriver::Click(b.SpeedButton9);
    EXPECT_EQ(b.Composicion().Filas(), filas + 1);
    // The new layer carries the initials accepted at the save.
    EXPECT_EQ(b.Composicion().Capas().back().Ini, "cn");
  });
  // The user's material stays for every later project.
  EXPECT_EQ(Registros("Materiales.db", "Material='Corcho natural'"), 1);
}

TEST_F(ConstructorTest, LosNumerosDeUnMaterialNuevoSeListanYGuardanComoSeTeclearon) {
  // 0,040 and 0,05 are listed, become a layer and a solution of the library as typed, never as
  // the digits of their single-precision approximation (0,0399999991059303).
  EnElConstructor(
      "MuroExt2", 2,
      [&](TFCrearMuro& b) {
        TestDriver::ClickItem(b.DGCTE, 1);
        TestDriver::Click(b.ButtonCrearCapa);
        TestDriver::Type(b.DBEdit1, "Lana de oveja");
        TestDriver::Type(b.DBEdit2, "0,05");
        TestDriver::Type(b.DBEdit3, "0,040");
        TestDriver::Type(b.DBEdit4, "1000");
        TestDriver::Type(b.DBEdit7, "25");
        TestDriver::Type(b.DBEdit8, "1,5");
        TestDriver::Type(b.DBEdit5, "lo");
        TestDriver::Click(b.BitBtnAceptarNM);
        EXPECT_FALSE(b.PanelMA->Visible());
        // Looked up by prefix, because the listed name carries the thickness.
        const int lana = Fila(b.DBGridMaterial, "Lana de oveja");
        ASSERT_GE(lana, 0);
        // "0,040" is listed as "0,04": the trailing zero goes, and so do any digits of a float
        // approximation. The other columns read as typed.
        EXPECT_EQ(b.DBGridMaterial->RowTexts(lana),
                  (std::vector<std::string>{"Lana de oveja (5,0cm)", "0,04", "25", "1000", "1,5", "0,05"}));
        Captura(b, "FCrearMuro-MaterialTecleado");

        TestDriver::ClickGridRow(b.DBGridMaterial, lana);
        TestDriver::Click(b.SpeedButton9);
        // The appended layer is the composition's last row; columns 1 and 2 hold the thickness and
        // the conductivity.
        const std::vector<std::string> capa = b.DBGrid2->RowTexts(b.DBGrid2->RowCount() - 1);
        EXPECT_EQ(capa.at(1), "0,05");
        EXPECT_EQ(capa.at(2), "0,04");
        TestDriver::Type(b.EditNombreMuro, "Con lana");
        TestDriver::Click(b.OKBtn);
        EXPECT_EQ(b.ModalResult(), mrOk);
      },
      [&](TFMuros& f) {
        TTable& t = *f.TableCerraBaseDatos;
        // Index of the saved solution's last layer. The fields one and two past CampoCapa hold, as
        // the expectations state, its thickness and conductivity as text.
        const int ultima = biblioteca::NumeroCapas(t) - 1;
        ASSERT_GE(ultima, 0);
        EXPECT_EQ(t.Fields(biblioteca::CampoCapa(ultima) + 1)->AsString(), "0,05");
        EXPECT_EQ(t.Fields(biblioteca::CampoCapa(ultima) + 2)->AsString(), "0,04");
      });
  // Read after both windows closed, from a table of its own, filtered to the new material's name.
  TTable guardados;
  guardados.SetDatabaseName(Form1->AliasBaseDatos);
  guardados.SetTableName("Materiales.db");
  guardados.Open();
  guardados.SetFilter("Material='Lana de oveja'");
  guardados.SetFiltered(true);
  ASSERT_EQ(guardados.RecordCount(), 1);
  for (const auto& [campo, texto] : std::vector<std::pair<const char*, const char*>>{
           {"K", "0,04"}, {"Espesor", "0,05"}, {"Den", "25"}, {"Cp", "1000"}, {"Resisv", "1,5"}})
    EXPECT_EQ(guardados.FieldByName(campo)->AsString(), texto) << campo;
  // The stored K equals the double 0.04 exactly, not the widened value of a float.
  EXPECT_EQ(guardados.FieldByName("K")->AsFloat(), 0.04);
}

TEST_F(ConstructorTest, CamaraDeAireDelUsuarioYEspesoresNuevos) {
  const int camaras = Registros("CamAire.DB");
  const int materiales = Registros("Materiales.db");
  EnElConstructor("MuroExt1", 3, [&](TFCrearMuro& b) {
    // In the user's list the air-gap group is entry 1, whereas in the catalogue it is entry 3.
    TestDriver::ClickItem(b.DGCTE, 1);
    TestDriver::Pick(b.ComboBoxMaterial, 1);  // "Cámara de aire sin ventilar"
    EXPECT_TRUE(b.DBGridCamaraAire->Visible());
    TestDriver::Click(b.ButtonCrearCapa);
    EXPECT_TRUE(b.PanelCA->Visible());
    // Cancel stores nothing in CamAire.DB.
    TestDriver::Click(b.BitBtnCancelarCamaraAire);
    EXPECT_EQ(Registros("CamAire.DB"), camaras);

    TestDriver::Click(b.ButtonCrearCapa);
    TestDriver::Type(b.DBEdit9, "0,025");
    TestDriver::Type(b.DBEdit10, "0,17");
    Captura(b, "FCrearMuro-PanelCA");
    TestDriver::Click(b.BitBtnAceptarCamaraAire);
    EXPECT_FALSE(b.PanelCA->Visible());
    EXPECT_EQ(Registros("CamAire.DB"), camaras + 1);
    // The user's air-gap list now holds only the new gap; 0,025 m is shown as 2,5cm.
    ASSERT_EQ(b.DBGridCamaraAire->RowCount(), 1);
    EXPECT_EQ(b.DBGridCamaraAire->RowTexts(0).at(0), "Cámara de aire sin ventilar (2,5cm)");
    EXPECT_EQ(b.TableCamAire->FieldByName("Espesor")->AsString(), "0,025");
    EXPECT_EQ(b.TableCamAire->FieldByName("Resist")->AsString(), "0,17");
    // The user's air gap gets "XX" as initials and CTE "NO".
    EXPECT_EQ(b.TableCamAire->FieldByName("Ini")->AsString(), "XX");
    EXPECT_EQ(b.TableCamAire->FieldByName("CTE")->AsString(), "NO");

    // Catalogue mode: a brick takes a new thickness only within its range.
    TestDriver::ClickItem(b.DGCTE, 0);
    TestDriver::Pick(b.ComboBoxMaterial, 11);  // "Fábricas de ladrillo"
    const int fila = Fila(b.DBGridMaterial, "Tabicón de LH doble [60 mm < E < 90 mm]");
    ASSERT_GE(fila, 0);
    TestDriver::ClickGridRow(b.DBGridMaterial, fila);
    TestDriver::Click(b.ButtonCrearCapa);
    EXPECT_TRUE(b.PNuevoEspesor->Visible());
    EXPECT_TRUE(b.Rango->Visible());
    EXPECT_EQ(b.Rango->Caption(), "Espesor entre 0,06 y 0,09 m)");
    // The proposed thickness, 0,010, lies outside 0,06–0,09, so it has to be changed before a new
    // material can be made.
    EXPECT_EQ(b.ENuevoEspesor->Text(), "0,010");
    driver.ClearMessages();
    // Values just past each bound. Each click is refused with its own message, and nothing is
    // stored.
    for (const char* fuera : {"0,059", "0,091"}) {
      TestDriver::Type(b.ENuevoEspesor, fuera);
      TestDriver::Click(b.BBNuevoMaterial);
    }
    EXPECT_EQ(driver.MessageTexts(),
              (std::vector<std::string>{"El espesor no está dentro del rango permitido",
                                        "El espesor no está dentro del rango permitido"}));
    EXPECT_EQ(Registros("Materiales.db"), materiales);
    // The lower bound itself is accepted: 0,06 is stored as a new catalogue row named with
    // (6,0cm).
    TestDriver::Type(b.ENuevoEspesor, "0,06");
    Captura(b, "FCrearMuro-PNuevoEspesor");
    TestDriver::Click(b.BBNuevoMaterial);
    EXPECT_FALSE(b.PNuevoEspesor->Visible());
    EXPECT_EQ(Registros("Materiales.db"), materiales + 1);
    EXPECT_EQ(b.TableMaterial->FieldByName("Capa")->AsString(),
              "Tabicón de LH doble [60 mm < E < 90 mm] (6,0cm)");
    // A thickness made from a catalogue material stays in the catalogue, CTE "SI".
    EXPECT_EQ(b.TableMaterial->FieldByName("CTE")->AsString(), "SI");

    // A catalogue air gap at a new thickness gets its resistance from the table.
    TestDriver::Pick(b.ComboBoxMaterial, 3);
    TestDriver::ClickGridRow(b.DBGridCamaraAire, 0);
    TestDriver::Click(b.ButtonCrearCapa);
    TestDriver::Type(b.ENuevoEspesor, "0,05");
    TestDriver::Click(b.BBNuevoMaterial);
    // The resistance is not typed but taken from the table, 0.17 for 0,05 m; the count rises by a
    // second gap.
    EXPECT_DOUBLE_EQ(b.TableCamAire->FieldByName("Resist")->AsFloat(), 0.17);
    EXPECT_EQ(Registros("CamAire.DB"), camaras + 2);

    // Moving a row of the list exchanges it whole with its neighbour.
    TestDriver::ClickGridRow(b.DBGridCamaraAire, 0);
    const std::string primera = b.DBGridCamaraAire->RowTexts(0).at(0);
    // The selected row and its neighbour swap whole, and the selection follows the moved row to
    // row 1.
    TestDriver::Click(b.SBMoverDatoArriba);
    EXPECT_EQ(b.DBGridCamaraAire->RowTexts(1).at(0), primera);
    EXPECT_EQ(b.DBGridCamaraAire->Row(), 1);
  });
}

}  // namespace
