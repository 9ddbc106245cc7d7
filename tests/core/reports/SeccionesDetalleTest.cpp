// The detail sections of roofs, walls and floors and the composition paragraphs typed alone into a
// new document: which blocks appear, their exact lines for small fixtures, the cases a block
// chooses (insulation, air changes, ground-floor depth) and the ratio without an outer area.
#include <algorithm>
#include <functional>

#include "ImpresorPrueba.h"
#include "core/model/composicion.h"
#include "core/model/material.h"
#include "core/reports/SeccionesDetalle.h"

namespace {

using informes_prueba::InformeTest;

// Fixture that edits the active building held by `gestor` and runs one writer of `impresor` into a
// fresh document, so each test sets only the fields its blocks read.
class SeccionesDetalleTest : public InformeTest {
 protected:
  // Dereferences `gestor.m_activo`, so the base fixture must have loaded an active building before
  // any helper here runs.
  Edificio& E() { return *gestor.m_activo; }
  Recinto& Zona() { return *E().GetRecinto(0); }
  // The construction is edited as a local copy, so changes reach the building only through the
  // SetConstruccion call at the end; without it the writers would see nothing new.
  void Obra(const std::function<void(Construccion&)>& cambia) {
    Construccion c = E().GetConstruccion();
    cambia(c);
    E().SetConstruccion(c);
  }
  // The calculation summary uses the same copy, edit and store pattern; its U values, b factors
  // and ground-floor figures are what the detail lines type.
  void Resumen(const std::function<void(BaseCalculo&)>& cambia) {
    BaseCalculo b = E().GetCalculo()->GetBaseCalculo();
    cambia(b);
    E().GetCalculo()->SetBaseCalculo(b);
  }
  // Adds one layer named `nombre` to composition `slot`; `k` comes back in its layer line, e.g.
  // 2.3f as "k (2,30 W/mK)".
  void Capa(int slot, const std::string& nombre, float k) {
    E().AddMaterial(new material(nombre, 0.1f, k, 1000, 1000, "", 0, 0, "", "", "", "", ""),
                    E().GetComposicion(slot));
  }
  // The paragraphs typed by one writer, as "size|text".
  std::vector<std::string> Escribe(void (TImpresor::*seccion)()) {
    // OpenWord starts a new document, so only this writer's paragraphs are collected.
    impresor.OpenWord();
    (impresor.*seccion)();
    std::vector<std::string> r;
    for (const auto& b : impresor.Documento()->Bloques()) {
      // std::get throws if a block is not a paragraph, so a writer that emits a table fails the
      // test here.
      const auto& p = std::get<documento::Parrafo>(b);
      std::string t;
      // Elements other than Texto are skipped, and the texts of one paragraph are joined into one
      // string.
      for (const auto& el : p.Elementos)
        if (const auto* x = std::get_if<documento::Texto>(&el)) t += x->Valor;
      r.push_back(t);
    }
    r.pop_back();  // the open paragraph
    return r;
  }
};

// None of these values feeds a block on its own, so each of the three writers must type nothing
// and leave the font at size 10.
TEST_F(SeccionesDetalleTest, NothingToDescribeTypesNoParagraph) {
  Zona().ACUBIERTAH2 = 5;        // shaded part of a horizontal roof alone
  Zona().AMUROO1Var = 3;         // outside the facade plane alone
  E().GetComposicion(9)->U = 1;  // the summary's U decides, not the composition's
  for (auto seccion :
       {&TImpresor::WriteDetalleCubiertas, &TImpresor::WriteDetalleMuros, &TImpresor::WriteDetalleSuelos}) {
    EXPECT_TRUE(Escribe(seccion).empty());
    // Checked after every writer, so none may leave behind the size 8 used for composition layers.
    EXPECT_EQ(impresor.Documento()->Letra().Size, 10);
  }
}

TEST_F(SeccionesDetalleTest, CompositionWithLayersGivenUAndGround) {
  composicion& c = *E().GetComposicion(5);  // MuroTerr1
  c.Nombre = "Muro sótano";
  c.U = 0.61f;
  // 9999 makes the outer surface line read "Terreno" instead of "he= …";
  // GroundLinesBySurfaceCoefficient checks this case by case.
  c.he = 9999;
  c.hi = 7.69f;
  Capa(5, "Hormigón armado", 2.3f);
  impresor.OpenWord();
  // Starting from bold size 10 shows in the transcript that the writer switches to size 8 for the
  // layer lines and back to plain size 10 for the U sentences.
  impresor.SetFont("TimesRoman", "Bold", 0, 10, "Negro");
  impresor.WriteDetalleComposicion(5, 2.0f);  // its own U is typed, not the given one
  impresor.WriteDetalleComposicion(7, 0.0f);  // no layers: the given U, no font change
  EXPECT_EQ(Transcripcion(),
            "@ TimesRoman 10 negrita color0\n"
            "¶ \"            Se facilita la composición del cerramiento de nombre : Muro sótano\"\n"
            "@ TimesRoman 8 color0\n"
            "¶ \"                             Terreno\"\n"
            "¶ \"                             Hormigón armado  k (2,30 W/mK)\"\n"
            "¶ \"                             hi= 7,69 W/m2K\"\n"
            "@ TimesRoman 10 color0\n"
            "¶ \"            Que tiene un Coef. global de transferencia de calor (W/m2K) = 0,61\"\n"
            "¶ \"            Se facilita el Coef. global de transferencia de calor (W/m2K) = 0,00\"\n");
}

TEST_F(SeccionesDetalleTest, RatioAndInsulationCase) {
  // A zero inner area over 12 outer divides normally to 0,00.
  EXPECT_EQ(RelacionAreas(0, 12), "0,00");
  // An outer area of 0 types "---" instead of dividing by zero.
  EXPECT_EQ(RelacionAreas(12, 0), "---");
  // 10 / 4 = 2.5, typed with two decimals as "2,50".
  EXPECT_EQ(RelacionAreas(10, 4), "2,50");
  struct Caso {
    float Ui, Ue;
    const char* Empieza;
  };
  // The pairs show the direction. Ui below Ue, as 0.4 against 0.6, gives "Bastante mas". Ui above
  // Ue gives "Bastante menos". 0.5 against 0.55, or both zero, give "Parecido".
  for (const Caso& c :
       {Caso{0.5f, 0.55f, "Parecido"}, Caso{0.4f, 0.6f, "Bastante mas"}, Caso{0.8f, 0.6f, "Bastante menos"},
        Caso{1, 1.3f, "Bastante mas"}, Caso{1.3f, 1, "Bastante menos"}, Caso{0, 0, "Parecido"}}) {
    // rfind at position 0 matches only at the start, so only the 12-space indent and the opening
    // words are checked.
    EXPECT_EQ(CasoAislamiento(c.Ui, c.Ue).rfind(std::string("            ") + c.Empieza, 0), 0u)
        << c.Ui << " " << c.Ue;
  }
}

TEST_F(SeccionesDetalleTest, WallDetailOfAnExteriorWallAndANonHabitableSpace) {
  Zona().AMUROS3 = 12.5f;
  Zona().AMUROOL3 = 12;  // no wall to the space: the block is written with ratio 0
  Obra([](Construccion& c) {
    // Orientation 4 is expected as "SurEste" in the block.
    c.OrientacionOtroLocal1 = 4;
    // With this stored 3, the block is expected to type "Renov/h = 5" and the case 2 wording.
    c.RenovOtroLocal1 = 3;
  });
  Resumen([](BaseCalculo& b) {
    // Slot 2 gives the exterior wall's 0,60. Slots 11 and 12 hold the inner and outer walls of the
    // space, and 0.5 against 0.55 picks "Parecido". b and b*U are typed as stored.
    b.UComposicion(2) = 0.6f;
    b.UComposicion(11) = 0.5f;
    b.UComposicion(12) = 0.55f;
    b.bMuroOtro3 = 0.82f;
    b.UEqMuroOtro3 = 0.41f;
  });
  const std::vector<std::string> esperados = {
      "    - Muro Exterior 3",
      "            Area total Sur (m2) = 12,50",
      "            Se facilita el Coef. global de transferencia de calor (W/m2K) = 0,60",
      "",
      "    - Muro local acond/no habitable y Local no habitable/exterior 1",
      "            Orientación : SurEste",
      "            Area muro local acond/no habitable (m2) = 0,00",
      "            Se facilita el Coef. global de transferencia de calor (W/m2K) = 0,50",
      "            Area muro local no habitable/exterior (m2) = 12,00",
      "            Se facilita el Coef. global de transferencia de calor (W/m2K) = 0,55",
      "            Relación áreas AiuM/AueM = 0,00",
      "            Parecido aislamiento que nuestro local:   Caso No aislado - No aislado",
      "            Renov/h = 5:  Muy Ventilado el local no habitable. CASO 2",
      "            Se obtiene de la tabla E7 un factor b = 0,82",
      "            Por lo que finalmente obtenemos un Coef. Global equivalente HE1 (W/m2K) b*U = 0,41",
      ""};
  // Each block ends in an empty paragraph, so the expected list holds a blank after each.
  EXPECT_EQ(Escribe(&TImpresor::WriteDetalleMuros), esperados);
}

TEST_F(SeccionesDetalleTest, RoofAtticWithoutOuterAreaPrintsNoRatio) {
  Zona().ACUBIERTAOL1 = 40;
  Zona().ACUBIERTAS12Sombra = 2;  // shaded only: heading and composition, no orientation line
  // Expected as "1234,60", not "1234,56": the typed area keeps five significant digits before its
  // two decimals are added.
  Zona().ACUBIERTAE12 = 1234.56f;
  Obra([](Construccion& c) { c.RenovBuhardilla1 = 7; });  // no air-change line
  Resumen([](BaseCalculo& b) {
    // Inner U 1 against outer 1.3 picks "Bastante mas". With no outer area the ratio line types
    // "---". The inclined roof block shows 0,00 because its summary U is never set here.
    b.UComposicion(27) = 1;
    b.UComposicion(28) = 1.3f;
  });
  const std::vector<std::string> p = Escribe(&TImpresor::WriteDetalleCubiertas);
  // Unlike the wall block, the attic block separates its inner part, outer part and ratio with
  // blank paragraphs.
  const std::vector<std::string> esperados = {
      "    - Cubierta Exterior Inclinada 2",
      "            Area total Este (m2) = 1234,60",
      "            Se facilita el Coef. global de transferencia de calor (W/m2K) = 0,00",
      "",
      "    - Cubierta local acond/buhardilla y Cubierta buhardilla/exterior 1",
      "            Area local acond/buhardilla (m2) = 40,00",
      "            Se facilita el Coef. global de transferencia de calor (W/m2K) = 1,00",
      "",
      "            Area buhardilla/exterior (m2) = 0,00",
      "            Se facilita el Coef. global de transferencia de calor (W/m2K) = 1,30",
      "",
      "            Relación áreas AiuT/AueT = ---",
      "            Bastante mas aislado nuestro local:   Caso No aislado - aislado",
      "            Se obtiene de la tabla E7 un factor b = 0,00",
      "            Por lo que finalmente obtenemos un Coef. Global equivalente HE1 (W/m2K) b*U = 0,00",
      ""};
  EXPECT_EQ(p, esperados);
}

TEST_F(SeccionesDetalleTest, GroundFloorCaseByDepthAndInsulation) {
  struct Caso {
    float Profundidad;
    const char* Aislamiento;
    std::vector<std::string> Lineas;  // after the composition line
  };
  const std::string k12 = "            ";
  // A depth of at most 0.5 m chooses case 1 with table E3, where the insulation word picks the
  // line: "Periferico" types D and Ra, "Continuo" only Ra, and "SinAislamiento" says so. A depth
  // of 0.51 chooses case 2 with table E4, which types the summary's Ra as Rf and the depth as z.
  const Caso casos[] = {
      {0.5f,
       "Periferico",
       {k12 + "Como la profundidad es menor o igual a 0.5 m estamos en el caso 1",
        k12 + "Factor BP = 2 A / P = 8,00",
        k12 + "Aislamiento periferico, D (m) = 1,00 y la resistencia térmica Ra (m2K/W) = 1,50",
        k12 + "De la tabla E3 con BP, Ra y D se obtiene un Coef. Global equivalente HE1 (W/m2K) = 0,40",
        k12 + "De la tabla E3 con BP=1, Ra y D se obtiene un U (W/m2K) para el 1º metro= 0,90", ""}},
      {0.2f,
       "Continuo",
       {k12 + "Como la profundidad es menor o igual a 0.5 m estamos en el caso 1",
        k12 + "Factor BP = 2 A / P = 8,00",
        k12 + "Aislamiento contínuo, (D>=1.5 m) y la resistencia térmica Ra = 1,50",
        k12 + "De la tabla E3 con BP, Ra y D se obtiene un Coef. Global equivalente HE1 (W/m2K) = 0,40",
        k12 + "De la tabla E3 con BP=1, Ra y D se obtiene un U (W/m2K) para el 1º metro= 0,90", ""}},
      {0,
       "SinAislamiento",
       {k12 + "Como la profundidad es menor o igual a 0.5 m estamos en el caso 1",
        k12 + "Factor BP = 2 A / P = 8,00", k12 + "Estamos en el caso Sin aislamiento",
        k12 + "De la tabla E3 con BP, Ra y D se obtiene un Coef. Global equivalente HE1 (W/m2K) = 0,40",
        k12 + "De la tabla E3 con BP=1, Ra y D se obtiene un U (W/m2K) para el 1º metro= 0,90", ""}},
      {0.51f,
       "Periferico",
       {k12 + "Como la profundidad es mayor a 0.5 m estamos en el caso 2", k12 + "Factor BP = 2 A / P = 8,00",
        k12 + "La resistencia térmica, (sin contar coeficientes convección) (m2K/W) Rf = 2,10",
        k12 + "La profundidad z (m) = 0,51",
        k12 + "De la tabla E4 con Rf, z y BP se obtiene un Coef. Global equivalente HE1 (W/m2K) = 0,40", ""}},
  };
  // Area 80 and perimeter 20 give 2·80/20 = 8, the same as the summary's BPSueloTerr1 set below.
  Zona().ASUELOTE1 = 80;
  Zona().PerimetroSueloTerreno = 20;
  Resumen([](BaseCalculo& b) {
    b.BPSueloTerr1 = 8;
    b.RaSueloTerr1 = 2.1f;
    b.UEqSueloTerr1 = 0.4f;
    b.UBP1SueloTerr1 = 0.9f;
  });
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.Profundidad);
    Obra([&](Construccion& o) {
      o.ProfundidadSueloTerreno1 = c.Profundidad;
      o.AislamientoSueloTerreno1 = c.Aislamiento;
      // D = 1 and Ra = 1.5 appear only in the insulation lines of case 1, as "1,00" and "1,50".
      o.LongitudAislamientoSuelo1 = 1;
      o.ResistenciaAislanteSuelo1 = 1.5f;
    });
    const std::vector<std::string> p = Escribe(&TImpresor::WriteDetalleSuelos);
    // Guards the indexing of p[3] and p.begin() + 5 below.
    ASSERT_GE(p.size(), 5u);
    // Only case 2 adds the contact-with-ground note to the heading.
    EXPECT_EQ(p[0], c.Profundidad > 0.5f ? "    - Suelo terreno 1 (Cerramiento en contacto con el terreno)"
                                         : "    - Suelo terreno 1");
    EXPECT_EQ(p[3], k12 + "Perímetro exterior (m) = 20,00");
    // p[4] is the composition line, so the lines that depend on the case start at index 5.
    EXPECT_EQ(std::vector<std::string>(p.begin() + 5, p.end()), c.Lineas);
  }
}

TEST_F(SeccionesDetalleTest, FloorBlocksInTheirOrder) {
  Recinto& z = Zona();
  z.ASUELOEX12 = 1;
  z.ASUELOOL32 = 20;
  z.ASUELOOL2 = 3;
  z.ASUELOTE13 = 4;
  z.ASUELOADI = 5;
  // No area is set for interior partition 2. A nonzero U in summary slot 45 is enough to bring its
  // block in, last.
  Resumen([](BaseCalculo& b) { b.UComposicion(45) = 0.7f; });
  std::vector<std::string> titulos;
  for (const std::string& p : Escribe(&TImpresor::WriteDetalleSuelos))
    if (p.rfind("    - ", 0) == 0) titulos.push_back(p);
  // Blocks follow a fixed order, not the order in which the areas were set above.
  EXPECT_EQ(titulos, (std::vector<std::string>{
                         "    - Suelo Exterior 2",
                         "    - Suelo local acond/no habitable y Local no habitable/exterior 2",
                         "    - Suelo a vacio sanitario 1", "    - Suelo terreno 3",
                         "    - Suelo Medianera (adiabático 1)", "    - Suelo Partición interior 2"}));
}

}  // namespace

namespace {

TEST_F(SeccionesDetalleTest, GroundLinesBySurfaceCoefficient) {
  struct Caso {
    float He, Hi;
    std::vector<std::string> Superficies;  // the first and last size-8 lines
  };
  // Indent of the layer and surface lines of a composition.
  const std::string k29(29, ' ');
  const Caso casos[] = {
      {9999, 7.69f, {k29 + "Terreno", k29 + "hi= 7,69 W/m2K"}},
      {25, 9999, {k29 + "he= 25,00 W/m2K", k29 + "Terreno"}},
      {9999, 9999, {k29 + "Terreno", k29 + "Terreno"}},
      {9998.99f, 0, {k29 + "he= 9999,00 W/m2K", k29 + "hi= 0,00 W/m2K"}},  // only 9999 exactly is ground
  };
  // One layer sits between the two surface lines and stays the same for every case.
  Capa(31, "Hormigón", 1.65f);
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::to_string(c.He) + " " + std::to_string(c.Hi));
    E().GetComposicion(31)->he = c.He;
    E().GetComposicion(31)->hi = c.Hi;
    // A new document per case keeps the texts of one call apart from those of the previous case.
    impresor.OpenWord();
    impresor.WriteDetalleComposicion(31, 0);
    std::vector<std::string> p;
    for (const auto& b : impresor.Documento()->Bloques()) {
      const auto& parrafo = std::get<documento::Parrafo>(b);
      for (const auto& el : parrafo.Elementos)
        if (const auto* x = std::get_if<documento::Texto>(&el)) p.push_back(x->Valor);
    }
    // The five texts are the heading, the outer surface, the layer, the inner surface and the U
    // sentence.
    ASSERT_EQ(p.size(), 5u);
    EXPECT_EQ(p[1], c.Superficies[0]);
    EXPECT_EQ(p[2], k29 + "Hormigón  k (1,65 W/mK)");
    EXPECT_EQ(p[3], c.Superficies[1]);
  }
}

TEST_F(SeccionesDetalleTest, FloorLinesThatDifferBetweenSetsAndGroundFloors) {
  // Each case sets one floor and names a line its block must hold as it stands, typos and the
  // missing blank included; every value of the summary is 0 and still typed.
  struct Caso {
    const char* Que;
    std::function<void(Recinto&, Construccion&)> Pon;
    std::string Linea;
  };
  const std::string k12(12, ' ');
  const Caso casos[] = {
      {"set 1", [](Recinto& z, Construccion&) { z.ASUELOOL1 = 5; },
       k12 + "Por lo que finalmente obtenemos un Coef. Global equivalente HE1 (W/m2K) b*U =0,00"},
      {"set 2", [](Recinto& z, Construccion&) { z.ASUELOOL32 = 5; },
       k12 + "Por lo que finalmente obtenemos un Coef. Global equivalente HE1 (W/m2K) b*U = 0,00"},
      {"ground floor 2 perimeter insulation",
       [](Recinto& z, Construccion& o) {
         z.ASUELOTE12 = 5;
         o.AislamientoSueloTerreno2 = "Periferico";
       },
       k12 + "Aislamiento periferico, D (m) = 0,00 y la resistencia térmica Ra (m2k/W) = 0,00"},
      {"ground floor 3 case 2",
       [](Recinto& z, Construccion& o) {
         z.ASUELOTE13 = 5;
         o.ProfundidadSueloTerreno3 = 1;
       },
       k12 + "De la tabla E4 con Rf, z y BP se obtiene un un Coef. Global equivalente HE1 (W/m2K) = 0,00"},
      {"ground floor 1 of another insulation word",
       [](Recinto& z, Construccion& o) {
         z.ASUELOTE1 = 5;
         o.AislamientoSueloTerreno1 = "continuo";  // no insulation line: next comes E3
       },
       k12 + "Factor BP = 2 A / P = 0,00"},
      {"crawl space 2", [](Recinto& z, Construccion&) { z.ASUELOOL22 = 5; },
       k12 + "De la tabla E9 con BP y Rf se obtiene un factor b = 0,00"},
  };
  // Each case starts from this copy, so the insulation word or depth set by one case does not leak
  // into the next.
  const Construccion obra = E().GetConstruccion();
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.Que);
    Recinto& z = Zona();
    // Clears every area the cases set, so only the current case's floor writes a block.
    for (float* a : {&z.ASUELOOL1, &z.ASUELOOL32, &z.ASUELOTE1, &z.ASUELOTE12, &z.ASUELOTE13, &z.ASUELOOL22})
      *a = 0;
    Construccion o = obra;
    c.Pon(z, o);
    E().SetConstruccion(o);
    const std::vector<std::string> p = Escribe(&TImpresor::WriteDetalleSuelos);
    // Each line is searched anywhere in the output and must match in full, spacing included.
    const auto linea = std::find(p.begin(), p.end(), c.Linea);
    ASSERT_NE(linea, p.end()) << "falta: " << c.Linea;
    // Only this case also checks the line that follows its own.
    if (std::string(c.Que) == "ground floor 1 of another insulation word") {
      EXPECT_EQ((linea + 1)->rfind(k12 + "De la tabla E3 con BP, Ra y D", 0), 0u);
    }
  }
}

}  // namespace
