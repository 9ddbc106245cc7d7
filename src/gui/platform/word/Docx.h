// The .docx file of a report document (Office Open XML, as a word processor writes one).
//
// EscribeDocx turns a documento::Documento into the bytes of a .docx: a zip (libzip) of XML parts
// written with QXmlStreamWriter, so every user text is escaped; control characters, which XML
// cannot carry, are dropped. The parts follow the conventions of the common word processors, so
// that the certifier can complete and sign the document in any of them:
// - styles.xml: document defaults (Times New Roman 12, Spanish language), the "Normal" paragraph
//   style, and a table style of single borders on every cell for the tables given AutoFormat 16;
// - settings.xml: spelling and grammar marks hidden;
// - document.xml: direct run formatting ("TimesRoman" is written as "Times New Roman", sizes in
//   half points, bold, italic, words-only underline, colour), every text with its blanks kept,
//   page breaks, real tables with their grid and column widths in twips (points x 20), pictures
//   inline (EMU = pixels x 9525, scaled down to the text width when wider), A4 with 3 cm side and
//   2.5 cm top and bottom margins.
// A picture without PNG bytes is written as a white picture of its size.
//
// GuardaDocx writes the bytes to a file and throws std::runtime_error, with the reason in
// Spanish, when it cannot. GuardaDocxNuevo writes a new file that replaces none: "<nombre>.docx"
// in the folder (made when missing), or, when that name is taken, the first free of
// "<nombre> (2).docx", "<nombre> (3).docx" ...; each name is taken by creating the file only if
// it does not exist, so two prints at once cannot pick the same one.
#pragma once

#include <QByteArray>
#include <string>

#include "core/reports/Documento.h"

namespace word {

QByteArray EscribeDocx(const documento::Documento& documento);
void GuardaDocx(const documento::Documento& documento, const std::string& ruta);
// Returns the path of the file written.
std::string GuardaDocxNuevo(const documento::Documento& documento, const std::string& carpeta,
                            const std::string& nombre);

// The font name a document font asks for, as written into the file.
std::string NombreFuenteDocx(const std::string& nombre);

}  // namespace word
