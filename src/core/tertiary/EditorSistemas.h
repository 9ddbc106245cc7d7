// The working model of the systems window, kept apart from its controls.
//
// It owns, in this order, the identity manager, the working zone terminals, all systems, the
// view of the active page's systems, the working equipment and the view of the air-handling
// systems offered for "Crear sistema con UTA". Members are destroyed in the reverse order: the
// views are only emptied, the working equipment, all systems (each with its units and equipment,
// whose ports unlink from the zones) and the working terminals go, and the identity manager goes
// last, so that every deleted object can still give its identity back.
//
// The commands keep the model consistent where a page's plain steps would not:
// - a new system or equipment is built completely before anything is replaced or added, so a
//   bad value (EConvertError) leaves every list as it was;
// - deleting or modifying a system first detaches its air-handling system (its ventilation
//   units go), and modifying attaches the same air-handling system to the new system again;
// - deleting an air-handling system first detaches every system it serves;
// - the air-handling systems offered for a link have their own list, so the page's view and
//   its rows never change meaning behind the user's back.
//
// The summary tree and the button rules are computed here too, as plain data for the window.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/model/Gestor_ID.h"
#include "core/tertiary/ConstructorSistemas.h"
#include "core/tertiary/Listas.h"

class Edificio;

// A node of the summary tree: its caption and its children.
struct NodoResumen {
  std::string Texto;
  std::vector<NodoResumen> Hijos;
};

// Which of the page's shared controls are shown (the systems window's nine ordered rules).
struct VisibilidadBotones {
  bool IncluirUTZ = false, ModificarUTZ = false, EliminarUTZ = false, BorrarUTZ = false;
  bool IncluirEquipo = false, ModificarEquipo = false, EliminarEquipo = false, BorrarEquipo = false;
  bool CrearSistema = false, ModificarSistema = false, EliminarSistema = false, CrearSistemaUTA = true;
  bool Recintos = false, TomaAireExterior = false, UTZ = false, Equipos = false, SistemasParciales = false,
       NombreSistema = false, Nuevo = false;
};

// The rules for a page kind and the sizes of the working lists and of the page's systems.
VisibilidadBotones ReglasBotones(const std::string& tipo, int numUTZ, int numEquipos, int numSistemasPagina);

class EditorSistemas {
 public:
  EditorSistemas() = default;
  ~EditorSistemas();
  EditorSistemas(const EditorSistemas&) = delete;
  EditorSistemas& operator=(const EditorSistemas&) = delete;

  Gestor_ID<CID_ZEL> Gestor;
  ListaRecintosterminales RecintosTerminales;  // working zone terminals
  ListaSistemas Sistemas;                      // all systems, in creation order
  ListaSistemas SistemasPagina{false};         // view: the active page's systems
  ListaEquipos Equipos;                        // working equipment, without identities
  ListaSistemas Ventilaciones{false};          // view: air-handling systems offered for a link

  // ---- working lists
  // Adds (indice -1) or inserts at `indice` the page's zone terminal for `zona`.
  void CreateUTZ(const PaginaSistemas& p, Recinto* zona, int indice);
  // Replaces the terminal at `indice` by the page's terminal for `zona`.
  void ModificaUTZ(const PaginaSistemas& p, Recinto* zona, int indice);
  // Adds (indice -1) or inserts at `indice` the page's equipment (two inserted at one position
  // end in reverse order, the cooling one first).
  void CreateEquipo(const PaginaSistemas& p, int indice);
  // Replaces the equipment at `indice` by the page's; on "RendCte" replaces the whole list.
  void ModificaEquipo(const PaginaSistemas& p, int indice);
  // Copies the system's units and equipment into the emptied working lists.
  void CargaSistema(const sistema& s);

  // ---- systems
  // Fills the page's view with the systems of the kind's class.
  void FilterSistemas(const std::string& tipo);
  // Builds the page's system and appends it; null (nothing changed) on a page that builds none.
  sistema* CreaSistemaSinUTA(const PaginaSistemas& p);
  // Replaces the page's system at `fila` by one built from the page, at the same place of the
  // list of all systems, with the same air-handling system attached; null when nothing changed.
  sistema* ModificaSistema(const PaginaSistemas& p, int fila);
  // Deletes the page's system at `fila` (see the header's notes); false when there is none.
  bool EliminaSistema(int fila);
  // Fills the list of air-handling systems offered for a link; returns their names.
  std::vector<std::string> ListSistemasVentilacion();
  // "Crear sistema con UTA": with `crearUTA` a new air-handling system for the new system is
  // built and appended before it; otherwise the offered system at `eleccion` is linked. Null and
  // nothing changed when the page builds no system or no offered system is chosen.
  sistema* CreaSistemaConUTA(const PaginaSistemas& p, bool crearUTA, int eleccion);

  // Empties every list, deleting the systems (the window's model torn down before the
  // building's zones may go).
  void Vacia();

  // ---- summary
  // The tree of the service item (0 "ACS", 1 "Calefaccion", 2 "Refrigeracion", 3 "Ventilación").
  NodoResumen ArbolResumen(int servicio) const;

 private:
  // Takes s out of both views.
  void QuitaDeVistas(const sistema* s);
  // Detaches s's air-handling system, and when s is one, every system it serves.
  void Desengancha(sistema* s);
};
