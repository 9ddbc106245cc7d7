// The "Suelos" page of the building editor: floors on the ground (up to three types, each with
// its area and exposed perimeter per zone and, for the whole building, its depth and edge
// insulation: kind, width D and resistance Ra) and other floors (up to two types: over the
// outside air, over a non-habitable space, that space's enclosure, over a crawl space with its
// perimeter, adiabatic, and the partition to unheated common areas). See UEdificioEnvolvente.h
// for what the three envelope pages share.
//
// A ground floor's insulation box shows at a depth of 0.5 m or less; D shows for "Periferico",
// Ra for "Periferico" and "Continuo". Every store ends with a full show of the page.
#pragma once

#include <array>

#include "gui/forms/editor/UEdificioEnvolvente.h"

class TPaginaSuelos : public TPaginaEnvolvente {
 public:
  TPaginaSuelos(TDefEdificio& marco, TTabSheet* hoja);

  // ---- PaginaEdificio
  std::string Nombre() const override { return "Suelos"; }
  void Show() override { ShowFloorsPage(); }
  void Store() override;  // AlmacenaPagina: the areas (building view excepted), the U values

  TTabSheet* TSSuelos = nullptr;
  TPanel* PSuelos = nullptr;
  TRadioGroup* RGEdificioSuelos = nullptr;
  TComboBox* CBSuelosTipo = nullptr;
  TComboBox* CBSuelosOtrosTipo = nullptr;
  TRadioGroup* RGLNASuelo = nullptr;
  TRadioGroup* RGLNASuelo2 = nullptr;
  // Per ground-floor type: the insulation box, its three kind buttons and the labels of D and Ra.
  struct Aislamiento {
    TGroupBox* Caja = nullptr;  // GBAislamiento, GBAislamiento2, GBAislamiento3
    TRadioButton* RBPeriferico = nullptr;
    TRadioButton* RBContinuo = nullptr;
    TRadioButton* RBSinAislamiento = nullptr;
    TLabel* LD = nullptr;
    TLabel* LRa = nullptr;
  };
  std::array<Aislamiento, 3> Aislamientos;

  // ---- operations
  void ShowFloorsPage() { MuestraPagina(); }
  void StoreFloorAreas();
  void StoreFloorU();

  // ---- handlers
  void TSSuelosShow(TObject* Sender) { ShowFloorsPage(); }
  void RGEdificioSuelosClick(TObject* Sender);
  void ASUELOTE1Exit(TObject* Sender);
  void USUELOTE1Exit(TObject* Sender);
  void CBSuelosTipoChange(TObject* Sender) { CambiaCuenta(FamiliaTipos::SuelosTerreno, CBSuelosTipo); }
  void CBSuelosOtrosTipoChange(TObject* Sender) {
    CambiaCuenta(FamiliaTipos::SuelosOtros, CBSuelosOtrosTipo);
  }
  void RBPerifericoClick(TObject* Sender);

 protected:
  void MuestraGrupo(FamiliaTipos familia, int tipo, const Construccion& c) override;
  void AplicaComposiciones(bool editables) override;
  void AlmacenaGrupo(FamiliaTipos familia, int tipo, Construccion& c) override;
  void AreaExit() override { ASUELOTE1Exit(nullptr); }
  void UExit() override { USUELOTE1Exit(nullptr); }

 private:
  void CreateControls();
  // The kind the buttons of a type show; empty when none is checked.
  std::string TipoAislamiento(int tipo) const;
};
