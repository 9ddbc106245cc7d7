// What the library window tests share: the main window started as a user meets it, with the
// build's pictures under the test's program folder, and the library opened for a slot through the
// main window's neighbour function, as the envelope pages open it.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/funbas/FunBas.h"
#include "core/model/composicion.h"
#include "core/model/material.h"
#include "gui/forms/library/UCrearMuro.h"
#include "gui/forms/library/UMuros.h"
#include "gui/forms/main/Form1Prueba.h"
#include "gui/forms/main/UFunBas.h"

class BibliotecaTest : public Form1Test {
 protected:
  void SetUp() override {
    Form1Test::SetUp();
    EnlazaImagenesDelPrograma();
    ArrancaYEntra();
    Application->CreateForm(&FunBas);  // the program makes it right after the main window
  }
  void TearDown() override {
    Form1Test::TearDown();
    FunBas = nullptr;  // freed with every form
  }

  // Opens the library for `slot` as the envelope pages do and runs `accion` in it; the window
  // then closes with the result the action left (Cancel when it set none).
  void EnBiblioteca(const std::string& slot, const std::function<void(TFMuros&)>& accion) {
    Programa::Actual().CodigoCerramiento = slot;
    bool terminada = false;
    driver.AnswerModal<TFMuros>(
        [&accion, &terminada](TFMuros& f) {
          accion(f);
          terminada = true;
        },
        mrCancel);
    Vecinos().MuestraBiblioteca();
    std::string mensajes;
    for (const std::string& m : driver.MessageTexts()) mensajes += m + "\n";
    EXPECT_TRUE(terminada) << "the library's action stopped; messages:\n" << mensajes;
  }

  // Scripts the builder's action for the next "Crear solución".
  void EnConstructor(const std::function<void(TFCrearMuro&)>& accion) {
    driver.AnswerModal<TFCrearMuro>([accion](TFCrearMuro& f) { accion(f); }, mrCancel);
  }

  composicion* Slot(const std::string& codigo) const {
    return Activo()->GetComposicion(TFunBas::GetIndiceCerramiento(codigo));
  }

  static std::vector<std::string> Lineas(const TMemo* memo) {
    std::vector<std::string> lineas;
    for (int i = 0; i < memo->Lines().Count(); ++i) lineas.push_back(memo->Lines()[i]);
    return lineas;
  }
  static std::vector<std::string> Columna(const TDBGrid* grid, int columna) {
    std::vector<std::string> textos;
    for (int i = 0; i < grid->RowCount(); ++i) textos.push_back(grid->RowTexts(i).at(columna));
    return textos;
  }

  // Saves what the user sees under TALVO_CAPTURAS (or the test's folder).
  void Captura(TForm& ventana, const std::string& nombre) {
    const char* carpeta = std::getenv("TALVO_CAPTURAS");
    const std::string destino = carpeta != nullptr ? carpeta : carpeta_.string();
    EXPECT_TRUE(ventana.SaveGrab(destino + "/" + nombre + ".png")) << nombre;
  }

  ScopedDecimalSeparator coma_{','};
};
