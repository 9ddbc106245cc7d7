// The results registry: the named hourly series of one calculation run.
//
// Valores is one series: Valor[h] for the hours h = 1..8760 (index 0 unused) in W, and
// Valor[8760 + m] for the sums of months m = 1..12, which the results window and the linked run
// fill (the calculation leaves them alone); five texts say what the series describes and three
// numbers serve the hourly steps. A new entry holds empty texts and zero numbers.
//
// Registrador maps a key to its series, keys ordered byte by byte as unsigned characters
// (case-sensitive, a prefix before the longer key): "1-CargaInterna" sorts before
// "10-CargaInterna". Keys are the zone index followed by a suffix ("0-Muro1O", "0-CubHzExt",
// "0-CargaInterna", "0-PuentesT", "0-Ventilacion"); window and skylight series append the
// window-group number ("0-N-G-1").
//
// Pitfalls: an entry is large (8773 floats); iterate by reference, never by value. Adding a key
// that exists keeps the existing entry untouched; looking up an absent key gives null and never
// creates an entry.
#pragma once

#include <map>
#include <span>
#include <string>
#include <vector>

struct Valores {
  static constexpr int kNumValores = 8773;  // 0 unused, 1..8760 hours, 8761..8772 months

  float Valor[kNumValores] = {};
  std::string Recinto;  // zone index in the building's zone list (from 0), decimal text
  // Category: "Opacos", "SemiTransp.", "CargaInterna", "PuentesT" or "Ventilacion".
  std::string Grupo;
  // "Cubiertas", "Muros" or "Suelos" for opaque series; "G-" + group number for windows and
  // skylights; the category again for the three load series.
  std::string Subgrupo;
  std::string Tipo;         // element type ("HzExt1"), or the window-group number; empty for loads
  std::string Orientacion;  // "NORTE" .. "HORIZONTAL"; empty for the load series
  float Area = 0;           // element area, m2
  float AreaSombra = 0;     // shaded part (opaque) or shading-weighted area (windows), m2
  float NumHuecos = 0;      // openings of the group in that zone and column (windows only)
};

class Registrador {
 public:
  // Removes every entry.
  void Clear() {
    Series.clear();
    m_reserva.clear();
    m_horasPendientes.clear();
  }
  // Starts a new set of entries that reuses the storage of the present ones: every entry leaves
  // the map, and Add of a key the map held before gives that entry back emptied (empty texts,
  // zero numbers, zero month sums) without allocating; its hourly values 1..8760 are zeroed by
  // EndReuse, unless the caller names the entry there as one it writes in full. EndReuse frees
  // the entries no Add asked for again. A run of the same building thus allocates no series
  // after its first, and zeroes only the hours it does not write.
  void BeginReuse();
  // Ends the set begun by BeginReuse. `escritas`: entries whose hours 1..8760 the caller writes,
  // every one, before any is read (their old values are left); every other entry Add gave back
  // gets its hours zeroed, as a new entry has them.
  void EndReuse(std::span<Valores* const> escritas = {});
  // Adds an entry with empty texts under `clave` unless the key exists; returns the entry of the
  // key either way.
  Valores& Add(const std::string& clave);
  // The entry of `clave`, or null when the key is absent.
  Valores* Find(const std::string& clave);
  const Valores* Find(const std::string& clave) const;

  auto begin() { return Series.begin(); }
  auto end() { return Series.end(); }
  auto begin() const { return Series.begin(); }
  auto end() const { return Series.end(); }

  std::map<std::string, Valores> Series;

 private:
  std::map<std::string, Valores> m_reserva;  // entries of the previous set, between BeginReuse and EndReuse
  std::vector<Valores*> m_horasPendientes;   // entries given back whose hours EndReuse zeroes
  std::vector<Valores*> m_escritas;          // EndReuse's sorted copy of its argument (storage kept)
};
