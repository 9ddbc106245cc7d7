// Buildings of several zones made from the dwelling of ViviendaPrueba.h, for the checks of
// multi-zone results: every zone a copy of the dwelling's zone with its own openings (the same
// number in every group and column as the dwelling), optionally scaled, in a given order.
//
// A zone scaled by f has every area, perimeter, volume and number of openings of the dwelling
// multiplied by f (the openings rounded), so zones of different size still face the same climate
// and carry the same construction.
#pragma once

#include <cmath>
#include <vector>

#include "ViviendaPrueba.h"

namespace zonas_prueba {

// Turns the one-zone dwelling in `edificio` into one zone per entry of `escalas` (the dwelling's
// zone scaled by that factor), each with its share of openings. The zones are listed in the
// building in the order `orden` (zone i of `escalas` at position orden[i]; empty: in the order of
// `escalas`), while the openings of every column stay in the order of `escalas` (the order of a
// column's openings is their height), so that a building listed in another order is the same
// building. `tipologia` is the building kind text ("0", "1", "2").
inline void MultiplicaZonas(Edificio& edificio, const std::vector<float>& escalas,
                            const std::string& tipologia, std::vector<int> orden = {}) {
  DatosGenerales g = edificio.GetDatosGenerales();
  g.Tipologia = tipologia;
  edificio.SetDatosGenerales(g);
  Recinto* modelo = edificio.GetRecinto(0);
  // Openings of the dwelling's zone, by group and column.
  struct Columna {
    ColumnaHuecos* columna;
    int n;
  };
  std::vector<Columna> columnas;
  for (int i = 0; i < edificio.GetNumHuecos(); ++i) {
    Huecos* grupo = edificio.GetHuecos(i);
    for (int k = 0; k < 8; ++k) {
      ColumnaHuecos* c = grupo->GetColumna(k);
      if (c->GetNumHuecos() > 0) columnas.push_back({c, c->GetNumHuecos()});
    }
  }
  std::vector<Recinto*> zonas;
  for (std::size_t z = 0; z < escalas.size(); ++z) {
    Recinto* copia = CloneRecinto(modelo);
    const float f = escalas[z];
    copia->Nombre = "Zona " + std::to_string(z + 1);
    copia->Superficie *= f;
    copia->Volumen *= f;
    copia->CaudalAireExterior *= f;
    for (float* a : {&copia->AMURON1,           &copia->AMUROO1,
                     &copia->AMUROS1,           &copia->AMUROE1,
                     &copia->AMUROS1Var,        &copia->AMUROE1Var,
                     &copia->AMUROSO2,          &copia->AMUROSE2,
                     &copia->AMUROSO2Var,       &copia->AMUROTE1,
                     &copia->AMUROADI,          &copia->AMUROOL1,
                     &copia->AMUROOL3,          &copia->ACUBIERTAH1,
                     &copia->ACUBIERTAH2,       &copia->ACUBIERTAS1,
                     &copia->ACUBIERTAOL1,      &copia->ACUBIERTAOL3,
                     &copia->ACUBIERTATER,      &copia->ACUBIERTAADI,
                     &copia->ASUELOTE1,         &copia->PerimetroSueloTerreno,
                     &copia->ASUELOEX1,         &copia->ASUELOOL1,
                     &copia->ASUELOOL3,         &copia->ASUELOOL2,
                     &copia->PerimetroVacioSani})
      *a *= f;
    zonas.push_back(copia);
  }
  for (const Columna& c : columnas) {
    // The dwelling's openings leave; each zone gets its own.
    c.columna->RemoveHuecos(c.columna->GetNumHuecos());
    for (std::size_t z = 0; z < zonas.size(); ++z) {
      const int n = static_cast<int>(std::lround(c.n * escalas[z]));
      if (n > 0) c.columna->AddHuecos(n, zonas[z]);
    }
  }
  edificio.RemoveRecinto(modelo);
  delete modelo;
  if (orden.empty()) {
    for (std::size_t z = 0; z < zonas.size(); ++z) orden.push_back(static_cast<int>(z));
  }
  std::vector<Recinto*> listadas(zonas.size());
  for (std::size_t z = 0; z < zonas.size(); ++z) listadas[orden[z]] = zonas[z];
  for (Recinto* z : listadas) edificio.AddRecinto(z);
}

}  // namespace zonas_prueba
