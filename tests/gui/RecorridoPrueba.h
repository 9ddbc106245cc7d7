// The fixture of the walks through the program's own windows: the program's pictures and page
// windows, printed documents collected instead of opened, and the helpers every walk uses to act
// in a window, save its picture, type a value, pass through every field of the pages without
// typing, and explain a failure with the messages shown or the lines of a save that differ.
#pragma once

#include <QAbstractItemView>
#include <QSettings>
#include <QStandardPaths>
#include <QWidget>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "core/engine/ProyectoCalculado.h"
#include "core/platform/text/Files.h"
#include "gui/forms/editor/UEdificio.h"
#include "gui/forms/editor/UEdificioGlobal.h"
#include "gui/forms/editor/UEdificioHuecos.h"
#include "gui/forms/main/Form1Prueba.h"
#include "gui/forms/main/UFunBas.h"
#include "gui/forms/reports/UImpresor.h"
#include "gui/forms/results/UResultadosT.h"
#include "gui/forms/systems/UEquipos.h"

// While it lives, the toolkit's file dialogs keep their state (the list's order, view and columns,
// the folders visited) in the settings under `carpeta`, and take it up from there: so no earlier
// run, nor the user's own settings, shapes them.
class AjustesDeDialogosEn {
 public:
  explicit AjustesDeDialogosEn(const std::filesystem::path& carpeta) {
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                       QString::fromStdString(carpeta.string()));
  }
  ~AjustesDeDialogosEn() {
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                       QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
  }
  AjustesDeDialogosEn(const AjustesDeDialogosEn&) = delete;
  AjustesDeDialogosEn& operator=(const AjustesDeDialogosEn&) = delete;
};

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
  // The document printed from the report dialog that `boton` opens (its first report, the
  // certificate), saved as `nombre`.docx under Capturas(): its lines, empty when none was written.
  // `etiquetas`: where the plans of the labels it drew go.
  std::vector<std::string> Certificado(TControl* boton, const std::string& nombre,
                                       std::vector<PlanoEtiqueta>* etiquetas = nullptr) {
    std::vector<std::string> textos;
    driver.AnswerModal<TFormImpresor>([&](TFormImpresor& d) {
      if (etiquetas != nullptr) {
        d.DibujaEtiqueta = [etiquetas, pinta = d.DibujaEtiqueta](const std::string& f,
                                                                 const PlanoEtiqueta& p) {
          etiquetas->push_back(p);
          return pinta(f, p);
        };
      }
      const size_t antes = documentos.size();
      TestDriver::Click(d.BB_Imprimir);
      EXPECT_EQ(d.Caption(), "Documento escrito") << nombre << "\n" << Mensajes();
      if (documentos.size() == antes + 1) {
        textos = d.Documento()->Textos();
        std::filesystem::copy_file(documentos.back(), Capturas() + "/" + nombre + ".docx",
                                   std::filesystem::copy_options::overwrite_existing);
      }
      TestDriver::Click(d.BitBtn1);
    });
    TestDriver::Click(boton);
    EXPECT_FALSE(textos.empty()) << nombre;
    return textos;
  }
  // The certificate printed from "Resultados" (which calculates the building) after its switch
  // picks building `edificio` (0 base, 1 improved; -1 leaves it), saved as `nombre`.docx.
  std::vector<std::string> CertificadoDeResultados(TForm1* form, const std::string& nombre, int edificio = -1,
                                                   std::vector<PlanoEtiqueta>* etiquetas = nullptr) {
    std::vector<std::string> textos;
    En<TResultadosT>(
        "Resultados",
        [&](TResultadosT& r) {
          if (edificio >= 0) TestDriver::ClickItem(r.RGEdificio, edificio);
          textos = Certificado(r.SBImpresor, nombre, etiquetas);
          TestDriver::ClickTab(r.PageControl1, r.TSTituloAutor);
        },
        [&] { TestDriver::ClickTab(form->PageControl1, form->TSResultados); });
    return textos;
  }
  // The class and value of a certificate's rating sentence ("G  36,6"); empty when it has none.
  static std::string ClaseDelCertificado(const std::vector<std::string>& textos) {
    const std::string inicio = "CLASE DE EFICIENCIA ENERGETICA ", fin = ", expresada";
    for (const std::string& l : textos) {
      const size_t a = l.find(inicio);
      const size_t b = l.find(fin);
      if (a != std::string::npos && b != std::string::npos)
        return l.substr(a + inicio.size(), b - a - inicio.size());
    }
    return "";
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
  // from its toolbar (`fixture` below tests/fixtures/proyectos). `terciario`: the window in its
  // tertiary mode (one of its hidden selectors), whose systems are those of the "Sistemas" window.
  // The test fails, with the messages shown, when the project did not open: a walk would otherwise
  // go through the new project the window started with. What the open showed is kept in
  // mensajesApertura, and the list of messages emptied.
  TForm1* AbreProyectoDePrueba(const std::string& fixture, bool terciario = false) {
    const std::filesystem::path copia = carpeta_ / std::filesystem::path(fixture).filename();
    std::filesystem::copy_file(std::filesystem::path(TALVO_SOURCE_DIR) / "tests/fixtures/proyectos" / fixture,
                               copia, std::filesystem::copy_options::overwrite_existing);
    return AbreArchivo(copia, terciario);
  }
  // The bytes of a fixture (`fixture` below tests/fixtures/proyectos), for a test to change.
  static std::string BytesDeFixture(const std::string& fixture) {
    std::ifstream leido(std::filesystem::path(TALVO_SOURCE_DIR) / "tests/fixtures/proyectos" / fixture,
                        std::ios::binary);
    std::ostringstream bytes;
    bytes << leido.rdbuf();
    return bytes.str();
  }
  // The same with a copy of the fixture with `cambios` made (proyecto_calculado::Cambia; values as
  // the file holds them, in Windows-1252).
  TForm1* AbreCambiado(const std::string& fixture, const std::vector<proyecto_calculado::Cambio>& cambios,
                       bool terciario = false) {
    int hechos = 0;
    const std::filesystem::path copia = carpeta_ / std::filesystem::path(fixture).filename();
    std::ofstream(copia, std::ios::binary) << proyecto_calculado::Cambia(BytesDeFixture(fixture), cambios, hechos);
    EXPECT_GE(hechos, static_cast<int>(cambios.size()));
    return AbreArchivo(copia, terciario);
  }
  // The same with a project file of the test's own (a fixture the test changed). `exigido` false: a
  // file that does not open is no failure, and gives a null window (the windows are destroyed).
  TForm1* AbreArchivo(const std::filesystem::path& ruta, bool terciario = false, bool exigido = true) {
    TForm1* form = ArrancaYEntra();
    Application->CreateForm(&FunBas);  // the program makes it right after the main window
    if (terciario) form->RGTipoEdificioRT->SetItemIndex(1);
    form->ApplyFormaTrabajo();
    driver.AnswerFile(ruta.string());
    TestDriver::Click(form->SBAbrir);
    if (!exigido && form->GestorEdif->RutaProyecto != ruta.string()) {
      driver.ClearMessages();
      Application->DestroyForms();
      FunBas = nullptr;
      return nullptr;
    }
    EXPECT_EQ(form->GestorEdif->RutaProyecto, ruta.string()) << ruta << " did not open:\n" << Mensajes();
    mensajesApertura = Mensajes();
    return form;
  }

  // Every edit the window shows under `raiz`, in the order the controls were made.
  static void EditsMostrados(TWinControl* raiz, std::vector<TEdit*>& edits) {
    for (int i = 0; i < raiz->ControlCount(); ++i) {
      TControl* c = raiz->Controls(i);
      if (!c->Widget()->isVisible()) continue;
      if (auto* e = dynamic_cast<TEdit*>(c)) edits.push_back(e);
      if (auto* w = dynamic_cast<TWinControl*>(c)) EditsMostrados(w, edits);
    }
  }
  // Enters and leaves every edit shown, as a user clicking through the page does.
  static void PasaPorLasEdits(TWinControl* raiz) {
    std::vector<TEdit*> edits;
    EditsMostrados(raiz, edits);
    for (TEdit* e : edits) TestDriver::Click(e);
  }

  // Every page of the building editor, every edit entered and left, nothing typed: the
  // surroundings' obstacles, the bridge coefficients' panel, every opening group and its obstacle
  // panels too.
  void RecorreElEditor(TForm1* form) {
    En<TDefEdificio>(
        "editor",
        [&](TDefEdificio& f) {
          for (TTabSheet* hoja :
               {f.TSGlobales, f.TSLocalidad, f.TSMuros, f.TSCubiertas, f.TSSuelos, f.TSHuecos}) {
            if (!hoja->TabVisible()) continue;
            SCOPED_TRACE(hoja->Caption());
            TestDriver::ClickTab(f.PageControl1, hoja);
            if (hoja == f.TSLocalidad)
              TestDriver::ClickItem(dynamic_cast<TRadioGroup*>(f.FindComponent("RGEntorno")), 1);
            PasaPorLasEdits(hoja);
            if (auto* global = dynamic_cast<TPaginaGlobal*>(f.PaginaActiva())) {
              TestDriver::Click(global->BBPuentes);
              PasaPorLasEdits(global->PanelPuentes);
              TestDriver::Click(global->BitBtn40);
            }
            if (auto* huecos = dynamic_cast<TPaginaHuecos*>(f.PaginaActiva())) {
              for (int g = 0; g < huecos->LVHuecos->Items().Count(); ++g) {
                TestDriver::ClickRow(huecos->LVHuecos, g);
                PasaPorLasEdits(hoja);
                for (TBitBtn* fila : huecos->BBFila) {
                  if (!fila->Widget()->isVisible()) continue;
                  TestDriver::Click(fila);
                  if (!huecos->GBObstaculos->Visible()) continue;
                  PasaPorLasEdits(huecos->GBObstaculos);
                  TestDriver::Click(huecos->BBObstaculos);
                }
              }
            }
          }
          TestDriver::ClickTab(f.PageControl1, f.TSTituloAutor);
        },
        [&] { TestDriver::ClickTab(form->PageControl1, form->TSGlobales); });
  }

  // "Equipos": every node picked, its edits entered and left, and (unless `modificar` is false)
  // its "Modificar" pressed.
  void RecorreEquipos(TForm1* form, bool modificar = true) {
    En<TTEquipos>(
        "Equipos",
        [&](TTEquipos& f) {
          for (int i = 0; i < f.LVSistemas->Items().Count(); ++i) {
            SCOPED_TRACE(i);
            TestDriver::ClickNode(f.LVSistemas, f.LVSistemas->Items()[i]);
            PasaPorLasEdits(&f);
            if (!modificar) continue;
            for (TBitBtn* boton : {f.BBModificaServicio, f.BBModificarEquipo})
              if (boton->Visible()) TestDriver::Click(boton);
          }
          TestDriver::ClickTab(f.PageControl1, f.TSTituloAutor);
        },
        [&] { TestDriver::ClickTab(form->PageControl1, form->TSEquipos); });
  }

  // The row of a file dialog's list (or any view) whose first column reads `nombre`; invalid when none.
  static QModelIndex Fila(const QAbstractItemView& vista, const std::string& nombre) {
    const QAbstractItemModel* m = vista.model();
    for (int r = 0; r < m->rowCount(vista.rootIndex()); ++r)
      if (m->index(r, 0, vista.rootIndex()).data().toString().toStdString() == nombre)
        return m->index(r, 0, vista.rootIndex());
    return {};
  }

  // The lines of two saves that differ, each after the line naming its field.
  static std::string Diferencias(const std::string& antes, const std::string& despues) {
    const std::vector<std::string> a = SplitTextLines(antes), d = SplitTextLines(despues);
    std::string cambios;
    int vistos = 0;
    for (size_t i = 0; i < std::min(a.size(), d.size()) && vistos < 20; ++i) {
      if (a[i] == d[i]) continue;
      cambios += (i > 0 ? a[i - 1] : std::string()) + " " + a[i] + " -> " + d[i] + "\n";
      ++vistos;
    }
    if (a.size() != d.size())
      cambios += std::to_string(a.size()) + " / " + std::to_string(d.size()) + " lines\n";
    return cambios;
  }

  std::vector<std::string> documentos;
  std::string mensajesApertura;  // what the last open of AbreArchivo showed

 private:
  std::function<bool(const std::string&)> abre_;
};
