// The certificate, evaluation and comparison report: its frame and the six sections of the
// certificate. The fixed texts are typed as they stand, blanks, typos and placeholders included:
// the certifier completes and signs the document in the word processor.
#include <iterator>

#include "core/engine/calculo.h"
#include "core/funbas/FunBas.h"
#include "core/model/Edificio.h"
#include "core/model/GestorEdifActivo.h"
#include "core/model/Huecos.h"
#include "core/model/Recinto.h"
#include "core/platform/Dialogs.h"
#include "core/platform/text/SysUtils.h"
#include "core/reports/Impresor.h"
#include "core/reports/TextosInforme.h"

namespace {

using namespace textos_informe;

struct Titulo {
  const char* tipo;
  const char* texto;
};
constexpr Titulo kTitulos[] = {
    {"Nuevo", "CERTIFICADO EFICIENCIA ENERGETICA DE PROYECTO"},
    {"Terminado", "CERTIFICADO EFICIENCIA ENERGETICA EDIFICIO TERMINADO"},
    {"Existente", "INFORME DE EVALUACION ENERGETICA EDIFICIO EXISTENTE"},
    {"Rehabilitado", "INFORME DE EVALUACION ENERGETICA EDIFICIO REHABILITADO"},
    {"Comparacion", "INFORME COMPARATIVA AHORROS EXISTENTE-REHABILITADO"},
    {"Comparacion2", "INFORME COMPARATIVA DE AHORROS EDIFICIO BASE Y EDIFICIO MEJORADO"},
};

const char* const kDocumentoReconocido =
    "TALVO es un Documento Reconocido para la certificación de eficiencia energética, según lo dispuesto "
    "en el artículo 3 del Real Decreto 47/2007, de 19 de enero, por el que se aprueba el Procedimiento "
    "básico para la certificación de eficiencia energética de edificios de nueva construcción";

bool EsCertificado(const std::string& t) {
  return t == "Nuevo" || t == "Terminado" || t == "Existente" || t == "Rehabilitado";
}

std::string G5(float v, int digitos = 2) { return FloatToStrF(v, ffGeneral, 5, digitos); }

// ---- party blocks of section 1

using Campo = std::string DatosGenerales::*;

enum class Linea { Expediente, Titulo, Empresa, Nombre, SoloApellidos, Direccion, NIF, Localidad, Telefono, Email, Colegio, Profesion };

struct LineaBloque {
  Linea tipo;
  Campo a = nullptr, b = nullptr, c = nullptr;
};

struct Bloque {
  const char* titulo;
  std::vector<Campo> condicion;
  std::vector<LineaBloque> lineas;
};

using DG = DatosGenerales;

const std::vector<Bloque>& Bloques() {
  static const std::vector<Bloque> bloques = {
      {"    Datos del edificio:",
       {&DG::NumExpediente, &DG::EdifTitulo, &DG::EdifDireccion, &DG::EdifN, &DG::EdifEsc, &DG::EdifLocalidad,
        &DG::EdifCP, &DG::EdifProvincia},
       {{Linea::Expediente, &DG::NumExpediente},
        {Linea::Titulo, &DG::EdifTitulo},
        {Linea::Direccion, &DG::EdifDireccion, &DG::EdifN, &DG::EdifEsc},
        {Linea::Localidad, &DG::EdifLocalidad, &DG::EdifCP, &DG::EdifProvincia}}},
      {"    Datos del promotor:",
       {&DG::PromotorApellidos, &DG::PromotorNombre, &DG::PromotorDireccion, &DG::PromotorNIF,
        &DG::PromotorLocalidad, &DG::PromotorProvincia, &DG::PromotorTelefono, &DG::PromotorMovil,
        &DG::PromotorFax, &DG::Promotoremail},
       {{Linea::Nombre, &DG::PromotorApellidos, &DG::PromotorNombre},
        {Linea::Direccion, &DG::PromotorDireccion, &DG::PromotorN},
        {Linea::NIF, &DG::PromotorNIF},
        {Linea::Localidad, &DG::PromotorLocalidad, &DG::PromotorCP, &DG::PromotorProvincia},
        {Linea::Telefono, &DG::PromotorTelefono, &DG::PromotorMovil, &DG::PromotorFax},
        {Linea::Email, &DG::Promotoremail}}},
      {"    Datos del propietario:",
       {&DG::PropietarioApellidos, &DG::PropietarioNombre, &DG::PropietarioDireccion, &DG::PropietarioNIF,
        &DG::PropietarioLocalidad, &DG::PropietarioProvincia, &DG::PropietarioTelefono, &DG::PropietarioMovil,
        &DG::PropietarioFax, &DG::Propietarioemail},
       {{Linea::Nombre, &DG::PropietarioApellidos, &DG::PropietarioNombre},
        {Linea::Direccion, &DG::PropietarioDireccion, &DG::PropietarioN},
        {Linea::NIF, &DG::PropietarioNIF},
        {Linea::Localidad, &DG::PropietarioLocalidad, &DG::PropietarioCP, &DG::PropietarioProvincia},
        {Linea::Telefono, &DG::PropietarioTelefono, &DG::PropietarioMovil, &DG::PropietarioFax},
        {Linea::Email, &DG::Propietarioemail}}},
      {"    Datos del representante:",
       {&DG::RepresentanteApellidos, &DG::RepresentanteNombre, &DG::RepresentanteDireccion,
        &DG::RepresentanteNIF, &DG::RepresentanteLocalidad, &DG::RepresentanteProvincia,
        &DG::RepresentanteTelefono},
       {{Linea::Nombre, &DG::RepresentanteApellidos, &DG::RepresentanteNombre},
        {Linea::Direccion, &DG::RepresentanteDireccion, &DG::RepresentanteN},
        {Linea::NIF, &DG::RepresentanteNIF},
        {Linea::Localidad, &DG::RepresentanteLocalidad, &DG::RepresentanteCP, &DG::RepresentanteProvincia},
        {Linea::Telefono, &DG::RepresentanteTelefono}}},
      {"    Datos de la persona de contacto:",
       {&DG::ContactoNombre, &DG::ContactoTelefono, &DG::ContactoMovil},
       {{Linea::SoloApellidos, &DG::ContactoNombre}, {Linea::Telefono, &DG::ContactoTelefono, &DG::ContactoMovil}}},
      {"    Datos del proyectista:",
       {&DG::ProyectistaEmpresa, &DG::ProyectistaApellidos, &DG::ProyectistaNombre, &DG::ProyectistaDireccion,
        &DG::ProyectistaNIF, &DG::ProyectistaLocalidad, &DG::ProyectistaProvincia, &DG::ProyectistaTelefono,
        &DG::ProyectistaMovil, &DG::ProyectistaFax, &DG::Proyectistaemail, &DG::ProyectistaColegioProfesional,
        &DG::ProyectistaNColegiado, &DG::ProyectistaProfesion},
       {{Linea::Empresa, &DG::ProyectistaEmpresa},
        {Linea::Nombre, &DG::ProyectistaApellidos, &DG::ProyectistaNombre},
        {Linea::Direccion, &DG::ProyectistaDireccion},
        {Linea::NIF, &DG::ProyectistaNIF},
        {Linea::Localidad, &DG::ProyectistaLocalidad, &DG::ProyectistaCP, &DG::ProyectistaProvincia},
        {Linea::Telefono, &DG::ProyectistaTelefono, &DG::ProyectistaMovil, &DG::ProyectistaFax},
        {Linea::Email, &DG::Proyectistaemail},
        {Linea::Colegio, &DG::ProyectistaColegioProfesional, &DG::ProyectistaNColegiado},
        {Linea::Profesion, &DG::ProyectistaProfesion}}},
      {"    Datos del certificador:",
       {&DG::CertificadorEmpresa, &DG::CertificadorApellidos, &DG::CertificadorNombre,
        &DG::CertificadorDireccion, &DG::CertificadorNIF, &DG::CertificadorLocalidad,
        &DG::CertificadorProvincia, &DG::CertificadorTelefono, &DG::CertificadorMovil, &DG::CertificadorFax,
        &DG::Certificadoremail, &DG::CertificadorColegio, &DG::CertificadorNColegiado,
        &DG::CertificadorTitulacion},
       {{Linea::Empresa, &DG::CertificadorEmpresa},
        {Linea::Nombre, &DG::CertificadorApellidos, &DG::CertificadorNombre},
        {Linea::Direccion, &DG::CertificadorDireccion},
        {Linea::NIF, &DG::CertificadorNIF},
        {Linea::Localidad, &DG::CertificadorLocalidad, &DG::CertificadorCP, &DG::CertificadorProvincia},
        {Linea::Telefono, &DG::CertificadorTelefono, &DG::CertificadorMovil, &DG::CertificadorFax},
        {Linea::Email, &DG::Certificadoremail},
        {Linea::Colegio, &DG::CertificadorColegio, &DG::CertificadorNColegiado},
        {Linea::Profesion, &DG::CertificadorTitulacion}}},
  };
  return bloques;
}

// The text of a party line, or "" when its condition does not hold.
std::string TextoLinea(const DatosGenerales& g, const LineaBloque& l) {
  auto v = [&g](Campo c) { return c ? g.*c : std::string(); };
  auto alguno = [&](std::initializer_list<Campo> campos) {
    for (Campo c : campos) {
      if (c && !(g.*c).empty()) return true;
    }
    return false;
  };
  const std::string pre = "            ";
  switch (l.tipo) {
    case Linea::Expediente:
      return alguno({l.a}) ? pre + "NºExpediente: " + v(l.a) : "";
    case Linea::Titulo:
      return alguno({l.a}) ? pre + "Título: " + v(l.a) : "";
    case Linea::Empresa:
      return alguno({l.a}) ? pre + "Empresa: " + v(l.a) : "";
    case Linea::Nombre:
      return alguno({l.a, l.b}) ? pre + "Apellidos: " + v(l.a) + " , " + v(l.b) : "";
    case Linea::SoloApellidos:
      return alguno({l.a}) ? pre + "Apellidos: " + v(l.a) : "";
    case Linea::Direccion: {
      if (!alguno({l.a})) return "";
      std::string s = pre + "Dirección: " + v(l.a);
      if (l.b) s += "   N: " + v(l.b);
      if (l.c) s += "   Esc.:" + v(l.c);
      return s;
    }
    case Linea::NIF:
      return alguno({l.a}) ? pre + "NIF: " + v(l.a) : "";
    case Linea::Localidad:
      return alguno({l.a, l.c}) ? pre + "Localidad: " + v(l.a) + "  CP: " + v(l.b) + "   Provincia: " + v(l.c)
                                : "";
    case Linea::Telefono: {
      if (!alguno({l.a, l.b, l.c})) return "";
      std::string s = pre + "Teléfono: " + v(l.a);
      if (l.b) s += "   Movil: " + v(l.b);
      if (l.c) s += "   Fax: " + v(l.c);
      return s;
    }
    case Linea::Email:
      return alguno({l.a}) ? pre + "e-mail: " + v(l.a) : "";
    case Linea::Colegio:
      return alguno({l.a, l.b}) ? pre + "Colegio profesional: " + v(l.a) + "   NºColegidado: " + v(l.b) : "";
    case Linea::Profesion:
      return alguno({l.a}) ? pre + "Profesión: " + v(l.a) : "";
  }
  return "";
}

const char* const kLineaModo[] = {"    Frente de forjado no aislado", "    Frente de forjado aislado",
                                  "    Aislamiento contínuo en fachada", nullptr, "    Se fijan valores",
                                  "    Valores por defecto LIDER"};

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

bool TImpresor::WriteInformeCertificado() {
  Edificio* activo = Activo();
  Copias c;
  c.Generales = activo->GetDatosGenerales();
  c.Ventila = activo->GetVentilacion();
  c.Lugar = activo->GetLocalizacion();
  c.Obra = activo->GetConstruccion();
  if (activo->GetCalculo() != nullptr) c.Base = activo->GetCalculo()->GetBaseCalculo();
  const std::string& t = c.Generales.TipoImpreso;
  const bool comparacion = t == "Comparacion" || t == "Comparacion2";
  if (comparacion) {
    GestorEdifActivo* gestor = Contexto.GestorEdif;
    const std::string motivo = MotivoSinComparacion(gestor->m_nuevo != nullptr && gestor->m_viejo != nullptr,
                                                    Graficos.size() >= 6);
    if (!motivo.empty()) {
      ::MessageBox(motivo, "Comparativa", MB_OK | MB_ICONWARNING);
      return false;
    }
  }
  return EscribeInforme([&] {
    SetFont("TimesRoman", "Bold", 1, 13, "Negro");
    for (const Titulo& titulo : kTitulos) {
      if (t == titulo.tipo) WriteParagraph(titulo.texto);
    }
    WriteParagraph(" ");
    WriteParagraph(" ");
    if (comparacion) {
      WriteComparacion(c);
      return;
    }
    WriteSeccion1(c);
    WriteSecciones2y3(c);
    WriteSeccion4();
    WriteSeccion5(c);
    WriteSeccion6(c);
  });
}

void TImpresor::WriteSeccion1(const Copias& c) {
  const DatosGenerales& g = c.Generales;
  Edificio* activo = Activo();
  Fuente("Bold", 1);
  WriteParagraph("1.     Identificación del edificio");
  WriteParagraph(" ");
  for (const Bloque& b : Bloques()) {
    bool escrito = false;
    for (Campo campo : b.condicion) escrito = escrito || !(g.*campo).empty();
    if (!escrito) continue;
    Fuente("Bold", 0);
    WriteParagraph(b.titulo);
    Fuente("Normal", 0);
    for (const LineaBloque& l : b.lineas) {
      const std::string texto = TextoLinea(g, l);
      if (!texto.empty()) WriteParagraph(texto);
    }
    WriteParagraph(" ");
  }
  if (!g.NumExpedientePKN.empty()) WriteParagraph("NºExpediente PKN: " + g.NumExpedientePKN);
  WriteParagraph("Fecha: " + g.Fecha);
  WriteParagraph("");
  if (!g.ProyectistaEmpresa.empty()) WriteParagraph("Empresa: " + g.ProyectistaEmpresa);
  if (!g.ProyectistaApellidos.empty()) WriteParagraph("Autor: " + g.ProyectistaApellidos);
  WriteParagraph("");

  // Climate data.
  Fuente("Normal", 0);
  Fuente("Italic", 1);
  WriteParagraph("Datos climáticos");
  Fuente("Normal", 0);
  WriteParagraph("");
  WriteParagraph("    Provincia: " + TFunBas::GetNombreProvincia(activo));
  WriteParagraph("    Localidad: " + c.Lugar.Localidad);
  WriteParagraph("            a.s.n.m. (m): " + IntToStr(c.Lugar.Altitud));
  WriteParagraph("            latitud (º): " + G5(c.Lugar.Latitud));
  WriteParagraph("    Zona climática HE1: " + c.Lugar.ZonaClimatica);
  static const char* const kZonasHE4[] = {"I", "II", "III", "IV", "V"};
  if (c.Lugar.ZonaRadiacion >= 0 && c.Lugar.ZonaRadiacion <= 4) {
    WriteParagraph(std::string("    Zona climática HE4: ") + kZonasHE4[c.Lugar.ZonaRadiacion]);
  }

  // Surroundings.
  Fuente("Italic", 1);
  WriteParagraph("");
  WriteParagraph("    Datos del entorno: ");
  WriteParagraph("");
  Fuente("Normal", 0);
  WriteParagraph("    Distancias a nuestro edificio y alturas de obstáculos según orientaciones (m): ");
  MoveBelowTable(WriteTablaObstaculos());

  // Global data of the first zone.
  Fuente("Normal", 0);
  Fuente("Italic", 1);
  WriteParagraph("");
  WriteParagraph("Datos globales edificio");
  Fuente("Normal", 0);
  WriteParagraph("");
  int tipo = 0;
  WriteParagraph(TryStrToInt(g.Tipologia, tipo) && tipo == 0 ? "    Vivienda unifamiliar"
                                                              : "    Vivienda en bloque");
  const Recinto* zona = activo->GetRecinto(0);
  WriteParagraph("    Superficie acondicionada (m2): " + G5(zona->Superficie, 1));
  WriteParagraph("    Volumen acondicionado (m3): " + G5(zona->Volumen, 1));

  // Ventilation.
  const Ventilacion& v = c.Ventila;
  if (v.CalcularRenovHS3 == "Si") {
    if (g.Tipologia == "0") {
      const TipologiaVivienda& a = v.Tipologia1;
      WriteParagraph("    Datos de la vivienda. Cálculo renovaciones según CTE-HS3");
      WriteParagraph("    Nº de dormitorios dobles: " + IntToStr(a.NumDormitoriosDobles));
      WriteParagraph("    Nº de dormitorios sencillos: " + IntToStr(a.NumDormitoriosSimples));
      WriteParagraph("    Nº de estar-comedor: " + IntToStr(a.NumSalasEstar));
      WriteParagraph("    Nº de cuartos de baño: " + IntToStr(a.NumBanos));
      WriteParagraph("    Superficie cocina (m2): " + FloatToStrF(a.SuperficieCocinas, ffFixed, 5, 1));
    } else if (g.Tipologia == "1") {
      WriteParagraph("    Datos de tipologías existentes. Cálculo renovaciones según CTE-HS3");
      Fuente("Normal", 0);
      MoveBelowTable(WriteTablaTipologias());
      Fuente("Normal", 0);
    }
  }
  WriteParagraph("    nº renovaciones/hora: " + G5(v.RenovacionesHora));
  WriteParagraph(" ");

  // Thermal bridges.
  const Construccion& o = c.Obra;
  Fuente("Normal", 0);
  WriteParagraph("Caracteríscas constructivas puentes térmicos ");
  WriteParagraph("            Espesor forjado (m)     :  " + G5(o.EspesorForjado));
  WriteParagraph("            Anchura pilar (m)       :  " + G5(o.AnchuraPilar));
  const int modo = o.ModoPuentes;
  if (modo >= 0 && modo < static_cast<int>(std::size(kLineaModo)) && kLineaModo[modo] != nullptr) {
    WriteParagraph(kLineaModo[modo]);
  }
  if (modo == 0 || modo == 1 || modo == 3) WriteParagraph(LineaPilar(o.PuentesPilares));
  if (modo == 4 || modo == 5) {
    WriteParagraph(o.ExistenPilares == 1 ? "    Construcción sin pilares" : "    Construcción con pilares");
  }
  if (modo == 0 || modo == 1 || modo == 2) WriteParagraph(LineaJambas(o.PuentesVentanas));
  WriteParagraph("            Puente térmico de la ventana (W/mK) :  " + G5(o.ULVentanas));
  WriteParagraph("            Puente térmico forjado/muro (W/mK) :  " + G5(o.ULForjados));
  WriteParagraph("            Puente térmico cubierta (W/mK) :  " + G5(o.ULCubiertas));
  WriteParagraph("            Puente térmico suelo/exterior (W/mK) :  " + G5(o.ULSueloExterior));
  WriteParagraph("            Puente térmico esquina saliente (W/mK) :  " + G5(o.ULEsquinaSaliente));
  WriteParagraph("            Puente térmico pilar (W/mK) :  " + G5(o.ULPilares));
  WriteParagraph("            Puente térmico terreno (W/mK) :  " + G5(o.ULSueloTerreno));
  WriteParagraph("");
}

void TImpresor::WriteSecciones2y3(const Copias& c) {
  const std::string& t = c.Generales.TipoImpreso;
  Fuente("Bold", 1);
  WriteParagraph("2.     Normativa energética de aplicación");
  WriteParagraph(" ");
  Fuente("Normal", 0);
  if (t == "Nuevo") {
    for (const char* p : {"Al presente proyecto le es de aplicación la siguiente normativa energética:",
                          "    - Real Decreto 314/2006 por el que se aprueba el Código Técnico de la",
                          "      Edificación. Texto refundido con modificaciones del RD 1371/2007, de",
                          "      19 de octrube, y corrección de errores del BOE de 25 de energo de 2008",
                          "      en su Documento Básico de Ahorro de Energía.",
                          "    - Real Decreto 47/2007, de 19 enero, por el que se aprueba el",
                          "      Procedimiento básico para la certificación de eficiencia energética de",
                          "      edificios de nueva construcción",
                          "    - REAL DECRETO 1027/2007, de 20 de julio, por el que se aprueba el",
                          "      Reglamento de Instalaciones Térmicas en los Edificios."}) {
      WriteParagraph(p);
    }
    WriteParagraph("");
  }
  if (t == "Existente" || t == "Rehabilitado") {
    for (const char* p : {"Al presente edificio le es de aplicación la siguiente normativa energética:",
                          "    - Real Decreto XX/2007, de XX enero, por el que se aprueba el",
                          "      Procedimiento básico para la certificación de eficiencia energética de",
                          "      edificios de existentes"}) {
      WriteParagraph(p);
    }
    if (t == "Rehabilitado") WriteParagraph("   XX ¿Que mas?");
    WriteParagraph("");
  }

  Fuente("Bold", 1);
  WriteParagraph("3.     Procedimiento");
  WriteParagraph(" ");
  Fuente("Normal", 0);
  WriteParagraph(std::string(kProcedimiento) + ", con nº de inscripción " + Contexto.CodigoInscripcion);
  if (t == "Nuevo") WriteParagraph(std::string(kDocumentoReconocido) + ".");
  if (t == "Existente" || t == "Rehabilitado") WriteParagraph("");
  WriteParagraph(kVersion);
  WriteParagraph(" ");
  if (t == "Rehabilitado" || t == "Existente") {
    Fuente("Normal", 1);
    WriteParagraph(kNotaExistentes1);
    WriteParagraph(kNotaExistentes2);
    WriteParagraph(" ");
    Fuente("Normal", 0);
  }
  Fuente("Italic", 0);
  WriteParagraph(kDescargo);
  WriteParagraph("");
  Fuente("Normal", 0);
  Fuente("Bold", 1);
}

void TImpresor::WriteSeccion4() {
  Edificio* activo = Activo();
  Fuente("Bold", 1);
  WriteParagraph("4.     Descripción de las características energéticas del edificio");
  WriteParagraph(" ");
  WriteParagraph("ENVOLVENTE");
  WriteParagraph(" ");
  struct Parte {
    const char* titulo;
    void (TImpresor::*detalle)();
    int (TImpresor::*tabla)();
    int paso;
  };
  const Parte partes[] = {
      {"Datos de cubiertas", &TImpresor::WriteDetalleCubiertas, &TImpresor::WriteTablaCubiertas, 200},
      {"Datos de muros", &TImpresor::WriteDetalleMuros, &TImpresor::WriteTablaMuros, 300},
      {"Datos de suelos", &TImpresor::WriteDetalleSuelos, &TImpresor::WriteTablaSuelos, 400},
  };
  for (const Parte& p : partes) {
    Fuente("Normal", 0);
    Fuente("Italic", 1);
    WriteParagraph(p.titulo);
    Fuente("Normal", 0);
    WriteParagraph("");
    (this->*p.detalle)();
    WriteParagraph("");
    MoveBelowTable((this->*p.tabla)());
    SetGauge(p.paso);
    WriteParagraph("");
  }
  const int n = activo->GetNumHuecos();
  Fuente("Normal", 0);
  Fuente("Italic", 1);
  WriteParagraph("Nº de grupos de huecos: " + IntToStr(n));
  for (int k = 1; k <= n; ++k) {
    WriteParagraph("");
    Fuente("Normal", 0);
    Fuente("Italic", 1);
    WriteParagraph("Datos de huecos grupo: " + IntToStr(k) +
                   (activo->GetHuecos(k - 1)->TipoHueco == 2 ? "  Lucernario" : ""));
    Fuente("Normal", 0);
    WriteParagraph("");
    MoveBelowTable(WriteGrupoHuecos(k));
    SetGauge((k + 4) * 100);
  }
  WriteParagraph("");
  Fuente("Normal", 0);
  Fuente("Bold", 1);
  WriteParagraph(" ");
  WriteParagraph("INSTALACIONES");
  WriteParagraph(" ");
  Fuente("Normal", 0);
  Fuente("Italic", 1);
  WriteParagraph("Datos de instalaciones ");
  Fuente("Normal", 0);
  WriteParagraph("");
  WriteInstalaciones();
  WriteParagraph("");
  SetGauge(1500);
  InsertBreak();
}

void TImpresor::WriteSeccion5(const Copias& c) {
  const std::string& t = c.Generales.TipoImpreso;
  const bool certificado = EsCertificado(t);
  const bool existente = t == "Rehabilitado" || t == "Existente";
  Fuente("Normal", 0);
  Fuente("Bold", 1);
  WriteParagraph("5.     Calificación de eficiencia energética del edificio");
  WriteParagraph(" ");
  Fuente("Bold", 0);
  WriteParagraph(
      "La calificación de eficiencia energética obtenida para el presente proyecto de edificio es CLASE DE "
      "EFICIENCIA ENERGETICA " +
      c.Base.LetraEmisionesTotales + "  " + FormatoF(c.Base.EmisionesTotales) +
      ", expresada mediante la etiqueta que figura a continuación:");
  WriteParagraph(" ");
  if (certificado) {
    const DatosEtiqueta datos =
        DatosDeEtiqueta(c.Generales, c.Lugar, c.Base, Activo()->GetRecinto(0)->Superficie);
    PegaEtiqueta("\\bmp\\Etiqueta.bmp", PlanEtiquetaCertificado(datos));
  }
  if (existente) {
    Fuente("Normal", 1);
    WriteParagraph(kNotaExistentes1);
    WriteParagraph(kNotaExistentes2);
    WriteParagraph(" ");
    Fuente("Normal", 0);
  }
  InsertBreak();
  Fuente("Normal", 0);
  Fuente("Italic", 1);
  WriteParagraph("Análisis detallado de Resultados ");
  Fuente("Normal", 0);
  WriteParagraph("");
  if (certificado) MoveBelowTable(WriteTablaCalificacion());
  WriteParagraph("");
  SetGauge(1600);
  OcultaGauge();
  if (certificado) MoveBelowTable(WriteTablaCalificacionTotal());
  WriteParagraph("");
  Fuente("Italic", 1);
  WriteParagraph("");
  WriteParagraph("");
  Fuente("Normal", 0);
  if (t == "Nuevo" || t == "Terminado") WriteParagraph(kDocumentoReconocido);
  WriteParagraph("");
  if (t == "Nuevo" || t == "Terminado") {
    WriteParagraph(
        "Observaciones: la fecha de validez de la etiqueta se mantendrá siempre y cuando no haya variaciones "
        "en aspectos del PROYECTO que puedan modificar el certificado de eficiencia energética.");
  }
}

void TImpresor::PegaEtiqueta(const std::string& picture, const PlanoEtiqueta& plano) {
  PastePicture(DibujaEtiqueta(Contexto.CarpetaPrograma + picture, plano));
  WriteParagraph("");
}

void TImpresor::WriteSeccion6(const Copias& c) {
  const std::string& t = c.Generales.TipoImpreso;
  if (t != "Terminado" && t != "Rehabilitado") return;
  const bool terminado = t == "Terminado";
  const std::string identificacion =
      "Sr.D................................, de profesión...........................,con el nº de "
      "colegiado...........";
  WriteParagraph("");
  WriteParagraph("");
  InsertBreak();
  Fuente("Normal", 0);
  Fuente("Bold", 1);
  WriteParagraph(terminado ? "6.     Descripción de pruebas, comprobaciones e inspecciones llevadas a cabo "
                             "durante la ejecución del edificio"
                           : "6.     Descripción de pruebas, comprobaciones e inspecciones llevadas a cabo "
                             "durante la ejecución de la rehabilitación");
  WriteParagraph(" ");
  Fuente("Normal", 0);
  WriteParagraph(std::string("Durante la fase de ") + (terminado ? "ejecución" : "rehabilitación") +
                 " del edificio se han realizado las pruebas, comprobaciones e inspecciones necesarias a "
                 "criterio de la dirección facultativa.");
  for (const char* director : {"Director de la obra:", "Director de ejecución de la obra:"}) {
    for (int i = 0; i < 4; ++i) WriteParagraph("");
    WriteParagraph(director);
    WriteParagraph(identificacion);
    WriteParagraph("Fdo.");
  }
  for (int i = 0; i < 4; ++i) WriteParagraph("");
  WriteParagraph(std::string("CERTIFICAN que el edificio ha sido ") + (terminado ? "ejecutado" : "rehabilitado") +
                 " bajo su dirección, como miembros de la dirección facultativa de la obra, y que la "
                 "calificación obtenida está de acuerdo con lo realmente ejecutado y expresado en el proyecto "
                 "final de obra.");
  WriteParagraph("");
  WriteParagraph("");
  WriteParagraph("Fecha");
  WriteParagraph("");
  WriteParagraph("");
  const std::string firma = std::string(85, ' ') + "." + std::string(73, ' ') + ".";
  AddTable(1, 2);
  WriteHeaderCell("Director de la obra:" + std::string(30, ' ') + "Fdo." + firma, "Izquierda", 1, 1, 1, 200);
  WriteHeaderCell("Director de ejecución de la obra:" + std::string(17, ' ') + "Fdo." + firma, "Izquierda", 1, 1,
                  2, 200);
  MoveBelowTable(1);
  WriteParagraph("");
  WriteParagraph("");
  WriteParagraph(std::string("Observaciones: La fecha de validez de la etiqueta se mantendrá siempre y cuando "
                             "no haya variaciones en aspectos del ") +
                 (terminado ? "EDIFICIO" : "PROYECTO DE REHABILITACION DEL EDIFICIO") +
                 " que puedan modificar el certificado de eficiencia energética");
}
