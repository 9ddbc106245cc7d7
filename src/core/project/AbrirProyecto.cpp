// Generation dispatch and the two passes of an open; see AbrirProyecto.h.
#include "core/project/AbrirProyecto.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <functional>
#include <map>
#include <string_view>
#include <thread>
#include <utility>

#include "core/funbas/FunBas.h"
#include "core/model/Edificio.h"
#include "core/model/GestorEdifActivo.h"
#include "core/platform/Dialogs.h"
#include "core/platform/text/Files.h"
#include "core/project/CrearCalculo.h"
#include "core/project/EscritorProyecto.h"
#include "core/project/EsquemaProyecto.h"
#include "core/project/EtiquetasProyecto.h"
#include "core/project/LectorEtiquetas.h"
#include "core/project/MarcaGuardado.h"
#include "core/project/ViviendasLeidas.h"
#include "core/project/legacy/FuenteValores.h"
#include "core/project/legacy/LectorLineas.h"
#include "core/project/legacy/LectorTabla11.h"
#include "core/project/legacy/LectorTablaPrevia.h"

namespace {

struct MarcaTabla {
  const char* Marca;
  GeneracionProyecto Generacion;
};

// Second record of a table-format file whose first record is "*Version", in the order the
// markers are tested.
constexpr MarcaTabla kMarcasTabla[] = {
    {"vpQMV 2.0", GeneracionProyecto::TablaPrevia2}, {"vpQMV 2.1", GeneracionProyecto::TablaPrevia2},
    {"vpQMV 2.2", GeneracionProyecto::TablaPrevia2}, {"TALVO 1.0", GeneracionProyecto::Tabla10},
    {"TALVO_1.0", GeneracionProyecto::Tabla10Sub},   {"TALVO v1.0", GeneracionProyecto::Tabla11},
    {"TALVO v1.1", GeneracionProyecto::Tabla11},     {"TALVO v1.2", GeneracionProyecto::Tabla12},
    {"TALVO v1.3", GeneracionProyecto::Tabla20},     {"TALVO v2.0", GeneracionProyecto::Tabla20},
    {"TALVO v2.1", GeneracionProyecto::Tabla21},     {"TALVO_v2.1", GeneracionProyecto::Tabla21Sub},
};

constexpr const char* kMarcasPrevias1[] = {"vpQMV 1.0", "vpQMV 1.1", "vpQMV 1.2"};

std::string NombreGeneracion(const MarcaProyecto& m) {
  switch (m.Generacion) {
    case GeneracionProyecto::Etiquetas:
    case GeneracionProyecto::Etiquetas22:
      return "de etiquetas \"" + m.Marca + "\"";
    case GeneracionProyecto::Lineas21Sub:
    case GeneracionProyecto::Lineas21:
      return "de líneas \"" + m.Marca + "\"";
    case GeneracionProyecto::TablaPrevia1:
    case GeneracionProyecto::TablaPrevia2:
    case GeneracionProyecto::Tabla10:
    case GeneracionProyecto::Tabla10Sub:
    case GeneracionProyecto::Tabla11:
    case GeneracionProyecto::Tabla12:
    case GeneracionProyecto::Tabla20:
    case GeneracionProyecto::Tabla21:
    case GeneracionProyecto::Tabla21Sub:
      return "de tabla \"" + m.Marca + "\"";
    case GeneracionProyecto::Desconocida:
      break;
  }
  return "desconocido";
}

struct Fallo {
  std::string Fichero;
  int Linea;
  std::string Motivo;
};

// Reads the bytes of one file, read from `ruta`, into `edificio` with the reader of its generation,
// which `marcaLeida` receives, and the fingerprint of the bytes into `huella`; throws Fallo.
ResultadoLectura LeeFichero(const std::string& ruta, const std::string& bytes, Edificio& edificio,
                            MarcaProyecto& marcaLeida, std::string& huella) {
  huella = BytesFingerprint(bytes);
  const std::vector<std::string> lineas = SplitTextLines(bytes);
  const MarcaProyecto marca = ReconoceGeneracion(lineas);
  marcaLeida = marca;
  if (marca.Generacion == GeneracionProyecto::Desconocida) {
    const std::string motivo =
        marca.Marca.empty()
            ? "no es un proyecto de este programa (no empieza por su marca de versión)"
            : "su marca de versión " + ("\"" + marca.Marca + "\"") + " no es de ningún formato conocido";
    throw Fallo{ruta, marca.Marca.empty() ? 1 : 2, motivo};
  }
  if (!GeneracionLegible(marca.Generacion))
    throw Fallo{ruta, 0,
                "es un proyecto de una versión anterior del programa (formato " + NombreGeneracion(marca) +
                    ") que esta versión todavía no puede abrir"};
  ResultadoLectura r = LeeGeneracion(lineas, marca, edificio);
  if (!r.Correcto) throw Fallo{ruta, r.Linea, r.Motivo};
  return r;
}

// Empties the copy that the companion is read into of what the companion lists whole.
void VaciaComposicionesYMateriales(Edificio& edificio) {
  for (int slot = 0; slot < Edificio::kNumComposiciones; ++slot) edificio.ResetComposicion(slot);
  while (edificio.GetNumMateriales() > 0) edificio.DeleteMaterial(edificio.GetNumMateriales() - 1);
}

}  // namespace

MarcaProyecto ReconoceGeneracion(const std::vector<std::string>& lineas) {
  MarcaProyecto m;
  const std::string primera = lineas.empty() ? "" : lineas[0];
  const std::string segunda = lineas.size() > 1 ? lineas[1] : "";
  if (primera == marcas::kVersion) {
    m.Marca = segunda;
    if (segunda == marcas::kVersionActual) m.Generacion = GeneracionProyecto::Etiquetas;
    if (segunda == marcas::kVersion22) m.Generacion = GeneracionProyecto::Etiquetas22;
    return m;
  }
  if (primera == marcas::kVersionLineas) {
    m.Marca = segunda;
    if (segunda == "TALVO_v2.1") m.Generacion = GeneracionProyecto::Lineas21Sub;
    if (segunda == "TALVO v_2.1") m.Generacion = GeneracionProyecto::Lineas21;
    return m;
  }
  // Table family: one record a line, fields in double quotes.
  const std::string registro1 = PrimerCampo(primera);
  for (const char* marca : kMarcasPrevias1) {
    if (registro1 == marca) {
      m.Marca = registro1;
      m.Generacion = GeneracionProyecto::TablaPrevia1;
      return m;
    }
  }
  if (registro1 != marcas::kVersionLineas) {
    m.Marca = "";
    return m;
  }
  m.Marca = PrimerCampo(segunda);
  for (const MarcaTabla& t : kMarcasTabla) {
    if (m.Marca == t.Marca) {
      m.Generacion = t.Generacion;
      break;
    }
  }
  return m;
}

bool GeneracionLegible(GeneracionProyecto generacion) {
  return generacion == GeneracionProyecto::Etiquetas || generacion == GeneracionProyecto::Etiquetas22 ||
         generacion == GeneracionProyecto::Lineas21Sub || generacion == GeneracionProyecto::Lineas21 ||
         generacion == GeneracionProyecto::Tabla21Sub || generacion == GeneracionProyecto::Tabla21 ||
         generacion == GeneracionProyecto::Tabla11 || generacion == GeneracionProyecto::Tabla12 ||
         generacion == GeneracionProyecto::Tabla20 || generacion == GeneracionProyecto::TablaPrevia1 ||
         generacion == GeneracionProyecto::TablaPrevia2 || generacion == GeneracionProyecto::Tabla10 ||
         generacion == GeneracionProyecto::Tabla10Sub;
}

namespace {
ResultadoLectura LeeSegunGeneracion(const std::vector<std::string>& lineas, const MarcaProyecto& marca,
                                    Edificio& edificio) {
  // Every number of an opened file is held to the physical domain of its quantity.
  constexpr LimitesLectura kLimites = LimitesLectura::Comprobados;
  ReiniciaRegistrosLectura(edificio);
  switch (marca.Generacion) {
    case GeneracionProyecto::Etiquetas:
      return LeeEtiquetas(lineas, GeneracionEtiquetas::Actual, edificio);
    case GeneracionProyecto::Etiquetas22:
      return LeeEtiquetas(lineas, GeneracionEtiquetas::V22, edificio);
    case GeneracionProyecto::Lineas21Sub:
      return LeeLineas(lineas, GeneracionLineas::Sub21, edificio, FormaFichero::Lineas, kLimites);
    case GeneracionProyecto::Lineas21:
      return LeeLineas(lineas, GeneracionLineas::V21, edificio, FormaFichero::Lineas, kLimites);
    case GeneracionProyecto::Tabla21Sub:
      return LeeLineas(lineas, GeneracionLineas::Sub21, edificio, FormaFichero::RegistrosConComentarios,
                       kLimites);
    case GeneracionProyecto::Tabla21:
      return LeeLineas(lineas, GeneracionLineas::Tabla21, edificio, FormaFichero::RegistrosConComentarios,
                       kLimites);
    case GeneracionProyecto::Tabla11:
    case GeneracionProyecto::Tabla12:
    case GeneracionProyecto::Tabla20:
      return LeeTabla11(lineas, marca.Marca, edificio, kLimites);
    case GeneracionProyecto::TablaPrevia1:
    case GeneracionProyecto::TablaPrevia2:
    case GeneracionProyecto::Tabla10:
    case GeneracionProyecto::Tabla10Sub:
      return LeeTablaPrevia(lineas, marca.Marca, edificio, kLimites);
    default:
      break;
  }
  ResultadoLectura r;
  r.Motivo = "esta versión no lee proyectos de ese formato";
  return r;
}
}  // namespace

ResultadoLectura LeeGeneracion(const std::vector<std::string>& lineas, const MarcaProyecto& marca,
                               Edificio& edificio) {
  ResultadoLectura r = LeeSegunGeneracion(lineas, marca, edificio);
  if (!r.Correcto) return r;
  CuentaTiposConArea(edificio);
  // A single-family building is one dwelling, as the "Global" page shows it (ViviendasLeidas.h).
  UnaViviendaUnifamiliar(edificio, r.Viviendas, r.Sustituidos);
  return r;
}

bool TieneCompanero(GeneracionProyecto generacion) {
  return generacion == GeneracionProyecto::Etiquetas || generacion == GeneracionProyecto::Etiquetas22 ||
         generacion == GeneracionProyecto::Lineas21Sub || generacion == GeneracionProyecto::Lineas21 ||
         generacion == GeneracionProyecto::Tabla21Sub;
}

std::string VersionTrasAbrir(const MarcaProyecto& marca) {
  switch (marca.Generacion) {
    case GeneracionProyecto::Etiquetas:
    case GeneracionProyecto::Etiquetas22:
    case GeneracionProyecto::Lineas21Sub:
    case GeneracionProyecto::Lineas21:
      return marcas::kVersionActual;
    case GeneracionProyecto::Desconocida:
      return marca.Marca;
    default:
      return marca.Marca == "TALVO v1.0" ? marca.Marca : "TALVO_v2.1";
  }
}

std::string RutaCompanero(const std::string& ruta) {
  constexpr std::string_view kExtension = ".txt";
  if (!ruta.ends_with(kExtension)) return "";
  return ruta.substr(0, ruta.size() - kExtension.size()) + "_M.txt";
}

std::string ProyectoDeCompanero(const std::string& ruta) {
  constexpr std::string_view kSufijo = "_M.txt";
  if (!ruta.ends_with(kSufijo)) return "";
  return ruta.substr(0, ruta.size() - kSufijo.size()) + ".txt";
}

std::string CompaneroProyecto(const std::string& base) {
  const std::string junto = RutaCompanero(base);
  if (junto.empty()) return junto;
  std::error_code ec;
  // Anything at the name (a file, a link to one, a link that leads nowhere yet) is the companion.
  if (std::filesystem::exists(std::filesystem::symlink_status(junto, ec))) return junto;
  if (!std::filesystem::is_symlink(std::filesystem::symlink_status(base, ec))) return junto;
  // A link to the base file alone: the companion is the one beside the file the link leads to,
  // named by its folder's own path ("nube/real_M.txt", not "trabajo/../nube/real_M.txt").
  std::filesystem::path detras(FileBehindLinks(base));
  const std::filesystem::path carpeta = std::filesystem::weakly_canonical(detras.parent_path(), ec);
  if (!ec && !carpeta.empty()) detras = carpeta / detras.filename();
  const std::string companero = RutaCompanero(detras.string());
  return companero.empty() ? junto : companero;
}

namespace {

std::map<std::string, std::string>& Contenidos() {
  static std::map<std::string, std::string> contenidos;
  return contenidos;
}

// One key for one file however its path was written ("a/./b.txt", a relative path).
std::string ClaveFichero(const std::string& ruta) {
  std::error_code ec;
  const std::filesystem::path absoluta = std::filesystem::weakly_canonical(ruta, ec);
  return ec ? ruta : absoluta.string();
}

// A bridge coefficient the reading replaced is, in every mode but given values, set again by the
// open from the mode and the climate zone: the message names what the building then holds, not
// the checker's default that the reading put in its place.
void NombraPuentesDelModo(std::vector<ValorSustituido>& valores, const Construccion& c) {
  if (c.ModoPuentes == 4) return;
  for (ValorSustituido& v : valores)
    for (const CampoPuente& p : kCoeficientesPuentes)
      if (v.Etiqueta == NombreEtiqueta(p.Etiqueta)) v.Tomado = FloatToStrF(c.*p.Campo, ffFixed, 5, 2);
}

}  // namespace

int ItemTipoDeEdificio(const Edificio& edificio) {
  return edificio.GetDatosGenerales().Tipologia == "2" ? 1 : 0;
}

void RecuerdaContenido(const std::string& ruta, const std::string& huella) {
  Contenidos()[ClaveFichero(ruta)] = huella;
}

std::string ContenidoRecordado(const std::string& ruta) {
  const auto it = Contenidos().find(ClaveFichero(ruta));
  return it == Contenidos().end() ? "" : it->second;
}

void ReiniciaRegistrosLectura(Edificio& edificio) {
  Construccion c = edificio.GetConstruccion();
  c.ModoPuentes = 5;
  c.PuentesPilares = 0;
  c.ExistenPilares = 0;
  c.PuentesVentanas = 0;
  c.Higrometria = 0;
  c.ModoLongitudPilares = kModoPilaresEstimados;
  for (float& l : c.LongitudPilares) l = 0;
  edificio.SetConstruccion(c);

  Ventilacion v = edificio.GetVentilacion();
  const int viviendas2 = v.Tipologia2.NumViviendas;
  for (int t = 2; t <= 6; ++t) v.Tipologia(t) = TipologiaVivienda{};
  v.Tipologia2.NumViviendas = viviendas2;
  v.UltimaTipologia = 1;
  edificio.SetVentilacion(v);

  edificio.SetObstaculosRemotos(ObstaculosRemotos{});

  DatosGenerales d = edificio.GetDatosGenerales();
  d.TipoCertificacion = "Nuevo";
  edificio.SetDatosGenerales(d);
}

namespace {

// A heading, then the records of each file under its name, one line each with its reason.
std::string ListaEquipos(std::string texto, const std::vector<EquiposImposiblesFichero>& ficheros) {
  for (const EquiposImposiblesFichero& f : ficheros) {
    texto += "\nFichero: " + f.Fichero + "\n";
    for (const EquipoImposible& e : f.Equipos)
      texto += "Servicio \"" + e.Servicio + "\", equipo \"" + e.Equipo + "\": " + e.Motivo + ".\n";
  }
  return texto;
}

}  // namespace

std::string MensajeEquiposImposibles(const std::vector<EquiposImposiblesFichero>& ficheros) {
  return ListaEquipos(
      "Algunos equipos del proyecto tienen potencias o rendimientos que ningún equipo de su tipo puede "
      "tener. Se conservan como están, pero el edificio no se calificará mientras no se corrijan en la "
      "página \"Equipos\":\n",
      ficheros);
}

std::string MensajeEquiposSinCobertura(const std::vector<EquiposSinCoberturaFichero>& ficheros) {
  std::string texto =
      "Algunos equipos no cubren demanda: el cálculo los deja fuera por lo que dicen sus propios datos. Se "
      "conservan como están y el edificio se califica sin ellos mientras no se corrijan en la página "
      "\"Equipos\":\n";
  for (const EquiposSinCoberturaFichero& f : ficheros) {
    texto += "\nFichero: " + f.Fichero + "\n";
    for (const std::string& linea : f.Lineas) texto += linea + "\n";
  }
  return texto;
}

namespace {

// What the open tells of the equipment of `edificio`, read from `fichero`: its impossible records
// and the records the calculation leaves out.
void AnotaEquipos(const std::string& fichero, const Edificio& edificio, ResultadoApertura& r) {
  if (auto imposibles = EquiposImposibles(edificio); !imposibles.empty())
    r.Imposibles.push_back({fichero, std::move(imposibles)});
  const std::vector<EquipoSinCobertura> fuera = EquiposSinCobertura(edificio);
  if (fuera.empty()) return;
  EquiposSinCoberturaFichero f{fichero, {}};
  for (const EquipoSinCobertura& e : fuera) f.Lineas.push_back(LineaSinCoberturaApertura(edificio, e));
  r.SinCobertura.push_back(std::move(f));
}

}  // namespace

namespace {

// What the marks of a project's two files say of them (MarcaGuardado.h).
enum class EstadoPar {
  ComoAntes,      // no companion to look at, or no mark to compare: read as the files always were
  UnGuardado,     // both files of one save (or a base saved without an improved building, alone)
  Terminado,      // a save cut between its renames, finished by the open: now of one save
  FaltaMejorado,  // the base saved with an improved building whose file is not there
  MejoradoAjeno,  // the base saved without an improved building, beside a companion
  Distintos,      // both files there, not of one save
  // The base file saved as an improved building and the companion as the base building of a save
  // with one: the two names exchanged by hand. Each file is read in the role its mark gives.
  Intercambiados,
  // The base file saved as an improved building beside a companion that is no base building of a
  // save with one (no mark, an improved building too, a base saved alone): read as their names say.
  MejoradoComoBase,
};

bool Coherente(EstadoPar e) {
  return e == EstadoPar::ComoAntes || e == EstadoPar::UnGuardado || e == EstadoPar::Terminado;
}

// Whether the pair may be a save under way seen between its renames: what a save of the project
// leaves for a moment. Files under each other's names are no save's doing.
bool PuedeSerGuardadoEnCurso(EstadoPar e) {
  return !Coherente(e) && e != EstadoPar::Intercambiados && e != EstadoPar::MejoradoComoBase;
}

// The two files of a project as read from the disk.
struct ParLeido {
  std::string Base;            // the base file's bytes
  MarcaProyecto Generacion;    // the base file's generation
  bool MiraCompanero = false;  // whether the project may have a companion and the open looks for it
  bool HayCompanero = false;   // a companion is there (a regular file, or a link to one)
  std::string Companero;       // its bytes, when read
  MarcaGuardado MarcaBase;     // the marks the two files end with (LeeMarca)
  MarcaGuardado MarcaCompanero;
  std::string ErrorCompanero;  // why it could not be read (the open reports it when it reads it)
  std::string NoEsFichero;     // why what is at its name (a pipe, a device, a folder) is no companion
  EstadoPar Estado = EstadoPar::ComoAntes;
  // Intercambiados: the two files are of one save, their marks of one id, as the files of a pair
  // in their places are (a hand edit of either keeps its mark).
  bool MismoGuardado = false;
  bool Sujeto = false;        // read while the open held both files' folders against saves
  std::string Temporal;       // the temporary file that finished a cut save
  std::string ErrorTerminar;  // why a cut save could not be finished
  // The temporary file that holds whole the improved building of a cut save and could be put
  // neither in its place nor beside the project (ErrorTerminar says why): kept as it is. When the
  // open of the file is that improved building's (Dueno), the temporary file that the open of its
  // project's base file would finish.
  std::string Conservado;
  // The file beside the project, of a name of its own, that the improved building of a cut save
  // was put in: the file it would replace holds a base building saved there on its own, or the
  // rename over it failed (ErrorTerminar).
  std::string Apartado;
  std::string Oculto;  // the temporary file that Apartado was
  // ComoAntes: the file opened is an improved building, by its own name ("casa_M.txt"), and the base
  // file beside it ("casa.txt", Dueno) was saved with an improved building: the file is that
  // project's companion, read alone. DuenoMismoGuardado: the two are of one save.
  std::string Dueno;
  bool DuenoMismoGuardado = false;
};

// The generation, from the first two lines alone (ReconoceGeneracion reads no more).
MarcaProyecto GeneracionDe(const std::string& bytes) {
  size_t fin = bytes.find('\n');
  if (fin != std::string::npos) fin = bytes.find('\n', fin + 1);
  return ReconoceGeneracion(SplitTextLines(fin == std::string::npos ? bytes : bytes.substr(0, fin + 1)));
}

EstadoPar Clasifica(const ParLeido& par) {
  if (!par.MiraCompanero) return EstadoPar::ComoAntes;
  const MarcaGuardado& base = par.MarcaBase;
  const MarcaGuardado& mejorado = par.MarcaCompanero;
  if (base.Hay && base.Papel == PapelGuardado::BaseSinMejorado)
    return par.HayCompanero ? EstadoPar::MejoradoAjeno : EstadoPar::UnGuardado;
  // A companion that cannot be read is not compared: the open says why it cannot read it.
  if (!par.ErrorCompanero.empty()) return EstadoPar::ComoAntes;
  if (!base.Hay) return mejorado.Hay ? EstadoPar::Distintos : EstadoPar::ComoAntes;
  switch (base.Papel) {
    case PapelGuardado::Mejorado:
      // An improved building opened by its own name has nothing at its companion's name: a
      // building alone. Beside a companion, it holds the place of a project's base building.
      if (!par.HayCompanero) return EstadoPar::ComoAntes;
      return mejorado.Hay && mejorado.Papel == PapelGuardado::BaseConMejorado ? EstadoPar::Intercambiados
                                                                              : EstadoPar::MejoradoComoBase;
    case PapelGuardado::BaseSinMejorado:
      return EstadoPar::ComoAntes;
    case PapelGuardado::BaseConMejorado:
      if (!par.HayCompanero) return EstadoPar::FaltaMejorado;
      return mejorado.Hay && mejorado.Papel == PapelGuardado::Mejorado && mejorado.Id == base.Id
                 ? EstadoPar::UnGuardado
                 : EstadoPar::Distintos;
  }
  return EstadoPar::Distintos;
}

// Reads both files' bytes and what their marks say; throws Fallo when the base file cannot be read.
void LeeBytesPar(const std::string& ruta, const std::string& companero, bool conCompanero, ParLeido& par) {
  const bool sujeto = par.Sujeto;
  par = ParLeido{};
  par.Sujeto = sujeto;
  std::string error;
  if (!ReadFileBytes(ruta, par.Base, &error)) throw Fallo{ruta, 0, error};
  par.Generacion = GeneracionDe(par.Base);
  par.MarcaBase = LeeMarca(par.Base);
  par.MiraCompanero = conCompanero && TieneCompanero(par.Generacion.Generacion) && !companero.empty();
  if (par.MiraCompanero && FileExists(companero)) {
    par.HayCompanero = true;
    if (!ReadFileBytes(companero, par.Companero, &par.ErrorCompanero)) par.Companero.clear();
    par.MarcaCompanero = LeeMarca(par.Companero);
  } else if (std::error_code ec;
             par.MiraCompanero && std::filesystem::exists(std::filesystem::status(companero, ec))) {
    std::string nada;
    ReadFileBytes(companero, nada, &par.NoEsFichero);  // refused at a look, never opened
  }
  par.Estado = Clasifica(par);
  par.MismoGuardado = par.Estado == EstadoPar::Intercambiados && par.MarcaBase.Id == par.MarcaCompanero.Id;
}

// Whether the pair may be a save cut between its renames: a base file saved with an improved
// building beside no companion of its save, in its place or under the companion's name (two saves'
// files exchanged by hand after the cut).
bool Cortado(const ParLeido& par) {
  return par.Estado == EstadoPar::FaltaMejorado ||
         (par.Estado == EstadoPar::Distintos && par.MarcaBase.Hay &&
          par.MarcaBase.Papel == PapelGuardado::BaseConMejorado) ||
         (par.Estado == EstadoPar::Intercambiados && !par.MismoGuardado);
}

// The n-th name of its own for the improved building of a cut save of `companero` that goes beside
// the project, of at most `maximo` bytes: "casa_M (guardado cortado).txt", then "casa_M (guardado
// cortado 2).txt"... A stem too long for the folder is shortened (never in the middle of a UTF-8
// letter), so that a long project name still gets a name the folder takes. Empty when none fits.
std::string NombreAparte(const std::string& companero, int n, size_t maximo) {
  std::string raiz = std::filesystem::path(companero).stem().string();
  const std::string sufijo =
      " (guardado cortado" + (n == 1 ? std::string() : " " + std::to_string(n)) + ").txt";
  if (sufijo.size() >= maximo) return "";
  size_t cabe = maximo - sufijo.size();
  if (raiz.size() > cabe) {
    while (cabe > 0 && (static_cast<unsigned char>(raiz[cabe]) & 0xC0) == 0x80) --cabe;
    raiz.resize(cabe);
  }
  return raiz + sufijo;
}

// Puts the improved building of the cut save that `entero` accepts, whole in a temporary file of
// `companero`, beside the project under a name of its own (NombreAparte).
bool PonAparte(const std::string& companero, const std::function<bool(const std::string&)>& entero,
               std::string& temporal, std::string& aparte, std::string& error) {
  return MoveCutWriteAside(
      companero, entero, [&companero](int n, size_t maximo) { return NombreAparte(companero, n, maximo); },
      temporal, aparte, error);
}

// Finishes the save of the pair cut between its renames, read by the holder of its folders alone:
// the improved building of the base file's save, whole in a temporary file of the companion's name
// (where every save writes it) and told by its mark's id (a hand edit of the base file keeps its
// mark), is renamed over the companion; when the two files were exchanged by hand after the cut
// (the base file under the companion's name), over the file of the base name, which holds the
// improved building now. The pair is read again. A file at that name whose mark says it holds a
// base building is never replaced, whatever its time says: a project's saves put only improved
// buildings there, so it was saved or copied there on its own, and the cut save would not have
// replaced it. The cut save's improved building then goes beside it under a name of its own
// (Apartado), a file the user sees and opens, and so it does when the rename fails (a folder at
// the companion's name). When even that fails, the temporary file stays as it is and is named to
// the user (Conservado).
void TerminaCorte(const std::string& ruta, const std::string& companero, bool conCompanero, ParLeido& par) {
  const bool intercambiados = par.Estado == EstadoPar::Intercambiados;
  const MarcaGuardado marcaBase = intercambiados ? par.MarcaCompanero : par.MarcaBase;
  const auto entero = [marcaBase](const std::string& b) { return MejoradoDeEsteGuardado(marcaBase, b); };
  const MarcaGuardado& enDestino = intercambiados ? par.MarcaBase : par.MarcaCompanero;
  std::string temporal, error;
  if (!enDestino.Hay || enDestino.Papel == PapelGuardado::Mejorado) {
    if (FinishCutWrite(companero, entero, temporal, error, intercambiados ? ruta : "")) {
      LeeBytesPar(ruta, companero, conCompanero, par);
      if (par.Estado == EstadoPar::UnGuardado) {
        par.Estado = EstadoPar::Terminado;
        par.Temporal = temporal;
      } else if (par.Estado == EstadoPar::Intercambiados && par.MismoGuardado) {
        par.Temporal = temporal;
      }
      return;
    }
    if (temporal.empty()) return;  // no improved building of that save beside the project
  }
  std::string aparte, errorAparte;
  par.ErrorTerminar = error;
  if (PonAparte(companero, entero, temporal, aparte, errorAparte)) {
    par.Apartado = aparte;
    par.Oculto = temporal;
  } else if (!temporal.empty()) {
    par.Conservado = temporal;
    par.ErrorTerminar = error.empty() ? errorAparte : error + ".\n" + errorAparte;
  }
}

// An improved building opened by its own name ("casa_M.txt"), with nothing at its own companion's
// name, beside a base file saved with an improved building ("casa.txt"): it is read alone, as
// always, and the user is told whose companion it is (Dueno), and, when the two are not of one save,
// which temporary file holds whole the improved building of the base file's save (a save cut
// between its renames, which the open of "casa.txt" finishes).
void MiraDueno(const std::string& ruta, bool conCompanero, ParLeido& par) {
  if (!conCompanero || par.Estado != EstadoPar::ComoAntes || par.HayCompanero || !par.MarcaBase.Hay ||
      par.MarcaBase.Papel != PapelGuardado::Mejorado)
    return;
  const std::string dueno = ProyectoDeCompanero(ruta);
  if (dueno.empty() || !FileExists(dueno) || CompaneroProyecto(dueno) != ruta) return;
  std::string bytes;
  if (!ReadFileBytes(dueno, bytes)) return;
  const MarcaGuardado m = LeeMarca(bytes);
  if (!m.Hay || m.Papel != PapelGuardado::BaseConMejorado) return;
  par.Dueno = dueno;
  par.DuenoMismoGuardado = m.Id == par.MarcaBase.Id;
  if (!par.DuenoMismoGuardado)
    par.Conservado = FindCutWrite(ruta, [&m](const std::string& b) { return MejoradoDeEsteGuardado(m, b); });
}

// Reads the project's two files as one save's: under the folders' shared lock, so that no save
// replaces either between the two reads. When the marks say that a save of the base file was cut
// before its companion's rename and that companion is whole beside the project, the open finishes
// that save. When the lock cannot be held (a folder the user may not list, a save stuck for longer
// than the open waits), a pair of two saves may be a save under way: it is read again a few times.
ParLeido LeePar(const std::string& ruta, const std::string& companero, bool conCompanero) {
  constexpr int kEsperaMs = 5000;  // a save holds the folders for a few milliseconds
  constexpr int kLecturas = 40;    // read again for up to a second, a save's renames and more
  constexpr auto kPausa = std::chrono::milliseconds(25);
  const std::vector<std::string> ficheros = {ruta, companero.empty() ? ruta : companero};
  ParLeido par;
  FolderLock proyecto;
  std::string ocupado;
  // A save stuck for longer (its program stopped): the files are read as they are.
  par.Sujeto = proyecto.Lock(ficheros, FolderLock::Mode::Shared, ocupado, kEsperaMs) && proyecto.Whole();
  LeeBytesPar(ruta, companero, conCompanero, par);
  if (par.Sujeto && Cortado(par)) {
    // Only a holder of the folders alone finishes a save, and on what it has read as holder.
    proyecto.Unlock();
    par.Sujeto = proyecto.Lock(ficheros, FolderLock::Mode::Exclusive, ocupado, kEsperaMs) && proyecto.Whole();
    if (par.Sujeto) {
      LeeBytesPar(ruta, companero, conCompanero, par);
      if (Cortado(par)) TerminaCorte(ruta, companero, conCompanero, par);
    }
  }
  for (int i = 0; i < kLecturas && !par.Sujeto && PuedeSerGuardadoEnCurso(par.Estado); ++i) {
    std::this_thread::sleep_for(kPausa);
    LeeBytesPar(ruta, companero, conCompanero, par);
  }
  MiraDueno(ruta, conCompanero, par);
  return par;
}

// "12/03/2025 a las 10:41:07", local time, of when the file was last written.
std::string CuandoSeEscribio(const std::string& ruta) {
  const std::time_t segundos = static_cast<std::time_t>(FileModifiedNs(ruta) / 1000000000);
  std::tm local{};
  localtime_r(&segundos, &local);
  char texto[64];
  std::strftime(texto, sizeof texto, "%d/%m/%Y a las %H:%M:%S", &local);
  return texto;
}

// The times of two files of two saves, and which building is of the earlier save: `base` is the
// file the base building is read from, `mejorado` the improved building's.
struct DosGuardados {
  std::string Lista;  // a line for each file, with its building and when it was written
  std::string Anterior, Posterior;
};

DosGuardados FechasDeDosGuardados(const std::string& base, const std::string& mejorado) {
  // The base file is replaced first: when the times do not tell, the companion is the older.
  const bool baseAnterior = FileModifiedNs(base) < FileModifiedNs(mejorado);
  return {base + " (edificio base): escrito el " + CuandoSeEscribio(base) + "\n" + mejorado +
              " (edificio mejorado): escrito el " + CuandoSeEscribio(mejorado),
          baseAnterior ? "base" : "mejorado", baseAnterior ? "mejorado" : "base"};
}

std::string EdificioAnterior(const DosGuardados& d) {
  return "El edificio " + d.Anterior + " es de un guardado anterior al del edificio " + d.Posterior +
         ": los cambios que se hicieran en él después de aquel guardado no están.";
}

std::string NombreDe(const std::string& ruta) { return std::filesystem::path(ruta).filename().string(); }

// What the open tells of an improved building opened alone by its own name beside the base file
// of its project (ParLeido::Dueno).
std::string AvisoDelDueno(const ParLeido& par, const std::string& ruta) {
  const std::string& dueno = par.Dueno;
  std::string texto =
      "El fichero " + ruta + " es el edificio mejorado del proyecto " + dueno + ", que está junto a él";
  if (par.DuenoMismoGuardado) {
    texto += ", y los dos son de un mismo guardado.";
  } else if (!par.Conservado.empty()) {
    texto +=
        ", pero de un guardado anterior: el último guardado de " + dueno +
        " se cortó entre sus dos ficheros, y su edificio mejorado quedó entero en un fichero oculto junto "
        "al proyecto (" +
        NombreDe(par.Conservado) + ").";
  } else {
    const DosGuardados d = FechasDeDosGuardados(dueno, ruta);
    texto += ", pero los dos no son de un mismo guardado:\n\n" + d.Lista + "\n\n" + EdificioAnterior(d);
  }
  texto += "\n\nSe abre " + ruta + " solo, como un edificio aparte, tal como está. ";
  // What a save of it under its own name leads to: a building saved on its own, which the project's
  // open reads as its improved building, of another save than its base building.
  const std::string siGuarda =
      "Si guarda este edificio con el nombre " + ruta +
      ", quedará guardado como un edificio por sí solo, y el proyecto " + dueno +
      " se abrirá con él como su edificio mejorado, avisando de que sus dos ficheros no "
      "son de un mismo guardado";
  if (!par.Conservado.empty()) {
    texto += "Ese fichero oculto se conserva: si abre " + dueno +
             ", se terminará aquel guardado y se abrirá el proyecto con sus dos edificios.\n\n" + siGuarda +
             "; el edificio mejorado de aquel guardado cortado no se perderá: al abrir " + dueno +
             " se guardará aparte, en un fichero de nombre propio junto al proyecto. Si quiere guardar este "
             "edificio aparte, guárdelo con otro nombre.";
  } else {
    texto += "Para trabajar con el proyecto y sus dos edificios, abra " + dueno + ".\n\n" + siGuarda +
             ". Si quiere guardarlo aparte, guárdelo con otro nombre.";
  }
  return texto;
}

// What the open tells of the improved building of a cut save that it could not put in its place
// (TerminaCorte): where it is now. Empty when there is none.
std::string AvisoDelCorte(const ParLeido& par, const std::string& ruta, const std::string& companero) {
  if (par.Apartado.empty() && par.Conservado.empty()) return "";
  const std::string corte =
      "\n\nEl último guardado de " + ruta +
      " se cortó entre sus dos ficheros, y su edificio mejorado había quedado entero en un "
      "fichero oculto junto al proyecto (" +
      NombreDe(!par.Apartado.empty() ? par.Oculto : par.Conservado) + "). ";
  if (!par.Apartado.empty()) {
    const std::string porQue =
        par.ErrorTerminar.empty()
            ? "No se ha puesto en lugar de " + companero +
                  ", porque ese fichero tiene un edificio base, guardado por sí solo con ese nombre."
            : "No se ha podido poner en su sitio:\n\n" + par.ErrorTerminar + ".\n\n";
    return corte + porQue + (par.ErrorTerminar.empty() ? " " : "") +
           "Para que no se pierda, se ha guardado aparte, en " + par.Apartado +
           ", que puede abrir como cualquier otro proyecto.";
  }
  return corte + "No se ha podido poner en su sitio ni guardar aparte:\n\n" + par.ErrorTerminar +
         ".\n\nEse edificio sigue entero en el fichero oculto " + par.Conservado +
         ", que TALVO no borrará. Para no perderlo, cópielo a otra carpeta con un nombre terminado "
         "en \".txt\" y ábralo como cualquier otro proyecto.";
}

// What the open tells of a pair that is not of one save, of a save it finished, or of files under
// each other's names, or of an improved building opened alone beside its project's base file;
// empty when there is nothing to tell. `porCompanero`: the user opened the project by its
// companion's name.
std::string AvisoDelPar(const ParLeido& par, const std::string& ruta, const std::string& companero,
                        bool porCompanero) {
  std::string texto;
  switch (par.Estado) {
    case EstadoPar::ComoAntes:
      return par.Dueno.empty() ? "" : AvisoDelDueno(par, ruta);
    case EstadoPar::UnGuardado:
      return "";
    case EstadoPar::Terminado:
      return "El último guardado de este proyecto se cortó entre sus dos ficheros: el edificio base ya "
             "estaba guardado en " +
             ruta +
             ", y el edificio mejorado de ese mismo guardado había quedado entero en un fichero "
             "oculto junto al proyecto (" +
             NombreDe(par.Temporal) + ").\n\nSe ha terminado ese guardado: " + companero +
             " es ahora su edificio mejorado, y el proyecto se abre con sus dos edificios.";
    case EstadoPar::FaltaMejorado:
      if (!par.NoEsFichero.empty()) {
        texto = "El fichero " + ruta +
                " se guardó con un edificio mejorado, pero su fichero no se puede leer. " + par.NoEsFichero +
                ".\n\nSe abre solo el edificio base.";
      } else {
        texto =
            "El fichero " + ruta + " se guardó con un edificio mejorado, pero no está su fichero " +
            companero +
            " (quizá no se copió junto con el proyecto, o la carpeta sincronizada aún no lo ha traído)."
            "\n\nSe abre solo el edificio base. Si tiene ese fichero, póngalo junto al proyecto y vuelva a "
            "abrirlo antes de guardar: si guarda ahora, el proyecto quedará sin edificio mejorado.";
      }
      // A base building under the name of another project's improved one.
      if (const std::string dueno = ProyectoDeCompanero(ruta); !dueno.empty())
        texto += "\n\nPor su nombre, " + ruta + " sería el edificio mejorado del proyecto " + dueno +
                 ", pero se guardó como edificio base: se guardó por sí solo con ese nombre (por "
                 "ejemplo, abierto por su propio nombre y guardado) o se copió ahí.";
      break;
    case EstadoPar::MejoradoAjeno:
      texto = "El fichero " + ruta + " (escrito el " + CuandoSeEscribio(ruta) +
              ") se guardó sin edificio mejorado, pero junto a él está el fichero " + companero +
              " (escrito el " + CuandoSeEscribio(companero) +
              "), que no es de ese guardado: es de un guardado anterior, o lo ha puesto ahí otro "
              "programa. No se abre como edificio mejorado del proyecto.\n\nSe abre solo el edificio "
              "base. Si quiere conservar ese edificio mejorado, copie " +
              companero +
              " a otra carpeta o cámbiele el nombre antes de guardar: al guardar el proyecto sin "
              "edificio mejorado, ese fichero se borrará.";
      break;
    case EstadoPar::Distintos: {
      const DosGuardados d = FechasDeDosGuardados(ruta, companero);
      texto = "Los dos ficheros de este proyecto no son de un mismo guardado:\n\n" + d.Lista + "\n\n";
      // A base building at the companion's name is no earlier save's improved building of this
      // project, whatever the files' times say: no save of the project writes a base building there.
      const bool companeroBase =
          par.MarcaCompanero.Hay && par.MarcaCompanero.Papel != PapelGuardado::Mejorado;
      if (companeroBase) {
        texto +=
            companero +
            " se guardó como edificio base, no como edificio mejorado: se guardó por sí solo con ese nombre "
            "(por ejemplo, abierto por su propio nombre y guardado) o se copió ahí, y ningún guardado de " +
            ruta + " lo escribió como su edificio mejorado.";
      } else {
        texto += EdificioAnterior(d);
      }
      texto += "\n\nSe abren los dos tal como están en el disco, " + companero +
               " como edificio mejorado. Revise " +
               (companeroBase ? "los dos edificios" : "el edificio " + d.Anterior) +
               " antes de volver a guardar el proyecto (al guardarlo, los dos ficheros volverán a ser de un "
               "mismo guardado); si quiere conservar los ficheros como están ahora, cópielos antes a otra "
               "carpeta.";
      break;
    }
    case EstadoPar::Intercambiados: {
      texto = "Los dos ficheros de este proyecto tienen los nombres cambiados entre sí: " + ruta +
              " tiene el edificio mejorado, y " + companero + ", el edificio base" +
              (par.MismoGuardado ? ", los dos de un mismo guardado" : "") +
              ", como dicen los propios ficheros (quizá se intercambiaron sus nombres a mano).";
      if (!par.Temporal.empty())
        texto +=
            "\n\nEl último guardado de este proyecto se cortó entre sus dos ficheros, antes de que se "
            "intercambiaran sus nombres: su edificio base ya estaba guardado, y su edificio mejorado había "
            "quedado entero en un fichero oculto junto al proyecto (" +
            NombreDe(par.Temporal) + "). Se ha terminado ese guardado: " + ruta +
            " tiene ahora su edificio mejorado.";
      if (porCompanero)
        texto += "\n\nHa abierto " + companero + ", que tiene el edificio base: se abre el proyecto " + ruta +
                 ", con sus dos edificios.";
      texto += "\n\nSe abre cada edificio en su papel: el edificio base, de " + companero +
               ", y el edificio mejorado, de " + ruta + ".";
      if (!par.MismoGuardado) {
        const DosGuardados d = FechasDeDosGuardados(companero, ruta);
        texto += "\n\nAdemás, los dos ficheros no son de un mismo guardado:\n\n" + d.Lista + "\n\n" +
                 EdificioAnterior(d) + " Revise el edificio " + d.Anterior +
                 " antes de volver a guardar el proyecto.";
      }
      texto += "\n\nSi guarda el proyecto con el nombre " + ruta + ", el edificio base volverá a " + ruta +
               " y el mejorado a " + companero +
               ". Si quiere conservar los ficheros como están ahora, cópielos antes a otra carpeta.";
      break;
    }
    case EstadoPar::MejoradoComoBase: {
      const MarcaGuardado& m = par.MarcaCompanero;
      const std::string sinMarca =
          "que no dice qué edificio tiene (quizá lo escribió otro programa o una versión anterior de TALVO)";
      const std::string que = !m.Hay ? sinMarca
                              : m.Papel == PapelGuardado::Mejorado
                                  ? "que también se guardó como edificio mejorado"
                                  : "que se guardó como edificio base de un proyecto sin edificio mejorado";
      texto = "El fichero " + ruta + " (escrito el " + CuandoSeEscribio(ruta) +
              ") se guardó como edificio mejorado, no como edificio base, y junto a él está el fichero " +
              companero + " (escrito el " + CuandoSeEscribio(companero) + "), " + que +
              ".\n\nSe abren los dos tal como están en el disco, cada uno en el papel que le da su nombre: " +
              ruta + " como edificio base y " + companero +
              " como edificio mejorado. Revise los dos edificios antes de volver a guardar el proyecto, que "
              "los guardará en esos papeles; si quiere conservar los ficheros como están ahora, cópielos "
              "antes a otra carpeta.";
      break;
    }
  }
  texto += AvisoDelCorte(par, ruta, companero);
  if (!par.Sujeto && PuedeSerGuardadoEnCurso(par.Estado))
    texto +=
        "\n\nPuede que otro programa (quizá otra ventana de TALVO) esté guardando este proyecto ahora "
        "mismo: si es así, vuelva a abrirlo cuando haya terminado, antes de guardar.";
  return texto;
}

// A base building saved with an improved one, opened by a name that is another file's companion
// ("casa_M.txt") with nothing at its own companion's name, beside that file saved as an improved
// building: the two files of the project "casa.txt" under each other's names. The pair is then
// read as that project's; true, with `proyecto` and `companero` its two files, when it is so.
bool LeeParDelDueno(const std::string& ruta, bool conCompanero, ParLeido& par, std::string& proyecto,
                    std::string& companero) {
  if (!conCompanero || par.Estado != EstadoPar::FaltaMejorado || !par.NoEsFichero.empty()) return false;
  const std::string dueno = ProyectoDeCompanero(ruta);
  if (dueno.empty() || !FileExists(dueno) || CompaneroProyecto(dueno) != ruta) return false;
  // Only a file saved as an improved building makes the pair: no other is read as a project here,
  // nor is a save of it finished on the way.
  std::string bytes;
  if (!ReadFileBytes(dueno, bytes)) return false;
  if (const MarcaGuardado m = LeeMarca(bytes); !m.Hay || m.Papel != PapelGuardado::Mejorado) return false;
  try {
    ParLeido delDueno = LeePar(dueno, ruta, true);
    if (delDueno.Estado != EstadoPar::Intercambiados) return false;
    par = std::move(delDueno);
  } catch (const Fallo&) {
    return false;  // changed since it was read: the file opened is read as it is
  }
  proyecto = dueno;
  companero = ruta;
  return true;
}

}  // namespace

MejoradosApartados QuitaTemporalesDelProyecto(const std::string& base, const std::string& companero) {
  const std::string dueno = ProyectoDeCompanero(base);
  // The marks of the files on the disk now: the project's two and, for a base name that is another
  // project's companion, that project's base file.
  std::vector<MarcaGuardado> enDisco;
  MarcaGuardado enBase;
  for (const std::string* ruta : {&base, &companero, &dueno}) {
    std::string bytes;
    if (ruta->empty() || !ReadFileBytes(*ruta, bytes)) continue;
    enDisco.push_back(LeeMarca(bytes));
    if (ruta == &base) enBase = enDisco.back();
  }
  // The improved buildings to put aside: the temporary file's target and the save's id.
  std::vector<std::pair<std::string, std::string>> aparte;
  const auto conserva = [&](const std::string& de) {
    return [&, de](const std::string& bytes) {
      const MarcaGuardado t = LeeMarca(bytes);
      if (!t.Hay || t.Papel != PapelGuardado::Mejorado) return false;
      const auto deEste = [&t](const MarcaGuardado& m, PapelGuardado papel) {
        return m.Hay && m.Papel == papel && m.Id == t.Id;
      };
      for (const MarcaGuardado& m : enDisco)
        if (deEste(m, PapelGuardado::Mejorado)) return false;  // a file holds that building
      for (const MarcaGuardado& m : enDisco)
        if (deEste(m, PapelGuardado::BaseConMejorado)) return true;  // the open of that base finishes it
      // Its save's base file still in a temporary file: a save cut before its renames, a leftover.
      const auto baseDeEste = [&deEste](const std::string& b) {
        return deEste(LeeMarca(b), PapelGuardado::BaseConMejorado);
      };
      if (!FindCutWrite(base, baseDeEste).empty()) return false;
      aparte.emplace_back(de, t.Id);
      return true;
    };
  };
  // The companion's first: a base file's temporary file tells whether one of them is a leftover.
  if (!companero.empty()) RemoveStaleTemporaries(companero, EsInicioDeProyecto, conserva(companero));
  // A base name that is another project's companion ("casa_M.txt" beside "casa.txt"), or a file
  // saved as an improved building: its temporary files may be what finishes that project's save.
  const bool deOtro =
      (!dueno.empty() && FileExists(dueno)) || (enBase.Hay && enBase.Papel == PapelGuardado::Mejorado);
  if (!deOtro) RemoveStaleTemporaries(base, EsInicioDeProyecto, conserva(base));
  MejoradosApartados r;
  for (const auto& [de, id] : aparte) {
    const auto entero = [&id](const std::string& b) {
      const MarcaGuardado m = LeeMarca(b);
      return m.Hay && m.Papel == PapelGuardado::Mejorado && m.Id == id;
    };
    std::string temporal, fichero, error;
    if (PonAparte(de, entero, temporal, fichero, error)) {
      r.Apartados.push_back(fichero);
    } else if (!temporal.empty()) {
      r.Conservados.push_back(temporal);
      r.Error = error;
    }
  }
  return r;
}

std::string AvisoApartados(const MejoradosApartados& apartados) {
  if (apartados.Vacio()) return "";
  const bool uno = apartados.Apartados.size() + apartados.Conservados.size() == 1;
  std::string texto =
      uno ? "Un guardado anterior de este proyecto se cortó entre sus dos ficheros, y su edificio "
            "mejorado había quedado entero en un fichero oculto junto al proyecto. El edificio base de "
            "aquel guardado ya no está (lo ha reemplazado otro guardado, o se ha cambiado o borrado "
            "fuera de TALVO), así que ese guardado ya no se puede terminar."
          : "Algunos guardados anteriores de este proyecto se cortaron entre sus dos ficheros, y sus "
            "edificios mejorados habían quedado enteros en ficheros ocultos junto al proyecto. Los "
            "edificios base de aquellos guardados ya no están (los han reemplazado otros guardados, o "
            "se han cambiado o borrado fuera de TALVO), así que esos guardados ya no se pueden terminar.";
  if (!apartados.Apartados.empty()) {
    texto += apartados.Apartados.size() == 1 ? " Para que no se pierda, se ha guardado aparte, en:\n"
                                             : " Para que no se pierdan, se han guardado aparte, en:\n";
    for (const std::string& f : apartados.Apartados) texto += "\n" + f;
    texto += apartados.Apartados.size() == 1 ? "\n\nPuede abrirlo como cualquier otro proyecto."
                                             : "\n\nPuede abrirlos como cualquier otro proyecto.";
  }
  if (!apartados.Conservados.empty()) {
    texto += "\n\nNo se ha podido guardar aparte (" + apartados.Error + "); sigue entero en:\n";
    for (const std::string& f : apartados.Conservados) texto += "\n" + f;
    texto +=
        "\n\nTALVO no borrará ese fichero oculto. Para no perder ese edificio, cópielo a otra carpeta "
        "con un nombre terminado en \".txt\" y ábralo como cualquier otro proyecto.";
  }
  return texto;
}

ResultadoApertura LeeProyecto(const std::string& ruta, GestorEdifActivo& destino,
                              const ContextoCalculo& calculo, const Edificio* localizacionDe,
                              bool conCompanero) {
  ResultadoApertura resultado;
  std::string companero = CompaneroProyecto(ruta);
  try {
    Localizacion localizacion;
    DatosClimaticos clima;
    if (localizacionDe != nullptr) {
      localizacion = localizacionDe->GetLocalizacion();
      clima = localizacionDe->GetDatosClimaticos();
    }
    destino.NewEdificio();
    if (localizacionDe != nullptr) {
      destino.m_viejo->SetLocalizacion(localizacion);
      destino.m_viejo->SetDatosClimaticos(clima);
    }
    ParLeido par = LeePar(ruta, companero, conCompanero);
    // The project's base file: the file opened, or the project whose base building it holds.
    std::string proyecto = ruta;
    const bool porCompanero = LeeParDelDueno(ruta, conCompanero, par, proyecto, companero);
    resultado.AvisoPar = AvisoDelPar(par, proyecto, companero, porCompanero);
    const bool intercambiados = par.Estado == EstadoPar::Intercambiados;
    resultado.AvisoParInforma = par.Estado == EstadoPar::Terminado || (intercambiados && par.MismoGuardado) ||
                                (!par.Dueno.empty() && par.DuenoMismoGuardado);
    resultado.Intercambiados = intercambiados;
    // A save of this project that was cut short left its temporary files behind: once the files
    // read are of one save, they are no part of it.
    if (Coherente(par.Estado)) {
      const MejoradosApartados apartados =
          QuitaTemporalesDelProyecto(proyecto, conCompanero ? companero : "");
      if (!apartados.Vacio()) {
        if (resultado.AvisoPar.empty()) resultado.AvisoParInforma = true;
        resultado.AvisoParInforma = resultado.AvisoParInforma && apartados.Conservados.empty();
        resultado.AvisoPar += (resultado.AvisoPar.empty() ? "" : "\n\n") + AvisoApartados(apartados);
      }
    }
    // Each building from the file that holds it: under each other's names, the base building is
    // the companion's and the improved one the base file's. The fingerprints go with the files.
    const std::string& rutaBase = intercambiados ? companero : proyecto;
    const std::string& rutaMejorado = intercambiados ? proyecto : companero;
    const std::string& bytesBase = intercambiados ? par.Companero : par.Base;
    const std::string& bytesMejorado = intercambiados ? par.Base : par.Companero;
    std::string& huellaBase = intercambiados ? resultado.HuellaMejorado : resultado.HuellaBase;
    std::string& huellaMejorado = intercambiados ? resultado.HuellaBase : resultado.HuellaMejorado;
    MarcaProyecto marca;
    const ResultadoLectura base = LeeFichero(rutaBase, bytesBase, *destino.m_viejo, marca, huellaBase);
    resultado.Titulo = proyecto;
    resultado.HayFecha = base.HayFecha;
    resultado.Fecha = base.Fecha;
    resultado.ItemTipoEdificio = base.ItemTipoEdificio;
    if (!base.Sustituidos.empty()) resultado.Sustituidos.push_back({rutaBase, base.Sustituidos});
    AnotaEquipos(rutaBase, *destino.m_viejo, resultado);

    if (par.HayCompanero && par.Estado != EstadoPar::MejoradoAjeno) {
      if (!par.ErrorCompanero.empty()) throw Fallo{companero, 0, par.ErrorCompanero};
      destino.CreateNuevo();
      Edificio& mejorado = *destino.m_nuevo;
      mejorado.ClearSistemasResidenciales();
      VaciaComposicionesYMateriales(mejorado);
      const ResultadoLectura m = LeeFichero(rutaMejorado, bytesMejorado, mejorado, marca, huellaMejorado);
      resultado.TieneMejorado = true;
      resultado.Companero = companero;
      if (!m.Sustituidos.empty()) resultado.Sustituidos.push_back({rutaMejorado, m.Sustituidos});
      AnotaEquipos(rutaMejorado, mejorado, resultado);
      if (m.HayFecha) {
        resultado.HayFecha = true;
        resultado.Fecha = m.Fecha;
      }
      if (m.ItemTipoEdificio >= 0) resultado.ItemTipoEdificio = m.ItemTipoEdificio;
    }
    // A file that states no kind for the window (the table and line formats, the 2.2 labelled one)
    // still holds a building of one: the window offers the pages of the building it shows, as it
    // does for the same building saved in the current format.
    if (resultado.ItemTipoEdificio < 0)
      resultado.ItemTipoEdificio =
          ItemTipoDeEdificio(destino.m_nuevo != nullptr ? *destino.m_nuevo : *destino.m_viejo);
    // Each building's calculation object, on the location the building was read with.
    for (Edificio* e : {destino.m_viejo, destino.m_nuevo}) {
      if (e == nullptr) continue;
      try {
        CrearCalculo(e, calculo);
      } catch (const std::exception& error) {
        throw Fallo{e == destino.m_viejo ? rutaBase : rutaMejorado, 0,
                    std::string("no se han podido cargar los datos de cálculo de su localidad (") +
                        error.what() + ")"};
      }
    }
    destino.SelectViejo();
    resultado.Version = VersionTrasAbrir(marca);
    resultado.Abierto = true;
  } catch (const Fallo& f) {
    resultado.Fichero = f.Fichero;
    resultado.Linea = f.Linea;
    resultado.Mensaje = "No se ha podido abrir el proyecto.\n\nFichero: " + f.Fichero + "\n" +
                        (f.Linea > 0 ? "Línea " + IntToStr(f.Linea) + ": " : "") + f.Motivo +
                        ".\n\nEl proyecto que estaba abierto no ha cambiado.";
  } catch (const std::exception& e) {
    resultado.Fichero = ruta;
    resultado.Mensaje = "No se ha podido abrir el proyecto.\n\nFichero: " + ruta + "\n" + e.what() +
                        "\n\nEl proyecto que estaba abierto no ha cambiado.";
  }
  if (!resultado.Abierto && !resultado.AvisoPar.empty()) resultado.Mensaje += "\n\n" + resultado.AvisoPar;
  return resultado;
}

ResultadoApertura AbreProyecto(const std::string& ruta, GestorEdifActivo& gestor, ContextoApertura& contexto,
                               bool conservaLocalizacion) {
  GestorEdifActivo leido;
  ResultadoApertura r = LeeProyecto(ruta, leido, contexto.Calculo,
                                    conservaLocalizacion ? gestor.m_activo : nullptr, !contexto.Bateria);
  if (!r.Abierto) {
    MessageBox(r.Mensaje, "Atención", MB_OK | MB_ICONWARNING);
    return r;
  }
  if (!r.AvisoPar.empty())
    MessageBox(r.AvisoPar, r.AvisoParInforma ? "Aclaración" : "Atención",
               MB_OK | (r.AvisoParInforma ? MB_ICONINFORMATION : MB_ICONWARNING));
  // What was read, not what the files hold now: a save that landed since is then told apart.
  RecuerdaContenido(r.Titulo, r.HuellaBase);
  if (r.TieneMejorado) RecuerdaContenido(r.Companero, r.HuellaMejorado);
  gestor.Intercambia(leido);  // `leido` now holds the previous project and deletes it
  // The project's base file, which may not be the name opened (a base building under its
  // companion's name opens that project).
  gestor.RutaProyecto = r.Titulo;
  // The building read last is the one shown: the improved building when the companion was read.
  if (gestor.m_nuevo != nullptr) {
    gestor.SelectNuevo();
  } else {
    gestor.SelectViejo();
  }
  ModosTrabajo& modos = contexto.Modos;
  for (Edificio* edificio : {gestor.m_viejo, gestor.m_nuevo}) {
    if (edificio == nullptr) continue;
    Construccion c = edificio->GetConstruccion();
    TFunBas::AplicaPuentesTermicosDefecto(edificio->GetLocalizacion().ZonaClimatica, c);
    edificio->SetConstruccion(c);
    // The file the building was read from.
    const std::string& fichero = (edificio == gestor.m_viejo) != r.Intercambiados ? r.Titulo : r.Companero;
    for (SustitucionesFichero& f : r.Sustituidos)
      if (f.Fichero == fichero) NombraPuentesDelModo(f.Valores, c);
    if (modos.ModoExistentes != 0) {
      DatosGenerales d = edificio->GetDatosGenerales();
      d.TipoCertificacion = "Existente";
      edificio->SetDatosGenerales(d);
    }
  }
  // The HE1-only mode neither rates the building nor calculates its equipment, and has neither the
  // "Equipos" page nor a save: the records to correct there are no concern of its check, and its
  // box names no page the mode lacks.
  const bool equipos = modos.ModoSoloHE1 == 0;
  const bool imposibles = equipos && !r.Imposibles.empty(), sinCobertura = equipos && !r.SinCobertura.empty();
  if (!r.Sustituidos.empty() || imposibles || sinCobertura) {
    std::string texto;
    if (!r.Sustituidos.empty()) texto = MensajeSustituciones(r.Sustituidos);
    if (imposibles) texto += (texto.empty() ? "" : "\n\n") + MensajeEquiposImposibles(r.Imposibles);
    if (sinCobertura) texto += (texto.empty() ? "" : "\n\n") + MensajeEquiposSinCobertura(r.SinCobertura);
    MessageBox(texto, "Atención", MB_OK | MB_ICONWARNING);
  }
  contexto.EditVersion = r.Version;
  // A file without a date is dated as a project begun now: never with the date of the one before.
  contexto.Fecha = r.HayFecha ? r.Fecha : Date();
  if (r.ItemTipoEdificio >= 0 && r.ItemTipoEdificio != modos.RGTipoEdificioRT) {
    modos.RGTipoEdificioRT = r.ItemTipoEdificio;
    modos.AplicarSelectores(contexto.ModoIntegrado);
  }
  return r;
}
