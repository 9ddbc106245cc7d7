// A project saved, opened and saved again: the files are the same bytes and the buildings read
// are the buildings saved, for projects that use every section of the file.
#include <gtest/gtest.h>

#include "core/model/Edificio.h"
#include "core/model/GestorEdifActivo.h"
#include "core/platform/text/Files.h"
#include "core/platform/text/SysUtils.h"
#include "core/project/AbrirProyecto.h"
#include "core/project/EscritorProyecto.h"
#include "core/project/GuardarProyecto.h"
#include "core/project/LectorEtiquetas.h"
#include "core/project/ProyectoPruebas.h"

namespace {

using pruebas::CarpetaTemporal;

// Writes `edificio`, reads the bytes into a fresh building and writes that again.
void IdaYVuelta(const Edificio& edificio) {
  const std::string primera = EscribeProyecto(edificio, pruebas::Fecha());
  Edificio leido;
  const ResultadoLectura r = LeeEtiquetas(SplitTextLines(primera), GeneracionEtiquetas::Actual, leido);
  ASSERT_TRUE(r.Correcto) << "línea " << r.Linea << ": " << r.Motivo;
  pruebas::ExpectMismoEdificio(edificio, leido);
  const std::string segunda = EscribeProyecto(leido, pruebas::Fecha());
  EXPECT_EQ(primera, segunda);
}

TEST(ProyectoIdaYVuelta, ResidentialBuildingWithEverySectionComesBackWhole) {
  for (char separador : {',', '.'}) {
    SCOPED_TRACE(std::string("separador ") + separador);
    ScopedDecimalSeparator s(separador);
    IdaYVuelta(*pruebas::Residencial());
  }
}

TEST(ProyectoIdaYVuelta, TertiaryBuildingWithSeveralZonesComesBackWhole) {
  ScopedDecimalSeparator s(',');
  IdaYVuelta(*pruebas::Terciario(3, 2));
  IdaYVuelta(*pruebas::Terciario(10, 20));
  IdaYVuelta(*pruebas::Terciario(1, 0));
}

TEST(ProyectoIdaYVuelta, ProjectWithImprovedBuildingIsSavedOpenedAndSavedAgainIdentically) {
  ScopedDecimalSeparator s(',');
  CarpetaTemporal carpeta;
  GestorEdifActivo gestor;
  pruebas::ConMejorado(gestor);

  const std::string nombre = carpeta / "casa";
  ASSERT_EQ(GuardaProyecto(gestor, nombre, pruebas::Fecha()).Estado, EstadoGuardado::Guardado);
  const std::string base = pruebas::LeeBytes(carpeta / "casa.txt");
  const std::string companero = pruebas::LeeBytes(carpeta / "casa_M.txt");
  ASSERT_FALSE(base.empty());
  ASSERT_FALSE(companero.empty());
  EXPECT_NE(base, companero);

  GestorEdifActivo leido;
  const ResultadoApertura r = LeeProyecto(carpeta / "casa.txt", leido, ContextoCalculo{});
  ASSERT_TRUE(r.Abierto) << r.Mensaje;
  ASSERT_NE(leido.m_nuevo, nullptr);
  pruebas::ExpectMismoEdificio(*gestor.m_viejo, *leido.m_viejo);
  pruebas::ExpectMismoEdificio(*gestor.m_nuevo, *leido.m_nuevo);

  const std::string otro = carpeta / "otra.txt";
  ASSERT_EQ(GuardaProyecto(leido, otro, pruebas::Fecha()).Estado, EstadoGuardado::Guardado);
  EXPECT_EQ(pruebas::LeeBytes(carpeta / "otra.txt"), base);
  EXPECT_EQ(pruebas::LeeBytes(carpeta / "otra_M.txt"), companero);
}

// A file made on a computer with the other decimal separator opens to the same building and is
// written back with this computer's separator.
TEST(ProyectoIdaYVuelta, FileWrittenWithThePointReadsOnACommaSystem) {
  std::string conPunto;
  {
    ScopedDecimalSeparator s('.');
    conPunto = EscribeProyecto(*pruebas::Terciario(2, 1), pruebas::Fecha());
  }
  ScopedDecimalSeparator s(',');
  Edificio leido;
  ASSERT_TRUE(LeeEtiquetas(SplitTextLines(conPunto), GeneracionEtiquetas::Actual, leido).Correcto);
  pruebas::ExpectMismoEdificio(*pruebas::Terciario(2, 1), leido);
  EXPECT_EQ(EscribeProyecto(leido, pruebas::Fecha()),
            EscribeProyecto(*pruebas::Terciario(2, 1), pruebas::Fecha()));
}

}  // namespace
