// The party blocks of section 1 and the thermal-bridge option lines, shared by the certificate and
// the HE1 reports. The texts are typed as they stand, blanks and typos included ("NºColegidado",
// "Movil"): the certifier completes and signs the document.
#include "core/reports/SeccionesComunes.h"

#include <initializer_list>
#include <iterator>

#include "core/platform/text/SysUtils.h"
#include "core/reports/Impresor.h"

namespace {

// Mode line of each thermal-bridge mode, indexed by Construccion::ModoPuentes 0..5. The null at
// index 3 means mode 3 has no mode line of its own, though LineasOpcionesPuentes still gives it a
// pillar line.
const char* const kLineaModo[] = {"    Frente de forjado no aislado",
                                  "    Frente de forjado aislado",
                                  "    Aislamiento contínuo en fachada",
                                  nullptr,
                                  "    Se fijan valores",
                                  "    Valores por defecto LIDER"};

// Any value other than 0, 1 or 2, negative ones included, falls to the no-pillars line, so an
// unset junction still yields a line.
std::string LineaPilar(int encuentro) {
  switch (encuentro) {
    case 0:
      return "    Encuentro con pilar no aislado";
    case 1:
      return "    Encuentro con pilar aislado por el exterior";
    case 2:
      return "    Encuentro con pilar aislado por el interior";
    default:
      return "    Construcción sin pilares";
  }
}

// Only 0 and 1 have their own text; every other value, negative ones included, types the third
// jamb variant.
std::string LineaJambas(int encuentro) {
  switch (encuentro) {
    case 0:
      return "    Puente encuentro con jambas de ventanas. Sin aislamiento en fachada";
    case 1:
      return "    Puente encuentro con jambas de ventanas. Cerramiento constante hasta la línea de jamba";
    default:
      return "    Puente encuentro con jambas de ventanas. Cerramiento que varía al doblar la hoja exterior "
             "conformando la jamba";
  }
}

}  // namespace

using DG = DatosGenerales;

// The table is a function-local static, built on the first call and then shared, so the returned
// reference stays valid for the rest of the run. Condicion lists the fields that trigger a block,
// and it can differ from the fields its lines read. The promoter's street number and postcode
// appear in lines but not in Condicion, so a block holding only those is not typed. The designer's
// and certifier's address lines carry no number or staircase field, so they end after the street.
const std::vector<BloqueParte>& BloquesPartes() {
  static const std::vector<BloqueParte> bloques = {
      {"    Datos del edificio:",
       {&DG::NumExpediente, &DG::EdifTitulo, &DG::EdifDireccion, &DG::EdifN, &DG::EdifEsc, &DG::EdifLocalidad,
        &DG::EdifCP, &DG::EdifProvincia},
       {{LineaParte::Expediente, &DG::NumExpediente},
        {LineaParte::Titulo, &DG::EdifTitulo},
        {LineaParte::Direccion, &DG::EdifDireccion, &DG::EdifN, &DG::EdifEsc},
        {LineaParte::Localidad, &DG::EdifLocalidad, &DG::EdifCP, &DG::EdifProvincia}}},
      {"    Datos del promotor:",
       {&DG::PromotorApellidos, &DG::PromotorNombre, &DG::PromotorDireccion, &DG::PromotorNIF,
        &DG::PromotorLocalidad, &DG::PromotorProvincia, &DG::PromotorTelefono, &DG::PromotorMovil,
        &DG::PromotorFax, &DG::Promotoremail},
       {{LineaParte::Nombre, &DG::PromotorApellidos, &DG::PromotorNombre},
        {LineaParte::Direccion, &DG::PromotorDireccion, &DG::PromotorN},
        {LineaParte::NIF, &DG::PromotorNIF},
        {LineaParte::Localidad, &DG::PromotorLocalidad, &DG::PromotorCP, &DG::PromotorProvincia},
        {LineaParte::Telefono, &DG::PromotorTelefono, &DG::PromotorMovil, &DG::PromotorFax},
        {LineaParte::Email, &DG::Promotoremail}}},
      {"    Datos del propietario:",
       {&DG::PropietarioApellidos, &DG::PropietarioNombre, &DG::PropietarioDireccion, &DG::PropietarioNIF,
        &DG::PropietarioLocalidad, &DG::PropietarioProvincia, &DG::PropietarioTelefono, &DG::PropietarioMovil,
        &DG::PropietarioFax, &DG::Propietarioemail},
       {{LineaParte::Nombre, &DG::PropietarioApellidos, &DG::PropietarioNombre},
        {LineaParte::Direccion, &DG::PropietarioDireccion, &DG::PropietarioN},
        {LineaParte::NIF, &DG::PropietarioNIF},
        {LineaParte::Localidad, &DG::PropietarioLocalidad, &DG::PropietarioCP, &DG::PropietarioProvincia},
        {LineaParte::Telefono, &DG::PropietarioTelefono, &DG::PropietarioMovil, &DG::PropietarioFax},
        {LineaParte::Email, &DG::Propietarioemail}}},
      {"    Datos del representante:",
       {&DG::RepresentanteApellidos, &DG::RepresentanteNombre, &DG::RepresentanteDireccion,
        &DG::RepresentanteNIF, &DG::RepresentanteLocalidad, &DG::RepresentanteProvincia,
        &DG::RepresentanteTelefono},
       {{LineaParte::Nombre, &DG::RepresentanteApellidos, &DG::RepresentanteNombre},
        {LineaParte::Direccion, &DG::RepresentanteDireccion, &DG::RepresentanteN},
        {LineaParte::NIF, &DG::RepresentanteNIF},
        {LineaParte::Localidad, &DG::RepresentanteLocalidad, &DG::RepresentanteCP,
         &DG::RepresentanteProvincia},
        {LineaParte::Telefono, &DG::RepresentanteTelefono}}},
      {"    Datos de la persona de contacto:",
       {&DG::ContactoNombre, &DG::ContactoTelefono, &DG::ContactoMovil},
       {{LineaParte::SoloApellidos, &DG::ContactoNombre},
        {LineaParte::Telefono, &DG::ContactoTelefono, &DG::ContactoMovil}}},
      {"    Datos del proyectista:",
       {&DG::ProyectistaEmpresa, &DG::ProyectistaApellidos, &DG::ProyectistaNombre, &DG::ProyectistaDireccion,
        &DG::ProyectistaNIF, &DG::ProyectistaLocalidad, &DG::ProyectistaProvincia, &DG::ProyectistaTelefono,
        &DG::ProyectistaMovil, &DG::ProyectistaFax, &DG::Proyectistaemail, &DG::ProyectistaColegioProfesional,
        &DG::ProyectistaNColegiado, &DG::ProyectistaProfesion},
       {{LineaParte::Empresa, &DG::ProyectistaEmpresa},
        {LineaParte::Nombre, &DG::ProyectistaApellidos, &DG::ProyectistaNombre},
        {LineaParte::Direccion, &DG::ProyectistaDireccion},
        {LineaParte::NIF, &DG::ProyectistaNIF},
        {LineaParte::Localidad, &DG::ProyectistaLocalidad, &DG::ProyectistaCP, &DG::ProyectistaProvincia},
        {LineaParte::Telefono, &DG::ProyectistaTelefono, &DG::ProyectistaMovil, &DG::ProyectistaFax},
        {LineaParte::Email, &DG::Proyectistaemail},
        {LineaParte::Colegio, &DG::ProyectistaColegioProfesional, &DG::ProyectistaNColegiado},
        {LineaParte::Profesion, &DG::ProyectistaProfesion}}},
      {"    Datos del certificador:",
       {&DG::CertificadorEmpresa, &DG::CertificadorApellidos, &DG::CertificadorNombre,
        &DG::CertificadorDireccion, &DG::CertificadorNIF, &DG::CertificadorLocalidad,
        &DG::CertificadorProvincia, &DG::CertificadorTelefono, &DG::CertificadorMovil, &DG::CertificadorFax,
        &DG::Certificadoremail, &DG::CertificadorColegio, &DG::CertificadorNColegiado,
        &DG::CertificadorTitulacion},
       {{LineaParte::Empresa, &DG::CertificadorEmpresa},
        {LineaParte::Nombre, &DG::CertificadorApellidos, &DG::CertificadorNombre},
        {LineaParte::Direccion, &DG::CertificadorDireccion},
        {LineaParte::NIF, &DG::CertificadorNIF},
        {LineaParte::Localidad, &DG::CertificadorLocalidad, &DG::CertificadorCP, &DG::CertificadorProvincia},
        {LineaParte::Telefono, &DG::CertificadorTelefono, &DG::CertificadorMovil, &DG::CertificadorFax},
        {LineaParte::Email, &DG::Certificadoremail},
        {LineaParte::Colegio, &DG::CertificadorColegio, &DG::CertificadorNColegiado},
        {LineaParte::Profesion, &DG::CertificadorTitulacion}}},
  };
  return bloques;
}

// v reads a field through its member pointer, or gives "" for a null pointer; alguno is true when
// some non-null listed field holds text. Only the fields passed to alguno decide whether the line
// appears, and the others are typed even when empty. A Localidad with A "Lugo", B "" and C ""
// gives "Localidad: Lugo  CP:    Provincia: " after the twelve blanks; one holding only a postcode
// gives "".
std::string TextoLineaParte(const DatosGenerales& g, const LineaBloqueParte& l) {
  auto v = [&g](CampoGenerales c) { return c ? g.*c : std::string(); };
  auto alguno = [&](std::initializer_list<CampoGenerales> campos) {
    for (CampoGenerales c : campos) {
      if (c && !(g.*c).empty()) return true;
    }
    return false;
  };
  const std::string pre = "            ";
  switch (l.Tipo) {
    case LineaParte::Expediente:
      return alguno({l.A}) ? pre + "NºExpediente: " + v(l.A) : "";
    case LineaParte::Titulo:
      return alguno({l.A}) ? pre + "Título: " + v(l.A) : "";
    case LineaParte::Empresa:
      return alguno({l.A}) ? pre + "Empresa: " + v(l.A) : "";
    case LineaParte::Nombre:
      // Both name parts go in with " , " between them, so a line with only A "Ruiz" reads
      // "Apellidos: Ruiz , ".
      return alguno({l.A, l.B}) ? pre + "Apellidos: " + v(l.A) + " , " + v(l.B) : "";
    case LineaParte::SoloApellidos:
      return alguno({l.A}) ? pre + "Apellidos: " + v(l.A) : "";
    case LineaParte::Direccion: {
      if (!alguno({l.A})) return "";
      std::string s = pre + "Dirección: " + v(l.A);
      // The N and Esc. labels are appended whenever their field pointers are set, not when those
      // fields hold text. The building's address therefore keeps "   N: " and "   Esc.:" even when
      // both are empty.
      if (l.B) s += "   N: " + v(l.B);
      if (l.C) s += "   Esc.:" + v(l.C);
      return s;
    }
    case LineaParte::NIF:
      return alguno({l.A}) ? pre + "NIF: " + v(l.A) : "";
    case LineaParte::Localidad:
      return alguno({l.A, l.C}) ? pre + "Localidad: " + v(l.A) + "  CP: " + v(l.B) + "   Provincia: " + v(l.C)
                                : "";
    case LineaParte::Telefono: {
      // A line with any of the three numbers is typed, and a null mobile or fax pointer drops its
      // label. The contact block has no fax field, so its line ends after the mobile number.
      if (!alguno({l.A, l.B, l.C})) return "";
      std::string s = pre + "Teléfono: " + v(l.A);
      if (l.B) s += "   Movil: " + v(l.B);
      if (l.C) s += "   Fax: " + v(l.C);
      return s;
    }
    case LineaParte::Email:
      return alguno({l.A}) ? pre + "e-mail: " + v(l.A) : "";
    case LineaParte::Colegio:
      return alguno({l.A, l.B}) ? pre + "Colegio profesional: " + v(l.A) + "   NºColegidado: " + v(l.B) : "";
    case LineaParte::Profesion:
      return alguno({l.A}) ? pre + "Profesión: " + v(l.A) : "";
  }
  // Reached only by a LineaParte value outside the enumerators, since every case returns.
  return "";
}

void FuenteCuerpo(TImpresor& w) { w.SetFont("TimesRoman", "Normal", 0, 12, "Negro"); }
void FuenteSubtitulo(TImpresor& w) { w.SetFont("TimesRoman", "Italic", 1, 12, "Negro"); }
void FuenteSeccion(TImpresor& w) { w.SetFont("TimesRoman", "Bold", 1, 12, "Negro"); }
void FuentePequena(TImpresor& w) { w.SetFont("TimesRoman", "Normal", 0, 10, "Negro"); }

// Blocks are tested and typed in the order of the table passed in. The test looks at Condicion
// only, so a block whose lines all come out empty still types its heading and the closing " ". The
// block heading's font differs from the section heading only in the third SetFont argument, 0
// instead of 1.
void WriteIdentificacion(TImpresor& w, const DatosGenerales& g, const std::vector<BloqueParte>& bloques) {
  FuenteSeccion(w);
  w.WriteParagraph("1.     Identificación del edificio");
  w.WriteParagraph(" ");
  for (const BloqueParte& b : bloques) {
    bool escrito = false;
    for (CampoGenerales campo : b.Condicion) escrito = escrito || !(g.*campo).empty();
    if (!escrito) continue;
    w.SetFont("TimesRoman", "Bold", 0, 12, "Negro");
    w.WriteParagraph(b.Titulo);
    FuenteCuerpo(w);
    for (const LineaBloqueParte& l : b.Lineas) {
      const std::string texto = TextoLineaParte(g, l);
      if (!texto.empty()) w.WriteParagraph(texto);
    }
    w.WriteParagraph(" ");
  }
  // The closing lines keep the font last set: the section heading's when no block was typed.
  if (!g.NumExpedientePKN.empty()) w.WriteParagraph("NºExpediente PKN: " + g.NumExpedientePKN);
  // The date line is typed even when Fecha is empty, as "Fecha: ", while the PKN, company and
  // author lines need text. The author line types only the designer's surnames field.
  w.WriteParagraph("Fecha: " + g.Fecha);
  w.WriteParagraph("");
  if (!g.ProyectistaEmpresa.empty()) w.WriteParagraph("Empresa: " + g.ProyectistaEmpresa);
  if (!g.ProyectistaApellidos.empty()) w.WriteParagraph("Autor: " + g.ProyectistaApellidos);
  w.WriteParagraph("");
}

std::vector<std::string> LineasLugar(const std::string& provincia, const Localizacion& l) {
  static const char* const kZonasHE4[] = {"I", "II", "III", "IV", "V"};
  // The first five lines are always present, empty texts included. The altitude goes through
  // IntToStr and the latitude through FloatToStrF in general format with precision 5.
  std::vector<std::string> lineas = {"    Provincia: " + provincia, "    Localidad: " + l.Localidad,
                                     "            a.s.n.m. (m): " + IntToStr(l.Altitud),
                                     "            latitud (º): " + FloatToStrF(l.Latitud, ffGeneral, 5, 2),
                                     "    Zona climática HE1: " + l.ZonaClimatica};
  // ZonaRadiacion 0..4 picks the roman numeral, e.g. 2 gives "    Zona climática HE4: III"; any
  // other value leaves the list at five lines.
  if (l.ZonaRadiacion >= 0 && l.ZonaRadiacion <= 4)
    lineas.push_back(std::string("    Zona climática HE4: ") + kZonasHE4[l.ZonaRadiacion]);
  return lineas;
}

const char* LineaTipoEdificio(int tipo) {
  if (tipo == 0) return "    Vivienda unifamiliar";
  if (tipo == 2) return "    Edificio terciario";
  return "    Vivienda en bloque";
}

// Three independent tests build the list, so its length depends only on the mode. Mode 0 or 1
// gives three lines (mode, pillar, jamb); 2 gives mode and jamb; 3 gives only the pillar line; 4
// and 5 give mode and pillar presence; 6 or -1 give an empty list.
std::vector<std::string> LineasOpcionesPuentes(const Construccion& c) {
  std::vector<std::string> l;
  const int modo = c.ModoPuentes;
  // The range check before the lookup keeps an out-of-range mode from indexing past the six-entry
  // table, and the null test skips mode 3.
  if (modo >= 0 && modo < static_cast<int>(std::size(kLineaModo)) && kLineaModo[modo] != nullptr) {
    l.push_back(kLineaModo[modo]);
  }
  if (modo == 0 || modo == 1 || modo == 3) l.push_back(LineaPilar(c.PuentesPilares));
  if (modo == 4 || modo == 5) {
    l.push_back(c.ExistenPilares == 1 ? "    Construcción sin pilares" : "    Construcción con pilares");
  }
  if (modo == 0 || modo == 1 || modo == 2) l.push_back(LineaJambas(c.PuentesVentanas));
  return l;
}
