// Steps of a calculation run whose work is still to be written: systems energy, and the rating
// with the reference building. Each does nothing and returns 0, so a run goes through with no
// systems energy and no rating.
//
// One definition per step: whoever writes a step deletes its definition here and puts the real
// one in the step's own file.
#include <string>

#include "engine/calculo.h"

// ---- systems energy, fuels and emissions --------------------------------------------------------

void calculo::CalcDemandaACS() {}

float calculo::CalcDemandaDiariaACS() { return 0; }

float calculo::CalcContribucionSolarMinima() { return 0; }

void calculo::StoreDatosACS() {}

void calculo::CalcConsumosSistemas() {}

float calculo::CalcEmisionesCO2(const std::string& combustible, float energiaFinal) { return 0; }

float calculo::CalcEnergiaPrimaria(const std::string& combustible, float energiaFinal) { return 0; }

void calculo::SplitDemandaHora(float tempHumedaExterior, float tempHumedaInterior, float tempInterior,
                               float tempSecaExterior, int hora, float supACSTotal) {}

void calculo::CalcGeneradorHora(float tempHumedaExterior, float tempHumedaInterior, float tempInterior,
                                float tempSecaExterior, const Instalaciones* instalacion,
                                const std::string& tipoServicio, float demandaACS, float demandaCalefaccion,
                                float demandaRefrigeracion, float& restoACS, float& restoCalefaccion,
                                float& restoRefrigeracion, int hora) {}

float calculo::CapTCalderaACS(const std::string& tipo, float t) { return 0; }

float calculo::RenTCalderaACS(const std::string& tipo, float uno) { return 0; }

float calculo::RenFCPCalderaACS(const std::string& tipo, float fcp) { return 0; }

float calculo::CapTCaldera(const std::string& tipo, float t) { return 0; }

float calculo::RenTCaldera(const std::string& tipo, float uno) { return 0; }

float calculo::RenFCPCaldera(const std::string& tipo, float fcp) { return 0; }

float calculo::CapTBombaCalorAgua(float t, float tw) { return 0; }

float calculo::ConTBombaCalorAgua(float t, float tw) { return 0; }

float calculo::ConFCPBombaCalorAgua(float fcp) { return 0; }

float calculo::ClampFCP(float fcp) { return 0; }

float calculo::CapRefT(float twi, float ti, float te) { return 0; }

float calculo::ConRefT(float twi, float te) { return 0; }

float calculo::ConRefFCP(float fcp) { return 0; }

float calculo::CapCalT(float ti, float tw) { return 0; }

float calculo::ConCalT(float tw) { return 0; }

float calculo::ConCalFCP(float fcp) { return 0; }

// ---- energy rating and reference building -------------------------------------------------------

float calculo::GetCoeficienteR(const std::string& indicador, const std::string& tipo,
                               const std::string& zona) {
  return 0;
}

float calculo::GetCoeficienteR2(const std::string& indicador, const std::string& tipo,
                                const std::string& zona) {
  return 0;
}

float calculo::GetLimiteEscalaC1(const std::string& limite, float r1) { return 0; }

float calculo::GetLimiteEscalaC2(const std::string& limite, float r2) { return 0; }

void calculo::CalcCalificacionResidencial() {}

void calculo::CalcCalificacionTerciario() {}

void calculo::CalcSumasMensualesTerciario() {}

void calculo::BuildEdificioReferencia() {}

float calculo::GetULimiteReferencia(const std::string& orientacion, float porcentajeHuecos) { return 0; }

float calculo::GetHuecoReferencia(float u) { return 0; }
