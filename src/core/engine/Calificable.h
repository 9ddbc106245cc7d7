// Whether a building can be rated, and if not why: the one decision that the rating, the results
// window, the improvement study, the HE1 check, the reports and the batch all take.
//
// Every indicator of the rating is a figure per square metre of the building's habitable floor:
// a building without floor area has no indicator at all, and rating its zeros would give it the
// best class. So a building is rated only when its habitable floor area (a residential
// building's, or the sum over a tertiary building's zones) is a finite number of at least 1 m2 and
// its volume one of at least 1 m3 (below that the figures per m2 are a demand divided by almost
// nothing, or overflow), when its mean storey height (volume / floor area) exceeds the slab
// thickness that the calculation takes off it, when it has a hot-water service that serves some
// floor, when no equipment record promises more (or far less) than its kind of generator can
// deliver (DominioEquipos.h), and when the run's six indicators came out finite and not negative. The
// answer is one Spanish sentence that names what is missing or wrong, or an empty text when the
// building can be rated.
//
// A hot-water service (some record that makes hot water) is the rule the windows apply before the
// results pages, saving, printing and duplicating: without one the hot-water demand has no system
// at all, so a building without services would be rated on a hot water it has not described. The
// rating asks more: hot water is met only by the services that serve a hot-water floor, so a
// building whose hot-water services all serve 0 m2 is rated no more than one without them (the
// windows still let it be saved and show its results, with that reason).
#pragma once

#include <cstddef>
#include <string>
#include <vector>

class Edificio;
struct BaseCalculo;
struct EquipoImposible;

// Whether some equipment record of the building's services makes hot water (its "ACS" or its
// "Mixto" flag is "Si").
bool TieneSistemaACS(const Edificio& edificio);
// Whether some service of a hot-water kind ("ACS", "ACS+Calefaccion") serves a hot-water floor
// above 0 m2 (ServeSueloACS, ServiciosACS.h) and holds a record that makes its hot water: the
// services the calculation gives hot water to.
bool AbasteceACS(const Edificio& edificio);

// The building's measures alone (zones, habitable floor area, volume, mean storey height): what
// every figure per square metre needs, rated or not. The HE1 check asks this much, since it compares demands.
std::string MotivoSinMedidas(const Edificio& edificio);

// Before a run: the building's own data (its measures, then a hot-water service that serves some
// floor, then its equipment records' rated figures).
std::string MotivoSinCalificacion(const Edificio& edificio);

// The reason of a building some of whose equipment records lie beyond their domain
// (EquiposImposibles, DominioEquipos.h); empty when none does. The one text "Resultados", the
// "Análisis" pages, the improvement study and the print refusal give, so that the certifier learns
// at once how many records to correct: the first record with its reason, the others by name up to
// kEquiposNombrados records in all, then how many more, and where each is listed with its reason
// (the "Resultados" page, LineasEquiposImposibles). One sentence, on one line: the batch's summary
// writes it as one.
inline constexpr size_t kEquiposNombrados = 3;
std::string MotivoEquiposImposibles(const std::vector<EquipoImposible>& imposibles);

// After a run whose summary is `base`: the building's own reason, else the indicators of the run
// (each finite and not negative), else the reason the rating itself stored (no reference values,
// an unknown climate zone).
std::string MotivoSinCalificacion(const Edificio& edificio, const BaseCalculo& base);

// The indicators of a summary alone: the first of the six that is not a finite number of 0 or
// more, named in the sentence; empty when all six are.
std::string MotivoIndicadoresNoValidos(const BaseCalculo& base);

// The hourly series of a run (the zones' temperatures and thermal power on the results window's
// "Temp" page, the batch's hourly file) are the simulation's own: they need no rating scale and no
// service, so a building refused only for those still has them; but they need a building with its
// measures (a zone of 1E-30 m2 is no room, its hours no more than its figures per m2) and a run
// whose heating and cooling demand, the sums of those hours, came out finite and not negative.
// Empty when the hours mean something.
std::string MotivoSinSeriesHorarias(const Edificio& edificio, const BaseCalculo& base);

// The HE1 check of a run: the building's measures, else the indicators of the run. It needs no
// service and no rating scale, so neither a building without services nor one whose climate
// zone has no reference values is refused.
std::string MotivoSinComprobacionHE1(const Edificio& edificio, const BaseCalculo& base);
