/*
 * Creates, names and removes thermal zones through Edificio's zone list. AnadeRecinto must run
 * before NombraRecintoNuevo, which fills the zone just appended. Removal moves the openings first
 * and deletes the zone last.
 */
#include "core/editor/RecintosEdificio.h"

#include "core/model/Edificio.h"
#include "core/model/Huecos.h"
#include "core/model/Recinto.h"

Recinto* AnadeRecinto(Edificio& edificio) {
  auto* recinto = new Recinto();
  edificio.AddRecinto(recinto);
  recinto->AddInputPort("Entrada");
  recinto->AddOutputPort("Salida");
  return recinto;
}

void NombraRecintoNuevo(Edificio& edificio, int n, const std::string& uso, const std::string& control) {
  // n is the new zone count, so n = 3 fills the zone at index 2 and names it Zona_Térmica_3.
  Recinto* r = edificio.GetRecinto(n - 1);
  r->Nombre = "Zona_Térmica_" + std::to_string(n);
  r->Volumen = 300;
  r->Superficie = 100;
  r->Uso = uso;
  r->Control = control;
  r->CaudalAireExterior = 300;
  r->EficienciaIluminacion = 4;
  r->EficienciaIluminacionHE3 = 10;
  r->CargaIluminacion = 20;
}

// This matches destino in EliminaRecinto. For i = 0, the new index 0 is the former zone 1, the
// same object destino names.
int RecintoTrasEliminar(int i) { return i > 0 ? i - 1 : 0; }

bool EliminaRecinto(Edificio& edificio, int i) {
  const int n = edificio.GetNumRecintos();
  if (n < 2 || i < 0 || i >= n) return false;
  Recinto* quitado = edificio.GetRecinto(i);
  // The zone that stays selected: the one before, or the one after the first.
  Recinto* destino = edificio.GetRecinto(i > 0 ? i - 1 : 1);
  // Openings are compared by pointer, so only those pointing at the removed object move.
  for (int g = 0; g < edificio.GetNumHuecos(); ++g) {
    const Huecos* grupo = edificio.GetHuecos(g);
    for (int k = 0; k < Huecos::kNumColumnas; ++k) {
      ColumnaHuecos* columna = grupo->GetColumna(k);
      for (int h = 0; h < columna->GetNumHuecos(); ++h)
        if (columna->GetRecinto(h) == quitado) columna->SetRecinto(h, destino);
    }
  }
  // Deletion comes last because the comparisons above need the removed zone still in place, and
  // destino was fetched before the indices shift.
  edificio.DeleteRecinto(i);
  return true;
}

void ConservaSoloPrimerRecinto(Edificio& edificio) {
  // With four zones this removes 3, then 2, then 1. Each removal sends openings to the zone just
  // before it, so they cascade down to zone 0.
  for (int i = edificio.GetNumRecintos() - 1; i >= 1; --i) EliminaRecinto(edificio, i);
}
