// The certificate, evaluation and comparison report: its frame and the six sections of the
// certificate. The fixed texts are typed as they stand, blanks, typos and placeholders included:
// the certifier completes and signs the document in the word processor.
#include <iterator>

#include "core/engine/Calificable.h"
#include "core/engine/EscalaClases.h"
#include "core/engine/calculo.h"
#include "core/funbas/FunBas.h"
#include "core/model/Edificio.h"
#include "core/model/GestorEdifActivo.h"
#include "core/model/Huecos.h"
#include "core/model/Recinto.h"
#include "core/platform/Dialogs.h"
#include "core/platform/text/SysUtils.h"
#include "core/reports/AreasZona.h"
#include "core/reports/Impresor.h"
#include "core/reports/SeccionesComunes.h"
#include "core/reports/TextosInforme.h"
#include "core/results/Ahorros.h"

namespace {

using namespace textos_informe;

// Pairs a TipoImpreso word with the heading printed at the top of the report.
struct Titulo {
  const char* tipo;
  const char* texto;
};
// Matching is exact, so a TipoImpreso that is not listed prints no heading. Because the words are
// distinct, at most one heading is printed.
constexpr Titulo kTitulos[] = {
    {"Nuevo", "CERTIFICADO EFICIENCIA ENERGETICA DE PROYECTO"},
    {"Terminado", "CERTIFICADO EFICIENCIA ENERGETICA EDIFICIO TERMINADO"},
    {"Existente", "INFORME DE EVALUACION ENERGETICA EDIFICIO EXISTENTE"},
    {"Rehabilitado", "INFORME DE EVALUACION ENERGETICA EDIFICIO REHABILITADO"},
    {"Comparacion", "INFORME COMPARATIVA AHORROS EXISTENTE-REHABILITADO"},
    {"Comparacion2", "INFORME COMPARATIVA DE AHORROS EDIFICIO BASE Y EDIFICIO MEJORADO"},
};

// Printed in section 3 for "Nuevo", with a final period added, and in section 5 for "Nuevo" and
// "Terminado", without one.
const char* const kDocumentoReconocido =
    "TALVO es un Documento Reconocido para la certificación de eficiencia energética, según lo dispuesto "
    "en el artículo 3 del Real Decreto 47/2007, de 19 de enero, por el que se aprueba el Procedimiento "
    "básico para la certificación de eficiencia energética de edificios de nueva construcción";

// These four types get the label and the two rating tables in section 5. The comparison types and
// any other word do not.
bool EsCertificado(const std::string& t) {
  return t == "Nuevo" || t == "Terminado" || t == "Existente" || t == "Rehabilitado";
}

// Uses the general format with 5 significant digits and passes digitos, which defaults to 2, as
// the digits argument.
std::string G5(float v, int digitos = 2) { return FloatToStrF(v, ffGeneral, 5, digitos); }

// The summary of the building's last run; an empty one when it has no calculation object.
BaseCalculo UltimaCorrida(const Edificio& e) {
  return e.GetCalculo() != nullptr ? e.GetCalculo()->GetBaseCalculo() : BaseCalculo{};
}

}  // namespace

// Copies the building's data into Copias and checks that the report can be made before any
// document is opened. A failed check shows its reason and returns false without opening a
// document. Otherwise the report is written through EscribeInforme.
bool TImpresor::WriteInformeCertificado() {
  Edificio* activo = Activo();
  Copias c;
  c.Generales = activo->GetDatosGenerales();
  c.Ventila = activo->GetVentilacion();
  c.Lugar = activo->GetLocalizacion();
  c.Obra = activo->GetConstruccion();
  // Without a calculation object, c.Base keeps its default value.
  if (activo->GetCalculo() != nullptr) c.Base = activo->GetCalculo()->GetBaseCalculo();
  const std::string& t = c.Generales.TipoImpreso;
  const bool comparacion = t == "Comparacion" || t == "Comparacion2";
  if (!comparacion) {
    // A certificate prints a class and a label: none for a building that cannot be rated.
    const std::string motivo = MotivoSinCalificacion(*activo, c.Base);
    if (!motivo.empty()) {
      ::MessageBox(motivo, "Impresor", MB_OK | MB_ICONWARNING);
      return false;
    }
  }
  if (comparacion) {
    GestorEdifActivo* gestor = Contexto.GestorEdif;
    // The savings check needs both buildings. When either one is missing, MotivoSinComparacion
    // reports the missing improved building instead.
    const bool dos = gestor->m_nuevo != nullptr && gestor->m_viejo != nullptr;
    // A building whose last run cannot be rated has no savings page to take the charts from: the
    // reason, not a request to open that page.
    std::string motivo = dos ? resultados::MotivoSinAhorros(*gestor->m_viejo, UltimaCorrida(*gestor->m_viejo),
                                                            *gestor->m_nuevo, UltimaCorrida(*gestor->m_nuevo))
                             : std::string();
    // WriteComparacion pastes at most the first six charts, so fewer than six stops the report
    // here.
    if (motivo.empty()) motivo = MotivoSinComparacion(dos, Graficos.size() >= 6);
    if (!motivo.empty()) {
      ::MessageBox(motivo, "Comparativa", MB_OK | MB_ICONWARNING);
      return false;
    }
  }
  return EscribeInforme([&] {
    // The heading is bold, underlined and 13 points. A comparison then goes to WriteComparacion
    // and returns before the six certificate sections.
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

// Writes section 1: identification, climate, surroundings, global data, ventilation and thermal
// bridges. It reads the copies in c, and the active building only for the province and the zone.
void TImpresor::WriteSeccion1(const Copias& c) {
  const DatosGenerales& g = c.Generales;
  Edificio* activo = Activo();
  WriteIdentificacion(*this, g);

  // Climate data.
  Fuente("Normal", 0);
  // The "Normal" just before this clears the bold left by the heading, because SetFont only ever
  // sets style flags.
  Fuente("Italic", 1);
  WriteParagraph("Datos climáticos");
  Fuente("Normal", 0);
  WriteParagraph("");
  for (const std::string& l : LineasLugar(TFunBas::GetNombreProvincia(activo), c.Lugar)) WriteParagraph(l);

  // Surroundings.
  Fuente("Italic", 1);
  WriteParagraph("");
  WriteParagraph("    Datos del entorno: ");
  WriteParagraph("");
  Fuente("Normal", 0);
  WriteParagraph("    Distancias a nuestro edificio y alturas de obstáculos según orientaciones (m): ");
  // The obstacle table's returned count is passed on and ignored, and a page break follows the
  // table.
  MoveBelowTable(WriteTablaObstaculos());

  // Global data of the building: the floor and volume of its zones.
  Fuente("Normal", 0);
  Fuente("Italic", 1);
  WriteParagraph("");
  WriteParagraph("Datos globales edificio");
  Fuente("Normal", 0);
  WriteParagraph("");
  int tipo = 0;
  // A Tipologia that is not a number falls back to 1; "0" gives 0.
  WriteParagraph(LineaTipoEdificio(TryStrToInt(g.Tipologia, tipo) ? tipo : 1));
  const std::unique_ptr<DatosRecinto> zona = ZonaDelEdificio(*activo);
  // Floor area and volume come from the zone that ZonaDelEdificio builds for the active building,
  // printed with one digit.
  WriteParagraph("    Superficie acondicionada (m2): " + G5(zona->Superficie, 1));
  WriteParagraph("    Volumen acondicionado (m3): " + G5(zona->Volumen, 1));

  // Ventilation.
  const Ventilacion& v = c.Ventila;
  // The HS3 details print only when CalcularRenovHS3 is "Si". Tipologia "0" prints the dwelling
  // counts, "1" prints the table of typologies, and any other value prints nothing. The renewal
  // rate below is printed in every case.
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
  // LineasOpcionesPuentes adds its lines between the slab and pillar sizes and the bridge
  // transmittances.
  for (const std::string& linea : LineasOpcionesPuentes(o)) WriteParagraph(linea);
  WriteParagraph("            Puente térmico de la ventana (W/mK) :  " + G5(o.ULVentanas));
  WriteParagraph("            Puente térmico forjado/muro (W/mK) :  " + G5(o.ULForjados));
  WriteParagraph("            Puente térmico cubierta (W/mK) :  " + G5(o.ULCubiertas));
  WriteParagraph("            Puente térmico suelo/exterior (W/mK) :  " + G5(o.ULSueloExterior));
  WriteParagraph("            Puente térmico esquina saliente (W/mK) :  " + G5(o.ULEsquinaSaliente));
  WriteParagraph("            Puente térmico pilar (W/mK) :  " + G5(o.ULPilares));
  WriteParagraph("            Puente térmico terreno (W/mK) :  " + G5(o.ULSueloTerreno));
  WriteParagraph("");
}

// Section 2 lists regulations only for "Nuevo", "Existente" and "Rehabilitado", so "Terminado"
// gets the heading alone. Section 3 states the procedure with the registration code from Contexto,
// adds the recognised-document text for "Nuevo" only, and gives the notes for existing buildings
// underlined.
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
  // The registration code is appended exactly as it stands in Contexto.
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
  // Leaves the font bold and underlined for whatever follows.
  Fuente("Bold", 1);
}

// Writes the envelope in this order: roofs, walls, floors, then each window group, then the
// installations, and ends with a page break. Gauge steps: roofs 200 shows 12, walls 18, floors 25,
// and group k shows (k + 4) × 100 / 16, so group 1 shows 31. Installations at 1500 show 93. From
// the eleventh group on, the gauge reaches 93 or more before the installations, and the clamp
// stops it at 100.
void TImpresor::WriteSeccion4() {
  Edificio* activo = Activo();
  Fuente("Bold", 1);
  WriteParagraph("4.     Descripción de las características energéticas del edificio");
  WriteParagraph(" ");
  WriteParagraph("ENVOLVENTE");
  WriteParagraph(" ");
  // Holds a pointer to the member that writes the detail, one to the member that writes the table
  // and returns its count, and the gauge step to show afterwards.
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
  // Groups are numbered from 1 in the text, while GetHuecos takes the index from 0, hence k - 1.
  // TipoHueco 2 adds "Lucernario" to the group heading.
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

// Prints the rating sentence for every type. Only the four certificate types get the label and the
// two rating tables, and only existing or rehabilitated buildings get the notes.
void TImpresor::WriteSeccion5(const Copias& c) {
  const std::string& t = c.Generales.TipoImpreso;
  const bool certificado = EsCertificado(t);
  const bool existente = t == "Rehabilitado" || t == "Existente";
  Fuente("Normal", 0);
  Fuente("Bold", 1);
  WriteParagraph("5.     Calificación de eficiencia energética del edificio");
  WriteParagraph(" ");
  Fuente("Bold", 0);
  // The letter and the emissions come from c.Base, the copy taken before the document was opened.
  WriteParagraph(
      "La calificación de eficiencia energética obtenida para el presente proyecto de edificio es CLASE DE "
      "EFICIENCIA ENERGETICA " +
      c.Base.LetraEmisionesTotales + "  " + FormatoF(c.Base.EmisionesTotales) +
      ", expresada mediante la etiqueta que figura a continuación:");
  WriteParagraph(" ");
  if (certificado) {
    const Edificio& activo = *Activo();
    // The label combines the general and location copies, the run summary, and the floor area and
    // seven-class scale of the active building.
    const DatosEtiqueta datos =
        DatosDeEtiqueta(c.Generales, c.Lugar, c.Base, SuperficieEdificio(activo), EscalaSieteClases(activo));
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
  // The gauge shows 100 and is then hidden before the total rating table is written.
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

// The image path is the program folder followed by picture. With the default DibujaEtiqueta hook,
// the pasted image is blank and sized to plano.
void TImpresor::PegaEtiqueta(const std::string& picture, const PlanoEtiqueta& plano) {
  PastePicture(DibujaEtiqueta(Contexto.CarpetaPrograma + picture, plano));
  WriteParagraph("");
}

// Only "Terminado" and "Rehabilitado" have this section; every other type returns before anything
// is written.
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
  // Two signature blocks, each preceded by four empty paragraphs, and then the shared
  // certification.
  for (const char* director : {"Director de la obra:", "Director de ejecución de la obra:"}) {
    for (int i = 0; i < 4; ++i) WriteParagraph("");
    WriteParagraph(director);
    WriteParagraph(identificacion);
    WriteParagraph("Fdo.");
  }
  for (int i = 0; i < 4; ++i) WriteParagraph("");
  WriteParagraph(
      std::string("CERTIFICAN que el edificio ha sido ") + (terminado ? "ejecutado" : "rehabilitado") +
      " bajo su dirección, como miembros de la dirección facultativa de la obra, y que la "
      "calificación obtenida está de acuerdo con lo realmente ejecutado y expresado en el proyecto "
      "final de obra.");
  WriteParagraph("");
  WriteParagraph("");
  WriteParagraph("Fecha");
  WriteParagraph("");
  WriteParagraph("");
  // 85 spaces, a dot, 73 spaces and a dot, so the signature line is 160 characters.
  const std::string firma = std::string(85, ' ') + "." + std::string(73, ' ') + ".";
  // A single-row table with two cells. "Izquierda" leaves their alignment unchanged, and each
  // column's width is set to 200.
  AddTable(1, 2);
  // Both labels are padded to 50 characters before "Fdo.": the 20-character label gets 30 spaces
  // and the 33-character label gets 17.
  WriteHeaderCell("Director de la obra:" + std::string(30, ' ') + "Fdo." + firma, "Izquierda", 1, 1, 1, 200);
  WriteHeaderCell("Director de ejecución de la obra:" + std::string(17, ' ') + "Fdo." + firma, "Izquierda", 1,
                  1, 2, 200);
  MoveBelowTable(1);
  WriteParagraph("");
  WriteParagraph("");
  WriteParagraph(
      std::string("Observaciones: La fecha de validez de la etiqueta se mantendrá siempre y cuando "
                  "no haya variaciones en aspectos del ") +
      (terminado ? "EDIFICIO" : "PROYECTO DE REHABILITACION DEL EDIFICIO") +
      " que puedan modificar el certificado de eficiencia energética");
}
