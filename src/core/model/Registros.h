// The plain value records embedded in every building.
//
// DatosGenerales (general data and the parties of the certificate), Localizacion (where the
// building stands), DatosClimaticos (climate summary derived from the location's tables),
// ObstaculosRemotos (obstacles in front of the facades), Construccion (thermal-bridge, ground and
// element-type options), Ventilacion (dwelling typologies and air changes) and Instalaciones (one
// equipment record, also the element of a residential service's equipment list).
//
// Representation: plain members in the record's own order, texts as std::string, physical values
// as single-precision floats, choices as int indexes or Spanish texts compared by equality ("Si"/
// "No" flags). Every record is default-constructible with all numbers 0 and all texts empty; the
// values a new building stores are set by the building's constructor. Records copy and compare
// (==) member by member and travel whole: callers get a copy from the building, change members
// and set it back.
//
// Pitfalls: the member order is the records' own, not the order in which windows or project files
// present the items; address members by name. Members named Reservado* are kept for the readers
// of older project files, which fill them by position.
#pragma once

#include <string>

// General data and parties of the certificate: 82 texts, then four numbers.
struct DatosGenerales {
  std::string Tipologia;          // building kind: "0" single-family, "1" block, "2" tertiary
  std::string TipoCertificacion;  // "Nuevo" (new building) or "Existente" (existing building)
  // Certificate form chosen in the report dialog: "Nuevo", "Terminado", "Existente",
  // "Rehabilitado" or "Comparacion".
  std::string TipoImpreso;
  std::string Version;  // version marker of the data ("TALVO_v2.1" in a new building)
  std::string Fecha;    // certificate date as text, short date format
  std::string NumExpediente;
  std::string EdifTitulo;
  std::string EdifDireccion;
  std::string EdifCP;
  std::string EdifLocalidad;
  std::string EdifProvincia;
  std::string Libre1;
  std::string PromotorApellidos;
  std::string PromotorNombre;
  std::string PromotorDireccion;
  std::string PromotorNIF;
  std::string PromotorCP;
  std::string PromotorLocalidad;
  std::string PromotorProvincia;
  std::string PromotorTelefono;
  std::string PromotorFax;
  std::string Promotoremail;
  std::string Libre2;
  std::string ProyectistaApellidos;
  std::string ProyectistaNombre;
  std::string ProyectistaDireccion;
  std::string ProyectistaNIF;
  std::string ProyectistaCP;
  std::string ProyectistaLocalidad;
  std::string ProyectistaProvincia;
  std::string ProyectistaTelefono;
  std::string ProyectistaFax;
  std::string Proyectistaemail;
  std::string ProyectistaEmpresa;
  std::string ProyectistaNColegiado;
  std::string ProyectistaColegioProfesional;
  std::string ProyectistaProfesion;
  std::string NumExpedientePKN;  // file number in the linked installation
  std::string EdifN;
  std::string EdifEsc;
  std::string PromotorN;
  std::string PromotorMovil;
  std::string PropietarioApellidos;
  std::string PropietarioNombre;
  std::string PropietarioDireccion;
  std::string PropietarioNIF;
  std::string PropietarioCP;
  std::string PropietarioLocalidad;
  std::string PropietarioProvincia;
  std::string PropietarioTelefono;
  std::string PropietarioFax;
  std::string Propietarioemail;
  std::string PropietarioN;
  std::string PropietarioMovil;
  std::string RepresentanteApellidos;
  std::string RepresentanteNombre;
  std::string RepresentanteDireccion;
  std::string RepresentanteN;
  std::string RepresentanteNIF;
  std::string RepresentanteCP;
  std::string RepresentanteLocalidad;
  std::string RepresentanteProvincia;
  std::string RepresentanteTelefono;
  std::string ContactoNombre;
  std::string ContactoTelefono;
  std::string ContactoMovil;
  std::string ProyectistaMovil;
  std::string CertificadorEmpresa;
  std::string CertificadorApellidos;
  std::string CertificadorNombre;
  std::string CertificadorDireccion;
  std::string CertificadorNIF;
  std::string CertificadorCP;
  std::string CertificadorLocalidad;
  std::string CertificadorProvincia;
  std::string CertificadorNColegiado;
  std::string CertificadorTelefono;
  std::string CertificadorMovil;
  std::string CertificadorFax;
  std::string Certificadoremail;
  std::string CertificadorColegio;
  std::string CertificadorTitulacion;
  // Older generations keep the floor area served by heating (m2), by cooling (m2) and by hot
  // water (m2) here; the current format reads the first two and writes none of the three.
  float Reservado1 = 0;
  float Reservado2 = 0;
  float Reservado3 = 0;
  float AporteSolar = 0;  // % of the hot-water demand covered by the installed solar system

  bool operator==(const DatosGenerales&) const = default;
};

// Where the building stands.
struct Localizacion {
  int IndiceProvincia = 0;    // position among the capital records of the climate-zone table
  int IndiceCiudad = 0;       // position among the province's records of that table
  std::string Localidad;      // locality; also names the hourly climate table
  int Altitud = 0;            // m above sea level
  float Latitud = 0;          // degrees north
  std::string ZonaClimatica;  // winter letter and summer digit, "A3" .. "E1"
  int ZonaRadiacion = 0;      // solar-radiation zone 0..4 for "I" .. "V"

  bool operator==(const Localizacion&) const = default;
};

// Climate summary of the location, written by the calculation object's table loaders.
struct DatosClimaticos {
  // Mains-water temperature, degC: entry 0 the annual reference value (derived from the
  // province's two reference hot-water demands; the hot-water step uses 60 minus it), entries
  // 1..12 the months.
  float TempAguaRed[13] = {};
  float TempMediaAnual = 0;       // mean of the twelve monthly mean outdoor temperatures, degC
  float OscilacionMaxima = 0;     // largest |monthly mean - annual mean|, K
  float TempEnero = 0;            // January design temperature of the locality, degC
  float HumedadEnero = 0;         // January relative humidity of the locality, % (at most 100)
  float AltitudCapital = 0;       // m
  float TempEneroCapital = 0;     // January mean temperature of the capital, degC
  float HumedadEneroCapital = 0;  // January relative humidity of the capital, %
  float PresionVaporEnero = 0;    // January vapour pressure of the locality, Pa

  // The annual reference mains-water temperature, degC (entry 0 of TempAguaRed).
  float& TempAguaRedMedia() { return TempAguaRed[0]; }
  float TempAguaRedMedia() const { return TempAguaRed[0]; }

  bool operator==(const DatosClimaticos&) const = default;
};

// Remote obstacles in front of the west, south-west, south, south-east and east facades:
// height (h) and distance (d), m; 0 means no obstacle. There is no entry for north.
struct ObstaculosRemotos {
  float SombraOh = 0;
  float SombraOd = 0;
  float SombraSOh = 0;
  float SombraSOd = 0;
  float SombraSh = 0;
  float SombraSd = 0;
  float SombraSEh = 0;
  float SombraSEd = 0;
  float SombraEh = 0;
  float SombraEd = 0;

  bool operator==(const ObstaculosRemotos&) const = default;
};

// Thermal-bridge, pillar, hygrometry, ground-contact and element-type options of the building.
// Air-change classes of non-habitable spaces: 0 "renovh=0.", 1 "renovh=05", 2 "renovh=1.",
// 3 "renovh=5", 4 "renovh=10". Ground-floor insulation: "Continuo", "Periferico" or
// "SinAislamiento". Orientations of non-habitable spaces: 0 Norte, 1 Oeste, 2 SurOeste, 3 Sur,
// 4 SurEste, 5 Este.
struct Construccion {
  std::string MarcaConstruccion;  // "Si" in a new building and after every read
  float EspesorForjado = 0;       // slab thickness, m
  float AnchuraPilar = 0;         // pillar width, m
  // Thermal-bridge mode: 0 "No aislado", 1 "Aislado", 2 "Continuo", 3 the fixed set of older
  // projects, 4 "Dar valores" (values given), 5 "Lider".
  int ModoPuentes = 0;
  // Pillars: 0 "Pilares no aislados", 1 "Pilares aislados ext", 2 "Pilares aislados int",
  // 3 "Sin pilares".
  int PuentesPilares = 0;
  int ExistenPilares = 0;  // 0 "Con pilares", 1 "Sin pilares"
  // Window reveals: 0 "Sin aislamiento", 1 "Aislamiento en contacto marco",
  // 2 "Aislamiento sin contacto marco".
  int PuentesVentanas = 0;
  // Linear thermal transmittance of the bridges, W/mK.
  float ULVentanas = 0;
  float ULForjados = 0;
  float ULCubiertas = 0;
  float ULSueloExterior = 0;
  float ULEsquinaSaliente = 0;
  float ULPilares = 0;
  float ULSueloTerreno = 0;
  // Interior surface temperature factor of the same bridges.
  float FiVentanas = 0;
  float FiForjados = 0;
  float FiCubiertas = 0;
  float FiSueloExterior = 0;
  float FiEsquinaSaliente = 0;
  float FiPilares = 0;
  float FiSueloTerreno = 0;
  // Minimum surface temperature factor found by the HE1 condensation check; never stored in a
  // project file.
  float Reservado = 0;
  int Higrometria = 0;              // hygrometry class minus 3 (0..2)
  std::string ModoLongitudPilares;  // "Estimados" or "Facilitados"
  float LongitudPilares[6] = {};    // pillar length per facade N, O, SO, S, SE, E, m
  int RenovBuhardilla1 = 0;         // air-change class of the space over other roof 1
  int RenovSueloOtroLocal1 = 0;     // air-change class of the space under other floor 1
  int Reservado2 = 0;               // crawl space 1: 0 its wall faces the exterior, other values the ground
  float ProfundidadSueloTerreno1 = 0;  // depth of ground floor 1 below ground, m
  std::string AislamientoSueloTerreno1;
  float LongitudAislamientoSuelo1 = 0;  // width D of the perimeter insulation, m
  float ResistenciaAislanteSuelo1 = 0;  // resistance Ra of that insulation, m2K/W
  int OrientacionOtroLocal1 = 0;        // facade of the space beside other wall 1
  int RenovOtroLocal1 = 0;              // air-change class of that space
  float ProfundidadMuroTerreno1 = 0;    // depth of buried wall 1, m
  int RenovBuhardilla2 = 0;
  int RenovSueloOtroLocal2 = 0;
  int Reservado3 = 0;  // crawl space 2, as Reservado2
  float ProfundidadSueloTerreno2 = 0;
  std::string AislamientoSueloTerreno2;
  float LongitudAislamientoSuelo2 = 0;
  float ResistenciaAislanteSuelo2 = 0;
  float ProfundidadSueloTerreno3 = 0;
  std::string AislamientoSueloTerreno3;
  float LongitudAislamientoSuelo3 = 0;
  float ResistenciaAislanteSuelo3 = 0;
  int OrientacionOtroLocal2 = 0;
  int RenovOtroLocal2 = 0;
  float ProfundidadMuroTerreno2 = 0;
  // Number of element types in use minus 1.
  int NumTiposMurosExt = 0;        // exterior walls, 0..4
  int NumTiposMurosOtros = 0;      // other walls, 0..1
  int NumTiposSuelosTerreno = 0;   // ground floors, 0..2
  int NumTiposSuelosOtros = 0;     // other floors, 0..1
  int NumTiposCubiertasHz = 0;     // horizontal roofs, 0..2
  int NumTiposCubiertasInc = 0;    // inclined roofs, 0..2
  int NumTiposCubiertasOtras = 0;  // other roofs, 0..1

  bool operator==(const Construccion&) const = default;
};

// One dwelling typology of a residential building.
struct TipologiaVivienda {
  int NumViviendas = 0;           // dwellings of this typology
  int NumDormitoriosDobles = 0;   // per dwelling
  int NumDormitoriosSimples = 0;  // per dwelling
  int NumSalasEstar = 0;          // living-dining rooms per dwelling
  int NumBanos = 0;               // bathrooms per dwelling
  float SuperficieCocinas = 0;    // kitchen area per dwelling, m2

  bool operator==(const TipologiaVivienda&) const = default;
};
// A typology not in use, as the editor and the readers leave one: no dwelling, one double bedroom,
// one bathroom and 5 m2 of kitchen.
inline constexpr TipologiaVivienda kTipologiaSinUso{0, 1, 0, 0, 1, 5.0f};

// Dwelling typologies and air changes.
struct Ventilacion {
  TipologiaVivienda Tipologia1;
  float RenovacionesHora = 0;    // air changes per hour of the dwellings, 1/h
  std::string CalcularRenovHS3;  // "Si": from the typologies by the HS3 rule; "No": as entered
  TipologiaVivienda Tipologia2;
  TipologiaVivienda Tipologia3;
  TipologiaVivienda Tipologia4;
  TipologiaVivienda Tipologia5;
  TipologiaVivienda Tipologia6;
  int UltimaTipologia = 0;  // typologies in use minus 1 (0..5); the later blocks are ignored

  // Typology t (1..6); throws std::out_of_range for any other t.
  TipologiaVivienda& Tipologia(int t);
  const TipologiaVivienda& Tipologia(int t) const;

  bool operator==(const Ventilacion&) const = default;
};

// One equipment record: 61 members of four bytes each, in the order the project files list them. Flags are "Si"/
// "No"; fuels are "Electricidad", "GasNatural", "Gasoleo", "Fuel-oil", "GLP", "Carbon",
// "Biomasa". Powers in kW per unit, nominal efficiencies in %, seasonal ones per unit.
struct Instalaciones {
  float DatoAntiguo = 0;               // read by the older table readers (their solar contribution); no use
  std::string ACS;                     // the record serves domestic hot water
  float PotCalorNACS = 0;              // boiler nominal output, kW
  float RendNACS = 0;                  // boiler nominal efficiency, %
  float CalorACS = 0;                  // heat-pump output, kW
  float WeACS = 0;                     // heat-pump electric input, kW
  std::string TipoACS;                 // "Convencional", "Bomba de calor" or "Electrica"
  std::string CombustibleACS;          // fuel of the hot-water generator
  float TempImpulsionACS = 0;          // supply temperature of a combined boiler, degC
  float TempImpulsionCalefaccion = 0;  // degC
  std::string Acumulador;              // a storage tank exists
  float VolAcumulador = 0;             // tank volume, litres
  float UAAcumulador = 0;              // tank heat-loss coefficient, W/K
  float TempConsignaBaja = 0;          // tank set points, degC
  float TempConsignaAlta = 0;
  std::string Mixto;  // combined hot-water and heating boiler
  float PotCalorNMixto = 0;
  float RendNMixto = 0;
  float CalorMixto = 0;
  float WeMixto = 0;
  // Boiler of the combined or heating generator: "Baja temperatura", "Condensacion", "Biomasa",
  // "Convencional", "Bomba de calor", "Electrica".
  std::string TipoCaldera;
  std::string CombustibleCaldera;
  std::string Radiadores;  // multi-zone water radiators (heating)
  float PotCalorNRadiad = 0;
  float RendNRadiad = 0;
  float CalorRadiaBC = 0;
  float WeRadiaBC = 0;
  std::string Unizona;               // single-zone equipment
  std::string Joule;                 // electric resistance heaters
  std::string SF;                    // single-zone cooling-only unit
  std::string BC;                    // single-zone reversible heat pump
  std::string RendCte;               // equipment described by seasonal efficiencies
  float PotCalorJoule = 0;           // resistance heaters: output, kW
  float WeJoule = 0;                 // resistance heaters: consumption, kW
  std::string RendCteCalefaccion;    // the seasonal-efficiency equipment heats
  std::string RendCteRefrigeracion;  // ... and cools
  float RendCalefaccion = 0;         // seasonal efficiency, per unit
  float RendRefrigeracion = 0;       // seasonal efficiency, per unit
  std::string CombustibleRendCteCalef;
  std::string CombustibleRendCteRefrig;
  std::string Conductos;       // multi-zone ducted system
  std::string ConductosTipo;   // "0" cooling only, "1" heat pump
  float PotTotalFrio = 0;      // cooling-only equipment: total capacity, kW
  float PotSensibleFrio = 0;   // sensible capacity, kW
  float PotConsumidaFrio = 0;  // consumption, kW
  std::string ExpDirecta;      // multi-zone direct-expansion system
  std::string ExpDirectaTipo;  // "0" cooling only, "1" heat pump
  float PotTotalFrioBC = 0;    // heat pump in cooling: total capacity, kW
  float PotSensibleFrioBC = 0;
  float PotConsumidaFrioBC = 0;
  float PotTotalCalorBC = 0;  // heat pump in heating: output, kW
  float PotConsumidaCalorBC = 0;
  std::string NombreEquipo;  // the equipment's one-line label
  float Reservado1 = 0;
  float Reservado2 = 0;
  float Reservado3 = 0;
  // Identical units of this record for the services hot water, hot water + heating, heating,
  // cooling, heating + cooling.
  int NumEquiposACS = 0;
  int NumEquiposMixto = 0;
  int NumEquiposCalefaccion = 0;
  int NumEquiposRefrigeracion = 0;
  int NumEquiposCalefRefrig = 0;

  // The powers of this record that the open took as 0 because the value read could not be one and
  // its page's default would have made the record impossible (ValoresLeidos.h, ParesSustituidos),
  // so that the record left out can say why. What the open did, not what the record holds: it is
  // not saved, and two records that differ only in it are equal.
  struct PotenciasTomadasCero {
    float Instalaciones::*Campos[4] = {};
    bool Tiene(float Instalaciones::*campo) const {
      for (float Instalaciones::*c : Campos)
        if (c != nullptr && c == campo) return true;
      return false;
    }
    void Anota(float Instalaciones::*campo) {
      for (float Instalaciones::*& c : Campos)
        if (c == nullptr || c == campo) {
          c = campo;
          return;
        }
    }
    bool operator==(const PotenciasTomadasCero&) const { return true; }
  };
  PotenciasTomadasCero TomadasCero;

  bool operator==(const Instalaciones&) const = default;
};
