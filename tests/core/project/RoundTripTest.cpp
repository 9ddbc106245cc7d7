// A project saved, opened and saved again: the files are the same bytes and the buildings read
// are the buildings saved, for projects that use every section of the file.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "core/funbas/FunBas.h"
#include "core/model/Edificio.h"
#include "core/model/GestorEdifActivo.h"
#include "core/platform/text/Cp1252.h"
#include "core/platform/text/Files.h"
#include "core/platform/text/SysUtils.h"
#include "core/project/AbrirProyecto.h"
#include "core/project/EscritorProyecto.h"
#include "core/project/GuardarProyecto.h"
#include "core/project/LectorEtiquetas.h"
#include "core/project/ProyectoPruebas.h"
#include "core/project/ValoresLeidos.h"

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

// The label of a label line, Et::Ninguna when it is none.
Et EtiquetaDeLinea(const std::string& linea) {
  for (int i = 0; i < kNumEtiquetas; ++i) {
    const Et et = static_cast<Et>(i);
    if (Utf8ToCp1252(TextoEtiqueta(et)) == linea || TextoEtiqueta(et) == linea) return et;
  }
  return Et::Ninguna;
}

// A value of nine significant digits inside the limits the readers hold the label to, at the
// `n`-th of a spread of places between them, as another editor or a value typed may hold it.
float ValorIncomodo(Et et, int n) {
  const LimiteEtiqueta limite = LimiteDe(et);
  const float minimo = std::max(limite.Minimo, -1e7f);
  const float maximo = std::min(limite.Maximo, 1e7f);
  const double lugar = std::fmod(0.6180339887 * (n + 1), 1.0);
  return static_cast<float>(minimo + (static_cast<double>(maximo) - minimo) * lugar * lugar);
}

// Every real of whole files given such a value: read, saved and read again, each comes back as
// the same float (five significant digits lost most of them), and the second save writes the same
// bytes.
TEST(ProyectoIdaYVuelta, EveryRealOfTheFileComesBackAsTheSameFloat) {
  ScopedDecimalSeparator s(',');
  const std::unique_ptr<Edificio> edificios[] = {pruebas::Residencial(), pruebas::Terciario(3, 2)};
  for (const auto& edificio : edificios) {
    std::vector<std::string> lineas = SplitTextLines(EscribeProyecto(*edificio, pruebas::Fecha()));
    int reales = 0;
    for (size_t i = 0; i + 1 < lineas.size(); i += 2) {
      if (!lineas[i].starts_with("*[F] ")) continue;
      const Et et = EtiquetaDeLinea(lineas[i]);
      ASSERT_NE(et, Et::Ninguna) << lineas[i];
      lineas[i + 1] = FloatToStr(ValorIncomodo(et, reales++));
    }
    EXPECT_GT(reales, 200);
    Edificio leido;
    const ResultadoLectura r = LeeEtiquetas(lineas, GeneracionEtiquetas::Actual, leido);
    ASSERT_TRUE(r.Correcto) << "línea " << r.Linea << ": " << r.Motivo;
    for (const ValorSustituido& v : r.Sustituidos)
      ADD_FAILURE() << v.Etiqueta << " " << v.Leido << " sustituido en la línea " << v.Linea;
    IdaYVuelta(leido);
  }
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
