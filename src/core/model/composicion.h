// The layered construction of one envelope element slot of a building.
//
// A building has 46 compositions, one per slot ("MuroExt1" .. "SueloInt2", slot index 0..45),
// created with the building and emptied in place, never removed. A composition lists its layers
// from the first face (outer face of walls and roofs, upper face of floors) to the last; the
// layers are materials owned by the building, shared between compositions through their use
// counts. Adding a layer raises the material's count, removing one lowers it; the composition
// never deletes a material.
//
// he and hi are the surface coefficients of the first and last face, W/m2K, set per slot when the
// building is made; 9999 stands for contact with the ground.
#pragma once

#include <deque>
#include <string>

class material;

class composicion {
 public:
  composicion() = default;
  composicion(const composicion&) = delete;
  composicion& operator=(const composicion&) = delete;
  ~composicion();

  // Appends `m` as the last layer and raises its use count.
  void AddMaterial(material* m);
  // Layer i (0 = first face); throws std::out_of_range for an index outside the layers.
  material* GetMaterial(int i) const;
  int GetNumMateriales() const { return static_cast<int>(m_capas.size()); }
  // Removes layer i and lowers that material's use count; returns the material, which stays in
  // the building.
  material* DeleteMaterial(int i);
  // Removes every layer, first to last.
  void ClearMateriales();

  std::string Identificador;           // identifier of the library solution assigned to the slot
  std::string Nombre = "No definido";  // construction name; "No definido" while none is assigned
  float U = 0;                         // thermal transmittance, W/m2K; 0 while undefined
  float he = 0;                        // surface coefficient of the first face, W/m2K
  float hi = 0;                        // surface coefficient of the last face, W/m2K
  std::string Subtipo;                 // catalogue subtype of the assigned solution
  std::string McTv;                    // "SI" when a layer is a very ventilated air gap, else "NO"

 private:
  std::deque<material*> m_capas;  // not owned
};
