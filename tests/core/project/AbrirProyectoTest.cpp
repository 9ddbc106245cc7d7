// Opening a project: the generation of a file from its first lines, the companion of the improved
// building, the open project kept whole when anything fails, and what the open leaves in the
// main window's record.
#include "core/project/AbrirProyecto.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "core/engine/calculo.h"
#include "core/funbas/FunBas.h"
#include "core/model/Edificio.h"
#include "core/model/GestorEdifActivo.h"
#include "core/model/composicion.h"
#include "core/platform/Dialogs.h"
#include "core/platform/db/DBTables.h"
#include "core/platform/text/Cp1252.h"
#include "core/platform/text/Files.h"
#include "core/project/EscritorProyecto.h"
#include "core/project/GuardarProyecto.h"
#include "core/project/ProyectoPruebas.h"

namespace {

using pruebas::CarpetaTemporal;

TEST(AbrirProyecto, TheFirstLinesTellTheGeneration) {
  struct Caso {
    std::vector<std::string> lineas;
    GeneracionProyecto generacion;
    const char* marca;
  };
  const Caso casos[] = {
      {{"*[S] Version", "TALVO v2.0"}, GeneracionProyecto::Etiquetas, "TALVO v2.0"},
      {{"*[S] Version", "TALVO v_2.2"}, GeneracionProyecto::Etiquetas22, "TALVO v_2.2"},
      {{"*[S] Version", "TALVO v_2.1"}, GeneracionProyecto::Desconocida, "TALVO v_2.1"},
      {{"*Version", "TALVO_v2.1"}, GeneracionProyecto::Lineas21Sub, "TALVO_v2.1"},
      {{"*Version", "TALVO v_2.1"}, GeneracionProyecto::Lineas21, "TALVO v_2.1"},
      {{"\"vpQMV 1.2\"", "\"1\""}, GeneracionProyecto::TablaPrevia1, "vpQMV 1.2"},
      {{"\"*Version\"", "\"vpQMV 2.1\""}, GeneracionProyecto::TablaPrevia2, "vpQMV 2.1"},
      {{"\"*Version\"", "\"TALVO 1.0\""}, GeneracionProyecto::Tabla10, "TALVO 1.0"},
      {{"\"*Version\"", "\"TALVO_1.0\""}, GeneracionProyecto::Tabla10Sub, "TALVO_1.0"},
      {{"\"*Version\"", "\"TALVO v1.0\""}, GeneracionProyecto::Tabla11, "TALVO v1.0"},
      {{"\"*Version\"", "\"TALVO v1.1\""}, GeneracionProyecto::Tabla11, "TALVO v1.1"},
      {{"\"*Version\"", "\"TALVO v1.2\""}, GeneracionProyecto::Tabla12, "TALVO v1.2"},
      {{"\"*Version\"", "\"TALVO v1.3\""}, GeneracionProyecto::Tabla20, "TALVO v1.3"},
      // The same texts mean other generations after a bare first line and after a record.
      {{"\"*Version\"", "\"TALVO v2.0\""}, GeneracionProyecto::Tabla20, "TALVO v2.0"},
      {{"\"*Version\"", "\"TALVO v2.1\""}, GeneracionProyecto::Tabla21, "TALVO v2.1"},
      {{"\"*Version\"", "\"TALVO_v2.1\""}, GeneracionProyecto::Tabla21Sub, "TALVO_v2.1"},
      {{"\"*Version\"", "\"TALVO v9\""}, GeneracionProyecto::Desconocida, "TALVO v9"},
      // A trailing blank makes the first line no stream marker.
      {{"*[S] Version ", "TALVO v2.0"}, GeneracionProyecto::Desconocida, ""},
      {{}, GeneracionProyecto::Desconocida, ""},
  };
  for (const Caso& c : casos) {
    const MarcaProyecto m = ReconoceGeneracion(c.lineas);
    EXPECT_EQ(m.Generacion, c.generacion) << (c.lineas.empty() ? "(vacío)" : c.lineas[0]);
    EXPECT_EQ(m.Marca, c.marca) << (c.lineas.empty() ? "(vacío)" : c.lineas[0]);
  }
  // Every generation the program recognises, it reads.
  for (GeneracionProyecto g :
       {GeneracionProyecto::Etiquetas, GeneracionProyecto::Etiquetas22, GeneracionProyecto::Lineas21Sub,
        GeneracionProyecto::Lineas21, GeneracionProyecto::TablaPrevia1, GeneracionProyecto::TablaPrevia2,
        GeneracionProyecto::Tabla10, GeneracionProyecto::Tabla10Sub, GeneracionProyecto::Tabla11,
        GeneracionProyecto::Tabla12, GeneracionProyecto::Tabla20, GeneracionProyecto::Tabla21,
        GeneracionProyecto::Tabla21Sub})
    EXPECT_TRUE(GeneracionLegible(g)) << static_cast<int>(g);
  EXPECT_FALSE(GeneracionLegible(GeneracionProyecto::Desconocida));
}

TEST(AbrirProyecto, TheCompanionReplacesOnlyAFinalTxt) {
  EXPECT_EQ(RutaCompanero("/p/casa.txt"), "/p/casa_M.txt");
  EXPECT_EQ(RutaCompanero("/p/a.txt/casa.txt"), "/p/a.txt/casa_M.txt");
  EXPECT_EQ(RutaCompanero("/p/casa.TXT"), "");
  EXPECT_EQ(RutaCompanero("/p/casa.txt.bak"), "");
  EXPECT_EQ(RutaCompanero("casa"), "");
}

class AbrirProyectoFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    modos_.AplicarSelectores();
    gestor_.NewEdificio();
    previoViejo_ = gestor_.m_viejo;
  }
  // The open project is as it was.
  void ExpectSinCambios() {
    EXPECT_EQ(gestor_.m_viejo, previoViejo_);
    EXPECT_EQ(gestor_.m_nuevo, nullptr);
    EXPECT_EQ(gestor_.m_activo, previoViejo_);
    EXPECT_EQ(version_, "antes");
    EXPECT_EQ(fecha_, (TDate{2000, 1, 1}));
  }

  ScopedDecimalSeparator separador_{','};
  CarpetaTemporal carpeta_;
  GestorEdifActivo gestor_;
  // The main window's records that an open reads and sets.
  ModosTrabajo modos_;
  std::string version_ = "antes";
  TDate fecha_{2000, 1, 1};
  ContextoApertura contexto_{modos_, false, version_, fecha_, ContextoCalculo{.Modos = &modos_}};
  Edificio* previoViejo_ = nullptr;
};

TEST_F(AbrirProyectoFixture, ProjectWithCompanionOpensWithTheImprovedBuildingActive) {
  GestorEdifActivo guardado;
  pruebas::ConMejorado(guardado);
  ASSERT_EQ(GuardaProyecto(guardado, carpeta_ / "casa", pruebas::Fecha()).Estado, EstadoGuardado::Guardado);

  ScopedMessageRecorder mensajes;
  const ResultadoApertura r = AbreProyecto(carpeta_ / "casa.txt", gestor_, contexto_);
  ASSERT_TRUE(r.Abierto) << r.Mensaje;
  EXPECT_TRUE(mensajes.Messages().empty());
  EXPECT_TRUE(r.TieneMejorado);
  EXPECT_EQ(r.Titulo, carpeta_ / "casa.txt") << "the project's file is its base file";
  ASSERT_NE(gestor_.m_nuevo, nullptr);
  EXPECT_EQ(gestor_.m_activo, gestor_.m_nuevo);
  // Each building's calculation object reads the work modes of the window that opened it.
  ASSERT_NE(gestor_.m_viejo->GetCalculo(), nullptr);
  ASSERT_NE(gestor_.m_nuevo->GetCalculo(), nullptr);
  EXPECT_EQ(&gestor_.m_viejo->GetCalculo()->Modos(), &modos_);
  EXPECT_EQ(&gestor_.m_nuevo->GetCalculo()->Modos(), &modos_);
  EXPECT_EQ(version_, "TALVO v2.0");
  EXPECT_EQ(fecha_, pruebas::Fecha());
  // Each building is as saved but for its certification kind, the existing-buildings mode's, and
  // its thermal-bridge coefficients, made anew from its options.
  for (auto [antes, leido] :
       {std::pair{guardado.m_viejo, gestor_.m_viejo}, std::pair{guardado.m_nuevo, gestor_.m_nuevo}}) {
    EXPECT_EQ(leido->GetDatosGenerales().TipoCertificacion, "Existente");
    Construccion esperada = antes->GetConstruccion();
    TFunBas::AplicaPuentesTermicosDefecto(leido->GetLocalizacion().ZonaClimatica, esperada);
    EXPECT_EQ(leido->GetConstruccion(), esperada);
    DatosGenerales d = antes->GetDatosGenerales();
    d.TipoCertificacion = "Existente";
    antes->SetDatosGenerales(d);
    antes->SetConstruccion(esperada);
    pruebas::ExpectMismoEdificio(*antes, *leido);
  }
}

TEST_F(AbrirProyectoFixture, CertificationKindAndWorkModeFollowTheProject) {
  auto terciario = pruebas::Terciario(2, 1);
  DatosGenerales d = terciario->GetDatosGenerales();
  d.TipoCertificacion = "Nuevo";
  terciario->SetDatosGenerales(d);
  std::string error;
  ASSERT_TRUE(WriteProyecto(*terciario, carpeta_ / "t.txt", pruebas::Fecha(), error)) << error;

  modos_.RTipoCalculos = 0;  // official mode: no existing buildings
  modos_.AplicarSelectores();
  ASSERT_TRUE(AbreProyecto(carpeta_ / "t.txt", gestor_, contexto_).Abierto);
  EXPECT_EQ(gestor_.m_nuevo, nullptr);
  EXPECT_EQ(gestor_.m_viejo->GetDatosGenerales().TipoCertificacion, "Nuevo");
  EXPECT_EQ(modos_.RGTipoEdificioRT, 1);
  EXPECT_EQ(modos_.EsTerciario, 1);
  EXPECT_EQ(modos_.ModoOficial, 1);
}

TEST_F(AbrirProyectoFixture, BatchRunsKeepTheLocationOfTheActiveBuilding) {
  const Localizacion anterior{12, 4, "Santander", 15, 43.46f, "C1", 1};
  gestor_.m_viejo->SetLocalizacion(anterior);
  std::filesystem::copy_file(pruebas::Fixture("minimo.txt"), carpeta_ / "m.txt");
  ASSERT_TRUE(AbreProyecto(carpeta_ / "m.txt", gestor_, contexto_, true).Abierto);
  EXPECT_EQ(gestor_.m_viejo->GetLocalizacion(), anterior);
  ASSERT_TRUE(AbreProyecto(carpeta_ / "m.txt", gestor_, contexto_, false).Abierto);
  EXPECT_EQ(gestor_.m_viejo->GetLocalizacion(), Localizacion{});
}

// A batch rates each file it lists as the one building the file holds: the base file gives the
// base building though its improved building lies beside it (a damaged one too), and the "_M" file
// listed gives the improved building. That is the run's reading alone: the batch work modes out of
// a run read a project as both its files, as every mode does.
TEST_F(AbrirProyectoFixture, ABatchRunReadsEachFileAloneWhateverLiesBesideIt) {
  GestorEdifActivo guardado;
  pruebas::ConMejorado(guardado);
  ASSERT_EQ(GuardaProyecto(guardado, carpeta_ / "casa", pruebas::Fecha()).Estado, EstadoGuardado::Guardado);
  contexto_.Bateria = true;
  ScopedMessageRecorder mensajes;
  for (const auto& [fichero, esperado] :
       {std::pair{"casa.txt", guardado.m_viejo}, std::pair{"casa_M.txt", guardado.m_nuevo}}) {
    SCOPED_TRACE(fichero);
    const ResultadoApertura r = AbreProyecto(carpeta_ / fichero, gestor_, contexto_, true);
    ASSERT_TRUE(r.Abierto) << r.Mensaje;
    EXPECT_FALSE(r.TieneMejorado);
    EXPECT_EQ(gestor_.m_nuevo, nullptr);
    EXPECT_EQ(gestor_.m_activo, gestor_.m_viejo);
    // As saved, but for the certification kind of the existing-buildings mode and the bridges
    // made anew from their options.
    DatosGenerales d = esperado->GetDatosGenerales();
    d.TipoCertificacion = "Existente";
    esperado->SetDatosGenerales(d);
    Construccion c = esperado->GetConstruccion();
    TFunBas::AplicaPuentesTermicosDefecto(gestor_.m_viejo->GetLocalizacion().ZonaClimatica, c);
    esperado->SetConstruccion(c);
    pruebas::ExpectMismoEdificio(*esperado, *gestor_.m_viejo);
  }
  std::filesystem::copy_file(pruebas::Fixture("sin_final.txt"), carpeta_ / "casa_M.txt",
                             std::filesystem::copy_options::overwrite_existing);
  const ResultadoApertura r = AbreProyecto(carpeta_ / "casa.txt", gestor_, contexto_, true);
  EXPECT_TRUE(r.Abierto) << r.Mensaje;
  EXPECT_TRUE(mensajes.Messages().empty());
  // Out of the batch the project is both files: the damaged one is named, in the batch work modes too.
  contexto_.Bateria = false;
  for (const int tipo : {2, 3, 4}) {
    modos_.RTipoCalculos = tipo;
    modos_.AplicarSelectores();
    EXPECT_FALSE(AbreProyecto(carpeta_ / "casa.txt", gestor_, contexto_).Abierto) << tipo;
  }
}

TEST_F(AbrirProyectoFixture, AnyFailureLeavesTheOpenProjectAndSaysFileLineAndReason) {
  // A base file that reads and a companion beside it that does not.
  std::string error;
  ASSERT_TRUE(WriteProyecto(*pruebas::Residencial(), carpeta_ / "con.txt", pruebas::Fecha(), error));
  std::filesystem::copy_file(pruebas::Fixture("sin_final.txt"), carpeta_ / "con_M.txt");
  std::filesystem::copy_file(pruebas::Fixture("tabla_10.txt"), carpeta_ / "tabla.txt");
  std::filesystem::copy_file(pruebas::Fixture("antiguos/tabla_v12_letra.txt"), carpeta_ / "v12.txt");
  std::filesystem::copy_file(pruebas::Fixture("lineas_21.txt"), carpeta_ / "lineas.txt");
  std::filesystem::copy_file(pruebas::Fixture("no_proyecto.txt"), carpeta_ / "lista.txt");
  std::filesystem::copy_file(pruebas::Fixture("entero_malo.txt"), carpeta_ / "malo.txt");
  std::filesystem::copy_file(pruebas::Fixture("version_221.txt"), carpeta_ / "v221.txt");
  ASSERT_TRUE(WriteProyecto(*pruebas::Residencial(), carpeta_ / "base.txt", pruebas::Fecha(), error));
  std::filesystem::copy_file(pruebas::Fixture("lineas_21.txt"), carpeta_ / "base_M.txt");

  struct Caso {
    std::string abre;
    std::string fichero;
    std::string textos[2];
  };
  const Caso casos[] = {
      {carpeta_ / "con.txt", carpeta_ / "con_M.txt", {"Línea 7: ", "termina antes de su marca final"}},
      // A "TALVO 1.0" table file cut after its first value's comment.
      {carpeta_ / "tabla.txt", carpeta_ / "tabla.txt", {"Línea 4: ", "termina antes de tiempo"}},
      // An older line-format file cut after its first comment line.
      {carpeta_ / "lineas.txt", carpeta_ / "lineas.txt", {"Línea 4: ", "termina antes de tiempo"}},
      {carpeta_ / "lista.txt", carpeta_ / "lista.txt", {"Línea 1: ", "no es un proyecto"}},
      {carpeta_ / "v221.txt", carpeta_ / "v221.txt", {"Línea 2: ", "\"TALVO v_2.1\""}},
      {carpeta_ / "malo.txt", carpeta_ / "malo.txt", {"Línea 6: ", "número entero"}},
      // An older table file with a letter in its group count.
      {carpeta_ / "v12.txt", carpeta_ / "v12.txt", {"Línea 250: ", "número entero"}},
      {carpeta_ / "no_existe.txt", carpeta_ / "no_existe.txt", {"No se pudo abrir", "no_existe.txt"}},
      // A companion of another generation than its base file, read by its own reader.
      {carpeta_ / "base.txt", carpeta_ / "base_M.txt", {"Línea 4: ", "termina antes de tiempo"}},
  };
  for (const Caso& c : casos) {
    ScopedMessageRecorder mensajes;
    const ResultadoApertura r = AbreProyecto(c.abre, gestor_, contexto_);
    EXPECT_FALSE(r.Abierto) << c.abre;
    EXPECT_EQ(r.Fichero, c.fichero);
    ExpectSinCambios();
    ASSERT_EQ(mensajes.Messages().size(), 1u) << c.abre;
    const std::string& texto = mensajes.Messages()[0].text;
    EXPECT_NE(texto.find("Fichero: " + c.fichero), std::string::npos) << texto;
    for (const std::string& t : c.textos) EXPECT_NE(texto.find(t), std::string::npos) << texto;
    EXPECT_NE(texto.find("El proyecto que estaba abierto no ha cambiado."), std::string::npos) << texto;
  }
}

TEST_F(AbrirProyectoFixture, FileWithACapitalExtensionHasNoCompanion) {
  std::string error;
  ASSERT_TRUE(WriteProyecto(*pruebas::Residencial(), carpeta_ / "casa.TXT", pruebas::Fecha(), error));
  ASSERT_TRUE(WriteProyecto(*pruebas::Terciario(), carpeta_ / "casa_M.txt", pruebas::Fecha(), error));
  const ResultadoApertura r = AbreProyecto(carpeta_ / "casa.TXT", gestor_, contexto_);
  ASSERT_TRUE(r.Abierto);
  EXPECT_FALSE(r.TieneMejorado);
  EXPECT_EQ(gestor_.m_nuevo, nullptr);
  EXPECT_EQ(r.Titulo, carpeta_ / "casa.TXT");
}

// With the main window's tables, each building read loads the data of its location into its
// calculation object; a location that does not load refuses the project like a damaged file.
TEST_F(AbrirProyectoFixture, ALocationThatDoesNotLoadRefusesTheProject) {
  std::string error;
  ASSERT_TRUE(WriteProyecto(*pruebas::Residencial(), carpeta_ / "p.txt", pruebas::Fecha(), error));
  SetDatabaseAlias("PRUEBAVACIA", ":memory:");
  TTable clima, usos, zonas;
  for (TTable* t : {&clima, &usos, &zonas}) t->SetDatabaseName("PRUEBAVACIA");
  clima.SetTableName("ValenciaM.DBF");
  usos.SetTableName("NuevoUsoControlM.DBF");
  zonas.SetTableName("zonaclimaticaM.DBF");
  contexto_.Calculo.TablaClima = &clima;
  contexto_.Calculo.TablaUsos = &usos;
  contexto_.Calculo.TablaZonas = &zonas;
  ScopedMessageRecorder mensajes;
  const ResultadoApertura r = AbreProyecto(carpeta_ / "p.txt", gestor_, contexto_);
  RemoveDatabaseAlias("PRUEBAVACIA");
  EXPECT_FALSE(r.Abierto);
  ExpectSinCambios();
  ASSERT_EQ(mensajes.Messages().size(), 1u);
  EXPECT_NE(mensajes.Messages()[0].text.find("no se han podido cargar los datos de cálculo"),
            std::string::npos)
      << mensajes.Messages()[0].text;
}

// The companion is read into a copy of the base building emptied of what it lists: its
// materials and layers are its own, not added to the base building's.
TEST_F(AbrirProyectoFixture, CompanionMaterialsDoNotPileOntoTheBaseBuildings) {
  ScopedMessageRecorder mensajes;
  std::string error;
  const auto base = pruebas::Residencial();
  ASSERT_TRUE(WriteProyecto(*base, carpeta_ / "p.txt", pruebas::Fecha(), error));
  ASSERT_TRUE(WriteProyecto(*base, carpeta_ / "p_M.txt", pruebas::Fecha(), error));
  GestorEdifActivo leido;
  ASSERT_TRUE(LeeProyecto(carpeta_ / "p.txt", leido, ContextoCalculo{}).Abierto);
  ASSERT_NE(leido.m_nuevo, nullptr);
  EXPECT_EQ(leido.m_nuevo->GetNumMateriales(), base->GetNumMateriales());
  EXPECT_EQ(leido.m_nuevo->GetComposicion(0)->GetNumMateriales(),
            base->GetComposicion(0)->GetNumMateriales());
  pruebas::ExpectMismoEdificio(*base, *leido.m_nuevo);
}

}  // namespace

namespace {

// A project that another editor saved again as UTF-8, with and without the byte-order mark,
// opens into exactly the building the Windows-1252 file gives: every accented label found
// (province and city of the climate data, adiabatic floor, set-point temperatures ...) and every
// accented text read as typed.
TEST_F(AbrirProyectoFixture, AUtf8CopyOpensIntoTheSameModelAsTheWindows1252File) {
  GestorEdifActivo guardado;
  pruebas::ConMejorado(guardado);
  DatosGenerales d = guardado.m_viejo->GetDatosGenerales();
  d.EdifDireccion = "Calle Peñíscola nº 3, 1º";
  d.PromotorNombre = "Begoña Muñoz";
  guardado.m_viejo->SetDatosGenerales(d);
  ASSERT_EQ(GuardaProyecto(guardado, carpeta_ / "ansi", pruebas::Fecha()).Estado, EstadoGuardado::Guardado);
  const std::string base = pruebas::LeeBytes(carpeta_ / "ansi.txt");
  const std::string mejorado = pruebas::LeeBytes(carpeta_ / "ansi_M.txt");
  ASSERT_NE(base.find('\xF1'), std::string::npos);  // the file does hold Windows-1252 letters
  pruebas::EscribeBytes(carpeta_ / "u8.txt", Cp1252ToUtf8(base));
  pruebas::EscribeBytes(carpeta_ / "u8_M.txt", Cp1252ToUtf8(mejorado));
  pruebas::EscribeBytes(carpeta_ / "bom.txt", "\xEF\xBB\xBF" + Cp1252ToUtf8(base));
  pruebas::EscribeBytes(carpeta_ / "bom_M.txt", "\xEF\xBB\xBF" + Cp1252ToUtf8(mejorado));

  auto abre = [this](const std::string& nombre, GestorEdifActivo& g) {
    ScopedMessageRecorder mensajes;
    ModosTrabajo modos = modos_;
    std::string version;
    TDate fecha;
    ContextoApertura contexto{modos, false, version, fecha, ContextoCalculo{.Modos = &modos}};
    g.NewEdificio();
    const ResultadoApertura r = AbreProyecto(carpeta_ / nombre, g, contexto);
    ASSERT_TRUE(r.Abierto) << nombre << ": " << r.Mensaje;
    ASSERT_NE(g.m_nuevo, nullptr) << nombre;
    EXPECT_TRUE(mensajes.Messages().empty()) << nombre;
  };
  GestorEdifActivo ansi;
  abre("ansi.txt", ansi);
  EXPECT_EQ(ansi.m_viejo->GetDatosGenerales().EdifDireccion, "Calle Peñíscola nº 3, 1º");
  for (const char* nombre : {"u8.txt", "bom.txt"}) {
    GestorEdifActivo u8;
    abre(nombre, u8);
    pruebas::ExpectMismoEdificio(*ansi.m_viejo, *u8.m_viejo);
    pruebas::ExpectMismoEdificio(*ansi.m_nuevo, *u8.m_nuevo);
    // What a save would write: nothing of the file is lost on its way through the model.
    EXPECT_EQ(EscribeProyecto(*u8.m_viejo, pruebas::Fecha()),
              EscribeProyecto(*ansi.m_viejo, pruebas::Fecha()))
        << nombre;
    EXPECT_EQ(EscribeProyecto(*u8.m_nuevo, pruebas::Fecha()),
              EscribeProyecto(*ansi.m_nuevo, pruebas::Fecha()))
        << nombre;
  }
}

}  // namespace

namespace {

// The older generations get their texts from the same decoding: a copy that an editor saved with
// the UTF-8 byte-order mark still starts with its version marker and reads the same.
TEST_F(AbrirProyectoFixture, OlderGenerationsSavedWithAByteOrderMarkReadTheSame) {
  for (const char* nombre : {"lineas_21_completo.txt", "tabla_21_completo.txt"}) {
    const std::string original = pruebas::LeeBytes(pruebas::Fixture(std::string("antiguos/") + nombre));
    ASSERT_FALSE(original.empty()) << nombre;
    pruebas::EscribeBytes(carpeta_ / "viejo.txt", original);
    pruebas::EscribeBytes(carpeta_ / "marcado.txt", "\xEF\xBB\xBF" + original);
    ScopedMessageRecorder mensajes;
    GestorEdifActivo a, b;
    a.NewEdificio();
    b.NewEdificio();
    ModosTrabajo modosA = modos_, modosB = modos_;
    std::string versionA, versionB;
    TDate fechaA, fechaB;
    ContextoApertura pa{modosA, false, versionA, fechaA, ContextoCalculo{.Modos = &modosA}};
    ContextoApertura pb{modosB, false, versionB, fechaB, ContextoCalculo{.Modos = &modosB}};
    ASSERT_TRUE(AbreProyecto(carpeta_ / "viejo.txt", a, pa).Abierto) << nombre;
    ASSERT_TRUE(AbreProyecto(carpeta_ / "marcado.txt", b, pb).Abierto) << nombre;
    EXPECT_EQ(EscribeProyecto(*b.m_viejo, pruebas::Fecha()), EscribeProyecto(*a.m_viejo, pruebas::Fecha()))
        << nombre;
    EXPECT_EQ(versionB, versionA) << nombre;
  }
}

}  // namespace
