// Systems and terminal units of the tertiary systems model.
//
// A system (`sistema`, seven kinds told apart by GetClase) owns its generating equipment and its
// terminal units (`ute`, six kinds), one unit per zone it serves. A unit is tied to its zone
// only through named ports: the unit's output "Salida" feeds the zone's input "Entrada", and the
// zone's "Salida" feeds the unit's "Entrada" (EnlazaUteRecinto). A system may be attached to an
// air-handling system (`sistema_ventilacion`), which then owns one `UteVentilacion` per zone of
// the attached system.
//
// `RecintoTerminales` is the plain description of one zone with one unit that the systems
// window gathers before it builds a system; units are built from it and described back into it.
//
// Units: capacities and powers kW, air flows m3/h, temperatures degC, volumes litres, UA W/K,
// pressure drops Pa, efficiencies % (the fans' as the user types them).
//
// Ownership and lifetime: a system deletes its units, then its equipment. A deleted unit deletes
// its ports, which unlink themselves from the zone. Zones belong to the building and are never
// deleted here. Everything registered in a Gestor_ID releases its identity when destroyed, so
// the manager must outlive the systems. Deleting a system never touches the ventilation units
// that an air-handling system keeps for its zones: detach it first (SetSistemaVentilacion with
// null).
#pragma once

#include <deque>
#include <string>

#include "core/model/Gestor_ID.h"
#include "core/model/instalaciones/Modelo.h"

class Recinto;
class equipo;
class sistema;

// ---- terminal units ----------------------------------------------------------------------------

class ute : public Modelo {
 public:
  ute() : Modelo("") {}
  explicit ute(const std::string& nombre) : Modelo(nombre) {}

  // The zone the unit serves: the owner of the first port fed by its "Salida"; null while the
  // unit is not linked.
  Recinto* GetRecinto() const;
  // The system that owns the unit (set by sistema::AddUte), or null.
  sistema* Sistema = nullptr;
};

struct RecintoTerminales;

class UteInterior : public ute {
 public:
  explicit UteInterior(const RecintoTerminales& t);
  std::string GetClase() const override { return "Interior"; }
  float PotCalorifica = 0, PotSensibleRef = 0, PotTotalRef = 0;  // kW
  float CaudalImpulsion = 0;                                     // m3/h
};

class UteAire : public ute {
 public:
  explicit UteAire(const RecintoTerminales& t);
  std::string GetClase() const override { return "Aire"; }
  float CaudalImpulsion = 0;  // m3/h
};

class UteAgua : public ute {
 public:
  explicit UteAgua(const RecintoTerminales& t);
  std::string GetClase() const override { return "Agua"; }
  float PotCalorifica = 0;  // kW
};

class UteRad : public ute {
 public:
  explicit UteRad(const RecintoTerminales& t);
  std::string GetClase() const override { return "Rad"; }
  float PotCalorifica = 0;  // kW
};

class UteRendCte : public ute {
 public:
  explicit UteRendCte(const RecintoTerminales&) {}
  std::string GetClase() const override { return "RendCte"; }
};

class UteVentilacion : public ute {
 public:
  UteVentilacion() = default;
  std::string GetClase() const override { return "Ventilacion"; }
};

// One zone with the description of one terminal unit; the numbers a unit kind does not use are 0.
struct RecintoTerminales {
  RecintoTerminales(std::string nombreRecinto, Recinto* recinto, std::string nombre, float potCalorifica,
                    float potSensibleRef, float potTotalRef, float caudalImpulsion);
  // The description of a linked unit: its zone, its name and the numbers its kind keeps.
  explicit RecintoTerminales(const ute& u);

  std::string NombreRecinto;          // the zone's name as the building editor shows it
  Recinto* RecintoServido = nullptr;  // not owned
  std::string Nombre;                 // the unit's name (only indoor units carry one)
  float PotCalorifica = 0;            // kW
  float PotSensibleRef = 0;           // kW
  float PotTotalRef = 0;              // kW
  float CaudalImpulsion = 0;          // m3/h
};

// Gives the unit its ports "Entrada" and "Salida" and links them with the zone's; a zone without
// those ports (read from a project file, or copied for the improved building) gets them first.
void EnlazaUteRecinto(ute* u, Recinto* zona);

// ---- systems -----------------------------------------------------------------------------------

class sistema : public Named {
 public:
  sistema() = default;
  explicit sistema(const std::string& nombre) : Named(nombre) {}
  ~sistema() override;

  // How outdoor air reaches the system: 0 "Directa al equipo", 1 "UTA aire ext. al equipo",
  // 2 "Directa a la zona", 3 "UTA aire ext. a la zona", 4 "No definida".
  int TomaAireExterior = 0;

  // Appends e unless it is already there; the system owns it from then on.
  void AddEquipo(equipo* e);
  int GetNumEquipos() const { return static_cast<int>(m_equipos.size()); }
  equipo* GetEquipo(int i) const { return m_equipos.at(static_cast<size_t>(i)); }

  // Appends u unless it is already there and makes this its system; owned from then on.
  void AddUte(ute* u);
  int GetNumUtes() const { return static_cast<int>(m_utes.size()); }
  ute* GetUte(int i) const { return m_utes.at(static_cast<size_t>(i)); }
  // Position of u, or GetNumUtes() when it is not one of this system's units.
  int IndexOfUte(const ute* u) const;
  // Deletes the unit at i; an index out of range changes nothing.
  void DeleteUte(int i);
  // Deletes u when it is one of this system's units; anything else changes nothing.
  void DeleteUte(const ute* u);

  // Rebuilds the list of distinct zones the units serve, in the order of their first unit.
  void UpdateRecintos();
  // Rebuilds, then counts the served zones.
  int GetNumRecintos();
  // Zone i as last rebuilt.
  Recinto* GetRecinto(int i) const { return m_recintos.at(static_cast<size_t>(i)); }

  sistema* GetSistemaVentilacion() const { return m_sistemaVentilacion; }
  // Attaches the air-handling system v (creating its ventilation units for the served zones),
  // replaces the one attached, or detaches it with null (deleting them).
  void SetSistemaVentilacion(sistema* v, Gestor_ID<CID_ZEL>* gestor);
  // Builds in v one ventilation unit per served zone, with identities from gestor, after deleting
  // those of the air-handling system attached now.
  void CreateUtesVentilacion(sistema* v, Gestor_ID<CID_ZEL>* gestor);
  // Deletes from the attached air-handling system the ventilation units of the served zones.
  void DeleteUtesVentilacion();

 private:
  std::deque<equipo*> m_equipos;            // owned, in order of addition
  std::deque<ute*> m_utes;                  // owned, in order of addition
  std::deque<Recinto*> m_recintos;          // served zones, not owned
  sistema* m_sistemaVentilacion = nullptr;  // not owned
};

class sistema_multizona_ed : public sistema {
 public:
  sistema_multizona_ed(const std::string& nombre, unsigned char recuperacion)
      : sistema(nombre), Recuperacion(recuperacion) {}
  std::string GetClase() const override { return "SIS_MULTIZONA_ED"; }
  unsigned char Recuperacion = 0;  // 1 with heat recovery
};

class sistema_multizona_cd : public sistema {
 public:
  sistema_multizona_cd(const std::string& nombre, int freeCooling)
      : sistema(nombre), FreeCooling(freeCooling) {}
  std::string GetClase() const override { return "SIS_MULTIZONA_CD"; }
  int FreeCooling = 0;  // 0 "No tiene", 1 "Control termico", 2 "Control entalpico"
};

class sistema_multizona_agua : public sistema {
 public:
  sistema_multizona_agua(const std::string& nombre, int timpulsion)
      : sistema(nombre), TimpulsionCalefaccion(timpulsion) {}
  std::string GetClase() const override { return "SIS_CAL_MULTIZONA_AGUA"; }
  int TimpulsionCalefaccion = 80;  // heating supply water temperature, degC
};

class sistema_unizona : public sistema {
 public:
  explicit sistema_unizona(const std::string& nombre) : sistema(nombre) {}
  std::string GetClase() const override { return "SIS_UNIZONA"; }
};

class sistema_rendcte : public sistema {
 public:
  explicit sistema_rendcte(const std::string& nombre) : sistema(nombre) {}
  std::string GetClase() const override { return "SIS_RENDCTE"; }
};

class sistema_acs : public sistema {
 public:
  sistema_acs(const std::string& nombre, float demanda) : sistema(nombre), DemandaACS(demanda) {}
  std::string GetClase() const override { return "SIS_ACS"; }
  unsigned char Acumulacion = 0;       // 1 with a storage tank
  unsigned char InstalacionSolar = 1;  // 1 when connected to the solar installation
  float Volumen = 0;                   // tank volume, litres
  float UA = 1.0f;                     // tank loss coefficient, W/K
  float TConsignaAlta = 80;            // degC
  float TConsignaBaja = 60;            // degC
  float DemandaACS = 0;                // litres per day
};

class sistema_ventilacion : public sistema {
 public:
  explicit sistema_ventilacion(const std::string& nombre) : sistema(nombre) {}
  std::string GetClase() const override { return "SIS_VENTILACION"; }

  std::string FreeCooling;                 // "No tiene", "Control termico", "Control entalpico", ...
  std::string TipoRecuperador;             // "No tiene", "Termico", "Entalpico"
  std::string ControlRecuperador;          // "Actúa siempre", "Sólo cuando es eficiente"
  float EficienciaSensible = 0;            // %
  float EficienciaHumedad = 0;             // %
  float PerdidaRecuperador = 0;            // Pa
  unsigned char HumectadorExtraccion = 0;  // 1 with a humidifier on the exhaust air
  float EficienciaHumectador = 0;          // %
  float PerdidaHumectador = 0;             // Pa
  std::string Horario;                     // "Igual a las zonas", "Funcionamiento 24h", ...
  std::string ControlVentilacion;          // "Constante", "Proporcional al nº ocupantes"
  float PorcentajeRetorno = 0;             // %
  float CaudalExterior = 0;                // m3/h
  float PerdidaExterior = 0;               // Pa
  float PerdidaRetorno = 0;                // Pa
  float RendVentiladorExterior = 0;
  float RendVentiladorRetorno = 0;
  float TimpCalefaccion = 0;              // supply temperature threshold in heating, degC
  float TimpRefrigeracion = 0;            // in cooling, degC
  float TimpMinima = 0;                   // degC
  std::deque<sistema*> SistemasServidos;  // not owned; left empty
};
