/*
 * Checks a building snapshot against its climate zone's HE1 limits, writing the result forms as
 * rows of text and clearing a pass flag for each failed check. EvaluaHE1 loads the limits into the
 * result and, for a known zone, runs Evaluacion, whose steps fill the forms in a fixed order. The
 * steps share state: the walls' mean U per orientation picks the window limits, the condensation
 * step stores the minimum temperature factor the bridges are checked against, and one flag records
 * whether FICHA2 has an element row yet. CalcPuentesTermicosIntegrados splits each facade into
 * plain wall and bridge areas for the wall step.
 */
#include "core/he1/EvaluacionHE1.h"

#include <cmath>
#include <limits>

#include "core/funbas/FunBas.h"
#include "core/platform/text/SysUtils.h"

namespace {

// "---" is shown where a value is 0 or where a form has nothing to list.
constexpr const char* kNoExiste = "---";
constexpr const char* kCumple = "Cumple";
constexpr const char* kNoCumple = "No Cumple";
// Element rows are indented by eight spaces and group names by ten; the summary label pads its
// text with 18 spaces before the part it ends in.
const std::string kSangria(8, ' ');
const std::string kSangriaGrupo(10, ' ');
const std::string kSumatorio = "Sumatorio y valores medios" + std::string(18, ' ');

// Fixed notation with two decimals, through FloatToStrF.
std::string Num(float v) { return FloatToStrF(v, ffFixed, 5, 2); }
// Only an exact 0 becomes "---"; a NaN is not equal to 0, so it is formatted like any other value.
std::string NumOGuion(float v) { return v != 0.0f ? Num(v) : kNoExiste; }
// Takes whether the check fails, so a true argument gives "No Cumple".
const char* Verdict(bool falla) { return falla ? kNoCumple : kCumple; }

// Whether a value fails its upper limit: above it, or either of the two not a finite number. Every
// comparison with a NaN is false, so a test written "v > limite" would let a value that is not a
// number comply; here it fails, and so does an infinite one.
bool Supera(float v, float limite) { return !(std::isfinite(v) && std::isfinite(limite) && v <= limite); }

// Field positions of the forms (as FichasHE1 lists them).
namespace f1 {
// Each enum lists a form's fields in the order FichasHE1 gives its columns; N is the field count,
// the size Fila gives a new row.
enum { CERRAMIENT, UPROYECTO, UMAX, CUMPLIMIEN, N };
}
namespace f2 {
enum { ORIENT, TIPO, AREA, U, UA, UM, ULIM, CUMPLE, GRUPO, N };
}
namespace fh {
enum { ORIENT, GRUPO, AREA, U, F, AU, AF, UMEDIO, FMEDIO, ULIM, FLIM, CUMPLE, N };
}
namespace fl {
enum { ORIENT, GRUPO, AREA, U, F, AU, AF, UMEDIO, FMEDIO, N };
}
namespace fmf {
enum { ORIENT, UM, ULIM, CUMPLE, N };
}
namespace fhu {
enum { ORIENT, UMEDIO, ULIM, CUMPLE_U, FMEDIO, FLIM, CUMPLE_F, N };
}
namespace fr {  // FICHA2CT, FICHA2SU, FICHA2CU
enum { UM, ULIM, CUMPLE, N };
}
namespace flu {
enum { FMEDIO, FLIM, CUMPLE, N };
}
namespace f3 {
// CAPA0 to CAPA10 are eleven columns, so CUMPLE is field 16 and N is 17, as in the Ficha3CERRA
// list.
enum { TIPO, NOMBRE, F1, F2, P, CAPA0, CUMPLE = CAPA0 + 11, N };
}
namespace fpt {
enum { TIPO, NOMBRE, FRSI, FRSIMIN, CUMPLE, N };
}
namespace fs {
enum { ORI, SUP_CERRA, SUP_C_PER, SUP_HUECOS, POR_HUECOS, APLICABLE, N };
}

// Orientation index used by every per-face array here: 0 N, 1 O, 2 SO, 3 S, 4 SE, 5 E.
constexpr const char* kOrientacion[6] = {"N", "O", "SO", "S", "SE", "E"};

// The evaluation of one snapshot: the steps in their order, writing rows and clearing flags.
class Evaluacion {
 public:
  // l_ is bound to r.Limites, so the limits must already be in r when this is built, and r must
  // outlive the object.
  Evaluacion(const SnapshotHE1& s, ResultadoHE1& r) : s_(s), r_(r), l_(r.Limites) {}

  void Ejecuta() {
    // Every flag starts passing and the steps only ever clear flags, so a check with no failing
    // row passes.
    r_.Cumple.fill(true);
    Ficha1();
    // Muros must run before Ventanas, which reads the UMediaMuros it stores, and Condensaciones
    // before PuentesTermicos, which checks against the FRsiMin it stores.
    Muros();
    ContactoTerreno();
    Suelos();
    Cubiertas();
    Ventanas();
    Lucernarios();
    Condensaciones();
    PuentesTermicos();
    r_.CumpleGlobal = true;
    // Only verdicts marked EnGlobal count; Opacos and HuecosDetalle are not marked, so the
    // summary-row flags never change CumpleGlobal.
    for (const TextoVeredicto& t : TextosVeredictos()) {
      if (t.EnGlobal && !Flag(t.Flag)) r_.CumpleGlobal = false;
    }
    // Applicability runs after the global verdict and has no part in it.
    Aplicabilidad();
  }

 private:
  const SnapshotHE1& s_;
  ResultadoHE1& r_;
  const LimitesHE1& l_;
  bool fichaVacia_ = true;  // no element row in FICHA2 yet

  // Appends a row of `campos` empty fields to the form and returns it; every caller finishes a row
  // before asking for the next row of the same form.
  FilaFicha& Fila(Ficha f, int campos) {
    auto& filas = r_.Filas[static_cast<size_t>(f)];
    filas.emplace_back(static_cast<size_t>(campos));
    return filas.back();
  }
  // The pass flag of a verdict, found by its position in r_.Cumple.
  bool& Flag(Veredicto v) { return r_.Cumple[static_cast<size_t>(v)]; }

  // ---- maximum U-values ----
  void Ficha1() {
    // Each row shows the largest U among the enclosures of one family that have area, against one
    // limit, and a failing row clears ValoresMaximos. When nothing counts, V stays 0, shows "---"
    // and passes against any finite limit.
    const AreasHE1& a = s_.Areas;
    const TransmitanciasHE1& u = s_.U;
    auto fila = [&](const char* texto, float limite, float v) {
      FilaFicha& f = Fila(Ficha::Ficha1, f1::N);
      f[f1::CERRAMIENT] = texto;
      f[f1::UMAX] = Num(limite);
      f[f1::UPROYECTO] = NumOGuion(v);
      // Supera fails a V that is not a number as well as one above the limit.
      const bool falla = Supera(v, limite);
      f[f1::CUMPLIMIEN] = Verdict(falla);
      if (falla) Flag(Veredicto::ValoresMaximos) = false;
    };
    // V is the largest value among the candidates that count; a candidate that is not a finite
    // number makes it NaN for good, so that its row fails.
    float v = 0;
    auto candidato = [&v](bool cuenta, float valor) {
      if (!cuenta || std::isnan(v)) return;
      // Candidates 0,5, then NaN, then 0,9 leave V as NaN, because the test at the top ignores
      // every value after the NaN.
      if (!std::isfinite(valor)) {
        v = std::numeric_limits<float>::quiet_NaN();
      } else if (valor > v) {
        v = valor;
      }
    };

    for (int k = 0; k < 5; ++k) {
      bool area = false;
      // A wall type counts when it has area on any of the six faces.
      for (float x : a.MuroExt[k]) area = area || x > 0;
      candidato(area, u.MuroExt[k]);
    }
    fila("Muros de fachada", l_.UMaxMuros, v);

    v = 0;
    // Ground floors count for the first metre only at a depth of 0,5 m or less; a depth that is
    // not a number fails the test and leaves the floor out.
    for (int k = 0; k < 3; ++k)
      candidato(ProfundidadSuelo(k) <= 0.5f && a.SueloTerreno[k] > 0, u.SueloTerrenoPrimerMetro[k]);
    for (int k = 0; k < 2; ++k) candidato(a.MuroTerreno[k] > 0, u.MuroTerrenoPrimerMetro[k]);
    fila("Primer metro del perímetro de suelos apoyados y muros en contacto con el terreno",
         l_.UMaxPrimerMetro, v);

    v = 0;
    for (int k = 0; k < 2; ++k) candidato(a.MuroNoHabitable[k] > 0, u.UbMuroNoHabitable[k]);
    for (int k = 0; k < 2; ++k) candidato(a.CubiertaNoHabitable[k] > 0, u.UbCubiertaNoHabitable[k]);
    for (int k = 0; k < 2; ++k) candidato(a.SueloNoHabitable[k] > 0, u.UbSueloNoHabitable[k]);
    for (int k = 0; k < 2; ++k) candidato(a.SueloVacioSanitario[k] > 0, u.UbSueloVacioSanitario[k]);
    fila("Particiones interiores en contacto con espacios no habitables", l_.UMaxParticionesNoHabitables, v);

    v = 0;
    for (int k = 0; k < 2; ++k) candidato(a.SueloExt[k] > 0, u.SueloExt[k]);
    // Here every ground floor counts with its full U, whatever its depth.
    for (int k = 0; k < 3; ++k) candidato(a.SueloTerreno[k] > 0, u.SueloTerreno[k]);
    fila("Suelos", l_.UMaxSuelos, v);

    v = 0;
    for (int k = 0; k < 3; ++k) candidato(a.CubiertaHz[k] > 0, u.CubiertaHz[k]);
    for (int k = 0; k < 3; ++k) {
      bool area = false;
      for (float x : a.CubiertaInclinada[k]) area = area || x > 0;
      candidato(area, u.CubiertaInclinada[k]);
    }
    fila("Cubiertas", l_.UMaxCubiertas, v);

    v = 0;
    // Every group counts, skylights included, with U weighted by frame share: 20 % frame, glass at
    // 3,0 and frame at 5,0 give (80·3,0 + 20·5,0)·0,01 = 3,4.
    for (const GrupoHuecosHE1& g : s_.Grupos)
      candidato(true, ((100 - g.PorcentajeMarco) * g.UVidrio + g.PorcentajeMarco * g.UMarco) * 0.01f);
    fila("Vidrios y marcos de huecos y lucernarios (Huecos)", l_.UMaxHuecos, v);

    v = 0;
    for (int k = 0; k < 2; ++k) candidato(a.Medianera[k] > 0, u.Medianera[k]);
    for (int k = 0; k < 2; ++k) candidato(a.CubiertaMedianera[k] > 0, u.CubiertaMedianera[k]);
    for (int k = 0; k < 2; ++k) candidato(a.SueloMedianera[k] > 0, u.SueloMedianera[k]);
    fila("Medianerías", l_.UMaxMedianerias, v);

    // Interior partitions "MuroOtro2", "MuroOtro6", "TechoInt1", "TechoInt2", "SueloInt1",
    // "SueloInt2": their own U, whatever their area.
    v = 0;
    for (int slot : {9, 10, 25, 26, 44, 45}) candidato(true, s_.Composiciones[static_cast<size_t>(slot)].U);
    fila("Particiones interiores (edificios de viviendas)", l_.UMaxParticionesInteriores, v);

    v = 0;
    // Every group except those of TipoHueco 1 counts its permeability.
    for (const GrupoHuecosHE1& g : s_.Grupos) candidato(g.TipoHueco != 1, g.Permeabilidad);
    fila("Permeabilidad Huecos", l_.PermeabilidadMax, v);
  }

  // k must be 0, 1 or 2.
  float ProfundidadSuelo(int k) const {
    const float p[3] = {s_.Obra.ProfundidadSueloTerreno1, s_.Obra.ProfundidadSueloTerreno2,
                        s_.Obra.ProfundidadSueloTerreno3};
    return p[k];
  }

  // ---- the Ficha 2 block ----
  struct Bloque {
    const char* Orient;
    std::string Resumen;  // TIPO of the summary row
    float Limite;
    // SA sums the areas of the block's rows, SUA their area·U products, and UM is their quotient
    // once the block is closed.
    float SA = 0, SUA = 0, UM = 0;
  };

  // Writes an element row, with UM, ULIM and CUMPLE left empty, and adds its area and area·U into
  // the block.
  void Elemento(Bloque& b, const std::string& tipo, float area, float u) {
    FilaFicha& f = Fila(Ficha::Ficha2, f2::N);
    const float ua = area * u;
    f[f2::ORIENT] = b.Orient;
    f[f2::TIPO] = tipo;
    f[f2::AREA] = Num(area);
    f[f2::U] = Num(u);
    f[f2::UA] = Num(ua);
    b.SA += area;
    b.SUA += ua;
    fichaVacia_ = false;
  }

  // The summary row and the result row of a block; true when the block fails.
  bool CierraBloque(Bloque& b, Ficha resultado, Veredicto propio, const char* orientResultado) {
    // A sum that is not a number has its summary row too, and fails there.
    if (!(b.SUA <= 0)) {
      // UM is the area-weighted mean: 10 m2 at 0,5 and 30 m2 at 0,9 give SUA 32 and SA 40, so UM
      // is 0,8. With no area it is 0.
      b.UM = b.SA != 0 ? b.SUA / b.SA : 0.0f;
      FilaFicha& f = Fila(Ficha::Ficha2, f2::N);
      f[f2::ORIENT] = b.Orient;
      f[f2::TIPO] = b.Resumen;
      f[f2::AREA] = Num(b.SA);
      f[f2::UA] = Num(b.SUA);
      f[f2::UM] = NumOGuion(b.UM);
      f[f2::ULIM] = Num(b.Limite);
      f[f2::CUMPLE] = Verdict(Supera(b.UM, b.Limite));
      // A failing summary row also clears Opacos, whichever block it closes.
      if (Supera(b.UM, b.Limite)) Flag(Veredicto::Opacos) = false;
    }
    // When SUA is 0 or below there is no summary row and UM stays 0, which passes and shows "---".
    const bool falla = Supera(b.UM, b.Limite);
    // FICHA2MF has an ORIENT column, one row per facade; the other result forms get one row for
    // the whole block.
    if (resultado == Ficha::Ficha2MF) {
      FilaFicha& f = Fila(resultado, fmf::N);
      f[fmf::ORIENT] = orientResultado;
      f[fmf::UM] = NumOGuion(b.UM);
      f[fmf::ULIM] = Num(b.Limite);
      f[fmf::CUMPLE] = Verdict(falla);
    } else {
      FilaFicha& f = Fila(resultado, fr::N);
      f[fr::UM] = NumOGuion(b.UM);
      f[fr::ULIM] = Num(b.Limite);
      f[fr::CUMPLE] = Verdict(falla);
    }
    // The result row clears the block's own flag.
    if (falla) Flag(propio) = false;
    return falla;
  }

  // Placeholder row of "---" in FICHA2 when nothing has been listed; it leaves fichaVacia_ as it
  // is.
  void Marcador() {
    FilaFicha& f = Fila(Ficha::Ficha2, f2::N);
    for (int c : {f2::ORIENT, f2::TIPO, f2::AREA, f2::UA, f2::UM, f2::ULIM, f2::CUMPLE}) f[c] = kNoExiste;
  }

  // ---- facade walls with their integrated bridges ----
  void Muros() {
    // Integrated bridges, meaning pillars, shutter boxes and window contours, are listed only when
    // the snapshot asks for them.
    const bool contar = s_.ContabilizarPuentesIntegrados;
    const float noHab[2] = {s_.Areas.MuroNoHabitable[0], s_.Areas.MuroNoHabitable[1]};
    const int orientNoHab[2] = {s_.Obra.OrientacionOtroLocal1, s_.Obra.OrientacionOtroLocal2};
    for (int o = 0; o < 6; ++o) {
      const PuentesIntegrados p = CalcPuentesTermicosIntegrados(s_, o);
      // Only the north block's summary row has a label; the other faces leave its TIPO empty.
      Bloque b{kOrientacion[o], o == 0 ? kSumatorio + "Norte" : std::string(), l_.UMlim};
      for (int k = 0; k < 5; ++k) {
        const float a = s_.Areas.MuroExt[k][o];
        // Each wall type gets its share of the plain wall left after the bridges: walls of 60 and
        // 40 m2 on a 100 m2 facade with AreaResto 80 are listed at 48 and 32 m2.
        if (a > 0)
          Elemento(b, kSangria + "Muro Exterior " + std::to_string(k + 1), a / p.AreaFachada * p.AreaResto,
                   s_.U.MuroExt[k]);
      }
      if (s_.Base.LongitudPilares[o] > 0 && contar) {
        const float ancho = s_.Obra.AnchuraPilar;
        // A pillar of no width spreads its bridge over no area: its U is the cap.
        float u = ancho > 0 ? s_.Obra.ULPilares / ancho + p.UMedio : 3.0f;
        // For example, ULPilares 0,87 over a 0,3 m pillar adds 2,9 to a facade U of 0,6, and the
        // resulting 3,5 is cut to 3.
        if (u > 3.0f) u = 3.0f;
        // A bridge below 0 (down to -0,05 W/mK) on a well-insulated facade would give a pillar
        // that gains heat from the cold and lowers the facade's mean U: none loses less than nothing.
        if (u < 0.0f) u = 0.0f;
        Elemento(b, kSangria + "Pilares(*)", p.AreaPilares, u);
      }
      for (int k = 0; k < 2; ++k) {
        // A wall to a non-habitable space joins the face its orientation option names.
        if (noHab[k] > 0 && orientNoHab[k] == o)
          Elemento(b, kSangria + "Muro Otro Local " + std::to_string(k + 1), noHab[k],
                   s_.U.UbMuroNoHabitable[k]);
      }
      if (contar) {
        const float contornos = p.AreaContorno1 + p.AreaContorno2 + p.AreaContorno3;
        for (const GrupoHuecosHE1& g : s_.Grupos) {
          const int n = g.NumHuecos[o];
          // Skylight groups get no facade contour here.
          if (n <= 0 || g.TipoHueco == 2) continue;
          const std::string cuenta = ": (" + std::to_string(n) + " Ventanas)";
          // A CajaPersiana of 0 lists the shutter box as an element of its own, n times width
          // times box height, at the box's U.
          if (g.CajaPersiana == 0)
            Elemento(b, kSangria + "Caja Per. " + g.Nombre + cuenta,
                     static_cast<float>(n) * g.Ancho * g.AlturaCajaPersiana, g.UCajaPersiana);
          // The facade's contour area is shared out by window area, so a group with 6 of the
          // face's 12 m2 of windows gets half. With no window area a group gets none.
          const float parte =
              p.AreaHuecos > 0 ? static_cast<float>(n) * g.Ancho * g.Alto / p.AreaHuecos : 0.0f;
          Elemento(b, kSangria + "Jamba+Dintel+Alfeizar(*)" + g.Nombre + cuenta, contornos * parte,
                   p.UPuente);
        }
      }
      CierraBloque(b, Ficha::Ficha2MF, Veredicto::MurosFachada, kOrientacion[o]);
      // Ventanas picks its limits from this mean, so it is stored for every face, as 0 for a face
      // without walls.
      r_.UMediaMuros[o] = b.UM;
    }
    if (fichaVacia_) Marcador();
  }

  // ---- ground contact, floors ----
  void ContactoTerreno() {
    // Ground floors deeper than 0,5 m, ground walls and ground roofs, all checked against the wall
    // limit UMlim.
    Bloque b{"C.TER", kSumatorio + "C.Terreno", l_.UMlim};
    for (int k = 0; k < 3; ++k) {
      if (ProfundidadSuelo(k) > 0.5f && s_.Areas.SueloTerreno[k] > 0)
        Elemento(b, kSangria + "Suelo Terreno " + std::to_string(k + 1), s_.Areas.SueloTerreno[k],
                 s_.U.SueloTerreno[k]);
    }
    for (int k = 0; k < 2; ++k) {
      if (s_.Areas.MuroTerreno[k] > 0)
        Elemento(b, kSangria + "Muro Terreno " + std::to_string(k + 1), s_.Areas.MuroTerreno[k],
                 s_.U.MuroTerreno[k]);
    }
    for (int k = 0; k < 2; ++k) {
      if (s_.Areas.CubiertaTerreno[k] > 0)
        Elemento(b, kSangria + "Cubierta Terreno " + std::to_string(k + 1), s_.Areas.CubiertaTerreno[k],
                 s_.U.CubiertaTerreno[k]);
    }
    CierraBloque(b, Ficha::Ficha2CT, Veredicto::ContactoTerreno, nullptr);
  }

  void Suelos() {
    Bloque b{"SUELOS", kSumatorio + "Suelos", l_.USlim};
    const AreasHE1& a = s_.Areas;
    for (int k = 0; k < 3; ++k) {
      // This is the complement of the depth test in ContactoTerreno: a floor at 0,5 m or less, or
      // at a depth that is not a number, is checked here, so each ground floor lands in exactly
      // one block.
      if (!(ProfundidadSuelo(k) > 0.5f) && a.SueloTerreno[k] > 0)
        Elemento(b, kSangria + "Suelo Terreno " + std::to_string(k + 1), a.SueloTerreno[k],
                 s_.U.SueloTerreno[k]);
    }
    for (int k = 0; k < 2; ++k) {
      if (a.SueloExt[k] > 0)
        Elemento(b, kSangria + "Suelo Ext " + std::to_string(k + 1), a.SueloExt[k], s_.U.SueloExt[k]);
    }
    for (int k = 0; k < 2; ++k) {
      if (a.SueloVacioSanitario[k] > 0)
        Elemento(b, kSangria + "Suelo Vacio Sanitario " + std::to_string(k + 1), a.SueloVacioSanitario[k],
                 s_.U.UbSueloVacioSanitario[k]);
    }
    for (int k = 0; k < 2; ++k) {
      if (a.SueloNoHabitable[k] > 0)
        Elemento(b, kSangria + "Suelo a Local no Habitable " + std::to_string(k + 1), a.SueloNoHabitable[k],
                 s_.U.UbSueloNoHabitable[k]);
    }
    CierraBloque(b, Ficha::Ficha2SU, Veredicto::Suelos, nullptr);
  }

  // ---- roofs with the skylights ----
  void Cubiertas() {
    // Roofs and skylights share the roof limit UClim.
    Bloque b{"CUB+LUC", kSumatorio + "Cubiertas", l_.UClim};
    const AreasHE1& a = s_.Areas;
    for (int k = 0; k < 3; ++k) {
      if (a.CubiertaHz[k] > 0)
        Elemento(b, kSangria + "Cubierta Hz " + std::to_string(k + 1), a.CubiertaHz[k], s_.U.CubiertaHz[k]);
    }
    for (int k = 0; k < 3; ++k) {
      for (int o = 0; o < 6; ++o) {
        // Each pitched-roof type lists one row per face with area, all at the type's single U.
        if (a.CubiertaInclinada[k][o] > 0)
          Elemento(b, kSangria + "Cubierta Incl " + kOrientacion[o] + " " + std::to_string(k + 1),
                   a.CubiertaInclinada[k][o], s_.U.CubiertaInclinada[k]);
      }
    }
    for (int k = 0; k < 2; ++k) {
      if (a.CubiertaNoHabitable[k] > 0)
        Elemento(b, kSangria + "Cubierta a local no Habitable " + std::to_string(k + 1),
                 a.CubiertaNoHabitable[k], s_.U.UbCubiertaNoHabitable[k]);
    }
    // The skylight perimeter is charged at the window-reveal ψ of the construction record.
    const float psi = s_.Obra.ULVentanas;
    for (const GrupoHuecosHE1& g : s_.Grupos) {
      // Only groups with TipoHueco 2 are treated as skylights.
      if (g.TipoHueco != 2) continue;
      const int n = NumLucernarios(g);
      if (n <= 0) continue;
      // Skylight rows are written directly rather than through Elemento, so the flag is set here.
      fichaVacia_ = false;
      const std::string cuenta = ": (" + std::to_string(n) + " Lucernarios)";
      const float anchos = g.Ancho * static_cast<float>(n);
      const float area = anchos * g.Alto;
      const float ua = area * g.UHueco;
      FilaFicha& f = Fila(Ficha::Ficha2, f2::N);
      // Skylight rows put their name in GRUPO, not TIPO.
      f[f2::GRUPO] = kSangriaGrupo + g.Nombre + cuenta;
      f[f2::AREA] = Num(area);
      f[f2::U] = Num(g.UHueco);
      f[f2::UA] = Num(ua);
      b.SA += area;
      b.SUA += ua;
      // The perimeter adds to SUA but not to SA. For example, 3 skylights of 1,0 by 1,2 m give 3,6
      // m2 and (1,2 + 1,0)·6 = 13,2 m; at ψ 0,1 that adds 1,32 to SUA.
      const float longitud = (g.Alto + g.Ancho) * static_cast<float>(2 * n);
      const float ul = longitud * psi;
      FilaFicha& c = Fila(Ficha::Ficha2, f2::N);
      c[f2::GRUPO] = kSangria + "Cont.(*)" + g.Nombre + cuenta;
      c[f2::AREA] = Num(longitud);
      c[f2::U] = Num(psi);
      c[f2::UA] = Num(ul);
      b.SUA += ul;
    }
    CierraBloque(b, Ficha::Ficha2CU, Veredicto::Cubiertas, nullptr);
    if (fichaVacia_) Marcador();
  }

  // Skylights of a group: its facade columns and the horizontal one (column 6 is never filled).
  static int NumLucernarios(const GrupoHuecosHE1& g) {
    return g.NumHuecos[0] + g.NumHuecos[1] + g.NumHuecos[2] + g.NumHuecos[3] + g.NumHuecos[4] +
           g.NumHuecos[5] + g.NumHuecos[7];
  }

  // ---- windows by orientation ----
  void Ventanas() {
    // Faces in the order of the form's rows, each with the limit-table columns it reads. SO and SE
    // share the Sureste columns, and E and O share the EsteOeste ones.
    struct Orden {
      int o;
      const char* Resumen;
      int ColumnaU;
      int ColumnaF;  // -1: north, no solar-factor limit
    };
    static constexpr Orden kOrden[6] = {
        {0, "Sumatorio y valores medios Norte", kUHNorte, -1},
        {2, "Sumatorio y valores medios SurOeste", kUHSureste, kFHSureste},
        {5, "Sumatorio y valores medios Este", kUHEsteOeste, kFHEsteOeste},
        {3, "Sumatorio y valores medios Sur", kUHSur, kFHSur},
        {4, "Sumatorio y valores medios SurEste", kUHSureste, kFHSureste},
        {1, "Sumatorio y valores medios Oeste", kUHEsteOeste, kFHEsteOeste},
    };
    bool listaVacia = true;
    for (const Orden& ord : kOrden) {
      const int o = ord.o;
      const bool norte = ord.ColumnaF < 0;
      float sa = 0, sau = 0, saf = 0, umedio = 0, fmedio = 0;
      for (const GrupoHuecosHE1& g : s_.Grupos) {
        const int n = g.NumHuecos[o];
        if (n <= 0) continue;
        const float area = g.Alto * (g.Ancho * static_cast<float>(n));
        // A group's solar factor on a face is its own F times that face's setback and overhang
        // factors.
        const float f = g.FHueco * g.FactorRetranqueo[o] * g.FactorAlero[o];
        const float af = area * g.FHueco * g.FactorRetranqueo[o] * g.FactorAlero[o];
        const float au = area * g.UHueco;
        FilaFicha& fila = Fila(Ficha::Ficha2Huecos, fh::N);
        fila[fh::ORIENT] = kOrientacion[o];
        fila[fh::GRUPO] = kSangriaGrupo + g.Nombre + ": (" + std::to_string(n) + " Ventanas)";
        fila[fh::AREA] = Num(area);
        fila[fh::U] = Num(g.UHueco);
        fila[fh::F] = norte ? kNoExiste : Num(f);
        fila[fh::AU] = Num(au);
        fila[fh::AF] = norte ? kNoExiste : Num(af);
        sa += area;
        sau += au;
        saf += af;
        listaVacia = false;
      }
      // The face's window percentage picks the band of the limit tables.
      const int banda = BandaPorcentajeHuecos(s_.Base.PorcentajeHuecos[o]);
      // When the face's mean wall U is under UMmUmbral, the UHlimAmpliado table is used instead of
      // UHlim.
      const float ulim = r_.UMediaMuros[o] < l_.UMmUmbral ? l_.UHlimAmpliado[ord.ColumnaU][banda]
                                                          : l_.UHlim[ord.ColumnaU][banda];
      // North is checked against an F limit of 1, and any F limit of exactly 1 is shown as "---".
      const float flim = norte ? 1.0f : l_.FHlim[ord.ColumnaF][banda];
      const std::string flimTexto = flim == 1.0f ? kNoExiste : Num(flim);
      // As in CierraBloque, the summary row is written when the area·U sum is above 0 or not a
      // number; HuecosDetalle follows only these rows.
      if (!(sau <= 0)) {
        umedio = sau / sa;
        fmedio = saf / sa;
        const bool falla = Supera(fmedio, flim) || Supera(umedio, ulim);
        FilaFicha& fila = Fila(Ficha::Ficha2Huecos, fh::N);
        fila[fh::ORIENT] = kOrientacion[o];
        fila[fh::GRUPO] = ord.Resumen;
        fila[fh::AREA] = Num(sa);
        fila[fh::AU] = Num(sau);
        fila[fh::AF] = Num(saf);
        fila[fh::UMEDIO] = Num(umedio);
        fila[fh::FMEDIO] = norte ? kNoExiste : Num(fmedio);
        fila[fh::ULIM] = Num(ulim);
        fila[fh::FLIM] = flimTexto;
        fila[fh::CUMPLE] = Verdict(falla);
        if (falla) Flag(Veredicto::HuecosDetalle) = false;
      }
      // One FICHA2HU row is written per face in every case. With no windows both means are 0, show
      // "---" and pass against finite limits; only this row clears Huecos.
      FilaFicha& fila = Fila(Ficha::Ficha2HU, fhu::N);
      fila[fhu::ORIENT] = kOrientacion[o];
      fila[fhu::UMEDIO] = umedio != 0 && !(sau <= 0) ? Num(umedio) : kNoExiste;
      fila[fhu::FMEDIO] = fmedio != 0 && !(sau <= 0) ? Num(fmedio) : kNoExiste;
      fila[fhu::ULIM] = Num(ulim);
      fila[fhu::FLIM] = flimTexto;
      fila[fhu::CUMPLE_U] = Verdict(Supera(umedio, ulim));
      fila[fhu::CUMPLE_F] = Verdict(Supera(fmedio, flim));
      if (Supera(umedio, ulim) || Supera(fmedio, flim)) Flag(Veredicto::Huecos) = false;
    }
    // When no face has windows, one row of "---" fills ORIENT to FMEDIO, and the limits and
    // verdict stay empty.
    if (listaVacia) {
      FilaFicha& fila = Fila(Ficha::Ficha2Huecos, fh::N);
      for (int c = fh::ORIENT; c <= fh::FMEDIO; ++c) fila[static_cast<size_t>(c)] = kNoExiste;
    }
  }

  // ---- skylights ----
  void Lucernarios() {
    // Skylights are checked on F alone, using each group's own F with no setback or overhang
    // factor.
    float sa = 0, saf = 0, fmedio = 0;
    bool listaVacia = true;
    for (const GrupoHuecosHE1& g : s_.Grupos) {
      if (g.TipoHueco != 2) continue;
      const int n = NumLucernarios(g);
      if (n <= 0) continue;
      const float area = g.Alto * (g.Ancho * static_cast<float>(n));
      const float af = area * g.FHueco;
      FilaFicha& f = Fila(Ficha::Ficha2Luce, fl::N);
      f[fl::GRUPO] = kSangriaGrupo + g.Nombre;
      f[fl::AREA] = Num(area);
      f[fl::F] = Num(g.FHueco);
      f[fl::AF] = Num(af);
      sa += area;
      saf += af;
      listaVacia = false;
    }
    if (!(saf <= 0)) {
      // For example, 4 m2 at F 0,3 and 6 m2 at 0,5 give 4,2 / 10 = 0,42.
      fmedio = sa != 0 ? saf / sa : 0.0f;
      FilaFicha& f = Fila(Ficha::Ficha2Luce, fl::N);
      f[fl::GRUPO] = "Sumatorio y valores medios lucernarios";
      f[fl::AREA] = Num(sa);
      f[fl::AF] = Num(saf);
      f[fl::FMEDIO] = Num(fmedio);
    }
    if (listaVacia) {
      FilaFicha& f = Fila(Ficha::Ficha2Luce, fl::N);
      for (int c : {fl::GRUPO, fl::AREA, fl::F, fl::AF, fl::FMEDIO}) f[static_cast<size_t>(c)] = kNoExiste;
    }
    // The result row is always written; without skylights the mean of 0 shows "---" and passes.
    FilaFicha& f = Fila(Ficha::Ficha2LU, flu::N);
    f[flu::FMEDIO] = NumOGuion(fmedio);
    f[flu::FLIM] = Num(l_.FLlim);
    f[flu::CUMPLE] = Verdict(Supera(fmedio, l_.FLlim));
    if (Supera(fmedio, l_.FLlim)) Flag(Veredicto::Lucernarios) = false;
  }

  // ---- condensation of the enclosures ----
  void Condensaciones() {
    // The design conditions also give FRsiMin, stored in the result for PuentesTermicos.
    const CondicionesCondensacion c = CondicionesDeDiseno(s_.TemperaturaEnero, s_.Obra.Higrometria);
    r_.FRsiMin = c.FRsiMin;
    // Slot groups whose compositions are examined; a composition named as an earlier one of its
    // group is examined once.
    struct Grupo {
      int Desde, Hasta;
      bool Suelo;
    };
    // Only the range 34 to 35 is treated as floors, whose layers are stored from the top.
    static constexpr Grupo kGrupos[4] = {{0, 4, false}, {15, 20, false}, {21, 22, false}, {34, 35, true}};
    for (const Grupo& g : kGrupos) {
      for (int slot = g.Desde; slot <= g.Hasta; ++slot) {
        const ComposicionHE1& comp = s_.Composiciones[static_cast<size_t>(slot)];
        if (comp.Capas.empty()) continue;
        bool repetida = false;
        // A name repeated in another range is examined again, and an empty earlier slot with the
        // same name does not count.
        for (int antes = g.Desde; antes < slot; ++antes) {
          const ComposicionHE1& otra = s_.Composiciones[static_cast<size_t>(antes)];
          if (!otra.Capas.empty() && otra.Nombre == comp.Nombre) repetida = true;
        }
        if (!repetida) Cerramiento(slot, comp, g.Suelo, c);
      }
    }
  }

  // Builds the vapour-pressure and saturation-pressure profiles across the layers, checks the
  // surface factor and each inner interface, and writes two rows of Ficha3CERRA.
  void Cerramiento(int slot, const ComposicionHE1& comp, bool suelo, const CondicionesCondensacion& c) {
    const int n = static_cast<int>(comp.Capas.size());
    const float te = s_.TemperaturaEnero;
    // Outdoor conditions are January's; the indoor vapour pressure comes from the hygrometry
    // class.
    const float pe = s_.PresionVaporEnero;
    const float pi = c.PresionInterior;
    // A face coefficient of 0 (never set) adds no film resistance.
    const float rse = comp.He > 0 ? 1.0f / comp.He : 0.0f;
    const float rsi = comp.Hi > 0 ? 1.0f / comp.Hi : 0.0f;
    std::vector<float> r(static_cast<size_t>(n)), sd(static_cast<size_t>(n));
    float sdTotal = 0, rt = rse;
    for (int j = 0; j < n; ++j) {
      const CapaHE1& capa = comp.Capas[static_cast<size_t>(j)];
      // A layer with conductivity 0 brings its stored thermal resistance instead. Its vapour
      // resistance is thickness times relative resistivity.
      r[static_cast<size_t>(j)] =
          capa.Conductividad != 0 ? capa.Espesor / capa.Conductividad : capa.ResistenciaTermica;
      sd[static_cast<size_t>(j)] = capa.Espesor * capa.ResistividadRelativa;
      sdTotal += sd[static_cast<size_t>(j)];
      rt += r[static_cast<size_t>(j)];
    }
    // rt holds both film resistances and every layer, and is the denominator of each interface
    // temperature.
    rt += rsi;
    // At most nine layers are profiled, giving interfaces 0 to 9 in CAPA0 to CAPA9.
    const int columnas = n < 9 ? n : 9;
    std::vector<float> p(static_cast<size_t>(columnas + 1)), psat(static_cast<size_t>(columnas + 1));
    for (int k = 0; k <= columnas; ++k) {
      // Sums of the layers between the outdoor face and interface k: the first k stored layers of
      // a wall or roof, the stored layers from k on of a floor (stored from the top).
      float sumaSd = 0, sumaR = rse;
      if (!suelo) {
        for (int j = 0; j < k; ++j) {
          sumaSd += sd[static_cast<size_t>(j)];
          sumaR += r[static_cast<size_t>(j)];
        }
      } else {
        for (int j = k; j < n; ++j) {
          sumaSd += sd[static_cast<size_t>(j)];
          sumaR += r[static_cast<size_t>(j)];
        }
      }
      // Vapour pressure moves linearly with the share of vapour resistance: pe 600 Pa, pi 1300 Pa
      // and a quarter of sdTotal give 600 + 700·0,25 = 775 Pa. With no vapour resistance it is 0.
      p[static_cast<size_t>(k)] = sdTotal != 0 ? pe - (pe - pi) * sumaSd / sdTotal : 0.0f;
      // Temperature runs from te outdoors to 20 indoors by the share of thermal resistance, so te
      // 0 and half of rt give 10.
      const float theta = rt != 0 ? te - (te - 20.0f) * sumaR / rt : te;
      psat[static_cast<size_t>(k)] = static_cast<float>(TFunBas::CalcPresionSaturacion(theta));
    }
    // Interface 0 of a floor is its indoor face, where the sum already covers every layer; this
    // sets it to exactly pi, without rounding.
    if (suelo) p[0] = pi;
    // The inner surface's temperature factor is a share: the surface lies between the outdoor and
    // the indoor air, so it is never below 0. The simplified 1 - 0,25 U goes below 0 past U = 4,
    // which a bare sheet reaches (a single steel or glass leaf has about 5,7), and then is taken
    // as 0: a surface at the outdoor temperature, the coldest it can be. Below 4 the factor is
    // the formula's; with a warm January's negative minimum such a surface passes, as any does.
    float fRsi = 1.0f - 0.25f * comp.U;
    if (fRsi < 0) fRsi = 0;
    // The surface test is strict here, so a factor equal to the minimum fails, while
    // PuentesTermicos accepts equality.
    bool cumple = fRsi > c.FRsiMin;
    // Without vapour resistance there is no vapour profile: the surface test alone decides.
    const bool perfil = sdTotal != 0;
    if (perfil) {
      // Checking starts at interface 1, because interface 0 is the outdoor face of a wall or the
      // indoor face of a floor. A pressure above saturation, or one that is not a number, fails.
      for (int k = 1; k <= columnas; ++k) {
        if (!(p[static_cast<size_t>(k)] <= psat[static_cast<size_t>(k)])) cumple = false;
      }
    }
    // The first row shows fRsi and the vapour profile ("---" without one); the second shows the
    // minimum and the saturation profile with the verdict.
    const std::string codigo = TFunBas::GetCodigoCerramiento(slot);
    FilaFicha& a = Fila(Ficha::Ficha3Cerra, f3::N);
    a[f3::TIPO] = codigo;
    a[f3::NOMBRE] = comp.Nombre;
    a[f3::F1] = "fRsi";
    a[f3::F2] = Num(fRsi);
    a[f3::P] = "Pn";
    for (int k = 0; k <= columnas; ++k)
      a[static_cast<size_t>(f3::CAPA0 + k)] =
          perfil ? FloatToStrF(p[static_cast<size_t>(k)], ffFixed, 5, 0) : kNoExiste;
    FilaFicha& b = Fila(Ficha::Ficha3Cerra, f3::N);
    b[f3::TIPO] = codigo;
    b[f3::NOMBRE] = comp.Nombre;
    b[f3::F1] = "fRsi,min";
    b[f3::F2] = Num(c.FRsiMin);
    b[f3::P] = "Psat,n";
    for (int k = 0; k <= columnas; ++k)
      b[static_cast<size_t>(f3::CAPA0 + k)] = FloatToStrF(psat[static_cast<size_t>(k)], ffFixed, 5, 0);
    b[f3::CUMPLE] = Verdict(!cumple);
    if (!cumple) Flag(Veredicto::Condensaciones) = false;
  }

  // ---- surface condensation at the thermal bridges ----
  void PuentesTermicos() {
    const Construccion& obra = s_.Obra;
    // Seven fixed rows, one per bridge kind, take their factors from the construction record, so a
    // pillar factor of 100 passes any finite minimum.
    const struct {
      const char* Tipo;
      const char* Nombre;
      float FRsi;
    } filas[7] = {
        {"Encuentros horizontales fachada", "Forjados", obra.FiForjados},
        {"Encuentros horizontales fachada", "Cubiertas", obra.FiCubiertas},
        {"Encuentros horizontales fachada", "Suelo Exterior", obra.FiSueloExterior},
        {"Puentes verticales fachada", "Esquina saliente", obra.FiEsquinaSaliente},
        {"Ventana", "", obra.FiVentanas},
        {"Pilares", "", obra.FiPilares},
        {"Terreno", "", obra.FiSueloTerreno},
    };
    for (const auto& p : filas) {
      FilaFicha& f = Fila(Ficha::Ficha3PTermicos, fpt::N);
      f[fpt::TIPO] = p.Tipo;
      f[fpt::NOMBRE] = p.Nombre;
      f[fpt::FRSIMIN] = Num(r_.FRsiMin);
      f[fpt::FRSI] = Num(p.FRsi);
      // The factor must reach the minimum; a factor or a minimum that is not a number fails.
      const bool falla = !(std::isfinite(p.FRsi) && std::isfinite(r_.FRsiMin) && p.FRsi >= r_.FRsiMin);
      f[fpt::CUMPLE] = Verdict(falla);
      if (falla) Flag(Veredicto::PuentesTermicos) = false;
    }
  }

  // ---- applicability of the simplified method ----
  void Aplicabilidad() {
    const BaseCalculo& b = s_.Base;
    // Total of walls, shutter boxes and windows over the six faces; the horizontal column 6 is not
    // part of it.
    float total = 0;
    for (int i = 0; i < 6; ++i) total += b.SupCerramientos[i] + b.SupCajonesPersiana[i] + b.SupHuecos[i];
    // Rows in form order N, E, O, S, SE, SO, Hz, each with its array index.
    static constexpr struct {
      const char* Ori;
      int Indice;
    } kFilas[7] = {{"N", 0}, {"E", 5}, {"O", 1}, {"S", 3}, {"SE", 4}, {"SO", 2}, {"Hz", 6}};
    bool aplicable = true;
    for (const auto& fila : kFilas) {
      const int i = fila.Indice;
      FilaFicha& f = Fila(Ficha::FichaSuper, fs::N);
      f[fs::ORI] = fila.Ori;
      f[fs::SUP_CERRA] = NumOGuion(b.SupCerramientos[i]);
      f[fs::SUP_C_PER] = NumOGuion(b.SupCajonesPersiana[i]);
      f[fs::SUP_HUECOS] = NumOGuion(b.SupHuecos[i]);
      f[fs::POR_HUECOS] = NumOGuion(b.PorcentajeHuecos[i]);
      std::string texto = "Aplicable";
      if (i == 6) {
        // The horizontal row fails above 5 % of openings, or with a percentage that is not a
        // number.
        if (Supera(b.PorcentajeHuecos[6], 5)) texto = "No Aplicable";
      } else if (Supera(b.PorcentajeHuecos[i], 60)) {
        const float parte =
            total > 0 ? (b.SupCerramientos[i] + b.SupCajonesPersiana[i] + b.SupHuecos[i]) * 100 / total
                      : 0.0f;
        if (Supera(parte, 10)) {
          texto = "No Aplicable";
        } else {
          texto = "Aplicable(*)";
          r_.NotaAplicable = true;
        }
      }
      if (texto == "No Aplicable") aplicable = false;
      f[fs::APLICABLE] = texto;
    }
    // A single "No Aplicable" row makes the whole result "No aplicable".
    r_.Aplicable = aplicable ? "Aplicable" : "No aplicable";
  }
};

}  // namespace

// Column names of each form, in the order of the field enums above, so a row's field k lands in
// column k. The array is built once, on the first call.
const std::array<DefinicionFicha, kNumFichas>& FichasHE1() {
  static const std::array<DefinicionFicha, kNumFichas> fichas = {{
      {"FICHA1", {"CERRAMIENT", "UPROYECTO", "UMAX", "CUMPLIMIEN"}},
      {"FICHA2", {"ORIENT", "TIPO", "AREA", "U", "UA", "UM", "ULIM", "CUMPLE", "GRUPO"}},
      {"FICHA2HUECOS",
       {"ORIENT", "GRUPO", "AREA", "U", "F", "AU", "AF", "UMEDIO", "FMEDIO", "ULIM", "FLIM", "CUMPLE"}},
      {"FICHA2LUCE", {"ORIENT", "GRUPO", "AREA", "U", "F", "AU", "AF", "UMEDIO", "FMEDIO"}},
      {"FICHA2MF", {"ORIENT", "UM", "ULIM", "CUMPLE"}},
      {"FICHA2HU", {"ORIENT", "UMEDIO", "ULIM", "CUMPLE_U", "FMEDIO", "FLIM", "CUMPLE_F"}},
      {"FICHA2CT", {"UM", "ULIM", "CUMPLE"}},
      {"FICHA2SU", {"UM", "ULIM", "CUMPLE"}},
      {"FICHA2CU", {"UM", "ULIM", "CUMPLE"}},
      {"FICHA2LU", {"FMEDIO", "FLIM", "CUMPLE"}},
      {"Ficha3CERRA",
       {"TIPO", "NOMBRE", "F1", "F2", "P", "CAPA0", "CAPA1", "CAPA2", "CAPA3", "CAPA4", "CAPA5", "CAPA6",
        "CAPA7", "CAPA8", "CAPA9", "CAPA10", "CUMPLE"}},
      {"Ficha3PTERMICOS", {"TIPO", "NOMBRE", "FRSI", "FRSIMIN", "CUMPLE"}},
      {"FichaSUPER", {"ORI", "SUP_CERRA", "SUP_C_PER", "SUP_HUECOS", "POR_HUECOS", "APLICABLE"}},
  }};
  return fichas;
}

// The pass and fail texts of each verdict and whether it counts in CumpleGlobal; the two summary
// flags have no text and do not count.
const std::array<TextoVeredicto, kNumVeredictos>& TextosVeredictos() {
  static const std::array<TextoVeredicto, kNumVeredictos> textos = {{
      {Veredicto::ValoresMaximos, "Cumple U valores máximos", "No Cumple U valores máximos", true},
      {Veredicto::MurosFachada, "Cumple U medios muros fachada", "No Cumple U medios muros fachada", true},
      {Veredicto::ContactoTerreno, "Cumple U medios cerr. contacto terreno",
       "No Cumple U medios cerr. contacto terreno", true},
      {Veredicto::Suelos, "Cumple U medios suelos", "No Cumple U medios suelos", true},
      {Veredicto::Cubiertas, "Cumple U medios cubiertas y lucernarios",
       "No Cumple U medios cubiertas y lucernarios", true},
      {Veredicto::Huecos, "Cumple U medios y F medios huecos", "No Cumple U medios y F medios huecos", true},
      {Veredicto::Lucernarios, "Cumple F medios lucernarios", "No Cumple F medios lucernarios", true},
      {Veredicto::Condensaciones, "Cumple condensaciones cerramientos",
       "No Cumple condensaciones cerramientos", true},
      {Veredicto::PuentesTermicos, "Cumple condensaciones puentes térmicos",
       "No Cumple condensaciones puentes térmicos", true},
      {Veredicto::Opacos, "", "", false},
      {Veredicto::HuecosDetalle, "", "", false},
  }};
  return textos;
}

// For facade o, works out the plain wall, slab-front, pillar and window-contour areas, the
// facade's mean U and the contour bridge's U, which Muros lists as elements.
PuentesIntegrados CalcPuentesTermicosIntegrados(const SnapshotHE1& s, int o) {
  PuentesIntegrados r;
  const bool contar = s.ContabilizarPuentesIntegrados;
  float sumaUA = 0;
  for (int k = 0; k < 5; ++k) {
    r.AreaFachada += s.Areas.MuroExt[k][o];
    sumaUA += s.Areas.MuroExt[k][o] * s.U.MuroExt[k];
  }
  // Area-weighted mean U of the five wall types on the face; 0 when there is no wall area.
  r.UMedio = r.AreaFachada > 0 ? sumaUA / r.AreaFachada : 0.0f;
  const float fN = s.Base.FactorAlturaNeta;
  // FactorAlturaNeta is the share left to the wall, so 0,9 on a 100 m2 facade leaves 10 m2 of slab
  // fronts.
  r.AreaForjados = (1 - fN) * r.AreaFachada;
  // Pillar area is set only when integrated bridges are counted.
  if (contar) r.AreaPilares = s.Base.LongitudPilares[o] * s.Obra.AnchuraPilar * fN;

  int numero = 0;
  float sumaAlturas = 0;
  for (const GrupoHuecosHE1& g : s.Grupos) {
    const int n = g.NumHuecos[o];
    if (n <= 0) continue;
    const float fn = static_cast<float>(n);
    numero += n;
    sumaAlturas += fn * g.Alto;
    // Skylight groups count in the mean height, through numero and sumaAlturas, but add no window
    // area or contour.
    if (g.TipoHueco == 2) continue;
    r.AreaHuecos += fn * g.Ancho * g.Alto;
    if (g.CajaPersiana == 0) {
      r.AreaCajas += fn * g.Ancho * g.AlturaCajaPersiana;
      // With a shutter box the head is not counted: a 1,2 by 1,5 m window has 1,2 + 3,0 = 4,2 m of
      // contour, and 5,4 m without a box.
      r.LongitudContorno += fn * (g.Ancho + 2 * g.Alto);
    } else {
      r.LongitudContorno += fn * (2 * g.Ancho + 2 * g.Alto);
    }
  }

  // Contours are computed only when there is window area and bridges are counted. The three
  // fractions come from the interpolation tables by mean height and window percentage, and the
  // last two also by the reveal option.
  if (r.AreaHuecos > 0 && contar) {
    r.AlturaMedia = sumaAlturas / static_cast<float>(numero);
    const float p = s.Base.PorcentajeHuecos[o];
    const int jamba = s.Obra.PuentesVentanas;
    const float neta = r.AreaFachada - r.AreaForjados;
    r.AreaContorno1 = neta * InterpolateTablaPuente(r.AlturaMedia, p);
    r.AreaContorno2 = neta * InterpolateTablaPuente2(jamba, r.AlturaMedia, p);
    r.AreaContorno3 = neta * InterpolateTablaPuente3(jamba, r.AlturaMedia, p);
    const float suma = r.AreaContorno1 + r.AreaContorno2 + r.AreaContorno3;
    // The contour's ψ over its length is spread over the contour area and added to the facade U: ψ
    // 0,1 on 20 m over 4 m2, with a facade U of 0,6, gives 1,1; the result is cut at 3.
    r.UPuente = suma > 0 ? s.Obra.ULVentanas * r.LongitudContorno / suma + r.UMedio : r.UMedio;
    if (r.UPuente > 3) r.UPuente = 3;
  }

  auto resto = [&r] {
    return r.AreaFachada - r.AreaForjados - r.AreaPilares - r.AreaContorno1 - r.AreaContorno2 -
           r.AreaContorno3;
  };
  r.AreaResto = resto();
  if (r.AreaResto < 0) {
    // Scale the contours down to what slab edges and pillars leave; without contours there is
    // nothing to scale.
    const float disponible = r.AreaFachada - r.AreaForjados - r.AreaPilares;
    const float suma = r.AreaContorno1 + r.AreaContorno2 + r.AreaContorno3;
    // For example, contours of 6, 3 and 1 m2 with 5 m2 available are each scaled by 5/10, less
    // 0,2, to 2,8, 1,3 and 0,3 m2, leaving 0,6 m2 of plain wall.
    if (suma > 0) {
      for (float* c : {&r.AreaContorno1, &r.AreaContorno2, &r.AreaContorno3}) {
        *c = *c * disponible / suma - 0.2f;
        if (*c < 0) *c = 0;
      }
    }
    r.AreaResto = resto();
    // Slab edges and pillars larger than the facade leave no plain wall, never a negative one.
    if (r.AreaResto < 0) r.AreaResto = 0;
  }
  return r;
}

CondicionesCondensacion CondicionesDeDiseno(float temperaturaEnero, int claseHigrometria) {
  static constexpr float kHumedad[3] = {55, 62, 70};
  // Indoor relative humidity by hygrometry class 0, 1 or 2; any other class takes 55 %.
  const float humedad = claseHigrometria >= 0 && claseHigrometria <= 2 ? kHumedad[claseHigrometria] : 55.0f;
  CondicionesCondensacion c;
  // The indoor vapour pressure is that humidity share of the saturation pressure at 20 °C.
  c.PresionInterior = humedad * static_cast<float>(TFunBas::CalcPresionSaturacion(20.0)) * 0.01f;
  c.PsatMin = humedad * 0.01f * 2337.0f * 1.25f;
  const float x = std::log(c.PsatMin / 610.5f);
  // Solves 610,5·exp(17,269·θ/(237,3 + θ)) = PsatMin for θ; class 0 gives PsatMin of about 1607 Pa
  // and θ of about 14,1 °C.
  c.TempSupMin = 237.3f * x / (17.269f - x);
  // The factor places that surface temperature between January outdoors and 20 indoors, so 14,1 °C
  // with 5 °C outside gives about 0,61.
  c.FRsiMin = (c.TempSupMin - temperaturaEnero) / (20.0f - temperaturaEnero);
  return c;
}

ResultadoHE1 EvaluaHE1(const SnapshotHE1& s) {
  ResultadoHE1 r;
  // An unknown zone fails every flag and writes no form rows.
  if (!LimitesDeZona(s.ZonaClimatica, r.Limites)) {
    r.ZonaConocida = false;
    r.Cumple.fill(false);
    r.Aplicable = kZonaDesconocida;
    return r;
  }
  r.ZonaConocida = true;
  // The temporary runs every step before it is destroyed, and r keeps all the rows and flags.
  Evaluacion(s, r).Ejecuta();
  return r;
}

ResultadoGeneral VeredictoGeneral(float ac, float ar, float rc, float rr) {
  ResultadoGeneral g;
  // Percentages are shown with one decimal; a value that is not finite shows "-".
  auto uno = [](float v) { return std::isfinite(v) ? FloatToStrF(v, ffFixed, 5, 1) : std::string("-"); };
  // ac as a percentage of rc, or 0 when rc is 0; the next two lines give ac and ar each as a share
  // of their sum.
  g.DiferenciaCalefaccion = uno(rc != 0 ? 100 * ac / rc : 0.0f);
  g.DiferenciaRefrigeracion = uno(rr != 0 ? 100 * ar / rr : 0.0f);
  const float suma = ac + ar;
  g.PorcentajeCale = uno(suma != 0 ? 100 * ac / suma : 0.0f);
  g.PorcentajeRefri = uno(suma != 0 ? 100 * ar / suma : 0.0f);
  // A demand that is not a finite number compares with nothing: no verdict at all (every
  // comparison below would be false, and the second test would then read "Cumple").
  for (const float v : {ac, ar, rc, rr}) {
    if (std::isfinite(v)) continue;
    g.Comprobado = false;
    return g;
  }
  // Adding 0,01 keeps both ratios finite when a value is 0.
  const float c = ac + 0.01f;
  const float r = ar + 0.01f;
  // For example, ac 1 over rc 0,5 with ar 50 within rr 60 gives c/r of about 0,02, under 0,05, so
  // the second clause is false and the result passes.
  if (ac <= rc && ar <= rr) {
    g.Cumple = true;
  } else {
    // A single demand over its reference passes while it is under 5 % of the other one.
    g.Cumple = !((ac > rc || r / c >= 0.05f) && (ar > rr || c / r >= 0.05f));
  }
  g.Veredicto = g.Cumple ? kCumple : kNoCumple;
  return g;
}

// Only three form flags join the general verdict; the mean-U, window and skylight flags do not.
bool CumpleGeneralGlobal(const ResultadoGeneral& general, const ResultadoHE1& formularios) {
  return general.Cumple && formularios.ZonaConocida && formularios.Flag(Veredicto::PuentesTermicos) &&
         formularios.Flag(Veredicto::Condensaciones) && formularios.Flag(Veredicto::ValoresMaximos);
}
