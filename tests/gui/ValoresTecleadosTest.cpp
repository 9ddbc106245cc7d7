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
#include <memory>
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
#include "core/platform/text/Cp1252.h"
#include "core/platform/text/Files.h"
#include "core/project/EscritorProyecto.h"
#include "core/project/MarcaGuardado.h"
#include "gui/forms/editor/UEdificio.h"
#include "gui/forms/editor/UEdificioGlobal.h"
#include "gui/forms/editor/UEdificioHuecos.h"
#include "gui/forms/reports/UImpresor.h"
#include "gui/forms/results/UResultadosT.h"
#include "gui/forms/systems/UEquipos.h"

namespace {

class ValoresTecleadosTest : public RecorridoPrueba {
 protected:
  static std::string Guardado() { return EscribeProyecto(*Form1->GestorEdif->m_activo, TDate{2026, 12, 12}); }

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
        // Heaters that give no more heat than they draw: more is refused by the rating.
        r->PotCalorJoule = Raro(r->PotCalorJoule, 0.125f);
        r->WeJoule = Raro(r->WeJoule, 0.125f);
      }
    }
  }
};

TEST_F(ValoresTecleadosTest, ClickingThroughEveryFieldWithoutTypingKeepsEveryDecimal) {
  ScopedDecimalSeparator coma(',');
  for (const char* fixture :
       {"completo_residencial.txt", "gemelo_bloque.txt", "gemelo_vivienda.txt", "reales/bloque_etiquetas.txt",
        "reales/vivienda_tabla_v20.txt"}) {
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
    RecorreElEditor(form);
    if (form->TSEquipos->TabVisible()) RecorreEquipos(form);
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

// A value typed last on a page and saved with the toolbar, which takes no focus from its edit: the
// save holds it as typed. (The U values, buried depths, the final air-change rate, the bridge
// coefficients and a group's name were lost: the page showed the building again before it stored
// them.)
TEST_F(ValoresTecleadosTest, AValueTypedLastIsInTheSaveTheToolbarMakes) {
  ScopedDecimalSeparator coma(',');
  struct Caso {
    const char* Hoja;
    const char* Edit;
    const char* Texto;
    const char* Etiqueta;  // the line of the saved file that holds it, and the value it reads
    const char* Guardado;
    std::function<void(TDefEdificio&)> Antes = {};  // what the user did on the page first
  };
  const auto otra = [](TDefEdificio& f) {
    TComboBox* ciudades = dynamic_cast<TComboBox*>(f.FindComponent("CBCiudad"));
    TestDriver::Pick(ciudades, ciudades->Items().Count() - 1);  // "Otra"
  };
  const Caso casos[] = {
      {"TSGlobales", "Enrenov", "0,77", "*[F] Numero renovaciones/hora.", "0,77"},
      {"TSGlobales", "EFIF", "0,777", "*[F] U/L Puentes forjados.", "0,777"},
      {"TSGlobales", "EVAcond", "777,7", "*[F] Volumen total acondicionado m3.", "777,7"},
      {"TSMuros", "UMURO1", "0,777", "*[F] U Muro ext. W/m2K.", "0,777"},
      {"TSMuros", "ProfundidadMuro1", "7,7", "*[F] Profundidad muro enterrado m.", "7,7"},
      {"TSMuros", "AMURON1", "77,7", "*[F] Muro ext. norte m2.", "77,7"},
      {"TSCubiertas", "UCUBIERTAH1", "0,777", "*[F] U Cubierta horiz. sol W/m2K.", "0,777"},
      {"TSSuelos", "USUELOTE1", "0,777", "*[F] U Suelo terreno W/m2K.", "0,777"},
      {"TSSuelos", "Profundidad1", "7,7", "*[F] Profundidad suelo enterrado m.", "7,7"},
      {"TSHuecos", "ENombreGrupo", "Salón norte", "*[S] Nombre hueco.", "Salón norte"},
      {"TSHuecos", "EAncho", "1,77", "*[F] Ancho m.", "1,77"},
      // The altitude of a place not in the list gives the climate zone (Valencia at 950 m: D2).
      {"TSLocalidad", "Easnm", "950", "*[I] Altura sobre nivel mar.", "950", otra},
      {"TSLocalidad", "Easnm", "950", "*[S] Zona climatica HE1.", "D2", otra},
  };
  int n = 0;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.Edit);
    TForm1* form = AbreProyectoDePrueba("completo_residencial.txt");
    auto* hojaPrincipal = dynamic_cast<TTabSheet*>(form->FindComponent(c.Hoja));
    const std::filesystem::path guardado = carpeta_ / ("tecleado-al-final-" + std::to_string(++n) + ".txt");
    En<TDefEdificio>(
        "editor",
        [&](TDefEdificio& f) {
          TestDriver::ClickTab(f.PageControl1, f.HojaDePagina(PaginaDeHoja(hojaPrincipal)));
          if (std::string(c.Edit) == "EFIF") TestDriver::Click(f.Global()->BBPuentes);
          if (c.Antes) c.Antes(f);
          TestDriver::Type(dynamic_cast<TEdit*>(f.FindComponent(c.Edit)), c.Texto);
          driver.AnswerFile(guardado.string());
          TestDriver::Click(f.SBGuardar);
          TestDriver::ClickTab(f.PageControl1, f.TSTituloAutor);
        },
        [&] { TestDriver::ClickTab(form->PageControl1, hojaPrincipal); });
    EXPECT_EQ(Mensajes(), "");
    const std::string linea = Utf8ToCp1252(std::string(c.Etiqueta) + "\r\n" + c.Guardado + "\r\n");
    EXPECT_NE(Lee(guardado).find(linea), std::string::npos) << c.Etiqueta << " " << c.Guardado;
    Application->DestroyForms();
    FunBas = nullptr;
  }
}

// The page windows' actions that store the page first (the building switch, saving, printing,
// duplicating), each from every page of the editor, from "Equipos" and from the results, without
// anything typed: both buildings keep every value, those outside the pages' typing ranges too (an
// opening's winter multipliers 1,10 and 1,05 above the page's 1), and no page has a message.
TEST_F(ValoresTecleadosTest, ThePageActionsWithoutTypingChangeNoBuilding) {
  ScopedDecimalSeparator coma(',');
  enum class Accion { Cambio, Guardar, Imprimir, Duplicar };
  int guardados = 0, impresos = 0;
  for (Accion accion : {Accion::Cambio, Accion::Guardar, Accion::Imprimir, Accion::Duplicar}) {
    for (const char* pagina : {"TSGlobales", "TSLocalidad", "TSMuros", "TSCubiertas", "TSSuelos", "TSHuecos",
                               "TSEquipos", "TSResultados"}) {
      SCOPED_TRACE(std::string(pagina) + " " + std::to_string(static_cast<int>(accion)));
      TForm1* form = AbreProyectoDePrueba("completo_residencial.txt");
      DaValoresConDecimales(*Activo());
      for (int i = 0; i < Activo()->GetNumHuecos(); ++i) {
        Activo()->GetHuecos(i)->MultFSInvierno = 1.1f;
        Activo()->GetHuecos(i)->MultUInvierno = 1.05f;
      }
      if (accion != Accion::Duplicar) {
        TestDriver::Click(form->SBDuplicar);
        TestDriver::ClickItem(form->RGEdificio, 0);
      }
      const std::string base = EscribeProyecto(*form->GestorEdif->m_viejo, TDate{2026, 12, 12});
      // A duplicate is the program's copy of the base building as it was (the copy lists only the
      // materials its layers use).
      const std::unique_ptr<Edificio> copia(CloneEdificio(form->GestorEdif->m_viejo));
      const std::string mejorado = EscribeProyecto(
          accion != Accion::Duplicar ? *form->GestorEdif->m_nuevo : *copia, TDate{2026, 12, 12});
      auto* hojaPrincipal = dynamic_cast<TTabSheet*>(form->FindComponent(pagina));
      const auto actua = [&](TVentanaPagina& v) {
        TestDriver::ClickTab(v.PageControl1, v.HojaDePagina(PaginaDeHoja(hojaPrincipal)));
        switch (accion) {
          case Accion::Cambio:
            TestDriver::ClickItem(v.RGEdificio, 1);
            TestDriver::ClickItem(v.RGEdificio, 0);
            break;
          case Accion::Guardar: {
            const std::filesystem::path ruta = carpeta_ / ("acciones" + std::to_string(++guardados) + ".txt");
            driver.AnswerFile(ruta.string());
            TestDriver::Click(v.SBGuardar);
            // The save ends with its mark; before it, the writer's bytes of the base building.
            const std::string guardado = Lee(ruta);
            EXPECT_TRUE(LeeMarca(guardado).Hay);
            EXPECT_TRUE(std::string(SinMarca(guardado)) ==
                        EscribeProyecto(*form->GestorEdif->m_viejo, form->DateTimePicker1->Date()));
            break;
          }
          case Accion::Imprimir:
            if (!v.SBImpresor->Visible()) break;
            driver.AnswerModal<TFormImpresor>([&](TFormImpresor&) { ++impresos; }, mrCancel);
            TestDriver::Click(v.SBImpresor);
            break;
          case Accion::Duplicar:
            TestDriver::Click(v.SBDuplicar);
            return;  // the window leaves for the title page
        }
        TestDriver::ClickTab(v.PageControl1, v.TSTituloAutor);
      };
      const auto abre = [&] { TestDriver::ClickTab(form->PageControl1, hojaPrincipal); };
      if (hojaPrincipal == form->TSEquipos) {
        En<TTEquipos>(
            "Equipos", [&](TTEquipos& f) { actua(f); }, abre);
      } else if (hojaPrincipal == form->TSResultados) {
        En<TResultadosT>(
            "Resultados", [&](TResultadosT& f) { actua(f); }, abre);
      } else {
        En<TDefEdificio>(
            "editor", [&](TDefEdificio& f) { actua(f); }, abre);
      }
      EXPECT_EQ(Mensajes(), "");
      const std::string baseDespues = EscribeProyecto(*form->GestorEdif->m_viejo, TDate{2026, 12, 12});
      EXPECT_TRUE(baseDespues == base) << "the base building changed:\n" << Diferencias(base, baseDespues);
      ASSERT_NE(form->GestorEdif->m_nuevo, nullptr);
      const std::string mejoradoDespues = EscribeProyecto(*form->GestorEdif->m_nuevo, TDate{2026, 12, 12});
      EXPECT_TRUE(mejoradoDespues == mejorado) << "the improved building changed:\n"
                                               << Diferencias(mejorado, mejoradoDespues);
      Application->DestroyForms();
      FunBas = nullptr;
    }
  }
  EXPECT_EQ(guardados, 8);
  EXPECT_EQ(impresos, 1) << "the results window prints; the editor and \"Equipos\" show no print button";
}

}  // namespace
