// Line-format projects opened through the project open: base and companion, line ends, and a
// save in the current format that reads back as the same model.
#include <gtest/gtest.h>

#include <string>

#include "core/model/Edificio.h"
#include "core/model/GestorEdifActivo.h"
#include "core/model/SistemaResidencial.h"
#include "core/model/Huecos.h"
#include "core/model/composicion.h"
#include "core/platform/text/Files.h"
#include "core/project/AbrirProyecto.h"
#include "core/project/EscritorProyecto.h"
#include "core/project/LectorEtiquetas.h"
#include "core/project/ProyectoPruebas.h"
#include "core/project/legacy/LectorLineas.h"
#include "core/project/legacy/ProyectosLineas.h"
#include "core/project/legacy/ProyectosTabla11.h"

namespace {

using pruebas::CarpetaTemporal;
using pruebas::ConstructorAntiguo;
using pruebas::OpcionesLineas;

// Builds a line-format file from the options. ProyectoLineas lays out the values, Lineas puts
// "*Version" and the marker from MarcaLineas in front, and Bytes ends every line with `fin`,
// including the last one.
std::string Bytes(const OpcionesLineas& o, const std::string& fin = "\r\n") {
  return ConstructorAntiguo::Bytes(pruebas::ProyectoLineas(o).Lineas(pruebas::MarcaLineas(o)), fin);
}

// Tertiary options: building kind "2" with three zones and a group count of 2. The two north
// openings sit in zones 2 and 1, families 0 and 3 get more than one type, three materials are
// layered into two compositions, and the second installation flag is "Si".
OpcionesLineas Terciario() {
  OpcionesLineas o;
  o.Tipo = "2";
  o.Recintos = 3;
  o.Grupos = 2;
  o.HuecosNorte = 2;
  o.ZonasHuecos = {2, 1};
  o.Tipos[0] = 2;
  o.Tipos[3] = 3;
  o.Materiales = 3;
  o.Composiciones = {{"MuroExt1", {0, 1}}, {"TechoExt1", {2}}};
  o.Instalacion[1] = "Si";
  return o;
}

// Sub21 false makes Lee-style readers pick GeneracionLineas::V21. The file then carries three
// typologies and two services, and its one composition layers material 1 before material 0.
OpcionesLineas Servicios() {
  OpcionesLineas o;
  o.Sub21 = false;
  o.Tipologias = 3;
  o.Sistemas = 2;
  o.Materiales = 2;
  o.Composiciones = {{"SueloTerr1", {1, 0}}};
  return o;
}

// The base goes to casa.txt with CR LF and the companion to casa_M.txt with LF. Opening only the
// base must also read the companion into m_nuevo, even though the two files use different line
// ends.
TEST(AbrirLineas, BaseAndCompanionOpenAsAnOrdinaryProject) {
  // Keeps a decimal comma for the whole test, so the reals the builder writes and the ones read
  // back agree.
  const ScopedDecimalSeparator coma(',');
  CarpetaTemporal carpeta;
  OpcionesLineas base;
  base.Materiales = 2;
  base.Composiciones = {{"MuroExt1", {0, 1}}};
  OpcionesLineas mejorado = base;
  // The companion differs only in its installation flags. The base's single service comes out
  // "ACS" and the companion's "Mixto".
  mejorado.Instalacion[0] = "No";
  mejorado.Instalacion[1] = "Si";
  pruebas::EscribeBytes(carpeta / "casa.txt", Bytes(base, "\r\n"));
  pruebas::EscribeBytes(carpeta / "casa_M.txt", Bytes(mejorado, "\n"));

  GestorEdifActivo gestor;
  const ResultadoApertura r = LeeProyecto(carpeta / "casa.txt", gestor, ContextoCalculo{});
  ASSERT_TRUE(r.Abierto) << r.Mensaje;
  EXPECT_TRUE(r.TieneMejorado);
  // A line-format marker opens with the version text "TALVO v2.0", the same mapping
  // VersionTrasAbrir shows for Lineas21 below.
  EXPECT_EQ(r.Version, "TALVO v2.0");
  EXPECT_EQ(r.Titulo, carpeta / "casa.txt") << "the project's file is its base file";
  EXPECT_TRUE(r.HayFecha);
  EXPECT_EQ(r.Fecha, (TDate{2004, 3, 5}));
  ASSERT_NE(gestor.m_nuevo, nullptr);
  // Each building has the services of its own installation record, once.
  ASSERT_EQ(gestor.m_viejo->GetNumSistemasResidenciales(), 1);
  EXPECT_EQ(gestor.m_viejo->GetSistemaResidencial(0)->GetNombre(), "ACS");
  ASSERT_EQ(gestor.m_nuevo->GetNumSistemasResidenciales(), 1);
  EXPECT_EQ(gestor.m_nuevo->GetSistemaResidencial(0)->GetNombre(), "Mixto");
  // The companion's composition holds its own layers only.
  EXPECT_EQ(gestor.m_nuevo->GetNumMateriales(), 2);
  EXPECT_EQ(gestor.m_nuevo->GetComposicion(0)->GetNumMateriales(), 2);
  // Each building must have a calculation attached after the open.
  EXPECT_NE(gestor.m_viejo->GetCalculo(), nullptr);
  EXPECT_NE(gestor.m_nuevo->GetCalculo(), nullptr);
}

// Each option set is read twice, once with CR LF and once with LF. Each model is saved in the
// current format with a fixed date, and the two outputs must match byte for byte.
TEST(AbrirLineas, LineEndsDoNotChangeWhatIsRead) {
  const ScopedDecimalSeparator coma(',');
  for (const OpcionesLineas& o : {OpcionesLineas{}, Terciario(), Servicios()}) {
    std::string escritos[2];
    int i = 0;
    for (const char* fin : {"\r\n", "\n"}) {
      Edificio e;
      // Sets the open's reset values first, so both reads start from the same model.
      ReiniciaRegistrosLectura(e);
      const ResultadoLectura r =
          LeeLineas(SplitTextLines(Bytes(o, fin)), o.Sub21 ? GeneracionLineas::Sub21 : GeneracionLineas::V21, e);
      ASSERT_TRUE(r.Correcto) << r.Linea << ": " << r.Motivo;
      escritos[i++] = EscribeProyecto(e, pruebas::Fecha());
    }
    EXPECT_EQ(escritos[0], escritos[1]);
  }
}

// One value list is written as marker lines and as quoted table records, both under "TALVO_v2.1".
// The line form reports "TALVO v2.0", the table keeps its marker text, and both models save to the
// same bytes.
TEST(AbrirLineas, TheTableGenerationOfTheSameMarkerReadsAlikeAndKeepsItsVersionText) {
  const ScopedDecimalSeparator coma(',');
  CarpetaTemporal carpeta;
  for (const OpcionesLineas& o : {OpcionesLineas{}, Terciario()}) {
    const ConstructorAntiguo c = pruebas::ProyectoLineas(o);
    pruebas::EscribeBytes(carpeta / "lineas.txt", ConstructorAntiguo::Bytes(c.Lineas("TALVO_v2.1")));
    pruebas::EscribeBytes(carpeta / "tabla.txt",
                          ConstructorAntiguo::Bytes(c.RegistrosConComentarios("TALVO_v2.1"), "\n"));
    GestorEdifActivo lineas;
    GestorEdifActivo tabla;
    const ResultadoApertura rl = LeeProyecto(carpeta / "lineas.txt", lineas, ContextoCalculo{});
    const ResultadoApertura rt = LeeProyecto(carpeta / "tabla.txt", tabla, ContextoCalculo{});
    ASSERT_TRUE(rl.Abierto) << rl.Mensaje;
    ASSERT_TRUE(rt.Abierto) << rt.Mensaje;
    EXPECT_EQ(rl.Version, "TALVO v2.0");
    EXPECT_EQ(rt.Version, "TALVO_v2.1");
    EXPECT_EQ(EscribeProyecto(*tabla.m_viejo, pruebas::Fecha()), EscribeProyecto(*lineas.m_viejo, pruebas::Fecha()));
  }
  // A damaged table names its record.
  auto registros = pruebas::ProyectoLineas().RegistrosConComentarios("TALVO_v2.1");
  registros[2 * 135 + 1] = "\"x\"";
  pruebas::EscribeBytes(carpeta / "mala.txt", ConstructorAntiguo::Bytes(registros));
  GestorEdifActivo gestor;
  const ResultadoApertura r = LeeProyecto(carpeta / "mala.txt", gestor, ContextoCalculo{});
  EXPECT_FALSE(r.Abierto);
  EXPECT_EQ(r.Linea, 272);
  EXPECT_NE(r.Mensaje.find("Línea 272: se esperaba un número entero"), std::string::npos) << r.Mensaje;
}

// A companion t_M.txt with two services sits beside every base. The default options, written as a
// table with comments, pick it up. The Tabla21 file built by LineasAntiguas leaves it unread, and
// m_nuevo stays null.
TEST(AbrirLineas, OnlyTheGenerationsThatHadOneReadACompanion) {
  const ScopedDecimalSeparator coma(',');
  CarpetaTemporal carpeta;
  OpcionesLineas tabla21 = Terciario();
  tabla21.Tabla21 = true;
  const std::pair<OpcionesLineas, bool> conCompaneros[] = {{OpcionesLineas{}, true}, {tabla21, false}};
  for (const auto& [o, conCompanero] : conCompaneros) {
    const auto registros = o.Tabla21 ? pruebas::LineasAntiguas(o)
                                     : pruebas::ProyectoLineas(o).RegistrosConComentarios("TALVO_v2.1");
    pruebas::EscribeBytes(carpeta / "t.txt", ConstructorAntiguo::Bytes(registros));
    pruebas::EscribeBytes(carpeta / "t_M.txt", Bytes(Servicios()));
    GestorEdifActivo gestor;
    const ResultadoApertura r = LeeProyecto(carpeta / "t.txt", gestor, ContextoCalculo{});
    ASSERT_TRUE(r.Abierto) << r.Mensaje;
    EXPECT_EQ(r.TieneMejorado, conCompanero) << pruebas::MarcaLineas(o);
    EXPECT_EQ(gestor.m_nuevo != nullptr, conCompanero);
    if (conCompanero) {
      // Two services only come from Servicios(), so this proves the companion file was read.
      EXPECT_EQ(gestor.m_nuevo->GetNumSistemasResidenciales(), 2);  // the companion's own
    }
  }

  // Which generations read a companion: the Sub generations do, and Tabla21 and TablaPrevia1 do
  // not.
  EXPECT_TRUE(TieneCompanero(GeneracionProyecto::Lineas21Sub));
  EXPECT_TRUE(TieneCompanero(GeneracionProyecto::Tabla21Sub));
  EXPECT_FALSE(TieneCompanero(GeneracionProyecto::Tabla21));
  EXPECT_FALSE(TieneCompanero(GeneracionProyecto::TablaPrevia1));
  // Marker to version text after the open. "TALVO v1.0" keeps its own text, while "TALVO v1.1",
  // "vpQMV 1.0" and the Tabla21Sub marker all become "TALVO_v2.1".
  const std::pair<MarcaProyecto, const char*> casos[] = {
      {{GeneracionProyecto::Lineas21, "TALVO v_2.1"}, "TALVO v2.0"},
      {{GeneracionProyecto::Tabla11, "TALVO v1.0"}, "TALVO v1.0"},
      {{GeneracionProyecto::Tabla11, "TALVO v1.1"}, "TALVO_v2.1"},
      {{GeneracionProyecto::TablaPrevia1, "vpQMV 1.0"}, "TALVO_v2.1"},
      {{GeneracionProyecto::Tabla21Sub, "TALVO_v2.1"}, "TALVO_v2.1"},
  };
  for (const auto& [marca, version] : casos) EXPECT_EQ(VersionTrasAbrir(marca), version) << marca.Marca;
}

// What the current format carries of a model read from an older file survives a save and an
// open: the model read back writes the same bytes, and reads back as itself.
TEST(AbrirLineas, SavedInTheCurrentFormatTheyReadBackAsTheSameModel) {
  const ScopedDecimalSeparator coma(',');
  OpcionesLineas tabla21 = Terciario();
  tabla21.Tabla21 = true;
  // A Tabla11 file with V11 off, two groups and the value U2 written with a decimal comma.
  pruebas::OpcionesTabla11 v10;
  v10.V11 = false;
  v10.Grupos = 2;
  v10.U2 = "1,5";
  pruebas::OpcionesTabla11 v12;
  v12.V12 = true;
  v12.Grupos = 1;
  pruebas::OpcionesTabla11 v20;
  v20.V20 = true;
  v20.Grupos = 2;
  // Eight files spread over the line generations, Tabla21 and the Tabla11 variants.
  const std::vector<std::string> ficheros[] = {
      pruebas::LineasAntiguas(OpcionesLineas{}), pruebas::LineasAntiguas(Terciario()),
      pruebas::LineasAntiguas(Servicios()),      pruebas::LineasAntiguas(tabla21),
      pruebas::RegistrosTabla11(),               pruebas::RegistrosTabla11(v10),
      pruebas::RegistrosTabla11(v12),            pruebas::RegistrosTabla11(v20),
  };
  for (const std::vector<std::string>& lineas : ficheros) {
    // Labels every failure below with the recognized marker.
    SCOPED_TRACE(ReconoceGeneracion(lineas).Marca);
    Edificio antiguo;
    const ResultadoLectura r = LeeGeneracion(lineas, ReconoceGeneracion(lineas), antiguo);
    ASSERT_TRUE(r.Correcto) << r.Linea << ": " << r.Motivo;
    const std::string primera = EscribeProyecto(antiguo, pruebas::Fecha());
    // Resets the building, then reads the bytes as current-format tags.
    auto lee = [](const std::string& bytes, Edificio& e) {
      ReiniciaRegistrosLectura(e);
      const ResultadoLectura l = LeeEtiquetas(SplitTextLines(bytes), GeneracionEtiquetas::Actual, e);
      ASSERT_TRUE(l.Correcto) << l.Linea << ": " << l.Motivo;
    };
    Edificio leido;
    lee(primera, leido);
    const std::string segunda = EscribeProyecto(leido, pruebas::Fecha());
    // A model read back from its own save must write the same bytes again.
    EXPECT_EQ(segunda, primera);
    Edificio otra;
    lee(segunda, otra);
    // A third read must give a model equal to the second.
    pruebas::ExpectMismoEdificio(leido, otra);

    // What the older file held is there after the save.
    EXPECT_EQ(leido.GetNumRecintos(), antiguo.GetNumRecintos());
    EXPECT_EQ(leido.GetNumHuecos(), antiguo.GetNumHuecos());
    EXPECT_EQ(leido.GetHuecos(0)->Nombre, antiguo.GetHuecos(0)->Nombre);
    EXPECT_EQ(leido.GetNumMateriales(), antiguo.GetNumMateriales());
    EXPECT_EQ(leido.GetNumSistemasResidenciales(), antiguo.GetNumSistemasResidenciales());
    EXPECT_EQ(leido.GetComposicion(0)->U, antiguo.GetComposicion(0)->U);
    EXPECT_EQ(leido.GetDatosGenerales().CertificadorTitulacion, antiguo.GetDatosGenerales().CertificadorTitulacion);
    EXPECT_EQ(leido.GetConstruccion().NumTiposMurosExt, antiguo.GetConstruccion().NumTiposMurosExt);
  }
}

}  // namespace
