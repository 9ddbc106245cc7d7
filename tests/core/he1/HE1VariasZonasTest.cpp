// The HE1 simplified check of a building of several zones, calculated on the program's database:
// its forms read the whole building's envelope, each element kind and orientation summed over the
// zones, as the applicability table (the calculation's envelope summary) and the reports do.
//
// The building is the dwelling of ViviendaPrueba.h made into a small office of two zones of 100
// and 50 m2 (ZonasPrueba.h) in Valencia, whose second zone alone has exterior walls of type 3
// facing west, after "Todo". Skipped when the build made no database.
#include <gtest/gtest.h>

#include <string>

#include "core/engine/ConBaseDatos.h"
#include "core/engine/ZonasPrueba.h"
#include "core/he1/EvaluacionHE1.h"
#include "core/he1/SnapshotHE1.h"
#include "core/model/Registrador.h"
#include "core/platform/text/SysUtils.h"

using namespace vivienda_prueba;

namespace {

class HE1VariasZonas : public ConBaseDatos {
 protected:
  ScopedDecimalSeparator coma{','};
};

constexpr const char* kOrientaciones[6] = {"N", "O", "SO", "S", "SE", "E"};

// A number of a form ("---", or a field the row leaves empty, is 0).
float Numero(const std::string& texto) {
  return texto.empty() || texto == "---" ? 0.0f : static_cast<float>(StrToFloat(texto));
}

TEST_F(HE1VariasZonas, TheFormsCheckTheWholeEnvelopeAndAnElementOfTheSecondZoneAlone) {
  ModosTrabajo modos;
  Tablas tablas;
  Edificio edificio;
  PreparaVivienda(edificio, kValencia);
  zonas_prueba::MultiplicaZonas(edificio, {1.0f, 0.5f}, "2");
  ASSERT_EQ(edificio.GetNumRecintos(), 2);
  // Block walls of type 3 (U 1.90, over the 1.07 of the B zones) in the second zone only.
  edificio.GetRecinto(1)->AMUROO3 = 30;
  composicion& bloque = *edificio.GetComposicion(2);
  bloque.Nombre = "Bloque de hormigón";
  bloque.U = 1.9f;
  auto* calc = new calculo(&edificio, ContextoCalculo{.Modos = &modos,
                                                      .TablaClima = &tablas.clima,
                                                      .TablaUsos = &tablas.usos,
                                                      .TablaZonas = &tablas.zonas});
  Registrador registro;
  calc->Run(registro, "Todo");
  ASSERT_FLOAT_EQ(calc->GetBaseCalculo().UMuroExt3, 1.9f);

  const SnapshotHE1 s = TomaSnapshotHE1(edificio, true);
  const ResultadoHE1 r = EvaluaHE1(s);
  ASSERT_TRUE(r.ZonaConocida);

  // The second zone's walls are checked: they set the maximum U of the facade walls, which fails,
  // and the west block lists them.
  const FilaFicha& maximos = r.De(Ficha::Ficha1).at(0);
  EXPECT_EQ(maximos[0], "Muros de fachada");
  EXPECT_EQ(maximos[1], "1,90");
  EXPECT_EQ(maximos[3], "No Cumple");
  bool listado = false;
  for (const FilaFicha& f : r.De(Ficha::Ficha2))
    listado = listado || (f[0] == "O" && f[1] == "        Muro Exterior 3");
  EXPECT_TRUE(listado);

  // Per orientation, the wall rows of the form (plain walls, pillars, walls to non-habitable
  // spaces, shutter boxes, window contours), the slab edges that the form splits off without a
  // row, and the openings of the windows form make up the facade of the applicability table:
  // walls, shutter boxes and openings. Each form figure is rounded to two decimals.
  const auto& aplicabilidad = r.De(Ficha::FichaSuper);
  for (int o = 0; o < 6; ++o) {
    const std::string ori = kOrientaciones[o];
    SCOPED_TRACE(ori);
    float formas = CalcPuentesTermicosIntegrados(s, o).AreaForjados;
    int filas = 0;
    for (const FilaFicha& f : r.De(Ficha::Ficha2)) {
      // Element rows carry their U; the orientation's summary row does not.
      if (f[0] != ori || f[3].empty()) continue;
      formas += Numero(f[2]);
      ++filas;
    }
    for (const FilaFicha& f : r.De(Ficha::Ficha2Huecos)) {
      if (f[0] != ori || f[3].empty()) continue;
      formas += Numero(f[2]);
      ++filas;
    }
    float fachada = -1;
    for (const FilaFicha& f : aplicabilidad) {
      if (f[0] == ori) fachada = Numero(f[1]) + Numero(f[2]) + Numero(f[3]);
    }
    ASSERT_GT(fachada, 0);
    EXPECT_NEAR(formas, fachada, 0.01f * static_cast<float>(filas + 1));
  }
}

}  // namespace
