/*
 * Keeps a document as a list of blocks, each a paragraph or a table. The last block is always the
 * open paragraph where typing goes. TypeParagraph closes the open paragraph with the current
 * letter and opens a new one. AddTable inserts a table before the open paragraph and keeps it
 * selected until the open paragraph is touched or LeaveTable runs. Textos, SaltosPagina and
 * Transcripcion read the blocks back.
 */
#include "core/reports/Documento.h"

#include <sstream>
#include <stdexcept>

namespace documento {

Celda& Tabla::At(int fila, int columna) {
  // Rows and columns count from 1. Any cell outside 1..Filas by 1..Columnas throws out_of_range,
  // naming the cell and the table size.
  if (fila < 1 || fila > Filas || columna < 1 || columna > Columnas) {
    throw std::out_of_range("La celda (" + std::to_string(fila) + ", " + std::to_string(columna) +
                            ") no existe en una tabla de " + std::to_string(Filas) + " x " +
                            std::to_string(Columnas));
  }
  return Celdas[fila - 1][columna - 1];
}

Documento::Documento() { bloques_.emplace_back(Parrafo{}); }

Parrafo& Documento::Abierto() {
  // Every use of the open paragraph ends the table selection, so TablaActual throws after any
  // text, break or picture.
  enTabla_ = false;
  return std::get<Parrafo>(bloques_.back());
}

void Documento::TypeText(const std::string& texto) {
  if (texto.empty()) return;
  Parrafo& p = Abierto();
  if (!p.Elementos.empty()) {
    // Text with the same letter as the last text element is joined onto it. A different letter, or
    // a picture or break as the last element, starts a new element.
    if (auto* ultimo = std::get_if<Texto>(&p.Elementos.back()); ultimo && ultimo->Letra == letra_) {
      ultimo->Valor += texto;
      return;
    }
  }
  p.Elementos.emplace_back(Texto{texto, letra_});
}

void Documento::TypeParagraph() {
  // The closing mark takes the letter that is current when the paragraph is ended.
  Abierto().Marca = letra_;
  bloques_.emplace_back(Parrafo{});
}

void Documento::InsertPageBreak() { Abierto().Elementos.emplace_back(SaltoPagina{}); }

void Documento::PastePicture(Imagen imagen) { Abierto().Elementos.emplace_back(std::move(imagen)); }

void Documento::AddTable(int filas, int columnas) {
  if (filas < 1 || columnas < 1) {
    throw std::invalid_argument("Una tabla necesita al menos una fila y una columna");
  }
  // A table goes between paragraphs: text already typed in the open paragraph stays above it.
  if (!Abierto().Vacio()) TypeParagraph();
  Tabla t;
  t.Filas = filas;
  t.Columnas = columnas;
  t.Anchos.assign(columnas, -1);
  Celda vacia;
  vacia.Letra = letra_;
  // Every cell starts empty, with the current letter.
  t.Celdas.assign(filas, std::vector<Celda>(columnas, vacia));
  // Inserting before the open paragraph keeps it last, so the table's index is size - 2.
  bloques_.insert(bloques_.end() - 1, Bloque{std::move(t)});
  tabla_ = bloques_.size() - 2;
  enTabla_ = true;
}

Tabla& Documento::TablaActual(int indice) {
  // Only table 1, the most recently added one, can be reached, and only while it is still
  // selected.
  if (!enTabla_ || indice != 1) {
    throw std::out_of_range("La selección no está en la tabla " + std::to_string(indice));
  }
  return std::get<Tabla>(bloques_[tabla_]);
}

void Documento::LeaveTable() { enTabla_ = false; }

std::vector<std::string> Documento::Textos() const {
  std::vector<std::string> textos;
  for (const Bloque& b : bloques_) {
    if (const auto* p = std::get_if<Parrafo>(&b)) {
      std::string linea;
      for (const Elemento& e : p->Elementos) {
        if (const auto* t = std::get_if<Texto>(&e)) linea += t->Valor;
      }
      // The texts of a paragraph become one line. Empty paragraphs and empty cells add no entry.
      if (!linea.empty()) textos.push_back(linea);
    } else {
      for (const auto& fila : std::get<Tabla>(b).Celdas) {
        for (const Celda& c : fila) {
          if (!c.Valor.empty()) textos.push_back(c.Valor);
        }
      }
    }
  }
  return textos;
}

int Documento::SaltosPagina() const {
  int n = 0;
  for (const Bloque& b : bloques_) {
    if (const auto* p = std::get_if<Parrafo>(&b)) {
      // Only breaks inside paragraphs are counted.
      for (const Elemento& e : p->Elementos) n += std::holds_alternative<SaltoPagina>(e) ? 1 : 0;
    }
  }
  return n;
}

std::string DescribeFuente(const Fuente& f) {
  std::ostringstream s;
  s << f.Nombre << ' ' << f.Size;
  if (f.Bold) s << " negrita";
  if (f.Italic) s << " cursiva";
  if (f.Emboss) s << " relieve";
  if (f.Engrave) s << " grabado";
  if (f.Shadow) s << " sombra";
  if (f.DoubleStrikeThrough) s << " doble-tachado";
  if (f.StrikeThrough) s << " tachado";
  if (f.Underline != 0) s << " subrayado" << f.Underline;
  if (f.Color != kColorAuto) s << " color" << f.Color;
  return s.str();
}

namespace {

const char* NombreAlineacion(Alineacion a) {
  switch (a) {
    case kIzquierda:
      return "izquierda";
    case kCentrado:
      return "centrado";
    case kDerecha:
      return "derecha";
  }
  // Reached only for a value outside the three named alignments.
  return "?";
}

std::string Numero(double v) {
  std::ostringstream s;
  s << v;
  return s.str();
}

}  // namespace

std::string Transcripcion(const Documento& documento) {
  std::ostringstream out;
  const Fuente inicial;
  // mostrada is the last font written, starting from a default Fuente, so a font is written only
  // when it changes. A change at the start of a paragraph goes on its own "@" line, while a later
  // change goes inline in braces.
  const Fuente* mostrada = &inicial;
  const auto& bloques = documento.Bloques();
  for (std::size_t i = 0; i < bloques.size(); ++i) {
    if (const auto* p = std::get_if<Parrafo>(&bloques[i])) {
      const bool ultimo = i + 1 == bloques.size();
      // An empty last paragraph is the open one and is not written. A non-empty last paragraph is
      // written and tagged "<sin marca>".
      if (ultimo && p->Vacio()) break;  // the open paragraph where the selection stands
      std::string linea = "¶";
      for (const Elemento& e : p->Elementos) {
        if (const auto* t = std::get_if<Texto>(&e)) {
          if (!(t->Letra == *mostrada)) {
            if (linea == "¶") {
              out << "@ " << DescribeFuente(t->Letra) << '\n';
            } else {
              linea += " {" + DescribeFuente(t->Letra) + "}";
            }
            mostrada = &t->Letra;
          }
          linea += " \"" + t->Valor + "\"";
        } else if (std::holds_alternative<SaltoPagina>(e)) {
          linea += " <salto>";
        } else {
          const auto& im = std::get<Imagen>(e);
          linea += " <imagen " + std::to_string(im.Ancho) + "x" + std::to_string(im.Alto) + ">";
        }
      }
      if (ultimo) linea += " <sin marca>";
      out << linea << '\n';
    } else {
      const Tabla& t = std::get<Tabla>(bloques[i]);
      out << "tabla " << t.Filas << "x" << t.Columnas << " formato " << t.Formato << " anchos";
      for (double a : t.Anchos) out << ' ' << Numero(a);
      // The table's font is taken from cell 1,1. A cell is listed only when it has text, a
      // non-left alignment or a different font.
      const Fuente& letraTabla = t.Celdas[0][0].Letra;
      out << " @ " << DescribeFuente(letraTabla) << '\n';
      for (int f = 0; f < t.Filas; ++f) {
        for (int c = 0; c < t.Columnas; ++c) {
          const Celda& celda = t.Celdas[f][c];
          if (celda.Valor.empty() && celda.Alinea == kIzquierda && celda.Letra == letraTabla) continue;
          out << "  " << f + 1 << ',' << c + 1 << ' ' << NombreAlineacion(celda.Alinea);
          if (!(celda.Letra == letraTabla)) out << " @ " << DescribeFuente(celda.Letra);
          out << " \"" << celda.Valor << "\"\n";
        }
      }
    }
  }
  return out.str();
}

}  // namespace documento
