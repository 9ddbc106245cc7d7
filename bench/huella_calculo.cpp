// The engine's fingerprint: one line per building, calculation mode and penalty setting, each a
// hash of every zone's hourly arrays, every registry series (values and areas) and the summary's
// demands, emissions, limits and letters after a first and a second "Todo" of one object. The
// dwelling of tests/core/engine/ViviendaPrueba.h and the three buildings of EdificiosGrandes.h, the
// five modes, with and without penalty: 40 lines.
//
// A change meant to keep results bit for bit is checked by building this program before and
// after it and comparing the two outputs (docs/performance.md, "Checking results bit for bit").
#include <cstdio>
#include <string>

#include "../tests/core/engine/EdificiosGrandes.h"
#include "../tests/core/model/TermoPrueba.h"
#include "Huella.h"
#include "core/engine/calculo.h"
#include "core/model/Registrador.h"

namespace {

void Resumen(Huella& h, const BaseCalculo& b) {
  for (float x : {b.DemandaCalef[0], b.DemandaRefrig[0], b.EmisionesCalef[0], b.EmisionesRefrig[0],
                  b.EmisionesACS[0], b.EmisionesTotales})
    h.Numero(x);
  for (int f = 0; f < 6; ++f)
    for (int i = 0; i < 6; ++i) h.Numero(b.LimiteClase(f, i));
  for (const std::string* t : {&b.LetraEmisionesTotales, &b.LetraDemandaCalef, &b.LetraDemandaRefrig})
    h.Texto(*t);
}

}  // namespace

int main() {
  using namespace vivienda_prueba;
  using namespace edificios_grandes;
  BaseDatos base;
  if (!base.Disponible()) {
    std::fprintf(stderr, "no database at %s\n", BaseDatos::Ruta().c_str());
    return 1;
  }
  const char* kNombres[4] = {"bloque", "seis-zonas", "terciario", "vivienda"};
  for (int caso = 0; caso < 4; ++caso) {
    for (int modo = 0; modo < 5; ++modo) {
      for (int penalizacion = 0; penalizacion < 2; ++penalizacion) {
        ModosTrabajo modos;
        modos.RGModoTrabajo = modo;
        modos.RGPenalizacion = penalizacion;
        Tablas tablas;
        Edificio e;
        switch (caso) {
          case 0:
            PreparaBloque(e);
            break;
          case 1:
            PreparaSeisZonas(e);
            break;
          case 2:
            PreparaTerciario(e);
            break;
          default:
            PreparaVivienda(e, kValencia);
            termo_prueba::AnadeTermo(e, SuperficieEdificio(e));  // rated: its hot water is met
            break;
        }
        calculo* c = new calculo(&e, ContextoCalculo{.Modos = &modos,
                                                     .TablaClima = &tablas.clima,
                                                     .TablaUsos = &tablas.usos,
                                                     .TablaZonas = &tablas.zonas});  // owned by the building
        Registrador registro;
        Huella h;
        for (int corrida = 0; corrida < 2; ++corrida) {
          c->Run(registro, "Todo");
          for (int z = 0; z < e.GetNumRecintos(); ++z) {
            const Recinto& r = *e.GetRecinto(z);
            for (const float* serie :
                 {r.Tf, r.Tx, r.DemandaCalefaccion, r.DemandaRefrigeracion, r.DemandaACS})
              h.Bytes(serie, sizeof(float) * DatosRecinto::kNumHoras);
            h.Bytes(r.DemandaCalefaccionMes, sizeof r.DemandaCalefaccionMes);
          }
          for (const auto& [clave, v] : registro) {
            h.Texto(clave);
            h.Bytes(v.Valor, sizeof v.Valor);
            h.Numero(v.Area);
            h.Numero(v.AreaSombra);
          }
          Resumen(h, c->GetBaseCalculo());
        }
        std::printf("%-10s modo %d penalizacion %d %016llx\n", kNombres[caso], modo, penalizacion, h.valor);
      }
    }
  }
  return 0;
}
