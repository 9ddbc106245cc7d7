// Every text of the program's pages readable whole at the design size: no label, radio button,
// check box, group title or button text wider than its control, out of the box that holds it or
// under the control beside it, no drop-down list narrower than its longest item, and no number
// wider than its edit. The pages are reached as a user reaches them, with every type of the
// envelope pages in use so that every box shows; each page is saved under $TALVO_CAPTURAS, named
// after its window and page. Every number edit of the building editor is also filled with the
// widest value its quantity allows, as the page shows values. No control shows its own name in
// place of a text.
#include <QAbstractButton>
#include <QLineEdit>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <iostream>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "RecorridoPrueba.h"
#include "core/editor/Envolvente.h"
#include "core/funbas/FunBas.h"
#include "core/model/Edificio.h"
#include "core/model/GestorEdifActivo.h"
#include "gui/forms/editor/UEdificio.h"
#include "gui/forms/editor/UEdificioEnvolvente.h"
#include "gui/forms/editor/UEdificioGlobal.h"
#include "gui/forms/editor/UEdificioHuecos.h"
#include "gui/forms/editor/UEdificioLocalidad.h"
#include "gui/forms/he1/UHE1.h"
#include "gui/forms/library/UCrearMuro.h"
#include "gui/forms/library/UMuros.h"
#include "gui/forms/results/UResultadosT.h"
#include "gui/forms/systems/UEquipos.h"
#include "gui/forms/tertiary/USistemas.h"
#include "gui/platform/chart/Chart.h"
#include "gui/platform/chart/ChartFrame.h"
#include "core/platform/text/SysUtils.h"
#include "gui/platform/ui/NombresALaVista.h"
#include "gui/platform/ui/TextosCortados.h"

namespace {

// How a page shows the value of a number edit: fixed with `Decimales` decimals in five significant
// digits (larger values in the general form), the general form in five digits, or a whole number.
enum class Forma { Fijo, General, Entero };

// What a number edit holds: the value checker's quantity, whose limits bound what the user types,
// and the page's form. `Tope`, when set, bounds a quantity whose checker allows up to 1000000000
// (no limit in practice) by what the field can hold: a count of dwellings or rooms of five digits,
// a kitchen of three. `Menor`: the smallest size of value weighed; a value in the general form
// smaller than it (a permeability of 0,00012346) is no value the field holds.
struct Cabida {
  std::string Clave;
  Forma Como = Forma::Fijo;
  int Decimales = 2;
  double Tope = 0;
  double Menor = 0.001;
};

std::string Muestra(double valor, const Cabida& c) {
  switch (c.Como) {
    case Forma::Fijo:
      return FloatToStrF(valor, ffFixed, 5, c.Decimales);
    case Forma::General:
      return FloatToStrF(valor, ffGeneral, 5, 0);
    case Forma::Entero:
      return std::to_string(std::llround(valor));
  }
  return {};
}

// The widest text, in `fm`, of the values the quantity allows as the page shows them: its limits,
// and numbers of every size between them whose digits and rounding give the longest texts.
QString MasAncho(const Cabida& c, const QFontMetrics& fm) {
  float minimo = 0, maximo = 0;
  std::string defecto, tipo, mensaje, unidad;
  TFunBas::GetValueLimits(c.Clave, minimo, maximo, defecto, tipo, mensaje, unidad);
  EXPECT_FALSE(tipo.empty()) << "no quantity " << c.Clave;
  const double alto = c.Tope > 0 ? std::min<double>(maximo, c.Tope) : maximo;
  std::vector<double> valores = {minimo, alto};
  for (int potencia = -6; potencia <= 10; ++potencia)
    for (double cifras : {1.0, 1.2345678, 4.4444444, 8.8888888, 9.99949, 9.9999999})
      for (double signo : {1.0, -1.0}) {
        const double v = signo * cifras * std::pow(10.0, potencia);
        if (std::fabs(v) < c.Menor) continue;
        if (v >= minimo && v <= alto) valores.push_back(v);
      }
  QString mas;
  for (double v : valores) {
    const QString texto = QString::fromStdString(Muestra(v, c));
    if (fm.horizontalAdvance(texto) > fm.horizontalAdvance(mas)) mas = texto;
  }
  return mas;
}

// What each number edit of the building editor holds, by the edit's name; an empty quantity for
// the edits that hold names and codes.
std::optional<Cabida> CabidaDeEdit(const std::string& nombre) {
  static const std::map<std::string, Cabida> porNombre = [] {
    std::map<std::string, Cabida> m = {
        // "Global"
        {"EVAcond", {"Volumen", Forma::Fijo, 1}},
        {"ESAcond", {"Area", Forma::Fijo, 1}},
        {"Enrenov", {"Renov"}},
        {"EAnchuraPilar", {"AnchuraPilar"}},
        {"EForjado", {"Forjado"}},
        // "Localidad"
        {"Easnm", {"Cota", Forma::Entero}},
        {"Elatitud", {"Latitud", Forma::General, 0, 0, 1}},
        // "Huecos": a group's glass, frame and the U and solar factor worked out from them
        {"EUCRISTAL", {"CoefUH"}},
        {"EUMARCO", {"CoefUH"}},
        {"EUHueco", {"CoefUH"}},
        {"EFSCRISTAL", {"FSCristal"}},
        {"EFSHueco", {"Var"}},
        {"EFMARCO", {"FMarco"}},
        {"EPermeabilidad", {"Permeabilidad", Forma::General, 0, 0, 1}},
        {"EUCajaPersiana", {"CoefUCaja"}},
        {"EVinfCajaPersiana", {"CoefVinfCaja"}},
        {"EUAlturaPersiana", {"LongPer"}},
        {"ESVent", {"Long"}},
        {"ENVent", {"NVentanas", Forma::Entero}},
        // Names and codes.
        {"ENombreGrupo", {}},
        {"EGrupoSeleccionado", {}},
        {"ELocalidad", {}},
        {"EZT", {}},
        {"EZR", {}},
        {"EOrientacion", {}},
        {"EditComodin", {}},
    };
    for (const char* n : {"EOB", "EOD", "EAlto", "EAncho", "ERetranqueo"}) m[n] = {"Long"};
    for (const char* n : {"EVARFSV", "EVARFSI", "EVARUV", "EVARUI"}) m[n] = {"Var"};
    for (const char* o : {"O", "SO", "S", "SE", "E"}) {
      m[std::string("Eh") + o] = {"Long"};
      m[std::string("Ed") + o] = {"Long"};
    }
    for (const char* o : {"N", "O", "SO", "S", "SE", "E"}) {
      m[std::string("ELP") + o] = {"Long"};
      m[std::string("EEnth") + o] = {"Long", Forma::Fijo, 1};
      m[std::string("EEntd") + o] = {"Long", Forma::Fijo, 1};
    }
    const struct {
      const char* Nombre;
      Cabida Que;
    } tipologia[] = {{"ENViviendas", {"NViviendas", Forma::Entero, 0, 99999}},
                     {"EditDD", {"DormitoriosDobles", Forma::Entero, 0, 99999}},
                     {"EditDS", {"DormitoriosSimples", Forma::Entero, 0, 99999}},
                     {"EditEC", {"EstarComedor", Forma::Entero, 0, 99999}},
                     {"EditCB", {"CuartoBano", Forma::Entero, 0, 99999}},
                     {"EditCo", {"Cocina", Forma::Fijo, 1, 999}}};
    for (const auto& t : tipologia)
      for (const char* letra : {"", "B", "C", "D", "E", "F"}) m[std::string(t.Nombre) + letra] = t.Que;
    for (const char* n : {"EFIF", "EFIES", "EFIC", "EFISE", "EFIV", "EFIP", "EFIT"}) {
      m[n] = {"Puente", Forma::General};
      m[std::string("fi") + n] = {"Puente", Forma::General};
    }
    for (PaginaEnvolvente p : {PaginaEnvolvente::Muros, PaginaEnvolvente::Cubiertas, PaginaEnvolvente::Suelos})
      for (const FilaArea& a : FilasArea(p)) {
        m[a.Edit] = {a.Clave, Forma::Fijo, 1};
        if (a.EditParte != nullptr) m[a.EditParte] = {"Area", Forma::Fijo, 1};
      }
    for (const FilaCerramiento& f : FilasCerramiento()) {
      m[f.EditU] = {"CoefU"};
      m[f.EditNombre] = {};
    }
    for (const SueloTerrenoConstruccion& s : SuelosTerrenoConstruccion()) {
      m[s.Profundidad] = {"Long", Forma::Fijo, 1};
      m[s.D] = {"Long", Forma::Fijo, 1};
      m[s.Ra] = {"Resist"};
    }
    for (const MuroTerrenoConstruccion& t : MurosTerrenoConstruccion()) m[t.Profundidad] = {"Long", Forma::Fijo, 1};
    for (const char* o : {"N", "O", "SO", "S", "SE", "E", "H"})
      m[std::string("ENHUECO") + o] = {"NVentanas", Forma::Entero};
    return m;
  }();
  const auto i = porNombre.find(nombre);
  if (i == porNombre.end()) return std::nullopt;
  return i->second;
}

// The widest value of an editor's edit (see EditsCortadas): empty for an edit of names.
std::optional<QString> MasAnchoDeEdit(const QLineEdit* e) {
  const TControl* c = TControl::FromWidget(e);
  if (c == nullptr) return std::nullopt;
  const std::optional<Cabida> cabida = CabidaDeEdit(c->Name());
  if (!cabida.has_value()) return std::nullopt;
  if (cabida->Clave.empty()) return QString();
  return MasAncho(*cabida, QFontMetrics(e->font()));
}

class TextosCortadosTest : public RecorridoPrueba {
 protected:
  TForm1* Abre(const std::string& fixture, bool terciario = false) {
    TForm1* form = AbreProyectoDePrueba(fixture, terciario);
    // Every type of every envelope family in use, so that every box of those pages shows.
    Edificio* e = form->GestorEdif->m_activo;
    Construccion c = e->GetConstruccion();
    for (FamiliaTipos f : {FamiliaTipos::MurosExt, FamiliaTipos::MurosOtros, FamiliaTipos::CubiertasHz,
                           FamiliaTipos::CubiertasIncl, FamiliaTipos::CubiertasOtras,
                           FamiliaTipos::SuelosTerreno, FamiliaTipos::SuelosOtros})
      PonCuentaTipos(c, f, NumeroTiposMaximo(f) - 1);
    e->SetConstruccion(c);
    return form;
  }

  // Checks what the window shows now and saves its picture as `nombre`.
  void Revisa(TForm& ventana, const std::string& nombre, bool captura = true) {
    if (captura) Captura(&ventana, nombre);
    for (const std::string& corte : TextosCortados(ventana.Widget()))
      ADD_FAILURE() << nombre << ": " << corte;
    for (const std::string& propio : NombresALaVista(ventana.Widget()))
      ADD_FAILURE() << nombre << ": shows its own name: " << propio;
  }

  // Each number edit of the window filled with its widest value, and the names its edits cut,
  // kept to be told at the end.
  void RevisaEdits(TForm& ventana, const std::string& nombre) {
    for (const std::string& corte : EditsCortadas(ventana.Widget(), MasAnchoDeEdit))
      ADD_FAILURE() << nombre << " at its widest values: " << corte;
    for (const std::string& corte : NombresCortados(ventana.Widget())) nombresCortados.insert(corte);
  }

  void RevisaTodo(TForm& ventana, const std::string& nombre, bool captura = true) {
    Revisa(ventana, nombre, captura);
    RevisaEdits(ventana, nombre);
  }

  // A panel laid over the page (the page's texts lie under it by design): its edits' numbers, as
  // shown and at their widest.
  void RevisaPanel(TForm& ventana, TControl* panel, const std::string& nombre, bool captura = true) {
    if (captura) Captura(&ventana, nombre);
    for (const std::string& corte : NumerosCortados(panel->Widget())) ADD_FAILURE() << nombre << ": " << corte;
    for (const std::string& corte : EditsCortadas(panel->Widget(), MasAnchoDeEdit))
      ADD_FAILURE() << nombre << " at its widest values: " << corte;
    for (const std::string& corte : NombresCortados(panel->Widget())) nombresCortados.insert(corte);
  }

  void RevisaElEditor(TForm1* form, const std::string& prefijo) {
    En<TDefEdificio>(
        "editor",
        [&](TDefEdificio& f) {
          for (TTabSheet* hoja :
               {f.TSGlobales, f.TSLocalidad, f.TSMuros, f.TSCubiertas, f.TSSuelos, f.TSHuecos}) {
            if (!hoja->TabVisible()) continue;
            TestDriver::ClickTab(f.PageControl1, hoja);
            RevisaTodo(f, prefijo + "-" + hoja->Name());
          }
          // The thermal bridges from the building's construction: their three groups of choices.
          TestDriver::ClickTab(f.PageControl1, f.TSGlobales);
          TPaginaGlobal& global = *f.Global();
          TestDriver::Click(global.RBPuentesTipicos);
          RevisaTodo(f, prefijo + "-TSGlobales-PuentesTipicos");
          // The panel of the bridges' coefficients.
          TestDriver::Click(global.BBPuentes);
          RevisaPanel(f, global.PanelPuentes, prefijo + "-TSGlobales-Coeficientes");
          TestDriver::Click(global.BitBtn40);
          // The longest province's name, in the box and in its list; the surroundings' obstacles.
          TestDriver::ClickTab(f.PageControl1, f.TSLocalidad);
          TPaginaLocalidad& l = *f.Localidad();
          TestDriver::Pick(l.CBProvincia, l.CBProvincia->Items().IndexOf("SANTA CRUZ DE TENERIFE"));
          Revisa(f, prefijo + "-TSLocalidad-Tenerife");
          TestDriver::ClickItem(dynamic_cast<TRadioGroup*>(f.FindComponent("RGEntorno")), 1);
          RevisaTodo(f, prefijo + "-TSLocalidad-Entorno");
          // Every opening group, and the obstacles' panel of each of its rows.
          TestDriver::ClickTab(f.PageControl1, f.TSHuecos);
          if (auto* huecos = dynamic_cast<TPaginaHuecos*>(f.PaginaActiva())) {
            for (int g = 0; g < huecos->LVHuecos->Items().Count(); ++g) {
              TestDriver::ClickRow(huecos->LVHuecos, g);
              RevisaTodo(f, prefijo + "-TSHuecos-" + std::to_string(g), g == 0);
              for (TBitBtn* fila : huecos->BBFila) {
                if (!fila->Widget()->isVisible()) continue;
                TestDriver::Click(fila);
                if (!huecos->GBObstaculos->Visible()) continue;
                RevisaPanel(f, huecos->GBObstaculos, prefijo + "-TSHuecos-Obstaculos-" + fila->Name(), g == 0);
                TestDriver::Click(huecos->BBObstaculos);
              }
            }
          }
          TestDriver::ClickTab(f.PageControl1, f.TSTituloAutor);
        },
        [&] { TestDriver::ClickTab(form->PageControl1, form->TSGlobales); });
  }

  // The names the edits cut, told once at the end of a test: they are read whole by scrolling.
  void CuentaNombresCortados() {
    for (const std::string& n : nombresCortados) std::cout << "name wider than its edit: " << n << "\n";
    nombresCortados.clear();
  }

  std::set<std::string> nombresCortados;
};

// The labels of a chart's axes that the user cannot read whole, as last drawn: a label out of the
// chart, drawn into less room than its text needs, or under a control the chart carries.
std::vector<std::string> EtiquetasCortadas(const TChart* grafica) {
  std::vector<std::string> cortes;
  const QRect toda(0, 0, grafica->Width(), grafica->Height());
  for (const TChartAxisLabel& l : grafica->AxisLabels()) {
    const std::string nombre = grafica->Name() + " \"" + l.Text + "\"";
    const TFont& fuente = l.Axis == &grafica->LeftAxis() ? grafica->LeftAxis().LabelsFont()
                                                         : grafica->BottomAxis().LabelsFont();
    const int ancho =
        QFontMetrics(chartdraw::QtFont(fuente)).horizontalAdvance(QString::fromStdString(l.Text));
    if (!toda.contains(l.Place)) cortes.push_back(nombre + ": runs out of the chart");
    if (l.Place.width() < ancho)
      cortes.push_back(nombre + ": needs " + std::to_string(ancho) + " px, has " +
                       std::to_string(l.Place.width()));
    for (const QObject* o : grafica->Widget()->children()) {
      const auto* control = qobject_cast<const QWidget*>(o);
      if (control != nullptr && control->isVisible() && control->geometry().intersects(l.Place))
        cortes.push_back(nombre + ": under " + textos_cortados::Nombre(control, ""));
    }
  }
  return cortes;
}

// A dwelling block, a tertiary building, and a large block: six dwelling typologies of many
// dwellings, a volume of hundreds of thousands of m3, pillars given on façades of over a hundred
// metres.
TEST_F(TextosCortadosTest, TheBuildingEditorsPagesShowEveryTextWhole) {
  ScopedDecimalSeparator coma(',');
  RevisaElEditor(Abre("completo_residencial.txt"), "DefEdificio-Residencial");
  Application->DestroyForms();
  FunBas = nullptr;
  RevisaElEditor(Abre("completo_terciario.txt", true), "DefEdificio-Terciario");
  Application->DestroyForms();
  FunBas = nullptr;
  TForm1* form = Abre("completo_residencial.txt");
  Edificio* e = form->GestorEdif->m_activo;
  Construccion c = e->GetConstruccion();
  c.ModoPuentes = 0;
  c.PuentesPilares = 0;
  c.ExistenPilares = 0;
  c.ModoLongitudPilares = "Facilitados";
  const float pilares[6] = {133.65f, 1234.5f, 33.6f, 12.4f, 14.8f, 999.99f};
  std::copy(std::begin(pilares), std::end(pilares), std::begin(c.LongitudPilares));
  e->SetConstruccion(c);
  Ventilacion v = e->GetVentilacion();
  v.UltimaTipologia = 5;
  for (int t = 1; t <= 6; ++t) {
    TipologiaVivienda& tipo = v.Tipologia(t);
    tipo.NumViviendas = 1200 + t;
    tipo.NumDormitoriosDobles = 12;
    tipo.NumDormitoriosSimples = 10;
    tipo.NumSalasEstar = 2;
    tipo.NumBanos = 3;
    tipo.SuperficieCocinas = 123.45f;
  }
  e->SetVentilacion(v);
  e->GetRecinto(0)->Volumen = 98765.4f;
  e->GetRecinto(0)->Superficie = 34567.8f;
  RevisaElEditor(form, "DefEdificio-BloqueGrande");
  CuentaNombresCortados();
}

// A pillar length of three figures typed on a façade of over a hundred metres: the edit shows it
// whole when typed and when the page shows it again, never as the 33,65 of its last figures.
TEST_F(TextosCortadosTest, APillarLengthOfThreeFiguresShowsWhole) {
  ScopedDecimalSeparator coma(',');
  TForm1* form = Abre("completo_residencial.txt");
  En<TDefEdificio>(
      "editor",
      [&](TDefEdificio& f) {
        TestDriver::ClickTab(f.PageControl1, f.TSGlobales);
        TPaginaGlobal& g = *f.Global();
        ASSERT_TRUE(g.RBFacilitados->Checked());
        for (TEdit* e : g.ELP) {
          Escribe(e, "133,65", g.EAnchuraPilar);
          EXPECT_EQ(e->Text(), "133,65") << e->Name();
          const auto* edit = static_cast<const QLineEdit*>(e->Widget());
          EXPECT_EQ(textos_cortados::EditCorta(edit, edit->text()), "");
        }
        EXPECT_EQ(Mensajes(), "");
        TestDriver::ClickTab(f.PageControl1, f.TSLocalidad);
        TestDriver::ClickTab(f.PageControl1, f.TSGlobales);
        for (TEdit* e : g.ELP) {
          EXPECT_EQ(e->Text(), "133,65") << e->Name();
          const auto* edit = static_cast<const QLineEdit*>(e->Widget());
          EXPECT_EQ(textos_cortados::EditCorta(edit, edit->text()), "");
        }
        EXPECT_FLOAT_EQ(f.Activo()->GetConstruccion().LongitudPilares[0], 133.65f);
        Revisa(f, "DefEdificio-Pilares-133,65");
        TestDriver::ClickTab(f.PageControl1, f.TSTituloAutor);
      },
      [&] { TestDriver::ClickTab(form->PageControl1, form->TSGlobales); });
}

// With an improved building, so that the Base/Mejorado switch shows in the windows' toolbars.
TEST_F(TextosCortadosTest, TheSystemsPagesShowEveryTextWhole) {
  ScopedDecimalSeparator coma(',');
  TForm1* form = Abre("completo_residencial.txt");
  form->DuplicateEdificio();
  En<TTEquipos>(
      "Equipos",
      [&](TTEquipos& f) {
        // The building's node: the page of a new service, whose kind is chosen.
        TestDriver::ClickNode(f.LVSistemas, f.LVSistemas->Items()[0]);
        for (int item = 0; item < f.RGTipoServicio->Items().Count(); ++item) {
          TestDriver::ClickItem(f.RGTipoServicio, item);
          const std::string nombre = "TEquipos-Servicio" + std::to_string(item);
          Revisa(f, nombre);
          // Each kind of equipment of the panel, with the groups it shows.
          TControl* panel = f.Control<TControl>(TipoDeItem(item)->Panel);
          ASSERT_NE(panel, nullptr);
          for (QAbstractButton* b : panel->Widget()->findChildren<QAbstractButton*>()) {
            if (!b->isVisible() || !b->isEnabled() || !b->isCheckable()) continue;
            b->click();
            Revisa(f, nombre + " " + b->text().toStdString(), false);
          }
        }
        TestDriver::ClickTab(f.PageControl1, f.TSTituloAutor);
      },
      [&] { TestDriver::ClickTab(form->PageControl1, form->TSEquipos); });
  Application->DestroyForms();
  FunBas = nullptr;
  form = Abre("completo_terciario.txt", true);
  form->DuplicateEdificio();
  ASSERT_TRUE(form->TabSistemas->TabVisible());
  En<TSistemas>(
      "Sistemas",
      [&](TSistemas& s) {
        for (int i = 0; i < s.PCSistemas->PageCount(); ++i) {
          TTabSheet* hoja = s.PCSistemas->Pages(i);
          if (!hoja->TabVisible()) continue;
          TestDriver::ClickTab(s.PCSistemas, hoja);
          Revisa(s, "Sistemas-" + std::to_string(i));
        }
        TestDriver::ClickTab(s.PageControl1, s.TSTituloAutor);
      },
      [&] { TestDriver::ClickTab(form->PageControl1, form->TabSistemas); });
}

TEST_F(TextosCortadosTest, TheConstructionLibraryWindowsShowEveryTextWhole) {
  ScopedDecimalSeparator coma(',');
  TForm1* form = Abre("completo_residencial.txt");
  En<TDefEdificio>(
      "editor",
      [&](TDefEdificio& f) {
        TestDriver::ClickTab(f.PageControl1, f.TSMuros);
        auto* muros = dynamic_cast<TPaginaEnvolvente*>(f.PaginaActiva());
        ASSERT_NE(muros, nullptr);
        driver.AnswerModal<TFMuros>(
            [&](TFMuros& m) {
              Revisa(m, "FMuros-Todos");
              TestDriver::Pick(m.CBSubtipo, 1);
              Revisa(m, "FMuros-Subtipo");
              driver.AnswerModal<TFCrearMuro>([&](TFCrearMuro& b) { Revisa(b, "FCrearMuro-MuroExt"); },
                                              mrCancel);
              TestDriver::Click(m.BitBtnAnadirNuevoCerra);
            },
            mrCancel);
        TestDriver::Click(muros->Boton("SBMuroExt1"));
        TestDriver::ClickTab(f.PageControl1, f.TSTituloAutor);
      },
      [&] { TestDriver::ClickTab(form->PageControl1, form->TSGlobales); });
}

// The HE1 window in the work mode with both methods, every page of both; and the "Análisis" page
// of the results window with every tab of the improvement study, after the whole study.
TEST_F(TextosCortadosTest, TheHE1AndStudyWindowsShowEveryTextWhole) {
  ScopedDecimalSeparator coma(',');
  TForm1* form = AbreProyectoDePrueba("completo_residencial.txt");
  form->RGHE1->SetItemIndex(3);  // "Con HE1 Fichas+Lider": both HE1 methods
  form->ApplyFormaTrabajo();
  ASSERT_TRUE(form->TSHE1->TabVisible());
  En<THE1>(
      "HE1",
      [&](THE1& f) {
        const struct {
          TTabSheet* metodo;
          TPageControl* paginas;
        } metodos[] = {{f.TSimplificado, f.PageControl6}, {f.TGeneral, f.PageControl5}};
        for (const auto& m : metodos) {
          TestDriver::ClickTab(f.PageControl4, m.metodo);
          for (int i = 0; i < m.paginas->PageCount(); ++i) {
            TTabSheet* hoja = m.paginas->Pages(i);
            if (!hoja->TabVisible()) continue;
            TestDriver::ClickTab(m.paginas, hoja);
            Revisa(f, "HE1-" + m.metodo->Name() + "-" + hoja->Name());
          }
        }
        // The tables' field names cut at ten letters head their columns as whole words.
        for (TDBGrid* maximos : {f.DBGrid14, f.DBGrid4})
          EXPECT_EQ(maximos->Titles(),
                    (std::vector<std::string>{"CERRAMIENTO", "UPROYECTO", "UMAX", "CUMPLIMIENTO"}));
        TestDriver::ClickTab(f.PageControl1, f.TSTituloAutor);
      },
      [&] { TestDriver::ClickTab(form->PageControl1, form->TSHE1); });
  En<TResultadosT>(
      "Análisis",
      [&](TResultadosT& r) {
        TestDriver::Click(r.BBAnalisisTotal);
        for (TTabSheet* hoja :
             {r.TabSheet18, r.TabSheet19, r.TabSheet20, r.TabSheet6, r.TabSheet7, r.TabSheet8}) {
          TestDriver::ClickTab(r.PageControl2, hoja);
          Revisa(r, "ResultadosT-Analisis-" + hoja->Name());
        }
        TestDriver::ClickTab(r.PageControl1, r.TSTituloAutor);
      },
      [&] { TestDriver::ClickTab(form->PageControl1, form->TSAnalisis); });
}

// A dwelling's monthly results run into thousands of kWh: every label of the monthly charts' axes
// and of the hourly chart's is whole, inside its chart and clear of the chart's copy and print
// buttons (over the top of the left axis until the axis made room for them).
TEST_F(TextosCortadosTest, TheResultsChartsShowTheirAxisLabelsWhole) {
  ScopedDecimalSeparator coma(',');
  TForm1* form = AbreProyectoDePrueba("completo_residencial.txt");
  bool miles = false;
  const auto revisaGrafica = [&](TResultadosT& r, TChart* grafica, const std::string& nombre) {
    ASSERT_TRUE(grafica->Widget()->isVisible()) << nombre;
    grafica->Image();
    // The detail panel lies over the rating panel by design: the chart's texts are what is checked.
    Captura(&r, nombre);
    ASSERT_FALSE(grafica->AxisLabels().empty()) << nombre;
    for (const TChartAxisLabel& l : grafica->AxisLabels())
      if (l.Axis == &grafica->LeftAxis() && l.Text.find('.') != std::string::npos) miles = true;
    for (const std::string& corte : EtiquetasCortadas(grafica)) ADD_FAILURE() << nombre << ": " << corte;
  };
  En<TResultadosT>(
      "Resultados",
      [&](TResultadosT& r) {
        TestDriver::Click(r.BBVerdetalle);
        const struct {
          TChart* grafica;
          const char* nombre;
        } mensuales[] = {{r.Chart6, "Resultados-Demanda"},
                         {r.Chart5, "Resultados-EnergiaFinal"},
                         {r.Chart10, "Resultados-EnergiaPrimaria"},
                         {r.Chart7, "Resultados-Emisiones"}};
        for (int i = 0; i < r.PageControl3->PageCount(); ++i) {
          TestDriver::ClickTab(r.PageControl3, r.PageControl3->Pages(i));
          revisaGrafica(r, mensuales[i].grafica, mensuales[i].nombre);
        }
        TestDriver::ClickTab(r.PageControl1, r.TSTemp);
        TestDriver::ClickItem(r.RGTipoGraficaTemp, 0);
        revisaGrafica(r, r.Chart8, "Resultados-Temp2D");
        TestDriver::ClickTab(r.PageControl1, r.TSTituloAutor);
      },
      [&] { TestDriver::ClickTab(form->PageControl1, form->TSResultados); });
  EXPECT_TRUE(miles) << "no monthly figure in thousands: the walk does not test the widest labels";
}

}  // namespace
