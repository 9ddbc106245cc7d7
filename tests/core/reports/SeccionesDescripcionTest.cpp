// The floors table, the opening-group description and the installations section typed alone into
// a new document: exact tables and paragraphs of small fixtures, the row conditions, the branches
// that choose a line, and the row counts handed to MoveBelowTable.
#include <algorithm>
#include <functional>

#include "ImpresorPrueba.h"
#include "core/funbas/FunBas.h"
#include "core/model/SistemaResidencial.h"
#include "core/model/composicion.h"

namespace {

using informes_prueba::InformeTest;

// Fixture whose helpers edit the active building through copies and setters, then read back the
// first table or the paragraphs of the freshly opened document; `propios_` is the only state kept
// between helper calls.
class SeccionesDescripcionTest : public InformeTest {
 protected:
  // Every helper goes through the active building, so all edits and writes in a test touch one and
  // the same `Edificio`.
  Edificio& E() { return *gestor.m_activo; }
  // The first room; the tests set floor areas and the served surface on it and pass it as the room
  // of every opening.
  Recinto& Zona() { return *E().GetRecinto(0); }
  // Writes the U straight into the composition at that slot; the tests rely only on the printed
  // result, such as slot 37 showing "2,5" in the fifth floor row.
  void U(int slot, float u) { E().GetComposicion(slot)->U = u; }
  // Takes a copy of the construction data, lets the callback change the copy, and stores it back;
  // without the final `SetConstruccion` the edits would stay in the local copy.
  void Obra(const std::function<void(Construccion&)>& cambia) {
    Construccion c = E().GetConstruccion();
    cambia(c);
    E().SetConstruccion(c);
  }
  // Same copy, edit and store pattern as `Obra`, for the general data such as the certification
  // kind, the typology and the solar share.
  void Generales(const std::function<void(DatosGenerales&)>& cambia) {
    DatosGenerales g = E().GetDatosGenerales();
    cambia(g);
    E().SetDatosGenerales(g);
  }
  // Scans the document's blocks in order and returns the first table, or nullptr when only
  // paragraphs were typed.
  const documento::Tabla* Tabla() {
    for (const auto& b : impresor.Documento()->Bloques())
      if (const auto* t = std::get_if<documento::Tabla>(&b)) return t;
    return nullptr;
  }
  // Row `f` is 0-based, so row 0 is the header. `at` throws when the table has fewer rows, which
  // fails the test instead of reading past the end.
  std::vector<std::string> Fila(int f) {
    std::vector<std::string> r;
    for (const auto& c : Tabla()->Celdas.at(f)) r.push_back(c.Valor);
    return r;
  }
  // A new group; the building's own groups are removed before the first.
  Huecos& Grupo() {
    // The building's own groups are cleared only on the first call, so later calls stack up: the
    // third call of a test makes group 3.
    if (!propios_) {
      while (E().GetNumHuecos() > 0) E().DeleteHuecos(0);
      propios_ = true;
    }
    // The test keeps the returned reference, so later field changes reach the same group object
    // that was handed to `AddHuecos`.
    auto* h = new Huecos(&E());
    E().AddHuecos(h);
    return *h;
  }
  // Opens a fresh document before each write, so `Transcripcion`, `Parrafos` and `Tabla` see this
  // group alone. It returns the count of rows filled, header included.
  int EscribeGrupo(int grupo) {
    impresor.OpenWord();
    return impresor.WriteGrupoHuecos(grupo);
  }
  // Stays false until the first `Grupo` call clears the building's groups. The obstacle test
  // clears them itself on each case, because this flag stops `Grupo` from doing it again.
  bool propios_ = false;
};

// ---- floors

TEST_F(SeccionesDescripcionTest, FloorsTableWithNothingToShowTypesItsParagraph) {
  // With no ground area and nothing else set, no floor row is made.
  Zona().ASUELOTE1 = 0;
  U(31, 0.5f);  // a U alone makes no ground row
  impresor.OpenWord();
  // One paragraph is typed and no table, so the count handed back is 1.
  EXPECT_EQ(impresor.WriteTablaSuelos(), 1);
  // The message is a single paragraph that starts with four spaces of indent.
  EXPECT_EQ(Transcripcion(), "¶ \"    No están definidos los suelos \"\n");
}

TEST_F(SeccionesDescripcionTest, FloorsTableOfAGroundFloorAndAPartition) {
  Zona().ASUELOTE1 = 80.5f;
  U(31, 0.456f);
  U(44, 1.2f);
  Obra([](Construccion& c) {
    c.AislamientoSueloTerreno1 = "Continuo";
    c.ProfundidadSueloTerreno1 = 0.5f;
    c.LongitudAislamientoSuelo1 = 1;
    c.ResistenciaAislanteSuelo1 = 1.25f;
  });
  impresor.OpenWord();
  // Header plus the ground row plus the partition row gives 3.
  EXPECT_EQ(impresor.WriteTablaSuelos(), 3);
  // Decimals print with a comma and no padding (80.5 gives "80,5", 0.456 gives "0,456"). The
  // partition row leaves its area empty and prints " - " in the four ground-only columns.
  EXPECT_EQ(Transcripcion(),
            "tabla 3x7 formato 16 anchos 110 60 60 70 50 50 60 @ TimesRoman 10 negrita color0\n"
            "  1,1 centrado \"Tipo\"\n"
            "  1,2 centrado \"Area (m2) \"\n"
            "  1,3 centrado \"U (W/m2K) \"\n"
            "  1,4 centrado \"Otros \"\n"
            "  1,5 centrado \"Prof.(m) \"\n"
            "  1,6 centrado \"D (m) \"\n"
            "  1,7 centrado \"Ra (m2K/W) \"\n"
            "  2,1 izquierda \"Suelo al terreno 1\"\n"
            "  2,2 centrado \"80,5\"\n"
            "  2,3 centrado \"0,456\"\n"
            "  2,4 centrado \"Aisl. contínuo\"\n"
            "  2,5 centrado \"0,5\"\n"
            "  2,6 centrado \"1\"\n"
            "  2,7 centrado \"1,25\"\n"
            "  3,1 izquierda \"Suelo Partición int. 1\"\n"
            "  3,2 centrado \"\"\n"
            "  3,3 centrado \"1,2\"\n"
            "  3,4 centrado \" - \"\n"
            "  3,5 centrado \" - \"\n"
            "  3,6 centrado \" - \"\n"
            "  3,7 centrado \" - \"\n");
}

TEST_F(SeccionesDescripcionTest, EveryFloorRowInItsOrderWithItsWords) {
  Recinto& z = Zona();
  // Thirteen areas are set, giving thirteen rows. The U values in slots 44 and 45 add the two
  // partition rows, for 15 rows in all.
  for (float* a :
       {&z.ASUELOTE1, &z.ASUELOTE12, &z.ASUELOTE13, &z.ASUELOEX1, &z.ASUELOOL3, &z.ASUELOOL1, &z.ASUELOOL2,
        &z.ASUELOADI, &z.ASUELOEX12, &z.ASUELOOL32, &z.ASUELOOL12, &z.ASUELOOL22, &z.ASUELOADI2}) {
    *a = -2;  // a negative area counts
  }
  U(44, 1);
  U(45, 1);
  U(37, 2.5f);  // MuroExt8
  Obra([](Construccion& c) {
    c.AislamientoSueloTerreno2 = "Periferico";
    c.AislamientoSueloTerreno3 = "SinAislamiento";
    c.RenovSueloOtroLocal1 = 4;
    c.RenovSueloOtroLocal2 = 7;
    c.Reservado2 = 0;
    c.Reservado3 = 1;
  });
  impresor.OpenWord();
  // 15 rows plus the header gives 16.
  EXPECT_EQ(impresor.WriteTablaSuelos(), 16);
  const std::vector<std::string> rotulos = {"Suelo al terreno 1",        "Suelo al terreno 2",
                                            "Suelo al terreno 3",        "Exterior 1",
                                            "M.local no hab./ext 1",     "Suelo a local no hab. 1",
                                            "Suelo a vacio sanitario 1", "Suelo adiabático 1",
                                            "Suelo Partición int. 1",    "Exterior 2",
                                            "M.local no hab./ext 2",     "Suelo a local no hab. 2",
                                            "Suelo a vacio sanitario 2", "Suelo adiabático 2",
                                            "Suelo Partición int. 2"};
  // Rows 1 to 15 come in the order of `rotulos`: each partition row follows the adiabatic row of
  // its own set.
  for (int f = 0; f < 15; ++f) EXPECT_EQ(Fila(f + 1)[0], rotulos[f]) << f;
  EXPECT_EQ(Fila(1)[3], "Sin aislamiento");  // a new building's kind
  // "Periferico", written exactly, selects the perimeter word.
  EXPECT_EQ(Fila(2)[3], "Aisl. periférico");
  EXPECT_EQ(Fila(3)[3], "Sin aislamiento");
  // The area of -2 prints as "-2", and the U of 2.5 from slot 37 prints as "2,5". The three
  // ground-only cells hold " - ".
  EXPECT_EQ(Fila(5), (std::vector<std::string>{"M.local no hab./ext 1", "-2", "2,5", "N.Estanq.=5", " - ",
                                               " - ", " - "}));
  EXPECT_EQ(Fila(7)[3], "Pared al exterior");
  // An adiabatic row shows its area alone; even the U cell is " - ".
  EXPECT_EQ(Fila(8),
            (std::vector<std::string>{"Suelo adiabático 1", "-2", " - ", " - ", " - ", " - ", " - "}));
  EXPECT_EQ(Fila(11)[3], "");  // level outside 0..4
  EXPECT_EQ(Fila(13)[3], "Pared al terreno");
}

// The word says the insulation the calculation counts: a floor without insulation, or of a kind
// text the calculation does not know (and so takes as uninsulated), is never printed as insulated.
TEST_F(SeccionesDescripcionTest, AGroundFloorIsDescribedWithTheInsulationItIsCalculatedWith) {
  // Each kind text set on the first ground floor, paired with the word expected in the fourth
  // cell.
  const struct {
    const char* Tipo;
    const char* Palabra;
  } casos[] = {
      {"Continuo", "Aisl. contínuo"},   {"Periferico", "Aisl. periférico"}, {"SinAislamiento", "Sin aislamiento"},
      {"", "Sin aislamiento"},          {"Periférico", "Sin aislamiento"},  {"continuo", "Sin aislamiento"},
  };
  // A nonzero first ground area makes row 1 the ground floor of interest.
  Zona().ASUELOTE1 = 50;
  for (const auto& c : casos) {
    Obra([&](Construccion& o) {
      o.AislamientoSueloTerreno1 = c.Tipo;
      o.ProfundidadSueloTerreno1 = 0.25f;
      o.LongitudAislamientoSuelo1 = 1;
      o.ResistenciaAislanteSuelo1 = 2;
    });
    // A new document on each pass, so `Fila(1)` reads the table of this case alone.
    impresor.OpenWord();
    impresor.WriteTablaSuelos();
    std::vector<std::string> fila = Fila(1);
    fila.erase(fila.begin() + 2);  // the U, the composition's
    // After the U is removed, the remaining six cells are label, area, word, depth, length and
    // resistance; 0.25 prints as "0,25" and 2 as "2".
    EXPECT_EQ(fila, (std::vector<std::string>{"Suelo al terreno 1", "50", c.Palabra, "0,25", "1", "2"}))
        << "kind \"" << c.Tipo << "\"";
  }
}

// ---- opening groups

TEST_F(SeccionesDescripcionTest, AGroupWithoutOpeningsInTheReadColumnsTypesOneParagraph) {
  // Two groups before the third make the written group number 3, and that number ends the printed
  // message.
  Grupo();
  Grupo();
  Huecos& h = Grupo();
  h.GetColumna(6)->AddHuecos(4, &Zona());  // the column never read
  // An overhang alone does not make the group print its data; it still takes openings in a column
  // that is read.
  h.LongitudAlero = 1;
  // Only the message paragraph is written, so 1 comes back.
  EXPECT_EQ(EscribeGrupo(3), 1);
  // The font line precedes the paragraph in the transcription.
  EXPECT_EQ(Transcripcion(),
            "@ TimesRoman 12 color0\n¶ \"    No están definidas los datos del grup de huecos: 3\"\n");
}

TEST_F(SeccionesDescripcionTest, AWindowGroupFacingSouthAndEast) {
  Huecos& h = Grupo();
  h.Alto = 1.2f;
  h.Ancho = 123.456f;
  h.FraccionMarco = 12.346f;
  // The permeability prints with no decimals: 27.4 gives "27".
  h.Permeabilidad = 27.4f;
  h.LongitudAlero = 0.6f;
  h.DistanciaAlero = 0.5f;
  h.IndiceTipoCristal = 1;
  h.IndiceCristal = 2;
  h.IndiceJunta = 5;
  h.CajaPersiana = 0;
  h.UCaja = 2.5f;
  h.VinfCaja = 1.234f;
  // Column 3 becomes the "Sur " row and column 5 the "Este" row of the orientation table.
  h.GetColumna(3)->AddHuecos(2, &Zona());
  // The obstacle height of 3 appears as "3,0" in the h_S cell. A separation of 2.75 rounds to one
  // decimal, "2,8".
  h.GetColumna(3)->AlturaObstaculo[1] = 3;
  h.GetColumna(3)->Separacion = 2.75f;
  h.GetColumna(5)->AddHuecos(1, &Zona());
  Generales([](DatosGenerales& g) { g.TipoCertificacion = "Nuevo"; });
  // Header plus two orientation rows gives 3.
  EXPECT_EQ(EscribeGrupo(1), 3);
  // The paragraphs typed before the table, ending with an empty one. Two decimals are used for
  // sizes and factors; 12.346 gives "12,35" and 1.234 gives "1,23".
  const std::vector<std::string> esperados = {
      "    Altura (m): 1,20",
      "    Anchura (m): 123,50",
      "    Retranqueo (m): 0,00",
      "    Dimensiones alero: ",
      "            Distancia ventana (m): 0,50",
      "            Saliente ventana (m): 0,60",
      "    U del cristal (W/m2K): 5,70",
      "    Factor solar cristal: 0,85",
      "    U del marco (W/m2K): 5,70",
      "    Fracción de marco (%): 12,35",
      "    Factor multiplicador Fracción solar:   en Verano 1,00    en Invierno 1,00",
      "    Factor multiplicador Coef. global U:   en Verano : 1,00    en Invierno 1,00",
      "    Tipo cristal: " + TFunBas::GetNombreFamiliaCristal(1) +
          "    Nomenclatura: " + TFunBas::GetNombreCristalDoble(2),
      "    Tipo marco: " + TFunBas::GetNombreMarco(0),
      "    Tipo junta: " + TFunBas::GetNombreJuntas(5),
      "    Permeabilidad a 100Pa (m3/hm2) : 27",
      "    Sin elementos fijos de sombra",
      "    Existe caja de persianas",
      "    La altura de la caja de persianas es: 0,25",
      "    El coeficiente global de transmisión de calor es: 2,50 W/m2K",
      "    La infiltración a 10Pa (m3/hm) es: 1,23",
      ""};
  EXPECT_EQ(Parrafos(), esperados);
  // Pins the names that the expected lines build through `TFunBas`, so a change in the tables
  // shows up here too.
  EXPECT_EQ(TFunBas::GetNombreCristalDoble(2), "4-6-331");
  EXPECT_EQ(TFunBas::GetNombreJuntas(5), "Abatible, Ajuste Malo");  // the editor's ten classes
  // Fourteen widths: orientation, two counts, distance, and ten obstacle columns.
  EXPECT_EQ(Tabla()->Anchos, (std::vector<double>{45, 33, 37, 35, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30}));
  EXPECT_EQ(Fila(0), (std::vector<std::string>{"Orient.", "nºvent.", "nºvent. vertical", "S Dist. (m)",
                                               "h_O (m)", "d_O (m)", "h_SO (m)", "d_SO (m)", "h_S (m)",
                                               "d_S (m)", "h_SE (m)", "d_SE (m)", "h_E (m)", "d_E (m)"}));
  // In the Sur row, columns 7 to 12 hold values, as `ObstacleColumnsOfEachOrientation` maps them;
  // the remaining obstacle cells print " - ".
  EXPECT_EQ(Fila(1), (std::vector<std::string>{"Sur ", "2", "2", "2,8", " - ", " - ", "0,0", "0,0", "3,0",
                                               "0,0", "0,0", "0,0", " - ", " - "}));
  // Este has no separation set, so its vertical-count and distance cells print " - ", as zero
  // values do in the obstacle test.
  EXPECT_EQ(Fila(2), (std::vector<std::string>{"Este", "1", " - ", " - ", " - ", " - ", " - ", " - ", " - ",
                                               " - ", "0,0", "0,0", "0,0", "0,0"}));
}

TEST_F(SeccionesDescripcionTest, JointPermeabilityAndShadingLinesByBuildingAndIndex) {
  struct Caso {
    const char* Certificacion;
    int Junta;
    int Sombra;
    std::vector<std::string> Lineas;  // the lines after "Tipo junta"
  };
  // For a new building the permeability line is printed. For an existing one, joint 0 also gives
  // the permeability line, 5 and 9 give a named line, and 10 and -1 give none. Shading 0 gives the
  // no-shading line, 22 and 1 give a named line, and 23 and -1 add nothing.
  const Caso casos[] = {
      {"Nuevo", 5, 0, {"    Permeabilidad a 100Pa (m3/hm2) : 50", "    Sin elementos fijos de sombra"}},
      {"Existente", 5, 22, {"    Abatible, Ajuste Malo", "    Toldos Caso B translúcidos 60º"}},
      {"Existente", 0, 23, {"    Permeabilidad a 100Pa (m3/hm2) : 50"}},
      {"Existente", 9, -1, {"    Doble Ventana"}},
      {"Existente", 10, 1, {"    Lamas horizontales 0º"}},
      {"Existente", -1, 1, {"    Lamas horizontales 0º"}},
  };
  // One opening in a read column, so every case prints the full group text.
  Huecos& h = Grupo();
  h.GetColumna(0)->AddHuecos(1, &Zona());
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.Certificacion) + " " + std::to_string(c.Junta) + " " +
                 std::to_string(c.Sombra));
    // The certification kind is rewritten on each pass; the joint and shading indices are set
    // straight on the group.
    Generales([&](DatosGenerales& g) { g.TipoCertificacion = c.Certificacion; });
    h.IndiceJunta = c.Junta;
    h.IndiceSombraFija = c.Sombra;
    EscribeGrupo(1);
    std::vector<std::string> p = Parrafos();
    auto junta = std::find_if(p.begin(), p.end(),
                              [](const std::string& s) { return s.find("Tipo junta") != std::string::npos; });
    ASSERT_NE(junta, p.end());
    // The last two paragraphs are the blind-box line and the trailing empty one, so the slice
    // stops two short of the end.
    std::vector<std::string> despues(junta + 1, p.end() - 2);  // up to the box line and the empty one
    EXPECT_EQ(despues, c.Lineas);
    // With the box fields left as the group starts, every case prints the no-box line.
    EXPECT_EQ(p[p.size() - 2], "    No existe caja de persianas");
  }
}

TEST_F(SeccionesDescripcionTest, GlassKindLineByFamily) {
  Huecos& h = Grupo();
  h.GetColumna(0)->AddHuecos(1, &Zona());
  struct Caso {
    int Familia, Cristal;
    std::string Linea;
  };
  // Family 5 with an unknown glass index prints the user-defined name, and family 0 takes the
  // monolithic names. Family 1 with index 999 prints an empty nomenclature, and family 6 prints no
  // glass line at all.
  const Caso casos[] = {
      {5, 99,
       "    Tipo cristal: " + TFunBas::GetNombreFamiliaCristal(5) +
           "    Nomenclatura: Definido por el usuario"},
      {0, 0,
       "    Tipo cristal: " + TFunBas::GetNombreFamiliaCristal(0) +
           "    Nomenclatura: " + TFunBas::GetNombreCristalMonolitico(0)},
      {1, 999, "    Tipo cristal: " + TFunBas::GetNombreFamiliaCristal(1) + "    Nomenclatura: "},
      {6, 0, ""},
  };
  EXPECT_EQ(TFunBas::GetNombreFamiliaCristal(5), "Otros");
  for (const Caso& c : casos) {
    // The same group is rewritten each time, and only the glass fields change.
    h.IndiceTipoCristal = c.Familia;
    h.IndiceCristal = c.Cristal;
    EscribeGrupo(1);
    const std::vector<std::string> p = Parrafos();
    auto linea = std::find_if(p.begin(), p.end(),
                              [](const std::string& s) { return s.rfind("    Tipo cristal: ", 0) == 0; });
    // When no glass line exists, the empty text stands in the comparison.
    EXPECT_EQ(linea == p.end() ? "" : *linea, c.Linea) << c.Familia;
    // Without a glass line the frame line follows the multipliers directly.
    EXPECT_EQ(linea == p.end() ? p[9] : *(linea + 1), "    Tipo marco: " + TFunBas::GetNombreMarco(0));
  }
}

TEST_F(SeccionesDescripcionTest, ObstacleColumnsOfEachOrientation) {
  // Each orientation's row: which of columns 5..14 hold values (the rest " - ").
  struct Caso {
    int Columna;
    const char* Rotulo;
    int Desde, Hasta;  // 1-based columns with values; 0 none
  };
  // Each column's label and the span of obstacle columns that print a value. North has none; the
  // spans slide right from Oeste (5 to 8) to Este (11 to 14).
  const Caso casos[] = {{0, "Norte ", 0, 0}, {1, "Oeste ", 5, 8},   {2, "SurOeste ", 5, 10},
                        {3, "Sur ", 7, 12},  {4, "SurEste", 9, 14}, {5, "Este", 11, 14}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.Rotulo);
    while (E().GetNumHuecos() > 0) E().DeleteHuecos(0);
    Huecos& h = Grupo();
    h.GetColumna(c.Columna)->AddHuecos(3, &Zona());
    // Header plus the one orientation row gives 2.
    EXPECT_EQ(EscribeGrupo(1), 2);
    const std::vector<std::string> f = Fila(1);
    EXPECT_EQ(f[0], c.Rotulo);
    EXPECT_EQ(f[1], "3");
    EXPECT_EQ(f[2], " - ");  // all obstacle values 0
    EXPECT_EQ(f[3], " - ");
    for (int col = 5; col <= 14; ++col) {
      const bool valor = c.Desde != 0 && col >= c.Desde && col <= c.Hasta;
      // Columns are 1-based and the vector is 0-based, hence `col - 1`. Inside the span, zero
      // values print as "0,0".
      EXPECT_EQ(f[col - 1], valor ? "0,0" : " - ") << col;
    }
  }
}

TEST_F(SeccionesDescripcionTest, SkylightAndDoorTables) {
  Huecos& h = Grupo();
  // Kind 2 switches to the skylight table, which has just two columns.
  h.TipoHueco = 2;
  h.GetColumna(7)->AddHuecos(2, &Zona());
  EXPECT_EQ(EscribeGrupo(1), 2);
  EXPECT_EQ(Tabla()->Anchos, (std::vector<double>{65, 33}));
  // Column 7 is the horizontal row.
  EXPECT_EQ(Fila(1), (std::vector<std::string>{"Horizontal", "2"}));
  h.GetColumna(3)->AddHuecos(1, &Zona());
  EXPECT_EQ(EscribeGrupo(1), 3);
  // The inclined-south row from column 3 comes before the horizontal one.
  EXPECT_EQ(Fila(1), (std::vector<std::string>{"Incl.Sur ", "1"}));
  EXPECT_EQ(Fila(2), (std::vector<std::string>{"Horizontal", "2"}));
  // A door with openings in the horizontal column: one row more than it fills, left empty.
  h.TipoHueco = 1;
  // The door uses the 14-column window layout. It fills the header and one row, so it returns 2
  // while the table is built with 3 rows.
  EXPECT_EQ(EscribeGrupo(1), 2);
  EXPECT_EQ(Tabla()->Filas, 3);
  EXPECT_EQ(Tabla()->Columnas, 14);
  EXPECT_EQ(Fila(2)[0], "");
}

TEST_F(SeccionesDescripcionTest, OverhangLinesFollowTheProjectionAlone) {
  struct Caso {
    float Saliente, Distancia;
    std::vector<std::string> Lineas;  // between the setback line and the glass U line
  };
  const Caso casos[] = {
      {0, 0.5f, {}},
      {0.6f,
       0,
       {"    Dimensiones alero: ", "            Distancia ventana (m): 0,00",
        "            Saliente ventana (m): 0,60"}},
      {-0.25f,
       1.234f,
       {"    Dimensiones alero: ", "            Distancia ventana (m): 1,23",
        "            Saliente ventana (m): -0,25"}},
  };
  Huecos& h = Grupo();
  h.GetColumna(1)->AddHuecos(1, &Zona());
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.Saliente);
    h.LongitudAlero = c.Saliente;
    h.DistanciaAlero = c.Distancia;
    EscribeGrupo(1);
    const std::vector<std::string> p = Parrafos();
    ASSERT_EQ(p[2], "    Retranqueo (m): 0,00");
    // The slice length follows the expected count, so the case with no lines compares two empty
    // vectors.
    const std::vector<std::string> alero(p.begin() + 3, p.begin() + 3 + static_cast<long>(c.Lineas.size()));
    EXPECT_EQ(alero, c.Lineas);
    // The glass U line follows the overhang lines with nothing in between.
    EXPECT_EQ(p[3 + c.Lineas.size()], "    U del cristal (W/m2K): 5,70");
  }
}

TEST_F(SeccionesDescripcionTest, WindowAndDoorGroupsWithHorizontalOpeningsKeepAnEmptyLastRow) {
  Huecos& h = Grupo();
  h.GetColumna(0)->AddHuecos(1, &Zona());
  h.GetColumna(7)->AddHuecos(2, &Zona());
  // Window (0) and door (1) behave alike here: the horizontal openings give no filled row.
  for (int tipo : {0, 1}) {
    SCOPED_TRACE(tipo);
    h.TipoHueco = tipo;
    EXPECT_EQ(EscribeGrupo(1), 2);  // the rows filled
    EXPECT_EQ(Tabla()->Filas, 3);   // the rows counted: north and horizontal
    EXPECT_EQ(Fila(1)[0], "Norte ");
    // The extra row holds 14 empty cells.
    EXPECT_EQ(Fila(2), std::vector<std::string>(14, ""));
  }
}

// ---- installations

class InstalacionesTest : public SeccionesDescripcionTest {
 protected:
  SistemaResidencial& Servicio(const std::string& tipo, const std::string& nombre) {
    // The three numbers come back as the served areas: 100 for hot water, 80 for heating and 60
    // for cooling, as the expected lines show.
    auto* s = new SistemaResidencial(nombre, 100, 80, 60, tipo);
    E().AddSistemaResidencial(s);
    return *s;
  }
  std::vector<std::string> Escribe() {
    impresor.OpenWord();
    // The section types no table, so it hands back 0 rows.
    EXPECT_EQ(impresor.WriteInstalaciones(), 0);
    std::vector<std::string> p = Parrafos();
    return std::vector<std::string>(p.begin() + 5, p.end());  // after the hot-water figures
  }
};

TEST_F(InstalacionesTest, HotWaterFiguresByBuildingKind) {
  // Typology "0" gives 90 l/day for the 100 m2 room and the others give 66; the solar share of 60
  // is echoed as typed.
  for (const char* tipo : {"0", "1", "2"}) {
    Generales([&](DatosGenerales& g) {
      g.Tipologia = tipo;
      g.AporteSolar = 60;
    });
    Zona().Superficie = 100;
    impresor.OpenWord();
    impresor.WriteInstalaciones();
    const std::vector<std::string> p = Parrafos();
    // With no services there are exactly the five opening paragraphs.
    ASSERT_EQ(p.size(), 5u);
    EXPECT_EQ(p[0], std::string("    Caudal de ACS (l/dia): ") + (tipo[0] == '0' ? "90" : "66"));
    EXPECT_EQ(p[1], "    Aporte solar mínimo según CTE-HE4 (%): 0");
    EXPECT_EQ(p[2], "    Aporte solar de nuestra instalación (%): 60");
    // Only the start of the water-temperature line is checked; its value is not pinned.
    EXPECT_EQ(p[3].rfind("    Temperatura media agua de red (ºC): ", 0), 0u);
    EXPECT_EQ(p[4], "");
  }
}

TEST_F(InstalacionesTest, TwoConventionalBoilersInHotWaterAndInHeating) {
  Instalaciones r;
  r.ACS = "Si";
  r.TipoACS = "Convencional";
  r.CombustibleACS = "GasNatural";
  // Two units in one record: the count line says one kind of equipment, and the unit line says "2
  // Calderas".
  r.PotCalorNACS = 24;
  r.RendNACS = 92.5f;
  r.Acumulador = "No";
  r.NumEquiposACS = 2;
  r.TipoCaldera = "Convencional";
  r.CombustibleCaldera = "GasNatural";
  r.Radiadores = "Si";
  r.PotCalorNRadiad = 20;
  r.RendNRadiad = 90;
  r.Unizona = "Si";
  r.Joule = "Si";
  r.PotCalorJoule = 1.5f;
  r.WeJoule = 1.5f;
  r.NumEquiposCalefaccion = 2;
  Servicio("ACS", "Agua").AddInstalaciones(r);
  // The Joule fields set further on do not show in the heating block; only the boiler lines are
  // printed.
  Servicio("Otro", "Nada").AddInstalaciones(r);  // no known kind: nothing
  // The record holds the electric radiators' flags too (a file's line naming both kinds): the
  // heating calculation counts the boiler alone, and so does the paper.
  Servicio("Calefaccion", "Calor").AddInstalaciones(r);
  // A service with no record still prints its header and area, with a count of 0.
  Servicio("Refrigeracion", "Frio");
  EXPECT_EQ(
      Escribe(),
      (std::vector<std::string>{
          "    Servicio ACS: Agua", "            Superficie servida: 100",
          "            Numero de equipos diferentes: 1", "                Equipo numero: 1",
          "                2 Calderas Convencionales de GasNatural",
          "                Potencia calorífica (kW): 24", "                Rendimiento nominal (%): 92,5",
          "                Sin acumulador", "    Servicio Calefacción: Calor",
          "            Superficie servida Calefacción: 80", "            Numero de equipos diferentes: 1",
          "                Equipo numero: 1", "                2 Calderas Convencional de GasNatural",
          "                Potencia calorífica/equipo (kW): 20",
          "                Rendimiento nominal (%): 90", "    Servicio Refrigeración: Frio",
          "            Superficie servida Refrigeración: 60",
          "            Numero de equipos diferentes: 0"}));
}

TEST_F(InstalacionesTest, HotWaterRecordsByGeneratorAndStorage) {
  struct Caso {
    const char* Tipo;
    const char* Acumulador;
    int Unidades;
    std::vector<std::string> Lineas;
  };
  // The heat pump prints the heat and electric powers (3 and 1) and the tank lines. The electric
  // boiler prints the nominal power and the efficiency (2 and 95). The solar record prints only
  // its notice and the storage line.
  const Caso casos[] = {
      {"Bomba de calor",
       "Si",
       1,
       {"                1 Bomba de Calor aire-agua", "                Potencia calorífica (kW): 3",
        "                Pot. eléctrica consumida (kW): 1", "                Con acumulador",
        "                    Volumen (litros): 150", "                    UxA (W/K): 1,2",
        "                    Temperatura consigna baja (ºC): 45",
        "                    Temperatura consigna alta (ºC): 60"}},
      // A record of no units, and one of a kind the calculation does not know, say that they meet
      // nothing; the one of no units says what it is all the same. A storage flag that is not "Si"
      // is no tank.
      {"Electrica",
       "Quizá",
       0,
       {"                Este equipo no cubre demanda de ACS: su número de equipos es 0; su demanda de ACS "
        "la "
        "cubre el sistema por defecto.",
        "                0 Calderas Eléctricas", "                Potencia calorífica (kW): 2",
        "                Rendimiento nominal (%): 95", "                Sin acumulador"}},
      {"Solar",
       "No",
       3,
       {"                Este equipo no cubre demanda de ACS: no es ningún tipo de equipo que el cálculo "
        "conozca "
        "para su servicio; su demanda de ACS la cubre el sistema por defecto.",
        "                Sin acumulador"}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.Tipo);
    while (E().GetNumSistemasResidenciales() > 0) E().DeleteSistemaResidencial(0);
    Instalaciones r;
    r.ACS = "Si";
    r.TipoACS = c.Tipo;
    r.Acumulador = c.Acumulador;
    r.NumEquiposACS = c.Unidades;
    r.PotCalorNACS = 2;
    r.RendNACS = 95;
    r.CalorACS = 3;
    r.WeACS = 1;
    r.VolAcumulador = 150;
    r.UAAcumulador = 1.2f;
    r.TempConsignaBaja = 45;
    r.TempConsignaAlta = 60;
    Servicio("ACS", "A").AddInstalaciones(r);
    const std::vector<std::string> p = Escribe();
    // The first four paragraphs are the header, the area, the count and the equipment number.
    EXPECT_EQ(std::vector<std::string>(p.begin() + 4, p.end()), c.Lineas);
  }
}

// The storage lines name a tank only where the calculation counts one, a flag "Si", with its four
// lines; "No", an empty flag (a file edited by hand) and any other text are no tank, in the
// hot-water block and in the combined one alike.
TEST_F(InstalacionesTest, TheStorageLinesNameATankOnlyForTheFlagTheCalculationCounts) {
  const std::vector<std::string> conTanque = {
      "                Con acumulador", "                    Volumen (litros): 150",
      "                    UxA (W/K): 1,2", "                    Temperatura consigna baja (ºC): 45",
      "                    Temperatura consigna alta (ºC): 60"};
  const std::vector<std::string> sinTanque = {"                Sin acumulador"};
  const struct {
    const char* Bandera;
    const std::vector<std::string>& Lineas;
  } casos[] = {{"Si", conTanque},    {"No", sinTanque}, {"", sinTanque},
               {"Quizá", sinTanque}, {"si", sinTanque}, {"Si ", sinTanque}};
  // The service kind and the paragraphs of its entry before the storage lines: header, areas,
  // count, number, unit line, two values (and the two supply temperatures of the combined one).
  const struct {
    const char* Tipo;
    size_t Antes;
  } servicios[] = {{"ACS", 7}, {"ACS+Calefaccion", 10}};
  for (const auto& s : servicios) {
    for (const auto& c : casos) {
      SCOPED_TRACE(std::string(s.Tipo) + " \"" + c.Bandera + "\"");
      while (E().GetNumSistemasResidenciales() > 0) E().DeleteSistemaResidencial(0);
      Instalaciones r;
      // The chained assignments fill the hot-water fields and the combined fields with the same
      // values, so both kinds of service read a full record.
      r.ACS = r.Mixto = "Si";
      r.TipoACS = r.TipoCaldera = "Convencional";
      r.CombustibleACS = r.CombustibleCaldera = "GasNatural";
      r.PotCalorNACS = r.PotCalorNMixto = 24;
      r.RendNACS = r.RendNMixto = 92;
      r.NumEquiposACS = r.NumEquiposMixto = 1;
      r.Acumulador = c.Bandera;
      r.VolAcumulador = 150;
      r.UAAcumulador = 1.2f;
      r.TempConsignaBaja = 45;
      r.TempConsignaAlta = 60;
      Servicio(s.Tipo, "Agua").AddInstalaciones(r);
      const std::vector<std::string> p = Escribe();
      // Example: a hot-water service with a tank gives 7 + 5 = 12 paragraphs, and without one 7 +
      // 1 = 8.
      ASSERT_EQ(p.size(), s.Antes + c.Lineas.size());
      EXPECT_EQ(std::vector<std::string>(p.begin() + static_cast<long>(s.Antes), p.end()), c.Lineas);
    }
  }
}

// Each kind of a heating-and-cooling record prints its unit line and its values. A record that
// holds several kinds' flags (a file's line naming them all) prints the one the calculation counts:
// the seasonal unit of both uses, which meets the record's cooling and its heating.
TEST_F(InstalacionesTest, HeatingAndCoolingPartsInTheirOrder) {
  using Textos = std::vector<std::string>;
  // One record holding the values of every kind; each case adds only the flags that select its
  // kind.
  Instalaciones base;
  base.CombustibleRendCteCalef = "Gasoleo";
  base.CombustibleRendCteRefrig = "Electricidad";
  base.RendCalefaccion = 0.85f;
  base.RendRefrigeracion = 2.5f;
  base.PotTotalFrioBC = 5;
  base.PotSensibleFrioBC = 4;
  base.PotConsumidaFrioBC = 1.5f;
  base.PotTotalCalorBC = 6;
  base.PotConsumidaCalorBC = 2;
  base.PotTotalFrio = 7;
  base.PotSensibleFrio = 5.5f;
  base.PotConsumidaFrio = 2.5f;
  base.ConductosTipo = "0";
  base.ExpDirectaTipo = "1";
  base.NumEquiposCalefRefrig = 1;
  // The seasonal unit needs four flags, while each other kind sets only its own.
  const auto estacional = [](Instalaciones& r) {
    r.Unizona = r.RendCte = r.RendCteCalefaccion = r.RendCteRefrigeracion = "Si";
  };
  const auto bombaCalor = [](Instalaciones& r) { r.Unizona = r.BC = "Si"; };
  const auto conductos = [](Instalaciones& r) { r.Conductos = "Si"; };
  const auto expansion = [](Instalaciones& r) { r.ExpDirecta = "Si"; };
  const Textos lineasEstacional = {
      "                1 Equipo calef/refrig. de rendimiento estacional",
      "                Combustible en calefacción: Gasoleo",
      "                Combustible en refrigeración: Electricidad",
      "                Rendimiento estacional en calefacción -tanto por uno-: 0,85",
      "                Rendimiento estacional en refrigeración -tanto por uno-: 2,5"};
  const Textos valoresBomba = {"                Potencia total refrigeración/equipo (kW): 5",
                               "                Potencia sensible refrigeración/equipo (kW): 4",
                               "                Potencia consumida en refrigeración/equipo (kW): 1,5",
                               "                Potencia total calefacción/equipo (kW): 6",
                               "                Potencia consumida en calefacción/equipo (kW): 2"};
  // Builds the expected lines as the unit line followed by the values that are shared.
  const auto con = [](std::string primera, const Textos& resto) {
    Textos t = {std::move(primera)};
    t.insert(t.end(), resto.begin(), resto.end());
    return t;
  };
  const struct {
    const char* Nombre;
    std::vector<std::function<void(Instalaciones&)>> Clases;
    Textos Lineas;
  } casos[] = {
      {"estacional", {estacional}, lineasEstacional},
      {"bomba de calor", {bombaCalor}, con("                1 Equipo unizona bomba de calor", valoresBomba)},
      {"conductos",
       {conductos},
       {"                1 Equipo multizona conductos sólo frio",
        "                Potencia total refrigeracion/equipo (kW): 7",
        "                Potencia sensible refrigeracion/equipo (kW): 5,5",
        "                Potencia consumida en refrigeracion/equipo (kW): 2,5"}},
      {"expansión directa",
       {expansion},
       con("                1 Equipo multizona expansión directa bomba de calor", valoresBomba)},
      {"todos", {estacional, bombaCalor, conductos, expansion}, lineasEstacional},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.Nombre);
    while (E().GetNumSistemasResidenciales() > 0) E().DeleteSistemaResidencial(0);
    // A fresh copy of the base record on each pass, so flags from an earlier case never add up.
    Instalaciones r = base;
    for (const auto& clase : c.Clases) clase(r);
    Servicio("Calefaccion+Refrigeracion", "Clima").AddInstalaciones(r);
    const Textos p = Escribe();
    // The combined service lists both served areas (80 and 60) before the count and the number.
    Textos esperados = {"    Servicio Calefacción y Refrigeración: Clima",
                        "            Superficie servida Calefacción: 80",
                        "            Superficie servida Refrigeración: 60",
                        "            Numero de equipos diferentes: 1", "                Equipo numero: 1"};
    esperados.insert(esperados.end(), c.Lineas.begin(), c.Lineas.end());
    EXPECT_EQ(p, esperados);
  }
}

// A known-efficiency unit whose energy is none of the seven (the starting value "1" of a
// heating record, an empty text) is booked to no energy by the calculation, which leaves its
// demand to the default system: the certificate says so, beside the record, instead of printing
// "de 1".
TEST_F(InstalacionesTest, AKnownEfficiencyUnitWithoutEnergySaysTheDefaultSystemMeetsItsDemand) {
  const std::string kSin = "no indicado";
  // Builds the notice for the uses the unit would cover, naming them twice.
  const auto fuera = [](const std::string& usos) {
    return "                Este equipo no cubre demanda de " + usos +
           ": no indica su combustible; su demanda de " + usos + " la cubre el sistema por defecto.";
  };
  struct Caso {
    const char* Tipo;
    const char* Calefaccion;  // "Si" when it heats; its energy then "1"
    const char* Refrigeracion;
    std::vector<std::string> Lineas;
  };
  // The heating and combined kinds print the heating efficiency 0.9. Cooling alone prints 2.5 and
  // leaves its own energy unset. Both flags on in the combined kind give the two-energy layout,
  // with "no indicado" in each.
  const Caso casos[] = {
      {"Calefaccion",
       "Si",
       "No",
       {fuera("calefacción"), "                2 Equipos rendimiento estacional de combustible " + kSin,
        "                Rendimiento estacional -tanto por uno-: 0,9"}},
      {"Refrigeracion",
       "No",
       "Si",
       {fuera("refrigeración"), "                2 Equipos rendimiento estacional de combustible " + kSin,
        "                Rendimiento estacional -tanto por uno-: 2,5"}},
      {"Calefaccion+Refrigeracion",
       "Si",
       "No",
       {fuera("calefacción"),
        "                2 Equipos calefacción de rendimiento estacional de combustible " + kSin,
        "                Rendimiento estacional -tanto por uno-: 0,9"}},
      {"Calefaccion+Refrigeracion",
       "Si",
       "Si",
       {fuera("calefacción y refrigeración"),
        "                2 Equipos calef/refrig. de rendimiento estacional",
        "                Combustible en calefacción: " + kSin,
        "                Combustible en refrigeración: " + kSin,
        "                Rendimiento estacional en calefacción -tanto por uno-: 0,9",
        "                Rendimiento estacional en refrigeración -tanto por uno-: 2,5"}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.Tipo) + " " + c.Calefaccion + c.Refrigeracion);
    while (E().GetNumSistemasResidenciales() > 0) E().DeleteSistemaResidencial(0);
    Instalaciones r;
    r.Unizona = r.RendCte = "Si";
    r.RendCteCalefaccion = c.Calefaccion;
    r.RendCteRefrigeracion = c.Refrigeracion;
    // The energy text "1" is none of the energies listed, so the printout says "no indicado"
    // instead of "de 1".
    r.CombustibleRendCteCalef = "1";
    r.RendCalefaccion = 0.9f;
    r.RendRefrigeracion = 2.5f;
    // Every unit count is 2, so whichever kind is read, the unit line starts with "2 Equipos".
    r.NumEquiposCalefaccion = r.NumEquiposRefrigeracion = r.NumEquiposCalefRefrig = 2;
    Servicio(c.Tipo, "Estufa").AddInstalaciones(r);
    const std::vector<std::string> p = Escribe();
    // After the header, the served areas (two for the combined kind), the count and the number.
    const size_t equipo = std::string(c.Tipo) == "Calefaccion+Refrigeracion" ? 5 : 4;
    // Guards the slice, so that a shorter output fails here instead of building a range that
    // starts past the end.
    ASSERT_GE(p.size(), equipo);
    EXPECT_EQ(std::vector<std::string>(p.begin() + static_cast<long>(equipo), p.end()), c.Lineas);
  }
}

}  // namespace
