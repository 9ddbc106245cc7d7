// Generation dispatch and the two passes of an open; see AbrirProyecto.h.
#include "core/project/AbrirProyecto.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <string_view>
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
#include "core/project/ParProyecto.h"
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

using Fallo = FalloLectura;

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
    // read were of one save, they were cleared (LeePar); the improved buildings no file holds were
    // put aside, and the user is told where.
    if (const MejoradosApartados& apartados = par.Limpieza; !apartados.Vacio()) {
      if (resultado.AvisoPar.empty()) resultado.AvisoParInforma = true;
      resultado.AvisoParInforma = resultado.AvisoParInforma && apartados.Conservados.empty();
      resultado.AvisoPar += (resultado.AvisoPar.empty() ? "" : "\n\n") + AvisoApartados(apartados);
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
