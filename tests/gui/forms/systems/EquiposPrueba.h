// What the systems page tests share: the main window in its residential mode with the build's
// pictures, the page opened from the main window's tab row as a user opens it, and the page's
// controls reached by name.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/model/Recinto.h"
#include "core/platform/text/SysUtils.h"
#include "gui/forms/main/Form1Prueba.h"
#include "gui/forms/systems/UEquipos.h"

class EquiposTest : public Form1Test {
 protected:
  void SetUp() override {
    Form1Test::SetUp();
    EnlazaImagenesDelPrograma();
  }

  // The main window on its title page, the other pages' windows standing in for the real ones
  // (the systems page itself is the program's).
  TForm1* Principal() {
    TForm1* form = ArrancaYEntra();
    RegistraPaginas();
    VentanasPagina()[1] = {{"Equipos"}, MuestraEquipos};
    form->ApplyFormaTrabajo();
    return form;
  }

  // Opens the page from the main window's tab and runs `accion` in it; the page is then left for
  // the title page unless the action closed it. An action that stops half-way fails the test
  // with the messages shown.
  void EnEquipos(const std::function<void(TTEquipos&)>& accion) {
    bool terminada = false;
    driver.AnswerModal<TTEquipos>([&accion, &terminada](TTEquipos& f) {
      accion(f);
      terminada = true;
      if (f.Visible() && Form1->SalirPrograma == "Si") TestDriver::ClickTab(f.PageControl1, f.TSTituloAutor);
    });
    TestDriver::ClickTab(Form1->PageControl1, Form1->TSEquipos);
    std::string mensajes;
    for (const std::string& m : driver.MessageTexts()) mensajes += m + "\n";
    EXPECT_TRUE(terminada) << "the page's action stopped; messages:\n" << mensajes;
  }

  template <class T>
  static T* C(const TTEquipos& f, const std::string& nombre) {
    T* control = f.Control<T>(nombre);
    if (control == nullptr) ADD_FAILURE() << "no control " << nombre;
    return control;
  }
  static TEdit* E(const TTEquipos& f, const std::string& nombre) { return C<TEdit>(f, nombre); }
  static bool Visible(const TTEquipos& f, const std::string& nombre) {
    return C<TControl>(f, nombre)->Visible();
  }

  // The tree as the user sees it.
  static std::vector<std::string> Arbol(const TTEquipos& f) { return TestDriver::ShownTexts(f.LVSistemas); }
  // A click on the tree's node at absolute index `i`.
  static void PulsaNodo(const TTEquipos& f, int i) {
    TestDriver::ClickNode(f.LVSistemas, f.LVSistemas->Items()[i]);
  }
  // The tree buttons shown.
  static std::vector<std::string> Botones(const TTEquipos& f) {
    std::vector<std::string> b;
    for (const char* nombre : BotonesDelArbol())
      if (Visible(f, nombre)) b.emplace_back(nombre);
    return b;
  }
  // The equipment panels shown.
  static std::vector<std::string> Paneles(const TTEquipos& f) {
    std::vector<std::string> p;
    for (const TipoServicio& t : TiposServicio())
      if (Visible(f, t.Panel)) p.emplace_back(t.Panel);
    return p;
  }
  // Types `texto` into the edit and moves on to `siguiente`, as the Tab key would.
  static void Escribe(const TTEquipos& f, const std::string& edit, const std::string& texto,
                      const std::string& siguiente = "NombreSistema") {
    TestDriver::Type(E(f, edit), texto);
    TestDriver::Focus(C<TWinControl>(f, siguiente));
  }

  void Captura(TControl& ventana, const std::string& nombre) {
    const char* carpeta = std::getenv("TALVO_CAPTURAS");
    const std::string destino = carpeta != nullptr ? carpeta : carpeta_.string();
    EXPECT_TRUE(ventana.SaveGrab(destino + "/" + nombre + ".png")) << nombre;
  }
};
