/*
 * Builds the page windows' blue toolbar and their hidden base/improved building switch, and copies
 * tab visibility from the main window. CreaBarraPagina walks a table of member pointers and makes
 * one flat 30-by-23 button per entry at x = 2, 34, 66 and so on. Each button is stored in its
 * field of the returned struct, and the panel is handed back through `barra`.
 */
#include "gui/forms/main/BarraPagina.h"

BotonesBarraPagina CreaBarraPagina(TWinControl* ventana, TPanel*& barra, TBounds donde,
                                   const char* pistaAcerca, bool letrasBlancas) {
  barra = Create<TPanel>(ventana, "ToolBarPrincipal", donde);
  barra->SetColor(kAzulBarraPagina);
  barra->SetBevelOuter(bvNone);
  BotonesBarraPagina b;
  struct Boton {
    TSpeedButton* BotonesBarraPagina::*Miembro;
    const char* Nombre;
    const char* Texto;
    const char* Pista;
  };
  const Boton botones[] = {
      {&BotonesBarraPagina::SBAcerca, "SBAcerca", "?", pistaAcerca},
      {&BotonesBarraPagina::SBNuevo, "SBNuevo", "N", "Nuevo proyecto"},
      {&BotonesBarraPagina::SBAbrir, "SBAbrir", "A", "Abrir proyecto"},
      {&BotonesBarraPagina::SBGuardar, "SBGuardar", "G", "Guardar"},
      {&BotonesBarraPagina::SBBorrar, "SBBorrar", "B", "Borrar edificio"},
      {&BotonesBarraPagina::SBDuplicar, "SBDuplicar", "D", "Crear edificio mejorado (duplica actual)"},
      {&BotonesBarraPagina::SBImpresor, "SBImpresor", "I", "Imprimir"},
  };
  int x = 2;
  for (const Boton& d : botones) {
    TSpeedButton* boton = Create<TSpeedButton>(barra, d.Nombre, {x, 1, 30, 23}, d.Texto);
    boton->SetHint(d.Pista);
    boton->SetFlat(true);
    if (letrasBlancas) {
      boton->Font().SetColor(clWhite);
      boton->Font().SetStyle(fsBold);
    }
    // The member pointer picks which field of `b` gets the button, so the table's order sets both
    // the left-to-right order and the field that is filled.
    b.*d.Miembro = boton;
    x += 32;
  }
  return b;
}

void CopiaPestanasDelPrincipal(const TComponent& principal, std::initializer_list<TTabSheet*> hojas) {
  for (TTabSheet* hoja : hojas) {
    // dynamic_cast skips a component of the same name that is no tab sheet, so such a sheet keeps
    // its state, like one the main window lacks.
    if (auto* suya = dynamic_cast<TTabSheet*>(principal.FindComponent(hoja->Name())))
      hoja->SetTabVisible(suya->TabVisible());
  }
}

TRadioGroup* CreaSelectorEdificio(TWinControl* ventana, TBounds donde) {
  TRadioGroup* rg = Create<TRadioGroup>(ventana, "RGEdificio", donde, "Edificio");
  rg->SetColor(kAzulBarraPagina);
  rg->Font().SetColor(clWhite);
  rg->SetColumns(2);
  rg->Items().Add("Base");
  rg->Items().Add("Mejorado");
  rg->SetItemIndex(0);
  rg->Hide();
  return rg;
}
