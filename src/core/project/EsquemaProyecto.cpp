// The field behind every label of the project file; see EsquemaProyecto.h.
#include "core/project/EsquemaProyecto.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include "core/engine/DominioEquipos.h"

using DG = DatosGenerales;
using R = DatosRecinto;
using C = Construccion;

// Pairs each general-data label with the DatosGenerales string member that holds its value. The
// writer and the reader can both walk this one table, so a label and its field are matched in a
// single place.
const CampoTextoDatosGenerales kTextosDatosGenerales[76] = {
    {Et::ModoTrabajo, &DG::TipoCertificacion},
    {Et::NExpedienteP, &DG::NumExpediente},
    {Et::NExpedientePKN, &DG::NumExpedientePKN},
    {Et::EdificioTitulo, &DG::EdifTitulo},
    {Et::EdificioDireccion, &DG::EdifDireccion},
    {Et::EdificioN, &DG::EdifN},
    {Et::EdificioEsc, &DG::EdifEsc},
    {Et::EdificioCodigoPostal, &DG::EdifCP},
    {Et::EdificioLocalidad, &DG::EdifLocalidad},
    {Et::EdificioProvincia, &DG::EdifProvincia},
    {Et::PromotorApellidos, &DG::PromotorApellidos},
    {Et::PromotorNombre, &DG::PromotorNombre},
    {Et::PromotorDireccion, &DG::PromotorDireccion},
    {Et::PromotorN, &DG::PromotorN},
    {Et::PromotorNIF, &DG::PromotorNIF},
    {Et::PromotorCodigoPostal, &DG::PromotorCP},
    {Et::PromotorLocalidad, &DG::PromotorLocalidad},
    {Et::PromotorProvincia, &DG::PromotorProvincia},
    {Et::PromotorTelefono, &DG::PromotorTelefono},
    {Et::PromotorMovil, &DG::PromotorMovil},
    {Et::PromotorFax, &DG::PromotorFax},
    {Et::PromotorEmail, &DG::Promotoremail},
    {Et::PropietarioApellidos, &DG::PropietarioApellidos},
    {Et::PropietarioNombre, &DG::PropietarioNombre},
    {Et::PropietarioDireccion, &DG::PropietarioDireccion},
    {Et::PropietarioN, &DG::PropietarioN},
    {Et::PropietarioNIF, &DG::PropietarioNIF},
    {Et::PropietarioCodigoPostal, &DG::PropietarioCP},
    {Et::PropietarioLocalidad, &DG::PropietarioLocalidad},
    {Et::PropietarioProvincia, &DG::PropietarioProvincia},
    {Et::PropietarioTelefono, &DG::PropietarioTelefono},
    {Et::PropietarioMovil, &DG::PropietarioMovil},
    {Et::PropietarioFax, &DG::PropietarioFax},
    {Et::PropietarioEmail, &DG::Propietarioemail},
    {Et::RepresentanteApellidos, &DG::RepresentanteApellidos},
    {Et::RepresentanteNombre, &DG::RepresentanteNombre},
    {Et::RepresentanteDireccion, &DG::RepresentanteDireccion},
    {Et::RepresentanteN, &DG::RepresentanteN},
    {Et::RepresentanteNIF, &DG::RepresentanteNIF},
    {Et::RepresentanteCodigoPostal, &DG::RepresentanteCP},
    {Et::RepresentanteLocalidad, &DG::RepresentanteLocalidad},
    {Et::RepresentanteProvincia, &DG::RepresentanteProvincia},
    {Et::RepresentanteTelefono, &DG::RepresentanteTelefono},
    {Et::ContactoNombre, &DG::ContactoNombre},
    {Et::ContactoTelefono, &DG::ContactoTelefono},
    {Et::ContactoMovil, &DG::ContactoMovil},
    {Et::ProyectistaApellidos, &DG::ProyectistaApellidos},
    {Et::ProyectistaNombre, &DG::ProyectistaNombre},
    {Et::ProyectistaDireccion, &DG::ProyectistaDireccion},
    {Et::ProyectistaNIF, &DG::ProyectistaNIF},
    {Et::ProyectistaCP, &DG::ProyectistaCP},
    {Et::ProyectistaLocalidad, &DG::ProyectistaLocalidad},
    {Et::ProyectistaProvincia, &DG::ProyectistaProvincia},
    {Et::ProyectistaTelefono, &DG::ProyectistaTelefono},
    {Et::ProyectistaMovil, &DG::ProyectistaMovil},
    {Et::ProyectistaFax, &DG::ProyectistaFax},
    {Et::ProyectistaEmail, &DG::Proyectistaemail},
    {Et::ProyectistaEmpresa, &DG::ProyectistaEmpresa},
    {Et::ProyectistaNColegiado, &DG::ProyectistaNColegiado},
    {Et::ProyectistaColegio, &DG::ProyectistaColegioProfesional},
    {Et::ProyectistaProfesion, &DG::ProyectistaProfesion},
    {Et::CertificadorApellidos, &DG::CertificadorApellidos},
    {Et::CertificadorNombre, &DG::CertificadorNombre},
    {Et::CertificadorDireccion, &DG::CertificadorDireccion},
    {Et::CertificadorNIF, &DG::CertificadorNIF},
    {Et::CertificadorCP, &DG::CertificadorCP},
    {Et::CertificadorLocalidad, &DG::CertificadorLocalidad},
    {Et::CertificadorProvincia, &DG::CertificadorProvincia},
    {Et::CertificadorTelefono, &DG::CertificadorTelefono},
    {Et::CertificadorMovil, &DG::CertificadorMovil},
    {Et::CertificadorFax, &DG::CertificadorFax},
    {Et::CertificadorEmail, &DG::Certificadoremail},
    {Et::CertificadorEmpresa, &DG::CertificadorEmpresa},
    {Et::CertificadorNColegiado, &DG::CertificadorNColegiado},
    {Et::CertificadorColegio, &DG::CertificadorColegio},
    {Et::CertificadorProfesion, &DG::CertificadorTitulacion},
};

// Each location entry sets only the member pointer that matches its kind and leaves the other two
// null. The ZonaHE4 kind keeps its value in the integer slot (ZonaRadiacion), as Entero entries
// do. Code using this table must therefore branch on the kind, not on which pointer is set.
const CampoLocalizacion kCamposLocalizacion[7] = {
    {Et::IndiceProvincia, ClaseCampoLocalizacion::Entero, &Localizacion::IndiceProvincia, nullptr, nullptr},
    {Et::IndiceCiudad, ClaseCampoLocalizacion::Entero, &Localizacion::IndiceCiudad, nullptr, nullptr},
    {Et::Localidad, ClaseCampoLocalizacion::Texto, nullptr, &Localizacion::Localidad, nullptr},
    {Et::Altura, ClaseCampoLocalizacion::Entero, &Localizacion::Altitud, nullptr, nullptr},
    {Et::Latitud, ClaseCampoLocalizacion::Real, nullptr, nullptr, &Localizacion::Latitud},
    {Et::ZonaHE1, ClaseCampoLocalizacion::Texto, nullptr, &Localizacion::ZonaClimatica, nullptr},
    {Et::ZonaHE4, ClaseCampoLocalizacion::ZonaHE4, &Localizacion::ZonaRadiacion, nullptr, nullptr},
};

// Two obstacle fields per orientation, in the order O, SO, S, SE, E. There is no N entry, so this
// table has no value for that orientation.
const CampoObstaculo kCamposObstaculos[10] = {
    {Et::SombraOh, &ObstaculosRemotos::SombraOh},   {Et::SombraOd, &ObstaculosRemotos::SombraOd},
    {Et::SombraSOh, &ObstaculosRemotos::SombraSOh}, {Et::SombraSOd, &ObstaculosRemotos::SombraSOd},
    {Et::SombraSh, &ObstaculosRemotos::SombraSh},   {Et::SombraSd, &ObstaculosRemotos::SombraSd},
    {Et::SombraSEh, &ObstaculosRemotos::SombraSEh}, {Et::SombraSEd, &ObstaculosRemotos::SombraSEd},
    {Et::SombraEh, &ObstaculosRemotos::SombraEh},   {Et::SombraEd, &ObstaculosRemotos::SombraEd},
};

// Holds five integer counts, each with only the first pointer set, and one real
// (SuperficieCocinas), with only the second pointer set.
const CampoTipologia kCamposTipologia[6] = {
    {Et::NumViviendas, &TipologiaVivienda::NumViviendas, nullptr},
    {Et::NumDormitoriosDobles, &TipologiaVivienda::NumDormitoriosDobles, nullptr},
    {Et::NumDormitoriosSimples, &TipologiaVivienda::NumDormitoriosSimples, nullptr},
    {Et::NumSalasEstar, &TipologiaVivienda::NumSalasEstar, nullptr},
    {Et::NumBanos, &TipologiaVivienda::NumBanos, nullptr},
    {Et::SuperficieCocinas, nullptr, &TipologiaVivienda::SuperficieCocinas},
};

// Each zone field sets exactly one pointer: the first for text members (Nombre, Uso, Control), the
// second for float members. Which one is non-null decides how the value is written.
const CampoRecinto kCamposRecinto[9] = {
    {Et::NombreRecinto, &R::Nombre, nullptr},
    {Et::VolumenRecinto, nullptr, &R::Volumen},
    {Et::SueloRecinto, nullptr, &R::Superficie},
    {Et::UsoRecinto, &R::Uso, nullptr},
    {Et::ControlRecinto, &R::Control, nullptr},
    {Et::CaudalAireExterior, nullptr, &R::CaudalAireExterior},
    {Et::EficienciaIluminacion, nullptr, &R::EficienciaIluminacion},
    {Et::EficienciaIluminacionHE3, nullptr, &R::EficienciaIluminacionHE3},
    {Et::CargaIluminacion, nullptr, &R::CargaIluminacion},
};

// Lists seven UL coefficients and then seven Fi coefficients for the same junctions in the same
// order. Entry i and entry i + 7 therefore belong to the same junction, for example ULPilares (5)
// and FiPilares (12).
const CampoPuente kCoeficientesPuentes[14] = {
    {Et::ULForjados, &C::ULForjados},
    {Et::ULCubiertas, &C::ULCubiertas},
    {Et::ULSueloExterior, &C::ULSueloExterior},
    {Et::ULEsquinaSaliente, &C::ULEsquinaSaliente},
    {Et::ULVentanas, &C::ULVentanas},
    {Et::ULPilares, &C::ULPilares},
    {Et::ULSueloTerreno, &C::ULSueloTerreno},
    {Et::FiForjados, &C::FiForjados},
    {Et::FiCubiertas, &C::FiCubiertas},
    {Et::FiSueloExterior, &C::FiSueloExterior},
    {Et::FiEsquinaSaliente, &C::FiEsquinaSaliente},
    {Et::FiVentanas, &C::FiVentanas},
    {Et::FiPilares, &C::FiPilares},
    {Et::FiSueloTerreno, &C::FiSueloTerreno},
};

// Pillar-length labels in the orientation order N, O, SO, S, SE, E. This is the same order that
// the obstacle slots of the opening columns count in.
const Et kEtiquetasLongitudPilares[6] = {Et::LongitudPilaresN, Et::LongitudPilaresO,  Et::LongitudPilaresSO,
                                         Et::LongitudPilaresS, Et::LongitudPilaresSE, Et::LongitudPilaresE};

namespace {

// ---- Roofs ----------------------------------------------------------------------------------
constexpr FilaZona kFilasCubiertaHz[] = {
    {Et::CubiertaHzSol, {&R::ACUBIERTAH1, &R::ACUBIERTAH12, &R::ACUBIERTAH13}},
    {Et::CubiertaHzSombra, {&R::ACUBIERTAH2, &R::ACUBIERTAH22, &R::ACUBIERTAH23}},
};
// A U item holds one number for each of its group's types: three here, for the three
// horizontal-roof types. Across all envelope items these numbers cover 0 to 45, each once: walls
// 0–14, roofs 15–30, floors 31–45. A new item needs unused numbers.
constexpr ItemTipo kItemsCubiertaHz[] = {{Et::UCubiertaHz, ClaseItemTipo::U, {15, 16, 17}, {}, {}, {}}};

// Six sunny orientations, then the same six in shade. Each row has one area member for each of the
// group's three types.
constexpr FilaZona kFilasCubiertaIncl[] = {
    {Et::CubiertaInclN, {&R::ACUBIERTAN1, &R::ACUBIERTAN12, &R::ACUBIERTAN13}},
    {Et::CubiertaInclO, {&R::ACUBIERTAO1, &R::ACUBIERTAO12, &R::ACUBIERTAO13}},
    {Et::CubiertaInclSO, {&R::ACUBIERTASO1, &R::ACUBIERTASO12, &R::ACUBIERTASO13}},
    {Et::CubiertaInclS, {&R::ACUBIERTAS1, &R::ACUBIERTAS12, &R::ACUBIERTAS13}},
    {Et::CubiertaInclSE, {&R::ACUBIERTASE1, &R::ACUBIERTASE12, &R::ACUBIERTASE13}},
    {Et::CubiertaInclE, {&R::ACUBIERTAE1, &R::ACUBIERTAE12, &R::ACUBIERTAE13}},
    {Et::CubiertaInclSombraN, {&R::ACUBIERTAN1Sombra, &R::ACUBIERTAN12Sombra, &R::ACUBIERTAN13Sombra}},
    {Et::CubiertaInclSombraO, {&R::ACUBIERTAO1Sombra, &R::ACUBIERTAO12Sombra, &R::ACUBIERTAO13Sombra}},
    {Et::CubiertaInclSombraSO, {&R::ACUBIERTASO1Sombra, &R::ACUBIERTASO12Sombra, &R::ACUBIERTASO13Sombra}},
    {Et::CubiertaInclSombraS, {&R::ACUBIERTAS1Sombra, &R::ACUBIERTAS12Sombra, &R::ACUBIERTAS13Sombra}},
    {Et::CubiertaInclSombraSE, {&R::ACUBIERTASE1Sombra, &R::ACUBIERTASE12Sombra, &R::ACUBIERTASE13Sombra}},
    {Et::CubiertaInclSombraE, {&R::ACUBIERTAE1Sombra, &R::ACUBIERTAE12Sombra, &R::ACUBIERTAE13Sombra}},
};
// The single U item of the inclined roofs, with the numbers 18–20 for its three types.
constexpr ItemTipo kItemsCubiertaIncl[] = {{Et::UCubiertaIncl, ClaseItemTipo::U, {18, 19, 20}, {}, {}, {}}};

// Other roof kinds, each row with two area members for the group's two types.
constexpr FilaZona kFilasCubiertaOtras[] = {
    {Et::CubiertaTechoVentilado, {&R::ACUBIERTAOL1, &R::ACUBIERTAOL12}},
    {Et::CubiertaBuhardilla, {&R::ACUBIERTAOL3, &R::ACUBIERTAOL32}},
    {Et::CubiertaAdiabatico, {&R::ACUBIERTAADI, &R::ACUBIERTAADI2}},
    {Et::CubiertaTerreno, {&R::ACUBIERTATER, &R::ACUBIERTATER2}},
};
// Items need not match the rows one to one. UCubiertaParticion has no area row, and
// RenovacionBuhardilla reads the second pointer slot (RenovBuhardilla1/2) rather than numbers.
// Some numbers interleave: {27, 29} and {28, 30}, so an item's numbers cannot be derived from a
// base and must be written out.
constexpr ItemTipo kItemsCubiertaOtras[] = {
    {Et::UCubiertaTechoVentilado, ClaseItemTipo::U, {27, 29}, {}, {}, {}},
    {Et::UCubiertaBuhardilla, ClaseItemTipo::U, {28, 30}, {}, {}, {}},
    {Et::RenovacionBuhardilla,
     ClaseItemTipo::Renovacion,
     {},
     {&C::RenovBuhardilla1, &C::RenovBuhardilla2},
     {},
     {}},
    {Et::UCubiertaAdiabatico, ClaseItemTipo::U, {23, 24}, {}, {}, {}},
    {Et::UCubiertaTerreno, ClaseItemTipo::U, {21, 22}, {}, {}, {}},
    {Et::UCubiertaParticion, ClaseItemTipo::U, {25, 26}, {}, {}, {}},
};

// ---- Walls ----------------------------------------------------------------------------------
constexpr FilaZona kFilasMuroExt[] = {
    {Et::MuroExtN, {&R::AMURON1, &R::AMURON2, &R::AMURON3, &R::AMURON4, &R::AMURON5}},
    {Et::MuroExtO, {&R::AMUROO1, &R::AMUROO2, &R::AMUROO3, &R::AMUROO4, &R::AMUROO5}},
    {Et::MuroExtSO, {&R::AMUROSO1, &R::AMUROSO2, &R::AMUROSO3, &R::AMUROSO4, &R::AMUROSO5}},
    {Et::MuroExtS, {&R::AMUROS1, &R::AMUROS2, &R::AMUROS3, &R::AMUROS4, &R::AMUROS5}},
    {Et::MuroExtSE, {&R::AMUROSE1, &R::AMUROSE2, &R::AMUROSE3, &R::AMUROSE4, &R::AMUROSE5}},
    {Et::MuroExtE, {&R::AMUROE1, &R::AMUROE2, &R::AMUROE3, &R::AMUROE4, &R::AMUROE5}},
    {Et::MuroExtVarO, {&R::AMUROO1Var, &R::AMUROO2Var, &R::AMUROO3Var, &R::AMUROO4Var, &R::AMUROO5Var}},
    {Et::MuroExtVarSO, {&R::AMUROSO1Var, &R::AMUROSO2Var, &R::AMUROSO3Var, &R::AMUROSO4Var, &R::AMUROSO5Var}},
    {Et::MuroExtVarS, {&R::AMUROS1Var, &R::AMUROS2Var, &R::AMUROS3Var, &R::AMUROS4Var, &R::AMUROS5Var}},
    {Et::MuroExtVarSE, {&R::AMUROSE1Var, &R::AMUROSE2Var, &R::AMUROSE3Var, &R::AMUROSE4Var, &R::AMUROSE5Var}},
    {Et::MuroExtVarE, {&R::AMUROE1Var, &R::AMUROE2Var, &R::AMUROE3Var, &R::AMUROE4Var, &R::AMUROE5Var}},
};
// Exterior walls have five types. The Var rows cover O to E but not N, so no varied north wall is
// stored.
constexpr ItemTipo kItemsMuroExt[] = {{Et::UMuroExt, ClaseItemTipo::U, {0, 1, 2, 3, 4}, {}, {}, {}}};

// Other wall kinds, each row with two area members for the group's two types.
constexpr FilaZona kFilasMuroOtros[] = {
    {Et::MuroOtroLocal, {&R::AMUROOL1, &R::AMUROOL12}},
    {Et::MuroOtroLocalExt, {&R::AMUROOL3, &R::AMUROOL32}},
    {Et::MuroTerreno, {&R::AMUROTE1, &R::AMUROTE12}},
    {Et::MuroAdiabatico, {&R::AMUROADI, &R::AMUROADI2}},
};
// Renovation and orientation both read the second pointer slot, one member per type.
// ProfundidadMuro has its own class and reads the third slot (floats), so the writer can handle
// depths not above 0 there.
constexpr ItemTipo kItemsMuroOtros[] = {
    {Et::UMuroOtroLocal, ClaseItemTipo::U, {11, 13}, {}, {}, {}},
    {Et::UMuroOtroLocalExt, ClaseItemTipo::U, {12, 14}, {}, {}, {}},
    {Et::RenovacionOtroLocal,
     ClaseItemTipo::Renovacion,
     {},
     {&C::RenovOtroLocal1, &C::RenovOtroLocal2},
     {},
     {}},
    {Et::OrientacionOtroLocal,
     ClaseItemTipo::Orientacion,
     {},
     {&C::OrientacionOtroLocal1, &C::OrientacionOtroLocal2},
     {},
     {}},
    {Et::UMuroTerreno, ClaseItemTipo::U, {5, 6}, {}, {}, {}},
    {Et::ProfundidadMuro,
     ClaseItemTipo::ProfundidadMuro,
     {},
     {},
     {&C::ProfundidadMuroTerreno1, &C::ProfundidadMuroTerreno2},
     {}},
    {Et::UMuroAdiabatico, ClaseItemTipo::U, {7, 8}, {}, {}, {}},
    {Et::UMuroInterior, ClaseItemTipo::U, {9, 10}, {}, {}, {}},
};

// ---- Floors ---------------------------------------------------------------------------------
constexpr FilaZona kFilasSueloTerreno[] = {
    {Et::SueloTerreno, {&R::ASUELOTE1, &R::ASUELOTE12, &R::ASUELOTE13}},
    {Et::PerimetroSueloTerreno,
     {&R::PerimetroSueloTerreno, &R::PerimetroSueloTerreno2, &R::PerimetroSueloTerreno3}},
};
// Ground floor items for three types. Depth, insulation length and resistance are plain Real items
// in the third slot. The insulation type has its own class and reads the fourth slot, whose values
// are written against a list of texts.
constexpr ItemTipo kItemsSueloTerreno[] = {
    {Et::USueloTerreno, ClaseItemTipo::U, {31, 32, 33}, {}, {}, {}},
    {Et::ProfundidadSuelo,
     ClaseItemTipo::Real,
     {},
     {},
     {&C::ProfundidadSueloTerreno1, &C::ProfundidadSueloTerreno2, &C::ProfundidadSueloTerreno3},
     {}},
    {Et::TipoAislamientoSuelo,
     ClaseItemTipo::Aislamiento,
     {},
     {},
     {},
     {&C::AislamientoSueloTerreno1, &C::AislamientoSueloTerreno2, &C::AislamientoSueloTerreno3}},
    {Et::LongitudAislamiento,
     ClaseItemTipo::Real,
     {},
     {},
     {&C::LongitudAislamientoSuelo1, &C::LongitudAislamientoSuelo2, &C::LongitudAislamientoSuelo3},
     {}},
    {Et::ResistenciaAislante,
     ClaseItemTipo::Real,
     {},
     {},
     {&C::ResistenciaAislanteSuelo1, &C::ResistenciaAislanteSuelo2, &C::ResistenciaAislanteSuelo3},
     {}},
};

// Other floor kinds, two types each. The perimeter of the ventilated crawl space sits among the
// area rows, as the ground-floor perimeter does above.
constexpr FilaZona kFilasSueloOtros[] = {
    {Et::SueloExt, {&R::ASUELOEX1, &R::ASUELOEX12}},
    {Et::SueloOtroLocal, {&R::ASUELOOL1, &R::ASUELOOL12}},
    {Et::SueloOtroLocalExt, {&R::ASUELOOL3, &R::ASUELOOL32}},
    {Et::SueloVacioSanitario, {&R::ASUELOOL2, &R::ASUELOOL22}},
    {Et::SueloAdiabatico, {&R::ASUELOADI, &R::ASUELOADI2}},
    {Et::PerimetroVacioSanitario, {&R::PerimetroVacioSani, &R::PerimetroVacioSani2}},
};
// Other floor items. RenovacionOtroLocalSuelo reads the second slot. USueloParticion, like the
// roof partition, has no area row of its own.
constexpr ItemTipo kItemsSueloOtros[] = {
    {Et::USueloExt, ClaseItemTipo::U, {34, 35}, {}, {}, {}},
    {Et::USueloOtroLocal, ClaseItemTipo::U, {36, 38}, {}, {}, {}},
    {Et::USueloOtroLocalExt, ClaseItemTipo::U, {37, 39}, {}, {}, {}},
    {Et::RenovacionOtroLocalSuelo,
     ClaseItemTipo::Renovacion,
     {},
     {&C::RenovSueloOtroLocal1, &C::RenovSueloOtroLocal2},
     {},
     {}},
    {Et::USueloVacioSanitario, ClaseItemTipo::U, {40, 41}, {}, {}, {}},
    {Et::USueloAdiabatico, ClaseItemTipo::U, {42, 43}, {}, {}, {}},
    {Et::USueloParticion, ClaseItemTipo::U, {44, 45}, {}, {}, {}},
};

}  // namespace

// Each group gives, in order: its type-count label, its count label, the Construccion member with
// the count, the most types the format has, the number format, a flag, its rows and its items.
// Roofs are written fixed with one decimal. The third roof group allows two types where the first
// two allow three.
const GrupoEnvolvente kGruposCubiertas[3] = {
    {Et::NumTiposCubiertaHz, Et::NumCubiertaHz, &C::NumTiposCubiertasHz, 3, FormatoValor::Fijo1, false,
     kFilasCubiertaHz, kItemsCubiertaHz},
    {Et::NumTiposCubiertaIncl, Et::NumCubiertaIncl, &C::NumTiposCubiertasInc, 3, FormatoValor::Fijo1, false,
     kFilasCubiertaIncl, kItemsCubiertaIncl},
    {Et::NumTiposCubiertaOtras, Et::NumCubiertaOtras, &C::NumTiposCubiertasOtras, 2, FormatoValor::Fijo1,
     true, kFilasCubiertaOtras, kItemsCubiertaOtras},
};

// Walls are written in general format. Exterior walls allow five types, other walls two. Each
// row's member list is as long as MaxTipos.
const GrupoEnvolvente kGruposMuros[2] = {
    {Et::NumTiposMurosExt, Et::NumMurosExt, &C::NumTiposMurosExt, 5, FormatoValor::General, true,
     kFilasMuroExt, kItemsMuroExt},
    {Et::NumTiposMurosOtros, Et::NumMurosOtros, &C::NumTiposMurosOtros, 2, FormatoValor::General, true,
     kFilasMuroOtros, kItemsMuroOtros},
};

// Floors are written in general format. Ground floors allow three types, the others two.
const GrupoEnvolvente kGruposSuelos[2] = {
    {Et::NumTiposSueloTerreno, Et::NumSueloTerreno, &C::NumTiposSuelosTerreno, 3, FormatoValor::General, true,
     kFilasSueloTerreno, kItemsSueloTerreno},
    {Et::NumTiposSuelosOtros, Et::NumSuelosOtros, &C::NumTiposSuelosOtros, 2, FormatoValor::General, true,
     kFilasSueloOtros, kItemsSueloOtros},
};

// Groups the three envelope families in the order roofs, walls, floors, so that code such as
// CuentaTiposConArea can visit every group with two nested loops.
const std::span<const GrupoEnvolvente> kGruposEnvolvente[3] = {kGruposCubiertas, kGruposMuros, kGruposSuelos};

// ---- Opening groups -------------------------------------------------------------------------
using DH = DatosHuecos;

namespace {
// Builds a Real opening field: only the float pointer is set, the int pointer is null and the
// option list is empty.
constexpr CampoHueco Real(Et et, float DH::*campo) { return {et, ClaseCampoHueco::Real, campo, nullptr, {}}; }
// Builds an Entero opening field: only the int pointer is set, with no option list.
constexpr CampoHueco Entero(Et et, int DH::*campo) {
  return {et, ClaseCampoHueco::Entero, nullptr, campo, {}};
}
// Builds an Opcion opening field: the value is an int member, and `opciones` is the list of texts
// it is written against.
constexpr CampoHueco Opcion(Et et, int DH::*campo, std::span<const OpcionTexto> opciones) {
  return {et, ClaseCampoHueco::Opcion, nullptr, campo, opciones};
}
}  // namespace

// Opening fields in file order: the reals and indices first, then the four option fields, each
// with the list that maps its int to a text.
const CampoHueco kCamposHueco[26] = {
    Real(Et::Ancho, &DH::Ancho),
    Real(Et::Alto, &DH::Alto),
    Real(Et::Retranqueo, &DH::Retranqueo),
    Real(Et::DistanciaAlero, &DH::DistanciaAlero),
    Real(Et::LongitudAlero, &DH::LongitudAlero),
    Entero(Et::IndiceTipoCristal, &DH::IndiceTipoCristal),
    Entero(Et::IndiceCristal, &DH::IndiceCristal),
    Entero(Et::IndiceMarco, &DH::IndiceMarco),
    Entero(Et::IndiceJunta, &DH::IndiceJunta),
    Entero(Et::IndiceSombraFija, &DH::IndiceSombraFija),
    Real(Et::UCristal, &DH::UCristal),
    Real(Et::FSCristal, &DH::FSCristal),
    Real(Et::UMarco, &DH::UMarco),
    Real(Et::FraccionMarco, &DH::FraccionMarco),
    Real(Et::MultFSVerano, &DH::MultFSVerano),
    Real(Et::MultFSInvierno, &DH::MultFSInvierno),
    Real(Et::MultUVerano, &DH::MultUVerano),
    Real(Et::MultUInvierno, &DH::MultUInvierno),
    Real(Et::UCaja, &DH::UCaja),
    Real(Et::AlturaCaja, &DH::AlturaCaja),
    Real(Et::VinfCaja, &DH::VinfCaja),
    Real(Et::Permeabilidad, &DH::Permeabilidad),
    Opcion(Et::ExisteCaja, &DH::CajaPersiana, kOpcionesExisteCaja),
    Opcion(Et::TipoUCaja, &DH::TipoUCaja, kOpcionesTipoUCaja),
    Opcion(Et::TipoVinfCaja, &DH::TipoVinfCaja, kOpcionesTipoVinfCaja),
    Opcion(Et::TipoHueco, &DH::TipoHueco, kOpcionesTipoHueco),
};

namespace {
// Slots: 0 the obstacle in the next orientation (N, O, SO, S, SE, E), 1 the column's own,
// 2 the previous one.
constexpr ObstaculoColumna kObstaculosO[] = {
    {Et::VentanaOAlturaO, 1, true},
    {Et::VentanaODistanciaO, 1, false},
    {Et::VentanaOAlturaSO, 0, true},
    {Et::VentanaODistanciaSO, 0, false},
};
// SO is inside the orientation sequence, so it has all three slots: O as previous (2), itself (1)
// and S as next (0). Each slot gives two labels, one marked true and one marked false.
constexpr ObstaculoColumna kObstaculosSO[] = {
    {Et::VentanaSOAlturaO, 2, true},  {Et::VentanaSODistanciaO, 2, false},
    {Et::VentanaSOAlturaSO, 1, true}, {Et::VentanaSODistanciaSO, 1, false},
    {Et::VentanaSOAlturaS, 0, true},  {Et::VentanaSODistanciaS, 0, false},
};
// S uses SO as previous, itself, and SE as next.
constexpr ObstaculoColumna kObstaculosS[] = {
    {Et::VentanaSAlturaSO, 2, true}, {Et::VentanaSDistanciaSO, 2, false},
    {Et::VentanaSAlturaS, 1, true},  {Et::VentanaSDistanciaS, 1, false},
    {Et::VentanaSAlturaSE, 0, true}, {Et::VentanaSDistanciaSE, 0, false},
};
// SE uses S as previous, itself, and E as next.
constexpr ObstaculoColumna kObstaculosSE[] = {
    {Et::VentanaSEAlturaS, 2, true},  {Et::VentanaSEDistanciaS, 2, false},
    {Et::VentanaSEAlturaSE, 1, true}, {Et::VentanaSEDistanciaSE, 1, false},
    {Et::VentanaSEAlturaE, 0, true},  {Et::VentanaSEDistanciaE, 0, false},
};
// E is last in the sequence, so it has only its previous (SE, slot 2) and its own slot. O, the
// first obstacle column, has only its own and its next (SO).
constexpr ObstaculoColumna kObstaculosE[] = {
    {Et::VentanaEAlturaSE, 2, true},
    {Et::VentanaEDistanciaSE, 2, false},
    {Et::VentanaEAlturaE, 1, true},
    {Et::VentanaEDistanciaE, 1, false},
};
}  // namespace

// The first number of each column runs 0 to 5 and then jumps to 7 for skylights; no column here
// has 6. The N column and the skylight column have no separation label (Et::Ninguna) and no
// obstacles.
const ColumnaFichero kColumnasFichero[7] = {
    {0, Et::NumVentanasN, Et::Ninguna, {}},
    {1, Et::NumVentanasO, Et::SeparacionO, kObstaculosO},
    {2, Et::NumVentanasSO, Et::SeparacionSO, kObstaculosSO},
    {3, Et::NumVentanasS, Et::SeparacionS, kObstaculosS},
    {4, Et::NumVentanasSE, Et::SeparacionSE, kObstaculosSE},
    {5, Et::NumVentanasE, Et::SeparacionE, kObstaculosE},
    {7, Et::NumLucernarios, Et::Ninguna, {}},
};

// ---- Materials ------------------------------------------------------------------------------
const CampoMaterial kCamposMaterial[12] = {
    {Et::MaterialCodigo, &material::Codigo, nullptr},
    {Et::NombreMaterial, &material::Nombre, nullptr},
    {Et::Espesor, nullptr, &material::Espesor},
    {Et::Conductividad, nullptr, &material::Conductividad},
    {Et::Densidad, nullptr, &material::Densidad},
    {Et::CalorEspecifico, nullptr, &material::CalorEspecifico},
    {Et::Iniciales, &material::Iniciales, nullptr},
    {Et::ResistenciaTermica, nullptr, &material::Resistencia},
    {Et::ResistividadRelativa, nullptr, &material::ResistividadVapor},
    {Et::GrupoMaterial, &material::Grupo, nullptr},
    {Et::BaseDatosCTE, &material::BaseDatosCTE, nullptr},
    {Et::AplicacionMaterial, &material::Aplicacion, nullptr},
};

// ---- Equipment records ----------------------------------------------------------------------
using IN = Instalaciones;

// Each equipment label maps to exactly one pointer: a string member or a float member.
// TipoCalderaMixta and TipoCalderaCalefaccion share IN::TipoCaldera, and the two fuel labels share
// IN::CombustibleCaldera. Writing both lines writes the same value twice, and both readings set
// the same member.
const CampoInstalacion kCamposInstalacion[40] = {
    {Et::NombreEquipo, &IN::NombreEquipo, nullptr},
    {Et::PotCalderaACS, nullptr, &IN::PotCalorNACS},
    {Et::RendNominalACS, nullptr, &IN::RendNACS},
    {Et::PotBCACS, nullptr, &IN::CalorACS},
    {Et::PotElectricaBCACS, nullptr, &IN::WeACS},
    {Et::TipoCalderaACS, &IN::TipoACS, nullptr},
    {Et::CombustibleACS, &IN::CombustibleACS, nullptr},
    {Et::ExisteAcumulador, &IN::Acumulador, nullptr},
    {Et::VolumenAcumulador, nullptr, &IN::VolAcumulador},
    {Et::UADeposito, nullptr, &IN::UAAcumulador},
    {Et::TempConsignaBaja, nullptr, &IN::TempConsignaBaja},
    {Et::TempConsignaAlta, nullptr, &IN::TempConsignaAlta},
    {Et::PotCalderaMixta, nullptr, &IN::PotCalorNMixto},
    {Et::RendNominalMixta, nullptr, &IN::RendNMixto},
    {Et::PotBCMixta, nullptr, &IN::CalorMixto},
    {Et::PotElectricaBCMixta, nullptr, &IN::WeMixto},
    {Et::TipoCalderaMixta, &IN::TipoCaldera, nullptr},
    {Et::CombustibleMixta, &IN::CombustibleCaldera, nullptr},
    {Et::TempImpulsionACS, nullptr, &IN::TempImpulsionACS},
    {Et::TempImpulsionCalefaccion, nullptr, &IN::TempImpulsionCalefaccion},
    {Et::PotCalderaCalefaccion, nullptr, &IN::PotCalorNRadiad},
    {Et::RendNominalCalefaccion, nullptr, &IN::RendNRadiad},
    {Et::PotBCCalefaccion, nullptr, &IN::CalorRadiaBC},
    {Et::PotElectricaBCCalefaccion, nullptr, &IN::WeRadiaBC},
    {Et::TipoCalderaCalefaccion, &IN::TipoCaldera, nullptr},
    {Et::CombustibleCalefaccion, &IN::CombustibleCaldera, nullptr},
    {Et::PotRadiadoresJoule, nullptr, &IN::PotCalorJoule},
    {Et::PotConsumidaJoule, nullptr, &IN::WeJoule},
    {Et::RendCalefaccion, nullptr, &IN::RendCalefaccion},
    {Et::CombustibleRendCalefaccion, &IN::CombustibleRendCteCalef, nullptr},
    {Et::PotTotalRefrigeracionSF, nullptr, &IN::PotTotalFrio},
    {Et::PotSensibleRefrigeracionSF, nullptr, &IN::PotSensibleFrio},
    {Et::PotConsumidaRefrigeracionSF, nullptr, &IN::PotConsumidaFrio},
    {Et::RendRefrigeracion, nullptr, &IN::RendRefrigeracion},
    {Et::CombustibleRendRefrigeracion, &IN::CombustibleRendCteRefrig, nullptr},
    {Et::PotTotalRefrigeracionBC, nullptr, &IN::PotTotalFrioBC},
    {Et::PotSensibleRefrigeracionBC, nullptr, &IN::PotSensibleFrioBC},
    {Et::PotConsumidaRefrigeracionBC, nullptr, &IN::PotConsumidaFrioBC},
    {Et::PotTotalCalefaccionBC, nullptr, &IN::PotTotalCalorBC},
    {Et::PotConsumidaCalefaccionBC, nullptr, &IN::PotConsumidaCalorBC},
};

// Linear search over the equipment fields. It returns the first entry with that label, or null
// when the label has no equipment field.
const CampoInstalacion* BuscaCampoInstalacion(Et et) {
  for (const CampoInstalacion& c : kCamposInstalacion)
    if (c.Etiqueta == et) return &c;
  return nullptr;
}

// The values of a new equipment record. Every kind flag starts as "No", so TieneClase matches no
// kind until one is set to "Si". The seasonal efficiencies start at 0.9 for heating and 2.5 for
// cooling.
Instalaciones InstalacionInicial() {
  Instalaciones r;
  r.ACS = "No";
  r.TipoACS = "Convencional";
  r.TempImpulsionACS = 60;
  r.TempImpulsionCalefaccion = 60;
  r.Acumulador = "No";
  r.VolAcumulador = 300;
  r.UAAcumulador = 1;
  r.TempConsignaBaja = 60;
  r.TempConsignaAlta = 70;
  r.Mixto = "No";
  r.TipoCaldera = "Convencional";
  r.Radiadores = "No";
  r.Unizona = "No";
  r.Joule = "No";
  r.SF = "No";
  r.BC = "No";
  r.RendCte = "No";
  r.RendCteCalefaccion = "No";
  r.RendCteRefrigeracion = "No";
  r.RendCalefaccion = 0.9f;
  r.RendRefrigeracion = 2.5f;
  r.CombustibleRendCteCalef = "1";
  r.Conductos = "No";
  r.ExpDirecta = "No";
  return r;
}

// Each kind lists the flags it needs to be "Si" (unused slots null), an optional mode member with
// the value it must have, and an optional mark. Heating kinds have no mode and no mark.
const ClaseEquipo kClasesCalefaccion[3] = {
    {equipos::kRadiadoresAgua, {&IN::Radiadores}, nullptr, nullptr, nullptr},
    {equipos::kRadiadoresElectricos, {&IN::Unizona, &IN::Joule}, nullptr, nullptr, nullptr},
    {equipos::kRendimientoEstacional, {&IN::Unizona, &IN::RendCte}, nullptr, nullptr, nullptr},
};

// The ducted and direct-expansion cooling kinds also require their mode member to equal "0".
const ClaseEquipo kClasesRefrigeracion[4] = {
    {equipos::kRendimientoEstacional, {&IN::Unizona, &IN::RendCte}, nullptr, nullptr, nullptr},
    {equipos::kUnizonaSoloFrio, {&IN::Unizona, &IN::SF}, nullptr, nullptr, nullptr},
    {equipos::kConductosSoloFrio, {&IN::Conductos}, &IN::ConductosTipo, "0", nullptr},
    {equipos::kExpDirectaSoloFrio, {&IN::ExpDirecta}, &IN::ExpDirectaTipo, "0", nullptr},
};

// Order matters: ClaseEquipoCalefRefrig reads indices 0–2 as the two seasonal kinds and their
// combination. The BC and SF kinds carry a mark. A ducted or direct-expansion record is told apart
// by its mode: "1" means BC and "0" means SF.
const ClaseEquipo kClasesCalefRefrig[11] = {
    {equipos::kRendEstCalef,
     {&IN::Unizona, &IN::RendCte, &IN::RendCteCalefaccion},
     nullptr,
     nullptr,
     nullptr},
    {equipos::kRendEstRefrig,
     {&IN::Unizona, &IN::RendCte, &IN::RendCteRefrigeracion},
     nullptr,
     nullptr,
     nullptr},
    {equipos::kRendEstCalefRefrig,
     {&IN::Unizona, &IN::RendCte, &IN::RendCteRefrigeracion, &IN::RendCteCalefaccion},
     nullptr,
     nullptr,
     nullptr},
    {equipos::kUnizonaBC, {&IN::Unizona, &IN::BC}, nullptr, nullptr, "BC"},
    {equipos::kUnizonaSF, {&IN::Unizona, &IN::SF}, nullptr, nullptr, "SF"},
    {equipos::kConductosBC, {&IN::Conductos}, &IN::ConductosTipo, "1", "BC"},
    {equipos::kConductosSF, {&IN::Conductos}, &IN::ConductosTipo, "0", "SF"},
    {equipos::kExpDirectaBC, {&IN::ExpDirecta}, &IN::ExpDirectaTipo, "1", "BC"},
    {equipos::kExpDirectaSF, {&IN::ExpDirecta}, &IN::ExpDirectaTipo, "0", "SF"},
    {equipos::kRadiadoresAguaCalef, {&IN::Radiadores}, nullptr, nullptr, nullptr},
    {equipos::kEfectoJoule, {&IN::Unizona, &IN::Joule}, nullptr, nullptr, nullptr},
};

// A kind matches when every non-null flag it lists equals "Si" exactly. Any other text, such as
// "si" or "", fails. When the kind has a mode, that mode must also match. For example,
// kConductosBC needs Conductos "Si" and ConductosTipo "1".
bool TieneClase(const ClaseEquipo& clase, const Instalaciones& r) {
  for (std::string Instalaciones::*campo : clase.Si)
    if (campo != nullptr && r.*campo != "Si") return false;
  return clase.Tipo == nullptr || r.*clase.Tipo == clase.TipoValor;
}

// Joins the texts of every matching kind with "/", in table order. A heating record with
// Radiadores, Unizona and Joule all "Si" gives kRadiadoresAgua's text, then "/", then
// kRadiadoresElectricos's text. No match gives "".
std::string TextoClases(std::span<const ClaseEquipo> clases, const Instalaciones& r) {
  std::string texto;
  for (const ClaseEquipo& c : clases) {
    if (!TieneClase(c, r)) continue;
    if (!texto.empty()) texto += "/";
    texto += c.Texto;
  }
  return texto;
}

// The mark is taken from each matching kind before the seasonal skip, so the last matching kind
// with a mark decides it. With Unizona, RendCte and both RendCte flags "Si", kinds 0, 1 and 2
// match, and the text is only kind 2's.
ClaseCalefRefrig ClaseEquipoCalefRefrig(const Instalaciones& r) {
  // The combined seasonal kind (the third) says both: its two parts, the first two, are not
  // listed apart.
  const bool ambasEstacionales = TieneClase(kClasesCalefRefrig[2], r);
  ClaseCalefRefrig clase{"", ""};
  for (size_t i = 0; i < std::size(kClasesCalefRefrig); ++i) {
    const ClaseEquipo& c = kClasesCalefRefrig[i];
    if (!TieneClase(c, r)) continue;
    if (c.Marca != nullptr) clase.Marca = c.Marca;
    if (i < 2 && ambasEstacionales) continue;
    if (!clase.Texto.empty()) clase.Texto += "/";
    clase.Texto += c.Texto;
  }
  return clase;
}

// The kind list for a service. A service with no kinds, or any other text, gets an empty span,
// which callers treat as "no kinds".
std::span<const ClaseEquipo> ClasesDeServicio(std::string_view servicio) {
  if (servicio == kServicioCalefaccion) return kClasesCalefaccion;
  if (servicio == kServicioRefrigeracion) return kClasesRefrigeracion;
  if (servicio == kServicioCalefRefrig) return kClasesCalefRefrig;
  return {};
}

// The label whose line names the kinds of that service, or Et::Ninguna when the service has no
// such line.
Et EtiquetaClasesDeServicio(std::string_view servicio) {
  if (servicio == kServicioCalefaccion) return Et::TipoEquiposCalefaccion;
  if (servicio == kServicioRefrigeracion) return Et::TipoEquiposRefrigeracion;
  if (servicio == kServicioCalefRefrig) return Et::TipoEquiposCalefRefrig;
  return Et::Ninguna;
}

// The reverse of EtiquetaClasesDeServicio: from the kind label back to its list, and an empty span
// for any other label.
std::span<const ClaseEquipo> ClasesDeEtiqueta(Et et) {
  if (et == Et::TipoEquiposCalefaccion) return kClasesCalefaccion;
  if (et == Et::TipoEquiposRefrigeracion) return kClasesRefrigeracion;
  if (et == Et::TipoEquiposCalefRefrig) return kClasesCalefRefrig;
  return {};
}

namespace {

// Only the exact text "Si" counts as set.
bool Si(const std::string& bandera) { return bandera == "Si"; }

// The flags that make a record's kinds.
std::string IN::*const kBanderasClase[] = {&IN::Radiadores,
                                           &IN::Unizona,
                                           &IN::Joule,
                                           &IN::SF,
                                           &IN::BC,
                                           &IN::RendCte,
                                           &IN::RendCteCalefaccion,
                                           &IN::RendCteRefrigeracion,
                                           &IN::Conductos,
                                           &IN::ExpDirecta};

// Whether the kind lists that flag among the ones it needs. Null slots never match a real member
// pointer.
bool FijaBandera(const ClaseEquipo& clase, std::string IN::*bandera) {
  return std::ranges::find(clase.Si, bandera) != std::end(clase.Si);
}

// Whether the record holds every flag of the kind (its mode aside).
bool Nombrada(const ClaseEquipo& clase, const Instalaciones& r) {
  // Unlike TieneClase, this ignores the mode member, so a ducted record counts as named by both
  // its BC and SF kinds.
  for (std::string IN::*bandera : clase.Si)
    if (bandera != nullptr && !Si(r.*bandera)) return false;
  return true;
}

// Leaves `r` of the kind `clase` alone (of none when null): every other kind's flag "No" and the
// kind's mode its own. The seasonal kind of a heating (cooling) service keeps its heating (cooling)
// flag, which neither its calculation nor its file line reads. Whether anything changed.
bool DejaClase(std::string_view servicio, const ClaseEquipo* clase, Instalaciones& r) {
  // The seasonal kind's own direction flag is kept. For a heating service with kind
  // kRendimientoEstacional, RendCteCalefaccion stays "Si" while, for example, Radiadores is set to
  // "No". A combined service keeps no such flag.
  std::string IN::*propia = nullptr;
  if (clase != nullptr && FijaBandera(*clase, &IN::RendCte)) {
    if (servicio == kServicioCalefaccion) propia = &IN::RendCteCalefaccion;
    if (servicio == kServicioRefrigeracion) propia = &IN::RendCteRefrigeracion;
  }
  bool cambiada = false;
  for (std::string IN::*bandera : kBanderasClase) {
    // Only flags that are "Si" are touched, so `cambiada` reports real changes. When `clase` is
    // null, every flag that is "Si" becomes "No".
    if (!Si(r.*bandera) || bandera == propia || (clase != nullptr && FijaBandera(*clase, bandera))) continue;
    r.*bandera = "No";
    cambiada = true;
  }
  // The mode is set only when the kind has one. With no kind, the mode members are left as they
  // are.
  if (clase != nullptr && clase->Tipo != nullptr && r.*clase->Tipo != clase->TipoValor) {
    r.*clase->Tipo = clase->TipoValor;
    cambiada = true;
  }
  return cambiada;
}

// The generators the calculation uses for the record in a service of that kind, the water
// radiators' generator taken as a boiler whatever kind the record gives it: of a kind of none of
// the list the calculation still takes the radiators, which then cover nothing.
std::vector<GeneradorEquipo> Generadores(std::string_view servicio, Instalaciones r) {
  // `r` is a copy, so forcing TipoCaldera here never reaches the caller's record. The visitor
  // collects each generator in the order RecorreGeneradores visits them.
  r.TipoCaldera = "Convencional";
  std::vector<GeneradorEquipo> lista;
  RecorreGeneradores(std::string(servicio), r, [&lista](const GeneradorEquipo& g) { lista.push_back(g); });
  return lista;
}

// True when each generator of `unos` is found in `otros`, compared with operator==. Repeats are
// not counted, and an empty `unos` is always contained.
bool Contenidos(const std::vector<GeneradorEquipo>& unos, const std::vector<GeneradorEquipo>& otros) {
  return std::ranges::all_of(
      unos, [&otros](const GeneradorEquipo& g) { return std::ranges::find(otros, g) != otros.end(); });
}

// A service kind as the messages say it.
const char* ServicioEnPalabras(std::string_view servicio) {
  // Any service not named above, including an unknown one, is described as heating and cooling.
  if (servicio == kServicioACS) return "ACS";
  if (servicio == kServicioACSCalefaccion) return "ACS y calefacción";
  if (servicio == kServicioCalefaccion) return "calefacción";
  if (servicio == kServicioRefrigeracion) return "refrigeración";
  return "calefacción y refrigeración";
}

}  // namespace

// Among the kinds the record names, this keeps the one whose record, stripped to that kind alone,
// gives the most generators, provided all of them are among the full record's generators.
const ClaseEquipo* ClaseContada(std::string_view servicio, const Instalaciones& r) {
  const std::vector<GeneradorEquipo> todos = Generadores(servicio, r);
  const ClaseEquipo* contada = nullptr;
  size_t cuantos = 0;
  for (const ClaseEquipo& c : ClasesDeServicio(servicio)) {
    if (!Nombrada(c, r)) continue;
    Instalaciones sola = r;
    DejaClase(servicio, &c, sola);
    const std::vector<GeneradorEquipo> suyos = Generadores(servicio, sola);
    // Because of `<=`, a kind with no generators is never chosen and the first of tied kinds wins.
    // With kinds giving 2 and 2 generators, both contained, the first one stays. The result is
    // null when no kind qualifies.
    if (suyos.size() <= cuantos || !Contenidos(suyos, todos)) continue;
    contada = &c;
    cuantos = suyos.size();
  }
  return contada;
}

ClaseTomada TomaClaseContada(std::string_view servicio, Instalaciones& r) {
  ClaseTomada t;
  // Services with no kind list return `t` untouched, except ACS and ACS with heating. For those,
  // ClaseContada finds no kind, and DejaClase with null sets every kind flag that is "Si" to "No".
  if (ClasesDeServicio(servicio).empty() && servicio != kServicioACS && servicio != kServicioACSCalefaccion)
    return t;
  t.Clase = ClaseContada(servicio, r);
  // DejaClase runs even when no kind was counted, so the record is always left with at most one
  // kind. Cambiada tells the caller whether that altered it.
  t.Cambiada = DejaClase(servicio, t.Clase, r);
  return t;
}

// Builds the Spanish message naming the kind taken and the service, for example "\"<kind text>\",
// el tipo que cuenta el cálculo en un servicio de refrigeración".
std::string TextoClaseTomada(std::string_view servicio, const ClaseEquipo* clase) {
  const std::string en = std::string(" en un servicio de ") + ServicioEnPalabras(servicio);
  if (clase != nullptr) return "\"" + std::string(clase->Texto) + "\", el tipo que cuenta el cálculo" + en;
  // Without a kind, the message says why: either the service has no kinds at all, or the
  // calculation counts none of the kinds the record names.
  if (ClasesDeServicio(servicio).empty())
    return "un equipo sin tipo, porque" + en + " los equipos no lo tienen";
  return "un equipo sin tipo, porque el cálculo no cuenta ninguno de los que dice" + en;
}

// Works on a copy of the construction and stores it back once at the end. The count is only ever
// raised, never lowered.
void CuentaTiposConArea(Edificio& edificio) {
  Construccion c = edificio.GetConstruccion();
  for (std::span<const GrupoEnvolvente> grupos : kGruposEnvolvente) {
    for (const GrupoEnvolvente& g : grupos) {
      // Scans from the last type down to just above the current count, across every zone. Example:
      // MaxTipos 3, count 0, and only type 2 has a nonzero area in one zone: t = 2 matches and the
      // count becomes 2. The `break` stops at the highest such type.
      for (int t = g.MaxTipos - 1; t > c.*g.NumTipos; --t) {
        bool conValor = false;
        for (int z = 0; z < edificio.GetNumRecintos() && !conValor; ++z)
          for (const FilaZona& f : g.Filas)
            if (edificio.GetRecinto(z)->*f.Campo[t] != 0) conValor = true;
        if (conValor) {
          c.*g.NumTipos = t;
          break;
        }
      }
    }
  }
  edificio.SetConstruccion(c);
}
