// The building editor: the modal page window in which the certifier describes the building.
//
// TDefEdificio is the frame: the tab row that repeats the main window's tabs (a tab of another
// window closes this one and hands that page back to the main window's dispatcher), the
// Base/Mejorado switch, the toolbar, the two dispatchers that show or store whichever page is
// active, the colour scheme, the help panel, the zone-name list of small tertiary buildings and
// the close rule. Its pages are classes of their own (UEdificioPagina.h), made on their sheets
// when the window is made; a sheet of a page the program lacks keeps its tab hidden.
//
// Lifecycle: the main window creates the editor through Application->CreateForm(&DefEdificio),
// shows it modally and frees it. Creation sets Form1->SalirPrograma to "Si"; a tab of another
// window, or New/Open/Delete/duplicate, set PaginaSiguiente and "No" and close; a close request
// while an overlay shows only hides the overlay.
//
// Pitfalls: setting a radio group's item from code runs its OnClick, so RGEdificio is set during
// creation behind a guard; the window never keeps a pointer into the model across events: every
// operation asks the main window's manager for the active building.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "gui/forms/editor/UEdificioPagina.h"
#include "gui/forms/main/VentanaPagina.h"
#include "gui/platform/ui/Buttons.h"
#include "gui/platform/ui/ComCtrls.h"
#include "gui/platform/ui/ExtCtrls.h"
#include "gui/platform/ui/Forms.h"
#include "gui/platform/ui/StdCtrls.h"

class TPaginaGlobal;
class TPaginaLocalidad;
class TListaRecintos;

class TDefEdificio : public TVentanaPagina, public MarcoEdificio {
 public:
  explicit TDefEdificio(TComponent* Owner);
  ~TDefEdificio() override;

  // ---- help panel over the page area
  TPanel* PanelUFSMax = nullptr;
  TImage* ImageUFSMax = nullptr;
  TMemo* Memo1 = nullptr;
  TBitBtn* BBZonaClimatica = nullptr;  // "Ocultar"

  TEdit* EditComodin = nullptr;  // hidden scratch: the province under the mouse on the map

  bool BridgeOptionsReady = false;
  bool ZoneListReady = false;

  // ---- pages
  TPaginaGlobal* Global() const { return global_; }
  TPaginaLocalidad* Localidad() const { return localidad_; }
  TListaRecintos* Recintos() const { return recintos_.get(); }
  PaginaEdificio* PaginaDeHoja(const TTabSheet* hoja) const;
  PaginaEdificio* PaginaActiva() const { return PaginaDeHoja(PageControl1->ActivePage()); }

  // ---- frame
  void FormCreate(TObject* Sender);
  void FormActivate(TObject* Sender);
  void FormClose(TObject* Sender, TCloseAction& Action);
  void CopyTabVisibilityFromMain();
  void StoreActivePage();

  // ---- help
  void SBAcercaClick(TObject* Sender) override;
  void SpeedButton1Click(TObject* Sender);  // thermal-bridge help text
  void BitBtn20Click(TObject* Sender);      // window-joint picture
  void BBZonaClimaticaClick(TObject* Sender);

  // ---- MarcoEdificio
  TForm* Ventana() override { return this; }
  Edificio* Activo() override;
  int GetSelectedZoneIndex(const std::string& columna) override;
  void MuestraListaRecintos() override;
  void OcultaListaRecintos() override;
  void HabilitaListaRecintos(bool habilitada) override;
  void ShowActivePage() override;
  void ApplyColourScheme(const std::string& esquema) override;
  void ShowHelpPicture(const std::string& tema) override;
  void ShowLimitValuesPicture() override;
  void ShowPanelU() override;
  void ShowMensajeAyuda(MensajeAyuda mensaje) override;

 protected:
  // ---- TVentanaPagina
  bool EsPaginaPropia(const std::string& pagina) const override;
  bool TienePagina(const std::string& pagina) const override;
  void AntesDeCambiarPagina() override;
  void GuardaPagina() override { StoreActivePage(); }
  void OcultaSuperpuestos() override;
  bool RetienePorSuperpuesto() override { return OcultaSuperpuestosVisibles(); }
  void EdificioCambiado() override;

 private:
  // The close rule: every overlay on view is hidden and runs its own hiding step; true when one
  // was on view (the window then stays).
  bool OcultaSuperpuestosVisibles();
  void CreateControls();
  void BindEvents();
  void CreatePages();
  // Loads a picture of the program folder ("\bmp\X.bmp"); a picture that cannot be read leaves
  // the image empty and the step goes on.
  void CargaImagen(TImage* imagen, const std::string& relativa);
  void MuestraTextoAyuda(const std::vector<std::string>& lineas);

  std::vector<std::unique_ptr<PaginaEdificio>> paginas_;
  TPaginaGlobal* global_ = nullptr;
  TPaginaLocalidad* localidad_ = nullptr;
  std::unique_ptr<TListaRecintos> recintos_;
};

extern TDefEdificio* DefEdificio;
// Loads a picture of the program folder into an image (path relative to it, "\bmp\X.bmp"); a
// picture that cannot be read empties the image. False then.
bool CargaImagenPrograma(TImage* imagen, const std::string& relativa);
