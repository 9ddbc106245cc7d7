// Adding and removing the zones of a small tertiary building: the ports of a new zone, its name
// and values, the last zone kept, and openings moved out of a removed zone.
#include <gtest/gtest.h>

#include "core/editor/RecintosEdificio.h"
#include "core/model/Edificio.h"
#include "core/model/Huecos.h"
#include "core/model/Recinto.h"

namespace {

// A building with `n` zones, each added as the zone list adds it.
void ConRecintos(Edificio& e, int n) {
  // Adds zones until there are n, naming each after the new count; if n is at or below the count,
  // nothing is added.
  while (e.GetNumRecintos() < n) {
    AnadeRecinto(e);
    NombraRecintoNuevo(e, e.GetNumRecintos(), "Alta", "24 h");
  }
}

TEST(AnadeRecinto, TheNewZoneHasBothPortsAndIsNamedAfterTheCount) {
  Edificio e;
  const int antes = e.GetNumRecintos();
  // The new zone is appended, so it sits at the old count and the returned pointer is that zone.
  Recinto* r = AnadeRecinto(e);
  ASSERT_EQ(e.GetNumRecintos(), antes + 1);
  EXPECT_EQ(e.GetRecinto(antes), r);
  EXPECT_NE(r->FindInputPort("Entrada"), nullptr);
  EXPECT_NE(r->FindOutputPort("Salida"), nullptr);
  // The number given becomes the name's suffix, the use and control strings are stored as given,
  // and the sizes get fixed defaults.
  NombraRecintoNuevo(e, antes + 1, "Baja", "8 h");
  EXPECT_EQ(r->Nombre, "Zona_Térmica_" + std::to_string(antes + 1));
  EXPECT_EQ(r->Uso, "Baja");
  EXPECT_EQ(r->Control, "8 h");
  EXPECT_EQ(r->Volumen, 300);
  EXPECT_EQ(r->Superficie, 100);
  EXPECT_EQ(r->CaudalAireExterior, 300);
  EXPECT_EQ(r->CargaIluminacion, 20);
}

TEST(EliminaRecinto, TheLastZoneStaysAndIndexesOutsideRemoveNothing) {
  Edificio e;
  ASSERT_EQ(e.GetNumRecintos(), 1);
  // The only zone can't be removed, and indices 2 and -1 fall outside two zones; each call returns
  // false and leaves the count as it was.
  EXPECT_FALSE(EliminaRecinto(e, 0));
  EXPECT_EQ(e.GetNumRecintos(), 1);
  ConRecintos(e, 2);
  EXPECT_FALSE(EliminaRecinto(e, 2));
  EXPECT_FALSE(EliminaRecinto(e, -1));
  EXPECT_EQ(e.GetNumRecintos(), 2);
}

TEST(EliminaRecinto, NamesRepeatAfterARemovalAsTheCountDecides) {
  Edificio e;
  ConRecintos(e, 3);
  e.GetRecinto(0)->Nombre = "Zona_Térmica_1";
  ASSERT_TRUE(EliminaRecinto(e, 1));
  ConRecintos(e, 3);
  // Trace: zones 1, 2 and 3; removing index 1 leaves two, and the next add is named after the
  // count 3, the same name the old third zone keeps.
  EXPECT_EQ(e.GetRecinto(1)->Nombre, "Zona_Térmica_3");
  EXPECT_EQ(e.GetRecinto(2)->Nombre, "Zona_Térmica_3");
}

TEST(EliminaRecinto, OpeningsOfTheRemovedZoneMoveToTheZoneSelectedAfterIt) {
  struct Caso {
    int quitada;  // zone removed
    int destino;  // zone (before the removal) its openings move to
  };
  for (const Caso c : {Caso{2, 1}, Caso{0, 1}, Caso{1, 0}}) {
    Edificio e;
    ConRecintos(e, 3);
    Recinto* zonas[3] = {e.GetRecinto(0), e.GetRecinto(1), e.GetRecinto(2)};
    auto* grupo = new Huecos(&e);
    ColumnaHuecos* sur = grupo->GetColumna(3);
    // Cleared first so the column holds exactly the six openings added below.
    sur->RemoveHuecos(sur->GetNumHuecos());
    sur->AddHuecos(2, zonas[0]);
    sur->AddHuecos(1, zonas[1]);
    sur->AddHuecos(3, zonas[2]);
    ASSERT_TRUE(EliminaRecinto(e, c.quitada));
    ASSERT_EQ(e.GetNumRecintos(), 2);
    // RecintoTrasEliminar gives an index after the removal: the zone before the removed one, or 0
    // when the first goes, which is the old zone 1.
    EXPECT_EQ(RecintoTrasEliminar(c.quitada), c.quitada > 0 ? c.quitada - 1 : 0);
    ASSERT_EQ(sur->GetNumHuecos(), 6);
    int enDestino = 0;
    for (int h = 0; h < sur->GetNumHuecos(); ++h) {
      Recinto* z = sur->GetRecinto(h);
      EXPECT_NE(e.IndexOfRecinto(z), e.GetNumRecintos()) << "opening " << h << " lies in a freed zone";
      if (z == zonas[c.destino]) ++enDestino;
    }
    const int propias[3] = {2, 1, 3};
    // The destination holds its own openings plus the removed zone's, so removing zone 2 (3
    // openings) into zone 1 (1 opening) gives 4.
    EXPECT_EQ(enDestino, propias[c.destino] + propias[c.quitada]) << "removed " << c.quitada;
  }
}

TEST(ConservaSoloPrimerRecinto, EveryOpeningEndsInTheFirstZoneThatStays) {
  for (const int zonas : {1, 2, 4}) {
    Edificio e;
    ConRecintos(e, zonas);
    Recinto* primera = e.GetRecinto(0);
    ColumnaHuecos* sur = e.GetHuecos(0)->GetColumna(3);
    sur->RemoveHuecos(sur->GetNumHuecos());
    // Zone z gets z + 1 openings, so four zones give 1 + 2 + 3 + 4 = 10.
    for (int z = 0; z < zonas; ++z) sur->AddHuecos(z + 1, e.GetRecinto(z));
    const int huecos = sur->GetNumHuecos();
    ConservaSoloPrimerRecinto(e);
    ASSERT_EQ(e.GetNumRecintos(), 1) << zonas;
    // The first zone's object itself stays, not a copy of it.
    EXPECT_EQ(e.GetRecinto(0), primera);
    ASSERT_EQ(sur->GetNumHuecos(), huecos);
    for (int h = 0; h < huecos; ++h)
      EXPECT_EQ(sur->GetRecinto(h), primera) << zonas << " zones, opening " << h;
  }
}

}  // namespace
