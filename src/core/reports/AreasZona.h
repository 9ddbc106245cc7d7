// The first zone's roof and wall areas by type and orientation, as the roofs and walls tables and
// their detail sections read them. Orientations in the order N, O, SO, S, SE, E.
#pragma once

#include <array>

class Recinto;

struct AreaCubiertaInclinada {
  float Total = 0;   // m2
  float Sombra = 0;  // the part in shade, m2
};

// Inclined exterior roofs of types 1..3.
using AreasCubiertasInclinadas = std::array<std::array<AreaCubiertaInclinada, 6>, 3>;
AreasCubiertasInclinadas AreasInclinadas(const Recinto& z);

// Exterior walls of types 1..5.
using AreasMurosExteriores = std::array<std::array<float, 6>, 5>;
AreasMurosExteriores AreasMuros(const Recinto& z);
