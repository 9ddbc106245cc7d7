// The program's active-building manager, as the core's services reach it.
//
// The main window creates one GestorEdifActivo at start-up and deletes it at the end; it stores
// it here (this is its GestorEdif) so that services without a window, such as the default
// thermal bridges and the report names, can read the active building. Null before the main
// window has created its manager and after it has deleted it: readers then do nothing. Tests set
// it to a manager of their own for the lifetime of a fixture.
#pragma once

class Edificio;
class GestorEdifActivo;

extern GestorEdifActivo* GestorEdif;

// The active building of GestorEdif; null when there is no manager or no active building.
Edificio* EdificioActivo();
