// The services that read the active building, which their callers pass: the province name for
// the reports, the shading of a window group for the openings chart and the default
// thermal-bridge coefficients.
#include <gtest/gtest.h>

#include <array>
#include <stdexcept>
#include <string>

#include "core/funbas/FunBas.h"
#include "core/model/Edificio.h"
#include "core/model/GestorEdifActivo.h"
#include "core/model/Huecos.h"

namespace {

// A manager with one new base building, the active one.
class EdificioActivoTest : public ::testing::Test {
 protected:
  // Each test gets a fresh manager, and NewEdificio is what makes m_activo non-null. Every helper
  // below therefore depends on SetUp having run; a default-constructed manager keeps it null, as
  // the last test shows.
  void SetUp() override { gestor_.NewEdificio(); }

  // Dereferences with no null check, so it is valid only after SetUp has created the active
  // building.
  Edificio& Activo() { return *gestor_.m_activo; }
  // The copy l is what gets edited, so the zone change reaches the building only through
  // SetLocalizacion. Every other location field is carried back unchanged.
  void PonZona(const std::string& zona) {
    Localizacion l = Activo().GetLocalizacion();
    l.ZonaClimatica = zona;
    Activo().SetLocalizacion(l);
  }

  GestorEdifActivo gestor_;
};

using GetNombreProvinciaTest = EdificioActivoTest;

// Indexes 0, 47 and 51 name provinces. 52 and -1 lie outside the table and yield an empty name, as
// a null building does.
TEST_F(GetNombreProvinciaTest, NamesTheActiveBuildingsProvince) {
  const struct {
    int indice;
    const char* nombre;
  } casos[] = {{47, "VALENCIA"}, {0, "A CORUÑA"}, {51, "VIZCAYA"}, {52, ""}, {-1, ""}};
  // Only IndiceProvincia changes per case; the rest of the location stays as the previous
  // iteration left it.
  for (const auto& c : casos) {
    Localizacion l = Activo().GetLocalizacion();
    l.IndiceProvincia = c.indice;
    Activo().SetLocalizacion(l);
    EXPECT_EQ(TFunBas::GetNombreProvincia(&Activo()), c.nombre) << c.indice;
  }
  EXPECT_EQ(TFunBas::GetNombreProvincia(nullptr), "");
}

using CalcSombraRetranqueoTest = EdificioActivoTest;

// The building-level call takes size, setback and overhang from group 0 and the latitude from the
// location. For 2 x 1, a 0.1 m setback, 10 h, day 172 and latitude 40 it gives the same 0.48452 as
// CalcSombraRetranqueoHueco.
TEST_F(CalcSombraRetranqueoTest, ReadsTheGroupTheLatitudeAndTheStudysNarrowing) {
  Localizacion l = Activo().GetLocalizacion();
  l.Latitud = 40;
  Activo().SetLocalizacion(l);
  // GetHuecos returns a pointer, so these writes change the building's group directly with no Set
  // call, unlike the location above.
  Huecos* grupo = Activo().GetHuecos(0);
  grupo->Ancho = 2;
  grupo->Alto = 1;
  grupo->Retranqueo = 0.1f;
  grupo->DistanciaAlero = 0;
  grupo->LongitudAlero = 0;

  // Every call overwrites these outputs. A south facade gives azimutFachada 0, and the 10 h sun
  // has a negative, eastward azimuth.
  float altura = 0, azimut = 0, azimutFachada = 0;
  std::string sol;
  // Not narrowed by the study, the openings keep their width.
  EXPECT_NEAR(
      TFunBas::CalcSombraRetranqueo(&Activo(), 0, 10, "S", 172, altura, azimut, azimutFachada, sol, 1),
      0.48452f, 1e-4);
  EXPECT_EQ(sol, "Si");
  EXPECT_NEAR(altura, 59.81555f, 2e-4);
  EXPECT_NEAR(azimut, -65.82976f, 2e-4);
  EXPECT_EQ(azimutFachada, 0.0f);

  // Narrowing by 0.5 leaves the setback's side shadow as it is but shrinks the lit width, so the
  // shaded share rises from 0.48452 to 0.54915.
  EXPECT_NEAR(
      TFunBas::CalcSombraRetranqueo(&Activo(), 0.5f, 10, "S", 172, altura, azimut, azimutFachada, sol, 1),
      0.54915f, 1e-4);

  // Openings narrowed away: no area, and the setback's side shadow reaches them.
  EXPECT_EQ(TFunBas::CalcSombraRetranqueo(&Activo(), 1, 10, "S", 172, altura, azimut, azimutFachada, sol, 1),
            1.0f);

  // With 2 as the last argument the call throws std::out_of_range instead of returning a fraction;
  // every other call here passes 1.
  EXPECT_THROW(
      TFunBas::CalcSombraRetranqueo(&Activo(), 0, 10, "S", 172, altura, azimut, azimutFachada, sol, 2),
      std::out_of_range);

  // No building: nothing to light, the sun reaches no facade.
  sol = "Si";
  // sol was preset to Si, so this check proves that a null building writes No rather than leaving
  // the value alone.
  EXPECT_EQ(TFunBas::CalcSombraRetranqueo(nullptr, 0, 10, "S", 172, altura, azimut, azimutFachada, sol, 1),
            1.0f);
  EXPECT_EQ(sol, "No");
}

// The fourteen coefficients in the order reveals, slab fronts, roofs, floors to the exterior,
// outer corners, pillars, floors on the ground; each as UL, Fi.
using Puentes = std::array<float, 14>;

// Even indexes hold UL and odd ones Fi, in the kind order of Puentes. The lambda in
// ZoneDefaultsWriteNothingOutsideTheTwelveZones relies on this layout.
Puentes Lee(const Construccion& c) {
  return {c.ULVentanas,  c.FiVentanas,      c.ULForjados,      c.FiForjados,        c.ULCubiertas,
          c.FiCubiertas, c.ULSueloExterior, c.FiSueloExterior, c.ULEsquinaSaliente, c.FiEsquinaSaliente,
          c.ULPilares,   c.FiPilares,       c.ULSueloTerreno,  c.FiSueloTerreno};
}

// No expected default is 9, so any slot a call leaves unwritten stays 9 and shows up in the
// comparison.
const Puentes kMarcados = {9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9};

using PuentesTermicosTest = EdificioActivoTest;

// Mode 5 ignores both options. Mode 3 writes one set for any zone, even an empty one, and only its
// reveal pair follows PuentesVentanas: 2, 1 and 0 give 0.41/0.69, 0.02/0.8 and 0.11/0.74. Modes 4
// and 6 write nothing, and modes 0, 1, 2 and 5 write nothing for a lowercase, padded, empty or
// unlisted zone. Pillar option 3 under mode 0 gives UL 0, Fi 100.
TEST_F(PuentesTermicosTest, DefaultsByModeZoneAndOptions) {
  struct Caso {
    const char* nombre;
    const char* zona;
    int modo, pilares, ventanas;
    Puentes esperado;
  };
  const Caso casos[] = {
      {"start-up building, Lider B3",
       "B3",
       5,
       0,
       2,
       {0.27f, 0.63f, 0.42f, 0.72f, 0.46f, 0.71f, 0.43f, 0.71f, 0.16f, 0.78f, 0.87f, 0.59f, 0.13f, 0.73f}},
      {"Lider C2 whatever the options",
       "C2",
       5,
       3,
       1,
       {0.27f, 0.63f, 0.41f, 0.75f, 0.46f, 0.72f, 0.43f, 0.72f, 0.16f, 0.80f, 0.80f, 0.62f, 0.13f, 0.74f}},
      {"Lider E1",
       "E1",
       5,
       0,
       0,
       {0.29f, 0.64f, 0.39f, 0.79f, 0.46f, 0.76f, 0.43f, 0.76f, 0.16f, 0.83f, 0.72f, 0.67f, 0.13f, 0.76f}},
      {"not insulated C2, no pillars, reveals in contact",
       "C2",
       0,
       3,
       1,
       {0.02f, 0.81f, 0.41f, 0.75f, 0.38f, 0.71f, 0.33f, 0.63f, 0.08f, 0.82f, 0, 100, 0.12f, 0.70f}},
      {"insulated D1, pillars insulated outside",
       "D1",
       1,
       1,
       0,
       {0.11f, 0.74f, 0.18f, 0.82f, 0.34f, 0.65f, 0.33f, 0.65f, 0.08f, 0.84f, 0.04f, 0.88f, 0.12f, 0.72f}},
      {"continuous E1: negative slab fronts",
       "E1",
       2,
       2,
       2,
       {0.41f, 0.70f, -0.02f, 0.91f, 0.19f, 0.85f, 0.19f, 0.85f, 0.16f, 0.83f, 0.08f, 0.89f, 0.12f, 0.74f}},
      {"fixed set, any zone",
       "D3",
       3,
       0,
       2,
       {0.41f, 0.69f, 0, 0.8f, 0.2f, 0.8f, 0.2f, 0.8f, 0.17f, 0.8f, 0, 0.85f, 0.13f, 0.75f}},
      {"fixed set without a zone",
       "",
       3,
       2,
       1,
       {0.02f, 0.8f, 0, 0.8f, 0.2f, 0.8f, 0.2f, 0.8f, 0.17f, 0.8f, 0, 0.85f, 0.13f, 0.75f}},
      {"fixed set, reveals without insulation",
       "A3",
       3,
       0,
       0,
       {0.11f, 0.74f, 0, 0.8f, 0.2f, 0.8f, 0.2f, 0.8f, 0.17f, 0.8f, 0, 0.85f, 0.13f, 0.75f}},
      {"values given are kept", "C2", 4, 0, 0, kMarcados},
      {"unknown mode", "C2", 6, 0, 0, kMarcados},
      {"unknown zone, mode 0", "A1", 0, 0, 0, kMarcados},
      {"unknown zone, mode 1", "c2", 1, 0, 0, kMarcados},
      {"unknown zone, mode 2", "", 2, 0, 0, kMarcados},
      {"unknown zone, Lider", "C2 ", 5, 0, 0, kMarcados},
      {"options outside their tables keep their pairs",
       "B4",
       1,
       4,
       -1,
       {9, 9, 0.14f, 0.79f, 0.34f, 0.61f, 0.33f, 0.61f, 0.08f, 0.81f, 9, 9, 0.12f, 0.68f}},
  };
  // The zone is set first, then all fourteen values are reset to 9, so nothing written by the
  // previous case can pass for this case's result.
  for (const Caso& c : casos) {
    PonZona(c.zona);
    Construccion construccion = Activo().GetConstruccion();
    construccion.ULVentanas = construccion.FiVentanas = construccion.ULForjados = construccion.FiForjados = 9;
    construccion.ULCubiertas = construccion.FiCubiertas = construccion.ULSueloExterior = 9;
    construccion.FiSueloExterior = construccion.ULEsquinaSaliente = construccion.FiEsquinaSaliente = 9;
    construccion.ULPilares = construccion.FiPilares = construccion.ULSueloTerreno =
        construccion.FiSueloTerreno = 9;
    construccion.ModoPuentes = c.modo;
    construccion.PuentesPilares = c.pilares;
    construccion.PuentesVentanas = c.ventanas;
    Activo().SetConstruccion(construccion);

    // Writes into the active building's construction through the pointer. The result is read back
    // with a fresh GetConstruccion.
    TFunBas::SetPuentesTermicosDefecto(&Activo());

    EXPECT_EQ(Lee(Activo().GetConstruccion()), c.esperado) << c.nombre;
    // The mode stays as set in every case, including 4 and 6, which write nothing.
    EXPECT_EQ(Activo().GetConstruccion().ModoPuentes, c.modo) << c.nombre;
  }
}

// Zones sharing the winter letter must give identical defaults in every mode from 0 to 5.
TEST_F(PuentesTermicosTest, ZonesOfOneWinterLetterShareTheirValues) {
  const char* const pares[][2] = {{"A3", "A4"}, {"B3", "B4"}, {"C1", "C4"}, {"D1", "D3"}};
  for (const auto& par : pares) {
    for (int modo = 0; modo <= 5; ++modo) {
      // There is no sentinel reset here. For a mode that writes nothing, both zones keep what the
      // previous mode left, which is the same for both.
      Puentes valores[2];
      for (int i = 0; i < 2; ++i) {
        PonZona(par[i]);
        Construccion c = Activo().GetConstruccion();
        c.ModoPuentes = modo;
        Activo().SetConstruccion(c);
        TFunBas::SetPuentesTermicosDefecto(&Activo());
        valores[i] = Lee(Activo().GetConstruccion());
      }
      EXPECT_EQ(valores[0], valores[1]) << par[0] << " and " << par[1] << ", mode " << modo;
    }
  }
}

// F1 is not one of the twelve zones, so all fourteen outputs keep their sentinels. A4 writes every
// one of them.
TEST_F(PuentesTermicosTest, ZoneDefaultsWriteNothingOutsideTheTwelveZones) {
  Puentes v = kMarcados;
  // The call takes the seven UL outputs first and the seven Fi outputs after. So v's even indexes
  // go first and its odd ones after, matching Lee's layout.
  const auto pide = [&v, this] {
    TFunBas::GetPuentesTermicosZona(&Activo(), v[0], v[2], v[4], v[6], v[8], v[10], v[12], v[1], v[3], v[5],
                                    v[7], v[9], v[11], v[13]);
  };
  PonZona("F1");
  pide();
  EXPECT_EQ(v, kMarcados);
  PonZona("A4");
  pide();
  EXPECT_EQ(v, (Puentes{0.22f, 0.63f, 0.41f, 0.70f, 0.42f, 0.68f, 0.42f, 0.68f, 0.16f, 0.76f, 0.87f, 0.56f,
                        0.13f, 0.72f}));
}

// A plain TEST, not the fixture, so NewEdificio is never called and m_activo stays null.
TEST(PuentesTermicos, WithoutABuildingNothingIsReadOrWritten) {
  // The main window asks before its manager has a building: the active building is null.
  GestorEdifActivo vacio;
  ASSERT_EQ(vacio.m_activo, nullptr);
  // Reaching the next line with null is part of the check; the sentinel comparison then shows
  // nothing was written.
  TFunBas::SetPuentesTermicosDefecto(vacio.m_activo);
  Puentes v = kMarcados;
  TFunBas::GetPuentesTermicosZona(vacio.m_activo, v[0], v[2], v[4], v[6], v[8], v[10], v[12], v[1], v[3],
                                  v[5], v[7], v[9], v[11], v[13]);
  EXPECT_EQ(v, kMarcados);
}

}  // namespace
