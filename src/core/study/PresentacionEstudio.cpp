// The study tabs' texts and colours; see PresentacionEstudio.h.
#include "core/study/PresentacionEstudio.h"

#include "core/platform/text/SysUtils.h"
#include "core/results/PanelCalificacion.h"
#include "core/study/CatalogoEstudio.h"

namespace estudio {

// Each letter is looked up in this table of the results panel's colour constants; a text that
// matches no entry, such as an empty letter or "a", falls through to white.
unsigned ColorClaseEstudio(const std::string& letra) {
  static const struct {
    const char* Letra;
    unsigned Color;
  } kColores[] = {{"A", resultados::kColorClaseA}, {"B", resultados::kColorClaseB},
                  {"C", resultados::kColorClaseC}, {"D", resultados::kColorClaseD},
                  {"E", resultados::kColorClaseE}, {"F", resultados::kColorClaseE},
                  {"G", resultados::kColorClaseG}};
  for (const auto& c : kColores) {
    if (letra == c.Letra) return c.Color;
  }
  return kColorBlanco;
}

std::vector<CeldaEstudio> ShowEstudioMejoras(const EstudioModificaciones& r, const std::string& modo,
                                             int item) {
  std::vector<CeldaEstudio> celdas(kUltimoCaso + 1);
  // An item of -1 or 9 is drawn as item 0, the demand values.
  if (item < ItemDemanda || item > ItemCalificacion) item = ItemDemanda;
  const bool soloValor = modo == "SoloValorCalificacion";
  const bool soloLetra = modo == "SoloLetraCalificacion";
  // Any class mode wins over the item. Case 1 is both the base and a cell here, and it is never
  // above itself, so it is never silver.
  if (soloValor || soloLetra || item == ItemCalificacion) {
    const float base = r.Valores4[1];
    for (int n = 1; n < kUltimoCaso; ++n) {
      const std::string& letra = r.Textos1[n];
      const std::string valor = FloatToStrF(r.Valores4[n], ffFixed, 5, 1);
      CeldaEstudio& c = celdas[n];
      c.Texto = soloLetra ? letra : soloValor ? valor : letra + " " + valor;
      c.Color = r.Valores4[n] > base ? kColorPlata : ColorClaseEstudio(letra);
    }
    return celdas;
  }
  const float* const campos[] = {r.Valores1, r.Valores2, r.Valores3, r.Valores4};
  // Items pair up on one field. Items 0 and 1 read Valores1, 2 and 3 Valores2, 4 and 5 Valores3,
  // and 6 and 7 Valores4; the odd item of each pair shows the change.
  const float* campo = campos[item / 2];
  const bool cambio = item % 2 == 1;
  const float base = campo[1];
  celdas[1].Texto =
      FloatToStrF(base, ffFixed, 5, 1) + (campo == r.Valores4 ? " kgCO2/m2 año" : " kWh/m2 año");
  for (int n = 2; n < kUltimoCaso; ++n) {
    CeldaEstudio& c = celdas[n];
    const float v = campo[n];
    if (!cambio) {
      c.Texto = FloatToStrF(v, ffFixed, 5, 2);
      c.Color = v > base ? kColorPlata : kColorBlanco;
    } else if (base != 0) {
      // The difference is taken in long double before narrowing. For example, v 90 on a base of
      // 100 gives -10, shown as "-10,00" on white. A base of 0 skips this and leaves the cell
      // empty and white.
      const float p = static_cast<float>((static_cast<long double>(v) - base) * 100 / base);
      c.Texto = FloatToStrF(p, ffFixed, 5, 2);
      c.Color = p > 0 ? kColorPlata : kColorBlanco;
    }
  }
  return celdas;
}

}  // namespace estudio
