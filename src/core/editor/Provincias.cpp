/*
 * Keeps the province table private to this unit and answers queries over it: the whole table, the
 * capital at an index, and the index under a map pixel. Nothing changes after static
 * initialisation, so the calls may come in any order. Each entry's position is its province index,
 * so moving or inserting an entry renumbers the provinces after it.
 */
#include "core/editor/Provincias.h"

namespace {

// Each entry is {capital, label, X0, X1, Y0, Y1}. Positions run from 0, so A Coruña is 0, Álava 1
// and Madrid 31.
const std::array<ProvinciaMapa, kNumProvincias> kProvincias = {{
    {"A Coruña", "A Coruña", 158, 237, 20, 38},
    {"Vitoria-Gasteiz", "Álava", 423, 460, 58, 77},
    {"Albacete", "Albacete", 435, 484, 255, 277},
    {"Alicante", "Alicante", 509, 562, 283, 311},
    {"Almería", "Almería", 440, 483, 363, 383},
    {"Oviedo", "Asturias", 304, 360, 34, 52},
    {"Avila", "Ávila", 340, 366, 172, 185},
    {"Badajoz", "Badajoz", 213, 268, 250, 269},
    {"Barcelona", "Barcelona", 606, 669, 124, 149},
    {"Burgos", "Burgos", 387, 432, 83, 106},
    {"Cáceres", "Cáceres", 279, 326, 219, 239},
    {"Cádiz", "Cádiz", 255, 297, 378, 394},
    {"Santander", "Cantabria", 384, 436, 11, 37},
    {"Castellón de la Plana", "Castellón", 509, 572, 172, 210},
    {"Ceuta", "Ceuta", 315, 349, 415, 437},
    {"Ciudad Real", "Ciudad Real", 363, 420, 256, 276},
    {"Córdoba", "Córdoba", 296, 356, 301, 321},
    {"Cuenca", "Cuenca", 424, 463, 207, 226},
    {"Girona", "Girona", 631, 686, 95, 117},
    {"Granada", "Granada", 386, 437, 342, 359},
    {"Guadalajara", "Guadalajara", 413, 480, 150, 170},
    {"Donostia-San Sebastián", "Guipúzcoa", 446, 521, 17, 41},
    {"Huelva", "Huelva", 248, 288, 340, 362},
    {"Huesca", "Huesca", 514, 561, 84, 100},
    {"Palma de Mallorca", "Illes Balears", 583, 662, 223, 258},
    {"Jaén", "Jaén", 363, 392, 315, 331},
    {"Logroño", "La Rioja", 441, 488, 84, 100},
    {"Las Palmas de Gran Canaria", "Las Palmas", 174, 253, 448, 471},
    {"León", "León", 310, 359, 55, 76},
    {"Lugo", "Lugo", 240, 291, 40, 55},
    {"Lleida", "Lleida", 554, 588, 109, 127},
    {"Madrid", "Madrid", 379, 420, 180, 200},
    {"Málaga", "Málaga", 357, 410, 369, 393},
    {"Melilla", "Melilla", 384, 429, 415, 437},
    {"Murcia", "Murcia", 450, 499, 300, 314},
    {"Pamplona", "Navarra", 466, 526, 60, 81},
    {"Ourense", "Ourense", 224, 284, 76, 96},
    {"Palencia", "Palencia", 334, 382, 90, 111},
    {"Pontevedra", "Pontevedra", 133, 215, 77, 96},
    {"Salamanca", "Salamanca", 285, 338, 151, 174},
    {"Santa Cruz de Tenerife", "S. C. Tenerife", 126, 200, 396, 434},
    {"Segovia", "Segovia", 366, 406, 147, 164},
    {"Sevilla", "Sevilla", 289, 329, 332, 352},
    {"Soria", "Soria", 428, 465, 109, 128},
    {"Tarragona", "Tarragona", 573, 632, 140, 162},
    {"Teruel", "Teruel", 457, 506, 182, 205},
    {"Toledo", "Toledo", 351, 390, 209, 226},
    {"Valencia", "Valencia", 475, 535, 212, 243},
    {"Zamora", "Zamora", 301, 348, 115, 143},
    {"Zaragoza", "Zaragoza", 490, 546, 109, 135},
    {"Valladolid", "Valladolid", 353, 410, 120, 139},
    {"Bilbao", "Vizcaya", 388, 436, 40, 53},
}};

}  // namespace

// Returns a const reference to the static table, which stays valid for the whole run; no copy is
// made.
const std::array<ProvinciaMapa, kNumProvincias>& TablaProvinciasMapa() { return kProvincias; }

std::string NombreCapitalProvincia(int indice) {
  // std::array's operator[] does not check bounds. This test turns -1 (ProvinciaEnMapa's "none")
  // or 52 into the empty string instead of a read outside the table.
  if (indice < 0 || indice >= kNumProvincias) return {};
  // The const char* is copied into a new std::string, so the caller owns the result.
  return kProvincias[static_cast<size_t>(indice)].Capital;
}

int ProvinciaEnMapa(int x, int y) {
  // This is a linear scan of all 52 rectangles in index order. Returning on the first hit is what
  // gives an overlap to the lower index.
  for (int i = 0; i < kNumProvincias; ++i) {
    const ProvinciaMapa& p = kProvincias[static_cast<size_t>(i)];
    // All four edges count as inside. With Madrid's rectangle (x 379..420, y 180..200), the pixel
    // (420, 200) gives 31 and (421, 200) does not.
    if (x >= p.X0 && x <= p.X1 && y >= p.Y0 && y <= p.Y1) return i;
  }
  // A pixel in no rectangle gives -1, including negative coordinates and points past the picture.
  return -1;
}
