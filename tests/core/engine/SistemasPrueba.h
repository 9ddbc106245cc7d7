// Small fixtures of the systems-energy and rating tests: a building with a calculation object
// that has no tables (its series are set by the test), equipment records with every kind flag
// off, and a guard that restores the program's work modes.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "core/engine/calculo.h"
#include "core/model/Edificio.h"
#include "core/model/Recinto.h"
#include "core/model/SistemaResidencial.h"
#include "core/model/TermoPrueba.h"

namespace sistemas_prueba {

// An equipment record with every kind flag "No" and no units.
inline Instalaciones RegistroVacio() {
  Instalaciones r;
  for (std::string* flag :
       {&r.ACS, &r.Acumulador, &r.Mixto, &r.Radiadores, &r.Unizona, &r.Joule, &r.SF, &r.BC, &r.RendCte,
        &r.RendCteCalefaccion, &r.RendCteRefrigeracion, &r.Conductos, &r.ExpDirecta}) {
    *flag = "No";
  }
  return r;
}

// A building of kind `tipo` ("0", "1", "2") with one zone of `superficie` m2 in `zona`, province
// `provincia`, and its calculation object without tables.
struct Prueba {
  ModosTrabajo modos;  // what the calculation object reads
  Edificio e;
  calculo* c;

  explicit Prueba(float superficie = 100, const std::string& tipo = "0", const std::string& zona = "B3",
                  int provincia = 31) {
    e.GetRecinto(0)->Superficie = superficie;
    DatosGenerales g = e.GetDatosGenerales();
    g.Tipologia = tipo;
    e.SetDatosGenerales(g);
    Localizacion l = e.GetLocalizacion();
    l.ZonaClimatica = zona;
    l.IndiceProvincia = provincia;
    e.SetLocalizacion(l);
    c = new calculo(&e, &modos);
  }
  Recinto& Zona(int i = 0) { return *e.GetRecinto(i); }
  // Adds a service with one record and returns the service.
  SistemaResidencial* Servicio(const std::string& tipo, float supACS, float supCal, float supRef,
                               const Instalaciones& registro) {
    auto* s = new SistemaResidencial(tipo, supACS, supCal, supRef, tipo);
    s->AddInstalaciones(registro);
    e.AddSistemaResidencial(s);
    return s;
  }
  // Adds a hot-water service over the whole floor: without one no building is rated.
  SistemaResidencial* ServicioACS() { return termo_prueba::AnadeTermo(e, e.GetRecinto(0)->Superficie); }
  BaseCalculo Base() const { return c->GetBaseCalculo(); }
};

// Expected and got, with the relative difference, when they differ by more than `tolerancia`.
inline ::testing::AssertionResult Cerca(double esperado, double obtenido, double tolerancia = 1e-5) {
  const double escala = std::max(1.0, std::fabs(esperado));
  if (std::fabs(esperado - obtenido) <= tolerancia * escala) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "expected " << esperado << ", got " << obtenido << ", difference " << obtenido - esperado;
}

}  // namespace sistemas_prueba
