// What the openings page does to the groups, without a window: counts of a column, new groups,
// counting by zone/group/orientation and the tree's rows, the obstacle panel's table, the copy.
#include "core/editor/GruposHuecos.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "core/editor/RecintosEdificio.h"
#include "core/model/Edificio.h"
#include "core/model/Huecos.h"
#include "core/model/Recinto.h"

namespace {

// Gives each opening of the column as its zone's 1-based position in the building, in column
// order, so openings in the first, third and first zones read {1, 3, 1}.
std::vector<int> Zonas(const Edificio& e, const ColumnaHuecos& c) {
  std::vector<int> z;
  for (int i = 0; i < c.GetNumHuecos(); ++i) z.push_back(e.IndexOfRecinto(c.GetRecinto(i)) + 1);
  return z;
}

// A building with `zonas` zones named "Zona_Térmica_n".
std::unique_ptr<Edificio> Edificio_(int zonas) {
  auto e = std::make_unique<Edificio>();
  // The building already holds one zone, so the loop starts at 2 and each added zone n sits at
  // index n - 1; the first zone keeps the name the building gives it.
  for (int n = 2; n <= zonas; ++n) {
    AnadeRecinto(*e);
    e->GetRecinto(n - 1)->Nombre = "Zona_Térmica_" + std::to_string(n);
  }
  return e;
}

TEST(GruposHuecos, ACountChangeAddsInTheFirstZoneAndRemovesTheHighest) {
  auto e = Edificio_(3);
  // Column 3 of the first group starts empty here, so after the two adds it reads {1, 3}.
  ColumnaHuecos& s = *e->GetHuecos(0)->GetColumna(3);
  s.AddHuecos(1, e->GetRecinto(0));
  s.AddHuecos(1, e->GetRecinto(2));
  struct Paso {
    int deseado;
    std::vector<int> zonas;
  };
  // Traced: 4 appends two openings in the first zone, giving {1, 3, 1, 1}; 4 again changes
  // nothing; 1 removes the last three, giving {1}; 0 empties it; -3 leaves it empty; 2 appends
  // two, giving {1, 1}.
  const Paso pasos[] = {{4, {1, 3, 1, 1}}, {4, {1, 3, 1, 1}}, {1, {1}}, {0, {}}, {-3, {}}, {2, {1, 1}}};
  for (const Paso& p : pasos) {
    CambiaNumeroHuecos(s, p.deseado, e->GetRecinto(0));
    EXPECT_EQ(Zonas(*e, s), p.zonas) << p.deseado;
  }
}

TEST(GruposHuecos, ANewGroupTakesThePagesValuesAndTheClimateZonesPermeability) {
  struct Caso {
    const char* zona;
    float permeabilidad;
  };
  for (const Caso& c : {Caso{"B3", 50}, Caso{"A4", 50}, Caso{"B4", 50}, Caso{"A3", 50}, Caso{"C2", 27},
                        Caso{"E1", 27}, Caso{"", 27}}) {
    Edificio e;
    // A group built with the building becomes one of the building's groups.
    Huecos* g = new Huecos(&e);
    // Set to another value first, so the test shows that DatosGrupoNuevo overwrites it with 5.7.
    g->UCristal = 1;
    // The number passed becomes the name's suffix, "Grupo_2", and the climate zone picks the
    // permeability: 50 for A3, A4, B3 and B4, and 27 for the others listed.
    DatosGrupoNuevo(*g, 2, c.zona);
    EXPECT_EQ(g->Nombre, "Grupo_2");
    EXPECT_FLOAT_EQ(g->Permeabilidad, c.permeabilidad) << c.zona;
    EXPECT_FLOAT_EQ(g->Ancho, 1.0f);
    EXPECT_FLOAT_EQ(g->Alto, 1.0f);
    EXPECT_FLOAT_EQ(g->UCristal, 5.7f);
    EXPECT_EQ(g->CajaPersiana, 1);
    // Only columns 1 to 5 are checked for the separation of 3.
    for (int k = 1; k <= 5; ++k) EXPECT_FLOAT_EQ(g->GetColumna(k)->Separacion, 3.0f);
  }
}

// Group 1: south openings 1 and 3 in zone 1, 2 in zone 2; a horizontal skylight in zone 2.
// Group 2 ("Pasillo"): two west openings in zone 2.
std::unique_ptr<Edificio> ConHuecos() {
  auto e = Edificio_(2);
  e->GetRecinto(0)->Nombre = "Oficinas";
  e->GetRecinto(1)->Nombre = "Sala";
  Huecos* g1 = e->GetHuecos(0);
  ColumnaHuecos* s = g1->GetColumna(3);
  s->AddHuecos(1, e->GetRecinto(0));
  s->AddHuecos(1, e->GetRecinto(1));
  s->AddHuecos(1, e->GetRecinto(0));
  g1->GetColumna(kColumnaHorizontal)->AddHuecos(1, e->GetRecinto(1));
  Huecos* g2 = new Huecos(e.get());
  g2->Nombre = "Pasillo";
  g2->GetColumna(1)->AddHuecos(2, e->GetRecinto(1));
  return e;
}

TEST(GruposHuecos, CountsByKindZoneGroupAndColumn) {
  auto e = ConHuecos();
  struct Caso {
    const char* tipo;
    int zona, grupo, columna, n;
  };
  // The kind names which of zona, grupo or columna must be a valid index; -1 or out of range there
  // gives 0. For the other two, -1 means any and a value narrows the count, so Recinto 1 alone
  // counts 4 but with group 0 and column 3 counts 1. Edificio ignores all three and counts the 6
  // openings, and an unknown kind gives 0.
  const Caso casos[] = {
      {"Edificio", 5, 5, 5, 6},      {"Recinto", 0, -1, -1, 2},    {"Recinto", 1, -1, -1, 4},
      {"Recinto", -1, 0, 3, 0},      {"Recinto", 1, 0, 3, 1},      {"Grupo", -1, 0, -1, 4},
      {"Grupo", 1, 0, -1, 2},        {"Grupo", -1, 1, 1, 2},       {"Grupo", -1, -1, 3, 0},
      {"Orientacion", -1, -1, 3, 3}, {"Orientacion", 0, -1, 3, 2}, {"Orientacion", -1, 1, 3, 0},
      {"Orientacion", -1, 0, -1, 0}, {"Otro", -1, -1, -1, 0},      {"Recinto", 2, -1, -1, 0},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(CountOpenings(*e, c.tipo, c.zona, c.grupo, c.columna), c.n)
        << c.tipo << " " << c.zona << " " << c.grupo << " " << c.columna;
}

// Turns a braced list into a vector so EXPECT_EQ compares whole trees.
std::vector<FilaArbol> F(std::initializer_list<FilaArbol> filas) { return filas; }

TEST(GruposHuecos, TheTertiaryTreeInItsSixOrders) {
  auto e = ConHuecos();
  // Order 0 nests zone, group and orientation. Each row shows its count, and a leaf also lists the
  // 1-based positions of its openings in the column, each followed by '-'. Nodes without openings
  // are left out, so Oficinas has no Pasillo row.
  EXPECT_EQ(ArbolHuecos(*e, 0), F({{0, "Edificio  (6)"},
                                   {1, "Oficinas  (2)"},
                                   {2, "Grupo_1  (2)"},
                                   {3, "Sur  (2) Nº 1-3-"},
                                   {1, "Sala  (4)"},
                                   {2, "Grupo_1  (2)"},
                                   {3, "Sur  (1) Nº 2-"},
                                   {3, "Horizontal (1) Nº 1-"},
                                   {2, "Pasillo  (2)"},
                                   {3, "Oeste  (2) Nº 1-2-"}}));
  // Order 2 nests orientation, zone and group, with the orientations listed as west, south,
  // horizontal.
  EXPECT_EQ(ArbolHuecos(*e, 2), F({{0, "Edificio  (6)"},
                                   {1, "Oeste  (2)"},
                                   {2, "Sala  (2)"},
                                   {3, "Pasillo  (2) Nº 1-2-"},
                                   {1, "Sur  (3)"},
                                   {2, "Oficinas  (2)"},
                                   {3, "Grupo_1  (2) Nº 1-3-"},
                                   {2, "Sala  (1)"},
                                   {3, "Grupo_1  (1) Nº 2-"},
                                   {1, "Horizontal  (1)"},
                                   {2, "Sala  (1)"},
                                   {3, "Grupo_1  (1) Nº 1-"}}));
  // Order 5 nests group, zone and orientation.
  EXPECT_EQ(ArbolHuecos(*e, 5), F({{0, "Edificio  (6)"},
                                   {1, "Grupo_1  (4)"},
                                   {2, "Oficinas  (2)"},
                                   {3, "Sur  (2) Nº 1-3-"},
                                   {2, "Sala  (2)"},
                                   {3, "Sur  (1) Nº 2-"},
                                   {3, "Horizontal  (1) Nº 1-"},
                                   {1, "Pasillo  (2)"},
                                   {2, "Sala  (2)"},
                                   {3, "Oeste  (2) Nº 1-2-"}}));
  // In every order the children of a node add up to it, and the leaves list as many openings as
  // they count.
  for (int orden = 0; orden < 6; ++orden) {
    const auto filas = ArbolHuecos(*e, orden);
    int hojas = 0;
    for (const FilaArbol& f : filas) {
      if (f.Nivel != 3) continue;
      // The count starts right after '(', and std::stoi stops at the ')'.
      const size_t a = f.Texto.find('(') + 1;
      const int n = std::stoi(f.Texto.substr(a));
      // "Nº " is four bytes in UTF-8 because 'º' takes two, so the slice starts at the first
      // listed number.
      const std::string lista = f.Texto.substr(f.Texto.find("Nº ") + 4);
      // Every listed number ends in '-', so the dashes count the openings.
      EXPECT_EQ(static_cast<int>(std::count(lista.begin(), lista.end(), '-')), n) << f.Texto;
      hojas += n;
    }
    // In every order the leaves together must count all 6 openings of ConHuecos.
    EXPECT_EQ(hojas, 6) << orden;
  }
  // A typed order, or no openings: the root alone.
  EXPECT_EQ(ArbolHuecos(*e, -1), F({{0, "Edificio  (6)"}}));
  Edificio vacio;
  // A building with no openings still has its root, with a count of 0.
  EXPECT_EQ(ArbolHuecos(vacio, 0), F({{0, "Edificio  (0)"}}));
  EXPECT_EQ(ArbolHuecosResidencial(vacio, 1), F({{0, "Edificio  (0)"}}));
}

TEST(GruposHuecos, TheDwellingTreeRepeatsItsNodesPerZone) {
  auto e = ConHuecos();
  // The dwelling tree has no zone level. Under the root it repeats orientation, then group, once
  // per zone, so "Sur" appears for Oficinas with 2 and again for Sala with 1.
  EXPECT_EQ(ArbolHuecosResidencial(*e, 0), F({{0, "Edificio  (6)"},
                                              {1, "Sur  (2)"},
                                              {2, "Grupo_1  (2) Nº 1-3-"},
                                              {1, "Oeste  (2)"},
                                              {2, "Pasillo  (2) Nº 1-2-"},
                                              {1, "Sur  (1)"},
                                              {2, "Grupo_1  (1) Nº 2-"},
                                              {1, "Horizontal  (1)"},
                                              {2, "Grupo_1  (1) Nº 1-"}}));
  // Order 1 swaps the levels to group, then orientation, again repeated per zone.
  EXPECT_EQ(ArbolHuecosResidencial(*e, 1), F({{0, "Edificio  (6)"},
                                              {1, "Grupo_1  (2)"},
                                              {2, "Sur  (2) Nº 1-3-"},
                                              {1, "Grupo_1  (2)"},
                                              {2, "Sur  (1) Nº 2-"},
                                              {2, "Horizontal  (1) Nº 1-"},
                                              {1, "Pasillo  (2)"},
                                              {2, "Oeste  (2) Nº 1-2-"}}));
  // Only orders 0 and 1 give a tree here; 2 gives the root alone.
  EXPECT_EQ(ArbolHuecosResidencial(*e, 2), F({{0, "Edificio  (6)"}}));
}

TEST(GruposHuecos, ObstacleEditsShowTheirIndexPerOrientation) {
  // Index shown by the pairs west, south-west, south, south-east, east; -1 hidden.
  struct Caso {
    const char* codigo;
    int columna;
    std::array<int, 5> indices;
  };
  // Read across the pairs, the visible indices 2, 1, 0 slide one pair to the right with each
  // orientation from south-west to east; west and east lose the index that would fall outside the
  // five pairs.
  const Caso casos[] = {
      {"O", 1, {1, 0, -1, -1, -1}}, {"SO", 2, {2, 1, 0, -1, -1}}, {"S", 3, {-1, 2, 1, 0, -1}},
      {"SE", 4, {-1, -1, 2, 1, 0}}, {"E", 5, {-1, -1, -1, 2, 1}},
  };
  for (const Caso& c : casos) {
    const PanelObstaculo* p = PanelDeOrientacion(c.codigo);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->Columna, c.columna);
    EXPECT_TRUE(p->ConObstaculos);
    for (size_t k = 0; k < 5; ++k) EXPECT_EQ(p->Pares[k].Indice, c.indices[k]) << c.codigo << " " << k;
  }
  // Layout positions are checked by value only for these two.
  EXPECT_EQ(PanelDeOrientacion("S")->Pares[1].XAltura, 272);
  EXPECT_EQ(PanelDeOrientacion("E")->XSeparacion, 560);
  // North has a panel, but one without obstacles.
  EXPECT_FALSE(PanelDeOrientacion("N")->ConObstaculos);
  // Horizontal's column is 7.
  EXPECT_EQ(PanelDeOrientacion("Hz")->Columna, 7) << "not the 6 of the orientation index";
  // An unknown code has no panel.
  EXPECT_EQ(PanelDeOrientacion("X"), nullptr);
}

TEST(GruposHuecos, CopyGivesTheTickedSetsToWindowGroupsOnly) {
  Edificio e;
  Huecos* origen = e.GetHuecos(0);
  origen->IndiceTipoCristal = 2;
  origen->IndiceCristal = 3;
  origen->UCristal = 2.7f;
  origen->FSCristal = 0.7f;
  origen->IndiceMarco = 6;
  origen->UMarco = 1.8f;
  origen->IndiceSombraFija = 9;
  origen->CajaPersiana = 0;
  origen->AlturaCaja = 0.3f;
  Huecos* ventana = new Huecos(&e);
  ventana->Nombre = "V";
  ventana->Ancho = 3;
  ventana->GetColumna(3)->AddHuecos(2, e.GetRecinto(0));
  Huecos* puerta = new Huecos(&e);
  puerta->TipoHueco = 1;
  Huecos* lucernario = new Huecos(&e);
  lucernario->TipoHueco = 2;

  // Value-initialised, so every set starts unticked.
  std::array<bool, kNumPropiedadesCopia> cuales{};
  cuales[kCopiaCristal] = cuales[kCopiaSombras] = true;
  // The selection lists groups by index: source 0, then the window, door and skylight. Only the
  // window changes, because the source is skipped and groups of TipoHueco 1 and 2 take nothing, so
  // the return is 1.
  EXPECT_EQ(AplicaCopia(e, 0, {true, true, true, true}, cuales), 1);
  EXPECT_EQ(ventana->IndiceTipoCristal, 2);
  EXPECT_EQ(ventana->IndiceCristal, 3);
  EXPECT_FLOAT_EQ(ventana->UCristal, 2.7f);
  EXPECT_FLOAT_EQ(ventana->FSCristal, 0.7f);
  EXPECT_EQ(ventana->IndiceSombraFija, 9);
  // Only the glazing and shadow sets are ticked, so the frame keeps its 0 and the box its 1, and
  // the group's name, width and openings stay as they were.
  EXPECT_EQ(ventana->IndiceMarco, 0) << "frame not ticked";
  EXPECT_EQ(ventana->CajaPersiana, 1);
  EXPECT_EQ(ventana->Nombre, "V");
  EXPECT_FLOAT_EQ(ventana->Ancho, 3);
  EXPECT_EQ(ventana->GetColumna(3)->GetNumHuecos(), 2);
  for (Huecos* otro : {puerta, lucernario}) {
    EXPECT_EQ(otro->IndiceTipoCristal, 0);
    EXPECT_EQ(otro->IndiceSombraFija, 0);
  }
  // Every set, and a source that is no window gives nothing.
  cuales.fill(true);
  // Only index 1 is ticked; with every set ticked, the frame and box values now arrive too.
  EXPECT_EQ(AplicaCopia(e, 0, {false, true}, cuales), 1);
  EXPECT_EQ(ventana->IndiceMarco, 6);
  EXPECT_EQ(ventana->CajaPersiana, 0);
  EXPECT_FLOAT_EQ(ventana->AlturaCaja, 0.3f);
  // Group 2 is the door, so nothing is copied from it.
  EXPECT_EQ(AplicaCopia(e, 2, {true, true, true, true}, cuales), 0);
  // An empty selection and a source past the last group both give 0.
  EXPECT_EQ(AplicaCopia(e, 0, {}, cuales), 0) << "nothing ticked";
  EXPECT_EQ(AplicaCopia(e, 9, {true}, cuales), 0);
}

TEST(GruposHuecos, OpeningRowsGoFromTheHighestDown) {
  auto e = Edificio_(2);
  e->GetRecinto(1)->Nombre = "Otro nombre";
  ColumnaHuecos& s = *e->GetHuecos(0)->GetColumna(3);
  s.AddHuecos(2, e->GetRecinto(0));
  s.AddHuecos(1, e->GetRecinto(1));
  // The first zone has openings at positions 1 and 2 and the second zone at 3, and the rows list
  // from 3 down. The name follows the zone's position, not its Nombre, as the rename above shows.
  EXPECT_EQ(FilasVentanas(*e, s), (std::vector<std::string>{"(3)   Zona_Térmica_2", "(2)   Zona_Térmica_1",
                                                            "(1)   Zona_Térmica_1"}));
  // An empty column gives no rows.
  EXPECT_TRUE(FilasVentanas(*e, *e->GetHuecos(0)->GetColumna(0)).empty());
}

}  // namespace
