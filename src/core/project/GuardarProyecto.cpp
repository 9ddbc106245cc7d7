// Saving a project; see GuardarProyecto.h.
#include "core/project/GuardarProyecto.h"

#include <exception>
#include <memory>
#include <string_view>

#include "core/model/Edificio.h"
#include "core/model/GestorEdifActivo.h"
#include "core/platform/Dialogs.h"
#include "core/platform/text/Files.h"
#include "core/project/AbrirProyecto.h"
#include "core/project/EscritorProyecto.h"

namespace {

constexpr const char* kExtension = ".txt";

ResultadoGuardado Falla(const std::string& fichero, const std::string& motivo) {
  ResultadoGuardado r;
  r.Estado = EstadoGuardado::Fallido;
  r.Mensaje = "No se ha guardado el proyecto.\n\nFichero: " + fichero + "\n" + motivo;
  MessageBox(r.Mensaje, "Atención", MB_OK | MB_ICONERROR);
  return r;
}

// One file to write: its bytes made, its temporary file open.
struct Pendiente {
  std::string Ruta;
  std::string Bytes;
  AtomicTextFile Fichero;
};

}  // namespace

std::string RaizProyecto(const std::string& nombreElegido) {
  if (!nombreElegido.ends_with(kExtension)) return nombreElegido;
  return nombreElegido.substr(0, nombreElegido.size() - std::string_view(kExtension).size());
}

std::string CarpetaDe(const std::string& ruta) {
  const size_t barra = ruta.find_last_of("/\\");
  return barra == std::string::npos ? "" : ruta.substr(0, barra);
}

void SeleccionaTrasGuardar(GestorEdifActivo& gestor) {
  if (gestor.m_nuevo != nullptr && gestor.m_activo == gestor.m_nuevo) {
    gestor.SelectNuevo();
  } else {
    gestor.SelectViejo();
  }
}

ResultadoGuardado GuardaProyecto(GestorEdifActivo& gestor, const std::string& nombreElegido,
                                 const TDate& fecha) {
  // Whatever happens, the building shown before is shown again (nothing here changes which).
  struct Restaura {
    GestorEdifActivo& g;
    ~Restaura() { SeleccionaTrasGuardar(g); }
  } restaura{gestor};

  const std::string base = RaizProyecto(nombreElegido) + kExtension;
  // The improved building goes where the open looks for it.
  const std::string companero = RutaCompanero(base);
  std::vector<std::unique_ptr<Pendiente>> pendientes;
  auto prepara = [&pendientes](const Edificio& edificio, const std::string& ruta, const TDate& f) {
    auto p = std::make_unique<Pendiente>();
    p->Ruta = ruta;
    p->Bytes = EscribeProyecto(edificio, f);
    pendientes.push_back(std::move(p));
  };
  std::string rutaActual = base;
  try {
    if (gestor.m_viejo == nullptr) return Falla(rutaActual, "No hay ningún edificio que guardar.");
    prepara(*gestor.m_viejo, rutaActual, fecha);
    rutaActual = companero;
    if (gestor.m_nuevo != nullptr) prepara(*gestor.m_nuevo, rutaActual, fecha);
  } catch (const std::exception& e) {
    return Falla(rutaActual, e.what());
  }

  // Every file is written to its temporary file before any replaces its old one.
  for (auto& p : pendientes) {
    if (!p->Fichero.Open(p->Ruta)) return Falla(p->Ruta, p->Fichero.Error());
    p->Fichero.WriteRaw(p->Bytes);
    if (p->Fichero.Failed()) return Falla(p->Ruta, p->Fichero.Error());
  }
  ResultadoGuardado r;
  for (auto& p : pendientes) {
    if (!p->Fichero.Commit()) return Falla(p->Ruta, p->Fichero.Error());
    r.Ficheros.push_back(p->Ruta);
  }
  // A companion of an earlier save would come back as an improved building that the project no
  // longer has.
  if (gestor.m_nuevo == nullptr && FileExists(companero) && !DeleteFile(companero))
    return Falla(companero,
                 "El proyecto ya no tiene edificio mejorado, pero no se ha podido borrar este fichero, que "
                 "lo tenía; al abrir el proyecto volvería a aparecer.");
  r.Estado = EstadoGuardado::Guardado;
  r.Carpeta = CarpetaDe(nombreElegido);
  return r;
}

ResultadoGuardado GuardaProyectoBateria(const GestorEdifActivo& gestor, const std::string& ficheroProyecto,
                                        const TDate& fecha) {
  const std::string ruta = ficheroProyecto + "a" + kExtension;
  if (gestor.m_activo == nullptr) return Falla(ruta, "No hay ningún edificio que guardar.");
  std::string error;
  if (!WriteProyecto(*gestor.m_activo, ruta, fecha, error)) return Falla(ruta, error);
  ResultadoGuardado r;
  r.Estado = EstadoGuardado::Guardado;
  r.Ficheros.push_back(ruta);
  return r;
}
