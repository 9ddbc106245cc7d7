// The mark of a save; see MarcaGuardado.h.
#include "core/project/MarcaGuardado.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <vector>

#include "core/platform/text/Files.h"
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

// The facts after the role: " sobre <hash>" or " sobre nada" after a base with an improved
// building, " cuerpo <hash>" after a companion, or nothing (a mark of an earlier release). False
// when the rest is none of them.
constexpr std::string_view kSobre = " sobre ", kNada = "nada", kCuerpo = " cuerpo ";

bool LeeHechos(std::string_view resto, MarcaGuardado& marca) {
  if (resto.empty()) return true;
  if (marca.Papel == PapelGuardado::BaseConMejorado && resto.starts_with(kSobre)) {
    const std::string_view valor = resto.substr(kSobre.size());
    if (valor == kNada) {
      marca.Sobre.Lo = Reemplazado::Que::Nada;
      return true;
    }
    if (!EsId(valor)) return false;
    marca.Sobre = {Reemplazado::Que::Fichero, std::string(valor)};
    return true;
  }
  if (marca.Papel == PapelGuardado::Mejorado && resto.starts_with(kCuerpo)) {
    const std::string_view valor = resto.substr(kCuerpo.size());
    if (!EsId(valor)) return false;
    marca.Cuerpo = std::string(valor);
    return true;
  }
  return false;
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
    // The role whole: "mejorado" is not the end of "base con mejorado".
    if (!papel.starts_with(p.Texto) || (papel.size() > p.Texto.size() && papel[p.Texto.size()] != ' '))
      continue;
    MarcaGuardado leida;
    leida.Papel = p.Papel;
    if (!LeeHechos(papel.substr(p.Texto.size()), leida)) continue;
    leida.Hay = true;
    leida.Id = std::string(valor.substr(0, kDigitosId));
    inicioMarca = inicio[1];
    return leida;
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

std::string HuellaBytes(std::string_view bytes) {
  DosHashes h;
  h.Suma(bytes);
  return h.Texto();
}

Reemplazado ReemplazadoEn(const std::string& companero) {
  std::string bytes;
  if (ReadFileBytes(companero, bytes)) return {Reemplazado::Que::Fichero, HuellaBytes(bytes)};
  // Nothing at the name, or a link to nothing: nothing the save replaces.
  std::error_code ec;
  if (!std::filesystem::exists(std::filesystem::status(companero, ec))) return {Reemplazado::Que::Nada, ""};
  return {};
}

namespace {

std::string ConValor(const std::string& bytes, const std::string& valor) {
  return bytes + kEtiquetaGuardado + "\r\n" + valor + "\r\n";
}

std::string TextoDe(PapelGuardado papel) {
  for (const TextoPapel& p : kPapeles)
    if (p.Papel == papel) return std::string(p.Texto);
  return "";
}

}  // namespace

std::string ConMarca(const std::string& bytes, const std::string& id, PapelGuardado papel) {
  return ConValor(bytes, id + " " + TextoDe(papel));
}

std::string ConMarcaBase(const std::string& bytes, const std::string& id, const Reemplazado& sobre) {
  std::string valor = id + " " + TextoDe(PapelGuardado::BaseConMejorado);
  if (sobre.Lo == Reemplazado::Que::Nada) valor += std::string(kSobre) + std::string(kNada);
  if (sobre.Lo == Reemplazado::Que::Fichero) valor += std::string(kSobre) + sobre.Huella;
  return ConValor(bytes, valor);
}

std::string ConMarcaMejorado(const std::string& bytes, const std::string& id) {
  return ConValor(bytes,
                  id + " " + TextoDe(PapelGuardado::Mejorado) + std::string(kCuerpo) + HuellaBytes(bytes));
}

void MarcaPar(std::string& base, std::string* mejorado, const Reemplazado& sobre) {
  const std::string id = IdGuardado(base, mejorado);
  if (mejorado == nullptr) {
    base = ConMarca(base, id, PapelGuardado::BaseSinMejorado);
    return;
  }
  base = ConMarcaBase(base, id, sobre);
  *mejorado = ConMarcaMejorado(*mejorado, id);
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

bool CuerpoEntero(std::string_view bytes) {
  size_t inicio = 0;
  const MarcaGuardado m = Busca(bytes, inicio);
  return m.Cuerpo.empty() || HuellaBytes(bytes.substr(0, inicio)) == m.Cuerpo;
}

bool MarcaDeMejorado(std::string_view bytes, const std::string& id) {
  const MarcaGuardado m = LeeMarca(bytes);
  return m.Hay && m.Papel == PapelGuardado::Mejorado && m.Id == id;
}

bool MejoradoDeEsteGuardado(const MarcaGuardado& base, std::string_view mejorado) {
  return base.Hay && base.Papel == PapelGuardado::BaseConMejorado && MarcaDeMejorado(mejorado, base.Id) &&
         CuerpoEntero(mejorado);
}

bool MejoradoDeEsteGuardado(std::string_view base, std::string_view mejorado) {
  return MejoradoDeEsteGuardado(LeeMarca(base), mejorado);
}
