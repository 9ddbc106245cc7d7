// The help of the building editor: the help panel PanelUFSMax shows either a text (the memo) or
// a picture, and "Ocultar" hides it and fills the active page again. See UEdificioAyuda.h.
#include "gui/forms/editor/UEdificioAyuda.h"

#include "core/model/Edificio.h"
#include "gui/forms/editor/UEdificio.h"
#include "gui/forms/editor/UEdificioGlobal.h"
#include "gui/forms/editor/UEdificioRecintos.h"

namespace {

// Pairs a help topic with its picture; both members point at string literals, so the table holds
// no owned memory and the pointers stay valid for the whole run.
struct ImagenTema {
  const char* Tema;
  const char* Imagen;
};

// ImagenAyuda scans this table from the top and takes the first exact match, so spaces and case
// count: "Cubierta Hz" finds "\bmp\CubiertaHz.bmp" but "cubierta hz" finds nothing and yields "".
const ImagenTema kImagenes[] = {
    {"ConceptoGrupo", "\\bmp\\Concepto de grupo.bmp"},
    {"Techo ventilado", "\\bmp\\CubiertaOtro.bmp"},
    {"CubiertaIncli", "\\bmp\\Techo_Inclinado.bmp"},
    {"Profundidad suelo", "\\bmp\\SueloTerreno.bmp"},
    {"Muro Area variable", "\\bmp\\1Planofachada.bmp"},
    {"Profundidad muro", "\\bmp\\MuroTerreno.bmp"},
    {"Factor Solar 1", "\\bmp\\Factor_Solar1.bmp"},
    {"Factor Solar 2", "\\bmp\\Factor_Solar2.bmp"},
    {"Toldos", "\\bmp\\Toldos.bmp"},
    {"Muro no acondicionado", "\\bmp\\MuroOtro.bmp"},
    {"Suelo no acondicionado", "\\bmp\\SueloOtro.bmp"},
    {"Cubierta Hz", "\\bmp\\CubiertaHz.bmp"},
    {"Suelo al exterior", "\\bmp\\suelo_al_exterior.bmp"},
};

}  // namespace

// The 21x21 button moves `accion` into its click handler, so the button keeps its own copy and the
// caller's function object may go out of scope; the sender argument is dropped.
TBitBtn* CreaBotonAyuda(TWinControl* padre, const char* nombre, int x, int y, std::function<void()> accion) {
  auto* b = Create<TBitBtn>(padre, nombre, {x, y, 21, 21}, "?");
  b->SetHint("Ayuda");
  b->OnClick = [accion = std::move(accion)](TObject*) { accion(); };
  return b;
}

// Linear search comparing the std::string with each const char* topic; no match returns an empty
// string, which ShowHelpPicture reads as "no picture".
std::string ImagenAyuda(const std::string& tema) {
  for (const ImagenTema& t : kImagenes)
    if (tema == t.Tema) return t.Imagen;
  return {};
}

// Title and text are string literals, so the returned pointers outlive the call and can go
// straight to MessageBox; each enumerator returns from its own case.
TextoMensaje TextoMensajeAyuda(MensajeAyuda mensaje) {
  switch (mensaje) {
    case MensajeAyuda::SuperficieMinima:
      return {
          "S mínima de los recintos sin incluir el espacio para almacenamiento",
          "El proyectista estimará si son dormitorios dobles o sencillos, se facilita la directriz de la "
          "superficies mínimas de los recintos sin incluir el espacio para almacenamiento de las viviendas "
          "según la Norma DC/09: Condiciones de diseño y calidad en desarrollo del Decreto 151/2009 de 2 de "
          "octubre, del Consell"};
    case MensajeAyuda::CaudalRenovaciones:
      return {
          "Aclaración",
          "El nº de renovaciones a introducir es directamente el caudal de aire en una hora (m3/h) dividido "
          "por el volumen total (m3)"};
    case MensajeAyuda::VolumenTotal:
      return {
          "Aclaración",
          "Volumen total de los espacios habitables (contabilizado desde el exterior). De forma exacta, y "
          "para "
          "realizarlo igual que en el programa LIDER, será la superficie por la altura, contabilizando: las "
          "longitudes en planta se deberán tomar desde el interior, y la altura considerada será la "
          "correspondiente 'entre suelos', es decir, contabilizando el espesor de los forjados"};
    case MensajeAyuda::SueloHabitable:
      return {
          "Aclaración",
          "Superficie habitable: Recinto interior destinado al uso de personas cuya densidad de ocupación y "
          "tiempo de estancia exigen unas condiciones acústicas, térmicas y de salubridad adecuadas. En "
          "general "
          ": viviendas y zonas comunes de circulación en el interior de los edificios"};
    case MensajeAyuda::LongitudPilares:
      return {
          "Longitud de pilares",
          "Se introduce la longitud de pilares en las fachadas exteriores (no contabilizar esquinas), o los "
          "estima el programa por defecto."};
    case MensajeAyuda::ClaseHigrometria:
      return {
          "Clase de higrometría",
          "Clasificación según norma EN ISO 13788:2002 a) Clase 5: espacios en los que se prevea una gran "
          "producción de humedad, tales como lavanderías y piscinas;     b) Clase 4: espacios en los que se "
          "prevea una alta producción de humedad, tales como cocinas industriales, restaurantes, pabellones "
          "deportivos, duchas colectivas u otros de uso similar; c) Clase 3: espacios en los que no se "
          "prevea "
          "una alta producción de humedad. Se incluyen en esta categoría todos los espacios de edificios "
          "residenciales y el resto de los espacios no indicados anteriormente."};
    case MensajeAyuda::MurosAdiabaticos:
      return {"Muros adiabáticos",
              "Los muros adiabáticos son aquellos que separan espacios entre los que no hay intercambio de "
              "calor. "
              "En la simulación, los muros que lindan con otros edificios, es decir, las medianeras, se "
              "consideran "
              "adiabáticas"};
    case MensajeAyuda::CubiertasAdiabaticas:
      return {
          "Cubiertas adiabáticas",
          "Las cubiertas adiabáticas son aquellas que separan espacios entre los que no hay intercambio de "
          "calor."};
    case MensajeAyuda::SuelosAdiabaticos:
      return {"Suelos adiabáticos",
              "Los suelos adiabáticos son aquellas que separan espacios entre los que no hay intercambio de "
              "calor."};
  }
  // Reached only when `mensaje` holds a value that none of the cases above names; the caller then
  // gets an empty title and an empty text.
  return {"", ""};
}

// ---- the frame's help handlers ----------------------------------------------------------------

void TDefEdificio::MuestraTextoAyuda(const std::vector<std::string>& lineas) {
  // The panel shows either the memo or the picture, so the picture is hidden first;
  // BeginUpdate/EndUpdate batch the added lines so the memo repaints once rather than once per
  // line.
  ImageUFSMax->Hide();
  Memo1->Show();
  Memo1->Clear();
  Memo1->Lines().BeginUpdate();
  for (const std::string& linea : lineas) Memo1->Lines().Add(linea);
  Memo1->Lines().EndUpdate();
  Memo1->Show();
  PanelUFSMax->Show();
  PanelUFSMax->BringToFront();
}

// With no active page, or a page that has no text, the memo is shown empty but the panel still
// opens; kNinguna is static so the reference passed on never dangles.
void TDefEdificio::SBAcercaClick(TObject*) {
  const PaginaEdificio* pagina = PaginaActiva();
  static const std::vector<std::string> kNinguna;
  MuestraTextoAyuda(pagina != nullptr ? TextoAyudaPagina(pagina->Nombre()) : kNinguna);
}

void TDefEdificio::SpeedButton1Click(TObject*) { MuestraTextoAyuda(TextoAyudaPuentes()); }

// The room list is hidden so it does not lie over the panel; a topic unknown to ImagenAyuda skips
// the load.
void TDefEdificio::ShowHelpPicture(const std::string& tema) {
  ImageUFSMax->Show();
  Memo1->Hide();
  OcultaListaRecintos();
  // A topic without a picture keeps the picture the panel held last.
  const std::string imagen = ImagenAyuda(tema);
  if (!imagen.empty()) CargaImagenPrograma(ImageUFSMax, imagen);
  PanelUFSMax->Show();
  PanelUFSMax->BringToFront();
}

// Always loads the window-joint picture; if it cannot be read the image is emptied and the panel
// still opens.
void TDefEdificio::BitBtn20Click(TObject*) {
  ImageUFSMax->Show();
  Memo1->Hide();
  CargaImagenPrograma(ImageUFSMax, "\\bmp\\JuntaMarco.bmp");
  PanelUFSMax->Show();
  PanelUFSMax->BringToFront();
}

// The picture is named after the active building's climatic zone: a zone "X" loads "\bmp\X.bmp".
// The building is asked for afresh here, per the rule of never keeping model pointers.
void TDefEdificio::ShowLimitValuesPicture() {
  OcultaListaRecintos();
  const std::string zona = Activo()->GetLocalizacion().ZonaClimatica;
  ImageUFSMax->Show();
  Memo1->Hide();
  CargaImagenPrograma(ImageUFSMax, "\\bmp\\" + zona + ".bmp");
  PanelUFSMax->Show();
  PanelUFSMax->BringToFront();
  OcultaListaRecintos();
}

// "Ocultar" closes the panel and shows the active page again so its fields are refilled from the
// building.
void TDefEdificio::BBZonaClimaticaClick(TObject*) {
  PanelUFSMax->Hide();
  ShowActivePage();
}

// Hands over to the global page's U button; when that page was not made nothing happens.
void TDefEdificio::ShowPanelU() {
  if (global_ != nullptr) global_->BBUClick(nullptr);
}

// An OK-only message box; the call returns once the user closes it.
void TDefEdificio::ShowMensajeAyuda(MensajeAyuda mensaje) {
  const TextoMensaje m = TextoMensajeAyuda(mensaje);
  Application->MessageBox(m.Texto, m.Titulo, MB_OK);
}
