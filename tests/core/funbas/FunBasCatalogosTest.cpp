// Catalogue names for the reports and the element slot codes with their library families.
#include <gtest/gtest.h>

#include <string>

#include "core/funbas/FunBas.h"

namespace {

// The table checks each end of every catalogue list and one index past each end. Out-of-range
// indexes, including -1, must give an empty string and not an exception. Province 47 is the index
// kValencia in ViviendaPrueba.h stores.
TEST(Catalogos, NamesByIndexAndEmptyOutsideTheList) {
  // Each case holds a pointer to one of the TFunBas name services, which are plain functions from
  // an int to a string. One loop can then drive every catalogue.
  struct Caso {
    std::string (*servicio)(int);
    int indice;
    const char* nombre;
  };
  // The province entries near the end fix exact positions (29 then 30, 49 to 51), so any
  // reordering of the list fails here. 52 is one past the last province.
  const Caso casos[] = {
      {TFunBas::GetNombreProvinciaIndice, 0, "A CORUÑA"},
      {TFunBas::GetNombreProvinciaIndice, 29, "LUGO"},
      {TFunBas::GetNombreProvinciaIndice, 30, "LLEIDA"},
      {TFunBas::GetNombreProvinciaIndice, 47, "VALENCIA"},
      {TFunBas::GetNombreProvinciaIndice, 49, "ZARAGOZA"},
      {TFunBas::GetNombreProvinciaIndice, 50, "VALLADOLID"},
      {TFunBas::GetNombreProvinciaIndice, 51, "VIZCAYA"},
      {TFunBas::GetNombreProvinciaIndice, 52, ""},
      {TFunBas::GetNombreProvinciaIndice, -1, ""},
      {TFunBas::GetNombreFamiliaCristal, 0, "Monolíticos"},
      {TFunBas::GetNombreFamiliaCristal, 4, "Dobles bajo emisivo <0.03"},
      {TFunBas::GetNombreFamiliaCristal, 5, "Otros"},
      {TFunBas::GetNombreFamiliaCristal, 6, ""},
      {TFunBas::GetNombreCristalMonolitico, 6, "661a"},
      {TFunBas::GetNombreCristalMonolitico, 7, ""},
      {TFunBas::GetNombreCristalDoble, 17, "4-12-661a"},
      {TFunBas::GetNombreCristalDoble, 29, "4-20-661a"},
      {TFunBas::GetNombreCristalDoble, 30, "4-20-331"},
      {TFunBas::GetNombreCristalDoble, 31, ""},
      {TFunBas::GetNombreCristalBE1, 0, "4-6-331"},
      {TFunBas::GetNombreCristalBE1, 17, "4-12-661a"},
      {TFunBas::GetNombreCristalBE1, 30, ""},
      {TFunBas::GetNombreCristalBE2, 17, "4-13-661a"},
      {TFunBas::GetNombreCristalBE2, 6, "4-9-4"},
      {TFunBas::GetNombreCristalBE2, -1, ""},
      {TFunBas::GetNombreCristalBE3, 17, "4-13-661a"},
      {TFunBas::GetNombreCristalBE3, 9, "4-9-551a"},
      {TFunBas::GetNombreCristalBE3, 30, ""},
      {TFunBas::GetNombreMarco, 0, "Metálico sin rotura puente térmico"},
      {TFunBas::GetNombreMarco, 6, "PVC TRES cámaras"},
      {TFunBas::GetNombreMarco, 8, ""},
      // The joint classes follow the ten the openings page offers and stores.
      {TFunBas::GetNombreJuntas, 0, "Se facilita la permeabilidad"},
      {TFunBas::GetNombreJuntas, 2, "Corredera, Ajuste Regular"},
      {TFunBas::GetNombreJuntas, 3, "Corredera, Ajuste Bueno"},
      {TFunBas::GetNombreJuntas, 4, "Corred. Ajuste Bueno c.Burl"},
      {TFunBas::GetNombreJuntas, 8, "Abat. Ajuste Bueno c.Burl"},
      {TFunBas::GetNombreJuntas, 9, "Doble Ventana"},
      {TFunBas::GetNombreJuntas, 10, ""},
      {TFunBas::GetNombreJuntas, -1, ""},
  };
  // The message shows only the index, so two failures at the same index are told apart by the
  // expected name that gtest prints.
  for (const Caso& c : casos) EXPECT_EQ(c.servicio(c.indice), c.nombre) << "index " << c.indice;
}

// Walks all 46 slot codes and checks that GetIndiceCerramiento maps each code back to its own
// index. The ASSERT stops at the first empty code, since its inverse would tell nothing. The
// counter confirms the loop reached every index.
TEST(CodigosCerramiento, CodeAndIndexAreExactInverses) {
  int encontrados = 0;
  for (int i = 0; i < 46; ++i) {
    const std::string codigo = TFunBas::GetCodigoCerramiento(i);
    ASSERT_FALSE(codigo.empty()) << i;
    EXPECT_EQ(TFunBas::GetIndiceCerramiento(codigo), i) << codigo;
    ++encontrados;
  }
  EXPECT_EQ(encontrados, 46);
  struct Caso {
    int indice;
    const char* codigo;
  };
  // The spot checks show that codes do not follow index order within a family: 8 is MuroOtro5 but
  // 9 is MuroOtro2, and 41 is SueloOtro3 but 42 is SueloOtro2. So the code list cannot be rebuilt
  // by counting. One past the end and -1 give an empty code.
  const Caso casos[] = {{0, "MuroExt1"},   {8, "MuroOtro5"},   {9, "MuroOtro2"},
                        {37, "MuroExt8"},  {41, "SueloOtro3"}, {42, "SueloOtro2"},
                        {45, "SueloInt2"}, {46, ""},           {-1, ""}};
  for (const Caso& c : casos) EXPECT_EQ(TFunBas::GetCodigoCerramiento(c.indice), c.codigo) << c.indice;
}

// The lookup is an exact match. A different case, a trailing blank, the empty text and names
// shaped like codes but outside the list all give -1. MuroExt10 shows that MuroExt1 is not matched
// by prefix.
TEST(CodigosCerramiento, ATextThatIsNoCodeHasIndexMinusOne) {
  for (const char* texto : {"", "muroext1", "MuroExt1 ", "MuroOtro4", "SueloVent2", "SueloInt3", "MuroExt10"})
    EXPECT_EQ(TFunBas::GetIndiceCerramiento(texto), -1) << "\"" << texto << "\"";
}

// The family is the solutions table a slot draws from. MuroOtro codes map to MuroInt. TechoVent2
// and 4 map to TechoInc, while 1 and 3 map to TechoInt. Every SueloVent, SueloOtro and SueloInt
// code checked maps to TechoInt. Text that is not a code gives an empty family.
TEST(CodigosCerramiento, FamiliesPickTheSolutionsTable) {
  struct Caso {
    const char* codigo;
    const char* familia;
  };
  const Caso casos[] = {
      {"MuroExt1", "MuroExt"},    {"MuroExt9", "MuroExt"},     {"MuroExt6", "MuroExt"},
      {"MuroTerr2", "MuroTerr"},  {"MuroOtro1", "MuroInt"},    {"MuroOtro7", "MuroInt"},
      {"TechoExt3", "TechoExt"},  {"TechoInc1", "TechoInc"},   {"TechoVent2", "TechoInc"},
      {"TechoVent4", "TechoInc"}, {"TechoVent1", "TechoInt"},  {"TechoVent3", "TechoInt"},
      {"TechoOtro2", "TechoInt"}, {"TechoTerr1", "TechoTerr"}, {"SueloTerr3", "SueloTerr"},
      {"SueloExt2", "SueloExt"},  {"SueloVent1", "TechoInt"},  {"SueloVent3", "TechoInt"},
      {"SueloOtro1", "TechoInt"}, {"SueloOtro2", "TechoInt"},  {"SueloOtro3", "TechoInt"},
      {"SueloOtro4", "TechoInt"}, {"SueloInt1", "TechoInt"},   {"SueloInt2", "TechoInt"},
      {"muroext1", ""},           {"MuroExt1 ", ""},           {"", ""},
  };
  for (const Caso& c : casos) EXPECT_EQ(TFunBas::GetFamiliaCerramiento(c.codigo), c.familia) << c.codigo;
}

}  // namespace
