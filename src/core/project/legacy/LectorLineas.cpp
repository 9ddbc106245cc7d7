// The line-format readers; see LectorLineas.h.
#include "core/project/legacy/LectorLineas.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <new>
#include <span>

#include "core/funbas/FunBas.h"
#include "core/model/Edificio.h"
#include "core/model/Huecos.h"
#include "core/model/Recinto.h"
#include "core/model/SistemaResidencial.h"
#include "core/model/composicion.h"
#include "core/model/material.h"
#include "core/project/EsquemaProyecto.h"
#include "core/project/ListasCerradas.h"
#include "core/project/legacy/CamposAntiguos.h"
#include "core/project/legacy/FuenteValores.h"
#include "core/project/legacy/Migraciones.h"

namespace {

constexpr int kMaxTipologias = 6;
constexpr const char* kMarcaComposicion = "*Composicion";

// The equipment kinds of a "TALVO v_2.1" service and the variants of three of them.
constexpr const char* kClasesEquipo[] = {"ACS",     "Mixto",     "Radiadores Agua",
                                         "Unizona", "Conductos", "Esp.Directa"};
constexpr const char* kVariantesUnizona[] = {"Resistencia Electrica", "Solo Frio", "Bomba Calor",
                                             "Rendimiento Cte"};
constexpr const char* kVariantesMultizona[] = {"Solo Frio", "Bomba Calor"};

// The service kinds, in the order the older files number them.
constexpr const char* kTiposSistema[] = {"ACS", "ACS+Calefaccion", "Calefaccion", "Refrigeracion",
                                         "Calefaccion+Refrigeracion"};

int Acota(int valor, int minimo, int maximo) { return std::clamp(valor, minimo, maximo); }
// value - 1 without overflow.
int MenosUno(int v) { return v == INT_MIN ? INT_MIN : v - 1; }

// What a generation of the family carries beyond the common sequence.
struct Variante {
  bool ModoTrabajo = true;       // the working mode after the building kind
  bool ListaRecintos = true;     // tertiary buildings list their zones (else: always dwellings)
  bool PuentesCompletos = true;  // fi factors, hygrometry, pillar-length mode and lengths
  bool CubiertaTerreno = true;   // the roof against the ground (area, U of slots 21 and 22)
  bool Lucernarios = true;       // the skylight count of a group (else: a passed-over value)
  bool AlturaCaja = true;        // the shutter-box height of a group (else: 0.25 m)
  bool Materiales = true;        // materials and compositions
};

Variante VarianteDe(GeneracionLineas g) {
  Variante v;
  if (g == GeneracionLineas::Tabla21) {
    v.ModoTrabajo = v.ListaRecintos = v.PuentesCompletos = v.CubiertaTerreno = false;
    v.Lucernarios = v.AlturaCaja = v.Materiales = false;
  }
  return v;
}

constexpr float kAlturaCajaFija = 0.25f;

class LectorLineas {
 public:
  LectorLineas(const std::vector<std::string>& lineas, GeneracionLineas generacion, Edificio& edificio,
               FormaFichero forma, LimitesLectura limites)
      : m_f(lineas, forma, limites), m_generacion(generacion), m_v(VarianteDe(generacion)), m_e(edificio) {}

  ResultadoLectura Lee() {
    ResultadoLectura r;
    m_generales = m_e.GetDatosGenerales();
    m_ventilacion = m_e.GetVentilacion();
    m_localizacion = m_e.GetLocalizacion();
    m_construccion = m_e.GetConstruccion();
    m_instalaciones = m_e.GetInstalaciones();
    m_obstaculos = m_e.GetObstaculosRemotos();

    DatosGenerales_();
    Envolvente(kGruposCubiertas);
    Envolvente(kGruposMuros);
    Envolvente(kGruposSuelos);
    const CuentaGrupos grupos = Huecos_();
    if (m_v.Materiales) {
      SinGruposSigueNumero(m_f, grupos, "el número de materiales", true);
      Materiales();
    } else {
      SinGruposSigueNumero(m_f, grupos);
    }
    const float solar = m_f.Real(Et::AporteSolar);
    m_instalaciones.DatoAntiguo = solar;
    m_generales.AporteSolar = solar;
    LineasInstalacionAntigua lineas{};
    if (m_generacion != GeneracionLineas::V21) {
      for (size_t i = 0; i < std::size(kCamposInstalacionAntigua); ++i) {
        const CampoInstalacionAntigua& c = kCamposInstalacionAntigua[i];
        if (c.Texto != nullptr)
          m_instalaciones.*c.Texto = m_f.Texto();
        else
          m_instalaciones.*c.Real = RealInstalacion(m_f, c.Real);
        lineas[i + 2] = m_f.Linea();
      }
      CompruebaInstalacionAntigua(m_f, m_instalaciones, lineas);
    } else {
      Sistemas();
    }
    m_construccion.MarcaConstruccion = m_f.MarcaU();

    m_e.SetDatosGenerales(m_generales);
    m_e.SetConstruccion(m_construccion);
    m_e.SetVentilacion(m_ventilacion);
    m_e.SetLocalizacion(m_localizacion);
    m_e.SetObstaculosRemotos(m_obstaculos);
    m_e.SetInstalaciones(m_instalaciones);
    if (m_generacion != GeneracionLineas::V21) {
      const ServiciosConvertidos hechos = ConvertInstalacionesAntiguas(m_generales, m_instalaciones, m_e);
      // The zones' floor the services serve, which the file does not give, is told.
      if (m_lineaRecintos > 0)
        SuponeAreasServidas(m_f, hechos, m_generales.Reservado1, "el suelo de los recintos", m_lineaRecintos);
      AnotaInstalacionConvertida(m_f, m_instalaciones, hechos, lineas);
    }
    if (!m_v.PuentesCompletos) SuponeFactoresPuentes(m_f, m_e);

    r.Correcto = true;
    r.Sustituidos = m_f.Sustituidos();
    r.Viviendas = m_lineasViviendas;
    r.HayFecha = true;
    r.Fecha = m_fecha;
    return r;
  }

 private:
  // ---- General data, location, obstacles, typologies or zones, bridges --------------------
  void DatosGenerales_() {
    m_generales.Tipologia = m_f.Texto();
    const std::string tipologia = m_generales.Tipologia;
    m_tipoEdificio = 0;
    if (m_v.ListaRecintos && (!TryStrToInt(tipologia, m_tipoEdificio) || IsHexIntegerText(tipologia)))
      m_f.Falla("el tipo de edificio debe ser un número entero y es " + FuenteValores::Cita(tipologia));
    m_generales.Tipologia = m_f.TipoEdificio(tipologia);
    if (m_v.ListaRecintos) m_tipoEdificio = StrToInt(m_generales.Tipologia);
    if (m_v.ModoTrabajo) m_generales.TipoCertificacion = PalabraOCodigo(Et::ModoTrabajo);
    m_fecha = m_f.Fecha();
    m_generales.Fecha = DateToStr(m_fecha);
    for (const CampoTextoDatosGenerales& c : std::span(kTextosDatosGenerales).subspan(1))
      m_generales.*c.Campo = m_f.Texto();

    for (const CampoLocalizacion& c : kCamposLocalizacion) {
      switch (c.Clase) {
        case ClaseCampoLocalizacion::Entero:
        case ClaseCampoLocalizacion::ZonaHE4:
          m_localizacion.*c.Entero = m_f.Codigo(c.Etiqueta);
          break;
        case ClaseCampoLocalizacion::Texto:
          m_localizacion.*c.Texto = m_f.Palabra(c.Etiqueta);
          break;
        case ClaseCampoLocalizacion::Real:
          m_localizacion.*c.Real = m_f.Real(c.Etiqueta);
          break;
      }
    }
    for (const CampoObstaculo& c : kCamposObstaculos) m_obstaculos.*c.Campo = m_f.Real(c.Etiqueta);

    if (!m_v.ListaRecintos || m_tipoEdificio == 0 || m_tipoEdificio == 1) {
      Tipologias();
    } else {
      Recintos();
    }

    m_construccion.ModoPuentes = m_f.Codigo(Et::ModoPuentes);
    m_construccion.PuentesPilares = m_f.Codigo(Et::PuentesPilares);
    m_construccion.ExistenPilares = m_f.Codigo(Et::ExistenciaPilares);
    m_construccion.PuentesVentanas = m_f.Codigo(Et::PuentesVentanas);
    // The seven linear transmittances, then (when carried) the seven fi factors.
    for (const CampoPuente& c : std::span(kCoeficientesPuentes).first(m_v.PuentesCompletos ? 14 : 7))
      m_construccion.*c.Campo = m_f.Real(c.Etiqueta);
    if (!m_v.PuentesCompletos) return;
    m_construccion.Higrometria = m_f.Codigo(Et::Higrometria);
    m_construccion.ModoLongitudPilares = ModoPilares();
    for (int i = 0; i < 6; ++i) m_construccion.LongitudPilares[i] = m_f.Real(kEtiquetasLongitudPilares[i]);
  }

  // The pillar-length mode: its word, or the code the model once held for it ("0" estimated, "1"
  // given), taken as its word.
  std::string ModoPilares() {
    const std::string& t = m_f.Texto();
    if (t == kModoPilaresEstimados || t == "0") return kModoPilaresEstimados;
    if (t == kModoPilaresFacilitados || t == "1") return kModoPilaresFacilitados;
    m_f.Falla(MotivoPalabra(NombreDato(Et::ModoLongitudPilares), t, palabras::kModosPilares));
  }

  void LeeTipologia(int numero) {
    TipologiaVivienda& t = m_ventilacion.Tipologia(numero);
    for (const CampoTipologia& c : kCamposTipologia) {
      if (c.Entero != nullptr)
        t.*c.Entero = m_f.Entero(c.Etiqueta);
      else
        t.*c.Real = m_f.Real(c.Etiqueta);
      if (c.Etiqueta == Et::NumViviendas) {
        m_lineasViviendas.Viviendas[static_cast<size_t>(numero - 1)] = m_f.Linea();
        m_lineasViviendas.TextosViviendas[static_cast<size_t>(numero - 1)] = m_f.Valor();
      }
    }
  }

  void Tipologias() {
    const int n = CuentaAcotada(Et::NumTipologiasTotales, kMaxTipologias);
    m_lineasViviendas.Tipologias = m_f.Linea();
    m_lineasViviendas.TextoTipologias = m_f.Valor();
    m_ventilacion.UltimaTipologia = Acota(MenosUno(n), 0, kMaxTipologias - 1);
    LeeTipologia(1);
    for (int t = 2; t <= kMaxTipologias; ++t) {
      TipologiaVivienda& tipo = m_ventilacion.Tipologia(t);
      if (n >= t) {
        LeeTipologia(t);
      } else {
        tipo = kTipologiaSinUso;
      }
    }
    m_ventilacion.CalcularRenovHS3 = m_f.Palabra(Et::CalcularRenovHS3);
    m_generales.Reservado1 = m_f.Real(Et::SueloCalefaccion);
    m_generales.Reservado2 = m_f.Real(Et::SueloRefrigeracion);
    if (m_e.GetNumRecintos() < 1) m_f.Falla("el edificio no tiene ningún recinto para su superficie");
    Recinto& z = *m_e.GetRecinto(0);
    z.Superficie = m_f.Real(Et::SueloTotalAcondicionado);
    z.Volumen = m_f.Real(Et::VolumenTotalAcondicionado);
    m_ventilacion.RenovacionesHora = m_f.Real(Et::RenovacionesHora);
    m_ultimoRecinto = 0;
  }

  void Recintos() {
    const int n = m_f.Entero();
    const int lineaRecintos = m_f.Linea();
    if (n < 1) m_f.Falla("un edificio terciario necesita al menos un recinto y el fichero da " + IntToStr(n));
    if (n > kMaxRecintosProyecto)
      m_f.Falla("el número de recintos " + IntToStr(n) + " pasa de " + IntToStr(kMaxRecintosProyecto));
    // The groups are replaced further on; taken out now, none refers to the zones dropped here.
    while (m_e.GetNumHuecos() > 0) m_e.DeleteHuecos(m_e.GetNumHuecos() - 1);
    while (m_e.GetNumRecintos() > 0) m_e.DeleteRecinto(m_e.GetNumRecintos() - 1);
    for (int i = 0; i < n; ++i) m_e.AddRecinto(new Recinto());
    m_ultimoRecinto = n - 1;
    for (int i = 0; i < n; ++i) {
      Recinto& z = *m_e.GetRecinto(i);
      for (const CampoRecinto& c : kCamposRecinto) {
        if (c.Texto != nullptr)
          z.*c.Texto = m_f.Palabra(c.Etiqueta);
        else
          z.*c.Real = m_f.Real(c.Etiqueta);
      }
    }
    float suelo = 0;
    for (int i = 0; i < n; ++i) suelo += m_e.GetRecinto(i)->Superficie;
    // Unlike the dwellings' rows, the zone list gives no heated or cooled area: the zones' floor is
    // both, so that the services made from the old installation record serve it. Left at the new
    // building's 0, they would serve no floor and the default systems would take the whole demand.
    // The program supposes it, and says so when a service takes it (SuponeAreasServidas).
    m_generales.Reservado1 = m_generales.Reservado2 = suelo;
    m_lineaRecintos = lineaRecintos;
  }

  // A count of the label `et` (typologies or element types), as read. The building holds 1 to
  // `maximo` of them, the first always: a count outside is taken as the nearest end, and listed.
  // Such a count is remembered: where the file holds the types it did not count, their values are
  // read as the fields that follow, and the refusal they lead to names it.
  int CuentaAcotada(Et et, int maximo) {
    const int n = m_f.Entero();
    const int tomado = Acota(n, 1, maximo);
    if (tomado != n) {
      m_f.Anota(ClaseValor::Sustituido, NombreEtiqueta(et), m_f.Valor(), IntToStr(tomado));
      m_f.CuentaTomada(NombreEtiqueta(et), IntToStr(tomado));
    }
    return n;
  }

  // ---- Roofs, walls, floors ------------------------------------------------------------------
  void Envolvente(std::span<const GrupoEnvolvente> grupos) {
    for (const GrupoEnvolvente& g : grupos) {
      const int n = CuentaAcotada(g.EtiquetaTotal, g.MaxTipos);
      m_construccion.*g.NumTipos = Acota(MenosUno(n), 0, g.MaxTipos - 1);
      for (int t = 0; t < g.MaxTipos; ++t) {
        if (t == 0 || n >= t + 1)
          LeeTipo(g, t);
        else
          VaciaTipo(g, t);
      }
    }
  }

  // Rows and items of the current format's groups that a generation does not carry.
  bool Lleva(Et et) const {
    if (et == Et::OrientacionOtroLocal) return false;
    if (et == Et::CubiertaTerreno || et == Et::UCubiertaTerreno) return m_v.CubiertaTerreno;
    return true;
  }

  void LeeTipo(const GrupoEnvolvente& g, int t) {
    for (int z = 0; z <= m_ultimoRecinto; ++z) {
      Recinto& r = *m_e.GetRecinto(z);
      for (const FilaZona& fila : g.Filas)
        if (Lleva(fila.Etiqueta)) r.*fila.Campo[t] = m_f.Real(fila.Etiqueta);
    }
    for (const ItemTipo& item : g.Items) {
      if (!Lleva(item.Etiqueta)) continue;
      switch (item.Clase) {
        case ClaseItemTipo::U:
          m_e.GetComposicion(item.Slot[t])->U = m_f.Real(item.Etiqueta);
          break;
        case ClaseItemTipo::Renovacion:
          m_construccion.*item.Entero[t] = m_f.Codigo(item.Etiqueta);
          break;
        case ClaseItemTipo::Orientacion:
          break;  // not in these files: the building keeps its own
        // The depth's domain reads 0 or less as 1 m.
        case ClaseItemTipo::ProfundidadMuro:
        case ClaseItemTipo::Real:
          m_construccion.*item.Real[t] = m_f.Real(item.Etiqueta);
          break;
        case ClaseItemTipo::Aislamiento:
          m_construccion.*item.Texto[t] = AislamientoLeido(m_f);
          break;
      }
    }
  }

  // A type the count leaves out: its areas and values as a type not in use.
  void VaciaTipo(const GrupoEnvolvente& g, int t) {
    for (int z = 0; z <= m_ultimoRecinto; ++z) {
      Recinto& r = *m_e.GetRecinto(z);
      for (const FilaZona& fila : g.Filas)
        if (Lleva(fila.Etiqueta)) r.*fila.Campo[t] = 0;
    }
    for (const ItemTipo& item : g.Items) {
      if (!Lleva(item.Etiqueta)) continue;
      switch (item.Clase) {
        case ClaseItemTipo::U:
          m_e.GetComposicion(item.Slot[t])->U = 0;
          break;
        case ClaseItemTipo::Renovacion:
          m_construccion.*item.Entero[t] = 0;
          break;
        case ClaseItemTipo::Orientacion:
          break;
        case ClaseItemTipo::ProfundidadMuro:
          m_construccion.*item.Real[t] = 1.0f;
          break;
        case ClaseItemTipo::Real:
          m_construccion.*item.Real[t] = 0;
          break;
        case ClaseItemTipo::Aislamiento:
          m_construccion.*item.Texto[t] = "0";
          break;
      }
    }
  }

  // ---- Opening groups ------------------------------------------------------------------------
  Recinto* RecintoDeHueco() {
    const int k = m_f.Entero();
    if (k < 0 || k >= m_e.GetNumRecintos())
      m_f.Falla("el recinto " + IntToStr(k) + " de un hueco no existe (el edificio tiene " +
                IntToStr(m_e.GetNumRecintos()) + ")");
    return m_e.GetRecinto(k);
  }

  void Columna(Huecos& g, int columna) {
    const std::string texto = m_f.Texto();
    const int n = NumeroHuecos(m_f, texto, m_totalHuecos);
    if (n == 0) return;
    if (m_e.GetNumRecintos() < 1) m_f.Falla("hay huecos en un edificio sin recintos");
    ColumnaHuecos* c = g.GetColumna(columna);
    c->AddHuecos(n, m_e.GetRecinto(0));
    if (m_tipoEdificio == 2)
      for (int j = 0; j < n; ++j) c->SetRecinto(j, RecintoDeHueco());
  }

  // The groups of the file replace the building's; returns their count.
  CuentaGrupos Huecos_() {
    const CuentaGrupos grupos = NumeroGrupos(m_f);
    while (m_e.GetNumHuecos() > 0) m_e.DeleteHuecos(m_e.GetNumHuecos() - 1);
    for (int i = 0; i < grupos.Numero; ++i) {
      Huecos& g = *new Huecos(&m_e);  // the building owns it from here
      g.Nombre = m_f.Texto();
      g.Ancho = m_f.Real(Et::Ancho);
      g.Alto = m_f.Real(Et::Alto);
      g.Retranqueo = m_f.Real(Et::Retranqueo);
      g.DistanciaAlero = m_f.Real(Et::DistanciaAlero);
      g.LongitudAlero = m_f.Real(Et::LongitudAlero);
      for (int columna : {0, 1, 2, 3, 4, 5}) Columna(g, columna);
      if (m_v.Lucernarios)
        Columna(g, 7);
      else
        m_f.Salta();
      g.IndiceTipoCristal = m_f.Codigo(Et::IndiceTipoCristal);
      g.IndiceCristal = m_f.Entero();
      CompruebaComposicionCristal(m_f, g);
      g.IndiceMarco = m_f.Codigo(Et::IndiceMarco);
      g.IndiceJunta = m_f.Codigo(Et::IndiceJunta);
      g.IndiceSombraFija = m_f.Codigo(Et::IndiceSombraFija);
      LeeVidrioYColumnas(m_f, g);
      g.UCaja = m_f.Real(Et::UCaja);
      g.AlturaCaja = m_v.AlturaCaja ? m_f.Real(Et::AlturaCaja) : kAlturaCajaFija;
      g.VinfCaja = m_f.Real(Et::VinfCaja);
      g.Permeabilidad = m_f.Real(Et::Permeabilidad);
      g.CajaPersiana = m_f.Codigo(Et::ExisteCaja);
      g.TipoUCaja = m_f.Codigo(Et::TipoUCaja);
      g.TipoVinfCaja = m_f.Codigo(Et::TipoVinfCaja);
      g.TipoHueco = m_f.Codigo(Et::TipoHueco);
    }
    return grupos;
  }

  // ---- Materials and compositions ------------------------------------------------------------
  void Materiales() {
    const int n = m_f.Cuenta("el número de materiales");
    // The materials of this file in the order the layers count them: a repeated material is
    // the one already listed.
    std::vector<material*> leidos;
    for (int i = 0; i < n; ++i) {
      const std::string codigo = m_f.Texto();
      const float espesor = m_f.Real(Et::Espesor);
      const float conductividad = m_f.Real(Et::Conductividad);
      const float densidad = m_f.Real(Et::Densidad);
      const float calor = m_f.Real(Et::CalorEspecifico);
      const std::string iniciales = m_f.Texto();
      const float resistencia = m_f.Real(Et::ResistenciaTermica);
      const float resistividad = m_f.Real(Et::ResistividadRelativa);
      const std::string grupo = m_f.Texto();
      const std::string cte = m_f.Texto();
      const std::string aplicacion = m_f.Texto();
      const std::string nombre =
          codigo + " (" + FloatToStrF(static_cast<double>(espesor) * 100.0, ffFixed, 5, 1) + "cm)";
      auto* m = new material(nombre, espesor, conductividad, densidad, calor, iniciales, resistencia,
                             resistividad, codigo, grupo, cte, "", aplicacion);
      const int existente = m_e.IndexOfMaterial(m);
      m_e.AddMaterial(m, nullptr);  // deletes m when an equal one is listed
      material* usado =
          existente >= 0 ? m_e.GetMaterial(existente) : m_e.GetMaterial(m_e.GetNumMateriales() - 1);
      if (std::ranges::find(leidos, usado) == leidos.end()) leidos.push_back(usado);
    }
    while (m_f.ComentarioSiguiente() == kMarcaComposicion) {
      const std::string codigo = m_f.Texto();
      const int slot = TFunBas::GetIndiceCerramiento(codigo);
      if (slot < 0 || slot >= Edificio::kNumComposiciones)
        m_f.Falla(FuenteValores::Cita(codigo) + " no es ningún cerramiento");
      composicion& c = *m_e.GetComposicion(slot);
      c.Nombre = m_f.Texto();
      // The block gives the whole composition: layers it had before (a copy's) go.
      c.ClearMateriales();
      const int capas = m_f.Cuenta("el número de capas");
      for (int l = 0; l < capas; ++l) {
        const int k = m_f.Entero();
        if (k < 0 || k >= static_cast<int>(leidos.size()))
          m_f.Falla("la capa es el material " + IntToStr(k) + ", que no existe (el fichero da " +
                    IntToStr(static_cast<int>(leidos.size())) + " materiales)");
        c.AddMaterial(leidos[k]);
      }
    }
  }

  // ---- Residential services ("TALVO v_2.1") --------------------------------------------------
  static Instalaciones EquipoInicial() {
    Instalaciones w = InstalacionMigradaInicial();
    w.TipoACS = "1";
    w.CombustibleACS = "0";
    w.TipoCaldera = "3";
    w.CombustibleCaldera = "0";
    return w;
  }

  void SoloFrio(Instalaciones& w) {
    w.PotTotalFrio = RealInstalacion(m_f, &Instalaciones::PotTotalFrio);
    w.PotSensibleFrio = RealInstalacion(m_f, &Instalaciones::PotSensibleFrio);
    w.PotConsumidaFrio = RealInstalacion(m_f, &Instalaciones::PotConsumidaFrio);
  }
  void BombaCalor(Instalaciones& w) {
    w.PotTotalFrioBC = RealInstalacion(m_f, &Instalaciones::PotTotalFrioBC);
    w.PotSensibleFrioBC = RealInstalacion(m_f, &Instalaciones::PotSensibleFrioBC);
    w.PotConsumidaFrioBC = RealInstalacion(m_f, &Instalaciones::PotConsumidaFrioBC);
    w.PotTotalCalorBC = RealInstalacion(m_f, &Instalaciones::PotTotalCalorBC);
    w.PotConsumidaCalorBC = RealInstalacion(m_f, &Instalaciones::PotConsumidaCalorBC);
  }
  void Acumulador(Instalaciones& w) {
    w.Acumulador = PalabraOCodigo(Et::ExisteAcumulador);
    w.VolAcumulador = RealInstalacion(m_f, &Instalaciones::VolAcumulador);
    w.UAAcumulador = RealInstalacion(m_f, &Instalaciones::UAAcumulador);
    w.TempConsignaBaja = RealInstalacion(m_f, &Instalaciones::TempConsignaBaja);
    w.TempConsignaAlta = RealInstalacion(m_f, &Instalaciones::TempConsignaAlta);
  }
  // A ducted or direct-expansion unit: cooling only (mode "0") or heat pump ("1").
  void Multizona(Instalaciones& w, std::string& tipo) {
    w.NombreEquipo = m_f.Texto();
    const std::string variante = Clase(kVariantesMultizona);
    if (variante == "Solo Frio") {
      tipo = "0";
      SoloFrio(w);
    } else {
      tipo = "1";
      BombaCalor(w);
    }
  }

  // The next value, an equipment kind or variant of `clases`. Another text is refused: the values
  // of an equipment follow from its kind, and the file cannot be read on without it.
  std::string Clase(std::span<const char* const> clases) {
    const std::string t = m_f.Texto();
    for (const char* c : clases)
      if (t == c) return t;
    m_f.Falla(MotivoPalabra("Clase de equipo", t, clases));
  }

  // A generator kind, fuel or storage-tank flag: a code of the older numbering, which these files
  // use, is taken as the word it stands for (ListasCerradas.h) and told; else its word. Another
  // text is refused. A certification kind goes the same way: any but "Nuevo" is "Existente".
  std::string PalabraOCodigo(Et et) {
    const std::string& t = m_f.Texto();
    if (const char* palabra = PalabraDeCodigo(et, t)) {
      m_f.Anota(ClaseValor::Regla, NombreDato(et), t, CitaValor(palabra));
      return palabra;
    }
    const ListaPalabras* lista = PalabrasDe(et);
    if (lista != nullptr && !Conoce(*lista, t)) m_f.Falla(MotivoPalabra(NombreDato(et), t, *lista));
    return t;
  }

  // A flag of the constant-efficiency equipment, "Si" or "No".
  std::string SiNo(const char* dato) {
    const std::string& t = m_f.Texto();
    if (t != "Si" && t != "No") m_f.Falla(MotivoPalabra(dato, t, palabras::kSiNo));
    return t;
  }

  // The kinds and fuels a record's block does not carry keep their start codes: each is taken as
  // the word its list gives it, so that no code reaches the calculation or a saved file. A
  // water-radiator record uses two of them, its boiler's kind and fuel, which the file does not
  // give: the program supposes the conventional gas boiler of those codes, and says so at the
  // record's kind line.
  void CodigosComoPalabras(Instalaciones& w, int lineaClase) {
    const struct {
      std::string Instalaciones::*Campo;
      Et Etiqueta;
    } campos[] = {{&Instalaciones::TipoACS, Et::TipoCalderaACS},
                  {&Instalaciones::CombustibleACS, Et::CombustibleACS},
                  {&Instalaciones::TipoCaldera, Et::TipoCalderaCalefaccion},
                  {&Instalaciones::CombustibleCaldera, Et::CombustibleCalefaccion},
                  {&Instalaciones::CombustibleRendCteCalef, Et::CombustibleRendCalefaccion},
                  {&Instalaciones::CombustibleRendCteRefrig, Et::CombustibleRendRefrigeracion}};
    for (const auto& c : campos) {
      const char* texto = PalabraDeCodigo(c.Etiqueta, w.*c.Campo);
      if (texto == nullptr) continue;
      w.*c.Campo = texto;
      const bool caldera =
          c.Campo == &Instalaciones::TipoCaldera || c.Campo == &Instalaciones::CombustibleCaldera;
      if (w.Radiadores == "Si" && caldera) m_f.Supone(NombreDato(c.Etiqueta), CitaValor(texto), lineaClase);
    }
  }

  Instalaciones Equipo() {
    Instalaciones w = EquipoInicial();
    const std::string clase = Clase(kClasesEquipo);
    m_lineaClase = m_f.Linea();
    m_claseLeida = clase;
    if (clase == "ACS") {
      w.ACS = "Si";
      w.NombreEquipo = m_f.Texto();
      w.NumEquiposACS = m_f.Entero(Et::NumEquipos);
      w.PotCalorNACS = RealInstalacion(m_f, &Instalaciones::PotCalorNACS);
      w.RendNACS = RealInstalacion(m_f, &Instalaciones::RendNACS);
      w.CalorACS = RealInstalacion(m_f, &Instalaciones::CalorACS);
      w.WeACS = RealInstalacion(m_f, &Instalaciones::WeACS);
      w.TipoACS = PalabraOCodigo(Et::TipoCalderaACS);
      w.CombustibleACS = PalabraOCodigo(Et::CombustibleACS);
      Acumulador(w);
    } else if (clase == "Mixto") {
      w.Mixto = "Si";
      w.NombreEquipo = m_f.Texto();
      w.NumEquiposMixto = m_f.Entero(Et::NumEquipos);
      w.PotCalorNMixto = RealInstalacion(m_f, &Instalaciones::PotCalorNMixto);
      w.RendNMixto = RealInstalacion(m_f, &Instalaciones::RendNMixto);
      w.CalorMixto = RealInstalacion(m_f, &Instalaciones::CalorMixto);
      w.WeMixto = RealInstalacion(m_f, &Instalaciones::WeMixto);
      w.TipoCaldera = PalabraOCodigo(Et::TipoCalderaMixta);
      w.CombustibleCaldera = PalabraOCodigo(Et::CombustibleMixta);
      w.TempImpulsionACS = RealInstalacion(m_f, &Instalaciones::TempImpulsionACS);
      w.TempImpulsionCalefaccion = RealInstalacion(m_f, &Instalaciones::TempImpulsionCalefaccion);
      Acumulador(w);
    } else if (clase == "Radiadores Agua") {
      w.Radiadores = "Si";
      w.NombreEquipo = m_f.Texto();
      w.PotCalorNRadiad = RealInstalacion(m_f, &Instalaciones::PotCalorNRadiad);
      w.RendNRadiad = RealInstalacion(m_f, &Instalaciones::RendNRadiad);
      w.CalorRadiaBC = RealInstalacion(m_f, &Instalaciones::CalorRadiaBC);
      w.WeRadiaBC = RealInstalacion(m_f, &Instalaciones::WeRadiaBC);
    } else if (clase == "Unizona") {
      w.Unizona = "Si";
      w.NombreEquipo = m_f.Texto();
      const std::string variante = Clase(kVariantesUnizona);
      if (variante == "Resistencia Electrica") {
        w.Joule = "Si";
        w.PotCalorJoule = RealInstalacion(m_f, &Instalaciones::PotCalorJoule);
        w.WeJoule = RealInstalacion(m_f, &Instalaciones::WeJoule);
      } else if (variante == "Solo Frio") {
        w.SF = "Si";
        SoloFrio(w);
      } else if (variante == "Bomba Calor") {
        w.BC = "Si";
        BombaCalor(w);
      } else {
        w.RendCte = "Si";
        w.RendCteCalefaccion = SiNo("Rendimiento constante en calefacción");
        w.RendCteRefrigeracion = SiNo("Rendimiento constante en refrigeración");
        w.RendCalefaccion = RealInstalacion(m_f, &Instalaciones::RendCalefaccion);
        w.RendRefrigeracion = RealInstalacion(m_f, &Instalaciones::RendRefrigeracion);
        w.CombustibleRendCteCalef = PalabraOCodigo(Et::CombustibleRendCalefaccion);
        w.CombustibleRendCteRefrig = PalabraOCodigo(Et::CombustibleRendRefrigeracion);
      }
    } else if (clase == "Conductos") {
      w.Conductos = "Si";
      Multizona(w, w.ConductosTipo);
    } else {
      w.ExpDirecta = "Si";
      Multizona(w, w.ExpDirectaTipo);
    }
    CodigosComoPalabras(w, m_lineaClase);
    return w;
  }

  // The service kind: one of the kind texts, or its number in the kind list.
  std::string TipoSistema() {
    const std::string texto = m_f.Texto();
    for (const char* t : kTiposSistema)
      if (texto == t) return texto;
    bool leido = false;
    const float v = TFunBas::ParseReal(texto, leido);
    if (leido && v >= 0 && v < static_cast<float>(std::size(kTiposSistema)) && v == std::floor(v))
      return kTiposSistema[static_cast<int>(v)];
    m_f.Falla("el tipo de sistema " + FuenteValores::Cita(texto) + " no es ninguno de 0 a 4");
  }

  // These files give a unit count to hot-water and combined boilers only; any other record is one
  // unit of its service's kind, as each service made from an old installation record is
  // (Migraciones.h). With no unit the calculation would leave the record's equipment out and serve
  // its demand with the default system. The program supposes the one unit, and says so at the
  // record's kind line.
  void UnaUnidad(Instalaciones& w, const std::string& tipoServicio) {
    if (w.ACS == "Si" || w.Mixto == "Si") return;
    int* unidades = nullptr;
    if (tipoServicio == kServicioCalefaccion) unidades = &w.NumEquiposCalefaccion;
    if (tipoServicio == kServicioRefrigeracion) unidades = &w.NumEquiposRefrigeracion;
    if (tipoServicio == kServicioCalefRefrig) unidades = &w.NumEquiposCalefRefrig;
    if (unidades == nullptr || *unidades != 0) return;
    *unidades = 1;
    m_f.Supone(NombreDato(Et::NumEquipos), "1", m_lineaClase);
  }

  // The record taken as the one kind the calculation counts in its service (TomaClaseContada), as
  // the labelled files' records are: a kind its service does not count as written (a heat pump of a
  // cooling service, which cools as a cooling-only unit; a cooling unit of a heating service, which
  // meets nothing; any kind of a hot-water service) is listed at the record's kind line with what
  // was taken.
  void TomaClase(Instalaciones& w, const std::string& tipoServicio) {
    const ClaseTomada tomada = TomaClaseContada(tipoServicio, w);
    if (tomada.Cambiada)
      m_f.Anota(ClaseValor::Sustituido, "Clase de equipo", m_claseLeida,
                TextoClaseTomada(tipoServicio, tomada.Clase), m_lineaClase);
  }

  void Sistemas() {
    const int n = m_f.Cuenta("el número de sistemas");
    for (int s = 0; s < n; ++s) {
      const std::string nombre = m_f.Texto();
      const float acs = m_f.Real(Et::SupACS);
      const float calefaccion = m_f.Real(Et::SupCalefaccion);
      const float refrigeracion = m_f.Real(Et::SupRefrigeracion);
      const std::string tipo = TipoSistema();
      auto sistema = std::make_unique<SistemaResidencial>(nombre, acs, calefaccion, refrigeracion, tipo);
      const int equipos = m_f.Cuenta("el número de equipos del sistema");
      for (int e = 0; e < equipos; ++e) {
        Instalaciones equipo = Equipo();
        m_f.CierraEquipo(equipo);
        UnaUnidad(equipo, tipo);
        TomaClase(equipo, tipo);
        sistema->AddInstalaciones(equipo);
      }
      m_e.AddSistemaResidencial(sistema.release());
    }
  }

  FuenteValores m_f;
  GeneracionLineas m_generacion;
  Variante m_v;
  Edificio& m_e;

  DatosGenerales m_generales;
  Ventilacion m_ventilacion;
  LineasViviendas m_lineasViviendas;  // where the file gave its dwellings
  Localizacion m_localizacion;
  Construccion m_construccion;
  Instalaciones m_instalaciones;
  ObstaculosRemotos m_obstaculos;

  int m_tipoEdificio = 0;
  int m_lineaRecintos = 0;   // line of the zone count of a tertiary building's list
  int m_lineaClase = 0;      // line of the kind of the equipment record being read
  std::string m_claseLeida;  // and its text
  int m_ultimoRecinto = 0;
  int m_totalHuecos = 0;
  TDate m_fecha;
};

}  // namespace

ResultadoLectura LeeLineas(const std::vector<std::string>& lineas, GeneracionLineas generacion,
                           Edificio& edificio, FormaFichero forma, LimitesLectura limites) {
  return LeeConFallos([&] { return LectorLineas(lineas, generacion, edificio, forma, limites).Lee(); });
}
