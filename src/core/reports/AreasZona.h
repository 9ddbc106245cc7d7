// The roof and wall areas of a zone by type and orientation, as the roofs and walls tables and
// their detail sections read them from the zone that describes the whole building
// (ZonaDelEdificio). Orientations in the order N, O, SO, S, SE, E.
#pragma once

#include <array>

#include "core/editor/Envolvente.h"

struct DatosRecinto;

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
