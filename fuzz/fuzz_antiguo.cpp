// Fuzz target of one reader of the older project files: the input, after the version lines or
// records of the marker the target is built for (TALVO_FUZZ_ANTIGUO: 0 lines "TALVO_v2.1",
// 1 lines "TALVO v_2.1", 2 table "TALVO_v2.1", 3 table "TALVO v2.1", 4 table "TALVO v1.1",
// 5 table "TALVO v1.0", 6 table "TALVO v1.2",
// 7 table "TALVO v1.3", 8 table "TALVO v2.0", 9 table "vpQMV 1.1" (its one marker record),
// 10 table "vpQMV 2.1", 11 table "TALVO 1.0", 12 table "TALVO_1.0"), read as such a file.
//
// Whatever the input, the reader must end (a building read, or a fault with its line) without a
// crash, a hang or a sanitizer report. When a building was read, writing it in the current
// format must give a file that reads back, and writing that building again must give the same
// bytes. Seeds: the files under tests/fixtures/proyectos/antiguos/ of the same marker without
// their version lines (one for "vpQMV 1.x", two for the others).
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

#ifndef TALVO_FUZZ_ANTIGUO
#error "TALVO_FUZZ_ANTIGUO: the marker of the target"
#endif

namespace {

constexpr const char* kCabeceras[] = {
    "*Version\r\nTALVO_v2.1\r\n",
    "*Version\r\nTALVO v_2.1\r\n",
    "\"*Version\"\r\n\"TALVO_v2.1\"\r\n",
    "\"*Version\"\r\n\"TALVO v2.1\"\r\n",
    "\"*Version\"\r\n\"TALVO v1.1\"\r\n",
    "\"*Version\"\r\n\"TALVO v1.0\"\r\n",
    "\"*Version\"\r\n\"TALVO v1.2\"\r\n",
    "\"*Version\"\r\n\"TALVO v1.3\"\r\n",
    "\"*Version\"\r\n\"TALVO v2.0\"\r\n",
    "\"vpQMV 1.1\"\r\n",
    "\"*Version\"\r\n\"vpQMV 2.1\"\r\n",
    "\"*Version\"\r\n\"TALVO 1.0\"\r\n",
    "\"*Version\"\r\n\"TALVO_1.0\"\r\n",
};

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
      SplitTextLines(kCabeceras[TALVO_FUZZ_ANTIGUO] + std::string(reinterpret_cast<const char*>(data), size));
  const MarcaProyecto marca = ReconoceGeneracion(lineas);
  if (!GeneracionLegible(marca.Generacion)) Falla("la cabecera no da un formato legible", marca.Marca);

  Edificio edificio;
  const ResultadoLectura r = LeeGeneracion(lineas, marca, edificio);
  if (!r.Correcto) {
    if (r.Motivo.empty() || r.Linea < 0 || r.Linea > static_cast<int>(lineas.size()) + 2)
      Falla("fallo sin motivo o con una línea fuera del fichero", r.Motivo);
    return 0;
  }

  const TDate fecha{2024, 3, 15};
  const std::string escrito = EscribeProyecto(edificio, fecha);
  Edificio otro;
  const ResultadoLectura r2 = LeeGeneracion(SplitTextLines(escrito), MarcaProyecto{GeneracionProyecto::Etiquetas, "TALVO v2.0"}, otro);
  if (!r2.Correcto)
    Falla("el fichero escrito no se lee", "línea " + std::to_string(r2.Linea) + ": " + r2.Motivo);
  const std::string otraVez = EscribeProyecto(otro, fecha);
  if (otraVez != escrito) {
    const std::vector<std::string> a = SplitTextLines(escrito);
    const std::vector<std::string> b = SplitTextLines(otraVez);
    size_t i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
    Falla("el fichero escrito cambia al leerlo y escribirlo otra vez",
          "línea " + std::to_string(i + 1) + " (" + (i > 0 ? a[i - 1] : "") + "): \"" +
              (i < a.size() ? a[i] : "") + "\" / \"" + (i < b.size() ? b[i] : "") + "\"");
  }
  return 0;
}
