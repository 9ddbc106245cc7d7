// The pages of the building editor that the program has, in tab order. A page unit adds its
// line here; the frame makes each page on its sheet and offers the tabs of these pages only.
#include "gui/forms/editor/UEdificio.h"
#include "gui/forms/editor/UEdificioCubiertas.h"
#include "gui/forms/editor/UEdificioGlobal.h"
#include "gui/forms/editor/UEdificioHuecos.h"
#include "gui/forms/editor/UEdificioLocalidad.h"
#include "gui/forms/editor/UEdificioMuros.h"
#include "gui/forms/editor/UEdificioSuelos.h"

namespace {

template <class Pagina>
CreaPaginaEdificio Fabrica() {
  return [](MarcoEdificio& marco, TTabSheet* hoja) -> std::unique_ptr<PaginaEdificio> {
    return std::make_unique<Pagina>(static_cast<TDefEdificio&>(marco), hoja);
  };
}

}  // namespace

const std::vector<PaginaDelEditor>& PaginasDelEditor() {
  static const std::vector<PaginaDelEditor> paginas = {
      {"CiudadEntorno", Fabrica<TPaginaLocalidad>()},
      {"Global", Fabrica<TPaginaGlobal>()},
      {"Muros", Fabrica<TPaginaMuros>()},
      {"Cubiertas", Fabrica<TPaginaCubiertas>()},
      {"Suelos", Fabrica<TPaginaSuelos>()},
      {"Huecos", Fabrica<TPaginaHuecos>()},
  };
  return paginas;
}
