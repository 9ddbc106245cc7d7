// One building described twice: typed through the windows as a certifier types it, and written
// by hand into a project file (tests/fixtures/proyectos/gemelo_bloque.txt, gemelo_vivienda.txt).
// Both give the same saved file, byte for byte, and the same figures; a second look through every
// page without typing changes nothing. The pictures of every page typed and of the results are
// saved under $TALVO_CAPTURAS.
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
#include "core/project/MarcaGuardado.h"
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
  // The building just typed, saved (the save calculates it first), looked at again without typing,
  // compared byte for byte with its hand-written twin `gemelo` (the project date too: the title
  // page's date was picked to match), and the twin opened with the program's own open and saved:
  // the same bytes and the same figures. `nombre` names the pictures of the results.
  void ComparaConSuGemelo(TForm1* form, const std::string& gemelo, const std::string& nombre) {
    const std::filesystem::path tecleado = carpeta_ / ("tecleado-" + gemelo);
    driver.AnswerFile(tecleado.string());
    TestDriver::Click(form->SBGuardar);
    EXPECT_EQ(Mensajes(), "");
    const Cifras tecleadas = CifrasDe(*Activo());
    MiraResultados(form, "ResultadosT-tecleado-" + nombre);
    // Looked at again, every field of every page clicked into and left and every record of
    // "Equipos" confirmed with "Modificar", nothing typed: the save is the same.
    RecorreElEditor(form);
    RecorreEquipos(form);
    EXPECT_EQ(Mensajes(), "");
    const std::filesystem::path revisado = carpeta_ / ("revisado-" + gemelo);
    driver.AnswerFile(revisado.string());
    TestDriver::Click(form->SBGuardar);
    EXPECT_TRUE(Lee(revisado) == Lee(tecleado)) << "a visit without typing changed the save:\n"
                                                << Diferencias(Lee(tecleado), Lee(revisado));

    const std::filesystem::path fixture =
        std::filesystem::path(TALVO_SOURCE_DIR) / "tests/fixtures/proyectos" / gemelo;
    // The save ends with its mark; before it, the twin's bytes.
    const std::string escrito = Lee(tecleado), aMano = Lee(fixture);
    EXPECT_TRUE(LeeMarca(escrito).Hay) << "the save marks its file";
    const std::string sinMarca(SinMarca(escrito));
    EXPECT_TRUE(sinMarca == aMano) << "the typed building saves otherwise than its twin:\n"
                                   << Diferencias(aMano, sinMarca);

    const std::filesystem::path copia = carpeta_ / gemelo;
    std::filesystem::copy_file(fixture, copia);
    driver.AnswerFile(copia.string());
    TestDriver::Click(form->SBAbrir);
    EXPECT_EQ(Mensajes(), "");
    const std::filesystem::path guardado = carpeta_ / ("guardado-" + gemelo);
    driver.AnswerFile(guardado.string());
    TestDriver::Click(form->SBGuardar);
    EXPECT_EQ(Mensajes(), "");
    const std::string reescrito = Lee(guardado);
    EXPECT_TRUE(reescrito == escrito) << "the twin opened and saved differs from the typed building:\n"
                                      << Diferencias(escrito, reescrito);
    const Cifras abiertas = CifrasDe(*Activo());
    EXPECT_EQ(abiertas.Resumen(), tecleadas.Resumen());
    EXPECT_TRUE(abiertas == tecleadas) << "the monthly figures differ";
    MiraResultados(form, "ResultadosT-abierto-" + nombre);
    EXPECT_EQ(Mensajes(), "");
  }
  // ---- the house: what its certifier types -----------------------------------------------------

  void TecleaVivienda(TForm1* form) {
    TestDriver::ClickTab(form->PageControl1, form->TSTituloAutor);
    TestDriver::ClickTab(form->PageControlTitulo, form->PageControlTitulo->Pages(0));
    Teclea(form->ENExpediente, "2025/204-B");
    Teclea(form->EEdifTitulo, "Vivienda unifamiliar aislada");
    Teclea(form->EEdifDireccion, "Camino de la Dehesa, 7");
    Teclea(form->EEdifLocalidad, "Madrid");
    Teclea(form->EEdifProvincia, "Madrid");
    TestDriver::ClickTab(form->PageControlTitulo, form->PageControlTitulo->Pages(2));
    Teclea(form->EPropietarioApellidos, "García-Ibáñez");
    Teclea(form->EPropietarioNombre, "Íñigo");
    Teclea(form->EPropietarioemail, "inigo@correo.es");
    TestDriver::ClickTab(form->PageControlTitulo, form->PageControlTitulo->Pages(3));
    Teclea(form->EProyectistaEmpresa, "Estudio Ñandú S.L.");
    TestDriver::PickDate(form->DateTimePicker1, TDate{2025, 11, 21});
    En<TDefEdificio>(
        "editor",
        [&](TDefEdificio& f) {
          TecleaEnvolventeVivienda(f);
          TecleaHuecosVivienda(f);
          TestDriver::ClickTab(f.PageControl1, f.TSTituloAutor);
        },
        [&] { TestDriver::ClickTab(form->PageControl1, form->TSGlobales); });
    En<TTEquipos>(
        "Equipos",
        [&](TTEquipos& f) {
          TecleaEquiposVivienda(f);
          TestDriver::ClickTab(f.PageControl1, f.TSTituloAutor);
        },
        [&] { TestDriver::ClickTab(form->PageControl1, form->TSEquipos); });
  }

  // A single-family house in Madrid without pillars, the bridges of the default values for its
  // zone; walls of a ventilated facade and to a garage, a pitched roof, a slab with continuous
  // insulation and a porch floor over the outside.
  void TecleaEnvolventeVivienda(TDefEdificio& f) {
    TPaginaGlobal& g = *f.Global();
    TestDriver::ClickTab(f.PageControl1, f.TSGlobales);
    TestDriver::Pick(g.CBUso, 0);
    Teclea(g.EVAcond, "412,35");
    Teclea(g.ESAcond, "152,45");
    const char* tipologia[6] = {"", "3", "1", "1", "2", "12,15"};
    for (int c = 1; c < 6; ++c) Teclea(g.ETipologia[0][c], tipologia[c]);
    Teclea(g.Enrenov, "0,585");
    TestDriver::ClickItem(g.RGPuentesExistenciaPilares, 1);
    Teclea(g.EForjado, "0,285");
    Captura(&f, "DefEdificio-Global-vivienda");

    TPaginaLocalidad& l = *f.Localidad();
    TestDriver::ClickTab(f.PageControl1, f.TSLocalidad);
    TestDriver::Pick(l.CBProvincia, 31);
    TestDriver::ClickItem(l.RGEntorno, 1);
    Teclea(l.EEntorno[0], "9,75");
    Teclea(l.EEntorno[1], "14,125");

    TestDriver::ClickTab(f.PageControl1, f.TSMuros);
    auto& m = dynamic_cast<TPaginaMuros&>(*f.PaginaActiva());
    EligeSolucion(m, "SBMuroExt1", "Fachada ventilada ligera sobre entramado con lana mineral");
    const std::pair<const char*, const char*> muros[] = {
        {"AMURON1", "42,35"}, {"AMUROO1", "38,6"},   {"AMUROO1Var", "5,25"}, {"AMUROS1", "42,35"},
        {"AMUROE1", "38,6"},  {"AMUROOL1", "18,65"}, {"UMUROOL1", "1,155"}};
    for (const auto& [edit, texto] : muros) Teclea(m.Edit(edit), texto);
    TestDriver::ClickItem(m.RGLNAMuro, 2);
    TestDriver::Pick(m.CBOriMuroL_N, 3);
    Captura(&f, "DefEdificio-Muros-vivienda");

    TestDriver::ClickTab(f.PageControl1, f.TSCubiertas);
    auto& c = dynamic_cast<TPaginaCubiertas&>(*f.PaginaActiva());
    EligeSolucion(c, "SBTechoIncExt1", "Teja sobre rastreles ventilados con XPS");
    const std::pair<const char*, const char*> cubiertas[] = {
        {"ACUBIERTAN1", "48,35"}, {"ACUBIERTAN1Sombra", "6,2"}, {"ACUBIERTAS1", "48,35"}};
    for (const auto& [edit, texto] : cubiertas) Teclea(c.Edit(edit), texto);
    Captura(&f, "DefEdificio-Cubiertas-vivienda");

    TestDriver::ClickTab(f.PageControl1, f.TSSuelos);
    auto& s = dynamic_cast<TPaginaSuelos&>(*f.PaginaActiva());
    EligeSolucion(s, "SBSueloTerr1", "Solera de hormigón sin aislante");
    Teclea(s.Edit("ASUELOTE1"), "96,3");
    Teclea(s.Edit("EPerimetroSueloTerreno"), "41,5");
    TestDriver::Click(s.Aislamientos[0].RBContinuo);
    Teclea(s.Edit("Ra1"), "0,95");
    Teclea(s.Edit("ASUELOEX1"), "12,4");
    Teclea(s.Edit("USUELOEX1"), "0,615");
    Captura(&f, "DefEdificio-Suelos-vivienda");
  }

  // Bedroom windows of low-emissivity glass in PVC frames with sliding joints, lamellas and a
  // shutter box without insulation; the entrance door of glass and frame typed by value.
  void TecleaHuecosVivienda(TDefEdificio& f) {
    TestDriver::ClickTab(f.PageControl1, f.TSHuecos);
    auto& h = dynamic_cast<TPaginaHuecos&>(*f.PaginaActiva());
    Teclea(h.ENombreGrupo, "Ventanas dormitorios");
    Teclea(h.EAncho, "1,2");
    Teclea(h.EAlto, "1,35");
    Teclea(h.ERetranqueo, "0,08");
    TestDriver::Pick(h.CBCristal, 2);
    TestDriver::Pick(h.CBComposicion[2], 12);  // 4-12-331
    TestDriver::Pick(h.CBMarco, 6);
    Teclea(h.EFMARCO, "28,75");
    TestDriver::Pick(h.CBTipoJuntasVentana, 3);
    TestDriver::Pick(h.CBSombrasFijas, 4);
    Teclea(h.EVARFSV, "0,725");
    TestDriver::ClickItem(h.RGCajaPersiana, 0);
    TestDriver::Pick(h.RGUCajaPersiana, 0);
    TestDriver::Pick(h.RGInfCajaPersiana, 0);
    const char* cuentas[6] = {"2", "0", "0", "4", "0", "1"};
    for (int k = 0; k < 6; ++k) Teclea(h.ENHueco[k], cuentas[k]);
    Captura(&f, "DefEdificio-Huecos-vivienda");
    TestDriver::Click(h.BVentanasMas);
    Teclea(h.ENombreGrupo, "Puerta de entrada");
    TestDriver::ClickItem(h.RGTipoHueco, 1);
    Teclea(h.EAncho, "1,05");
    Teclea(h.EAlto, "2,15");
    TestDriver::Pick(h.CBCristal, 5);
    Teclea(h.EUCRISTAL, "3,15");
    Teclea(h.EFSCRISTAL, "0,12");
    TestDriver::Pick(h.CBMarco, 7);
    Teclea(h.EUMARCO, "2,45");
    Teclea(h.EFMARCO, "65");
    Teclea(h.ENHueco[1], "1");
    Captura(&f, "DefEdificio-Huecos-Puerta-vivienda");
  }

  // A condensing mixed boiler for hot water and part of the heating, with its tank and supply
  // temperatures; a heat pump that heats the rest and cools it.
  void TecleaEquiposVivienda(TTEquipos& f) {
    const auto edit = [&f](const char* nombre) { return f.Control<TEdit>(nombre); };
    const auto elige = [&f](const char* nombre, int item) {
      TestDriver::ClickItem(f.Control<TRadioGroup>(nombre), item);
    };
    Teclea(f.Editf, "70");
    TestDriver::ClickItem(f.RGTipoServicio, 4);
    Teclea(f.NombreSistema, "Caldera mixta");
    Teclea(edit("EAcondSistemaACSCalefac"), "100,5");
    elige("RGMixtoTipo", 1);
    elige("RGMixtoComb", 0);
    Teclea(edit("EditQcalorMixto"), "24,7");
    Teclea(edit("EditRendMixto"), "98,5");
    Teclea(edit("EditTimpACS"), "55");
    Teclea(edit("EditTimpCalef"), "70");
    elige("RBExistenciaAcumuladorMixto", 0);
    Teclea(edit("EditVolAcumCale"), "200");
    Teclea(edit("EditUACale"), "1,45");
    Teclea(edit("EditTaCale"), "75");
    Teclea(edit("EditTbCale"), "55");
    TestDriver::Click(f.BBNuevoServicioEquipo);

    TestDriver::ClickNode(f.LVSistemas, f.LVSistemas->Items()[0]);
    TestDriver::ClickItem(f.RGTipoServicio, 0);
    Teclea(f.NombreSistema, "Bomba de calor");
    Teclea(edit("EAcondSistemaCalefRefrig"), "51,95");
    elige("RGTipoCaleRefri", 1);
    const std::pair<const char*, const char*> potencias[] = {{"EditQTRefBC", "5,275"},
                                                             {"EditQSRefBC", "3,95"},
                                                             {"EditWeRefBC", "1,625"},
                                                             {"EditQCCalBC", "5,85"},
                                                             {"EditWeCalBC", "1,475"}};
    for (const auto& [nombre, texto] : potencias) Teclea(edit(nombre), texto);
    TestDriver::Click(f.BBNuevoServicioEquipo);
    Captura(&f, "TEquipos-vivienda");
  }
};

// A block of ten dwellings in Ponferrada: parties, two dwelling typologies, bridges given value by
// value, two exterior wall types, a buried and a party wall, a flat roof and a slab on the ground
// from the library, living-room windows with obstacles and a shutter box, stair skylights whose
// catalogue values lie above what the page lets the user type, and hot water, radiators and two
// cooling units.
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
  ComparaConSuGemelo(form, "gemelo_bloque.txt", "gemelo");
}

// A single-family house in Madrid, described by its own certifier: other pages' choices than the
// block's (no pillars, a wall to a garage with its air tightness and orientation, a pitched roof,
// continuous slab insulation, a porch floor, joints and lamellas from the catalogues, a door typed
// by value, a mixed boiler and a heat pump).
TEST_F(EdificioGemeloTest, AHouseTypedThroughTheWindowsSavesAsItsHandWrittenTwin) {
  ScopedDecimalSeparator coma(',');
  TForm1* form = ArrancaYEntra();
  Application->CreateForm(&FunBas);
  TecleaVivienda(form);
  ComparaConSuGemelo(form, "gemelo_vivienda.txt", "vivienda");
}

}  // namespace
