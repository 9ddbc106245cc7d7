// Steps of a calculation run whose work is still to be written: the envelope preparation and
// element series, solar radiation and shading, systems energy, and the rating with the reference
// building. Each does nothing and returns 0, so a run goes through with no envelope series, no
// solar gains, no systems energy and no rating.
//
// One definition per step: whoever writes a step deletes its definition here and puts the real
// one in the step's own file.
#include <string>

#include "engine/calculo.h"

// ---- envelope preparation and element series ----------------------------------------------------

void calculo::CalcTotalesEdificio() {}

void calculo::CreateValoresOpacos(Registrador& registro) {}

void calculo::CalcTransmitancias() {}

void calculo::CreateValoresHuecos(Registrador& registro) {}

void calculo::CreateValoresCargas(Registrador& registro) {}

void calculo::CalcFactoresRespuestaTf() {}

void calculo::CalcFactoresRespuestaTRS() {}

void calculo::CalcTransmisionTerreno() {}

void calculo::CalcPuentesTermicos() {}

void calculo::CalcResumenEnvolvente() {}

void calculo::CalcPerimetroHuecos() {}

void calculo::CalcPropiedadesHuecos() {}

void calculo::CalcConductanciaHuecos() {}

float calculo::InterpolateLineal(float f11, float f10, float f01, float f00, float y1, float y0, float y,
                                 float x1, float x0, float x) {
  return 0;
}

float calculo::GetUSueloTerrenoPeriferico(float bPrima, float d, float ra) { return 0; }

float calculo::GetUSueloTerreno(float bPrima, float z, float rf) { return 0; }

float calculo::GetUMuroTerreno(float z, float rm) { return 0; }

float calculo::GetCoefReduccionNoHab(const std::string& caso, const std::string& ventilacion,
                                     float relacion) {
  return 0;
}

float calculo::GetUSueloVacioSanitario(float rf, float bPrima) { return 0; }

float calculo::CalcHgSueloTerreno(float u, float a, float p, float z, float d, float ra,
                                  const std::string& tipo) {
  return 0;
}

float calculo::CalcHpeSueloTerreno(float u, float a, float p, float z, float d, float ra,
                                   const std::string& tipo) {
  return 0;
}

float calculo::CalcHpiSueloTerreno(float u, float a, float p, float z, float d, float ra,
                                   const std::string& tipo) {
  return 0;
}

float calculo::CalcHgMuroTerreno(float u, float a, float z, float f) { return 0; }

float calculo::CalcHpeMuroTerreno(float u, float a, float z, float f) { return 0; }

float calculo::CalcHpiMuroTerreno(float u, float a, float f) { return 0; }

float calculo::CalcHgSueloVacioSanitario(float u, float a) { return 0; }

float calculo::CalcHpeSueloVacioSanitario(float u, float a) { return 0; }

float calculo::CalcHpiSueloVacioSanitario(float u, float a) { return 0; }

// ---- solar radiation and shading ----------------------------------------------------------------

void calculo::CalcSombrasHuecosMes(int mes, Registrador& registro) {}

void calculo::CalcSombrasMurosMes(int mes, Registrador& registro) {}

void calculo::CalcGananciasHuecosHora(int hora, int zona, Registrador& registro) {}

float calculo::CombineSombraEstacion(const std::string& estacion, float fraccion, float area,
                                     float areaSombra, const std::string& tipologia) {
  return 0;
}

int calculo::CalcAzimutSolar(float declinacion, float hora, float latitud, float altura) { return 0; }

int calculo::CalcHuecosSombreadosObstaculo(const std::string& orientacion, const std::string& direccionSol,
                                           int mes, int grupo) {
  return 0;
}

float calculo::CalcSombraObstaculoMuro(const std::string& orientacion, const std::string& direccionSol,
                                       int mes) {
  return 0;
}

float calculo::CalcSombraAleroRetranqueo(const std::string& orientacion, int mes, int grupo) { return 0; }

float calculo::CalcSombraRetranqueo(int hora, const std::string& orientacion, int dia, float& altura,
                                    float& azimut, float& azimutFachada, std::string& sol, int grupo) {
  return 0;
}

float calculo::CalcRadiacionCieloClaro(float dia, int mes, float alturaSolar, float azimutSolar,
                                       float azimutSuperficie, float inclinacion) {
  return 0;
}

float calculo::GetFactorSombraDispositivo(int dispositivo, const std::string& orientacion) { return 0; }

float calculo::GetFactorSombraLucernario(float x, float y, float z) { return 0; }

float calculo::GetFactorSombraVoladizo(float l, float d, float h, int tipoOrientacion) { return 0; }

float calculo::GetFactorSombraRetranqueo(float r, float w, float h, int tipoOrientacion) { return 0; }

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
