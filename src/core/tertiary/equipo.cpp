// Equipment constructors, their curves and the copy factory.
#include "core/tertiary/equipo.h"

namespace {

// The curves of the direct-expansion classes: cooling for all four, heating for the heat pumps.
constexpr std::initializer_list<const char*> kCurvasFrio = {"capTotRef_T", "capSenRef_T", "conRef_T",
                                                            "capTotRef_FCP", "conRef_FCP"};
// The heat-pump list repeats the cooling list in the same order and adds the three heating curves
// after it, so in a heat pump's Curvas the cooling curves take positions 0 to 4 and the heating
// ones 5 to 7.
constexpr std::initializer_list<const char*> kCurvasBombaCalor = {"capTotRef_T",   "capSenRef_T", "conRef_T",
                                                                  "capTotRef_FCP", "conRef_FCP",  "capCal_T",
                                                                  "conCal_T",      "conCal_FCP"};

}  // namespace

// Linear search by exact name, where the first match wins. The pointer points into the Curvas
// vector, so appending curves later can leave it dangling.
const CurvaComportamiento* equipo::GetCurva(const std::string& nombre) const {
  for (const CurvaComportamiento& curva : Curvas)
    if (curva.Nombre == nombre) return &curva;
  // Null also for a name the class never builds, such as "capCal_T" on a cooling-only unit.
  return nullptr;
}

// Appends without clearing, so each constructor calls it once. It runs from each class's
// constructor body, where the virtual GetClase already resolves to that class; each curve gets the
// class name, its own name and the subtype.
void equipo::CreaCurvas(std::initializer_list<const char*> nombres, const std::string& subtipo) {
  for (const char* nombre : nombres) Curvas.emplace_back(GetClase(), nombre, subtipo);
}

// Keeps equipo's default name "Defecto", the fuel "Electricidad" and the 4 kW default power.
EQ_CalefaccionElectrica::EQ_CalefaccionElectrica() { CreaCurvas({"con_FCP"}); }

// This constructor always names the heater "Radiador", which is the name every copy made by
// CloneEquipo gets.
EQ_CalefaccionElectrica::EQ_CalefaccionElectrica(float potencia) : equipo("Radiador"), Potencia(potencia) {
  CreaCurvas({"con_FCP"});
}

EQ_Caldera::EQ_Caldera(const std::string& nombre, const std::string& tipoCaldera,
                       const std::string& combustible)
    : equipo(nombre, combustible), TipoCaldera(tipoCaldera) {
  // TipoCaldera is set in the initializer list, so it is already valid here as the subtype that
  // picks the type's curves. Capacity and efficiency keep 24 kW and 90 % until they are set
  // afterwards.
  CreaCurvas({"cap_T", "ren_T", "ren_FCP_Potencia", "ren_FCP_Tiempo"}, TipoCaldera);
}

EQ_ED_AireAgua_BDC::EQ_ED_AireAgua_BDC() { CreaCurvas({"cap_T", "con_T", "con_FCP"}); }

EQ_ED_AireAgua_BDC::EQ_ED_AireAgua_BDC(const std::string& nombre, float potCalorifica, float potElectrica)
    : equipo(nombre), PotCalorifica(potCalorifica), PotElectrica(potElectrica) {
  CreaCurvas({"cap_T", "con_T", "con_FCP"});
}

EQ_ED_AireAire_SF::EQ_ED_AireAire_SF() { CreaCurvas(kCurvasFrio); }

// FrioED is a base class filled by aggregate initialization in the order total, sensible,
// electric; the fuel stays the default "Electricidad".
EQ_ED_AireAire_SF::EQ_ED_AireAire_SF(const std::string& nombre, float potTotalRef, float potSensibleRef,
                                     float potElectricaRef, float caudalImpulsion)
    : equipo(nombre), FrioED{potTotalRef, potSensibleRef, potElectricaRef}, CaudalImpulsion(caudalImpulsion) {
  CreaCurvas(kCurvasFrio);
}

EQ_ED_AireAire_BdC::EQ_ED_AireAire_BdC() { CreaCurvas(kCurvasBombaCalor); }

EQ_ED_AireAire_BdC::EQ_ED_AireAire_BdC(const std::string& nombre, float potTotalRef, float potSensibleRef,
                                       float potElectricaRef, float potCalorifica, float potElectricaCal,
                                       float caudalImpulsion)
    : equipo(nombre),
      FrioED{potTotalRef, potSensibleRef, potElectricaRef},
      PotCalorifica(potCalorifica),
      PotElectricaCal(potElectricaCal),
      CaudalImpulsion(caudalImpulsion) {
  CreaCurvas(kCurvasBombaCalor);
}

EQ_ED_UnidadExterior_SF::EQ_ED_UnidadExterior_SF() { CreaCurvas(kCurvasFrio); }

EQ_ED_UnidadExterior_SF::EQ_ED_UnidadExterior_SF(const std::string& nombre, float potTotalRef,
                                                 float potSensibleRef, float potElectricaRef)
    : equipo(nombre), FrioED{potTotalRef, potSensibleRef, potElectricaRef} {
  CreaCurvas(kCurvasFrio);
}

EQ_ED_UnidadExterior_BdC::EQ_ED_UnidadExterior_BdC() { CreaCurvas(kCurvasBombaCalor); }

EQ_ED_UnidadExterior_BdC::EQ_ED_UnidadExterior_BdC(const std::string& nombre, float potTotalRef,
                                                   float potSensibleRef, float potElectricaRef,
                                                   float potCalorifica, float potElectricaCal)
    : equipo(nombre),
      FrioED{potTotalRef, potSensibleRef, potElectricaRef},
      PotCalorifica(potCalorifica),
      PotElectricaCal(potElectricaCal) {
  CreaCurvas(kCurvasBombaCalor);
}

// Constant-efficiency generators build no curves, so GetCurva returns null for any name; the
// efficiency keeps 0.9 here.
EQ_RendCteCalef::EQ_RendCteCalef(const std::string& combustible) : equipo("Defecto", combustible) {}

EQ_RendCteCalef::EQ_RendCteCalef(const std::string& nombre, const std::string& combustible, float rendimiento)
    : equipo(nombre, combustible), Rendimiento(rendimiento) {}

// Same as the heating one, with a default efficiency ratio of 2.5.
EQ_RendCteRefrig::EQ_RendCteRefrig(const std::string& combustible) : equipo("Defecto", combustible) {}

EQ_RendCteRefrig::EQ_RendCteRefrig(const std::string& nombre, const std::string& combustible,
                                   float rendimiento)
    : equipo(nombre, combustible), Rendimiento(rendimiento) {}

// Each copy goes through a constructor, so its curves are built again from the catalogue and it
// has no identity until registered.
std::unique_ptr<equipo> CloneEquipo(const equipo& e) {
  const std::string clase = e.GetClase();
  const std::string& n = e.GetNombre();
  // Dispatch on the class text; the static_casts below rely on GetClase returning exactly the
  // class name.
  if (clase == "EQ_CalefaccionElectrica") {
    return std::make_unique<EQ_CalefaccionElectrica>(static_cast<const EQ_CalefaccionElectrica&>(e).Potencia);
  }
  if (clase == "EQ_Caldera") {
    const auto& c = static_cast<const EQ_Caldera&>(e);
    // The boiler constructor takes neither capacity nor efficiency, so both are copied after it
    // runs.
    auto copia = std::make_unique<EQ_Caldera>(n, c.TipoCaldera, c.Combustible);
    copia->PotCalorifica = c.PotCalorifica;
    copia->Rendimiento = c.Rendimiento;
    return copia;
  }
  if (clase == "EQ_ED_AireAgua_BDC") {
    const auto& b = static_cast<const EQ_ED_AireAgua_BDC&>(e);
    return std::make_unique<EQ_ED_AireAgua_BDC>(n, b.PotCalorifica, b.PotElectrica);
  }
  if (clase == "EQ_ED_AireAire_SF") {
    const auto& a = static_cast<const EQ_ED_AireAire_SF&>(e);
    return std::make_unique<EQ_ED_AireAire_SF>(n, a.PotTotalRef, a.PotSensibleRef, a.PotElectricaRef,
                                               a.CaudalImpulsion);
  }
  if (clase == "EQ_ED_AireAire_BdC") {
    const auto& a = static_cast<const EQ_ED_AireAire_BdC&>(e);
    return std::make_unique<EQ_ED_AireAire_BdC>(n, a.PotTotalRef, a.PotSensibleRef, a.PotElectricaRef,
                                                a.PotCalorifica, a.PotElectricaCal, a.CaudalImpulsion);
  }
  if (clase == "EQ_ED_UnidadExterior_SF") {
    const auto& u = static_cast<const EQ_ED_UnidadExterior_SF&>(e);
    return std::make_unique<EQ_ED_UnidadExterior_SF>(n, u.PotTotalRef, u.PotSensibleRef, u.PotElectricaRef);
  }
  if (clase == "EQ_ED_UnidadExterior_BdC") {
    const auto& u = static_cast<const EQ_ED_UnidadExterior_BdC&>(e);
    return std::make_unique<EQ_ED_UnidadExterior_BdC>(n, u.PotTotalRef, u.PotSensibleRef, u.PotElectricaRef,
                                                      u.PotCalorifica, u.PotElectricaCal);
  }
  if (clase == "EQ_RendCteCalef") {
    const auto& r = static_cast<const EQ_RendCteCalef&>(e);
    // The constant-efficiency copies keep the source's name, fuel and efficiency.
    return std::make_unique<EQ_RendCteCalef>(n, r.Combustible, r.Rendimiento);
  }
  if (clase == "EQ_RendCteRefrig") {
    const auto& r = static_cast<const EQ_RendCteRefrig&>(e);
    return std::make_unique<EQ_RendCteRefrig>(n, r.Combustible, r.Rendimiento);
  }
  // Reached for any unknown class text, so callers must check for null.
  return nullptr;
}
