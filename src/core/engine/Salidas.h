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
#include <string_view>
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
  // Whether every write so far reached the file (false after a failed Abre too).
  bool Correcto() const { return correcto_; }
  const std::string& Ruta() const { return ruta_; }
  // Why the first failure happened, as the user reads it ("el disco o la carpeta es de solo
  // lectura", ErroresSistema.h); empty while every write reached the file.
  const std::string& Motivo() const { return motivo_; }

 private:
  void Falla(int numero);

  std::FILE* fichero_ = nullptr;
  std::string ruta_;
  bool correcto_ = true;
  std::string motivo_;
};

// ---- batch calculation ----------------------------------------------------------------------

// The batch list. Its first line is the folder of the projects, whole (blanks kept), with or
// without its final "/"; when the whole line names no folder, its first word does (a list written
// for earlier releases: "/p/lote/ casa1.txt casa2.txt"), and the line's further words are names.
// Each later line that names, whole, an entry of that folder other than a folder is that entry,
// blanks and all ("Casa Peña v2.txt"); any other line is read as words separated by blanks and
// tabs, each a name. Nothing but the folder tells where the batch writes: the summary and the
// hourly files go into it whatever a name holds ("sub/x.txt", "../x.txt").
//
// The list may be written in UTF-8 (what a Linux editor writes, with or without a byte-order mark)
// or in Windows-1252 (the program's own files, an editor on Windows), and a file name on disk may
// be in either (a Linux save gives UTF-8, a copy from a Windows archive keeps Windows-1252 bytes).
// A folder or name is looked for under its bytes as written, then read as UTF-8 and spelt in
// Windows-1252, then read as Windows-1252 and spelt in UTF-8; the first spelling the folder holds
// wins, so where two files answer, the one that the list's bytes name as written is taken. Each
// folder of the first line's path is looked for so in the one before it (GrafiaEnDisco), so a
// folder copied from a Windows archive is found inside one named in UTF-8. A name
// found nowhere keeps its bytes; its text is read as UTF-8 when valid and as Windows-1252 otherwise.
struct ProyectoBateria {
  std::string Nombre;  // the name as the summary writes it (UTF-8 text)
  std::string Ruta;    // the path to open: the folder + the name as the folder holds it
};
struct ListaBateria {
  std::string Carpeta;  // the folder's path as the file system holds it, ending in "/"
  std::string Prefijo;  // the folder as text (UTF-8), ending in "/": the title lines begin with it
  std::vector<ProyectoBateria> Nombres;
  // Why the list cannot be run (its first line names no folder), naming that line; empty when it can.
  std::string Error;
};
ListaBateria LeeListaBateria(const std::string& bytes);

// What lies where the batch is about to write one of its files: nothing, a file that a batch run
// wrote, which the batch may replace or remove, or anything else, which it leaves as it is (with
// the reason, in lower case). A batch's file is recognised by its first bytes: an hourly file
// begins "Recinto= 0" and the header line; a summary, with a title line ("# " ... " :") or, from
// releases that gave a missing project no title, with the hyphens. A file that holds only a
// beginning of those bytes, an empty one included, is what a run cut short left, and the batch's
// too. A symbolic link is looked through: it is the batch's when the file it leads to is (the
// batch then writes that file and the link stays), nothing when it leads to no file yet, and
// anything else is left with the link named in the reason.
enum class OcupanteBateria { Nada, DeLaBateria, Ajeno };
struct SitioBateria {
  OcupanteBateria Ocupante = OcupanteBateria::Nada;
  std::string Motivo;  // why the batch leaves it (Ajeno)
};
SitioBateria SitioHorarioBateria(const std::string& ruta);
SitioBateria SitioResumenBateria(const std::string& ruta);
// The first two lines of every zone's block of an hourly file.
std::string LineaRecintoHorasBateria(int indice);
// Whether the first bytes of a file are those of an hourly file of the batch, or a beginning of
// them (a run cut short).
bool EsInicioHorarioBateria(std::string_view inicio);
extern const char* const kCabeceraHorasBateria;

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
