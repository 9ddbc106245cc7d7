// Parts of the building description that the certificate and both HE1 reports type alike: the
// identification of the building and its parties (section 1 of each report) and the option lines of
// the thermal bridges.
//
// The party blocks are data: a block is its heading, the fields of the general data that cause it
// to be typed and its lines, each line a kind (the label pattern) and up to three fields. A block is
// typed when one of its trigger fields holds text; a line when one of the fields that condition
// its kind holds text (street numbers, staircases and postcodes never condition a line). Every
// report passes its own table of blocks; the wording the reports use today is the same, so they
// all pass `BloquesPartes()`.
#pragma once

#include <string>
#include <vector>

#include "core/model/Registros.h"

class TImpresor;

// The label pattern of a party line (texts in SeccionesComunes.cpp).
enum class LineaParte {
  Expediente,     // "NºExpediente: " + a
  Titulo,         // "Título: " + a
  Empresa,        // "Empresa: " + a
  Nombre,         // "Apellidos: " + a + " , " + b; when a or b
  SoloApellidos,  // "Apellidos: " + a (the contact person's name)
  Direccion,      // "Dirección: " + a [+ "   N: " + b] [+ "   Esc.:" + c]; when a
  NIF,            // "NIF: " + a
  Localidad,      // "Localidad: " + a + "  CP: " + b + "   Provincia: " + c; when a or c
  Telefono,       // "Teléfono: " + a [+ "   Movil: " + b] [+ "   Fax: " + c]; when any
  Email,          // "e-mail: " + a
  Colegio,        // "Colegio profesional: " + a + "   NºColegidado: " + b; when a or b
  Profesion,      // "Profesión: " + a
};

using CampoGenerales = std::string DatosGenerales::*;

struct LineaBloqueParte {
  LineaParte Tipo;
  CampoGenerales A = nullptr, B = nullptr, C = nullptr;  // null: the pattern's part is left out
};

struct BloqueParte {
  const char* Titulo;                     // heading, typed in Bold 12
  std::vector<CampoGenerales> Condicion;  // the block is typed when one of these holds text
  std::vector<LineaBloqueParte> Lineas;
};

// The seven blocks in report order: building, promoter, owner, representative, contact person,
// designer, certifier.
const std::vector<BloqueParte>& BloquesPartes();

// The report fonts, "TimesRoman" in black: body (Normal, 12), subtitle (Italic, underlined, 12),
// section heading (Bold, underlined, 12) and small print (Normal, 10).
void FuenteCuerpo(TImpresor& w);
void FuenteSubtitulo(TImpresor& w);
void FuenteSeccion(TImpresor& w);
void FuentePequena(TImpresor& w);

// The text of a party line (twelve leading blanks), or "" when its condition does not hold.
std::string TextoLineaParte(const DatosGenerales& g, const LineaBloqueParte& l);

// Section 1 at the selection: "1.     Identificación del edificio" (Bold, underlined, 12), " ",
// each block that has text (heading in Bold 12, lines in Normal 12, then " "), and, in the font
// last set, "NºExpediente PKN: " (when there is one), "Fecha: " + date, "", "Empresa: " and
// "Autor: " of the designer (when filled), "".
void WriteIdentificacion(TImpresor& w, const DatosGenerales& g,
                         const std::vector<BloqueParte>& bloques = BloquesPartes());

// The place lines of the climate data: province, locality, altitude, latitude, HE1 zone and, when
// it is one of the five, HE4 zone.
std::vector<std::string> LineasLugar(const std::string& provincia, const Localizacion& l);

// The building kind line of the global data, from the general data's kind read as a number: 0
// "    Vivienda unifamiliar", 2 "    Edificio terciario" (a tertiary building has no dwellings to
// name), any other "    Vivienda en bloque".
const char* LineaTipoEdificio(int tipo);

// The thermal-bridge option lines, in order: the mode line (modes 0, 1, 2, 4, 5), the pillar line
// (modes 0, 1, 3 from the pillar junction; 4 and 5 from whether there are pillars) and the window
// jamb line (modes 0, 1, 2). Any other mode gives no line.
std::vector<std::string> LineasOpcionesPuentes(const Construccion& c);
