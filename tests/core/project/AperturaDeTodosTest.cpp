// Every project fixture of every generation through the whole open (AbreProyecto, as the main
// window opens a file), in each work mode that changes what the open does: the residential and
// tertiary modes, the existing-buildings and new-buildings modes, and the batch, which reads each
// file alone. A file that opens is saved as the program saves it and opened again: the saved
// project opens with no message in the same mode, and a second save writes the same bytes. A
// current-format file that opens with no message saves to its own bytes in the mode that keeps
// its certification kind. The fixtures made damaged on purpose fail to open with the reader's
// reason, in every mode alike; every other fixture opens in every mode.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "core/model/GestorEdifActivo.h"
#include "core/model/ModosTrabajo.h"
#include "core/platform/Dialogs.h"
#include "core/platform/text/SysUtils.h"
#include "core/project/AbrirProyecto.h"
#include "core/project/GuardarProyecto.h"
#include "core/project/ProyectoPruebas.h"

namespace {

namespace fs = std::filesystem;

// The fixtures of the three folders as paths.
std::vector<fs::path> Fixtures() {
  std::vector<fs::path> lista;
  for (const std::string& nombre : pruebas::FixturesDeProyecto()) lista.push_back(pruebas::Fixture(nombre));
  return lista;
}

// The fixtures made damaged, or cut short to a generation's first lines, on purpose: the open
// refuses them with the reader's reason. Every other fixture is a project that opens.
const std::set<std::string> kRechazados = {"codigo_malo.txt",
                                           "cuenta_huecos.txt",
                                           "entero_malo.txt",
                                           "fecha_mala.txt",
                                           "grupo_fuera.txt",
                                           "huecos_totales.txt",
                                           "lineas_21.txt",
                                           "lineas_21_cortado.txt",
                                           "lineas_21_letra.txt",
                                           "mas_recintos_que_huecos.txt",
                                           "material_fuera.txt",
                                           "no_proyecto.txt",
                                           "pares_v22.txt",
                                           "real_malo.txt",
                                           "recinto_cero.txt",
                                           "recinto_fuera.txt",
                                           "recinto_hueco_fuera.txt",
                                           "recintos_cero.txt",
                                           "recintos_repetidos.txt",
                                           "sin_final.txt",
                                           "tabla_10.txt",
                                           "tabla_previa.txt",
                                           "tabla_v12_letra.txt",
                                           "tabla_v20_letra.txt",
                                           "tabla_vpqmv12_letra.txt",
                                           "tipos_fuera.txt",
                                           "version_221.txt",
                                           "version_blanco.txt"};

struct Modo {
  const char* Nombre;
  int TipoCalculos;  // RTipoCalculos
  int TipoEdificio;  // RGTipoEdificioRT
};
constexpr Modo kModos[] = {{"existentes", 2, 0},        {"oficial", 0, 0},
                           {"oficial terciario", 0, 1}, {"existentes terciario", 2, 1},
                           {"bateria existente", 4, 0}, {"bateria nuevo", 3, 0}};

struct Apertura {
  bool Abierto = false;
  std::string Mensaje;  // the boxes shown, one after another
  std::string Fecha;
};

Apertura Abre(const std::string& ruta, const Modo& m, GestorEdifActivo& gestor, TDate& fecha) {
  ModosTrabajo modos;
  modos.RTipoCalculos = m.TipoCalculos;
  modos.RGTipoEdificioRT = m.TipoEdificio;
  modos.AplicarSelectores();
  std::string version;
  // In the batch modes, as the batch run opens each file it lists: alone.
  const bool bateria = modos.ModoBateriaNuevo != 0 || modos.ModoBateriaExistente != 0;
  ContextoApertura contexto{modos, false, version, fecha, ContextoCalculo{.Modos = &modos}, bateria};
  ScopedMessageRecorder mensajes;
  Apertura a;
  a.Abierto = AbreProyecto(ruta, gestor, contexto).Abierto;
  for (const ShownMessage& s : mensajes.Messages()) a.Mensaje += s.text + "\n";
  return a;
}

// The lines of a text, split at "\n".
std::vector<std::string> Lineas(const std::string& texto) {
  std::vector<std::string> lineas;
  size_t inicio = 0;
  for (size_t fin; (fin = texto.find('\n', inicio)) != std::string::npos; inicio = fin + 1)
    lineas.push_back(texto.substr(inicio, fin - inicio));
  lineas.push_back(texto.substr(inicio));
  return lineas;
}

// A whole current-format file that opened with no message, against its save: the same lines but
// the thermal-bridge coefficients of the "LIDER" default mode, which the open works out again
// from the building (a file made in code may hold 0 for them). A file of some sections only
// (its save writes every section) is not compared.
void ExpectSusBytes(const std::string& original, const std::string& guardado) {
  const std::vector<std::string> a = Lineas(original), b = Lineas(guardado);
  if (a.size() != b.size()) return;
  for (size_t i = 0; i < a.size(); ++i) {
    if (a[i] == b[i]) continue;
    const bool coeficiente =
        i > 0 && (a[i - 1].starts_with("*[F] U/L Puentes") || a[i - 1].starts_with("*[F] fi Puentes"));
    EXPECT_TRUE(coeficiente) << "línea " << i + 1 << ": " << a[i] << " -> " << b[i];
  }
}

TEST(AperturaDeTodos, EveryFixtureOpensSavesAndOpensAgainInEveryMode) {
  ScopedDecimalSeparator coma(',');
  const std::vector<fs::path> fixtures = Fixtures();
  ASSERT_GT(fixtures.size(), 60u);
  int abiertos = 0, comparados = 0;
  for (const fs::path& fixture : fixtures) {
    const std::string original = pruebas::LeeBytes(fixture.string());
    const bool actual = original.starts_with("*[S] Version\r\nTALVO v2.0\r\n");
    int abiertoEn = 0;
    for (const Modo& m : kModos) {
      SCOPED_TRACE(fixture.filename().string() + " (" + m.Nombre + ")");
      GestorEdifActivo gestor;
      gestor.NewEdificio();
      TDate fecha{2000, 1, 1};
      const Apertura a = Abre(fixture.string(), m, gestor, fecha);
      if (!a.Abierto) {
        // A damaged file: the reader's reason, and the project as it was.
        EXPECT_NE(a.Mensaje, "");
        continue;
      }
      ++abiertoEn;
      pruebas::CarpetaTemporal carpeta;
      {
        ScopedMessageRecorder mensajes;
        ASSERT_EQ(GuardaProyecto(gestor, carpeta / "p.txt", fecha).Estado, EstadoGuardado::Guardado);
      }
      const std::string guardado = pruebas::LeeBytes(carpeta / "p.txt");
      const std::string guardadoM = pruebas::LeeBytes(carpeta / "p_M.txt");
      if (actual && a.Mensaje.empty()) {
        ExpectSusBytes(original, pruebas::AntesDeLaMarca(guardado));
        ++comparados;
      }

      // What the program wrote opens with nothing to tell of its values, and is written again to
      // the same bytes. What the file keeps of its equipment is told again: a record the
      // calculation leaves out (instalaciones.txt's unit of known seasonal efficiency with no energy
      // chosen) stays so until it is corrected.
      GestorEdifActivo otro;
      otro.NewEdificio();
      TDate otraFecha{2000, 1, 1};
      const Apertura b = Abre(carpeta / "p.txt", m, otro, otraFecha);
      ASSERT_TRUE(b.Abierto) << b.Mensaje;
      const std::string kSinEnergia = "Algunos equipos no cubren demanda";
      if (a.Mensaje.find(kSinEnergia) != std::string::npos) {
        EXPECT_TRUE(b.Mensaje.starts_with(kSinEnergia)) << b.Mensaje;
        EXPECT_EQ(b.Mensaje.find("Algunos", 1), std::string::npos) << b.Mensaje;
      } else {
        EXPECT_EQ(b.Mensaje, "");
      }
      pruebas::CarpetaTemporal otraCarpeta;
      {
        ScopedMessageRecorder mensajes;
        ASSERT_EQ(GuardaProyecto(otro, otraCarpeta / "p.txt", otraFecha).Estado, EstadoGuardado::Guardado);
      }
      EXPECT_EQ(pruebas::LeeBytes(otraCarpeta / "p.txt"), guardado);
      EXPECT_EQ(pruebas::LeeBytes(otraCarpeta / "p_M.txt"), guardadoM);
    }
    // A project opens in every work mode; a damaged file in none.
    const bool rechazado = kRechazados.contains(fixture.filename().string());
    EXPECT_EQ(abiertoEn, rechazado ? 0 : static_cast<int>(std::size(kModos))) << fixture.filename();
    abiertos += abiertoEn;
  }
  EXPECT_GT(abiertos, 300);
  EXPECT_LT(kRechazados.size(), fixtures.size());
  EXPECT_GT(comparados, 30);
}

}  // namespace
