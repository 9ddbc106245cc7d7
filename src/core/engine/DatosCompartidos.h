// The climate years and schedule columns read from the program's tables, kept once for the
// program and shared by every calculation object made with it.
//
// A climate year (26 hourly series of one data set) and a schedule column (one field of
// "NuevoUsoControlM.DBF") are data of the program: they do not change while it runs. The store
// reads each the first time a calculation object asks for it and hands it, immutable, by shared
// pointer: the base and the improved building of a project, a second project of the same location,
// the tertiary reference building and a reloaded location all read the same year, and it is read
// from the database once. An object keeps what it was handed as long as it lives, also after the
// store forgot it.
//
// Entries are keyed by the table's database (its alias and the file the alias names) and the
// table, so that a table re-pointed to another database file is read again. The store keeps the
// years of the last few data sets asked for and every year an object still holds; schedule
// columns are few and all kept. A failed read keeps nothing and throws what the loader throws.
//
// Thread safety: the store may be asked from several threads; reading a table is serialised. The
// tables themselves follow their own rule (ContextoCalculo.h): objects that share tables are not
// made at the same time.
#pragma once

#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

class TTable;

// The hourly climate of one data set; series in the order of kCamposClima (DatosCompartidos.cpp),
// each indexed by the hour of the year 1..8760 (index 0 is 0). Units as calculo.h gives them.
struct ClimaAnual {
  static constexpr int kNumSeries = 26;
  static constexpr int kNumHoras = 8761;
  enum Serie {
    TSE,
    WE,
    THE,
    IDIRECTA,
    MLIGEROS,
    MLIGEROSE,
    MLIGEROE,
    MLIGERON,
    MLIGEROO,
    MLIGEROSO,
    CLIGEROH,
    CLIGEROS,
    CLIGEROSE,
    CLIGEROE,
    CLIGERON,
    CLIGEROO,
    CLIGEROSO,
    CLIGEROSS,
    SUELOEXT,
    IRADS,
    IRADSE,
    IRADE,
    IRADN,
    IRADO,
    IRADSO,
    IRADH
  };
  std::string nombre;  // the data set ("VALENCIA"); empty for a year not read from a table
  float series[kNumSeries][kNumHoras] = {};
};

// One schedule field, hour h at [h], h = 1..8760.
using ColumnaHoraria = std::shared_ptr<const float[]>;

class DatosCompartidos {
 public:
  DatosCompartidos() = default;
  DatosCompartidos(const DatosCompartidos&) = delete;
  DatosCompartidos& operator=(const DatosCompartidos&) = delete;

  // The year of data set `nombre` (table nombre + "M.DBF" of `tabla`'s database), read the first
  // time. `tabla` is re-pointed at that table (not opened unless the year must be read through it).
  std::shared_ptr<const ClimaAnual> Clima(TTable* tabla, const std::string& nombre);
  // The schedule fields `campos` of `tabla` (all read in one pass the first time any is asked for).
  std::vector<ColumnaHoraria> Columnas(TTable* tabla, const std::vector<std::string>& campos);

  // How many climate years and schedule fields this store has read from the database.
  int ClimasLeidos() const;
  int ColumnasLeidas() const;
  // Forgets everything read (objects keep what they hold).
  void Vacia();

 private:
  static constexpr size_t kClimasRecientes = 4;
  mutable std::mutex mutex_;
  std::map<std::string, std::weak_ptr<const ClimaAnual>> climas_;
  std::deque<std::shared_ptr<const ClimaAnual>> recientes_;  // the last years asked for
  std::map<std::string, ColumnaHoraria> columnas_;
  int climasLeidos_ = 0;
  int columnasLeidas_ = 0;
};
