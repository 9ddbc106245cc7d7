// What the building-editor tests share: the main window started as the program starts it, with
// the program's pictures in its folder, the editor opened from the main window's tabs as a user
// opens it, and pictures of what the user sees saved under $TALVO_CAPTURAS.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "core/model/Recinto.h"
#include "gui/forms/editor/UEdificio.h"
#include "gui/forms/editor/UEdificioGlobal.h"
#include "gui/forms/editor/UEdificioLocalidad.h"
#include "gui/forms/editor/UEdificioRecintos.h"
#include "gui/forms/main/Form1Prueba.h"

class EditorTest : public Form1Test {
 protected:
  void SetUp() override {
    Form1Test::SetUp();
    EnlazaImagenesDelPrograma();
  }

  // The main window as the user meets it, the title page shown.
  TForm1* Principal() {
    TForm1* form = ArrancaYEntra();
    return form;
  }

  // Opens the editor from the main window's tab `hoja` and runs `accion` in it; the action
  // should end by leaving the editor (a tab of another page, a toolbar action) unless the test
  // wants the close box.
  void EnElEditor(TTabSheet* hoja, std::function<void(TDefEdificio&)> accion) {
    driver.AnswerModal<TDefEdificio>(std::move(accion));
    TestDriver::ClickTab(Form1->PageControl1, hoja);
  }

  // Leaves the editor for the title page, as a click on the "Titulo" tab does.
  static void AlTitulo(TDefEdificio& f) { TestDriver::ClickTab(f.PageControl1, f.TSTituloAutor); }

  // Saves what the window shows as `nombre`.png under $TALVO_CAPTURAS (or the test's folder).
  void Captura(TControl* control, const std::string& nombre) {
    const char* carpeta = std::getenv("TALVO_CAPTURAS");
    const std::string destino =
        (carpeta != nullptr ? std::string(carpeta) : carpeta_.string()) + "/" + nombre + ".png";
    EXPECT_TRUE(control->SaveGrab(destino)) << destino;
  }

  // Types `texto` into `edit` and leaves it for `siguiente`, as the Tab key would.
  static void Escribe(TEdit* edit, const std::string& texto, TWinControl* siguiente) {
    TestDriver::Type(edit, texto);
    TestDriver::Focus(siguiente);
  }
};
