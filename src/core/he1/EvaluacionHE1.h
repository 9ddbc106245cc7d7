// The HE1 check of a building: the simplified method's justification forms and verdicts, and the
// general method's comparison with the reference building.
//
// EvaluaHE1 turns a SnapshotHE1 into the rows of the thirteen forms (texts, as the forms print
// them: fixed notation, two decimals, pressures without decimals, "---" for a value that does
// not exist), the eleven verdict flags, the applicability of the simplified method and the
// minimum surface temperature factor. It reads nothing else and changes nothing: the window
// writes the rows into the form tables and stores the factor in the building.
//
// A zone text other than the twelve climate zones gives no limits: the result then has
// ZonaConocida false, every form empty and every flag false, so that nothing reads "Cumple".
//
// ResultadoGeneral is the general method's verdict from the four annual demands, shared by the
// window and the HE1 reports.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/he1/LimitesHE1.h"
#include "core/he1/SnapshotHE1.h"

// The thirteen forms, in the order of FichasHE1().
enum class Ficha {
  Ficha1,
  Ficha2,
  Ficha2Huecos,
  Ficha2Luce,
  Ficha2MF,
  Ficha2HU,
  Ficha2CT,
  Ficha2SU,
  Ficha2CU,
  Ficha2LU,
  Ficha3Cerra,
  Ficha3PTermicos,
  FichaSuper,
};
inline constexpr int kNumFichas = 13;

struct DefinicionFicha {
  const char* Tabla;                // table name in the program's database
  std::vector<const char*> Campos;  // fields in their stored order
};
const std::array<DefinicionFicha, kNumFichas>& FichasHE1();

// One row: a text per field of its form, in field order; "" for a field the row does not write.
using FilaFicha = std::vector<std::string>;

// The verdict flags; each is false once its block wrote a failing verdict.
enum class Veredicto {
  ValoresMaximos,
  MurosFachada,
  ContactoTerreno,
  Suelos,
  Cubiertas,
  Huecos,
  Lucernarios,
  Condensaciones,
  PuentesTermicos,
  Opacos,
  HuecosDetalle,
};
inline constexpr int kNumVeredictos = 11;

struct TextoVeredicto {
  Veredicto Flag;
  const char* Cumple;    // label text when the flag holds ("" for a flag without a label)
  const char* NoCumple;  // label text when it does not
  bool EnGlobal;         // part of the simplified method's overall verdict
};
const std::array<TextoVeredicto, kNumVeredictos>& TextosVeredictos();

// Shown instead of the verdicts when the climate zone is none of the twelve.
inline constexpr const char* kZonaDesconocida =
    "Zona climática desconocida: no se puede comprobar el edificio";

struct PuentesIntegrados {
  float AreaFachada = 0, UMedio = 0, AreaForjados = 0, AreaPilares = 0, AreaCajas = 0, AreaHuecos = 0,
        AreaContorno1 = 0, AreaContorno2 = 0, AreaContorno3 = 0, UPuente = 0, AreaResto = 0;
  float LongitudContorno = 0;  // m
  float AlturaMedia = 0;       // mean opening height, m (0 without openings)
};

// The split of the facade of orientation `o` (0 N, 1 O, 2 SO, 3 S, 4 SE, 5 E).
PuentesIntegrados CalcPuentesTermicosIntegrados(const SnapshotHE1& s, int o);

struct CondicionesCondensacion {
  float PresionInterior = 0;  // Pi, Pa
  float PsatMin = 0;          // Pa
  float TempSupMin = 0;       // theta si,min, degC
  float FRsiMin = 0;
};
// The January design conditions of the condensation check.
CondicionesCondensacion CondicionesDeDiseno(float temperaturaEnero, int claseHigrometria);

struct ResultadoHE1 {
  bool ZonaConocida = false;
  LimitesHE1 Limites;
  std::array<std::vector<FilaFicha>, kNumFichas> Filas;
  std::array<bool, kNumVeredictos> Cumple{};
  bool CumpleGlobal = false;  // the simplified method's overall verdict
  // Applicability: "Aplicable" / "No aplicable", and whether the note of a large facade shows.
  std::string Aplicable;
  bool NotaAplicable = false;
  float FRsiMin = 0;
  float UMediaMuros[6] = {};  // mean wall U by orientation

  const std::vector<FilaFicha>& De(Ficha f) const { return Filas[static_cast<size_t>(f)]; }
  bool Flag(Veredicto v) const { return Cumple[static_cast<size_t>(v)]; }
};

ResultadoHE1 EvaluaHE1(const SnapshotHE1& s);

// The general method from the annual heating and cooling demands of the building (Ac, Ar) and of
// its reference building (Rc, Rr), kWh/m2. A verdict needs all four finite.
struct ResultadoGeneral {
  std::string DiferenciaCalefaccion;    // 100 Ac / Rc, one decimal
  std::string DiferenciaRefrigeracion;  // 100 Ar / Rr
  std::string PorcentajeCale;           // 100 Ac / (Ac + Ar)
  std::string PorcentajeRefri;          // 100 Ar / (Ac + Ar)
  bool Cumple = false;
  std::string Veredicto;  // "Cumple" / "No Cumple"; empty when not Comprobado
  // False when one of the four demands is not a finite number: no verdict, and the percentages
  // that come out of it read "-".
  bool Comprobado = true;
};
ResultadoGeneral VeredictoGeneral(float ac, float ar, float rc, float rr);

// The general method's overall verdict: the demand comparison, the condensation checks and the
// maximum U-values.
bool CumpleGeneralGlobal(const ResultadoGeneral& general, const ResultadoHE1& formularios);
