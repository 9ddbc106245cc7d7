// The labelled reader: the frame and the handlers of the eleven sections; see LectorEtiquetas.h.
//
// Faults are thrown as ErrorLectura (line, reason) from wherever they are found and caught once,
// in LeeEtiquetas. Values are converted only by the handler that uses them, so a value line that
// no handler takes is never converted.
#include "core/project/LectorEtiquetas.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <unordered_map>

#include "core/funbas/FunBas.h"
#include "core/model/Edificio.h"
#include "core/model/Huecos.h"
#include "core/model/Recinto.h"
#include "core/model/SistemaResidencial.h"
#include "core/model/composicion.h"
#include "core/model/material.h"
#include "core/project/CuentasLeidas.h"
#include "core/project/EsquemaProyecto.h"
#include "core/project/ListasCerradas.h"
#include "core/project/ValoresLeidos.h"

namespace {

constexpr int kSinValor = INT_MIN;

struct ErrorLectura {
  int Linea;
  std::string Motivo;
};

std::string Cita(const std::string& valor) { return CitaValor(valor); }

bool Contiene(const std::string& texto, const char* buscado) {
  return texto.find(buscado) != std::string::npos;
}

// Every kind of the list whose text the kind line holds sets its fields; none is ever cleared.
// Whether the line holds some.
bool PonClases(std::span<const ClaseEquipo> clases, const std::string& texto, Instalaciones& r) {
  bool hallada = false;
  for (const ClaseEquipo& c : clases) {
    if (!Contiene(texto, c.Texto)) continue;
    hallada = true;
    for (std::string Instalaciones::*campo : c.Si)
      if (campo != nullptr) r.*campo = "Si";
    if (c.Tipo != nullptr) r.*c.Tipo = c.TipoValor;
  }
  return hallada;
}

// value - 1 without overflow.
int MenosUno(int v) { return v == INT_MIN ? INT_MIN : v - 1; }

class Lector {
 public:
  Lector(const std::vector<std::string>& lineas, GeneracionEtiquetas generacion, Edificio& edificio)
      : m_lineas(lineas), m_generacion(generacion), m_edificio(edificio) {
    m_localizacion = edificio.GetLocalizacion();
    // A file without the kind line keeps the kind every reading starts with ("Nuevo"), as a file of
    // the generations that carry no kind does.
    m_generales.TipoCertificacion = edificio.GetDatosGenerales().TipoCertificacion;
    if (generacion == GeneracionEtiquetas::Actual) {
      m_construccion.EspesorForjado = 0.2f;
      m_construccion.AnchuraPilar = 0.3f;
    }
    m_construccion.ModoLongitudPilares = kModoPilaresEstimados;
    m_pendiente = std::make_unique<material>("", 0.0f, 0.0f, 0.0f, 0.0f, "", 0.0f, 0.0f, "", "", "", "", "");
  }

  ResultadoLectura Lee() {
    ResultadoLectura resultado;
    try {
      Recorre();
      Termina();
      resultado.Correcto = true;
      resultado.HayFecha = m_hayFecha;
      resultado.Fecha = m_fecha;
      resultado.ItemTipoEdificio = m_itemTipoEdificio;
      resultado.Sustituidos = m_acota.Sustituidos();
      resultado.Viviendas = m_lineasViviendas;
    } catch (const ErrorLectura& e) {
      resultado.Linea = e.Linea;
      resultado.Motivo = e.Motivo;
    } catch (const std::bad_alloc&) {
      resultado.Linea = m_lineaValor;
      resultado.Motivo = "no hay memoria suficiente para leer el proyecto";
    } catch (const std::exception& e) {
      resultado.Linea = m_lineaValor;
      resultado.Motivo = std::string("error interno al leer la línea (") + e.what() + ")";
    }
    return resultado;
  }

 private:
  bool Actual() const { return m_generacion == GeneracionEtiquetas::Actual; }

  // ---- the frame --------------------------------------------------------------------------
  const std::string& Siguiente(int& numero) {
    if (m_indice >= m_lineas.size()) {
      const std::string marcaFinal = Actual() ? marcas::kFinal : marcas::kFinal22;
      throw ErrorLectura{static_cast<int>(m_lineas.size()), "el fichero termina antes de su marca final " +
                                                                Cita(marcaFinal) + "; está incompleto"};
    }
    numero = static_cast<int>(m_indice) + 1;
    return m_lineas[m_indice++];
  }

  void Recorre() {
    m_indice = 2;  // the version lines, already recognised
    const std::string seccion = Actual() ? marcas::kSeccion : marcas::kSeccion22;
    const char* marcaFinal = Actual() ? marcas::kFinal : marcas::kFinal22;
    bool haySeccion = false;
    SeccionProyecto actual = SeccionProyecto::DatosGenerales;
    for (;;) {
      int lineaEtiqueta = 0;
      const std::string* etiqueta = &Siguiente(lineaEtiqueta);
      if (Actual() && etiqueta->find_first_of("*[") == std::string::npos)
        etiqueta = &Siguiente(lineaEtiqueta);
      const std::string& valor = Siguiente(m_lineaValor);
      m_valor = &valor;
      if (*etiqueta == seccion) {
        haySeccion = BuscaSeccion(valor, m_generacion, actual);
      } else if (haySeccion) {
        Despacha(actual, *etiqueta);
      }
      if (Contiene(*etiqueta, marcaFinal)) return;
    }
  }

  // The label set of a section: the global data section's by the building kind.
  ConjuntoEtiquetas ConjuntoDe(SeccionProyecto seccion) const {
    constexpr ConjuntoEtiquetas kConjuntos[kNumSeccionesProyecto] = {
        ConjuntoEtiquetas::DatosGenerales,
        ConjuntoEtiquetas::Localizacion,
        ConjuntoEtiquetas::GlobalesResidencial,
        ConjuntoEtiquetas::PuentesTermicos,
        ConjuntoEtiquetas::Cubiertas,
        ConjuntoEtiquetas::Muros,
        ConjuntoEtiquetas::Suelos,
        ConjuntoEtiquetas::Huecos,
        ConjuntoEtiquetas::CapasMateriales,
        ConjuntoEtiquetas::Composiciones,
        ConjuntoEtiquetas::Instalaciones,
    };
    if (seccion == SeccionProyecto::DatosGlobales && !Residencial())
      return ConjuntoEtiquetas::GlobalesTerciario;
    return kConjuntos[static_cast<int>(seccion)];
  }

  bool Residencial() const { return m_tipoEdificio == 0 || m_tipoEdificio == 1; }

  void Despacha(SeccionProyecto seccion, const std::string& etiqueta) {
    const Et et = BuscaEtiqueta(etiqueta, ConjuntoDe(seccion), m_generacion);
    if (et == Et::Ninguna) return;
    m_et = et;
    switch (seccion) {
      case SeccionProyecto::DatosGenerales:
        DatosGeneralesItem(et);
        return;
      case SeccionProyecto::Localizacion:
        LocalizacionItem(et);
        return;
      case SeccionProyecto::DatosGlobales:
        if (Residencial()) {
          ResidencialItem(et);
        } else {
          TerciarioItem(et);
        }
        return;
      case SeccionProyecto::PuentesTermicos:
        PuentesItem(et);
        return;
      case SeccionProyecto::Cubiertas:
        EnvolventeItem(et, kGruposCubiertas);
        return;
      case SeccionProyecto::Muros:
        EnvolventeItem(et, kGruposMuros);
        return;
      case SeccionProyecto::Suelos:
        EnvolventeItem(et, kGruposSuelos);
        return;
      case SeccionProyecto::Huecos:
        HuecosItem(et);
        return;
      case SeccionProyecto::CapasMateriales:
        MaterialItem(et);
        return;
      case SeccionProyecto::Composiciones:
        ComposicionItem(et);
        return;
      case SeccionProyecto::Instalaciones:
        InstalacionItem(et);
        return;
    }
  }

  // At the end marker: the last service, then the working records, whole.
  void Termina() {
    // A building without a kind cannot be calculated: a file that gives none is taken as a
    // single-family building, and told.
    if (m_tipoEdificio < 0) {
      m_generales.Tipologia = IntToStr(0);
      m_tipoSustituido =
          ValorSustituido{"Tipo de edificio", 0, "", kOpcionesTipologia[0].Texto, ClaseValor::Supuesto};
    }
    if (m_tipoSustituido) m_acota.Anota(*m_tipoSustituido);
    CierraListas();
    CompletaServicio();
    m_construccion.MarcaConstruccion = m_uRealNo ? "No" : "Si";
    m_edificio.SetDatosGenerales(m_generales);
    m_edificio.SetConstruccion(m_construccion);
    m_edificio.SetVentilacion(m_ventilacion);
    m_edificio.SetLocalizacion(m_localizacion);
    m_edificio.SetObstaculosRemotos(m_obstaculos);
  }

  // The counted lists closed (CuentasLeidas.h): each total raised to the records the file
  // describes, the records it does not describe listed. The typologies of a single-family
  // building are the kind's own (ViviendasLeidas.h), whatever the file counts. The zones of a
  // tertiary building were made by their total and by the records beyond it (RecintoActual), which
  // must follow on from the total (ZonasSeguidas).
  void CierraListas() {
    if (m_tipoEdificio == 1 && m_tipologias.TotalLeido())
      m_ventilacion.UltimaTipologia = MenosUno(m_tipologias.Cierra(m_acota));
    ZonasSeguidas();
    if (m_tipoEdificio == 2) m_zonas.Cierra(m_acota);
    for (auto& [etiqueta, tipos] : m_tiposEnvolvente)
      if (tipos.Lista.TotalLeido())
        m_construccion.*tipos.Grupo->NumTipos = MenosUno(tipos.Lista.Cierra(m_acota));
    m_grupos.Cierra(m_acota);
    CierraColumna();
  }

  // ---- values -----------------------------------------------------------------------------
  // The value line of the pair being handled, as a count or record number of a list.
  NumeroLeido Leido() const { return {m_lineaValor, m_et, *m_valor, "", false}; }

  [[noreturn]] void Falla(const std::string& motivo) const { throw ErrorLectura{m_lineaValor, motivo}; }

  const std::string& Texto() const { return *m_valor; }

  // The label of the pair being handled, for a message: " en el dato "Latitud"".
  std::string DelDato() const {
    return m_et == Et::Ninguna ? "" : " en el dato \"" + NombreEtiqueta(m_et) + "\"";
  }

  // A whole number of any size, for a count a number beyond the integers may overflow: one beyond
  // them (decimal digits only) is held at one beyond, INT_MAX + 1 or INT_MIN - 1, so that it is
  // refused as a count of too many (or too few), never wrapped. Anything else as Entero.
  long long EnteroAmplio() {
    int v = 0;
    if (TryStrToInt(*m_valor, v)) return Entero();
    const size_t inicio = m_valor->find_first_not_of(" \t\r\n");  // the blanks StrToInt skips
    if (inicio != std::string::npos) {
      const bool negativo = (*m_valor)[inicio] == '-';
      const size_t cifras = inicio + ((*m_valor)[inicio] == '-' || (*m_valor)[inicio] == '+' ? 1 : 0);
      if (cifras < m_valor->size() && m_valor->find_first_not_of("0123456789", cifras) == std::string::npos)
        return negativo ? static_cast<long long>(INT_MIN) - 1 : static_cast<long long>(INT_MAX) + 1;
    }
    return Entero();
  }

  // A whole number; those of a label with a domain held to it (ValoresLeidos.h), an option index
  // (ListasCerradas.h) refused outside its options.
  int Entero() {
    int v = 0;
    if (!TryStrToInt(*m_valor, v))
      Falla("se esperaba un número entero" + DelDato() + " y se ha encontrado " + Cita(*m_valor));
    int minimo = 0, maximo = 0;
    if (CodigosDe(m_et, minimo, maximo) && (v < minimo || v > maximo))
      Falla(MotivoCodigo(NombreDato(m_et), v, minimo, maximo));
    return m_acota.Entero(v, *m_valor, m_et, m_lineaValor);
  }

  // The value line of a text label; refused when the label's field holds a closed list of words
  // that does not hold it (ListasCerradas.h).
  const std::string& Palabra() const {
    const ListaPalabras* lista = PalabrasDe(m_et);
    if (lista != nullptr && !Conoce(*lista, *m_valor))
      Falla(MotivoPalabra(NombreDato(m_et), *m_valor, *lista));
    return *m_valor;
  }

  // The value line of a text label of an equipment record: a word of its field's list, or a code of
  // the older numbering that files of this program held before the lists were checked, taken as the
  // word it stands for and told (ListasCerradas.h). The certification kind is read so too.
  std::string PalabraOCodigo() {
    const ListaPalabras* lista = PalabrasDe(m_et);
    if (lista == nullptr || Conoce(*lista, *m_valor)) return *m_valor;
    const char* palabra = PalabraDeCodigo(m_et, *m_valor);
    if (palabra == nullptr) Falla(MotivoPalabra(NombreDato(m_et), *m_valor, *lista));
    m_acota.Anota({NombreDato(m_et), m_lineaValor, Cita(*m_valor), Cita(palabra), ClaseValor::Regla});
    return palabra;
  }

  // A choice line that names none of its options: the field keeps the option `tomado`, and this
  // is told.
  void SinOpcion(const std::string& tomado) {
    m_acota.Anota({NombreDato(m_et), m_lineaValor, Cita(*m_valor), Cita(tomado)});
  }

  // A real as written: any float, infinities and NaN included.
  float RealLeido() const {
    bool leido = false;
    const float v = TFunBas::ParseReal(*m_valor, leido);
    if (!leido) Falla("se esperaba un número" + DelDato() + " y se ha encontrado " + Cita(*m_valor));
    return v;
  }

  // A real held to the domain of its label (ValoresLeidos.h).
  float Real() { return m_acota.Real(RealLeido(), *m_valor, m_et, m_lineaValor); }

  // A count of openings: a real truncated toward zero; below 1 nothing. A negative count (down to
  // -INF) is no count at all: read as 0 and listed with the values replaced.
  int Cuenta() {
    const float v = RealLeido();
    if (std::isnan(v)) Falla("el número de huecos " + Cita(*m_valor) + " no es válido");
    if (v < 0) m_acota.Anota({NombreEtiqueta(m_et), m_lineaValor, CitaValor(*m_valor), "0"});
    if (v < 1.0f) return 0;
    if (v > static_cast<float>(kMaxHuecosColumnaProyecto))
      Falla("el número de huecos " + Cita(*m_valor) + " pasa de " + IntToStr(kMaxHuecosColumnaProyecto));
    return static_cast<int>(v);
  }

  // First text of the list found in the value line; with none the field keeps its option, told
  // by the text of `nombres` (the list itself when not given).
  void PrimeraOpcion(std::span<const OpcionTexto> opciones, int& valor,
                     std::span<const OpcionTexto> nombres = {}) {
    for (const OpcionTexto& o : opciones) {
      if (Contiene(*m_valor, o.Texto)) {
        valor = o.Valor;
        return;
      }
    }
    OpcionConservada(nombres.empty() ? opciones : nombres, valor);
  }
  // Every text of the list found sets its value: the last found wins; with none, as above.
  void UltimaOpcion(std::span<const OpcionTexto> opciones, int& campo) {
    bool hallada = false;
    for (const OpcionTexto& o : opciones) {
      if (!Contiene(*m_valor, o.Texto)) continue;
      campo = o.Valor;
      hallada = true;
    }
    if (!hallada) OpcionConservada(opciones, campo);
  }
  void OpcionConservada(std::span<const OpcionTexto> opciones, int valor) {
    const char* texto = TextoOpcion(opciones, valor);
    SinOpcion(texto != nullptr ? std::string(texto) : IntToStr(valor));
  }

  // ---- Datos Generales. and Datos Geograficos/obstaculos remotos. ---------------------------
  void DatosGeneralesItem(Et et) {
    if (et == Et::TipologiaEdificio) {
      for (const OpcionTexto& o : kOpcionesTipologia) {
        if (Texto() != o.Texto) continue;
        FijaTipo(o.Valor);
        m_tipoSustituido.reset();
        return;
      }
      // A kind that names none of the three changes nothing once a kind was read, and this is told;
      // before, the building is taken as single-family (told at the end unless a valid kind
      // follows), so that no building is left without a kind.
      if (m_tipoEdificio >= 0 && !m_tipoSustituido) {
        m_acota.Anota(
            {"Tipo de edificio", m_lineaValor, Cita(Texto()), kOpcionesTipologia[m_tipoEdificio].Texto});
        return;
      }
      FijaTipo(0);
      m_tipoSustituido =
          ValorSustituido{"Tipo de edificio", m_lineaValor, Cita(Texto()), kOpcionesTipologia[0].Texto};
      return;
    }
    if (et == Et::Fecha) {
      TDate fecha;
      if (!TryStrToDate(Texto(), fecha)) Falla("la fecha " + Cita(Texto()) + " no es válida");
      m_fecha = fecha;
      m_hayFecha = true;
      m_generales.Fecha = DateToStr(fecha);
      return;
    }
    // A kind that names neither "Nuevo" nor "Existente" is taken as the one the rating rates it as,
    // and told (ListasCerradas.h).
    if (et == Et::ModoTrabajo) {
      m_generales.TipoCertificacion = PalabraOCodigo();
      return;
    }
    for (const CampoTextoDatosGenerales& c : kTextosDatosGenerales) {
      if (c.Etiqueta == et) {
        m_generales.*c.Campo = Palabra();
        return;
      }
    }
  }

  void FijaTipo(int tipo) {
    m_generales.Tipologia = IntToStr(tipo);
    m_tipoEdificio = tipo;
    if (Actual()) m_itemTipoEdificio = tipo == 2 ? 1 : 0;
  }

  void LocalizacionItem(Et et) {
    for (const CampoLocalizacion& c : kCamposLocalizacion) {
      if (c.Etiqueta != et) continue;
      switch (c.Clase) {
        case ClaseCampoLocalizacion::Entero:
          m_localizacion.*c.Entero = Entero();
          return;
        case ClaseCampoLocalizacion::Texto:
          m_localizacion.*c.Texto = Palabra();
          return;
        case ClaseCampoLocalizacion::Real:
          m_localizacion.*c.Real = Real();
          return;
        case ClaseCampoLocalizacion::ZonaHE4:
          PrimeraOpcion(kOpcionesZonaHE4, m_localizacion.*c.Entero);
          return;
      }
    }
    for (const CampoObstaculo& c : kCamposObstaculos) {
      if (c.Etiqueta == et) {
        m_obstaculos.*c.Campo = Real();
        return;
      }
    }
  }

  // ---- Datos Globales. ----------------------------------------------------------------------
  void ResidencialItem(Et et) {
    if (et == Et::NumTipologiasTotales) {
      const int n = Entero();
      m_tipologia = n;
      m_tipologiaLeida = Leido();
      m_tipologias.Total(m_tipologiaLeida, n, false);
      m_ventilacion.UltimaTipologia = MenosUno(n);
      m_lineasViviendas.Tipologias = m_lineaValor;
      m_lineasViviendas.TextoTipologias = Texto();
      return;
    }
    if (et == Et::NumTipologia) {
      m_tipologia = Entero();
      m_tipologiaLeida = Leido();
      return;
    }
    if (et == Et::CalcularRenovHS3) {
      m_ventilacion.CalcularRenovHS3 = Palabra();
      return;
    }
    if (et == Et::SueloCalefaccion) {
      m_generales.Reservado1 = Real();
      return;
    }
    if (et == Et::SueloRefrigeracion) {
      m_generales.Reservado2 = Real();
      return;
    }
    if (et == Et::SueloTotalAcondicionado) {
      m_edificio.GetRecinto(0)->Superficie = Real();
      return;
    }
    if (et == Et::VolumenTotalAcondicionado) {
      m_edificio.GetRecinto(0)->Volumen = Real();
      return;
    }
    if (et == Et::RenovacionesHora) {
      m_ventilacion.RenovacionesHora = Real();
      return;
    }
    for (const CampoTipologia& c : kCamposTipologia) {
      if (c.Etiqueta != et) continue;
      // Dwelling lines count only while the current typology is 1..6; a number beyond is listed.
      // A single-family building has one typology: the ones its file counts besides are read and
      // left out with their dwellings (ViviendasLeidas.h), a number beyond them is listed here.
      if (m_tipoEdificio == 0) {
        m_tipologias.Limita(std::max(m_tipologias.TotalTomado(), 1),
                            "un edificio de viviendas unifamiliares tiene una sola tipología, la 1",
                            ClaseValor::TipoEdificio);
      } else {
        m_tipologias.Limita(INT_MAX, "", ClaseValor::Sustituido);
      }
      if (!m_tipologias.Registro(m_tipologia, m_tipologiaLeida, m_acota)) return;
      TipologiaVivienda& tipologia = m_ventilacion.Tipologia(m_tipologia);
      if (c.Entero != nullptr) {
        tipologia.*c.Entero = Entero();
      } else {
        tipologia.*c.Real = Real();
      }
      if (et == Et::NumViviendas) {
        m_lineasViviendas.Viviendas[static_cast<size_t>(m_tipologia - 1)] = m_lineaValor;
        m_lineasViviendas.TextosViviendas[static_cast<size_t>(m_tipologia - 1)] = Texto();
      }
      return;
    }
  }

  void TerciarioItem(Et et) {
    if (et == Et::NumTotalRecintos) {
      // The list before is closed as at the end of the file; one whose zones the file described
      // cannot be replaced.
      ZonasSeguidas();
      SegundaCuentaRecintos();
      const long long n = EnteroAmplio();
      const long long zonas = Actual() ? n : n + 1;  // 2.2 gives the number of the last zone, from 0
      if (zonas < 1)
        Falla("el número de recintos " + Cita(Texto()) + " no es válido: debe haber al menos uno");
      if (zonas > kMaxRecintosProyecto)
        Falla("el número de recintos " + Cita(Texto()) + " pasa de " + IntToStr(kMaxRecintosProyecto) +
              (Actual() ? ""
                        : " (se numeran desde 0: el último que se admite es el " +
                              IntToStr(kMaxRecintosProyecto - 1) + ")"));
      CuentaRecintosCreados(static_cast<int>(zonas));
      NuevosRecintos(static_cast<int>(zonas));
      m_zonas.Total(Leido(), static_cast<int>(n), true);  // in either generation, the number of the last zone
      return;
    }
    if (et == Et::NumDelRecinto) {
      const int v = Entero();
      m_numero = Actual() ? MenosUno(v) : v;
      m_numeroLeido = Leido();
      return;
    }
    for (const CampoRecinto& c : kCamposRecinto) {
      if (c.Etiqueta != et) continue;
      Recinto* zona = RecintoActual();
      if (zona == nullptr) return;
      if (c.Texto == nullptr) {
        zona->*c.Real = Real();
      } else if (et == Et::NombreRecinto && !Actual()) {
        zona->Nombre = IntToStr(Entero());  // the 2.2 generation numbered its zones
      } else {
        zona->*c.Texto = Palabra();
      }
      return;
    }
  }

  // The zone of the current number, for a value of its record; nullptr when the number was said
  // before (listed, CuentasLeidas.h). A number beyond the zones the count made, within the zones
  // the program holds, makes the zones up to it, as a total below the records of another list is
  // raised to them: its values are read, and the count's line lists the total taken at the end,
  // if the file describes the zones between (ZonasSeguidas; their records may come later).
  // A number below the first zone or beyond that limit, or one the file gives no count for, is
  // refused, naming the zone number and the zone count that may have caused it, as for an opening
  // group.
  Recinto* RecintoActual() {
    if (m_numeroLeido.Linea == 0) Falla("hay datos de un recinto antes de su número");
    const int primero = Actual() ? 1 : 0;
    // The number as the file gives it (the 2.2 generation's is the zone's position), read again from
    // its text: the current generation's position of a number of INT_MIN is held at INT_MIN.
    long long numero = static_cast<long long>(m_numero) + primero;
    if (int leido = 0; m_numeroLeido.Etiqueta == Et::NumDelRecinto && TryStrToInt(m_numeroLeido.Texto, leido))
      numero = leido;
    if (m_numero >= m_edificio.GetNumRecintos() && m_numero < kMaxRecintosProyecto && m_zonas.TotalLeido()) {
      CuentaRecintosCreados(m_numero + 1 - m_edificio.GetNumRecintos());
      while (m_edificio.GetNumRecintos() <= m_numero) {
        auto zona = std::make_unique<Recinto>();
        m_edificio.AddRecinto(zona.get());
        zona.release();  // the building's now
      }
    }
    if (m_numero < 0 || m_numero >= m_edificio.GetNumRecintos()) {
      const int hay = m_edificio.GetNumRecintos();
      std::vector<std::string> causas = m_zonas.Causa(&m_numeroLeido);
      if (m_numero >= 0 && causas.size() == 2) std::swap(causas[0], causas[1]);
      Falla(ConCausas("el recinto " + IntToStr(numero) + " no existe (hay " + IntToStr(hay) +
                          (primero == 0 ? ", numerados desde 0)" : ")"),
                      causas));
    }
    if (!m_zonas.Registro(static_cast<int>(numero), m_numeroLeido, m_acota)) return nullptr;
    return m_edificio.GetRecinto(m_numero);
  }

  // The zone list (its count and the records that follow) closed, by the next zone count or the
  // end of the file: a count is raised only to zone records that leave no zone up to them without
  // one. A count below the zone records the file holds (2 for the records of three zones) is raised
  // to them at the end; but a number beyond the count while some zone up to it has no record (a 30
  // or a 4 typed for the 3 of three zones) would make those zones of initial values, 100 m2 each,
  // and rate them as the building's beside the record the file meant for one of them. It is
  // refused, as any zone number beyond the zones, naming the number's line first (the file holds
  // nothing of the zones left without a record, so the number is the likelier fault), the count's,
  // and every zone left without a record.
  void ZonasSeguidas() const {
    const std::optional<SaltoLista> salto = m_zonas.Salto();
    if (!salto) return;
    const int primero = Actual() ? 1 : 0;
    const bool una = salto->Faltan.size() == 1;
    throw ErrorLectura{
        salto->Leido.Linea,
        ConCausas("el recinto " + IntToStr(salto->Numero) + " no existe (hay " +
                      IntToStr(static_cast<long long>(m_zonas.TotalTomado()) - primero + 1) +
                      (primero == 0 ? ", numerados desde 0," : ",") + " y el fichero no describe " +
                      (una ? "el recinto " : "los recintos ") + RangosNumeros(salto->Faltan) + ")",
                  m_zonas.Causa(&salto->Leido))};
  }

  // A zone count after zone records (of the count before, or of the building's own zone when the
  // file gives no count before them): the program writes one count, before its zone records; this
  // one would make the zones anew, of initial values, and rate them beside records of the file that
  // describe them. Refused at its line, naming the count before and the zones described. A count
  // that follows a count with no zone records replaces it.
  void SegundaCuentaRecintos() const {
    const std::vector<int> descritos = m_zonas.Descritos();
    if (descritos.empty()) return;
    const std::string recintos =
        (descritos.size() == 1 ? "el recinto " : "los recintos ") + RangosNumeros(descritos);
    const std::vector<std::string> primero = m_zonas.Causa();
    Falla("el número de recintos " + Cita(Texto()) +
          (primero.empty() ? " llega tras " + recintos + ", que el fichero ya describe"
                           : " se da por segunda vez, tras " + recintos +
                                 ", que el fichero describe después del primero (" + primero.front() + ")") +
          ": un proyecto da un solo número de recintos, antes de ellos, y este haría de nuevo los "
          "recintos, con sus valores iniciales");
  }

  // `n` zones more made by the file, which may make no more than four times the zones the program
  // holds (a file that counts them again and again).
  void CuentaRecintosCreados(int n) {
    m_recintosCreados += n;
    if (m_recintosCreados > 4 * kMaxRecintosProyecto)
      Falla("el fichero crea más de " + IntToStr(4 * kMaxRecintosProyecto) + " recintos");
  }

  // Replaces the building's zones by n new ones. Openings that lay in a replaced zone move to
  // the new zone of the same position (the first one when there is none).
  void NuevosRecintos(int n) {
    // Position in the building of each zone replaced; they are destroyed on leaving.
    std::unordered_map<const Recinto*, size_t> posiciones;
    std::vector<std::unique_ptr<Recinto>> viejos;
    for (int i = 0; i < m_edificio.GetNumRecintos(); ++i) posiciones[m_edificio.GetRecinto(i)] = i;
    while (m_edificio.GetNumRecintos() > 0)
      viejos.emplace_back(m_edificio.RemoveRecinto(m_edificio.GetRecinto(m_edificio.GetNumRecintos() - 1)));
    std::vector<Recinto*> nuevos;
    for (int i = 0; i < n; ++i) {
      auto zona = std::make_unique<Recinto>();
      m_edificio.AddRecinto(zona.get());
      nuevos.push_back(zona.release());
    }
    for (int g = 0; g < m_edificio.GetNumHuecos(); ++g) {
      for (int k = 0; k < Huecos::kNumColumnas; ++k) {
        ColumnaHuecos* columna = m_edificio.GetHuecos(g)->GetColumna(k);
        for (int j = 0; j < columna->GetNumHuecos(); ++j) {
          const auto it = posiciones.find(columna->GetRecinto(j));
          if (it == posiciones.end()) continue;
          columna->SetRecinto(j, it->second < nuevos.size() ? nuevos[it->second] : nuevos[0]);
        }
      }
    }
  }

  // ---- Puentes Termicos. --------------------------------------------------------------------
  void PuentesItem(Et et) {
    Construccion& c = m_construccion;
    if (et == Et::EspesorForjado) {
      c.EspesorForjado = Real();
      return;
    }
    if (et == Et::AnchuraPilar) {
      c.AnchuraPilar = Real();
      return;
    }
    if (et == Et::ModoPuentes) {
      PrimeraOpcion(kOpcionesModoPuentes, c.ModoPuentes);
      return;
    }
    if (et == Et::PuentesPilares) {
      PrimeraOpcion(kOpcionesPuentesPilares, c.PuentesPilares);
      return;
    }
    if (et == Et::ExistenciaPilares) {
      PrimeraOpcion(kOpcionesExistenciaPilares, c.ExistenPilares);
      return;
    }
    if (et == Et::PuentesVentanas) {
      PrimeraOpcion(kOpcionesPuentesVentanas, c.PuentesVentanas);
      return;
    }
    if (et == Et::Higrometria) {
      UltimaOpcion(kOpcionesHigrometria, c.Higrometria);
      return;
    }
    if (et == Et::UReal) {
      m_uRealNo = Palabra() == "No";
      return;
    }
    if (et == Et::ModoLongitudPilares) {
      const bool estimados = Contiene(Texto(), kModoPilaresEstimados);
      const bool facilitados = Contiene(Texto(), kModoPilaresFacilitados);
      if (estimados) c.ModoLongitudPilares = kModoPilaresEstimados;
      if (facilitados) c.ModoLongitudPilares = kModoPilaresFacilitados;
      if (!estimados && !facilitados) SinOpcion(c.ModoLongitudPilares);
      return;
    }
    for (const CampoPuente& p : kCoeficientesPuentes) {
      if (p.Etiqueta == et) {
        c.*p.Campo = Real();
        return;
      }
    }
    for (int i = 0; i < 6; ++i) {
      if (kEtiquetasLongitudPilares[i] == et) {
        c.LongitudPilares[i] = Real();
        return;
      }
    }
  }

  // ---- Cubiertas., Muros., Suelos. ------------------------------------------------------------
  // The zone of the current zone number, for an area of the type `tipos` is of: nullptr when the
  // type already had that zone's areas after another zone number (listed, CuentasLeidas.h). One
  // the building does not hold is refused, naming the zone number and the zone count.
  Recinto* ZonaEnvolvente(const ListaContada& tipos) {
    if (m_zonaLeida.Linea == 0) Falla("hay superficies de un recinto antes de su número");
    if (m_zona < 1 || m_zona > m_edificio.GetNumRecintos()) {
      std::vector<std::string> causas = {CitaNumero(m_zonaLeida)};
      if (m_tipoEdificio == 2)
        for (const std::string& causa : m_zonas.Causa()) causas.push_back(causa);
      if (m_zona >= 1) std::reverse(causas.begin(), causas.end());
      Falla(ConCausas("el recinto " + IntToStr(m_zona) + " no existe (el edificio tiene " +
                          IntToStr(m_edificio.GetNumRecintos()) + ")",
                      causas));
    }
    ListaContada& zonas =
        m_zonasTipo.try_emplace({&tipos, m_numero}, "el recinto", "los recintos", false, kMaxRecintosProyecto)
            .first->second;
    if (!zonas.Registro(m_zona, m_zonaLeida, m_acota)) return nullptr;
    return m_edificio.GetRecinto(m_zona - 1);
  }

  // The counted list of the types of an envelope group.
  ListaContada& TiposDe(const GrupoEnvolvente& g) {
    auto it = m_tiposEnvolvente.find(g.EtiquetaTotal);
    if (it == m_tiposEnvolvente.end())
      it = m_tiposEnvolvente
               .emplace(g.EtiquetaTotal, TiposEnvolvente{&g, {"el tipo", "los tipos", false, g.MaxTipos}})
               .first;
    return it->second.Lista;
  }

  void EnvolventeItem(Et et, std::span<const GrupoEnvolvente> grupos) {
    if (et == Et::NumRecinto) {
      m_zona = Entero();
      m_zonaLeida = Leido();
      return;
    }
    for (const GrupoEnvolvente& g : grupos) {
      if (et == g.EtiquetaTotal) {
        const int n = Entero();
        if (n < 0 || n > g.MaxTipos)
          Falla("el número de tipos " + Cita(Texto()) + " está fuera de 0.." + IntToStr(g.MaxTipos));
        m_construccion.*g.NumTipos = n - 1;
        TiposDe(g).Total(Leido(), n, false);
        return;
      }
      if (et == g.EtiquetaNumero) {
        m_numero = Entero();
        m_numeroLeido = Leido();
        return;
      }
      for (const FilaZona& f : g.Filas) {
        if (f.Etiqueta != et) continue;
        ListaContada& tipos = TiposDe(g);
        if (!tipos.Registro(m_numero, m_numeroLeido, m_acota)) return;
        if (Recinto* zona = ZonaEnvolvente(tipos)) zona->*f.Campo[m_numero - 1] = Real();
        return;
      }
      for (const ItemTipo& item : g.Items) {
        if (item.Etiqueta != et) continue;
        if (TiposDe(g).Registro(m_numero, m_numeroLeido, m_acota)) ItemDeTipo(g, item, m_numero - 1);
        return;
      }
    }
  }

  void ItemDeTipo(const GrupoEnvolvente& g, const ItemTipo& item, int i) {
    switch (item.Clase) {
      case ClaseItemTipo::U: {
        composicion* c = m_edificio.GetComposicion(item.Slot[i]);
        c->U = Real();
        if (g.UFijaComposicion) m_composicion = c;
        return;
      }
      case ClaseItemTipo::Renovacion:
        PrimeraOpcion(kOpcionesRenovacion, m_construccion.*item.Entero[i]);
        return;
      case ClaseItemTipo::Orientacion:
        PrimeraOpcion(kBusquedaOrientacion, m_construccion.*item.Entero[i], kOpcionesOrientacion);
        return;
      // The depth's domain reads 0 or less as 1 m.
      case ClaseItemTipo::ProfundidadMuro:
      case ClaseItemTipo::Real:
        m_construccion.*item.Real[i] = Real();
        return;
      case ClaseItemTipo::Aislamiento: {
        std::string aislamiento;
        for (const char* o : kOpcionesAislamiento) {
          if (Contiene(Texto(), o)) {
            aislamiento = o;
            break;
          }
        }
        if (aislamiento.empty()) {
          aislamiento = kSinAislamiento;
          SinOpcion(aislamiento);
        }
        m_construccion.*item.Texto[i] = aislamiento;
        return;
      }
    }
  }

  // ---- Huecos. --------------------------------------------------------------------------------
  // The group of the current number; nullptr when the number was said before (listed,
  // CuentasLeidas.h). One the building does not hold is refused, naming the group number and the
  // group count that may have caused it: the number first when it can be no group's, else the
  // count.
  Huecos* GrupoActual() {
    if (m_numeroLeido.Linea == 0) Falla("hay datos de un grupo de huecos antes de su número");
    if (m_numero < 1 || m_numero > m_edificio.GetNumHuecos()) {
      std::vector<std::string> causas = m_grupos.Causa(&m_numeroLeido);
      if (m_numero >= 1 && causas.size() == 2) std::swap(causas[0], causas[1]);
      Falla(ConCausas("el grupo de huecos " + IntToStr(m_numero) + " no existe (hay " +
                          IntToStr(m_edificio.GetNumHuecos()) + ")",
                      causas));
    }
    if (!m_grupos.Registro(m_numero, m_numeroLeido, m_acota)) return nullptr;
    return m_edificio.GetHuecos(m_numero - 1);
  }

  void HuecosItem(Et et) {
    if (et == Et::NumTotalGrupos || et == Et::NumTotalGruposSinAsterisco) {
      const int n = Entero();
      if (n > kMaxGruposHuecosProyecto)
        Falla("el número de grupos de huecos " + Cita(Texto()) + " pasa de " +
              IntToStr(kMaxGruposHuecosProyecto));
      CierraColumna();
      m_gruposCreados += std::max(n, 0);
      if (m_gruposCreados > 4 * kMaxGruposHuecosProyecto)
        Falla("el fichero crea más de " + IntToStr(4 * kMaxGruposHuecosProyecto) + " grupos de huecos");
      while (m_edificio.GetNumHuecos() > 0) m_edificio.DeleteHuecos(m_edificio.GetNumHuecos() - 1);
      for (int i = 0; i < n; ++i) new Huecos(&m_edificio);  // the group lists itself
      // A negative count makes no group: taken as 0, and told.
      NumeroLeido total = Leido();
      total.Etiqueta = Et::NumTotalGrupos;  // either label is named as the writer writes it
      if (n < 0) total.Tomado = "0";
      m_grupos.Total(total, std::max(n, 0), true);
      return;
    }
    if (et == Et::NumGrupo) {
      CierraColumna();
      m_numero = Entero();
      m_numeroLeido = Leido();
      return;
    }
    if (et == Et::NombreHueco) {
      if (Huecos* grupo = GrupoActual()) grupo->Nombre = Texto();
      return;
    }
    if (et == Et::NumRecinto) {
      ZonaDeHueco();
      return;
    }
    for (const CampoHueco& c : kCamposHueco) {
      if (c.Etiqueta != et) continue;
      Huecos* grupo = GrupoActual();
      if (grupo == nullptr) return;
      switch (c.Clase) {
        case ClaseCampoHueco::Real:
          grupo->*c.Real = Real();
          return;
        case ClaseCampoHueco::Entero:
          grupo->*c.Entero = Entero();
          if (et == Et::IndiceCristal || et == Et::IndiceTipoCristal) CompruebaComposicionCristal(*grupo);
          return;
        case ClaseCampoHueco::Opcion:
          UltimaOpcion(c.Opciones, grupo->*c.Entero);
          return;
      }
    }
    for (const ColumnaFichero& cf : kColumnasFichero) {
      if (et == cf.EtiquetaNumero) {
        CierraColumna();
        Huecos* grupo = GrupoActual();
        if (grupo == nullptr) {
          m_columna = -1;  // the lines of the column are the group's, not read
          return;
        }
        ColumnaHuecos* columna = grupo->GetColumna(cf.Columna);
        const size_t antes = m_acota.Sustituidos().size();
        m_cuentaColumna = Leido();
        const int n = Cuenta();
        if (m_acota.Sustituidos().size() > antes)
          m_cuentaColumna.Tomado = m_acota.Sustituidos().back().Tomado;
        if (columna->GetNumHuecos() + n > kMaxHuecosColumnaProyecto)
          Falla("la columna de huecos pasa de " + IntToStr(kMaxHuecosColumnaProyecto) + " huecos");
        m_huecosCreados += n;
        if (m_huecosCreados > kMaxHuecosProyecto)
          Falla("el fichero crea más de " + IntToStr(kMaxHuecosProyecto) + " huecos");
        columna->AddHuecos(n, m_edificio.GetRecinto(0));
        m_columna = cf.Columna;
        m_ventana = 0;
        m_huecosColumna = n;
        return;
      }
      if (m_columna != cf.Columna) continue;
      if (et == cf.EtiquetaSeparacion) {
        if (Huecos* grupo = GrupoActual()) grupo->GetColumna(cf.Columna)->Separacion = Real();
        return;
      }
      for (const ObstaculoColumna& o : cf.Obstaculos) {
        if (o.Etiqueta != et) continue;
        Huecos* grupo = GrupoActual();
        if (grupo == nullptr) return;
        ColumnaHuecos* columna = grupo->GetColumna(cf.Columna);
        (o.Altura ? columna->AlturaObstaculo : columna->DistanciaObstaculo)[o.Slot] = Real();
        return;
      }
    }
  }

  // A glass composition index is one of its family's compositions; looked at on both lines, as
  // a file may give the family after the composition.
  void CompruebaComposicionCristal(const DatosHuecos& g) const {
    const std::string motivo = MotivoComposicionCristal(g.IndiceTipoCristal, g.IndiceCristal);
    if (!motivo.empty()) Falla(motivo);
  }

  // A zone line of a tertiary building: the zone (position from 0) of the next opening of the
  // current column.
  void ZonaDeHueco() {
    if (m_tipoEdificio != 2 || m_columna < 0) return;
    Huecos* grupo = GrupoActual();
    if (grupo == nullptr) return;
    ColumnaHuecos* columna = grupo->GetColumna(m_columna);
    const int posicion = Entero();
    if (posicion < 0 || posicion >= m_edificio.GetNumRecintos())
      Falla(ConCausas("el recinto " + IntToStr(posicion) + " de un hueco no existe (el edificio tiene " +
                          IntToStr(m_edificio.GetNumRecintos()) + ", numerados desde 0)",
                      m_zonas.Causa()));
    if (m_ventana >= columna->GetNumHuecos())
      Falla(ConCausas("hay más recintos de huecos que huecos en la orientación (" +
                          IntToStr(columna->GetNumHuecos()) + ")",
                      {CitaNumero(m_cuentaColumna)}));
    columna->SetRecinto(m_ventana++, m_edificio.GetRecinto(posicion));
  }

  // The column whose openings the zone lines place, ended (by the next count, group or the end of
  // the file): in a tertiary building each opening of its count has its zone line, and the ones
  // left without one lie in the first zone, where the count put them. That is listed at the count.
  void CierraColumna() {
    const int sinZona = m_huecosColumna - m_ventana;
    m_huecosColumna = 0;
    if (m_tipoEdificio != 2 || m_columna < 0 || sinZona <= 0) return;
    std::vector<int> huecos;
    for (int i = m_ventana + 1; i <= m_ventana + sinZona; ++i) huecos.push_back(i);
    const bool uno = sinZona == 1;
    m_acota.Anota({NombreEtiqueta(m_cuentaColumna.Etiqueta), m_cuentaColumna.Linea,
                   Cita(m_cuentaColumna.Texto),
                   std::string("que ") + (uno ? "el hueco " : "los huecos ") + RangosNumeros(huecos) +
                       (uno ? ", del que el fichero no da el recinto, está"
                            : ", de los que el fichero no da el recinto, están") +
                       " en el primer recinto",
                   ClaseValor::Supuesto});
  }

  // ---- Capas materiales. and Composiciones. --------------------------------------------------
  void MaterialItem(Et et) {
    if (et == Et::NumCapasMateriales) {
      Entero();
      return;
    }
    if (et == Et::IndiceCapaMaterial) {
      m_numero = Entero();
      m_numeroLeido = Leido();
      return;
    }
    for (const CampoMaterial& c : kCamposMaterial) {
      if (c.Etiqueta != et) continue;
      if (c.Texto != nullptr) {
        m_pendiente.get()->*c.Texto = Texto();
      } else {
        m_pendiente.get()->*c.Real = Real();
      }
      if (et == Et::AplicacionMaterial) CreaMaterial();
      return;
    }
  }

  // The application line closes a material: its name is rebuilt from the catalogue name and
  // the thickness, and a repeat of a material of the list is told apart by a numbered suffix
  // (current generation) or dropped (2.2).
  void CreaMaterial() {
    const material& p = *m_pendiente;
    const float centimetros = p.Espesor * 100;
    std::string nombre = p.Codigo + " (" + FloatToStrF(centimetros, ffFixed, 5, 1) + "cm)";
    auto m = std::make_unique<material>(nombre, p.Espesor, p.Conductividad, p.Densidad, p.CalorEspecifico,
                                        p.Iniciales, p.Resistencia, p.ResistividadVapor, p.Codigo, p.Grupo,
                                        p.BaseDatosCTE, "", p.Aplicacion);
    if (Actual() && m_edificio.IndexOfMaterial(m.get()) >= 0)
      m->Nombre += "duplicado-" + IntToStr(++m_duplicados);
    m_edificio.AddMaterial(m.release(), nullptr);
  }

  composicion* ComposicionActual() const {
    if (m_composicion == nullptr) Falla("hay datos de una composición antes de su código de cerramiento");
    return m_composicion;
  }

  void ComposicionItem(Et et) {
    if (et == Et::NumComposiciones || et == Et::NumCapasComposicion) {
      Entero();
      return;
    }
    if (et == Et::NumCapa) {
      m_numero = Entero();
      m_numeroLeido = Leido();
      return;
    }
    if (et == Et::AplicacionComposicion) {
      const int slot = TFunBas::GetIndiceCerramiento(Texto());
      if (slot < 0) Falla("el código de cerramiento " + Cita(Texto()) + " no existe");
      m_composicion = m_edificio.GetComposicion(slot);
      return;
    }
    if (et == Et::NombreComposicion) {
      ComposicionActual()->Nombre = Texto();
      return;
    }
    if (et == Et::IndiceMaterial) {
      composicion* c = ComposicionActual();
      const int k = Entero();
      if (k < 1 || k > m_edificio.GetNumMateriales())
        Falla("la capa " + IntToStr(k) + " no existe en la lista de materiales (tiene " +
              IntToStr(m_edificio.GetNumMateriales()) + ")");
      c->AddMaterial(m_edificio.GetMaterial(k - 1));
      return;
    }
  }

  // ---- Instalaciones. -------------------------------------------------------------------------
  // The record read, its replaced powers checked against their pairs, into the service.
  void GuardaRegistro() {
    m_pares.Cierra(m_registro, m_acota);
    m_servicio->AddInstalaciones(m_registro);
    m_clasesServicio.push_back(std::move(m_lineasClase));
    m_lineasClase.clear();
  }

  // A power or efficiency of the record being read.
  float RealEquipo(float Instalaciones::*campo) {
    const size_t antes = m_acota.Sustituidos().size();
    const float v = Real();
    return m_pares.Lee(campo, m_acota, antes, v);
  }

  void CompletaServicio() {
    if (m_servicio == nullptr) return;
    if (m_registroPendiente) GuardaRegistro();
    m_registroPendiente = false;
    TomaClases();
    m_clasesServicio.clear();
    m_edificio.AddSistemaResidencial(m_servicio.release());
  }

  void InstalacionItem(Et et) {
    if (et == Et::AporteSolar) {
      const float v = Real();
      m_generales.AporteSolar = v;
      m_registro.DatoAntiguo = v;
      return;
    }
    if (et == Et::NumDeSistemas || et == Et::NumInstalaciones) {
      Entero();
      return;
    }
    if (et == Et::NumSistema) {
      Entero();
      CompletaServicio();
      m_servicio = std::make_unique<SistemaResidencial>("", 0.0f, 0.0f, 0.0f, "");
      m_tipoServicio.clear();
      return;
    }
    if (et == Et::NumInstalacion) {
      Entero();
      if (m_servicio != nullptr && m_registroPendiente) GuardaRegistro();
      m_registro = InstalacionInicial();
      m_lineasClase.clear();
      m_registroPendiente = m_servicio != nullptr;
      return;
    }
    if (et == Et::TipoSistema) {
      if (m_servicio == nullptr) return;
      m_servicio->SetTipo(Palabra());
      m_tipoServicio = Texto();
      return;
    }
    if (et == Et::NombreSistema) {
      if (m_servicio != nullptr) m_servicio->SetNombre(Texto());
      return;
    }
    if (et == Et::SupACS) {
      if (m_servicio != nullptr) m_servicio->SetSupACS(Real());
      return;
    }
    if (et == Et::SupCalefaccion) {
      if (m_servicio != nullptr) m_servicio->SetSupCalefaccion(Real());
      return;
    }
    if (et == Et::SupRefrigeracion) {
      if (m_servicio != nullptr) m_servicio->SetSupRefrigeracion(Real());
      return;
    }
    if (et == Et::NumEquipos) {
      NumeroEquipos();
      return;
    }
    if (et == Et::TipoEquiposCalefaccion) {
      ClasesEquipo(kClasesCalefaccion);
      return;
    }
    if (et == Et::TipoEquiposRefrigeracion) {
      ClasesEquipo(kClasesRefrigeracion);
      return;
    }
    if (et == Et::TipoEquiposCalefRefrig) {
      ClasesEquipo(kClasesCalefRefrig);
      return;
    }
    if (et == Et::PotTotalRefrigeracionBC || et == Et::PotSensibleRefrigeracionBC ||
        et == Et::PotConsumidaRefrigeracionBC) {
      PotenciaRefrigeracion(et);
      return;
    }
    if (const CampoInstalacion* c = BuscaCampoInstalacion(et)) {
      if (c->Texto != nullptr) {
        m_registro.*c->Texto = PalabraOCodigo();
      } else {
        m_registro.*c->Real = RealEquipo(c->Real);
      }
    }
  }

  void NumeroEquipos() {
    Instalaciones& r = m_registro;
    if (m_tipoServicio == kServicioACS) {
      r.NumEquiposACS = Entero();
      r.ACS = "Si";
    } else if (m_tipoServicio == kServicioACSCalefaccion) {
      r.NumEquiposMixto = Entero();
      r.Mixto = "Si";
    } else if (m_tipoServicio == kServicioCalefaccion) {
      r.NumEquiposCalefaccion = Entero();
    } else if (m_tipoServicio == kServicioRefrigeracion) {
      r.NumEquiposRefrigeracion = Entero();
    } else if (m_tipoServicio == kServicioCalefRefrig) {
      r.NumEquiposCalefRefrig = Entero();
    }
  }

  // Every text of the list found in the value line sets its fields (PonClases). A line that names
  // none is refused, but for the empty one that the writer gives a record of no kind: the record
  // would otherwise be read as equipment that serves nothing. The line is kept for the record's
  // kind (TomaClases).
  void ClasesEquipo(std::span<const ClaseEquipo> clases) {
    if (PonClases(clases, Texto(), m_registro) || Texto().empty()) {
      m_lineasClase.push_back({m_lineaValor, m_et, Texto()});
      return;
    }
    std::vector<const char*> textos;
    for (const ClaseEquipo& c : clases) textos.push_back(c.Texto);
    Falla(MotivoPalabra(NombreDato(m_et), Texto(), textos));
  }

  // Each record of the service taken as the one kind the calculation counts in it
  // (TomaClaseContada), so that the rating, the "Equipos" page, the certificate and the next save
  // see one kind: a kind line that does not say that kind alone, in the label of the service's
  // records, is listed at its line with the kind taken. A line of another list (a heat pump's kind
  // line in a cooling service), one that names several kinds, and one whose kind the service does
  // not count are so listed; so is every kind line of a hot-water or combined service, whose
  // records have no kind. A service of no kind keeps its records as read.
  void TomaClases() {
    const std::string tipo = m_servicio->GetTipo();
    const Et propia = EtiquetaClasesDeServicio(tipo);
    if (propia == Et::Ninguna && tipo != kServicioACS && tipo != kServicioACSCalefaccion) return;
    for (int k = 0; k < m_servicio->GetNumInstalaciones(); ++k) {
      const ClaseTomada tomada = TomaClaseContada(tipo, *m_servicio->GetInstalaciones(k));
      for (const LineaClase& l : m_clasesServicio.at(static_cast<size_t>(k))) {
        if (l.Texto.empty()) continue;
        // The line read alone: the kind taken, as it says it.
        Instalaciones sola = InstalacionInicial();
        PonClases(ClasesDeEtiqueta(l.Etiqueta), l.Texto, sola);
        const ClaseTomada dicha = TomaClaseContada(tipo, sola);
        if (l.Etiqueta == propia && !dicha.Cambiada && dicha.Clase == tomada.Clase) continue;
        m_acota.Anota({NombreDato(l.Etiqueta), l.Linea, Cita(l.Texto), TextoClaseTomada(tipo, tomada.Clase)});
      }
    }
  }

  // The heat-pump cooling labels carry the cooling-only powers of cooling-only equipment (the
  // record's kind, read before, gives its cooling mark) and the heat-pump powers otherwise.
  void PotenciaRefrigeracion(Et et) {
    Instalaciones& r = m_registro;
    const bool bombaCalor = ClaseEquipoCalefRefrig(r).Marca != "SF";
    using I = Instalaciones;
    float I::*campo = nullptr;
    if (et == Et::PotTotalRefrigeracionBC) campo = bombaCalor ? &I::PotTotalFrioBC : &I::PotTotalFrio;
    if (et == Et::PotSensibleRefrigeracionBC)
      campo = bombaCalor ? &I::PotSensibleFrioBC : &I::PotSensibleFrio;
    if (et == Et::PotConsumidaRefrigeracionBC)
      campo = bombaCalor ? &I::PotConsumidaFrioBC : &I::PotConsumidaFrio;
    r.*campo = RealEquipo(campo);
  }

  // ---- state ----------------------------------------------------------------------------------
  const std::vector<std::string>& m_lineas;
  const GeneracionEtiquetas m_generacion;
  Edificio& m_edificio;
  size_t m_indice = 0;
  int m_lineaValor = 0;
  const std::string* m_valor = nullptr;
  Et m_et = Et::Ninguna;  // the label of the pair being handled
  AcotaValores m_acota;
  std::optional<ValorSustituido> m_tipoSustituido;  // an unreadable kind taken as single-family

  DatosGenerales m_generales;
  Ventilacion m_ventilacion;
  LineasViviendas m_lineasViviendas;
  Construccion m_construccion;
  ObstaculosRemotos m_obstaculos;
  Localizacion m_localizacion;

  int m_tipoEdificio = -1;  // 0 single-family, 1 block, 2 tertiary, -1 no kind line read
  int m_itemTipoEdificio = -1;
  bool m_hayFecha = false;
  bool m_uRealNo = false;  // the file holds the U mode "No"
  TDate m_fecha;
  int m_tipologia = kSinValor;
  // The current number, shared by all sections, and where it was read (line 0: no number yet; the
  // number itself may be any int, kSinValor included, and tells nothing of that).
  int m_numero = kSinValor;
  NumeroLeido m_numeroLeido;
  NumeroLeido m_tipologiaLeida;  // where m_tipologia was read
  NumeroLeido m_cuentaColumna;   // where the opening count of m_columna was read
  NumeroLeido m_zonaLeida;       // where m_zona was read (none: no zone number yet)
  // The counted lists (CuentasLeidas.h): typologies, envelope types by their total's label, groups.
  ListaContada m_tipologias{"la tipología", "las tipologías", true, 6};
  struct TiposEnvolvente {
    const GrupoEnvolvente* Grupo;
    ListaContada Lista;
  };
  std::map<Et, TiposEnvolvente> m_tiposEnvolvente;
  ListaContada m_grupos{"el grupo", "los grupos", false, kMaxGruposHuecosProyecto};
  // The zones of a tertiary building (numbered from 0 in the 2.2 generation), and the zones each
  // envelope type gives areas for, by the type's list and number.
  ListaContada m_zonas{"el recinto", "los recintos", false,
                       Actual() ? kMaxRecintosProyecto : kMaxRecintosProyecto - 1, Actual() ? 1 : 0};
  std::map<std::pair<const ListaContada*, int>, ListaContada> m_zonasTipo;
  int m_zona = kSinValor;   // current zone number of the envelope sections, from 1
  int m_columna = -1;       // current opening column (ColumnaHuecos index), -1 none
  int m_ventana = 0;        // next opening of the column whose zone a zone line sets
  int m_huecosColumna = 0;  // openings the count of m_columna added, until the column is ended
  composicion* m_composicion = nullptr;
  std::unique_ptr<material> m_pendiente;
  int m_duplicados = 0;
  int m_recintosCreados = 0;  // by all the zone lists of the file
  int m_gruposCreados = 0;    // by all the group counts of the file
  int m_huecosCreados = 0;    // by all the count lines of the file
  std::unique_ptr<SistemaResidencial> m_servicio;
  std::string m_tipoServicio;
  Instalaciones m_registro = InstalacionInicial();
  bool m_registroPendiente = false;
  // The kind lines of m_registro, and of each record of m_servicio.
  struct LineaClase {
    int Linea;
    Et Etiqueta;
    std::string Texto;
  };
  std::vector<LineaClase> m_lineasClase;
  std::vector<std::vector<LineaClase>> m_clasesServicio;
  ParesSustituidos m_pares;  // the replaced powers of m_registro
};

}  // namespace

ResultadoLectura LeeEtiquetas(const std::vector<std::string>& lineas, GeneracionEtiquetas generacion,
                              Edificio& edificio) {
  return Lector(lineas, generacion, edificio).Lee();
}
