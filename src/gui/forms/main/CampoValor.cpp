// The store rule of the number edits. See CampoValor.h.
#include "gui/forms/main/CampoValor.h"

#include "core/funbas/FunBas.h"
#include "core/platform/text/SysUtils.h"
#include "gui/platform/ui/StdCtrls.h"

void MuestraValor(TEdit* edit, double valor, const std::string& texto) { edit->ShowValue(texto, valor); }

void MuestraValor(TEdit* edit, double valor, int decimales) {
  MuestraValor(edit, valor, FloatToStrF(valor, ffFixed, 5, decimales));
}

namespace {

// The changed text through the checker, written back; the checked text.
std::string Comprobado(TEdit* edit, const std::string& clave) {
  const std::string texto = TFunBas::CheckValue(edit->Text(), clave);
  edit->SetText(texto);
  return texto;
}

}  // namespace

// An unchanged edit returns false with no check. Otherwise the checked text is written back,
// parsed into destino and remembered, so the next store sees the edit as unchanged.
bool Almacena(TEdit* edit, const std::string& clave, float& destino) {
  if (!edit->Changed()) return false;
  const std::string texto = Comprobado(edit, clave);
  destino = TFunBas::ParseReal(texto);
  edit->RememberValue(texto, destino);
  return true;
}

bool AlmacenaEntero(TEdit* edit, const std::string& clave, int& destino) {
  if (!edit->Changed()) return false;
  const std::string texto = Comprobado(edit, clave);
  int valor = 0;
  // When the checked text is no integer, destino and the remembered value stay as they were,
  // though the edit already shows the checked text.
  if (!TryStrToInt(texto, valor)) return false;
  destino = valor;
  edit->RememberValue(texto, valor);
  return true;
}
