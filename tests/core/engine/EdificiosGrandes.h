// Three buildings larger than the dwelling of ViviendaPrueba.h, made in code on the program's
// database in Valencia, for the engine's benchmarks, its fingerprint tool and its fingerprint test:
// (a) a block of dwellings with every envelope type count at its maximum, (b) six zones stacked in
// six storeys with openings of every group in every zone, (c) a ten-zone tertiary building with
// twenty groups. See bench_edificios.cpp for what each holds.
#pragma once

#include <span>
#include <string>

#include "ViviendaPrueba.h"
#include "core/model/Edificio.h"
#include "core/model/Huecos.h"
#include "core/model/Recinto.h"
#include "core/model/SistemaResidencial.h"
#include "core/model/composicion.h"
#include "core/project/EsquemaProyecto.h"

namespace edificios_grandes {

using namespace vivienda_prueba;

inline void Tipologia(Edificio& e, const char* tipo) {
  DatosGenerales d = e.GetDatosGenerales();
  d.Tipologia = tipo;
  e.SetDatosGenerales(d);
}

// Every type count at its maximum.
inline void TiposMaximos(Edificio& e) {
  Construccion c = e.GetConstruccion();
  c.NumTiposCubiertasHz = 2;
  c.NumTiposCubiertasInc = 2;
  c.NumTiposCubiertasOtras = 1;
  c.NumTiposMurosExt = 4;
  c.NumTiposMurosOtros = 1;
  c.NumTiposSuelosTerreno = 2;
  c.NumTiposSuelosOtros = 1;
  e.SetConstruccion(c);
}

// Every area row of every type of zone `z`, a few m2 each (a different figure per field).
inline void AreasTodas(Recinto& zona, float base) {
  for (auto grupos :
       {std::span<const GrupoEnvolvente>(kGruposCubiertas), std::span<const GrupoEnvolvente>(kGruposMuros),
        std::span<const GrupoEnvolvente>(kGruposSuelos)}) {
    int k = 0;
    for (const GrupoEnvolvente& g : grupos)
      for (const FilaZona& f : g.Filas)
        for (int t = 0; t < g.MaxTipos; ++t)
          if (f.Campo[t] != nullptr) zona.*f.Campo[t] = base + 0.25f * static_cast<float>(k++ % 9);
  }
}

inline Instalaciones RegistroVacio() {
  Instalaciones r = InstalacionInicial();
  for (std::string* f :
       {&r.ACS, &r.Acumulador, &r.Mixto, &r.Radiadores, &r.Unizona, &r.Joule, &r.SF, &r.BC, &r.RendCte,
        &r.RendCteCalefaccion, &r.RendCteRefrigeracion, &r.Conductos, &r.ExpDirecta})
    *f = "No";
  return r;
}

// Five services, one of every residential kind, two records each; the hot-water ones with tanks.
inline void Servicios(Edificio& e, float superficie) {
  const struct {
    const char* tipo;
    float acs, calef, refrig;
  } kServicios[] = {{"ACS", 1, 0, 0},
                    {"ACS+Calefaccion", 1, 1, 0},
                    {"Calefaccion", 0, 1, 0},
                    {"Refrigeracion", 0, 0, 1},
                    {"Calefaccion+Refrigeracion", 0, 1, 1}};
  for (const auto& s : kServicios) {
    auto* sistema = new SistemaResidencial(s.tipo, s.acs * superficie / 2, s.calef * superficie / 3,
                                           s.refrig * superficie / 2, s.tipo);
    for (int r = 0; r < 2; ++r) {
      Instalaciones i = RegistroVacio();
      i.Radiadores = "Si";
      i.Conductos = "Si";
      i.ConductosTipo = "1";
      i.NumEquiposMixto = 1;
      i.NumEquiposCalefRefrig = 1;
      i.PotSensibleFrioBC = 5;
      i.PotConsumidaFrioBC = 1.8f;
      // The hot-water services' records make hot water: without that no building is rated.
      if (std::string(s.tipo) == "ACS") i.ACS = "Si";
      if (std::string(s.tipo) == "ACS+Calefaccion") i.Mixto = "Si";
      if (s.acs > 0 && r == 0) {
        i.Acumulador = "Si";
        i.UAAcumulador = 1.5f;
        i.TempConsignaBaja = 55;
        i.TempConsignaAlta = 65;
      }
      sistema->AddInstalaciones(i);
    }
    e.AddSistemaResidencial(sistema);
  }
}

// (a) The block of dwellings.
inline void PreparaBloque(Edificio& e) {
  PreparaVivienda(e, kValencia);
  Tipologia(e, "1");
  TiposMaximos(e);
  Construccion k = e.GetConstruccion();
  k.AislamientoSueloTerreno1 = "Periferico";
  k.AislamientoSueloTerreno2 = "Continuo";
  k.AislamientoSueloTerreno3 = "SinAislamiento";
  k.LongitudAislamientoSuelo2 = 1.0f;
  k.ResistenciaAislanteSuelo2 = 1.5f;
  k.ProfundidadSueloTerreno2 = 0.5f;
  k.ProfundidadMuroTerreno2 = 2.0f;
  e.SetConstruccion(k);
  for (int slot = 0; slot < Edificio::kNumComposiciones; ++slot)
    if (e.GetComposicion(slot)->U <= 0) e.GetComposicion(slot)->U = 0.3f + 0.01f * static_cast<float>(slot);
  Recinto& z = *e.GetRecinto(0);
  z.Superficie = 600;
  z.Volumen = 1620;
  AreasTodas(z, 6);
  z.PerimetroSueloTerreno = 60;
  Servicios(e, 600);
}

// (b) The six-zone building of bench_envolvente, on the database and in "Todo".
inline void PreparaSeisZonas(Edificio& e) {
  PreparaVivienda(e, kValencia);
  Tipologia(e, "1");
  while (e.GetNumHuecos() > 0) e.DeleteHuecos(0);
  for (int i = 1; i < 6; ++i) e.AddRecinto(new Recinto());
  for (int i = 0; i < 6; ++i) {
    Recinto& z = *e.GetRecinto(i);
    z.Superficie = 100;
    z.Volumen = 270;
    if (i > 0) {
      z.AMURON1 = z.AMUROO1 = z.AMUROS2 = z.AMUROE1 = 30;
      z.AMUROSO1 = z.AMUROSE2 = 10;
      z.AMUROS2Var = 4;
    }
  }
  e.GetRecinto(5)->ACUBIERTAH1 = 100;
  for (int g = 0; g < 6; ++g) {
    Huecos* grupo = new Huecos(&e);
    grupo->Ancho = 1.2f;
    grupo->Alto = 1.4f;
    grupo->LongitudAlero = g % 2 == 0 ? 0.4f : 0;
    grupo->Retranqueo = 0.1f;
    for (int col = 0; col < 6; ++col) {
      ColumnaHuecos* columna = grupo->GetColumna(col);
      for (int i = 0; i < 6; ++i) columna->AddHuecos(1, e.GetRecinto(i));
      columna->AlturaObstaculo[1] = 9;
      columna->DistanciaObstaculo[1] = 12;
    }
  }
  Servicios(e, 600);
}

// (c) The ten-zone tertiary building with twenty groups of bench_proyecto.
inline void PreparaTerciario(Edificio& e) {
  PreparaVivienda(e, kValencia);
  Tipologia(e, "2");
  TiposMaximos(e);
  while (e.GetNumHuecos() > 0) e.DeleteHuecos(0);
  e.DeleteRecinto(0);
  for (int z = 0; z < 10; ++z) {
    auto* zona = new Recinto();
    zona->Nombre = "Zona " + std::to_string(z + 1);
    zona->Superficie = 100;
    zona->Volumen = 300;
    e.AddRecinto(zona);
    AreasTodas(*zona, 10.25f + static_cast<float>(z));
  }
  for (int slot = 0; slot < Edificio::kNumComposiciones; ++slot)
    e.GetComposicion(slot)->U = 0.3f + 0.01f * static_cast<float>(slot);
  for (int g = 0; g < 20; ++g) {
    auto* h = new Huecos(&e);
    h->Nombre = "Grupo " + std::to_string(g + 1);
    for (int k : {0, 1, 2, 3, 4, 5, 7})
      h->GetColumna(k)->AddHuecos(1 + (g + k) % 3, e.GetRecinto((g + k) % 10));
  }
  Servicios(e, 1000);
}

}  // namespace edificios_grandes
