// The "Muros" page of the building editor: the areas of the exterior walls by type (up to five)
// and orientation, with the part of each outside the facade's first plane, and of the other
// walls (to a non-habitable space, that space's enclosure to the exterior, buried, party) by
// type (up to two), per zone; and for the whole building the type counts, the compositions of
// the fifteen wall slots, the buried depths, and the orientation and air tightness of the
// non-habitable spaces. See UEdificioEnvolvente.h for what the three envelope pages share.
//
// The area store keeps every part within its total ("El area total es inferior al area fuera del
// 1º plano de fachada"); the U store sets a buried depth of 0 to 1 m with a message. Unlike the
// other stores, the U store does not show the page again.
#pragma once

#include "gui/forms/editor/UEdificioEnvolvente.h"

class TPaginaMuros : public TPaginaEnvolvente {
 public:
  TPaginaMuros(TDefEdificio& marco, TTabSheet* hoja);

  // ---- PaginaEdificio
  std::string Nombre() const override { return "Muros"; }
  void Show() override { ShowWallsPage(); }
  void Store() override;  // AlmacenaPagina: the areas (building view excepted), the U values

  TTabSheet* TSMuros = nullptr;
  TRadioGroup* RGEdificioMuro = nullptr;
  TComboBox* CBMurosTipo = nullptr;
  TComboBox* CBMurosOtrosTipo = nullptr;
  TComboBox* CBOriMuroL_N = nullptr;
  TComboBox* CBOriMuroL_N2 = nullptr;
  TEdit* ProfundidadMuro1 = nullptr;
  TEdit* ProfundidadMuro12 = nullptr;
  TRadioGroup* RGLNAMuro = nullptr;
  TRadioGroup* RGLNAMuro2 = nullptr;

  // ---- operations
  void ShowWallsPage();
  void StoreWallAreas();
  void StoreWallU();

  // ---- handlers
  void TSMurosShow(TObject* Sender) { ShowWallsPage(); }
  void RGEdificioMuroClick(TObject* Sender);
  void AMURON1Exit(TObject* Sender);
  void UMURO1Exit(TObject* Sender);
  void CBMurosTipoChange(TObject* Sender);
  void CBMurosOtrosTipoChange(TObject* Sender);

 protected:
  void MuestraGrupo(FamiliaTipos familia, int tipo, const Construccion& c) override;
  void AplicaComposiciones(bool editables) override;
  void AlmacenaGrupo(FamiliaTipos familia, int tipo, Construccion& c) override;
  void AreaExit() override { AMURON1Exit(nullptr); }
  void UExit() override { UMURO1Exit(nullptr); }

 private:
  void CreateControls();
  TGroupBox* CajaOtros(int tipo, int x);
};
