// Moving the focus between two area edits of the building editor's "Cubiertas" page, in the zone
// view of a small tertiary building with ten zones, all roof types in use. Each move stores the
// edit left and then the edit entered, each store followed by a full show of the page (50 area
// edits, 16 composition rows, the zone list). Target: under 10 ms a move.
//   RoofsFocusMove10Zones  one move, alternating between ACUBIERTAH1 and ACUBIERTAN1
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/editor/RecintosEdificio.h"
#include "core/model/Edificio.h"
#include "core/model/GestorEdifActivo.h"
#include "core/model/Recinto.h"
#include "core/model/Registros.h"
#include "core/model/composicion.h"
#include "gui/forms/editor/UEdificio.h"
#include "gui/forms/editor/UEdificioCubiertas.h"
#include "gui/forms/editor/UEdificioRecintos.h"
#include "gui/forms/main/UForm1.h"
#include "gui/platform/ui/TestDriver.h"

namespace {

// A program folder with the build's tables, for the main window's start-up.
std::filesystem::path Carpeta() {
  char plantilla[] = "/tmp/talvo-bench-envolvente-XXXXXX";
  const std::filesystem::path carpeta = mkdtemp(plantilla);
  std::filesystem::create_directories(carpeta / "proyectos");
  std::filesystem::create_directory_symlink(std::filesystem::path(TALVO_DATA_DIR) / "bmp", carpeta / "bmp");
  std::filesystem::copy_file(std::filesystem::path(TALVO_DATA_DIR) / "talvo.sqlite",
                             carpeta / "talvo.sqlite");
  setenv("TALVO_HOME", carpeta.c_str(), 1);
  return carpeta;
}

void RoofsFocusMove10Zones(benchmark::State& state) {
  const std::filesystem::path carpeta = Carpeta();
  {
    TestDriver driver;  // answers any message box instead of a person
    Application->CreateForm(&Form1);
    if (Form1 == nullptr || !Form1->ArranqueCorrecto()) {
      state.SkipWithError(driver.Messages().empty() ? "start-up failed"
                                                    : driver.Messages().back().text.c_str());
      return;
    }
    Edificio* e = Form1->GestorEdif->m_activo;
    DatosGenerales d = e->GetDatosGenerales();
    d.Tipologia = "2";
    e->SetDatosGenerales(d);
    for (int z = 1; z < 10; ++z) AnadeRecinto(*e);
    for (int z = 0; z < 10; ++z) e->GetRecinto(z)->ACUBIERTAH1 = 10.0f + static_cast<float>(z);
    Construccion c = e->GetConstruccion();
    c.NumTiposCubiertasHz = c.NumTiposCubiertasInc = 2;
    c.NumTiposCubiertasOtras = 1;
    e->SetConstruccion(c);
    Form1->PaginaSiguiente = "Cubiertas";
    Application->CreateForm(&DefEdificio);
    DefEdificio->Show();
    DefEdificio->FormActivate(nullptr);
    DefEdificio->PageControl1->SetActivePage(DefEdificio->TSCubiertas);
    auto* p = dynamic_cast<TPaginaCubiertas*>(DefEdificio->PaginaActiva());
    TestDriver::ClickItem(p->RGEdificioCubiertas, 1);
    TestDriver::ClickRow(DefEdificio->Recintos()->LVRecintos, 4);
    TEdit* a = p->Edit("ACUBIERTAH1");
    TEdit* b = p->Edit("ACUBIERTAN1");
    // A typed value reaches the fifth zone when the focus leaves its edit: the moves store.
    TestDriver::Type(a, "14");
    TestDriver::Focus(b);
    if (e->GetRecinto(4)->ACUBIERTAH1 != 14.0f) state.SkipWithError("the move stored nothing");
    e->GetComposicion(15)->U = 2.5f;  // not stored by the area moves, shown by their shows
    TestDriver::Focus(a);
    const std::string u = p->Edit("UCUBIERTAH1")->Text();
    if (u != "2,50" && u != "2.50") state.SkipWithError("the move showed nothing");
    bool haciaB = true;
    for (auto _ : state) {
      TestDriver::Focus(haciaB ? b : a);
      haciaB = !haciaB;
    }
    if (!driver.Messages().empty()) state.SkipWithError("a message box was shown");
    Application->DestroyForms();
  }
  std::error_code ec;
  std::filesystem::remove_all(carpeta, ec);
}
BENCHMARK(RoofsFocusMove10Zones)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
