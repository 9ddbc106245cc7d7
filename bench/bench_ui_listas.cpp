// Filling a list view and a tree view with 1000 rows, as the zone and system lists of the
// windows are refilled after every change. Target: under 20 ms each.
//   ListViewReport1000  Clear, then 1000 rows of a three-column report list (caption and two
//                       sub-items), between BeginUpdate and EndUpdate
//   ListViewPlain1000   the same, one column, without BeginUpdate
//   TreeView1000        Clear, then 100 top-level nodes with 9 children each, FullExpand
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdlib>
#include <string>

#include "gui/platform/ui/ComCtrls.h"
#include "gui/platform/ui/Forms.h"

namespace {

struct Window {
  TForm* form = nullptr;
  Window() {
    form = new TForm(Application);
    form->SetBounds(0, 0, 600, 500);
    form->Show();
  }
  ~Window() { delete form; }
};

void ListViewReport1000(benchmark::State& state) {
  Window window;
  auto* list = Create<TListView>(window.form, "LVRecintos", {0, 0, 500, 400});
  list->SetViewStyle(vsReport);
  list->SetGridLines(true);
  for (const char* title : {"Recinto", "Superficie", "Volumen"}) list->Columns().Add()->SetCaption(title);
  for (auto _ : state) {
    list->Items().BeginUpdate();
    list->Items().Clear();
    for (int i = 0; i < 1000; ++i) {
      TListItem* item = list->Items().Add();
      item->SetCaption("Recinto " + std::to_string(i + 1));
      item->SubItems().Add("25,5");
      item->SubItems().Add("68,9");
    }
    list->Items().EndUpdate();
    QApplication::processEvents();
  }
}
BENCHMARK(ListViewReport1000)->Unit(benchmark::kMillisecond);

void ListViewPlain1000(benchmark::State& state) {
  Window window;
  auto* list = Create<TListView>(window.form, "LVVentanas", {0, 0, 300, 400});
  list->SetViewStyle(vsList);
  for (auto _ : state) {
    list->Items().Clear();
    for (int i = 0; i < 1000; ++i) list->Items().Add()->SetCaption("Ventana " + std::to_string(i + 1));
    QApplication::processEvents();
  }
}
BENCHMARK(ListViewPlain1000)->Unit(benchmark::kMillisecond);

void TreeView1000(benchmark::State& state) {
  Window window;
  auto* tree = Create<TTreeView>(window.form, "TVResumen", {0, 0, 300, 400});
  for (auto _ : state) {
    tree->Items().BeginUpdate();
    tree->Items().Clear();
    for (int i = 0; i < 100; ++i) {
      TTreeNode* system = tree->Items().AddChild(nullptr, "Sistema " + std::to_string(i + 1));
      for (int j = 0; j < 9; ++j) tree->Items().AddChild(system, "Equipo " + std::to_string(j + 1));
    }
    tree->FullExpand();
    tree->Items().EndUpdate();
    QApplication::processEvents();
  }
}
BENCHMARK(TreeView1000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
