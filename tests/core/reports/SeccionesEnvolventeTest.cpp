// The envelope tables of the building description typed alone into a new document: the exact
// table each fixture gives (header, widths, every cell), the empty-section paragraphs, the row
// conditions and labels, and the row counts handed to MoveBelowTable.
#include <functional>

#include "ImpresorPrueba.h"
#include "core/model/composicion.h"
#include "core/reports/AreasZona.h"

namespace {

using informes_prueba::InformeTest;

// Fixture whose helpers set zone areas, composition U values and construction fields on the active
// building, then capture one envelope table writer's transcript and row count.
class SeccionesEnvolventeTest : public InformeTest {
 protected:
  Recinto& Zona() { return *gestor.m_activo->GetRecinto(0); }
  // U is written straight into the composition slot, and the tables below show it from there. The
  // callers' comments name the slots.
  void U(int slot, float u) { gestor.m_activo->GetComposicion(slot)->U = u; }
  // Copy, edit and store: without SetConstruccion the change would stay in the local copy.
  void Obra(const std::function<void(Construccion&)>& cambia) {
    Construccion c = gestor.m_activo->GetConstruccion();
    cambia(c);
    gestor.m_activo->SetConstruccion(c);
  }
  // Runs one section writer into a new document; its result goes to `filas`.
  std::string Escribe(int (TImpresor::*seccion)(), int& filas) {
    impresor.OpenWord();
    filas = (impresor.*seccion)();
    return Transcripcion();
  }
  // The body labels (column 1 from row 2 on) of the table just written.
  std::vector<std::string> Rotulos() {
    std::vector<std::string> r;
    for (const auto& b : impresor.Documento()->Bloques()) {
      if (const auto* t = std::get_if<documento::Tabla>(&b)) {
        for (int f = 1; f < t->Filas; ++f) r.push_back(t->Celdas[f][0].Valor);
      }
    }
    return r;
  }
};

// With no area set, each writer types a single paragraph whose text keeps its trailing space, and
// still returns 1 for MoveBelowTable.
TEST_F(SeccionesEnvolventeTest, WithNothingToShowEachTableTypesItsParagraphAndReturnsOne) {
  struct Caso {
    int (TImpresor::*Seccion)();
    const char* Parrafo;
  };
  for (const Caso& caso : {Caso{&TImpresor::WriteTablaCubiertas, "    No están definidas las cubiertas "},
                           Caso{&TImpresor::WriteTablaMuros, "    No están definidos los muros "}}) {
    SCOPED_TRACE(caso.Parrafo);
    int filas = 0;
    EXPECT_EQ(Escribe(caso.Seccion, filas), std::string("¶ \"") + caso.Parrafo + "\"\n");
    EXPECT_EQ(filas, 1);
  }
}

// A small tertiary building is described whole: the areas of every zone add up in the tables, as
// the editor's "Edificio" view shows them.
TEST_F(SeccionesEnvolventeTest, TheTablesOfABuildingOfSeveralZonesSumItsZones) {
  Zona().AMUROS1 = 60;
  Zona().ACUBIERTAH1 = 180;
  // Each extra zone copies the first and then changes its areas. Walls therefore sum to 60 + 15 +
  // 5 = 80 and horizontal roofs to 180 + 45 + 15 = 240.
  for (const float area : {15.0f, 5.0f}) {
    auto* otra = new Recinto(Zona());
    otra->AMUROS1 = area;
    otra->ACUBIERTAH1 = 3 * area;
    gestor.m_activo->AddRecinto(otra);
  }
  int filas = 0;
  const std::string cubiertas = Escribe(&TImpresor::WriteTablaCubiertas, filas);
  EXPECT_NE(cubiertas.find("2,2 centrado \"240\""), std::string::npos) << cubiertas;
  const std::string muros = Escribe(&TImpresor::WriteTablaMuros, filas);
  EXPECT_NE(muros.find("2,2 centrado \"80\""), std::string::npos) << muros;
  // ZonaDelEdificio returns the summed zone. Surface and volume come out three times the first
  // zone's, because both copies keep them unchanged.
  const std::unique_ptr<DatosRecinto> suma = ZonaDelEdificio(*gestor.m_activo);
  EXPECT_EQ(suma->Superficie, 3 * Zona().Superficie);
  EXPECT_EQ(suma->Volumen, 3 * Zona().Volumen);
  EXPECT_EQ(suma->AMUROS1, 80.0f);
  // An area that no zone sets stays 0 in the sum.
  EXPECT_EQ(suma->AMURON1, 0.0f);
}

TEST_F(SeccionesEnvolventeTest, RoofsTableOfAHouseWithAnAtticAndAnInteriorPartition) {
  Zona().ACUBIERTAH1 = 40.5f;
  Zona().ACUBIERTAS12Sombra = 3;  // shaded area alone still makes its row, total 0
  Zona().ACUBIERTAOL3 = 55.25f;
  Zona().ACUBIERTAOL1 = 50;
  Zona().ACUBIERTAADI2 = 12;
  U(15, 0.38f);      // TechoExt1
  U(28, 2.1f);       // TechoVent2
  U(27, 0.456789f);  // TechoVent1
  U(26, 1.5f);       // TechoInt2
  Obra([](Construccion& c) { c.RenovBuhardilla1 = 3; });
  int filas = 0;
  // Values drop trailing zeros (40.5 as "40,5") and keep five significant digits (0.456789 as
  // "0,45679"). Cells that do not apply show " - ". Attic level 3 appears in the first ventilated
  // row as "N.Estanq.=4". Partition 2 gets its row from U(26) alone.
  EXPECT_EQ(Escribe(&TImpresor::WriteTablaCubiertas, filas),
            "tabla 7x5 formato 16 anchos 150 60 60 60 60 @ TimesRoman 10 negrita color0\n"
            "  1,1 centrado \"Tipo\"\n"
            "  1,2 centrado \"Area total(m2) \"\n"
            "  1,3 centrado \"Area Sombra(m2) \"\n"
            "  1,4 centrado \"U (W/m2K) \"\n"
            "  1,5 centrado \"Otros \"\n"
            "  2,1 izquierda \"Ext Horz. tipo 1 \"\n"
            "  2,2 centrado \"40,5\"\n"
            "  2,3 centrado \"0\"\n"
            "  2,4 centrado \"0,38\"\n"
            "  2,5 centrado \" - \"\n"
            "  3,1 izquierda \"Ext incl. tipo 2 S\"\n"
            "  3,2 centrado \"0\"\n"
            "  3,3 centrado \"3\"\n"
            "  3,4 centrado \"0\"\n"
            "  3,5 centrado \" - \"\n"
            "  4,1 izquierda \"Techo ventilado (forj.Ext.) 1\"\n"
            "  4,2 centrado \"55,25\"\n"
            "  4,3 centrado \" - \"\n"
            "  4,4 centrado \"2,1\"\n"
            "  4,5 centrado \"N.Estanq.=4\"\n"
            "  5,1 izquierda \"Techo ventilado (forj. Hz.) 1\"\n"
            "  5,2 centrado \"50\"\n"
            "  5,3 centrado \" - \"\n"
            "  5,4 centrado \"0,45679\"\n"
            "  5,5 centrado \" - \"\n"
            "  6,1 izquierda \"Adiabático 2\"\n"
            "  6,2 centrado \"12\"\n"
            "  6,3 centrado \" - \"\n"
            "  6,4 centrado \"0\"\n"
            "  6,5 centrado \" - \"\n"
            "  7,1 izquierda \"Part. interior 2\"\n"
            "  7,2 centrado \" - \"\n"
            "  7,3 centrado \" - \"\n"
            "  7,4 centrado \"1,5\"\n"
            "  7,5 centrado \" - \"\n");
  // One header row plus six body rows.
  EXPECT_EQ(filas, 7);
  // The selection stays in the table for the caller's MoveBelowTable.
  EXPECT_NO_THROW(impresor.MoveBelowTable(filas));
}

TEST_F(SeccionesEnvolventeTest, EveryRoofRowInItsOrder) {
  Recinto& z = Zona();
  // These 27 areas give 27 rows. The two partition rows come from U(25) and U(26), so the table
  // has 29 body rows plus a header, 30 in all.
  for (float* a : {&z.ACUBIERTAH1,  &z.ACUBIERTAH12,  &z.ACUBIERTAH13,  &z.ACUBIERTAN1,   &z.ACUBIERTAO1,
                   &z.ACUBIERTASO1, &z.ACUBIERTAS1,   &z.ACUBIERTASE1,  &z.ACUBIERTAE1,   &z.ACUBIERTAN12,
                   &z.ACUBIERTAO12, &z.ACUBIERTASO12, &z.ACUBIERTAS12,  &z.ACUBIERTASE12, &z.ACUBIERTAE12,
                   &z.ACUBIERTAN13, &z.ACUBIERTAO13,  &z.ACUBIERTASO13, &z.ACUBIERTAS13,  &z.ACUBIERTASE13,
                   &z.ACUBIERTAE13, &z.ACUBIERTAOL1,  &z.ACUBIERTAOL3,  &z.ACUBIERTAOL12, &z.ACUBIERTAOL32,
                   &z.ACUBIERTAADI, &z.ACUBIERTAADI2}) {
    *a = -1;  // a negative area counts as an area
  }
  U(25, 1);
  U(26, 1);
  // Levels outside 1..5 leave the cell empty; the row stays.
  Obra([](Construccion& c) {
    c.RenovBuhardilla1 = 5;
    c.RenovBuhardilla2 = 0;
  });
  int filas = 0;
  Escribe(&TImpresor::WriteTablaCubiertas, filas);
  EXPECT_EQ(filas, 30);
  // Labels keep their spacing as typed, including the trailing spaces and "Adiabático " without a
  // number.
  std::vector<std::string> esperados = {"Ext Horz. tipo 1 ", "Ext Horz. tipo 2 ", "Ext Horz. tipo 3 "};
  for (const char* k : {"1", "2", "3"}) {
    for (const char* o : {"N", "O", "SO", "S", "SE", "E"})
      esperados.push_back(std::string("Ext incl. tipo ") + k + " " + o);
  }
  for (const char* r : {"Techo ventilado (forj.Ext.) 1", "Techo ventilado (forj. Hz.) 1",
                        "Techo ventilado (forj.Ext.2)", "Techo ventilado (forj. Hz.) 2", "Adiabático ",
                        "Adiabático 2", "Part. interior 1", "Part. interior 2"}) {
    esperados.push_back(r);
  }
  EXPECT_EQ(Rotulos(), esperados);
  const auto& t = std::get<documento::Tabla>(impresor.Documento()->Bloques().front());
  // The negative area is typed as "-1", not hidden.
  EXPECT_EQ(t.Celdas[1][1].Valor, "-1");
  EXPECT_EQ(t.Celdas[22][4].Valor, "");             // kind 1 space to the exterior, level 5
  EXPECT_EQ(t.Celdas[24][4].Valor, "N.Estanq.=1");  // kind 2, level 0
  // Every body cell is left in colour 0.
  for (int f = 1; f < t.Filas; ++f) {
    for (int c = 0; c < t.Columnas; ++c) EXPECT_EQ(t.Celdas[f][c].Letra.Color, 0) << f << "," << c;
  }
}

TEST_F(SeccionesEnvolventeTest, WallsTableOfOneSouthWall) {
  Zona().AMUROS1 = 12.5f;
  U(0, 0.45f);  // MuroExt1
  int filas = 0;
  // The U header is padded with spaces. 12.5 is typed as "12,5" and the unset outside-plane area
  // as "0".
  EXPECT_EQ(Escribe(&TImpresor::WriteTablaMuros, filas),
            "tabla 2x5 formato 16 anchos 150 60 95 60 60 @ TimesRoman 10 negrita color0\n"
            "  1,1 centrado \"Tipo\"\n"
            "  1,2 centrado \"Area total (m2) \"\n"
            "  1,3 centrado \"Area fuera 1º plano fachada (m2) \"\n"
            "  1,4 centrado \"U         (W/m2K) \"\n"
            "  1,5 centrado \"Otros \"\n"
            "  2,1 izquierda \"Exterior S tipo 1 \"\n"
            "  2,2 centrado \"12,5\"\n"
            "  2,3 centrado \"0\"\n"
            "  2,4 centrado \"0,45\"\n"
            "  2,5 centrado \" - \"\n");
  EXPECT_EQ(filas, 2);
}

TEST_F(SeccionesEnvolventeTest, EveryWallRowInItsOrderWithItsCells) {
  Recinto& z = Zona();
  // These 38 areas, plus the partition rows brought in by U(9) and U(10), give 40 body rows and a
  // header, 41 in all.
  for (float* a :
       {&z.AMURON1,   &z.AMUROO1,  &z.AMUROSO1, &z.AMUROS1,  &z.AMUROSE1,  &z.AMUROE1,   &z.AMURON2,
        &z.AMUROO2,   &z.AMUROSO2, &z.AMUROS2,  &z.AMUROSE2, &z.AMUROE2,   &z.AMURON3,   &z.AMUROO3,
        &z.AMUROSO3,  &z.AMUROS3,  &z.AMUROSE3, &z.AMUROE3,  &z.AMURON4,   &z.AMUROO4,   &z.AMUROSO4,
        &z.AMUROS4,   &z.AMUROSE4, &z.AMUROE4,  &z.AMURON5,  &z.AMUROO5,   &z.AMUROSO5,  &z.AMUROS5,
        &z.AMUROSE5,  &z.AMUROE5,  &z.AMUROOL1, &z.AMUROOL3, &z.AMUROOL12, &z.AMUROOL32, &z.AMUROTE1,
        &z.AMUROTE12, &z.AMUROADI, &z.AMUROADI2}) {
    *a = 1;
  }
  // Beyond five integer digits the value switches to exponent form with five significant digits:
  // 123456 types "1,2346E5" and 100000 types "1E5".
  z.AMURON1 = 123456;
  z.AMUROO1 = 100000;
  z.AMURON1Var = 7;  // no north column outside the facade plane
  z.AMUROSE4Var = 2.25f;
  U(2, 0.6f);   // MuroExt3, all six rows of type 3
  U(9, 1.2f);   // MuroOtro2
  U(10, 1.3f);  // MuroOtro6
  U(11, 0.9f);  // MuroOtro3
  U(12, 3.1f);  // MuroExt6
  U(5, 0.5f);   // MuroTerr1
  U(7, 8);      // MuroOtro1: the party walls show no U
  Obra([](Construccion& c) {
    // Level 2 types "N.Estanq.=3" in the first space-to-exterior row, while -1 leaves that cell
    // empty in the second.
    c.RenovOtroLocal1 = 2;
    c.RenovOtroLocal2 = -1;
    // The depth of ground wall 1 fills its Otros cell as "1,5", and 0 for wall 2 types "0".
    c.ProfundidadMuroTerreno1 = 1.5f;
    c.ProfundidadMuroTerreno2 = 0;
  });
  int filas = 0;
  Escribe(&TImpresor::WriteTablaMuros, filas);
  EXPECT_EQ(filas, 41);
  std::vector<std::string> esperados;
  for (const char* k : {"1", "2", "3", "4", "5"}) {
    // Types 2, 3 and 4 label their north row "N/Sombra".
    const bool sombra = std::string(k) != "1" && std::string(k) != "5";
    for (const char* o : {"N", "O", "SO", "S", "SE", "E"}) {
      const std::string orientacion = std::string(o) == "N" && sombra ? "N/Sombra" : o;
      esperados.push_back("Exterior " + orientacion + " tipo " + k + " ");
    }
  }
  for (const char* r :
       {"M.local no hab./ext 1", "Muro a local no hab. 1", "M.local no hab./ext 2", "Muro a local no hab. 2",
        "Muro al terreno 1", "Muro al terreno 2", "Medianera/adiabático 1", "Medianera/adiabático 2",
        "Muro Particion int. 1", "Muro Particion int. 2"}) {
    esperados.push_back(r);
  }
  EXPECT_EQ(Rotulos(), esperados);
  const auto& t = std::get<documento::Tabla>(impresor.Documento()->Bloques().front());
  // Collects the five cell texts of row f, where index 0 is the header.
  auto fila = [&](int f) {
    std::vector<std::string> v;
    for (int c = 0; c < 5; ++c) v.push_back(t.Celdas[f][c].Valor);
    return v;
  };
  using V = std::vector<std::string>;
  // Both north rows checked, type 1 and type 3, show " - " in the outside-plane column, while the
  // west row of type 1 shows 0.
  EXPECT_EQ(fila(1), (V{"Exterior N tipo 1 ", "1,2346E5", " - ", "0", " - "}));
  EXPECT_EQ(fila(2), (V{"Exterior O tipo 1 ", "1E5", "0", "0", " - "}));
  EXPECT_EQ(fila(13), (V{"Exterior N/Sombra tipo 3 ", "1", " - ", "0,6", " - "}));
  EXPECT_EQ(fila(18), (V{"Exterior E tipo 3 ", "1", "0", "0,6", " - "}));
  EXPECT_EQ(fila(23), (V{"Exterior SE tipo 4 ", "1", "2,25", "0", " - "}));
  EXPECT_EQ(fila(31), (V{"M.local no hab./ext 1", "1", " - ", "3,1", "N.Estanq.=3"}));
  EXPECT_EQ(fila(32), (V{"Muro a local no hab. 1", "1", " - ", "0,9", " - "}));
  EXPECT_EQ(fila(33), (V{"M.local no hab./ext 2", "1", " - ", "0", ""}));
  EXPECT_EQ(fila(35), (V{"Muro al terreno 1", "1", " - ", "0,5", "1,5"}));
  EXPECT_EQ(fila(36), (V{"Muro al terreno 2", "1", " - ", "0", "0"}));
  // The party wall row shows " - " for U even though slot 7 holds 8.
  EXPECT_EQ(fila(37), (V{"Medianera/adiabático 1", "1", " - ", " - ", " - "}));
  EXPECT_EQ(fila(39), (V{"Muro Particion int. 1", " - ", " - ", "1,2", " - "}));
  EXPECT_EQ(fila(40), (V{"Muro Particion int. 2", " - ", " - ", "1,3", " - "}));
}

}  // namespace
