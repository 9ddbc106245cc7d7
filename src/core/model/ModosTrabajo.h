// The work modes: the item indexes of the main window's six hidden selectors and the ten flags
// derived from three of them.
//
// The main window owns one ModosTrabajo and hands it to what reads it without any window: each
// calculation object gets it in its context when it is made, the project open reads and sets it. As configured the program assesses existing
// residential buildings without the HE1 check: RTipoCalculos 2 "Existentes", RGTipoEdificioRT 0
// "Residencial", RGHE1 0 "Sin HE1", RGModoTrabajo 0 "Tf (aire=paredes)", RGVision 0 "Tf ",
// RGPenalizacion 0 "Si". Tests set other items to exercise every mode.
#pragma once

struct ModosTrabajo {
  // Selector items.
  int RTipoCalculos = 2;     // 0 "Oficial IDAE", 1 "Rehabilitacion", 2 "Existentes",
                             // 3 "Bateria (todo) Nuevo", 4 "Bateria (todo) Existente"
  int RGTipoEdificioRT = 0;  // 0 "Residencial", 1 "Terciario"
  int RGHE1 = 0;             // 0 "Sin HE1", 1 "Con HE1 Fichas", 2 "Con HE1 Lider",
                             // 3 "Con HE1 Fichas+Lider", 4 "Sólo HE1"
  int RGModoTrabajo = 0;     // 0 "Tf (aire=paredes)", 1 "TRS", 2 "TRS2", 3 "Tf2", 4 "Tf3"
  int RGVision = 0;          // 0 "Tf ", 1 "Tx", 2 "Q"
  int RGPenalizacion = 0;    // 0 "Si", 1 "No"

  // Flags, 0 or 1, derived by AplicarSelectores (and the batch flags also set by the batch run).
  unsigned char EsResidencial = 1;
  unsigned char EsTerciario = 0;
  unsigned char ModoOficial = 0;
  unsigned char ModoRehabilitacion = 0;
  unsigned char ModoExistentes = 1;
  unsigned char ModoBateriaNuevo = 0;
  unsigned char ModoBateriaExistente = 0;
  unsigned char ModoHE1Simplificado = 0;
  unsigned char ModoHE1General = 0;
  unsigned char ModoSoloHE1 = 0;

  bool operator==(const ModosTrabajo&) const = default;

  // Clears the ten flags and sets them from RGTipoEdificioRT, RTipoCalculos and RGHE1; a batch
  // mode implies its certification mode; the linked mode (modoIntegrado) forces residential,
  // official and both HE1 methods; "Sólo HE1" implies both HE1 methods.
  void AplicarSelectores(bool modoIntegrado = false) {
    EsResidencial = EsTerciario = ModoOficial = ModoRehabilitacion = ModoExistentes = 0;
    ModoBateriaNuevo = ModoBateriaExistente = ModoHE1Simplificado = ModoHE1General = ModoSoloHE1 = 0;
    EsResidencial = RGTipoEdificioRT == 0;
    EsTerciario = RGTipoEdificioRT == 1;
    ModoOficial = RTipoCalculos == 0;
    ModoRehabilitacion = RTipoCalculos == 1;
    ModoExistentes = RTipoCalculos == 2;
    ModoBateriaNuevo = RTipoCalculos == 3;
    ModoBateriaExistente = RTipoCalculos == 4;
    ModoHE1Simplificado = RGHE1 == 1 || RGHE1 == 3;
    ModoHE1General = RGHE1 == 2 || RGHE1 == 3;
    ModoSoloHE1 = RGHE1 == 4;
    if (ModoBateriaNuevo) ModoOficial = 1;
    if (ModoBateriaExistente) ModoExistentes = 1;
    if (modoIntegrado) EsResidencial = ModoOficial = ModoHE1Simplificado = ModoHE1General = 1;
    if (ModoSoloHE1) ModoHE1Simplificado = ModoHE1General = 1;
  }
};
