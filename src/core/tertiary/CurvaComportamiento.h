// Performance curves of the generating equipment of the tertiary systems model.
//
// A curve is a polynomial in one to three variables: f(x1..xn) = sum over the terms k of
// Coeficientes[k] * prod over the variables j of xj ^ Exponentes[k*n + j-1]. Each variable has a
// range (Min/Max, only the first n pairs set). The curves are never typed by the user: the
// constructor looks them up in a built-in catalogue by equipment class ("EQ_Caldera", ...), curve
// name ("cap_T", "ren_FCP_Potencia", ...) and, for boilers, the boiler type. Nothing evaluates
// them yet: they are carried with their equipment as data.
//
// A combination the catalogue does not hold gives the empty curve: no variables, no terms,
// ranges 0. Capacities and consumptions are ratios to the nominal value (dimensionless).
#pragma once

#include <string>
#include <vector>

class CurvaComportamiento {
 public:
  // Looks up the curve `nombre` of the equipment class `clase` (and, for boilers, the boiler
  // type `subtipo`; the other classes pass an empty text).
  CurvaComportamiento(const std::string& clase, const std::string& nombre, const std::string& subtipo);

  std::string Clase;   // the equipment class the curve was built for
  std::string Nombre;  // the curve name
  int NumVariables = 0;
  float Min1 = 0, Max1 = 0, Min2 = 0, Max2 = 0, Min3 = 0, Max3 = 0;  // range of each variable
  std::vector<float> Coeficientes;                                   // one per term
  std::vector<float> Exponentes;  // NumTerminos * NumVariables, term after term
  int NumTerminos = 0;
};
