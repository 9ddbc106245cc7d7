// Sections 1 to 3 of the two HE1 reports (simplified method and general method): identification of
// the building and its parties, climate and condensation conditions with the building's global data
// and the regulations, and the envelope with the thermal bridges. Both reports type them alike; the
// few texts in which they differ come with each report's `TextosHE1`.
//
// Every writer types at the selection of the report being written through the writer's public
// primitives and reads only the record copies it is given and, where a Part of the building is
// no record (the province name, the zones, the opening groups), the building itself. Numbers:
// general notation with five significant digits, pillar lengths fixed with one decimal, counts and
// the altitude as whole numbers; all with the program's decimal separator.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/model/BaseCalculo.h"
#include "core/model/Registros.h"

class Edificio;
class TImpresor;

// What one HE1 report types differently in the shared sections.
struct TextosHE1 {
  const char* Titulo;          // the report's title paragraph (Bold, underlined, 13)
  const char* HumedadCapital;  // label of the capital's January humidity line (section 2)
  bool BlancoFinalSeccion3;    // section 3 ends with " " in the body font
};
const TextosHE1& TextosHE1Simplificado();
const TextosHE1& TextosHE1General();

// The records the sections read, copied from the active building when the report starts.
struct CopiasHE1 {
  DatosGenerales Generales;
  Localizacion Lugar;
  Construccion Obra;
  DatosClimaticos Clima;
  BaseCalculo Base;  // of the building's calculation object; empty without one
};
CopiasHE1 CopiasInformeHE1(const Edificio& e);

// The title and its two " " paragraphs.
void WriteTituloHE1(TImpresor& w, const TextosHE1& t);

// Section 1: the heading, the seven party blocks and the date and authorship lines.
void WriteSeccion1HE1(TImpresor& w, const CopiasHE1& c);

// Section 2, "2.     Datos globales": climate data, the HE1 and HE4 zones, the condensation
// conditions (a hygrometry class index outside 0..2 types no class line and takes 55 %), the kind,
// area and volume of the building (the sums over its zones), the regulations. Throws std::runtime_error with
// a message for the user when the building kind is no whole number (the report guard shows it).
void WriteSeccion2HE1(TImpresor& w, const TextosHE1& t, const CopiasHE1& c, const Edificio& e);

// Section 3, "3.     Descripción de las características energéticas del edificio": the roof, wall
// and floor details, the heading and the windows detail of every opening group (the number of groups
// read again before each), the thermal bridges. Calls paso(k) after the roofs (3), walls (4), floors
// (5) and after opening group i (6 + i), for the report's gauge.
void WriteSeccion3HE1(TImpresor& w, const TextosHE1& t, const CopiasHE1& c, const Edificio& e,
                      const std::function<void(int k)>& paso);

// Pure parts of section 3, in the order typed: the thermal-bridge lines from the slab thickness to
// the seventh bridge (what follows the small-font empty paragraph), and the pillar-lengths line.
std::vector<std::string> LineasPuentesHE1(const Construccion& o);
std::string LineaLongitudesPilares(const BaseCalculo& b);
