// The batch of the main window ("Bateria", mode "Bateria (todo) Existente") over 300 dwellings: 300
// copies of the dwelling of tests/fixtures/proyectos/reales/vivienda_etiquetas.txt in one folder,
// listed one a line. Each run reads the list, opens, calculates and rates every project with its
// reference building, writes the summary and the 300 hourly files (replacing those of a first run
// made before the timing). The benchmark checks that every project was rated.
//   Bateria300Viviendas  one whole run
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "gui/forms/main/Programa.h"
#include "gui/forms/main/UForm1.h"
#include "gui/platform/ui/TestDriver.h"

namespace {

constexpr int kViviendas = 300;

// A program folder with the build's tables and the list; the projects in its folder "lote".
std::filesystem::path Carpeta() {
  char plantilla[] = "/tmp/talvo-bench-bateria-XXXXXX";
  const std::filesystem::path carpeta = mkdtemp(plantilla);
  std::filesystem::create_directories(carpeta / "proyectos");
  std::filesystem::create_directory_symlink(std::filesystem::path(TALVO_DATA_DIR) / "bmp", carpeta / "bmp");
  std::filesystem::copy_file(std::filesystem::path(TALVO_DATA_DIR) / "talvo.sqlite",
                             carpeta / "talvo.sqlite");
  const std::filesystem::path lote = carpeta / "lote";
  std::filesystem::create_directories(lote);
  std::ofstream lista(carpeta / "bateria.txt", std::ios::binary);
  lista << lote.string() << "/\r\n";
  for (int i = 1; i <= kViviendas; ++i) {
    char nombre[32];
    std::snprintf(nombre, sizeof nombre, "vivienda%03d.txt", i);
    std::filesystem::copy_file(TALVO_SOURCE_DIR "/tests/fixtures/proyectos/reales/vivienda_etiquetas.txt",
                               lote / nombre);
    lista << nombre << "\r\n";
  }
  setenv("TALVO_HOME", carpeta.c_str(), 1);
  return carpeta;
}

// How many projects of the summary were rated.
int Calificados(const std::filesystem::path& resumen) {
  std::ifstream entrada(resumen, std::ios::binary);
  std::string linea;
  int calificados = 0;
  while (std::getline(entrada, linea))
    if (linea.starts_with("Calificaci\xF3n=")) ++calificados;
  return calificados;
}

void Bateria300Viviendas(benchmark::State& state) {
  const std::filesystem::path carpeta = Carpeta();
  {
    TestDriver driver;                           // answers the closing box instead of a person
    Programa::Actual().Modos.RTipoCalculos = 4;  // "Bateria (todo) Existente"
    Application->CreateForm(&Form1);
    if (Form1 == nullptr || !Form1->ArranqueCorrecto()) {
      state.SkipWithError(driver.Messages().empty() ? "start-up failed"
                                                    : driver.Messages().back().text.c_str());
      return;
    }
    Form1->Show();
    TestDriver::Click(Form1->Label144);  // "Entrar"
    TestDriver::Click(Form1->Button2);   // a first run: the tables read, the hourly files there
    for (auto _ : state) {
      driver.ClearMessages();
      TestDriver::Click(Form1->Button2);
    }
    const int calificados = Calificados(carpeta / "lote" / "bateria.out");
    if (calificados != kViviendas) state.SkipWithError(("rated " + std::to_string(calificados)).c_str());
    if (driver.MessageTexts() != std::vector<std::string>{"Bateria Terminada"})
      state.SkipWithError("the run did not end cleanly");
    state.counters["proyectos"] = kViviendas;
    Application->DestroyForms();
  }
  std::error_code ec;
  std::filesystem::remove_all(carpeta, ec);
}
BENCHMARK(Bateria300Viviendas)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
