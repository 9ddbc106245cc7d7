// The texts and figures of the result files of the batch calculation and of the linked runs.
//
// Numbers written into these files take the standard stream's default form of a single-precision
// value: general notation with six significant digits, fixed when the decimal exponent is at
// least -4 and below 6, exponent form otherwise, no trailing zeros, a decimal point whatever the
// program's decimal separator (54.5 -> "54.5", 0 -> "0", 1234567 -> "1.23457e+06", 0.00001 ->
// "1e-05"). A negative zero is written "0".
//
// The linked certification output shares the building's heating and cooling CO2 emissions among
// the causes of heat loss and gain (opaque elements, windows, ventilation, thermal bridges,
// internal loads) in proportion to the hourly flows of the registry's series in the hours in which
// the building needs heating or cooling; every sum is kept in single precision, in the
// registry's key order. Where the split would divide by zero (a building without floor area, no
// flow at all) the share is 0.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

struct EstudioModificaciones;
class Edificio;
class Registrador;

// ---- numbers --------------------------------------------------------------------------------

// A single-precision value as the standard stream writes it by default.
std::string TextoFlujo(float valor);

// ---- result files ---------------------------------------------------------------------------

// A result file written line by line, each line ended by CR LF and flushed at once, so that a run
// cut short leaves every line written so far. Lines are UTF-8 texts written in Windows-1252 (a
// character the code page lacks as "?"); LineaBytes writes bytes as they are.
class FicheroSalida {
 public:
  FicheroSalida() = default;
  ~FicheroSalida() { Cierra(); }
  FicheroSalida(const FicheroSalida&) = delete;
  FicheroSalida& operator=(const FicheroSalida&) = delete;

  // Creates (or empties) the file; false when it cannot be created.
  bool Abre(const std::string& ruta);
  bool Abierto() const { return fichero_ != nullptr; }
  void Linea(const std::string& texto);
  void LineaBytes(const std::string& bytes);
  // Closes the file; false when some line could not be written (or the file was never created).
  bool Cierra();
  // Closes and deletes the file this object created: nothing belongs in it. A file that could not
  // be created is no fault then (Cierra gives true afterwards).
  void Descarta();
  // Whether every write so far reached the file (false after a failed Abre too).
  bool Correcto() const { return correcto_; }
  const std::string& Ruta() const { return ruta_; }

 private:
  std::FILE* fichero_ = nullptr;
  std::string ruta_;
  bool correcto_ = true;
};

// ---- batch calculation ----------------------------------------------------------------------

// The batch list: the first word is the folder prefix, every further word a project file name.
// Words are separated by blanks, tabs and line ends. The list may be written in UTF-8 (what a
// Linux editor writes, with or without a byte-order mark) or in Windows-1252 (the program's own
// files, an editor on Windows): each word is read as UTF-8 when its bytes are valid UTF-8 and as
// Windows-1252 otherwise, so "Núñez" reads the same both ways. Prefix and names are UTF-8 texts,
// which is how the file system names files ("/p/" + "Núñez.txt" is the path to open).
struct ListaBateria {
  std::string Prefijo;
  std::vector<std::string> Nombres;
};
ListaBateria LeeListaBateria(const std::string& bytes);

// The summary lines of one project (UTF-8; the file is written in Windows-1252).
std::string LineaTituloBateria(const std::string& prefijo, const std::string& nombre);
// The reason written below the title of a project whose file does not exist, and of one that
// exists but cannot be opened (when the reader said nothing).
std::string LineaProyectoNoEncontrado(const std::string& ruta);
std::string LineaProyectoNoAbierto(const std::string& ruta);
std::string LineaDemandasBateria(float demandaCalef, float demandaRefrig, float emisionesCalef,
                                 float emisionesRefrig, float emisionesACS);
std::string LineaCalificacionBateria(float emisionesTotales);
std::string LineaReferenciaBateria(float demandaCalef, float demandaRefrig);
// The closing line of every item list: 36 hyphens.
extern const char* const kLineaGuiones;

// ---- linked certification output -------------------------------------------------------------

// Shares of the total CO2 emissions, in %.
struct RepartoEmisiones {
  float Ventilacion = 0;
  float Semitransparentes = 0;
  float Opacos = 0;
  float ACS = 0;
  float CargaInterna = 0;
  float PuentesTermicos = 0;
};

// Splits the heating (eh) and cooling (ec) emissions, kg CO2/m2 year, over the registry's series
// of the five cause categories, by the hourly demand and floor area of `edificio` (its zones'
// sums, AsignacionEmisiones.h); the hot-water emissions ea enter the total as they are. Writes the series'
// monthly entries 8761..8772 (every series: 0, then the monthly shares of the five categories).
RepartoEmisiones ReparteEmisiones(const Edificio& edificio, Registrador& registro, float eh, float ec,
                                  float ea);

// ---- linked improvement-analysis output -------------------------------------------------------

// One measure of the linked analysis output: the label suffix and the study case.
struct MedidaAnalisis {
  const char* Sufijo;
  int Caso;
};
// The 33 measures in the order of the file.
const std::vector<MedidaAnalisis>& MedidasAnalisis();

// The study display's texts of case c: the relative change of final energy against case 1 in %
// with two decimals (0 with two decimals when case 1 has no final energy), the emissions with
// one decimal, the class letter. Decimal separator of the program.
std::string TextoAhorroEnergiaFinal(const EstudioModificaciones& estudio, int caso);
std::string TextoEmisionesCaso(const EstudioModificaciones& estudio, int caso);
std::string TextoLetraCaso(const EstudioModificaciones& estudio, int caso);
