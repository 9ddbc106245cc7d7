// Every picture the program reads below its folder's "bmp" subfolder, in one place.
//
// The program forms picture paths as the program folder + a relative path written with
// backslashes ("\bmp\caratula.bmp", "\Bmp\Materiales\vacio.bmp"); the paths below are those
// relative paths exactly as the windows write them, capitals, blanks and accents included. On
// disk they live under <data folder>/bmp/ and are found without regard to case (NativePath).
//
// The table drives the picture maker (tools/mkbmp), which draws each entry at build time with
// the drawing named in it, and the test that checks the installed folder. A picture missing
// here is therefore missing from the build, not discovered by a user.
//
// Sizes are pixels. Where a window shows a picture unscaled at a fixed place (the map of Spain,
// the obstacle pictures, the rating-scale panel, the label pictures) the size is the size of
// that control and the drawing follows the control's pixel positions; elsewhere it is chosen to
// fit the panel the picture is shown on.
//
// The layer textures of the composition drawing are one picture per material initials and per
// kind: "\bmp\Materiales\" + initials + ".BMP" for walls (layers side by side, each texture
// stretched to the layer's width at its own 74 pixel height) and "\bmp\MaterialesT\" + initials
// + ".BMP" for roofs and floors (layers stacked, each stretched to the layer's height at its own
// 200 pixel width). kIniciales lists the 117 initials with the material group and material each
// stands for, which also decide the look of the texture.
//
// Plain C++: no Qt here, so that core tests can include it.
#pragma once

#include <cstdint>
#include <string>

// How a picture is drawn; the picture maker has one drawing per value (a switch without a
// default, so a new value without its drawing does not compile).
enum class Dibujo : std::uint8_t {
  Caratula,         // cover; p1: 0 new buildings, 1 existing buildings, 2 HE1 check
  Icono,            // splash icon; p1: 0 rating, 1 HE1 check
  Vacio,            // empty start of a composition drawing
  TerrenoPared,     // soil beside a buried wall (drawn at its own size)
  TerrenoSuelo,     // soil under a ground floor (drawn at its own size)
  CapaSinDibujo,    // layer without a texture of its own; p1: 1 wall, 0 roof or floor
  Calificacion,     // rating-scale background; p1: number of classes (5 or 7); p2: 1 tertiary
  Etiqueta,         // certificate label background, one field
  EtiquetaRehab,    // comparison label background, two fields 475 pixels apart
  Mapa,             // map of Spain with the 52 province hit rectangles
  Rosa,             // orientation rose of the surroundings group
  Entorno,          // height and distance of a surrounding obstacle
  CotasVentana,     // window sketch with the five size entries
  CotasLucernario,  // skylight sketch with its size entries
  Obstaculos,       // obstacle panel picture; p1: orientation 1 O, 2 SO, 3 S, 4 SE, 5 E
  Patio,            // obstacle example, window on a courtyard; p1 as Obstaculos
  Vuelo,            // obstacle example, projecting wing beside the window; p1 as Obstaculos
  AyudaGrupo,       // help pictures of the building editor
  AyudaCubiertaOtro,
  AyudaTechoInclinado,
  AyudaSueloTerreno,
  AyudaPlanoFachada,
  AyudaMuroTerreno,
  AyudaFactorSolar1,
  AyudaFactorSolar2,
  AyudaToldos,
  AyudaMuroOtro,
  AyudaSueloOtro,
  AyudaCubiertaHz,
  AyudaSueloExterior,
  AyudaJuntaMarco,
  AyudaU,
  LimitesZona,         // CTE-HE1 limit values of a climate zone; p1: index in kZonasHE1
  PuenteDetalle,       // thermal-bridge detail; p1: PuenteTipo
  PuenteGenerico,      // bridge values not tied to a detail; p1: 0 slab front, 1 window, 2 pillar,
                       // 3 ground; p2: 0 values fixed by the user, 1 default values
  ExplicacionPuentes,  // thermal bridges integrated in the facade (HE1 window)
  AyudaEurovent,       // help pictures of the residential systems page
  AyudaESolar,
  AyudaFactores,
  SistemaExpDirecta,  // tertiary system schematics; p2: outdoor-air option 0..4 (see below)
  SistemaConductos,   // p1: 0 cooling only, 1 heat pump, +2 with free cooling
  SistemaMultiAgua,
  SistemaJoule,
  SistemaRendCte,
  SistemaUTA,  // p1: service 0 none, 1 heating, 2 cooling, 3 both; p2: UtaRecuperador | UtaHumectador
               // | UtaVentExterior | UtaVentRetorno
  BotonBarra,  // toolbar button picture; p1: GlifoBarra
};

// The pictures of the toolbar buttons, in the toolbar's order.
enum GlifoBarra : int {
  GlifoAcerca,
  GlifoNuevo,
  GlifoAbrir,
  GlifoGuardar,
  GlifoBorrar,
  GlifoDuplicar,
  GlifoImprimir
};
// Their size: the picture fills a 34 x 28 button with a small margin. The bottom-left pixel is the
// colour the button leaves transparent.
inline constexpr int kGlifoLado = 22;

// Outdoor-air options of the system schematics (the item order of the page's radio group).
enum OpcionAire : int { AireEquipo = 0, AireUTAeEquipo = 1, AireZona = 2, AireUTAeZona = 3, AireSin = 4 };
// Equipment of the direct-expansion schematics.
enum EquipoExpDirecta : int { SoloFrio = 0, BombaCalor = 1, BombaCalorRecuperacion = 2 };
// Parts of an air-handling unit.
enum ParteUTA : int { UtaRecuperador = 1, UtaHumectador = 2, UtaVentExterior = 4, UtaVentRetorno = 8 };
// Thermal-bridge details.
enum PuenteTipo : int {
  FrenteForjadoNoAislado,
  FrenteForjadoAislado,
  AislamientoContinuo,
  VentanaSinAislamiento,
  VentanaAislContinuoMarco,
  VentanaNoAislContinuoMarco,
  PilarNoAislado,
  PilarAisladoExterior,
  PilarAisladoInterior,
  PuenteTerrenoNormal,
};

struct Imagen {
  const char* ruta;  // relative path as the windows write it
  int ancho;         // pixels
  int alto;          // pixels
  Dibujo dibujo;
  int p1 = 0;
  int p2 = 0;
};

// The twelve climate zones of the HE1 limit pictures, in the order of the limit tables.
inline constexpr const char* kZonasHE1[] = {"A3", "A4", "B3", "B4", "C1", "C2",
                                            "C3", "C4", "D1", "D2", "D3", "E1"};

// Size of the help pictures shown on the editors' help panel (977 x 649 picture area).
inline constexpr int kAyudaAncho = 800;
inline constexpr int kAyudaAlto = 500;
// Size of the schematic pictures of the tertiary systems pages.
inline constexpr int kEsquemaAncho = 420;
inline constexpr int kEsquemaAlto = 260;
// Size of each of the four thermal-bridge pictures of the bridge panel.
inline constexpr int kPuenteAncho = 230;
inline constexpr int kPuenteAlto = 170;

#define TALVO_AYUDA(ruta, dibujo) \
  Imagen { ruta, kAyudaAncho, kAyudaAlto, Dibujo::dibujo }
#define TALVO_ESQUEMA(ruta, dibujo, p1, p2) \
  Imagen { ruta, kEsquemaAncho, kEsquemaAlto, Dibujo::dibujo, p1, p2 }
#define TALVO_PUENTE(ruta, dibujo, p1, p2) \
  Imagen { ruta, kPuenteAncho, kPuenteAlto, Dibujo::dibujo, p1, p2 }

inline constexpr Imagen kImagenes[] = {
    // Toolbars of the main window and the page windows: one picture per button.
    {"\\bmp\\BarraAcerca.bmp", kGlifoLado, kGlifoLado, Dibujo::BotonBarra, GlifoAcerca},
    {"\\bmp\\BarraNuevo.bmp", kGlifoLado, kGlifoLado, Dibujo::BotonBarra, GlifoNuevo},
    {"\\bmp\\BarraAbrir.bmp", kGlifoLado, kGlifoLado, Dibujo::BotonBarra, GlifoAbrir},
    {"\\bmp\\BarraGuardar.bmp", kGlifoLado, kGlifoLado, Dibujo::BotonBarra, GlifoGuardar},
    {"\\bmp\\BarraBorrar.bmp", kGlifoLado, kGlifoLado, Dibujo::BotonBarra, GlifoBorrar},
    {"\\bmp\\BarraDuplicar.bmp", kGlifoLado, kGlifoLado, Dibujo::BotonBarra, GlifoDuplicar},
    {"\\bmp\\BarraImprimir.bmp", kGlifoLado, kGlifoLado, Dibujo::BotonBarra, GlifoImprimir},
    // Main window: splash (cover and icon); the cover is also the "about" picture of the results
    // and HE1 windows.
    {"\\bmp\\caratula.bmp", 960, 600, Dibujo::Caratula, 0},
    {"\\bmp\\caratulaE.bmp", 960, 600, Dibujo::Caratula, 1},
    {"\\bmp\\caratulaHE.bmp", 960, 600, Dibujo::Caratula, 2},
    {"\\bmp\\Dibujo.bmp", 160, 160, Dibujo::Icono, 0},
    {"\\bmp\\DibujoHE.bmp", 160, 160, Dibujo::Icono, 1},
    // Composition drawing: start, soil and the layer without texture.
    {"\\Bmp\\Materiales\\vacio.bmp", 16, 16, Dibujo::Vacio},
    {"\\Bmp\\Materiales\\TerrenoPared.BMP", 30, 74, Dibujo::TerrenoPared},
    {"\\Bmp\\MaterialesT\\TerrenoSuelo.BMP", 200, 30, Dibujo::TerrenoSuelo},
    {"\\Bmp\\Materiales\\CapaSinDibujo.bmp", 24, 74, Dibujo::CapaSinDibujo, 1},
    {"\\Bmp\\MaterialesT\\CapaSinDibujo.bmp", 200, 20, Dibujo::CapaSinDibujo, 0},
    // Results window: rating scales under the rating panel (993 x 625).
    {"\\bmp\\calificacionN.bmp", 993, 625, Dibujo::Calificacion, 5, 0},
    {"\\bmp\\calificacionNT.bmp", 993, 625, Dibujo::Calificacion, 5, 1},
    {"\\bmp\\calificacion.bmp", 993, 625, Dibujo::Calificacion, 7, 0},
    {"\\bmp\\calificacionT.bmp", 993, 625, Dibujo::Calificacion, 7, 1},
    // Certificate report: label backgrounds.
    {"\\bmp\\Etiqueta.bmp", 480, 520, Dibujo::Etiqueta},
    {"\\bmp\\EtiquetaRehab.bmp", 950, 500, Dibujo::EtiquetaRehab},
    // Building editor, loaded at creation.
    {"\\bmp\\Espana.bmp", 697, 497, Dibujo::Mapa},
    {"\\bmp\\Ventana.bmp", 300, 220, Dibujo::CotasVentana},
    {"\\bmp\\U.bmp", kAyudaAncho, kAyudaAlto, Dibujo::AyudaU},
    {"\\bmp\\orientación 2 (oscuro).bmp", 220, 220, Dibujo::Rosa},
    {"\\bmp\\direcc.bmp", 320, 180, Dibujo::Entorno},
    // Openings page: the skylight sketch.
    {"\\bmp\\Lucernario.bmp", 300, 220, Dibujo::CotasLucernario},
    // Building editor help pictures.
    TALVO_AYUDA("\\bmp\\Concepto de grupo.bmp", AyudaGrupo),
    TALVO_AYUDA("\\bmp\\CubiertaOtro.bmp", AyudaCubiertaOtro),
    TALVO_AYUDA("\\bmp\\Techo_Inclinado.bmp", AyudaTechoInclinado),
    TALVO_AYUDA("\\bmp\\SueloTerreno.bmp", AyudaSueloTerreno),
    TALVO_AYUDA("\\bmp\\1Planofachada.bmp", AyudaPlanoFachada),
    TALVO_AYUDA("\\bmp\\MuroTerreno.bmp", AyudaMuroTerreno),
    TALVO_AYUDA("\\bmp\\Factor_Solar1.bmp", AyudaFactorSolar1),
    TALVO_AYUDA("\\bmp\\Factor_Solar2.bmp", AyudaFactorSolar2),
    TALVO_AYUDA("\\bmp\\Toldos.bmp", AyudaToldos),
    TALVO_AYUDA("\\bmp\\MuroOtro.bmp", AyudaMuroOtro),
    TALVO_AYUDA("\\bmp\\SueloOtro.bmp", AyudaSueloOtro),
    TALVO_AYUDA("\\bmp\\CubiertaHz.bmp", AyudaCubiertaHz),
    TALVO_AYUDA("\\bmp\\suelo_al_exterior.bmp", AyudaSueloExterior),
    TALVO_AYUDA("\\bmp\\JuntaMarco.bmp", AyudaJuntaMarco),
    // CTE-HE1 limit values, one picture per climate zone (named after the zone).
    {"\\bmp\\A3.bmp", kAyudaAncho, kAyudaAlto, Dibujo::LimitesZona, 0},
    {"\\bmp\\A4.bmp", kAyudaAncho, kAyudaAlto, Dibujo::LimitesZona, 1},
    {"\\bmp\\B3.bmp", kAyudaAncho, kAyudaAlto, Dibujo::LimitesZona, 2},
    {"\\bmp\\B4.bmp", kAyudaAncho, kAyudaAlto, Dibujo::LimitesZona, 3},
    {"\\bmp\\C1.bmp", kAyudaAncho, kAyudaAlto, Dibujo::LimitesZona, 4},
    {"\\bmp\\C2.bmp", kAyudaAncho, kAyudaAlto, Dibujo::LimitesZona, 5},
    {"\\bmp\\C3.bmp", kAyudaAncho, kAyudaAlto, Dibujo::LimitesZona, 6},
    {"\\bmp\\C4.bmp", kAyudaAncho, kAyudaAlto, Dibujo::LimitesZona, 7},
    {"\\bmp\\D1.bmp", kAyudaAncho, kAyudaAlto, Dibujo::LimitesZona, 8},
    {"\\bmp\\D2.bmp", kAyudaAncho, kAyudaAlto, Dibujo::LimitesZona, 9},
    {"\\bmp\\D3.bmp", kAyudaAncho, kAyudaAlto, Dibujo::LimitesZona, 10},
    {"\\bmp\\E1.bmp", kAyudaAncho, kAyudaAlto, Dibujo::LimitesZona, 11},
    // Thermal-bridge panel: slab fronts, window jambs, pillars and ground, by bridge option.
    TALVO_PUENTE("\\bmp\\FrenteForjadoNoAislado.bmp", PuenteDetalle, FrenteForjadoNoAislado, 0),
    TALVO_PUENTE("\\bmp\\FrenteForjadoAislado.bmp", PuenteDetalle, FrenteForjadoAislado, 0),
    TALVO_PUENTE("\\bmp\\AislamientoContinuoFachada.bmp", PuenteDetalle, AislamientoContinuo, 0),
    TALVO_PUENTE("\\bmp\\VentanaSinAislFachada.bmp", PuenteDetalle, VentanaSinAislamiento, 0),
    TALVO_PUENTE("\\bmp\\VentanaAislContinuoMarco.bmp", PuenteDetalle, VentanaAislContinuoMarco, 0),
    TALVO_PUENTE("\\bmp\\VentanaNoAislContinuoMarco.bmp", PuenteDetalle, VentanaNoAislContinuoMarco, 0),
    TALVO_PUENTE("\\bmp\\PilarNoAislado.bmp", PuenteDetalle, PilarNoAislado, 0),
    TALVO_PUENTE("\\bmp\\PilarAisladoExterior.bmp", PuenteDetalle, PilarAisladoExterior, 0),
    TALVO_PUENTE("\\bmp\\PilarAisladoInterior.bmp", PuenteDetalle, PilarAisladoInterior, 0),
    TALVO_PUENTE("\\bmp\\PuenteTerrenoNormal.bmp", PuenteDetalle, PuenteTerrenoNormal, 0),
    TALVO_PUENTE("\\bmp\\ParticularFachada.bmp", PuenteGenerico, 0, 0),
    TALVO_PUENTE("\\bmp\\ParticularVentana.bmp", PuenteGenerico, 1, 0),
    TALVO_PUENTE("\\bmp\\ParticularPilar.bmp", PuenteGenerico, 2, 0),
    TALVO_PUENTE("\\bmp\\ParticularTerreno.bmp", PuenteGenerico, 3, 0),
    TALVO_PUENTE("\\bmp\\LiderFachada.bmp", PuenteGenerico, 0, 1),
    TALVO_PUENTE("\\bmp\\LiderVentana.bmp", PuenteGenerico, 1, 1),
    TALVO_PUENTE("\\bmp\\LiderPilar.bmp", PuenteGenerico, 2, 1),
    TALVO_PUENTE("\\bmp\\LiderTerreno.bmp", PuenteGenerico, 3, 1),
    // Obstacle panel of the openings page: the column's orientation picture (737 x 457, the edits
    // stand on it) and two examples below it.
    {"\\bmp\\VentanaO.bmp", 737, 457, Dibujo::Obstaculos, 1},
    {"\\bmp\\VentanaSO.bmp", 737, 457, Dibujo::Obstaculos, 2},
    {"\\bmp\\VentanaS.bmp", 737, 457, Dibujo::Obstaculos, 3},
    {"\\bmp\\VentanaSE.bmp", 737, 457, Dibujo::Obstaculos, 4},
    {"\\bmp\\VentanaE.bmp", 737, 457, Dibujo::Obstaculos, 5},
    {"\\bmp\\PatioO4.bmp", 280, 180, Dibujo::Patio, 1},
    {"\\bmp\\PatioSO4.bmp", 280, 180, Dibujo::Patio, 2},
    {"\\bmp\\PatioS4.bmp", 280, 180, Dibujo::Patio, 3},
    {"\\bmp\\PatioSE4.bmp", 280, 180, Dibujo::Patio, 4},
    {"\\bmp\\PatioE4.bmp", 280, 180, Dibujo::Patio, 5},
    {"\\bmp\\VueloO4.bmp", 280, 180, Dibujo::Vuelo, 1},
    {"\\bmp\\VueloSO4.bmp", 280, 180, Dibujo::Vuelo, 2},
    {"\\bmp\\VueloS4.bmp", 280, 180, Dibujo::Vuelo, 3},
    {"\\bmp\\VueloSE4.bmp", 280, 180, Dibujo::Vuelo, 4},
    {"\\bmp\\VueloE4.bmp", 280, 180, Dibujo::Vuelo, 5},
    // HE1 window: integrated thermal bridges of the facade.
    TALVO_AYUDA("\\bmp\\explicacionPuentes.bmp", ExplicacionPuentes),
    // Residential systems page: help pictures.
    TALVO_AYUDA("\\bmp\\Eurovent.bmp", AyudaEurovent),
    TALVO_AYUDA("\\bmp\\ESolar.bmp", AyudaESolar),
    TALVO_AYUDA("\\bmp\\Factores.bmp", AyudaFactores),
    // Tertiary systems: direct expansion (multi-split), by equipment and outdoor air.
    TALVO_ESQUEMA("\\bmp\\SSFExpDirectaEquipo.bmp", SistemaExpDirecta, SoloFrio, AireEquipo),
    TALVO_ESQUEMA("\\bmp\\SSFExpDirectaEquipoUTAe.bmp", SistemaExpDirecta, SoloFrio, AireUTAeEquipo),
    TALVO_ESQUEMA("\\bmp\\SSFExpDirectaInd.bmp", SistemaExpDirecta, SoloFrio, AireZona),
    TALVO_ESQUEMA("\\bmp\\SSFExpDirectaUTAeInd.bmp", SistemaExpDirecta, SoloFrio, AireUTAeZona),
    TALVO_ESQUEMA("\\bmp\\SSFExpDirectaSin.bmp", SistemaExpDirecta, SoloFrio, AireSin),
    TALVO_ESQUEMA("\\bmp\\SBCExpDirectaEquipo.bmp", SistemaExpDirecta, BombaCalor, AireEquipo),
    TALVO_ESQUEMA("\\bmp\\SBCExpDirectaUTAeEquipo.bmp", SistemaExpDirecta, BombaCalor, AireUTAeEquipo),
    TALVO_ESQUEMA("\\bmp\\SBCExpDirectaInd.bmp", SistemaExpDirecta, BombaCalor, AireZona),
    TALVO_ESQUEMA("\\bmp\\SBCExpDirectaUTAeInd.bmp", SistemaExpDirecta, BombaCalor, AireUTAeZona),
    TALVO_ESQUEMA("\\bmp\\SBCExpDirectaSin.bmp", SistemaExpDirecta, BombaCalor, AireSin),
    TALVO_ESQUEMA("\\bmp\\SCRExpDirectaEquipo.bmp", SistemaExpDirecta, BombaCalorRecuperacion, AireEquipo),
    TALVO_ESQUEMA("\\bmp\\SCRExpDirectaEquipoUTAe.bmp", SistemaExpDirecta, BombaCalorRecuperacion,
                  AireUTAeEquipo),
    TALVO_ESQUEMA("\\bmp\\SCRExpDirectaInd.bmp", SistemaExpDirecta, BombaCalorRecuperacion, AireZona),
    TALVO_ESQUEMA("\\bmp\\SCRExpDirectaUTAeInd.bmp", SistemaExpDirecta, BombaCalorRecuperacion, AireUTAeZona),
    TALVO_ESQUEMA("\\bmp\\SCRExpDirectaSin.bmp", SistemaExpDirecta, BombaCalorRecuperacion, AireSin),
    // Ducted systems, by equipment, free cooling and outdoor air.
    TALVO_ESQUEMA("\\bmp\\SSFConductosEquipoSFC.bmp", SistemaConductos, 0, AireEquipo),
    TALVO_ESQUEMA("\\bmp\\SBCConductosEquipoSFC.bmp", SistemaConductos, 1, AireEquipo),
    TALVO_ESQUEMA("\\bmp\\SSFConductosEquipoCFC.bmp", SistemaConductos, 2, AireEquipo),
    TALVO_ESQUEMA("\\bmp\\SBCConductosEquipoCFC.bmp", SistemaConductos, 3, AireEquipo),
    TALVO_ESQUEMA("\\bmp\\SSFConductosEquipoUTAeSFC.bmp", SistemaConductos, 0, AireUTAeEquipo),
    TALVO_ESQUEMA("\\bmp\\SBCConductosEquipoUTAeSFC.bmp", SistemaConductos, 1, AireUTAeEquipo),
    TALVO_ESQUEMA("\\bmp\\SSFConductosEquipoUTAeCFC.bmp", SistemaConductos, 2, AireUTAeEquipo),
    TALVO_ESQUEMA("\\bmp\\SBCConductosEquipoUTAeCFC.bmp", SistemaConductos, 3, AireUTAeEquipo),
    TALVO_ESQUEMA("\\bmp\\SSFConductosInd.bmp", SistemaConductos, 0, AireZona),
    TALVO_ESQUEMA("\\bmp\\SBCConductosInd.bmp", SistemaConductos, 1, AireZona),
    TALVO_ESQUEMA("\\bmp\\SSFConductosUTAeInd.bmp", SistemaConductos, 0, AireUTAeZona),
    TALVO_ESQUEMA("\\bmp\\SBCConductosUTAeInd.bmp", SistemaConductos, 1, AireUTAeZona),
    TALVO_ESQUEMA("\\bmp\\SSFConductosSin.bmp", SistemaConductos, 0, AireSin),
    TALVO_ESQUEMA("\\bmp\\SBCConductosSin.bmp", SistemaConductos, 1, AireSin),
    // Multi-zone water systems.
    TALVO_ESQUEMA("\\bmp\\SMultiAguaEquipo.bmp", SistemaMultiAgua, 0, AireEquipo),
    TALVO_ESQUEMA("\\bmp\\SMultiAguaEquipoUTAe.bmp", SistemaMultiAgua, 0, AireUTAeEquipo),
    TALVO_ESQUEMA("\\bmp\\SMultiAguaInd.bmp", SistemaMultiAgua, 0, AireZona),
    TALVO_ESQUEMA("\\bmp\\SMultiAguaUTAeInd.bmp", SistemaMultiAgua, 0, AireUTAeZona),
    TALVO_ESQUEMA("\\bmp\\SMultiAguaSin.bmp", SistemaMultiAgua, 0, AireSin),
    // Electric (Joule) heating.
    TALVO_ESQUEMA("\\bmp\\SRelecEquipo.bmp", SistemaJoule, 0, AireEquipo),
    TALVO_ESQUEMA("\\bmp\\SRelecEquipoUTAe.bmp", SistemaJoule, 0, AireUTAeEquipo),
    TALVO_ESQUEMA("\\bmp\\SRelecInd.bmp", SistemaJoule, 0, AireZona),
    TALVO_ESQUEMA("\\bmp\\SRelecUTAeInd.bmp", SistemaJoule, 0, AireUTAeZona),
    TALVO_ESQUEMA("\\bmp\\SRelecSin.bmp", SistemaJoule, 0, AireSin),
    // Equipment of known seasonal efficiency.
    TALVO_ESQUEMA("\\bmp\\SDescEquipo.bmp", SistemaRendCte, 0, AireEquipo),
    TALVO_ESQUEMA("\\bmp\\SDescEquipoUTAe.bmp", SistemaRendCte, 0, AireUTAeEquipo),
    TALVO_ESQUEMA("\\bmp\\SDescInd.bmp", SistemaRendCte, 0, AireZona),
    TALVO_ESQUEMA("\\bmp\\SDescUTAeInd.bmp", SistemaRendCte, 0, AireUTAeZona),
    TALVO_ESQUEMA("\\bmp\\SDescSin.bmp", SistemaRendCte, 0, AireSin),
    // Outdoor-air handling units, by heat recovery, humidifier, service and fans.
    TALVO_ESQUEMA("\\bmp\\SUTACHumecRecu.bmp", SistemaUTA, 1,
                  UtaRecuperador | UtaHumectador | UtaVentExterior | UtaVentRetorno),
    TALVO_ESQUEMA("\\bmp\\SUTAFHumecRecu.bmp", SistemaUTA, 2,
                  UtaRecuperador | UtaHumectador | UtaVentExterior | UtaVentRetorno),
    TALVO_ESQUEMA("\\bmp\\SUTAFCHumecRecu.bmp", SistemaUTA, 3,
                  UtaRecuperador | UtaHumectador | UtaVentExterior | UtaVentRetorno),
    TALVO_ESQUEMA("\\bmp\\SUTAHumecRecu.bmp", SistemaUTA, 0,
                  UtaRecuperador | UtaHumectador | UtaVentExterior | UtaVentRetorno),
    TALVO_ESQUEMA("\\bmp\\SUTACRecu.bmp", SistemaUTA, 1, UtaRecuperador | UtaVentExterior | UtaVentRetorno),
    TALVO_ESQUEMA("\\bmp\\SUTAFRecu.bmp", SistemaUTA, 2, UtaRecuperador | UtaVentExterior | UtaVentRetorno),
    TALVO_ESQUEMA("\\bmp\\SUTAFCRecu.bmp", SistemaUTA, 3, UtaRecuperador | UtaVentExterior | UtaVentRetorno),
    TALVO_ESQUEMA("\\bmp\\SUTARecu.bmp", SistemaUTA, 0, UtaRecuperador | UtaVentExterior | UtaVentRetorno),
    TALVO_ESQUEMA("\\bmp\\SUTAC.bmp", SistemaUTA, 1, UtaVentExterior | UtaVentRetorno),
    TALVO_ESQUEMA("\\bmp\\SUTAF.bmp", SistemaUTA, 2, UtaVentExterior | UtaVentRetorno),
    TALVO_ESQUEMA("\\bmp\\SUTAFC.bmp", SistemaUTA, 3, UtaVentExterior | UtaVentRetorno),
    TALVO_ESQUEMA("\\bmp\\SUTASinV.bmp", SistemaUTA, 0, 0),
    TALVO_ESQUEMA("\\bmp\\SUTAVE.bmp", SistemaUTA, 0, UtaVentExterior),
    TALVO_ESQUEMA("\\bmp\\SUTAVEVR.bmp", SistemaUTA, 0, UtaVentExterior | UtaVentRetorno),
};

#undef TALVO_AYUDA
#undef TALVO_ESQUEMA
#undef TALVO_PUENTE

// The lighting scale that the tertiary rating pictures ("\bmp\calificacionNT.bmp",
// "\bmp\calificacionT.bmp") add in the lower right corner of the rating panel: limit labels
// from x 744, the arrow from x 832, its class bars on the rows of the emission scales
// (core/results/FilasEscalas.h; panel pixels, where the window puts its lighting labels, arrow
// and letter panel: x 744, 832 and 880).
inline constexpr int kIluminacionEtiquetas = 744;
inline constexpr int kIluminacionFlecha = 832;

// Where the openings page's size entries stand on the window and skylight sketches
// ("\bmp\Ventana.bmp", "\bmp\Lucernario.bmp"): top left of a 48 x 21 pixel entry, in pixels of
// the picture; each sketch has its caption above the spot and its dimension line beside it. The
// skylight sketch has no spot for the overhang distance and the setback, which skylights hide.
struct PuntoEdicion {
  const char* control;
  int x;
  int y;
};
inline constexpr PuntoEdicion kEdicionesVentana[] = {
    {"EAncho", 52, 148}, {"EAlto", 114, 98}, {"EOB", 138, 64}, {"EOD", 230, 12}, {"ERetranqueo", 240, 186}};
inline constexpr PuntoEdicion kEdicionesLucernario[] = {
    {"EAncho", 52, 148}, {"EAlto", 114, 98}, {"EOD", 230, 12}};

// ---- Layer textures ------------------------------------------------------------------------

// The look of a layer texture, by material group.
enum class Textura : std::uint8_t {
  LanaMineral,     // mineral or glass wool: the loops of the insulation symbol
  Poliestireno,    // expanded polystyrene: beads
  Extruido,        // extruded polystyrene: fine lines along the layer
  Espuma,          // rigid foams (polyurethane, phenolic, elastomeric): bubbles
  Corcho,          // cork: speckles
  VidrioCelular,   // cellular glass: cells
  LadrilloHueco,   // hollow brick: hatch and holes
  LadrilloMacizo,  // solid brick: hatch
  LadrilloPerforado,
  BloqueCeramico,  // lightened clay blocks: large cells
  BloqueHormigon,  // concrete blocks: two large voids per block
  Hormigon,        // plain concrete: aggregate
  HormigonArmado,  // reinforced concrete: aggregate and bars
  HormigonLigero,
  Forjado,          // one-way slab with infill blocks: voids in a row
  LosaAlveolar,     // hollow-core slab: round voids
  Mortero,          // mortars and renders: fine stipple
  Yeso,             // gypsum plasters: sparse stipple
  PlacaYeso,        // plasterboard: paper faces
  Madera,           // solid wood: grain
  Tablero,          // wood-based boards: chips
  Metal,            // metals: dense cross hatch
  CamaraAire,       // unventilated air gap
  CamaraVentilada,  // ventilated air gap: air flow arrows
  Tierra,           // soils and earth fills
  Piedra,           // natural and artificial stone: stones
  Granular,         // sands, gravels, expanded clay, perlite: grains
  Ceramica,         // tiles: joints
  Bituminoso,       // bitumen and asphalt
  Plastico,         // plastics
  Caucho,           // rubbers
  Sellante,         // sealants
  Textil,           // textiles
  Vidrio,           // glass
  NoCodigo,         // material outside the technical code, without inertia
  SinDibujo,        // a layer without a texture of its own
};

struct Iniciales {
  const char* ini;  // two letters, exact case
  Textura textura;
  std::uint32_t color;   // base colour 0xRRGGBB
  const char* grupo;     // material group ("" when it belongs to none)
  const char* material;  // what the initials stand for
};

// The 117 initials that have a texture, in the order the composition builder lists them.
inline constexpr Iniciales kIniciales[] = {
    {"AC", Textura::Metal, 0x8C9BB0, "Metales", "Acero"},
    {"AE", Textura::Granular, 0xC8875A, "Pétreos y suelos", "Arcilla expandida"},
    {"AF", Textura::Textil, 0xB48CB4, "Textiles", "Alfombra"},
    {"AI", Textura::LanaMineral, 0xFFF0B4, "Aislantes", "Aislante térmico genérico"},
    {"AL", Textura::Metal, 0xB4BECD, "Metales", "Aluminio"},
    {"AP", Textura::Piedra, 0xC8C3B4, "Pétreos y suelos", "Aplacado de piedra"},
    {"AR", Textura::Granular, 0xE6D2A0, "Pétreos y suelos", "Arena y grava"},
    {"AS", Textura::Bituminoso, 0x3C3C3C, "Bituminosos", "Asfalto"},
    {"BA", Textura::Ceramica, 0xD2A078, "Cerámicos", "Baldosa cerámica"},
    {"BC", Textura::BloqueCeramico, 0xD78C5A, "Fábricas de bloque cerámico de arcilla aligerada",
     "Bloque cerámico de arcilla aligerada"},
    {"BE", Textura::BloqueHormigon, 0xBEB9AA, "Fábricas de bloque de hormigón aligerado",
     "Bloque de hormigón aligerado"},
    {"BH", Textura::BloqueHormigon, 0xAAAAAA, "Fábricas de bloque de hormigón convencional",
     "Bloque de hormigón convencional"},
    {"BM", Textura::Bituminoso, 0x282828, "Bituminosos", "Lámina de betún modificado"},
    {"BR", Textura::Ceramica, 0xB9643C, "Cerámicos", "Baldosa de barro cocido"},
    {"BT", Textura::Bituminoso, 0x323232, "Bituminosos", "Betún (lámina bituminosa)"},
    {"BU", Textura::Caucho, 0x46464B, "Cauchos", "Caucho butílico"},
    {"BX", Textura::HormigonLigero, 0xDCDCD2, "Hormigones", "Bloque de hormigón celular curado en autoclave"},
    {"CA", Textura::CamaraAire, 0xF0F8FF, "Cámaras de aire", "Cám. aire sin ventilar"},
    {"CC", Textura::Hormigon, 0xC3C3C3, "Hormigones", "Capa de compresión de hormigón"},
    {"CD", Textura::Tablero, 0xD7B478, "Maderas", "Tablero contrachapado"},
    {"CS", Textura::CamaraAire, 0xF0F8FF, "Cámaras de aire", "Cám. aire sin ventilar"},
    {"CL", Textura::CamaraVentilada, 0xE6F2FF, "Cámaras de aire", "Cám. aire poco ventilada"},
    {"CX", Textura::CamaraVentilada, 0xDCEBFF, "Cámaras de aire", "Cám. aire muy ventilada"},
    {"CG", Textura::VidrioCelular, 0x9BA5A0, "Aislantes", "Vidrio celular"},
    {"CM", Textura::CamaraVentilada, 0xDCEBFF, "Cámaras de aire", "Cám. aire muy ventilada"},
    {"CN", Textura::Caucho, 0x5A5550, "Cauchos", "Caucho natural"},
    {"CO", Textura::Corcho, 0xBE8C5A, "Aislantes", "Aglomerado de corcho expandido"},
    {"CR", Textura::Ceramica, 0xC87850, "Cerámicos", "Plaqueta cerámica"},
    {"CU", Textura::Metal, 0xC88C64, "Metales", "Cobre"},
    {"CV", Textura::CamaraVentilada, 0xE6F2FF, "Cámaras de aire", "Cám. aire poco ventilada"},
    {"CZ", Textura::Piedra, 0xD7D2BE, "Pétreos y suelos", "Caliza"},
    {"ED", Textura::Madera, 0xC89B64, "Maderas", "Entarimado de madera"},
    {"EE", Textura::Espuma, 0x8C8C96, "Aislantes", "Espuma elastomérica"},
    {"EP", Textura::Poliestireno, 0xFFFFFF, "Aislantes", "Poliestireno expandido (EPS)"},
    {"ES", Textura::Yeso, 0xFAF8F0, "Yesos", "Escayola"},
    {"EY", Textura::Yeso, 0xF5F0E6, "Enlucidos", "Enlucido de yeso"},
    {"FA", Textura::Forjado, 0xBEBEBE, "Forjados reticulares", "Forjado reticular aligerado"},
    {"FC", Textura::Forjado, 0xD2825A, "Forjados unidireccionales", "Forjado con bovedilla cerámica"},
    {"FD", Textura::Tablero, 0xC8A064, "Maderas", "Tablero de fibras de densidad media"},
    {"FE", Textura::Forjado, 0xFFFFFF, "Forjados unidireccionales", "Forjado con bovedilla de poliestireno"},
    {"FH", Textura::Forjado, 0xA0A0A0, "Forjados unidireccionales", "Forjado con bovedilla de hormigón"},
    {"FM", Textura::HormigonLigero, 0xC8CDCD, "Hormigones", "Placa de fibrocemento"},
    {"FS", Textura::Forjado, 0x8C9BB0, "Forjados unidireccionales", "Forjado de chapa colaborante"},
    {"GN", Textura::Piedra, 0xB4AFB4, "Pétreos y suelos", "Granito"},
    {"GR", Textura::Granular, 0xC8C3B9, "Pétreos y suelos", "Grava"},
    {"HA", Textura::HormigonArmado, 0xBEBEBE, "Hormigones", "Hormigón armado"},
    {"HL", Textura::HormigonLigero, 0xD7D7CD, "Hormigones", "Hormigón ligero"},
    {"HM", Textura::Hormigon, 0xC8C8C8, "Hormigones", "Hormigón en masa"},
    {"LA", Textura::LosaAlveolar, 0xC3C3C3, "Losas alveolares", "Losa alveolar"},
    {"LC", Textura::LadrilloMacizo, 0xC85A3C, "Fábricas de ladrillo", "Ladrillo caravista"},
    {"LI", Textura::Plastico, 0xB4AA8C, "Plásticos", "Linóleo"},
    {"LH", Textura::LadrilloHueco, 0xE6825A, "Fábricas de ladrillo", "Ladrillo hueco"},
    {"LM", Textura::LadrilloMacizo, 0xBE5037, "Fábricas de ladrillo", "Ladrillo macizo"},
    {"LN", Textura::LanaMineral, 0xFFE6A0, "Aislantes", "Manta de lana de vidrio"},
    {"LP", Textura::LadrilloPerforado, 0xD26E4B, "Fábricas de ladrillo", "Ladrillo perforado"},
    {"LS", Textura::LadrilloMacizo, 0xDCDCD2, "Fábricas de ladrillo", "Ladrillo silicocalcáreo"},
    {"MB", Textura::Mortero, 0xD7D2C8, "Morteros", "Mortero bastardo de cal y cemento"},
    {"MC", Textura::Mortero, 0xCDCDC8, "Morteros", "Mortero de cemento"},
    {"MF", Textura::Madera, 0xB4784B, "Maderas", "Madera de frondosa"},
    {"MH", Textura::Mortero, 0xC3C8CD, "Morteros", "Mortero hidrófugo"},
    {"MN", Textura::Mortero, 0xE6E1D2, "Morteros", "Mortero de cal"},
    {"MO", Textura::Textil, 0xA08CB4, "Textiles", "Moqueta"},
    {"MP", Textura::Madera, 0xDCAF78, "Maderas", "Madera de conífera"},
    {"MR", Textura::Piedra, 0xE6E6E1, "Pétreos y suelos", "Mármol"},
    {"MS", Textura::Piedra, 0xAFA596, "Pétreos y suelos", "Mampostería de piedra"},
    {"MT", Textura::Mortero, 0xEBE6D7, "Morteros", "Mortero termoaislante"},
    {"MU", Textura::Tierra, 0xB48C5F, "Pétreos y suelos", "Tapial de tierra compactada"},
    {"MV", Textura::Mortero, 0xE1D7BE, "Morteros", "Mortero de vermiculita"},
    {"MW", Textura::LanaMineral, 0xFFEBAA, "Aislantes", "Lana mineral (MW)"},
    {"MY", Textura::Yeso, 0xEBE6DC, "Yesos", "Mortero de yeso"},
    {"NE", Textura::Caucho, 0x37373C, "Cauchos", "Neopreno"},
    {"NI", Textura::Plastico, 0xE6E6D2, "Plásticos", "Poliamida (nailon)"},
    {"PA", Textura::Madera, 0xC88C50, "Maderas", "Parqué"},
    {"PB", Textura::Metal, 0x78828C, "Metales", "Plomo"},
    {"PC", Textura::Plastico, 0xD2E6F0, "Plásticos", "Policarbonato"},
    {"PD", Textura::Piedra, 0xBEB4A0, "Pétreos y suelos", "Piedra natural"},
    {"PE", Textura::Plastico, 0xE6E6F5, "Plásticos", "Polietileno"},
    {"PF", Textura::Espuma, 0xF5C8C8, "Aislantes", "Espuma fenólica (PF)"},
    {"PI", Textura::Piedra, 0x6E7378, "Pétreos y suelos", "Pizarra"},
    {"PL", Textura::PlacaYeso, 0xF5F5F0, "Yesos", "Placa de yeso laminado"},
    {"PM", Textura::Plastico, 0xDCF0F5, "Plásticos", "Polimetilmetacrilato (PMMA)"},
    {"PN", Textura::Granular, 0xF0EBDC, "Aislantes", "Perlita expandida"},
    {"PP", Textura::Plastico, 0xDCD2E6, "Plásticos", "Polipropileno"},
    {"PR", Textura::Piedra, 0xCDC8BE, "Pétreos y suelos", "Piedra artificial"},
    {"PS", Textura::Plastico, 0xE1DCF0, "Plásticos", "Poliestireno compacto"},
    {"PT", Textura::Ceramica, 0xC8BEB4, "Pétreos y suelos", "Pavimento de terrazo"},
    {"PU", Textura::Espuma, 0xFAE696, "Aislantes", "Poliuretano (PUR)"},
    {"PV", Textura::Plastico, 0xD2D2DC, "Plásticos", "Policloruro de vinilo (PVC)"},
    {"PX", Textura::PlacaYeso, 0xF0EBE1, "Yesos", "Placa de yeso con fibras"},
    {"RA", Textura::Ceramica, 0xD7875F, "Cerámicos", "Rasilla cerámica"},
    {"RC", Textura::Mortero, 0xE6DCC8, "Morteros", "Revestimiento continuo monocapa"},
    {"RD", Textura::Piedra, 0x5F5F64, "Pétreos y suelos", "Roca dura (basalto)"},
    {"RE", Textura::Plastico, 0xE6D7B4, "Plásticos", "Resina epoxi"},
    {"RF", Textura::Plastico, 0xC8A582, "Plásticos", "Resina fenólica"},
    {"RH", Textura::Hormigon, 0xCDCDC3, "Hormigones", "Recrecido de hormigón"},
    {"RM", Textura::Mortero, 0xD2CDC3, "Morteros", "Mortero de relleno"},
    {"RP", Textura::Granular, 0xD2CDC3, "Pétreos y suelos", "Roca porosa (piedra pómez)"},
    {"RS", Textura::Piedra, 0xD7BE96, "Pétreos y suelos", "Roca sedimentaria (arenisca)"},
    {"RT", Textura::Tierra, 0xA5825A, "Pétreos y suelos", "Relleno de tierra"},
    {"SC", Textura::Hormigon, 0xC3C3BE, "Hormigones", "Solera de hormigón"},
    {"SF", Textura::Sellante, 0xE6E6C8, "Sellantes", "Sellante de polisulfuro"},
    {"SG", Textura::Sellante, 0xEBEBEB, "Sellantes", "Sellante de silicona"},
    {"SI", Textura::Espuma, 0xF0F0E6, "Aislantes", "Placa de silicato cálcico"},
    {"SL", Textura::Ceramica, 0xDCB48C, "Cerámicos", "Solado cerámico"},
    {"SX", Textura::Piedra, 0xD2CDC8, "Pétreos y suelos", "Solado de piedra natural"},
    {"TC", Textura::Ceramica, 0xC8643C, "Cerámicos", "Teja cerámica"},
    {"TD", Textura::Tablero, 0xD2AA78, "Maderas", "Tablero derivado de la madera"},
    {"TH", Textura::Ceramica, 0x9B9B9B, "Hormigones", "Teja de hormigón"},
    {"TI", Textura::Tierra, 0x7D6446, "Pétreos y suelos", "Tierra vegetal"},
    {"TP", Textura::Tablero, 0xDCBE8C, "Maderas", "Tablero de partículas"},
    {"TV", Textura::Tablero, 0xD2AF73, "Maderas", "Tablero de virutas orientadas (OSB)"},
    {"TR", Textura::Piedra, 0xE6DCC3, "Pétreos y suelos", "Travertino"},
    {"TT", Textura::Tierra, 0x96704A, "Petreos y suelos", "Tierra Terreno"},
    {"VI", Textura::Vidrio, 0xC8EBF5, "Vidrios", "Vidrio"},
    {"XP", Textura::Extruido, 0xB4D7FF, "Aislantes", "Poliestireno extruido (XPS)"},
    {"XX", Textura::NoCodigo, 0xFFFFFF, "", "Material no código técnico sin inercia"},
    {"ZI", Textura::Metal, 0xA5AFB4, "Metales", "Cinc"},
};

// The two texture folders: walls (the layers stand side by side, each texture stretched to the
// layer's width) and roofs and floors (stacked, each stretched to the layer's height).
struct CarpetaTexturas {
  const char* carpeta;  // relative folder, ending in a backslash
  int ancho;            // pixels
  int alto;             // pixels
  bool pared;           // true: wall layers (a vertical band per layer)
};
inline constexpr CarpetaTexturas kCarpetasTexturas[] = {
    {"\\bmp\\Materiales\\", 24, 74, true},
    {"\\bmp\\MaterialesT\\", 200, 20, false},
};
inline constexpr const char* kExtensionTextura = ".BMP";

inline std::string RutaTextura(const CarpetaTexturas& carpeta, const Iniciales& ini) {
  return std::string(carpeta.carpeta) + ini.ini + kExtensionTextura;
}

// Calls f(path, width, height) for every picture of the folder: the table above, then the
// textures of both folders.
template <class F>
void ForEachBmp(F&& f) {
  for (const Imagen& imagen : kImagenes) f(std::string(imagen.ruta), imagen.ancho, imagen.alto);
  for (const CarpetaTexturas& carpeta : kCarpetasTexturas) {
    for (const Iniciales& ini : kIniciales) f(RutaTextura(carpeta, ini), carpeta.ancho, carpeta.alto);
  }
}
