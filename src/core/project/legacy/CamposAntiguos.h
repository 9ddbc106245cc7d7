// Record layouts shared by the readers of the older project files.
#pragma once

#include <array>
#include <string>

#include "core/model/Huecos.h"
#include "core/model/Recinto.h"
#include "core/model/Registros.h"

class Edificio;
class FuenteValores;
class Huecos;
struct ServiciosConvertidos;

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

// Looks at the flags and modes of the old installation record that its conversion into services
// uses (Migraciones.h) before it runs, and lists the ones outside their lists with what the
// conversion takes for them: a flag other than "Si" or "No" counts as "No" (and is stored so, as the
// storage tank's flag is copied into the services); a ducted or direct-expansion mode other than "0"
// or "1" gives no service. The values of equipment the record does not declare are not looked at.
// First, a power replaced at the open that would make its pair impossible is taken as 0
// (ParesSustituidos, ValoresLeidos.h).
void CompruebaInstalacionAntigua(FuenteValores& f, Instalaciones& antiguo,
                                 const LineasInstalacionAntigua& lineas);

// What the conversion of the old record `antiguo` made, listed at the lines of the values it came
// from: each service it supposed, at the line of the flag that declared its equipment, with its kind
// and the floors it serves; and each generator kind or fuel that a service's record took from the
// record's older numbering, named by the field and the service that hold it: a code ("4") as the
// word it stands for ("Carbon"), a value of no entry as what the conversion takes for it. A value
// that no service's record uses (the fuel of an electric or biomass boiler or of a heat pump, the
// values of equipment the record does not declare) is not listed: there is nothing to review.
void AnotaInstalacionConvertida(FuenteValores& f, const Instalaciones& antiguo,
                                const ServiciosConvertidos& hechos, const LineasInstalacionAntigua& lineas);

// The heated and cooled areas that the services converted from the old record serve, where the
// file does not give them and the reader took the zones' floor `suelo` (`deDonde` says whose, as
// the message reads it: "el suelo de los recintos"): told at `linea`, for the areas a service took.
void SuponeAreasServidas(FuenteValores& f, const ServiciosConvertidos& hechos, float suelo,
                         const char* deDonde, int linea);

// The temperature factors (fRsi) of the seven thermal bridges, which the table generations do not
// carry, for the building just read (its bridge codes renumbered). In the mode "Dar valores" nothing
// else sets them and the 0 a record starts with would fail every condensation check: they are those
// the program gives the building's climate zone (the defaults of the option "Lider",
// TFunBas::GetPuentesTermicosZona), the pillars' one of a building without pillars the 100 the
// program gives such a building, which no check fails; each is listed as supposed, named as the
// "Global" page names its bridge (the pillars' of a building without pillars as such). In every other
// mode the open sets all fourteen values from the mode (TFunBas::AplicaPuentesTermicosDefecto) and
// nothing is supposed here.
void SuponeFactoresPuentes(FuenteValores& f, Edificio& edificio);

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
// The perimeters of zone `z`'s ground floor and crawl space, which the older table files do not
// carry, as those of a square of their area (PerimetroCuadrado); each of a floor that exists is
// listed as supposed at the line of its area (`lineaTerreno`, `lineaVacio`).
void SuponePerimetros(FuenteValores& f, Recinto& z, int lineaTerreno, int lineaVacio);
// The shutter box and opening kind of a group read from a table file that carries none: no box
// ("No existe", U given as 0, tight), 0.25 m high, a window.
void SinCajaPersiana(Huecos& g);
// The group count of an older file as read: the number of groups, and the line and text of the
// count.
struct CuentaGrupos {
  int Numero = 0;
  int Linea = 0;
  std::string Texto;
  bool Tomada = false;  // taken otherwise than written (a count below -1, a "-0")
};
// The opening groups of the building, from the group count the older files give: the number of
// groups less one, a whole number ("-1" is a building without groups, as its writer saves one, read
// as written). A count below -1, which no writer wrote, is read as none too and listed with the
// values replaced, and remembered (FuenteValores::CuentaTomada): where the file holds group records
// after it, they are read as the values that follow the groups, and a refusal they lead to names
// the count. So is a "-0", one group that no writer wrote so. A count that is no whole number, or of
// more groups than the program holds, stops the reading.
CuentaGrupos NumeroGrupos(FuenteValores& f);
// After a count of no groups, where the format puts `que` ("un número", "el número de materiales")
// after the groups, a whole number where `entero`: a text there that is no number is a group's
// name, the first value of group records the count left out, and stops the reading, the reason
// naming the count. A blank there is no name: it is read as its field reads it (a real as 0,
// listed). Otherwise nothing is read.
void SinGruposSigueNumero(FuenteValores& f, const CuentaGrupos& grupos, const std::string& que = "un número",
                          bool entero = false);
// After a count of no groups, in a format whose files end with their last value: values left over
// (lines at the end that hold nothing are none, FuenteValores::Restantes) are the group records the
// count left out, read as other fields, and stop the reading, the reason naming the count.
void SinGruposTerminaFichero(FuenteValores& f, const CuentaGrupos& grupos);
// Openings of a count read as a real: truncated toward zero, none below 1 (also for -INF). A count
// that is no number (a word, nothing) is the 0 the formats' conversion gave it, and one below 0 is
// none: both are listed with the values replaced and remembered (FuenteValores::CuentaTomada), as
// a "-0" is remembered. A NaN, or a count beyond the program's limits, stops the reading. `total`
// adds up the openings of the whole building.
int NumeroHuecos(FuenteValores& f, const std::string& texto, int& total);
// The same for a count already read as `valor` (`texto` names it in a message), a sum of two
// parts (ParteCuentaHuecos) that were looked at already.
int NumeroHuecos(FuenteValores& f, float valor, const std::string& texto, int& total);
// The next value, one of the two parts of a count that is their sum (the north column of the table
// formats): as read, or "0" for a negative one or one that is no number, listed and remembered as a
// count is, so that no part takes openings from the other.
std::string ParteCuentaHuecos(FuenteValores& f);
