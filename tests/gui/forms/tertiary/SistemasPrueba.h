// What the systems window tests share: the main window in the tertiary mode with a three-zone
// building read from a project file (its zones carry no ports), the window opened from the tab
// row as a user opens it, and the user's clicks on list rows.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "core/model/Recinto.h"
#include "gui/forms/main/Form1Prueba.h"
#include "gui/forms/tertiary/USistemas.h"
#include "gui/forms/tertiary/USistemasListas.h"

class SistemasTest : public Form1Test {
 protected:
  void SetUp() override {
    Form1Test::SetUp();
    EnlazaImagenesDelPrograma();
  }

  // The main window with the tertiary project open (three zones "Aula 1" .. "Aula 3").
  TForm1* ArrancaTerciario() {
    TForm1* form = ArrancaYEntra();
    Vecinos().Calcula = [](Edificio*, Registrador&, const std::string&) {};
    const std::string ruta = (carpeta_ / "proyectos" / "terciario.txt").string();
    std::filesystem::copy_file(TALVO_SOURCE_DIR "/tests/fixtures/proyectos/completo_terciario.txt", ruta);
    driver.AnswerFile(ruta);
    form->OpenProyecto();
    return form;
  }

  // Opens the systems window from the main window's tab row and runs `accion` in it.
  // An action that stops half-way (a user action a person could not do, an exception) fails
  // the test with the messages shown.
  void EnSistemas(const std::function<void(TSistemas&)>& accion) {
    bool terminada = false;
    driver.AnswerModal<TSistemas>([&accion, &terminada](TSistemas& s) {
      accion(s);
      terminada = true;
    });
    TestDriver::ClickTab(Form1->PageControl1, Form1->TabSistemas);
    std::string mensajes;
    for (const std::string& m : driver.MessageTexts()) mensajes += m + "\n";
    EXPECT_TRUE(terminada) << "the window's action stopped; messages:\n" << mensajes;
  }

  // A click on row `fila` of a list view, as the user's.
  static void PulsaFila(TListView* lista, int fila) { TestDriver::ClickRow(lista, fila); }

  static std::vector<std::string> Textos(const TListView* lista) {
    std::vector<std::string> textos;
    for (int i = 0; i < Filas(lista); ++i) textos.push_back(TextoFila(lista, i));
    return textos;
  }

  // Saves what the user sees under TALVO_CAPTURAS (or the test's folder).
  void Captura(TForm& ventana, const std::string& nombre) {
    const char* carpeta = std::getenv("TALVO_CAPTURAS");
    const std::string destino = carpeta != nullptr ? carpeta : carpeta_.string();
    EXPECT_TRUE(ventana.SaveGrab(destino + "/" + nombre + ".png")) << nombre;
  }

  Recinto* Zona(int i) const { return Activo()->GetRecinto(i); }
};
