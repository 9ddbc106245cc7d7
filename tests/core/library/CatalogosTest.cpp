// The construction library's fixed lists and rules, case by case: subtype codes and filters,
// group lists and material filters, the two air-gap resistance tables, brick ranges, reserved
// initials, labels and the identifier's parts.
#include "core/library/Catalogos.h"

#include <gtest/gtest.h>

#include "core/platform/text/SysUtils.h"

namespace biblioteca {
namespace {

// The exterior-wall list entry, used twice below: it yields its code under its own family and none
// under another family.
const char kF1[] =
    "F1 Fábrica vista, sin cámara o con cámara de aire no ventilada, aislamiento por el interior";

TEST(CatalogosBiblioteca, CodigoDeSubtipoPorFamilia) {
  struct Caso {
    const char* familia;
    const char* texto;
    const char* codigo;
  } casos[] = {
      {"MuroExt", "Todos", ""},
      {"TechoInt", "SNH Suelo flotante en contacto con local no habitable", "SNH"},
      {"TechoInt", "SNH Otra", "SNH"},
      {"TechoExt", "C15 Otra", "C15"},
      {"TechoInc", "C15 Otra", "C15"},
      {"TechoTerr", "C15 Otra", "C15"},
      {"TechoInc", "C13 Inclinada. Ligera. No ventilada", "C13"},
      {"MuroTerr", "MT1", "MT1"},
      {"SueloExt", "SE1", "SE1"},
      {"SueloTerr", "ST1", "ST1"},
      {"MuroExt", kF1, "F1"},
      {"MuroInt", kF1, ""},                           // an entry of another family's list
      {"MuroExt", "F9 fábrica sin aislamiento", ""},  // letter case counts
      {"MuroExt", "Mi muro", ""},                     // typed text
      {"Desconocida", "Todos", ""},
  };
  // The family and text go into the failure message, so a failing row can be told apart from the
  // other fourteen.
  for (const Caso& c : casos)
    EXPECT_EQ(CodigoSubtipo(c.familia, c.texto), c.codigo) << c.familia << " / " << c.texto;
}

TEST(CatalogosBiblioteca, ListasDeSubtiposYTablas) {
  struct Caso {
    const char* familia;
    size_t entradas;
    const char* tabla;
  } casos[] = {{"MuroExt", 15, "MuroExt.db"},    {"MuroInt", 6, "MuroInt.db"},
               {"MuroTerr", 3, "MuroTerr.db"},   {"TechoExt", 10, "TechoExt.db"},
               {"TechoInc", 6, "TechoInc.db"},   {"TechoTerr", 3, "TechoTerr.db"},
               {"TechoInt", 3, "ForjadoInt.db"}, {"SueloExt", 3, "SueloExt.db"},
               {"SueloTerr", 3, "SueloTerr.db"}, {"Otra", 0, ""}};
  for (const Caso& c : casos) {
    EXPECT_EQ(SubtiposFamilia(c.familia).size(), c.entradas) << c.familia;
    EXPECT_EQ(TablaFamilia(c.familia), c.tabla) << c.familia;
    if (c.entradas > 0) {
      EXPECT_EQ(SubtiposFamilia(c.familia).front(), "Todos");
    }
  }
  EXPECT_EQ(SubtiposFamilia("MuroExt")[9], "F9 Fábrica sin aislamiento");
  // FiltroSubtipo puts the text in single quotes and doubles any quote inside it, so "Muro d'Ana"
  // becomes 'Muro d''Ana'.
  EXPECT_EQ(FiltroSubtipo("F9 Fábrica sin aislamiento"), "Subtipo='F9 Fábrica sin aislamiento'");
  EXPECT_EQ(FiltroSubtipo("Muro d'Ana"), "Subtipo='Muro d''Ana'");
}

TEST(CatalogosBiblioteca, FiltrosDeMateriales) {
  struct Caso {
    const char* familia;
    const char* grupo;
    int item;
    const char* filtro;
  } casos[] = {
      {"MuroExt", "Aislantes", 0, "Grupo='Aislantes' and Aplicacion='M' and CTE='SI'"},
      {"MuroInt", "Todos", 0, "Aplicacion='M' and CTE='SI'"},
      {"MuroTerr", "Otros", 1, "Grupo='Otros' and Aplicacion='M' and CTE='NO'"},
      {"MuroExt", "Todos", 1, "Aplicacion='M' and CTE='NO'"},
      {"TechoExt", "Maderas", 0, "Grupo='Maderas' and Aplicacion='F' and CTE='SI'"},
      {"SueloTerr", "Todos", 0, "Aplicacion='F' and CTE='SI'"},
      {"TechoInt", "Otros", 1, "Grupo='Otros' and Aplicacion='F' and CTE='NO'"},
      {"SueloExt", "", 1, "Aplicacion='F' and CTE='NO'"},  // an empty group counts as "Todos"
      {"MuroExt", "L'aislante", 0, "Grupo='L''aislante' and Aplicacion='M' and CTE='SI'"},
  };
  for (const Caso& c : casos) EXPECT_EQ(FiltroMateriales(c.familia, c.grupo, c.item), c.filtro) << c.grupo;

  // The two flags change the group count: 22 with both set, 21 when the second is false, 4 when
  // the first is false.
  EXPECT_EQ(GruposMateriales(true, true).size(), 22u);
  EXPECT_EQ(GruposMateriales(true, false).size(), 21u);
  EXPECT_EQ(GruposMateriales(false, true).size(), 4u);
  // Long group names are kept whole (two exceed the 41 characters of the old field).
  EXPECT_EQ(GruposMateriales(true, true)[8], "Fábricas de bloque cerámico de arcilla aligerada");
  EXPECT_TRUE(EsGrupoBloque("Fábricas de bloque cerámico de arcilla aligerada"));
  EXPECT_TRUE(EsGrupoCamara("Cámara de aire muy ventilada"));
  // The same words without the accent on "Cámara" are not an air-gap group, so the match is exact.
  EXPECT_FALSE(EsGrupoCamara("Camara de aire sin ventilar"));
  // The three ventilation grades give CA, CV and CM. With the second argument false, the very
  // ventilated gap gives XX, and a group that is not a gap gives an empty string.
  EXPECT_EQ(InicialesCamara("Cámara de aire sin ventilar", true), "CA");
  EXPECT_EQ(InicialesCamara("Cámara de aire ligeramente ventilada", true), "CV");
  EXPECT_EQ(InicialesCamara("Cámara de aire muy ventilada", true), "CM");
  EXPECT_EQ(InicialesCamara("Cámara de aire muy ventilada", false), "XX");
  EXPECT_EQ(InicialesCamara("Aislantes", true), "");
}

// The lookup goes by initials, family and thickness. For CA, a wall at 0.01 m gives 0.15 and at
// 0.1 m gives 0.19, while TechoInt at 0.05 m gives 0.16 against 0.18 for MuroTerr. A thickness of
// 0.00002 m reads like 0.01 m, CM is 0.05 at any thickness, and unknown initials, lower-case "ca"
// included, give -1.
TEST(CatalogosBiblioteca, ResistenciaDeCamaraRellenada) {
  struct Caso {
    const char* ini;
    const char* familia;
    double e;
    double r;
  } casos[] = {
      {"CA", "MuroExt", 0.01, 0.15},   {"CA", "MuroInt", 0.02, 0.17},   {"CA", "MuroTerr", 0.05, 0.18},
      {"CA", "MuroExt", 0.1, 0.19},    {"CA", "TechoExt", 0.01, 0.15},  {"CA", "SueloExt", 0.02, 0.16},
      {"CA", "TechoInt", 0.05, 0.16},  {"CA", "TechoInc", 0.1, 0.18},   {"CV", "MuroExt", 0.01, 0.075},
      {"CV", "MuroExt", 0.02, 0.085},  {"CV", "MuroExt", 0.05, 0.09},   {"CV", "MuroExt", 0.1, 0.095},
      {"CV", "TechoExt", 0.01, 0.075}, {"CV", "TechoExt", 0.05, 0.08},  {"CV", "TechoExt", 0.2, 0.09},
      {"CM", "MuroExt", 0.3, 0.05},    {"CM", "TechoExt", 0.001, 0.05}, {"CA", "MuroExt", 0.00002, 0.15},
      {"XX", "MuroExt", 0.05, -1},     {"ca", "MuroExt", 0.05, -1},
  };
  for (const Caso& c : casos)
    EXPECT_DOUBLE_EQ(ResistenciaCamaraCatalogo(c.ini, c.familia, c.e), c.r)
        << c.ini << " " << c.familia << " " << c.e;
}

// This lookup takes the group name and an orientation flag instead of initials. An unventilated
// gap of 0.05 m gives 0.17 when the flag is true and 0.16 when it is false. A very ventilated gap
// gives 0.05 at any thickness, and a group that is not a gap gives -1.
TEST(CatalogosBiblioteca, ResistenciaDeCamaraDeEspesorNuevo) {
  const std::string sin = "Cámara de aire sin ventilar", lig = "Cámara de aire ligeramente ventilada",
                    muy = "Cámara de aire muy ventilada";
  struct Caso {
    std::string grupo;
    bool vertical;
    double e;
    double r;
  } casos[] = {
      {sin, true, 0.05, 0.17},       {sin, false, 0.05, 0.16},  {sin, true, 0.01, 0.15},
      {sin, false, 0.01, 0.14},      {sin, false, 0.2, 0.18},   {lig, true, 0.01, 0.07},
      {lig, true, 0.3, 0.085},       {lig, false, 0.01, 0.085}, {lig, false, 0.05, 0.08},
      {lig, false, 0.11, 0.09},      {muy, true, 0.05, 0.05},   {muy, false, 0.9, 0.05},
      {"Aislantes", true, 0.05, -1},
  };
  for (const Caso& c : casos)
    EXPECT_DOUBLE_EQ(ResistenciaCamaraNueva(c.grupo, c.vertical, c.e), c.r) << c.grupo << " " << c.e;
}

// The range bounds are inclusive: for the 60–90 mm brick, 0.06 and 0.09 m pass while 0.059 and
// 0.091 m fail. A half-foot brick passes at 0.115 m, but a one-foot brick is refused at 0.281 m.
TEST(CatalogosBiblioteca, RangosDeLadrillo) {
  const std::string ladrillo = "Fábricas de ladrillo", doble = "Tabicón de LH doble [60 mm < E < 90 mm]";
  struct Caso {
    std::string grupo, material;
    float e;
    bool admitido;
  } casos[] = {
      {ladrillo, doble, 0.06f, true},
      {ladrillo, doble, 0.09f, true},
      {ladrillo, doble, 0.059f, false},
      {ladrillo, doble, 0.091f, false},
      {ladrillo, "Tabicón de LH triple [100 mm < E < 110 mm]", 0.1f, true},
      {ladrillo, "1/2 pie LP métrico o catalán 40 mm < G < 60 mm", 0.115f, true},
      {ladrillo, "1 pie LM métrico o catalán 40 mm < G < 50 mm", 0.281f, false},
      {ladrillo, "Ladrillo macizo", 0.1f, false},  // a brick without a range: never
      {"Aislantes", "EPS", 0.9f, true},            // any other group: always
  };
  for (const Caso& c : casos)
    EXPECT_EQ(EspesorNuevoAdmitido(c.grupo, c.material, c.e), c.admitido) << c.material << " " << c.e;
  ASSERT_NE(BuscaRangoLadrillo(doble), nullptr);
  EXPECT_STREQ(BuscaRangoLadrillo(doble)->texto, "Espesor entre 0,06 y 0,09 m)");
}

TEST(CatalogosBiblioteca, InicialesReservadasYEtiquetas) {
  // Reserved initials are matched with case: "LH" and "TT" are reserved, "lh" is not.
  EXPECT_FALSE(InicialesReservadas("lh"));
  EXPECT_TRUE(InicialesReservadas("LH"));
  EXPECT_TRUE(InicialesReservadas("TT"));
  EXPECT_FALSE(InicialesReservadas("QQ"));

  // The labels below expect a comma as the decimal separator.
  ScopedDecimalSeparator coma(',');
  // 0.0125 m is 1.25 cm: the material label shows 1,2 and the thickness label 1,3, so the two
  // labels round the half differently.
  EXPECT_EQ(EtiquetaMaterialNuevo("Corcho", 0.0125), "Corcho (1,2cm)");
  EXPECT_EQ(EtiquetaEspesorNuevo("Corcho", 0.0125), "Corcho (1,3cm)");
  EXPECT_EQ(EtiquetaMaterialNuevo("Ladrillo", 0.115), "Ladrillo (11,5cm)");
  // The soil label is in whole centimetres, so 1.0 m reads 100 cm.
  EXPECT_EQ(EtiquetaSuelo(1.0f), "Tierra Terreno (100 cm)");
  // Redondea rounds to the given number of decimals: 1/3 to three decimals is 0.333, and 187.54 to
  // one decimal is 187.5.
  EXPECT_DOUBLE_EQ(Redondea(1.0 / 3, 3), 0.333);
  EXPECT_DOUBLE_EQ(Redondea(187.54, 1), 187.5);
}

// ParteCoeficiente writes the coefficient times 100 as digits: 25 gives 2500 and 7.69 gives 769. A
// side not shown, 100 and 9999 all give 9999, and 99.99 gives 9998.
TEST(CatalogosBiblioteca, PartesDelIdentificador) {
  struct Lado {
    float h;
    bool mostrado;
    const char* parte;
  } lados[] = {{25, true, "2500"},  {7.69f, true, "769"}, {10, true, "1000"},   {5.88f, true, "588"},
               {25, false, "9999"}, {100, true, "9999"},  {9999, true, "9999"}, {99.99f, true, "9998"}};
  for (const Lado& l : lados) EXPECT_EQ(ParteCoeficiente(l.h, l.mostrado), l.parte) << l.h;
  // The colour part is a letter and a value: Claro C60, Medio M75, Oscuro O90. "Otro" takes the
  // value passed in, here T65, and has no absortivity of its own, so AbsortividadColor gives -1.
  EXPECT_EQ(ParteColor("Claro", "0"), "C60");
  EXPECT_EQ(ParteColor("Medio", "0"), "M75");
  EXPECT_EQ(ParteColor("Oscuro", "0"), "O90");
  EXPECT_EQ(ParteColor("Otro", "65"), "T65");
  EXPECT_EQ(AbsortividadColor("Otro"), -1);
}

}  // namespace
}  // namespace biblioteca
