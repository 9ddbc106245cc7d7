// The help text of the systems page (its "?" button): three headed paragraphs on the areas the
// page asks for, then eight on how to declare the equipment. A line of one blank stands before
// each heading and each paragraph.
#include "gui/forms/systems/UEquipos.h"

// Builds the lines once, on the first call, as a function-local static, and returns a reference to
// that same vector on every call, so callers may keep the reference for the program's whole life
// and must not modify it. The order of the entries is the order the help shows them. Each " "
// entry is a single blank rather than an empty string, and the entries that begin with a tab and a
// hyphen are the headings. Changing the text means editing these literals.
const std::vector<std::string>& TextoAyudaEquipos() {
  // clang-format off
  static const std::vector<std::string> kLineas = {
      " ",
      "\t- Suelo habitable ",
      " ",
      "Son los suelos que pertenecen a los 'Locales habitables acondicionados', (CalenerVyP). Independientemente de declarar o no una unidad terminal/sistema en dicho local. En dicha superficie no se considera el ocupado por cerramientos exteriores o a locales no acondicionados, si que se incluyen las superficies ocupadas por las particiones interiores. Se encuentra en Talvo dentro de la pestaña global.",
      " ",
      "\t- Suelo acondicionado en calefacción",
      " ",
      "En Talvo se considerará que dichos locales se acondicionan en calefacción con el equipo declarado. Como en el caso de 'suelo habitable' en dicha superficie no se considera el ocupado por cerramientos exteriores o a locales no acondicionados, y si que se incluyen las superficies ocupadas por las particiones interiores. Se encuentra en Talvo dentro de la pestaña equipos",
      " ",
      "\t- Suelo acondicionado en refrigeración",
      " ",
      "En Talvo se considerará que dichos locales se acondicionan en refrigeración con el equipo declarado. Como en el caso de 'suelo habitable' en dicha superficie no se considera el ocupado por cerramientos exteriores o a locales no acondicionados, y si que se incluyen las superficies ocupadas por las particiones interiores. Se encuentra en Talvo dentro de la pestaña equipos",
      " ",
      "En el programa Talvo para edificios nuevos sólo se considera la existencia de un único sistema de calefacción/refrigeración/ACS.",
      " ",
      "En caso de existir varios equipos del mismo tipo se deberá indicar la suma de las potencias de los mismos.",
      " ",
      "En el caso de ACS y si existen varios acumuladores se deberá sumar el volumen de acumulación. Igualmente el valor de UA indicado será la suma de los correspondientes UA de todos los equipos independientes. En caso de conocerse las dimensiones y el grado de aislamiento, mediante el programa Aislam (https://www.idae.es) de puede determinar el valor del UA del depósito.",
      " ",
      "Si existen varios sistemas distintos de calefacción/refrigeración a lo largo del edificio (situación no frecuente en edificios nuevos) se deberá considerar únicamente el equipo/sistema que tenga peores prestaciones, con una potencia suma de la de todos los equipos existentes.",
      " ",
      "Las potencias indicadas para equipos sólo frío, bomba de calor aire-aire ó bomba de calor aire-agua deben ser en condiciones eurovent (como en CalenerVyP)",
      " ",
      "Finalmente para calderas se debe indicar la potencia útil (que es la que ofrece el equipo cuando se produce agua a 80ºC, vuelta a 60ºC, temperatura media 70ºC), y el rendimiento a plena carga. Como orden de magnitud se puede consultar el rendimiento mínimo en función de su clasificación en estrellas (ya derogado).",
      " ",
      "En caso de utilizar sistemas no especificados se deberá considerar la posibilidad de utilizar el concepto de equipo unizona con rendimiento medio estacional conocido, (caso de geotermia, máquinas de absorción, bomba de calor a gas,....). Resaltar que la forma de obtener dicho rendimiento medio estacional deberá justificarse de forma independiente mientras no exista un documento reconocido que lo establezca, no obstante señalar que, en general, será sensiblemente inferior a las prestaciones en condiciones nominales que facilitan los fabricantes de dichos equipos.",
      " ",
      "Por último indicar que en Talvo se han considerado las curvas que por defecto son asignadas en CalenerVyP a los equipos, y que modifican las prestaciones de los mismos tanto en función de su carga parcial, como en función de sus condiciones operacionales (temperaturas de trabajo).",
  };
  // clang-format on
  return kLineas;
}
