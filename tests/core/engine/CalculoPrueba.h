// Helpers of the calculation tests: a building with a calculation object that has no tables (the
// tests fill its series), the work modes set for one test and put back after it, and registry
// entries made as the envelope preparation makes them.
#pragma once

#include <string>

#include "core/model/Edificio.h"
#include "core/engine/Programa.h"
#include "core/model/Recinto.h"
#include "core/model/Registrador.h"
#include "core/engine/calculo.h"

namespace calculo_prueba {

// Sets the calculation mode and the penalty selector for the life of the object.
class ModoCalculo {
 public:
  explicit ModoCalculo(int modoTrabajo, int penalizacion = 0) : anterior_(Programa::Actual().Modos) {
    Programa::Actual().Modos.RGModoTrabajo = modoTrabajo;
    Programa::Actual().Modos.RGPenalizacion = penalizacion;
  }
  ~ModoCalculo() { Programa::Actual().Modos = anterior_; }
  ModoCalculo(const ModoCalculo&) = delete;
  ModoCalculo& operator=(const ModoCalculo&) = delete;

 private:
  ModosTrabajo anterior_;
};

// A default building (one zone, 300 m3, 100 m2) and its calculation object without tables.
struct Prueba {
  Edificio edificio;
  calculo* calc;

  Prueba() : calc(new calculo(&edificio)) {}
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
