// Helpers of the calculation tests: a building with a calculation object that has no tables (the
// tests fill its series) and reads work modes of its own, and registry entries made as the
// envelope preparation makes them.
#pragma once

#include <string>

#include "core/engine/calculo.h"
#include "core/model/Edificio.h"
#include "core/model/Recinto.h"
#include "core/model/Registrador.h"

namespace calculo_prueba {

// The configured work modes with the calculation mode and the penalty selector of a test.
struct ModoCalculo : ModosTrabajo {
  explicit ModoCalculo(int modoTrabajo, int penalizacion = 0) {
    RGModoTrabajo = modoTrabajo;
    RGPenalizacion = penalizacion;
  }
};

// A default building (one zone, 300 m3, 100 m2) and its calculation object without tables,
// reading the work modes `modos` (a copy of those it was made with).
struct Prueba {
  ModosTrabajo modos;
  Edificio edificio;
  calculo* calc;

  explicit Prueba(const ModosTrabajo& m = ModosTrabajo()) : modos(m), calc(new calculo(&edificio, &modos)) {}
  Recinto& Zona(int i = 0) { return *edificio.GetRecinto(i); }
  void Localidad(const std::string& zonaClimatica, int altitud = 0) {
    Localizacion l = edificio.GetLocalizacion();
    l.ZonaClimatica = zonaClimatica;
    l.Altitud = altitud;
    edificio.SetLocalizacion(l);
  }
  void Tipo(const std::string& tipologia) {
    DatosGenerales g = edificio.GetDatosGenerales();
    g.Tipologia = tipologia;
    edificio.SetDatosGenerales(g);
  }
};

// Adds the registry entry `clave` of zone `zona` in category `grupo`.
inline Valores& Serie(Registrador& r, int zona, const std::string& sufijo, const std::string& grupo) {
  Valores& v = r.Add(std::to_string(zona) + sufijo);
  v.Recinto = std::to_string(zona);
  v.Grupo = grupo;
  v.Subgrupo = grupo;
  return v;
}

// The three load entries of a zone.
inline void SeriesCargas(Registrador& r, int zona) {
  Serie(r, zona, "-CargaInterna", "CargaInterna");
  Serie(r, zona, "-PuentesT", "PuentesT");
  Serie(r, zona, "-Ventilacion", "Ventilacion");
}

inline float Valor(Registrador& r, const std::string& clave, int hora) { return r.Find(clave)->Valor[hora]; }

}  // namespace calculo_prueba
