// Small helpers shared by the two files of the openings page (UEdificioHuecos*.cpp).
#pragma once

#include <string>

#include "core/funbas/FunBas.h"
#include "core/platform/text/SysUtils.h"
#include "gui/platform/ui/StdCtrls.h"

namespace huecos_pagina {

// Raises a show's filling guard for the life of the object.
class Rellenando {
 public:
  explicit Rellenando(int& contador) : contador_(contador) { ++contador_; }
  ~Rellenando() { --contador_; }
  Rellenando(const Rellenando&) = delete;
  Rellenando& operator=(const Rellenando&) = delete;

 private:
  int& contador_;
};

// Fixed-point text, precision 5, with the program's decimal separator.
inline std::string Fijo(double valor, int decimales) { return FloatToStrF(valor, ffFixed, 5, decimales); }

// A text the value checker accepted as an integer; 0 for anything else (never an exception).
inline int Entero(const std::string& texto) {
  int valor = 0;
  return TryStrToInt(texto, valor) ? valor : 0;
}

// White and editable, or silver and read-only.
inline void Editable(TEdit* edit, bool editable) {
  edit->SetReadOnly(!editable);
  edit->SetColor(editable ? clWhite : clSilver);
}

// A label at (x, y) on `padre`.
inline TLabel* Rotulo(TWinControl* padre, int x, int y, const std::string& texto,
                      const std::string& nombre = "") {
  return Create<TLabel>(padre, nombre, {x, y}, texto);
}

// The orientation code of each count row: N, O, SO, S, SE, E and the horizontal skylights.
inline const char* CodigoFila(int fila) {
  static const char* const kCodigos[7] = {"N", "O", "SO", "S", "SE", "E", "Hz"};
  return fila >= 0 && fila < 7 ? kCodigos[fila] : "";
}

inline bool EsResidencial(const std::string& tipologia) { return tipologia == "0" || tipologia == "1"; }

}  // namespace huecos_pagina
