// What the user types is what the project holds: a value changes only when the user changes it.
//
// The projects are given values with more decimals than the pages show (an area of 111,25 m2 on
// a page of one decimal, a boiler's 95,6 % on a field of none). A user who clicks into and out of
// every field of every page and form, presses "Modificar" on every service and record of
// "Equipos" without typing, and then saves, saves the same bytes as before. A value typed with
// more decimals than its field shows is stored as typed, whichever field the focus goes to next.
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "RecorridoPrueba.h"
#include "core/editor/Envolvente.h"
#include "core/model/Edificio.h"
#include "core/model/GestorEdifActivo.h"
#include "core/model/Huecos.h"
#include "core/model/Recinto.h"
#include "core/model/SistemaResidencial.h"
#include "core/model/composicion.h"
#include "core/platform/text/Files.h"
#include "core/project/EscritorProyecto.h"
#include "gui/forms/editor/UEdificio.h"
#include "gui/forms/editor/UEdificioGlobal.h"
#include "gui/forms/editor/UEdificioHuecos.h"
#include "gui/forms/systems/UEquipos.h"

namespace {

class ValoresTecleadosTest : public RecorridoPrueba {
 protected:
  static std::string Guardado() { return EscribeProyecto(*Form1->GestorEdif->m_activo, TDate{2026, 12, 12}); }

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
    for (TEdit* e : edits) TestDriver::Focus(e);
  }

  // Values with more decimals than the pages show, on every kind of field the pages store. Each
  // keeps the project valid: a part stays within its total, a depth on its side of 0,5 m.
  static float Raro(float v, float fraccion) { return v > 0 ? std::floor(v) + fraccion : v; }
  static void DaValoresConDecimales(Edificio& e) {
    for (int z = 0; z < e.GetNumRecintos(); ++z) {
      Recinto* r = e.GetRecinto(z);
      for (PaginaEnvolvente p :
           {PaginaEnvolvente::Muros, PaginaEnvolvente::Cubiertas, PaginaEnvolvente::Suelos})
        for (const FilaArea& a : FilasArea(p)) {
          r->*a.Campo = Raro(r->*a.Campo, 0.25f);
          if (a.CampoParte != nullptr) r->*a.CampoParte = Raro(r->*a.CampoParte, 0.25f);
        }
    }
    Recinto* primero = e.GetRecinto(0);
    primero->Volumen = Raro(primero->Volumen, 0.35f);
    primero->Superficie = Raro(primero->Superficie, 0.25f);
    Construccion c = e.GetConstruccion();
    for (const MuroTerrenoConstruccion& m : MurosTerrenoConstruccion()) c.*m.Campo = Raro(c.*m.Campo, 0.35f);
    for (const SueloTerrenoConstruccion& s : SuelosTerrenoConstruccion()) {
      if (c.*s.CampoProfundidad > 0.5f) c.*s.CampoProfundidad = Raro(c.*s.CampoProfundidad, 0.35f);
      c.*s.CampoD = 0.72f;
      c.*s.CampoRa = 1.234f;
    }
    c.EspesorForjado = 0.255f;
    c.AnchuraPilar = 0.305f;
    for (float& l : c.LongitudPilares) l = Raro(l, 0.125f);
    e.SetConstruccion(c);
    Ventilacion v = e.GetVentilacion();
    v.RenovacionesHora = 0.637f;
    v.Tipologia1.SuperficieCocinas = 7.25f;
    e.SetVentilacion(v);
    ObstaculosRemotos o = e.GetObstaculosRemotos();
    o.SombraSh = 6.12f;
    o.SombraSd = 10.37f;
    o.SombraEh = 3.06f;
    e.SetObstaculosRemotos(o);
    Localizacion l = e.GetLocalizacion();
    l.Latitud += 0.00123f;
    e.SetLocalizacion(l);
    for (int i = 0; i < e.GetNumHuecos(); ++i) {
      Huecos* g = e.GetHuecos(i);
      g->Alto = Raro(g->Alto, 0.125f);
      g->Ancho = Raro(g->Ancho, 0.375f);
      g->Retranqueo = 0.125f;
      g->MultFSVerano = 0.855f;
      g->MultUInvierno = 0.925f;
      g->FraccionMarco = 12.345f;
      g->FSCristal = 0.755f;
      g->Permeabilidad = 27.5f;
      g->AlturaCaja = 0.255f;
    }
    DatosGenerales d = e.GetDatosGenerales();
    d.AporteSolar = 63.5f;
    e.SetDatosGenerales(d);
    for (int i = 0; i < e.GetNumSistemasResidenciales(); ++i) {
      SistemaResidencial* s = e.GetSistemaResidencial(i);
      s->SetSupACS(Raro(s->GetSupACS(), 0.125f));
      s->SetSupCalefaccion(Raro(s->GetSupCalefaccion(), 0.125f));
      s->SetSupRefrigeracion(Raro(s->GetSupRefrigeracion(), 0.125f));
      for (int j = 0; j < s->GetNumInstalaciones(); ++j) {
        Instalaciones* r = s->GetInstalaciones(j);
        r->PotCalorNACS = Raro(r->PotCalorNACS, 0.437f);
        r->RendNACS = Raro(r->RendNACS, 0.6f);
        r->RendNMixto = Raro(r->RendNMixto, 0.5f);
        r->PotCalorNMixto = Raro(r->PotCalorNMixto, 0.437f);
        r->RendNRadiad = Raro(r->RendNRadiad, 0.4f);
        r->RendCalefaccion = 0.925f;
        r->RendRefrigeracion = 2.755f;
        r->VolAcumulador = Raro(r->VolAcumulador, 0.5f);
        r->UAAcumulador = 1.125f;
        r->TempConsignaAlta = 70.5f;
        r->PotTotalFrio = Raro(r->PotTotalFrio, 0.125f);
        r->PotCalorJoule = Raro(r->PotCalorJoule, 0.125f);
      }
    }
  }

  // Every page of the building editor, every edit entered and left: the surroundings' obstacles,
  // the bridge coefficients' panel, every opening group and its obstacle panels too.
  void VisitaElEditor(TForm1* form) {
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

  // "Equipos": every node picked, its edits entered and left, and its "Modificar" pressed.
  void VisitaEquipos(TForm1* form) {
    En<TTEquipos>(
        "Equipos",
        [&](TTEquipos& f) {
          for (int i = 0; i < f.LVSistemas->Items().Count(); ++i) {
            SCOPED_TRACE(i);
            TestDriver::ClickNode(f.LVSistemas, f.LVSistemas->Items()[i]);
            PasaPorLasEdits(&f);
            for (TBitBtn* modificar : {f.BBModificaServicio, f.BBModificarEquipo})
              if (modificar->Visible()) TestDriver::Click(modificar);
          }
          TestDriver::ClickTab(f.PageControl1, f.TSTituloAutor);
        },
        [&] { TestDriver::ClickTab(form->PageControl1, form->TSEquipos); });
  }

  // The lines that differ, each after the line naming its field.
  static std::string Diferencias(const std::string& antes, const std::string& despues) {
    const std::vector<std::string> a = SplitTextLines(antes), d = SplitTextLines(despues);
    std::string cambios;
    int vistos = 0;
    for (size_t i = 0; i < std::min(a.size(), d.size()) && vistos < 12; ++i) {
      if (a[i] == d[i]) continue;
      cambios += (i > 0 ? a[i - 1] : std::string()) + " " + a[i] + " -> " + d[i] + "\n";
      ++vistos;
    }
    return cambios;
  }
};

TEST_F(ValoresTecleadosTest, ClickingThroughEveryFieldWithoutTypingKeepsEveryDecimal) {
  ScopedDecimalSeparator coma(',');
  for (const char* fixture :
       {"residencial.txt", "instalaciones.txt", "muros.txt", "cubiertas.txt", "suelos.txt", "huecos.txt"}) {
    SCOPED_TRACE(fixture);
    TForm1* form = AbreProyectoDePrueba(fixture);
    ASSERT_NE(Activo(), nullptr);
    DaValoresConDecimales(*Activo());
    const std::string antes = Guardado();
    // The title page's fields too, tab by tab of its small tab rows.
    TestDriver::ClickTab(form->PageControl1, form->TSTituloAutor);
    for (int i = 0; i < form->PageControlTitulo->PageCount(); ++i) {
      TestDriver::ClickTab(form->PageControlTitulo, form->PageControlTitulo->Pages(i));
      PasaPorLasEdits(form->PageControlTitulo->Pages(i));
    }
    VisitaElEditor(form);
    if (form->TSEquipos->TabVisible()) VisitaEquipos(form);
    EXPECT_EQ(Mensajes(), "");
    const std::string despues = Guardado();
    EXPECT_TRUE(despues == antes) << "a visit changed what a save writes:\n" << Diferencias(antes, despues);
    Application->DestroyForms();
    FunBas = nullptr;
  }
}

// A value typed with more decimals than its field shows, each then left by clicking through every
// other field of its page: the project holds it as typed, and so does the file after a save and a
// reopening through the program's own open.
TEST_F(ValoresTecleadosTest, AValueTypedWithMoreDecimalsThanShownIsStoredAsTyped) {
  ScopedDecimalSeparator coma(',');
  struct Tecleo {
    const char* Hoja;  // the editor's sheet, or "Equipos"
    std::string Edit;
    const char* Texto;
    float Esperado;
    std::function<float(const Edificio&)> Valor;
  };
  const FilaArea& muro = FilasArea(PaginaEnvolvente::Muros)[0];
  const FilaArea& cubierta = FilasArea(PaginaEnvolvente::Cubiertas)[0];
  const auto registro = [](const Edificio& e) { return e.GetSistemaResidencial(0)->GetInstalaciones(0); };
  const std::vector<Tecleo> casos = {
      {"TSGlobales", "ESAcond", "300,75", 300.75f,
       [](const Edificio& e) { return e.GetRecinto(0)->Superficie; }},
      {"TSGlobales", "EVAcond", "801,45", 801.45f,
       [](const Edificio& e) { return e.GetRecinto(0)->Volumen; }},
      {"TSGlobales", "EForjado", "0,255", 0.255f,
       [](const Edificio& e) { return e.GetConstruccion().EspesorForjado; }},
      {"TSGlobales", "Enrenov", "0,637", 0.637f,
       [](const Edificio& e) { return e.GetVentilacion().RenovacionesHora; }},
      {"TSLocalidad", "EEnthS", "6,12", 6.12f,
       [](const Edificio& e) { return e.GetObstaculosRemotos().SombraSh; }},
      {"TSLocalidad", "EEntdE", "10,37", 10.37f,
       [](const Edificio& e) { return e.GetObstaculosRemotos().SombraEd; }},
      {"TSMuros", muro.Edit, "120,75", 120.75f,
       [&muro](const Edificio& e) { return e.GetRecinto(0)->*muro.Campo; }},
      {"TSMuros", FilasCerramiento()[0].EditU, "0,456", 0.456f,
       [](const Edificio& e) { return e.GetComposicion(0)->U; }},
      {"TSCubiertas", cubierta.Edit, "12,06", 12.06f,
       [&cubierta](const Edificio& e) { return e.GetRecinto(0)->*cubierta.Campo; }},
      {"TSHuecos", "EAlto", "1,235", 1.235f, [](const Edificio& e) { return e.GetHuecos(0)->Alto; }},
      {"TSHuecos", "EFMARCO", "12,35", 12.35f,
       [](const Edificio& e) { return e.GetHuecos(0)->FraccionMarco; }},
      {"TSHuecos", "EVARFSV", "0,855", 0.855f,
       [](const Edificio& e) { return e.GetHuecos(0)->MultFSVerano; }},
      {"Equipos", "EditRendNACS", "95,6", 95.6f,
       [registro](const Edificio& e) { return registro(e)->RendNACS; }},
      {"Equipos", "EditQcalorNACS", "28,437", 28.437f,
       [registro](const Edificio& e) { return registro(e)->PotCalorNACS; }},
  };
  TForm1* form = AbreProyectoDePrueba("completo_residencial.txt");
  En<TDefEdificio>(
      "editor",
      [&](TDefEdificio& f) {
        for (const Tecleo& c : casos) {
          if (std::string(c.Hoja) == "Equipos") continue;
          SCOPED_TRACE(c.Edit);
          auto* hoja = dynamic_cast<TTabSheet*>(f.FindComponent(c.Hoja));
          ASSERT_NE(hoja, nullptr);
          TestDriver::ClickTab(f.PageControl1, hoja);
          if (hoja == f.TSLocalidad)
            TestDriver::ClickItem(dynamic_cast<TRadioGroup*>(f.FindComponent("RGEntorno")), 1);
          TestDriver::Type(dynamic_cast<TEdit*>(f.FindComponent(c.Edit)), c.Texto);
          PasaPorLasEdits(hoja);
          if (c.Edit == muro.Edit) Captura(&f, "DefEdificio-Muros-tecleado");
        }
        TestDriver::ClickTab(f.PageControl1, f.TSTituloAutor);
      },
      [&] { TestDriver::ClickTab(form->PageControl1, form->TSGlobales); });
  En<TTEquipos>(
      "Equipos",
      [&](TTEquipos& f) {
        TestDriver::ClickNode(f.LVSistemas, f.LVSistemas->Items()[2]);  // the hot water's first record
        for (const Tecleo& c : casos) {
          if (std::string(c.Hoja) != "Equipos") continue;
          TestDriver::Type(f.Control<TEdit>(c.Edit), c.Texto);
          PasaPorLasEdits(&f);
        }
        TestDriver::Click(f.BBModificarEquipo);
        PasaPorLasEdits(&f);
        TestDriver::ClickTab(f.PageControl1, f.TSTituloAutor);
      },
      [&] { TestDriver::ClickTab(form->PageControl1, form->TSEquipos); });
  EXPECT_EQ(Mensajes(), "");
  for (const Tecleo& c : casos) EXPECT_EQ(c.Valor(*Activo()), c.Esperado) << c.Edit << " typed " << c.Texto;

  const std::filesystem::path guardado = carpeta_ / "tecleado.txt";
  {
    std::ofstream fichero(guardado, std::ios::binary);
    fichero << Guardado();
  }
  driver.AnswerFile(guardado.string());
  TestDriver::Click(form->SBAbrir);
  for (const Tecleo& c : casos)
    EXPECT_EQ(c.Valor(*Activo()), c.Esperado) << c.Edit << " typed " << c.Texto << ", saved and opened";
}

}  // namespace
