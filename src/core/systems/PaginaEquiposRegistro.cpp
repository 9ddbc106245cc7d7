// The equipment panels of the systems page: which group boxes a kind and its choices show, and
// how one equipment record is read from a panel (with its label) and written back into it.
//
// Reading takes every edit of the kind's panel whatever its visibility, so a record also carries
// the texts of hidden groups (a hot-water boiler's record holds the heat-pump values too).
// Writing touches only the controls the record's kind and flags name; a stored text that matches
// no item of its choice leaves the choice as it was.
#include <cmath>

#include "core/funbas/FunBas.h"
#include "core/platform/text/SysUtils.h"
#include "core/project/EscritorProyecto.h"
#include "core/systems/PaginaEquipos.h"

namespace {

using I = Instalaciones;

// ---- values of each panel, member by member --------------------------------------------------

const ValorEdit kValoresACS[] = {{&I::PotCalorNACS, "EditQcalorNACS", 2},
                                 {&I::RendNACS, "EditRendNACS", 0},
                                 {&I::CalorACS, "EditCalorACS", 2},
                                 {&I::WeACS, "EditWeACS", 2}};
const ValorEdit kDepositoACS[] = {{&I::VolAcumulador, "EditVolAcumACS", 0},
                                  {&I::UAAcumulador, "EditUAACS", 2},
                                  {&I::TempConsignaAlta, "EditTaACS", 0},
                                  {&I::TempConsignaBaja, "EditTbACS", 0}};
const ValorEdit kValoresMixto[] = {{&I::PotCalorNMixto, "EditQcalorMixto", 2},
                                   {&I::RendNMixto, "EditRendMixto", 0},
                                   {&I::CalorMixto, "EditCalorMixto", 2},
                                   {&I::WeMixto, "EditWeMixto", 2}};
const ValorEdit kDepositoMixto[] = {{&I::VolAcumulador, "EditVolAcumCale", 0},
                                    {&I::UAAcumulador, "EditUACale", 2},
                                    {&I::TempConsignaAlta, "EditTaCale", 0},
                                    {&I::TempConsignaBaja, "EditTbCale", 0}};
// The supply temperatures of a mixed boiler: shown and read like the tank's set points (the
// page's check keeps them within their limits). The calculation does not use them; the project
// file and the installations report keep what the user typed.
const ValorEdit kImpulsionMixto[] = {{&I::TempImpulsionACS, "EditTimpACS", 0},
                                     {&I::TempImpulsionCalefaccion, "EditTimpCalef", 0}};
// The order of these four matters: LeeRadiadores passes entries 0 to 3 to RotuloGenerador as the
// boiler power, boiler efficiency, heat-pump heat and heat-pump consumption edits, so reordering
// them changes the label.
const ValorEdit kRadiadoresCale[] = {{&I::PotCalorNRadiad, "EditQcalorRadiadCale", 2},
                                     {&I::RendNRadiad, "EditRendRadiadCale", 0},
                                     {&I::CalorRadiaBC, "EditQcalorRadiaBCCale", 2},
                                     {&I::WeRadiaBC, "EditPotConRadiaBCCale", 2}};
// Only the first edit appears in the heating panel's label; the heating-and-cooling panel's label
// joins both.
const ValorEdit kJouleCale[] = {{&I::PotCalorJoule, "EditQcalorRadiadElecCale", 2},
                                {&I::WeJoule, "EditWeRadiadElecCale", 2}};
// Single-entry arrays so the same Lee and Escribe templates serve a lone efficiency edit.
const ValorEdit kRendCteCale[] = {{&I::RendCalefaccion, "ECalefRendCale", 2}};
const ValorEdit kRendCteRefri[] = {{&I::RendRefrigeracion, "ERefriRendRefri", 2}};
// The cooling panel's unizona, ducts and direct-expansion boxes all read and write these same
// three edits, so whichever box is checked shows the same powers.
const ValorEdit kSoloFrioRefri[] = {{&I::PotTotalFrio, "EditQTRefSFRefri", 2},
                                    {&I::PotSensibleFrio, "EditQSRefSFRefri", 2},
                                    {&I::PotConsumidaFrio, "EditWeRefSFRefri", 2}};
const ValorEdit kSoloFrioCR[] = {{&I::PotTotalFrio, "EditQTRefSFCaleRefri", 2},
                                 {&I::PotSensibleFrio, "EditQSRefSFCaleRefri", 2},
                                 {&I::PotConsumidaFrio, "EditWeRefSFCaleRefri", 2}};
// All five powers go into the label, joined by "/", e.g. "3 Unizona. Bomba Calor 5/4/1,5/6/2 kW".
const ValorEdit kBombaCalorCR[] = {{&I::PotTotalFrioBC, "EditQTRefBC", 2},
                                   {&I::PotSensibleFrioBC, "EditQSRefBC", 2},
                                   {&I::PotConsumidaFrioBC, "EditWeRefBC", 2},
                                   {&I::PotTotalCalorBC, "EditQCCalBC", 2},
                                   {&I::PotConsumidaCalorBC, "EditWeCalBC", 2}};
const ValorEdit kRendCteCalCR[] = {{&I::RendCalefaccion, "ECaleRendCaleRefri", 2}};
const ValorEdit kRendCteRefCR[] = {{&I::RendRefrigeracion, "ERefriRendCaleRefri", 2}};
const ValorEdit kRadiadoresCR[] = {{&I::PotCalorNRadiad, "EditQcalorRadiadCaleRefri", 2},
                                   {&I::RendNRadiad, "EditRendRadiadCaleRefri", 0},
                                   {&I::CalorRadiaBC, "EditQcalorRadiaBCCaleRefri", 2},
                                   {&I::WeRadiaBC, "EditPotConRadiaBCCaleRefri", 2}};
const ValorEdit kJouleCR[] = {{&I::PotCalorJoule, "EditQcalorRadiadElecCaleRefri", 2},
                              {&I::WeJoule, "EditWeRadiadElecCaleRefri", 2}};

// The count of units of each kind.
int I::*MiembroNumero(int item) {
  // Indexed by the service kind's Item, in the order of the switch cases below: 0
  // heating-and-cooling, 1 cooling, 2 heating, 3 hot water, 4 mixed. Callers pass tipo->Item of a
  // kind found by TipoDeItem or TipoDeTexto, which must lie in 0 to 4.
  static int I::*const kNumeros[] = {&I::NumEquiposCalefRefrig, &I::NumEquiposRefrigeracion,
                                     &I::NumEquiposCalefaccion, &I::NumEquiposACS, &I::NumEquiposMixto};
  return kNumeros[item];
}

// The radio buttons of the equipment kinds, which exclude each other within their panel.
const std::vector<std::vector<const char*>> kGruposRadio = {
    {"CBRadiadoresCale", "CBUnizonaElectricoCale", "CBUnizonaDescCale"},
    {"CBUnizonaDesRefri", "CBUnizonaRefri", "CBConductosRefri", "CBExpDirectaRefri"},
    {"CBUnizonaCaleRefri", "CBConductosCaleRefri", "CBExpDirectaCaleRefri", "CBUnizonaDesCaleRefri",
     "CBRadiadoresCaleRefri", "CBUnizonaElectricoCaleRefri"}};

// ---- reading ------------------------------------------------------------------------------------

template <size_t N>
void Lee(const EstadoEquipos& e, const ValorEdit (&valores)[N], Instalaciones& r) {
  // Assigns through the member pointer, so one table drives both reading here and writing in
  // Escribe.
  for (const ValorEdit& v : valores) r.*v.Miembro = e.Valor(v.Edit);
}

// A count typed with decimals is cut towards zero (2,7 gives 2).
int LeeNumero(const EstadoEquipos& e, const std::string& edit) {
  const double v = TFunBas::ParseReal(e.Texto(edit));
  // The negated comparison also catches NaN, since any comparison with NaN is false, and any
  // magnitude that would overflow int; both give 0.
  if (!(std::fabs(v) < 2e9)) return 0;
  return static_cast<int>(std::trunc(v));
}

// The stored text of the chosen item, or `defecto` with none.
std::string TextoElegido(const EstadoEquipos& e, const std::string& control, const std::string& defecto) {
  const int item = e.Item(control);
  const std::vector<OpcionEleccion>& opciones = EleccionDe(control).Opciones;
  // A choice with nothing selected (item -1) or an index past the list returns `defecto`. Callers
  // pass the record's current field, so the page's starting text, e.g. "Convencional", survives an
  // empty choice.
  if (item < 0 || item >= static_cast<int>(opciones.size())) return defecto;
  return opciones[static_cast<size_t>(item)].Texto;
}

// ---- labels -------------------------------------------------------------------------------------

enum class Forma { Caldera, SinCombustible, BombaCalor };
// Palabra carries its own surrounding spaces and is joined straight onto the count and the power
// text.
struct Rotulo {
  const char* Palabra;
  Forma Como;
};
// Indexed by RGACSTipo's item; RefreshEquipmentPanels shows the fuel choice only for item 0 and
// the heat-pump powers only for item 1, in step with these forms.
const Rotulo kRotulosACS[] = {{" Caldera conven.", Forma::Caldera},
                              {" BC aire-agua ", Forma::BombaCalor},
                              {" Caldera eléctr.", Forma::SinCombustible}};
// Item 4 is the heat pump, matching the PMixtoPotBC group shown for item 4; items 0, 1 and 3 are
// the Caldera forms whose fuel choice is shown.
const Rotulo kRotulosMixto[] = {
    {" Cal.baja.temp. ", Forma::Caldera},     {" Cal.condensa. ", Forma::Caldera},
    {" Cal biomasa ", Forma::SinCombustible}, {" Cal.conven. ", Forma::Caldera},
    {" BC aire-agua ", Forma::BombaCalor},    {" Cal.eléctr. ", Forma::SinCombustible}};
// Same order as the mixed list without the trailing space, so "1" with biomass, "20,00" and "85"
// gives "1 Cal biomasa20,00 kW 85%".
const Rotulo kRotulosRadiadores[] = {
    {" Cal.baja.temp.", Forma::Caldera},     {" Cal.condensa.", Forma::Caldera},
    {" Cal biomasa", Forma::SinCombustible}, {" Cal.conven.", Forma::Caldera},
    {" BC aire-agua", Forma::BombaCalor},    {" Cal.eléctr.", Forma::SinCombustible}};

// The label of a generator: N, the kind word, then the boiler's power, fuel and efficiency or the
// heat pump's two powers, as the edits hold them.
template <size_t N>
std::string RotuloGenerador(const EstadoEquipos& e, const Rotulo (&rotulos)[N], int item,
                            const std::string& n, const std::string& combustible, const char* q,
                            const char* rend, const char* bc, const char* we) {
  // A kind with nothing selected or out of range leaves the label empty.
  if (item < 0 || item >= static_cast<int>(N)) return "";
  const Rotulo& r = rotulos[item];
  switch (r.Como) {
    case Forma::Caldera:
      return n + r.Palabra + e.Texto(q) + " kW " + combustible + " " + e.Texto(rend) + "%";
    case Forma::SinCombustible:
      return n + r.Palabra + e.Texto(q) + " kW " + e.Texto(rend) + "%";
    case Forma::BombaCalor:
      return n + r.Palabra + e.Texto(bc) + "/" + e.Texto(we) + " kW";
  }
  // Reached only with a Forma value outside the three cases.
  return "";
}

// N, the word, the edits joined by "/", " kW".
template <size_t N>
std::string RotuloPotencias(const EstadoEquipos& e, const std::string& n, const char* palabra,
                            const ValorEdit (&valores)[N]) {
  std::string texto = n + palabra;
  // Example: n "3", palabra " Unizona. Solo Frio " and edits "5,00", "4,00", "1,50" give "3
  // Unizona. Solo Frio 5,00/4,00/1,50 kW".
  for (size_t i = 0; i < N; ++i) texto += (i > 0 ? "/" : "") + e.Texto(valores[i].Edit);
  return texto + " kW";
}

// ---- the steps of the kinds ---------------------------------------------------------------------

void LeeRadiadores(const EstadoEquipos& e, const ValorEdit (&valores)[4], const char* tipo, const char* comb,
                   const std::string& n, Instalaciones& r) {
  r.Radiadores = "Si";
  Lee(e, valores, r);
  // TipoCaldera and CombustibleCaldera are the same members the mixed panel fills, so both panels
  // share one boiler description in the record.
  r.TipoCaldera = TextoElegido(e, tipo, r.TipoCaldera);
  // The fuel must be read before the label is built, since RotuloGenerador takes it from
  // r.CombustibleCaldera.
  r.CombustibleCaldera = TextoElegido(e, comb, r.CombustibleCaldera);
  // The label is chosen by the item index, not by the stored text read above.
  r.NombreEquipo = RotuloGenerador(e, kRotulosRadiadores, e.Item(tipo), n, r.CombustibleCaldera,
                                   valores[0].Edit, valores[1].Edit, valores[2].Edit, valores[3].Edit);
}

// The cooling-only or heat-pump values of the heating-and-cooling panel by RGTipoCaleRefri.
void LeeCompresionCR(const EstadoEquipos& e, const std::string& n, const char* palabra,
                     std::string* tipoTexto, Instalaciones& r) {
  // An item other than 0 or 1, e.g. -1 with nothing chosen, reads no values, leaves tipoTexto as
  // it was and keeps whatever label an earlier box set.
  const int item = e.Item("RGTipoCaleRefri");
  if (item == 0) {
    // "0" and "1" are the texts TipoCompresion parses when the record is written back; the unizona
    // case passes nullptr because its kind is kept in the SF and BC flags instead.
    if (tipoTexto != nullptr) *tipoTexto = "0";
    Lee(e, kSoloFrioCR, r);
    // The temporary string built for palabra lives until the end of the full expression, which
    // covers the whole call.
    r.NombreEquipo = RotuloPotencias(e, n, (std::string(" ") + palabra + " Solo Frio ").c_str(), kSoloFrioCR);
  } else if (item == 1) {
    if (tipoTexto != nullptr) *tipoTexto = "1";
    Lee(e, kBombaCalorCR, r);
    r.NombreEquipo =
        RotuloPotencias(e, n, (std::string(" ") + palabra + " Bomba Calor ").c_str(), kBombaCalorCR);
  }
}

void LeeACS(const EstadoEquipos& e, const std::string& n, Instalaciones& r) {
  r.ACS = "Si";
  Lee(e, kValoresACS, r);
  r.TipoACS = TextoElegido(e, "RGACSTipo", r.TipoACS);
  r.CombustibleACS = TextoElegido(e, "RGACSComb", r.CombustibleACS);
  r.NombreEquipo = RotuloGenerador(e, kRotulosACS, e.Item("RGACSTipo"), n, r.CombustibleACS, "EditQcalorNACS",
                                   "EditRendNACS", "EditCalorACS", "EditWeACS");
  // Item 0 means a tank exists; otherwise Acumulador stays "No" and the tank members keep the
  // starting 300, 1, 70 and 60.
  if (e.Item("RBExistenciaAcumuladorACS") == 0) {
    r.Acumulador = "Si";
    Lee(e, kDepositoACS, r);
  }
}

void LeeMixto(const EstadoEquipos& e, const std::string& n, Instalaciones& r) {
  r.Mixto = "Si";
  Lee(e, kValoresMixto, r);
  // The supply temperatures are read with every mixed record, whatever the tank choice.
  Lee(e, kImpulsionMixto, r);
  r.TipoCaldera = TextoElegido(e, "RGMixtoTipo", r.TipoCaldera);
  r.CombustibleCaldera = TextoElegido(e, "RGMixtoComb", r.CombustibleCaldera);
  r.NombreEquipo = RotuloGenerador(e, kRotulosMixto, e.Item("RGMixtoTipo"), n, r.CombustibleCaldera,
                                   "EditQcalorMixto", "EditRendMixto", "EditCalorMixto", "EditWeMixto");
  if (e.Item("RBExistenciaAcumuladorMixto") == 0) {
    r.Acumulador = "Si";
    Lee(e, kDepositoMixto, r);
  }
}

void LeeCalefaccion(const EstadoEquipos& e, const std::string& n, Instalaciones& r) {
  // The boxes are tested one after another, not as alternatives: when several are marked, each
  // sets its flags and the last one's label is kept.
  if (e.Marcado("CBRadiadoresCale"))
    LeeRadiadores(e, kRadiadoresCale, "RGRadTipoCale", "RGRadCombCale", n, r);
  if (e.Marcado("CBUnizonaElectricoCale")) {
    // The chained assignment sets both flags to "Si".
    r.Unizona = r.Joule = "Si";
    Lee(e, kJouleCale, r);
    r.NombreEquipo = n + " Resist.eléctr." + e.Texto("EditQcalorRadiadElecCale") + " kW";
  }
  if (e.Marcado("CBUnizonaDescCale")) {
    r.Unizona = r.RendCte = r.RendCteCalefaccion = "Si";
    Lee(e, kRendCteCale, r);
    r.CombustibleRendCteCalef = TextoElegido(e, "CBCaleMedioTipoCombCale", r.CombustibleRendCteCalef);
    // Example: count "1" and efficiency "0,90" give "1 Rend.Cte Calor 0,90 " followed by the
    // chosen energy text.
    r.NombreEquipo = n + " Rend.Cte Calor " + e.Texto("ECalefRendCale") + " " + r.CombustibleRendCteCalef;
  }
}

void LeeRefrigeracion(const EstadoEquipos& e, const std::string& n, Instalaciones& r) {
  if (e.Marcado("CBUnizonaDesRefri")) {
    // Unlike ducts and direct expansion, unizona marks cooling-only through the SF flag rather
    // than a type text.
    r.Unizona = r.RendCte = r.RendCteRefrigeracion = "Si";
    Lee(e, kRendCteRefri, r);
    r.CombustibleRendCteRefrig = TextoElegido(e, "CBRefriMedioTipoCombRefri", r.CombustibleRendCteRefrig);
    r.NombreEquipo = n + " Rend.Cte Frio " + e.Texto("ERefriRendRefri") + " " + r.CombustibleRendCteRefrig;
  }
  if (e.Marcado("CBUnizonaRefri")) {
    r.Unizona = r.SF = "Si";
    Lee(e, kSoloFrioRefri, r);
    r.NombreEquipo = RotuloPotencias(e, n, " Unizona. Solo Frio ", kSoloFrioRefri);
  }
  if (e.Marcado("CBConductosRefri")) {
    r.Conductos = "Si";
    // "0" is the cooling-only type; ShowInstalaciones' cooling case marks these boxes only when
    // TipoCompresion gives 0.
    r.ConductosTipo = "0";
    Lee(e, kSoloFrioRefri, r);
    r.NombreEquipo = RotuloPotencias(e, n, " Conductos. Solo Frio ", kSoloFrioRefri);
  }
  if (e.Marcado("CBExpDirectaRefri")) {
    r.ExpDirecta = "Si";
    r.ExpDirectaTipo = "0";
    Lee(e, kSoloFrioRefri, r);
    r.NombreEquipo = RotuloPotencias(e, n, " Exp.Directa. Solo Frio ", kSoloFrioRefri);
  }
}

void LeeCalefRefrig(const EstadoEquipos& e, const std::string& n, Instalaciones& r) {
  if (e.Marcado("CBUnizonaCaleRefri")) {
    r.Unizona = "Si";
    const int item = e.Item("RGTipoCaleRefri");
    // These flags are what ShowInstalaciones later reads to restore the unizona kind, since no
    // type text is stored for it.
    if (item == 0) r.SF = "Si";
    if (item == 1) r.BC = "Si";
    LeeCompresionCR(e, n, "Unizona.", nullptr, r);
  }
  if (e.Marcado("CBConductosCaleRefri")) {
    r.Conductos = "Si";
    LeeCompresionCR(e, n, "Conductos.", &r.ConductosTipo, r);
  }
  if (e.Marcado("CBExpDirectaCaleRefri")) {
    r.ExpDirecta = "Si";
    LeeCompresionCR(e, n, "Exp.Directa.", &r.ExpDirectaTipo, r);
  }
  if (e.Marcado("CBUnizonaDesCaleRefri")) {
    r.Unizona = "Si";
    // Both boxes may be marked, and with neither marked only Unizona becomes "Si"; RendCte then
    // stays "No", so ShowInstalaciones does not mark CBUnizonaDesCaleRefri again.
    const bool calor = e.Marcado("CBCalefMedio");
    const bool frio = e.Marcado("CBRefrigMedio");
    if (calor) {
      r.RendCte = r.RendCteCalefaccion = "Si";
      Lee(e, kRendCteCalCR, r);
      r.CombustibleRendCteCalef = TextoElegido(e, "CBCaleMedioTipoCombCaleRefri", r.CombustibleRendCteCalef);
      r.NombreEquipo =
          n + " Rend.Cte Calor " + e.Texto("ECaleRendCaleRefri") + " " + r.CombustibleRendCteCalef;
    }
    if (frio) {
      r.RendCte = r.RendCteRefrigeracion = "Si";
      Lee(e, kRendCteRefCR, r);
      r.CombustibleRendCteRefrig =
          TextoElegido(e, "CBRefriMedioTipoCombCaleRefri", r.CombustibleRendCteRefrig);
      r.NombreEquipo =
          n + " Rend.Cte Frio " + e.Texto("ERefriRendCaleRefri") + " " + r.CombustibleRendCteRefrig;
    }
    // Replaces either single label, cooling efficiency first: "2 Rend.Cte Frio/Calor 2,50/0,90".
    if (calor && frio)
      r.NombreEquipo =
          n + " Rend.Cte Frio/Calor " + e.Texto("ERefriRendCaleRefri") + "/" + e.Texto("ECaleRendCaleRefri");
  }
  if (e.Marcado("CBRadiadoresCaleRefri"))
    LeeRadiadores(e, kRadiadoresCR, "RGRadTipoCaleRefri", "RGRadCombCaleRefri", n, r);
  if (e.Marcado("CBUnizonaElectricoCaleRefri")) {
    r.Unizona = r.Joule = "Si";
    Lee(e, kJouleCR, r);
    r.NombreEquipo = RotuloPotencias(e, n, " Resist.eléctr.", kJouleCR);
  }
}

// ---- writing ------------------------------------------------------------------------------------

template <size_t N>
void Escribe(const Instalaciones& r, const ValorEdit (&valores)[N], EstadoEquipos& e) {
  for (const ValorEdit& v : valores)
    e.PonValor(v.Edit, r.*v.Miembro, TextoDeValor(r.*v.Miembro, v.Decimales));
}

// Chooses the item whose stored text is `texto`; none matches: the choice stays.
void Elige(const std::string& control, const std::string& texto, EstadoEquipos& e) {
  const std::vector<OpcionEleccion>& opciones = EleccionDe(control).Opciones;
  // The first item whose text matches is chosen, so a duplicated text always selects the earlier
  // index.
  for (size_t i = 0; i < opciones.size(); ++i) {
    if (texto == opciones[i].Texto) {
      e.Items[control] = static_cast<int>(i);
      return;
    }
  }
}

// The energy of a known-efficiency unit: its item, or none when the record holds no energy of the
// list (the starting value "1", or an empty text). The calculation books such a unit to no energy
// and leaves its demand to the default system, so the page shows no energy chosen rather than the
// one the box showed before.
void EligeEnergia(const std::string& control, const std::string& texto, EstadoEquipos& e) {
  // Clearing the item first is what turns an unmatched text into no choice; Elige alone would keep
  // the earlier item. EligeEnergiasPorDefecto may later fill such a cleared combo while it is
  // hidden.
  e.Items[control] = -1;
  Elige(control, texto, e);
}

// Checks a radio button and unchecks those beside it.
void Marca(const std::string& boton, EstadoEquipos& e) {
  for (const auto& grupo : kGruposRadio) {
    bool aqui = false;
    // A button may sit in any of the groups; only the groups containing it are cleared.
    for (const char* b : grupo) aqui = aqui || boton == b;
    if (!aqui) continue;
    for (const char* b : grupo) e.Marcas[b] = false;
  }
  // A button outside every group is simply checked, with nothing else changed.
  e.Marcas[boton] = true;
}

void MuestraDeposito(const Instalaciones& r, const char* eleccion, const ValorEdit (&deposito)[4],
                     EstadoEquipos& e) {
  // Item 0 is "a tank exists", item 1 "no tank"; a flag that is neither "Si" nor "No" leaves the
  // choice untouched, and the tank values are written only with "Si".
  if (r.Acumulador == "Si") {
    e.Items[eleccion] = 0;
    Escribe(r, deposito, e);
  } else if (r.Acumulador == "No") {
    e.Items[eleccion] = 1;
  }
}

// The energy a new known-efficiency unit starts with, by service kind: natural gas for heating,
// electricity for cooling. `Grupo` is the control whose visibility shows the combo box.
struct EnergiaPorDefecto {
  // The service kind's Item this row applies to.
  int Tipo;
  const char* Combo;
  const char* Grupo;
  // The combo item set when the combo still has no choice.
  int Item;
};
// For heating-and-cooling the group is the combo itself, which RefreshEquipmentPanels shows only
// while its efficiency box is marked.
const EnergiaPorDefecto kEnergiasPorDefecto[] = {
    {2, "CBCaleMedioTipoCombCale", "PDescCale", 1},
    {1, "CBRefriMedioTipoCombRefri", "PDescRefri", 0},
    {0, "CBCaleMedioTipoCombCaleRefri", "CBCaleMedioTipoCombCaleRefri", 1},
    {0, "CBRefriMedioTipoCombCaleRefri", "CBRefriMedioTipoCombCaleRefri", 0}};

// "0" or "1" as an integer; another text (only a record read from elsewhere holds one) gives -1.
int TipoCompresion(const std::string& texto) {
  int tipo = -1;
  // Any integer text parses to itself; the callers accept only 0 and 1 and skip the rest.
  return TryStrToInt(texto, tipo) ? tipo : -1;
}

void MuestraCompresionCR(const Instalaciones& r, const char* boton, const std::string& tipo,
                         EstadoEquipos& e) {
  const int t = TipoCompresion(tipo);
  // An unknown type marks nothing and writes no values.
  if (t != 0 && t != 1) return;
  Marca(boton, e);
  // The box is checked before the kind is set; if a record has both SF and BC set, the later call
  // wins with the heat-pump values.
  e.Items["RGTipoCaleRefri"] = t;
  if (t == 0) {
    Escribe(r, kSoloFrioCR, e);
  } else {
    Escribe(r, kBombaCalorCR, e);
  }
}

}  // namespace

std::string TextoDeValor(float valor, int decimales) {
  // Fixed notation with `decimales` digits after the separator.
  const std::string texto = FloatToStrF(valor, ffFixed, 5, decimales);
  bool leido = false;
  const float leidoComo = TFunBas::ParseReal(texto, leido);
  // The fixed text is kept when it reads back as exactly `valor`, e.g. 300 with 0 decimals. 0,125
  // with 0 decimals reads back as 0 and falls to TextoRealCorto. A non-finite value keeps the
  // fixed text.
  return !std::isfinite(valor) || (leido && leidoComo == valor) ? texto : TextoRealCorto(valor);
}

// ---- panels -------------------------------------------------------------------------------------

void RefreshEquipmentPanels(EstadoEquipos& e) {
  // Everything is hidden first so that only the groups of the current kind and its choices end up
  // visible.
  for (const char* c : ControlesOcultables()) e.Muestra(c, false);
  const TipoServicio* tipo = TipoDeItem(e.Item("RGTipoServicio"));
  // With no valid service kind everything stays hidden and no default energy is applied.
  if (tipo == nullptr) return;
  for (const TipoServicio& t : TiposServicio())
    if (&t != tipo) e.Textos[t.EditArea] = "0";
  const auto muestra = [&e](std::initializer_list<const char*> controles) {
    for (const char* c : controles) e.Muestra(c, true);
  };
  // The water radiators of the heating and the heating-and-cooling panels.
  const auto radiadores = [&](const char* rgTipo, const char* pBC, const char* pCaldera, const char* rgComb) {
    e.Muestra(rgTipo, true);
    const int item = e.Item(rgTipo);
    // Item 4 is the heat pump; items 0, 1 and 3 are boilers with a fuel choice, while 2 and 5 have
    // none, matching kRotulosRadiadores.
    e.Muestra(item == 4 ? pBC : pCaldera, true);
    if (item == 0 || item == 1 || item == 3) e.Muestra(rgComb, true);
  };
  switch (tipo->Item) {
    case 3: {
      muestra({"PanelACS", "LACS", "EAcondSistemaACS"});
      const int item = e.Item("RGACSTipo");
      // Item 0 is the fuel boiler, 1 the heat pump and 2 the electric boiler, which shows the
      // boiler powers without a fuel choice.
      if (item == 0) muestra({"PanelCalderaACS", "RGACSComb"});
      if (item == 1) muestra({"PACSBCPot"});
      if (item == 2) muestra({"PanelCalderaACS"});
      if (e.Item("RBExistenciaAcumuladorACS") == 0) muestra({"GBAcumulACS"});
      break;
    }
    case 4: {
      muestra({"PanelMixto", "LACSCalef", "EAcondSistemaACSCalefac"});
      const int item = e.Item("RGMixtoTipo");
      e.Muestra(item == 4 ? "PMixtoPotBC" : "PMixtoPot", true);
      if (item == 0 || item == 1 || item == 3) muestra({"RGMixtoComb"});
      if (e.Item("RBExistenciaAcumuladorMixto") == 0) muestra({"GBAcumulMixto"});
      break;
    }
    case 2:
      muestra({"PanelCale", "LCale", "EAcondSistemaCalef"});
      if (e.Marcado("CBRadiadoresCale"))
        radiadores("RGRadTipoCale", "PRadiaPotBCCale", "PRadiadoresPotCale", "RGRadCombCale");
      if (e.Marcado("CBUnizonaElectricoCale")) muestra({"PRadiadoresElecPotCale"});
      if (e.Marcado("CBUnizonaDescCale")) muestra({"PDescCale"});
      break;
    case 1:
      muestra({"PanelRefri", "LRefri", "EAcondSistemaRefrig"});
      if (e.Marcado("CBUnizonaDesRefri")) muestra({"PDescRefri"});
      // The three compression boxes share one power group, as they share kSoloFrioRefri.
      if (e.Marcado("CBUnizonaRefri") || e.Marcado("CBConductosRefri") || e.Marcado("CBExpDirectaRefri"))
        muestra({"PfrioPotRefri"});
      break;
    case 0:
      muestra({"LCalefRefrig", "EAcondSistemaCalefRefrig", "PanelCaleRefri"});
      if (e.Marcado("CBUnizonaCaleRefri") || e.Marcado("CBConductosCaleRefri") ||
          e.Marcado("CBExpDirectaCaleRefri")) {
        muestra({"RGTipoCaleRefri"});
        // Item 0 shows the cooling-only powers; any other item, including -1, shows the heat-pump
        // group.
        e.Muestra(
            e.Item("RGTipoCaleRefri") == 0 ? "PSoloFrioAireAirePotCaleRefri" : "PBCAireAirePotCaleRefri",
            true);
      }
      if (e.Marcado("CBUnizonaDesCaleRefri")) {
        muestra({"PDescCaleRefri"});
        if (e.Marcado("CBCalefMedio")) muestra({"ECaleRendCaleRefri", "CBCaleMedioTipoCombCaleRefri"});
        if (e.Marcado("CBRefrigMedio")) muestra({"ERefriRendCaleRefri", "CBRefriMedioTipoCombCaleRefri"});
      }
      if (e.Marcado("CBRadiadoresCaleRefri"))
        radiadores("RGRadTipoCaleRefri", "PRadiaPotBCCaleRefri", "PRadiadoresPotCaleRefri",
                   "RGRadCombCaleRefri");
      if (e.Marcado("CBUnizonaElectricoCaleRefri")) muestra({"PRadiadoresElecPotCaleRefri"});
      break;
    default:
      break;
  }
  // Called with false, so only combos whose group is hidden get their default; a shown empty combo
  // stays empty.
  EligeEnergiasPorDefecto(e, false);
}

void EligeEnergiasPorDefecto(EstadoEquipos& e, bool tambienMostradas) {
  const TipoServicio* tipo = TipoDeItem(e.Item("RGTipoServicio"));
  if (tipo == nullptr) return;
  for (const EnergiaPorDefecto& d : kEnergiasPorDefecto) {
    // Only rows of the current kind whose combo has no choice yet (item below 0) are filled.
    // Example: heating (kind 2) with CBCaleMedioTipoCombCale at -1 and PDescCale hidden gets item
    // 1.
    if (d.Tipo != tipo->Item || e.Item(d.Combo) >= 0) continue;
    if (!tambienMostradas && e.Visible(d.Grupo)) continue;
    e.Items[d.Combo] = d.Item;
  }
}

// ---- records ------------------------------------------------------------------------------------

Instalaciones InstalacionesDePagina() {
  Instalaciones r;
  for (std::string* bandera :
       {&r.ACS, &r.Acumulador, &r.Mixto, &r.Radiadores, &r.Unizona, &r.Joule, &r.SF, &r.BC, &r.RendCte,
        &r.RendCteCalefaccion, &r.RendCteRefrigeracion, &r.Conductos, &r.ExpDirecta})
    *bandera = "No";
  r.TipoACS = r.TipoCaldera = "Convencional";
  r.TempImpulsionACS = r.TempImpulsionCalefaccion = 60;
  r.VolAcumulador = 300;
  r.UAAcumulador = 1;
  r.TempConsignaBaja = 60;
  r.TempConsignaAlta = 70;
  r.RendCalefaccion = 0.9f;
  r.RendRefrigeracion = 2.5f;
  // A starting text that matches no energy item; EligeEnergia turns it into no choice when written
  // back.
  r.CombustibleRendCteCalef = "1";
  return r;
}

Instalaciones BuildInstalacionesFromForm(const EstadoEquipos& e) {
  Instalaciones r = InstalacionesDePagina();
  const TipoServicio* tipo = TipoDeItem(e.Item("RGTipoServicio"));
  // With no valid kind the record keeps every starting value and no count is stored.
  if (tipo == nullptr) return r;
  // The raw text goes into the labels while the count member gets the truncated integer: a typed
  // "2,7" gives labels starting "2,7" and a count of 2.
  const std::string n = e.Texto(tipo->EditNumero);
  r.*MiembroNumero(tipo->Item) = LeeNumero(e, tipo->EditNumero);
  switch (tipo->Item) {
    case 3:
      LeeACS(e, n, r);
      break;
    case 4:
      LeeMixto(e, n, r);
      break;
    case 2:
      LeeCalefaccion(e, n, r);
      break;
    case 1:
      LeeRefrigeracion(e, n, r);
      break;
    case 0:
      LeeCalefRefrig(e, n, r);
      break;
    default:
      break;
  }
  return r;
}

void ShowInstalaciones(const Instalaciones& r, const std::string& tipoTexto, EstadoEquipos& e) {
  // The kind comes from the stored text here, while reading uses the page's RGTipoServicio item.
  const TipoServicio* tipo = TipoDeTexto(tipoTexto);
  if (tipo == nullptr) return;
  // The count is a value of the project too: while its text is the one shown it is neither
  // checked nor replaced (an older project's 0 units stay 0 until the user types a count).
  const int n = r.*MiembroNumero(tipo->Item);
  e.PonValor(tipo->EditNumero, n, IntToStr(n));
  switch (tipo->Item) {
    case 3:
      // CBACS belongs to no radio group, so it is set directly.
      e.Marcas["CBACS"] = true;
      Escribe(r, kValoresACS, e);
      Elige("RGACSTipo", r.TipoACS, e);
      Elige("RGACSComb", r.CombustibleACS, e);
      MuestraDeposito(r, "RBExistenciaAcumuladorACS", kDepositoACS, e);
      break;
    case 4:
      e.Marcas["CBMixto"] = true;
      Escribe(r, kValoresMixto, e);
      Elige("RGMixtoTipo", r.TipoCaldera, e);
      Elige("RGMixtoComb", r.CombustibleCaldera, e);
      MuestraDeposito(r, "RBExistenciaAcumuladorMixto", kDepositoMixto, e);
      Escribe(r, kImpulsionMixto, e);
      break;
    case 2:
      // The three parts are tested independently; since they share one radio group, Marca leaves
      // only the last marked box checked.
      if (r.Radiadores == "Si") {
        Marca("CBRadiadoresCale", e);
        Escribe(r, kRadiadoresCale, e);
        Elige("RGRadTipoCale", r.TipoCaldera, e);
        Elige("RGRadCombCale", r.CombustibleCaldera, e);
      }
      if (r.Unizona == "Si" && r.Joule == "Si") {
        Marca("CBUnizonaElectricoCale", e);
        Escribe(r, kJouleCale, e);
      }
      if (r.Unizona == "Si" && r.RendCte == "Si") {
        Marca("CBUnizonaDescCale", e);
        Escribe(r, kRendCteCale, e);
        EligeEnergia("CBCaleMedioTipoCombCale", r.CombustibleRendCteCalef, e);
      }
      break;
    case 1:
      if (r.Unizona == "Si" && r.RendCte == "Si") {
        Marca("CBUnizonaDesRefri", e);
        Escribe(r, kRendCteRefri, e);
        EligeEnergia("CBRefriMedioTipoCombRefri", r.CombustibleRendCteRefrig, e);
      }
      if (r.Unizona == "Si" && r.SF == "Si") {
        Marca("CBUnizonaRefri", e);
        Escribe(r, kSoloFrioRefri, e);
      }
      // Only a cooling-only type (0) is shown in the cooling panel; a record with another type
      // leaves the box unmarked.
      if (r.Conductos == "Si" && TipoCompresion(r.ConductosTipo) == 0) {
        Marca("CBConductosRefri", e);
        Escribe(r, kSoloFrioRefri, e);
      }
      if (r.ExpDirecta == "Si" && TipoCompresion(r.ExpDirectaTipo) == 0) {
        Marca("CBExpDirectaRefri", e);
        Escribe(r, kSoloFrioRefri, e);
      }
      break;
    case 0:
      if (r.Unizona == "Si") {
        // Unizona passes literal types because its kind lives in the SF and BC flags; with both
        // set, the heat-pump call runs last and wins.
        if (r.SF == "Si") MuestraCompresionCR(r, "CBUnizonaCaleRefri", "0", e);
        if (r.BC == "Si") MuestraCompresionCR(r, "CBUnizonaCaleRefri", "1", e);
        if (r.RendCte == "Si") {
          Marca("CBUnizonaDesCaleRefri", e);
          // Both efficiency boxes are set explicitly, false included, unlike the radio buttons
          // handled by Marca.
          e.Marcas["CBCalefMedio"] = r.RendCteCalefaccion == "Si";
          if (r.RendCteCalefaccion == "Si") {
            Escribe(r, kRendCteCalCR, e);
            EligeEnergia("CBCaleMedioTipoCombCaleRefri", r.CombustibleRendCteCalef, e);
          }
          e.Marcas["CBRefrigMedio"] = r.RendCteRefrigeracion == "Si";
          if (r.RendCteRefrigeracion == "Si") {
            Escribe(r, kRendCteRefCR, e);
            EligeEnergia("CBRefriMedioTipoCombCaleRefri", r.CombustibleRendCteRefrig, e);
          }
        }
        if (r.Joule == "Si") {
          Marca("CBUnizonaElectricoCaleRefri", e);
          Escribe(r, kJouleCR, e);
        }
      }
      // The ducts and direct-expansion kinds come from their stored type texts, so either
      // cooling-only or heat pump can be restored.
      if (r.Conductos == "Si") MuestraCompresionCR(r, "CBConductosCaleRefri", r.ConductosTipo, e);
      if (r.ExpDirecta == "Si") MuestraCompresionCR(r, "CBExpDirectaCaleRefri", r.ExpDirectaTipo, e);
      // Radiators restore the shared TipoCaldera and CombustibleCaldera into this panel's own
      // choices.
      if (r.Radiadores == "Si") {
        Marca("CBRadiadoresCaleRefri", e);
        Escribe(r, kRadiadoresCR, e);
        Elige("RGRadTipoCaleRefri", r.TipoCaldera, e);
        Elige("RGRadCombCaleRefri", r.CombustibleCaldera, e);
      }
      break;
    default:
      break;
  }
}
