// The openings page shown again, as after every change on it: a small tertiary building with
// 10 zones, 20 groups and 300 openings spread over the zones and orientations, tree order 0, on
// the offscreen platform. Target: under 10 ms.
//   ShowOpeningsPage  the page's full show (group list, the selected group's controls, the tree)
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/editor/RecintosEdificio.h"
#include "core/model/Edificio.h"
#include "core/model/GestorEdifActivo.h"
#include "core/model/Huecos.h"
#include "core/model/Recinto.h"
#include "core/model/Registros.h"
#include "gui/forms/editor/UEdificio.h"
#include "gui/forms/editor/UEdificioHuecos.h"
#include "gui/forms/main/UForm1.h"

namespace {

// A program folder with the build's tables and pictures.
std::filesystem::path Carpeta() {
  char plantilla[] = "/tmp/talvo-bench-huecos-XXXXXX";
  const std::filesystem::path carpeta = mkdtemp(plantilla);
  std::filesystem::create_directories(carpeta / "proyectos");
  std::filesystem::copy_file(std::filesystem::path(TALVO_DATA_DIR) / "talvo.sqlite",
                             carpeta / "talvo.sqlite");
  std::filesystem::create_directory_symlink(std::filesystem::path(TALVO_DATA_DIR) / "bmp", carpeta / "bmp");
  return carpeta;
}

void Rellena(Edificio& e) {
  DatosGenerales d = e.GetDatosGenerales();
  d.Tipologia = std::string(1, '2');  // small tertiary
  e.SetDatosGenerales(d);
  for (int z = 1; z < 10; ++z) AnadeRecinto(e);
  for (int g = 1; g < 20; ++g) new Huecos(&e);
  // 300 openings: 15 per group, over six orientations and the ten zones.
  int n = 0;
  for (int g = 0; g < 20; ++g)
    for (int k = 0; k < 15; ++k, ++n) e.GetHuecos(g)->GetColumna(k % 6)->AddHuecos(1, e.GetRecinto(n % 10));
}

void ShowOpeningsPage(benchmark::State& state) {
  const std::filesystem::path carpeta = Carpeta();
  setenv("TALVO_HOME", carpeta.c_str(), 1);
  Application->CreateForm(&Form1);
  Form1->Show();
  Rellena(*Form1->GestorEdif->m_activo);
  Application->CreateForm(&DefEdificio);
  DefEdificio->Show();
  DefEdificio->PageControl1->SetActivePage(DefEdificio->TSHuecos);
  auto* pagina = static_cast<TPaginaHuecos*>(DefEdificio->PaginaDeHoja(DefEdificio->TSHuecos));
  pagina->TSHuecosShow(nullptr);
  QApplication::processEvents();
  for (auto _ : state) {
    pagina->ShowOpeningsPage();
    QApplication::processEvents();
  }
  state.counters["nodos"] = pagina->TreeView1->Items().Count();
  Application->DestroyForms();
  std::error_code ec;
  std::filesystem::remove_all(carpeta, ec);
}
BENCHMARK(ShowOpeningsPage)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
