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
#include "core/project/legacy/ProyectosPrevios.h"
#include "core/project/legacy/ProyectosTabla11.h"

namespace {

using pruebas::ConstructorAntiguo;
using pruebas::OpcionesLineas;

// A file under antiguos/: its expected bytes, and the line it must be refused at.
struct FixtureAntigua {
  const char* Nombre;
  std::string Bytes;
  int LineaError;  // 0 when it reads
};

std::vector<FixtureAntigua> Fixtures() {
  // `minimo` keeps every default; `completo` raises the typology, type, group, opening and
  // material counts.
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
  // The tertiary and service variants start from `completo`, so they differ from it only in what
  // is set here.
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
  pruebas::OpcionesTabla11 v12;
  v12.V12 = true;
  v12.Grupos = 3;
  // Group count 3; a letter in the group value makes the record unreadable.
  auto v12letra = pruebas::RegistrosTabla11(v12);
  v12letra[2 * 124 + 1] = "\"2b\"";  // the group value, record 250
  pruebas::OpcionesTabla11 v13;
  v13.V13 = true;
  pruebas::OpcionesTabla11 v20;
  v20.V20 = true;
  v20.Grupos = 1;
  auto v20letra = pruebas::RegistrosTabla11(v20);
  v20letra[2 * 242 + 1] = "\"x\"";  // the frame index of the second group, record 486
  // Keeping 401 lines cuts the file, which must then be refused at 402, the first missing line.
  auto cortado = pruebas::ProyectoLineas(completo).Lineas("TALVO_v2.1");
  cortado.resize(401);
  auto letra = pruebas::ProyectoLineas(minimo).Lineas("TALVO_v2.1");
  letra[2 * 135 + 1] = "1a";
  // The oldest generations: one fixture per marker (layout A codes its flags as "1").
  auto previo = [](const char* marca, int grupos) {
    pruebas::OpcionesPrevias o;
    o.Marca = marca;
    o.Grupos = grupos;
    if (pruebas::EsLayoutA(marca)) {
      o.ACS = o.Mixto = o.SoloFrio = "1";
      // Layout A files also code the accumulator flag, here as "0".
      o.Acumulador = "0";
    }
    return pruebas::RegistrosPrevios(o);
  };
  auto previoLetra = previo("vpQMV 1.2", 1);
  // A decimal text in the group count must refuse this generation's file at the record named.
  previoLetra[96] = "\"1,0\"";  // the group count, record 97
  // Fixtures alternate CR LF and LF endings, so the checked-in files cover both.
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
      {"tabla_v12.txt", ConstructorAntiguo::Bytes(pruebas::RegistrosTabla11(v12)), 0},
      {"tabla_v12_letra.txt", ConstructorAntiguo::Bytes(v12letra), 250},
      {"tabla_v13.txt", ConstructorAntiguo::Bytes(pruebas::RegistrosTabla11(v13), "\n"), 0},
      {"tabla_v20.txt", ConstructorAntiguo::Bytes(pruebas::RegistrosTabla11(v20)), 0},
      {"tabla_v20_letra.txt", ConstructorAntiguo::Bytes(v20letra), 486},
      {"lineas_21_cortado.txt", ConstructorAntiguo::Bytes(cortado), 402},
      {"lineas_21_letra.txt", ConstructorAntiguo::Bytes(letra), 272},
      {"tabla_vpqmv10.txt", ConstructorAntiguo::Bytes(previo("vpQMV 1.0", 1), "\n"), 0},
      {"tabla_vpqmv11.txt", ConstructorAntiguo::Bytes(previo("vpQMV 1.1", 0)), 0},
      {"tabla_vpqmv12.txt", ConstructorAntiguo::Bytes(previo("vpQMV 1.2", 2)), 0},
      {"tabla_vpqmv12_letra.txt", ConstructorAntiguo::Bytes(previoLetra), 97},
      {"tabla_vpqmv20.txt", ConstructorAntiguo::Bytes(previo("vpQMV 2.0", 1)), 0},
      {"tabla_vpqmv21.txt", ConstructorAntiguo::Bytes(previo("vpQMV 2.1", 0), "\n"), 0},
      {"tabla_vpqmv22.txt", ConstructorAntiguo::Bytes(previo("vpQMV 2.2", 3)), 0},
      {"tabla_talvo10.txt", ConstructorAntiguo::Bytes(previo("TALVO 1.0", 1)), 0},
      {"tabla_talvo10sub.txt", ConstructorAntiguo::Bytes(previo("TALVO_1.0", 2)), 0},
  };
}

TEST(FixturesAntiguos, TheFilesAreTheBuildersOutputAndReadAsExpected) {
  const ScopedDecimalSeparator coma(',');
  // Any value of the variable turns on regeneration, even an empty one.
  const bool regenera = std::getenv("TALVO_REGENERA_FIXTURES") != nullptr;
  for (const FixtureAntigua& f : Fixtures()) {
    const std::string ruta = pruebas::Fixture(std::string("antiguos/") + f.Nombre);
    // The file is written before the comparison, so a regenerating run also checks what it has
    // just written.
    if (regenera) pruebas::EscribeBytes(ruta, f.Bytes);
    EXPECT_EQ(pruebas::LeeBytes(ruta), f.Bytes) << f.Nombre << ": run with TALVO_REGENERA_FIXTURES=1";
    GestorEdifActivo gestor;
    const ResultadoApertura r = LeeProyecto(ruta, gestor, ContextoCalculo{});
    // Every fixture goes through the full project open. A readable one must open with Linea 0, and
    // a damaged one must fail at its LineaError.
    EXPECT_EQ(r.Abierto, f.LineaError == 0) << f.Nombre << ": " << r.Mensaje;
    EXPECT_EQ(r.Linea, f.LineaError) << f.Nombre;
  }
}

}  // namespace
