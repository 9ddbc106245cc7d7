// The building shown is the building named. With an improved building, the Base/Mejorado switch
// of a page window may be used on any of its pages; then every page of that window, whichever the
// user shows next, shows the building that the caption and the switch name: what it shows is what
// the same window shows on that page when it was opened with that building already active. Walked
// with the program's own windows and calculation over a house whose improved building is the
// "_M" file the program saved beside it, and over an office of three zones whose improved building
// lost a zone and had its envelope, obstacles and zone names changed. The results page reached
// after a switch on "Ahorros" is printed too: the certificate carries the figures the page shows.
// Pictures of the pages just switched are saved under $TALVO_CAPTURAS.
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "LoQueMuestra.h"
#include "RecorridoPrueba.h"
#include "core/editor/RecintosEdificio.h"
#include "core/engine/Salidas.h"
#include "core/engine/calculo.h"
#include "core/model/Edificio.h"
#include "core/model/GestorEdifActivo.h"
#include "core/model/Huecos.h"
#include "core/model/Recinto.h"
#include "core/model/SistemaResidencial.h"
#include "core/platform/text/Cp1252.h"
#include "core/project/AbrirProyecto.h"
#include "core/project/EscritorProyecto.h"
#include "core/project/GuardarProyecto.h"
#include "gui/forms/editor/UEdificio.h"
#include "gui/forms/editor/UEdificioEnvolvente.h"
#include "gui/forms/editor/UEdificioRecintos.h"
#include "gui/forms/he1/UHE1.h"
#include "gui/forms/reports/UImpresor.h"
#include "gui/forms/results/UResultadosT.h"
#include "gui/forms/systems/UEquipos.h"
#include "gui/forms/tertiary/USistemas.h"

namespace {

using Textos = std::vector<std::string>;

// A place of a page window: its name, the page of the main window's tab row that opens the
// window there, and how the user reaches it inside the window.
template <class W>
struct Lugar {
  std::string Nombre;
  std::string Pagina;
  std::function<void(W&)> Ve;
};

class EdificioNombradoTest : public RecorridoPrueba {
 protected:
  // The main window started in the work mode with both HE1 methods (so that the HE1 window is
  // offered), with `fixture` (below tests/fixtures/proyectos) opened from its toolbar, its "_M"
  // file copied beside it when there is one.
  TForm1* Abre(const std::string& fixture, bool terciario) {
    TForm1* form = ArrancaYEntra();
    Application->CreateForm(&FunBas);
    if (terciario) form->RGTipoEdificioRT->SetItemIndex(1);
    form->RGHE1->SetItemIndex(3);  // "Con HE1 Fichas+Lider"
    form->ApplyFormaTrabajo();
    const std::filesystem::path fuente = std::filesystem::path(TALVO_SOURCE_DIR) / "tests/fixtures/proyectos";
    const std::filesystem::path copia = carpeta_ / std::filesystem::path(fixture).filename();
    std::filesystem::copy_file(fuente / fixture, copia, std::filesystem::copy_options::overwrite_existing);
    const std::filesystem::path companero = RutaCompanero((fuente / fixture).string());
    if (std::filesystem::exists(companero))
      std::filesystem::copy_file(companero, RutaCompanero(copia.string()),
                                 std::filesystem::copy_options::overwrite_existing);
    driver.AnswerFile(copia.string());
    TestDriver::Click(form->SBAbrir);
    EXPECT_EQ(form->GestorEdif->RutaProyecto, copia.string()) << fixture << " did not open:\n" << Mensajes();
    driver.ClearMessages();
    return form;
  }

  // The improved building made to differ from the base on every page: the obstacles of the
  // surroundings, the air changes, each zone's walls, roofs and floors, each window group, the
  // services' names and the zones' names.
  static void Distingue(Edificio& e) {
    ObstaculosRemotos o = e.GetObstaculosRemotos();
    o.SombraSh += 4.5f;
    o.SombraSd += 7.25f;
    e.SetObstaculosRemotos(o);
    Ventilacion v = e.GetVentilacion();
    v.RenovacionesHora += 0.35f;
    e.SetVentilacion(v);
    for (int i = 0; i < e.GetNumRecintos(); ++i) {
      Recinto& z = *e.GetRecinto(i);
      z.AMUROS1 += 6.5f;
      z.AMURON1 += 3.25f;
      z.ACUBIERTAH1 += 4.5f;
      z.ASUELOTE1 += 2.75f;
      z.Nombre += " mejorada";
    }
    for (int i = 0; i < e.GetNumHuecos(); ++i) {
      e.GetHuecos(i)->Ancho += 0.4f;
      e.GetHuecos(i)->Nombre += "M";
    }
    for (int i = 0; i < e.GetNumSistemasResidenciales(); ++i) {
      SistemaResidencial* s = e.GetSistemaResidencial(i);
      s->SetNombre(s->GetNombre() + " mejorado");
    }
  }

  // The house with its "_M" file beside it, the improved building then made to differ on every
  // page.
  TForm1* AbreVivienda() {
    proyecto_ = "Vivienda";
    TForm1* form = Abre("reales/vivienda_lineas21.txt", false);
    EXPECT_NE(form->GestorEdif->m_nuevo, nullptr) << "the _M file beside it is the improved building";
    if (form->GestorEdif->m_nuevo != nullptr) Distingue(*form->GestorEdif->m_nuevo);
    Recuerda(form);
    return form;
  }
  // The office of three zones and its improved building, made from it with "Crear edificio
  // mejorado", without its second zone and different on every page.
  TForm1* AbreOficina() {
    proyecto_ = "Oficina";
    TForm1* form = Abre("completo_terciario.txt", true);
    EXPECT_EQ(form->GestorEdif->m_nuevo, nullptr);
    EXPECT_GE(Activo()->GetNumRecintos(), 3);
    TestDriver::Click(form->SBDuplicar);
    Edificio* mejorado = form->GestorEdif->m_nuevo;
    EXPECT_NE(mejorado, nullptr);
    if (mejorado != nullptr) {
      EXPECT_TRUE(EliminaRecinto(*mejorado, 1));
      Distingue(*mejorado);
    }
    Recuerda(form);
    return form;
  }
  // What a save of each building writes, before the walk; looking changes neither.
  void Recuerda(TForm1* form) {
    for (Edificio* e : {form->GestorEdif->m_viejo, form->GestorEdif->m_nuevo})
      antes_.push_back(e != nullptr ? Guardado(*e) : std::string());
  }
  void ExpectSinCambios(TForm1* form) {
    ASSERT_EQ(antes_.size(), 2u);
    EXPECT_EQ(Guardado(*form->GestorEdif->m_viejo), antes_[0]);
    EXPECT_EQ(Guardado(*form->GestorEdif->m_nuevo), antes_[1]);
  }

  ScopedDecimalSeparator coma_{','};
  std::string proyecto_;  // names the pictures of the walk
  std::vector<std::string> antes_;

  // What a save of the building writes (with a fixed date).
  static std::string Guardado(const Edificio& e) { return EscribeProyecto(e, TDate{2026, 12, 12}); }

  // The main window's sheet that opens `pagina`.
  static TTabSheet* HojaPrincipal(TForm1* form, const std::string& pagina) {
    for (const PestanaPagina& p : PestanasPagina())
      if (pagina == p.Pagina) return dynamic_cast<TTabSheet*>(form->FindComponent(p.Nombre));
    return nullptr;
  }

  // What window W shows at `destino` after it was opened at `origen` from the main window's tab
  // row, with building `edificio` (0 base, 1 improved) active from the start, or (`conmuta`) with
  // the other building active until the switch was used at `origen`.
  template <class W>
  Textos Mira(TForm1* form, const Lugar<W>& origen, const Lugar<W>& destino, int edificio, bool conmuta) {
    TestDriver::ClickItem(form->RGEdificio, conmuta ? 1 - edificio : edificio);
    Textos visto;
    En<W>(
        origen.Nombre,
        [&](W& w) {
          origen.Ve(w);
          if (conmuta) {
            ASSERT_TRUE(w.RGEdificio->Visible());
            TestDriver::ClickItem(w.RGEdificio, edificio);
          }
          destino.Ve(w);
          visto = LoQueMuestra(w.Widget());
          // A picture of each place just switched to either building.
          if (conmuta && &origen == &destino)
            Captura(&w, w.Name() + "-" + destino.Nombre + "-" + proyecto_ +
                            (edificio == 0 ? "-Base" : "-Mejorado") + "-conmutado");
          TestDriver::ClickTab(w.PageControl1, w.TSTituloAutor);
        },
        [&] { TestDriver::ClickTab(form->PageControl1, HojaPrincipal(form, origen.Pagina)); });
    return visto;
  }

  // Every path from a place where the switch is used to a place shown next, both ways.
  // `colores`: whether the controls' colours count (the systems window of offices gives its groups
  // and lists the colours of its editing state after a switch, by design).
  template <class W>
  void RecorreVentana(TForm1* form, const std::vector<Lugar<W>>& lugares, bool colores = true) {
    for (const int edificio : {0, 1}) {
      for (const Lugar<W>& origen : lugares) {
        for (const Lugar<W>& destino : lugares) {
          SCOPED_TRACE(std::string(edificio == 0 ? "Base" : "Mejorado") + " chosen on " + origen.Nombre +
                       ", then " + destino.Nombre);
          Textos esperado = Mira(form, origen, destino, edificio, false);
          Textos visto = Mira(form, origen, destino, edificio, true);
          if (!colores) {
            for (Textos* t : {&esperado, &visto})
              for (std::string& linea : *t) linea = linea.substr(0, linea.find(" colour "));
          }
          ASSERT_FALSE(esperado.empty());
          EXPECT_EQ(DiferenciasMostradas(esperado, visto), "");
          EXPECT_EQ(Mensajes(), "");
        }
      }
    }
  }

  // The places of a window: each sheet of its tab row given by `paginas`.
  template <class W>
  static std::vector<Lugar<W>> Paginas(const std::vector<std::string>& paginas) {
    std::vector<Lugar<W>> lugares;
    for (const std::string& p : paginas)
      lugares.push_back({p, p, [p](W& w) { TestDriver::ClickTab(w.PageControl1, w.HojaDePagina(p)); }});
    return lugares;
  }
  // The places of an inner tab row: each sheet of `interior` on the window's page `pagina`.
  template <class W>
  static std::vector<Lugar<W>> Interiores(const std::string& pagina, TPageControl* W::*interior,
                                          const std::vector<std::string>& nombres) {
    std::vector<Lugar<W>> lugares;
    for (const std::string& n : nombres) {
      lugares.push_back({n, pagina, [pagina, interior, n](W& w) {
                           TestDriver::ClickTab(w.PageControl1, w.HojaDePagina(pagina));
                           auto* sheet = dynamic_cast<TTabSheet*>(w.FindComponent(n));
                           ASSERT_NE(sheet, nullptr) << n;
                           TestDriver::ClickTab(w.*interior, sheet);
                         }});
    }
    return lugares;
  }
};

// The second zone of an office picked in the list beside the page: on an envelope page (its areas
// "Datos de:" the zones) and on "Temp". The base's second zone is not the improved building's.
void EligeSegundoRecinto(TListView* lista) {
  ASSERT_TRUE(lista->Visible());
  ASSERT_GT(lista->Items().Count(), 1);
  TestDriver::ClickRow(lista, 1);
}
Lugar<TDefEdificio> MurosDeUnRecinto() {
  return {"Muros-segunda-zona", "Muros", [](TDefEdificio& f) {
            TestDriver::ClickTab(f.PageControl1, f.TSMuros);
            auto* muros = dynamic_cast<TPaginaEnvolvente*>(f.PaginaActiva());
            ASSERT_NE(muros, nullptr);
            TestDriver::ClickItem(muros->RGDatosDe, 1);
            EligeSegundoRecinto(f.Recintos()->LVRecintos);
          }};
}
Lugar<TResultadosT> TempDeUnRecinto() {
  return {"Temp-segunda-zona", "Temp", [](TResultadosT& r) {
            TestDriver::ClickTab(r.PageControl1, r.TSTemp);
            EligeSegundoRecinto(r.LVRecintos);
          }};
}

const std::vector<std::string> kPaginasEditor = {"CiudadEntorno", "Global", "Muros",
                                                 "Cubiertas",     "Suelos", "Huecos"};
const std::vector<std::string> kPaginasResultados = {"Resultados", "Analisis", "Comparacion", "Temp"};

// The editor's pages of a house.
TEST_F(EdificioNombradoTest, TheEditorPagesOfAHouseShowTheBuildingNamedWhicheverPageTheSwitchWasUsedOn) {
  TForm1* form = AbreVivienda();
  RecorreVentana(form, Paginas<TDefEdificio>(kPaginasEditor));
  ExpectSinCambios(form);
}

// "Resultados", "Análisis", "Ahorros" and "Temp" of a house.
TEST_F(EdificioNombradoTest, TheResultsPagesOfAHouseShowTheBuildingNamedWhicheverPageTheSwitchWasUsedOn) {
  TForm1* form = AbreVivienda();
  RecorreVentana(form, Paginas<TResultadosT>(kPaginasResultados));
  ExpectSinCambios(form);
}

// "Equipos" and both methods of the HE1 window of a house.
TEST_F(EdificioNombradoTest, TheSystemsAndHE1PagesOfAHouseShowTheBuildingNamedAfterTheSwitch) {
  TForm1* form = AbreVivienda();
  RecorreVentana(form, Paginas<TTEquipos>({"Equipos"}));
  RecorreVentana(form, Interiores<THE1>("HE1", &THE1::PageControl4, {"TGeneral", "TSimplificado"}));
  ExpectSinCambios(form);
}

// The editor's pages of an office, with its second zone picked on "Muros".
TEST_F(EdificioNombradoTest, TheEditorPagesOfAnOfficeShowTheBuildingNamedWhicheverPageTheSwitchWasUsedOn) {
  TForm1* form = AbreOficina();
  std::vector<Lugar<TDefEdificio>> editor = Paginas<TDefEdificio>(kPaginasEditor);
  editor.push_back(MurosDeUnRecinto());
  RecorreVentana(form, editor);
  // The base's last zone picked on "Muros", then the improved building, which has one zone less:
  // the list names the improved building's zones, and the areas shown are those of the zone it
  // marks.
  const Edificio& mejorado = *form->GestorEdif->m_nuevo;
  TestDriver::ClickItem(form->RGEdificio, 0);
  En<TDefEdificio>(
      "Muros",
      [&](TDefEdificio& f) {
        auto* muros = dynamic_cast<TPaginaEnvolvente*>(f.PaginaActiva());
        ASSERT_NE(muros, nullptr);
        TestDriver::ClickItem(muros->RGDatosDe, 1);
        TListView* lista = f.Recintos()->LVRecintos;
        TestDriver::ClickRow(lista, 2);
        TestDriver::ClickItem(f.RGEdificio, 1);
        ASSERT_EQ(lista->Items().Count(), mejorado.GetNumRecintos());
        for (int i = 0; i < mejorado.GetNumRecintos(); ++i)
          EXPECT_EQ(lista->Items()[i]->Caption(), mejorado.GetRecinto(i)->Nombre);
        const Textos tras = LoQueMuestra(f.Widget());
        TestDriver::ClickRow(lista, std::max(lista->ItemIndex(), 0));
        EXPECT_EQ(DiferenciasMostradas(tras, LoQueMuestra(f.Widget())), "");
        TestDriver::ClickTab(f.PageControl1, f.TSTituloAutor);
      },
      [&] { TestDriver::ClickTab(form->PageControl1, form->TSMuros); });
  ExpectSinCambios(form);
}

// The results pages of an office, with its second zone picked on "Temp".
TEST_F(EdificioNombradoTest, TheResultsPagesOfAnOfficeShowTheBuildingNamedWhicheverPageTheSwitchWasUsedOn) {
  TForm1* form = AbreOficina();
  std::vector<Lugar<TResultadosT>> resultados = Paginas<TResultadosT>(kPaginasResultados);
  resultados.push_back(TempDeUnRecinto());
  RecorreVentana(form, resultados);
  ExpectSinCambios(form);
}

// The systems window of an office (its summary and two of its system pages, which all show through
// one procedure) and both methods of its HE1 window.
TEST_F(EdificioNombradoTest, TheSystemsAndHE1PagesOfAnOfficeShowTheBuildingNamedAfterTheSwitch) {
  TForm1* form = AbreOficina();
  RecorreVentana(form,
                 Interiores<TSistemas>("Sistemas", &TSistemas::PCSistemas,
                                       {"TSSResumen", "TSunizona", "TSTratamientoAire"}),
                 false);
  RecorreVentana(form, Interiores<THE1>("HE1", &THE1::PageControl4, {"TGeneral", "TSimplificado"}));
  ExpectSinCambios(form);
}

// The fault a certifier met: "Base" chosen on "Ahorros", then "Resultados" showed the improved
// building's classes under "Edificio Base", and the certificate printed from there the base
// building's; the reverse showed the base under "Edificio Mejorado".
TEST_F(EdificioNombradoTest, TheResultsAfterASwitchOnAhorrosShowAndPrintTheBuildingChosen) {
  TForm1* form = Abre("reales/vivienda_lineas21.txt", false);
  ASSERT_NE(form->GestorEdif->m_nuevo, nullptr);
  for (const int edificio : {0, 1}) {
    const std::string nombre = edificio == 0 ? "Base" : "Mejorado";
    SCOPED_TRACE(nombre + " chosen on Ahorros");
    TestDriver::ClickItem(form->RGEdificio, 1 - edificio);
    En<TResultadosT>(
        "Ahorros",
        [&](TResultadosT& r) {
          ASSERT_EQ(r.PageControl1->ActivePage(), r.TSComparacion);
          // "Actual: G 302,9" / "Mejorado: E 238,3": the class of each building on this page.
          const std::string linea =
              (edificio == 0 ? r.LabelLetraActual : r.LabelLetraRehabilitado)->Caption();
          const std::string clase = linea.substr(linea.find(": ") + 2);
          const std::string otra = (edificio == 0 ? r.LabelLetraRehabilitado : r.LabelLetraActual)->Caption();
          ASSERT_NE(clase, otra.substr(otra.find(": ") + 2)) << "the two buildings must differ";
          TestDriver::ClickItem(r.RGEdificio, edificio);
          TestDriver::ClickTab(r.PageControl1, r.TSResultados);
          EXPECT_TRUE(r.Caption().ends_with(" - Edificio " + nombre)) << r.Caption();
          EXPECT_EQ(r.RGEdificio->ItemIndex(), edificio);
          EXPECT_EQ(r.Escalas[5].Letra->Caption(), clase);
          Captura(&r, "ResultadosT-Resultados-" + nombre + "-elegido-en-Ahorros");
          // What the page shows is what the certificate printed from it says.
          Textos mostradas;
          for (const TResultadosT::Escala& e : r.Escalas)
            if (e.Panel->Visible()) mostradas.push_back(e.Letra->Caption());
          ASSERT_GE(mostradas.size(), 4u);
          Textos impresas;
          driver.AnswerModal<TFormImpresor>([&](TFormImpresor& d) {
            TestDriver::Click(d.BB_Imprimir);
            ASSERT_NE(d.Documento(), nullptr) << Mensajes();
            impresas = d.Documento()->Textos();
            TestDriver::Click(d.BitBtn1);
          });
          TestDriver::Click(r.SBImpresor);
          for (const std::string& m : mostradas) {
            bool impresa = false;
            for (const std::string& t : impresas)
              impresa = impresa || t.starts_with(m + " kg") || t.starts_with(m + " kW");
            EXPECT_TRUE(impresa) << "\"" << m << "\" shown, not printed";
          }
          bool clasePrincipal = false;
          for (const std::string& t : impresas)
            clasePrincipal = clasePrincipal || t.find("CLASE DE EFICIENCIA ENERGETICA " +
                                                      clase.substr(0, 1)) != std::string::npos;
          EXPECT_TRUE(clasePrincipal) << clase;
          TestDriver::ClickTab(r.PageControl1, r.TSTituloAutor);
        },
        [&] { TestDriver::ClickTab(form->PageControl1, form->TSComparacion); });
    EXPECT_EQ(Mensajes(), "");
    EXPECT_EQ(documentos.size(), static_cast<size_t>(edificio + 1));
  }
}

// A batch listing a project whose improved building ("_M") lies beside it rated the improved
// building under the base file's name, and wrote its hours into the base file's hourly file;
// listing both files gave two identical blocks. Each block and hourly file now belongs to the
// building of the file it names, whatever lies beside it: for a house whose "_M" file the
// program saved, and for an office of three zones whose improved building lost a zone, each block
// gives the figures and hours that the results window shows for that building.
TEST_F(EdificioNombradoTest, TheBatchRatesEachFileAsTheBuildingItHoldsWhateverLiesBesideIt) {
  Programa::Actual().Modos.RTipoCalculos = 4;  // "Bateria (todo) Existente"
  TForm1* form = ArrancaYEntra();
  Application->CreateForm(&FunBas);
  const std::filesystem::path fuente = std::filesystem::path(TALVO_SOURCE_DIR) / "tests/fixtures/proyectos";
  const std::filesystem::path lote = carpeta_ / "lote", solo = carpeta_ / "solo";
  std::filesystem::create_directories(lote);
  std::filesystem::create_directories(solo);
  for (const char* nombre : {"vivienda_lineas21.txt", "vivienda_lineas21_M.txt"})
    std::filesystem::copy_file(fuente / "reales" / nombre, lote / nombre);
  std::filesystem::copy_file(fuente / "reales/vivienda_lineas21.txt", solo / "vivienda_lineas21.txt");
  // The office and its improved building, saved as the program saves a project: the base file
  // and its "_M" file.
  {
    GestorEdifActivo oficinas;
    ASSERT_TRUE(
        LeeProyecto((fuente / "completo_terciario.txt").string(), oficinas, ContextoCalculo{}).Abierto);
    oficinas.CreateNuevo();
    ASSERT_TRUE(EliminaRecinto(*oficinas.m_nuevo, 1));
    Distingue(*oficinas.m_nuevo);
    ASSERT_EQ(GuardaProyecto(oficinas, (lote / "oficinas").string(), TDate{2026, 12, 12}).Estado,
              EstadoGuardado::Guardado);
    ASSERT_TRUE(std::filesystem::exists(lote / "oficinas_M.txt"));
  }
  const auto bateria = [&](const std::filesystem::path& carpeta, const std::string& nombres) {
    Form1Test::Escribe(carpeta_ / "bateria.txt", carpeta.string() + "/\r\n" + nombres);
    TestDriver::Click(form->Button2);
    EXPECT_EQ(Mensajes(), "Bateria de calculo: Bateria Terminada\n");
    // The blocks, each up to its hyphens.
    std::vector<Textos> bloques(1);
    for (const std::string& linea : Lineas(carpeta / "bateria.out")) {
      bloques.back().push_back(linea);
      if (linea == std::string(36, '-')) bloques.emplace_back();
    }
    bloques.pop_back();
    return bloques;
  };
  const std::vector<Textos> bloques =
      bateria(lote, "vivienda_lineas21.txt\r\nvivienda_lineas21_M.txt\r\noficinas.txt\r\noficinas_M.txt\r\n");
  ASSERT_EQ(bloques.size(), 4u);
  std::vector<Textos> aparte = bateria(solo, "vivienda_lineas21.txt\r\n");
  ASSERT_EQ(aparte.size(), 1u);
  // The block names the file in what the open of this older house supposed: its folder aside.
  for (std::string& linea : aparte[0])
    for (size_t p = linea.find(solo.string()); p != std::string::npos; p = linea.find(solo.string()))
      linea.replace(p, solo.string().size(), lote.string());
  EXPECT_EQ(Textos(aparte[0].begin() + 1, aparte[0].end()), Textos(bloques[0].begin() + 1, bloques[0].end()))
      << "the same file, alone in its folder, gives the same block";
  EXPECT_EQ(Lee(solo / "Hvivienda_lineas21.txt"), Lee(lote / "Hvivienda_lineas21.txt"));

  // Each project opened as a certifier opens it, each of its buildings on the results window.
  const char* const proyectos[] = {"vivienda_lineas21", "oficinas"};
  for (int p = 0; p < 2; ++p) {
    driver.AnswerFile((lote / (std::string(proyectos[p]) + ".txt")).string());
    TestDriver::Click(form->SBAbrir);
    ASSERT_NE(form->GestorEdif->m_nuevo, nullptr) << proyectos[p];
    for (const int edificio : {0, 1}) {
      const std::string fichero = std::string(proyectos[p]) + (edificio == 1 ? "_M.txt" : ".txt");
      SCOPED_TRACE(fichero);
      const Textos& bloque = bloques[static_cast<size_t>(2 * p + edificio)];
      ASSERT_GE(bloque.size(), 5u);
      EXPECT_EQ(bloque[0], "# " + lote.string() + "/" + fichero + " :");
      TestDriver::ClickItem(form->RGEdificio, edificio);
      Textos esperado, horas;
      std::string clase;
      En<TResultadosT>(
          "Resultados",
          [&](TResultadosT& r) {
            const Edificio& e = *Activo();
            const BaseCalculo b = e.GetCalculo()->GetBaseCalculo();
            // As the summary writes them, in the Windows code page.
            esperado = {LineaDemandasBateria(b.DemandaCalef[0], b.DemandaRefrig[0], b.EmisionesCalef[0],
                                             b.EmisionesRefrig[0], b.EmisionesACS[0]),
                        Utf8ToCp1252(LineaCalificacionBateria(b.EmisionesTotales))};
            clase = r.Escalas[5].Letra->Caption();
            for (int z = 0; z < e.GetNumRecintos(); ++z) {
              const Recinto& zona = *e.GetRecinto(z);
              horas.push_back("Recinto= " + std::to_string(z));
              horas.push_back("DemandCalorH;DemandFrioH;THE;TAmbH;Rad.DirecH");
              for (int h = 1; h <= 8760; ++h)
                horas.push_back(TextoFlujo(zona.DemandaCalefaccion[h] * 1000.0f) + " ; " +
                                TextoFlujo(zona.DemandaRefrigeracion[h] * 1000.0f) + " ; ");
            }
            TestDriver::ClickTab(r.PageControl1, r.TSTituloAutor);
          },
          [&] { TestDriver::ClickTab(form->PageControl1, form->TSResultados); });
      EXPECT_EQ(Textos(bloque.begin() + 1, bloque.begin() + 3), esperado);
      // "Calificación=302.94 ; ..." and the window's "G 302,9".
      std::string valor = bloque[2].substr(bloque[2].find('=') + 1);
      valor = valor.substr(0, valor.find(' '));
      char uno[32];
      std::snprintf(uno, sizeof uno, "%.1f", std::stod(valor));
      std::string conComa = uno;
      conComa[conComa.find('.')] = ',';
      EXPECT_EQ(clase.substr(clase.find(' ') + 1), conComa) << clase << " / " << bloque[2];
      EXPECT_EQ(Lineas(lote / ("H" + fichero)), horas);
    }
  }
  EXPECT_NE(bloques[0][2], bloques[1][2]) << "the base and the improved house differ";
  EXPECT_NE(bloques[2][2], bloques[3][2]) << "the base and the improved office differ";
  // The one box: what the conversion of the older house and of its improved building supposed.
  ASSERT_EQ(driver.Messages().size(), 1u) << Mensajes();
  EXPECT_TRUE(driver.Messages()[0].text.starts_with("Algunos valores del proyecto se han supuesto"))
      << Mensajes();
}

}  // namespace
