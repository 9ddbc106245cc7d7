// The zone list of small tertiary buildings. See UEdificioRecintos.h.
#include "gui/forms/editor/UEdificioRecintos.h"

#include "gui/forms/editor/UEdificio.h"

TListaRecintos::TListaRecintos(TDefEdificio& marco, TPanel* columnas) : marco_(marco), columnas_(columnas) {}

void TListaRecintos::FillZoneColumns(int) {}
int TListaRecintos::GetSelectedZoneIndex(const std::string&) { return 0; }
void TListaRecintos::StoreSelectedName() {}
void TListaRecintos::StorePending() {}
void TListaRecintos::Muestra(bool) {}
void TListaRecintos::Habilita(bool) {}
