// Adding and removing the thermal zones of a small tertiary building, as its zone list does.
//
// A new zone is made with the zone's defaults, appended to the building and given the ports
// "Entrada" and "Salida" through which the tertiary systems connect their terminal units; the
// list then names it after the zone count ("Zona_Térmica_" + n: after a removal two zones may
// share a name, which the user may correct) and gives it the use and schedule the list shows.
//
// Removing a zone never leaves an opening in a freed zone: the openings that lie in it move to
// the zone that the list selects after the removal (the one before it, or the new first zone
// when the first was removed) before the zone is deleted; deleting it deletes its ports, which
// disconnects the terminal units that served it. The last zone is never removed.
#pragma once

#include <string>

class Edificio;
class Recinto;

// Appends a new zone with its two ports; returns it.
Recinto* AnadeRecinto(Edificio& edificio);
// Zone n - 1 named "Zona_Térmica_" + n with the values of a new zone and the given use and
// schedule.
void NombraRecintoNuevo(Edificio& edificio, int n, const std::string& uso, const std::string& control);
// The zone selected after removing zone `i`: the one before it, or 0.
int RecintoTrasEliminar(int i);
// Removes zone i when the building has two or more and i is one of them; false otherwise.
bool EliminaRecinto(Edificio& edificio, int i);
// Removes every zone but the first, the last first, as the list's "-" would: all their openings
// end in the first zone. A residential building is calculated and saved with its first zone
// only, so a building that becomes residential keeps that one.
void ConservaSoloPrimerRecinto(Edificio& edificio);
