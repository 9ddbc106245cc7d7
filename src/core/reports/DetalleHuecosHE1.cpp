// The HE1 detail of one opening group: the paragraphs of a group, then their typing.
#include "core/reports/DetalleHuecosHE1.h"

#include <cmath>
#include <string>
#include <vector>

#include "core/funbas/FunBas.h"
#include "core/model/Edificio.h"
#include "core/model/Huecos.h"
#include "core/platform/text/SysUtils.h"
#include "core/reports/Impresor.h"
#include "core/reports/SeccionesHuecos.h"

namespace {

// Fixed notation with `decimales` decimals, where `precision` is FloatToStrF's digit count.
std::string Num(double v, int precision, int decimales) {
  return FloatToStrF(v, ffFixed, precision, decimales);
}

// The orientations of the counts, areas and lengths, by column; the horizontal column (7) of a
// skylight group comes last.
struct Orientacion {
  int Columna;
  const char* Sufijo;
};
// Columns 0..5 hold N, O, SO, S, SE and E. Column 6 is never listed, and column 7 (Hz) is used
// only for skylight groups.
const Orientacion kOrientaciones[7] = {{0, "(N)="},  {1, "(O)="}, {2, "(SO)="}, {3, "(S)="},
                                       {4, "(SE)="}, {5, "(E)="}, {7, "(Hz)="}};

// The columns whose stored modifiers are typed as S, SE/SO and E/O: south, south-east, east.
const int kColumnasModificador[3] = {3, 4, 5};

// The line of a modifier read from the three columns: "        Fv(N)=1       Fv(S)=..." and so on.
std::string LineaModificador(const char* nombre, const double (&v)[3]) {
  const std::string n = nombre;
  // Only the S, SE/SO and E/O values come from v; the north value is always typed as 1.
  return "        " + n + "(N)=1       " + n + "(S)=" + Num(v[0], 4, 2) + "       " + n +
         "(SE/SO)=" + Num(v[1], 4, 2) + "       " + n + "(E/O)=" + Num(v[2], 4, 2);
}

// The line of a modifier that is 1 for lack of the element.
std::string LineaModificadorUno(const char* nombre) {
  const std::string n = nombre;
  return "        " + n + "(N)=1       " + n + "(S)=1         " + n + "(SE/SO)=1        " + n + "(E/O)=1";
}

}  // namespace

std::string CocienteHE1(float a, float b) {
  // The division is done in double. A b of 0 gives an infinity or, for 0/0, NaN, and isfinite
  // rejects both. For example, 1.2 / 0.8 gives "1.50".
  const double q = static_cast<double>(a) / static_cast<double>(b);
  return std::isfinite(q) ? Num(q, 4, 2) : "---";
}

std::string ParrafoDispositivoHE1(int indice) {
  // Devices 1..10 cite table E13 and devices 11..22 cite table E14.
  if (indice < 1 || indice > 22) return "";
  // The device's name as the building description gives it, after its four-blank indent.
  return "    Al existir " + ParrafoSombraFija(indice).substr(4) +
         (indice <= 10 ? ". Tabla E13." : ". Tabla E14.");
}

std::vector<std::string> ParrafosDetalleHuecosHE1(const Huecos& h) {
  std::vector<std::string> p;
  // TipoHueco 2 marks a skylight group. It adds the horizontal column, labels the first size
  // "Largo" and uses the Fl branch below.
  const bool lucernario = h.TipoHueco == 2;
  const double alto = h.Alto;
  const double ancho = h.Ancho;

  p.push_back((lucernario ? "    Largo (m): " : "    Altura (m): ") + Num(alto, 4, 2));
  p.push_back("    Anchura (m): " + Num(ancho, 4, 2));

  // Number, area and contour length of the openings by orientation.
  std::string nv, av, lv;
  for (const Orientacion& o : kOrientaciones) {
    if (o.Columna == 7 && !lucernario) continue;
    const int n = h.GetColumna(o.Columna)->GetNumHuecos();
    nv += std::string("    Nv") + o.Sufijo + std::to_string(n);
    // The area is alto · ancho · n and the contour is 2 · (alto + ancho) · n. For example, three
    // 1.2 × 1.0 m openings give Av 3.60 and Lv 13.20.
    av += std::string("    Av") + o.Sufijo + Num(alto * (ancho * n), 5, 2);
    lv += std::string("    Lv") + o.Sufijo + Num((alto + ancho) * 2 * n, 5, 2);
  }
  p.push_back(lucernario ? "    El nº de lucernarios en cada orientación es: "
                         : "    El nº de ventanas en cada orientación es: ");
  p.push_back(nv);
  p.push_back("    Y el área en cada orientación (m2) : ");
  p.push_back(av);
  p.push_back("    Y la longitud del contorno de ventanas en cada orientación (m) : ");
  p.push_back(lv);

  p.push_back("    Retranqueo (m): " + Num(h.Retranqueo, 4, 2));
  // A zero projection means no overhang, so its dimension lines are left out. This test also runs
  // for skylights, whose field holds the well depth.
  if (h.LongitudAlero != 0.0f) {
    p.push_back("    Dimensiones alero: ");
    p.push_back("            Distancia ventana (m): " + Num(h.DistanciaAlero, 4, 2));
    p.push_back("            Saliente ventana (m): " + Num(h.LongitudAlero, 4, 2));
  }
  const std::string cristal = NombreCristal(h.IndiceTipoCristal, h.IndiceCristal);
  // When NombreCristal gives nothing, no glass line is added.
  if (!cristal.empty()) p.push_back(cristal);
  p.push_back("    U del cristal (W/m2K): " + Num(h.UCristal, 4, 2));
  p.push_back("    Factor solar cristal (g) : " + Num(h.FSCristal, 4, 2));
  p.push_back("    Tipo marco: " + TFunBas::GetNombreMarco(h.IndiceMarco));
  p.push_back("    U del marco (W/m2K): " + Num(h.UMarco, 4, 2));
  p.push_back("    Fracción de marco (%): " + Num(h.FraccionMarco, 4, 2));
  p.push_back("    U (código técnico) : " + Num(h.UHueco, 4, 2));
  p.push_back("    Factor solar sin elementos en sombra (código técnico): " + Num(h.FSHueco, 4, 2));

  // The modifiers the calculation stored in the south, south-east and east columns.
  double fv[3], fr[3], ft[3], fs[3];
  const double f = h.FSHueco;
  // Only the S, SE and E columns are read, and they are printed as S, SE/SO and E/O. North's Fs is
  // F itself.
  for (int k = 0; k < 3; ++k) {
    const ColumnaHuecos& c = *h.GetColumna(kColumnasModificador[k]);
    fv[k] = c.FactorAlero;
    fr[k] = c.FactorRetranqueo;
    ft[k] = c.FactorSombraFija;  // a skylight's modifier Fl
    // For a window, Fs = F · Fv · Fr · Ft; for a skylight, Fs = F · Fl. For example, F 0.60, Fv
    // 0.90, Fr 1 and Ft 1 give 0.54.
    fs[k] = lucernario ? f * ft[k] : f * fv[k] * fr[k] * ft[k];
  }
  const std::string lineaFs = "        Fs(N)=" + Num(f, 4, 2) + "       Fs(S)=" + Num(fs[0], 4, 2) +
                              "       Fs(SE/SO)=" + Num(fs[1], 4, 2) + "       Fs(E/O)=" + Num(fs[2], 4, 2);
  if (!lucernario) {
    p.push_back("    Modificador del Factor solar por existencia de aleros:");
    if (h.LongitudAlero != 0.0f) {
      // Both ratios divide by the height, and CocienteHE1 prints "---" when the height is 0.
      p.push_back("    Con la Tabla E.11 y los valores L/H=" + CocienteHE1(h.LongitudAlero, h.Alto) +
                  "    y  D/H=" + CocienteHE1(h.DistanciaAlero, h.Alto));
      p.push_back(LineaModificador("Fv", fv));
    } else {
      p.push_back(
          "    Al no existir aleros el modificador del factor solar por este concepto es 1. Tabla E.11");
      p.push_back(LineaModificadorUno("Fv"));
    }
    p.push_back("    Modificador del Factor solar por retranqueos:");
    if (h.Retranqueo != 0.0f) {
      p.push_back("    Con la Tabla E.12 y los valores R/W=" + CocienteHE1(h.Retranqueo, h.Ancho) +
                  "    y  R/H=" + CocienteHE1(h.Retranqueo, h.Alto));
      p.push_back(LineaModificador("Fr", fr));
    } else {
      p.push_back(
          "    Al no existir retranqueo el modificador del factor solar por este concepto es 1. Tabla E.12");
      p.push_back(LineaModificadorUno("Fr"));
    }
    p.push_back("    Modificador del Factor solar por lamas o toldos:");
    // A negative index means there is no fixed device. An index above 22 prints no device
    // paragraph but still types the stored Ft.
    if (h.IndiceSombraFija < 0) {
      p.push_back(
          "    Al no existir elementos fijos de lamas o toldos el factor solar por este concepto es 1. Tabla "
          "E.12");
      p.push_back(LineaModificadorUno("Ft"));
    } else {
      const std::string dispositivo = ParrafoDispositivoHE1(h.IndiceSombraFija);
      if (!dispositivo.empty()) p.push_back(dispositivo);
      p.push_back(LineaModificador("Ft", ft));
    }
    p.push_back("    El factor solar modificado final será igual a Fs = F * Fv* Fr * Ft");
    p.push_back(lineaFs);
  } else {
    // A skylight's projection field holds the depth Z of its well.
    const float z = h.LongitudAlero;
    p.push_back("    Modificador del Factor solar para lucernarios. Tabla E.15 :");
    if (z != 0.0f) {
      // X/Z uses the width and Y/Z the length. A depth of 0 takes the branch where Fl = 1.
      p.push_back("    Con la Tabla E.15 y los valores X/Z=" + CocienteHE1(h.Ancho, z) +
                  "    y  Y/Z=" + CocienteHE1(h.Alto, z));
      p.push_back(LineaModificador("Fl", ft));
    } else {
      p.push_back(
          "    Al no existir retranqueo el modificador del factor solar por este concepto es 1. Tabla E.15");
      p.push_back(LineaModificadorUno("Fl"));
    }
    p.push_back("    El factor solar modificado final será igual a Fs = F * Fl");
    p.push_back(lineaFs);
  }

  // The editor's ten joint classes name the line (index 0: the permeability is given).
  p.push_back("    Tipo junta: " + TFunBas::GetNombreJuntas(h.IndiceJunta));
  // Only joint class 0 prints the permeability, with no decimals.
  if (h.IndiceJunta == 0)
    p.push_back("    Asignándole una permeabilidad (m3/hm2) de:" + Num(h.Permeabilidad, 4, 0));

  // A non-zero CajaPersiana prints "no box"; 0 prints the box height, its areas and its U.
  if (h.CajaPersiana != 0) {
    p.push_back("    No existe caja de persianas ");
  } else {
    const double caja = h.AlturaCaja;
    p.push_back("    Existe caja de persinas con una altura de : " + Num(caja, 4, 2) + " m");
    p.push_back(
        "    Dada la anchura de la ventana y el nº de ventanas existentes, el área en cada orientación (m2) "
        "es: ");
    std::string ac;
    for (const Orientacion& o : kOrientaciones) {
      // Box areas cover only the six facade columns, never the horizontal one.
      if (o.Columna == 7) continue;
      ac += std::string("        Ac") + o.Sufijo +
            Num(caja * (ancho * h.GetColumna(o.Columna)->GetNumHuecos()), 5, 2);
    }
    p.push_back(ac);
    p.push_back("    El coeficiente global de transmisión de calor es: " + Num(h.UCaja, 4, 2) + " W/m2K");
  }
  p.push_back("");
  return p;
}

void TImpresor::WriteDetalleHuecosHE1(int grupo) {
  SetFont("TimesRoman", "Normal", 0, 10, "Negro");
  // grupo counts from 1, while GetHuecos takes the index from 0.
  for (const std::string& parrafo : ParrafosDetalleHuecosHE1(*Activo()->GetHuecos(grupo - 1)))
    WriteParagraph(parrafo);
  SetFont("TimesRoman", "Normal", 0, 10, "Negro");
}
