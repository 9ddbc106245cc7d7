// What the tests of the three envelope pages share: the editor opened on a page, the building
// made a small tertiary one with several zones, the page's controls by name, and the project
// text of the active building, which shows any change a page makes to the model.
#pragma once

#include "EditorPrueba.h"
#include "core/editor/RecintosEdificio.h"
#include "core/funbas/FunBas.h"
#include "core/model/Edificio.h"
#include "core/model/Registros.h"
#include "core/model/composicion.h"
#include "core/platform/text/SysUtils.h"
#include "core/project/EscritorProyecto.h"
#include "gui/forms/editor/UEdificioEnvolvente.h"
#include "gui/forms/main/UForm1Vecinos.h"

class EnvolventeTest : public EditorTest {
 protected:
  // Opens the editor on the page of sheet `hoja` of the main window and runs `accion`; leaves
  // for the title page.
  template <class Pagina>
  void EnPagina(TTabSheet* TForm1::*hoja, std::function<void(TDefEdificio&, Pagina&)> accion) {
    TForm1* form = Arranca();
    EnElEditor(form->*hoja, [&](TDefEdificio& f) {
      auto* p = dynamic_cast<Pagina*>(f.PaginaActiva());
      ASSERT_NE(p, nullptr);
      ASSERT_TRUE(p->Hoja()->TabVisible());
      accion(f, *p);
      AlTitulo(f);
    });
  }
  // The main window, started once per test.
  TForm1* Arranca() {
    if (!arrancado_) Principal();
    arrancado_ = true;
    return Form1;
  }
  // Makes the active building a small tertiary one with `n` zones.
  void Terciario(int n) {
    Arranca();
    DatosGenerales d = Activo()->GetDatosGenerales();
    d.Tipologia = "2";
    Activo()->SetDatosGenerales(d);
    for (int z = 1; z < n; ++z) AnadeRecinto(*Activo());
  }
  // The building as a project file writes it: every field the pages edit.
  std::string Proyecto() { return EscribeProyecto(*Activo(), TDate{2026, 12, 12}); }
  Recinto* Zona(int i) { return Activo()->GetRecinto(i); }
  composicion* Slot(int s) { return Activo()->GetComposicion(s); }
  Construccion Cons() { return Activo()->GetConstruccion(); }
  static std::vector<std::string> Titulos(const TestDriver& d) {
    std::vector<std::string> t;
    for (const ShownMessage& m : d.Messages()) t.push_back(m.caption);
    return t;
  }

 private:
  bool arrancado_ = false;
};

// Replaces the construction library for the life of the object with a stand-in that does what
// its "Aceptar" (a solution of the given name and U) or "Anular cerramiento" does to the slot
// whose code the main window holds; it records the codes it was opened for.
class BibliotecaPrueba {
 public:
  BibliotecaPrueba() : previa_(Vecinos().MuestraBiblioteca) {
    Vecinos().MuestraBiblioteca = [this] {
      codigos.push_back(Form1->CodigoCerramiento);
      if (!accion) return;  // "Cancelar"
      Edificio* e = Form1->GestorEdif->m_activo;
      const int slot = TFunBas::GetIndiceCerramiento(Form1->CodigoCerramiento);
      e->ResetComposicion(slot);
      if (accion == 'A') {
        e->GetComposicion(slot)->Nombre = nombre;
        e->GetComposicion(slot)->U = u;
      }
    };
  }
  ~BibliotecaPrueba() { Vecinos().MuestraBiblioteca = previa_; }
  BibliotecaPrueba(const BibliotecaPrueba&) = delete;
  BibliotecaPrueba& operator=(const BibliotecaPrueba&) = delete;
  void Aceptar(const std::string& n, float valor) {
    accion = 'A';
    nombre = n;
    u = valor;
  }
  void Anular() { accion = 'N'; }
  void Cancelar() { accion = 0; }

  std::vector<std::string> codigos;

 private:
  char accion = 0;
  std::string nombre;
  float u = 0;
  std::function<void()> previa_;
};
