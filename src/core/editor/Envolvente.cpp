// The shared rules and control tables of the opaque-envelope pages. See Envolvente.h.
#include "core/editor/Envolvente.h"

#include <algorithm>

#include "core/funbas/FunBas.h"
#include "core/model/Edificio.h"

namespace {

using F = FamiliaTipos;
using P = PaginaEnvolvente;
using R = DatosRecinto;

// This hint is shared by all six orientation rows of each exterior wall type.
constexpr const char* kHintMuro = "Superficie total en esa orientación";
constexpr const char* kHintMuroVar =
    "Superficie en esa orientación que en algún momento del año está a la sombra por sombras proyectadas por "
    "el "
    "mismo";
constexpr const char* kHintIncl = "Superficie inclinada exterior en esa orientación";
constexpr const char* kHintInclSombra = "Superficie inclinada exterior a la sombra en esa orientación";

// Exterior wall type t: north alone, then each orientation with its part outside the first plane.
#define MURO_EXT(t)                                                                        \
  {"AMURON" #t, &R::AMURON##t, "Area", F::MurosExt, t, "N", kHintMuro},                    \
      {"AMUROO" #t,       &R::AMUROO##t,     "Area", F::MurosExt, t, "O", kHintMuro,       \
       "AMUROO" #t "Var", &R::AMUROO##t##Var},                                             \
      {"AMUROSO" #t,       &R::AMUROSO##t,     "Area", F::MurosExt, t, "SO", kHintMuro,    \
       "AMUROSO" #t "Var", &R::AMUROSO##t##Var},                                           \
      {"AMUROS" #t,       &R::AMUROS##t,     "Area", F::MurosExt, t, "S", kHintMuro,       \
       "AMUROS" #t "Var", &R::AMUROS##t##Var},                                             \
      {"AMUROSE" #t,       &R::AMUROSE##t,     "Area", F::MurosExt, t, "SE", kHintMuro,    \
       "AMUROSE" #t "Var", &R::AMUROSE##t##Var},                                           \
  {                                                                                        \
    "AMUROE" #t, &R::AMUROE##t, "Area", F::MurosExt, t, "E", kHintMuro, "AMUROE" #t "Var", \
        &R::AMUROE##t##Var                                                                 \
  }

// Four MurosOtros rows for type t. `s` is appended to the control and field names: empty for type
// 1, "2" for type 2. For example, MURO_OTRO(2, 2) yields "AMUROOL12" and &R::AMUROOL12. These rows
// name no part field.
#define MURO_OTRO(t, s)                                                                                      \
  {"AMUROOL1" #s,                                                                                            \
   &R::AMUROOL1##s,                                                                                          \
   "Area",                                                                                                   \
   F::MurosOtros,                                                                                            \
   t,                                                                                                        \
   "Local/no hab.",                                                                                          \
   "Superficie a local no habitable (garajes,...)"},                                                         \
      {"AMUROOL3" #s,                                                                                        \
       &R::AMUROOL3##s,                                                                                      \
       "Area",                                                                                               \
       F::MurosOtros,                                                                                        \
       t,                                                                                                    \
       "Local no hab./Ext.",                                                                                 \
       "Superficie de cerramientos del local no habitable al exterior"},                                     \
      {"AMUROTE1" #s,                                                                                        \
       &R::AMUROTE1##s,                                                                                      \
       "Area",                                                                                               \
       F::MurosOtros,                                                                                        \
       t,                                                                                                    \
       "En contacto con el terreno..........",                                                               \
       "Superficie muro enterrado"},                                                                         \
  {                                                                                                          \
    "AMUROADI" #s, &R::AMUROADI##s, "Area", F::MurosOtros, t, "Medianera/adiab.........",                    \
        "Superficie adiabática, caso de otro local de otra instalación también acondicionada (medianera)" \
  }

// Inclined roof type t (s = "" or the type digit of the field names).
#define CUB_INCL(t, s)                                                                                       \
  {"ACUBIERTAN1" #s,          &R::ACUBIERTAN1##s,        "Area", F::CubiertasIncl, t, "N", kHintIncl,        \
   "ACUBIERTAN1" #s "Sombra", &R::ACUBIERTAN1##s##Sombra},                                                   \
      {"ACUBIERTAO1" #s,          &R::ACUBIERTAO1##s,        "Area", F::CubiertasIncl, t, "O", kHintIncl,    \
       "ACUBIERTAO1" #s "Sombra", &R::ACUBIERTAO1##s##Sombra},                                               \
      {"ACUBIERTASO1" #s,          &R::ACUBIERTASO1##s,        "Area", F::CubiertasIncl, t, "SO", kHintIncl, \
       "ACUBIERTASO1" #s "Sombra", &R::ACUBIERTASO1##s##Sombra},                                             \
      {"ACUBIERTAS1" #s,          &R::ACUBIERTAS1##s,        "Area", F::CubiertasIncl, t, "S", kHintIncl,    \
       "ACUBIERTAS1" #s "Sombra", &R::ACUBIERTAS1##s##Sombra},                                               \
      {"ACUBIERTASE1" #s,          &R::ACUBIERTASE1##s,        "Area", F::CubiertasIncl, t, "SE", kHintIncl, \
       "ACUBIERTASE1" #s "Sombra", &R::ACUBIERTASE1##s##Sombra},                                             \
  {                                                                                                          \
    "ACUBIERTAE1" #s, &R::ACUBIERTAE1##s, "Area", F::CubiertasIncl, t, "E", kHintIncl,                       \
        "ACUBIERTAE1" #s "Sombra", &R::ACUBIERTAE1##s##Sombra                                                \
  }

// The two field names are passed whole because the horizontal roof fields do not follow the suffix
// pattern. Stringizing makes each control name equal to its field name. For example, type 2 pairs
// ACUBIERTAH12 as the total with ACUBIERTAH22 as its shaded part.
#define CUB_HZ(t, total, sombra)                                                 \
  {                                                                              \
#total, &R::total, "Area", F::CubiertasHz, t, "Horizontal.................", \
        "Superficie cubierta exterior al sol", #sombra, &R::sombra               \
  }

// Four CubiertasOtras rows for type t with the same suffix rule as MURO_OTRO. The buried roof row
// has an empty hint, and none of the rows names a part field.
#define CUB_OTRA(t, s)                                                                                     \
  {"ACUBIERTAOL1" #s,                                                                                      \
   &R::ACUBIERTAOL1##s,                                                                                    \
   "Area",                                                                                                 \
   F::CubiertasOtras,                                                                                      \
   t,                                                                                                      \
   "Local/Buhardilla",                                                                                     \
   "Superficie horizontal entre el local acondicionado y el espacio ventilado"},                           \
      {"ACUBIERTAOL3" #s,                                                                                  \
       &R::ACUBIERTAOL3##s,                                                                                \
       "Area",                                                                                             \
       F::CubiertasOtras,                                                                                  \
       t,                                                                                                  \
       "Buhardilla/Exterior",                                                                              \
       "Superficie de la cubierta entre el local no habitable y el exterior"},                             \
      {"ACUBIERTAADI" #s,                                                                                  \
       &R::ACUBIERTAADI##s,                                                                                \
       "Area",                                                                                             \
       F::CubiertasOtras,                                                                                  \
       t,                                                                                                  \
       "Cubierta adiabática..............",                                                                \
       "Superficie adiabática, caso de otro local de otra instalación también acondicionada (medianera)"}, \
  {                                                                                                        \
    "ACUBIERTATER" #s, &R::ACUBIERTATER##s, "Area", F::CubiertasOtras, t,                                  \
        "Cubierta enterrada..............", ""                                                             \
  }

// This hint is shared by the perimeter rows of the terrain floors and of the crawl space.
constexpr const char* kHintPerimetro =
    "Perímetro exterior (longitud del cerramiento en contacto con el ambiente exterior)";

// Six SuelosOtros rows for type t. The crawl-space perimeter row is a length ("Long"), and its
// control name carries an "E" prefix that its field name lacks.
#define SUELO_OTRO(t, s)                                                                    \
  {"ASUELOEX1" #s,                                                                          \
   &R::ASUELOEX1##s,                                                                        \
   "Area",                                                                                  \
   F::SuelosOtros,                                                                          \
   t,                                                                                       \
   "Exterior........................",                                                      \
   "Superficie horizontal al exterior (suelo en voladizo)"},                                \
      {"ASUELOOL1" #s,                                                                      \
       &R::ASUELOOL1##s,                                                                    \
       "Area",                                                                              \
       F::SuelosOtros,                                                                      \
       t,                                                                                   \
       "Local acond/no hab.",                                                               \
       "Superficie horizontal entre el local acondicionado y el no habitable"},             \
      {"ASUELOOL3" #s,                                                                      \
       &R::ASUELOOL3##s,                                                                    \
       "Area",                                                                              \
       F::SuelosOtros,                                                                      \
       t,                                                                                   \
       "Local no hab./Exterior",                                                            \
       "Superficie del cerramiento del local no habitable con el exterior"},                \
      {"ASUELOOL2" #s,                                                                      \
       &R::ASUELOOL2##s,                                                                    \
       "Area",                                                                              \
       F::SuelosOtros,                                                                      \
       t,                                                                                   \
       "Vacio sanitario..",                                                                 \
       "Superficie horizontal al vacío sanitario"},                                         \
      {"EPerimetroVacioSani" #s,                                                            \
       &R::PerimetroVacioSani##s,                                                           \
       "Long",                                                                              \
       F::SuelosOtros,                                                                      \
       t,                                                                                   \
       "Perímetro ext",                                                                     \
       kHintPerimetro},                                                                     \
  {                                                                                         \
    "ASUELOADI" #s, &R::ASUELOADI##s, "Area", F::SuelosOtros, t, "Adiabático ............", \
        "Superficie horizontal a otro local de otra instalación acondicionado (medianera)" \
  }

// Five exterior types of six rows each, plus two other types of four rows each, give 38 rows.
// CambiaCuentaTipos and ZonaDelEdificio walk them by family and type.
const std::vector<FilaArea> kAreasMuros = {
    MURO_EXT(1), MURO_EXT(2), MURO_EXT(3), MURO_EXT(4), MURO_EXT(5), MURO_OTRO(1, ), MURO_OTRO(2, 2),
};

// Three horizontal rows, eighteen inclined rows and eight other-roof rows give 29. Every
// horizontal and inclined row has a shaded-part field.
const std::vector<FilaArea> kAreasCubiertas = {
    CUB_HZ(1, ACUBIERTAH1, ACUBIERTAH2),
    CUB_HZ(2, ACUBIERTAH12, ACUBIERTAH22),
    CUB_HZ(3, ACUBIERTAH13, ACUBIERTAH23),
    CUB_INCL(1, ),
    CUB_INCL(2, 2),
    CUB_INCL(3, 3),
    CUB_OTRA(1, ),
    CUB_OTRA(2, 2),
};

// Each terrain-floor type has an area row followed by its perimeter row, written out by hand. Then
// come six rows for each of the two other-floor types, giving 18 in all.
const std::vector<FilaArea> kAreasSuelos = {
    {"ASUELOTE1", &R::ASUELOTE1, "Area", F::SuelosTerreno, 1, "Apoyados sobre el terreno..........",
     "Superficie horizontal al terreno"},
    {"EPerimetroSueloTerreno", &R::PerimetroSueloTerreno, "Long", F::SuelosTerreno, 1,
     "Perímetro ext..............  m", kHintPerimetro},
    {"ASUELOTE12", &R::ASUELOTE12, "Area", F::SuelosTerreno, 2, "Apoyados sobre el terreno..........",
     "Superficie horizontal al terreno"},
    {"EPerimetroSueloTerreno2", &R::PerimetroSueloTerreno2, "Long", F::SuelosTerreno, 2,
     "Perímetro ext..............  m", kHintPerimetro},
    {"ASUELOTE13", &R::ASUELOTE13, "Area", F::SuelosTerreno, 3, "Apoyados sobre el terreno..........",
     "Superficie horizontal al terreno"},
    {"EPerimetroSueloTerreno3", &R::PerimetroSueloTerreno3, "Long", F::SuelosTerreno, 3,
     "Perímetro ext..............  m", kHintPerimetro},
    SUELO_OTRO(1, ),
    SUELO_OTRO(2, 2),
};

#undef MURO_EXT
#undef MURO_OTRO
#undef CUB_INCL
#undef CUB_HZ
#undef CUB_OTRA
#undef SUELO_OTRO

// The third column is the composition slot that CambiaCuentaTipos passes to ResetComposicion, and
// here it equals the row index 0..45. Page, family and type select which rows a type's removal
// resets.
const std::array<FilaCerramiento, 46> kCerramientos = {{
    {"SBMuroExt1", "MuroExt1", 0, "UMURO1", "NombreMuroExt1", P::Muros, F::MurosExt, 1},
    {"SBMuroExt2", "MuroExt2", 1, "UMURO2", "NombreMuroExt2", P::Muros, F::MurosExt, 2},
    {"SBMuroExt3", "MuroExt3", 2, "UMURO3", "NombreMuroExt3", P::Muros, F::MurosExt, 3},
    {"SBMuroExt4", "MuroExt4", 3, "UMURO4", "NombreMuroExt4", P::Muros, F::MurosExt, 4},
    {"SBMuroExt5", "MuroExt5", 4, "UMURO5", "NombreMuroExt5", P::Muros, F::MurosExt, 5},
    {"SBMuroTerr1", "MuroTerr1", 5, "UMUROTE1", "NombreMuroTerr1", P::Muros, F::MurosOtros, 1},
    {"SBMuroTerr2", "MuroTerr2", 6, "UMUROTE12", "NombreMuroTerr2", P::Muros, F::MurosOtros, 2},
    {"SBMuroMedianera1", "MuroOtro1", 7, "UMUROADI", "NombreMuroMedianera1", P::Muros, F::MurosOtros, 1},
    {"SBMuroMedianera2", "MuroOtro5", 8, "UMUROADI2", "NombreMuroMedianera2", P::Muros, F::MurosOtros, 2},
    {"SBMuroPart1", "MuroOtro2", 9, "UMUROPI", "NombreMuroPart1", P::Muros, F::MurosOtros, 1},
    {"SBMuroPart2", "MuroOtro6", 10, "UMUROPI2", "NombreMuroPart2", P::Muros, F::MurosOtros, 2},
    {"SBMuroLN1", "MuroOtro3", 11, "UMUROOL1", "NombreMuroLN1", P::Muros, F::MurosOtros, 1},
    {"SBMuroNE1", "MuroExt6", 12, "UMUROOL3", "NombreMuroNE1", P::Muros, F::MurosOtros, 1},
    {"SBMuroLN2", "MuroOtro7", 13, "UMUROOL12", "NombreMuroLN2", P::Muros, F::MurosOtros, 2},
    {"SBMuroNE2", "MuroExt7", 14, "UMUROOL32", "NombreMuroNE2", P::Muros, F::MurosOtros, 2},
    {"SBTechoHzExt1", "TechoExt1", 15, "UCUBIERTAH1", "NombreTechoExt1", P::Cubiertas, F::CubiertasHz, 1},
    {"SBTechoHzExt2", "TechoExt2", 16, "UCUBIERTAH12", "NombreTechoExt2", P::Cubiertas, F::CubiertasHz, 2},
    {"SBTechoHzExt3", "TechoExt3", 17, "UCUBIERTAH13", "NombreTechoExt3", P::Cubiertas, F::CubiertasHz, 3},
    {"SBTechoIncExt1", "TechoInc1", 18, "UCUBIERTAN", "NombreTechoIncExt1", P::Cubiertas, F::CubiertasIncl,
     1},
    {"SBTechoIncExt2", "TechoInc2", 19, "UCUBIERTAN2", "NombreTechoIncExt2", P::Cubiertas, F::CubiertasIncl,
     2},
    {"SBTechoIncExt3", "TechoInc3", 20, "UCUBIERTAN3", "NombreTechoIncExt3", P::Cubiertas, F::CubiertasIncl,
     3},
    {"SBTechoTerr1", "TechoTerr1", 21, "UCUBIERTATER", "NombreTechoTerr1", P::Cubiertas, F::CubiertasOtras,
     1},
    {"SBTechoTerr2", "TechoTerr2", 22, "UCUBIERTATER2", "NombreTechoTerr2", P::Cubiertas, F::CubiertasOtras,
     2},
    {"SBTechoMedianera1", "TechoOtro1", 23, "UCUBIERTAADI", "NombreTechoMedianera1", P::Cubiertas,
     F::CubiertasOtras, 1},
    {"SBTechoMedianera2", "TechoOtro2", 24, "UCUBIERTAADI2", "NombreTechoMedianera2", P::Cubiertas,
     F::CubiertasOtras, 2},
    {"SBTechoPart1", "TechoInt1", 25, "UCUBIERTAPI", "NombreTechoPart1", P::Cubiertas, F::CubiertasOtras, 1},
    {"SBTechoPart2", "TechoInt2", 26, "UCUBIERTAPI2", "NombreTechoPart2", P::Cubiertas, F::CubiertasOtras, 2},
    {"SBTechoLB1", "TechoVent1", 27, "UCUBIERTAOL1", "NombreTechoLB1", P::Cubiertas, F::CubiertasOtras, 1},
    {"SBTechoBE1", "TechoVent2", 28, "UCUBIERTAOL3", "NombreTechoBE1", P::Cubiertas, F::CubiertasOtras, 1},
    {"SBTechoLB2", "TechoVent3", 29, "UCUBIERTAOL12", "NombreTechoLB2", P::Cubiertas, F::CubiertasOtras, 2},
    {"SBTechoBE2", "TechoVent4", 30, "UCUBIERTAOL32", "NombreTechoBE2", P::Cubiertas, F::CubiertasOtras, 2},
    {"SBSueloTerr1", "SueloTerr1", 31, "USUELOTE1", "NombreSueloTerr1", P::Suelos, F::SuelosTerreno, 1},
    {"SBSueloTerr2", "SueloTerr2", 32, "USUELOTE12", "NombreSueloTerr2", P::Suelos, F::SuelosTerreno, 2},
    {"SBSueloTerr3", "SueloTerr3", 33, "USUELOTE13", "NombreSueloTerr3", P::Suelos, F::SuelosTerreno, 3},
    {"SBSueloExt1", "SueloExt1", 34, "USUELOEX1", "NombreSueloExt1", P::Suelos, F::SuelosOtros, 1},
    {"SBSueloExt2", "SueloExt2", 35, "USUELOEX12", "NombreSueloExt2", P::Suelos, F::SuelosOtros, 2},
    {"SBSueloLN1", "SueloVent1", 36, "USUELOOL1", "NombreSueloLN1", P::Suelos, F::SuelosOtros, 1},
    {"SBSueloNE1", "MuroExt8", 37, "USUELOOL3", "NombreSueloNE1", P::Suelos, F::SuelosOtros, 1},
    {"SBSueloLN2", "SueloVent3", 38, "USUELOOL12", "NombreSueloLN2", P::Suelos, F::SuelosOtros, 2},
    {"SBSueloNE2", "MuroExt9", 39, "USUELOOL32", "NombreSueloNE2", P::Suelos, F::SuelosOtros, 2},
    {"SBSueloVacioS1", "SueloOtro1", 40, "USUELOOL2", "NombreSueloVSan1", P::Suelos, F::SuelosOtros, 1},
    {"SBSueloVacioS2", "SueloOtro3", 41, "USUELOOL22", "NombreSueloVSan2", P::Suelos, F::SuelosOtros, 2},
    {"SBSueloMedianera1", "SueloOtro2", 42, "USUELOADI", "NombreSueloMedianera1", P::Suelos, F::SuelosOtros,
     1},
    {"SBSueloMedianera2", "SueloOtro4", 43, "USUELOADI2", "NombreSueloMedianera2", P::Suelos, F::SuelosOtros,
     2},
    {"SBSueloPart1", "SueloInt1", 44, "USUELOPI", "NombreSueloPart1", P::Suelos, F::SuelosOtros, 1},
    {"SBSueloPart2", "SueloInt2", 45, "USUELOPI2", "NombreSueloPart2", P::Suelos, F::SuelosOtros, 2},
}};

// Each row ties a control to the Construccion field holding the ventilation level of a
// non-habitable space, for one family and type. Only the "Otros" and "Otras" families appear, so
// VaciaConstruccion resets nothing here for the other families.
const std::array<GrupoEstanquidad, 6> kEstanquidad = {{
    {"RGLNATecho", P::Cubiertas, F::CubiertasOtras, 1, &Construccion::RenovBuhardilla1},
    {"RGLNATecho2", P::Cubiertas, F::CubiertasOtras, 2, &Construccion::RenovBuhardilla2},
    {"RGLNAMuro", P::Muros, F::MurosOtros, 1, &Construccion::RenovOtroLocal1},
    {"RGLNAMuro2", P::Muros, F::MurosOtros, 2, &Construccion::RenovOtroLocal2},
    {"RGLNASuelo", P::Suelos, F::SuelosOtros, 1, &Construccion::RenovSueloOtroLocal1},
    {"RGLNASuelo2", P::Suelos, F::SuelosOtros, 2, &Construccion::RenovSueloOtroLocal2},
}};

const std::array<const char*, 5> kNiveles = {"1 (renov/h=0)", "2 (renov/h=0,5)", "3 (renov/h=1)",
                                             "4 (renov/h=5)", "5 (renov/h=10)"};

// Indexed by type − 1 for SuelosTerreno types 1..3. Each row pairs three control names with the
// depth, D, Ra and insulation-text fields of that type.
const std::array<SueloTerrenoConstruccion, 3> kSuelosTerreno = {{
    {"Profundidad1", "D1", "Ra1", &Construccion::ProfundidadSueloTerreno1,
     &Construccion::LongitudAislamientoSuelo1, &Construccion::ResistenciaAislanteSuelo1,
     &Construccion::AislamientoSueloTerreno1},
    {"Profundidad12", "D12", "Ra12", &Construccion::ProfundidadSueloTerreno2,
     &Construccion::LongitudAislamientoSuelo2, &Construccion::ResistenciaAislanteSuelo2,
     &Construccion::AislamientoSueloTerreno2},
    {"Profundidad13", "D13", "Ra13", &Construccion::ProfundidadSueloTerreno3,
     &Construccion::LongitudAislamientoSuelo3, &Construccion::ResistenciaAislanteSuelo3,
     &Construccion::AislamientoSueloTerreno3},
}};

// Indexed by type − 1 for MurosOtros types 1..2. Each row pairs a depth control with its depth and
// orientation fields.
const std::array<MuroTerrenoConstruccion, 2> kMurosTerreno = {{
    {"ProfundidadMuro1", &Construccion::ProfundidadMuroTerreno1, &Construccion::OrientacionOtroLocal1},
    {"ProfundidadMuro12", &Construccion::ProfundidadMuroTerreno2, &Construccion::OrientacionOtroLocal2},
}};

// Maximo is the number of types a family offers. Cuenta points at the stored count, which is the
// number of types beyond the first, kept within 0..Maximo − 1 by CambiaCuentaTipos. Pagina picks
// the area table searched when a type is cleared.
struct DatosFamilia {
  FamiliaTipos Familia;
  int Maximo;
  int Construccion::*Cuenta;
  PaginaEnvolvente Pagina;
};
const DatosFamilia kFamilias[] = {
    {F::MurosExt, 5, &Construccion::NumTiposMurosExt, P::Muros},
    {F::MurosOtros, 2, &Construccion::NumTiposMurosOtros, P::Muros},
    {F::CubiertasHz, 3, &Construccion::NumTiposCubiertasHz, P::Cubiertas},
    {F::CubiertasIncl, 3, &Construccion::NumTiposCubiertasInc, P::Cubiertas},
    {F::CubiertasOtras, 2, &Construccion::NumTiposCubiertasOtras, P::Cubiertas},
    {F::SuelosTerreno, 3, &Construccion::NumTiposSuelosTerreno, P::Suelos},
    {F::SuelosOtros, 2, &Construccion::NumTiposSuelosOtros, P::Suelos},
};

// Linear search over seven rows; a value not in the table falls back to the MurosExt row.
const DatosFamilia& Familia(FamiliaTipos f) {
  for (const DatosFamilia& d : kFamilias)
    if (d.Familia == f) return d;
  return kFamilias[0];
}

// The building data of a type set back to a new building's.
void VaciaConstruccion(Construccion& c, FamiliaTipos familia, int tipo) {
  // Clears the ventilation level of any matching tightness row.
  for (const GrupoEstanquidad& g : kEstanquidad)
    if (g.Familia == familia && g.Tipo == tipo) c.*g.Campo = 0;
  if (familia == F::MurosOtros) {
    // Callers pass only types from 2 up, so for MurosOtros the index is 1. Type 1 would give 0,
    // and any type above 2 would fall outside the array.
    const MuroTerrenoConstruccion& m = kMurosTerreno[static_cast<size_t>(tipo - 1)];
    c.*m.Campo = 1.0f;
    c.*m.Orientacion = 0;
  }
  if (familia == F::SuelosTerreno) {
    // For SuelosTerreno, types 2..3 arrive from CambiaCuentaTipos, giving indexes 1..2.
    const SueloTerrenoConstruccion& s = kSuelosTerreno[static_cast<size_t>(tipo - 1)];
    c.*s.CampoProfundidad = 0;
    c.*s.CampoD = 0;
    c.*s.CampoRa = 0;
    // Besides zeroing depth, D and Ra, the insulation choice goes back to the text
    // "SinAislamiento".
    c.*s.CampoAislamiento = "SinAislamiento";
  }
}

}  // namespace

int NumeroTiposMaximo(FamiliaTipos familia) { return Familia(familia).Maximo; }
int CuentaTipos(const Construccion& c, FamiliaTipos familia) { return c.*Familia(familia).Cuenta; }
// Writes the count as given: unlike CambiaCuentaTipos, this neither clamps it nor clears the types
// left out.
void PonCuentaTipos(Construccion& c, FamiliaTipos familia, int cuenta) {
  c.*Familia(familia).Cuenta = cuenta;
}
// Type 1 is always in use, and type t is in use when t − 1 ≤ count. Example: count 1 puts types 1
// and 2 in use but not type 3, since 2 ≤ 1 fails.
bool TipoEnUso(const Construccion& c, FamiliaTipos familia, int tipo) {
  return tipo == 1 || tipo - 1 <= CuentaTipos(c, familia);
}

// Only the exact texts "0" and "1" count as residential.
bool EsResidencial(const std::string& tipologia) { return tipologia == "0" || tipologia == "1"; }

// A residential typology gets the default VistaEnvolvente. Otherwise the selector shows, and item
// 1 switches to per-zone areas (list shown, areas editable and stored, compositions read-only).
// Any other item shows the zone sum with compositions editable.
VistaEnvolvente VistaDeEnvolvente(const std::string& tipologia, int itemDatosDe) {
  VistaEnvolvente v;
  if (EsResidencial(tipologia)) return v;
  v.SelectorVisible = true;
  const bool zonas = itemDatosDe == 1;
  v.ListaVisible = zonas;
  v.AreasEditables = zonas;
  v.AlmacenaAreas = zonas;
  v.ComposicionesEditables = !zonas;
  v.Fuente = zonas ? FuenteAreas::RecintoElegido : FuenteAreas::SumaRecintos;
  return v;
}

// Both the sum source and an index outside the building's zones fall back to zone 0.
int RecintoDeAreas(const Edificio& edificio, FuenteAreas fuente, int recinto) {
  if (fuente != FuenteAreas::RecintoElegido) return 0;
  return recinto >= 0 && recinto < edificio.GetNumRecintos() ? recinto : 0;
}

// Any source other than SumaRecintos reads a single zone chosen by RecintoDeAreas. The sum adds
// the field over every zone and is 0 when there are none.
float AreaMostrada(const Edificio& edificio, float DatosRecinto::*campo, FuenteAreas fuente, int recinto) {
  if (fuente != FuenteAreas::SumaRecintos)
    return edificio.GetRecinto(RecintoDeAreas(edificio, fuente, recinto))->*campo;
  float suma = 0;
  for (int z = 0; z < edificio.GetNumRecintos(); ++z) suma += edificio.GetRecinto(z)->*campo;
  return suma;
}

// The result starts as a full copy of zone 0, so every non-area field comes from zone 0 alone;
// only area, surface and volume fields are added over the other zones. GetRecinto(0) is
// dereferenced, so the building needs at least one zone.
std::unique_ptr<DatosRecinto> ZonaDelEdificio(const Edificio& edificio) {
  auto suma = std::make_unique<DatosRecinto>(*edificio.GetRecinto(0));
  // Every area field once, though a table may name it twice.
  std::vector<float DatosRecinto::*> campos;
  // Skipping null part fields and repeats keeps each field from being added more than once per
  // zone.
  const auto anade = [&campos](float DatosRecinto::*campo) {
    if (campo == nullptr) return;
    for (float DatosRecinto::*c : campos)
      if (c == campo) return;
    campos.push_back(campo);
  };
  anade(&DatosRecinto::Superficie);
  anade(&DatosRecinto::Volumen);
  for (const PaginaEnvolvente pagina : {P::Muros, P::Cubiertas, P::Suelos}) {
    for (const FilaArea& fila : FilasArea(pagina)) {
      anade(fila.Campo);
      anade(fila.CampoParte);
    }
  }
  // The loop starts at 1 because zone 0 is already in the copy.
  for (int z = 1; z < edificio.GetNumRecintos(); ++z) {
    const DatosRecinto& zona = *edificio.GetRecinto(z);
    for (float DatosRecinto::*c : campos) (*suma).*c += zona.*c;
  }
  return suma;
}

// Suelos, and any value not in the switch, returns the floors table.
const std::vector<FilaArea>& FilasArea(PaginaEnvolvente pagina) {
  switch (pagina) {
    case P::Muros:
      return kAreasMuros;
    case P::Cubiertas:
      return kAreasCubiertas;
    case P::Suelos:
      break;
  }
  return kAreasSuelos;
}

const std::array<FilaCerramiento, 46>& FilasCerramiento() { return kCerramientos; }

// Returns the composition slots of one family and type. The "Otros" groups list several slots in a
// fixed order that is not ascending; for example MurosOtros type 1 gives 11, 12, 5, 7, 9. An
// unknown pair gets the empty static list, and both kinds of reference stay valid for the whole
// program.
const std::vector<int>& SlotsDeGrupo(FamiliaTipos familia, int tipo) {
  struct Grupo {
    FamiliaTipos Familia;
    int Tipo;
    std::vector<int> Slots;
  };
  static const Grupo grupos[] = {
      {F::MurosExt, 1, {0}},
      {F::MurosExt, 2, {1}},
      {F::MurosExt, 3, {2}},
      {F::MurosExt, 4, {3}},
      {F::MurosExt, 5, {4}},
      {F::MurosOtros, 1, {11, 12, 5, 7, 9}},
      {F::MurosOtros, 2, {13, 14, 6, 8, 10}},
      {F::CubiertasHz, 1, {15}},
      {F::CubiertasHz, 2, {16}},
      {F::CubiertasHz, 3, {17}},
      {F::CubiertasIncl, 1, {18}},
      {F::CubiertasIncl, 2, {19}},
      {F::CubiertasIncl, 3, {20}},
      {F::CubiertasOtras, 1, {27, 28, 23, 21, 25}},
      {F::CubiertasOtras, 2, {29, 30, 24, 22, 26}},
      {F::SuelosTerreno, 1, {31}},
      {F::SuelosTerreno, 2, {32}},
      {F::SuelosTerreno, 3, {33}},
      {F::SuelosOtros, 1, {34, 36, 37, 40, 42, 44}},
      {F::SuelosOtros, 2, {35, 38, 39, 41, 43, 45}},
  };
  static const std::vector<int> ninguno;
  for (const Grupo& g : grupos)
    if (g.Familia == familia && g.Tipo == tipo) return g.Slots;
  return ninguno;
}
const std::array<GrupoEstanquidad, 6>& GruposEstanquidad() { return kEstanquidad; }
const std::array<const char*, 5>& NivelesEstanquidad() { return kNiveles; }
const std::array<SueloTerrenoConstruccion, 3>& SuelosTerrenoConstruccion() { return kSuelosTerreno; }
const std::array<MuroTerrenoConstruccion, 2>& MurosTerrenoConstruccion() { return kMurosTerreno; }

// The count is clamped to 0..Maximo − 1. Every type above count + 1 then has its construction data
// reset, its compositions reset and its area fields zeroed in every zone. Example: MurosExt with
// count 1 keeps types 1 and 2 and clears types 3 to 5.
void CambiaCuentaTipos(Edificio& edificio, FamiliaTipos familia, int cuenta) {
  const DatosFamilia& d = Familia(familia);
  cuenta = std::clamp(cuenta, 0, d.Maximo - 1);
  // Construction data is changed on a copy that is written back only at the end. Compositions and
  // zone areas, by contrast, are changed on the building directly inside the loop.
  Construccion c = edificio.GetConstruccion();
  c.*d.Cuenta = cuenta;
  // Types 1 to count + 1 stay in use (see TipoEnUso); only those above them are cleared.
  for (int tipo = cuenta + 2; tipo <= d.Maximo; ++tipo) {
    VaciaConstruccion(c, familia, tipo);
    for (const FilaCerramiento& f : kCerramientos)
      if (f.Familia == familia && f.Tipo == tipo) edificio.ResetComposicion(f.Slot);
    for (int z = 0; z < edificio.GetNumRecintos(); ++z) {
      Recinto* r = edificio.GetRecinto(z);
      for (const FilaArea& a : FilasArea(d.Pagina)) {
        if (a.Familia != familia || a.Tipo != tipo) continue;
        r->*a.Campo = 0;
        // Rows with a part field, such as the shaded or outside-the-first-plane area, get that
        // field zeroed too.
        if (a.CampoParte != nullptr) r->*a.CampoParte = 0;
      }
    }
  }
  edificio.SetConstruccion(c);
}

// Both texts go through TFunBas::ParseReal before the numeric comparison.
bool ParteExcedeTotal(const std::string& total, const std::string& parte) {
  return ParteExcedeTotal(TFunBas::ParseReal(total), TFunBas::ParseReal(parte));
}

// Only a strictly greater part counts, so a part equal to the total passes.
bool ParteExcedeTotal(float total, float parte) { return parte > total; }

// Walls get the text about the area outside the first facade plane, and every other page gets the
// text about the shaded area. This function only builds the two texts; the replacement the second
// text announces happens elsewhere.
MensajeParte MensajeParteExcedida(PaginaEnvolvente pagina) {
  if (pagina == P::Muros)
    return {"El area total es inferior al area fuera del 1º plano de fachada",
            "Atención. Se pone como area 1º plano la nueva area total"};
  return {"El area total es inferior al area a la sombra",
          "Atención. Se pone como area a la sombra la area total"};
}
