// The built-in curve catalogue: one row per (class group, curve, boiler type).
#include "core/tertiary/CurvaComportamiento.h"

#include <array>

namespace {

// How the terms of a curve are laid out: number of variables and the exponents of each term.
enum class Forma { Lineal, Cubica, CuadraticaX1, Bicuadratica, Cuadratica3 };

// A shape's exponent list holds `variables` entries per term, so its term count is
// exponentes.size() / variables; Bicuadratica gives 12 / 2 = 6 terms: 1, x1, x1², x2, x2², x1·x2.
struct DatosForma {
  int variables;
  std::vector<float> exponentes;  // term after term
};

// Returns function-local statics, so each layout is built once on first use and the returned
// reference stays valid for the rest of the run.
const DatosForma& DatosDeForma(Forma forma) {
  static const DatosForma kLineal{1, {0, 1}};
  static const DatosForma kCubica{1, {0, 1, 2, 3}};
  // Three terms, 1, x1 and x1²: the second variable's exponent is 0 in every term.
  static const DatosForma kCuadraticaX1{2, {0, 0, 1, 0, 2, 0}};
  static const DatosForma kBicuadratica{2, {0, 0, 1, 0, 2, 0, 0, 1, 0, 2, 1, 1}};
  // Seven terms, 1, x1, x1², x2, x2², x3, x3², with no cross products.
  static const DatosForma kCuadratica3{3, {0, 0, 0, 1, 0, 0, 2, 0, 0, 0, 1, 0, 0, 2, 0, 0, 0, 1, 0, 0, 2}};
  switch (forma) {
    case Forma::Lineal:
      return kLineal;
    case Forma::Cubica:
      return kCubica;
    case Forma::CuadraticaX1:
      return kCuadraticaX1;
    case Forma::Bicuadratica:
      return kBicuadratica;
    case Forma::Cuadratica3:
      return kCuadratica3;
  }
  return kLineal;
}

// The classes a catalogue row applies to.
enum class Grupo {
  Caldera,       // EQ_Caldera (by boiler type)
  Electrica,     // EQ_CalefaccionElectrica
  AireAgua,      // EQ_ED_AireAgua_BDC
  ExpDirecta,    // the four direct-expansion classes
  BombaCalorED,  // the two direct-expansion heat pumps
};

// A class may belong to more than one group: EQ_ED_AireAire_BdC and EQ_ED_UnidadExterior_BdC match
// both ExpDirecta and BombaCalorED, so they receive the curves of both groups.
bool EnGrupo(Grupo grupo, const std::string& clase) {
  switch (grupo) {
    case Grupo::Caldera:
      return clase == "EQ_Caldera";
    case Grupo::Electrica:
      return clase == "EQ_CalefaccionElectrica";
    case Grupo::AireAgua:
      return clase == "EQ_ED_AireAgua_BDC";
    case Grupo::ExpDirecta:
      return clase == "EQ_ED_AireAire_SF" || clase == "EQ_ED_AireAire_BdC" ||
             clase == "EQ_ED_UnidadExterior_SF" || clase == "EQ_ED_UnidadExterior_BdC";
    case Grupo::BombaCalorED:
      return clase == "EQ_ED_AireAire_BdC" || clase == "EQ_ED_UnidadExterior_BdC";
  }
  return false;
}

// Every row holds exactly as many coefficients as its shape has terms, because the constructor
// takes the term count from the coefficients and the exponents from the shape.
struct Fila {
  Grupo grupo;
  const char* nombre;
  const char* subtipo;  // boiler type; "" for the other classes
  Forma forma;
  // Only the first 2 × variables entries are read.
  std::array<float, 6> rangos;  // Min1, Max1, Min2, Max2, Min3, Max3
  std::vector<float> coeficientes;
};

// The range [0, 1] for a single variable, shared by the one-variable rows; the trailing zeros are
// never copied.
constexpr std::array<float, 6> kUnidad{0, 1, 0, 0, 0, 0};

// Boiler rows: the four linear curves of each type.
void FilasCaldera(std::vector<Fila>& filas, const char* tipo, float potA, float potB, float tiempoA,
                  float tiempoB) {
  // Lineal is a + b·x, so {1, 0} makes cap_T and ren_T the constant 1 for every boiler type.
  filas.push_back({Grupo::Caldera, "cap_T", tipo, Forma::Lineal, kUnidad, {1, 0}});
  filas.push_back({Grupo::Caldera, "ren_T", tipo, Forma::Lineal, kUnidad, {1, 0}});
  // In every call below potA + potB and tiempoA + tiempoB add up to 1, so these curves equal 1 at
  // x = 1; Condensacion gives 1.0914 − 0.0914·x, which is 1.0914 at x = 0.
  filas.push_back({Grupo::Caldera, "ren_FCP_Potencia", tipo, Forma::Lineal, kUnidad, {potA, potB}});
  filas.push_back({Grupo::Caldera, "ren_FCP_Tiempo", tipo, Forma::Lineal, kUnidad, {tiempoA, tiempoB}});
}

// Row order matters: the constructor takes the first row that matches class, name and, for
// boilers, type.
const std::vector<Fila>& Catalogo() {
  static const std::vector<Fila> kFilas = [] {
    std::vector<Fila> f;
    FilasCaldera(f, "Electrica", 0.9363f, 0.0637f, 1, 0);
    FilasCaldera(f, "Convencional", 0.97f, 0.03f, 1, 0);
    FilasCaldera(f, "Baja temperatura", 1, 0, 1, 0);
    FilasCaldera(f, "Condensacion", 1.0914f, -0.0914f, 1, 0);
    FilasCaldera(f, "Biomasa", 0.9442f, 0.0558f, 1, 0);
    FilasCaldera(f, "ACS-Electrica", 1, 0, 1, 0);
    FilasCaldera(f, "ACS-Convencional", 1, 0, 0.9313f, 0.0687f);
    f.push_back({Grupo::Electrica, "con_FCP", "", Forma::Lineal, kUnidad, {0, 1}});
    f.push_back({Grupo::ExpDirecta, "capTotRef_FCP", "", Forma::Lineal, kUnidad, {0, 1}});
    // Only x1 appears in this shape: at x1 = 10 it gives 0.8232 + 0.281 + 0.02 = 1.1242.
    f.push_back({Grupo::AireAgua,
                 "cap_T",
                 "",
                 Forma::CuadraticaX1,
                 {0, 100, -15, 30, 0, 0},
                 {0.8232f, 0.0281f, 0.0002f}});
    f.push_back({Grupo::AireAgua,
                 "con_T",
                 "",
                 Forma::CuadraticaX1,
                 {0, 100, -15, 30, 0, 0},
                 {0.9496f, 0.009f, -0.0001f}});
    // The coefficients add up to about 1, so the curve is about 1 at x = 1.
    f.push_back({Grupo::AireAgua,
                 "con_FCP",
                 "",
                 Forma::Cubica,
                 kUnidad,
                 {0.0856522f, 0.938814f, -0.183436f, 0.15897f}});
    // The cooling-only classes share the heat pumps' coefficients, so they take their ranges too.
    f.push_back({Grupo::ExpDirecta,
                 "capTotRef_T",
                 "",
                 Forma::Bicuadratica,
                 {5, 30, -5, 50, 0, 0},
                 {0.8807845f, 0.014247648f, 0.000554364f, -0.007558056f, 0.0000329832f, -0.000191711f}});
    f.push_back({Grupo::ExpDirecta,
                 "capSenRef_T",
                 "",
                 Forma::Cuadratica3,
                 {5, 30, 5, 35, 5, 35},
                 {0.5006018f, -0.046438333f, -0.000324724f, 0.06995782f, -0.0000342756f, -0.013202081f,
                  0.0000793065f}});
    f.push_back({Grupo::ExpDirecta,
                 "conRef_T",
                 "",
                 Forma::Bicuadratica,
                 {5, 30, 5, 50, 0, 0},
                 {0.1117801f, 0.028493334f, -0.000411156f, 0.021414276f, 0.000161125f, -0.000679104f}});
    f.push_back({Grupo::ExpDirecta,
                 "conRef_FCP",
                 "",
                 Forma::Cubica,
                 kUnidad,
                 {0.20123006f, -0.0312175f, 1.9504979f, -1.1205105f}});
    // The zero coefficients drop x1, x1² and x1·x2, leaving 0.8147415 + 0.030682603·x2 +
    // 0.0000323028·x2²; at x2 = 0 it is 0.8147.
    f.push_back({Grupo::BombaCalorED,
                 "capCal_T",
                 "",
                 Forma::Bicuadratica,
                 {10, 30, -15, 30, 0, 0},
                 {0.8147415f, 0, 0, 0.030682603f, 0.0000323028f, 0}});
    f.push_back({Grupo::BombaCalorED,
                 "conCal_T",
                 "",
                 Forma::Bicuadratica,
                 {10, 30, -15, 30, 0, 0},
                 {1.2012228f, 0, 0, -0.040063336f, 0.0010877f, 0}});
    f.push_back({Grupo::BombaCalorED,
                 "conCal_FCP",
                 "",
                 Forma::Cubica,
                 kUnidad,
                 {0.08565215f, 0.9388137f, -0.1834361f, 0.15897022f}});
    return f;
  }();
  return kFilas;
}

}  // namespace

// Clase and Nombre are always set; with no matching row every other member keeps its default,
// which is the empty curve.
CurvaComportamiento::CurvaComportamiento(const std::string& clase, const std::string& nombre,
                                         const std::string& subtipo)
    : Clase(clase), Nombre(nombre) {
  const bool esCaldera = clase == "EQ_Caldera";
  for (const Fila& fila : Catalogo()) {
    if (!EnGrupo(fila.grupo, clase) || nombre != fila.nombre) continue;
    // Only boilers compare the type, by exact text; for the other classes the row's type is empty
    // and `subtipo` is ignored.
    if (esCaldera && subtipo != fila.subtipo) continue;
    const DatosForma& forma = DatosDeForma(fila.forma);
    NumVariables = forma.variables;
    // Because every row keeps the coefficient rule, Exponentes then holds NumTerminos ×
    // NumVariables values.
    NumTerminos = static_cast<int>(fila.coeficientes.size());
    Coeficientes = fila.coeficientes;
    Exponentes = forma.exponentes;
    // Maps row index i to its member; the loop stops after 2 × NumVariables, so for a one-variable
    // curve Min2 to Max3 stay 0.
    float* rangos[] = {&Min1, &Max1, &Min2, &Max2, &Min3, &Max3};
    for (int i = 0; i < 2 * NumVariables; ++i) *rangos[i] = fila.rangos[static_cast<size_t>(i)];
    // Stops at the first match, so a later row with the same key would never be used.
    return;
  }
}
