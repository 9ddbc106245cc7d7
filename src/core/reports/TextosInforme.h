// Fixed texts that more than one report types, exactly as the certifier expects to find them
// (typos included: the certifier completes and signs the document).
#pragma once

namespace textos_informe {

// The two blanks after the full stop belong to the text. The last paragraph of
// kIntroduccionMejoras has the same words with one blank, so the two cannot be swapped.
inline constexpr const char* kVersion = "Programa TALVO.  Versión 2.0";
// Adjacent literals join into one string. The blank before "DE" sits at the end of the first
// piece, so dropping it would glue the words together.
inline constexpr const char* kNotaExistentes1 =
    "LA CALIFICACION SE HACE SEGUN EL RD 47/2007, EL PROCEDIMIENTO DE EDIFICIOS EXISTENTES ESTA PENDIENTE "
    "DE APROBACION";
inline constexpr const char* kNotaExistentes2 =
    "LA DIVISION ENTRE LA F/G y LA E/F ESTA PENDIENTE DE APROBACION";
// "sotfware" and "decicidr" stay as the certifier expects them. Each piece ends in the blank that
// separates it from the next, so edits must keep those blanks.
inline constexpr const char* kDescargo =
    "Este sotfware de distribución gratuita ha sido desarrollado aplicando los conocimientos técnicos "
    "disponibles, y ha sido concebido como una ayuda o soporte a la labor del técnico, sin que en ningún "
    "caso sustituya la labor profesional del Técnico legalmente competente al respecto. El Técnico "
    "redactor del proyecto de instalación o del proyecto de edificación deberá comprobar y confrontar los "
    "datos obtenidos conforme su criterio y decicidr sobre su empleo o admisión. Los autores y "
    "distribuidores de este software no asumen la responsabilidad profesional o civil derivada del empleo "
    "de los datos obtenidos.";
// It has no closing full stop, unlike kDescargo, and it stays that way.
inline constexpr const char* kProcedimiento =
    "El procedimiento elegido para obtener la calificación de eficiencia energética ha sido la Opción "
    "general mediante un programa alternativo a CALENERVYP";

// The introduction of the improvement report, paragraph by paragraph.
inline constexpr const char* kIntroduccionMejoras[] = {
    " ",
    "El presente informe presenta las diferentes situaciones de mejora (estándar), con una previsión del "
    "comportamiento del edificio/sistema ante esas diferentes mejoras referidas al edificio (aislamientos, "
    "vidrios,...) y a los sistemas (cambio de sistema, mejor prestaciones de los mismos en base a su "
    "rendimiento "
    "medio estacional,...)",
    "Existe además de las mejoras sencillas de demanda y de sistemas, combinación de mejoras de demanda, "
    "combinación de mejoras de sistema, y combinación de demandas y sistemas.",
    " ",
    "Esto permite analizar la repercusión de estas mejoras estándar en el comportamiento del edificio. Este "
    "análisis supone la rápida ejecución de un conjunto elevado de simulaciones. ",
    " ",
    "Programa TALVO. Versión 2.0",
    " "};

}  // namespace textos_informe
