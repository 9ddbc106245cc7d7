// The save window; see UGuardar.h.
#include "gui/forms/main/UGuardar.h"

#include <filesystem>
#include <system_error>

#include "core/model/GestorEdifActivo.h"
#include "core/platform/Dialogs.h"
#include "core/platform/text/Files.h"
#include "core/platform/text/NombresEnDisco.h"
#include "core/project/AbrirProyecto.h"
#include "gui/forms/main/Programa.h"

TGuardar* Guardar = nullptr;

namespace {

// Whether two paths name the same file (the same folder reached another way counts too).
bool MismoFichero(const std::string& a, const std::string& b) {
  if (a.empty() || b.empty()) return false;
  std::error_code ec1;
  std::error_code ec2;
  const std::filesystem::path ca = std::filesystem::weakly_canonical(a, ec1);
  const std::filesystem::path cb = std::filesystem::weakly_canonical(b, ec2);
  if (ec1 || ec2) return a == b;
  return ca == cb;
}

// A save under the name of another project replaces that project's file and its improved
// building's companion file (or deletes the companion when this project has none), and a save
// onto the companion file of a project takes that project's improved building: the user says
// whether to go on, told which. Saving again to the project's own file asks nothing.
bool AceptaReemplazarOtroProyecto(const GestorEdifActivo& gestor, const std::string& nombreElegido,
                                  const std::string& propio) {
  const std::string base = RaizProyecto(nombreElegido) + ".txt";
  if (MismoFichero(base, propio)) return true;
  const std::string companero = CompaneroProyecto(base);
  const bool hayBase = FileExists(base);
  const bool hayCompanero = !companero.empty() && FileExists(companero);
  if (!hayBase && !hayCompanero) return true;
  const bool conMejorado = gestor.m_nuevo != nullptr;
  std::string texto;
  if (hayBase) {
    // "X_M.txt" beside "X.txt" is the improved building of the project X: replacing it would give
    // that project this project's base building for its improved one.
    const std::string dueno = ProyectoDeCompanero(base);
    if (!dueno.empty() && FileExists(dueno)) {
      texto = "El archivo " + base + " ya existe y es el edificio mejorado del proyecto " + dueno +
              (MismoFichero(dueno, propio) ? " (el proyecto abierto)" : "") +
              ": si lo reemplaza, ese proyecto perderá su edificio mejorado. ¿Desea reemplazarlo?";
    } else {
      texto = "El archivo " + base + " ya existe. ¿Desea reemplazarlo?";
    }
    if (hayCompanero)
      texto += conMejorado ? "\n\nTambién se reemplazará " + companero + ", su edificio mejorado."
                           : "\n\nTambién se borrará " + companero +
                                 ", su edificio mejorado, porque este proyecto no tiene edificio mejorado.";
  } else {
    texto = "El archivo " + companero + " ya existe: es el edificio mejorado de otro proyecto. " +
            (conMejorado ? "¿Desea reemplazarlo?"
                         : "Este proyecto no tiene edificio mejorado, así que se borrará. ¿Desea continuar?");
  }
  return MessageBox(texto, "Atención", MB_YESNO | MB_ICONWARNING) == IDYES;
}

}  // namespace

TGuardar::TGuardar(TComponent* Owner) : TForm(Owner) {
  SetName("Guardar");
  SetCaption("Guardar");
  SaveDialog1 = new TSaveDialog(this);
  OnCreate = [this](TObject* sender) { FormCreate(sender); };
}

void TGuardar::FormCreate(TObject* /*Sender*/) {
  Programa& programa = Programa::Actual();
  GestorEdifActivo* gestor = programa.GestorEdif;
  if (gestor == nullptr) {
    Estado = EstadoGuardado::Fallido;
    Close();
    return;
  }
  if (programa.BateriaEnCurso) {
    Resultado = GuardaProyectoBateria(*gestor, programa.FicheroProyecto, programa.Fecha);
    Estado = Resultado.Estado;
    Close();
    return;
  }
  SaveDialog1->SetTitle("Guardar proyecto");
  SaveDialog1->SetFilter("Ficheros de texto (*.txt)|*.TXT");
  SaveDialog1->SetFileName("");
  SaveDialog1->SetInitialDir(programa.CarpetaProyectos);
  if (SaveDialog1->Execute()) {
    std::string nombre = SaveDialog1->FileName();
    // A project whose file keeps a name in Windows-1252 bytes (copied from a Windows archive),
    // chosen under its name in UTF-8, is saved over that file, not beside it under a second name;
    // a name in a folder so named goes into that folder.
    const std::string base = RaizProyecto(nombre) + ".txt";
    if (const std::string enDisco = RutaEnDisco(base); enDisco != base) nombre = enDisco;
    if (!AceptaReemplazarOtroProyecto(*gestor, nombre, gestor->RutaProyecto)) {
      // "No": nothing written, the shown building as the save would leave it.
      Estado = EstadoGuardado::Cancelado;
      SeleccionaTrasGuardar(*gestor);
      Close();
      return;
    }
    Resultado = GuardaProyecto(*gestor, nombre, programa.Fecha);
    Estado = Resultado.Estado;
    if (Estado == EstadoGuardado::Guardado) programa.CarpetaProyectos = Resultado.Carpeta;
  } else {
    Estado = EstadoGuardado::Cancelado;
    // The shown building as the save would leave it.
    SeleccionaTrasGuardar(*gestor);
    MessageBox("No se ha guardado el proyecto.", "Aclaración", MB_OK | MB_ICONINFORMATION);
  }
  Close();
}
