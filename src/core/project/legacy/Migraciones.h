// The two conversions that bring what older project files stored differently into the current
// model, run once at the end of reading such a file.
//
// Thermal bridges: the table generations numbered the bridge mode, the pillar insulation, the
// pillar existence and the window reveal differently, and gave the horizontal roof a second U
// value where the model has one per roof type. ConvertPuentesAntiguos remaps the codes and turns
// a second U that differs from the first into a second horizontal roof type. It acts only for
// the markers of the table generations that used the old numbering.
//
// Installations: the older generations described the installations by one record of the building
// with "Si"/"No" flags per kind of equipment. MigraInstalaciones turns it into one residential
// service per declared equipment (at most nine), each with one equipment record and a generated
// name ("1 Caldera conven.24.00 kW Gasoleo"); powers in the names are written with two decimals
// and the program's decimal separator. Fuels and generator kinds are read by the one table of
// older codes (ListasCerradas.h). Each service's record starts from the defaults and takes
// only the fields of its own equipment, so a service never carries the flags of another (a
// later heating service does not inherit the hot-water boiler's flag and count, which would make
// the calculation pick the wrong generator).
//
// Both work on records passed in and give their result back; the building-level entry points
// apply them.
#pragma once

#include <string>
#include <vector>

#include "core/model/Registros.h"
#include "core/project/ListasCerradas.h"

class Edificio;

// ---- Thermal bridges ------------------------------------------------------------------------

// Whether `marca` is the version text of a generation that stored the old bridge codes.
bool UsaPuentesAntiguos(const std::string& marca);
// The four codes of `c` renumbered: mode 3 -> 4; pillars 0 <-> 1, 2 -> 3; existence 0 <-> 1;
// window reveal 0 -> 1, 1 -> 2. Other values stay.
void RemapPuentesAntiguos(Construccion& c);
// For a building read from a file of generation `marca`: remaps the codes and reconciles the
// second horizontal roof U `segundaU` with the U of slot 15 (zone 0's areas and slots 15/16).
// Does nothing for other markers.
void ConvertPuentesAntiguos(const std::string& marca, float segundaU, Edificio& edificio);

// ---- Installations --------------------------------------------------------------------------

// One service the old record yields.
struct ServicioMigrado {
  std::string Nombre;
  std::string Tipo;  // "ACS", "ACS+Calefaccion", "Calefaccion", "Refrigeracion", "Calefaccion+Refrigeracion"
  float SupACS = 0;
  float SupCalefaccion = 0;
  float SupRefrigeracion = 0;
  Instalaciones Equipo;
  int Bandera = 0;  // position (2 to 52) of the old record's flag that declares its equipment
};

// The equipment record every migrated service starts from.
Instalaciones InstalacionMigradaInicial();

// The services of the old installation record `antiguo`, in order: hot water, combined boiler,
// water radiators, single-zone resistances, cooling-only, heat pump, constant efficiency,
// ducted, direct expansion. `supCalefaccion` and `supRefrigeracion` are the building's heated
// and cooled areas; `supZona0` the floor area of its first zone (the hot-water area).
std::vector<ServicioMigrado> MigraInstalaciones(const Instalaciones& antiguo, float supCalefaccion,
                                                float supRefrigeracion, float supZona0);

// What the conversion made: the services, in order, and whether they serve the building's heated
// area and its cooled area (a reader that had to suppose those areas tells it only when a service
// took them).
struct ServiciosConvertidos {
  std::vector<ServicioMigrado> Servicios;
  bool Calefaccion = false;
  bool Refrigeracion = false;
};

// Appends the services of the old record to `edificio` (heated and cooled areas from `datos`,
// the hot-water area from zone 0, or 0 when the building has no zone), then sets the heated,
// cooled and hot-water areas of its general data to the totals over all its services.
ServiciosConvertidos ConvertInstalacionesAntiguas(const DatosGenerales& datos, const Instalaciones& antiguo,
                                                  Edificio& edificio);
