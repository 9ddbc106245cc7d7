// The lists of records a labelled project file counts: dwelling typologies, envelope types,
// opening groups. Each has a total line ("*[I] Numero total grupos huecos definidos.") and, for
// each record, a number line ("*[I] Numero grupo huecos.") after which the record's values come.
//
// A total or a number that does not match the records the file holds changes what the building
// holds: values after a number that names no record are not read, a total beyond the records
// described makes records of initial values, a total below them leaves records out of the save.
// None of that may pass unseen, so the reader keeps here, per list, where its total was read and
// which numbers it gave values to, and says it with the values replaced (ValoresLeidos.h):
// - a number outside the records the program holds is listed at its own line, its values not read;
// - a number said twice (a record already given values after another line of the same number
//   label) is listed at its second line, naming the first, and its values are not read: they
//   would overwrite the first record's in silence, and leave the record the line was meant for
//   without its values;
// - a total below the highest record described is raised to it (no value is dropped), listed at
//   the total's line with the line that numbered that record;
// - records up to the total that the file does not describe are listed, at the total's line, as
//   supposed with their initial values.
// A list whose total a record beyond it would raise while records up to that one have none (a zone
// 30 typed for the 3 of three zones, or a 4 typed for it) can be refused by its reader (Salto):
// raised to it, the total would make records of initial values that no line of the file describes,
// beside the record the file meant for one of them.
// A refusal caused by a record that the count does not make (a group number beyond the groups
// made) names the count's line and text as the likely cause (Causa).
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/project/EtiquetasProyecto.h"
#include "core/project/ValoresLeidos.h"

// A total or record number as the file gives it.
struct NumeroLeido {
  int Linea = 0;  // its value line, from 1; 0 when the file gives none
  Et Etiqueta = Et::Ninguna;
  std::string Texto;      // as read
  std::string Tomado;     // what the reader took instead, empty when taken as written
  bool Nombrado = false;  // already listed (a number line is listed once)
};

// A record described beyond the total of its list while records up to the highest described have
// none (ListaContada::Salto).
struct SaltoLista {
  int Numero = 0;     // the record's number: the first beyond the total with such a record below it
  NumeroLeido Leido;  // where that number was read
  // Every record up to the highest described that the file does not describe, within the total
  // and beyond it.
  std::vector<int> Faltan;
};

class ListaContada {
 public:
  // `singular`/`plural`: the records as the message names them ("el grupo"/"los grupos"),
  // `femenino` their gender; `capacidad`: the highest number the program holds for the list;
  // `primero`: the number of the first record, 1 but for the zones of the 2.2 generation, which
  // numbers them from 0.
  ListaContada(const char* singular, const char* plural, bool femenino, int capacidad, int primero = 1)
      : m_singular(singular),
        m_plural(plural),
        m_femenino(femenino),
        m_primero(primero),
        m_capacidad(capacidad),
        m_limite(capacidad) {}

  // The total line just read: the list holds the records numbered from the first to `total` from
  // now on (where records are numbered from 1, `total` of them: the 2.2 generation counts its zones
  // by the number of the last). `nueva`: the records described before are gone (a group count
  // makes its groups anew).
  void Total(const NumeroLeido& leido, int total, bool nueva);
  // From now on a number above `limite` (and within the capacity) names no record either, for the
  // reason `motivo`, listed under `clase`: a single-family building holds one typology although
  // the format holds six. A `limite` of the capacity or more lifts it.
  void Limita(int limite, std::string motivo, ClaseValor clase);
  // A value of the record `numero` (read at `leido`) is about to be read: whether the record can
  // hold it. One that cannot (a number beyond the records, or said twice) is listed once, at its
  // number's line, its values not read.
  bool Registro(int numero, NumeroLeido& leido, AcotaValores& acota);

  // At the end of the reading: the total raised to the highest record described and the records
  // supposed, listed. Returns the total (the number of the last record) the building then holds.
  int Cierra(AcotaValores& acota) const;

  // Whether the total can be raised to the records described beyond it (read so far): when some
  // record up to the highest described has none, the first record beyond the total that leaves one
  // below it, with every record left without one; nothing when no record lies beyond the total or
  // every record up to the highest has one. Raised to such a record, the total would make records
  // that no line of the file describes.
  std::optional<SaltoLista> Salto() const;

  // The numbers of the records given values since the total (or since the first, when the total
  // made them anew), in order.
  std::vector<int> Descritos() const;
  bool TotalLeido() const { return m_total.Linea > 0; }
  int TotalTomado() const { return m_tomado; }
  // The likely causes of a refusal about a record of the list (for ConCausas): the number's
  // line when `numero` has one, then the total's line. Empty when the file gives neither.
  std::vector<std::string> Causa(const NumeroLeido* numero = nullptr) const;

 private:
  const char* m_singular;
  const char* m_plural;
  bool m_femenino;
  int m_primero;
  int m_capacidad;
  int m_limite;
  std::string m_motivoLimite;
  ClaseValor m_claseLimite = ClaseValor::Sustituido;
  NumeroLeido m_total;
  int m_tomado = 0;
  // Each record given values, with each number that gave them (its line and text), by its label: the
  // reader's current number is shared by the lists of a section (a horizontal roof line after an
  // inclined roof number is one of the horizontal type of that number), and a typology's values may
  // follow the typology count; a number is said twice when the same label gives it again.
  std::map<int, std::map<Et, NumeroLeido>> m_descritos;
};

// One number named as a cause: "línea 810, Numero total grupos huecos definidos: se ha leído "-7"
// y se ha tomado como 0" or, taken as written, "línea 810, Numero ... , que dice "1"".
std::string CitaNumero(const NumeroLeido& n);
// `motivo` with the counts that may have caused it, nearest first: ". La causa puede estar en la
// ..." (`causas` as CitaNumero gives them); `motivo` alone when there is none.
std::string ConCausas(const std::string& motivo, const std::vector<std::string>& causas);
// Record numbers as a message names them: "3", "1 y 3", "2 y 3", "3 a 9", "1, 3 a 5 y 7".
std::string RangosNumeros(const std::vector<int>& numeros);
