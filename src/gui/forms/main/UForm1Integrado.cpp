// The linked runs for a sibling program: with the linked installation the program reads
// <program folder>/Proyectos/Entrada.txt, computes, writes one result file into the same folder
// and ends by itself. "OpcionCertificacion" writes SalidaCertificacion.txt (rating, demand, final
// energy and emissions per service, and the share of the emissions of each cause);
// "OpcionAnalisis" writes SalidaAnalisis.txt (the change of final energy, the emissions and the
// class of 33 envelope and window measures of the improvement study).
//
// Each file is a list of items, a label line and a value line, closed by a line of 36 hyphens; a
// file without that closing line comes from a run that did not finish. The output file is created
// first; when Entrada.txt is missing, or the reader leaves no building ready to compute, the run
// stops there and the file stays without its closing line (no message: nobody is at the screen).
// Shares and percentages that would divide by zero are written as 0.
#include "core/engine/Salidas.h"
#include "core/engine/calculo.h"
#include "core/model/BaseCalculo.h"
#include "core/model/Edificio.h"
#include "core/model/EstudioModificaciones.h"
#include "core/model/GestorEdifActivo.h"
#include "core/platform/text/Files.h"
#include "gui/forms/main/UForm1.h"
#include "gui/forms/main/UForm1Vecinos.h"

bool TForm1::PreparaRunIntegrado() {
  FicheroProyecto = NativePath(CarpetaPrograma, "\\Proyectos\\Entrada.txt");
  if (!FileExists(FicheroProyecto)) return false;
  AbreSinDialogo(FicheroProyecto);
  const Edificio* edificio = GestorEdif->m_activo;
  return edificio != nullptr && edificio->GetCalculo() != nullptr && edificio->GetNumRecintos() > 0;
}

void TForm1::RunOpcionCertificacion() {
  FicheroSalida salida;
  salida.Abre(NativePath(CarpetaPrograma, "\\Proyectos\\SalidaCertificacion.txt"));
  if (!PreparaRunIntegrado()) return;
  Edificio* edificio = GestorEdif->m_activo;
  Vecinos().Calcula(edificio, Registro, "Todo");
  const BaseCalculo base = edificio->GetCalculo()->GetBaseCalculo();
  const float area = SuperficieEdificio(*edificio);

  auto item = [&salida](const std::string& etiqueta, const std::string& valor) {
    salida.Linea(etiqueta);
    salida.Linea(valor);
  };
  // An annual value per m2, then the same for the building's floor area (its zones' sum).
  auto itemsConArea = [&](const std::string& etiquetaM2, const std::string& etiquetaTotal, float valor) {
    item(etiquetaM2, TextoFlujo(valor));
    item(etiquetaTotal, TextoFlujo(valor * area));
  };
  item("Calificacion (letra)", base.LetraEmisionesTotales);
  item("Calificacion (numero)", TextoFlujo(base.EmisionesTotales));
  itemsConArea("Demanda Calef (kWh/m2ano)", "Demanda Calef (kWh/ano)", base.DemandaCalef[0]);
  itemsConArea("Demanda Refri (kWh/m2ano)", "Demanda Refri (kWh/ano)", base.DemandaRefrig[0]);
  itemsConArea("Consumo Energia Final Calef (kWh/m2ano)", "Consumo Energia Final Calef (kWh/m2)",
               base.FinalCalef[0]);
  itemsConArea("Consumo Energia Final Refri (kWh/m2ano)", "Consumo Energia Final Refri (kWh/m2)",
               base.FinalRefrig[0]);
  itemsConArea("Consumo Energia Final ACS (kWh/m2ano)", "Consumo Energia Final ACS (kWh/m2)",
               base.FinalACS[0]);
  itemsConArea("Emisiones CO2 Calef (kWh/m2ano)", "Emisiones CO2 Calef (kWh/m2)", base.EmisionesCalef[0]);
  itemsConArea("Emisiones CO2 Refri (kWh/m2ano)", "Emisiones CO2 Refri (kWh/m2)", base.EmisionesRefrig[0]);
  itemsConArea("Emisiones CO2 ACS (kWh/m2ano)", "Emisiones CO2 ACS (kWh/m2)", base.EmisionesACS[0]);
  itemsConArea("Emisiones CO2 Totales (kWh/m2ano)", "Emisiones CO2 Totales (kWh/m2)", base.EmisionesTotales);

  const RepartoEmisiones reparto = ReparteEmisiones(*edificio, Registro, base.EmisionesCalef[0],
                                                    base.EmisionesRefrig[0], base.EmisionesACS[0]);
  item("Porcentaje Ventilacion", TextoFlujo(reparto.Ventilacion));
  item("Porcentaje Semitransparentes", TextoFlujo(reparto.Semitransparentes));
  item("Porcentaje Opacos", TextoFlujo(reparto.Opacos));
  item("Porcentaje ACS", TextoFlujo(reparto.ACS));
  item("Porcentaje Carga Interna", TextoFlujo(reparto.CargaInterna));
  item("Porcentaje Puentes T", TextoFlujo(reparto.PuentesTermicos));
  salida.Linea(kLineaGuiones);
}

void TForm1::RunOpcionAnalisis() {
  FicheroSalida salida;
  salida.Abre(NativePath(CarpetaPrograma, "\\Proyectos\\SalidaAnalisis.txt"));
  if (!PreparaRunIntegrado()) return;
  Vecinos().EstudioMejoras("TodoDemanda");
  const EstudioModificaciones estudio = GestorEdif->m_activo->GetEstudioModificaciones();

  struct Bloque {
    const char* Etiqueta;
    std::string (*Texto)(const EstudioModificaciones&, int);
  };
  const Bloque bloques[] = {{"% ahorro energia final ", &TextoAhorroEnergiaFinal},
                            {"Valor Emisiones kCO2/m2 año ", &TextoEmisionesCaso},
                            {"Letra Emisiones kCO2/m2 año ", &TextoLetraCaso}};
  for (const Bloque& bloque : bloques) {
    for (const MedidaAnalisis& medida : MedidasAnalisis()) {
      salida.Linea(std::string(bloque.Etiqueta) + medida.Sufijo);
      salida.Linea(bloque.Texto(estudio, medida.Caso));
    }
  }
  salida.Linea(kLineaGuiones);
}
