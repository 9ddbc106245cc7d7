// Building the model from what the systems window's page shows: zone terminals, equipment,
// systems and air-handling systems.
//
// The window copies its controls into a PaginaSistemas record (texts of edits and combos by the
// control's name, item indexes of radio groups and combos, ticks of check boxes) and the page
// kind; the builders read only that record, so they run without a window.
//
// Numbers are read with TFunBas::ParseReal (decimal comma or point). A text that is no number
// throws EConvertError with a message in Spanish naming the field, before anything is added
// anywhere: the caller's lists are untouched. Whole numbers (the water supply temperature) must
// have no decimals.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/model/Gestor_ID.h"
#include "core/tertiary/Listas.h"

class Recinto;

// The page's controls, by name.
struct PaginaSistemas {
  std::string Tipo;  // page kind: "ExpDirecta", "Conductos", "MultiAgua", "Unizona", "RendCte", "ACS",
                     // "Ventilacion"; "" on the summary page
  std::map<std::string, std::string> Textos;  // edits and the current text of combos
  std::map<std::string, int> Items;           // item index of radio groups and combos
  std::map<std::string, bool> Marcas;         // check boxes

  // The text, item or tick of a control; "", -1 and false for a control not copied.
  std::string Texto(const std::string& control) const;
  int Item(const std::string& control) const;
  bool Marcado(const std::string& control) const;
};

// The number in a control's text; throws EConvertError naming the field when it is none.
float LeeReal(const PaginaSistemas& p, const std::string& control);
int LeeEntero(const PaginaSistemas& p, const std::string& control);

// The zone terminal the page describes for `zona` (the values of the page's terminal edits).
std::unique_ptr<RecintoTerminales> CreaRecintoTerminales(const PaginaSistemas& p, Recinto* zona);

// The equipment the page describes, in the order it is to be added (none, one, or heating then
// cooling on the constant-efficiency choices); no identities.
std::vector<std::unique_ptr<equipo>> CreaEquipos(const PaginaSistemas& p);

// The factories of the pages: a new piece without identity.
std::unique_ptr<equipo> CreateCaldera(const std::string& nombre, const std::string& tipo,
                                      const std::string& combustible, float potencia, float rendimiento);
std::unique_ptr<equipo> CreateAireAguaBDC(const std::string& nombre, float potCalorifica, float potElectrica);
std::unique_ptr<equipo> CreateUnidadExteriorSF(const std::string& nombre, float potTotalRef,
                                               float potElectricaRef);
std::unique_ptr<equipo> CreateUnidadExteriorBdC(const std::string& nombre, float potTotalRef,
                                                float potElectricaRef, float potCalorifica,
                                                float potElectricaCal);
std::unique_ptr<equipo> CreateAireAireSF(const std::string& nombre, float potTotalRef, float potSensibleRef,
                                         float potElectricaRef, float caudal);
std::unique_ptr<equipo> CreateAireAireBdC(const std::string& nombre, float potTotalRef, float potSensibleRef,
                                          float potElectricaRef, float potCalorifica, float potElectricaCal,
                                          float caudal);
std::unique_ptr<equipo> CreateCalefaccionElectrica(const std::string& nombre, float potencia);
std::unique_ptr<equipo> CreateRendCteCalef(const std::string& nombre, const std::string& combustible,
                                           float rend);
std::unique_ptr<equipo> CreateRendCteRefrig(const std::string& nombre, const std::string& combustible,
                                            float rend);

// A new system of the page's kind, registered in `gestor` (system, then its units in zone
// order, then its equipment copies), with one unit per zone terminal linked to its zone (none on
// "ACS") and a copy of every working equipment. Null on the pages that build no system
// ("Ventilacion", the summary page).
std::unique_ptr<sistema> CreaSistema(const PaginaSistemas& p, const ListaRecintosterminales& terminales,
                                     const ListaEquipos& equipos, Gestor_ID<CID_ZEL>& gestor);

// The air-handling system for `base`'s zones: named base's name + "Vent", its values from the
// "Ventilación/UTAe" controls of the record, registered. It has no units yet: attaching it
// (sistema::SetSistemaVentilacion) makes one per zone.
std::unique_ptr<sistema_ventilacion> CreaSistemaVentilacion(const PaginaSistemas& p, const sistema& base,
                                                            Gestor_ID<CID_ZEL>& gestor);
