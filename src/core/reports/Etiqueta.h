// The energy labels as drawing steps: where each text, line and arrow goes on the label picture.
//
// The certificate's label has one field on "Etiqueta.bmp"; the comparison's has two fields on
// "EtiquetaRehab.bmp", the second 475 pixels to the right of the first. The plan is computed here
// from the building's data and its rating; the window layer paints it on the loaded picture.
//
// Representation: positions are pixels of the picture, from its top-left corner; colours are
// 0x00BBGGRR numbers (red in the low byte). A text step is drawn at (x, y) as its top-left corner
// with the painter's default font, on a box of colour `Fondo` when `Opaco`, else transparently. A
// line step goes from (x, y) to (x2, y2) in colour `Pluma`. An arrow is a polygon through `Puntos`
// filled with `Relleno` and outlined in `Pluma`.
//
// The steps follow a canvas's state as it is drawn: the brush starts solid white, the arrow sets
// it to the class colour (an unknown class letter keeps the colour the brush had: white on a new
// picture, the first field's class colour in the comparison's second field), and the limit texts
// switch it to clear, which the comparison's second field inherits for its building data.
//
// Numbers: format F (fixed, precision 5, one decimal, exponent form past five integer digits).
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/model/BaseCalculo.h"
#include "core/model/Registros.h"

struct PasoEtiqueta {
  enum Tipo { Linea, Texto, Flecha };
  Tipo Clase = Texto;
  int X = 0, Y = 0, X2 = 0, Y2 = 0;
  std::string Valor;  // the text of a text step
  bool Opaco = true;
  int Fondo = 0xFFFFFF;
  int Pluma = 0;
  int Relleno = 0xFFFFFF;
  std::vector<std::pair<int, int>> Puntos;
};

struct PlanoEtiqueta {
  int Ancho = 0;  // pixels of the picture the plan is made for
  int Alto = 0;
  std::vector<PasoEtiqueta> Pasos;
};

// What one label field shows.
struct DatosEtiqueta {
  std::string TipoInforme;  // report type ("Nuevo", "Terminado", "Existente", "Rehabilitado", ...)
  std::string Fecha;
  std::string Direccion;
  std::string Localidad;
  std::string ZonaClimatica;
  std::string TipoEdificio;  // "0" single-family, "2" tertiary, other texts a block
  std::string Letra;         // class letter of the total emissions
  float E = 0;               // total emissions, kg CO2/m2 year
  float D = 0;               // annual demand: heating + cooling + hot water, kWh/m2
  float A = 0;               // the building's floor area (SuperficieEdificio), m2
  float L[6] = {};           // class limits A-B, B-C, C-D, D-E, E-F, F-G of the total emissions
  bool SieteClases = false;  // rated on seven classes: the limits of E, F and G are printed too
};

// `sieteClases`: whether the rating used the seven-class scale (EscalaClases.h).
DatosEtiqueta DatosDeEtiqueta(const DatosGenerales& generales, const Localizacion& lugar,
                              const BaseCalculo& base, float area, bool sieteClases);

// Arrow top y0 of a class letter ("A" 110 .. "G" 290, steps of 30); 0 for any other text.
int FlechaY0(const std::string& letra);
// Fill colour of a class letter; false for any other text.
bool ColorClase(const std::string& letra, int& color);

// The number format of the label and of the rating sentence.
std::string FormatoF(float valor);

PlanoEtiqueta PlanEtiquetaCertificado(const DatosEtiqueta& d);
PlanoEtiqueta PlanEtiquetaComparacion(const DatosEtiqueta& base, const DatosEtiqueta& mejorado);
