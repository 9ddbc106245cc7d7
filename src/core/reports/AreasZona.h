// The first zone's roof and wall areas by type and orientation, as the roofs and walls tables and
// their detail sections read them. Orientations in the order N, O, SO, S, SE, E.
#pragma once

#include <array>
#include <memory>

class Edificio;
class Recinto;
struct DatosRecinto;

// The zone the building's description reads: the first zone's data, with, in a building of
// several zones (a small tertiary building), the floor area, the volume and every envelope area
// and perimeter of the "Muros", "Cubiertas" and "Suelos" pages summed over the zones, as the
// editor's "Edificio" view shows them. Depths, kinds and the hourly series stay the first zone's.
std::unique_ptr<DatosRecinto> ZonaDelEdificio(const Edificio& edificio);

struct AreaCubiertaInclinada {
  float Total = 0;   // m2
  float Sombra = 0;  // the part in shade, m2
};

// Inclined exterior roofs of types 1..3.
using AreasCubiertasInclinadas = std::array<std::array<AreaCubiertaInclinada, 6>, 3>;
AreasCubiertasInclinadas AreasInclinadas(const DatosRecinto& z);

// Exterior walls of types 1..5.
using AreasMurosExteriores = std::array<std::array<float, 6>, 5>;
AreasMurosExteriores AreasMuros(const DatosRecinto& z);
