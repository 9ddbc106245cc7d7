// The writing primitives on the document model: fonts by words that accumulate, cells that keep
// what a word does not set, tables left with a page break.
#include <gtest/gtest.h>

#include "core/reports/Impresor.h"

namespace {

using documento::Fuente;
using documento::Parrafo;
using documento::Tabla;
using documento::Texto;

// Reads the font of the first element of paragraph block `bloque`. `at` throws std::out_of_range
// on a missing block or element, and `std::get` throws std::bad_variant_access when the block is
// not a Parrafo or the element is not a Texto.
const Fuente& LetraDe(const documento::Documento& d, std::size_t bloque) {
  return std::get<Texto>(std::get<Parrafo>(d.Bloques().at(bloque)).Elementos.at(0)).Letra;
}

class PrimitivasTest : public ::testing::Test {
 protected:
  // Each test starts on an open document. Without OpenWord the primitives throw, as the last test
  // shows.
  void SetUp() override { impresor.OpenWord(); }
  // Dereferences whatever Documento() returns, so it is only usable after SetUp has run OpenWord.
  documento::Documento& Doc() { return *impresor.Documento(); }
  TImpresor impresor;
};

TEST_F(PrimitivasTest, StyleWordsAccumulateUntilNormal) {
  impresor.SetFont("TimesRoman", "Bold", 0, 12, "Negro");
  impresor.SetFont("TimesRoman", "Italic", 0, 12, "Negro");
  impresor.WriteParagraph("negrita cursiva");
  // Shadow adds to the Bold and Italic already set rather than replacing them. Normal then clears
  // every style flag.
  impresor.SetFont("TimesRoman", "Shadow", 0, 12, "Negro");
  impresor.WriteParagraph("con sombra");
  impresor.SetFont("TimesRoman", "Normal", 0, 12, "Negro");
  impresor.WriteParagraph("normal");
  impresor.SetFont("TimesRoman", "Subrayada", 0, 12, "Negro");  // no style word: nothing changes
  impresor.WriteParagraph("sigue normal");

  const Fuente& a = LetraDe(Doc(), 0);
  EXPECT_TRUE(a.Bold && a.Italic);
  const Fuente& b = LetraDe(Doc(), 1);
  EXPECT_TRUE(b.Bold && b.Italic && b.Shadow);
  // Blocks 2 and 3 must match. An unknown style word neither sets nor clears a flag.
  for (std::size_t i : {2u, 3u}) {
    const Fuente& c = LetraDe(Doc(), i);
    EXPECT_FALSE(c.Bold || c.Italic || c.Emboss || c.Engrave || c.Shadow || c.DoubleStrikeThrough ||
                 c.StrikeThrough)
        << i;
  }
}

TEST_F(PrimitivasTest, OtherFontNameAndColourWordKeepTheirsButUnderlineAndSizeAreSet) {
  impresor.SetFont("TimesRoman", "Normal", 1, 13, "Rojo");
  // The second call's name and colour are not taken, while its underline flag 0 and size 9 are.
  impresor.SetFont("Arial", "Normal", 0, 9, "Verde");
  impresor.WriteParagraph("x");
  const Fuente& f = LetraDe(Doc(), 0);
  EXPECT_EQ(f.Nombre, "TimesRoman");
  EXPECT_EQ(f.Color, 0x0000FF);
  EXPECT_EQ(f.Underline, 0);
  EXPECT_EQ(f.Size, 9);

  struct Caso {
    const char* palabra;
    int color;
  };
  // With an empty name and style, only the colour word, underline and size act. Underline flag 1
  // stores 2 each time.
  for (const Caso& c : {Caso{"Amarillo", 0x00FFFF}, Caso{"Rojo", 0x0000FF}, Caso{"Azul", 0xFF0000},
                        Caso{"Negro", 0}}) {
    impresor.SetFont("", "", 1, 12, c.palabra);
    EXPECT_EQ(Doc().Letra().Color, c.color) << c.palabra;
    EXPECT_EQ(Doc().Letra().Underline, 2) << "flag 1 underlines words only";
  }
  // A flag of 7 stores 0 rather than some other underline value.
  impresor.SetFont("", "", 7, 12, "");
  EXPECT_EQ(Doc().Letra().Underline, 0) << "only flag 1 underlines";
}

TEST_F(PrimitivasTest, LeftWordAndBlackFlagZeroKeepACellsAlignmentAndColour) {
  impresor.SetFont("TimesRoman", "Bold", 0, 10, "Rojo");
  // The table is added after the bold red font was selected, so its cells start with that font.
  impresor.AddTable(2, 3);
  Tabla& t = Doc().TablaActual();
  // Pre-sets an alignment that a flag-0 "Izquierda" write must leave in place.
  t.At(2, 1).Alinea = documento::kCentrado;  // as a table format may have left it
  impresor.WriteCell("uno", "Izquierda", 1, 2, 1, 0);
  impresor.WriteCell("dos", "Derecha", 1, 2, 2, 1);
  impresor.WriteCell("tres", "Centrado", 1, 2, 3, 0);
  EXPECT_EQ(t.At(2, 1).Alinea, documento::kCentrado);
  EXPECT_EQ(t.At(2, 1).Letra.Color, 0x0000FF) << "flag 0 keeps the colour the cell took from the selection";
  EXPECT_EQ(t.At(2, 2).Alinea, documento::kDerecha);
  EXPECT_EQ(t.At(2, 2).Letra.Color, 0);
  EXPECT_EQ(t.At(2, 3).Alinea, documento::kCentrado);
  EXPECT_TRUE(t.At(2, 3).Letra.Bold) << "cells take the selection's font when the table is added";
  impresor.WriteCell("otra", "Derecha", 1, 2, 2, 0);
  EXPECT_EQ(t.At(2, 2).Valor, "otra") << "a cell's text is replaced";

  impresor.WriteHeaderCell("cabecera", "Centrado", 1, 1, 2, 0);
  // The last argument sets the column's width: column 2 gets 0 and column 3 gets 120. Column 1 is
  // never written, so it stays at -1.
  impresor.WriteHeaderCell("ancha", "Izquierda", 1, 1, 3, 120);
  EXPECT_EQ(t.Anchos, (std::vector<double>{-1, 0, 120}));
  EXPECT_EQ(t.At(1, 2).Alinea, documento::kCentrado);
  EXPECT_EQ(t.Formato, 16);

  // Row 3 of a 2-row table throws, and so does a third argument of 2.
  EXPECT_THROW(impresor.WriteCell("x", "Centrado", 1, 3, 1, 1), std::out_of_range);
  EXPECT_THROW(impresor.WriteCell("x", "Centrado", 2, 1, 1, 1), std::out_of_range);
}

TEST_F(PrimitivasTest, MoveBelowTableLeavesTheTableAndBreaksThePage) {
  impresor.WriteParagraph("antes");
  impresor.AddTable(12, 1);
  // Leaving the table is what makes the next paragraph begin with a page break. It also leaves no
  // current table, so WriteCell throws out_of_range.
  impresor.MoveBelowTable(12);
  EXPECT_FALSE(Doc().EnTabla());
  EXPECT_THROW(impresor.WriteCell("x", "Centrado", 1, 1, 1, 1), std::out_of_range);
  impresor.WriteParagraph("después");
  EXPECT_EQ(documento::Transcripcion(Doc()),
            "¶ \"antes\"\n"
            "tabla 12x1 formato 16 anchos -1 @ Times New Roman 12\n"
            "¶ <salto> \"después\"\n");
  EXPECT_EQ(Doc().SaltosPagina(), 1);
}

TEST_F(PrimitivasTest, PrimitivesBeforeAnyDocumentAreAnErrorNotACrash) {
  // No OpenWord is called here, so every primitive throws std::runtime_error instead of
  // dereferencing a missing document.
  TImpresor nuevo;
  EXPECT_THROW(nuevo.WriteParagraph("x"), std::runtime_error);
  EXPECT_THROW(nuevo.SetFont("TimesRoman", "Bold", 0, 12, "Negro"), std::runtime_error);
}

}  // namespace
