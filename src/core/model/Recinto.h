// A thermal zone of a building.
//
// A zone holds its descriptive data (name, volume, floor area, outdoor-air flow, use and control
// schedule names, lighting data), the areas of every envelope element that bounds it (entered in
// the building editor), group totals of those areas and the calculation's per-zone results and
// coefficients. It is a Modelo so that the tertiary systems model can connect terminal units to
// it through its ports "Entrada" and "Salida"; its Modelo name stays empty (the zone's name is
// Nombre).
//
// Representation: the data live in DatosRecinto, plain public members in the zone's own order,
// all areas in m2 (perimeters in m), 0 in a new zone. Hourly arrays have 8761 floats used at
// index 1..8760 (index 0 unused); arrays by hour of day have 25 entries used at 1..24; monthly
// arrays have 13 entries, index 0 the year and 1..12 the months. The arrays make a zone large
// (about 180 kB): zones live on the heap and are never copied by value.
//
// Copying a zone (CloneRecinto) copies all of DatosRecinto; the copy has no ports, no terminal
// units, an empty Modelo name and belongs to no building. Destroying a zone deletes its ports,
// which disconnects the terminal units, but never the units themselves.
#pragma once

#include <deque>
#include <string>

#include "core/model/instalaciones/Modelo.h"

class Edificio;

struct DatosRecinto {
  static constexpr int kNumHoras = 8761;  // hourly arrays: index 1..8760

  std::string Nombre = "Zona_Térmica_1";
  float Volumen = 300;                     // m3
  float Superficie = 100;                  // floor area, m2
  float CaudalAireExterior = 300;          // outdoor-air flow of a tertiary zone, m3/h
  std::string Uso = "Media";               // use (intensity) name of the zone's schedules
  std::string Control = "16 h";            // operating period name
  float EficienciaIluminacion = 4.0f;      // lighting energy efficiency of the design
  float EficienciaIluminacionHE3 = 10.0f;  // lighting efficiency limit of the HE3 rule
  float CargaIluminacion = 20.0f;          // lighting load, W/m2

  // Element areas, m2 (perimeters m), as the building editor enters them. Orientations N, O
  // (west), SO, S, SE, E; a name without a type digit belongs to type 1.
  // horizontal roof type 1: sunlit part, shaded part
  float ACUBIERTAH1 = 0, ACUBIERTAH2 = 0;
  // inclined roof type 1 by orientation
  float ACUBIERTAN1 = 0, ACUBIERTAO1 = 0, ACUBIERTASO1 = 0, ACUBIERTAS1 = 0, ACUBIERTASE1 = 0,
        ACUBIERTAE1 = 0;
  // shaded part of inclined roof type 1
  float ACUBIERTAN1Sombra = 0, ACUBIERTAO1Sombra = 0, ACUBIERTASO1Sombra = 0, ACUBIERTAS1Sombra = 0,
        ACUBIERTASE1Sombra = 0, ACUBIERTAE1Sombra = 0;
  // other roofs type 1: under a ventilated space, that space's roof, adiabatic, against the ground
  float ACUBIERTAOL1 = 0, ACUBIERTAOL3 = 0, ACUBIERTAADI = 0, ACUBIERTATER = 0;
  // floors type 1: over the exterior, over a non-habitable space, that space's enclosure to the
  // exterior, over a crawl space, on the ground, adiabatic
  float ASUELOEX1 = 0, ASUELOOL1 = 0, ASUELOOL3 = 0, ASUELOOL2 = 0, ASUELOTE1 = 0, ASUELOADI = 0;
  // exterior wall type 1 by orientation
  float AMURON1 = 0, AMUROO1 = 0, AMUROSO1 = 0, AMUROS1 = 0, AMUROSE1 = 0, AMUROE1 = 0;
  // part of it that the building itself shades at some time of the year (the north member is
  // carried by the older project files only)
  float AMURON1Var = 0, AMUROO1Var = 0, AMUROSO1Var = 0, AMUROS1Var = 0, AMUROSE1Var = 0, AMUROE1Var = 0;
  // exterior wall type 2 by orientation
  float AMURON2 = 0, AMUROO2 = 0, AMUROSO2 = 0, AMUROS2 = 0, AMUROSE2 = 0, AMUROE2 = 0;
  // part of it that the building itself shades at some time of the year (the north member is
  // carried by the older project files only)
  float AMURON2Var = 0, AMUROO2Var = 0, AMUROSO2Var = 0, AMUROS2Var = 0, AMUROSE2Var = 0, AMUROE2Var = 0;
  // exterior wall type 3 by orientation
  float AMURON3 = 0, AMUROO3 = 0, AMUROSO3 = 0, AMUROS3 = 0, AMUROSE3 = 0, AMUROE3 = 0;
  // part of it that the building itself shades at some time of the year (the north member is
  // carried by the older project files only)
  float AMURON3Var = 0, AMUROO3Var = 0, AMUROSO3Var = 0, AMUROS3Var = 0, AMUROSE3Var = 0, AMUROE3Var = 0;
  // other walls type 1: to a non-habitable space, that space's wall, buried, adiabatic
  float AMUROOL1 = 0, AMUROOL3 = 0, AMUROTE1 = 0, AMUROADI = 0;
  // crawl-space perimeter and exposed perimeter of ground floor 1, m
  float PerimetroVacioSani = 0, PerimetroSueloTerreno = 0;
  // horizontal roof type 2
  float ACUBIERTAH12 = 0, ACUBIERTAH22 = 0;
  // inclined roof type 2
  float ACUBIERTAN12 = 0, ACUBIERTAO12 = 0, ACUBIERTASO12 = 0, ACUBIERTAS12 = 0, ACUBIERTASE12 = 0,
        ACUBIERTAE12 = 0;
  // horizontal roof type 3
  float ACUBIERTAH13 = 0, ACUBIERTAH23 = 0;
  // inclined roof type 3
  float ACUBIERTAN13 = 0, ACUBIERTAO13 = 0, ACUBIERTASO13 = 0, ACUBIERTAS13 = 0, ACUBIERTASE13 = 0,
        ACUBIERTAE13 = 0;
  // other roofs type 2
  float ACUBIERTAOL12 = 0, ACUBIERTAOL32 = 0, ACUBIERTAADI2 = 0, ACUBIERTATER2 = 0;
  // other floors type 2 as type 1, with ground floors 2 and 3
  float ASUELOEX12 = 0, ASUELOOL12 = 0, ASUELOOL32 = 0, ASUELOOL22 = 0, ASUELOTE12 = 0, ASUELOTE13 = 0,
        ASUELOADI2 = 0;
  // exterior wall type 4 by orientation
  float AMURON4 = 0, AMUROO4 = 0, AMUROSO4 = 0, AMUROS4 = 0, AMUROSE4 = 0, AMUROE4 = 0;
  // part of it that the building itself shades at some time of the year
  float AMUROO4Var = 0, AMUROSO4Var = 0, AMUROS4Var = 0, AMUROSE4Var = 0, AMUROE4Var = 0;
  // exterior wall type 5 by orientation
  float AMURON5 = 0, AMUROO5 = 0, AMUROSO5 = 0, AMUROS5 = 0, AMUROSE5 = 0, AMUROE5 = 0;
  // part of it that the building itself shades at some time of the year
  float AMUROO5Var = 0, AMUROSO5Var = 0, AMUROS5Var = 0, AMUROSE5Var = 0, AMUROE5Var = 0;
  // other walls type 2
  float AMUROOL12 = 0, AMUROOL32 = 0, AMUROTE12 = 0, AMUROADI2 = 0;
  // perimeters, m
  float PerimetroVacioSani2 = 0, PerimetroSueloTerreno2 = 0, PerimetroSueloTerreno3 = 0;
  // shaded part of inclined roof type 2
  float ACUBIERTAN12Sombra = 0, ACUBIERTAO12Sombra = 0, ACUBIERTASO12Sombra = 0, ACUBIERTAS12Sombra = 0,
        ACUBIERTASE12Sombra = 0, ACUBIERTAE12Sombra = 0;
  // shaded part of inclined roof type 3
  float ACUBIERTAN13Sombra = 0, ACUBIERTAO13Sombra = 0, ACUBIERTASO13Sombra = 0, ACUBIERTAS13Sombra = 0,
        ACUBIERTASE13Sombra = 0, ACUBIERTAE13Sombra = 0;

  // Group totals, m2, filled before the annual loop.
  float AreaMurosN = 0, AreaMurosO = 0, AreaMurosSO = 0, AreaMurosS = 0, AreaMurosSE = 0, AreaMurosE = 0;
  float AreaMurosLocalNoHab = 0, AreaMurosAdiabaticos = 0, AreaMurosTerreno = 0;
  float AreaCubiertas = 0, AreaCubiertasBuhardilla = 0, AreaCubiertasTerreno = 0,
        AreaCubiertasAdiabaticas = 0;
  float AreaSuelosExt = 0, AreaSuelosLocalNoHab = 0, AreaSuelosVacioSanitario = 0, AreaSuelosTerreno = 0,
        AreaSuelosAdiabaticos = 0;
  float AreaTotal1 = 0, AreaTotal2 = 0;  // never written
  float AreaTotal = 0;                   // sum of the eighteen group areas

  // Calculation block, rewritten by every run for the hours it computes.
  float DemandaACS[kNumHoras] = {};  // hot-water demand of each hour
  // Cooling demand of each hour, 0 or positive; W while the annual loop runs, kWh per hour after.
  float DemandaRefrigeracion[kNumHoras] = {};
  // Heating demand of each hour, 0 or negative (heat to supply counted negative); units as above.
  float DemandaCalefaccion[kNumHoras] = {};
  float Tf[kNumHoras] = {};  // zone air temperature of each hour, degC
  float Tx[kNumHoras] = {};  // surface-node temperature of the two-node methods, degC
  // Response coefficients by hour lag 0..23 (0 = current hour), W/K, one row per element group:
  // see the Fila* indexes below.
  float FactoresRespuesta[21][24] = {};
  // Monthly sums of the hourly arrays divided by Superficie (tertiary buildings), kWh/m2.
  float DemandaCalefaccionMes[13] = {};
  float DemandaRefrigeracionMes[13] = {};
  float DemandaACSMes[13] = {};
  // Steady conductances of the response groups, W/K (see the UA* indexes below); entry 0 is the
  // conductance to a fixed boundary at 22.5 degC.
  float CoeficientesRespuesta[17] = {};
  // Ground coefficients Hg, Hpe, Hpi (W/K) of the buried elements, three each in this order:
  // SueloTerr1, MuroTerr1, SueloOtro1, SueloTerr2, SueloTerr3, MuroTerr2, SueloOtro3.
  float CoeficientesTerreno[21] = {};
  float CoeficientePuentes = 0;    // total linear thermal-bridge coefficient, W/K
  float InfiltracionCajas = 0;     // air flow of the shutter boxes, m3/h at 10 Pa
  float InfiltracionVentanas = 0;  // air flow of the windows, m3/h at 100 Pa
  float UHuecosVerano[25] = {};    // window conductance by hour of day 1..24, summer, W/K
  float UHuecosInvierno[25] = {};  // the same in winter, W/K

  bool operator==(const DatosRecinto&) const = default;

  // Rows of FactoresRespuesta.
  enum FilaFactores {
    FilaTotal = 0,      // sum of the group rows 1..18
    FilaMurosExtN = 1,  // exterior walls, N .. E at 1..6
    FilaMurosTerreno = 7,
    FilaMurosLocal = 8,
    FilaMurosAdiabaticos = 9,
    FilaCubiertasExt = 10,
    FilaCubiertasTerreno = 11,
    FilaCubiertasLocal = 12,
    FilaCubiertasAdiabaticas = 13,
    FilaSuelosExt = 14,
    FilaSuelosLocal = 15,
    FilaSuelosVacioSanitario = 16,
    FilaSuelosTerreno = 17,
    FilaSuelosAdiabaticos = 18,
    FilaMasaInterior = 19,
    FilaForjadosInteriores = 20,
  };
  // Entries of CoeficientesRespuesta.
  enum CoeficienteUA {
    UARespuesta = 0,  // sum of the group conductances
    UAMurosExtN = 1,  // exterior walls, N .. E at 1..6
    UAMurosTerreno = 7,
    UAMurosLocal = 8,
    UAMurosAdiabaticos = 9,
    UACubiertasExt = 10,
    UACubiertasTerreno = 11,
    UACubiertasLocal = 12,
    UACubiertasAdiabaticas = 13,
    UASuelosExt = 14,
    UASuelosLocal = 15,
    UASuelosVacioSanitario = 16,
  };
};

class Recinto : public Modelo, public DatosRecinto {
 public:
  // A new zone: the defaults above, an empty Modelo name, no ports.
  Recinto();
  // A copy of z's data, without ports, terminal units or building.
  Recinto(const Recinto& z);
  Recinto& operator=(const Recinto&) = delete;
  ~Recinto() override;

  std::string GetClase() const override { return "Recinto"; }

  // The building whose zone list holds the zone, or null.
  Edificio* GetEdificio() const { return m_edificio; }

  // Rebuilds the list of terminal units: the owning model of every port that the output port
  // "Salida" feeds, in link order. A zone without "Salida" ends with an empty list.
  void UpdateUtes();
  // After UpdateUtes, the first unit whose kind is "Ventilacion", or null.
  Modelo* GetUteVentilacion();
  // The terminal units found by the last UpdateUtes (not owned). The systems model keeps its
  // units as models, so a unit is reached as the Modelo it derives from.
  const std::deque<Modelo*>& GetUtes() const { return m_utes; }

 private:
  friend class Edificio;  // sets and clears m_edificio

  Edificio* m_edificio = nullptr;  // building that lists the zone
  std::deque<Modelo*> m_utes;      // terminal units connected to "Salida", not owned
};

// A new zone made with Recinto's copy constructor.
Recinto* CloneRecinto(const Recinto* z);
