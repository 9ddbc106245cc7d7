// Opening groups: windows, doors and skylights described in groups.
//
// A Huecos group holds what its openings share (size, overhang and setback, glazing, frame,
// joint, fixed shading, shutter box, permeability, correction multipliers and hourly window U
// values) and eight orientation columns. A ColumnaHuecos column lists the openings of the group
// that face one orientation, one entry per opening, each entry being the zone the opening lies
// in (entry 0 the lowest opening of the stack); the number of openings is the entry count.
//
// Ownership: the building owns its groups, a group owns its eight columns, columns refer to the
// building's zones without owning them. Column index = orientation: 0 N, 1 O, 2 SO, 3 S, 4 SE,
// 5 E, 6 HORIZONTAL, 7 SOMBRA (the openings editor keeps horizontal skylights in column 7 and
// leaves column 6 empty).
//
// Pitfalls: a new group adds itself to its building's list, and so does a copy (CloneHuecos) to
// the building of the group it copies; the building copy then moves the clone over with
// Edificio::TakeHuecos. ColumnaHuecos::operator= appends the other column's entries without
// emptying the list first (it is applied to empty columns).
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <string>

class Edificio;
class Recinto;

// The values of a column, copied and compared whole.
struct DatosColumna {
  // Obstacle in front of the openings, m: element 0 facing the next orientation of the list N, O,
  // SO, S, SE, E, element 1 facing the column's own orientation, element 2 the previous one.
  float DistanciaObstaculo[3] = {};
  float AlturaObstaculo[3] = {};
  float Separacion = 0;  // vertical separation between the openings, m
  float FactorU = 1.0f;  // correction factors of the reference building
  float FactorFS = 1.0f;
  float FactorObstaculos = 1.0f;
  float Area = 0;                 // total area of the column's openings, m2
  float FactorSombraFija = 1.0f;  // shading factors of fixed shading, setback and overhang
  float FactorRetranqueo = 1.0f;
  float FactorAlero = 1.0f;
  std::uint8_t Orientacion = 0;  // orientation index 0..7

  bool operator==(const DatosColumna&) const = default;
};

class ColumnaHuecos : public DatosColumna {
 public:
  // `numero` openings, all in the building's first zone; separation in m; orientation 0..7.
  ColumnaHuecos(int numero, float separacion, std::uint8_t orientacion, Edificio* edificio);
  ColumnaHuecos(const ColumnaHuecos&) = delete;
  // Copies the column's values (obstacles, separation, orientation, factors), then appends c's
  // entries.
  ColumnaHuecos& operator=(const ColumnaHuecos& c);

  // Appends n openings lying in zone z; n of 0 or less appends nothing.
  void AddHuecos(int n, Recinto* z);
  // Removes the last opening n times, stopping early when the column is empty.
  void RemoveHuecos(int n);
  // Number of openings of the column.
  int GetNumHuecos() const { return static_cast<int>(m_recintos.size()); }
  // Zone of opening i; throws std::out_of_range for an index outside the openings.
  Recinto* GetRecinto(int i) const;
  // Replaces the zone of opening i; throws std::out_of_range as GetRecinto.
  void SetRecinto(int i, Recinto* z);

 private:
  std::deque<Recinto*> m_recintos;  // one entry per opening: its zone (not owned)
};

// What the openings of a group share. Plain data; copied whole by the group's copy.
struct DatosHuecos {
  std::string Nombre = "Grupo_1";
  float Ancho = 2.0f;        // width of each opening, m
  float Alto = 1.0f;         // height of each opening, m
  int TipoHueco = 0;         // 0 "Ventana", 1 "Puerta", 2 "Lucernario"
  float DistanciaAlero = 0;  // overhang distance above the opening, m
  float LongitudAlero = 0;   // overhang length (skylights: depth of the well), m
  float Retranqueo = 0;      // setback of the opening in the facade, m
  // Glazing family, glazing, frame, joint class and fixed shading, as catalogue indexes.
  int IndiceTipoCristal = 0;
  int IndiceCristal = 0;
  int IndiceMarco = 0;
  int IndiceJunta = 0;
  int IndiceSombraFija = 0;
  float UCristal = 5.7f;        // glazing U, W/m2K
  float FSCristal = 0.85f;      // glazing solar factor, per unit
  float UMarco = 5.7f;          // frame U, W/m2K
  float FraccionMarco = 10.0f;  // frame fraction, %
  float MultFSVerano = 1.0f;    // multipliers of the solar factor and of U in summer and winter
  float MultFSInvierno = 1.0f;
  float MultUVerano = 1.0f;
  float MultUInvierno = 1.0f;
  float Permeabilidad = 50.0f;  // window air permeability, m3/h m2 at 100 Pa
  int CajaPersiana = 1;         // shutter box: 0 "Existe", 1 "No existe"
  // Shutter-box U: 0 "Sin aislamiento", 1 "1-2 cm aislamiento", 2 "2-4 cm aislamiento",
  // 3 "Se falicita U" (value given).
  int TipoUCaja = 1;
  float UCaja = 0;  // shutter-box U when given, W/m2K
  // Shutter-box leakage: 0 "Estanco", 1 "1 mm rendija", 2 "2 mm rendija", 3 "Se facilita V".
  int TipoVinfCaja = 0;
  float VinfCaja = 0;        // shutter-box leakage when given, m3/h m at 10 Pa
  float AlturaCaja = 0.25f;  // shutter-box height, m
  // U of the whole window and its solar factor without shading elements, written by every run
  // before use (0 until the first run, and in a copy).
  float UHueco = 0;
  float FSHueco = 0;
  float UHorariaVerano[25] = {};    // window U by hour of day 1..24 in summer, W/m2K
  float UHorariaInvierno[25] = {};  // the same in winter

  bool operator==(const DatosHuecos&) const = default;
};

class Huecos : public DatosHuecos {
 public:
  static constexpr int kNumColumnas = 8;

  // A new group with the defaults above and eight empty columns; adds itself to `edificio`.
  explicit Huecos(Edificio* edificio);
  // A copy of g (UHueco and FSHueco 0) with columns listing g's zones; adds itself to g's
  // building.
  Huecos(const Huecos& g);
  Huecos& operator=(const Huecos&) = delete;
  ~Huecos();

  // Column k (0..7); throws std::out_of_range for another k.
  ColumnaHuecos* GetColumna(int k) const;
  Edificio* GetEdificio() const { return m_edificio; }

 private:
  friend class Edificio;  // sets and clears m_edificio

  Edificio* m_edificio;
  std::array<ColumnaHuecos*, kNumColumnas> m_columnas{};  // owned
};

// A new group made with Huecos's copy constructor.
Huecos* CloneHuecos(const Huecos* g);
