// The numbers a project file holds, held to the limits of typed ones.
//
// Every reader (the labelled generations and the older ones) passes each number it reads through
// AcotaValores: a value that is not finite (a "NAN", an "INF", a "1e39" beyond the float range) or
// lies outside the limits of its quantity in the value checker's table (TFunBas::GetValueLimits)
// is taken as the checker takes a typed one, as the quantity's default, and the replacement is
// recorded (label, line, text read, value taken). The open then tells the user once, listing
// them all, and the project opens. A value that does not read as a number at all still stops
// the reading, as before.
//
// Which quantity bounds a label is kept in one table (LimiteEtiqueta). Where the checker's limits
// are narrower than values that real projects and the material catalogue hold, the table widens
// them, so that no legitimate file reports a replacement:
// - a material's thickness, conductivity, density, specific heat and resistance may be 0 (air
//   chambers hold only a resistance; a material whose file gives no thickness has 0), its density and vapour resistivity have no upper limit (lead is 11300
//   kg/m3, vapour barriers go far beyond 9999 MNs/gm);
// - an opening group's glass and frame U go up to 10 W/m2K (the checker's "CoefUH" stops at 6,
//   but the program's own single glass is 6.9);
// - an opening group's four seasonal multipliers go up to 10 (the checker's "Var" stops at 1, but
//   the winter multipliers of solar factor and U are 1.1 and 1.05 in real projects);
// - an equipment record's powers, efficiencies, temperatures and tank values may be 0 (the
//   fields of the kinds a record does not have are written as 0).
// Reals of labels the table does not name are held to the general "Valor" limits (+-1e9).
#pragma once

#include <string>
#include <vector>

#include "core/project/EtiquetasProyecto.h"

// One value of a file that the reader did not take as written.
struct ValorSustituido {
  std::string Etiqueta;  // what the value is ("Latitud", "Espesor", ...)
  int Linea = 0;         // its line or record, counted from 1; 0 for a value the file does not give
  std::string Leido;     // the text read, quoted as CitaValor quotes it
  std::string Tomado;    // the value taken instead, as the checker writes its default
};

// A text of a file quoted for a message: in double quotes, cut after 40 characters, control
// characters written as \r, \n, \t or \xNN so that a damaged line shows what it holds.
std::string CitaValor(const std::string& valor);

// The label as the user reads it: without its type tag ("*[F] ") and final period.
std::string NombreEtiqueta(Et et);

// The limits of the value of `et`: the checker's quantity and how the table widens it.
struct LimiteEtiqueta {
  const char* Clave;        // the value checker's keyword
  bool CeroValido = false;  // 0 is taken as well (a field not in use)
  bool SinMaximo = false;   // no upper limit
  float Maximo = 0;         // when not 0, the upper limit instead of the checker's
};
LimiteEtiqueta LimiteDe(Et et);

// What a reader holds the numbers it reads to: the limits of their quantities, or only being
// finite (the older generations' readers called on their own, whose tests follow every value to
// its field with values made of their line numbers; the open always checks the limits).
enum class LimitesLectura { Comprobados, SoloFinitos };

class AcotaValores {
 public:
  explicit AcotaValores(LimitesLectura limites = LimitesLectura::Comprobados) : m_limites(limites) {}

  // The value `valor`, read from `texto` on line `linea` for the label `etiqueta`, held to the
  // limits of `limite`: the value itself when it is finite and within them, else the quantity's
  // default (recorded).
  float Real(float valor, const std::string& texto, const LimiteEtiqueta& limite, const std::string& etiqueta,
             int linea);
  float Real(float valor, const std::string& texto, Et et, int linea) {
    return Real(valor, texto, LimiteDe(et), NombreEtiqueta(et), linea);
  }
  // A whole number of a label with a quantity of the table; other labels' numbers pass as read.
  int Entero(int valor, const std::string& texto, Et et, int linea);
  // A replacement the reader made itself (a word that names none of its field's options, taken
  // by the format's rule: ListasCerradas.h).
  void Anota(ValorSustituido valor) { m_sustituidos.push_back(std::move(valor)); }

  const std::vector<ValorSustituido>& Sustituidos() const { return m_sustituidos; }

 private:
  LimitesLectura m_limites;
  std::vector<ValorSustituido> m_sustituidos;
};

// The message the open shows when values of its files were replaced: one line per value
// ("Línea 12, Latitud: se ha leído "NAN" y se toma 40,00."), under the name of its file.
struct SustitucionesFichero {
  std::string Fichero;
  std::vector<ValorSustituido> Valores;
};
std::string MensajeSustituciones(const std::vector<SustitucionesFichero>& ficheros);
