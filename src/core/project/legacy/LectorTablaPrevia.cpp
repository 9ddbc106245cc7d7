// The reader of the oldest table generations; see LectorTablaPrevia.h.
#include "core/project/legacy/LectorTablaPrevia.h"

#include <algorithm>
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

using R = DatosRecinto;

// Layout A: ten group places; a used place holds 42 records (38 without the four glass
// composition records of "vpQMV 1.0"), an unused one is passed over as 41 (36).
constexpr int kPlazasA = 10;
constexpr int kSaltoPlazaA = 41;
constexpr int kSaltoPlazaA10 = 36;
// Layout B: seventeen places of 60 values, used or not.
constexpr int kPlazasB = 17;
constexpr int kValoresPlazaB = 60;
constexpr float kAlturaCaja = 0.25f;

// Layout A lists the old installation record in its own order (positions as the other
// generations number them, 2 to 52, position 1 read apart).
constexpr int kOrdenInstalacionA[] = {2,  3,  4,  7,  8,  9,  10, 12, 13, 14, 15, 11, 16, 17, 18,
                                      21, 22, 23, 24, 25, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37,
                                      38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52};
// "vpQMV 1.2" carries the heat-pump powers after the conditioned area.
constexpr int kBombasCalorA12[] = {5, 6, 19, 20, 26, 27};
// Positions that layout A codes as "1" (yes) or anything else (no); 11, the storage tank, the
// other way round.
constexpr int kBanderasA[] = {2, 16, 23, 28, 29, 30, 31, 32, 35, 36, 41, 46};
constexpr int kAcumuladorA = 11;

class LectorTablaPrevia {
 public:
  LectorTablaPrevia(const std::vector<std::string>& registros, const std::string& marca, Edificio& e,
                    LimitesLectura limites)
      : m_a(marca == "vpQMV 1.0" || marca == "vpQMV 1.1" || marca == "vpQMV 1.2"),
        m_f(registros, m_a ? FormaFichero::Registros : FormaFichero::RegistrosConComentarios, limites),
        m_marca(marca),
        m_v10(marca == "vpQMV 1.0"),
        m_g3(marca == "TALVO 1.0"),
        m_g4(marca == "TALVO_1.0"),
        m_e(e) {}

  ResultadoLectura Lee() {
    m_generales = m_e.GetDatosGenerales();
    m_ventilacion = m_e.GetVentilacion();
    m_localizacion = m_e.GetLocalizacion();
    m_construccion = m_e.GetConstruccion();
    m_instalaciones = m_e.GetInstalaciones();
    if (m_e.GetNumRecintos() < 1) m_f.Falla("el edificio no tiene ningún recinto");
    m_ventilacion.Tipologia1.NumViviendas = 1;

    Generales();
    if (m_a)
      EnvolventeA();
    else
      EnvolventeB();
    FijaValoresComunes();
    const CuentaGrupos grupos = Grupos();
    if (m_a) {
      InstalacionA();
      // A place in use is longer than one passed over: group records after a count of none leave
      // records over at the end.
      SinGruposTerminaFichero(m_f, grupos);
    } else {
      InstalacionB();
    }
    CierraGrupos(grupos.Numero);

    UnaSolaTipologia(m_ventilacion);
    m_e.SetDatosGenerales(m_generales);
    m_e.SetConstruccion(m_construccion);
    m_e.SetVentilacion(m_ventilacion);
    m_e.SetLocalizacion(m_localizacion);
    m_e.SetInstalaciones(m_instalaciones);
    const ServiciosConvertidos hechos = ConvertInstalacionesAntiguas(m_generales, m_instalaciones, m_e);
    // "vpQMV 1.0" gives no conditioned area: the zone's floor the services serve is told.
    if (m_v10)
      SuponeAreasServidas(m_f, hechos, m_generales.Reservado1, "el suelo total acondicionado", m_lineaSuelo);
    AnotaInstalacionConvertida(m_f, m_instalaciones, hechos, m_lineasInstalacion);
    ConvertPuentesAntiguos(m_marca, m_segundaUTecho, m_e);
    SuponeFactoresPuentes(m_f, m_e);

    ResultadoLectura r;
    r.Correcto = true;
    r.Sustituidos = m_f.Sustituidos();
    r.HayFecha = true;
    r.Fecha = m_fecha;
    return r;
  }

 private:
  Recinto& Zona() { return *m_e.GetRecinto(0); }
  void U(int slot) {
    m_e.GetComposicion(slot)->U = m_f.Real(kLimiteU, "U " + TFunBas::GetCodigoCerramiento(slot));
  }
  void SetU(int slot, float u) { m_e.GetComposicion(slot)->U = u; }
  void Area(float R::*campo) {
    Zona().*campo = m_f.Real(kLimiteArea, "Superficie");
    if (campo == &R::ASUELOTE1) m_lineaSueloTerreno = m_f.Linea();
    if (campo == &R::ASUELOOL2) m_lineaVacioSanitario = m_f.Linea();
  }
  // The largest of six values (an equal one changes nothing).
  float MayorDeSeis() {
    float mayor = m_f.Real(kLimiteU, "U");
    for (int i = 1; i < 6; ++i) {
      const float v = m_f.Real(kLimiteU, "U");
      if (v > mayor) mayor = v;
    }
    return mayor;
  }

  // The general data, location, first dwelling type, conditioned areas, zone floor and volume,
  // air changes, the old bridge mode and the roof areas.
  void Generales() {
    // The title in six parts, joined by one blank each (empty parts keep their blanks).
    std::string titulo = m_f.Texto();
    for (int i = 1; i < 6; ++i) titulo += " " + m_f.Texto();
    m_generales.EdifTitulo = titulo;
    m_generales.NumExpediente = m_f.Texto();
    m_fecha = m_f.Fecha();
    // Layout A leaves the date text of the general data as it was; the title page shows the date.
    if (!m_a) m_generales.Fecha = DateToStr(m_fecha);
    m_generales.ProyectistaEmpresa = m_f.Texto();
    m_generales.ProyectistaApellidos = m_f.Texto();
    m_localizacion.IndiceProvincia = m_f.Codigo(Et::IndiceProvincia);
    m_localizacion.IndiceCiudad = m_f.Entero();
    m_localizacion.Localidad = m_f.Texto();
    m_localizacion.Altitud = m_f.Entero(Et::Altura);
    m_localizacion.Latitud = m_f.Real(Et::Latitud);
    m_localizacion.ZonaClimatica = m_f.Palabra(Et::ZonaHE1);
    m_localizacion.ZonaRadiacion = m_f.Codigo(Et::ZonaHE4);
    // The dwelling counts of the first type, without the number of dwellings (set to 1).
    for (const CampoTipologia& c : kCamposTipologia) {
      if (c.Entero == &TipologiaVivienda::NumViviendas) continue;
      if (c.Entero != nullptr)
        m_ventilacion.Tipologia1.*c.Entero = m_f.Entero(c.Etiqueta);
      else
        m_ventilacion.Tipologia1.*c.Real = m_f.Real(c.Etiqueta);
    }
    if (!m_a) m_ventilacion.CalcularRenovHS3 = m_f.Palabra(Et::CalcularRenovHS3);
    m_generales.Tipologia = m_f.TipoEdificio(m_f.Texto());
    if (!m_a) {
      // Heated and cooled floor; "vpQMV 2.0" carries one area for both.
      m_generales.Reservado1 = m_f.Real(Et::SueloCalefaccion);
      m_generales.Reservado2 =
          m_marca == "vpQMV 2.0" ? m_generales.Reservado1 : m_f.Real(Et::SueloRefrigeracion);
    }
    Zona().Superficie = m_f.Real(Et::SueloTotalAcondicionado);
    m_lineaSuelo = m_f.Linea();
    Zona().Volumen = m_f.Real(Et::VolumenTotalAcondicionado);
    m_ventilacion.RenovacionesHora = m_f.Real(Et::RenovacionesHora);
    m_construccion.ModoPuentes = m_f.Codigo(Et::ModoPuentes);  // old numbering, renumbered at the end
    for (float R::*campo : {&R::ACUBIERTAH1, &R::ACUBIERTAH2, &R::ACUBIERTAN1, &R::ACUBIERTAO1,
                            &R::ACUBIERTASO1, &R::ACUBIERTAS1, &R::ACUBIERTASE1, &R::ACUBIERTAE1})
      Area(campo);
    // The attic and the ventilated roof: "TALVO_1.0" has them the other way round, and
    // "TALVO 1.0" gives both the second value.
    if (m_g4) {
      Area(&R::ACUBIERTAOL1);
      Area(&R::ACUBIERTAOL3);
    } else {
      Area(&R::ACUBIERTAOL3);
      Area(&R::ACUBIERTAOL1);
      if (m_g3) Zona().ACUBIERTAOL3 = Zona().ACUBIERTAOL1;
    }
    Area(&R::ACUBIERTAADI);
  }

  // The areas of exterior-wall type `t` (0-based) in the six orientations.
  void AreasMuroExterior(int t) {
    const GrupoEnvolvente& exteriores = kGruposMuros[0];
    for (int fila = 0; fila < 6; ++fila) Area(exteriores.Filas[fila].Campo[t]);
  }

  // The number of exterior-wall types, from the U of the second and third types (the files
  // carry no count; without it a save would drop those types).
  void TiposMurosExteriores() {
    if (m_e.GetComposicion(1)->U > 0) m_construccion.NumTiposMurosExt = 1;
    if (m_e.GetComposicion(2)->U > 0) m_construccion.NumTiposMurosExt = 2;
  }

  void ProfundidadMuro() {
    m_construccion.ProfundidadMuroTerreno1 = m_f.Real(Et::ProfundidadMuro);  // 0 or less: 1 m
  }

  void Perimetros() { SuponePerimetros(m_f, Zona(), m_lineaSueloTerreno, m_lineaVacioSanitario); }

  void EnvolventeA() {
    U(15);
    m_segundaUTecho = m_f.Real(kLimiteU, "U de cubierta");
    SetU(18, MayorDeSeis());
    U(28);
    U(27);
    AreasMuroExterior(0);
    Area(&R::AMUROOL1);
    SetU(0, MayorDeSeis());
    U(11);
    AreasMuroExterior(1);
    SetU(1, MayorDeSeis());
    Area(&R::AMUROTE1);
    U(5);
    Area(&R::AMUROADI);
    ProfundidadMuro();
    m_construccion.RenovOtroLocal1 = m_f.Codigo(Et::RenovacionOtroLocal);
    Area(&R::ASUELOEX1);
    U(34);
    Area(&R::ASUELOOL1);
    U(36);
    m_construccion.RenovSueloOtroLocal1 = m_f.Codigo(Et::RenovacionOtroLocalSuelo);
    Area(&R::ASUELOOL2);
    U(40);  // replaced by the value further on
    m_construccion.Reservado2 = m_f.Entero();
    Area(&R::ASUELOTE1);
    U(31);
    m_construccion.ProfundidadSueloTerreno1 = RealCampo(m_f, &Construccion::ProfundidadSueloTerreno1);
    m_construccion.LongitudAislamientoSuelo1 = RealCampo(m_f, &Construccion::LongitudAislamientoSuelo1);
    m_construccion.ResistenciaAislanteSuelo1 = RealCampo(m_f, &Construccion::ResistenciaAislanteSuelo1);
    // Exactly "0" is continuous insulation, "1" perimeter; anything else ("0.0", " 0") is taken as
    // perimeter too, and listed.
    const std::string aislamiento = m_f.Texto();
    m_construccion.AislamientoSueloTerreno1 =
        aislamiento == "0" ? kAislamientoContinuo : kAislamientoPeriferico;
    if (aislamiento != "0" && aislamiento != "1")
      m_f.Anota(ClaseValor::Regla, NombreDato(Et::TipoAislamientoSuelo), aislamiento,
                CitaValor(kAislamientoPeriferico));
    U(40);
    Area(&R::ASUELOADI);
    Perimetros();
    TiposMurosExteriores();
  }

  void EnvolventeB() {
    U(15);
    m_segundaUTecho = m_f.Real(kLimiteU, "U de cubierta");
    U(18);
    U(27);
    U(28);
    if (m_g3) SetU(28, m_e.GetComposicion(27)->U);
    m_construccion.RenovBuhardilla1 = m_f.Codigo(Et::RenovacionBuhardilla);
    // Three exterior-wall types: six areas, the north part shaded by the building (added to the
    // north area), five shaded parts.
    const GrupoEnvolvente& exteriores = kGruposMuros[0];
    float R::*const norteVar[3] = {&R::AMURON1Var, &R::AMURON2Var, &R::AMURON3Var};
    for (int t = 0; t < 3; ++t) {
      AreasMuroExterior(t);
      Zona().*exteriores.Filas[0].Campo[t] += RealCampo(m_f, exteriores.Filas[0].Campo[t]);
      Zona().*norteVar[t] = 0;
      for (size_t fila = 6; fila < exteriores.Filas.size(); ++fila) Area(exteriores.Filas[fila].Campo[t]);
    }
    Area(&R::AMUROOL1);
    // The space next door with a side to the exterior: read by "TALVO_1.0", zero in "TALVO 1.0",
    // untouched by "vpQMV 2.x" (as its floor further on and the two U values).
    if (m_g4) Area(&R::AMUROOL3);
    if (m_g3) Zona().AMUROOL3 = 0;
    Area(&R::AMUROTE1);
    Area(&R::AMUROADI);
    U(0);
    U(1);
    U(2);
    U(11);
    if (m_g4) U(12);
    if (m_g3) SetU(12, 0);
    m_construccion.RenovOtroLocal1 = m_f.Codigo(Et::RenovacionOtroLocal);
    U(5);
    ProfundidadMuro();
    Area(&R::ASUELOEX1);
    Area(&R::ASUELOOL1);
    if (m_g4) Area(&R::ASUELOOL3);
    if (m_g3) Zona().ASUELOOL3 = 0;
    Area(&R::ASUELOOL2);
    Area(&R::ASUELOTE1);
    Area(&R::ASUELOADI);
    Perimetros();
    U(34);
    U(36);
    if (m_g4) U(37);
    if (m_g3) SetU(37, 0);
    m_construccion.RenovSueloOtroLocal1 = m_f.Codigo(Et::RenovacionOtroLocalSuelo);
    U(40);
    m_construccion.Reservado2 = m_f.Entero();
    U(31);
    m_construccion.ProfundidadSueloTerreno1 = RealCampo(m_f, &Construccion::ProfundidadSueloTerreno1);
    m_construccion.AislamientoSueloTerreno1 = AislamientoLeido(m_f);
    m_construccion.LongitudAislamientoSuelo1 = RealCampo(m_f, &Construccion::LongitudAislamientoSuelo1);
    m_construccion.ResistenciaAislanteSuelo1 = RealCampo(m_f, &Construccion::ResistenciaAislanteSuelo1);
    TiposMurosExteriores();
  }

  // Adiabatic elements and interior partitions, which no table file carries.
  void FijaValoresComunes() {
    for (int slot : {7, 42, 23}) SetU(slot, 1.0f);
    for (int slot : {9, 44, 25}) SetU(slot, 1.2f);
  }

  // The counts of the five vertical columns west to east, then the north one as the sum of two
  // values (the first read before the others), truncated.
  void Columnas(Huecos& g, const std::string& norteExtra) {
    for (int columna = 1; columna <= 5; ++columna) {
      const int n = NumeroHuecos(m_f, m_f.Texto(), m_totalHuecos);
      g.GetColumna(columna)->AddHuecos(n, m_e.GetRecinto(0));
    }
    const std::string norte = ParteCuentaHuecos(m_f);
    const float suma = TFunBas::ParseReal(norteExtra) + TFunBas::ParseReal(norte);
    const int n = NumeroHuecos(m_f, suma, norteExtra + " + " + norte, m_totalHuecos);
    g.GetColumna(0)->AddHuecos(n, m_e.GetRecinto(0));
  }

  void SaltaValores(int n) {
    for (int v = 0; v < n; ++v) m_f.Salta();
  }

  void GrupoA(Huecos& g) {
    g.UCaja = 0;
    g.AlturaCaja = kAlturaCaja;
    // "vpQMV 1.0" has one glass only, whatever the file says.
    g.IndiceTipoCristal = m_v10 ? m_f.Entero() : m_f.Codigo(Et::IndiceTipoCristal);
    g.IndiceCristal = m_f.Entero();
    if (m_v10) {
      g.IndiceTipoCristal = 5;
      g.IndiceCristal = 0;
    } else if (g.IndiceTipoCristal >= 1 && g.IndiceTipoCristal <= 4) {
      // One composition per glass family 1 to 4; the group's own family picks its record.
      const int k = g.IndiceTipoCristal;
      SaltaValores(k - 1);
      g.IndiceCristal = m_f.Entero();
      CompruebaComposicionCristal(m_f, g);
      SaltaValores(4 - k);
    } else {
      CompruebaComposicionCristal(m_f, g);
    }
    g.UCristal = m_f.Real(Et::UCristal);
    g.FSCristal = m_f.Real(Et::FSCristal);
    g.IndiceMarco = m_f.Codigo(Et::IndiceMarco);
    if (g.IndiceMarco == -1) g.IndiceMarco = 7;  // "Otros"
    g.IndiceJunta = 0;
    g.IndiceSombraFija = 0;
    m_f.Salta();
    g.UMarco = m_f.Real(Et::UMarco);
    g.FraccionMarco = m_f.Real(Et::FraccionMarco);
    const std::string norteExtra = ParteCuentaHuecos(m_f);
    Columnas(g, norteExtra);
    SaltaValores(11);  // the skylight count and ten records never read
    for (float DatosHuecos::*campo :
         {&DatosHuecos::MultFSVerano, &DatosHuecos::MultFSInvierno, &DatosHuecos::MultUVerano,
          &DatosHuecos::MultUInvierno, &DatosHuecos::Alto, &DatosHuecos::Ancho, &DatosHuecos::Retranqueo,
          &DatosHuecos::DistanciaAlero})
      g.*campo = RealCampo(m_f, campo);
    m_f.Salta();
    g.LongitudAlero = m_f.Real(Et::LongitudAlero);
    SaltaValores(2);
  }

  void GrupoB(Huecos& g) {
    for (float DatosHuecos::*campo : {&DatosHuecos::Ancho, &DatosHuecos::Alto, &DatosHuecos::Retranqueo,
                                      &DatosHuecos::DistanciaAlero, &DatosHuecos::LongitudAlero})
      g.*campo = RealCampo(m_f, campo);
    const std::string norteExtra = ParteCuentaHuecos(m_f);
    Columnas(g, norteExtra);
    m_f.Salta();  // the skylight count: the skylight column stays empty
    g.IndiceTipoCristal = m_f.Codigo(Et::IndiceTipoCristal);
    g.IndiceCristal = m_f.Entero();
    CompruebaComposicionCristal(m_f, g);
    g.IndiceMarco = m_f.Codigo(Et::IndiceMarco);
    g.IndiceJunta = 0;
    g.IndiceSombraFija = 0;
    LeeVidrioYColumnas(m_f, g);
  }

  // The groups of the file replace the building's; returns their count.
  CuentaGrupos Grupos() {
    const CuentaGrupos cuenta = NumeroGrupos(m_f);
    const int n = cuenta.Numero;
    while (m_e.GetNumHuecos() > 0) m_e.DeleteHuecos(m_e.GetNumHuecos() - 1);
    for (int s = 0; s < n; ++s) new Huecos(&m_e);  // the building owns them
    const int plazas = m_a ? kPlazasA : kPlazasB;
    for (int s = 0; s < plazas; ++s) {
      if (s >= n) {
        SaltaValores(m_a ? (m_v10 ? kSaltoPlazaA10 : kSaltoPlazaA) : kValoresPlazaB);
        continue;
      }
      Huecos& g = *m_e.GetHuecos(s);
      g.Nombre = "Grupo_" + IntToStr(s + 1);
      if (m_a)
        GrupoA(g);
      else
        GrupoB(g);
    }
    return cuenta;
  }

  // No file carries a shutter box or an opening kind: every group has none and is a window.
  void CierraGrupos(int n) {
    for (int s = 0; s < n && s < m_e.GetNumHuecos(); ++s) SinCajaPersiana(*m_e.GetHuecos(s));
  }

  // The solar contribution, kept in the old record and in the general data.
  void Solar() {
    const float solar = m_f.Real(Et::AporteSolar);
    m_instalaciones.DatoAntiguo = solar;
    m_generales.AporteSolar = solar;
  }

  void CampoInstalacion(int posicion) {
    const CampoInstalacionAntigua& c = kCamposInstalacionAntigua[posicion - 2];
    if (c.Texto != nullptr)
      m_instalaciones.*c.Texto = m_f.Texto();
    else
      m_instalaciones.*c.Real = RealInstalacion(m_f, c.Real);
    m_lineasInstalacion[posicion] = m_f.Linea();
  }

  void InstalacionB() {
    Solar();
    for (int posicion = 2; posicion <= 52; ++posicion) CampoInstalacion(posicion);
    CompruebaInstalacionAntigua(m_f, m_instalaciones, m_lineasInstalacion);
    m_construccion.MarcaConstruccion = m_g3 || m_g4 ? m_f.MarcaU() : "No";
  }

  void InstalacionA() {
    Solar();
    for (int posicion : kOrdenInstalacionA) {
      const CampoInstalacionAntigua& c = kCamposInstalacionAntigua[posicion - 2];
      const bool bandera = std::ranges::find(kBanderasA, posicion) != std::end(kBanderasA);
      if (bandera || posicion == kAcumuladorA) {
        // "1" is the flag's yes (the tank's no); any other code counts as the other, and a text
        // that is neither code is listed with what it counts as.
        const std::string codigo = m_f.Texto();
        const bool uno = codigo == "1";
        const char* valor = uno == bandera ? "Si" : "No";
        m_instalaciones.*c.Texto = valor;
        m_lineasInstalacion[posicion] = m_f.Linea();
        if (!uno && codigo != "0")
          m_f.Anota(ClaseValor::Regla, "Código de la instalación nº " + IntToStr(posicion), codigo,
                    CitaValor(valor));
      } else {
        CampoInstalacion(posicion);
      }
    }
    // The heated and cooled floor: one value for both, twice in "vpQMV 1.1".
    auto suelos = [this] {
      m_generales.Reservado1 = m_f.Real(Et::SueloCalefaccion);
      m_generales.Reservado2 = m_generales.Reservado1;
    };
    if (m_marca == "vpQMV 1.1") suelos();
    if (m_marca == "vpQMV 1.1" || m_marca == "vpQMV 1.2") suelos();
    // "vpQMV 1.0" gives no conditioned area: the zone's floor is heated and cooled, one area for
    // both as the later files give it. Left at the new building's 0, the services made from the
    // old record would serve no floor and the default systems would take the whole demand. The
    // program supposes it, and says so when a service takes it (SuponeAreasServidas).
    if (m_v10) m_generales.Reservado1 = m_generales.Reservado2 = Zona().Superficie;
    if (m_marca == "vpQMV 1.2")
      for (int posicion : kBombasCalorA12) CampoInstalacion(posicion);
    CompruebaInstalacionAntigua(m_f, m_instalaciones, m_lineasInstalacion);
    m_construccion.MarcaConstruccion = "No";
  }

  bool m_a;  // layout A: no comment records
  FuenteValores m_f;
  std::string m_marca;
  bool m_v10;  // "vpQMV 1.0": shorter group places, glass fixed
  bool m_g3;   // "TALVO 1.0"
  bool m_g4;   // "TALVO_1.0"
  Edificio& m_e;

  DatosGenerales m_generales;
  Ventilacion m_ventilacion;
  Localizacion m_localizacion;
  Construccion m_construccion;
  Instalaciones m_instalaciones;
  float m_segundaUTecho = 0;
  int m_totalHuecos = 0;
  LineasInstalacionAntigua m_lineasInstalacion{};
  int m_lineaSuelo = 0;  // record of the zone's floor
  int m_lineaSueloTerreno = 0;    // record of the ground floor's area
  int m_lineaVacioSanitario = 0;  // record of the crawl space's area
  TDate m_fecha;
};

}  // namespace

ResultadoLectura LeeTablaPrevia(const std::vector<std::string>& registros, const std::string& marca,
                                Edificio& edificio, LimitesLectura limites) {
  return LeeConFallos([&] { return LectorTablaPrevia(registros, marca, edificio, limites).Lee(); });
}
