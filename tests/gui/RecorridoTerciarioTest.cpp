// A certifier's walk through a small tertiary building with the program's own windows, reached
// from the main window's tabs: a new office of three zones in Madrid, its envelope per zone, a
// window group with each opening in its zone, the "Sistemas" window, hot water, heating and
// cooling on "Equipos", the results rated against the reference building, a save and a reopen
// that give the same project, and the certificate printed. Each step is saved under
// $TALVO_CAPTURAS, named after its window and page.
#include <QFontMetrics>
#include <QWidget>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "LimiteEntero.h"
#include "RecorridoPrueba.h"
#include "core/engine/calculo.h"
#include "core/model/Huecos.h"
#include "core/model/Recinto.h"
#include "core/model/SistemaResidencial.h"
#include "core/project/EscritorProyecto.h"
#include "gui/forms/editor/UEdificio.h"
#include "gui/forms/editor/UEdificioEnvolvente.h"
#include "gui/forms/editor/UEdificioGlobal.h"
#include "gui/forms/editor/UEdificioHuecos.h"
#include "gui/forms/editor/UEdificioLocalidad.h"
#include "gui/forms/editor/UEdificioRecintos.h"
#include "gui/forms/main/UFunBas.h"
#include "gui/forms/reports/UImpresor.h"
#include "gui/forms/results/UResultadosT.h"
#include "gui/forms/systems/UEquipos.h"
#include "gui/forms/tertiary/USistemas.h"

namespace {

using Textos = std::vector<std::string>;

class RecorridoTerciarioTest : public RecorridoPrueba {
 protected:
  // A cell of the zone list typed, then its column left.
  static void Celda(TListaRecintos& r, TListView* columna, int fila, const std::string& texto) {
    TestDriver::ClickRow(columna, fila);
    TestDriver::EditCell(columna, fila, texto);
    TestDriver::Focus(r.CBUsoIntensidad);
  }

  // "Equipos" as the hot-water gate opens it: a gas boiler for hot water, a ducted heat pump for the
  // whole floor area, then "Resultados".
  void EnEquipos(TTEquipos& f) {
    Captura(&f, "Terciario-TEquipos");
    TestDriver::ClickItem(f.Control<TRadioGroup>("RGACSComb"), 0);
    TestDriver::Click(f.BBNuevoServicioEquipo);
    TestDriver::ClickNode(f.LVSistemas, f.LVSistemas->Items()[0]);
    TestDriver::ClickItem(f.RGTipoServicio, 0);
    TestDriver::Click(f.Control<TRadioButton>("CBConductosCaleRefri"));
    TestDriver::ClickItem(f.Control<TRadioGroup>("RGTipoCaleRefri"), 1);
    Escribe(f.Control<TEdit>("EAcondSistemaCalefRefrig"), "260", f.NombreSistema);
    Escribe(f.Control<TEdit>("EditQTRefBC"), "30", f.NombreSistema);
    Escribe(f.Control<TEdit>("EditQSRefBC"), "24", f.NombreSistema);
    Escribe(f.Control<TEdit>("EditWeRefBC"), "10", f.NombreSistema);
    Escribe(f.Control<TEdit>("EditQCCalBC"), "32", f.NombreSistema);
    Escribe(f.Control<TEdit>("EditWeCalBC"), "10", f.NombreSistema);
    Captura(&f, "Terciario-TEquipos-CalefRefrig");
    TestDriver::Click(f.BBNuevoServicioEquipo);
    Captura(&f, "Terciario-TEquipos-Servicios");
    driver.AnswerModal<TResultadosT>([&](TResultadosT& r) { EnResultados(r); });
    TestDriver::ClickTab(f.PageControl1, f.TSResultados);
  }

  // The results of the office: its scales, the zone view, the breakdown and the hourly chart.
  void EnResultados(TResultadosT& r) {
    Captura(&r, "Terciario-ResultadosT-Resultados");
    // An office rated against its reference building: letters and limits as a real building's
    // (positive figures, not all G), the lighting scale without an arrow (no class calculated).
    std::string letras;
    for (const TResultadosT::Escala& e : r.Escalas) {
      if (!e.Panel->Visible()) continue;
      const std::string texto = e.Letra->Caption();
      letras += texto.substr(0, 1);
      EXPECT_EQ(texto.find('-'), std::string::npos) << texto;
      for (const char* malo : {"nan", "inf"}) EXPECT_EQ(texto.find(malo), std::string::npos) << texto;
      EXPECT_NE(texto.find(','), std::string::npos) << texto;
      EXPECT_LE(e.Letra->Left() + e.Letra->Width(), e.Panel->Width()) << e.Letra->Caption();
      for (const TLabel* l : e.Limites) {
        if (l->Visible()) {
          EXPECT_EQ(LimiteCortado(*l), "");
        }
      }
    }
    EXPECT_EQ(letras.size(), 6u);
    EXPECT_NE(letras, "GGGGGG");
    EXPECT_FALSE(r.FlechaEIlu->Visible());
    const BaseCalculo b = Activo()->GetCalculo()->GetBaseCalculo();
    EXPECT_GT(b.DemandaCalef[0], 0.0f) << "heating demand of an office in Madrid";
    EXPECT_LT(b.DemandaCalef[0], 200.0f);
    EXPECT_GT(b.DemandaRefrig[0], 0.0f);
    EXPECT_LT(b.DemandaRefrig[0], 200.0f);
    EXPECT_GT(b.ContribucionSolarMinima, 0.0f);
    TestDriver::Click(r.BBVerdetalle);
    Captura(&r, "Terciario-ResultadosT-Detalle");
    TestDriver::Click(r.BBOcultarDetalle);
    TestDriver::ClickItem(r.RGEdificioResultados, 1);
    TestDriver::ClickRow(r.LVRecintos, 1);
    Captura(&r, "Terciario-ResultadosT-Zona");
    TestDriver::ClickItem(r.RGEdificioResultados, 0);
    TestDriver::ClickTab(r.PageControl1, r.TSAnalisis);
    Captura(&r, "Terciario-ResultadosT-Analisis");
    TestDriver::ClickTab(r.PageControl1, r.TSTemp);
    Captura(&r, "Terciario-ResultadosT-Temp");
    TestDriver::ClickTab(r.PageControl1, r.TSTituloAutor);
  }
};

TEST_F(RecorridoTerciarioTest, ANewOfficeOfThreeZonesFromTheEnvelopeToThePrintedCertificate) {
  ScopedDecimalSeparator coma(',');
  TForm1* form = ArrancaYEntra();
  Application->CreateForm(&FunBas);
  // The certification kind is one of the main window's hidden selectors.
  form->RGTipoEdificioRT->SetItemIndex(1);
  ASSERT_EQ(form->EsTerciario, 1);
  TestDriver::Click(form->SBNuevo);
  EXPECT_EQ(Mensajes(), "");
  EXPECT_TRUE(form->TabSistemas->TabVisible());
  EXPECT_FALSE(form->TSEquipos->TabVisible());
  Captura(form, "Terciario-Form1-TituloAutor");

  // ---- the building editor: three zones, Madrid, envelope per zone, windows ------------------
  En<TDefEdificio>(
      "editor",
      [&](TDefEdificio& f) {
        TPaginaGlobal& g = *f.Global();
        ASSERT_TRUE(g.CBUsoT->Visible());
        TestDriver::Pick(g.CBUsoT, 2);
        TListaRecintos& r = *f.Recintos();
        TestDriver::Click(r.BAnadirRecinto);
        TestDriver::Click(r.BAnadirRecinto);
        ASSERT_EQ(Activo()->GetNumRecintos(), 3);
        const char* nombres[3] = {"Oficinas", "Sala de reuniones", "Vestíbulo"};
        const char* superficies[3] = {"180", "45", "35"};
        const char* volumenes[3] = {"540", "135", "105"};
        for (int z = 0; z < 3; ++z) {
          Celda(r, r.LVSuperficie, z, superficies[z]);
          Celda(r, r.LVVolumen, z, volumenes[z]);
          TestDriver::ClickRow(r.LVRecintos, z);
          TestDriver::EditCell(r.LVRecintos, z, nombres[z]);
          TestDriver::ClickRow(r.LVRecintos, (z + 1) % 3);
        }
        Captura(&f, "Terciario-DefEdificio-Global");

        TestDriver::ClickTab(f.PageControl1, f.TSLocalidad);
        TPaginaLocalidad& l = *f.Localidad();
        TestDriver::Pick(l.CBProvincia, l.CBProvincia->Items().IndexOf("MADRID"));
        EXPECT_EQ(l.EZT->Text(), "D3");
        Captura(&f, "Terciario-DefEdificio-CiudadEntorno");

        // Walls, roofs and floors zone by zone ("Datos de:" "Zonas Térmicas").
        struct Areas {
          const char* pagina;
          TTabSheet* hoja;
          std::vector<std::pair<const char*, const char*>> porZona[3];
          const char* u;
          const char* valorU;
        };
        const Areas paginas[] = {
            {"Muros",
             f.TSMuros,
             {{{"AMUROS1", "60"}, {"AMURON1", "60"}, {"AMUROE1", "30"}},
              {{"AMUROS1", "15"}, {"AMUROO1", "20"}},
              {{"AMURON1", "15"}, {"AMUROE1", "12"}}},
             "UMURO1",
             "0,55"},
            {"Cubiertas",
             f.TSCubiertas,
             {{{"ACUBIERTAH1", "180"}}, {{"ACUBIERTAH1", "45"}}, {{"ACUBIERTAH1", "35"}}},
             "UCUBIERTAH1",
             "0,40"},
            {"Suelos",
             f.TSSuelos,
             {{{"ASUELOTE1", "180"}}, {{"ASUELOTE1", "45"}}, {{"ASUELOTE1", "35"}}},
             "USUELOTE1",
             "0,50"},
        };
        for (const Areas& p : paginas) {
          TestDriver::ClickTab(f.PageControl1, p.hoja);
          auto* pagina = dynamic_cast<TPaginaEnvolvente*>(f.PaginaActiva());
          ASSERT_NE(pagina, nullptr) << p.pagina;
          ASSERT_TRUE(pagina->RGDatosDe->Visible()) << p.pagina;
          TestDriver::ClickItem(pagina->RGDatosDe, 1);
          for (int z = 0; z < 3; ++z) {
            TestDriver::ClickRow(r.LVRecintos, z);
            for (const auto& [edit, valor] : p.porZona[z])
              Escribe(pagina->Edit(edit), valor, pagina->RGDatosDe);
          }
          Captura(&f, std::string("Terciario-DefEdificio-") + p.pagina + "-Zona");
          TestDriver::ClickItem(pagina->RGDatosDe, 0);
          // The composition's U of the whole building, typed.
          Escribe(pagina->Edit(p.u), p.valorU, pagina->RGDatosDe);
          Captura(&f, std::string("Terciario-DefEdificio-") + p.pagina);
        }

        TestDriver::ClickTab(f.PageControl1, f.TSHuecos);
        auto* huecos = dynamic_cast<TPaginaHuecos*>(f.PaginaActiva());
        ASSERT_NE(huecos, nullptr);
        TestDriver::Click(huecos->BVentanasMas);
        Escribe(huecos->ENHueco[3], "6", huecos->ENombreGrupo);  // six to the south
        Escribe(huecos->ENHueco[0], "4", huecos->ENombreGrupo);  // four to the north
        Escribe(huecos->EAncho, "1,50", huecos->ENombreGrupo);
        Escribe(huecos->EAlto, "1,40", huecos->ENombreGrupo);
        // Double glazing 4-12-4 in an aluminium frame with thermal break.
        TestDriver::Pick(huecos->CBCristal, 1);
        TestDriver::Pick(huecos->CBComposicion[1], huecos->CBComposicion[1]->Items().IndexOf("4-12-4"));
        TestDriver::Pick(huecos->CBMarco,
                         huecos->CBMarco->Items().IndexOf("Metálico con rotura puente térmico 4-12mm"));
        Captura(&f, "Terciario-DefEdificio-Huecos");
        // The south openings: the top two in the meeting room, and the north ones: the top one in
        // the hall.
        TestDriver::Click(huecos->BBFila[3]);
        ASSERT_TRUE(huecos->GBObstaculos->Visible());
        TestDriver::ClickRow(r.LVRecintos, 1);
        TestDriver::ClickRow(huecos->LVVentanas, 0);
        TestDriver::ClickRow(huecos->LVVentanas, 1);
        Captura(&f, "Terciario-DefEdificio-Huecos-Zonas");
        TestDriver::Click(huecos->BBObstaculos);
        TestDriver::Click(huecos->BBFila[0]);
        TestDriver::ClickRow(r.LVRecintos, 2);
        TestDriver::ClickRow(huecos->LVVentanas, 0);
        TestDriver::Click(huecos->BBObstaculos);
        Captura(&f, "Terciario-DefEdificio-Huecos-Arbol");
        TestDriver::ClickTab(f.PageControl1, f.TSTituloAutor);
      },
      [&] { TestDriver::ClickTab(form->PageControl1, form->TSGlobales); });
  EXPECT_EQ(Mensajes(), "");
  Edificio* oficina = Activo();
  ASSERT_EQ(oficina->GetNumRecintos(), 3);
  EXPECT_EQ(oficina->GetDatosGenerales().Tipologia, "2");
  EXPECT_EQ(oficina->GetRecinto(0)->Nombre, "Oficinas");
  EXPECT_EQ(oficina->GetRecinto(1)->Superficie, 45.0f);
  EXPECT_EQ(oficina->GetRecinto(2)->Volumen, 105.0f);
  EXPECT_EQ(oficina->GetRecinto(0)->AMUROS1, 60.0f);
  EXPECT_EQ(oficina->GetRecinto(1)->AMUROO1, 20.0f);
  EXPECT_EQ(oficina->GetRecinto(2)->ACUBIERTAH1, 35.0f);
  EXPECT_EQ(oficina->GetLocalizacion().ZonaClimatica, "D3");
  const Huecos* grupo = oficina->GetHuecos(oficina->GetNumHuecos() - 1);
  EXPECT_EQ(grupo->GetColumna(3)->GetRecinto(5), oficina->GetRecinto(1));
  EXPECT_EQ(grupo->GetColumna(3)->GetRecinto(4), oficina->GetRecinto(1));
  EXPECT_EQ(grupo->GetColumna(3)->GetRecinto(3), oficina->GetRecinto(0));
  EXPECT_EQ(grupo->GetColumna(0)->GetRecinto(3), oficina->GetRecinto(2));

  // ---- "Sistemas": the summary and a system per page as a certifier composes them ------------
  En<TSistemas>(
      "Sistemas",
      [&](TSistemas& s) {
        Captura(&s, "Terciario-Sistemas-Resumen");
        EXPECT_EQ(s.LVRecintos->Items().Count(), 3);
        TestDriver::ClickTab(s.PCSistemas, s.TSConductos);
        for (int z = 0; z < 3; ++z) {
          TestDriver::ClickRow(s.LVRecintos, z);
          TestDriver::Click(s.BBIncluirUTZ);
        }
        TestDriver::Click(s.BBIncluirEquipo);
        TestDriver::Click(s.BBCrearSistemaUTA);
        Captura(&s, "Terciario-Sistemas-Conductos");
        TestDriver::ClickTab(s.PCSistemas, s.TSSacs);
        Captura(&s, "Terciario-Sistemas-SAcs");
        TestDriver::ClickTab(s.PCSistemas, s.TSSResumen);
        Captura(&s, "Terciario-Sistemas-Resumen-Conductos");
        // "Resultados" without hot water: the window first asks whether to drop what was
        // composed in it (yes), then the gate leads to "Equipos", where the services are
        // described; from there the results.
        driver.AnswerMessages({IDYES});
        driver.AnswerModal<TTEquipos>([&](TTEquipos& e) { EnEquipos(e); });
        TestDriver::ClickTab(s.PageControl1, s.TSResultados);
      },
      [&] { TestDriver::ClickTab(form->PageControl1, form->TabSistemas); });
  EXPECT_EQ(driver.ModalForms(), (Textos{"DefEdificio", "Sistemas", "TEquipos", "ResultadosT"}));
  EXPECT_EQ(Mensajes(),
            "Confirmar: Los sistemas compuestos en esta ventana no se guardan en el proyecto ni intervienen "
            "en el cálculo: al cerrarla se pierden. ¿Cerrar la ventana?\n"
            "Valor incorrecto: No puede ser dejar el edificio sin ningún sistema de ACS.\n");
  EXPECT_EQ(oficina->GetNumSistemasResidenciales(), 2);
  const BaseCalculo base = oficina->GetCalculo()->GetBaseCalculo();
  EXPECT_FALSE(base.LetraEmisionesTotales.empty());

  // ---- an improved building and its savings --------------------------------------------------
  TestDriver::Click(form->SBDuplicar);
  ASSERT_NE(form->GestorEdif->m_nuevo, nullptr);
  En<TResultadosT>(
      "Ahorros",
      [&](TResultadosT& r) {
        EXPECT_EQ(r.PageControl1->ActivePage(), r.TSComparacion);
        Captura(&r, "Terciario-ResultadosT-Ahorros");
        TestDriver::ClickTab(r.PageControl1, r.TSTituloAutor);
      },
      [&] { TestDriver::ClickTab(form->PageControl1, form->TSComparacion); });
  EXPECT_EQ(Mensajes(), "");

  // ---- save, a new project, and the saved one opened again: both buildings -------------------
  const std::string ruta = (carpeta_ / "proyectos" / "oficina").string();
  const TDate fecha{2026, 12, 12};
  const std::string antes = EscribeProyecto(*form->GestorEdif->m_viejo, fecha);
  const std::string mejoradoAntes = EscribeProyecto(*form->GestorEdif->m_nuevo, fecha);
  driver.AnswerFile(ruta);
  TestDriver::Click(form->SBGuardar);
  EXPECT_EQ(Mensajes(), "");
  TestDriver::Click(form->SBNuevo);
  Mensajes();
  driver.AnswerFile(ruta + ".txt");
  TestDriver::Click(form->SBAbrir);
  EXPECT_EQ(Mensajes(), "");
  EXPECT_EQ(form->EsTerciario, 1);
  ASSERT_NE(form->GestorEdif->m_nuevo, nullptr) << "the improved building comes back too";
  EXPECT_EQ(EscribeProyecto(*form->GestorEdif->m_viejo, fecha), antes);
  EXPECT_EQ(EscribeProyecto(*form->GestorEdif->m_nuevo, fecha), mejoradoAntes);
  EXPECT_EQ(form->GestorEdif->m_viejo->GetNumRecintos(), 3);
  TestDriver::ClickItem(form->RGEdificio, 0);  // the certificate of the building as it is

  // ---- the certificate, printed from the results window's toolbar -----------------------------
  En<TResultadosT>(
      "Resultados",
      [&](TResultadosT& r) {
        Captura(&r, "Terciario-ResultadosT-Reabierto");
        driver.AnswerModal<TFormImpresor>([&](TFormImpresor& d) {
          Captura(&d, "Terciario-Impresor");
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
  const char* carpeta = std::getenv("TALVO_CAPTURAS");
  if (carpeta != nullptr && !documentos.empty())
    std::filesystem::copy_file(documentos[0], std::string(carpeta) + "/Terciario-certificado.docx",
                               std::filesystem::copy_options::overwrite_existing);
}

}  // namespace
