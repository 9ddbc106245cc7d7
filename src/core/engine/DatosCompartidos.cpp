// The shared climate years and schedule columns; see DatosCompartidos.h.
#include "core/engine/DatosCompartidos.h"

#include <algorithm>

#include "core/engine/calculo_tablas.h"
#include "core/platform/db/DB.h"
#include "core/platform/db/DBTables.h"
#include "core/platform/text/SysUtils.h"

namespace {

// The 26 climate fields, in the order of ClimaAnual::Serie.
const std::vector<std::string> kCamposClima = {
    "TSE",      "WE",       "THE",       "IDIRECTA",  "MLIGEROS", "MLIGEROSE", "MLIGEROE",
    "MLIGERON", "MLIGEROO", "MLIGEROSO", "CLIGEROH",  "CLIGEROS", "CLIGEROSE", "CLIGEROE",
    "CLIGERON", "CLIGEROO", "CLIGEROSO", "CLIGEROSS", "SUELOEXT", "IRADS",     "IRADSE",
    "IRADE",    "IRADN",    "IRADO",     "IRADSO",    "IRADH"};

// What names a table's rows: the database file behind the alias and the table's name.
std::string Clave(TTable* tabla, const std::string& nombreTabla) {
  // The key joins the alias, the file the alias names and the table's name with line breaks, so a
  // table re-pointed to another database file gets another key and is read again.
  return UpperCase(tabla->DatabaseName()) + "\n" + DatabaseAliasPath(tabla->DatabaseName()) + "\n" +
         UpperCase(nombreTabla);
}

}  // namespace

std::shared_ptr<const ClimaAnual> DatosCompartidos::Clima(TTable* tabla, const std::string& nombre) {
  const std::string nombreTabla = nombre + "M.DBF";
  // The lock is held through the read, so two threads asking for the same year read it once.
  const std::lock_guard<std::mutex> bloqueo(mutex_);
  const std::string clave = Clave(tabla, nombreTabla);
  std::shared_ptr<const ClimaAnual> clima;
  // The map holds weak pointers: lock() gives null once neither an object nor the recent list
  // holds the year, and the year is then read again.
  if (const auto it = climas_.find(clave); it != climas_.end()) clima = it->second.lock();
  if (clima == nullptr) {
    auto leido = std::make_shared<ClimaAnual>();
    leido->nombre = nombre;
    std::vector<float*> destinos(kCamposClima.size());
    for (size_t i = 0; i < kCamposClima.size(); ++i) destinos[i] = leido->series[i];
    // The table is pointed and read only for a year not held. A throw here leaves the map and the
    // count unchanged.
    tablas_calculo::ApuntaTabla(tabla, nombreTabla);
    tablas_calculo::LeeCamposHorarios(tabla, "de clima \"" + nombreTabla + "\"", kCamposClima, destinos);
    ++climasLeidos_;
    clima = std::move(leido);
    climas_[clave] = clima;
  }
  // Moves the year to the front of the recent list without duplicating it, then trims the list to
  // kClimasRecientes (4). These four are kept alive even when no object holds them.
  recientes_.erase(std::remove(recientes_.begin(), recientes_.end(), clima), recientes_.end());
  recientes_.push_front(clima);
  while (recientes_.size() > kClimasRecientes) recientes_.pop_back();
  return clima;
}

std::vector<ColumnaHoraria> DatosCompartidos::Columnas(TTable* tabla,
                                                       const std::vector<std::string>& campos) {
  const std::lock_guard<std::mutex> bloqueo(mutex_);
  const std::string nombreTabla = tablas_calculo::NombreTabla(tabla);
  // The fields not read yet, each once, read in one pass.
  std::vector<std::string> nuevos;
  for (const std::string& campo : campos) {
    // A field asked for twice in `campos` is read once.
    if (!columnas_.contains(Clave(tabla, nombreTabla + "\n" + campo)) &&
        std::find(nuevos.begin(), nuevos.end(), campo) == nuevos.end()) {
      nuevos.push_back(campo);
    }
  }
  if (!nuevos.empty()) {
    std::vector<std::shared_ptr<float[]>> leidas;
    std::vector<float*> destinos;
    for (size_t i = 0; i < nuevos.size(); ++i) {
      leidas.push_back(std::make_shared<float[]>(ClimaAnual::kNumHoras));
      destinos.push_back(leidas.back().get());
    }
    tablas_calculo::LeeCamposHorarios(tabla, "de usos \"" + nombreTabla + "\"", nuevos, destinos);
    // The columns are stored only after the pass returns, so a failed read keeps none.
    for (size_t i = 0; i < nuevos.size(); ++i)
      columnas_[Clave(tabla, nombreTabla + "\n" + nuevos[i])] = leidas[i];
    columnasLeidas_ += static_cast<int>(nuevos.size());
  }
  std::vector<ColumnaHoraria> resultado;
  // The result follows the order of `campos`, repeats included; at() finds every field, since all
  // were stored above.
  for (const std::string& campo : campos)
    resultado.push_back(columnas_.at(Clave(tabla, nombreTabla + "\n" + campo)));
  return resultado;
}

int DatosCompartidos::ClimasLeidos() const {
  const std::lock_guard<std::mutex> bloqueo(mutex_);
  return climasLeidos_;
}

int DatosCompartidos::ColumnasLeidas() const {
  const std::lock_guard<std::mutex> bloqueo(mutex_);
  return columnasLeidas_;
}

// The read counts are not reset.
void DatosCompartidos::Vacia() {
  const std::lock_guard<std::mutex> bloqueo(mutex_);
  climas_.clear();
  recientes_.clear();
  columnas_.clear();
}
