// Number edits that show a value of the project and store it back: the one rule every page and
// form follows, so that a value changes only when the user changes it.
//
// A page shows a value with MuestraValor: the edit gets the text in the page's format (an area
// with one decimal, an efficiency with none) and remembers the value behind it (TEdit::ShowValue).
// A store asks Almacena: an edit whose text is still the one shown stores nothing and is not
// checked, so entering and leaving a field, or a whole page, never rounds a value to what the
// page shows, and a value outside the page's typing range (read from a file) stays as it is. A
// text the user changed passes the value checker with its quantity keyword (a wrong entry gets
// the checker's message and default), is written back, and is stored as typed: 120,75 stays
// 120,75 however the page then shows it, and becomes the value the edit stands for.
#pragma once

#include <string>

class TEdit;

// Shows `valor` in `edit` as `texto`, and remembers it.
void MuestraValor(TEdit* edit, double valor, const std::string& texto);
// The same with the page's usual form: fixed, five significant digits, `decimales` decimals.
void MuestraValor(TEdit* edit, double valor, int decimales);

// Stores the edit into `destino` when the user changed its text (see above); true when it did.
bool Almacena(TEdit* edit, const std::string& clave, float& destino);
// The same for a whole number: a checked text that is no integer stores nothing.
bool AlmacenaEntero(TEdit* edit, const std::string& clave, int& destino);
