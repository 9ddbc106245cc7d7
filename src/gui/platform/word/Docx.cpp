/*
 * Turns a documento::Documento (paragraphs of text runs, page breaks and images, plus tables) into
 * the bytes of a .docx package and writes them to disk. Documento walks the blocks once, writing
 * word/document.xml through an Escritor and keeping each image's PNG bytes in the order met. The
 * nth image gets relationship rIdImagen n and part media/imagen n.png, and EscribeDocx repeats
 * that numbering when it builds the relationships and the zip entries, so the two must stay in
 * step. The other parts are fixed XML apart from the image content type and relationships. Zip
 * gathers the parts in a libzip memory buffer; GuardaDocx replaces a file, and GuardaDocxNuevo
 * always creates a file under a name not yet taken.
 */
#include "gui/platform/word/Docx.h"

#include <fcntl.h>
#include <unistd.h>
#include <zip.h>

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QXmlStreamWriter>
#include <algorithm>
#include <cerrno>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

#include "core/platform/text/Cp1252.h"
#include "core/platform/text/ErroresSistema.h"
#include "core/platform/text/Files.h"

namespace word {

namespace {

using namespace documento;

// Documento, Estilos and Ajustes declare the prefixes they need (w, r, wp, a, pic) before their
// root element, so QXmlStreamWriter writes those prefixes instead of generating its own.
constexpr const char* kW = "http://schemas.openxmlformats.org/wordprocessingml/2006/main";
constexpr const char* kR = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
constexpr const char* kWP = "http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing";
constexpr const char* kA = "http://schemas.openxmlformats.org/drawingml/2006/main";
constexpr const char* kPic = "http://schemas.openxmlformats.org/drawingml/2006/picture";
constexpr const char* kRels = "http://schemas.openxmlformats.org/package/2006/relationships";
// The same id names the style in Estilos and is referenced by tblStyle in Documento for Formato
// 16; both uses must stay equal.
constexpr const char* kTablaCuadricula = "TablaCuadricula1";

// A4 and its margins, twips.
constexpr int kAnchoPagina = 11906, kAltoPagina = 16838, kMargenLado = 1701, kMargenArriba = 1417;
constexpr int kAnchoTexto = kAnchoPagina - 2 * kMargenLado;  // 8504 twips = 425 points
// 914400 EMU make an inch: 9525 per pixel at 96 pixels an inch, 635 per twip at 1440 twips an
// inch.
constexpr long long kEmuPorPixel = 9525;
constexpr long long kEmuPorTwip = 635;

// The text without the characters XML cannot carry.
QString TextoXml(const std::string& texto) {
  // Tab, newline and carriage return are below 0x20 as well, so they are dropped, not turned into
  // breaks: "a\tb" is written as "ab".
  QString s = QString::fromUtf8(texto.data(), static_cast<qsizetype>(texto.size()));
  s.removeIf([](QChar c) { return c.unicode() < 0x20 || c.unicode() == 0xFFFE || c.unicode() == 0xFFFF; });
  return s;
}

// Writes WordprocessingML into the caller's byte array, which must outlive the Escritor. Each
// helper closes every element it opens, leaving the writer at the nesting level it found.
class Escritor {
 public:
  explicit Escritor(QByteArray& destino) : x_(&destino) {}
  QXmlStreamWriter& X() { return x_; }

  // The attribute lands on the empty element just written, so nothing may be written between the
  // two calls.
  void Val(const char* elemento, const QString& valor) {
    x_.writeEmptyElement(kW, elemento);
    x_.writeAttribute(kW, "val", valor);
  }
  void Flag(const char* elemento) { x_.writeEmptyElement(kW, elemento); }

  // The children follow the sequence the schema fixes for rPr (fonts, toggles, color, sz, szCs,
  // u). A toggle is written only when set, since its absence means off.
  void Propiedades(const Fuente& f) {
    x_.writeStartElement(kW, "rPr");
    const QString nombre = QString::fromStdString(NombreFuenteDocx(f.Nombre));
    x_.writeEmptyElement(kW, "rFonts");
    x_.writeAttribute(kW, "ascii", nombre);
    x_.writeAttribute(kW, "hAnsi", nombre);
    x_.writeAttribute(kW, "cs", nombre);
    if (f.Bold) Flag("b");
    if (f.Italic) Flag("i");
    if (f.StrikeThrough) Flag("strike");
    if (f.DoubleStrikeThrough) Flag("dstrike");
    if (f.Shadow) Flag("shadow");
    if (f.Emboss) Flag("emboss");
    if (f.Engrave) Flag("imprint");
    if (f.Color != kColorAuto) {
      const int c = f.Color;
      // Color keeps red in its low byte while Word wants RRGGBB, so the bytes are reversed:
      // 0x0000FF gives "FF0000".
      Val("color", QString::asprintf("%02X%02X%02X", c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF));
    }
    // Sizes are in half points: 10 points gives "20"; a size of zero or less is raised to 1 point,
    // "2".
    Val("sz", QString::number(std::max(1, f.Size) * 2));
    Val("szCs", QString::number(std::max(1, f.Size) * 2));
    // Any nonzero Underline becomes "words", which underlines the words but not the blanks between
    // them.
    if (f.Underline != 0) Val("u", "words");
    x_.writeEndElement();
  }

  void Tramo(const Texto& t) {
    x_.writeStartElement(kW, "r");
    Propiedades(t.Letra);
    x_.writeStartElement(kW, "t");
    // Without xml:space="preserve", blanks at either end of a run or repeated blanks may be
    // collapsed when the document is read.
    x_.writeAttribute("xml:space", "preserve");
    x_.writeCharacters(TextoXml(t.Valor));
    x_.writeEndElement();
    x_.writeEndElement();
  }

  // A run holding only a page break, so the break sits inside the paragraph it belongs to.
  void Salto() {
    x_.writeStartElement(kW, "r");
    x_.writeEmptyElement(kW, "br");
    x_.writeAttribute(kW, "type", "page");
    x_.writeEndElement();
  }

  // The picture keeps its pixel size unless wider than the text, where it is scaled down with its
  // proportions. 1000 x 500 pixels gives 9,525,000 x 4,762,500 EMU; the limit is 8504 x 635 =
  // 5,400,040, so cy becomes 4,762,500 x 5,400,040 / 9,525,000 = 2,700,020.
  void Dibujo(const Imagen& im, int id, const QString& relacion) {
    long long cx = im.Ancho * kEmuPorPixel, cy = im.Alto * kEmuPorPixel;
    const long long maximo = kAnchoTexto * kEmuPorTwip;
    if (cx > maximo) {
      cy = cy * maximo / cx;
      cx = maximo;
    }
    x_.writeStartElement(kW, "r");
    x_.writeStartElement(kW, "drawing");
    x_.writeStartElement(kWP, "inline");
    for (const char* d : {"distT", "distB", "distL", "distR"}) x_.writeAttribute(d, "0");
    x_.writeEmptyElement(kWP, "extent");
    x_.writeAttribute("cx", QString::number(cx));
    x_.writeAttribute("cy", QString::number(cy));
    // The id must be unique in the document; Documento passes the image's 1-based position, which
    // also names the picture.
    x_.writeEmptyElement(kWP, "docPr");
    x_.writeAttribute("id", QString::number(id));
    x_.writeAttribute("name", QStringLiteral("Imagen %1").arg(id));
    x_.writeStartElement(kWP, "cNvGraphicFramePr");
    x_.writeEmptyElement(kA, "graphicFrameLocks");
    x_.writeAttribute("noChangeAspect", "1");
    x_.writeEndElement();
    x_.writeStartElement(kA, "graphic");
    x_.writeStartElement(kA, "graphicData");
    x_.writeAttribute("uri", kPic);
    x_.writeStartElement(kPic, "pic");
    x_.writeStartElement(kPic, "nvPicPr");
    x_.writeEmptyElement(kPic, "cNvPr");
    x_.writeAttribute("id", QString::number(id));
    x_.writeAttribute("name", QStringLiteral("imagen%1.png").arg(id));
    x_.writeEmptyElement(kPic, "cNvPicPr");
    x_.writeEndElement();
    x_.writeStartElement(kPic, "blipFill");
    x_.writeEmptyElement(kA, "blip");
    // relacion must equal an Id in word/_rels/document.xml.rels, or the picture has no image part.
    x_.writeAttribute(kR, "embed", relacion);
    x_.writeStartElement(kA, "stretch");
    x_.writeEmptyElement(kA, "fillRect");
    x_.writeEndElement();
    x_.writeEndElement();
    x_.writeStartElement(kPic, "spPr");
    x_.writeStartElement(kA, "xfrm");
    x_.writeEmptyElement(kA, "off");
    x_.writeAttribute("x", "0");
    x_.writeAttribute("y", "0");
    x_.writeEmptyElement(kA, "ext");
    x_.writeAttribute("cx", QString::number(cx));
    x_.writeAttribute("cy", QString::number(cy));
    x_.writeEndElement();
    x_.writeStartElement(kA, "prstGeom");
    x_.writeAttribute("prst", "rect");
    x_.writeEmptyElement(kA, "avLst");
    x_.writeEndElement();
    x_.writeEndElement();  // spPr
    x_.writeEndElement();  // pic
    x_.writeEndElement();  // graphicData
    x_.writeEndElement();  // graphic
    x_.writeEndElement();  // inline
    x_.writeEndElement();  // drawing
    x_.writeEndElement();  // r
  }

 private:
  QXmlStreamWriter x_;
};

// Must be the first call on a writer. With auto-formatting off, no whitespace is added between
// elements; the declaration carries standalone="yes".
void Cabecera(QXmlStreamWriter& x) {
  x.setAutoFormatting(false);
  x.writeStartDocument("1.0", true);
}

// Defaults map extensions to types; the three parts below end in .xml, which would otherwise map
// to application/xml, so each gets its own Override. The png default is written only when there
// are images.
QByteArray ContentTypes(bool hayImagenes) {
  QByteArray b;
  QXmlStreamWriter x(&b);
  Cabecera(x);
  x.writeDefaultNamespace("http://schemas.openxmlformats.org/package/2006/content-types");
  x.writeStartElement("Types");
  auto def = [&](const char* ext, const char* tipo) {
    x.writeEmptyElement("Default");
    x.writeAttribute("Extension", ext);
    x.writeAttribute("ContentType", tipo);
  };
  def("rels", "application/vnd.openxmlformats-package.relationships+xml");
  def("xml", "application/xml");
  if (hayImagenes) def("png", "image/png");
  auto over = [&](const char* parte, const char* tipo) {
    x.writeEmptyElement("Override");
    x.writeAttribute("PartName", parte);
    x.writeAttribute("ContentType", tipo);
  };
  over("/word/document.xml",
       "application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml");
  over("/word/styles.xml", "application/vnd.openxmlformats-officedocument.wordprocessingml.styles+xml");
  over("/word/settings.xml", "application/vnd.openxmlformats-officedocument.wordprocessingml.settings+xml");
  x.writeEndElement();
  x.writeEndDocument();
  return b;
}

// The second string of each pair packs "Id|Target": "rIdEstilos|styles.xml" gives Id rIdEstilos
// and Target styles.xml. Only the first '|' divides them.
QByteArray Relaciones(const std::vector<std::pair<QString, QString>>& rels) {
  QByteArray b;
  QXmlStreamWriter x(&b);
  Cabecera(x);
  x.writeDefaultNamespace(kRels);
  x.writeStartElement("Relationships");
  for (const auto& [tipo, destino] : rels) {
    x.writeEmptyElement("Relationship");
    x.writeAttribute("Id", destino.section('|', 0, 0));
    x.writeAttribute("Type", tipo);
    x.writeAttribute("Target", destino.section('|', 1));
  }
  x.writeEndElement();
  x.writeEndDocument();
  return b;
}

// Defaults every run to Times New Roman at 12 points (24 half points) in Spanish, and defines the
// paragraph, character and table styles that other parts reference by id.
QByteArray Estilos() {
  QByteArray b;
  Escritor e(b);
  QXmlStreamWriter& x = e.X();
  Cabecera(x);
  x.writeNamespace(kW, "w");
  x.writeStartElement(kW, "styles");
  x.writeStartElement(kW, "docDefaults");
  x.writeStartElement(kW, "rPrDefault");
  x.writeStartElement(kW, "rPr");
  x.writeEmptyElement(kW, "rFonts");
  for (const char* a : {"ascii", "hAnsi", "cs", "eastAsia"}) x.writeAttribute(kW, a, "Times New Roman");
  e.Val("sz", "24");
  e.Val("szCs", "24");
  x.writeEmptyElement(kW, "lang");
  x.writeAttribute(kW, "val", "es-ES");
  x.writeAttribute(kW, "eastAsia", "es-ES");
  x.writeAttribute(kW, "bidi", "ar-SA");
  x.writeEndElement();
  x.writeEndElement();
  x.writeStartElement(kW, "pPrDefault");
  x.writeEmptyElement(kW, "pPr");
  x.writeEndElement();
  x.writeEndElement();  // docDefaults

  // A style element left open: type, identifier, name, and whether it is the default of its type.
  auto estilo = [&](const char* tipo, const char* id, const char* nombre, bool porDefecto) {
    x.writeStartElement(kW, "style");
    x.writeAttribute(kW, "type", tipo);
    if (porDefecto) x.writeAttribute(kW, "default", "1");
    x.writeAttribute(kW, "styleId", id);
    e.Val("name", nombre);
  };
  estilo("paragraph", "Normal", "Normal", true);
  e.Flag("qFormat");
  x.writeEndElement();
  estilo("character", "Fuentedeprrafopredeter", "Default Paragraph Font", true);
  e.Flag("semiHidden");
  x.writeEndElement();
  // "Tablanormal" is referenced by basedOn below and by tblStyle in Documento; the ids must match.
  estilo("table", "Tablanormal", "Normal Table", true);
  e.Flag("semiHidden");
  x.writeStartElement(kW, "tblPr");
  x.writeStartElement(kW, "tblCellMar");
  for (const char* lado : {"left", "right"}) {
    x.writeEmptyElement(kW, lado);
    x.writeAttribute(kW, "w", "108");
    x.writeAttribute(kW, "type", "dxa");
  }
  x.writeEndElement();
  x.writeEndElement();
  x.writeEndElement();

  // AutoFormat 16: a plain grid, a single line round every cell.
  estilo("table", kTablaCuadricula, "Table Grid 1", false);
  e.Val("basedOn", "Tablanormal");
  x.writeStartElement(kW, "tblPr");
  x.writeStartElement(kW, "tblBorders");
  for (const char* lado : {"top", "left", "bottom", "right", "insideH", "insideV"}) {
    x.writeEmptyElement(kW, lado);
    x.writeAttribute(kW, "val", "single");
    // Border sz is in eighths of a point: 4 is a half-point line.
    x.writeAttribute(kW, "sz", "4");
    x.writeAttribute(kW, "space", "0");
    x.writeAttribute(kW, "color", "000000");
  }
  x.writeEndElement();
  x.writeEndElement();
  x.writeEndElement();

  x.writeEndElement();  // styles
  x.writeEndDocument();
  return b;
}

// Default tab stops every 708 twips (about 1.25 cm); spelling and grammar marks are hidden.
QByteArray Ajustes() {
  QByteArray b;
  Escritor e(b);
  QXmlStreamWriter& x = e.X();
  Cabecera(x);
  x.writeNamespace(kW, "w");
  x.writeStartElement(kW, "settings");
  e.Flag("hideSpellingErrors");
  e.Flag("hideGrammaticalErrors");
  e.Val("defaultTabStop", "708");
  e.Val("characterSpacingControl", "doNotCompress");
  x.writeStartElement(kW, "compat");
  x.writeEmptyElement(kW, "compatSetting");
  x.writeAttribute(kW, "name", "compatibilityMode");
  x.writeAttribute(kW, "uri", "http://schemas.microsoft.com/office/word");
  x.writeAttribute(kW, "val", "15");
  x.writeEndElement();
  e.Val("themeFontLang", "es-ES");
  x.writeEndElement();
  x.writeEndDocument();
  return b;
}

// Stored PNG bytes are copied unchecked. With none, a white picture of the image's size (at least
// 1 x 1) is made, so the drawing still has a part and the numbering of later images stays the
// same.
QByteArray Png(const Imagen& im) {
  if (!im.Png.empty()) {
    return QByteArray(reinterpret_cast<const char*>(im.Png.data()), static_cast<qsizetype>(im.Png.size()));
  }
  QImage blanca(std::max(1, im.Ancho), std::max(1, im.Alto), QImage::Format_RGB32);
  blanca.fill(Qt::white);
  QByteArray b;
  QBuffer buffer(&b);
  buffer.open(QIODevice::WriteOnly);
  blanca.save(&buffer, "PNG");
  return b;
}

// Column widths in twips: the set ones as given, the others sharing what is left of the text
// width (at least half a centimetre each).
std::vector<int> AnchosTwips(const Tabla& t) {
  // Widths arrive in points (20 twips each, rounded); a negative width marks a free column. {100,
  // -1, -1}: fijos 2000, parte max(283, 6504 / 2) = 3252, result {2000, 3252, 3252}. When fixed
  // columns fill the text, each free one still gets 283 twips (half a centimetre) and the table
  // grows wider than the text.
  int fijos = 0, libres = 0;
  for (double a : t.Anchos) {
    if (a >= 0) {
      fijos += static_cast<int>(a * 20 + 0.5);
    } else {
      ++libres;
    }
  }
  const int parte = libres == 0 ? 0 : std::max(283, (kAnchoTexto - fijos) / libres);
  std::vector<int> r;
  for (double a : t.Anchos) r.push_back(a >= 0 ? static_cast<int>(a * 20 + 0.5) : parte);
  return r;
}

// Word's cell margins (108 twips a side) leave a narrow column little room: in a 24-point column
// of an 8-point form 13 points were left, and a four-digit number broke over two lines. A table
// with a column narrower than 600 twips (30 points) takes margins of 28 twips a side; other
// tables keep the style's margins. Returns 0 for those.
int MargenCeldasEstrechas(const std::vector<int>& anchos) {
  // One narrow column is enough: {2000, 480} gives 28 for the whole table, since tblCellMar
  // applies to every cell.
  for (int a : anchos)
    if (a < 600) return 28;
  return 0;
}

// imagenes[i] holds the PNG of the image with relationship rIdImagen i+1.
struct Partes {
  QByteArray documento;
  std::vector<QByteArray> imagenes;
};

Partes Documento(const documento::Documento& d) {
  Partes partes;
  Escritor e(partes.documento);
  QXmlStreamWriter& x = e.X();
  Cabecera(x);
  x.writeNamespace(kW, "w");
  x.writeNamespace(kR, "r");
  x.writeNamespace(kWP, "wp");
  x.writeNamespace(kA, "a");
  x.writeNamespace(kPic, "pic");
  x.writeStartElement(kW, "document");
  x.writeStartElement(kW, "body");

  // Left alignment is Word's default, so jc is written only for centre and right. The mark's rPr
  // sets the font of an empty paragraph, and so its height. Each image's PNG is pushed before
  // Dibujo, which makes n its 1-based number, the same as EscribeDocx's i + 1.
  auto parrafo = [&](const Parrafo& p, Alineacion alinea, const Fuente& marca) {
    x.writeStartElement(kW, "p");
    x.writeStartElement(kW, "pPr");
    if (alinea == kCentrado) e.Val("jc", "center");
    if (alinea == kDerecha) e.Val("jc", "right");
    e.Propiedades(marca);
    x.writeEndElement();
    for (const Elemento& el : p.Elementos) {
      if (const auto* t = std::get_if<Texto>(&el)) {
        e.Tramo(*t);
      } else if (std::holds_alternative<SaltoPagina>(el)) {
        e.Salto();
      } else {
        const Imagen& im = std::get<Imagen>(el);
        partes.imagenes.push_back(Png(im));
        const int n = static_cast<int>(partes.imagenes.size());
        e.Dibujo(im, n, QStringLiteral("rIdImagen%1").arg(n));
      }
    }
    x.writeEndElement();
  };

  for (const Bloque& b : d.Bloques()) {
    if (const auto* p = std::get_if<Parrafo>(&b)) {
      // Body paragraphs are always left-aligned; their Marca gives the mark's font.
      parrafo(*p, kIzquierda, p->Marca);
      continue;
    }
    const Tabla& t = std::get<Tabla>(b);
    const std::vector<int> anchos = AnchosTwips(t);
    x.writeStartElement(kW, "tbl");
    x.writeStartElement(kW, "tblPr");
    // Any Formato other than 16 takes the plain style, which draws no borders.
    e.Val("tblStyle", t.Formato == 16 ? kTablaCuadricula : "Tablanormal");
    // Width 0 "auto" leaves the table as wide as its columns; the fixed layout makes Word keep the
    // grid widths instead of fitting them to the content.
    x.writeEmptyElement(kW, "tblW");
    x.writeAttribute(kW, "w", "0");
    x.writeAttribute(kW, "type", "auto");
    x.writeEmptyElement(kW, "tblLayout");
    x.writeAttribute(kW, "type", "fixed");
    if (const int margen = MargenCeldasEstrechas(anchos); margen > 0) {
      x.writeStartElement(kW, "tblCellMar");
      for (const char* lado : {"left", "right"}) {
        x.writeEmptyElement(kW, lado);
        x.writeAttribute(kW, "w", QString::number(margen));
        x.writeAttribute(kW, "type", "dxa");
      }
      x.writeEndElement();
    }
    // "0000" turns off the style's conditional formats (header row, first column, banding).
    e.Val("tblLook", "0000");
    x.writeEndElement();
    x.writeStartElement(kW, "tblGrid");
    for (int a : anchos) {
      x.writeEmptyElement(kW, "gridCol");
      x.writeAttribute(kW, "w", QString::number(a));
    }
    x.writeEndElement();
    for (const auto& fila : t.Celdas) {
      x.writeStartElement(kW, "tr");
      // Each cell's width repeats its grid column, read from anchos by index, so rows must have no
      // more cells than t.Anchos.
      for (std::size_t c = 0; c < fila.size(); ++c) {
        const Celda& celda = fila[c];
        x.writeStartElement(kW, "tc");
        x.writeStartElement(kW, "tcPr");
        x.writeEmptyElement(kW, "tcW");
        x.writeAttribute(kW, "w", QString::number(anchos[c]));
        x.writeAttribute(kW, "type", "dxa");
        x.writeEndElement();
        // A cell always holds exactly one paragraph; an empty value gives an empty paragraph whose
        // mark carries the cell's font, so the row keeps that font's height.
        Parrafo p;
        if (!celda.Valor.empty()) p.Elementos.emplace_back(Texto{celda.Valor, celda.Letra});
        parrafo(p, celda.Alinea, celda.Letra);
        x.writeEndElement();
      }
      x.writeEndElement();
    }
    x.writeEndElement();  // tbl
  }

  // The section properties close the body: an A4 page with margins of 1417 twips (2.5 cm) top and
  // bottom and 1701 (3 cm) at the sides.
  x.writeStartElement(kW, "sectPr");
  x.writeEmptyElement(kW, "pgSz");
  x.writeAttribute(kW, "w", QString::number(kAnchoPagina));
  x.writeAttribute(kW, "h", QString::number(kAltoPagina));
  x.writeEmptyElement(kW, "pgMar");
  x.writeAttribute(kW, "top", QString::number(kMargenArriba));
  x.writeAttribute(kW, "right", QString::number(kMargenLado));
  x.writeAttribute(kW, "bottom", QString::number(kMargenArriba));
  x.writeAttribute(kW, "left", QString::number(kMargenLado));
  x.writeAttribute(kW, "header", "708");
  x.writeAttribute(kW, "footer", "708");
  x.writeAttribute(kW, "gutter", "0");
  x.writeEndElement();  // sectPr
  x.writeEndElement();  // body
  x.writeEndElement();  // document
  x.writeEndDocument();
  return partes;
}

// A zip built in memory with libzip.
class Zip {
 public:
  // ZIP_TRUNCATE starts an empty archive in the buffer. zip_source_keep adds a reference, so the
  // source outlives zip_close and Cierra can read the archive back from it.
  Zip() {
    zip_error_init(&error_);
    fuente_ = zip_source_buffer_create(nullptr, 0, 0, &error_);
    if (fuente_ == nullptr) Falla("no se pudo preparar el fichero comprimido");
    zip_source_keep(fuente_);
    zip_ = zip_open_from_source(fuente_, ZIP_TRUNCATE, &error_);
    if (zip_ == nullptr) Falla("no se pudo abrir el fichero comprimido");
  }
  // zip_ is still set only if Cierra did not close it; discarding drops the unwritten archive.
  ~Zip() {
    if (zip_ != nullptr) zip_discard(zip_);
    if (fuente_ != nullptr) zip_source_free(fuente_);
    zip_error_fini(&error_);
  }
  Zip(const Zip&) = delete;
  Zip& operator=(const Zip&) = delete;

  // libzip reads the bytes only at zip_close and does not copy them (freep 0), so each buffer is
  // kept in datos_ until then. The unique_ptr keeps its address fixed when the vector grows. A
  // name added twice replaces the earlier entry.
  void Add(const char* nombre, QByteArray datos) {
    datos_.push_back(std::make_unique<QByteArray>(std::move(datos)));
    const QByteArray& d = *datos_.back();
    zip_source_t* s = zip_source_buffer(zip_, d.constData(), static_cast<zip_uint64_t>(d.size()), 0);
    if (s == nullptr || zip_file_add(zip_, nombre, s, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE) < 0) {
      if (s != nullptr) zip_source_free(s);
      Falla(std::string("no se pudo añadir ") + nombre);
    }
  }

  // Call once, after every Add. zip_close writes the archive into fuente_, and zip_ is cleared so
  // the destructor does not discard it. The size is found by seeking to the end, then the whole
  // archive is read back in one call.
  QByteArray Cierra() {
    if (zip_close(zip_) < 0) Falla("no se pudo cerrar el fichero comprimido");
    zip_ = nullptr;
    QByteArray r;
    if (zip_source_open(fuente_) < 0) Falla("no se pudo leer el fichero comprimido");
    zip_source_seek(fuente_, 0, SEEK_END);
    const zip_int64_t n = zip_source_tell(fuente_);
    zip_source_seek(fuente_, 0, SEEK_SET);
    r.resize(static_cast<qsizetype>(std::max<zip_int64_t>(0, n)));
    const zip_int64_t leidos = zip_source_read(fuente_, r.data(), static_cast<zip_uint64_t>(r.size()));
    zip_source_close(fuente_);
    if (leidos != n) Falla("no se pudo leer el fichero comprimido");
    return r;
  }

 private:
  // Every failure of the zip ends here with the same Spanish prefix.
  [[noreturn]] void Falla(const std::string& que) {
    throw std::runtime_error("No se pudo escribir el documento: " + que);
  }
  zip_error_t error_;
  zip_source_t* fuente_ = nullptr;
  zip_t* zip_ = nullptr;
  std::vector<std::unique_ptr<QByteArray>> datos_;
};

}  // namespace

// Only "TimesRoman" is renamed; any other name passes through unchanged.
std::string NombreFuenteDocx(const std::string& nombre) {
  return nombre == "TimesRoman" ? "Times New Roman" : nombre;
}

QByteArray EscribeDocx(const documento::Documento& d) {
  Partes partes = Documento(d);
  std::vector<std::pair<QString, QString>> rels = {
      {"http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles", "rIdEstilos|styles.xml"},
      {"http://schemas.openxmlformats.org/officeDocument/2006/relationships/settings",
       "rIdAjustes|settings.xml"},
  };
  // Image relationships are numbered from 1, as Documento numbered them: two images give
  // rIdImagen1|media/imagen1.png and rIdImagen2|media/imagen2.png, relative to word/.
  for (std::size_t i = 0; i < partes.imagenes.size(); ++i) {
    rels.emplace_back("http://schemas.openxmlformats.org/officeDocument/2006/relationships/image",
                      QStringLiteral("rIdImagen%1|media/imagen%1.png").arg(i + 1));
  }
  Zip zip;
  zip.Add("[Content_Types].xml", ContentTypes(!partes.imagenes.empty()));
  zip.Add("_rels/.rels",
          Relaciones({{"http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument",
                       "rIdDocumento|word/document.xml"}}));
  zip.Add("word/document.xml", std::move(partes.documento));
  zip.Add("word/_rels/document.xml.rels", Relaciones(rels));
  zip.Add("word/styles.xml", Estilos());
  zip.Add("word/settings.xml", Ajustes());
  for (std::size_t i = 0; i < partes.imagenes.size(); ++i) {
    const std::string nombre = "word/media/imagen" + std::to_string(i + 1) + ".png";
    zip.Add(nombre.c_str(), std::move(partes.imagenes[i]));
  }
  return zip.Cierra();
}

void GuardaDocx(const documento::Documento& d, const std::string& ruta) {
  // The whole document is built before the disk is touched, so an error while building leaves the
  // file as it was.
  const QByteArray bytes = EscribeDocx(d);
  // Written whole or not at all, with the reason of a failure in Spanish.
  AtomicTextFile f;
  // A failed Open skips the write; only Commit's result decides whether to throw, with the text
  // from Error.
  if (f.Open(ruta)) f.WriteRaw(bytes.toStdString());
  if (!f.Commit()) throw std::runtime_error(f.Error());
}

// Returns the path written. The first free name of "nombre.docx", "nombre (2).docx" … "nombre
// (1000).docx" is used: with informe.docx and informe (2).docx present, informe (3).docx is
// written.
std::string GuardaDocxNuevo(const documento::Documento& d, const std::string& carpeta,
                            const std::string& nombre) {
  const QByteArray bytes = EscribeDocx(d);
  // The folder and the name by their bytes, as the disk holds them: the document of a project in a
  // folder named in Windows-1252 goes beside it, never into a new folder of a name read otherwise.
  if (!ForceDirectories(carpeta)) {
    throw std::runtime_error("No se pudo crear la carpeta " + LenientUtf8(carpeta) +
                             " para escribir el documento.");
  }
  const std::string dentro = carpeta.ends_with('/') ? carpeta : carpeta + "/";
  // Far more copies than anyone prints; the bound only keeps a folder that refuses every new
  // file from holding the program in this loop.
  constexpr int kCopias = 1000;
  for (int n = 1; n <= kCopias; ++n) {
    const std::string ruta = dentro + nombre + (n == 1 ? "" : " (" + std::to_string(n) + ")") + ".docx";
    // Created only if nothing has the name (not even a link), so no file is ever replaced.
    const int fd =
        ::open(ruta.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC, 0666);
    // EEXIST means the name is taken (a dangling link counts too), so the next number is tried;
    // any other error stops at once.
    if (fd < 0 && errno == EEXIST) continue;
    if (fd < 0) {
      throw std::runtime_error("No se pudo escribir el documento " + LenientUtf8(ruta) + ": " +
                               TextoErrorSistema(errno));
    }
    int numero = 0;
    // Short writes continue from where they stopped and EINTR is retried; the first other error
    // ends the loop with its errno.
    for (qsizetype hecho = 0; hecho < bytes.size() && numero == 0;) {
      const ssize_t escritos =
          ::write(fd, bytes.constData() + hecho, static_cast<size_t>(bytes.size() - hecho));
      if (escritos > 0)
        hecho += escritos;
      else if (errno != EINTR)
        numero = errno;
    }
    // A failure to close counts only when writing succeeded, so the first reason is the one
    // reported. On any error the partial file is removed, so no file is left under the name.
    if (::close(fd) != 0 && numero == 0) numero = errno;
    if (numero != 0) {
      ::unlink(ruta.c_str());
      throw std::runtime_error("No se pudo escribir el documento " + LenientUtf8(ruta) + ": " +
                               TextoErrorSistema(numero));
    }
    return ruta;
  }
  // Reached only when all 1000 names are taken.
  throw std::runtime_error("La carpeta " + LenientUtf8(carpeta) + " ya tiene " + std::to_string(kCopias) +
                           " documentos llamados " + LenientUtf8(nombre) + ": no se ha escrito otro.");
}

}  // namespace word
