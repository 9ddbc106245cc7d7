// The named hourly series of a calculation run: one per opaque element of every zone, one per
// zone, opening group and orientation column with openings, and the load, thermal-bridge and
// ventilation series of every zone.
//
// Opaque series: a catalogue of 68 element kinds (suffix, texts, the zone's area field A and its
// second area field B) in a fixed order. A kind gets a series in a zone when its test holds (A > 0;
// for buried roofs A not 0; for the three kinds beside a non-habitable space A + B not 0), with
// Area = the element's net area and AreaSombra = its part treated as shaded (m2). Roof areas are
// multiplied by the net-area factor Fn, wall areas by (1 - study wall reduction) and then by Fn,
// floors are taken as entered. The zone's group totals follow from the series' areas.
//
// Window series: Area = n x a, NumHuecos = n for the n openings of a column that lie in the zone
// (a = width x height x (1 - study reduction)); the column's own Area also carries the reference
// building's area factor, the series does not.
//
// Pitfalls: an entry may exist with Area 0 (a kind beside a non-habitable space whose partition
// is 0 but whose outer envelope is not); a negative buried-roof area makes an entry with negative
// areas, a negative wall area makes none.
#include <array>

#include "core/model/Edificio.h"
#include "core/model/Huecos.h"
#include "core/model/Recinto.h"
#include "core/model/Registrador.h"
#include "core/engine/calculo.h"
#include "core/engine/calculo_envolvente.h"

namespace {

using Campo = float DatosRecinto::*;

// How a kind forms its areas and which test makes its series.
enum class Familia {
  CubiertaExt,      // A > 0: Area = A x Fn, AreaSombra = B x Fn
  CubiertaLocal,    // A + B not 0: the same
  CubiertaTerreno,  // A not 0: Area = AreaSombra = A x Fn
  MuroExt,          // A > 0: Area = A x Fm, AreaSombra = B x Fm (0 facing north)
  MuroLocal,        // A + B not 0: the same
  MuroTerreno,      // A > 0: Area = A x Fm, AreaSombra 0
  Suelo,            // A > 0: Area = A, AreaSombra 0
  SueloLocal,       // A + B not 0: Area = A, AreaSombra = B
};

struct TipoOpaco {
  std::string sufijo;
  const char* subgrupo;
  std::string tipo;
  const char* orientacion;
  Campo a;
  Campo b;  // null: none
  Familia familia;
  Campo total;  // the zone's group total the area adds to
};

// Exterior wall areas [type 1..5][orientation N..E] and their shaded parts (no north field for
// types 4 and 5).
constexpr Campo kMuros[5][6] = {
    {&DatosRecinto::AMURON1, &DatosRecinto::AMUROO1, &DatosRecinto::AMUROSO1, &DatosRecinto::AMUROS1,
     &DatosRecinto::AMUROSE1, &DatosRecinto::AMUROE1},
    {&DatosRecinto::AMURON2, &DatosRecinto::AMUROO2, &DatosRecinto::AMUROSO2, &DatosRecinto::AMUROS2,
     &DatosRecinto::AMUROSE2, &DatosRecinto::AMUROE2},
    {&DatosRecinto::AMURON3, &DatosRecinto::AMUROO3, &DatosRecinto::AMUROSO3, &DatosRecinto::AMUROS3,
     &DatosRecinto::AMUROSE3, &DatosRecinto::AMUROE3},
    {&DatosRecinto::AMURON4, &DatosRecinto::AMUROO4, &DatosRecinto::AMUROSO4, &DatosRecinto::AMUROS4,
     &DatosRecinto::AMUROSE4, &DatosRecinto::AMUROE4},
    {&DatosRecinto::AMURON5, &DatosRecinto::AMUROO5, &DatosRecinto::AMUROSO5, &DatosRecinto::AMUROS5,
     &DatosRecinto::AMUROSE5, &DatosRecinto::AMUROE5},
};
constexpr Campo kMurosVar[5][6] = {
    {&DatosRecinto::AMURON1Var, &DatosRecinto::AMUROO1Var, &DatosRecinto::AMUROSO1Var,
     &DatosRecinto::AMUROS1Var, &DatosRecinto::AMUROSE1Var, &DatosRecinto::AMUROE1Var},
    {&DatosRecinto::AMURON2Var, &DatosRecinto::AMUROO2Var, &DatosRecinto::AMUROSO2Var,
     &DatosRecinto::AMUROS2Var, &DatosRecinto::AMUROSE2Var, &DatosRecinto::AMUROE2Var},
    {&DatosRecinto::AMURON3Var, &DatosRecinto::AMUROO3Var, &DatosRecinto::AMUROSO3Var,
     &DatosRecinto::AMUROS3Var, &DatosRecinto::AMUROSE3Var, &DatosRecinto::AMUROE3Var},
    {nullptr, &DatosRecinto::AMUROO4Var, &DatosRecinto::AMUROSO4Var, &DatosRecinto::AMUROS4Var,
     &DatosRecinto::AMUROSE4Var, &DatosRecinto::AMUROE4Var},
    {nullptr, &DatosRecinto::AMUROO5Var, &DatosRecinto::AMUROSO5Var, &DatosRecinto::AMUROS5Var,
     &DatosRecinto::AMUROSE5Var, &DatosRecinto::AMUROE5Var},
};
// Inclined roofs [type 1..3][orientation] and their shaded parts.
constexpr Campo kCubInc[3][6] = {
    {&DatosRecinto::ACUBIERTAN1, &DatosRecinto::ACUBIERTAO1, &DatosRecinto::ACUBIERTASO1,
     &DatosRecinto::ACUBIERTAS1, &DatosRecinto::ACUBIERTASE1, &DatosRecinto::ACUBIERTAE1},
    {&DatosRecinto::ACUBIERTAN12, &DatosRecinto::ACUBIERTAO12, &DatosRecinto::ACUBIERTASO12,
     &DatosRecinto::ACUBIERTAS12, &DatosRecinto::ACUBIERTASE12, &DatosRecinto::ACUBIERTAE12},
    {&DatosRecinto::ACUBIERTAN13, &DatosRecinto::ACUBIERTAO13, &DatosRecinto::ACUBIERTASO13,
     &DatosRecinto::ACUBIERTAS13, &DatosRecinto::ACUBIERTASE13, &DatosRecinto::ACUBIERTAE13},
};
constexpr Campo kCubIncSombra[3][6] = {
    {&DatosRecinto::ACUBIERTAN1Sombra, &DatosRecinto::ACUBIERTAO1Sombra, &DatosRecinto::ACUBIERTASO1Sombra,
     &DatosRecinto::ACUBIERTAS1Sombra, &DatosRecinto::ACUBIERTASE1Sombra, &DatosRecinto::ACUBIERTAE1Sombra},
    {&DatosRecinto::ACUBIERTAN12Sombra, &DatosRecinto::ACUBIERTAO12Sombra, &DatosRecinto::ACUBIERTASO12Sombra,
     &DatosRecinto::ACUBIERTAS12Sombra, &DatosRecinto::ACUBIERTASE12Sombra,
     &DatosRecinto::ACUBIERTAE12Sombra},
    {&DatosRecinto::ACUBIERTAN13Sombra, &DatosRecinto::ACUBIERTAO13Sombra, &DatosRecinto::ACUBIERTASO13Sombra,
     &DatosRecinto::ACUBIERTAS13Sombra, &DatosRecinto::ACUBIERTASE13Sombra,
     &DatosRecinto::ACUBIERTAE13Sombra},
};
constexpr Campo kTotalMuros[6] = {&DatosRecinto::AreaMurosN,  &DatosRecinto::AreaMurosO,
                                  &DatosRecinto::AreaMurosSO, &DatosRecinto::AreaMurosS,
                                  &DatosRecinto::AreaMurosSE, &DatosRecinto::AreaMurosE};
constexpr const char* kLetra[6] = {"N", "O", "SO", "S", "SE", "E"};
constexpr const char* kNombre[6] = {"NORTE", "OESTE", "SUROESTE", "SUR", "SURESTE", "ESTE"};

// The 68 kinds in their order of handling.
std::array<TipoOpaco, 68> HazCatalogo() {
  std::array<TipoOpaco, 68> c{};
  int i = 0;
  auto pon = [&](std::string sufijo, const char* subgrupo, std::string tipo, const char* orientacion, Campo a,
                 Campo b, Familia familia, Campo total) {
    c[static_cast<size_t>(i++)] = {std::move(sufijo), subgrupo, std::move(tipo), orientacion, a, b,
                                   familia,           total};
  };
  using R = DatosRecinto;
  const Campo hz[3] = {&R::ACUBIERTAH1, &R::ACUBIERTAH12, &R::ACUBIERTAH13};
  const Campo hzSombra[3] = {&R::ACUBIERTAH2, &R::ACUBIERTAH22, &R::ACUBIERTAH23};
  for (int t = 0; t < 3; ++t)
    pon(t == 0 ? "-CubHzExt" : "-CubHzExt" + std::to_string(t + 1), "Cubiertas",
        "HzExt" + std::to_string(t + 1), "HORIZONTAL", hz[t], hzSombra[t], Familia::CubiertaExt,
        &R::AreaCubiertas);
  for (int o = 0; o < 6; ++o)
    for (int t = 0; t < 3; ++t)
      pon(std::string("-CubIncli30") + kLetra[o] + (t == 0 ? "" : std::to_string(t + 1)), "Cubiertas",
          "Incli30" + std::to_string(t + 1), kNombre[o], kCubInc[t][o], kCubIncSombra[t][o],
          Familia::CubiertaExt, &R::AreaCubiertas);
  pon("-CubAbuarL_B", "Cubiertas", "AbuarL_B1", "", &R::ACUBIERTAOL1, &R::ACUBIERTAOL3,
      Familia::CubiertaLocal, &R::AreaCubiertasBuhardilla);
  pon("-CubAbuarL_B2", "Cubiertas", "AbuarL_B2", "", &R::ACUBIERTAOL12, &R::ACUBIERTAOL32,
      Familia::CubiertaLocal, &R::AreaCubiertasBuhardilla);
  pon("-CubTerreno", "Cubiertas", "Terreno", "", &R::ACUBIERTATER, nullptr, Familia::CubiertaTerreno,
      &R::AreaCubiertasTerreno);
  pon("-CubTerreno2", "Cubiertas", "Terreno2", "", &R::ACUBIERTATER2, nullptr, Familia::CubiertaTerreno,
      &R::AreaCubiertasTerreno);
  for (int o = 0; o < 6; ++o)
    for (int t = 0; t < 5; ++t)
      pon("-Muro" + std::to_string(t + 1) + kLetra[o], "Muros", "Muro" + std::to_string(t + 1), kNombre[o],
          kMuros[t][o], o == 0 ? nullptr : kMurosVar[t][o], Familia::MuroExt, kTotalMuros[o]);
  pon("-MuroLocalNoHabL_N", "Muros", "LocalNoHabL_N1", "", &R::AMUROOL1, &R::AMUROOL3, Familia::MuroLocal,
      &R::AreaMurosLocalNoHab);
  pon("-MuroLocalNoHabL_N2", "Muros", "LocalNoHabL_N2", "", &R::AMUROOL12, &R::AMUROOL32, Familia::MuroLocal,
      &R::AreaMurosLocalNoHab);
  pon("-MuroTerreno", "Muros", "MuroTerreno1", "", &R::AMUROTE1, nullptr, Familia::MuroTerreno,
      &R::AreaMurosTerreno);
  pon("-MuroTerreno2", "Muros", "MuroTerreno2", "", &R::AMUROTE12, nullptr, Familia::MuroTerreno,
      &R::AreaMurosTerreno);
  pon("-SueloExt", "Suelos", "Ext1", "", &R::ASUELOEX1, nullptr, Familia::Suelo, &R::AreaSuelosExt);
  pon("-SueloExt2", "Suelos", "Ext2", "", &R::ASUELOEX12, nullptr, Familia::Suelo, &R::AreaSuelosExt);
  pon("-SueloLocalNoHabL_N", "Suelos", "LocalNoHabL_N1", "", &R::ASUELOOL1, &R::ASUELOOL3,
      Familia::SueloLocal, &R::AreaSuelosLocalNoHab);
  pon("-SueloLocalNoHabL_N2", "Suelos", "LocalNoHabL_N2", "", &R::ASUELOOL12, &R::ASUELOOL32,
      Familia::SueloLocal, &R::AreaSuelosLocalNoHab);
  pon("-SueloVacioSanitario", "Suelos", "VacioSanitario1", "", &R::ASUELOOL2, nullptr, Familia::Suelo,
      &R::AreaSuelosVacioSanitario);
  pon("-SueloVacioSanitario2", "Suelos", "VacioSanitario2", "", &R::ASUELOOL22, nullptr, Familia::Suelo,
      &R::AreaSuelosVacioSanitario);
  pon("-SueloTerreno", "Suelos", "Terreno1", "", &R::ASUELOTE1, nullptr, Familia::Suelo,
      &R::AreaSuelosTerreno);
  pon("-SueloTerreno2", "Suelos", "Terreno2", "", &R::ASUELOTE12, nullptr, Familia::Suelo,
      &R::AreaSuelosTerreno);
  pon("-SueloTerreno3", "Suelos", "Terreno3", "", &R::ASUELOTE13, nullptr, Familia::Suelo,
      &R::AreaSuelosTerreno);
  return c;
}

const std::array<TipoOpaco, 68>& Catalogo() {
  static const std::array<TipoOpaco, 68> catalogo = HazCatalogo();
  return catalogo;
}

// The fifteen totals that the series accumulate (the adiabatic ones and the zone total are set
// apart).
constexpr Campo kTotalesAcumulados[15] = {
    &DatosRecinto::AreaMurosN,           &DatosRecinto::AreaMurosO,
    &DatosRecinto::AreaMurosSO,          &DatosRecinto::AreaMurosS,
    &DatosRecinto::AreaMurosSE,          &DatosRecinto::AreaMurosE,
    &DatosRecinto::AreaMurosLocalNoHab,  &DatosRecinto::AreaMurosTerreno,
    &DatosRecinto::AreaCubiertas,        &DatosRecinto::AreaCubiertasBuhardilla,
    &DatosRecinto::AreaCubiertasTerreno, &DatosRecinto::AreaSuelosExt,
    &DatosRecinto::AreaSuelosLocalNoHab, &DatosRecinto::AreaSuelosVacioSanitario,
    &DatosRecinto::AreaSuelosTerreno,
};

}  // namespace

void calculo::CreateValoresOpacos(Registrador& registro) {
  const BaseCalculo base = GetBaseCalculo();
  const float fn = base.FactorAlturaNeta;
  const float reduccionMuros = base.ReduccionMurosMejora;
  const int numRecintos = Edif->GetNumRecintos();
  for (int i = 0; i < numRecintos; ++i) {
    Recinto* r = Edif->GetRecinto(i);
    DatosRecinto& d = *r;
    for (Campo total : kTotalesAcumulados) d.*total = 0;
    const std::string textoRecinto = std::to_string(i);
    for (const TipoOpaco& t : Catalogo()) {
      const float a = d.*t.a;
      const float b = t.b != nullptr ? d.*t.b : 0.0f;
      float area = 0;
      float sombra = 0;
      switch (t.familia) {
        case Familia::CubiertaExt:
          if (!(a > 0)) continue;
          area = a * fn;
          sombra = b * fn;
          break;
        case Familia::CubiertaLocal:
          if (a + b == 0) continue;
          area = a * fn;
          sombra = b * fn;
          break;
        case Familia::CubiertaTerreno:
          if (a == 0) continue;
          area = a * fn;
          sombra = area;
          break;
        case Familia::MuroExt:
          if (!(a > 0)) continue;
          area = a * (1 - reduccionMuros) * fn;
          sombra = b * (1 - reduccionMuros) * fn;
          break;
        case Familia::MuroLocal:
          if (a + b == 0) continue;
          area = a * (1 - reduccionMuros) * fn;
          sombra = b * (1 - reduccionMuros) * fn;
          break;
        case Familia::MuroTerreno:
          if (!(a > 0)) continue;
          area = a * (1 - reduccionMuros) * fn;
          break;
        case Familia::Suelo:
          if (!(a > 0)) continue;
          area = a;
          break;
        case Familia::SueloLocal:
          if (a + b == 0) continue;
          area = a;
          sombra = b;
          break;
      }
      thread_local std::string clave;  // the keys are built in one kept buffer
      Valores& v = registro.Add(clave.assign(textoRecinto).append(t.sufijo));
      v.Recinto = textoRecinto;
      v.Grupo = "Opacos";
      v.Subgrupo = t.subgrupo;
      v.Tipo = t.tipo;
      v.Orientacion = t.orientacion;
      v.Area = area;
      v.AreaSombra = sombra;
      d.*t.total += area;
    }
    d.AreaMurosAdiabaticos = d.AMUROADI + d.AMUROADI2;
    d.AreaCubiertasAdiabaticas = d.ACUBIERTAADI + d.ACUBIERTAADI2;
    d.AreaSuelosAdiabaticos = d.ASUELOADI + d.ASUELOADI2;
    d.AreaTotal = d.AreaMurosN + d.AreaMurosO + d.AreaMurosSO + d.AreaMurosS + d.AreaMurosSE + d.AreaMurosE +
                  d.AreaMurosLocalNoHab + d.AreaMurosTerreno + d.AreaMurosAdiabaticos + d.AreaCubiertas +
                  d.AreaCubiertasBuhardilla + d.AreaCubiertasTerreno + d.AreaCubiertasAdiabaticas +
                  d.AreaSuelosExt + d.AreaSuelosLocalNoHab + d.AreaSuelosVacioSanitario +
                  d.AreaSuelosTerreno + d.AreaSuelosAdiabaticos;
  }
}

void calculo::CreateValoresCargas(Registrador& registro) {
  static constexpr const char* kSufijos[3] = {"-CargaInterna", "-PuentesT", "-Ventilacion"};
  static constexpr const char* kGrupos[3] = {"CargaInterna", "PuentesT", "Ventilacion"};
  const int numRecintos = Edif->GetNumRecintos();
  for (int i = 0; i < numRecintos; ++i) {
    const std::string textoRecinto = std::to_string(i);
    for (int s = 0; s < 3; ++s) {
      Valores& v = registro.Add(textoRecinto + kSufijos[s]);
      v.Recinto = textoRecinto;
      v.Grupo = kGrupos[s];
      v.Subgrupo = kGrupos[s];
      v.Tipo = "";
      v.Orientacion = "";
    }
  }
}

void calculo::CreateValoresHuecos(Registrador& registro) {
  const BaseCalculo base = GetBaseCalculo();
  const int numRecintos = Edif->GetNumRecintos();
  const int numGrupos = Edif->GetNumHuecos();
  static constexpr int kColumnas[7] = {0, 1, 2, 3, 4, 5, 7};
  for (int g = 0; g < numGrupos; ++g) {
    Huecos* grupo = Edif->GetHuecos(g);
    const float a = F32(static_cast<double>(grupo->Ancho) * grupo->Alto * (1.0 - base.ReduccionHuecosMejora));
    for (int k : kColumnas) {
      ColumnaHuecos* c = grupo->GetColumna(k);
      // The reference building's area factor reduces the column (FactorObstaculos is the area
      // multiplier of the orientation), never the series.
      const double factor = k == 7 ? 1.0 : c->FactorObstaculos;
      c->Area = F32(static_cast<double>(c->GetNumHuecos()) * factor * a);
    }
    const std::string numero = std::to_string(g + 1);
    for (int k : kColumnas) {
      const ColumnaHuecos* c = grupo->GetColumna(k);
      if (!(c->Area > 0)) continue;
      for (int z = 0; z < numRecintos; ++z) {
        const int n = CuentaHuecosRecinto(*c, Edif->GetRecinto(z));
        if (n == 0) continue;
        const std::string textoRecinto = std::to_string(z);
        Valores& v = registro.Add(textoRecinto + SufijoColumna(k, grupo->TipoHueco) + numero);
        v.Recinto = textoRecinto;
        v.Grupo = "SemiTransp.";
        v.Subgrupo = "G-" + numero;
        v.Tipo = numero;
        v.Orientacion = kNombreOrientacion[k];
        v.Area = F32(static_cast<double>(n) * a);
        v.NumHuecos = static_cast<float>(n);
      }
    }
  }
  GuardaSeriesHuecos(registro);
}
