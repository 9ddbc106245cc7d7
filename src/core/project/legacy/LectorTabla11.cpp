// The reader of the one-zone table generations "TALVO v1.0" to "TALVO v2.0"; see LectorTabla11.h.
#include "core/project/legacy/LectorTabla11.h"

#include <cmath>
#include <new>

#include "core/funbas/FunBas.h"
#include "core/model/Edificio.h"
#include "core/model/Huecos.h"
#include "core/model/Recinto.h"
#include "core/model/composicion.h"
#include "core/project/EsquemaProyecto.h"
#include "core/project/ListasCerradas.h"
#include "core/project/legacy/CamposAntiguos.h"
#include "core/project/legacy/FuenteValores.h"
#include "core/project/legacy/Migraciones.h"

namespace {

constexpr int kPlazasGrupos = 17;
constexpr int kValoresPlaza = 60;
constexpr int kValoresPlaza12 = 67;  // with the shutter box, permeability and opening kind
constexpr float kAlturaCaja = 0.25f;

// Linear transmittances by old bridge code 0..2, W/mK: windows, slab fronts, roofs, floors over
// the exterior, corners, floors on the ground.
struct Transmitancias {
  float Ventanas, Forjados, Cubiertas, SueloExterior, Esquinas, SueloTerreno;
};
constexpr Transmitancias kPorCodigo[3] = {
    {0.27f, 0.4f, 0.43f, 0.43f, 0.15f, 0.13f},
    {0.16f, 0.15f, 0.3f, 0.3f, 0.15f, 0.12f},
    {0.05f, 0.0f, 0.18f, 0.18f, 0.15f, 0.1f},
};
constexpr float kPilaresPorCodigo[3] = {0.1f, 0.8f, 0.0f};

class LectorTabla11 {
 public:
  LectorTabla11(const std::vector<std::string>& registros, const std::string& marca, Edificio& e,
                LimitesLectura limites)
      : m_f(registros, FormaFichero::RegistrosConComentarios, limites),
        m_marca(marca),
        m_v12(marca == "TALVO v1.2" || marca == "TALVO v1.3" || marca == "TALVO v2.0"),
        m_v13(marca == "TALVO v1.3" || marca == "TALVO v2.0"),
        m_e(e) {}

  ResultadoLectura Lee() {
    m_generales = m_e.GetDatosGenerales();
    m_ventilacion = m_e.GetVentilacion();
    m_localizacion = m_e.GetLocalizacion();
    m_construccion = m_e.GetConstruccion();
    m_instalaciones = m_e.GetInstalaciones();
    if (m_e.GetNumRecintos() < 1) m_f.Falla("el edificio no tiene ningún recinto");

    Generales();
    Puentes();
    Cubiertas();
    Muros();
    Suelos();
    Grupos();
    const float solar = m_f.Real(Et::AporteSolar);
    m_instalaciones.DatoAntiguo = solar;
    m_generales.AporteSolar = solar;
    LineasInstalacionAntigua lineas{};
    for (size_t i = 0; i < std::size(kCamposInstalacionAntigua); ++i) {
      const CampoInstalacionAntigua& c = kCamposInstalacionAntigua[i];
      if (c.Texto != nullptr)
        m_instalaciones.*c.Texto = m_f.Texto();
      else
        m_instalaciones.*c.Real = RealInstalacion(m_f, c.Real);
      lineas[i + 2] = m_f.Linea();
    }
    CompruebaInstalacionAntigua(m_f, m_instalaciones, lineas);
    m_construccion.MarcaConstruccion = m_f.MarcaU();

    UnaSolaTipologia(m_ventilacion);
    m_e.SetDatosGenerales(m_generales);
    m_e.SetConstruccion(m_construccion);
    m_e.SetVentilacion(m_ventilacion);
    m_e.SetLocalizacion(m_localizacion);
    m_e.SetInstalaciones(m_instalaciones);
    const ServiciosConvertidos hechos = ConvertInstalacionesAntiguas(m_generales, m_instalaciones, m_e);
    AnotaInstalacionConvertida(m_f, m_instalaciones, hechos, lineas);
    ConvertPuentesAntiguos(m_marca, m_segundaUTecho, m_e);
    SuponeFactoresPuentes(m_f, m_e);

    ResultadoLectura r;
    r.Correcto = true;
    r.Sustituidos = m_f.Sustituidos();
    r.Viviendas = m_lineasViviendas;
    r.HayFecha = true;
    r.Fecha = m_fecha;
    return r;
  }

 private:
  Recinto& Zona() { return *m_e.GetRecinto(0); }
  void U(int slot) {
    m_e.GetComposicion(slot)->U = m_f.Real(kLimiteU, "U " + TFunBas::GetCodigoCerramiento(slot));
  }

  // "TALVO v1.3" and "TALVO v2.0": the building kind (replaced by the global data's, so neither
  // taken nor looked at), the date, then the building, the promoter and the designer with one
  // passed-over value before each of the last two.
  void Generales20() {
    m_f.Salta();
    m_fecha = m_f.Fecha();
    m_generales.Fecha = DateToStr(m_fecha);
    using G = DatosGenerales;
    for (std::string G::*campo : {&G::NumExpediente, &G::EdifTitulo, &G::EdifDireccion, &G::EdifCP,
                                  &G::EdifLocalidad, &G::EdifProvincia})
      m_generales.*campo = m_f.Texto();
    m_f.Salta();
    for (std::string G::*campo :
         {&G::PromotorApellidos, &G::PromotorNombre, &G::PromotorDireccion, &G::PromotorNIF, &G::PromotorCP,
          &G::PromotorLocalidad, &G::PromotorProvincia, &G::PromotorTelefono, &G::PromotorFax,
          &G::Promotoremail})
      m_generales.*campo = m_f.Texto();
    m_f.Salta();
    for (std::string G::*campo :
         {&G::ProyectistaApellidos, &G::ProyectistaNombre, &G::ProyectistaDireccion, &G::ProyectistaNIF,
          &G::ProyectistaCP, &G::ProyectistaLocalidad, &G::ProyectistaProvincia, &G::ProyectistaTelefono,
          &G::ProyectistaFax, &G::Proyectistaemail, &G::ProyectistaEmpresa, &G::ProyectistaNColegiado,
          &G::ProyectistaColegioProfesional, &G::ProyectistaProfesion})
      m_generales.*campo = m_f.Texto();
  }

  void Generales() {
    if (m_v13) {
      Generales20();
    } else {
      // The title in six parts, joined by one blank each (empty parts keep their blanks).
      std::string titulo = m_f.Texto();
      for (int i = 1; i < 6; ++i) titulo += " " + m_f.Texto();
      m_generales.EdifTitulo = titulo;
      m_generales.NumExpediente = m_f.Texto();
      m_fecha = m_f.Fecha();
      m_generales.Fecha = DateToStr(m_fecha);
      m_generales.ProyectistaEmpresa = m_f.Texto();
      m_generales.ProyectistaApellidos = m_f.Texto();
    }
    m_localizacion.IndiceProvincia = m_f.Codigo(Et::IndiceProvincia);
    m_localizacion.IndiceCiudad = m_f.Entero();
    m_localizacion.Localidad = m_f.Texto();
    m_localizacion.Altitud = m_f.Entero(Et::Altura);
    m_localizacion.Latitud = m_f.Real(Et::Latitud);
    m_localizacion.ZonaClimatica = m_f.Palabra(Et::ZonaHE1);
    m_localizacion.ZonaRadiacion = m_f.Codigo(Et::ZonaHE4);
    for (const CampoTipologia& c : kCamposTipologia) {
      if (c.Entero != nullptr)
        m_ventilacion.Tipologia1.*c.Entero = m_f.Entero(c.Etiqueta);
      else
        m_ventilacion.Tipologia1.*c.Real = m_f.Real(c.Etiqueta);
      if (c.Etiqueta == Et::NumViviendas) {
        m_lineasViviendas.Viviendas[0] = m_f.Linea();
        m_lineasViviendas.TextosViviendas[0] = m_f.Valor();
      }
    }
    m_ventilacion.CalcularRenovHS3 = m_f.Palabra(Et::CalcularRenovHS3);
    m_generales.Tipologia = m_f.TipoEdificio(m_f.Texto());
    m_generales.Reservado1 = m_f.Real(Et::SueloCalefaccion);
    m_generales.Reservado2 = m_f.Real(Et::SueloRefrigeracion);
    Zona().Superficie = m_f.Real(Et::SueloTotalAcondicionado);
    Zona().Volumen = m_f.Real(Et::VolumenTotalAcondicionado);
    m_ventilacion.RenovacionesHora = m_f.Real(Et::RenovacionesHora);
  }

  // The old bridge and pillar codes give the transmittances; the mode becomes "Dar valores" (4),
  // the window reveal and the pillar existence are set in the old numbering that the closing
  // conversion renumbers.
  void Puentes() {
    Construccion& c = m_construccion;
    if (m_v12) {
      // The four option codes (old numbering, renumbered at the end) and seven transmittances.
      // The old numbering (renumbered at the end) has the same ranges as the current one.
      c.ModoPuentes = m_f.Codigo(Et::ModoPuentes);
      c.PuentesPilares = m_f.Codigo(Et::PuentesPilares);
      c.ExistenPilares = m_f.Codigo(Et::ExistenciaPilares);
      c.PuentesVentanas = m_f.Codigo(Et::PuentesVentanas);
      for (float Construccion::*campo :
           {&Construccion::ULForjados, &Construccion::ULCubiertas, &Construccion::ULSueloExterior,
            &Construccion::ULEsquinaSaliente, &Construccion::ULVentanas, &Construccion::ULPilares,
            &Construccion::ULSueloTerreno})
        c.*campo = RealCampo(m_f, campo);
      return;
    }
    // Each code picks a row of the transmittance tables; each transmittance is listed as read from
    // its code.
    const int codigo = m_f.Codigo("Código de puentes térmicos", 0, 2);
    const std::string textoCodigo = IntToStr(codigo);
    const int lineaCodigo = m_f.Linea();
    const bool conCodigoPilares = m_marca == "TALVO v1.1";
    const int pilares = conCodigoPilares ? m_f.Codigo("Código de pilares", 0, 2) : 2;
    c.ModoPuentes = codigo;
    c.PuentesPilares = pilares;
    c.PuentesVentanas = 0;
    const Transmitancias& t = kPorCodigo[codigo];
    const struct {
      float Construccion::*Campo;
      float Valor;
      Et Etiqueta;
    } kDelCodigo[] = {{&Construccion::ULForjados, t.Forjados, Et::ULForjados},
                      {&Construccion::ULCubiertas, t.Cubiertas, Et::ULCubiertas},
                      {&Construccion::ULSueloExterior, t.SueloExterior, Et::ULSueloExterior},
                      {&Construccion::ULEsquinaSaliente, t.Esquinas, Et::ULEsquinaSaliente},
                      {&Construccion::ULVentanas, t.Ventanas, Et::ULVentanas},
                      {&Construccion::ULSueloTerreno, t.SueloTerreno, Et::ULSueloTerreno}};
    for (const auto& d : kDelCodigo) {
      c.*d.Campo = d.Valor;
      m_f.Anota(ClaseValor::Regla, NombreEtiqueta(d.Etiqueta) + " (del código de puentes térmicos)",
                textoCodigo, FloatToStrF(d.Valor, ffFixed, 5, 2), lineaCodigo);
    }
    c.ULPilares = kPilaresPorCodigo[pilares];
    // Pillar code 2 is a building without pillars: old existence code 0 ("Sin pilares" once
    // renumbered); any other code has pillars (old 1, "Con pilares" once renumbered).
    c.ExistenPilares = pilares == 2 ? 0 : 1;
    if (conCodigoPilares) {
      m_f.Anota(ClaseValor::Regla, NombreEtiqueta(Et::ULPilares) + " (del código de pilares)",
                IntToStr(pilares), FloatToStrF(c.ULPilares, ffFixed, 5, 2));
    } else {
      // "TALVO v1.0" carries no pillar code: the building is taken as one without pillars.
      m_f.Supone(NombreDato(Et::ExistenciaPilares),
                 CitaValor("Sin pilares") + " (el fichero no da el código de pilares)", 0);
    }
    c.ModoPuentes = 4;
  }

  void Cubiertas() {
    Recinto& z = Zona();
    z.ACUBIERTAH1 = m_f.Real(kLimiteArea, "Superficie");
    z.ACUBIERTAH2 = m_f.Real(kLimiteArea, "Superficie");
    for (float DatosRecinto::*campo :
         {&DatosRecinto::ACUBIERTAN1, &DatosRecinto::ACUBIERTAO1, &DatosRecinto::ACUBIERTASO1,
          &DatosRecinto::ACUBIERTAS1, &DatosRecinto::ACUBIERTASE1, &DatosRecinto::ACUBIERTAE1})
      z.*campo = RealCampo(m_f, campo);
    z.ACUBIERTAOL1 = m_f.Real(kLimiteArea, "Superficie");
    z.ACUBIERTAOL3 = m_f.Real(kLimiteArea, "Superficie");
    z.ACUBIERTAADI = m_f.Real(kLimiteArea, "Superficie");
    U(15);
    m_segundaUTecho = m_f.Real(kLimiteU, "U de cubierta");
    U(18);
    U(27);
    U(28);
    m_construccion.RenovBuhardilla1 = m_f.Codigo(Et::RenovacionBuhardilla);
  }

  void Muros() {
    Recinto& z = Zona();
    // Three exterior-wall types: six areas, the north part shaded by the building (added to the
    // north area), five shaded parts.
    const GrupoEnvolvente& exteriores = kGruposMuros[0];
    float DatosRecinto::*const norteVar[3] = {&DatosRecinto::AMURON1Var, &DatosRecinto::AMURON2Var,
                                              &DatosRecinto::AMURON3Var};
    for (int t = 0; t < 3; ++t) {
      for (int fila = 0; fila < 6; ++fila)
        z.*exteriores.Filas[fila].Campo[t] = RealCampo(m_f, exteriores.Filas[fila].Campo[t]);
      z.*exteriores.Filas[0].Campo[t] += RealCampo(m_f, exteriores.Filas[0].Campo[t]);
      z.*norteVar[t] = 0;
      for (size_t fila = 6; fila < exteriores.Filas.size(); ++fila)
        z.*exteriores.Filas[fila].Campo[t] = RealCampo(m_f, exteriores.Filas[fila].Campo[t]);
    }
    z.AMUROOL1 = m_f.Real(kLimiteArea, "Superficie");
    z.AMUROOL3 = m_f.Real(kLimiteArea, "Superficie");
    z.AMUROTE1 = m_f.Real(kLimiteArea, "Superficie");
    z.AMUROADI = m_f.Real(kLimiteArea, "Superficie");
    U(0);
    // No file carries the count of exterior-wall types: it follows from the U of the second and
    // third types, so that a save keeps them.
    U(1);
    if (m_e.GetComposicion(1)->U > 0) m_construccion.NumTiposMurosExt = 1;
    U(2);
    if (m_e.GetComposicion(2)->U > 0) m_construccion.NumTiposMurosExt = 2;
    U(11);
    U(12);
    m_construccion.RenovOtroLocal1 = m_f.Codigo(Et::RenovacionOtroLocal);
    U(5);
    m_construccion.ProfundidadMuroTerreno1 = m_f.Real(Et::ProfundidadMuro);  // 0 or less: 1 m
  }

  void Suelos() {
    Recinto& z = Zona();
    z.ASUELOEX1 = m_f.Real(kLimiteArea, "Superficie");
    z.ASUELOOL1 = m_f.Real(kLimiteArea, "Superficie");
    z.ASUELOOL3 = m_f.Real(kLimiteArea, "Superficie");
    z.ASUELOOL2 = m_f.Real(kLimiteArea, "Superficie");
    const int lineaVacio = m_f.Linea();
    z.ASUELOTE1 = m_f.Real(kLimiteArea, "Superficie");
    const int lineaTerreno = m_f.Linea();
    z.ASUELOADI = m_f.Real(kLimiteArea, "Superficie");
    if (m_v13) {
      z.PerimetroVacioSani = RealCampo(m_f, &DatosRecinto::PerimetroVacioSani);
      z.PerimetroSueloTerreno = RealCampo(m_f, &DatosRecinto::PerimetroSueloTerreno);
    } else {
      SuponePerimetros(m_f, z, lineaTerreno, lineaVacio);
    }
    U(34);
    U(36);
    U(37);
    m_construccion.RenovSueloOtroLocal1 = m_f.Codigo(Et::RenovacionOtroLocalSuelo);
    U(40);
    m_construccion.Reservado2 = m_f.Entero();
    U(31);
    m_construccion.ProfundidadSueloTerreno1 = RealCampo(m_f, &Construccion::ProfundidadSueloTerreno1);
    m_construccion.AislamientoSueloTerreno1 = AislamientoLeido(m_f);
    m_construccion.LongitudAislamientoSuelo1 = RealCampo(m_f, &Construccion::LongitudAislamientoSuelo1);
    m_construccion.ResistenciaAislanteSuelo1 = RealCampo(m_f, &Construccion::ResistenciaAislanteSuelo1);
    // Adiabatic elements and interior partitions, which only the later files carry.
    if (m_v13) {
      for (int slot : {7, 9, 42, 44, 23, 25}) U(slot);
      return;
    }
    for (int slot : {7, 42, 23}) m_e.GetComposicion(slot)->U = 1.0f;
    for (int slot : {9, 44, 25}) m_e.GetComposicion(slot)->U = 1.2f;
  }

  void Grupo(Huecos& g) {
    g.Ancho = m_f.Real(Et::Ancho);
    g.Alto = m_f.Real(Et::Alto);
    g.Retranqueo = m_f.Real(Et::Retranqueo);
    g.DistanciaAlero = m_f.Real(Et::DistanciaAlero);
    g.LongitudAlero = m_f.Real(Et::LongitudAlero);
    const std::string norteExtra = ParteCuentaHuecos(m_f);
    for (int columna = 1; columna <= 5; ++columna) {
      const int n = NumeroHuecos(m_f, m_f.Texto(), m_totalHuecos);
      g.GetColumna(columna)->AddHuecos(n, m_e.GetRecinto(0));
    }
    // The north count is the sum of two values, truncated.
    const std::string norte = ParteCuentaHuecos(m_f);
    const float suma = TFunBas::ParseReal(norteExtra) + TFunBas::ParseReal(norte);
    const int n = NumeroHuecos(m_f, suma, norteExtra + " + " + norte, m_totalHuecos);
    g.GetColumna(0)->AddHuecos(n, m_e.GetRecinto(0));
    m_f.Salta();
    g.IndiceTipoCristal = m_f.Codigo(Et::IndiceTipoCristal);
    g.IndiceCristal = m_f.Entero();
    CompruebaComposicionCristal(m_f, g);
    g.IndiceMarco = m_f.Codigo(Et::IndiceMarco);
    g.IndiceJunta = m_marca == "TALVO v2.0" ? m_f.Codigo(Et::IndiceJunta) : 0;
    g.IndiceSombraFija = 0;
    LeeVidrioYColumnas(m_f, g);
    if (!m_v12) return;
    g.UCaja = m_f.Real(Et::UCaja);
    g.AlturaCaja = kAlturaCaja;
    g.VinfCaja = m_f.Real(Et::VinfCaja);
    g.Permeabilidad = m_f.Real(Et::Permeabilidad);
    g.CajaPersiana = m_f.Codigo(Et::ExisteCaja);
    g.TipoUCaja = m_f.Codigo(Et::TipoUCaja);
    g.TipoVinfCaja = m_f.Codigo(Et::TipoVinfCaja);
    g.TipoHueco = m_f.Codigo(Et::TipoHueco);
  }

  void Grupos() {
    const CuentaGrupos cuenta = NumeroGrupos(m_f);
    const int n = cuenta.Numero;
    while (m_e.GetNumHuecos() > 0) m_e.DeleteHuecos(m_e.GetNumHuecos() - 1);
    for (int s = 0; s < n; ++s) new Huecos(&m_e);  // the building owns them
    if (m_v13) {
      // One block per group, each with its name.
      for (int s = 0; s < n; ++s) {
        Huecos& g = *m_e.GetHuecos(s);
        g.Nombre = m_f.Texto();
        Grupo(g);
      }
      SinGruposSigueNumero(m_f, cuenta);
      return;
    }
    for (int s = 0; s < kPlazasGrupos; ++s) {
      if (s < n) {
        Huecos& g = *m_e.GetHuecos(s);
        g.Nombre = "Grupo_" + IntToStr(s + 1);
        Grupo(g);
      } else {
        for (int v = 0; v < (m_v12 ? kValoresPlaza12 : kValoresPlaza); ++v) m_f.Salta();
      }
    }
    if (m_v12) return;  // its slots carry the shutter box, permeability and opening kind
    const std::string& zona = m_localizacion.ZonaClimatica;
    const float permeabilidad = zona == "A4" || zona == "A3" || zona == "B4" || zona == "B3" ? 50.0f : 27.0f;
    for (int s = 0; s < m_e.GetNumHuecos(); ++s) {
      Huecos& g = *m_e.GetHuecos(s);
      SinCajaPersiana(g);
      g.Permeabilidad = permeabilidad;
    }
  }

  FuenteValores m_f;
  std::string m_marca;
  bool m_v12;  // the bridge codes and transmittances, the shutter box in the groups
  bool m_v13;  // the longer general data, the perimeters and six U read, named groups of their own
  Edificio& m_e;

  DatosGenerales m_generales;
  Ventilacion m_ventilacion;
  LineasViviendas m_lineasViviendas;  // where the file gave its dwellings
  Localizacion m_localizacion;
  Construccion m_construccion;
  Instalaciones m_instalaciones;
  float m_segundaUTecho = 0;
  int m_totalHuecos = 0;
  TDate m_fecha;
};

}  // namespace

ResultadoLectura LeeTabla11(const std::vector<std::string>& registros, const std::string& marca,
                            Edificio& edificio, LimitesLectura limites) {
  return LeeConFallos([&] { return LectorTabla11(registros, marca, edificio, limites).Lee(); });
}
