// A building of a pair moved to another province is shown and printed, through every window that
// runs it without opening afresh, on the climate of its new place: the results window's building
// switch, "Ahorros", the HE1 window's switch, the certificate printed from those windows and from
// the main window. What each shows equals what the same window shows of the saved pair opened
// afresh. (Each run used to keep the climate its calculation object had loaded last: the improved
// building of an office in Madrid moved to A Coruña read "C 59,2", Madrid's summer, against
// "C 97,2" opened afresh, and printed it.) Pictures and documents go under $TALVO_CAPTURAS.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "LoQueMuestra.h"
#include "RecorridoPrueba.h"
#include "core/engine/calculo.h"
#include "core/funbas/FunBas.h"
#include "core/model/Edificio.h"
#include "core/model/GestorEdifActivo.h"
#include "gui/forms/editor/UEdificio.h"
#include "gui/forms/editor/UEdificioLocalidad.h"
#include "gui/forms/he1/UHE1.h"
#include "gui/forms/main/UFunBas.h"
#include "gui/forms/reports/UImpresor.h"
#include "gui/forms/results/UResultadosT.h"

namespace {

using Textos = std::vector<std::string>;

class LugarDelEdificioTest : public RecorridoPrueba {
 protected:
  // The main window in the tertiary mode with both HE1 methods, `ruta` opened from its toolbar.
  TForm1* Abre(const std::filesystem::path& ruta) {
    TForm1* form = ArrancaYEntra();
    Application->CreateForm(&FunBas);
    form->RGTipoEdificioRT->SetItemIndex(1);
    form->RGHE1->SetItemIndex(3);
    form->ApplyFormaTrabajo();
    driver.AnswerFile(ruta.string());
    TestDriver::Click(form->SBAbrir);
    EXPECT_EQ(form->GestorEdif->RutaProyecto, ruta.string()) << ruta << " did not open:\n" << Mensajes();
    Mensajes();
    return form;
  }
  void Cierra() {
    Application->DestroyForms();
    FunBas = nullptr;
  }

  // Building `edificio` (0 base, 1 improved) on view in the main window, moved on "Localidad" to
  // the capital of `provincia`.
  void Mueve(TForm1* form, int edificio, const std::string& provincia) {
    TestDriver::ClickItem(form->RGEdificio, edificio);
    En<TDefEdificio>(
        "Localidad",
        [&](TDefEdificio& f) {
          TestDriver::ClickTab(f.PageControl1, f.TSLocalidad);
          TPaginaLocalidad& l = *f.Localidad();
          TestDriver::Pick(l.CBProvincia, l.CBProvincia->Items().IndexOf(provincia));
          TestDriver::ClickTab(f.PageControl1, f.TSTituloAutor);
        },
        [&] { TestDriver::ClickTab(form->PageControl1, form->TSGlobales); });
    EXPECT_EQ(Mensajes(), "");
  }

  // What the HE1 window shows of its check: both methods' verdicts, the general method's demands
  // against the reference building, its chart.
  static Textos HE1(THE1& f) {
    Textos t;
    for (TLabel* l : {f.LabelGG, f.Label16, f.LabelDiferenciaCalefaccion, f.LabelDiferenciaRefrigeracion,
                      f.LabelPorcentajeCale, f.LabelPorcentajeRefri, f.LabelG, f.LSinCalificar})
      t.push_back(l->Name() + ": " + l->Caption());
    lo_que_muestra::Chart(*f.ChartHE1, "ChartHE1", t);
    return t;
  }

  // What "Resultados" shows of the building on view, after its switch picks building `conmuta`
  // (0 base, 1 improved; -1 leaves it), then, with a picture name, the certificate printed there.
  Textos EnResultados(TForm1* form, int conmuta, const std::string& captura = "",
                      const std::string& certificado = "") {
    Textos t;
    En<TResultadosT>(
        "Resultados",
        [&](TResultadosT& r) {
          if (conmuta >= 0) TestDriver::ClickItem(r.RGEdificio, conmuta);
          if (!captura.empty()) Captura(&r, captura);
          t = LoQueMuestra(r.PResultados->Widget());
          if (!certificado.empty()) {
            const Textos c = Certificado(r.SBImpresor, certificado);
            t.insert(t.end(), c.begin(), c.end());
          }
          TestDriver::ClickTab(r.PageControl1, r.TSTituloAutor);
        },
        [&] { TestDriver::ClickTab(form->PageControl1, form->TSResultados); });
    return t;
  }
  // The same of the HE1 window's general method, and its certificate.
  Textos EnHE1(TForm1* form, int conmuta, const std::string& captura, const std::string& certificado) {
    Textos t;
    En<THE1>(
        "HE1",
        [&](THE1& f) {
          if (conmuta >= 0) TestDriver::ClickItem(f.RGEdificio, conmuta);
          TestDriver::ClickTab(f.PageControl4, f.TGeneral);
          Captura(&f, captura);
          t = HE1(f);
          const Textos c = Certificado(f.SBImpresor, certificado);
          t.insert(t.end(), c.begin(), c.end());
          TestDriver::ClickTab(f.PageControl1, f.TSTituloAutor);
        },
        [&] { TestDriver::ClickTab(form->PageControl1, form->TSHE1); });
    return t;
  }
};

// How a walk shows the moved building: which of the pair is moved and where to, which is on view in
// the main window when the walk's window opens, and the walk itself, which gives what it showed.
// `fresco` shows the same of the saved pair opened afresh, the moved building on view.
struct Camino {
  const char* nombre;
  int movido;  // 0 the base, 1 the improved building
  const char* provincia;
  int enVista;  // the building on view when the walk starts
  std::function<Textos(TForm1*)> recorre, fresco;
};

TEST_F(LugarDelEdificioTest, AMovedBuildingIsShownAndPrintedOnItsNewPlacesClimateThroughEveryWindow) {
  ScopedDecimalSeparator coma(',');
  const std::vector<Camino> caminos = {
      {"Resultados-Conmutador", 1, "A CORUÑA", 0,
       [&](TForm1* form) {
         return EnResultados(form, 1, "Lugar-ResultadosT-Conmutador", "Lugar-certificado-Resultados");
       },
       [&](TForm1* form) {
         return EnResultados(form, -1, "Lugar-ResultadosT-Abierto", "Lugar-certificado-Resultados-abierto");
       }},
      {"Resultados-Conmutador-Base", 0, "SEVILLA", 1, [&](TForm1* form) { return EnResultados(form, 0); },
       [&](TForm1* form) { return EnResultados(form, -1); }},
      {"Ahorros",
       1,
       "BURGOS",
       0,
       [&](TForm1* form) {
         Textos t;
         En<TResultadosT>(
             "Ahorros",
             [&](TResultadosT& r) {
               Captura(&r, "Lugar-ResultadosT-Ahorros");
               t = LoQueMuestra(r.Panel1->Widget());
               TestDriver::ClickTab(r.PageControl1, r.TSTituloAutor);
             },
             [&] { TestDriver::ClickTab(form->PageControl1, form->TSComparacion); });
         return t;
       },
       {}},
      {"HE1-Conmutador", 1, "A CORUÑA", 0,
       [&](TForm1* form) { return EnHE1(form, 1, "Lugar-HE1-Conmutador", "Lugar-certificado-HE1"); },
       [&](TForm1* form) { return EnHE1(form, -1, "Lugar-HE1-Abierto", "Lugar-certificado-HE1-abierto"); }},
  };
  const std::filesystem::path proyectos = carpeta_ / "proyectos";
  std::filesystem::create_directories(proyectos);
  for (const Camino& c : caminos) {
    SCOPED_TRACE(c.nombre);
    // An office in Madrid and its improved building, one of them moved.
    const std::filesystem::path oficina = carpeta_ / "completo_terciario.txt";
    std::filesystem::copy_file(
        std::filesystem::path(TALVO_SOURCE_DIR) / "tests/fixtures/proyectos" / "completo_terciario.txt",
        oficina, std::filesystem::copy_options::overwrite_existing);
    TForm1* form = Abre(oficina);
    TestDriver::Click(form->SBDuplicar);
    ASSERT_NE(form->GestorEdif->m_nuevo, nullptr);
    Mensajes();
    Mueve(form, c.movido, c.provincia);
    Edificio* movido = c.movido == 1 ? form->GestorEdif->m_nuevo : form->GestorEdif->m_viejo;
    EXPECT_EQ(TFunBas::GetNombreProvinciaIndice(movido->GetLocalizacion().IndiceProvincia), c.provincia);
    // Saved with the other building on view, which the save runs: nothing has run the moved
    // building since it moved when the walk starts.
    TestDriver::ClickItem(form->RGEdificio, 1 - c.movido);
    const std::filesystem::path par = proyectos / c.nombre;
    driver.AnswerFile(par.string());
    TestDriver::Click(form->SBGuardar);
    EXPECT_EQ(Mensajes(), "");
    TestDriver::ClickItem(form->RGEdificio, c.enVista);
    const Textos visto = c.recorre(form);
    EXPECT_EQ(Mensajes(), "");
    Cierra();

    // The saved pair opened afresh, the moved building on view (both for "Ahorros").
    form = Abre(par.string() + ".txt");
    ASSERT_NE(form->GestorEdif->m_nuevo, nullptr);
    TestDriver::ClickItem(form->RGEdificio, c.fresco ? c.movido : c.enVista);
    const Textos fresco = c.fresco ? c.fresco(form) : c.recorre(form);
    EXPECT_EQ(Mensajes(), "");
    Cierra();
    ASSERT_FALSE(visto.empty());
    EXPECT_EQ(DiferenciasMostradas(visto, fresco), "");
  }
}

}  // namespace
