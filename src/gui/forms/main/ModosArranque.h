// The work modes the program starts in: the setting TALVO_MODOS.
//
// The main window's six work-mode selectors are never shown; the program starts them at the items
// of the program record (Programa::Actual().Modos), which are the configured ones (existing
// residential buildings, no HE1 check) unless TALVO_MODOS says otherwise. It holds words separated
// by commas, each naming one item of one selector, by the item's caption ("Oficial IDAE",
// "Con HE1 Fichas+Lider") or by its short word ("oficial", "he1"); case, accents, blanks, hyphens
// and underscores do not count, so "Sólo HE1", "solo-he1" and "SOLOHE1" are one word. A selector
// that no word names keeps its configured item. For example:
//
//   TALVO_MODOS=oficial,he1          new buildings, HE1 by both methods (forms and reference)
//   TALVO_MODOS=terciario            small tertiary buildings (the "Sistemas" window)
//   TALVO_MODOS=bateria-existente    the batch calculation over bateria.txt
//
// Unset or empty: the configured modes. A word that names no item, or two words for one selector:
// the configured modes too, and a message in Spanish that names the variable, the word at fault
// and every word accepted.
//
// The selectors' items are kept here, in the order of their indexes, so that the main window's
// selectors and the words can never disagree.
#pragma once

#include <string>
#include <vector>

#include "core/model/ModosTrabajo.h"

inline constexpr const char* kVariableModos = "TALVO_MODOS";

// One item of a selector: its caption and the short words that name it too.
struct OpcionModo {
  const char* Rotulo;
  std::vector<const char*> Palabras;
};

// One of the six selectors: its control name and caption, what it chooses (for the message), the
// member of ModosTrabajo that holds its item, and its items in index order.
struct SelectorModo {
  const char* Nombre;
  const char* Titulo;
  const char* Tema;
  int ModosTrabajo::*Item;
  std::vector<OpcionModo> Opciones;

  std::vector<std::string> Rotulos() const;
};

// The six selectors, in the order the message lists them.
const std::vector<SelectorModo>& SelectoresModo();
// The selector whose control is named `nombre` ("RGHE1").
const SelectorModo& SelectorModoLlamado(const std::string& nombre);

// Sets the selectors `texto` names in `modos` (the value of TALVO_MODOS) and derives the flags.
// Returns "" when every word was understood; otherwise leaves `modos` as it was and returns the
// message for the user.
std::string LeeModos(const std::string& texto, ModosTrabajo& modos);

// LeeModos on TALVO_MODOS (nothing when it is unset).
std::string LeeModosDelEntorno(ModosTrabajo& modos);
