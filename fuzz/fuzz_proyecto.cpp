// Fuzz target of the project reader: any bytes, read as a project file.
//
// Whatever the input, the reader must end (a building read, or a fault with its line) without a
// crash, a hang or a sanitizer report. When a building was read, writing it must give a file that
// reads back, and writing that building again must give the same bytes: the writer never makes
// a file that the reader loses or changes.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/model/Edificio.h"
#include "core/platform/Dialogs.h"
#include "core/platform/text/Files.h"
#include "core/platform/text/SysUtils.h"
#include "core/project/AbrirProyecto.h"
#include "core/project/EscritorProyecto.h"
#include "core/project/LectorEtiquetas.h"

namespace {

[[noreturn]] void Falla(const char* que, const std::string& detalle) {
  std::fprintf(stderr, "%s: %s\n", que, detalle.c_str());
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  static const bool preparado = [] {
    SetMessageBoxHandler([](const std::string&, const std::string&, int) { return IDOK; });
    SetDecimalSeparator(',');
    return true;
  }();
  (void)preparado;

  const std::vector<std::string> lineas =
      SplitTextLines(std::string(reinterpret_cast<const char*>(data), size));
  const MarcaProyecto marca = ReconoceGeneracion(lineas);
  const GeneracionEtiquetas generacion = marca.Generacion == GeneracionProyecto::Etiquetas22
                                             ? GeneracionEtiquetas::V22
                                             : GeneracionEtiquetas::Actual;

  Edificio edificio;
  const ResultadoLectura r = LeeEtiquetas(lineas, generacion, edificio);
  if (!r.Correcto) {
    if (r.Motivo.empty() || r.Linea < 0 || r.Linea > static_cast<int>(lineas.size()))
      Falla("fallo sin motivo o con una línea fuera del fichero", r.Motivo);
    return 0;
  }

  const TDate fecha{2024, 3, 15};
  const std::string escrito = EscribeProyecto(edificio, fecha);
  Edificio otro;
  const ResultadoLectura r2 = LeeEtiquetas(SplitTextLines(escrito), GeneracionEtiquetas::Actual, otro);
  if (!r2.Correcto)
    Falla("el fichero escrito no se lee", "línea " + std::to_string(r2.Linea) + ": " + r2.Motivo);
  const std::string otraVez = EscribeProyecto(otro, fecha);
  if (otraVez != escrito) {
    const std::vector<std::string> a = SplitTextLines(escrito);
    const std::vector<std::string> b = SplitTextLines(otraVez);
    size_t i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
    Falla("escribir lo leído cambia el fichero", "línea " + std::to_string(i + 1) + ": \"" +
                                                     (i < a.size() ? a[i] : "") + "\" / \"" +
                                                     (i < b.size() ? b[i] : "") + "\"");
  }
  return 0;
}
