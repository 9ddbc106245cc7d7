// The document a report types: an in-memory word-processor document driven like a selection.
//
// The report writers never build their document directly: they type at a selection that always
// stands at the end of the document, as a user at the keyboard would (type text, end the
// paragraph, change the font, add a table, fill its cells, leave it, break the page, paste a
// picture). Documento keeps what that typing produces, so that the .docx serialiser can write it
// and the tests can read it back as a transcript.
//
// Representation:
// - The body is a list of blocks, each a paragraph or a table. The last block is always the open
//   paragraph, where the selection stands; it is ended by TypeParagraph.
// - A paragraph holds inline items in order: runs of text with their font, page breaks and
//   pictures. Consecutive text typed in one font is one run.
// - The font is the selection's and applies to what is typed next. Style switches accumulate:
//   setting Bold and then Italic gives bold italic text.
// - A table is added just before the open paragraph; from then until LeaveTable the selection is
//   "in" it and it is the table the cell operations address (table 1 of the selection). Its cells
//   take the selection's font at the moment it was added. Column widths are points; -1 means not
//   set (the serialiser then shares the text width).
// - Colours are Word's numbers 0x00BBGGRR; kColorAuto means the document's automatic colour.
// - Pictures are PNG bytes with their size in pixels.
//
// Pitfalls: typing while the selection is in a table types below it, as if the table had been
// left (the writers always leave a table before they type on). A cell operation without a table,
// or on a row or column outside the table, throws std::out_of_range: the Word layer's error for a
// member of a collection that does not exist.
#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace documento {

constexpr int kColorAuto = -1;

struct Fuente {
  std::string Nombre = "Times New Roman";
  bool Bold = false;
  bool Italic = false;
  bool Emboss = false;
  bool Engrave = false;
  bool Shadow = false;
  bool DoubleStrikeThrough = false;
  bool StrikeThrough = false;
  int Underline = 0;  // Word's underline kind: 0 none, 2 words only
  int Size = 12;      // points
  int Color = kColorAuto;

  bool operator==(const Fuente&) const = default;
};

// Paragraph alignment, Word's numbers: 0 left (the default), 1 centred, 2 right.
enum Alineacion { kIzquierda = 0, kCentrado = 1, kDerecha = 2 };

struct Texto {
  std::string Valor;  // UTF-8
  Fuente Letra;
};
struct SaltoPagina {};
struct Imagen {
  std::vector<std::uint8_t> Png;
  int Ancho = 0;  // pixels
  int Alto = 0;   // pixels
};
using Elemento = std::variant<Texto, SaltoPagina, Imagen>;

struct Parrafo {
  std::vector<Elemento> Elementos;
  Fuente Marca;  // the font of its paragraph mark: an empty line is as high as this font

  // Whether the paragraph holds nothing at all.
  bool Vacio() const { return Elementos.empty(); }
};

struct Celda {
  std::string Valor;
  Fuente Letra;
  Alineacion Alinea = kIzquierda;
};

struct Tabla {
  int Filas = 0;
  int Columnas = 0;
  int Formato = 0;             // Word table AutoFormat number; 0 none, 16 a single-line grid
  std::vector<double> Anchos;  // points per column, -1 not set
  std::vector<std::vector<Celda>> Celdas;  // [row][column], from 0

  Celda& At(int fila, int columna);  // 1-based; throws std::out_of_range
};

using Bloque = std::variant<Parrafo, Tabla>;

class Documento {
 public:
  Documento();

  // ---- the selection's font
  Fuente& Letra() { return letra_; }
  const Fuente& Letra() const { return letra_; }

  // ---- typing at the selection
  void TypeText(const std::string& texto);
  void TypeParagraph();
  void InsertPageBreak();
  void PastePicture(Imagen imagen);

  // ---- tables
  // Adds a table of `filas` x `columnas` empty cells before the open paragraph; the selection is
  // in it from now on. Throws std::invalid_argument for fewer than one row or column.
  void AddTable(int filas, int columnas);
  bool EnTabla() const { return enTabla_; }
  // The table the selection is in (`indice` 1); throws std::out_of_range otherwise.
  Tabla& TablaActual(int indice = 1);
  // The selection leaves the table it is in, to the open paragraph below it.
  void LeaveTable();

  const std::vector<Bloque>& Bloques() const { return bloques_; }
  // Every text of the document in order (paragraph runs and table cells, row by row), one entry
  // per paragraph or cell that holds text: what a reader of the document sees.
  std::vector<std::string> Textos() const;
  // Number of page breaks in the document.
  int SaltosPagina() const;

 private:
  Parrafo& Abierto();
  std::vector<Bloque> bloques_;
  Fuente letra_;
  bool enTabla_ = false;
  std::size_t tabla_ = 0;  // block index of the table the selection is in
};

// The document as text, for the golden tests: one line per paragraph ("¶" and its items: quoted
// texts, "<salto>", "<imagen WxH>"), a font line ("@ ...") before a text whose font differs from
// the last one shown, and a table as its size, format and widths followed by one line per cell
// that holds text (row, column, alignment, font when not the table's, quoted text).
std::string Transcripcion(const Documento& documento);
// The font as the transcript shows it: name, size, the switched-on styles, underline, colour.
std::string DescribeFuente(const Fuente& fuente);

}  // namespace documento
