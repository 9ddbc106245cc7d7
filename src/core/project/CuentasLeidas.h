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
// - a total below the highest record described is raised to it (no value is dropped), listed at
//   the total's line;
// - records up to the total that the file does not describe are listed, at the total's line, as
//   supposed with their initial values.
// A refusal caused by a record that the count does not make (a group number beyond the groups
// made) names the count's line and text as the likely cause (Causa).
#pragma once

#include <set>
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

class ListaContada {
 public:
  // `singular`/`plural`: the records as the message names them ("el grupo"/"los grupos"),
  // `femenino` their gender; `capacidad`: the highest number the program holds for the list.
  ListaContada(const char* singular, const char* plural, bool femenino, int capacidad)
      : m_singular(singular), m_plural(plural), m_femenino(femenino), m_capacidad(capacidad) {}

  // The total line just read: the list holds `total` records from now on. `nueva`: the records
  // described before are gone (a group count makes its groups anew).
  void Total(const NumeroLeido& leido, int total, bool nueva);
  // A value of the record `numero` (read at `leido`) is about to be read: whether the record can
  // hold it. One that cannot is listed once, at its number's line, its values not read.
  bool Registro(int numero, NumeroLeido& leido, AcotaValores& acota);

  // At the end of the reading: the total raised to the highest record described and the records
  // supposed, listed. Returns the total the building then holds.
  int Cierra(AcotaValores& acota) const;

  bool TotalLeido() const { return m_total.Linea > 0; }
  int TotalTomado() const { return m_tomado; }
  // The likely causes of a refusal about a record of the list (for ConCausas): the number's
  // line when `numero` has one, then the total's line. Empty when the file gives neither.
  std::vector<std::string> Causa(const NumeroLeido* numero = nullptr) const;

 private:
  const char* m_singular;
  const char* m_plural;
  bool m_femenino;
  int m_capacidad;
  NumeroLeido m_total;
  int m_tomado = 0;
  std::set<int> m_descritos;
};

// One number named as a cause: "línea 810, Numero total grupos huecos definidos: se ha leído "-7"
// y se ha tomado como 0" or, taken as written, "línea 810, Numero ... , que dice "1"".
std::string CitaNumero(const NumeroLeido& n);
// `motivo` with the counts that may have caused it, nearest first: ". La causa puede estar en la
// ..." (`causas` as CitaNumero gives them); `motivo` alone when there is none.
std::string ConCausas(const std::string& motivo, const std::vector<std::string>& causas);
// Record numbers as a message names them: "3", "1 y 3", "3 a 9", "1, 3 a 5 y 7".
std::string RangosNumeros(const std::vector<int>& numeros);
