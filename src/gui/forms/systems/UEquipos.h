// The residential systems page "Equipos": the modal page window in which the certifier declares a
// dwelling's hot-water, heating and cooling services, the equipment of each, and the installed
// solar share of its hot water.
//
// The window repeats the main window's tab row and toolbar; only its "Equipos" tab has content:
// the habitable and conditioned areas ("Generales"), the building's hot-water data ("ACS
// Global"), the service's name, kind and area ("Servicio"), the five equipment panels (one per
// service kind), and the tree of the active building's services and their equipment records with
// its six buttons. Every rule lives in the core (core/systems/PaginaEquipos.h): the window copies
// its controls into an EstadoEquipos record, lets the core work on it and copies it back; it
// keeps no pointer into the model and asks the main window's manager for the active building at
// every use.
//
// Page protocol: "Si" in the main window's SalirPrograma when made; its tab "Equipos" when
// PaginaSiguiente reads so on activation; another tab writes its page, "No", and closes; the
// results tabs, the building switch, print and duplicate need a hot-water record first.
//
// Changes typed into the selected record (or a selected service's name and areas) are applied
// only by its "Modificar". Picking another node of the tree, another tab, a toolbar action, the
// building switch or closing the window with such changes not applied asks "Ha cambiado datos
// del equipo seleccionado sin pulsar "Modificar". ¿Desea aplicar los cambios?": "Sí" applies
// them as "Modificar" does, "No" drops them.
//
// Events: copying the record back sets radio groups, radio buttons and check boxes, whose
// OnClick runs inside the setter; those handlers do nothing while the window applies a record
// (and the service-kind choice nothing while FormularioListo is false), so one change runs one
// refresh. The 46 checked edits run the whole check on enter and on exit; a message box over the
// page moves no focus, so no check calls itself again. An edit still showing the project's value
// (a record's count, powers, a service's area, the totals) is not checked: entering and leaving a
// field without typing changes nothing.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/systems/PaginaEquipos.h"
#include "gui/forms/main/VentanaPagina.h"
#include "gui/platform/ui/Buttons.h"
#include "gui/platform/ui/CGauges.h"
#include "gui/platform/ui/ComCtrls.h"
#include "gui/platform/ui/ExtCtrls.h"
#include "gui/platform/ui/Forms.h"
#include "gui/platform/ui/StdCtrls.h"

class Edificio;

class TTEquipos : public TVentanaPagina {
 public:
  explicit TTEquipos(TComponent* Owner);
  ~TTEquipos() override;

  // ---- progress gauge in the toolbar, help panel
  TCGauge* CGauge5 = nullptr;
  TPanel* PanelUFSMax = nullptr;
  TImage* ImageUFSMax = nullptr;
  TMemo* Memo1 = nullptr;
  TBitBtn* BBZonaClimatica = nullptr;  // "Ocultar"

  // ---- "Equipos" tab (the panels' own controls are reached by name: Control<T>("EditQcalorNACS"))
  TPanel* PEquipos = nullptr;
  TEdit *ESAcondDoble = nullptr, *ESAcondConEquiposC = nullptr, *ESAcondConEquiposR = nullptr,
        *ESAcondConEquiposACS = nullptr;
  TEdit *EditConsumoACS = nullptr, *EditASolar = nullptr, *EditTred = nullptr, *Editf = nullptr;
  TEdit* NombreSistema = nullptr;
  TRadioGroup* RGTipoServicio = nullptr;
  TTreeView* LVSistemas = nullptr;
  TBitBtn *BBNuevoServicioEquipo = nullptr, *BBModificaServicio = nullptr, *BBEliminaServicio = nullptr,
          *BBCrearEquipo = nullptr, *BBModificarEquipo = nullptr, *BBEliminarEquipo = nullptr,
          *BBDefinicionNuevoSistema = nullptr;
  TBitBtn *BitBtn13 = nullptr, *BitBtn20 = nullptr, *BitBtn5 = nullptr, *BitBtn3 = nullptr,
          *BitBtn1 = nullptr;

  // A control of the window by its name (nullptr when there is none of that class).
  template <class T>
  T* Control(const std::string& nombre) const {
    return dynamic_cast<T*>(FindComponent(nombre));
  }

  // ---- state shared by the handlers
  bool FormularioListo = false;
  int ServicioSeleccionado = 0;  // located service, from 1; 0 none
  int EquipoSeleccionado = 0;    // located record of that service, from 1; 0 none

  // ---- frame
  void FormCreate(TObject* Sender);
  void FormActivate(TObject* Sender);
  void TSEquiposShow(TObject* Sender);
  void FormClose(TObject* Sender, TCloseAction& Action);
  void SBAcercaClick(TObject* Sender) override;
  void BitBtn13Click(TObject* Sender);
  void BitBtn20Click(TObject* Sender);
  void BitBtn5Click(TObject* Sender);
  void BitBtn3Click(TObject* Sender);
  void BBZonaClimaticaClick(TObject* Sender);
  void CopyTabVisibilityFromMain();
  void ApplyColourScheme(const std::string& esquema);
  void ShowHelpPicture(const std::string& clave);

  // ---- checks and panels
  void EditfExit(TObject* Sender);
  void RefreshEquipmentPanels();
  void PanelClick(TObject* Sender);  // the choices that only refresh the panels
  void RGTipoCaleRefriClick(TObject* Sender);
  void CBCalefMedioClick(TObject* Sender);
  void CBRefrigMedioClick(TObject* Sender);
  Instalaciones BuildInstalacionesFromForm() const;
  void ShowInstalaciones(const Instalaciones& r, const std::string& tipo);

  // ---- tree
  void RebuildSystemsTree();
  void LocateSelection();
  void SelectTreeNode(int indice);
  void ShowSelectedNode();
  void ShowServicio(const SistemaResidencial& s);
  void UpdateTreeButtons();
  void LVSistemasClick(TObject* Sender);

  // ---- editing
  void BBNuevoServicioEquipoClick(TObject* Sender);
  void BBModificaServicioClick(TObject* Sender);
  void BBCrearEquipoClick(TObject* Sender);
  void BBModificarEquipoClick(TObject* Sender);
  void BBEliminarEquipoClick(TObject* Sender);
  void RGTipoServicioClick(TObject* Sender);
  void BBDefinicionNuevoSistemaClick(TObject* Sender);
  // The validators of one edit: its text put through the value checker with `clave`.
  void Valida(TEdit* edit, const std::string& clave);

  // ---- the record of the controls
  EstadoEquipos LeeEstado() const;
  void AplicaEstado(const EstadoEquipos& e);
  // Reads the controls, lets `cambio` work on the record and writes the changes back.
  void Cambia(const std::function<void(EstadoEquipos&)>& cambio);

 protected:
  // ---- TVentanaPagina
  bool EsPaginaPropia(const std::string& pagina) const override { return pagina == "Equipos"; }
  // Leaving the page (another tab, the toolbar's actions, the building switch) with changes not
  // applied asks first (PreguntaCambios).
  void AntesDeCambiarPagina() override;
  void GuardaPagina() override;
  void OcultaSuperpuestos() override;
  bool RetienePorSuperpuesto() override;
  bool AntesDeCambiarEdificio() override;
  void EdificioCambiado() override;

 private:
  void CreateControls();
  void BindEvents();
  Edificio* Activo() const;
  // The located pair, when it names a service (and a record) of the active building.
  SistemaResidencial* ServicioLocalizado() const;
  // Whether the selected record (or service) shows changes its "Modificar" has not applied: the
  // record (or the service's name and areas) the page reads now differs from what it read when
  // the selection was shown.
  bool CambiosSinAplicar() const;
  // With changes not applied, asks whether to apply them: "Sí" applies them as "Modificar" does
  // (its checks may still refuse them), "No" drops them. True when they were applied (the tree's
  // labels are then out of date).
  bool PreguntaCambios();
  // "Modificar" of the located record, or of the located service's name and areas, with the
  // page's checks; false when refused or when nothing is located. A record or service shown
  // without a change stays as it is (a record's label included); a service's areas are checked
  // only when they were changed.
  bool ModificaEquipoLocalizado(const EstadoEquipos& e);
  bool ModificaServicioLocalizado(const EstadoEquipos& e);
  int nodoAntesDelCambio_ = 0;  // the tree row selected before the building switch
  int aplicando_ = 0;           // > 0 while AplicaEstado writes the controls
  EstadoEquipos mostrado_;      // the page as ShowSelectedNode left it
  int nivelMostrado_ = 0;       // the level of the node shown then (1 service, 2 record; 0 nothing)
};

extern TTEquipos* TEquipos;

// Creates the window through the global pointer, shows it modally and frees it.
void MuestraEquipos();
// The help text of the page (the "?" button), line by line.
const std::vector<std::string>& TextoAyudaEquipos();
