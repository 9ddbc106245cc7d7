// Reading a climate year: 8760 records x 26 number fields, every field of every record read
// as text and as number, the way the calculation loads a data set at every run.
//
// The table is built from a generated CSV into a database file in the temporary folder, as the
// build makes talvo.sqlite. Cases:
//   FullReadByName      the table open and read before (the copy in memory and the texts of its
//                       numbers ready): one whole read by field name, as the loader does it
//   FullReadByPosition  the same by field position
//   OpenAndFirstRead    a new connection, Open, and the first whole read (the database read
//                       and every number's text made once)
//   ReopenAndRead       Close, Open again and a whole read (the copy is kept across reopening)
//   FullReadBestOf50    the fastest of 50 whole reads by position (the figure least disturbed
//                       by other work on the machine)
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "core/platform/db/CsvTables.h"
#include "core/platform/db/DBTables.h"

namespace {

const std::vector<std::string>& ClimateFields() {
  static const std::vector<std::string> fields = {
      "TSE",      "WE",       "THE",       "IDIRECTA",  "MLIGEROS", "MLIGEROSE", "MLIGEROE",
      "MLIGERON", "MLIGEROO", "MLIGEROSO", "CLIGEROH",  "CLIGEROS", "CLIGEROSE", "CLIGEROE",
      "CLIGERON", "CLIGEROO", "CLIGEROSO", "CLIGEROSS", "SUELOEXT", "IRADS",     "IRADSE",
      "IRADE",    "IRADN",    "IRADO",     "IRADSO",    "IRADH"};
  return fields;
}

std::filesystem::path BenchFolder() {
  return std::filesystem::temp_directory_path() / ("talvo-bench-" + std::to_string(::getpid()));
}

// Builds the year once per process (removed at exit); returns the alias.
const char* ClimateAlias() {
  static const std::string path = [] {
    const auto folder = BenchFolder();
    std::atexit([] {
      std::error_code ignored;
      std::filesystem::remove_all(BenchFolder(), ignored);
    });
    std::filesystem::create_directories(folder / "tablas");
    std::ofstream csv(folder / "tablas" / "VALENCIAM.csv");
    for (size_t f = 0; f < ClimateFields().size(); ++f) csv << (f ? "," : "") << ClimateFields()[f];
    csv << "\n";
    std::mt19937 random(8760);
    std::uniform_real_distribution<double> value(-10.0, 900.0);
    for (int hour = 0; hour < 8760; ++hour) {
      for (size_t f = 0; f < ClimateFields().size(); ++f) {
        char text[32];
        std::snprintf(text, sizeof text, "%.*f", static_cast<int>(f % 4) + 1, value(random));
        csv << (f ? "," : "") << text;
      }
      csv << "\n";
    }
    csv.close();
    const std::string database = (folder / "talvo.sqlite").string();
    BuildDatabaseFromCsv((folder / "tablas").string(), database);
    std::filesystem::remove_all(folder / "tablas");
    return database;
  }();
  SetDatabaseAlias("BENCH", path);
  return "BENCH";
}

double ReadAll(TTable& table, bool byName) {
  double sum = 0;
  size_t characters = 0;
  const auto& names = ClimateFields();
  table.First();
  for (int hour = 1; hour <= 8760; ++hour) {
    for (size_t f = 0; f < names.size(); ++f) {
      TField* field = byName ? table.FieldByName(names[f]) : table.Fields(static_cast<int>(f));
      characters += field->AsString().size();
      sum += field->AsFloat();
    }
    if (hour < 8760) table.Next();
  }
  return sum + static_cast<double>(characters);
}

// Opens the climate year and reads it once, so that the copy in memory and the texts of its
// numbers are ready.
void OpenAndWarm(TTable& table, bool byName) {
  table.SetDatabaseName(ClimateAlias());
  table.SetTableName("VALENCIAM.DBF");
  table.Open();
  ReadAll(table, byName);
}

void FullRead(benchmark::State& state, bool byName) {
  TTable table;
  OpenAndWarm(table, byName);
  for (auto _ : state) benchmark::DoNotOptimize(ReadAll(table, byName));
  state.counters["fields"] = 8760.0 * 26;
}

void FullReadByName(benchmark::State& state) { FullRead(state, true); }
void FullReadByPosition(benchmark::State& state) { FullRead(state, false); }

void OpenAndFirstRead(benchmark::State& state) {
  const std::string path = DatabaseAliasPath(ClimateAlias());
  RemoveDatabaseAlias(ClimateAlias());  // so that no connection to the file outlives an iteration
  for (auto _ : state) {
    SetDatabaseAlias("BENCH_NUEVA", path);  // a new connection: nothing kept in memory
    TTable table;
    table.SetDatabaseName("BENCH_NUEVA");
    table.SetTableName("VALENCIAM.DBF");
    table.Open();
    benchmark::DoNotOptimize(ReadAll(table, true));
    table.Close();
    RemoveDatabaseAlias("BENCH_NUEVA");
  }
}

void ReopenAndRead(benchmark::State& state) {
  TTable table;
  OpenAndWarm(table, true);
  for (auto _ : state) {
    table.Close();
    table.Open();
    benchmark::DoNotOptimize(ReadAll(table, true));
  }
}

void FullReadBestOf50(benchmark::State& state) {
  TTable table;
  OpenAndWarm(table, false);
  for (auto _ : state) {
    double best = 1e9;
    for (int i = 0; i < 50; ++i) {
      auto t0 = std::chrono::steady_clock::now();
      benchmark::DoNotOptimize(ReadAll(table, false));
      best = std::min(
          best, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    }
    state.counters["best_ms"] = best;
  }
}

BENCHMARK(FullReadByName)->Unit(benchmark::kMillisecond);
BENCHMARK(FullReadByPosition)->Unit(benchmark::kMillisecond);
BENCHMARK(OpenAndFirstRead)->Unit(benchmark::kMillisecond);
BENCHMARK(ReopenAndRead)->Unit(benchmark::kMillisecond);
BENCHMARK(FullReadBestOf50)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
