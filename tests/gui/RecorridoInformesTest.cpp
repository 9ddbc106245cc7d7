// A certifier's walk from a new project to every report the program writes, with the program's own
// windows as they are reached from the main window's tabs, in the work mode with both HE1 methods:
// a new house with its envelope, a window group and a skylight group and its services; the results;
// the HE1 window (the check, its forms and chart) and both HE1 reports from its print button; the
// certificate; the improvement study and its report in two result kinds; the comparison with an
// improved building. Every window page and every document is saved under $TALVO_CAPTURAS, named
// after its window and page; a document's texts must hold no impossible number.
#include <QTabBar>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "RecorridoPrueba.h"
#include "core/engine/calculo.h"
#include "core/model/Huecos.h"
#include "core/model/Recinto.h"
#include "gui/forms/editor/UEdificio.h"
#include "gui/forms/editor/UEdificioEnvolvente.h"
#include "gui/forms/editor/UEdificioHuecos.h"
#include "gui/forms/editor/UEdificioLocalidad.h"
#include "gui/forms/he1/UHE1.h"
#include "gui/forms/library/UMuros.h"
#include "gui/forms/main/UFunBas.h"
#include "gui/forms/reports/UImpresor.h"
#include "gui/forms/results/UResultadosT.h"
#include "gui/forms/systems/UEquipos.h"

namespace {

using Textos = std::vector<std::string>;

class RecorridoInformesTest : public RecorridoPrueba {
 protected:
  // Clicks a print button of the dialog: one more document, written and opened, saved as
  // `nombre`.docx under $TALVO_CAPTURAS; its texts hold no impossible number and no number with a
  // point for decimals (`rotulosConPunto`: the improvement report's fixed case labels, such as
  // "2.5 W/m2K", are written with one). Returns the texts.
  Textos Imprime(TFormImpresor& d, TBitBtn* boton, const std::string& nombre, bool rotulosConPunto = false) {
    const size_t antes = documentos.size();
    d.SetCaption("Impresor");
    TestDriver::Click(boton);
    EXPECT_EQ(Mensajes(), "") << nombre;
    EXPECT_EQ(documentos.size(), antes + 1) << nombre;
    EXPECT_EQ(d.Caption(), "Documento escrito") << nombre;
    if (documentos.size() != antes + 1) return {};
    std::filesystem::copy_file(documentos.back(), Capturas() + "/" + nombre + ".docx",
                               std::filesystem::copy_options::overwrite_existing);
    const Textos t = d.Documento()->Textos();
    static const std::regex imposible(R"((^|[^A-Za-z])(nan|NAN|inf|INF|Inf|NaN)([^A-Za-z]|$))");
    static const std::regex punto(R"(\d\.\d)");
    for (const std::string& linea : t) {
      EXPECT_FALSE(std::regex_search(linea, imposible)) << nombre << ": " << linea;
      // Texts with a point of their own: the program's version, the catalogue materials' names
      // ("[0.04 W/[mK]]") and the ground-floor case sentence.
      const bool propio = linea.find("Versión") != std::string::npos ||
                          linea.find("W/[mK]") != std::string::npos ||
                          linea.find("menor o igual a 0.5 m") != std::string::npos;
      if (!rotulosConPunto && !propio) {
        EXPECT_FALSE(std::regex_search(linea, punto)) << nombre << ": " << linea;
      }
    }
    return t;
  }

  static std::string Lee(const std::string& ruta) {
    std::ifstream f(ruta, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
  }
};

bool Contiene(const Textos& t, const std::string& texto) {
  for (const std::string& linea : t)
    if (linea.find(texto) != std::string::npos) return true;
  return false;
}

TEST_F(RecorridoInformesTest, FromANewHouseToEveryReport) {
  ScopedDecimalSeparator coma(',');
  TForm1* form = ArrancaYEntra();
  Application->CreateForm(&FunBas);
  form->RGHE1->SetItemIndex(3);  // "Con HE1 Fichas+Lider": both HE1 methods
  form->ApplyFormaTrabajo();
  ASSERT_TRUE(form->TSHE1->TabVisible());
  TestDriver::Click(form->SBNuevo);
  EXPECT_EQ(Mensajes(), "");
  TestDriver::Type(form->EEdifTitulo, "Casa del recorrido");
  TestDriver::ClickTab(form->PageControlTitulo, form->PageControlTitulo->Pages(1));
  TestDriver::Type(form->EPromotorNombre, "Promociones del Sur");

  // ---- the building editor: a house in Madrid, its envelope from the library, two groups -----
  En<TDefEdificio>(
      "editor",
      [&](TDefEdificio& f) {
        TestDriver::ClickTab(f.PageControl1, f.TSLocalidad);
        TPaginaLocalidad& l = *f.Localidad();
        TestDriver::Pick(l.CBProvincia, l.CBProvincia->Items().IndexOf("MADRID"));
        // A catalogue solution for the slot behind `boton`.
        auto deLaBiblioteca = [&](TPaginaEnvolvente* p, const char* boton) {
          driver.AnswerModal<TFMuros>(
              [&](TFMuros& m) {
                TestDriver::ClickGridRow(m.DBGridBaseDatosCerra, 1);
                TestDriver::Click(m.BitBtnBaseDatos);
              },
              mrCancel);
          TestDriver::Click(p->Boton(boton));
        };
        TestDriver::ClickTab(f.PageControl1, f.TSMuros);
        auto* muros = dynamic_cast<TPaginaEnvolvente*>(f.PaginaActiva());
        ASSERT_NE(muros, nullptr);
        Escribe(muros->Edit("AMUROS1"), "40", muros->Edit("AMURON1"));
        Escribe(muros->Edit("AMURON1"), "35", muros->Edit("AMUROE1"));
        Escribe(muros->Edit("AMUROE1"), "20", muros->Edit("AMUROO1"));
        Escribe(muros->Edit("AMUROO1"), "20", muros->Edit("AMUROS1"));
        deLaBiblioteca(muros, "SBMuroExt1");
        TestDriver::ClickTab(f.PageControl1, f.TSCubiertas);
        auto* cubiertas = dynamic_cast<TPaginaEnvolvente*>(f.PaginaActiva());
        ASSERT_NE(cubiertas, nullptr);
        Escribe(cubiertas->Edit("ACUBIERTAH1"), "90", cubiertas->Edit("ACUBIERTAN1"));
        deLaBiblioteca(cubiertas, "SBTechoHzExt1");
        TestDriver::ClickTab(f.PageControl1, f.TSSuelos);
        auto* suelos = dynamic_cast<TPaginaEnvolvente*>(f.PaginaActiva());
        ASSERT_NE(suelos, nullptr);
        Escribe(suelos->Edit("ASUELOTE1"), "90", suelos->Edit("USUELOTE1"));
        deLaBiblioteca(suelos, "SBSueloTerr1");

        TestDriver::ClickTab(f.PageControl1, f.TSHuecos);
        auto* huecos = dynamic_cast<TPaginaHuecos*>(f.PaginaActiva());
        ASSERT_NE(huecos, nullptr);
        // The new project's first group: windows, 4 N, 6 S, with an overhang.
        Escribe(huecos->ENHueco[0], "4", huecos->ENombreGrupo);
        Escribe(huecos->ENHueco[3], "6", huecos->ENombreGrupo);
        Escribe(huecos->EAncho, "1,20", huecos->ENombreGrupo);
        Escribe(huecos->EOD, "0,60", huecos->ENombreGrupo);
        Captura(&f, "DefEdificio-Huecos-Ventanas");
        TestDriver::Click(huecos->BVentanasMas);  // skylights: 2 horizontal
        TestDriver::ClickItem(huecos->RGTipoHueco, 2);
        Escribe(huecos->ENHueco[6], "2", huecos->ENombreGrupo);
        Captura(&f, "DefEdificio-Huecos-Lucernarios");
        TestDriver::ClickTab(f.PageControl1, f.TSTituloAutor);
      },
      [&] { TestDriver::ClickTab(form->PageControl1, form->TSGlobales); });
  EXPECT_EQ(Mensajes(), "");
  Edificio* casa = Activo();
  ASSERT_EQ(casa->GetNumHuecos(), 2);
  EXPECT_EQ(casa->GetHuecos(1)->TipoHueco, 2);
  EXPECT_EQ(casa->GetHuecos(1)->GetColumna(7)->GetNumHuecos(), 2);

  // ---- "Equipos": hot water and heating ------------------------------------------------------
  En<TTEquipos>(
      "Equipos",
      [&](TTEquipos& f) {
        TestDriver::ClickItem(f.Control<TRadioGroup>("RGACSComb"), 0);
        TestDriver::Click(f.BBNuevoServicioEquipo);
        TestDriver::ClickNode(f.LVSistemas, f.LVSistemas->Items()[0]);
        TestDriver::ClickItem(f.RGTipoServicio, 2);
        Escribe(f.Control<TEdit>("EAcondSistemaCalef"), "90", f.NombreSistema);
        TestDriver::Click(f.BBNuevoServicioEquipo);
        TestDriver::ClickTab(f.PageControl1, f.TSTituloAutor);
      },
      [&] { TestDriver::ClickTab(form->PageControl1, form->TSEquipos); });
  EXPECT_EQ(Mensajes(), "");
  ASSERT_EQ(casa->GetNumSistemasResidenciales(), 2);

  // The project as saved before anything is printed.
  const std::string carpetaProyectos = (carpeta_ / "proyectos").string();
  driver.AnswerFile(carpetaProyectos + "/antes");
  TestDriver::Click(form->SBGuardar);
  EXPECT_EQ(Mensajes(), "");
  const std::string guardadoAntes = Lee(carpetaProyectos + "/antes.txt");
  ASSERT_FALSE(guardadoAntes.empty());

  Textos certificado;
  // ---- "Resultados", then the HE1 reports refused while the HE1 window is closed -------------
  En<TResultadosT>(
      "Resultados",
      [&](TResultadosT& r) {
        Captura(&r, "ResultadosT-Resultados-HE1");
        driver.AnswerModal<TFormImpresor>([&](TFormImpresor& d) {
          EXPECT_TRUE(d.BBHE1Simpli->Visible());
          EXPECT_TRUE(d.BBHE1Gene->Visible());
          for (TBitBtn* b : {d.BBHE1Simpli, d.BBHE1Gene}) {
            TestDriver::Click(b);
            EXPECT_EQ(driver.MessageTexts(),
                      Textos{"Abra la ventana HE1 y compruebe en ella el edificio activo antes de "
                             "imprimir su informe HE1."});
            driver.ClearMessages();
          }
          certificado = Imprime(d, d.BB_Imprimir, "certificado");
          TestDriver::Click(d.BitBtn1);
        });
        TestDriver::Click(r.SBImpresor);
        TestDriver::ClickTab(r.PageControl1, r.TSTituloAutor);
      },
      [&] { TestDriver::ClickTab(form->PageControl1, form->TSResultados); });
  EXPECT_EQ(Mensajes(), "");

  // ---- the HE1 window: the check, its forms and chart; both reports from its print button ------
  Textos simplificado, general;
  std::string veredictoSimplificado, veredictoGeneral;
  En<THE1>(
      "HE1",
      [&](THE1& f) {
        EXPECT_EQ(f.Evaluado, casa);
        EXPECT_NE(f.LabelG->Caption(), "NO SE PUEDE COMPROBAR");
        veredictoSimplificado = f.LabelG->Caption();
        veredictoGeneral = f.LabelGG->Caption();
        EXPECT_FALSE(f.LabelG->Caption().empty());
        TestDriver::ClickTab(f.PageControl4, f.TSimplificado);
        const struct {
          TTabSheet* Hoja;
          const char* Nombre;
        } simpli[] = {{f.TCumlimientoS, "HE1-Cumplimiento"},
                      {f.TOpacosS, "HE1-Fichas-Opacos"},
                      {f.THuecosHE1S, "HE1-Fichas-Huecos"},
                      {f.TDemandaHE1S, "HE1-Fichas-Demanda"},
                      {f.TCondensacionesS, "HE1-Fichas-Condensaciones"}};
        for (const auto& h : simpli) {
          TestDriver::ClickTab(f.PageControl6, h.Hoja);
          Captura(&f, h.Nombre);
        }
        TestDriver::ClickTab(f.PageControl4, f.TGeneral);
        const struct {
          TTabSheet* Hoja;
          const char* Nombre;
        } gene[] = {{f.TCumlimientoG, "HE1-General"},
                    {f.TMaximosG, "HE1-General-Maximos"},
                    {f.TCondensacionesG, "HE1-General-Condensaciones"}};
        for (const auto& h : gene) {
          TestDriver::ClickTab(f.PageControl5, h.Hoja);
          Captura(&f, h.Nombre);
        }
        EXPECT_EQ(f.ChartHE1->Series(0)->Count(), 2);
        EXPECT_EQ(f.ChartHE1->Series(1)->Count(), 2);
        EXPECT_EQ(Mensajes(), "");

        driver.AnswerModal<TFormImpresor>([&](TFormImpresor& d) {
          Captura(&d, "Impresor-HE1");
          simplificado = Imprime(d, d.BBHE1Simpli, "informe-he1-simplificado");
          // The certificate from the HE1 window, after the reference building's run, is the one
          // printed from the results.
          EXPECT_EQ(Imprime(d, d.BB_Imprimir, "certificado-desde-HE1"), certificado);
          general = Imprime(d, d.BBHE1Gene, "informe-he1-general");
          TestDriver::Click(d.BitBtn1);
        });
        TestDriver::Click(f.SBImpresor);
        EXPECT_EQ(f.Evaluado, casa) << "the check runs again when the window is back";
        EXPECT_EQ(Activo(), casa);
        TestDriver::ClickTab(f.PageControl1, f.TSTituloAutor);
      },
      [&] { TestDriver::ClickTab(form->PageControl1, form->TSHE1); });
  EXPECT_EQ(Mensajes(), "");
  ASSERT_FALSE(simplificado.empty());
  ASSERT_FALSE(general.empty());
  EXPECT_EQ(simplificado.front(), "CUMPLIMIENTO DEL CTE-HE1 (Mediante método simplificado, Fichas)");
  EXPECT_EQ(general.front(), "CUMPLIMIENTO DEL CTE-HE1 (Mediante método general)");
  // Each report ends with the verdict its tab of the window shows.
  EXPECT_EQ(simplificado.back(), "              " + veredictoSimplificado);
  EXPECT_EQ(general.back(), veredictoGeneral == "CUMPLE" ? "Cumple" : "No Cumple");
  for (const Textos* t : {&simplificado, &general}) {
    SCOPED_TRACE(t->front());
    EXPECT_TRUE(Contiene(*t, "Promociones del Sur"));
    EXPECT_TRUE(Contiene(*t, "Datos de huecos grupo: 2"));
    EXPECT_TRUE(Contiene(*t, "  Lucernario"));
  }

  // ---- the improvement study and its report in two result kinds ------------------------------
  En<TResultadosT>(
      "Analisis",
      [&](TResultadosT& r) {
        EXPECT_EQ(r.PageControl1->ActivePage(), r.TSAnalisis);
        TestDriver::Click(r.BBAnalisisTotal);
        Captura(&r, "ResultadosT-Analisis-MejorasDemanda");
        driver.AnswerModal<TFormImpresor>([&](TFormImpresor& d) {
          ASSERT_TRUE(d.BitBtn3->Visible());
          TestDriver::ClickItem(d.RGTipoDatosMejoraDemanda, 8);
          const Textos c = Imprime(d, d.BitBtn3, "informe-mejoras-Calificacion", true);
          TestDriver::ClickItem(d.RGTipoDatosMejoraDemanda, 1);
          const Textos a = Imprime(d, d.BitBtn3, "informe-mejoras-AhorrosDemanda", true);
          EXPECT_NE(c, a);
          TestDriver::Click(d.BitBtn1);
        });
        TestDriver::Click(r.SBImpresor);
        TestDriver::ClickTab(r.PageControl1, r.TSTituloAutor);
      },
      [&] { TestDriver::ClickTab(form->PageControl1, form->TSAnalisis); });
  EXPECT_EQ(Mensajes(), "");

  // Printing changed nothing that is saved.
  driver.AnswerFile(carpetaProyectos + "/despues");
  TestDriver::Click(form->SBGuardar);
  EXPECT_EQ(Mensajes(), "");
  EXPECT_EQ(Lee(carpetaProyectos + "/despues.txt"), guardadoAntes);

  // ---- an improved building and the comparison report ----------------------------------------
  TestDriver::Click(form->SBDuplicar);
  ASSERT_NE(form->GestorEdif->m_nuevo, nullptr);
  En<TResultadosT>(
      "Ahorros",
      [&](TResultadosT& r) {
        EXPECT_EQ(r.PageControl1->ActivePage(), r.TSComparacion);
        Captura(&r, "ResultadosT-Ahorros-HE1");
        driver.AnswerModal<TFormImpresor>([&](TFormImpresor& d) {
          Imprime(d, d.BB_Imprimir, "informe-comparacion");
          TestDriver::Click(d.BitBtn1);
        });
        TestDriver::Click(r.SBImpresor);
        TestDriver::ClickTab(r.PageControl1, r.TSTituloAutor);
      },
      [&] { TestDriver::ClickTab(form->PageControl1, form->TSComparacion); });
  EXPECT_EQ(Mensajes(), "");
  EXPECT_EQ(documentos.size(), 7u);

  // ---- the HE1 reports of the improved building, then of the base chosen in the HE1 window -----
  En<THE1>(
      "HE1 mejorado",
      [&](THE1& f) {
        EXPECT_EQ(f.Evaluado, form->GestorEdif->m_nuevo);
        for (const int edificio : {1, 0}) {
          if (edificio == 0) TestDriver::ClickItem(f.RGEdificio, 0);
          EXPECT_EQ(f.Evaluado, Activo());
          driver.AnswerModal<TFormImpresor>([&](TFormImpresor& d) {
            const std::string cual = edificio == 1 ? "-mejorado" : "-base";
            const Textos s = Imprime(d, d.BBHE1Simpli, "informe-he1-simplificado" + cual);
            const Textos g = Imprime(d, d.BBHE1Gene, "informe-he1-general" + cual);
            if (edificio == 0) {
              simplificado = s;
              general = g;
            }
            TestDriver::Click(d.BitBtn1);
          });
          TestDriver::Click(f.SBImpresor);
        }
        TestDriver::ClickTab(f.PageControl1, f.TSTituloAutor);
      },
      [&] { TestDriver::ClickTab(form->PageControl1, form->TSHE1); });
  EXPECT_EQ(Mensajes(), "");
  EXPECT_EQ(documentos.size(), 11u);

  // ---- saved with both buildings, opened again: the base's HE1 reports say the same -----------
  driver.AnswerFile(carpetaProyectos + "/con-mejorado");
  TestDriver::Click(form->SBGuardar);
  TestDriver::Click(form->SBNuevo);
  driver.AnswerFile(carpetaProyectos + "/con-mejorado.txt");
  TestDriver::Click(form->SBAbrir);
  EXPECT_EQ(Mensajes(), "");
  ASSERT_NE(form->GestorEdif->m_nuevo, nullptr);
  TestDriver::ClickItem(form->RGEdificio, 0);
  En<THE1>(
      "HE1 abierto",
      [&](THE1& f) {
        EXPECT_EQ(f.Evaluado, form->GestorEdif->m_viejo);
        driver.AnswerModal<TFormImpresor>([&](TFormImpresor& d) {
          EXPECT_EQ(Imprime(d, d.BBHE1Simpli, "informe-he1-simplificado-abierto"), simplificado);
          EXPECT_EQ(Imprime(d, d.BBHE1Gene, "informe-he1-general-abierto"), general);
          TestDriver::Click(d.BitBtn1);
        });
        TestDriver::Click(f.SBImpresor);
        // Checked again without the integrated bridges: the report follows the new check.
        TestDriver::ClickTab(f.PageControl4, f.TSimplificado);
        TestDriver::ClickItem(f.RGPuentesTermicosIntegrados, 0);
        EXPECT_EQ(f.Evaluado, Activo());
        Captura(&f, "HE1-Cumplimiento-SinPuentesIntegrados");
        driver.AnswerModal<TFormImpresor>([&](TFormImpresor& d) {
          const Textos t = Imprime(d, d.BBHE1Simpli, "informe-he1-simplificado-sin-puentes-integrados");
          EXPECT_NE(t, simplificado);
          ASSERT_FALSE(t.empty());
          EXPECT_EQ(t.back(), "              " + f.LabelG->Caption());
          TestDriver::Click(d.BitBtn1);
        });
        TestDriver::Click(f.SBImpresor);
        TestDriver::ClickTab(f.PageControl1, f.TSTituloAutor);
      },
      [&] { TestDriver::ClickTab(form->PageControl1, form->TSHE1); });
  EXPECT_EQ(Mensajes(), "");
}

}  // namespace
