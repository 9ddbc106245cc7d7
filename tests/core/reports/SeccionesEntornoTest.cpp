// The obstacles and typologies tables typed alone: exact tables, the columns of the typologies
// in use, and a stored typology index outside the editor's range.
#include "ImpresorPrueba.h"

namespace {

using informes_prueba::InformeTest;

// Fixture that runs one table writer of `impresor` into a fresh document and returns its
// transcript, with a helper that fills the six typologies of the ventilation data.
class SeccionesEntornoTest : public InformeTest {
 protected:
  std::string Escribe(int (TImpresor::*tabla)(), int& filas) {
    impresor.OpenWord();
    // The writer returns its table's row count, which is kept for the caller's checks.
    filas = (impresor.*tabla)();
    return Transcripcion();
  }
  void Tipologias(int ultima) {
    Ventilacion v = gestor.m_activo->GetVentilacion();
    // Typology t holds 10·t dwellings, so each column shows which typology filled it. Only
    // typology 1 has a fractional kitchen area, 7.5, so both number forms get tested.
    for (int t = 1; t <= 6; ++t) v.Tipologia(t) = {10 * t, 1, 2, 3, 4, t == 1 ? 7.5f : 8.0f};
    // UltimaTipologia decides how many typology columns the table shows.
    v.UltimaTipologia = ultima;
    gestor.m_activo->SetVentilacion(v);
  }
};

TEST_F(SeccionesEntornoTest, ObstaclesTable) {
  ObstaculosRemotos o;
  o.SombraOh = 12.26f;
  o.SombraOd = 8;
  o.SombraEd = -3.04f;
  gestor.m_activo->SetObstaculosRemotos(o);
  int filas = 0;
  // Ten columns hold a height and a distance per orientation. Values are typed with one decimal:
  // 12.26 becomes "12,3", -3.04 becomes "-3,0", and unset fields show "0,0".
  EXPECT_EQ(Escribe(&TImpresor::WriteTablaObstaculos, filas),
            "tabla 2x10 formato 16 anchos 42 42 48 48 40 40 46 46 40 40 @ TimesRoman 10 negrita color0\n"
            "  1,1 centrado \"H_O(m)\"\n  1,2 centrado \"D_O(m)\"\n  1,3 centrado \"H_SO(m)\"\n"
            "  1,4 centrado \"D_SO(m)\"\n  1,5 centrado \"H_S(m)\"\n  1,6 centrado \"D_S(m)\"\n"
            "  1,7 centrado \"H_SE(m)\"\n  1,8 centrado \"D_SE(m)\"\n  1,9 centrado \"H_E(m)\"\n"
            "  1,10 centrado \"D_E(m)\"\n"
            "  2,1 centrado \"12,3\"\n  2,2 centrado \"8,0\"\n  2,3 centrado \"0,0\"\n  2,4 centrado \"0,0\"\n"
            "  2,5 centrado \"0,0\"\n  2,6 centrado \"0,0\"\n  2,7 centrado \"0,0\"\n  2,8 centrado \"0,0\"\n"
            "  2,9 centrado \"0,0\"\n  2,10 centrado \"-3,0\"\n");
  EXPECT_EQ(filas, 2);
}

TEST_F(SeccionesEntornoTest, OneTypologyInUse) {
  Tipologias(0);
  int filas = 0;
  // Index 0 gives one typology column beside the labels, and its "7,5" keeps the decimal.
  EXPECT_EQ(Escribe(&TImpresor::WriteTablaTipologias, filas),
            "tabla 7x2 formato 16 anchos 170 40 @ TimesRoman 10 negrita color0\n"
            "  1,1 centrado \"\"\n"
            "  1,2 centrado \"Tipo A\"\n"
            "  2,1 izquierda \"nº viviendas \"\n"
            "  2,2 izquierda \"10\"\n"
            "  3,1 izquierda \"nº dormitorios dobles por vivienda: \"\n"
            "  3,2 izquierda \"1\"\n"
            "  4,1 izquierda \"nº dormitorios sencillos por vivienda: \"\n"
            "  4,2 izquierda \"2\"\n"
            "  5,1 izquierda \"nº de estar-comedor por vivienda: \"\n"
            "  5,2 izquierda \"3\"\n"
            "  6,1 izquierda \"nº cuartos de baño: \"\n"
            "  6,2 izquierda \"4\"\n"
            "  7,1 izquierda \"nº superficie cocina por vivienda: \"\n"
            "  7,2 izquierda \"7,5\"\n");
  EXPECT_EQ(filas, 7);
}

TEST_F(SeccionesEntornoTest, TypologyColumnsFollowTheIndexClampedToTheEditorsRange) {
  struct Caso {
    int Ultima;
    int Columnas;
  };
  // The column count is the label column plus index plus one, with the index held within 0..5. So
  // 2 gives 4 and 5 gives 7, while -1 gives 2 as for 0 and 9 gives 7 as for 5.
  for (const Caso& caso : {Caso{2, 4}, Caso{5, 7}, Caso{-1, 2}, Caso{9, 7}}) {
    SCOPED_TRACE(caso.Ultima);
    Tipologias(caso.Ultima);
    int filas = 0;
    Escribe(&TImpresor::WriteTablaTipologias, filas);
    EXPECT_EQ(filas, 7);
    const auto& t = std::get<documento::Tabla>(impresor.Documento()->Bloques().front());
    ASSERT_EQ(t.Columnas, caso.Columnas);
    // Every header after "Tipo A" carries a trailing space.
    const char* const cabeceras[7] = {"", "Tipo A", "Tipo B ", "Tipo C ", "Tipo D ", "Tipo E ", "Tipo F "};
    for (int c = 0; c < t.Columnas; ++c) {
      EXPECT_EQ(t.Celdas[0][c].Valor, cabeceras[c]);
      if (c == 0) continue;
      // Each column holds its own typology's values.
      EXPECT_EQ(t.Celdas[1][c].Valor, std::to_string(10 * c));
      // A whole 8 is typed without decimals.
      EXPECT_EQ(t.Celdas[6][c].Valor, c == 1 ? "7,5" : "8");
    }
  }
}

}  // namespace
