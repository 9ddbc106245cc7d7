// The project writer; see EscritorProyecto.h.
//
// The file is built in memory as Windows-1252 bytes and then written atomically. Labels come
// from the shared label table (converted once to Windows-1252); texts of the model are converted
// line by line, numbers are ASCII but for the decimal separator.
#include "core/project/EscritorProyecto.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "core/model/Edificio.h"
#include "core/funbas/FunBas.h"
#include "core/model/Huecos.h"
#include "core/model/Recinto.h"
#include "core/model/SistemaResidencial.h"
#include "core/model/composicion.h"
#include "core/model/material.h"
#include "core/platform/text/Cp1252.h"
#include "core/platform/text/Files.h"
#include "core/project/EsquemaProyecto.h"
#include "core/project/EtiquetasProyecto.h"

namespace {

// Built on first use: one converted text per label, indexed by the label's enum value from 0 to
// kNumEtiquetas-1.
const std::string& EtiquetaCp1252(Et et) {
  static const std::vector<std::string> tabla = [] {
    std::vector<std::string> t;
    t.reserve(kNumEtiquetas);
    for (int i = 0; i < kNumEtiquetas; ++i) t.push_back(Utf8ToCp1252(TextoEtiqueta(static_cast<Et>(i))));
    return t;
  }();
  return tabla[static_cast<int>(et)];
}

// ASCII bytes are the same in UTF-8 and Windows-1252, so Texto writes such text without
// conversion.
bool EsAscii(const std::string& texto) {
  for (const char c : texto)
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  return true;
}

// A value outside the list takes the text of the first or of the last value.
const char* TextoOpcionAcotado(std::span<const OpcionTexto> opciones, int valor) {
  // The fallback text is chosen by comparing with the first option's value: below it gives the
  // first text, anything else gives the last. Example: options 0 to 3 and value 7 write the text
  // of 3.
  return TextoOpcion(opciones, valor,
                     valor < opciones.front().Valor ? opciones.front().Texto : opciones.back().Texto);
}

// The decimals of a fixed format; -1 for the general one.
int Decimales(FormatoValor formato) {
  switch (formato) {
    case FormatoValor::Fijo1:
      return 1;
    case FormatoValor::Fijo2:
      return 2;
    case FormatoValor::Fijo3:
      return 3;
    case FormatoValor::General:
    case FormatoValor::Texto:
    case FormatoValor::Entero:
      break;
  }
  return -1;
}

// The item's usual text: five significant digits, fixed with the item's decimals or general.
std::string TextoHabitual(float valor, FormatoValor formato) {
  // Decimales gives -1 for the general, text and integer formats, and that picks the general form
  // here.
  const int decimales = Decimales(formato);
  return decimales >= 0 ? FloatToStrF(valor, ffFixed, 5, decimales) : FloatToStrF(valor, ffGeneral, 5, 0);
}

// Whether the readers take `texto` as `valor` (they read -0 as 0, which equals it).
bool SeLeeIgual(const std::string& texto, float valor) {
  bool leido = false;
  const float v = TFunBas::ParseReal(texto, leido);
  return leido && v == valor;
}

// The shortest text that reads back as `valor` when the usual one does not: fixed from
// `decimales` decimals on (when not -1), with up to nine significant digits, one decimal more at
// a time; then the general form with six to nine significant digits, the last of which every
// float reads back from.
std::string TextoAmpliado(float valor, int decimales) {
  // With decimals 2, a value whose usual Fijo2 text does not read back tries 2, 3, … up to 12
  // decimals before any general form. Each try is checked with the readers' own parser.
  if (decimales >= 0) {
    for (int d = decimales; d <= 12; ++d) {
      const std::string fijo = FloatToStrF(valor, ffFixed, 9, d);
      if (SeLeeIgual(fijo, valor)) return fijo;
    }
  }
  for (int digitos = 6; digitos < 9; ++digitos) {
    const std::string general = FloatToStrF(valor, ffGeneral, digitos, 0);
    if (SeLeeIgual(general, valor)) return general;
  }
  // Nine significant digits are written without a check, as the last resort.
  return FloatToStrF(valor, ffGeneral, 9, 0);
}

// The usual text when it reads back as `valor`, else TextoAmpliado from `decimales` on.
std::string TextoFiel(float valor, FormatoValor formato, int decimales) {
  const std::string habitual = TextoHabitual(valor, formato);
  // Non-finite values skip both the read-back check and the search, and keep the usual text.
  if (!std::isfinite(valor) || SeLeeIgual(habitual, valor)) return habitual;
  return TextoAmpliado(valor, decimales);
}

// Builds the whole file in m_salida in the order the readers take the sections. The building's
// records are copied at construction, so Escribe works from their state at that moment.
class Escritor {
 public:
  Escritor(const Edificio& edificio, const TDate& fecha, std::vector<TextoAlterado>* alterados)
      : m_alterados(alterados),
        m_edificio(edificio),
        m_fecha(fecha),
        m_generales(edificio.GetDatosGenerales()),
        m_localizacion(edificio.GetLocalizacion()),
        m_obstaculos(edificio.GetObstaculosRemotos()),
        m_ventilacion(edificio.GetVentilacion()),
        m_construccion(edificio.GetConstruccion()) {
    // Typologies "0" and "1" are residential and write a single zone. Any other typology writes
    // every zone, never more than the building holds. Tertiary ("2") also decides whether opening
    // columns list their zones.
    m_residencial = m_generales.Tipologia == "0" || m_generales.Tipologia == "1";
    m_terciario = m_generales.Tipologia == "2";
    m_numZonas = m_residencial ? 1 : edificio.GetNumRecintos();
    m_numZonas = std::min(m_numZonas, edificio.GetNumRecintos());
  }

  std::string Escribe() {
    // The residential global data read zone 0, and the zone loops read from it, so a building with
    // no zone is refused before any byte is built.
    if (m_edificio.GetNumRecintos() < 1)
      throw std::runtime_error("El edificio no tiene ningún recinto y no se puede guardar.");
    m_salida.reserve(200000);
    Linea(marcas::kVersion);
    Linea(marcas::kVersionActual);
    DatosGeneralesSeccion();
    LocalizacionSeccion();
    GlobalesSeccion();
    PuentesSeccion();
    Envolvente(SeccionProyecto::Cubiertas, kGruposCubiertas);
    Envolvente(SeccionProyecto::Muros, kGruposMuros);
    Envolvente(SeccionProyecto::Suelos, kGruposSuelos);
    HuecosSeccion();
    MaterialesYComposiciones();
    InstalacionesSeccion();
    Linea(marcas::kFinal);
    Linea(marcas::kFin);
    // The buffer is moved out, leaving m_salida unspecified, so each Escritor is used for one
    // Escribe. EscribeProyecto makes a fresh one per call.
    return std::move(m_salida);
  }

 private:
  // ---- lines ----------------------------------------------------------------------------
  void Linea(const char* ascii) {
    // Every line ends in CR LF, the same ending EsInicioDeProyecto expects for the first two
    // lines.
    m_salida += ascii;
    m_salida += "\r\n";
  }
  void LineaBytes(const std::string& bytes) {
    m_salida += bytes;
    m_salida += "\r\n";
  }
  void Etiqueta(Et et) { LineaBytes(EtiquetaCp1252(et)); }
  void Seccion(SeccionProyecto s) {
    Linea(marcas::kSeccion);
    Linea(NombreSeccion(s).c_str());
  }
  // A text of the model: one line, Windows-1252.
  void Texto(Et et, const std::string& texto) {
    Etiqueta(et);
    std::string linea = texto;
    // Line breaks inside a text become spaces, so the value stays on the single line the reader
    // takes after its label.
    std::replace(linea.begin(), linea.end(), '\r', ' ');
    std::replace(linea.begin(), linea.end(), '\n', ' ');
    if (EsAscii(linea)) {
      LineaBytes(linea);
      return;
    }
    // Only non-ASCII text is converted. When it holds characters Windows-1252 lacks, its field
    // name and its text as held are added to m_alterados, so the caller can see which texts were
    // altered.
    if (m_alterados != nullptr && !FitsCp1252(linea)) m_alterados->push_back({NombreCampo(et), linea});
    LineaBytes(Utf8ToCp1252(linea));
  }
  // "*[S] Nombre Promotor." -> "Nombre Promotor".
  static std::string NombreCampo(Et et) {
    std::string nombre = TextoEtiqueta(et);
    // Removes a five-character tag such as "*[S] " only when the label starts with "*[" and is
    // longer than five characters.
    if (nombre.starts_with("*[") && nombre.size() > 5) nombre.erase(0, 5);
    if (nombre.ends_with(".")) nombre.pop_back();
    return nombre;
  }
  void Entero(Et et, long long valor) {
    Etiqueta(et);
    LineaBytes(IntToStr(valor));
  }
  void Real(Et et, float valor, FormatoValor formato) {
    Etiqueta(et);
    LineaBytes(TextoReal(valor, formato));
  }
  // A layer material's value: see TextoRealCapa.
  void RealExacto(Et et, float valor) {
    Etiqueta(et);
    LineaBytes(TextoRealCapa(valor));
  }

  // ---- sections -------------------------------------------------------------------------
  void DatosGeneralesSeccion() {
    Seccion(SeccionProyecto::DatosGenerales);
    const char* tipo = "";
    // The typology code is compared with each option's number written as text. An unknown code
    // writes an empty line.
    for (const OpcionTexto& o : kOpcionesTipologia)
      if (m_generales.Tipologia == std::to_string(o.Valor)) tipo = o.Texto;
    Texto(Et::TipologiaEdificio, tipo);
    Texto(Et::ModoTrabajo, m_generales.TipoCertificacion);
    Texto(Et::Fecha, DateToStr(m_fecha));
    for (size_t i = 1; i < std::size(kTextosDatosGenerales); ++i)
      Texto(kTextosDatosGenerales[i].Etiqueta, m_generales.*kTextosDatosGenerales[i].Campo);
  }

  void LocalizacionSeccion() {
    Seccion(SeccionProyecto::Localizacion);
    // Each field's class selects which member pointer is read from the copy. The HE4 zone is
    // written as its option text, bounded to the first or last option.
    for (const CampoLocalizacion& c : kCamposLocalizacion) {
      switch (c.Clase) {
        case ClaseCampoLocalizacion::Entero:
          Entero(c.Etiqueta, m_localizacion.*c.Entero);
          break;
        case ClaseCampoLocalizacion::Texto:
          Texto(c.Etiqueta, m_localizacion.*c.Texto);
          break;
        case ClaseCampoLocalizacion::Real:
          Real(c.Etiqueta, m_localizacion.*c.Real, FormatoValor::Fijo2);
          break;
        case ClaseCampoLocalizacion::ZonaHE4:
          Texto(c.Etiqueta, TextoOpcionAcotado(kOpcionesZonaHE4, m_localizacion.*c.Entero));
          break;
      }
    }
    for (const CampoObstaculo& c : kCamposObstaculos)
      Real(c.Etiqueta, m_obstaculos.*c.Campo, FormatoValor::Fijo2);
  }

  void GlobalesSeccion() {
    Seccion(SeccionProyecto::DatosGlobales);
    if (m_residencial) {
      // UltimaTipologia is the zero-based index of the last typology, so the total written is one
      // more, and each typology is written with its one-based number. Example: 2 writes total 3,
      // then typologies 1, 2 and 3. At most six are written, whatever the total.
      const int ultima = m_ventilacion.UltimaTipologia;
      Entero(Et::NumTipologiasTotales, static_cast<long long>(ultima) + 1);
      for (int t = 0; t <= std::min(ultima, 5); ++t) {
        const TipologiaVivienda& tipologia = m_ventilacion.Tipologia(t + 1);
        Entero(Et::NumTipologia, t + 1);
        for (const CampoTipologia& c : kCamposTipologia) {
          if (c.Entero != nullptr) {
            Entero(c.Etiqueta, tipologia.*c.Entero);
          } else {
            Real(c.Etiqueta, tipologia.*c.Real, FormatoValor::Fijo1);
          }
        }
      }
      Texto(Et::CalcularRenovHS3, m_ventilacion.CalcularRenovHS3);
      // Residential data hold one zone, whose area and volume go out as the building's conditioned
      // totals.
      const Recinto* zona = m_edificio.GetRecinto(0);
      Real(Et::SueloTotalAcondicionado, zona->Superficie, FormatoValor::Fijo1);
      Real(Et::VolumenTotalAcondicionado, zona->Volumen, FormatoValor::Fijo1);
      Real(Et::RenovacionesHora, m_ventilacion.RenovacionesHora, FormatoValor::Fijo2);
      return;
    }
    Entero(Et::NumTotalRecintos, m_numZonas);
    // Zones are written numbered from 1, while the model indexes them from 0.
    for (int z = 0; z < m_numZonas; ++z) {
      const Recinto* zona = m_edificio.GetRecinto(z);
      Entero(Et::NumDelRecinto, z + 1);
      for (const CampoRecinto& c : kCamposRecinto) {
        if (c.Texto != nullptr) {
          Texto(c.Etiqueta, zona->*c.Texto);
        } else {
          Real(c.Etiqueta, zona->*c.Real, FormatoValor::Fijo2);
        }
      }
    }
  }

  void PuentesSeccion() {
    Seccion(SeccionProyecto::PuentesTermicos);
    const Construccion& c = m_construccion;
    Real(Et::EspesorForjado, c.EspesorForjado, FormatoValor::Fijo2);
    Real(Et::AnchuraPilar, c.AnchuraPilar, FormatoValor::Fijo2);
    // Mode 3, the fixed coefficients of older projects, has no text of its own in this format:
    // "Continuo" would read back as mode 2, whose coefficients the open then puts in their place.
    // Its coefficients are in the record and written below, so it is saved as given values, which
    // every reader keeps as written: the project calculates after a save as it did before.
    Texto(Et::ModoPuentes,
          TextoOpcion(kOpcionesModoPuentes, c.ModoPuentes == 3 ? 4 : c.ModoPuentes, "Lider"));
    Texto(Et::PuentesPilares,
          TextoOpcion(kOpcionesPuentesPilares, c.PuentesPilares, kOpcionesPuentesPilares[0].Texto));
    // ExistenPilares 0 means pillars exist. Then option 0 is written, and only then do the pillar
    // length mode and lengths follow.
    const bool conPilares = c.ExistenPilares == 0;
    Texto(Et::ExistenciaPilares, kOpcionesExistenciaPilares[conPilares ? 0 : 1].Texto);
    Texto(Et::PuentesVentanas,
          TextoOpcion(kOpcionesPuentesVentanas, c.PuentesVentanas, kOpcionesPuentesVentanas[0].Texto));
    for (const CampoPuente& p : kCoeficientesPuentes) Real(p.Etiqueta, c.*p.Campo, FormatoValor::Fijo2);
    Texto(Et::Higrometria, TextoOpcion(kOpcionesHigrometria, c.Higrometria, kOpcionesHigrometria[0].Texto));
    if (conPilares) {
      const bool facilitados = c.ModoLongitudPilares == kModoPilaresFacilitados;
      Texto(Et::ModoLongitudPilares, facilitados ? kModoPilaresFacilitados : kModoPilaresEstimados);
      // The six lengths are written only when they are given; estimated lengths write just the
      // mode.
      if (facilitados) {
        for (int i = 0; i < 6; ++i) Real(kEtiquetasLongitudPilares[i], c.LongitudPilares[i], FormatoValor::Fijo2);
      }
    }
    // The U mode of the LIDER values; the usual mode writes nothing, as files always had it.
    if (c.MarcaConstruccion != "Si") Texto(Et::UReal, "No");
  }

  void Envolvente(SeccionProyecto seccion, std::span<const GrupoEnvolvente> grupos) {
    Seccion(seccion);
    for (const GrupoEnvolvente& g : grupos) {
      // NumTipos holds the index of the last type, so the total written is one more, and types are
      // written up to the group's maximum. Each type writes every written zone's row values from
      // slot t-1, then the type's items.
      const int tipos = m_construccion.*g.NumTipos;
      Entero(g.EtiquetaTotal, static_cast<long long>(tipos) + 1);
      for (int t = 1; t <= std::min(tipos + 1, g.MaxTipos); ++t) {
        Entero(g.EtiquetaNumero, t);
        for (int z = 0; z < m_numZonas; ++z) {
          const Recinto* zona = m_edificio.GetRecinto(z);
          Entero(Et::NumRecinto, z + 1);
          for (const FilaZona& f : g.Filas) Real(f.Etiqueta, zona->*f.Campo[t - 1], g.FormatoArea);
        }
        for (const ItemTipo& item : g.Items) ItemDeTipo(item, t - 1);
      }
    }
  }

  void ItemDeTipo(const ItemTipo& item, int i) {
    switch (item.Clase) {
      case ClaseItemTipo::U:
        // The U value comes from the composition in the type's slot, not from the construction
        // record.
        Real(item.Etiqueta, m_edificio.GetComposicion(item.Slot[i])->U, FormatoValor::General);
        return;
      case ClaseItemTipo::Renovacion:
        Texto(item.Etiqueta, TextoOpcionAcotado(kOpcionesRenovacion, m_construccion.*item.Entero[i]));
        return;
      case ClaseItemTipo::Orientacion:
        Texto(item.Etiqueta, TextoOpcionAcotado(kOpcionesOrientacion, m_construccion.*item.Entero[i]));
        return;
      case ClaseItemTipo::ProfundidadMuro: {
        // The reader takes a depth that is not above 0 for 1 m: write what it will hold.
        const float profundidad = m_construccion.*item.Real[i];
        Real(item.Etiqueta, profundidad > 0 ? profundidad : 1.0f, FormatoValor::General);
        return;
      }
      case ClaseItemTipo::Real:
        Real(item.Etiqueta, m_construccion.*item.Real[i], FormatoValor::General);
        return;
      case ClaseItemTipo::Aislamiento: {
        const std::string& texto = m_construccion.*item.Texto[i];
        // A text that matches none of the insulation options writes kSinAislamiento.
        const char* escrito = kSinAislamiento;
        for (const char* o : kOpcionesAislamiento)
          if (texto == o) escrito = o;
        Texto(item.Etiqueta, escrito);
        return;
      }
    }
  }

  void HuecosSeccion() {
    Seccion(SeccionProyecto::Huecos);
    const int grupos = m_edificio.GetNumHuecos();
    // Groups are written numbered from 1. Each writes its name, then its fields, then its file
    // columns.
    Entero(Et::NumTotalGrupos, grupos);
    for (int g = 0; g < grupos; ++g) {
      const Huecos* h = m_edificio.GetHuecos(g);
      Entero(Et::NumGrupo, g + 1);
      Texto(Et::NombreHueco, h->Nombre);
      for (const CampoHueco& c : kCamposHueco) {
        switch (c.Clase) {
          case ClaseCampoHueco::Real:
            Real(c.Etiqueta, h->*c.Real, FormatoValor::Fijo2);
            break;
          case ClaseCampoHueco::Entero:
            // Families from 5 ("Otros") have no glazing list: their glazing index is 0.
            Entero(c.Etiqueta,
                   c.Etiqueta == Et::IndiceCristal && h->IndiceTipoCristal >= 5 ? 0 : h->*c.Entero);
            break;
          case ClaseCampoHueco::Opcion: {
            // A value outside the list is written as a new group's choice.
            const DatosHuecos nuevo;
            const char* textoNuevo = TextoOpcion(c.Opciones, nuevo.*c.Entero, c.Opciones.front().Texto);
            Texto(c.Etiqueta, TextoOpcion(c.Opciones, h->*c.Entero, textoNuevo));
            break;
          }
        }
      }
      for (const ColumnaFichero& cf : kColumnasFichero) {
        const ColumnaHuecos* columna = h->GetColumna(cf.Columna);
        const int n = columna->GetNumHuecos();
        // The column's count of openings goes out in the two-decimal real form, not as an integer.
        Real(cf.EtiquetaNumero, static_cast<float>(n), FormatoValor::Fijo2);
        // Only tertiary buildings list, for each opening, the zero-based position of its zone. A
        // position at or past the zone count is written as 0.
        if (m_terciario) {
          for (int j = 0; j < n; ++j) {
            int posicion = m_edificio.IndexOfRecinto(columna->GetRecinto(j));
            if (posicion >= m_edificio.GetNumRecintos()) posicion = 0;
            Entero(Et::NumRecinto, posicion);
          }
        }
        // Columns without a separation label skip it. Each obstacle entry writes either the height
        // or the distance of its slot.
        if (cf.EtiquetaSeparacion != Et::Ninguna)
          Real(cf.EtiquetaSeparacion, columna->Separacion, FormatoValor::Fijo2);
        for (const ObstaculoColumna& o : cf.Obstaculos) {
          const float valor =
              o.Altura ? columna->AlturaObstaculo[o.Slot] : columna->DistanciaObstaculo[o.Slot];
          Real(o.Etiqueta, valor, FormatoValor::Fijo2);
        }
      }
    }
  }

  void MaterialesYComposiciones() {
    // The building's list, then every layer material it lacks: each layer must name a written
    // material.
    std::vector<const material*> lista;
    for (int i = 0; i < m_edificio.GetNumMateriales(); ++i) lista.push_back(m_edificio.GetMaterial(i));
    // A layer names its own material of the list; failing that, the first equal one.
    auto posicion = [&lista](const material* m) {
      for (size_t i = 0; i < lista.size(); ++i)
        if (lista[i] == m) return static_cast<int>(i);
      for (size_t i = 0; i < lista.size(); ++i)
        if (lista[i]->IsEqual(*m)) return static_cast<int>(i);
      return -1;
    };
    // Missing materials are appended after the building's own, so the building's materials keep
    // positions 1 to n in the file.
    for (int s = 0; s < Edificio::kNumComposiciones; ++s) {
      const composicion* c = m_edificio.GetComposicion(s);
      for (int j = 0; j < c->GetNumMateriales(); ++j) {
        const material* m = c->GetMaterial(j);
        if (posicion(m) < 0) lista.push_back(m);
      }
    }

    Seccion(SeccionProyecto::CapasMateriales);
    // Material indices are written from 1. IndiceMaterial below is posicion+1 over the same list,
    // so it points at these entries.
    Entero(Et::NumCapasMateriales, static_cast<long long>(lista.size()));
    for (size_t i = 0; i < lista.size(); ++i) {
      Entero(Et::IndiceCapaMaterial, static_cast<long long>(i) + 1);
      for (const CampoMaterial& c : kCamposMaterial) {
        if (c.Texto != nullptr) {
          Texto(c.Etiqueta, lista[i]->*c.Texto);
        } else {
          RealExacto(c.Etiqueta, lista[i]->*c.Real);
        }
      }
    }

    Seccion(SeccionProyecto::Composiciones);
    Entero(Et::NumComposiciones, Edificio::kNumComposiciones);
    for (int s = 0; s < Edificio::kNumComposiciones; ++s) {
      const composicion* c = m_edificio.GetComposicion(s);
      const int capas = c->GetNumMateriales();
      // Every slot writes its application code and layer count. A slot with no layers writes
      // nothing more, not even its name.
      Texto(Et::AplicacionComposicion, TFunBas::GetCodigoCerramiento(s));
      Entero(Et::NumCapasComposicion, capas);
      if (capas < 1) continue;
      Texto(Et::NombreComposicion, c->Nombre);
      for (int j = 0; j < capas; ++j) {
        Entero(Et::NumCapa, j + 1);
        // The first pass appended any missing layer material, so posicion finds each one here.
        Entero(Et::IndiceMaterial, posicion(c->GetMaterial(j)) + 1);
      }
    }
  }

  // ---- installations --------------------------------------------------------------------
  static bool Si(const std::string& flag) { return flag == "Si"; }

  void Campo(Et et, const Instalaciones& r, FormatoValor formato = FormatoValor::General) {
    // The field's member and kind come from the installation table by label. A text member is
    // written as text; otherwise it is written as a real in `formato`.
    const CampoInstalacion* c = BuscaCampoInstalacion(et);
    if (c->Texto != nullptr) {
      Texto(et, r.*c->Texto);
    } else {
      Real(et, r.*c->Real, formato);
    }
  }

  void Acumulador(const Instalaciones& r) {
    Campo(Et::ExisteAcumulador, r);
    // Volume, UA and set points follow only when the accumulator flag is "Si".
    if (!Si(r.Acumulador)) return;
    Campo(Et::VolumenAcumulador, r);
    Campo(Et::UADeposito, r);
    Campo(Et::TempConsignaBaja, r);
    Campo(Et::TempConsignaAlta, r);
  }

  void RadiadoresAgua(const Instalaciones& r) {
    Campo(Et::PotCalderaCalefaccion, r);
    Campo(Et::RendNominalCalefaccion, r);
    Campo(Et::PotBCCalefaccion, r);
    Campo(Et::PotElectricaBCCalefaccion, r);
    Campo(Et::TipoCalderaCalefaccion, r);
    Campo(Et::CombustibleCalefaccion, r);
  }

  void RadiadoresElectricos(const Instalaciones& r) {
    Campo(Et::PotRadiadoresJoule, r);
    Campo(Et::PotConsumidaJoule, r);
  }

  void BloqueACS(const Instalaciones& r) {
    Entero(Et::NumEquipos, r.NumEquiposACS);
    Campo(Et::NombreEquipo, r);
    Campo(Et::PotCalderaACS, r, FormatoValor::Fijo2);
    Campo(Et::RendNominalACS, r, FormatoValor::Fijo2);
    Campo(Et::PotBCACS, r);
    Campo(Et::PotElectricaBCACS, r);
    Campo(Et::TipoCalderaACS, r);
    Campo(Et::CombustibleACS, r);
    Acumulador(r);
  }

  void BloqueMixto(const Instalaciones& r) {
    Entero(Et::NumEquipos, r.NumEquiposMixto);
    Campo(Et::NombreEquipo, r);
    Campo(Et::PotCalderaMixta, r);
    Campo(Et::RendNominalMixta, r);
    Campo(Et::PotBCMixta, r);
    Campo(Et::PotElectricaBCMixta, r);
    Campo(Et::TipoCalderaMixta, r);
    Campo(Et::CombustibleMixta, r);
    Campo(Et::TempImpulsionACS, r);
    Campo(Et::TempImpulsionCalefaccion, r);
    Acumulador(r);
  }

  void BloqueCalefaccion(const Instalaciones& r) {
    // Water radiators add the boiler and heat pump fields. Electric radiators and seasonal
    // efficiency add theirs only in single-zone systems.
    const bool agua = Si(r.Radiadores);
    const bool electricos = Si(r.Unizona) && Si(r.Joule);
    const bool estacional = Si(r.Unizona) && Si(r.RendCte);
    Entero(Et::NumEquipos, r.NumEquiposCalefaccion);
    Campo(Et::NombreEquipo, r);
    Texto(Et::TipoEquiposCalefaccion, TextoClases(kClasesCalefaccion, r));
    if (agua) RadiadoresAgua(r);
    if (electricos) RadiadoresElectricos(r);
    if (estacional) {
      Campo(Et::RendCalefaccion, r);
      Campo(Et::CombustibleRendCalefaccion, r);
    }
  }

  void BloqueRefrigeracion(const Instalaciones& r) {
    const bool estacional = Si(r.Unizona) && Si(r.RendCte);
    const bool unizonaSF = Si(r.Unizona) && Si(r.SF);
    // A ducted or direct-expansion system of kind "0" writes the same three SF power fields as a
    // single-zone SF one.
    const bool conductosSF = Si(r.Conductos) && r.ConductosTipo == "0";
    const bool expDirectaSF = Si(r.ExpDirecta) && r.ExpDirectaTipo == "0";
    Entero(Et::NumEquipos, r.NumEquiposRefrigeracion);
    Campo(Et::NombreEquipo, r);
    Texto(Et::TipoEquiposRefrigeracion, TextoClases(kClasesRefrigeracion, r));
    if (unizonaSF || conductosSF || expDirectaSF) {
      Campo(Et::PotTotalRefrigeracionSF, r);
      Campo(Et::PotSensibleRefrigeracionSF, r);
      Campo(Et::PotConsumidaRefrigeracionSF, r);
    }
    if (estacional) {
      Campo(Et::RendRefrigeracion, r);
      Campo(Et::CombustibleRendRefrigeracion, r);
    }
  }

  void BloqueCalefRefrig(const Instalaciones& r) {
    const bool unizona = Si(r.Unizona);
    const bool estCalef = unizona && Si(r.RendCte) && Si(r.RendCteCalefaccion);
    const bool estRefrig = unizona && Si(r.RendCte) && Si(r.RendCteRefrigeracion);
    const ClaseCalefRefrig clase = ClaseEquipoCalefRefrig(r);
    const std::string& texto = clase.Texto;
    const std::string& marca = clase.Marca;
    // With the "SF" mark the three cooling powers come from the plain fields, otherwise from the
    // BC ones. The heating powers follow only for the "BC" mark.
    const bool sf = marca == "SF";
    Entero(Et::NumEquipos, r.NumEquiposCalefRefrig);
    Campo(Et::NombreEquipo, r);
    Texto(Et::TipoEquiposCalefRefrig, texto);
    Real(Et::PotTotalRefrigeracionBC, sf ? r.PotTotalFrio : r.PotTotalFrioBC, FormatoValor::General);
    Real(Et::PotSensibleRefrigeracionBC, sf ? r.PotSensibleFrio : r.PotSensibleFrioBC, FormatoValor::General);
    Real(Et::PotConsumidaRefrigeracionBC, sf ? r.PotConsumidaFrio : r.PotConsumidaFrioBC,
         FormatoValor::General);
    if (marca == "BC") {
      Campo(Et::PotTotalCalefaccionBC, r);
      Campo(Et::PotConsumidaCalefaccionBC, r);
    }
    if (estCalef) {
      Campo(Et::RendCalefaccion, r);
      Campo(Et::CombustibleRendCalefaccion, r);
    }
    if (estRefrig) {
      Campo(Et::RendRefrigeracion, r);
      Campo(Et::CombustibleRendRefrigeracion, r);
    }
    if (Si(r.Radiadores)) RadiadoresAgua(r);
    if (unizona && Si(r.Joule)) RadiadoresElectricos(r);
  }

  void InstalacionesSeccion() {
    Seccion(SeccionProyecto::Instalaciones);
    Real(Et::AporteSolar, m_generales.AporteSolar, FormatoValor::Fijo2);
    const int servicios = m_edificio.GetNumSistemasResidenciales();
    Entero(Et::NumDeSistemas, servicios);
    for (int s = 0; s < servicios; ++s) {
      const SistemaResidencial* servicio = m_edificio.GetSistemaResidencial(s);
      const std::string tipo = servicio->GetTipo();
      Entero(Et::NumSistema, s + 1);
      Texto(Et::TipoSistema, tipo);
      Texto(Et::NombreSistema, servicio->GetNombre());
      Real(Et::SupACS, servicio->GetSupACS(), FormatoValor::General);
      Real(Et::SupCalefaccion, servicio->GetSupCalefaccion(), FormatoValor::General);
      Real(Et::SupRefrigeracion, servicio->GetSupRefrigeracion(), FormatoValor::General);
      const int registros = servicio->GetNumInstalaciones();
      Entero(Et::NumInstalaciones, registros);
      // Each record writes the block of its service's type. A type matching none of the five
      // writes only the record number.
      for (int r = 0; r < registros; ++r) {
        const Instalaciones& registro = *servicio->GetInstalaciones(r);
        Entero(Et::NumInstalacion, r + 1);
        if (tipo == kServicioACS) BloqueACS(registro);
        if (tipo == kServicioACSCalefaccion) BloqueMixto(registro);
        if (tipo == kServicioCalefaccion) BloqueCalefaccion(registro);
        if (tipo == kServicioRefrigeracion) BloqueRefrigeracion(registro);
        if (tipo == kServicioCalefRefrig) BloqueCalefRefrig(registro);
      }
    }
  }

  std::vector<TextoAlterado>* m_alterados;
  const Edificio& m_edificio;
  TDate m_fecha;
  const DatosGenerales m_generales;
  const Localizacion m_localizacion;
  const ObstaculosRemotos m_obstaculos;
  const Ventilacion m_ventilacion;
  const Construccion m_construccion;
  bool m_residencial = true;
  bool m_terciario = false;
  int m_numZonas = 1;
  std::string m_salida;
};

}  // namespace

std::string TextoReal(float valor, FormatoValor formato) {
  // The fixed formats widen from their own decimals when the usual text does not read back; the
  // general format goes straight to the general tries.
  return TextoFiel(valor, formato, Decimales(formato));
}

// Layer values use three decimals when those read back, and otherwise widen from four decimals.
std::string TextoRealCapa(float valor) { return TextoFiel(valor, FormatoValor::Fijo3, 4); }

std::string TextoRealCorto(float valor) {
  // Finite values take the shortest fixed form from 0 decimals up, then the general forms.
  if (!std::isfinite(valor)) return FloatToStr(valor);
  return TextoAmpliado(valor, 0);
}

// Returns the decimal the short text stands for: a float nearest 0.1 gives the double parsed from
// "0.1", not the float widened. If parsing fails, the float itself is widened.
double DecimalDeReal(float valor) {
  if (!std::isfinite(valor)) return valor;
  double decimal = valor;
  return TryStrToFloat(TextoRealCorto(valor), decimal) ? decimal : static_cast<double>(valor);
}

std::string EscribeProyecto(const Edificio& edificio, const TDate& fecha,
                            std::vector<TextoAlterado>* alterados) {
  return Escritor(edificio, fecha, alterados).Escribe();
}

bool EsInicioDeProyecto(std::string_view inicio) {
  // Compares the first two lines, the version mark then the current version, each ended by CR LF
  // as Linea writes them.
  return BeginsAs(inicio, std::string(marcas::kVersion) + "\r\n" + marcas::kVersionActual + "\r\n");
}

bool WriteProyecto(const Edificio& edificio, const std::string& ruta, const TDate& fecha,
                   std::string& error) {
  std::string bytes;
  // The text is built fully in memory before the file is opened. A std::exception from building
  // leaves the target alone, and its message becomes `error`.
  try {
    bytes = EscribeProyecto(edificio, fecha);
  } catch (const std::exception& e) {
    error = e.what();
    return false;
  }
  AtomicTextFile fichero;
  if (!fichero.Open(ruta)) {
    error = fichero.Error();
    return false;
  }
  fichero.WriteRaw(bytes);
  // Errors from opening or committing the atomic file are returned through `error`.
  if (!fichero.Commit()) {
    error = fichero.Error();
    return false;
  }
  return true;
}
