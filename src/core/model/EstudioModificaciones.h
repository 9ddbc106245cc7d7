// The results of a building's improvement study, one entry per study case.
//
// The study evaluates 286 cases (case 1 is the building without any measure) and stores entry c
// of every array for case c; entry 0 belongs to no case. The study's display and the improvement
// report read the entries back. Resumen holds working values of a study run: the study keeps them
// in its own copy of the record, and the building never stores them (Edificio::
// SetEstudioModificaciones copies the six arrays and the marks only), so a building's Resumen
// stays zero.
//
// Huellas says which building each part of the study is of: the study marks each part it
// completes with the digest of the building it ran on (estudio::HuellaEstudio), so that a report
// can tell a study of the building as it is now from one of an earlier state of it, or from a
// part never run.
//
// Representation: plain value record, zeros and empty texts when made; about 5 kB of numbers and
// 574 texts, copied whole.
#pragma once

#include <cstdint>
#include <string>

struct EstudioModificaciones {
  static constexpr int kNumCasos = 287;  // entries per array: 0 unused, 1..286 the cases

  float Valores1[kNumCasos] = {};  // energy demand of the case, kWh/m2 year
  float Valores2[kNumCasos] = {};  // final energy of the case, kWh/m2 year
  float Valores3[kNumCasos] = {};  // primary energy of the case, kWh/m2 year
  float Valores4[kNumCasos] = {};  // CO2 emissions of the case, kg/m2 year
  std::string Textos1[kNumCasos];  // class letter of the case
  std::string Textos2[kNumCasos];  // rating text of the case as the report shows it
  float Resumen[17] = {};          // working values of a study run
  // The digest of the building each part of the study was completed for, by part (the study's
  // estudio::Bloque: the starting cases, then its five modes' cases); 0 for a part not completed.
  static constexpr int kNumPartes = 6;
  std::uint64_t Huellas[kNumPartes] = {};

  bool operator==(const EstudioModificaciones&) const = default;
};
