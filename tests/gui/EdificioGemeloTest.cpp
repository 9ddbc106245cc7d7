// One building described twice: typed through the windows as a certifier types it, and written
// by hand into a project file (tests/fixtures/proyectos/gemelo_bloque.txt). Both give the same
// saved file and the same figures.
#include <QWidget>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "RecorridoPrueba.h"
#include "core/engine/calculo.h"
#include "core/model/BaseCalculo.h"
#include "core/model/Edificio.h"
#include "core/model/GestorEdifActivo.h"
#include "core/platform/text/Files.h"
#include "core/project/EscritorProyecto.h"
#include "gui/forms/editor/UEdificio.h"
#include "gui/forms/editor/UEdificioCubiertas.h"
#include "gui/forms/editor/UEdificioGlobal.h"
#include "gui/forms/editor/UEdificioHuecos.h"
#include "gui/forms/editor/UEdificioLocalidad.h"
#include "gui/forms/editor/UEdificioMuros.h"
#include "gui/forms/editor/UEdificioSuelos.h"
#include "gui/forms/library/UMuros.h"
#include "gui/forms/results/UResultadosT.h"
#include "gui/forms/systems/UEquipos.h"

namespace {

class EdificioGemeloTest : public RecorridoPrueba {
 protected:
  // Types into the edit and leaves it for the next one, as the Tab key does.
  static void Teclea(TEdit* edit, const std::string& texto) {
    ASSERT_NE(edit, nullptr);
    TestDriver::Type(edit, texto);
  }

  void TecleaTitulo(TForm1* form) {
    TestDriver::ClickTab(form->PageControl1, form->TSTituloAutor);
    TestDriver::ClickTab(form->PageControlTitulo, form->PageControlTitulo->Pages(0));
    Teclea(form->ENExpediente, "2026/117");
    Teclea(form->EEdifTitulo, "Bloque de 10 viviendas");
    Teclea(form->EEdifDireccion, "Calle del Río Órbigo");
    Teclea(form->EEdifN, "14");
    Teclea(form->EEdifCP, "24400");
    Teclea(form->EEdifLocalidad, "Ponferrada");
    Teclea(form->EEdifProvincia, "León");
    TestDriver::ClickTab(form->PageControlTitulo, form->PageControlTitulo->Pages(1));
    Teclea(form->EPromotorApellidos, "Comunidad de propietarios");
    Teclea(form->EPromotorNIF, "H24000000");
    TestDriver::ClickTab(form->PageControlTitulo, form->PageControlTitulo->Pages(4));
    Teclea(form->ECertificadorApellidos, "Núñez Peña");
    Teclea(form->ECertificadorNombre, "María José");
    Teclea(form->ECertificadorTitulacion, "Arquitecta técnica");
    TestDriver::PickDate(form->DateTimePicker1, TDate{2026, 3, 9});
    Captura(form, "Form1-titulo-gemelo");
  }
  // The construction library opened from the slot's "..." button, the solution of that name
  // chosen in its list and assigned with "Aceptar".
  void EligeSolucion(TPaginaEnvolvente& p, const char* boton, const std::string& nombre) {
    bool elegida = false;
    driver.AnswerModal<TFMuros>(
        [&](TFMuros& m) {
          for (int fila = 0; fila < m.DBGridBaseDatosCerra->RowCount(); ++fila) {
            if (m.DBGridBaseDatosCerra->RowTexts(fila).at(0) != nombre) continue;
            TestDriver::ClickGridRow(m.DBGridBaseDatosCerra, fila);
            TestDriver::Click(m.BitBtnBaseDatos);
            elegida = true;
            return;
          }
        },
        mrCancel);
    TestDriver::Click(p.Boton(boton));
    EXPECT_TRUE(elegida) << nombre;
  }

  void TecleaGlobal(TDefEdificio& f) {
    TPaginaGlobal& g = *f.Global();
    TestDriver::ClickTab(f.PageControl1, f.TSGlobales);
    TestDriver::Pick(g.CBUso, 1);
    Teclea(g.EVAcond, "1234,56");
    Teclea(g.ESAcond, "456,78");
    TestDriver::Pick(g.CBTipologia, 1);
    const char* tipologias[2][6] = {{"6", "2", "1", "1", "1", "7,25"}, {"4", "3", "1", "1", "2", "9,35"}};
    for (int t = 0; t < 2; ++t)
      for (int c = 0; c < 6; ++c) Teclea(g.ETipologia[t][c], tipologias[t][c]);
    Teclea(g.Enrenov, "0,637");
    TestDriver::ClickItem(g.RGClaseHigro, 1);
    TestDriver::Click(g.RBFacilitados);
    const char* pilares[6] = {"12,125", "8,5", "0", "15,375", "0", "6,25"};
    for (int k = 0; k < 6; ++k) Teclea(g.ELP[k], pilares[k]);
    Teclea(g.EAnchuraPilar, "0.305");  // typed with a point, as the numeric keypad gives it
    Teclea(g.EForjado, "0,255");
    // The bridges given value by value, on their panel.
    TestDriver::Click(g.RBPuentesEspeciales);
    const char* psi[7] = {"0,415", "0,125", "0,465", "0,43", "0,275", "0,87", "0,135"};
    const char* fi[7] = {"0,725", "0,785", "0,71", "0,715", "0,635", "0,59", "0,735"};
    for (int k = 0; k < 7; ++k) {
      Teclea(g.EPsi[k], psi[k]);
      Teclea(g.EFi[k], fi[k]);
    }
    Captura(&f, "DefEdificio-Puentes-gemelo");
    TestDriver::Click(g.BitBtn40);
    Captura(&f, "DefEdificio-Global-gemelo");
  }

  void TecleaLocalidad(TDefEdificio& f) {
    TPaginaLocalidad& l = *f.Localidad();
    TestDriver::ClickTab(f.PageControl1, f.TSLocalidad);
    TestDriver::Pick(l.CBProvincia, 28);
    TestDriver::Pick(l.CBCiudad, 4);
    TestDriver::ClickItem(l.RGEntorno, 1);
    const char* obstaculos[10] = {"4,5", "12,25", "0", "0", "6,12", "10,37", "3,06", "8,5", "0", "0"};
    for (int k = 0; k < 10; ++k) Teclea(l.EEntorno[k], obstaculos[k]);
    Captura(&f, "DefEdificio-Localidad-gemelo");
  }

  void TecleaMuros(TDefEdificio& f) {
    TestDriver::ClickTab(f.PageControl1, f.TSMuros);
    auto& p = dynamic_cast<TPaginaMuros&>(*f.PaginaActiva());
    TestDriver::Pick(p.CBMurosTipo, 1);
    EligeSolucion(p, "SBMuroExt1", "Fábrica enfoscada de 1/2 pie LP con aislante interior");
    EligeSolucion(p, "SBMuroExt2", "Fábrica de 1/2 pie LP con aislante exterior revocado");
    const std::pair<const char*, const char*> areas[] = {
        {"AMURON1", "111,25"},  {"AMUROO1", "45.5"},   {"AMUROO1Var", "12,06"}, {"AMUROS1", "120,75"},
        {"AMUROS1Var", "20,5"}, {"AMUROE1", "38,125"}, {"AMUROSO2", "22,4"},    {"AMUROSE2", "18,35"},
        {"AMUROTE1", "30,5"},   {"AMUROADI", "85,25"}};
    for (const auto& [edit, texto] : areas) Teclea(p.Edit(edit), texto);
    EligeSolucion(p, "SBMuroTerr1", "Muro de hormigón armado con XPS por el exterior");
    Teclea(p.ProfundidadMuro1, "2,35");
    Teclea(p.Edit("UMUROADI"), "0,456");
    Captura(&f, "DefEdificio-Muros-gemelo");
  }

  void TecleaCubiertas(TDefEdificio& f) {
    TestDriver::ClickTab(f.PageControl1, f.TSCubiertas);
    auto& p = dynamic_cast<TPaginaCubiertas&>(*f.PaginaActiva());
    EligeSolucion(p, "SBTechoHzExt1", "Plana invertida con grava y XPS");
    Teclea(p.Edit("ACUBIERTAH1"), "140,25");
    Teclea(p.Edit("ACUBIERTAH2"), "12,5");
    Captura(&f, "DefEdificio-Cubiertas-gemelo");
  }

  void TecleaSuelos(TDefEdificio& f) {
    TestDriver::ClickTab(f.PageControl1, f.TSSuelos);
    auto& p = dynamic_cast<TPaginaSuelos&>(*f.PaginaActiva());
    EligeSolucion(p, "SBSueloTerr1", "Solera de hormigón con XPS bajo el solado");
    Teclea(p.Edit("ASUELOTE1"), "152,75");
    Teclea(p.Edit("EPerimetroSueloTerreno"), "52,3");
    TestDriver::Click(p.Aislamientos[0].RBPeriferico);
    Teclea(p.Edit("D1"), "0,72");
    Teclea(p.Edit("Ra1"), "1,234");
    Captura(&f, "DefEdificio-Suelos-gemelo");
  }
  void TecleaHuecos(TDefEdificio& f) {
    TestDriver::ClickTab(f.PageControl1, f.TSHuecos);
    auto& h = dynamic_cast<TPaginaHuecos&>(*f.PaginaActiva());
    // The first group: living-room windows of double glass in frames with a thermal break.
    Teclea(h.ENombreGrupo, "Ventanas salón");
    Teclea(h.EAncho, "1,375");
    Teclea(h.EAlto, "1,125");
    Teclea(h.EOB, "0,3");
    Teclea(h.EOD, "0,8");
    Teclea(h.ERetranqueo, "0,125");
    TestDriver::Pick(h.CBCristal, 1);
    TestDriver::Pick(h.CBComposicion[1], 16);  // 4-12-6
    TestDriver::Pick(h.CBMarco, 1);
    Teclea(h.EFMARCO, "25,5");
    Teclea(h.EPermeabilidad, "28");
    Teclea(h.EVARFSV, "0,855");
    Teclea(h.EVARUV, "0,95");
    TestDriver::ClickItem(h.RGCajaPersiana, 0);
    TestDriver::Pick(h.RGUCajaPersiana, 3);
    Teclea(h.EUCajaPersiana, "1,85");
    TestDriver::Pick(h.RGInfCajaPersiana, 1);
    Teclea(h.EUAlturaPersiana, "0,255");
    const char* cuentas[6] = {"4", "2", "0", "6", "0", "3"};
    for (int k = 0; k < 6; ++k) Teclea(h.ENHueco[k], cuentas[k]);
    Captura(&f, "DefEdificio-Huecos-gemelo");
    // The obstacles in front of the south windows.
    TestDriver::Click(h.BBFila[3]);
    const char* alturas[5] = {"", "7,5", "8,125", "0", ""};
    const char* distancias[5] = {"", "17,25", "15,5", "0", ""};
    for (int k = 0; k < 5; ++k) {
      if (!h.EhObstaculo[k]->Visible()) continue;
      Teclea(h.EhObstaculo[k], alturas[k]);
      Teclea(h.EdObstaculo[k], distancias[k]);
    }
    Teclea(h.ESVent, "3,05");
    Captura(&f, "DefEdificio-Huecos-Obstaculos-gemelo");
    TestDriver::Click(h.BBObstaculos);
    // The second group: skylights over the stair, whose catalogue values lie above what the
    // page lets the user type (a single glass of 6,9 and a frame of 7,2 W/m2K).
    TestDriver::Click(h.BVentanasMas);
    Teclea(h.ENombreGrupo, "Lucernarios escalera");
    TestDriver::ClickItem(h.RGTipoHueco, 2);
    Teclea(h.EAncho, "0,9");
    Teclea(h.EAlto, "0,9");
    TestDriver::Pick(h.CBCristal, 0);
    TestDriver::Pick(h.CBMarco, 0);
    Teclea(h.EFMARCO, "15");
    Teclea(h.ENHueco[6], "2");
    Captura(&f, "DefEdificio-Huecos-Lucernarios-gemelo");
  }
  // "Equipos": the installed solar share; hot water from a gas boiler with a tank; heating by
  // radiators on a condensing boiler; cooling by a split unit and a unit of known seasonal
  // efficiency.
  void TecleaEquipos(TTEquipos& f) {
    const auto edit = [&f](const char* nombre) { return f.Control<TEdit>(nombre); };
    const auto elige = [&f](const char* nombre, int item) {
      TestDriver::ClickItem(f.Control<TRadioGroup>(nombre), item);
    };
    Teclea(f.Editf, "64");
    TestDriver::ClickItem(f.RGTipoServicio, 3);
    Teclea(f.NombreSistema, "ACS viviendas");
    Teclea(edit("EAcondSistemaACS"), "456,78");
    elige("RGACSTipo", 0);
    elige("RGACSComb", 0);
    Teclea(edit("EditQcalorNACS"), "28,437");
    Teclea(edit("EditRendNACS"), "95,6");
    elige("RBExistenciaAcumuladorACS", 0);
    Teclea(edit("EditVolAcumACS"), "150");
    Teclea(edit("EditUAACS"), "1,125");
    Teclea(edit("EditTaACS"), "70");
    Teclea(edit("EditTbACS"), "60");
    TestDriver::Click(f.BBNuevoServicioEquipo);

    TestDriver::ClickNode(f.LVSistemas, f.LVSistemas->Items()[0]);
    TestDriver::ClickItem(f.RGTipoServicio, 2);
    Teclea(edit("EAcondSistemaCalef"), "456,78");
    TestDriver::Click(f.Control<TRadioButton>("CBRadiadoresCale"));
    elige("RGRadTipoCale", 1);
    elige("RGRadCombCale", 0);
    Teclea(edit("EditQcalorRadiadCale"), "34,25");
    Teclea(edit("EditRendRadiadCale"), "99,5");
    TestDriver::Click(f.BBNuevoServicioEquipo);

    TestDriver::ClickNode(f.LVSistemas, f.LVSistemas->Items()[0]);
    TestDriver::ClickItem(f.RGTipoServicio, 1);
    Teclea(edit("EAcondSistemaRefrig"), "120,5");
    TestDriver::Click(f.Control<TRadioButton>("CBUnizonaRefri"));
    Teclea(edit("EditQTRefSFRefri"), "3,515");
    Teclea(edit("EditQSRefSFRefri"), "2,46");
    Teclea(edit("EditWeRefSFRefri"), "1,105");
    TestDriver::Click(f.BBNuevoServicioEquipo);
    // The cooling service's second unit, added with the service selected.
    TestDriver::ClickNode(f.LVSistemas, f.LVSistemas->Items()[f.LVSistemas->Items().Count() - 2]);
    TestDriver::Click(f.Control<TRadioButton>("CBUnizonaDesRefri"));
    Teclea(edit("ERefriRendRefri"), "2,755");
    TestDriver::Pick(f.Control<TComboBox>("CBRefriMedioTipoCombRefri"), 0);
    TestDriver::Click(f.BBCrearEquipo);
    Captura(&f, "TEquipos-gemelo");
  }
  // What the results show of a building: the monthly rows of demand, final and primary energy and
  // CO2 (by service and fuel), the rated total and the letters.
  struct Cifras {
    std::vector<float> Mensuales;
    float Emisiones = 0;
    std::vector<std::string> Letras;
    bool operator==(const Cifras&) const = default;
    // The figures a certifier reads first, for a failure's explanation.
    std::string Resumen() const {
      if (Mensuales.size() < 35 * 13) return "sin calcular";
      const auto anual = [this](int fila) { return FloatToStrF(Mensuales[fila * 13], ffFixed, 7, 2); };
      std::string letras;
      for (const std::string& l : Letras) letras += l + " ";
      return "demanda calefacción " + anual(33) + ", refrigeración " + anual(32) + ", ACS " + anual(34) +
             "; CO2 " + FloatToStrF(Emisiones, ffFixed, 7, 2) + "; letras " + letras;
    }
  };
  static Cifras CifrasDe(const Edificio& e) {
    Cifras c;
    if (e.GetCalculo() == nullptr) return c;
    const BaseCalculo& b = e.GetCalculo()->GetBaseCalculo();
    for (int fila = 0; fila < BaseCalculo::kNumFilasMensuales; ++fila)
      c.Mensuales.insert(c.Mensuales.end(), b.Mensual(fila), b.Mensual(fila) + 13);
    c.Emisiones = b.EmisionesTotales;
    c.Letras = {b.LetraDemandaCalef, b.LetraDemandaRefrig,    b.LetraEmisionesCalef, b.LetraEmisionesRefrig,
                b.LetraEmisionesACS, b.LetraEmisionesTotales, b.AvisoCalificacion};
    return c;
  }

  // The results page as the user looks at it, saved as a picture.
  void MiraResultados(TForm1* form, const std::string& nombre) {
    En<TResultadosT>(
        "Resultados",
        [&](TResultadosT& r) {
          Captura(&r, nombre);
          TestDriver::ClickTab(r.PageControl1, r.TSTituloAutor);
        },
        [&] { TestDriver::ClickTab(form->PageControl1, form->TSResultados); });
  }
};

TEST_F(EdificioGemeloTest, TheBuildingTypedThroughTheWindowsSavesAsItsHandWrittenTwin) {
  ScopedDecimalSeparator coma(',');
  TForm1* form = ArrancaYEntra();
  Application->CreateForm(&FunBas);
  TecleaTitulo(form);
  En<TDefEdificio>(
      "editor",
      [&](TDefEdificio& f) {
        TecleaGlobal(f);
        TecleaLocalidad(f);
        TecleaMuros(f);
        TecleaCubiertas(f);
        TecleaSuelos(f);
        TecleaHuecos(f);
        TestDriver::ClickTab(f.PageControl1, f.TSTituloAutor);
      },
      [&] { TestDriver::ClickTab(form->PageControl1, form->TSGlobales); });
  En<TTEquipos>(
      "Equipos",
      [&](TTEquipos& f) {
        TecleaEquipos(f);
        TestDriver::ClickTab(f.PageControl1, f.TSTituloAutor);
      },
      [&] { TestDriver::ClickTab(form->PageControl1, form->TSEquipos); });
  // Saved under a name of the user's choice: the save calculates the building first.
  const std::filesystem::path tecleado = carpeta_ / "tecleado.txt";
  driver.AnswerFile(tecleado.string());
  TestDriver::Click(form->SBGuardar);
  EXPECT_EQ(Mensajes(), "");
  const Cifras tecleadas = CifrasDe(*Activo());
  MiraResultados(form, "ResultadosT-tecleado-gemelo");
  // Looked at again, every field of every page entered and left and every record of "Equipos"
  // confirmed with "Modificar", nothing typed: the save is the same.
  RecorreElEditor(form);
  RecorreEquipos(form);
  EXPECT_EQ(Mensajes(), "");
  const std::filesystem::path revisado = carpeta_ / "revisado.txt";
  driver.AnswerFile(revisado.string());
  TestDriver::Click(form->SBGuardar);
  EXPECT_TRUE(Lee(revisado) == Lee(tecleado)) << "a visit without typing changed the save:\n"
                                              << Diferencias(Lee(tecleado), Lee(revisado));

  // The hand-written twin is the file the program writes for the typed building, byte for byte
  // (the project date too: the title page's date was picked to match).
  const std::filesystem::path fixture =
      std::filesystem::path(TALVO_SOURCE_DIR) / "tests/fixtures/proyectos/gemelo_bloque.txt";
  const std::string escrito = Lee(tecleado), aMano = Lee(fixture);
  EXPECT_TRUE(escrito == aMano) << "the typed building saves otherwise than its twin:\n"
                                << Diferencias(aMano, escrito);

  // The twin opened with the program's own open and saved again: the same bytes and figures.
  const std::filesystem::path copia = carpeta_ / "gemelo_bloque.txt";
  std::filesystem::copy_file(fixture, copia);
  driver.AnswerFile(copia.string());
  TestDriver::Click(form->SBAbrir);
  EXPECT_EQ(Mensajes(), "");
  const std::filesystem::path guardado = carpeta_ / "gemelo_guardado.txt";
  driver.AnswerFile(guardado.string());
  TestDriver::Click(form->SBGuardar);
  EXPECT_EQ(Mensajes(), "");
  const std::string reescrito = Lee(guardado);
  EXPECT_TRUE(reescrito == escrito) << "the twin opened and saved differs from the typed building:\n"
                                    << Diferencias(escrito, reescrito);
  const Cifras abiertas = CifrasDe(*Activo());
  EXPECT_EQ(abiertas.Resumen(), tecleadas.Resumen());
  EXPECT_TRUE(abiertas == tecleadas) << "the monthly figures differ";
  MiraResultados(form, "ResultadosT-abierto-gemelo");
  EXPECT_EQ(Mensajes(), "");
}

}  // namespace
