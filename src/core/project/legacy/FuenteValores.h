// The values of an older project file, one after another, with the line or record each came
// from.
//
// Older files carry no labels: the order of the values is the format. Two physical forms exist:
// - line pairs: a comment line, then the value line (value k on line 2k + 2, after the two
//   version lines);
// - table records, one a line, whose first field is the value (see PrimerCampo); with comment
//   records (a comment record before each value, value k on record 2k + 2) or without (value k
//   on record k + 1, after the marker record).
// Lines are taken whole: no blank is trimmed, an empty line is an empty value.
//
// The source knows the end of the file: a value needed past it stops the reading with "el
// fichero termina antes de tiempo", naming the value's line or record, instead of reading empty
// or repeated values as if the file went on. Conversions that fail stop it the same way, naming
// the text. Faults are thrown as ErrorLecturaAntigua and caught by the reader's caller.
//
// Nothing in these files tells one value from the next but its place, so a count that the reader
// took otherwise than written (a negative one read as none, a type count of 0 read as one, a group
// count below -1 read as none) moves every value after it when the file holds records it did not
// count: the file is then refused further on, at a value that is sound. The source remembers such
// counts (CuentaTomada), and a refusal after one names its line and text as the likely cause, the
// nearest before the refused value first. A count read as written (the "-1" of a building without
// opening groups, as its writer saved one) is no such cause.
#pragma once

#include <new>
#include <string>
#include <vector>

#include "core/platform/text/SysUtils.h"
#include "core/project/LectorEtiquetas.h"
#include "core/project/ValoresLeidos.h"

struct ErrorLecturaAntigua {
  int Linea = 0;  // line or record, counted from 1
  std::string Motivo;
};

// First field of a record of a table-format file: the text between the first pair of double
// quotes, or up to the first comma when the record does not start with a quote.
std::string PrimerCampo(const std::string& registro);

enum class FormaFichero {
  Lineas,                   // comment line + value line
  RegistrosConComentarios,  // comment record + value record
  Registros,                // value records only
};

class FuenteValores {
 public:
  // `lineas`: the whole file as ReadTextLines gives it (version lines included).
  FuenteValores(const std::vector<std::string>& lineas, FormaFichero forma,
                LimitesLectura limites = LimitesLectura::Comprobados);

  // The next value as text; its comment is kept for Comentario().
  const std::string& Texto();
  int Entero();  // a whole number in decimal, optional sign
  // The same for the value of the current format's label `et`, held to its domain.
  int Entero(Et et);
  // A count of the records that follow (`que` names it in the message: "el número de
  // materiales"): a whole number of 0 or more; a negative one stops the reading. A "-0" is
  // remembered (CuentaTomada).
  int Cuenta(const std::string& que);
  // The count read last (`dato` names it) was taken otherwise than its text says (`tomado`, as the
  // message says it: "1", "ningún grupo de huecos"), or says a negative zero ("-0"), which no
  // writer wrote: a refusal further on names it (see above).
  void CuentaTomada(const std::string& dato, const std::string& tomado);
  // Whether the text read last is a zero with a minus sign ("-0", "-0,0").
  bool CeroNegativo() const;
  // ParseReal: comma or point. A value that is not finite or lies outside the domain of its label
  // (`et`, the general ones without) is replaced and recorded (ValoresLeidos.h). A value that is no
  // number (a word, nothing) is the 0 the formats' own conversion gave it, within the label's rules
  // and domain, and recorded (AcotaValores::SinNumero).
  float Real();
  float Real(Et et);
  float Real(const LimiteEtiqueta& limite, const std::string& nombre);
  // The value of `et` read for the member `campo` of the equipment record being read; once the
  // record is complete, CierraEquipo (ParesSustituidos, ValoresLeidos.h).
  float RealEquipo(float Instalaciones::*campo, Et et);
  void CierraEquipo(Instalaciones& registro) { m_pares.Cierra(registro, m_acota); }
  // The building kind just read ("0", "1", "2"); any other text is taken as "0", a single-family
  // building, and recorded.
  std::string TipoEdificio(const std::string& leido);
  TDate Fecha();  // the short date form dd/mm/yyyy
  // The next value of the field that the current format's label `et` carries, when that field is
  // one of a closed list (ListasCerradas.h): refused, naming the field, outside it.
  const std::string& Palabra(Et et);
  int Codigo(Et et);
  // A whole number that is a code from `minimo` to `maximo` of the field `dato`.
  int Codigo(const std::string& dato, int minimo, int maximo);
  // The closing value, the U mode: "Si", "No", or empty (an empty line is an empty text, which
  // counts as any value but "Si"); another text is refused.
  const std::string& MarcaU();
  // A value the reader did not take as read (`clase` says why; the rule of its field gave
  // `tomado`, as the message says it), listed in the open's message; `linea` 0 is the line of the
  // value read last.
  void Anota(ClaseValor clase, const std::string& dato, const std::string& leido, const std::string& tomado,
             int linea = 0);
  // A value the file does not give, which the reader supposed (`tomado`, as the message says it):
  // listed at `linea`, the line of the value it belongs to (0: none).
  void Supone(const std::string& dato, const std::string& tomado, int linea);
  void Salta() { Texto(); }

  // The text and comment of the value read last (the comment is empty in the form without
  // comments).
  const std::string& Valor() const { return m_valor; }
  const std::string& Comentario() const { return m_comentario; }
  // The comment and the text of the next value, without moving (empty when there is none).
  std::string ComentarioSiguiente() const;
  std::string ValorSiguiente() const;
  // Line or record of the value read last.
  int Linea() const { return m_linea; }
  // Values left in the file. Lines at its end that hold nothing (empty, blanks, an end-of-file mark
  // Ctrl-Z, in a table the quotes and commas of an empty record), which editors and copies add,
  // are no values; an empty value after its comment is one.
  int Restantes() const;
  bool EsTabla() const { return m_forma != FormaFichero::Lineas; }

  // Stops the reading with `motivo` at the value read last (and the counts taken otherwise before
  // it, CuentaTomada, but one at the line `nombrada`, which the reason names itself).
  [[noreturn]] void Falla(const std::string& motivo, int nombrada = 0) const;
  // A quoted value for messages, cut when long, control characters escaped.
  static std::string Cita(const std::string& valor) { return CitaValor(valor); }
  // The values replaced so far.
  const std::vector<ValorSustituido>& Sustituidos() const { return m_acota.Sustituidos(); }

 private:
  std::string Campo(int indice) const;
  // The value read last as a real of the domain `limite`, named `nombre` in a message.
  float Convierte(const LimiteEtiqueta& limite, const std::string& nombre);
  // `motivo` with the counts taken otherwise before the line `linea` (but the one at `nombrada`).
  std::string ConCausa(const std::string& motivo, int linea, int nombrada) const;
  // Whether the line `linea` holds nothing (see Restantes).
  bool Vacia(const std::string& linea) const;

  // A count taken otherwise than written, for the refusals after it.
  struct CuentaDudosa {
    int Linea;
    std::string Dato, Leido, Tomado;
  };

  const std::vector<std::string>& m_lineas;
  FormaFichero m_forma;
  int m_siguiente;  // index in m_lineas of the next value
  int m_paso;       // 2 with comments, 1 without
  int m_linea = 0;
  std::string m_valor;
  std::string m_comentario;
  AcotaValores m_acota;
  ParesSustituidos m_pares;
  std::vector<CuentaDudosa> m_cuentas;
};

// Runs a reader's `lee` and turns the faults it throws into the result the open reports: the line
// or record and the reason, or the want of memory.
template <class Lectura>
ResultadoLectura LeeConFallos(Lectura&& lee) {
  try {
    return lee();
  } catch (const ErrorLecturaAntigua& e) {
    ResultadoLectura r;
    r.Linea = e.Linea;
    r.Motivo = e.Motivo;
    return r;
  } catch (const std::bad_alloc&) {
    ResultadoLectura r;
    r.Motivo = "no hay memoria suficiente para leer el proyecto";
    return r;
  }
}
