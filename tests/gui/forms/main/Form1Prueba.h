// What the main-window tests share: a program folder of their own (the build's tables, the splash
// pictures), the program record and the main window's neighbours put back after each test, stand-in
// page windows that follow the page protocol, and helpers to make buildings with services.
#pragma once

#include <unistd.h>

#include <QImage>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/model/Edificio.h"
#include "core/model/GestorEdifActivo.h"
#include "core/model/Registros.h"
#include "core/model/SistemaResidencial.h"
#include "gui/forms/main/Programa.h"
#include "gui/forms/main/UForm1.h"
#include "gui/forms/main/UForm1Vecinos.h"
#include "gui/platform/ui/UiTest.h"

// A page window as the later windows will be: "Si" when made, its tab from PaginaSiguiente when
// shown; asking for another page writes it, "No", and closes.
class TPaginaPrueba : public TForm {
 public:
  explicit TPaginaPrueba(TComponent* Owner) : TForm(Owner) {
    SetBounds(0, 0, 300, 200);
    Form1->SalirPrograma = "Si";
    OnActivate = [this](TObject*) { PaginaMostrada = Form1->PaginaSiguiente; };
  }
  void Pide(const std::string& pagina) {
    Form1->PaginaSiguiente = pagina;
    Form1->SalirPrograma = "No";
    Close();
  }
  std::string PaginaMostrada;
};

class Form1Test : public UiTest {
 protected:
  void SetUp() override {
    Programa::Actual() = Programa{};
    OpcionIntegracion.clear();
    TForm1::InstalacionIntegradaConfigurada = 0;
    vecinos_ = Vecinos();
    ventanas_ = VentanasPagina();
    cwd_ = std::filesystem::current_path();
    char plantilla[] = "/tmp/talvo-form1-XXXXXX";
    carpeta_ = mkdtemp(plantilla);
    setenv("TALVO_HOME", carpeta_.c_str(), 1);
    PreparaCarpeta(carpeta_);
  }

  void TearDown() override {
    Application->DestroyForms();
    Vecinos() = vecinos_;
    VentanasPagina() = ventanas_;
    TForm1::InstalacionIntegradaConfigurada = 0;
    std::filesystem::current_path(cwd_);
    std::error_code ec;
    std::filesystem::remove_all(carpeta_, ec);
    unsetenv("TALVO_HOME");
    Programa::Actual() = Programa{};
  }

  // Every picture the build installs, linked into the test's program folder (the splash pictures
  // PreparaCarpeta made stay), for the windows that draw maps, schematics, scales and help.
  void EnlazaImagenesDelPrograma() {
    const std::filesystem::path bmp = std::filesystem::path(TALVO_DATA_DIR) / "bmp";
    for (const auto& entrada : std::filesystem::directory_iterator(bmp)) {
      const std::filesystem::path destino = carpeta_ / "bmp" / entrada.path().filename();
      if (!std::filesystem::exists(destino)) std::filesystem::create_symlink(entrada.path(), destino);
    }
  }

  // A copy of the build's tables (each test program its own: tests run side by side) and the five
  // splash pictures.
  static void PreparaCarpeta(const std::filesystem::path& carpeta) {
    std::filesystem::create_directories(carpeta / "proyectos");
    std::filesystem::create_directories(carpeta / "bmp");
    std::filesystem::copy_file(std::filesystem::path(TALVO_DATA_DIR) / "talvo.sqlite",
                               carpeta / "talvo.sqlite");
    for (const char* nombre :
         {"caratula.bmp", "caratulaE.bmp", "caratulaHE.bmp", "Dibujo.bmp", "DibujoHE.bmp"}) {
      const std::filesystem::path instalado = std::filesystem::path(TALVO_DATA_DIR) / "bmp" / nombre;
      if (std::filesystem::exists(instalado)) {
        std::filesystem::create_symlink(instalado, carpeta / "bmp" / nombre);
      } else {
        QImage dibujo(64, 48, QImage::Format_RGB32);
        dibujo.fill(QColor(40, 90, 160));
        dibujo.save(QString::fromStdString((carpeta / "bmp" / nombre).string()), "BMP");
      }
    }
  }

  // Creates the main window as the program does (its FormCreate runs).
  TForm1* Arranca() {
    Application->CreateForm(&Form1);
    return Form1;
  }
  // The same, expecting a complete start-up.
  TForm1* ArrancaBien() {
    Arranca();
    if (!Form1->ArranqueCorrecto()) {
      ADD_FAILURE() << "start-up failed: "
                    << (driver.Messages().empty() ? std::string("(no message)")
                                                  : driver.Messages().back().text);
    }
    return Form1;
  }
  // The same, shown on the (offscreen) screen with the splash panel gone, as a user meets it after
  // clicking "Entrar".
  TForm1* ArrancaYEntra() {
    ArrancaBien();
    Form1->Show();
    TestDriver::Click(Form1->Label144);
    return Form1;
  }

  // Registers a stand-in window for each page, one window per owner as the program groups them.
  void RegistraPaginas() {
    VentanasPagina() = {
        {{"Global", "CiudadEntorno", "Muros", "Cubiertas", "Suelos", "Huecos"}, Muestra("DefEdificio")},
        {{"Equipos"}, Muestra("TEquipos")},
        {{"Sistemas"}, Muestra("Sistemas")},
        {{"Resultados", "Analisis", "Temp", "Comparacion"}, Muestra("ResultadosT")},
        {{"HE1"}, Muestra("HE1")},
    };
  }
  static std::function<void()> Muestra(const std::string& nombre) {
    return [nombre] {
      TPaginaPrueba* ventana = nullptr;
      Application->CreateForm(&ventana);
      ventana->SetName(nombre);
      ventana->ShowModal();
      delete ventana;
    };
  }
  // The user's action in the next page window shown.
  void EnLaVentana(std::function<void(TPaginaPrueba&)> accion) { driver.AnswerModal<TPaginaPrueba>(accion); }

  Edificio* Activo() const { return Form1->GestorEdif->m_activo; }

  // Started and entered, with a building that can be saved (a hot-water service, the calculation
  // left out) and its improved building made by "Mejorado", titled "Rehabilitada" on the title page.
  TForm1* EntraConMejorado() {
    TForm1* form = ArrancaYEntra();
    Vecinos().Calcula = [](Edificio*, Registrador&, const std::string&) {};
    AnadeServicio(Activo(), "Si", "No", "ACS");
    TestDriver::Click(form->SBDuplicar);
    TestDriver::ClickTab(form->PageControlTitulo, form->PageControlTitulo->Pages(0));
    TestDriver::Type(form->EEdifTitulo, "Rehabilitada");
    return form;
  }

  // A test that made its project files by changing the window's own building leaves that building
  // changed and unsaved: "Nuevo", answered "No" to the question before it is dropped, leaves a
  // new project, so that what the test does next (a batch run, an open) asks nothing of it.
  void DescartaEdificioDePrueba(TForm1& form) {
    driver.AnswerMessages({IDNO});
    TestDriver::Click(form.SBNuevo);
    ASSERT_EQ(driver.MessageTexts(), std::vector<std::string>{"¿Quiere guardar el proyecto?"});
    driver.ClearMessages();
  }

  // A residential service with one equipment record whose flags are given: an electric water
  // heater when it makes hot water, a condensing gas boiler when it is a combined one, one unit
  // each, so that a building saved with it opens with nothing to tell of its equipment.
  static void AnadeServicio(Edificio* edificio, const std::string& acs, const std::string& mixto,
                            const std::string& tipo = "ACS") {
    auto* servicio = new SistemaResidencial("Servicio", 100, 100, 100, tipo);
    Instalaciones equipo;
    equipo.ACS = acs;
    equipo.Mixto = mixto;
    if (acs == "Si") {
      equipo.TipoACS = "Electrica";
      equipo.CombustibleACS = "Electricidad";
      equipo.PotCalorNACS = 2;
      equipo.RendNACS = 100;
      equipo.Acumulador = "No";
      equipo.NumEquiposACS = 1;
    }
    if (mixto == "Si") {
      equipo.TipoCaldera = "Condensacion";
      equipo.CombustibleCaldera = "GasNatural";
      equipo.PotCalorNMixto = 24;
      equipo.RendNMixto = 105;
      equipo.NumEquiposMixto = 1;
    }
    servicio->AddInstalaciones(equipo);
    edificio->AddSistemaResidencial(servicio);
  }

  static std::string Lee(const std::filesystem::path& ruta) {
    std::ifstream entrada(ruta, std::ios::binary);
    std::ostringstream texto;
    texto << entrada.rdbuf();
    return texto.str();
  }
  static void Escribe(const std::filesystem::path& ruta, const std::string& texto) {
    std::ofstream(ruta, std::ios::binary) << texto;
  }
  // The lines of a file the program writes with CR LF; a last line without its CR LF is marked.
  static std::vector<std::string> Lineas(const std::filesystem::path& ruta) {
    std::vector<std::string> lineas;
    const std::string texto = Lee(ruta);
    size_t inicio = 0;
    while (inicio < texto.size()) {
      const size_t fin = texto.find("\r\n", inicio);
      if (fin == std::string::npos) {
        lineas.push_back(texto.substr(inicio) + "<sin CR LF>");
        break;
      }
      lineas.push_back(texto.substr(inicio, fin - inicio));
      inicio = fin + 2;
    }
    return lineas;
  }

  std::filesystem::path carpeta_;

 private:
  VecinosForm1 vecinos_;
  std::vector<VentanaPagina> ventanas_;
  std::filesystem::path cwd_;
};
