// The help texts of the building editor, line by line as the help panel lists them: one text per
// page and the thermal-bridge text. "\t" is a tab; a line of one blank is an empty line.
#include "gui/forms/editor/UEdificioAyuda.h"

namespace {

// Help of the "CiudadEntorno" page. It tells that a listed town fixes the climatic and solar
// radiation zones by itself, while any other needs province, the town "otra", altitude and
// radiation zone by hand. It then explains that the surroundings' shading data serve only the
// opaque elements, with a distance and a height per orientation, and lists the orientation bands,
// for example south ±18º and north ±60º. Lines starting with "\t\t" indent that list two tab stops
// in the memo.
const std::vector<std::string> kCiudadEntorno = {
    "\t- Ciudad:",
    " ",
    "Si la ciudad/pueblo seleccionado está en el listado facilitado (ciudades del CTE-HE4), la zona "
    "climática para el CTE-HE1 y la zona de radiación solar para el CTE-HE4 quedan determinadas "
    "automáticamente. En cualquier otro caso se debe seleccionar la provincia, la ciudad 'otra', e "
    "introducir la altura sobre el nivel del mar y la zona de radiación solar (la zona de radiación sirve "
    "para determinar la contribución solar mínima de agua caliente sanitaria).",
    " ",
    " ",
    "\t- Sombras entorno:",
    " ",
    "Estos datos se utilizan para determinar únicamente las sombras sobre los elementos opacos producidas "
    "por edificios cercanos o por el terreno; las sombras sobre los huecos se determinan más adelante, con "
    "los datos propios de cada grupo de huecos.",
    " ",
    "La clasificación de orientaciones (determinada según la rosa de orientaciones que se presenta en la "
    "pestaña Ciudad/entorno) es:",
    "\t\tOrientación Sur.   Paredes al sur ± 18º",
    "\t\tOrientación SurEste.  Paredes entre 24º SurEste y -27º SurEste",
    "\t\tOrientación SurOeste.  Paredes entre 24º SurOeste y -27º SurOeste",
    "\t\tOrientación Este. Paredes entre 30º Este y -21º Este",
    "\t\tOrientación Oeste. Paredes entre 30º Oeste y -21º Oeste",
    "\t\tOrientación Norte.   Paredes al norte ± 60º",
    " ",
    "En cada una de dichas orientaciones se determinará la distancia (en metros) y la altura (en metros, "
    "respecto al punto más bajo del edificio) del edificio o del accidente del terreno más representativo "
    "que produzca sombra. Para medir las distancias pueden ayudar los planos o mapas de la zona.",
    " ",
    "Se recomienda el uso de los planos que se pueden encontrar en la oficina virtual del catastro: "
    "https://www.sedecatastro.gob.es",
};

// Help of the "Huecos" page. Shading is studied per group of windows from the group's own
// orientation, for example an east group looks only at east and south-east obstacles, with
// distance and height measured from the centre of the group's lowest window. It also defines the
// solar factor, the air permeability at a 100 Pa pressure difference, the winter and summer
// multipliers and the shutter box (height, U and infiltration per metre of joint). This list is
// indented with spaces, not tabs.
const std::vector<std::string> kHuecos = {
    "Un grupo es un conjunto de huecos de las mismas características térmicas y dimensiones y se encuentran "
    "en una vertical",
    " ",
    "El estudio de las sombras sobre los huecos se realiza de forma particular para cada grupo de huecos "
    "(sombras del propio edificio, de edificios cercanos o del terreno), por lo que los datos de sombras del "
    "entorno de la pestaña Ciudad/entorno no se utilizan para los huecos.",
    " ",
    "Para cada grupo de huecos en los que se puedan producir sombras se debe indicar las distancias y "
    "alturas de los obstáculos (del propio edificio, de edificios cercanos o incluso de irregularidades del "
    "terreno) en función de la orientación de dicho grupo, así:",
    "        Orientado al Este. Posibles sombras sobre el Este y SurEste",
    "        Orientado al SurEste. Posibles sombras sobre el Este, SurEste y Sur",
    "        Orientado al Sur. Posibles sombras sobre el SurEste, Sur y SurOeste",
    "        Orientado al SurOeste. Posibles sombras sobre el Oeste, SurOeste y Sur",
    "        Orientado al Oeste. Posibles sombras sobre el Oeste y SurOeste",
    " ",
    "Tanto la distancia como la altura del objeto que produce sombra se contabiliza respecto el centro del "
    "hueco inferior del grupo.",
    " ",
    "El factor solar indicado es el de vidrio transparente sin tratamiento; si se utiliza otro vidrio se "
    "debe introducir su propio valor. El factor solar de un vidrio es la relación entre la energía solar "
    "total que lo atraviesa y la energía solar que incide sobre él.",
    " ",
    "La permeabilidad del hueco es el caudal en m3/h m2 de aire que se infiltra en un hueco cuando se le "
    "somete a una diferencia de presiones de 100 Pa, dato facilitado por el fabricante de la ventana.",
    " ",
    "Se mantiene el modificador general en invierno y verano del factor solar y de la U del hueco, que se "
    "aplican como factores multiplicadores igual que en CalenerVyP. Como posibles valores se pueden utilizar "
    "las tablas de coeficientes de las normas CEN prEN13363-1 y CEN prEN ISO 10077-1. Se recuerda que en "
    "edificios residenciales las persianas se contabilizan por defecto con una actuación del 30 %.",
    " ",
    "Estrictamente para el cumplimiento del CTE-HE1 mediante el método simplificado no se debe contabilizar "
    "ningún elemento móvil (cortinas, persianas); en cambio, para el método general (LIDER) sí se deben "
    "contabilizar.",
    " ",
    "Se ha añadido la posible existencia de caja de persianas, para lo cual se debe indicar su altura (su "
    "anchura es la del hueco), su U y su infiltración en m3/h por metro de rendija, que es el caudal medio "
    "entre velocidades del viento exterior de 4 m/s y 0 m/s.",
};

const std::vector<std::string> kMuros = {
    "\t- Clasificación",
    " ",
    "Se clasifican en los siguientes grupos:",
    "- Muros al exterior",
    "- Muros a local no habitable",
    "          Se deben introducir los datos para estos muros y los datos de los muros del local no "
    "habitable al exterior, pero no los de sus muros a otros edificios o al terreno.",
    "- Muros en contacto con el terreno",
    "- Muros medianera / adiabáticos",
    "          Se supone que a través de estos muros no se produce intercambio de calor, pero sí se tiene en "
    "cuenta su inercia. Por ejemplo, un muro que linda con otro edificio, o con otra vivienda cuando se "
    "certifica una sola vivienda de un edificio en bloque.",
    "- Particiones interiores con zonas comunes no calefactadas",
    "          Se trata de los cerramientos que lindan con escaleras, rellanos, pasillos o cajas de "
    "ascensor. Sus datos se utilizan para el cumplimiento del CTE-HE1 por la opción simplificada (fichas "
    "justificativas).",
    " ",
    "\t- Areas",
    " ",
    "Son los mismos datos que se introducen en CalenerVyP, es decir, se introduce el área exterior del muro "
    "con la altura entre forjados; el programa descuenta internamente un espesor de forjado de 20 cm.",
    "- Area total (m2) según cada orientación",
    "- Area fuera 1º plano de fachada según cada orientación. Se trata de la superficie de muro retranqueada "
    "a la que la propia forma del edificio da sombra en algún momento del año (el área que no tocaría una "
    "película tensada que envolviera el edificio).",
    "- Area del local no habitable con el exterior. Es únicamente el área del local no habitable en contacto "
    "con el exterior; no se contabilizan sus áreas en contacto con otros edificios o con el terreno.",
    "- Las demás áreas no requieren explicación especial",
    " ",
    "\t- Orientaciones.",
    " ",
    "Las orientaciones en que deben asignarse cada muro quedan recogidas en la rosa de orientaciones de la "
    "pestaña Ciudad/entorno.",
    "Para paredes a local no habitable se debe indicar la orientación de la superficie que separa el local "
    "no habitable del exterior; si tiene dos orientaciones, se definen como dos superficies distintas.",
    " ",
    "\t- Coef. Global de transmisión de calor (U ó transmitancia)",
    " ",
    "La forma de obtener el coeficiente global de transferencia de calor es :",
    "           U=1/(Rsi+Suma(e/landa)+Rse)",
    "Donde los valores de Rsi y Rse se extraen del CTE-HE1, y que a continuación se señalan:",
    "\t\tRse (ºCm2/W)\tRsi (ºCm2/W)",
    "\t\tPared exterior\t0,04\t0,13",
    "\t\tPared otro local\t0,13\t0,13",
    "\t\tPared terreno\t----\t0,13",
    "Los valores de conductividad de las diferentes capas de material se deben tomar del Catálogo de "
    "Elementos Constructivos del CTE.",
    "Si existe una cámara de aire en el interior del cerramiento, en vez de su espesor y su conductividad se "
    "utiliza su resistencia térmica, de acuerdo con la siguiente tabla:",
    "\t\tEspesor (mm)\t10\t20\t>=50 ",
    "\t\tVerticales (ºCm2/W)\t0,15\t0,17\t0,18 ",
    "Si la cámara es ligeramente ventilada (huecos al exterior entre : 500 mm2<Saberturas<=1500 mm2 por m de "
    "long. Horizontal) la resistencia térmica será la mitad de la tabla",
    "Cuando tenemos un muro a un local no habitable el programa nos pide la U de la envolvente de dicho "
    "local al exterior; si existen varios tipos de cerramiento, huecos incluidos, se debe estimar una media "
    "ponderada con sus áreas.",
    " ",
    "\t- Bases de datos",
    " ",
    "Se facilita una estructura de base de datos de muros de acuerdo con el Catálogo de Elementos "
    "Constructivos del CTE, con un elemento típico por cada subdivisión.",
    "La base de datos es abierta con el fin de poder incorporar nuevas soluciones constructivas.",
    "Las capas de materiales existentes se estructuran en dos archivos:",
    "-\tArchivo correspondiente a los materiales utilizados por el programa LIDER y recogidos en el Catálogo "
    "de Elementos Constructivos del CTE, clasificados por grupos de materiales. Se pueden añadir otros "
    "espesores, manteniendo los datos térmicos (conductividad, densidad, calor específico y resistencia "
    "relativa al vapor).",
    "-\tArchivo correspondiente a datos de usuario. Para incluir una capa nueva se debe indicar su espesor, "
    "conductividad, densidad, calor específico y resistencia relativa al vapor.",
};

// Help of the "Cubiertas" page: the six roof groups, with a pitched roof on a horizontal slab
// counted among the horizontal roofs using the slab's area, the always-shaded area and the same U
// formula with roof resistances. Worked: an exterior roof adds Rse 0.04 and Rsi 0.1, so a layer
// build-up of 1.86 m²K/W totals 2.00 and gives U = 0.5 W/m²K. The horizontal cavity table is 0.15,
// 0.16 and 0.16 for 10, 20 and 50 mm or more.
const std::vector<std::string> kCubiertas = {
    "\t- Clasificación",
    " ",
    "Se clasifican en los siguientes grupos:",
    "- Cubiertas horizontales al exterior",
    "     Se incluyen las cubiertas planas horizontales y las cubiertas inclinadas sobre forjado horizontal "
    "(en este caso la cámara de aire se contabiliza con la altura media del bajocubierta).",
    "- Cubiertas inclinadas al exterior",
    "     Se incluyen las cubiertas inclinadas sobre forjados inclinados",
    "- Cubiertas a espacios no habitables",
    "     Son forjados que en su parte superior dan a trasteros o espacios similares de cierta entidad (por "
    "ejemplo una cámara de aire de más de 1 m de altura).",
    "- Cubierta enterrada",
    "     Son cubiertas con un determinado espesor de tierra, pueden ser cubiertas enterradas o cubiertas "
    "ajardinadas.",
    "- Cubierta adiabática",
    "     En general es una situación no común, ya que el local superior debe estar acondicionado y no "
    "pertenecer al edificio (un restaurante en la última planta, o una sola vivienda de un edificio en "
    "bloque que se certifica por separado).",
    "- Particiones interiores con zonas comunes no calefactadas",
    "     Se trata de los cerramientos que lindan con escaleras, etc…Los datos pedidos son para el "
    "cumplimiento del CTE-HE1.",
    " ",
    "\t- Areas",
    " ",
    "- Area total: es el mismo dato que se contabiliza en CalenerVyP, es decir, sin contar los muros "
    "exteriores, incluyendo las particiones interiores y el 50 % del área de los muros a espacios no "
    "habitables.",
    "- Area en sombra: es un área que se puede asegurar que siempre se encuentra en sombra (por ejemplo bajo "
    "colectores solares o bajo una construcción que actúa como toldo).",
    "     Destaquemos el caso de cubierta inclinada sobre forjado horizontal, que se contabiliza entre las "
    "cubiertas horizontales, por lo que su área es la del forjado horizontal.",
    "- Area del local no habitable con el exterior. Es únicamente el área del local no habitable en contacto "
    "con el exterior.",
    "- Las demás áreas no requieren explicación especial",
    " ",
    "\t- Orientaciones.",
    " ",
    "Las orientaciones en que deben asignarse cada cubierta queda recogida en la rosa de orientaciones de la "
    "pestaña Ciudad/entorno.",
    " ",
    "\t- Coef. Global de transmisión de calor.",
    " ",
    "La forma de obtener el coeficiente global de transferencia de calor es :",
    "           U=1/(Rsi+Suma(e/landa)+Rse)",
    "Donde los valores de Rsi y Rse se extraen del CTE-HE1, y que a continuación se señalan:",
    "\t\t\t\tRse (ºCm2/W)\tRsi (ºCm2/W)",
    "\t\tCubierta exterior\t0,04\t0,1 ",
    "\t\tCubierta otro local\t0,1\t0,1 ",
    "Los valores de conductividad de las diferentes capas de material se deben tomar del Catálogo de "
    "Elementos Constructivos del CTE.",
    "Si existe una cámara de aire en el interior del cerramiento, en vez de su espesor y su conductividad se "
    "utiliza su resistencia térmica, de acuerdo con la siguiente tabla: ",
    "\t\tEspesor (mm)\t10\t20\t>=50",
    "\t\tHorizontal (ºCm2/W)\t0,15\t0,16\t0,16",
    "Si la cámara es ligeramente ventilada (huecos al exterior entre : 500 mm2<Saberturas<=1500 mm2) la "
    "resistencia térmica será la mitad de la tabla",
    "Como en el caso de muros cuando tenemos una cubierta a un local no acondicionado el coeficiente global "
    "de transferencia de calor de dicho local al exterior se estima mediante su media ponderada con las "
    "áreas",
};

// Help of the "Suelos" page: the floor groups, where the perimeter asked for is only the part
// facing the exterior, the area rules and the floor resistances. Worked: a floor on the ground has
// Rsi 0.17 and no Rse, so layers totalling 0.50 m²K/W give 0.67 and U ≈ 1.49 W/m²K. Its table
// columns are lined up with a mix of spaces and tabs.
const std::vector<std::string> kSuelos = {
    "\t- Clasificación",
    " ",
    "Se clasifican en los siguientes grupos:",
    "- Suelos al terreno",
    "      El perímetro solicitado es el que da al exterior, (no todo el perímetro del suelo).",
    "- Suelo al exterior",
    "- Suelo a espacios no habitables",
    "      Es el caso típico de garajes. Respecto al local no habitable únicamente se indica su superficie "
    "en contacto con el exterior (no la superficie al terreno ni a otros locales), por lo que en la mayoría "
    "de los casos no se indica ninguna.",
    "- Suelo a vacío sanitario",
    "      Se debe indicar igualmente el perímetro al exterior, (puede no coincidir con todo el perímetro "
    "del suelo)",
    "- Suelo adiabático ",
    "      En este caso el local inferior no pertenece a nuestro edificio y está acondicionado (por ejemplo "
    "un uso terciario en planta baja, o una sola vivienda de un edificio en bloque que se califica por "
    "separado).",
    "- Particiones interiores con zonas comunes no calefactadas ",
    "      Se trata de los cerramientos que lindan con escaleras, etc…Los datos pedidos son para el "
    "cumplimiento del CTE-HE1",
    " ",
    "\t- Areas",
    " ",
    "- Area : es el mismo dato que se contabiliza en CalenerVyP, es decir, sin contar los muros exteriores, "
    "incluyendo las particiones interiores y el 50 % del área de los muros a otros locales.",
    "- Area del local no habitable con el exterior. Es únicamente el área del local no habitable en contacto "
    "con el exterior.",
    "- Las demás áreas no requieren explicación especial",
    " ",
    "\t- Coef. Global de transmisión de calor.",
    " ",
    "La forma de obtener el coeficiente global de transferencia de calor es :",
    "           U=1/(Rsi+Suma(e/landa)+Rse)",
    "Donde los valores de Rsi y Rse se extraen del CTE-HE1, y que a continuación se señalan:",
    "                                     Rse (ºCm2/W)\tRsi (ºCm2/W)",
    "      Suelo exterior\t                                0,04\t0,17 ",
    "      Suelo otro local, Suelo vacío sanitario\t0,17\t0,17 ",
    "      Suelo terreno\t                                ----\t0,17  ",
    "Los valores de conductividad de las diferentes capas de material se deben tomar del Catálogo de "
    "Elementos Constructivos del CTE.",
    "Si existe una cámara de aire en el interior del cerramiento, en vez de su espesor y su conductividad se "
    "utiliza su resistencia térmica, de acuerdo con la siguiente tabla:",
    "            Espesor (mm)          \t10\t20\t>=50 ",
    "            Horizontal (ºCm2/W)\t0,15\t0,16\t0,16  ",
    "Si la cámara es ligeramente ventilada (huecos al exterior entre :",
    " 500 mm2<Saberturas<=1500 mm2) la resistencia térmica será la mitad de la tabla ",
    "\tComo en el caso de muros cuando tenemos un suelo a un local no acondicionado el coeficiente global de "
    "transferencia de calor de dicho local al exterior se estima mediante su media ponderada con las áreas",
};

// Help of the "Global" page: which rooms count as habitable or not, total volume, habitable and
// conditioned floor, air changes and hygrometry class. The air changes figure is the outdoor air
// brought in per hour over the total volume, the same rule as the CaudalRenovaciones message box:
// 300 m3/h into 1000 m3 gives 0.3 changes per hour. Residential buildings are class 3, or class 5
// when they include an indoor pool.
const std::vector<std::string> kGlobal = {
    "\t- Local habitable acondicionado/Local no habitable",
    " ",
    "A falta que un documento reconocido se desarrolle este punto con precisión se propone considerar (tanto "
    "en CalenerVyP como en Talvo las definiciones que se tienen en el CTE-HE1. Apéndice A. Terminología. "
    "Recintos):",
    "- Garajes, cajas de ascensor, trasteros, cuartos de instalaciones,y similares",
    "       Locales no habitables (Se suponen que llegan a una temperatura proporcional entre la exterior e "
    "interior de confort)",
    "- Escaleras, portales de entrada, pasillos, rellanos escaleras,etc.",
    "       Locales habitables en los que no se definen sistemas de acondicionamiento (Se suponen que "
    "prácticamente están a temperatura de confort, o muy cercana, y en la calificación se consideran "
    "abastecidos por el sistema por defecto)",
    "- Cocinas, cuartos de baño,y similares ",
    "       Locales habitables, en los que si definen equipos/sistemas están acondicionados por estos, en "
    "caso de no definirse se asume que se acondicionan mediante el sistema por defecto. (Se suponen a la "
    "temperatura de confort)",
    "- Armarios,y similares.",
    "       Zonas que pertenecen a los locales en que se encuentran.",
    " ",
    "\t- Volumen total ",
    " ",
    "Volumen que incluye el espacio de los recintos habitables destinados al uso de personas. En general, "
    "corresponde a los recintos de viviendas y zonas comunes de circulación en el interior de los edificios. "
    "El procedimiento lo calcula a partir del dato de superficie úitl habitable, multiplicándolo por la "
    "altura entre forjados de la planta tipo del edificio",
    " ",
    "\t- Suelo habitable ",
    " ",
    "Es la superficie útil de los recintos habitables destinados al uso de personas cuya densidad de "
    "ocupación y tiempo de estancia exigen unas condiciones acústicas, térmicas y de salubridad adecuadas. "
    "En general, corresponde a los recintos de viviendas y zonas comunes de circulación en el interior de "
    "los edificios",
    " ",
    "\t- Suelo acondicionado en calefacción",
    " ",
    "En Talvo se considerará que dichos locales se acondicionan en calefacción con el equipo declarado. Como "
    "en el caso de 'suelo habitable' en dicha superficie no se considera el ocupado por cerramientos "
    "exteriores o a locales no acondicionados, y si que se incluyen las superficies ocupadas por las "
    "particiones interiores. Se encuentra en Talvo dentro de la pestaña equipos",
    " ",
    "\t- Suelo acondicionado en refrigeración",
    " ",
    "En Talvo se considerará que dichos locales se acondicionan en refrigeración con el equipo declarado. "
    "Como en el caso de 'suelo habitable' en dicha superficie no se considera el ocupado por cerramientos "
    "exteriores o a locales no acondicionados, y si que se incluyen las superficies ocupadas por las "
    "particiones interiores. Se encuentra en Talvo dentro de la pestaña equipos",
    " ",
    "\t- Nº de renovaciones/hora",
    " ",
    "Es el número de veces que se renueva el aire del local con aire exterior en cada hora. El caudal de "
    "aire exterior deberá cumplir el CTE-HS3, por lo que este marcará un valor mínimo y se propone que se "
    "utilice este. Si tenemos una renovación mayor eso provocará un mayor consumo de energía y una peor "
    "calificación (aunque evidentemente una mayor calidad de aire interior).",
    "Para llevar el mismo criterio que el utilizado en CalenerVyP, el número de renovaciones/hora "
    "solicitado/calculado es el volumen de aire exterior introducido en una hora dividido por el Volumen "
    "total, (donde como hemos visto se incluye el volumen ocupado por los forjados y las particiones "
    "interiores).",
    "Como observamos no se corresponde exactamente con lo que normalmente definimos como nº de renovaciones "
    "en una instalación de climatización, pero se mantiene la coherencia CalenerVyP-Talvo.",
    "Para realizar la estimación de la energía térmica transferida por ventilación se considera tanto en "
    "CalenerVyP como en Talvo un espesor de los forjados de 20 cm. ",
    "Se encuentra en la pestaña Global.",
    " ",
    "\t- Clase higrométrica",
    " ",
    "La clasificación de clase higrométrica viene dada en norma EN ISO 13788:2002",
    "a) Clase 5: espacios en los que se prevea una gran producción de humedad, tales como lavanderías y "
    "piscinas;",
    "b) Clase 4: espacios en los que se prevea una alta producción de humedad, tales como cocinas "
    "industriales, restaurantes, pabellones deportivos, duchas colectivas u otros de uso similar;",
    "c) Clase 3: espacios en los que no se prevea una alta producción de humedad. Se incluyen en esta "
    "categoría todos los espacios de edificios residenciales y el resto de los espacios no indicados "
    "anteriormente.",
    "Por lo tanto en edificios residenciales se considerará siempre como clase3, excepto la posibilidad de "
    "que se incluya una piscina cubierta (clase 5). Únicamente se utiliza para el cumplimiento del CTE-HE1. "
    "Se encuentra en la pestaña Global.",
};

// Thermal-bridge text, reached by name only through TextoAyudaPuentes, not by page. It lists the
// bridge types and explains how lengths are estimated without building geometry. Worked with its
// formulas: 3000 m3 over 1000 m2 of habitable floor gives a global mean height of 3 m and a mean
// height of 2.8 m; 400 m2 of floor gives a floor perimeter of 4·√400 = 80 m, and 80/4 − 4 + 1 = 17
// pillars. Corners beyond four outer ones are taken to cancel with inner corners of opposite sign.
const std::vector<std::string> kPuentes = {
    "\t- Clasificación:",
    " ",
    "Los puentes térmicos se pueden agrupar en:",
    "-\tPuentes térmicos no integrados",
    "\ti.\tEncuentros horizontales fachada",
    "\t\t1.\tForjados",
    "\t\t2.\tCubiertas",
    "\t\t3.\tSuelo exterior",
    "\tii.\tPuentes verticales fachada",
    "\t\t1.\tEsquina saliente",
    "\t\t2.\tEsquina entrante",
    "\tiii.\tTerreno",
    "-\tPuentes térmicos integrados",
    "\ti.\tPilares (en muros exteriores y que no coincidan con esquinas, ya que estos serían puentes "
    "verticales fachada de esquina saliente/entrante)",
    "\tii.\tContornos de huecos",
    "\tiii.\tCaja de persianas",
    " ",
    "\t- Coeficiente lineal de pérdidas:",
    " ",
    "- Los valores concretos de algunos tipos de puentes térmicos pueden obtenerse del Catálogo de Elementos "
    "Constructivos del CTE.",
    "- Se pueden introducir de forma pormenorizada dicho coeficiente para cada tipo de puente térmico, el "
    "mismo para todo el edificio, como se hace en CalenerVyP; el valor de la caja de persiana forma parte de "
    "la definición del hueco.",
    "- Se puede asumir los mismos valores por defecto que se tienen en CalenerVyP.",
    "- Se puede 'asignar' una parametrización global a los puentes no integrados y a los integrados "
    "(pilares, ventanas) en función de la zona climática.",
    "- En Talvo no se tiene definida la geometría del edificio, por lo tanto se desconoce el número de "
    "esquinas salientes y entrantes, no obstante se puede asumir:",
    "-\tEn un edificio existen 4 esquinas salientes, un mayor número de esquinas salientes necesariamente "
    "también tendrá su correspondiente esquina entrante",
    "-\tEl valor de pérdidas lineales de esquinas entrantes es del mismo orden que el de las esquinas "
    "salientes pero de signo contrario, por lo que las esquinas que superan las 4 salientes se compensan, y "
    "el coeficiente de la esquina entrante es igual al de la saliente con el signo cambiado.",
    " ",
    "\t- Longitud de los puentes térmicos:",
    " ",
    "-\tPuentes térmicos no integrados. Se estiman en función de las superficies definidas",
    "-\tPuentes térmicos integrados.",
    "\ti.\tHuecos. Son conocidas las dimensiones del hueco, por lo tanto es dato la longitud del puente "
    "térmico (perímetro del hueco)",
    "\tii.\tPilares. Existen dos posibilidades:",
    "\t\t1.\tSe facilita como dato",
    "\t\t2.\tSe estima en función de las superficies definidas, asumiendo una distancia entre pilares de 4 "
    "m.",
    "\tiii.\tCaja de persianas. Se define la altura de la caja, siendo su anchura igual al hueco, por lo que "
    "se tiene la longitud del puente térmico.",
    " ",
    "Proceso de 'estimación' de dimensiones representativas del edificio",
    " ",
    "El programa Talvo no parte de una definición geométrica en 3D del edificio, por lo que estima las "
    "superficies (forjados internos) y las longitudes de los puentes térmicos a partir de los datos "
    "introducidos; el ajuste obtenido se ha considerado aceptable.",
    "El proceso seguido para estimar dichas superficies/longitudes se explica a continuación:",
    "\tAltura media global = Volumen total/Superficie habitable",
    "\tNº alturas = (Volumen/Suelo) / Altura media global",
    "\tAltura media = Altura media global - 0,2 m.",
    "\tRelación pared interior/Pared exterior = Altura media/ Altura media global",
    "\tPerímetro suelos= 4*(Suma Area suelos)1/2",
    "\tPerímetro paredes = (Suma Paredes) / Altura media global",
    "\tPerímetro paredes ext = (Suma Paredes ext) / Altura media global",
    "\tPerímetro paredes adia = (Suma Paredes adia) / Altura media global",
    "\tNº Pilares = Perimetro suelos/4 -4+1",
    "\tAltura total = Altura media global * Nº alturas",
    "\tPorcentajeParedesExt(Ori)= (Suma Paredes ext(Ori))/( Suma Paredes ext totales)",
    "\tArea forjados internos = Superficie habitable - (Suma Area suelos)",
    " ",
    "\tLongTotalPilares(Ori)= Nº Pilares*PorcentajeParedesExt(Ori)*AlturaMedia*NºAlturas ",
    "\tLongitud encuentros verticales esquina saliente = ",
    "\t\t= 4*(Perímetro paredes/Perímetro paredes ext)*AlturaMedia*NºAlturas  ",
    "\tLongitud encuentros horizontales forjados internos=Perímetro paredes-Perímetro suelos  ",
    "\tLongitud encuentros terreno = Perímetro suelos terreno ",
    "\tLongitud encuentros horizontales cubiertas = Perímetro techos   ",
    " ",
    "Finalmente todos estos valores son ponderados respecto a la superficie adiabática respecto a la "
    "superficie total respectiva (paredes, techos, suelos,etc.)",
};

}  // namespace

// Picks a page's text by exact, case-sensitive name; any other name, such as "Recintos", gets the
// empty list. The result refers to namespace-scope vectors that live for the whole run, so
// SBAcercaClick can pass it on to the memo without copying.
const std::vector<std::string>& TextoAyudaPagina(const std::string& pagina) {
  // A function-local static, so the "no text" answer is also a reference that outlives the call;
  // returning a temporary here would dangle.
  static const std::vector<std::string> kNinguno;
  if (pagina == "CiudadEntorno") return kCiudadEntorno;
  if (pagina == "Huecos") return kHuecos;
  if (pagina == "Muros") return kMuros;
  if (pagina == "Cubiertas") return kCubiertas;
  if (pagina == "Suelos") return kSuelos;
  if (pagina == "Global") return kGlobal;
  return kNinguno;
}

// The only way in to kPuentes; SpeedButton1Click shows it in the help panel's memo.
const std::vector<std::string>& TextoAyudaPuentes() { return kPuentes; }
