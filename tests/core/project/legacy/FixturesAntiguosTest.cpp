// The older project files kept under tests/fixtures/proyectos/antiguos/ (used by the window tests
// and as seeds of the fuzz targets) are the test builder's output: with TALVO_REGENERA_FIXTURES
// set the test writes them, otherwise it checks them, and each reads (or, the damaged ones, is
// refused at its line).
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "core/model/Edificio.h"
#include "core/platform/text/Files.h"
#include "core/project/AbrirProyecto.h"
#include "core/project/ProyectoPruebas.h"
#include "core/project/legacy/LectorLineas.h"
#include "core/project/legacy/ProyectosLineas.h"
#include "core/project/legacy/ProyectosTabla11.h"

namespace {

using pruebas::ConstructorAntiguo;
using pruebas::OpcionesLineas;

struct FixtureAntigua {
  const char* Nombre;
  std::string Bytes;
  int LineaError;  // 0 when it reads
};

std::vector<FixtureAntigua> Fixtures() {
  OpcionesLineas minimo;
  OpcionesLineas completo;
  completo.Tipologias = 3;
  completo.Tipos[0] = 2;
  completo.Tipos[3] = 3;
  completo.Tipos[5] = 2;
  completo.Grupos = 1;
  completo.HuecosNorte = 2;
  completo.Materiales = 3;
  completo.Composiciones = {{"MuroExt1", {0, 1, 2}}, {"TechoExt1", {2, 0}}};
  completo.Instalacion[1] = "Si";
  OpcionesLineas terciario = completo;
  terciario.Tipo = "2";
  terciario.Recintos = 2;
  terciario.ZonasHuecos = {1, 0};
  OpcionesLineas servicios = completo;
  servicios.Sub21 = false;
  servicios.Sistemas = 2;

  auto lineas = [](const OpcionesLineas& o, const std::string& fin = "\r\n") {
    return ConstructorAntiguo::Bytes(pruebas::ProyectoLineas(o).Lineas(pruebas::MarcaLineas(o)), fin);
  };
  OpcionesLineas tabla21 = completo;
  tabla21.Tabla21 = true;
  pruebas::OpcionesTabla11 v10;
  v10.V11 = false;
  v10.Grupos = 2;
  auto cortado = pruebas::ProyectoLineas(completo).Lineas("TALVO_v2.1");
  cortado.resize(401);
  auto letra = pruebas::ProyectoLineas(minimo).Lineas("TALVO_v2.1");
  letra[2 * 135 + 1] = "1a";
  return {
      {"lineas_21_minimo.txt", lineas(minimo), 0},
      {"lineas_21_completo.txt", lineas(completo), 0},
      {"lineas_21_terciario.txt", lineas(terciario, "\n"), 0},
      {"lineas_v21_servicios.txt", lineas(servicios), 0},
      {"tabla_21_completo.txt",
       ConstructorAntiguo::Bytes(pruebas::ProyectoLineas(completo).RegistrosConComentarios("TALVO_v2.1")), 0},
      {"tabla_v21_completo.txt", ConstructorAntiguo::Bytes(pruebas::LineasAntiguas(tabla21)), 0},
      {"tabla_v11.txt", ConstructorAntiguo::Bytes(pruebas::RegistrosTabla11()), 0},
      {"tabla_v10.txt", ConstructorAntiguo::Bytes(pruebas::RegistrosTabla11(v10), "\n"), 0},
      {"lineas_21_cortado.txt", ConstructorAntiguo::Bytes(cortado), 402},
      {"lineas_21_letra.txt", ConstructorAntiguo::Bytes(letra), 272},
  };
}

TEST(FixturesAntiguos, TheFilesAreTheBuildersOutputAndReadAsExpected) {
  const ScopedDecimalSeparator coma(',');
  const bool regenera = std::getenv("TALVO_REGENERA_FIXTURES") != nullptr;
  for (const FixtureAntigua& f : Fixtures()) {
    const std::string ruta = pruebas::Fixture(std::string("antiguos/") + f.Nombre);
    if (regenera) pruebas::EscribeBytes(ruta, f.Bytes);
    EXPECT_EQ(pruebas::LeeBytes(ruta), f.Bytes) << f.Nombre << ": run with TALVO_REGENERA_FIXTURES=1";
    GestorEdifActivo gestor;
    const ResultadoApertura r = LeeProyecto(ruta, gestor);
    EXPECT_EQ(r.Abierto, f.LineaError == 0) << f.Nombre << ": " << r.Mensaje;
    EXPECT_EQ(r.Linea, f.LineaError) << f.Nombre;
  }
}

}  // namespace
