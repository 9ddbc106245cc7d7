// The dwellings of a single-family building as the open takes them.
//
// A building of single-family dwellings ("Viviendas Unifamiliares") is one dwelling: the "Global"
// page shows it with one typology of one dwelling, and offers neither a typology count nor a
// dwelling count. A file may say otherwise (a block whose kind was changed by hand, a count of 0
// or of several typologies). The open takes what the page shows, lists every value it replaced
// with its line and what the file said (the typologies left out with their dwellings), and the
// page then finds nothing to change: looking at it changes nothing a save writes.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/project/ValoresLeidos.h"

class Edificio;

// Where a file gave its dwellings, and what it wrote there; a line 0 is a value the file does not
// give.
struct LineasViviendas {
  int Tipologias = 0;                          // the line of the typology count
  std::string TextoTipologias;                 // that count's text
  std::array<int, 6> Viviendas{};              // the line of each typology's dwelling count
  std::array<std::string, 6> TextosViviendas;  // each one's text
};

// For a single-family `edificio`: one typology in use, of one dwelling; the typologies that were
// in use besides the first take the values of one not in use (kTipologiaSinUso). Each value the
// file gives that changed is appended to `sustituidos` with its line and the text the file holds;
// a value the reader replaced already (a negative dwelling count, a typology count beyond the
// format's range) is listed once, its entry saying what is finally taken. A count the file does
// not give is the kind's own, taken without a word. Other kinds are left as read.
void UnaViviendaUnifamiliar(Edificio& edificio, const LineasViviendas& lineas,
                            std::vector<ValorSustituido>& sustituidos);
