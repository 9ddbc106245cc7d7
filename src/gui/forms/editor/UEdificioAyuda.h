// The building editor's help: the help text of each page and the thermal-bridge text (lines for
// the help panel's memo), the pictures by topic and the message boxes of the help buttons.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "gui/forms/editor/UEdificioPagina.h"

// The lines of the help text of a page ("CiudadEntorno", "Global", "Muros", "Cubiertas",
// "Suelos", "Huecos"); no line for any other page.
const std::vector<std::string>& TextoAyudaPagina(const std::string& pagina);
const std::vector<std::string>& TextoAyudaPuentes();
// The picture of a help topic, relative to the program folder ("\bmp\CubiertaHz.bmp"); "" for a
// topic that has none.
std::string ImagenAyuda(const std::string& tema);

class TBitBtn;
class TWinControl;

// A page's small help button "?" (hint "Ayuda") at (x, y) of `padre` that runs `accion`.
TBitBtn* CreaBotonAyuda(TWinControl* padre, const char* nombre, int x, int y, std::function<void()> accion);

struct TextoMensaje {
  const char* Titulo;
  const char* Texto;
};
TextoMensaje TextoMensajeAyuda(MensajeAyuda mensaje);
