// The numbers a project file holds: taken as written unless they cannot be right.
//
// Every reader (the labelled generations and the older ones) passes each number it reads through
// AcotaValores. The reader's own rules for a value come first (a buried wall's depth of 0 or less
// is read as 1 m, in every generation that has the field); the value is then checked against the
// physical domain of its quantity (LimiteEtiqueta): a value that is not finite (a "NAN", an "INF",
// a "1e39" beyond the float range), or lies where no real building can be (a negative area, an
// efficiency of 1e6 %), is replaced and the replacement recorded (label, line, text read, value
// taken). The open then tells the user once, listing them all, and the project opens. A value
// that does not read as a number at all stops the reading of a labelled file; in an older file,
// whose format read it as 0, it is 0 where the domain holds it (SinNumero), and recorded.
//
// A domain is not the range a page lets the user type: those ranges help typing and are kept by
// the pages. Each domain holds at least the typed range of the page that stores the field, every
// value the program itself computes or writes for it (the defaults of every mode, the zeros of
// equipment kinds a record does not have) and what real buildings and equipment reach (condensing
// boilers above 100 %, heat pumps' seasonal factors, heaters of a fraction of a kW); ValoresLeidos.cpp
// says, domain by domain, why it sits where it does. So a project opens, calculates and saves
// with the values it holds; only what would break the calculation or make no physical sense is
// replaced. The value taken instead is the default of the value checker's keyword of the page
// that types the field (TFunBas::GetValueLimits), as for a wrong typed value, unless the domain
// names its own.
#pragma once

#include <limits>
#include <string>
#include <vector>

#include "core/model/Registros.h"
#include "core/project/EtiquetasProyecto.h"

// Why a value of a file was not taken as written.
enum class ClaseValor : unsigned char {
  // Replaced: no building can hold what the file says (a number that is not one or lies outside
  // its domain, a word that names none of its field's options).
  Sustituido,
  // Taken as the building's kind requires: a number the file may hold, but not for a building of
  // its kind (a single-family building is one dwelling of one typology).
  TipoEdificio,
  // Read by a rule of the format that gives it another form (an old flag that is not "Si" is
  // "No", an older code is the word it stands for).
  Regla,
  // Supposed: the file does not give the value, or not in a form that says what it is, and the
  // program had to take one for the project to work as it did (a unit count, the boiler of water
  // radiators, the floor the converted services serve).
  Supuesto,
};

// One value of a file that the reader did not take as written.
struct ValorSustituido {
  std::string Etiqueta;  // what the value is ("Latitud", "Espesor", ...)
  int Linea = 0;         // its line or record, counted from 1; 0 for a value the file does not give
  std::string Leido;     // the text read, quoted as CitaValor quotes it; empty when nothing was read
  std::string Tomado;    // the value taken instead, as the checker writes its default
  ClaseValor Clase = ClaseValor::Sustituido;
};

// A text of a file quoted for a message: in double quotes, cut after 40 characters, control
// characters written as \r, \n, \t or \xNN so that a damaged line shows what it holds.
std::string CitaValor(const std::string& valor);

// The label as the user reads it: without its type tag ("*[F] ") and final period.
std::string NombreEtiqueta(Et et);

// A field of LimiteEtiqueta that is not given.
constexpr float kValorNoDado = std::numeric_limits<float>::quiet_NaN();

// What a number of a label may be: the physical domain of its quantity, both ends allowed.
struct LimiteEtiqueta {
  const char* Clave;  // the value checker's keyword with which the page types the field
  float Minimo;
  float Maximo;
  // A finite value of 0 or less is read as this before the check (kValorNoDado: no such rule).
  float NoPositivo = kValorNoDado;
  // The value taken for one outside the domain (kValorNoDado: the default of Clave).
  float Sustituto = kValorNoDado;
};
// The domain of a label; the general one of the checker's "Valor" (+-1e9) for a label that
// carries no number of a quantity.
LimiteEtiqueta LimiteDe(Et et);
// Whether the label has a domain of its own (every real label and the whole numbers of a
// quantity do).
bool TieneLimite(Et et);
// The domains of an area (m2), a length (m) and a U value (W/m2K), for the values of the older
// files that the current format has no one label for.
extern const LimiteEtiqueta kLimiteArea;
extern const LimiteEtiqueta kLimiteLongitud;
extern const LimiteEtiqueta kLimiteU;

// What a reader holds the numbers it reads to: the domains of their quantities, or only being
// finite (the older generations' readers called on their own, whose tests follow every value to
// its field with values made of their line numbers; the open always checks the domains). The
// reader's own rules apply in both.
enum class LimitesLectura { Comprobados, SoloFinitos };

class AcotaValores {
 public:
  explicit AcotaValores(LimitesLectura limites = LimitesLectura::Comprobados) : m_limites(limites) {}

  // The value `valor`, read from `texto` on line `linea` for the label `etiqueta`: the reading
  // rule of `limite` first, then the value itself when it is finite and within the domain, else
  // the replacement (recorded).
  float Real(float valor, const std::string& texto, const LimiteEtiqueta& limite, const std::string& etiqueta,
             int linea);
  float Real(float valor, const std::string& texto, Et et, int linea) {
    return Real(valor, texto, LimiteDe(et), NombreEtiqueta(et), linea);
  }
  // A `texto` of an older file that is no number (a word, nothing), where its format's own
  // conversion gave 0: 0 under the reading rule of `limite` (a buried wall's 1 m) when the domain
  // holds it, else the replacement; recorded either way, so that the file rates as the same file
  // with "0" written there and the user is told.
  float SinNumero(const std::string& texto, const LimiteEtiqueta& limite, const std::string& etiqueta,
                  int linea);
  // A whole number of a label with a domain; other labels' numbers pass as read.
  int Entero(int valor, const std::string& texto, Et et, int linea);
  // A replacement the reader made itself (a word that names none of its field's options, taken
  // by the format's rule: ListasCerradas.h).
  void Anota(ValorSustituido valor) { m_sustituidos.push_back(std::move(valor)); }

  const std::vector<ValorSustituido>& Sustituidos() const { return m_sustituidos; }
  // The value taken for the replacement at `indice` of Sustituidos changed afterwards (see
  // ParesSustituidos): the message says `tomado`.
  void Retoma(size_t indice, std::string tomado) { m_sustituidos.at(indice).Tomado = std::move(tomado); }

 private:
  LimitesLectura m_limites;
  std::vector<ValorSustituido> m_sustituidos;
};

// The powers of one equipment record that the open replaced, so that a replacement never makes
// the record impossible. A power is replaced by its page's default (a heater's 2 kW, a heat pump's
// 10 kW for 4 kW drawn), which knows nothing of the record's other power: an electric heater
// whose output cannot be read would get 2 kW for the 1,5 kW it draws, more heat than electricity
// (or for the 1500 kW it draws, less than a tenth of it), and the building would not be rated for
// a value nobody wrote. When the replacement puts its pair beyond what the kind of generator can
// deliver, above or below (DominioEquipos.h), the replaced power is taken as 0 instead: the
// record then covers nothing (its demand goes to the default system, as for any record of no
// power) and the message says so. A pair whose values were both read as written is not touched:
// the open lists it as impossible.
//
// The reader reads every power of the record through Lee and calls Cierra once the record is
// complete, before it is stored.
class ParesSustituidos {
 public:
  // `valor`, just read for the record's member `campo` by a call of `acota` that recorded
  // `antes` replacements before it: when that call replaced it, the member is remembered.
  float Lee(float Instalaciones::*campo, const AcotaValores& acota, size_t antes, float valor) {
    if (acota.Sustituidos().size() > antes) m_sustituidos.push_back({campo, acota.Sustituidos().size() - 1});
    return valor;
  }
  // The record read: every pair beyond its domain whose power was replaced has that power at 0,
  // and the replacement's message says so. Forgets the record.
  void Cierra(Instalaciones& registro, AcotaValores& acota);

 private:
  std::vector<std::pair<float Instalaciones::*, size_t>> m_sustituidos;  // member, its replacement
};

// The message the open shows when values of its files were not taken as written: under one
// heading per kind of value, one line per value under the name of its file:
//   replaced  "Línea 12, Latitud: se ha leído "NAN" y se toma 40,00."
//   by kind   "Línea 40, Numero viviendas: se ha leído "4" y se toma 1 (...)."
//   by rule   "Línea 80, Tipo caldera Calefaccion: se ha leído "3" como "Convencional"."
//   supposed  "Línea 90, N equipos: se ha supuesto 1."
// Empty when there is none.
struct SustitucionesFichero {
  std::string Fichero;
  std::vector<ValorSustituido> Valores;
};
std::string MensajeSustituciones(const std::vector<SustitucionesFichero>& ficheros);
