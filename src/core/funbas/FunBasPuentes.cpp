// Default thermal-bridge coefficients of the active building.
//
// The building's construction record keeps, for seven kinds of thermal bridge, a linear thermal
// transmittance (W/mK) and a temperature factor. Their defaults depend on the bridge mode, the
// pillar and window-reveal options and the winter letter of the climate zone ("A3" gives A):
//   mode 0 "No aislado", 1 "Aislado", 2 "Continuo": tables by mode and letter, pillars and
//     reveals by their options and letter; without a known letter nothing changes;
//   mode 3: one fixed set for every zone (reveals still by their option);
//   mode 4 "Dar valores": the user's values stay;
//   mode 5 "Lider": the defaults of the demand-limitation tool, by climate zone.
// An option outside its table leaves its pair unchanged. Without pillars the temperature factor
// is 100, not 1: the condensation check then never flags them.
#include <iterator>
#include <string>

#include "FunBas.h"
#include "core/model/Edificio.h"

namespace {

// A linear transmittance (W/mK) and its temperature factor.
struct Par {
  float UL;
  float Fi;
};

// Slab fronts, roofs, floors to the exterior, outer corners, floors on the ground.
struct ParesEnvolvente {
  Par Forjados, Cubiertas, SueloExterior, EsquinaSaliente, SueloTerreno;
};

// [mode 0..2][letter A..E]
const ParesEnvolvente kEnvolvente[3][5] = {
    {{{0.41f, 0.70f}, {0.36f, 0.67f}, {0.33f, 0.49f}, {0.08f, 0.79f}, {0.12f, 0.66f}},
     {{0.42f, 0.72f}, {0.38f, 0.69f}, {0.33f, 0.61f}, {0.08f, 0.81f}, {0.12f, 0.68f}},
     {{0.41f, 0.75f}, {0.38f, 0.71f}, {0.33f, 0.63f}, {0.08f, 0.82f}, {0.12f, 0.70f}},
     {{0.41f, 0.76f}, {0.38f, 0.72f}, {0.33f, 0.65f}, {0.08f, 0.84f}, {0.12f, 0.72f}},
     {{0.39f, 0.79f}, {0.38f, 0.74f}, {0.33f, 0.67f}, {0.08f, 0.85f}, {0.12f, 0.74f}}},
    {{{0.11f, 0.78f}, {0.34f, 0.49f}, {0.33f, 0.49f}, {0.08f, 0.79f}, {0.12f, 0.66f}},
     {{0.14f, 0.79f}, {0.34f, 0.61f}, {0.33f, 0.61f}, {0.08f, 0.81f}, {0.12f, 0.68f}},
     {{0.17f, 0.81f}, {0.34f, 0.63f}, {0.33f, 0.63f}, {0.08f, 0.82f}, {0.12f, 0.70f}},
     {{0.18f, 0.82f}, {0.34f, 0.65f}, {0.33f, 0.65f}, {0.08f, 0.84f}, {0.12f, 0.72f}},
     {{0.21f, 0.83f}, {0.34f, 0.67f}, {0.33f, 0.67f}, {0.08f, 0.85f}, {0.12f, 0.74f}}},
    {{{-0.05f, 0.85f}, {0.19f, 0.79f}, {0.19f, 0.81f}, {0.16f, 0.76f}, {0.12f, 0.66f}},
     {{-0.04f, 0.87f}, {0.19f, 0.81f}, {0.19f, 0.81f}, {0.16f, 0.78f}, {0.12f, 0.68f}},
     {{-0.03f, 0.88f}, {0.19f, 0.82f}, {0.19f, 0.82f}, {0.16f, 0.80f}, {0.12f, 0.70f}},
     {{-0.02f, 0.89f}, {0.19f, 0.84f}, {0.19f, 0.84f}, {0.16f, 0.81f}, {0.12f, 0.72f}},
     {{-0.02f, 0.91f}, {0.19f, 0.85f}, {0.19f, 0.85f}, {0.16f, 0.83f}, {0.12f, 0.74f}}},
};

// Pillars [PuentesPilares 0..3][letter], modes 0..2.
const Par kPilares[4][5] = {
    {{0.87f, 0.56f}, {0.87f, 0.59f}, {0.80f, 0.62f}, {0.77f, 0.64f}, {0.72f, 0.67f}},
    {{0.04f, 0.84f}, {0.04f, 0.86f}, {0.04f, 0.87f}, {0.04f, 0.88f}, {0.04f, 0.89f}},
    {{0.08f, 0.84f}, {0.08f, 0.85f}, {0.08f, 0.86f}, {0.08f, 0.87f}, {0.08f, 0.89f}},
    {{0, 100}, {0, 100}, {0, 100}, {0, 100}, {0, 100}},
};

// Window reveals [PuentesVentanas 0..2][letter], modes 0..2.
const Par kVentanas[3][5] = {
    {{0.11f, 0.76f}, {0.11f, 0.75f}, {0.11f, 0.75f}, {0.11f, 0.74f}, {0.11f, 0.74f}},
    {{0.02f, 0.88f}, {0.02f, 0.83f}, {0.02f, 0.81f}, {0.02f, 0.80f}, {0.02f, 0.80f}},
    {{0.41f, 0.69f}, {0.41f, 0.70f}, {0.41f, 0.70f}, {0.41f, 0.70f}, {0.41f, 0.70f}},
};

// Mode 3, every zone.
const ParesEnvolvente kFijos = {{0, 0.8f}, {0.2f, 0.8f}, {0.2f, 0.8f}, {0.17f, 0.8f}, {0.13f, 0.75f}};
const Par kPilaresFijos = {0, 0.85f};
const Par kVentanasFijas[3] = {{0.11f, 0.74f}, {0.02f, 0.8f}, {0.41f, 0.69f}};

// Mode 5, by climate zone.
struct PuentesZona {
  const char* Zonas[4];
  Par Ventanas;
  ParesEnvolvente Envolvente;
  Par Pilares;
};
const PuentesZona kLider[] = {
    {{"A3", "A4"},
     {0.22f, 0.63f},
     {{0.41f, 0.70f}, {0.42f, 0.68f}, {0.42f, 0.68f}, {0.16f, 0.76f}, {0.13f, 0.72f}},
     {0.87f, 0.56f}},
    {{"B3", "B4"},
     {0.27f, 0.63f},
     {{0.42f, 0.72f}, {0.46f, 0.71f}, {0.43f, 0.71f}, {0.16f, 0.78f}, {0.13f, 0.73f}},
     {0.87f, 0.59f}},
    {{"C1", "C2", "C3", "C4"},
     {0.27f, 0.63f},
     {{0.41f, 0.75f}, {0.46f, 0.72f}, {0.43f, 0.72f}, {0.16f, 0.80f}, {0.13f, 0.74f}},
     {0.80f, 0.62f}},
    {{"D1", "D2", "D3"},
     {0.27f, 0.64f},
     {{0.41f, 0.76f}, {0.46f, 0.74f}, {0.43f, 0.74f}, {0.16f, 0.81f}, {0.13f, 0.75f}},
     {0.77f, 0.64f}},
    {{"E1"},
     {0.29f, 0.64f},
     {{0.39f, 0.79f}, {0.46f, 0.76f}, {0.43f, 0.76f}, {0.16f, 0.83f}, {0.13f, 0.76f}},
     {0.72f, 0.67f}},
};

// Row of the climate zone in kLider, which is also the winter letter (0 = A .. 4 = E); -1 for a
// text that is no climate zone.
int LetraInvierno(const std::string& zona) {
  for (size_t letra = 0; letra < std::size(kLider); ++letra)
    for (const char* z : kLider[letra].Zonas)
      if (z != nullptr && zona == z) return static_cast<int>(letra);
  return -1;
}

void Pon(const ParesEnvolvente& p, Construccion& c) {
  c.ULForjados = p.Forjados.UL;
  c.FiForjados = p.Forjados.Fi;
  c.ULCubiertas = p.Cubiertas.UL;
  c.FiCubiertas = p.Cubiertas.Fi;
  c.ULSueloExterior = p.SueloExterior.UL;
  c.FiSueloExterior = p.SueloExterior.Fi;
  c.ULEsquinaSaliente = p.EsquinaSaliente.UL;
  c.FiEsquinaSaliente = p.EsquinaSaliente.Fi;
  c.ULSueloTerreno = p.SueloTerreno.UL;
  c.FiSueloTerreno = p.SueloTerreno.Fi;
}

void PonPilares(const Par& p, Construccion& c) {
  c.ULPilares = p.UL;
  c.FiPilares = p.Fi;
}

void PonVentanas(const Par& p, Construccion& c) {
  c.ULVentanas = p.UL;
  c.FiVentanas = p.Fi;
}

template <size_t N, typename T>
bool EnTabla(int opcion, const T (&)[N]) {
  return opcion >= 0 && static_cast<size_t>(opcion) < N;
}

}  // namespace

void TFunBas::AplicaPuentesTermicosDefecto(const std::string& zonaClimatica, Construccion& c) {
  const int letra = LetraInvierno(zonaClimatica);
  switch (c.ModoPuentes) {
    case 0:
    case 1:
    case 2:
      if (letra < 0) return;
      Pon(kEnvolvente[c.ModoPuentes][letra], c);
      if (EnTabla(c.PuentesPilares, kPilares)) PonPilares(kPilares[c.PuentesPilares][letra], c);
      if (EnTabla(c.PuentesVentanas, kVentanas)) PonVentanas(kVentanas[c.PuentesVentanas][letra], c);
      return;
    case 3:
      Pon(kFijos, c);
      PonPilares(kPilaresFijos, c);
      if (EnTabla(c.PuentesVentanas, kVentanasFijas)) PonVentanas(kVentanasFijas[c.PuentesVentanas], c);
      return;
    case 5:
      if (letra < 0) return;
      PonVentanas(kLider[letra].Ventanas, c);
      Pon(kLider[letra].Envolvente, c);
      PonPilares(kLider[letra].Pilares, c);
      return;
    default:  // 4 "Dar valores" and any unknown mode keep the values
      return;
  }
}

void TFunBas::SetPuentesTermicosDefecto(Edificio* edificio) {
  if (edificio == nullptr) return;
  Construccion construccion = edificio->GetConstruccion();
  AplicaPuentesTermicosDefecto(edificio->GetLocalizacion().ZonaClimatica, construccion);
  edificio->SetConstruccion(construccion);
}

void TFunBas::GetPuentesTermicosZona(const Edificio* edificio, float& ULVentanas, float& ULForjados,
                                     float& ULCubiertas, float& ULSueloExterior, float& ULEsquinaSaliente,
                                     float& ULPilares, float& ULSueloTerreno, float& FiVentanas,
                                     float& FiForjados, float& FiCubiertas, float& FiSueloExterior,
                                     float& FiEsquinaSaliente, float& FiPilares, float& FiSueloTerreno) {
  if (edificio == nullptr) return;
  const int letra = LetraInvierno(edificio->GetLocalizacion().ZonaClimatica);
  if (letra < 0) return;
  const PuentesZona& z = kLider[letra];
  ULVentanas = z.Ventanas.UL;
  FiVentanas = z.Ventanas.Fi;
  ULForjados = z.Envolvente.Forjados.UL;
  FiForjados = z.Envolvente.Forjados.Fi;
  ULCubiertas = z.Envolvente.Cubiertas.UL;
  FiCubiertas = z.Envolvente.Cubiertas.Fi;
  ULSueloExterior = z.Envolvente.SueloExterior.UL;
  FiSueloExterior = z.Envolvente.SueloExterior.Fi;
  ULEsquinaSaliente = z.Envolvente.EsquinaSaliente.UL;
  FiEsquinaSaliente = z.Envolvente.EsquinaSaliente.Fi;
  ULPilares = z.Pilares.UL;
  FiPilares = z.Pilares.Fi;
  ULSueloTerreno = z.Envolvente.SueloTerreno.UL;
  FiSueloTerreno = z.Envolvente.SueloTerreno.Fi;
}
