// The texts and figures of the batch and linked result files; see Salidas.h.
#include "Salidas.h"

#include <sys/stat.h>

#include <cerrno>
#include <locale>
#include <sstream>
#include <string_view>

#include "core/engine/AsignacionEmisiones.h"
#include "core/funbas/FunBas.h"
#include "core/model/Edificio.h"
#include "core/model/EstudioModificaciones.h"
#include "core/model/Registrador.h"
#include "core/platform/text/Cp1252.h"
#include "core/platform/text/ErroresSistema.h"
#include "core/platform/text/Files.h"
#include "core/platform/text/NombresEnDisco.h"
#include "core/platform/text/SysUtils.h"

// Any file still open is closed first and the state is reset, so one FicheroSalida can be reused
// for another path; a failed fopen leaves correcto_ false with errno's reason.
bool FicheroSalida::Abre(const std::string& ruta) {
  Cierra();
  ruta_ = ruta;
  correcto_ = true;
  motivo_.clear();
  // Binary mode writes the CR LF endings exactly as given, with no newline translation.
  fichero_ = std::fopen(ruta.c_str(), "wb");
  if (fichero_ == nullptr) Falla(errno);
  return correcto_;
}

// Keeps the reason of the first failure: once correcto_ is false and a reason is set, later
// failures leave motivo_ as it is.
void FicheroSalida::Falla(int numero) {
  if (correcto_ || motivo_.empty()) motivo_ = TextoErrorSistema(numero);
  correcto_ = false;
}

void FicheroSalida::LineaBytes(const std::string& bytes) {
  if (fichero_ == nullptr) {
    // Reported once: after the first call correcto_ is false, and later calls just return.
    if (correcto_) Falla(EBADF);  // never opened
    return;
  }
  const std::string linea = bytes + "\r\n";
  // errno is cleared so that a short write or flush that sets no error number is reported as EIO
  // rather than with a stale number.
  errno = 0;
  // Flushing after each line keeps every finished line on disk if the run is cut short.
  if (std::fwrite(linea.data(), 1, linea.size(), fichero_) != linea.size() || std::fflush(fichero_) != 0) {
    Falla(errno != 0 ? errno : EIO);
  }
}

void FicheroSalida::Linea(const std::string& texto) { LineaBytes(Utf8ToCp1252(texto)); }

bool FicheroSalida::Cierra() {
  if (fichero_ != nullptr) {
    errno = 0;
    if (std::fclose(fichero_) != 0) Falla(errno != 0 ? errno : EIO);
    // Cleared even when fclose fails, so the destructor's Cierra does not close the stream a
    // second time.
    fichero_ = nullptr;
  }
  return correcto_;
}

const char* const kLineaGuiones = "------------------------------------";

std::string TextoFlujo(float valor) {
  std::ostringstream texto;
  // The classic locale gives a '.' decimal point whatever the program's locale is.
  texto.imbue(std::locale::classic());
  texto << (valor == 0.0f ? 0.0f : valor);  // a negative zero is written as zero
  return texto.str();
}

namespace {

bool EsBlanco(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

// Newlines are not among the blanks; the list is split on '\n' before its lines are trimmed.
std::string_view SinBlancos(std::string_view texto) {
  while (!texto.empty() && EsBlanco(texto.front())) texto.remove_prefix(1);
  while (!texto.empty() && EsBlanco(texto.back())) texto.remove_suffix(1);
  return texto;
}

// Splits on runs of blanks and drops empty pieces: " a\tb " gives "a" and "b", and a blank line
// gives none.
std::vector<std::string_view> Palabras(std::string_view linea) {
  std::vector<std::string_view> palabras;
  size_t i = 0;
  while (i < linea.size()) {
    while (i < linea.size() && EsBlanco(linea[i])) ++i;
    const size_t inicio = i;
    while (i < linea.size() && !EsBlanco(linea[i])) ++i;
    if (i > inicio) palabras.push_back(linea.substr(inicio, i - inicio));
  }
  return palabras;
}

bool ExisteEntrada(const std::string& ruta) {
  // lstat does not follow a symbolic link, so a link to nothing still counts as an entry.
  struct stat datos {};
  return ::lstat(ruta.c_str(), &datos) == 0;
}

bool EsCarpeta(const std::string& ruta) {
  struct stat datos {};
  // stat follows links, so a link to a folder counts as a folder; an empty path never does.
  return !ruta.empty() && ::stat(ruta.c_str(), &datos) == 0 && S_ISDIR(datos.st_mode);
}

std::string ConBarra(std::string ruta) {
  if (!ruta.ends_with('/')) ruta += '/';
  return ruta;
}

// The spelling of `bytes` under which `carpeta` holds an entry that `vale` accepts.
const Grafia* Encuentra(const std::vector<Grafia>& grafias, const std::string& carpeta,
                        bool (*vale)(const std::string&)) {
  // Tries the spellings in the order Grafias gives them and returns the first that passes, or
  // null.
  for (const Grafia& g : grafias)
    if (vale(carpeta + g.Bytes)) return &g;
  return nullptr;
}

bool EsEntradaNoCarpeta(const std::string& ruta) { return ExisteEntrada(ruta) && !EsCarpeta(ruta); }

}  // namespace

ListaBateria LeeListaBateria(const std::string& bytes) {
  constexpr std::string_view kMarcaUtf8 = "\xEF\xBB\xBF";  // the byte-order mark of some editors
  std::string_view contenido(bytes);
  if (contenido.starts_with(kMarcaUtf8)) contenido.remove_prefix(kMarcaUtf8.size());
  std::vector<std::string_view> lineas;
  // Splits on '\n' and drops one '\r' before it; a final newline leaves no empty last line:
  // "a\nb\n" gives "a" and "b".
  for (size_t inicio = 0; inicio < contenido.size();) {
    size_t fin = contenido.find('\n', inicio);
    if (fin == std::string_view::npos) fin = contenido.size();
    std::string_view linea = contenido.substr(inicio, fin - inicio);
    if (linea.ends_with('\r')) linea.remove_suffix(1);
    lineas.push_back(linea);
    inicio = fin + 1;
  }
  // Blank lines before the folder are skipped, as blanks always were.
  size_t primera = 0;
  while (primera < lineas.size() && SinBlancos(lineas[primera]).empty()) ++primera;

  ListaBateria lista;
  // Only blank lines, or no bytes at all after the byte-order mark, so there is no folder to read.
  if (primera == lineas.size()) {
    lista.Error = "La lista bateria.txt está vacía: su primera línea debe ser la carpeta de los proyectos.";
    return lista;
  }
  // Each name is added with its UTF-8 text and with the folder's path joined to its bytes on disk.
  const auto anade = [&](const Grafia& g) { lista.Nombres.push_back({g.Texto, lista.Carpeta + g.Bytes}); };
  const auto anadePalabras = [&](const std::vector<std::string_view>& palabras, size_t desde) {
    for (size_t p = desde; p < palabras.size(); ++p) {
      const std::vector<Grafia> grafias = Grafias(palabras[p]);
      const Grafia* g = Encuentra(grafias, lista.Carpeta, ExisteEntrada);
      anade(g != nullptr ? *g : grafias.front());  // not there: its bytes as written
    }
  };

  // The folder: the whole line, the line without its outer blanks, or its first word, whose line's
  // further words are then names.
  const std::string_view linea = lineas[primera];
  const std::vector<std::string_view> palabras = Palabras(linea);
  // palabras.front() exists because the line at primera has a character that is not blank, so
  // Palabras finds at least one word.
  const std::string_view candidatas[] = {linea, SinBlancos(linea), palabras.front()};
  // The loop stops at the first candidate found, since ConBarra always leaves Carpeta non-empty.
  for (size_t c = 0; c < std::size(candidatas) && lista.Carpeta.empty(); ++c) {
    // Each folder of the path in its own spelling: a folder copied from a Windows archive inside
    // one named in UTF-8 is found whichever encoding the list is written in.
    bool hallada = false;
    // hallada tells whether the path was found; a candidate that is not found falls through to the
    // next one.
    const Grafia g = GrafiaEnDisco(std::string(candidatas[c]), EntradaEnDisco::Carpeta, &hallada);
    if (!hallada) continue;
    lista.Carpeta = ConBarra(g.Bytes);
    lista.Prefijo = ConBarra(g.Texto);
    // The line's further words are names only when its first word alone named the folder.
    if (c == 2) anadePalabras(palabras, 1);
  }
  if (lista.Carpeta.empty()) {
    lista.Error = "La primera línea de la lista bateria.txt debe ser la carpeta de los proyectos, y \"" +
                  FileTextToUtf8(SinBlancos(linea)) + "\" no es ninguna carpeta. No se ha calculado nada.";
    return lista;
  }

  for (size_t l = primera + 1; l < lineas.size(); ++l) {
    const Grafia* g = nullptr;
    std::vector<Grafia> grafias;
    // The line as it stands, then trimmed; an empty form ends the search, so a blank line adds no
    // name.
    for (const std::string_view entera : {lineas[l], SinBlancos(lineas[l])}) {
      if (entera.empty()) break;
      grafias = Grafias(entera);
      // EsEntradaNoCarpeta means a line naming a sub-folder is not taken whole, and it falls
      // through to the word reading.
      g = Encuentra(grafias, lista.Carpeta, EsEntradaNoCarpeta);
      if (g != nullptr) break;
    }
    if (g != nullptr) {
      anade(*g);
    } else {
      anadePalabras(Palabras(lineas[l]), 0);
    }
  }
  return lista;
}

namespace {

constexpr size_t kInicioLeido = 4096;  // enough for a title line of a long path

// What lies at `ruta`, and whether the batch wrote it: `propio` tells by its first bytes. A
// symbolic link is looked through: what counts is the file it leads to, which the batch writes in
// its place (the link stays a link).
SitioBateria Sitio(const std::string& ruta, const std::string& que, bool (*propio)(std::string_view)) {
  SitioBateria sitio;
  struct stat datos {};
  // No entry at all means Nada; any other lstat failure leaves the place alone, with the system's
  // reason.
  if (::lstat(ruta.c_str(), &datos) != 0) {
    const int numero = errno;
    if (numero == ENOENT) return sitio;
    sitio.Ocupante = OcupanteBateria::Ajeno;
    sitio.Motivo = "no se puede ver qué hay con ese nombre: " + TextoErrorSistema(numero);
    return sitio;
  }
  std::string destino = ruta;
  std::string hay = "con ese nombre hay ";
  // Only a link is followed; otherwise destino stays ruta, so the file read below is the entry
  // itself.
  if (S_ISLNK(datos.st_mode)) {
    int numero = 0;
    if (!FileBehindLinks(ruta, destino, &numero)) {
      sitio.Ocupante = OcupanteBateria::Ajeno;
      sitio.Motivo =
          "con ese nombre hay un enlace simbólico que no se puede seguir: " + TextoErrorSistema(numero);
      return sitio;
    }
    hay = "con ese nombre hay un enlace simbólico que lleva a ";
    // A link to nothing yet: the file it names is written, as where nothing stands.
    if (::lstat(destino.c_str(), &datos) != 0) {
      numero = errno;
      if (numero == ENOENT) return sitio;
      sitio.Ocupante = OcupanteBateria::Ajeno;
      sitio.Motivo = hay + destino + ", y no se puede ver qué hay allí: " + TextoErrorSistema(numero);
      return sitio;
    }
  }
  // Ajeno unless propio recognises the first kInicioLeido bytes of a regular file (the link's
  // target when there is one).
  sitio.Ocupante = OcupanteBateria::Ajeno;
  std::string inicio;
  if (S_ISDIR(datos.st_mode)) {
    sitio.Motivo = hay + "una carpeta";
  } else if (!S_ISREG(datos.st_mode)) {
    sitio.Motivo = hay + "algo que no es un fichero";
  } else if (!ReadFileStart(destino, kInicioLeido, inicio)) {
    sitio.Motivo = hay + "un fichero que no se puede leer";
  } else if (propio(inicio)) {
    sitio.Ocupante = OcupanteBateria::DeLaBateria;
  } else {
    sitio.Motivo = hay + "un fichero que no es " + que + " escrito por la batería";
  }
  return sitio;
}

bool EsInicioResumen(std::string_view inicio) {
  const size_t fin = inicio.find('\n');
  std::string_view linea = inicio.substr(0, fin);
  if (!linea.empty() && linea.back() == '\r') linea.remove_suffix(1);
  // An empty first line is a summary only when nothing was read at all (an empty file); "\n..." is
  // not.
  if (linea.empty()) return inicio.empty();
  if (linea == kLineaGuiones) return true;
  // A title, whole or (a run cut short, a line longer than what was read) begun.
  return linea.starts_with("# ") && (fin == std::string_view::npos || linea.ends_with(" :"));
}

}  // namespace

const char* const kCabeceraHorasBateria = "DemandCalorH;DemandFrioH;THE;TAmbH;Rad.DirecH";

std::string LineaRecintoHorasBateria(int indice) { return "Recinto= " + std::to_string(indice); }

bool EsInicioHorarioBateria(std::string_view inicio) {
  // The expected bytes are zone 0's line and the header, each ended by CR LF, as FicheroSalida
  // ends its lines.
  return BeginsAs(inicio, LineaRecintoHorasBateria(0) + "\r\n" + kCabeceraHorasBateria + "\r\n");
}

SitioBateria SitioHorarioBateria(const std::string& ruta) {
  return Sitio(ruta, "un fichero horario", EsInicioHorarioBateria);
}

SitioBateria SitioResumenBateria(const std::string& ruta) {
  return Sitio(ruta, "un resumen", EsInicioResumen);
}

std::string LineaTituloBateria(const std::string& prefijo, const std::string& nombre) {
  return "# " + prefijo + nombre + " :";
}

std::string LineaProyectoNoEncontrado(const std::string& ruta) {
  return "No se encuentra el proyecto. Fichero: " + ruta;
}

std::string LineaProyectoNoAbierto(const std::string& ruta) {
  return "No se ha podido abrir el proyecto. Fichero: " + ruta;
}

std::string LineaDemandasBateria(float demandaCalef, float demandaRefrig, float emisionesCalef,
                                 float emisionesRefrig, float emisionesACS) {
  return "Demanda Calef=" + TextoFlujo(demandaCalef) + " ; Demanda Refri=" + TextoFlujo(demandaRefrig) +
         " ; Emisiones CO2 Cal=" + TextoFlujo(emisionesCalef) +
         " ; Emisiones C02 Refri=" + TextoFlujo(emisionesRefrig) +
         " ; Emisiones CO2 ACS=" + TextoFlujo(emisionesACS);
}

std::string LineaCalificacionBateria(float emisionesTotales) {
  // e.g. 54.5 gives "Calificación=54.5 ; garantizada=55".
  return "Calificación=" + TextoFlujo(emisionesTotales) +
         " ; garantizada=" + TextoFlujo(emisionesTotales + 0.5f);
}

std::string LineaReferenciaBateria(float demandaCalef, float demandaRefrig) {
  return "Demanda Referencia cal=" + TextoFlujo(demandaCalef) +
         " ; Demanda Referencia Refri=" + TextoFlujo(demandaRefrig);
}

namespace {

// The share of `parte` in `total`, in %; 0 when there is no total.
float Porcentaje(float parte, float total) {
  // e.g. 3 of 12 gives 25; a zero total gives 0 instead of a division by zero.
  if (total == 0.0f) return 0.0f;
  return static_cast<float>(100.0f * parte / total);
}

}  // namespace

RepartoEmisiones ReparteEmisiones(const Edificio& edificio, Registrador& registro, float eh, float ec,
                                  float ea) {
  constexpr int kPrimerMes = 8760;  // the month m is entry 8760 + m
  // This must run first: it writes the monthly entries 8761..8772 that the sums below read.
  AsignaEmisionesMensuales(edificio, registro, eh, ec);

  // Cause totals, in the registry's key order, month by month.
  struct Causa {
    const char* Grupo;
    float Total = 0;
  };
  Causa causas[] = {{"Opacos"}, {"SemiTransp."}, {"Ventilacion"}, {"PuentesT"}, {"CargaInterna"}};
  // Summed in float, month by month and then in the registry's order; a series is matched to a
  // cause by its Grupo, and a series whose group is none of the five adds nothing.
  for (int mes = 1; mes <= 12; ++mes) {
    for (const auto& [clave, valores] : registro) {
      for (Causa& causa : causas) {
        if (valores.Grupo == causa.Grupo) causa.Total = causa.Total + valores.Valor[kPrimerMes + mes];
      }
    }
  }
  const float o = causas[0].Total;
  const float s = causas[1].Total;
  const float vent = causas[2].Total;
  const float p = causas[3].Total;
  const float c = causas[4].Total;
  // The total is added in this fixed order (ventilation, windows, opaque, hot water, internal
  // loads, bridges); single-precision sums taken in another order may round differently.
  float t = vent;
  t = t + s;
  t = t + o;
  t = t + ea;
  t = t + c;
  t = t + p;
  RepartoEmisiones reparto;
  reparto.Ventilacion = Porcentaje(vent, t);
  reparto.Semitransparentes = Porcentaje(s, t);
  reparto.Opacos = Porcentaje(o, t);
  reparto.ACS = Porcentaje(ea, t);
  reparto.CargaInterna = Porcentaje(c, t);
  reparto.PuentesTermicos = Porcentaje(p, t);
  return reparto;
}

const std::vector<MedidaAnalisis>& MedidasAnalisis() {
  // Each suffix is paired with the study case it reports; the vector follows the file's order, not
  // the order of the case numbers.
  static const std::vector<MedidaAnalisis> kMedidas = {
      {"muros +10mm", 8},     {"muros +20mm", 9},     {"muros +30mm", 10},
      {"muros +40mm", 11},    {"muros +60mm", 12},    {"muros +80mm", 13},
      {"cubiertas +10mm", 2}, {"cubiertas +20mm", 3}, {"cubiertas +30mm", 4},
      {"cubiertas +40mm", 5}, {"cubiertas +60mm", 6}, {"cubiertas +80mm", 7},
      {"suelos +10mm", 14},   {"suelos +20mm", 15},   {"suelos +30mm", 16},
      {"suelos +40mm", 17},   {"suelos +60mm", 18},   {"suelos +80mm", 19},
      {"todo +10mm", 20},     {"todo +20mm", 21},     {"todo +30mm", 22},
      {"todo +40mm", 23},     {"todo +60mm", 24},     {"todo +80mm", 25},
      {"SOL1", 30},           {"SOL2", 31},           {"SOL3", 32},
      {"SOL4", 33},           {"SOL5", 34},           {"SOL6", 35},
      {"SOL7", 36},           {"SOL8", 37},           {"SOL9", 38}};
  return kMedidas;
}

std::string TextoAhorroEnergiaFinal(const EstudioModificaciones& estudio, int caso) {
  // Case 1 is the base: e.g. a base of 200 and a case of 150 give 100*(150-200)/200 = -25, written
  // "-25.00" with the program's decimal separator.
  const float base = estudio.Valores2[1];
  const float cambio =
      base == 0.0f ? 0.0f : static_cast<float>(100.0f * (estudio.Valores2[caso] - base) / base);
  return FloatToStrF(cambio, ffFixed, 5, 2);
}

std::string TextoEmisionesCaso(const EstudioModificaciones& estudio, int caso) {
  return FloatToStrF(estudio.Valores4[caso], ffFixed, 5, 1);
}

// The letter as stored in the study's Textos1; it is not worked out again here.
std::string TextoLetraCaso(const EstudioModificaciones& estudio, int caso) { return estudio.Textos1[caso]; }
