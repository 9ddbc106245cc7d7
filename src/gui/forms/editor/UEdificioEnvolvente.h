// What the building editor's three opaque-envelope pages ("Muros", "Cubiertas", "Suelos") share:
// their controls made from the tables of core/editor/Envolvente.h, the three views, the show of
// compositions and areas, the checked stores, the construction-library buttons and the
// air-tightness groups. Each page (UEdificioMuros.h, UEdificioCubiertas.h, UEdificioSuelos.h)
// lays out its group boxes and holds its handlers under their own names.
//
// Event rules the pages rely on: setting a radio group's item or a radio button from code runs
// its OnClick, and hiding a group box that holds the focus moves the focus (OnExit, OnEnter).
// Every show raises `rellenando_`, which every store, click and change handler checks, so a show
// never writes the model. Every number edit stores on entering as well as on leaving (one
// handler bound to both events); moving the focus stores the edit left, then the edit entered.
//
// Areas, depths, D and perimeters show fixed with 1 decimal, U and Ra with 2, five significant
// digits, the program's decimal separator. Every number edit follows the store rule of
// CampoValor.h: an edit whose text is still the one the page showed stores nothing (a library
// composition's U 0.456 shown 0,46, an area 111,25 shown 111,3 stay as they are); a typed number
// passes TFunBas::CheckValue with its keyword (a bad entry gets the checker's message and
// default, never an exception) and is stored as typed.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "core/editor/Envolvente.h"
#include "gui/forms/editor/UEdificioPagina.h"
#include "gui/platform/ui/Buttons.h"
#include "gui/platform/ui/ExtCtrls.h"
#include "gui/platform/ui/StdCtrls.h"

class TDefEdificio;

class TPaginaEnvolvente : public PaginaEdificio {
 public:
  TTabSheet* Hoja() const override { return hoja_; }
  std::vector<TControl*> PanelesColor() const override { return paneles_; }
  // A click on the zone list shows that zone's values.
  void ClickRecinto() override { Show(); }

  TPanel* Panel = nullptr;           // PMuros, PTechos, PSuelos
  TRadioGroup* RGDatosDe = nullptr;  // RGEdificioMuro, RGEdificioCubiertas, RGEdificioSuelos

  // The controls of the tables, by their names (nullptr for a name the page lacks).
  TEdit* Edit(const std::string& nombre) const;
  TGroupBox* Caja(const std::string& nombre) const;
  TSpeedButton* Boton(const std::string& nombre) const;
  TRadioGroup* Grupo(const std::string& nombre) const;
  TComboBox* Combo(const std::string& nombre) const;

  // The view the page shows now: the building's typology and the "Datos de:" item.
  VistaEnvolvente Vista() const;

  // Opens the construction library for a slot code: the code goes to the main window's
  // CodigoCerramiento and the library is shown modally; it may change that slot's composition.
  void OpenConstructionLibrary(const std::string& codigo);

 protected:
  TPaginaEnvolvente(TDefEdificio& marco, TTabSheet* hoja, PaginaEnvolvente pagina, const char* panel,
                    const char* selector);

  // ---- making the controls
  TGroupBox* NuevaCaja(const char* nombre, const std::string& titulo, TBounds bounds);
  // The U edit, name edit and library button of a slot; the name edit `ancho` wide at (x, y + 24)
  // when `debajo`, else to the right of the button.
  void NuevaFilaComposicion(TWinControl* caja, int slot, int x, int y, int ancho, bool debajo = false);
  // An area edit of the table row `fila` (its part when `parte`).
  TEdit* NuevaEditArea(TWinControl* caja, size_t fila, bool parte, int x, int y, int ancho = 56);
  TRadioGroup* NuevoGrupoEstanquidad(TWinControl* caja, const char* nombre, TBounds bounds);
  TComboBox* NuevoComboTipos(TWinControl* padre, const char* nombre, TBounds bounds, int items,
                             FamiliaTipos familia);
  TBitBtn* NuevaAyuda(TWinControl* padre, const char* nombre, int x, int y, std::function<void()> accion);
  TLabel* Rotulo(TWinControl* padre, int x, int y, const std::string& texto);
  // Binds the events of the table controls: area edits, U edits, library buttons, levels.
  void EnlazaTablas();

  // ---- show steps
  // The page's type-count selectors, boxes, compositions, areas, zone list and colours; the
  // subclass adds its own building data through MuestraGrupo and AplicaComposiciones.
  void MuestraPagina();
  virtual void MuestraGrupo(FamiliaTipos familia, int tipo, const Construccion& c);
  virtual void AplicaComposiciones(bool editables);
  void MuestraComposicion(int slot);
  static std::string Texto(float valor, int decimales);
  static void Editable(TEdit* edit, bool editable);

  // ---- store steps
  // The areas of the types in use into the page's zone, in table order; a typed total below its
  // part (or a typed part above its total) gets the page's message and the total as its part.
  void AlmacenaAreas();
  // The U edits of every type in use, group by group; each group's building data follows its
  // compositions (AlmacenaGrupo). The record is written back at the end.
  void AlmacenaComposiciones();
  virtual void AlmacenaGrupo(FamiliaTipos familia, int tipo, Construccion& c);
  void AlmacenaU(int slot);
  // A type-count selector's change: the count and the emptying of dropped types, then a show.
  void CambiaCuenta(FamiliaTipos familia, TComboBox* combo);

  // ---- handlers shared by the pages
  void BibliotecaClick(int slot);
  void EstanquidadClick(size_t grupo);
  virtual void AreaExit() = 0;
  virtual void UExit() = 0;

  // Raises the filling guard for the life of the object.
  class Rellenando {
   public:
    explicit Rellenando(int& contador) : contador_(contador) { ++contador_; }
    ~Rellenando() { --contador_; }
    Rellenando(const Rellenando&) = delete;
    Rellenando& operator=(const Rellenando&) = delete;

   private:
    int& contador_;
  };
  bool Llenando() const { return rellenando_ > 0; }
  Edificio* Activo() const;

  TDefEdificio& marco_;
  TTabSheet* hoja_;
  PaginaEnvolvente pagina_;
  std::vector<TControl*> paneles_;
  // The controls of the tables, in table order.
  std::vector<std::pair<TEdit*, TEdit*>> areas_;  // total, part
  std::array<TEdit*, 46> editU_{};
  std::array<TEdit*, 46> editNombre_{};
  std::array<TSpeedButton*, 46> botones_{};
  std::array<TRadioGroup*, 6> estanquidad_{};
  std::vector<std::pair<FamiliaTipos, TComboBox*>> combos_;
  // The group boxes of the types, in store order: family, type, box.
  struct CajaTipo {
    FamiliaTipos Familia;
    int Tipo;
    TGroupBox* Caja;
  };
  std::vector<CajaTipo> cajas_;
  int rellenando_ = 0;
};
