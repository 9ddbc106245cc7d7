// The "Cubiertas" page of the building editor: horizontal exterior roofs (up to three types, with
// their part permanently in the shade), inclined exterior roofs (up to three types over six
// orientations, with their shaded parts) and other roofs (up to two types: under a
// non-habitable space, that space's roof, adiabatic, buried, and the partition to unheated
// common areas). See UEdificioEnvolvente.h for what the three envelope pages share.
//
// The area store keeps every shaded part within its total ("El area total es inferior al area a
// la sombra"); every store ends with a full show of the page.
#pragma once

#include "gui/forms/editor/UEdificioEnvolvente.h"

class TPaginaCubiertas : public TPaginaEnvolvente {
 public:
  TPaginaCubiertas(TDefEdificio& marco, TTabSheet* hoja);

  // ---- PaginaEdificio
  std::string Nombre() const override { return "Cubiertas"; }
  void Show() override { ShowRoofsPage(); }
  void Store() override;  // AlmacenaPagina: the areas (building view excepted), the U values

  TTabSheet* TSCubiertas = nullptr;
  TPanel* PTechos = nullptr;
  TRadioGroup* RGEdificioCubiertas = nullptr;
  TComboBox* CBTechosHzTipo = nullptr;
  TComboBox* CBTechosInclTipo = nullptr;
  TComboBox* CBTechosOtrosTipo = nullptr;
  TRadioGroup* RGLNATecho = nullptr;
  TRadioGroup* RGLNATecho2 = nullptr;

  // ---- operations
  void ShowRoofsPage() { MuestraPagina(); }
  void StoreRoofAreas();
  void StoreRoofU();

  // ---- handlers
  void TSCubiertasShow(TObject* Sender) { ShowRoofsPage(); }
  void RGEdificioCubiertasClick(TObject* Sender);
  void ACUBIERTAH1Exit(TObject* Sender);
  void UCUBIERTAH1Exit(TObject* Sender);
  void CBTechosHzTipoChange(TObject* Sender) { CambiaCuenta(FamiliaTipos::CubiertasHz, CBTechosHzTipo); }
  void CBTechosInclTipoChange(TObject* Sender) {
    CambiaCuenta(FamiliaTipos::CubiertasIncl, CBTechosInclTipo);
  }
  void CBTechosOtrosTipoChange(TObject* Sender) {
    CambiaCuenta(FamiliaTipos::CubiertasOtras, CBTechosOtrosTipo);
  }

 protected:
  void AreaExit() override { ACUBIERTAH1Exit(nullptr); }
  void UExit() override { UCUBIERTAH1Exit(nullptr); }

 private:
  void CreateControls();
};
