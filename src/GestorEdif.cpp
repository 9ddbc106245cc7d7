// The program's active-building manager; see GestorEdif.h.
#include "GestorEdif.h"

#include "GestorEdifActivo.h"

GestorEdifActivo* GestorEdif = nullptr;

Edificio* EdificioActivo() { return GestorEdif == nullptr ? nullptr : GestorEdif->m_activo; }
