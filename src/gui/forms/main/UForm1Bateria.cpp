// The batch calculation: a list of projects calculated one after the other without a person at
// the screen (work modes "Bateria (todo) Nuevo" and "Bateria (todo) Existente", button "Bateria").
//
// The list "bateria.txt" is read from the current folder (the program folder): its first word is
// a folder prefix, each further word a project file name, in UTF-8 or Windows-1252 word by word
// (LeeListaBateria): the names are UTF-8 texts from then on, the names the file system gives the
// files, so "Núñez.txt" opens the same file whichever way the list was saved. Each file is read
// alone and rated as the one building it holds, whatever lies beside it: a base file gives its
// base building even when the project's improved building ("_M" file) lies beside it, and the
// improved building is rated when its own "_M" file is listed, under that name. For each project
// the summary prefix + "bateria.out" gets five lines (title, demands and emissions, rating, the
// reference building's demands, 36 hyphens; the title, the reason and the hyphens for a project
// file that does not exist or cannot be read, or a building that cannot be rated) and the hourly
// file prefix + "H" + name one block per zone (zone index, header, 8760 rows of heating and
// cooling demand in W). The summary is Windows-1252 like the program's other files, names
// included (a character the code page lacks is written "?"); the hourly file is named as the
// project file, in the file system's UTF-8. The hours are the run's: a project that was not
// calculated (a file that does not exist or cannot be read, a building without its measures or
// hot-water service) leaves no hourly file, nor one whose run gave no valid demand. A building
// calculated but refused by its rating alone (no reference values, a service's CO2 not valid)
// keeps its hours: they need no rating (Calificable.h, MotivoSinSeriesHorarias).
//
// Nobody answers a box during the run: what the program would tell the user while it opens and
// calculates a project goes into the summary instead, one line per message before the project's
// hyphens. A project that does not exist or cannot be read gets its title, the reason and the
// hyphens; the project open before stays, and the run goes on with the next name.
//
// Whatever happens the two batch flags are cleared at the end, so later opens and saves ask for
// their file again; the base building of the last project read is left active and shown (its
// reference building is dropped), always with its calculation object; files that could not be
// written are listed before the final "Bateria Terminada", which also says how many projects
// were not found or could not be read, so that a run that lost some does not pass for a whole one.
#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/engine/Calificable.h"
#include "core/engine/Salidas.h"
#include "core/engine/calculo.h"
#include "core/model/BaseCalculo.h"
#include "core/model/Edificio.h"
#include "core/model/GestorEdifActivo.h"
#include "core/model/Recinto.h"
#include "core/platform/Dialogs.h"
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

// While it lives, the boxes the run would show are kept instead, each answered with its default
// button.
class AvisosDeLaBateria {
 public:
  AvisosDeLaBateria() {
    previo_ = SetMessageBoxHandler([this](const std::string& texto, const std::string&, int flags) {
      textos_.push_back(texto);
      return DefaultButton(flags);
    });
  }
  ~AvisosDeLaBateria() { SetMessageBoxHandler(std::move(previo_)); }
  AvisosDeLaBateria(const AvisosDeLaBateria&) = delete;
  AvisosDeLaBateria& operator=(const AvisosDeLaBateria&) = delete;

  // The messages kept since the last call, each on one line; the reader's remark that the open
  // project did not change is left out, since the run is not about the open project.
  std::vector<std::string> Lineas() {
    std::vector<std::string> lineas;
    for (const std::string& texto : textos_) {
      std::string linea;
      std::istringstream partes(texto);
      std::string parte;
      while (std::getline(partes, parte)) {
        while (!parte.empty() && (parte.back() == ' ' || parte.back() == '\r')) parte.pop_back();
        if (parte.empty() || parte == "El proyecto que estaba abierto no ha cambiado.") continue;
        if (!linea.empty()) linea += linea.back() == '.' || linea.back() == ':' ? " " : ". ";
        linea += parte;
      }
      if (!linea.empty()) lineas.push_back(linea);
    }
    textos_.clear();
    return lineas;
  }

 private:
  MessageBoxHandler previo_;
  std::vector<std::string> textos_;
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

// The closing message: "Bateria Terminada" and, when some project was not rated for want of its
// file, how many were not found and how many could not be read, and where the summary says which.
std::string MensajeFinal(int noEncontrados, int noAbiertos, const std::string& resumen) {
  std::string texto = "Bateria Terminada";
  if (noEncontrados == 0 && noAbiertos == 0) return texto;
  texto += "\n";
  if (noEncontrados == 1) texto += "\nNo se encuentra 1 proyecto de la lista.";
  if (noEncontrados > 1)
    texto += "\nNo se encuentran " + std::to_string(noEncontrados) + " proyectos de la lista.";
  if (noAbiertos == 1) texto += "\nNo se ha podido abrir 1 proyecto de la lista.";
  if (noAbiertos > 1)
    texto += "\nNo se han podido abrir " + std::to_string(noAbiertos) + " proyectos de la lista.";
  if (!resumen.empty()) texto += "\nEl resumen " + resumen + " dice cuáles y por qué.";
  return texto;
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
  int noEncontrados = 0;
  int noAbiertos = 0;
  FicheroSalida resumen;
  if (!lista.Nombres.empty()) resumen.Abre(lista.Prefijo + "bateria.out");
  try {
    AvisosDeLaBateria avisos;
    for (const std::string& nombre : lista.Nombres) {
      FicheroSalida horas;
      horas.Abre(lista.Prefijo + "H" + nombre);
      const std::string ruta = lista.Prefijo + nombre;
      if (std::ifstream(ruta, std::ios::binary)) {
        // The reader replaces the open project only when the new one reads: a project that
        // cannot be read leaves the last one read, with its calculation object.
        FicheroProyecto = ruta;
        edificioTitulo_ = nullptr;
        const bool abierto = OpenProyecto();
        resumen.Linea(LineaTituloBateria(lista.Prefijo, nombre));
        Edificio* edificio = GestorEdif->m_activo;
        // A building that cannot be rated gets, below its title, the sentence that says why in
        // place of its figures, rating and reference: no number of it is written.
        const bool calculable = abierto && edificio != nullptr && edificio->GetCalculo() != nullptr;
        std::string sinCalificar;
        bool calculado = false;
        if (calculable) {
          sinCalificar = MotivoSinCalificacion(*edificio);
          if (sinCalificar.empty()) {
            Vecinos().Calcula(edificio, Registro, "Todo");
            calculado = true;
            sinCalificar = MotivoSinCalificacion(*edificio, edificio->GetCalculo()->GetBaseCalculo());
          }
        }
        if (calculado &&
            MotivoSinSeriesHorarias(*edificio, edificio->GetCalculo()->GetBaseCalculo()).empty()) {
          for (int i = 0; i < edificio->GetNumRecintos(); ++i)
            EscribeHorasRecinto(horas, i, *edificio->GetRecinto(i));
        } else {
          // No run, or none whose hours mean something: no hourly file stays for the project,
          // neither an empty one nor one of an earlier run.
          horas.Descarta();
        }
        if (calculable && sinCalificar.empty()) {
          const BaseCalculo base = edificio->GetCalculo()->GetBaseCalculo();
          resumen.Linea(LineaDemandasBateria(base.DemandaCalef[0], base.DemandaRefrig[0],
                                             base.EmisionesCalef[0], base.EmisionesRefrig[0],
                                             base.EmisionesACS[0]));
          resumen.Linea(LineaCalificacionBateria(base.EmisionesTotales));

          GestorEdif->CreateReferencia();
          Edificio* referencia = GestorEdif->m_activo;
          Vecinos().CreaCalculo(referencia);
          Vecinos().Calcula(referencia, Registro, "Referencia");
          const BaseCalculo baseReferencia = referencia->GetCalculo()->GetBaseCalculo();
          resumen.Linea(
              LineaReferenciaBateria(baseReferencia.DemandaCalef[0], baseReferencia.DemandaRefrig[0]));
          for (const std::string& aviso : avisos.Lineas()) resumen.Linea(aviso);
        } else if (calculable) {
          resumen.Linea(sinCalificar);
          for (const std::string& aviso : avisos.Lineas()) resumen.Linea(aviso);
        } else {
          ++noAbiertos;
          std::vector<std::string> motivo = avisos.Lineas();
          if (motivo.empty()) motivo.push_back(LineaProyectoNoAbierto(ruta));
          for (const std::string& linea : motivo) resumen.Linea(linea);
        }
      } else {
        // Named and explained like any other project, so that a lost row is seen in the summary.
        horas.Descarta();  // a project file that is not there or cannot be read has no hours either
        resumen.Linea(LineaTituloBateria(lista.Prefijo, nombre));
        std::error_code error;
        if (std::filesystem::exists(ruta, error)) {
          ++noAbiertos;
          resumen.Linea(LineaProyectoNoAbierto(ruta));
        } else {
          ++noEncontrados;
          resumen.Linea(LineaProyectoNoEncontrado(ruta));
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
  const bool perdidos = noEncontrados > 0 || noAbiertos > 0;
  const bool conResumen = !lista.Nombres.empty() && resumen.Correcto();
  Application->MessageBox(MensajeFinal(noEncontrados, noAbiertos, conResumen ? resumen.Ruta() : ""),
                          kTituloBateria, perdidos ? MB_OK | MB_ICONWARNING : MB_OK);
}

void TForm1::MuestraEdificioBase() {
  edificioTitulo_ = nullptr;
  if (GestorEdif->m_referencia != nullptr) GestorEdif->Delete("Referencia");
  GestorEdif->SelectViejo();
  // A building without its calculation object could be neither calculated nor shown in results.
  if (GestorEdif->m_viejo->GetCalculo() == nullptr) Vecinos().CreaCalculo(GestorEdif->m_viejo);
  RGEdificio->SetItemIndex(0);
  ControlesEdificios(GestorEdif->m_nuevo != nullptr);
  SelectEdificio();
  ApplyColourScheme(EsquemaColor);
  ShowTituloAutor();
}
