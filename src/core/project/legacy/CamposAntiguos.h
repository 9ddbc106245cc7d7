// Record layouts shared by the readers of the older project files.
#pragma once

#include <array>
#include <string>

#include "core/model/Huecos.h"
#include "core/model/Recinto.h"
#include "core/model/Registros.h"

class FuenteValores;
class Huecos;
struct AreasServidas;

// One field of the building's old installation record, by its position in the files: a text or
// a real.
struct CampoInstalacionAntigua {
  std::string Instalaciones::*Texto;  // null for a real
  float Instalaciones::*Real;
};
// Positions 2 to 52 of the old installation record, in file order (position 1, the solar
// contribution, is read apart). Every generation that carries the record carries these.
extern const CampoInstalacionAntigua kCamposInstalacionAntigua[51];

// Line or record of each value of the old installation record, by its position (2 to 52); 0 for
// one not read.
using LineasInstalacionAntigua = std::array<int, 53>;

// Looks at the values of the old installation record that its conversion into services uses
// (Migraciones.h) before it runs, and lists the ones outside their lists with what the conversion
// takes for them: a flag other than "Si" or "No" counts as "No" (and is stored so, as the storage
// tank's flag is copied into the services); a fuel or generator kind that names no entry of its
// code list gives what that list gives for it; a ducted or direct-expansion mode other than "0" or
// "1" gives no service. The values of equipment the record does not declare are not looked at.
// First, a power replaced at the open that would make its pair impossible is taken as 0
// (ParesSustituidos, ValoresLeidos.h).
void CompruebaInstalacionAntigua(FuenteValores& f, Instalaciones& antiguo,
                                 const LineasInstalacionAntigua& lineas);

// The heated and cooled areas that the services converted from the old record serve, where the
// file does not give them and the reader took the zones' floor `suelo` (`deDonde` says whose, as
// the message reads it: "el suelo de los recintos"): told at `linea`, for the areas a service took.
void SuponeAreasServidas(FuenteValores& f, const AreasServidas& areas, float suelo, const char* deDonde,
                         int linea);

// The dwelling typologies of a table file, which carries the first one alone and no count: the
// building has that one typology, and the other five are not in use (kTipologiaSinUso). The open's
// reset before any reader leaves a count of two: a second, empty typology that the Global page
// would show for a block and the certificate print, and that a visit of the page drops for a
// single-family house.
void UnaSolaTipologia(Ventilacion& v);

// The glass composition index of `g`, just read: refused when the group's glass family lists no
// such composition.
void CompruebaComposicionCristal(FuenteValores& f, const DatosHuecos& g);

// The ground-floor insulation kind of an older file: one of the three kinds or the "0" that the
// readers give a type not in use; any other text is "SinAislamiento", as the calculation and the
// writer take it, and listed.
std::string AislamientoLeido(FuenteValores& f);

// A real of the equipment record, held to the domain of the current format's label of the same
// field (the general ones when no label carries it).
float RealInstalacion(FuenteValores& f, float Instalaciones::*campo);
// The same for a real of a zone, an opening group or the construction options.
float RealCampo(FuenteValores& f, float DatosRecinto::*campo);
float RealCampo(FuenteValores& f, float DatosHuecos::*campo);
float RealCampo(FuenteValores& f, float Construccion::*campo);

// The glass and frame values of an opening group as the older files give them (U and solar
// factor of the glass, U and fraction of the frame, the four seasonal multipliers), then its
// columns west to east (LeeColumnasOesteEste).
void LeeVidrioYColumnas(FuenteValores& f, Huecos& g);
// The columns west to east of an opening group as the older files give them: per column a
// passed-over value, the vertical separation, then height and distance of the obstacle towards
// the previous orientation (not for the west column), of the column's own and towards the next
// one (not for the east column).
void LeeColumnasOesteEste(FuenteValores& f, Huecos& g);
// The perimeter of a square of that area (m, from m2); 0 for a negative area. The table files
// carry no floor perimeters and get them so.
float PerimetroCuadrado(float area);
// The shutter box and opening kind of a group read from a table file that carries none: no box
// ("No existe", U given as 0, tight), 0.25 m high, a window.
void SinCajaPersiana(Huecos& g);
// Openings of a count read as a real: truncated toward zero, none below 1 (also for -INF); a count
// that is no number or beyond the program's limits stops the reading. `total` adds up the
// openings of the whole building.
int NumeroHuecos(FuenteValores& f, const std::string& texto, int& total);
// The same for a count already read as `valor` (`texto` names it in a message). A negative count
// (down to -INF) is read as none and listed with the values replaced.
int NumeroHuecos(FuenteValores& f, float valor, const std::string& texto, int& total);
// The next value, one of the two parts of a count that is their sum (the north column of the table
// formats): as read, or "0" for a negative one, listed with the values replaced, so that no part
// takes openings from the other.
std::string ParteCuentaHuecos(FuenteValores& f);
