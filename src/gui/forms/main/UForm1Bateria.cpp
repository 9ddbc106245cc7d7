// The batch calculation: a list of projects calculated one after the other without a person at
// the screen (work modes "Bateria (todo) Nuevo" and "Bateria (todo) Existente", button "Bateria").
//
// The list "bateria.txt" is read from the current folder (the program folder): its first word is
// a folder prefix, each further word a project file name. For each project the summary
// prefix + "bateria.out" gets five lines (title, demands and emissions, rating, the reference
// building's demands, 36 hyphens; the hyphens alone for a project that cannot be opened; the
// title, the reason and the hyphens for a building that cannot be rated) and the
// hourly file prefix + "H" + name one block per zone (zone index, header, 8760 rows of heating and
// cooling demand in W).
//
// Whatever happens the two batch flags are cleared at the end, so later opens and saves ask for
// their file again; the base building of the last project is left active and shown (its
// reference building is dropped); files that could not be written are listed before the final
// "Bateria Terminada".
#include <fstream>
#include <sstream>

#include "core/engine/Calificable.h"
#include "core/engine/Salidas.h"
#include "core/engine/calculo.h"
#include "core/model/BaseCalculo.h"
#include "core/model/Edificio.h"
#include "core/model/GestorEdifActivo.h"
#include "core/model/Recinto.h"
#include "gui/forms/main/UForm1.h"
#include "gui/forms/main/UForm1Vecinos.h"

namespace {

const char* const kTituloBateria = "Bateria de calculo";

// Clears the batch flags when the run ends, however it ends.
class FlagsBateria {
 public:
  explicit FlagsBateria(TForm1& form) : form_(form) {
    form_.ModoBateriaNuevo = 1;
    form_.ModoBateriaExistente = 1;
  }
  ~FlagsBateria() {
    form_.ModoBateriaNuevo = 0;
    form_.ModoBateriaExistente = 0;
  }
  FlagsBateria(const FlagsBateria&) = delete;
  FlagsBateria& operator=(const FlagsBateria&) = delete;

 private:
  TForm1& form_;
};

// The hourly block of one zone: heating and cooling demand of each hour in W (the series hold
// kWh per hour after a run).
void EscribeHorasRecinto(FicheroSalida& horas, int indice, const Recinto& zona) {
  horas.Linea("Recinto= " + std::to_string(indice));
  horas.Linea("DemandCalorH;DemandFrioH;THE;TAmbH;Rad.DirecH");
  for (int h = 1; h <= 8760; ++h) {
    const float calor = zona.DemandaCalefaccion[h] * 1000.0f;
    const float frio = zona.DemandaRefrigeracion[h] * 1000.0f;
    horas.Linea(TextoFlujo(calor) + " ; " + TextoFlujo(frio) + " ; ");
  }
}

}  // namespace

void TForm1::Button2Click(TObject*) {
  const FlagsBateria flags(*this);

  std::ifstream fichero("bateria.txt", std::ios::binary);
  if (!fichero) {
    Application->MessageBox("No se pudo abrir Bateria.txt", kTituloBateria, MB_OK);
    return;
  }
  std::ostringstream bytes;
  bytes << fichero.rdbuf();
  fichero.close();
  const ListaBateria lista = LeeListaBateria(bytes.str());

  std::vector<std::string> sinEscribir;
  FicheroSalida resumen;
  if (!lista.Nombres.empty()) resumen.Abre(lista.Prefijo + "bateria.out");
  try {
    for (const std::string& nombre : lista.Nombres) {
      FicheroSalida horas;
      horas.Abre(lista.Prefijo + "H" + nombre);
      const std::string ruta = lista.Prefijo + nombre;
      if (std::ifstream(ruta, std::ios::binary)) {
        AbreSinDialogo(ruta);
        Edificio* edificio = GestorEdif->m_activo;
        // A project the reader could not read leaves no building to calculate. A building that
        // cannot be rated gets, below its title, the sentence that says why in place of its
        // figures, rating and reference: no number of it is written.
        std::string motivo;
        if (edificio != nullptr && edificio->GetCalculo() != nullptr) {
          motivo = MotivoSinCalificacion(*edificio);
          if (motivo.empty()) {
            Vecinos().Calcula(edificio, Registro, "Todo");
            motivo = MotivoSinCalificacion(*edificio, edificio->GetCalculo()->GetBaseCalculo());
          }
          if (!motivo.empty()) {
            resumen.LineaBytes(LineaTituloBateria(lista.Prefijo, nombre));
            resumen.Linea(motivo);
          }
        }
        if (edificio != nullptr && edificio->GetCalculo() != nullptr && motivo.empty()) {
          const BaseCalculo base = edificio->GetCalculo()->GetBaseCalculo();
          resumen.LineaBytes(LineaTituloBateria(lista.Prefijo, nombre));
          resumen.Linea(LineaDemandasBateria(base.DemandaCalef[0], base.DemandaRefrig[0],
                                             base.EmisionesCalef[0], base.EmisionesRefrig[0],
                                             base.EmisionesACS[0]));
          resumen.Linea(LineaCalificacionBateria(base.EmisionesTotales));
          for (int i = 0; i < edificio->GetNumRecintos(); ++i)
            EscribeHorasRecinto(horas, i, *edificio->GetRecinto(i));

          GestorEdif->CreateReferencia();
          Edificio* referencia = GestorEdif->m_activo;
          Vecinos().CreaCalculo(referencia);
          Vecinos().Calcula(referencia, Registro, "Referencia");
          const BaseCalculo baseReferencia = referencia->GetCalculo()->GetBaseCalculo();
          resumen.Linea(
              LineaReferenciaBateria(baseReferencia.DemandaCalef[0], baseReferencia.DemandaRefrig[0]));
        }
      }
      resumen.Linea(kLineaGuiones);
      if (!horas.Cierra()) sinEscribir.push_back(horas.Ruta());
    }
  } catch (...) {
    MuestraEdificioBase();
    throw;
  }
  if (!lista.Nombres.empty() && !resumen.Cierra()) sinEscribir.insert(sinEscribir.begin(), resumen.Ruta());
  MuestraEdificioBase();

  if (!sinEscribir.empty()) {
    std::string texto = "No se pudieron escribir estos ficheros de resultados:";
    for (const std::string& ruta : sinEscribir) texto += "\n" + ruta;
    Application->MessageBox(texto, kTituloBateria, MB_OK | MB_ICONWARNING);
  }
  Application->MessageBox("Bateria Terminada", kTituloBateria, MB_OK);
}

void TForm1::MuestraEdificioBase() {
  edificioTitulo_ = nullptr;
  if (GestorEdif->m_referencia != nullptr) GestorEdif->Delete("Referencia");
  GestorEdif->SelectViejo();
  RGEdificio->SetItemIndex(0);
  ControlesEdificios(GestorEdif->m_nuevo != nullptr);
  SelectEdificio();
  ApplyColourScheme(EsquemaColor);
  ShowTituloAutor();
}
