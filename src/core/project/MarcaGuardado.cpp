// The mark of a save; see MarcaGuardado.h.
#include "core/project/MarcaGuardado.h"

#include <array>
#include <cstdint>
#include <vector>

#include "core/platform/text/Fnv.h"
#include "core/project/EtiquetasProyecto.h"

namespace {

// The role as the value line says it, after the id and a blank.
struct TextoPapel {
  PapelGuardado Papel;
  std::string_view Texto;
};
constexpr std::array<TextoPapel, 3> kPapeles = {{
    {PapelGuardado::BaseConMejorado, "base con mejorado"},
    {PapelGuardado::BaseSinMejorado, "base sin mejorado"},
    {PapelGuardado::Mejorado, "mejorado"},
}};

constexpr size_t kDigitosId = 32;

// Two 64-bit hashes of different make over the same bytes: FNV-1a, and a multiply and shift one
// with other constants. A change that one of them misses the other still sees.
class DosHashes {
 public:
  void Suma(std::string_view bytes) {
    a_ = Fnv1a(bytes, a_);
    for (const char c : bytes) {
      b_ = (b_ ^ static_cast<unsigned char>(c)) * 0xff51afd7ed558ccdull;
      b_ ^= b_ >> 32;
    }
  }
  std::string Texto() const {
    std::uint64_t b = b_;  // the final mix of SplitMix64, so that every bit depends on every byte
    b = (b ^ (b >> 30)) * 0xbf58476d1ce4e5b9ull;
    b = (b ^ (b >> 27)) * 0x94d049bb133111ebull;
    b ^= b >> 31;
    return HexDigits(a_) + HexDigits(b);
  }

 private:
  std::uint64_t a_ = kFnvStart;
  std::uint64_t b_ = 0x9e3779b97f4a7c15ull;
};

// The lines at the end of the bytes, last first, without their line ends and without the blank
// lines after the last text; at most `cuantas`. `inicio` receives where each line begins.
std::vector<std::string_view> UltimasLineas(std::string_view bytes, size_t cuantas,
                                            std::vector<size_t>& inicio) {
  std::vector<std::string_view> lineas;
  size_t fin = bytes.size();
  while (fin > 0 && lineas.size() < cuantas) {
    // The line ends at `fin` (its line break, if any, already left out).
    const size_t salto = bytes.rfind('\n', fin - 1);
    const size_t desde = salto == std::string_view::npos ? 0 : salto + 1;
    std::string_view linea = bytes.substr(desde, fin - desde);
    if (!linea.empty() && linea.back() == '\r') linea.remove_suffix(1);
    if (!linea.empty() || !lineas.empty()) {
      lineas.push_back(linea);
      inicio.push_back(desde);
    }
    if (salto == std::string_view::npos) break;
    fin = salto;
  }
  return lineas;
}

bool EsId(std::string_view texto) {
  if (texto.size() != kDigitosId) return false;
  for (const char c : texto)
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  return true;
}

// The mark and where its label line begins; npos when there is none.
MarcaGuardado Busca(std::string_view bytes, size_t& inicioMarca) {
  inicioMarca = std::string_view::npos;
  std::vector<size_t> inicio;
  const std::vector<std::string_view> lineas = UltimasLineas(bytes, 4, inicio);
  MarcaGuardado marca;
  if (lineas.size() < 4 || lineas[1] != kEtiquetaGuardado || lineas[3] != marcas::kFinal) return marca;
  const std::string_view valor = lineas[0];
  if (valor.size() < kDigitosId + 2 || valor[kDigitosId] != ' ' || !EsId(valor.substr(0, kDigitosId)))
    return marca;
  const std::string_view papel = valor.substr(kDigitosId + 1);
  for (const TextoPapel& p : kPapeles) {
    if (p.Texto != papel) continue;
    marca.Hay = true;
    marca.Id = std::string(valor.substr(0, kDigitosId));
    marca.Papel = p.Papel;
    inicioMarca = inicio[1];
  }
  return marca;
}

}  // namespace

std::string IdGuardado(std::string_view base, const std::string* mejorado) {
  DosHashes h;
  // Each file's length before its bytes: no two pairs of files make the same stream.
  h.Suma(std::to_string(base.size()) + ":");
  h.Suma(base);
  if (mejorado == nullptr) {
    h.Suma("-");
  } else {
    h.Suma("M" + std::to_string(mejorado->size()) + ":");
    h.Suma(*mejorado);
  }
  return h.Texto();
}

std::string ConMarca(const std::string& bytes, const std::string& id, PapelGuardado papel) {
  std::string texto = bytes + kEtiquetaGuardado + "\r\n" + id;
  for (const TextoPapel& p : kPapeles)
    if (p.Papel == papel) texto += " " + std::string(p.Texto);
  return texto + "\r\n";
}

void MarcaPar(std::string& base, std::string* mejorado) {
  const std::string id = IdGuardado(base, mejorado);
  base = ConMarca(base, id,
                  mejorado != nullptr ? PapelGuardado::BaseConMejorado : PapelGuardado::BaseSinMejorado);
  if (mejorado != nullptr) *mejorado = ConMarca(*mejorado, id, PapelGuardado::Mejorado);
}

MarcaGuardado LeeMarca(std::string_view bytes) {
  size_t inicio = 0;
  return Busca(bytes, inicio);
}

std::string_view SinMarca(std::string_view bytes) {
  size_t inicio = 0;
  Busca(bytes, inicio);
  return inicio == std::string_view::npos ? bytes : bytes.substr(0, inicio);
}

bool MejoradoDeEsteGuardado(const MarcaGuardado& base, std::string_view mejorado) {
  const MarcaGuardado m = LeeMarca(mejorado);
  return base.Hay && m.Hay && base.Papel == PapelGuardado::BaseConMejorado &&
         m.Papel == PapelGuardado::Mejorado && base.Id == m.Id;
}

bool MejoradoDeEsteGuardado(std::string_view base, std::string_view mejorado) {
  return MejoradoDeEsteGuardado(LeeMarca(base), mejorado);
}
