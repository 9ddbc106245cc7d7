// The fixture of the walks through the program's own windows: the program's pictures and page
// windows, printed documents collected instead of opened, and the helpers every walk uses to act
// in a window, save its picture, type a value and explain a failure with the messages shown.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "gui/forms/main/Form1Prueba.h"
#include "gui/forms/main/UFunBas.h"
#include "gui/forms/reports/UImpresor.h"

class RecorridoPrueba : public Form1Test {
 protected:
  void SetUp() override {
    Form1Test::SetUp();
    EnlazaImagenesDelPrograma();
    VentanasPagina() = VentanasPaginaDelPrograma();
    abre_ = TFormImpresor::AbreDocumento();
    TFormImpresor::AbreDocumento() = [this](const std::string& ruta) {
      documentos.push_back(ruta);
      return true;
    };
  }
  void TearDown() override {
    TFormImpresor::AbreDocumento() = abre_;
    Form1Test::TearDown();
    FunBas = nullptr;  // freed with every form
  }

  // Runs `accion` in the next window of type W, which `abre` opens. The test fails with the
  // messages shown when the action stopped half-way or never ran.
  template <class W>
  void En(const std::string& paso, std::function<void(W&)> accion, std::function<void()> abre) {
    bool terminada = false;
    driver.AnswerModal<W>([&](W& w) {
      accion(w);
      terminada = true;
    });
    abre();
    EXPECT_TRUE(terminada) << paso << " stopped; messages:\n" << Mensajes();
  }

  // The folder of the pictures and documents: $TALVO_CAPTURAS, else the test's own folder.
  std::string Capturas() const {
    const char* carpeta = std::getenv("TALVO_CAPTURAS");
    return carpeta != nullptr ? std::string(carpeta) : carpeta_.string();
  }
  void Captura(TControl* control, const std::string& nombre) {
    const std::string destino = Capturas() + "/" + nombre + ".png";
    EXPECT_TRUE(control->SaveGrab(destino)) << destino;
  }
  static void Escribe(TEdit* edit, const std::string& texto, TWinControl* siguiente) {
    ASSERT_NE(edit, nullptr);
    TestDriver::Type(edit, texto);
    TestDriver::Focus(siguiente);
  }
  // Every message shown so far, for a failure's explanation; the list is then emptied.
  std::string Mensajes() {
    std::string texto;
    for (const ShownMessage& m : driver.Messages()) texto += m.caption + ": " + m.text + "\n";
    driver.ClearMessages();
    return texto;
  }

  // The main window started as the program starts it, with a project of the test fixtures opened
  // from its toolbar. `terciario`: the window in its tertiary mode (one of its hidden selectors),
  // whose systems are those of the "Sistemas" window.
  TForm1* AbreProyectoDePrueba(const std::string& fixture, bool terciario = false) {
    TForm1* form = ArrancaYEntra();
    Application->CreateForm(&FunBas);  // the program makes it right after the main window
    if (terciario) form->RGTipoEdificioRT->SetItemIndex(1);
    form->ApplyFormaTrabajo();
    const std::filesystem::path copia = carpeta_ / fixture;
    std::filesystem::copy_file(std::filesystem::path(TALVO_SOURCE_DIR) / "tests/fixtures/proyectos" / fixture, copia,
                               std::filesystem::copy_options::overwrite_existing);
    driver.AnswerFile(copia.string());
    TestDriver::Click(form->SBAbrir);
    driver.ClearMessages();
    return form;
  }

  std::vector<std::string> documentos;

 private:
  std::function<bool(const std::string&)> abre_;
};
