// A building with its calculation object for the envelope and solar tests, and the helpers that
// print expected and obtained values.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "core/engine/calculo.h"
#include "core/model/Edificio.h"
#include "core/model/Huecos.h"
#include "core/model/Recinto.h"
#include "core/model/Registrador.h"

// A default building (one zone of 300 m3 and 100 m2, one empty opening group) with a calculation
// object that loads no table and reads the work modes `modos`.
struct EdificioPrueba {
  ModosTrabajo modos;
  std::unique_ptr<Edificio> edificio = std::make_unique<Edificio>();
  calculo* calc = new calculo(edificio.get(), &modos);  // owned by the building
  Registrador registro;

  Recinto& Zona(int i = 0) { return *edificio->GetRecinto(i); }
  Huecos& Grupo(int g = 0) { return *edificio->GetHuecos(g); }
  Recinto& NuevaZona() {
    edificio->AddRecinto(new Recinto());
    return *edificio->GetRecinto(edificio->GetNumRecintos() - 1);
  }
  Huecos& NuevoGrupo() { return *new Huecos(edificio.get()); }
  BaseCalculo Base() const { return calc->GetBaseCalculo(); }
  template <typename F>
  void CambiaBase(F cambio) {
    BaseCalculo b = calc->GetBaseCalculo();
    cambio(b);
    calc->SetBaseCalculo(b);
  }
  template <typename F>
  void CambiaConstruccion(F cambio) {
    Construccion c = edificio->GetConstruccion();
    cambio(c);
    edificio->SetConstruccion(c);
  }
  template <typename F>
  void CambiaLocalizacion(F cambio) {
    Localizacion l = edificio->GetLocalizacion();
    cambio(l);
    edificio->SetLocalizacion(l);
  }
  void Tipologia(const std::string& tipo) {
    DatosGenerales d = edificio->GetDatosGenerales();
    d.Tipologia = tipo;
    edificio->SetDatosGenerales(d);
  }
};

// Compares a worked value with a relative tolerance and prints both.
inline ::testing::AssertionResult Cerca(const char* expr, double esperado, double obtenido,
                                        double tolerancia = 1e-4) {
  const double error = std::fabs(obtenido - esperado);
  const double limite = tolerancia * std::fmax(1.0, std::fabs(esperado));
  if (error <= limite) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << expr << ": expected " << esperado << ", got " << obtenido
                                       << " (difference " << (obtenido - esperado) << ")";
}
#define EXPECT_CERCA(esperado, obtenido) EXPECT_TRUE(Cerca(#obtenido, (esperado), (obtenido)))
#define EXPECT_CERCA_TOL(esperado, obtenido, tol) EXPECT_TRUE(Cerca(#obtenido, (esperado), (obtenido), (tol)))

// Compares with a value given to `decimales` decimals: the obtained value rounds to it.
inline ::testing::AssertionResult ADecimales(const char* expr, double esperado, double obtenido,
                                             int decimales) {
  const double limite = 0.5 * std::pow(10.0, -decimales) + 1e-9;
  if (std::fabs(obtenido - esperado) <= limite) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << expr << ": expected " << esperado << " (to " << decimales << " decimals), got " << obtenido;
}
#define EXPECT_DECIMALES(esperado, obtenido, decimales) \
  EXPECT_TRUE(ADecimales(#obtenido, (esperado), (obtenido), (decimales)))
