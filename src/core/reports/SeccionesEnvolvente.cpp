// The envelope tables of the building description: each lists, for the whole active building (its
// zones' areas summed, ZonaDelEdificio), the elements that have an area (or, for interior partitions, a
// U-value), one body row per element, and types its empty-section paragraph instead when there is none.
#include <vector>

#include "core/model/Edificio.h"
#include "core/model/Recinto.h"
#include "core/model/composicion.h"
#include "core/platform/text/SysUtils.h"
#include "core/reports/AreasZona.h"
#include "core/reports/Impresor.h"

namespace {

// Element slots of the walls' and roofs' compositions.
constexpr int kMuroExt1 = 0;
constexpr int kMuroTerr1 = 5;
constexpr int kMuroOtro2 = 9;
constexpr int kMuroOtro6 = 10;
constexpr int kMuroOtro3 = 11;
constexpr int kMuroExt6 = 12;
constexpr int kMuroOtro7 = 13;
constexpr int kMuroExt7 = 14;
constexpr int kTechoExt1 = 15;
constexpr int kTechoInc1 = 18;
constexpr int kTechoOtro1 = 23;
constexpr int kTechoInt1 = 25;
constexpr int kTechoVent1 = 27;
constexpr int kSueloTerr1 = 31;
constexpr int kSueloExt1 = 34;
constexpr int kSueloVent1 = 36;
constexpr int kMuroExt8 = 37;
constexpr int kSueloVent3 = 38;
constexpr int kMuroExt9 = 39;
constexpr int kSueloOtro1 = 40;
constexpr int kSueloOtro3 = 41;
constexpr int kSueloInt1 = 44;

const char* const kSinValor = " - ";

// A number as the tables type it: general notation, five significant digits.
std::string General(float v) { return FloatToStrF(v, ffGeneral, 5, 0); }

// One column of a table section: header text and width in points.
struct Columna {
  const char* Cabecera;
  int Ancho;
};

// One body row: its cells left to right, the label first.
using Fila = std::vector<std::string>;

// The air-tightness level of a non-habitable space as the tables name it; empty outside 0..4.
std::string NivelEstanqueidad(int nivel) {
  if (nivel < 0 || nivel > 4) return "";
  return "N.Estanq.=" + std::to_string(nivel + 1);
}

// Types a table section: the empty-section paragraph when there is no row, else the table with
// its header and rows (label "Izquierda", the other cells "Centrado", all black). Returns the rows
// typed with the header.
int EscribeTabla(TImpresor& w, const std::string& vacia, const std::vector<Columna>& columnas,
                 const std::vector<Fila>& filas) {
  if (filas.empty()) {
    w.WriteParagraph(vacia);
    return 1;
  }
  w.SetFont("TimesRoman", "Bold", 0, 10, "Negro");
  const int numColumnas = static_cast<int>(columnas.size());
  w.AddTable(static_cast<int>(filas.size()) + 1, numColumnas);
  for (int c = 0; c < numColumnas; ++c) {
    w.WriteHeaderCell(columnas[c].Cabecera, "Centrado", 1, 1, c + 1, columnas[c].Ancho);
  }
  int fila = 1;
  for (const Fila& f : filas) {
    ++fila;
    for (int c = 0; c < numColumnas && c < static_cast<int>(f.size()); ++c) {
      w.WriteCell(f[c], c == 0 ? "Izquierda" : "Centrado", 1, fila, c + 1, 1);
    }
  }
  return fila;
}

// The insulation word of a floor on the ground, as the calculation takes its kind: edge insulation
// only for "Periferico", continuous only for "Continuo", and none for "SinAislamiento" and for any
// other text (the U-values count such a floor as uninsulated), so the paper never describes an
// insulation the building does not have.
const char* PalabraAislamiento(const std::string& tipo) {
  if (tipo == "Continuo") return "Aisl. contínuo";
  if (tipo == "Periferico") return "Aisl. periférico";
  return "Sin aislamiento";
}
}  // namespace

int TImpresor::WriteTablaCubiertas() {
  Edificio* e = Activo();
  const std::unique_ptr<DatosRecinto> zona = ZonaDelEdificio(*e);
  const DatosRecinto& z = *zona;
  const Construccion obra = e->GetConstruccion();
  auto u = [e](int slot) { return e->GetComposicion(slot)->U; };
  std::vector<Fila> filas;
  auto conSombra = [&](const std::string& rotulo, float total, float sombra, int slot) {
    if (total != 0.0f || sombra != 0.0f) {
      filas.push_back({rotulo, General(total), General(sombra), General(u(slot)), kSinValor});
    }
  };
  const float horizontales[3][2] = {
      {z.ACUBIERTAH1, z.ACUBIERTAH2}, {z.ACUBIERTAH12, z.ACUBIERTAH22}, {z.ACUBIERTAH13, z.ACUBIERTAH23}};
  for (int k = 0; k < 3; ++k) {
    conSombra("Ext Horz. tipo " + std::to_string(k + 1) + " ", horizontales[k][0], horizontales[k][1],
              kTechoExt1 + k);
  }
  // Inclined roofs by type, each with its total and shaded area by orientation N, O, SO, S, SE, E.
  const AreasCubiertasInclinadas inclinadas = AreasInclinadas(z);
  const char* const orientaciones[6] = {"N", "O", "SO", "S", "SE", "E"};
  for (int k = 0; k < 3; ++k) {
    for (int o = 0; o < 6; ++o) {
      conSombra("Ext incl. tipo " + std::to_string(k + 1) + " " + orientaciones[o], inclinadas[k][o].Total,
                inclinadas[k][o].Sombra, kTechoInc1 + k);
    }
  }
  // Other roofs: the ventilated space's roof to the exterior, the slab under that space.
  auto otra = [&](const std::string& rotulo, float area, int slot, const std::string& otros) {
    if (area != 0.0f) filas.push_back({rotulo, General(area), kSinValor, General(u(slot)), otros});
  };
  otra("Techo ventilado (forj.Ext.) 1", z.ACUBIERTAOL3, kTechoVent1 + 1,
       NivelEstanqueidad(obra.RenovBuhardilla1));
  otra("Techo ventilado (forj. Hz.) 1", z.ACUBIERTAOL1, kTechoVent1, kSinValor);
  otra("Techo ventilado (forj.Ext.2)", z.ACUBIERTAOL32, kTechoVent1 + 3,
       NivelEstanqueidad(obra.RenovBuhardilla2));
  otra("Techo ventilado (forj. Hz.) 2", z.ACUBIERTAOL12, kTechoVent1 + 2, kSinValor);
  otra("Adiabático ", z.ACUBIERTAADI, kTechoOtro1, kSinValor);
  otra("Adiabático 2", z.ACUBIERTAADI2, kTechoOtro1 + 1, kSinValor);
  for (int k = 0; k < 2; ++k) {
    if (u(kTechoInt1 + k) != 0.0f) {
      filas.push_back({"Part. interior " + std::to_string(k + 1), kSinValor, kSinValor,
                       General(u(kTechoInt1 + k)), kSinValor});
    }
  }
  return EscribeTabla(
      *this, "    No están definidas las cubiertas ",
      {{"Tipo", 150}, {"Area total(m2) ", 60}, {"Area Sombra(m2) ", 60}, {"U (W/m2K) ", 60}, {"Otros ", 60}},
      filas);
}

int TImpresor::WriteTablaMuros() {
  Edificio* e = Activo();
  const std::unique_ptr<DatosRecinto> zona = ZonaDelEdificio(*e);
  const DatosRecinto& z = *zona;
  const Construccion obra = e->GetConstruccion();
  auto u = [e](int slot) { return General(e->GetComposicion(slot)->U); };
  std::vector<Fila> filas;
  // Exterior walls by type 1..5: area by orientation N, O, SO, S, SE, E, and the part outside the
  // first facade plane (none for north).
  const AreasMurosExteriores areas = AreasMuros(z);
  const float fuera[5][6] = {{0, z.AMUROO1Var, z.AMUROSO1Var, z.AMUROS1Var, z.AMUROSE1Var, z.AMUROE1Var},
                             {0, z.AMUROO2Var, z.AMUROSO2Var, z.AMUROS2Var, z.AMUROSE2Var, z.AMUROE2Var},
                             {0, z.AMUROO3Var, z.AMUROSO3Var, z.AMUROS3Var, z.AMUROSE3Var, z.AMUROE3Var},
                             {0, z.AMUROO4Var, z.AMUROSO4Var, z.AMUROS4Var, z.AMUROSE4Var, z.AMUROE4Var},
                             {0, z.AMUROO5Var, z.AMUROSO5Var, z.AMUROS5Var, z.AMUROSE5Var, z.AMUROE5Var}};
  const char* const orientaciones[6] = {"N", "O", "SO", "S", "SE", "E"};
  for (int k = 0; k < 5; ++k) {
    for (int o = 0; o < 6; ++o) {
      if (areas[k][o] == 0.0f) continue;
      // The north rows of types 2 to 4 name the shaded north facade.
      const std::string orientacion = (o == 0 && k >= 1 && k <= 3) ? "N/Sombra" : orientaciones[o];
      filas.push_back({"Exterior " + orientacion + " tipo " + std::to_string(k + 1) + " ",
                       General(areas[k][o]), o == 0 ? kSinValor : General(fuera[k][o]), u(kMuroExt1 + k),
                       kSinValor});
    }
  }
  auto otra = [&](const std::string& rotulo, float area, const std::string& uValor,
                  const std::string& otros) {
    if (area != 0.0f) filas.push_back({rotulo, General(area), kSinValor, uValor, otros});
  };
  otra("M.local no hab./ext 1", z.AMUROOL3, u(kMuroExt6), NivelEstanqueidad(obra.RenovOtroLocal1));
  otra("Muro a local no hab. 1", z.AMUROOL1, u(kMuroOtro3), kSinValor);
  otra("M.local no hab./ext 2", z.AMUROOL32, u(kMuroExt7), NivelEstanqueidad(obra.RenovOtroLocal2));
  otra("Muro a local no hab. 2", z.AMUROOL12, u(kMuroOtro7), kSinValor);
  otra("Muro al terreno 1", z.AMUROTE1, u(kMuroTerr1), General(obra.ProfundidadMuroTerreno1));
  otra("Muro al terreno 2", z.AMUROTE12, u(kMuroTerr1 + 1), General(obra.ProfundidadMuroTerreno2));
  otra("Medianera/adiabático 1", z.AMUROADI, kSinValor, kSinValor);
  otra("Medianera/adiabático 2", z.AMUROADI2, kSinValor, kSinValor);
  const int particiones[2] = {kMuroOtro2, kMuroOtro6};
  for (int k = 0; k < 2; ++k) {
    if (e->GetComposicion(particiones[k])->U != 0.0f) {
      filas.push_back({"Muro Particion int. " + std::to_string(k + 1), kSinValor, kSinValor,
                       u(particiones[k]), kSinValor});
    }
  }
  return EscribeTabla(*this, "    No están definidos los muros ",
                      {{"Tipo", 150},
                       {"Area total (m2) ", 60},
                       {"Area fuera 1º plano fachada (m2) ", 95},
                       {"U         (W/m2K) ", 60},
                       {"Otros ", 60}},
                      filas);
}

int TImpresor::WriteTablaSuelos() {
  Edificio* e = Activo();
  const std::unique_ptr<DatosRecinto> zona = ZonaDelEdificio(*e);
  const DatosRecinto& z = *zona;
  const Construccion obra = e->GetConstruccion();
  auto u = [e](int slot) { return General(e->GetComposicion(slot)->U); };
  std::vector<Fila> filas;
  // Floors on the ground 1..3: area, U, insulation kind, depth, D and Ra.
  struct Terreno {
    float Area;
    const std::string& Aislamiento;
    float Profundidad, D, Ra;
  };
  const Terreno terrenos[3] = {{z.ASUELOTE1, obra.AislamientoSueloTerreno1, obra.ProfundidadSueloTerreno1,
                                obra.LongitudAislamientoSuelo1, obra.ResistenciaAislanteSuelo1},
                               {z.ASUELOTE12, obra.AislamientoSueloTerreno2, obra.ProfundidadSueloTerreno2,
                                obra.LongitudAislamientoSuelo2, obra.ResistenciaAislanteSuelo2},
                               {z.ASUELOTE13, obra.AislamientoSueloTerreno3, obra.ProfundidadSueloTerreno3,
                                obra.LongitudAislamientoSuelo3, obra.ResistenciaAislanteSuelo3}};
  for (int k = 0; k < 3; ++k) {
    const Terreno& t = terrenos[k];
    if (t.Area == 0.0f) continue;
    filas.push_back({"Suelo al terreno " + std::to_string(k + 1), General(t.Area), u(kSueloTerr1 + k),
                     PalabraAislamiento(t.Aislamiento),
                     General(t.Profundidad), General(t.D), General(t.Ra)});
  }
  // The other floors of kinds 1 and 2, each kind in the same order.
  struct Otros {
    float Exterior, Envolvente, Local, Sanitario, Adiabatico;
    int SlotExterior, SlotEnvolvente, SlotLocal, SlotSanitario, SlotParticion;
    int Estanqueidad, ParedSanitario;
  };
  const Otros otros[2] = {
      {z.ASUELOEX1, z.ASUELOOL3, z.ASUELOOL1, z.ASUELOOL2, z.ASUELOADI, kSueloExt1, kMuroExt8, kSueloVent1,
       kSueloOtro1, kSueloInt1, obra.RenovSueloOtroLocal1, obra.Reservado2},
      {z.ASUELOEX12, z.ASUELOOL32, z.ASUELOOL12, z.ASUELOOL22, z.ASUELOADI2, kSueloExt1 + 1, kMuroExt9,
       kSueloVent3, kSueloOtro3, kSueloInt1 + 1, obra.RenovSueloOtroLocal2, obra.Reservado3}};
  for (int k = 0; k < 2; ++k) {
    const Otros& o = otros[k];
    const std::string n = std::to_string(k + 1);
    auto fila = [&](const std::string& rotulo, float area, const std::string& uValor,
                    const std::string& otro) {
      if (area != 0.0f)
        filas.push_back({rotulo, General(area), uValor, otro, kSinValor, kSinValor, kSinValor});
    };
    fila("Exterior " + n, o.Exterior, u(o.SlotExterior), kSinValor);
    fila("M.local no hab./ext " + n, o.Envolvente, u(o.SlotEnvolvente), NivelEstanqueidad(o.Estanqueidad));
    fila("Suelo a local no hab. " + n, o.Local, u(o.SlotLocal), kSinValor);
    fila("Suelo a vacio sanitario " + n, o.Sanitario, u(o.SlotSanitario),
         o.ParedSanitario == 0 ? "Pared al exterior" : "Pared al terreno");
    fila("Suelo adiabático " + n, o.Adiabatico, kSinValor, kSinValor);
    // An interior partition floor shows its U whatever the areas; its area cell stays empty.
    if (e->GetComposicion(o.SlotParticion)->U != 0.0f) {
      filas.push_back(
          {"Suelo Partición int. " + n, "", u(o.SlotParticion), kSinValor, kSinValor, kSinValor, kSinValor});
    }
  }
  return EscribeTabla(*this, "    No están definidos los suelos ",
                      {{"Tipo", 110},
                       {"Area (m2) ", 60},
                       {"U (W/m2K) ", 60},
                       {"Otros ", 70},
                       {"Prof.(m) ", 50},
                       {"D (m) ", 50},
                       {"Ra (m2K/W) ", 60}},
                      filas);
}
