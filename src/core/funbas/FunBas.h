// The basic functions every window, reader and report shares.
//
// TFunBas gathers small services that keep no state of their own: the check of a typed number
// against its quantity (CheckValue and the quantity table), number parsing with a decimal comma
// or point, the month of an hour of the year, orientation indexes, the saturation pressure of
// water vapour, the sun's position and the shading of a window group by its overhang and setback,
// the names of catalogue indexes for the reports, the 46 element slot codes and their library
// families, the totals and the section drawing of a layered composition, and the default
// thermal-bridge coefficients of a building.
//
// Nothing here reaches the main window or the calculation: what a function reads of the active
// building, the slot being edited or the program folder is passed to it by the caller.
//
// All members are static: the main window's creation already needs the thermal-bridge defaults
// before any auxiliary window exists, and nothing here needs one. The window "FunBas" of the ui
// layer only adds its scratch controls and paints the drawing plan that PlanDibujoComposicion
// computes here.
//
// Representation and pitfalls:
// - Physical values are single-precision floats, as the building stores them; intermediates keep
//   the precision the results were always computed in, so that results match to the digit.
// - Texts are UTF-8. Numbers are formatted with the program-wide decimal separator
//   (platform/text/SysUtils.h), so the value checker's texts differ between a comma and a point
//   system.
// - Codes, keywords and orientation names are compared exactly: case and blanks count.
// - Indexes outside a catalogue give the empty text; an unknown slot code gives -1, which is
//   never a valid composition index, so callers must check it before indexing.
#pragma once

#include <array>
#include <string>
#include <vector>

class Edificio;
struct Construccion;

// The ten texts of one field of a layered composition, layer 0 (exterior side) first.
using CapasTexto = std::array<std::string, 10>;

// One band of a composition's section drawing: a picture file, scaled as stated.
struct BandaDibujo {
  std::string Fichero;           // picture path, relative to the program folder ("\bmp\...")
  std::string FicheroSustituto;  // picture to use when Fichero cannot be loaded; "" = none
  int Ancho = -1;                // px the picture is stretched to; -1 = its own width
  int Alto = -1;                 // px the picture is stretched to; -1 = its own height
};

// How the section drawing of a composition is made. A wall ("Pared") starts 74 px high and 0
// wide and grows to the right, band after band; a roof or floor ("Suelo") starts 200 px wide
// and 0 high and grows downwards.
struct PlanComposicion {
  std::string Tipo;                 // "Pared" or "Suelo"
  std::string Fondo;                // start picture; when it cannot be loaded nothing is drawn
  int AnchoInicial = 0;             // px
  int AltoInicial = 0;              // px
  bool CreceHaciaDerecha = false;   // true for walls: bands side by side from the left
  std::vector<BandaDibujo> Bandas;  // in drawing order, soil pictures included
};

class TFunBas {
 public:
  // ---- Value checker --------------------------------------------------------------------
  // Checks the typed text against the quantity `clave` ("Area", "CoefU", ...). Returns the text
  // to put back into the entry: the text itself (with "." and "," exchanged when only that form
  // reads), the nearest whole number after a message box for a decimal typed where the field holds
  // whole numbers, or the quantity's default text after a message box for letters or a value
  // outside the limits. "String" and any keyword the table does not hold accept every text.
  static std::string CheckValue(const std::string& texto, const std::string& clave);
  // The row of `clave`: limits, default text, kind ("entero"/"real"), the limits message and
  // the unit. Writes nothing for a keyword the table does not hold.
  static void GetValueLimits(const std::string& clave, float& minimo, float& maximo, std::string& defecto,
                             std::string& tipo, std::string& mensaje, std::string& unidad);

  // ---- Numbers and small conversions ----------------------------------------------------
  // A text with a decimal comma or point as a float. A text that is no number gives 0; the
  // second form tells whether the text was read.
  static float ParseReal(const std::string& texto);
  static float ParseReal(const std::string& texto, bool& leido);
  // Month 1..12 of an hour of the year (1..8760); hours before the year give 1, after it 12.
  static int GetMesDeHora(float hora);
  // 0..7 for "NORTE"/"N", "OESTE"/"O", "SUROESTE"/"SO", "SUR"/"S", "SURESTE"/"SE", "ESTE"/"E",
  // "HORIZONTAL"/"Hz", "SOMBRA"/"SOM"; -1 for any other text.
  static int GetIndiceOrientacion(const std::string& nombre);
  // Saturation pressure of water vapour (Pa) at `temperatura` (degC): over water from
  // -0.0606 degC up, over ice below.
  static double CalcPresionSaturacion(double temperatura);

  // ---- Solar geometry and window-group shading ------------------------------------------
  // Solar altitude (deg, 0..90; 0 when the sun is down) for a declination (deg), a solar hour
  // (h, noon 12) and a latitude (deg).
  static float CalcAlturaSolar(float declinacion, float hora, float latitud);
  // Solar azimuth (deg from the south, negative to the east, -180..180).
  static float CalcAzimutSolar(float declinacion, float hora, float latitud, float altura);
  // Shaded fraction (0..1) of an opening of window group `grupo` (counted from 1) of `edificio`
  // (the active building; null: no building, 1 and "No") by its overhang and setback, with its
  // openings narrowed by the fraction `reduccionHuecos` of the improvement study (the building's
  // run summary, 0 without a calculation), at a whole solar hour (0..24) of day `dia` (1..365) on
  // a facade of orientation `orientacion` ("N", "E", "SE", "S", "SO", "O"). Writes the sun's
  // altitude, its azimuth (only when the sun is up), the facade azimuth (deg) and "Si"/"No" for
  // whether the sun reaches the facade. 1 when it does not. A group the building does not have
  // throws std::out_of_range.
  static float CalcSombraRetranqueo(const Edificio* edificio, float reduccionHuecos, int hora,
                                    const std::string& orientacion, int dia, float& altura, float& azimut,
                                    float& azimutFachada, std::string& solEnFachada, int grupo);
  // The same for a building at `latitud` (deg) and an opening of the given dimensions (m):
  // width, height, setback, distance from its top up to the overhang, overhang projection, and
  // the fraction by which the improvement study narrows openings. An opening without area is
  // shaded as far as its other side is: wholly when the shadow reaches it, not at all otherwise.
  static float CalcSombraRetranqueoHueco(int hora, const std::string& orientacion, int dia, float latitud,
                                         float ancho, float alto, float retranqueo, float distanciaAlero,
                                         float longitudAlero, float reduccionHuecos, float& altura,
                                         float& azimut, float& azimutFachada, std::string& solEnFachada);

  // ---- Catalogue names for the reports --------------------------------------------------
  // Name of the province of `edificio` (the active building); "" outside 0..51 and for no
  // building (null).
  static std::string GetNombreProvincia(const Edificio* edificio);
  static std::string GetNombreFamiliaCristal(int indice);
  static std::string GetNombreCristalMonolitico(int indice);
  static std::string GetNombreCristalDoble(int indice);
  static std::string GetNombreCristalBE1(int indice);
  static std::string GetNombreCristalBE2(int indice);
  static std::string GetNombreCristalBE3(int indice);
  static std::string GetNombreMarco(int indice);
  // The ten joint classes the openings page offers, by the index it stores.
  static std::string GetNombreJuntas(int indice);
  // Province name by index (0..51), "" outside; the order of every province index.
  static std::string GetNombreProvinciaIndice(int indice);

  // ---- Element slot codes ---------------------------------------------------------------
  // Composition index 0..45 of a slot code; -1 when the text is no slot code.
  static int GetIndiceCerramiento(const std::string& codigo);
  // Slot code of a composition index; "" outside 0..45.
  static std::string GetCodigoCerramiento(int indice);
  // Library family of a slot code: one of "MuroExt", "MuroInt", "MuroTerr", "TechoExt",
  // "TechoInc", "TechoInt", "TechoTerr", "SueloExt", "SueloTerr"; "" for any text that is no
  // slot code. The construction library asks it of the slot being edited, which the building
  // editor sets on the main window before it opens the library.
  static std::string GetFamiliaCerramiento(const std::string& codigoCerramiento);

  // ---- Layered compositions -------------------------------------------------------------
  // The layers counted are those before the first empty initials text (all ten when none is
  // empty). Numbers are read with ParseReal.
  // U (W/m2K) from the surface coefficients hi, he (W/m2K; empty or 0 left out), thicknesses
  // (m), conductivities (W/mK; 0 takes the layer's resistance, m2K/W instead). 0 when there is
  // no resistance at all (no layer, no surface coefficient).
  static float CalcUComposicion(const CapasTexto& ini, const std::string& hi, const CapasTexto& espesor,
                                const std::string& he, const CapasTexto& k, const CapasTexto& resist);
  // Weight per area (kg/m2) from thicknesses (m) and densities (kg/m3).
  static float CalcPesoComposicion(const CapasTexto& ini, const CapasTexto& espesor, const CapasTexto& den);
  // Sum of thickness (m) x vapour resistance factor.
  static float CalcResisvaporComposicion(const CapasTexto& ini, const CapasTexto& espesor,
                                         const CapasTexto& resisv);
  // Total thickness (m).
  static float CalcEspesorComposicion(const CapasTexto& ini, const CapasTexto& espesor);
  // Number of layers counted: the position of the first empty initials text.
  static int NumeroCapas(const CapasTexto& ini);
  // How the section of the composition of slot `codigoCerramiento` is drawn (the window's
  // DrawComposicion passes the slot being edited). Thicknesses are read with StrToFloat
  // under the current decimal separator; an unreadable one throws EConvertError.
  static PlanComposicion PlanDibujoComposicion(const std::string& codigoCerramiento, const CapasTexto& ini,
                                               const CapasTexto& espesor);
  // Texture of a material: the program folder `carpetaPrograma` + "\bmp\Materiales\" (kind
  // "Pared") or "\bmp\MaterialesT\" (any other kind) + the initials without backslashes + ".BMP".
  static std::string GetCapaPicturePath(const std::string& carpetaPrograma, const std::string& iniciales,
                                        const std::string& tipo);
  // 1 when the initials are one of the 117 materials with a texture, else 0.
  static int HasCapaPicture(const std::string& iniciales);
  // Standard layer name: initials + thickness in mm with at least three digits ("LM115").
  static std::string GetNombreCapa(const std::string& iniciales, float espesor);

  // ---- Thermal bridges ------------------------------------------------------------------
  // Recomputes the fourteen thermal-bridge coefficients of `edificio` (the active building) from
  // its climate zone and its bridge options, and writes its construction record back. Nothing
  // happens for no building (null).
  static void SetPuentesTermicosDefecto(Edificio* edificio);
  // The same for a construction record and a climate zone text ("A3" .. "E1").
  static void AplicaPuentesTermicosDefecto(const std::string& zonaClimatica, Construccion& construccion);
  // The defaults of the climate zone of `edificio` (the active building; linear transmittances
  // W/mK, temperature factors). Writes nothing for a zone outside the twelve or no building.
  static void GetPuentesTermicosZona(const Edificio* edificio, float& ULVentanas, float& ULForjados,
                                     float& ULCubiertas, float& ULSueloExterior, float& ULEsquinaSaliente,
                                     float& ULPilares, float& ULSueloTerreno, float& FiVentanas,
                                     float& FiForjados, float& FiCubiertas, float& FiSueloExterior,
                                     float& FiEsquinaSaliente, float& FiPilares, float& FiSueloTerreno);
};
