// A new user's first hour with the program's own windows, one after the other, as they are reached
// from the main window's tabs: a new house in another city, the envelope areas typed, a wall from
// the construction library, a window group, hot water and heating on "Equipos", the results, one
// study tab, the savings of an improved building, a save and a reopen that gives the same project,
// and the certificate printed. Each step is saved under $TALVO_CAPTURAS, named after its window
// and page.
#include <QFontMetrics>
#include <QTabBar>
#include <QWidget>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "LimiteEntero.h"
#include "RecorridoPrueba.h"
#include "core/engine/calculo.h"
#include "core/model/Recinto.h"
#include "core/model/composicion.h"
#include "core/project/EscritorProyecto.h"
#include "gui/forms/editor/UEdificio.h"
#include "gui/forms/editor/UEdificioEnvolvente.h"
#include "gui/forms/editor/UEdificioGlobal.h"
#include "gui/forms/editor/UEdificioHuecos.h"
#include "gui/forms/editor/UEdificioLocalidad.h"
#include "gui/forms/library/UMuros.h"
#include "gui/forms/main/UFunBas.h"
#include "gui/forms/reports/UImpresor.h"
#include "gui/forms/results/UResultadosT.h"
#include "gui/forms/systems/UEquipos.h"

namespace {

using Textos = std::vector<std::string>;

class PrimeraHoraTest : public RecorridoPrueba {};

TEST_F(PrimeraHoraTest, ANewHouseFromTheEnvelopeToThePrintedCertificate) {
  ScopedDecimalSeparator coma(',');
  TForm1* form = ArrancaYEntra();
  Application->CreateForm(&FunBas);  // the program makes it right after the main window
  form->ApplyFormaTrabajo();
  TestDriver::Click(form->SBNuevo);
  EXPECT_EQ(Mensajes(), "") << "a new project on a fresh start asks nothing";
  Captura(form, "Form1-TituloAutor");

  // ---- the building editor: a house in Madrid, its envelope, a wall from the library ----------
  std::string nombreMuro;
  En<TDefEdificio>(
      "editor",
      [&](TDefEdificio& f) {
        Captura(&f, "DefEdificio-Global");
        TestDriver::ClickTab(f.PageControl1, f.TSLocalidad);
        TPaginaLocalidad& l = *f.Localidad();
        TestDriver::Pick(l.CBProvincia, l.CBProvincia->Items().IndexOf("MADRID"));
        EXPECT_EQ(l.CBCiudad->Text(), "Madrid");
        EXPECT_EQ(l.EZT->Text(), "D3");
        Captura(&f, "DefEdificio-CiudadEntorno");

        TestDriver::ClickTab(f.PageControl1, f.TSMuros);
        auto* muros = dynamic_cast<TPaginaEnvolvente*>(f.PaginaActiva());
        ASSERT_NE(muros, nullptr);
        Escribe(muros->Edit("AMUROS1"), "40", muros->Edit("AMURON1"));
        Escribe(muros->Edit("AMURON1"), "35", muros->Edit("AMUROE1"));
        Escribe(muros->Edit("AMUROE1"), "20", muros->Edit("AMUROO1"));
        // "..." of the first exterior wall: a solution of the catalogue.
        driver.AnswerModal<TFMuros>(
            [&](TFMuros& m) {
              TestDriver::ClickGridRow(m.DBGridBaseDatosCerra, 2);
              nombreMuro = m.TableCerraBaseDatos->FieldByName("Nombre")->AsString();
              Captura(&m, "FMuros-PrimeraHora");
              TestDriver::Click(m.BitBtnBaseDatos);
            },
            mrCancel);
        TestDriver::Click(muros->Boton("SBMuroExt1"));
        Captura(&f, "DefEdificio-Muros");

        TestDriver::ClickTab(f.PageControl1, f.TSCubiertas);
        auto* cubiertas = dynamic_cast<TPaginaEnvolvente*>(f.PaginaActiva());
        ASSERT_NE(cubiertas, nullptr);
        Escribe(cubiertas->Edit("ACUBIERTAH1"), "90", cubiertas->Edit("ACUBIERTAN1"));
        Captura(&f, "DefEdificio-Cubiertas");

        TestDriver::ClickTab(f.PageControl1, f.TSSuelos);
        auto* suelos = dynamic_cast<TPaginaEnvolvente*>(f.PaginaActiva());
        ASSERT_NE(suelos, nullptr);
        Escribe(suelos->Edit("ASUELOTE1"), "90", suelos->Edit("USUELOTE1"));
        Captura(&f, "DefEdificio-Suelos");

        TestDriver::ClickTab(f.PageControl1, f.TSHuecos);
        auto* huecos = dynamic_cast<TPaginaHuecos*>(f.PaginaActiva());
        ASSERT_NE(huecos, nullptr);
        TestDriver::Click(huecos->BVentanasMas);
        Escribe(huecos->ENHueco[0], "4", huecos->ENombreGrupo);  // four to the north
        Escribe(huecos->ENHueco[1], "6", huecos->ENombreGrupo);
        Escribe(huecos->EAncho, "1,20", huecos->ENombreGrupo);
        Captura(&f, "DefEdificio-Huecos");
        TestDriver::ClickTab(f.PageControl1, f.TSTituloAutor);
      },
      [&] { TestDriver::ClickTab(form->PageControl1, form->TSGlobales); });
  EXPECT_EQ(Mensajes(), "");
  Edificio* casa = Activo();
  EXPECT_EQ(casa->GetLocalizacion().ZonaClimatica, "D3");
  EXPECT_EQ(casa->GetRecinto(0)->AMUROS1, 40.0f);
  EXPECT_EQ(casa->GetRecinto(0)->ACUBIERTAH1, 90.0f);
  EXPECT_EQ(casa->GetComposicion(TFunBas::GetIndiceCerramiento("MuroExt1"))->Nombre, nombreMuro);
  EXPECT_FALSE(nombreMuro.empty());

  // ---- "Equipos": hot water and heating, then the results ------------------------------------
  En<TTEquipos>(
      "Equipos",
      [&](TTEquipos& f) {
        TestDriver::ClickItem(f.Control<TRadioGroup>("RGACSComb"), 0);
        TestDriver::Click(f.BBNuevoServicioEquipo);
        TestDriver::ClickNode(f.LVSistemas, f.LVSistemas->Items()[0]);
        TestDriver::ClickItem(f.RGTipoServicio, 2);
        Captura(&f, "TEquipos-Calefaccion");
        Escribe(f.Control<TEdit>("EAcondSistemaCalef"), "90", f.NombreSistema);
        TestDriver::Click(f.BBNuevoServicioEquipo);
        Captura(&f, "TEquipos-Equipos");
        EXPECT_EQ(casa->GetNumSistemasResidenciales(), 2);
        // "Resultados": the whole calculation, then one study tab of "Análisis".
        driver.AnswerModal<TResultadosT>([&](TResultadosT& r) {
          Captura(&r, "ResultadosT-Resultados");
          // Each letter, with its figure, is shown whole inside its coloured panel.
          for (const TResultadosT::Escala& e : r.Escalas) {
            if (!e.Panel->Visible()) continue;
            EXPECT_LE(e.Letra->Left() + e.Letra->Width(), e.Panel->Width()) << e.Letra->Caption();
            for (const TLabel* l : e.Limites) {
              if (l->Visible()) {
                EXPECT_EQ(LimiteCortado(*l), "");
              }
            }
          }
          TestDriver::ClickTab(r.PageControl1, r.TSAnalisis);
          Captura(&r, "ResultadosT-Analisis");
          TestDriver::ClickTab(r.PageControl2, r.TabSheet20);
          Captura(&r, "ResultadosT-Analisis-Sistemas");
          TestDriver::ClickTab(r.PageControl1, r.TSTemp);
          Captura(&r, "ResultadosT-Temp");
          TestDriver::ClickTab(r.PageControl1, r.TSTituloAutor);
        });
        TestDriver::ClickTab(f.PageControl1, f.TSResultados);
      },
      [&] { TestDriver::ClickTab(form->PageControl1, form->TSEquipos); });
  EXPECT_EQ(driver.ModalForms(), (Textos{"DefEdificio", "FMuros", "TEquipos", "ResultadosT"}));
  EXPECT_EQ(Mensajes(), "");
  const BaseCalculo base = casa->GetCalculo()->GetBaseCalculo();
  EXPECT_GT(base.EmisionesTotales, 0.0f);
  EXPECT_FALSE(base.LetraEmisionesTotales.empty());

  // ---- an improved building and its savings --------------------------------------------------
  TestDriver::Click(form->SBDuplicar);
  ASSERT_NE(form->GestorEdif->m_nuevo, nullptr);
  En<TResultadosT>(
      "Ahorros",
      [&](TResultadosT& r) {
        EXPECT_EQ(r.PageControl1->ActivePage(), r.TSComparacion);
        Captura(&r, "ResultadosT-Ahorros");
        TestDriver::ClickTab(r.PageControl1, r.TSTituloAutor);
      },
      [&] { TestDriver::ClickTab(form->PageControl1, form->TSComparacion); });
  EXPECT_EQ(Mensajes(), "");

  // ---- save, a new project, and the saved one opened again -----------------------------------
  const std::string ruta = (carpeta_ / "proyectos" / "primera").string();
  const TDate fecha{2026, 12, 12};
  const std::string baseAntes = EscribeProyecto(*form->GestorEdif->m_viejo, fecha);
  const std::string mejoradoAntes = EscribeProyecto(*form->GestorEdif->m_nuevo, fecha);
  driver.AnswerFile(ruta);
  TestDriver::Click(form->SBGuardar);
  EXPECT_EQ(Mensajes(), "");
  TestDriver::Click(form->SBNuevo);
  Mensajes();
  driver.AnswerFile(ruta + ".txt");
  TestDriver::Click(form->SBAbrir);
  EXPECT_EQ(Mensajes(), "");
  ASSERT_NE(form->GestorEdif->m_nuevo, nullptr) << "the improved building comes back too";
  EXPECT_EQ(EscribeProyecto(*form->GestorEdif->m_viejo, fecha), baseAntes);
  EXPECT_EQ(EscribeProyecto(*form->GestorEdif->m_nuevo, fecha), mejoradoAntes);

  // ---- the certificate, printed from the results window's toolbar -----------------------------
  TestDriver::ClickItem(form->RGEdificio, 0);
  En<TResultadosT>(
      "Resultados",
      [&](TResultadosT& r) {
        driver.AnswerModal<TFormImpresor>([&](TFormImpresor& d) {
          Captura(&d, "Impresor");
          TestDriver::Click(d.BB_Imprimir);
          EXPECT_EQ(d.Caption(), "Documento escrito");
          TestDriver::Click(d.BitBtn1);
        });
        TestDriver::Click(r.SBImpresor);
        if (r.Visible()) TestDriver::ClickTab(r.PageControl1, r.TSTituloAutor);
      },
      [&] { TestDriver::ClickTab(form->PageControl1, form->TSResultados); });
  EXPECT_EQ(Mensajes(), "");
  ASSERT_EQ(documentos.size(), 1u);
  EXPECT_TRUE(std::filesystem::exists(documentos[0]));
}

}  // namespace

namespace {

// The tabs of a window's tab row whose middle is covered by another control: a mouse click there
// reaches that control, not the tab.
Textos PestanasTapadas(TForm& ventana, TPageControl* paginas) {
  Textos tapadas;
  QWidget* w = ventana.Widget();
  auto* barra = paginas->Widget()->findChild<QTabBar*>();
  if (barra == nullptr) return {"(no tab bar)"};
  for (int i = 0; i < barra->count(); ++i) {
    if (!barra->isTabVisible(i)) continue;
    const QPoint centro = barra->mapTo(w, barra->tabRect(i).center());
    QWidget* aqui = w->childAt(centro);
    if (aqui != barra && !barra->isAncestorOf(aqui)) tapadas.push_back(barra->tabText(i).toStdString());
  }
  return tapadas;
}

// With an improved building every window has its longest tab row ("Ahorros" shows); each of its
// tabs can be clicked.
TEST_F(PrimeraHoraTest, EveryTabOfThePageWindowsCanBeClickedWithAnImprovedBuilding) {
  TForm1* form = ArrancaYEntra();
  Application->CreateForm(&FunBas);
  form->ApplyFormaTrabajo();
  AnadeServicio(Activo(), "Si", "No");
  TestDriver::Click(form->SBDuplicar);
  ASSERT_NE(form->GestorEdif->m_nuevo, nullptr);
  Textos vistas;
  En<TDefEdificio>(
      "editor",
      [&](TDefEdificio& f) {
        EXPECT_TRUE(f.TSComparacion->TabVisible());
        EXPECT_EQ(PestanasTapadas(f, f.PageControl1), Textos{}) << "editor";
        Captura(&f, "DefEdificio-Global-Mejorado");
        TestDriver::ClickTab(f.PageControl1, f.TSTituloAutor);
      },
      [&] { TestDriver::ClickTab(form->PageControl1, form->TSGlobales); });
  En<TResultadosT>(
      "Resultados",
      [&](TResultadosT& r) {
        EXPECT_EQ(PestanasTapadas(r, r.PageControl1), Textos{}) << "results";
        TestDriver::ClickTab(r.PageControl1, r.TSTituloAutor);
      },
      [&] { TestDriver::ClickTab(form->PageControl1, form->TSComparacion); });
  En<TTEquipos>(
      "Equipos",
      [&](TTEquipos& f) {
        EXPECT_EQ(PestanasTapadas(f, f.PageControl1), Textos{}) << "Equipos";
        TestDriver::ClickTab(f.PageControl1, f.TSTituloAutor);
      },
      [&] { TestDriver::ClickTab(form->PageControl1, form->TSEquipos); });
}

// A value typed last on an envelope page, the focus still in its edit, and then "Nuevo proyecto" or
// "Abrir proyecto" on the editor's toolbar: the save question comes and the save holds the value.
TEST_F(PrimeraHoraTest, AValueTypedLastInTheEditorIsSavedWhenTheProjectIsLeft) {
  ScopedDecimalSeparator coma(',');
  TForm1* form = ArrancaYEntra();
  Application->CreateForm(&FunBas);
  form->ApplyFormaTrabajo();
  AnadeServicio(Activo(), "Si", "No");
  const std::string carpeta = (carpeta_ / "proyectos").string();
  driver.AnswerFile(carpeta + "/antes");
  TestDriver::Click(form->SBGuardar);
  for (const bool abrir : {false, true}) {
    SCOPED_TRACE(abrir ? "Abrir" : "Nuevo");
    const std::string ruta = carpeta + (abrir ? "/abrir" : "/nuevo");
    Mensajes();
    En<TDefEdificio>(
        "editor",
        [&](TDefEdificio& f) {
          TestDriver::ClickTab(f.PageControl1, f.TSMuros);
          auto* muros = dynamic_cast<TPaginaEnvolvente*>(f.PaginaActiva());
          ASSERT_NE(muros, nullptr);
          TestDriver::Type(muros->Edit("AMUROS1"), abrir ? "66" : "77");
          driver.AnswerMessages({IDOK});
          driver.AnswerFile(ruta);  // the save
          if (abrir) driver.AnswerFile(carpeta + "/antes.txt");
          TestDriver::Click(abrir ? f.SBAbrir : f.SBNuevo);
        },
        [&] { TestDriver::ClickTab(form->PageControl1, form->TSGlobales); });
    EXPECT_EQ(driver.MessageTexts(), Textos{"¿Quiere guardar el proyecto?"});
    ASSERT_TRUE(std::filesystem::exists(ruta + ".txt"));
    Mensajes();
    driver.AnswerFile(ruta + ".txt");
    TestDriver::Click(form->SBAbrir);
    EXPECT_EQ(Activo()->GetRecinto(0)->AMUROS1, abrir ? 66.0f : 77.0f);
  }
}

}  // namespace
