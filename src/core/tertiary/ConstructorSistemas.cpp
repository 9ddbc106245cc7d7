// The builders behind the systems window's include, create and modify commands.
#include "core/tertiary/ConstructorSistemas.h"

#include "core/funbas/FunBas.h"
#include "core/model/Recinto.h"
#include "core/platform/text/SysUtils.h"
#include "core/tertiary/TextosSistemas.h"

// Returns "" for a control that was not copied into the record, without inserting it.
std::string PaginaSistemas::Texto(const std::string& control) const {
  auto it = Textos.find(control);
  return it == Textos.end() ? "" : it->second;
}

// Returns -1 when the radio group or combo was not copied, which the builders then treat like any
// other unmatched item.
int PaginaSistemas::Item(const std::string& control) const {
  auto it = Items.find(control);
  return it == Items.end() ? -1 : it->second;
}

// A check box that was not copied reads as unticked.
bool PaginaSistemas::Marcado(const std::string& control) const {
  auto it = Marcas.find(control);
  return it != Marcas.end() && it->second;
}

// A control missing from the record reads as "" and goes through the same parse check, with no
// special case. On failure the message quotes the text and names the control.
float LeeReal(const PaginaSistemas& p, const std::string& control) {
  const std::string texto = p.Texto(control);
  bool leido = false;
  const float valor = TFunBas::ParseReal(texto, leido);
  if (!leido) throw EConvertError("El valor \"" + texto + "\" de " + control + " no es un número.");
  return valor;
}

// Text flagged by IsHexIntegerText is refused even when TryStrToInt accepts it, so only plain
// decimal whole numbers pass.
int LeeEntero(const PaginaSistemas& p, const std::string& control) {
  const std::string texto = p.Texto(control);
  int valor = 0;
  if (!TryStrToInt(texto, valor) || IsHexIntegerText(texto))
    throw EConvertError("El valor \"" + texto + "\" de " + control + " no es un número entero.");
  return valor;
}

namespace {

// The gestor hands out the identity, and the object keeps both that identity and a pointer back to
// the gestor. Identities therefore follow the order of Registra calls.
void Registra(CID_ZEL* objeto, Gestor_ID<CID_ZEL>& gestor) {
  objeto->SetId(gestor.Register(objeto), &gestor);
}

// The unit of the page's kind built from a zone terminal.
std::unique_ptr<ute> CreaUte(const std::string& tipo, const RecintoTerminales& t) {
  if (tipo == "ExpDirecta") return std::make_unique<UteInterior>(t);
  if (tipo == "Conductos") return std::make_unique<UteAire>(t);
  if (tipo == "MultiAgua") return std::make_unique<UteAgua>(t);
  if (tipo == "RendCte") return std::make_unique<UteRendCte>(t);
  if (tipo == "Unizona") return std::make_unique<UteRad>(t);
  // Any kind not listed above, such as "ACS", gives nullptr. CreaSistema never asks for ACS units,
  // and for the other kinds it only gets here after CreaSistemaVacio has built a system.
  return nullptr;
}

// The system of the page's kind with its constructor values.
std::unique_ptr<sistema> CreaSistemaVacio(const PaginaSistemas& p) {
  const std::string nombre = p.Texto("ENombreSistema");
  const std::string& tipo = p.Tipo;
  if (tipo == "ExpDirecta")
    return std::make_unique<sistema_multizona_ed>(nombre, p.Item("GBRecupExpDirecta") == 1 ? 1 : 0);
  if (tipo == "Conductos")
    return std::make_unique<sistema_multizona_cd>(nombre, p.Item("CBFreeCoolingConductos"));
  if (tipo == "MultiAgua")
    return std::make_unique<sistema_multizona_agua>(nombre, LeeEntero(p, "ETimpulsionMultiAgua"));
  if (tipo == "RendCte") return std::make_unique<sistema_rendcte>(nombre);
  if (tipo == "Unizona") return std::make_unique<sistema_unizona>(nombre);
  if (tipo == "ACS") {
    auto acs = std::make_unique<sistema_acs>(nombre, LeeReal(p, "EDemandaACS"));
    // Radio item 0 means yes and gives 1. Item 1, or -1 when not copied, gives 0. The same rule
    // applies to the solar flag below.
    acs->Acumulacion = p.Item("RGAcumuladoracs") == 0 ? 1 : 0;
    acs->InstalacionSolar = p.Item("RGInstSolaracs") == 0 ? 1 : 0;
    // Each read may throw. The unique_ptr then frees the half-filled system and nothing has been
    // registered yet.
    acs->Volumen = LeeReal(p, "EVolumenACS");
    acs->UA = LeeReal(p, "EUAACS");
    acs->TConsignaAlta = LeeReal(p, "ETaltaACS");
    acs->TConsignaBaja = LeeReal(p, "ETbajaACS");
    return acs;
  }
  // "Ventilacion" and the summary page's "" build no system here.
  return nullptr;
}

// Heating then cooling generators of the constant-efficiency choices.
void RendimientosConstantes(std::vector<std::unique_ptr<equipo>>& equipos, const PaginaSistemas& p,
                            const std::string& nombre, const char* marcaCale, const char* combCale,
                            const char* rendCale, const char* marcaRefri, const char* combRefri,
                            const char* rendRefri) {
  // The fuel passed is the combo's current text, not its item. Heating goes in before cooling, and
  // with neither box ticked the list gains nothing.
  if (p.Marcado(marcaCale))
    equipos.push_back(CreateRendCteCalef(nombre, p.Texto(combCale), LeeReal(p, rendCale)));
  if (p.Marcado(marcaRefri))
    equipos.push_back(CreateRendCteRefrig(nombre, p.Texto(combRefri), LeeReal(p, rendRefri)));
}

void EquiposVentilacion(std::vector<std::unique_ptr<equipo>>& equipos, const PaginaSistemas& p) {
  const std::string nombre = p.Texto("ECNombre");
  const int item = p.Item("CBTipoEquipoUTAe");
  // Items 2 and 3 are single and heat-pump air units with supply flow 0, item 4 means constant
  // efficiencies, items 5–8 are boilers, 9 is an air-water heat pump and 10 is electric heating.
  switch (item) {
    case 2:
      equipos.push_back(CreateAireAireSF(nombre, LeeReal(p, "EQtConductosEquipoUTA"),
                                         LeeReal(p, "EQsConductosEquipoUTA"),
                                         LeeReal(p, "EWrConductosEquipoUTA"), 0));
      return;
    case 3:
      equipos.push_back(
          CreateAireAireBdC(nombre, LeeReal(p, "EQtConductosEquipoUTA"), LeeReal(p, "EQsConductosEquipoUTA"),
                            LeeReal(p, "EWrConductosEquipoUTA"), LeeReal(p, "EQcConductosEquipoUTA"),
                            LeeReal(p, "EWcConductosEquipoUTA"), 0));
      return;
    case 4:
      RendimientosConstantes(equipos, p, nombre, "CBUTACale", "CBCombCaleUTAe", "ERendCaleUTAe", "CBUTARefri",
                             "CBCombRefriUTAe", "ERendRefriUTAe");
      return;
    case 5:
    case 6:
    case 7:
    case 8: {
      // The boiler type is picked by item minus 5. For example, item 6 gives "Condensacion" and
      // item 8 gives "Convencional".
      static const char* const kTipos[] = {"Baja temperatura", "Condensacion", "Biomasa", "Convencional"};
      equipos.push_back(
          CreateCaldera(nombre, kTipos[item - 5], GetCombustible(p.Item("RGTipoCombustibleUTAe")),
                        LeeReal(p, "EQcCalderaVentilacion"), LeeReal(p, "ErendCalderaVentilacion")));
      return;
    }
    case 9:
      equipos.push_back(
          CreateAireAguaBDC(nombre, LeeReal(p, "EBCPotenciaVentilacion"), LeeReal(p, "EConBCVentilacion")));
      return;
    case 10:
      equipos.push_back(CreateCalefaccionElectrica(nombre, LeeReal(p, "EQcCalderaVentilacion")));
      return;
    default:
      return;  // "No tiene", supplied by the served system, or nothing chosen
  }
}

}  // namespace

// Only the edits belonging to the page kind are read, and every other value stays 0. For example,
// "RendCte" and "ACS" read nothing and so cannot throw. Only "ExpDirecta" gives the terminal a
// name, and a null zona gives an empty zone name.
std::unique_ptr<RecintoTerminales> CreaRecintoTerminales(const PaginaSistemas& p, Recinto* zona) {
  std::string nombre;
  float cal = 0, sen = 0, tot = 0, caudal = 0;
  if (p.Tipo == "ExpDirecta") {
    nombre = p.Texto("EUTinterior");
    cal = LeeReal(p, "EQcExpDirecta");
    sen = LeeReal(p, "EQsrExpDirecta");
    tot = LeeReal(p, "EQtrExpDirecta");
    caudal = LeeReal(p, "EVIExpDirecta");
  } else if (p.Tipo == "Conductos") {
    caudal = LeeReal(p, "EVIConductos");
  } else if (p.Tipo == "MultiAgua") {
    cal = LeeReal(p, "EQcMultiAgua");
  } else if (p.Tipo == "Unizona") {
    cal = LeeReal(p, "EQcUnizona");
  }
  return std::make_unique<RecintoTerminales>(zona != nullptr ? zona->Nombre : "", zona, nombre, cal, sen, tot,
                                             caudal);
}

std::vector<std::unique_ptr<equipo>> CreaEquipos(const PaginaSistemas& p) {
  std::vector<std::unique_ptr<equipo>> equipos;
  const std::string& tipo = p.Tipo;
  if (tipo == "ExpDirecta") {
    const std::string nombre = p.Texto("ENombreEquipoExpDirecta");
    // Item 0 builds the single-service outdoor unit. Any other item, including -1, builds the
    // heat-pump unit with its two extra heating values.
    if (p.Item("RGTipoEquipo") == 0) {
      equipos.push_back(CreateUnidadExteriorSF(nombre, LeeReal(p, "EQtExpDirectaEquipo"),
                                               LeeReal(p, "EWrExpDirectaEquipo")));
    } else {
      equipos.push_back(CreateUnidadExteriorBdC(
          nombre, LeeReal(p, "EQtExpDirectaEquipo"), LeeReal(p, "EWrExpDirectaEquipo"),
          LeeReal(p, "EQcExpDirectaEquipo"), LeeReal(p, "EWcExpDirectaEquipo")));
    }
  } else if (tipo == "Conductos") {
    const std::string nombre = p.Texto("EConductos");
    if (p.Item("RGTipoEquipo") == 0) {
      equipos.push_back(CreateAireAireSF(nombre, LeeReal(p, "EQtConductosEquipo"),
                                         LeeReal(p, "EQsConductosEquipo"), LeeReal(p, "EWrConductosEquipo"),
                                         LeeReal(p, "EVimpConductosEquipo")));
    } else {
      equipos.push_back(CreateAireAireBdC(nombre, LeeReal(p, "EQtConductosEquipo"),
                                          LeeReal(p, "EQsConductosEquipo"), LeeReal(p, "EWrConductosEquipo"),
                                          LeeReal(p, "EQcConductosEquipo"), LeeReal(p, "EWcConductosEquipo"),
                                          LeeReal(p, "EVimpConductosEquipo")));
    }
  } else if (tipo == "MultiAgua") {
    const std::string nombre = p.Texto("ENombreEquipoMultiAgua");
    // Item 4 is the air-water heat pump. Every other item, including -1, becomes a boiler whose
    // type comes from GetTipoCaldera(item).
    const int item = p.Item("RGMixtoTipoAgua");
    if (item == 4) {
      equipos.push_back(CreateAireAguaBDC(nombre, LeeReal(p, "EBCPotencia"), LeeReal(p, "EConBC")));
    } else {
      // Biomass and electric boilers burn their own fuel, whatever the hidden fuel choice shows.
      std::string combustible = GetCombustible(p.Item("RGMAguaTipoCombustible"));
      if (item == 2) combustible = "Biomasa";
      if (item == 5) combustible = "Electricidad";
      equipos.push_back(CreateCaldera(nombre, GetTipoCaldera(item), combustible, LeeReal(p, "EQcCaldera"),
                                      LeeReal(p, "ErendCaldera")));
    }
  } else if (tipo == "Unizona") {
    const std::string potencia = p.Texto("EQcUnizona");
    // The name keeps the text exactly as typed, for example "3,5" gives "Rad.Elec.3,5 kW". The
    // power is parsed separately, so invalid text throws before anything is added.
    equipos.push_back(CreateCalefaccionElectrica("Rad.Elec." + potencia + " kW", LeeReal(p, "EQcUnizona")));
  } else if (tipo == "RendCte") {
    RendimientosConstantes(equipos, p, p.Texto("ENombreEquipoRendCte"), "CBUnizonaRendCteCale",
                           "CBBUnizonaRendCteCale", "EUnizonaRendCteCale", "CBUnizonaRendCteRefri",
                           "CBBUnizonaRendCteRefri", "EUnizonaRendCteRefri");
  } else if (tipo == "ACS") {
    const std::string nombre = p.Texto("ENombreEquipoACS");
    // Items 1 and 3 both read the boiler edits but fix the boiler type, and item 3 also fixes the
    // fuel to Electricidad. Items 0 and -1 add nothing.
    switch (p.Item("RGEquipoacs")) {
      case 1:
        equipos.push_back(CreateCaldera(nombre, "ACS-Convencional", GetCombustible(p.Item("RGTipoCombacs")),
                                        LeeReal(p, "EQcCalderaACS"), LeeReal(p, "ErendCalderaACS")));
        break;
      case 2:
        equipos.push_back(CreateAireAguaBDC(nombre, LeeReal(p, "EBCPotenciaACS"), LeeReal(p, "EConBCACS")));
        break;
      case 3:
        equipos.push_back(CreateCaldera(nombre, "ACS-Electrica", "Electricidad", LeeReal(p, "EQcCalderaACS"),
                                        LeeReal(p, "ErendCalderaACS")));
        break;
      default:
        break;  // supplied by another system
    }
  } else if (tipo == "Ventilacion") {
    EquiposVentilacion(equipos, p);
  }
  return equipos;
}

// Each factory below builds the piece and then sets its values as fields. None of them registers
// the piece; identities come later, when CreaSistema registers the copies it makes.
std::unique_ptr<equipo> CreateCaldera(const std::string& nombre, const std::string& tipo,
                                      const std::string& combustible, float potencia, float rendimiento) {
  auto c = std::make_unique<EQ_Caldera>(nombre, tipo, combustible);
  c->PotCalorifica = potencia;
  c->Rendimiento = rendimiento;
  return c;
}

// The second number is the electric power, given in the same order as the heat pump's two page
// edits.
std::unique_ptr<equipo> CreateAireAguaBDC(const std::string& nombre, float potCalorifica,
                                          float potElectrica) {
  auto b = std::make_unique<EQ_ED_AireAgua_BDC>();
  b->SetNombre(nombre);
  b->PotCalorifica = potCalorifica;
  b->PotElectrica = potElectrica;
  return b;
}

std::unique_ptr<equipo> CreateUnidadExteriorSF(const std::string& nombre, float potTotalRef,
                                               float potElectricaRef) {
  auto u = std::make_unique<EQ_ED_UnidadExterior_SF>();
  u->SetNombre(nombre);
  u->PotTotalRef = potTotalRef;
  u->PotElectricaRef = potElectricaRef;
  return u;
}

// The heat-pump variant takes the cooling pair first and then the heating pair, the same order
// CreaEquipos reads the edits in.
std::unique_ptr<equipo> CreateUnidadExteriorBdC(const std::string& nombre, float potTotalRef,
                                                float potElectricaRef, float potCalorifica,
                                                float potElectricaCal) {
  auto u = std::make_unique<EQ_ED_UnidadExterior_BdC>();
  u->SetNombre(nombre);
  u->PotTotalRef = potTotalRef;
  u->PotElectricaRef = potElectricaRef;
  u->PotCalorifica = potCalorifica;
  u->PotElectricaCal = potElectricaCal;
  return u;
}

// The ventilation builder always passes 0 for the supply flow.
std::unique_ptr<equipo> CreateAireAireSF(const std::string& nombre, float potTotalRef, float potSensibleRef,
                                         float potElectricaRef, float caudal) {
  auto a = std::make_unique<EQ_ED_AireAire_SF>();
  a->SetNombre(nombre);
  a->PotTotalRef = potTotalRef;
  a->PotSensibleRef = potSensibleRef;
  a->PotElectricaRef = potElectricaRef;
  a->CaudalImpulsion = caudal;
  return a;
}

std::unique_ptr<equipo> CreateAireAireBdC(const std::string& nombre, float potTotalRef, float potSensibleRef,
                                          float potElectricaRef, float potCalorifica, float potElectricaCal,
                                          float caudal) {
  auto a = std::make_unique<EQ_ED_AireAire_BdC>();
  a->SetNombre(nombre);
  a->PotTotalRef = potTotalRef;
  a->PotSensibleRef = potSensibleRef;
  a->PotElectricaRef = potElectricaRef;
  a->PotCalorifica = potCalorifica;
  a->PotElectricaCal = potElectricaCal;
  a->CaudalImpulsion = caudal;
  return a;
}

// Only a name and one power are set. The electric radiator builder reuses that power's text in the
// name.
std::unique_ptr<equipo> CreateCalefaccionElectrica(const std::string& nombre, float potencia) {
  auto r = std::make_unique<EQ_CalefaccionElectrica>();
  r->SetNombre(nombre);
  r->Potencia = potencia;
  return r;
}

// The fuel text is given to the constructor, while the efficiency is set after construction.
std::unique_ptr<equipo> CreateRendCteCalef(const std::string& nombre, const std::string& combustible,
                                           float rend) {
  auto r = std::make_unique<EQ_RendCteCalef>(combustible);
  r->SetNombre(nombre);
  r->Rendimiento = rend;
  return r;
}

// Mirrors CreateRendCteCalef for the cooling generator.
std::unique_ptr<equipo> CreateRendCteRefrig(const std::string& nombre, const std::string& combustible,
                                            float rend) {
  auto r = std::make_unique<EQ_RendCteRefrig>(combustible);
  r->SetNombre(nombre);
  r->Rendimiento = rend;
  return r;
}

std::unique_ptr<sistema> CreaSistema(const PaginaSistemas& p, const ListaRecintosterminales& terminales,
                                     const ListaEquipos& equipos, Gestor_ID<CID_ZEL>& gestor) {
  // Every page value the system needs is read inside CreaSistemaVacio, before the first Registra.
  // A parse error therefore leaves the gestor and the caller's lists untouched.
  std::unique_ptr<sistema> s = CreaSistemaVacio(p);
  // A page kind with no system returns null before anything is registered.
  if (s == nullptr) return nullptr;
  Registra(s.get(), gestor);
  // The radio group's raw item is stored as given, so -1 when not copied.
  s->TomaAireExterior = p.Item("RGTomaAireExt");
  if (p.Tipo != "ACS") {
    for (int i = 0; i < terminales.GetNumRecintosTerminales(); ++i) {
      const RecintoTerminales& t = *terminales.GetRecintoTerminales(i);
      // The kind is one with units here, so CreaUte returns a unit. Units are registered in
      // terminal order, which fixes their identities.
      std::unique_ptr<ute> u = CreaUte(p.Tipo, t);
      Registra(u.get(), gestor);
      // The raw pointer is released only after registering, and ownership passes to the system
      // through AddUte.
      ute* unidad = u.release();
      s->AddUte(unidad);
      // Terminals with no zone get a unit that is not linked to any zone.
      if (t.RecintoServido != nullptr) EnlazaUteRecinto(unidad, t.RecintoServido);
    }
  }
  for (int i = 0; i < equipos.GetNumEquipos(); ++i) {
    // The system gets copies, so the caller's list keeps its own equipment. A piece that
    // CloneEquipo cannot copy is skipped and never registered.
    std::unique_ptr<equipo> copia = CloneEquipo(*equipos.GetEquipo(i));
    if (copia == nullptr) continue;
    Registra(copia.get(), gestor);
    s->AddEquipo(copia.release());
  }
  return s;
}

std::unique_ptr<sistema_ventilacion> CreaSistemaVentilacion(const PaginaSistemas& p, const sistema& base,
                                                            Gestor_ID<CID_ZEL>& gestor) {
  // All reads come before the Registra call below, so a text that is no number throws with nothing
  // registered.
  auto v = std::make_unique<sistema_ventilacion>(base.GetNombre() + "Vent");
  v->FreeCooling = p.Texto("CBFreeCoolingConductosUTA");
  // Only item 1 turns the exhaust humidifier on. Items 0 and -1 leave it off.
  v->HumectadorExtraccion = p.Item("CBHumectadorExtUTAe") == 1 ? 1 : 0;
  v->EficienciaHumectador = LeeReal(p, "PEfiExtracWUTAe2");
  v->PerdidaHumectador = LeeReal(p, "EPPEficienciaHumectador");
  v->TipoRecuperador = p.Texto("CBRecuperadorUTAe");
  v->ControlRecuperador = p.Texto("CBControlRecuperador");
  v->EficienciaSensible = LeeReal(p, "EEficienciaSensible");
  v->EficienciaHumedad = LeeReal(p, "EEfiRecupWUTAe");
  v->PerdidaRecuperador = LeeReal(p, "EPPRecuperador");
  v->Horario = p.Texto("CBHorario");
  v->ControlVentilacion = p.Texto("CBControlVentilacionUTA");
  v->PorcentajeRetorno = LeeReal(p, "ERetorno");
  v->PerdidaExterior = LeeReal(p, "EPerdidaExterior");
  v->PerdidaRetorno = LeeReal(p, "EPerdidaRetorno");
  v->RendVentiladorExterior = LeeReal(p, "ERendVentiladorExterior");
  v->RendVentiladorRetorno = LeeReal(p, "ERendVentiladorRetorno");
  v->CaudalExterior = LeeReal(p, "EExterior");
  v->TimpCalefaccion = LeeReal(p, "ECalef");
  v->TimpRefrigeracion = LeeReal(p, "ERef");
  v->TimpMinima = LeeReal(p, "ETmin");
  Registra(v.get(), gestor);
  // The raw item of the outdoor-air radio group is stored as given, after registration, just as
  // CreaSistema does for its systems.
  v->TomaAireExterior = p.Item("RGTomaAireExt");
  return v;
}
