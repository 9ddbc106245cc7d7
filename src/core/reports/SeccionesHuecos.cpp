// The description of one opening group: a run of paragraphs with its size, glass, frame, joints,
// shading and shutter box, then a table of its openings by orientation (windows and doors: count,
// separation and the obstacles in front; skylights: count).
#include <string>
#include <vector>

#include "core/funbas/FunBas.h"
#include "core/model/Edificio.h"
#include "core/model/Huecos.h"
#include "core/platform/text/SysUtils.h"
#include "core/reports/Impresor.h"
#include "core/reports/SeccionesHuecos.h"

namespace {

// Starting text of every window-table cell that the code below does not fill, so an empty cell
// shows a dash rather than nothing.
const char* const kSinValor = " - ";

// The joint classes 1..9 of the openings page, as the existing-building paragraph names them.
const char* const kJuntas[10] = {"",
                                 "    Corredera, Ajuste Malo",
                                 "    Corredera, Ajuste Regular",
                                 "    Corredera, Ajuste Bueno",
                                 "    Corredera, Ajuste Bueno con Burlete",
                                 "    Abatible, Ajuste Malo",
                                 "    Abatible, Ajuste Regular",
                                 "    Abatible, Ajuste Bueno",
                                 "    Abatible, Ajuste Bueno con Burlete",
                                 "    Doble Ventana"};

// The fixed shading devices 0..22 of the openings page.
const char* const kSombrasFijas[23] = {
    "    Sin elementos fijos de sombra",  "    Lamas horizontales 0º",
    "    Lamas horizontales 30º",         "    Lamas horizontales 60º",
    "    Lamas verticales -60º",          "    Lamas verticales -45º",
    "    Lamas verticales -30º",          "    Lamas verticales 0º",
    "    Lamas verticales 30º",           "    Lamas verticales 45º",
    "    Lamas verticales 60º",           "    Toldos Caso A opacos 30º",
    "    Toldos Caso A opacos 45º",       "    Toldos Caso A opacos 60º",
    "    Toldos Caso A translúcidos 30º", "    Toldos Caso A translúcidos 45º",
    "    Toldos Caso A translúcidos 60º", "    Toldos Caso B opacos 30º",
    "    Toldos Caso B opacos 45º",       "    Toldos Caso B opacos 60º",
    "    Toldos Caso B translúcidos 30º", "    Toldos Caso B translúcidos 45º",
    "    Toldos Caso B translúcidos 60º"};

// The columns read, in table order (index 6 is never read), with their row labels.
struct Orientacion {
  // Index passed to Huecos::GetColumna; the seven entries read columns 0 to 5 and 7.
  int Columna;
  const char* Ventana;     // window table label; null: no row there
  const char* Lucernario;  // skylight table label
};
// The table order sets the row order of both tables. Column 7 has no window label, so only the
// skylight table gives it a row, as "Horizontal".
const Orientacion kOrientaciones[7] = {{0, "Norte ", "Incl.Norte "},       {1, "Oeste ", "Incl.Oeste "},
                                       {2, "SurOeste ", "Incl.SurOeste "}, {3, "Sur ", "Incl.Sur "},
                                       {4, "SurEste", "Incl.SurEste "},    {5, "Este", "Incl.Este "},
                                       {7, nullptr, "Horizontal"}};

// Base cell width: the skylight table uses 65 and 33, and the window table widens its first four
// columns to 45, 33, 37 and 35 and leaves the other ten at 30.
constexpr int kAnchoBase = 30;

}  // namespace

std::string NumeroInforme(float v, int precision, int decimales) {
  return FloatToStrF(v, ffFixed, precision, decimales);
}

// The heading is built before the family is checked. A family outside 0..5 throws it away and
// returns "", so the caller types no glass paragraph at all.
std::string NombreCristal(int familia, int cristal) {
  const std::string cabeza =
      "    Tipo cristal: " + TFunBas::GetNombreFamiliaCristal(familia) + "    Nomenclatura: ";
  switch (familia) {
    case 0:
      return cabeza + TFunBas::GetNombreCristalMonolitico(cristal);
    case 1:
      return cabeza + TFunBas::GetNombreCristalDoble(cristal);
    case 2:
      return cabeza + TFunBas::GetNombreCristalBE1(cristal);
    case 3:
      return cabeza + TFunBas::GetNombreCristalBE2(cristal);
    case 4:
      return cabeza + TFunBas::GetNombreCristalBE3(cristal);
    case 5:
      return cabeza + "Definido por el usuario";
    default:
      return "";
  }
}

// The range check keeps the read inside kJuntas; class 0 also gives "", and that case gets the
// permeability line instead.
std::string ParrafoJunta(int junta) { return junta >= 1 && junta <= 9 ? kJuntas[junta] : ""; }

std::string ParrafoSombraFija(int indice) { return indice >= 0 && indice <= 22 ? kSombrasFijas[indice] : ""; }

// `grupo` counts from 1. Returns the number of table rows typed, header included (1 when the group
// has no openings). For example, openings only north and south give two data rows, so it returns
// 3.
int TImpresor::WriteGrupoHuecos(int grupo) {
  Edificio* e = Activo();
  const DatosGenerales generales = e->GetDatosGenerales();
  const Huecos& h = *e->GetHuecos(grupo - 1);
  auto f = [](float v, int p, int d) { return NumeroInforme(v, p, d); };
  int conHuecos = 0;
  // Counts every orientation with at least one opening, column 7 included; the table gets this
  // many rows plus the header.
  for (const Orientacion& o : kOrientaciones) {
    if (h.GetColumna(o.Columna)->GetNumHuecos() > 0) ++conHuecos;
  }
  SetFont("TimesRoman", "Normal", 0, 12, "Negro");
  // A group without openings gets only this message, with no details and no table.
  if (conHuecos == 0) {
    WriteParagraph("    No están definidas los datos del grup de huecos: " + std::to_string(grupo));
    return 1;
  }
  WriteParagraph("    Altura (m): " + f(h.Alto, 4, 2));
  WriteParagraph("    Anchura (m): " + f(h.Ancho, 4, 2));
  WriteParagraph("    Retranqueo (m): " + f(h.Retranqueo, 4, 2));
  // The eave lines appear only when the eave's projection is non-zero; a distance alone prints
  // nothing.
  if (h.LongitudAlero != 0.0f) {
    WriteParagraph("    Dimensiones alero: ");
    WriteParagraph("            Distancia ventana (m): " + f(h.DistanciaAlero, 4, 2));
    WriteParagraph("            Saliente ventana (m): " + f(h.LongitudAlero, 4, 2));
  }
  WriteParagraph("    U del cristal (W/m2K): " + f(h.UCristal, 4, 2));
  WriteParagraph("    Factor solar cristal: " + f(h.FSCristal, 4, 2));
  WriteParagraph("    U del marco (W/m2K): " + f(h.UMarco, 4, 2));
  WriteParagraph("    Fracción de marco (%): " + f(h.FraccionMarco, 4, 2));
  WriteParagraph("    Factor multiplicador Fracción solar:   en Verano " + f(h.MultFSVerano, 4, 2) +
                 "    en Invierno " + f(h.MultFSInvierno, 4, 2));
  WriteParagraph("    Factor multiplicador Coef. global U:   en Verano : " + f(h.MultUVerano, 4, 2) +
                 "    en Invierno " + f(h.MultUInvierno, 4, 2));
  const std::string cristal = NombreCristal(h.IndiceTipoCristal, h.IndiceCristal);
  if (!cristal.empty()) WriteParagraph(cristal);
  WriteParagraph("    Tipo marco: " + TFunBas::GetNombreMarco(h.IndiceMarco));
  // The editor's ten joint classes name the line, so it names the class the paragraph below does.
  WriteParagraph("    Tipo junta: " + TFunBas::GetNombreJuntas(h.IndiceJunta));
  // Only the exact text "Nuevo" counts as a new building; any other value is treated as an
  // existing one.
  const bool nuevo = generales.TipoCertificacion == "Nuevo";
  // A new building always gets the permeability line and never the class paragraph. An existing
  // one gets permeability only for joint class 0, the class paragraph for classes 1..9, and
  // neither for any other index.
  if (h.IndiceJunta == 0 || nuevo) {
    WriteParagraph("    Permeabilidad a 100Pa (m3/hm2) : " + f(h.Permeabilidad, 5, 0));
  }
  if (!nuevo && !ParrafoJunta(h.IndiceJunta).empty()) WriteParagraph(ParrafoJunta(h.IndiceJunta));
  if (!ParrafoSombraFija(h.IndiceSombraFija).empty()) WriteParagraph(ParrafoSombraFija(h.IndiceSombraFija));
  // A value of 0 means the shutter box exists; any other value types the "no box" line.
  if (h.CajaPersiana == 0) {
    WriteParagraph("    Existe caja de persianas");
    WriteParagraph("    La altura de la caja de persianas es: " + f(h.AlturaCaja, 5, 2));
    WriteParagraph("    El coeficiente global de transmisión de calor es: " + f(h.UCaja, 4, 2) + " W/m2K");
    WriteParagraph("    La infiltración a 10Pa (m3/hm) es: " + f(h.VinfCaja, 5, 2));
  } else {
    WriteParagraph("    No existe caja de persianas");
  }
  // The empty paragraph separates the description from the table that follows.
  WriteParagraph("");

  SetFont("TimesRoman", "Bold", 0, 10, "Negro");
  // Opening kind 2 is typed as a skylight table of two columns (orientation and count); every
  // other kind gets the fourteen-column window table.
  AddTable(conHuecos + 1, h.TipoHueco == 2 ? 2 : 14);
  // Row 1 is the header, so each orientation with openings takes the next row, and the final value
  // is the row count returned.
  int fila = 1;
  if (h.TipoHueco == 2) {
    WriteHeaderCell("Orient.", "Centrado", 1, 1, 1, kAnchoBase + 35);
    WriteHeaderCell("nºvent.", "Centrado", 1, 1, 2, 33);
    for (const Orientacion& o : kOrientaciones) {
      const int n = h.GetColumna(o.Columna)->GetNumHuecos();
      if (n <= 0) continue;
      ++fila;
      WriteCell(o.Lucernario, "Izquierda", 1, fila, 1, 1);
      WriteCell(std::to_string(n), "Centrado", 1, fila, 2, 1);
    }
    return fila;
  }
  const char* const cabeceras[14] = {"Orient.",  "nºvent.",  "nºvent. vertical", "S Dist. (m)", "h_O (m)",
                                     "d_O (m)",  "h_SO (m)", "d_SO (m)",         "h_S (m)",     "d_S (m)",
                                     "h_SE (m)", "d_SE (m)", "h_E (m)",          "d_E (m)"};
  // Only the first four widths are set; the loop below reads this array only for c < 4.
  const int anchos[14] = {kAnchoBase + 15, kAnchoBase + 3, kAnchoBase + 7, kAnchoBase + 5};
  for (int c = 0; c < 14; ++c) {
    WriteHeaderCell(cabeceras[c], "Centrado", 1, 1, c + 1, c < 4 ? anchos[c] : kAnchoBase);
  }
  for (const Orientacion& o : kOrientaciones) {
    const ColumnaHuecos& col = *h.GetColumna(o.Columna);
    if (o.Ventana == nullptr || col.GetNumHuecos() <= 0) continue;
    ++fila;
    std::vector<std::string> celdas(14, kSinValor);
    celdas[0] = o.Ventana;
    celdas[1] = std::to_string(col.GetNumHuecos());
    // Obstacles of the column: element 2 faces the previous orientation of N, O, SO, S, SE, E,
    // element 1 its own, element 0 the next; only those facing O to E are shown.
    float suma = 0;
    // Worked case, column 3 (Sur): element 0 faces orientation 4 (cells 10 and 11, SE), element 1
    // faces 3 (cells 8 and 9, S), element 2 faces 2 (cells 6 and 7, SO). For Este, element 0 would
    // face 6 and is skipped. North (column 0) shows no obstacles at all.
    for (int elemento = 0; elemento < 3; ++elemento) {
      const int orientacionObstaculo = o.Columna + 1 - elemento;
      if (o.Columna == 0 || orientacionObstaculo < 1 || orientacionObstaculo > 5) continue;
      // Maps orientations 1..5 (O to E) onto their h/d cell pairs: 1 gives cells 4 and 5, and 5
      // gives cells 12 and 13.
      const int c = 4 + 2 * (orientacionObstaculo - 1);
      celdas[c] = NumeroInforme(col.AlturaObstaculo[elemento], 4, 1);
      celdas[c + 1] = NumeroInforme(col.DistanciaObstaculo[elemento], 4, 1);
      suma += col.AlturaObstaculo[elemento] + col.DistanciaObstaculo[elemento];
    }
    // When every obstacle height and distance read is zero, and always for north, the vertical
    // count and the separation stay " - ".
    if (suma != 0.0f) {
      celdas[2] = std::to_string(col.GetNumHuecos());
      celdas[3] = NumeroInforme(col.Separacion, 4, 1);
    }
    // Only the orientation label is left-aligned; every figure is centred.
    for (int c = 0; c < 14; ++c) WriteCell(celdas[c], c == 0 ? "Izquierda" : "Centrado", 1, fila, c + 1, 1);
  }
  return fila;
}
