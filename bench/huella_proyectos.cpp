// The fingerprint of every project fixture through the whole open (not a benchmark): for each file
// under a folder of projects (its subfolders too), in three work modes (existing residential,
// new residential, existing tertiary), one block that says whether it opened, every message the
// open showed, then the active building's run: its annual demands, total CO2, letter, the reason
// when it cannot be rated and a hash of every monthly row and every zone's hourly demand; the HE1
// forms' hash with the thermal-bridge condensation rows written out; and a hash of the bytes of
// its save.
//
// A change meant to keep what every project gives is checked by building this program before and
// after it and comparing the two outputs (docs/performance.md, "Checking results bit for bit"):
// a block that differs names the file, the mode and what changed.
//
//   huella_proyectos <base de datos> <carpeta de proyectos>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "Huella.h"
#include "core/engine/Calificable.h"
#include "core/engine/calculo.h"
#include "core/he1/EvaluacionHE1.h"
#include "core/he1/SnapshotHE1.h"
#include "core/model/Edificio.h"
#include "core/model/GestorEdifActivo.h"
#include "core/model/ModosTrabajo.h"
#include "core/model/Recinto.h"
#include "core/model/Registrador.h"
#include "core/platform/Dialogs.h"
#include "core/platform/db/DB.h"
#include "core/platform/db/DBTables.h"
#include "core/platform/text/Files.h"
#include "core/platform/text/SysUtils.h"
#include "core/project/AbrirProyecto.h"
#include "core/project/GuardarProyecto.h"

namespace {

namespace fs = std::filesystem;

struct Modo {
  const char* Nombre;
  int TipoCalculos;  // RTipoCalculos
  int TipoEdificio;  // RGTipoEdificioRT
};
constexpr Modo kModos[] = {{"existentes", 2, 0}, {"oficial", 0, 0}, {"existentes terciario", 2, 1}};

// Every line of a text, indented, so that a diff shows the lines that changed.
void Sangra(const std::string& texto) {
  size_t inicio = 0;
  while (inicio <= texto.size()) {
    size_t fin = texto.find('\n', inicio);
    if (fin == std::string::npos) fin = texto.size();
    if (fin > inicio) std::printf("    | %s\n", texto.substr(inicio, fin - inicio).c_str());
    inicio = fin + 1;
  }
}

void Calculo(Edificio& e) {
  Registrador registro;
  try {
    e.GetCalculo()->Run(registro, "Todo");
  } catch (const std::exception& error) {
    std::printf("  calculo: error %s\n", error.what());
    return;
  }
  const BaseCalculo& b = e.GetCalculo()->GetBaseCalculo();
  Huella h;
  for (int fila = 0; fila < BaseCalculo::kNumFilasMensuales; ++fila)
    for (int m = 0; m <= 12; ++m) h.Numero(b.Mensual(fila)[m]);
  for (int z = 0; z < e.GetNumRecintos(); ++z)
    for (int hora = 1; hora <= 8760; ++hora) {
      h.Numero(e.GetRecinto(z)->DemandaCalefaccion[hora]);
      h.Numero(e.GetRecinto(z)->DemandaRefrigeracion[hora]);
    }
  std::printf("  calculo: calef=%.9g refrig=%.9g acs=%.9g co2=%.9g letra=%s huella=%016llx\n",
              static_cast<double>(b.DemandaCalef[0]), static_cast<double>(b.DemandaRefrig[0]),
              static_cast<double>(b.DemandaACSAnual), static_cast<double>(b.EmisionesTotales),
              b.LetraEmisionesTotales.c_str(), h.valor);
  const std::string motivo = MotivoSinCalificacion(e, b);
  if (!motivo.empty()) {
    std::printf("  sin calificar:\n");
    Sangra(motivo);
  }
  const std::string motivoHE1 = MotivoSinComprobacionHE1(e, b);
  if (!motivoHE1.empty()) {
    std::printf("  sin HE1:\n");
    Sangra(motivoHE1);
    return;
  }
  const ResultadoHE1 he1 = EvaluaHE1(TomaSnapshotHE1(e, true));
  Huella hHE1;
  for (const auto& filas : he1.Filas)
    for (const FilaFicha& fila : filas)
      for (const std::string& celda : fila) {
        hHE1.Texto(celda);
        hHE1.Bytes("", 1);
      }
  for (const bool c : he1.Cumple) hHE1.Numero(c ? 1.0f : 0.0f);
  std::printf("  he1: huella=%016llx condensaciones=%d puentes=%d\n", hHE1.valor,
              he1.Flag(Veredicto::Condensaciones), he1.Flag(Veredicto::PuentesTermicos));
  for (const FilaFicha& fila : he1.De(Ficha::Ficha3PTermicos)) {
    std::string texto;
    for (const std::string& celda : fila) texto += celda + ";";
    Sangra(texto);
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "uso: %s <base de datos> <carpeta de proyectos>\n", argv[0]);
    return 2;
  }
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  SetMessageBoxHandler([](const std::string&, const std::string&, int) { return IDOK; });
  SetDecimalSeparator(',');
  const fs::path trabajo = fs::temp_directory_path() / ("huella-proyectos-" + std::to_string(::getpid()));
  fs::create_directories(trabajo);
  // The database copied, so that nothing shipped is written to.
  fs::copy_file(argv[1], trabajo / "talvo.sqlite", fs::copy_options::overwrite_existing);
  SetDatabaseAlias("TALVO", (trabajo / "talvo.sqlite").string());

  // The tables of the program's database, as the main window hands them to every calculation.
  TTable clima, usos, zonas;
  for (TTable* t : {&clima, &usos, &zonas}) t->SetDatabaseName("TALVO");
  clima.SetTableName("VALENCIAM.DBF");
  usos.SetTableName("NuevoUsoControlM.DBF");
  zonas.SetTableName("zonaclimaticaM.DBF");

  std::vector<fs::path> ficheros;
  for (const auto& f : fs::recursive_directory_iterator(argv[2]))
    if (f.is_regular_file() && f.path().extension() == ".txt" && !f.path().stem().string().ends_with("_M"))
      ficheros.push_back(f.path());
  std::sort(ficheros.begin(), ficheros.end());

  for (const fs::path& fichero : ficheros) {
    for (const Modo& m : kModos) {
      std::printf("== %s [%s]\n", fs::relative(fichero, argv[2]).c_str(), m.Nombre);
      ModosTrabajo modos;
      modos.RTipoCalculos = m.TipoCalculos;
      modos.RGTipoEdificioRT = m.TipoEdificio;
      modos.AplicarSelectores();
      GestorEdifActivo gestor;
      gestor.NewEdificio();
      std::string version;
      TDate fecha{2000, 1, 1};
      ContextoApertura contexto{
          modos, false, version, fecha,
          ContextoCalculo{.Modos = &modos, .TablaClima = &clima, .TablaUsos = &usos, .TablaZonas = &zonas}};
      bool abierto = false;
      std::string mensajes;
      {
        ScopedMessageRecorder grabadora;
        abierto = AbreProyecto(fichero.string(), gestor, contexto).Abierto;
        for (const ShownMessage& s : grabadora.Messages()) mensajes += s.text + "\n";
      }
      std::printf("  abre: %s\n", abierto ? "si" : "no");
      if (!mensajes.empty()) {
        std::printf("  mensajes:\n");
        Sangra(mensajes);
      }
      if (!abierto) continue;
      {
        ScopedMessageRecorder grabadora;
        const fs::path destino = trabajo / "p.txt";
        GuardaProyecto(gestor, destino.string(), fecha);
        Huella h;
        std::string bytes;
        std::vector<std::string> lineas;
        if (ReadTextLines(destino.string(), lineas))
          for (const std::string& l : lineas) {
            h.Texto(l);
            h.Bytes("", 1);  // each line ended, so that lines moved across a line end differ
          }
        std::printf("  guardado: %016llx\n", h.valor);
        fs::remove(destino);
        fs::remove(trabajo / "p_M.txt");
      }
      Calculo(*gestor.m_activo);
    }
  }
  fs::remove_all(trabajo);
  return 0;
}
