// The systems window's refreshes: option panels and schematic pictures of each page, the summary
// tree, and the three list refills that show a system, its zone terminals and its equipment.
#include <filesystem>

#include "core/funbas/FunBas.h"
#include "core/model/Edificio.h"
#include "core/model/GestorEdifActivo.h"
#include "core/model/Recinto.h"
#include "core/tertiary/TextosSistemas.h"
#include "gui/forms/main/UForm1.h"
#include "gui/forms/tertiary/USistemas.h"
#include "gui/forms/tertiary/USistemasListas.h"

using textos_sistemas::F;
using textos_sistemas::G;

namespace {

// Callers hide a whole group first and then show the subset the current choice needs, so a control
// left out of the show list stays hidden.
void Muestra(std::initializer_list<TControl*> controles, bool visible) {
  for (TControl* c : controles) c->SetVisible(visible);
}

// A fuel choice on the fuel's item; a fuel the group does not list (electricity, biomass)
// leaves the choice as it was, ready for the next boiler that burns one of its fuels.
void EligeCombustible(TRadioGroup* grupo, const std::string& combustible) {
  // The bound check keeps an index the group cannot hold, negative or past its last item, from
  // reaching SetItemIndex.
  const int item = GetIndiceCombustible(combustible);
  if (item >= 0 && item < grupo->Items().Count()) grupo->SetItemIndex(item);
}

// The combo's entry with exactly this text; a text no entry has leaves the combo as it was.
void EligeTexto(TComboBox* combo, const std::string& texto) {
  // Linear scan in item order; with duplicate entries the first one is chosen.
  for (int i = 0; i < combo->Items().Count(); ++i) {
    if (combo->Items()[i] == texto) {
      combo->SetItemIndex(i);
      return;
    }
  }
}

}  // namespace

// Loads the picture from the bmp folder under the program folder and records the file per image in
// esquemas_, which EsquemaMostrado reads back.
void TSistemas::CargaEsquema(TImage* imagen, const std::string& fichero) {
  if (fichero.empty()) return;  // an outdoor-air option without a picture keeps the last one
  try {
    imagen->Picture().LoadFromFile(Form1->CarpetaPrograma + "/bmp/" + fichero);
    esquemas_[imagen] = fichero;
  } catch (const EFOpenError&) {
    imagen->Picture().Clear();
    esquemas_[imagen] = "";
  }
}

// An image that never loaded a file reports the empty text, the same as one whose file failed to
// open.
std::string TSistemas::EsquemaMostrado(const TImage* imagen) const {
  auto it = esquemas_.find(imagen);
  return it == esquemas_.end() ? "" : it->second;
}

// ---- option panels and pictures ----------------------------------------------------------------

void TSistemas::ShowEsquemaExpDirecta() {
  // The recovery group stays hidden unless tipo is 1; any other index, such as -1 with no choice,
  // leaves the other controls as they were.
  GBRecuperacionExpDirecta->Hide();
  const int tipo = RGTipoEquipo->ItemIndex();
  if (tipo == 0) {
    Muestra({LQcExpDirecta, EQcExpDirecta, PMultiVRVPotSF}, false);
    // Without a heat pump the heating totals of terminals and equipment read 0.
    LUTQc->SetCaption("0");
    LUTQc1->SetCaption("0");
  } else if (tipo == 1) {
    Muestra({LQcExpDirecta, EQcExpDirecta, PMultiVRVPotSF, GBRecuperacionExpDirecta}, true);
  }
  // Picture chosen from the outdoor-air option, the equipment type and the recovery flattened to 0
  // or 1.
  CargaEsquema(ImageEMultiExpDirecta, EsquemaExpDirecta(RGTomaAireExt->ItemIndex(), tipo,
                                                        GBRecupExpDirecta->ItemIndex() != 0 ? 1 : 0));
  // Type and recovery are locked as soon as the system has equipment; ShowEquipos calls this at
  // its end, so the lock follows every refill of that list.
  const bool libre = Modelo.Equipos.GetNumEquipos() == 0;
  RGTipoEquipo->SetEnabled(libre);
  GBRecupExpDirecta->SetEnabled(libre);
}

void TSistemas::ShowEsquemaConductos() {
  const int toma = RGTomaAireExt->ItemIndex();
  // Free cooling only applies to outdoor-air options 0 and 1.
  GBFreeCoolingConductos->SetVisible(toma == 0 || toma == 1);
  // Any equipment type other than 0, including -1 with nothing chosen, is passed as 1.
  CargaEsquema(ImageEMultiConduc, EsquemaConductos(toma, RGTipoEquipo->ItemIndex() == 0 ? 0 : 1,
                                                   CBFreeCoolingConductos->ItemIndex() != 0 ? 1 : 0));
}

void TSistemas::ShowEsquemaMultiAgua() {
  // Water types 0, 1 and 3 show fuel and boiler power, 2 and 5 the boiler power alone, 4 the
  // heat-pump power; any other index leaves all three hidden.
  Muestra({RGMAguaTipoCombustible, PMAguaPotCaldera, PMAguaPotBC}, false);
  switch (RGMixtoTipoAgua->ItemIndex()) {
    case 0:
    case 1:
    case 3:
      Muestra({RGMAguaTipoCombustible, PMAguaPotCaldera}, true);
      break;
    case 2:
    case 5:
      PMAguaPotCaldera->Show();
      break;
    case 4:
      PMAguaPotBC->Show();
      break;
    default:
      break;
  }
  CargaEsquema(ImageEMultiAgua, EsquemaMultiAgua(RGTomaAireExt->ItemIndex()));
}

void TSistemas::ShowEsquemaUnizona() {
  CargaEsquema(ImageEUnizona, EsquemaUnizona(RGTomaAireExt->ItemIndex()));
}

void TSistemas::ShowEsquemaRendCte() {
  // The picture does not depend on the services, so the per-service fields can be shown after it
  // from the two checkboxes.
  Muestra({EUnizonaRendCteCale, EUnizonaRendCteRefri, CBBUnizonaRendCteCale, CBBUnizonaRendCteRefri}, false);
  CargaEsquema(ImageEUnizona1, EsquemaRendCte(RGTomaAireExt->ItemIndex()));
  if (CBUnizonaRendCteCale->Checked()) Muestra({EUnizonaRendCteCale, CBBUnizonaRendCteCale}, true);
  if (CBUnizonaRendCteRefri->Checked()) Muestra({EUnizonaRendCteRefri, CBBUnizonaRendCteRefri}, true);
}

void TSistemas::CBUnizonaRendCteClick(TCheckBox* pulsada) {
  // At least one service: unticking the last one ticks it again.
  if (!CBUnizonaRendCteCale->Checked() && !CBUnizonaRendCteRefri->Checked()) pulsada->SetChecked(true);
  // Redrawn after the correction so the fields match both boxes.
  ShowEsquemaRendCte();
}

void TSistemas::ShowOpcionesACS() {
  // Everything optional is hidden first; the generator choice then shows its own fields: 0 another
  // system, 1 fuel and boiler power, 2 and 3 electric power.
  Muestra({GBTomaAireExterior, LOtroSistema, CBOtroSistemaGeneradoracs, RGTipoCombacs, PacsPotElec,
           PacsPotCal, GBDatosAcumuladoracs},
          false);
  switch (RGEquipoacs->ItemIndex()) {
    case 0:
      Muestra({LOtroSistema, CBOtroSistemaGeneradoracs}, true);
      break;
    case 1:
      Muestra({RGTipoCombacs, PacsPotCal}, true);
      break;
    case 2:
    case 3:
      PacsPotElec->Show();
      break;
    default:
      break;
  }
  // Storage data is shown only for accumulator item 0; the outdoor-air group hidden above is never
  // shown again on this page.
  if (RGAcumuladoracs->ItemIndex() == 0) GBDatosAcumuladoracs->Show();
}

void TSistemas::ShowEsquemaUTA() {
  // Every control that depends on recovery, humidifier or equipment type starts hidden; the blocks
  // below show only what the current choices call for.
  Muestra({Label11,
           Label535,
           EEficienciaSensible,
           LEfiRecupWUTAe,
           EEfiRecupWUTAe,
           Label12,
           Label536,
           Label537,
           EPPRecuperador,
           Label534,
           CBControlRecuperador,
           Label10,
           PEfiExtracWUTAe2,
           Label538,
           Label539,
           Label13,
           EPPEficienciaHumectador,
           Label15,
           CBHumectadorExtUTAe,
           PPotRendCteUTAe,
           PPotCalderaUTAe,
           PPotBCAguaUTAe,
           PPotSFUTAe,
           PPotBCUTAe,
           RGTipoCombustibleUTAe,
           GBTempImpulUTAe,
           LRef,
           ERef,
           LCalef,
           ECalef,
           ERendCaleUTAe,
           CBCombCaleUTAe,
           ERendRefriUTAe,
           CBCombRefriUTAe,
           LCNominales,
           LCNombre,
           ECNombre},
          false);
  std::string servicio;
  const int recuperador = CBRecuperadorUTAe->ItemIndex();
  // Any recovery shows its efficiency, pressure drop, control and humidifier fields; type 2 adds
  // the humidity efficiency.
  if (recuperador > 0) {
    Muestra({Label11, Label535, EEficienciaSensible, Label12, Label536, Label537, EPPRecuperador, Label534,
             CBControlRecuperador, Label15, CBHumectadorExtUTAe},
            true);
    if (recuperador == 2) Muestra({LEfiRecupWUTAe, EEfiRecupWUTAe}, true);
  }
  // Checking Visible() ties the extraction-humidifier fields to a recovery being chosen: with no
  // recovery the combo stays hidden and its stored choice 1 shows nothing.
  if (CBHumectadorExtUTAe->ItemIndex() == 1 && CBHumectadorExtUTAe->Visible())
    Muestra({Label10, PEfiExtracWUTAe2, Label538, Label539, EPPEficienciaHumectador, Label13}, true);
  const int tipo = CBTipoEquipoUTAe->ItemIndex();
  // The service text follows the equipment type; for example type 4 with only CBUTACale ticked
  // gives "Calor", and with neither ticked gives the empty text.
  if (tipo > 0) Muestra({LCNominales, LCNombre, ECNombre}, true);
  switch (tipo) {
    case 1:
      servicio = "Calor-Frio";
      Muestra({PPotBCUTAe, PPotSFUTAe}, true);
      break;
    case 2:
      servicio = "Frio";
      Muestra({PPotSFUTAe, LRef, ERef}, true);
      break;
    case 3:
      servicio = "Calor-Frio";
      Muestra({PPotSFUTAe, PPotBCUTAe, LRef, ERef}, true);
      break;
    case 4: {
      const bool calor = CBUTACale->Checked();
      const bool frio = CBUTARefri->Checked();
      servicio = calor && frio ? "Calor-Frio" : (calor ? "Calor" : (frio ? "Frio" : ""));
      PPotRendCteUTAe->Show();
      if (calor) Muestra({ERendCaleUTAe, CBCombCaleUTAe}, true);
      if (frio) Muestra({ERendRefriUTAe, CBCombRefriUTAe}, true);
      break;
    }
    case 5:
    case 6:
    case 8:
      servicio = "Calor";
      // Types 5, 6 and 8 are boilers with a fuel choice; 7 shows the boiler without it.
      Muestra({PPotCalderaUTAe, ErendCalderaVentilacion, RGTipoCombustibleUTAe}, true);
      break;
    case 7:
      servicio = "Calor";
      Muestra({PPotCalderaUTAe, ErendCalderaVentilacion}, true);
      break;
    case 9:
      servicio = "Calor";
      PPotBCAguaUTAe->Show();
      break;
    case 10:
      servicio = "Calor";
      PPotCalderaUTAe->Show();
      break;
    default:
      break;
  }
  // The fans decide only without recovery and without a service; their pressure drops are read
  // through the checker without being written back.
  float exterior = 0, retorno = 0;
  // With the exterior drop at 0 the return drop is not read and stays 0.
  if (recuperador <= 0 && servicio.empty()) {
    exterior = TFunBas::ParseReal(TFunBas::CheckValue(EPerdidaExterior->Text(), "Valor"));
    if (exterior != 0) retorno = TFunBas::ParseReal(TFunBas::CheckValue(EPerdidaRetorno->Text(), "Valor"));
  }
  // A negative recovery index, nothing chosen, is passed as 0, and the humidifier is flattened to
  // 0 or 1.
  CargaEsquema(ImageUTA,
               EsquemaUTA(recuperador > 0 ? recuperador : 0, CBHumectadorExtUTAe->ItemIndex() > 0 ? 1 : 0,
                          servicio, exterior, retorno));
  // "Calor-Frio" passes both tests, showing the supply-temperature group with both heating and
  // cooling temperatures.
  if (servicio == "Calor" || servicio == "Calor-Frio") Muestra({GBTempImpulUTAe, LCalef, ECalef}, true);
  if (servicio == "Frio" || servicio == "Calor-Frio") Muestra({GBTempImpulUTAe, LRef, ERef}, true);
}

// ---- summary -------------------------------------------------------------------------------------

void TSistemas::ShowResumen() {
  // The tree is rebuilt from scratch for the chosen summary option on every call.
  const NodoResumen arbol = Modelo.ArbolResumen(RGOpcionResumen->ItemIndex());
  LlenaArbol(TVResumen, arbol);
}

// ---- showing systems, terminals and equipment ---------------------------------------------------

void TSistemas::ShowSistemas(const std::string& tipo, int indice, const std::string& color) {
  // Terminals and equipment are emptied before filtering, so a page without systems shows empty
  // lists rather than the previous system's.
  Modelo.RecintosTerminales.Clear();
  Modelo.Equipos.Clear();
  FilterSistemas(tipo);
  VaciaLista(LVSistemasParciales);
  const int n = Modelo.SistemasPagina.GetNumSistemas();
  // With no systems both lists are refilled empty in the neutral colour.
  if (n == 0) {
    ShowEquipos(tipo, 0, "Indiferente");
    ShowUTZ(tipo, 0, "Indiferente");
    GBUTA->Hide();  // the air-handling choice belongs to a system shown
  } else {
    // An index out of range picks the last system: with n = 3, both 5 and -1 become 2.
    if (indice < 0 || indice >= n) indice = n - 1;
    float demanda = 0;
    for (int i = 0; i < n; ++i) {
      const sistema* s = Modelo.SistemasPagina.GetSistema(i);
      AnadeFila(LVSistemasParciales, s->GetNombre());
      // The total ACS demand sums every listed system, while EDemandaACS below shows only the
      // chosen one's.
      if (tipo == "ACS") demanda += static_cast<const sistema_acs*>(s)->DemandaACS;
    }
    if (tipo == "ACS") EDemandaACST->SetText(F(demanda, 0));
    EligeFila(LVSistemasParciales, indice);
    sistema* s = Modelo.SistemasPagina.GetSistema(indice);
    ENombreSistema->SetText(s->GetNombre());
    // Set before the page refresh below, which reads RGTomaAireExt to choose the picture.
    RGTomaAireExt->SetItemIndex(s->TomaAireExterior);
    GBUTA->SetVisible(s->GetSistemaVentilacion() != nullptr);
    if (tipo == "ACS") {
      const auto* acs = static_cast<const sistema_acs*>(s);
      // A stored 1 maps to item 0; any other value selects item 1.
      RGAcumuladoracs->SetItemIndex(acs->Acumulacion == 1 ? 0 : 1);
      RGInstSolaracs->SetItemIndex(acs->InstalacionSolar == 1 ? 0 : 1);
      EVolumenACS->SetText(F(acs->Volumen, 0));
      EUAACS->SetText(F(acs->UA, 2));
      ETaltaACS->SetText(F(acs->TConsignaAlta, 0));
      ETbajaACS->SetText(F(acs->TConsignaBaja, 0));
      EDemandaACS->SetText(F(acs->DemandaACS, 0));
    }
    if (tipo == "Ventilacion") {
      // In the general form, so that what is shown is what is stored (0,7 stays 0,7).
      const auto* v = static_cast<const sistema_ventilacion*>(s);
      EligeTexto(CBFreeCoolingConductosUTA, v->FreeCooling);
      CBHumectadorExtUTAe->SetItemIndex(v->HumectadorExtraccion != 0 ? 1 : 0);
      PEfiExtracWUTAe2->SetText(G(v->EficienciaHumectador));
      EPPEficienciaHumectador->SetText(G(v->PerdidaHumectador));
      EligeTexto(CBRecuperadorUTAe, v->TipoRecuperador);
      EligeTexto(CBControlRecuperador, v->ControlRecuperador);
      EEficienciaSensible->SetText(G(v->EficienciaSensible));
      EEfiRecupWUTAe->SetText(G(v->EficienciaHumedad));
      EPPRecuperador->SetText(G(v->PerdidaRecuperador));
      EligeTexto(CBHorario, v->Horario);
      EligeTexto(CBControlVentilacionUTA, v->ControlVentilacion);
      ERetorno->SetText(G(v->PorcentajeRetorno));
      EPerdidaExterior->SetText(G(v->PerdidaExterior));
      EPerdidaRetorno->SetText(G(v->PerdidaRetorno));
      ERendVentiladorExterior->SetText(G(v->RendVentiladorExterior));
      ERendVentiladorRetorno->SetText(G(v->RendVentiladorRetorno));
      EExterior->SetText(G(v->CaudalExterior));
      ECalef->SetText(G(v->TimpCalefaccion));
      ERef->SetText(G(v->TimpRefrigeracion));
      ETmin->SetText(G(v->TimpMinima));
    }
    // Loads the system's terminals and equipment into the model; ShowUTZ and ShowEquipos read
    // those lists, so this must come first.
    Modelo.CargaSistema(*s);
    // Both lists always open on their first row, whatever system index was asked for.
    ShowUTZ(tipo, 0, color);
    ShowEquipos(tipo, 0, color);
    // The page's panels and picture are refreshed last, after every control they read has been
    // loaded.
    if (tipo == "ExpDirecta") ShowEsquemaExpDirecta();
    if (tipo == "Conductos") ShowEsquemaConductos();
    if (tipo == "MultiAgua") ShowEsquemaMultiAgua();
    if (tipo == "Unizona") ShowEsquemaUnizona();
    if (tipo == "RendCte") ShowEsquemaRendCte();
    if (tipo == "ACS") ShowOpcionesACS();
    if (tipo == "Ventilacion") ShowEsquemaUTA();
  }
  // Buttons and list colour are updated in both branches, so an empty page also gets them.
  UpdateBotones(tipo);
  ColorLista(LVSistemasParciales, color);
}

void TSistemas::ShowUTZ(const std::string& tipo, int indice, const std::string& color) {
  // Refills the terminal list, totals cooling, heating and supply flow over all rows, and copies
  // the chosen row's values to the current page's fields.
  VaciaLista(LVUTZ);
  const ListaRecintosterminales& lista = Modelo.RecintosTerminales;
  const int n = lista.GetNumRecintosTerminales();
  if (n == 0) {
    // An empty list zeros the totals of every page, not only the current one.
    for (TLabel* l : {LUTQcMultiAgua, LVimpulsado, LUTQtr, LUTQc}) l->SetCaption("0");
  } else {
    if (indice < 0 || indice >= n) indice = n - 1;
    float qtr = 0, qc = 0, caudal = 0;
    for (int i = 0; i < n; ++i) {
      const RecintoTerminales& t = *lista.GetRecintoTerminales(i);
      AnadeFila(LVUTZ, GetTextoUTZ(tipo, t));
      qtr += t.PotTotalRef;
      qc += t.PotCalorifica;
      caudal += t.CaudalImpulsion;
    }
    const RecintoTerminales& t = *lista.GetRecintoTerminales(indice);
    if (tipo == "ExpDirecta") {
      EUTinterior->SetText(t.Nombre);
      EQtrExpDirecta->SetText(G(t.PotTotalRef));
      EQsrExpDirecta->SetText(G(t.PotSensibleRef));
      EQcExpDirecta->SetText(G(t.PotCalorifica));
      EVIExpDirecta->SetText(G(t.CaudalImpulsion));
      LUTQtr->SetCaption(G(qtr));
      // The heating total is shown only for a heat-pump type; with type 0 it reads 0 like the
      // equipment total.
      LUTQc->SetCaption(G(RGTipoEquipo->ItemIndex() != 0 ? qc : 0));
    } else if (tipo == "Conductos") {
      EVIConductos->SetText(G(t.CaudalImpulsion));
      LVimpulsado->SetCaption(G(caudal));
    } else if (tipo == "MultiAgua") {
      EQcMultiAgua->SetText(G(t.PotCalorifica));
      LUTQcMultiAgua->SetCaption(G(qc));
    } else if (tipo == "Unizona") {
      EQcUnizona->SetText(G(t.PotCalorifica));
    }
    // A terminal whose row text for this page is empty is left unselected.
    if (!GetTextoUTZ(tipo, t).empty()) EligeFila(LVUTZ, indice);
    // Without an active building the room list keeps its selection.
    const Edificio* edificio = Form1->GestorEdif != nullptr ? Form1->GestorEdif->m_activo : nullptr;
    if (edificio != nullptr) {
      const int fila = edificio->IndexOfRecinto(t.RecintoServido);
      // An index at or past the number of rooms leaves the room list as it was.
      if (fila < edificio->GetNumRecintos()) EligeFila(LVRecintos, fila);
    }
  }
  ColorLista(LVUTZ, color);
  UpdateBotones(tipo);
}

void TSistemas::ShowEquipos(const std::string& tipo, int indice, const std::string& color) {
  // Refills the equipment list, totals heating and cooling power over all rows, and shows the
  // chosen equipment by its class, setting the page's type choice to match.
  VaciaLista(LVEquipos);
  // The equipment total is this list's own; the terminals' total stays as ShowUTZ left it.
  LUTQcMultiAgua1->SetCaption("0");
  const ListaEquipos& lista = Modelo.Equipos;
  const int n = lista.GetNumEquipos();
  if (n > 0) {
    if (indice < 0 || indice >= n) indice = n - 1;
    float calor = 0, frio = 0;
    for (int i = 0; i < n; ++i) {
      const equipo& e = *lista.GetEquipo(i);
      AnadeFila(LVEquipos, GetTextoEquipo(e));
      calor += GetPotenciaCalefaccion(e);
      frio += GetPotenciaRefrigeracion(e);
    }
    EligeFila(LVEquipos, indice);
    const equipo& e = *lista.GetEquipo(indice);
    const std::string clase = e.GetClase();
    if (tipo == "ExpDirecta") {
      LUTQtr1->SetCaption(G(frio));
      LUTQc1->SetCaption(G(calor));
      // Both outdoor-unit classes give their cooling data through FrioED; only the heat pump adds
      // heating, and any other class leaves the fields and sets type 0.
      const bool bombaCalor = clase == "EQ_ED_UnidadExterior_BdC";
      const FrioED* f = nullptr;
      if (bombaCalor) f = &static_cast<const EQ_ED_UnidadExterior_BdC&>(e);
      if (clase == "EQ_ED_UnidadExterior_SF") f = &static_cast<const EQ_ED_UnidadExterior_SF&>(e);
      RGTipoEquipo->SetItemIndex(bombaCalor ? 1 : 0);
      if (f != nullptr) {
        EQtExpDirectaEquipo->SetText(G(f->PotTotalRef));
        EWrExpDirectaEquipo->SetText(G(f->PotElectricaRef));
      }
      if (bombaCalor) {
        const auto& b = static_cast<const EQ_ED_UnidadExterior_BdC&>(e);
        EQcExpDirectaEquipo->SetText(G(b.PotCalorifica));
        EWcExpDirectaEquipo->SetText(G(b.PotElectricaCal));
      }
      ENombreEquipoExpDirecta->SetText(e.GetNombre());
      PMultiVRVPotSF->SetVisible(bombaCalor);
    } else if (tipo == "Conductos") {
      // Conductos follows the same rule: the heat-pump class sets type 1 and shows its heating
      // power, the cooling-only class type 0 with cooling data alone.
      const bool bombaCalor = clase == "EQ_ED_AireAire_BdC";
      RGTipoEquipo->SetItemIndex(bombaCalor ? 1 : 0);
      if (bombaCalor) {
        const auto& a = static_cast<const EQ_ED_AireAire_BdC&>(e);
        EQtConductosEquipo->SetText(G(a.PotTotalRef));
        EQsConductosEquipo->SetText(G(a.PotSensibleRef));
        EWrConductosEquipo->SetText(G(a.PotElectricaRef));
        EVimpConductosEquipo->SetText(G(a.CaudalImpulsion));
        EQcConductosEquipo->SetText(G(a.PotCalorifica));
        EWcConductosEquipo->SetText(G(a.PotElectricaCal));
      } else if (clase == "EQ_ED_AireAire_SF") {
        const auto& a = static_cast<const EQ_ED_AireAire_SF&>(e);
        EQtConductosEquipo->SetText(G(a.PotTotalRef));
        EQsConductosEquipo->SetText(G(a.PotSensibleRef));
        EWrConductosEquipo->SetText(G(a.PotElectricaRef));
        EVimpConductosEquipo->SetText(G(a.CaudalImpulsion));
      }
      PMultiConductosPotBC->SetVisible(bombaCalor);
    } else if (tipo == "MultiAgua") {
      LUTQcMultiAgua1->SetCaption(G(calor));
      ENombreEquipoMultiAgua->SetText(e.GetNombre());
      // A boiler sets the water type from its boiler type; a heat pump sets item 4, which
      // ShowEsquemaMultiAgua maps to the heat-pump panel.
      if (clase == "EQ_Caldera") {
        const auto& c = static_cast<const EQ_Caldera&>(e);
        RGMixtoTipoAgua->SetItemIndex(GetIndiceTipoCaldera(c.TipoCaldera));
        EligeCombustible(RGMAguaTipoCombustible, c.Combustible);
        EQcCaldera->SetText(G(c.PotCalorifica));
        ErendCaldera->SetText(G(c.Rendimiento));
        PMAguaPotBC->Hide();
        PMAguaPotCaldera->Show();
      } else if (clase == "EQ_ED_AireAgua_BDC") {
        const auto& b = static_cast<const EQ_ED_AireAgua_BDC&>(e);
        RGMixtoTipoAgua->SetItemIndex(4);
        RGMAguaTipoCombustible->Hide();
        EBCPotencia->SetText(G(b.PotCalorifica));
        EConBC->SetText(G(b.PotElectrica));
        PMAguaPotBC->Show();
        PMAguaPotCaldera->Hide();
      }
    } else if (tipo == "Unizona") {
      if (clase == "EQ_CalefaccionElectrica")
        EQcUnizona->SetText(G(static_cast<const EQ_CalefaccionElectrica&>(e).Potencia));
    } else if (tipo == "RendCte") {
      // Both services start ticked and each is unticked only when no equipment of its class
      // exists; the scan covers every equipment, not only the chosen one.
      CBUnizonaRendCteCale->SetChecked(true);
      CBUnizonaRendCteRefri->SetChecked(true);
      bool calor = false, frio = false;
      for (int i = 0; i < n; ++i) {
        const equipo& g = *lista.GetEquipo(i);
        if (g.GetClase() == "EQ_RendCteCalef") {
          EUnizonaRendCteCale->SetText(G(static_cast<const EQ_RendCteCalef&>(g).Rendimiento));
          EligeTexto(CBBUnizonaRendCteCale, g.Combustible);
          // With several equipments of one class, the fields show the last one found.
          ENombreEquipoRendCte->SetText(g.GetNombre());
          calor = true;
        } else if (g.GetClase() == "EQ_RendCteRefrig") {
          EUnizonaRendCteRefri->SetText(G(static_cast<const EQ_RendCteRefrig&>(g).Rendimiento));
          EligeTexto(CBBUnizonaRendCteRefri, g.Combustible);
          ENombreEquipoRendCte->SetText(g.GetNombre());
          frio = true;
        }
      }
      if (!calor) CBUnizonaRendCteCale->SetChecked(false);
      if (!frio) CBUnizonaRendCteRefri->SetChecked(false);
    } else if (tipo == "ACS") {
      if (clase == "EQ_Caldera") {
        const auto& c = static_cast<const EQ_Caldera&>(e);
        // Boiler types other than these two leave the generator choice as it was.
        if (c.TipoCaldera == "ACS-Electrica") RGEquipoacs->SetItemIndex(3);
        if (c.TipoCaldera == "ACS-Convencional") RGEquipoacs->SetItemIndex(1);
        RGTipoCombacs->Show();
        EligeCombustible(RGTipoCombacs, c.Combustible);
        EQcCalderaACS->SetText(G(c.PotCalorifica));
        ErendCalderaACS->SetText(G(c.Rendimiento));
      } else if (clase == "EQ_ED_AireAgua_BDC") {
        const auto& b = static_cast<const EQ_ED_AireAgua_BDC&>(e);
        RGEquipoacs->SetItemIndex(2);
        RGTipoCombacs->Hide();
        EBCPotenciaACS->SetText(G(b.PotCalorifica));
        EConBCACS->SetText(G(b.PotElectrica));
      }
    } else if (tipo == "Ventilacion") {
      ECNombre->SetText(e.GetNombre());
      if (clase == "EQ_ED_AireAire_SF" || clase == "EQ_ED_AireAire_BdC") {
        const bool bombaCalor = clase == "EQ_ED_AireAire_BdC";
        CBTipoEquipoUTAe->SetItemIndex(bombaCalor ? 3 : 2);
        // The cooling data is read through the FrioED base of whichever air-to-air class this is.
        const FrioED& f = bombaCalor ? static_cast<const FrioED&>(static_cast<const EQ_ED_AireAire_BdC&>(e))
                                     : static_cast<const FrioED&>(static_cast<const EQ_ED_AireAire_SF&>(e));
        EQtConductosEquipoUTA->SetText(G(f.PotTotalRef));
        EQsConductosEquipoUTA->SetText(G(f.PotSensibleRef));
        EWrConductosEquipoUTA->SetText(G(f.PotElectricaRef));
        if (bombaCalor) {
          const auto& b = static_cast<const EQ_ED_AireAire_BdC&>(e);
          EQcConductosEquipoUTA->SetText(G(b.PotCalorifica));
          EWcConductosEquipoUTA->SetText(G(b.PotElectricaCal));
        }
      } else if (clase == "EQ_RendCteCalef" || clase == "EQ_RendCteRefrig") {
        // Constant-efficiency equipment sets type 4 and, as on the RendCte page, scans the whole
        // list to tick each service that has one.
        CBTipoEquipoUTAe->SetItemIndex(4);
        bool calor = false, frio = false;
        for (int i = 0; i < n; ++i) {
          const equipo& g = *lista.GetEquipo(i);
          if (g.GetClase() == "EQ_RendCteCalef") {
            ERendCaleUTAe->SetText(G(static_cast<const EQ_RendCteCalef&>(g).Rendimiento));
            EligeTexto(CBCombCaleUTAe, g.Combustible);
            calor = true;
          } else if (g.GetClase() == "EQ_RendCteRefrig") {
            ERendRefriUTAe->SetText(G(static_cast<const EQ_RendCteRefrig&>(g).Rendimiento));
            EligeTexto(CBCombRefriUTAe, g.Combustible);
            frio = true;
          }
        }
        CBUTACale->SetChecked(calor);
        CBUTARefri->SetChecked(frio);
      } else if (clase == "EQ_Caldera") {
        const auto& c = static_cast<const EQ_Caldera&>(e);
        const int tipoCaldera = GetIndiceTipoCaldera(c.TipoCaldera);
        // Boiler types 0 to 3 map to items 5 to 8; for example type 2 selects item 7, the boiler
        // without a fuel choice in ShowEsquemaUTA.
        const int item[] = {5, 6, 7, 8};
        if (tipoCaldera >= 0 && tipoCaldera <= 3) CBTipoEquipoUTAe->SetItemIndex(item[tipoCaldera]);
        EligeCombustible(RGTipoCombustibleUTAe, c.Combustible);
        EQcCalderaVentilacion->SetText(G(c.PotCalorifica));
        ErendCalderaVentilacion->SetText(G(c.Rendimiento));
      } else if (clase == "EQ_ED_AireAgua_BDC") {
        const auto& b = static_cast<const EQ_ED_AireAgua_BDC&>(e);
        CBTipoEquipoUTAe->SetItemIndex(9);
        EBCPotenciaVentilacion->SetText(G(b.PotCalorifica));
        EConBCVentilacion->SetText(G(b.PotElectrica));
      } else if (clase == "EQ_CalefaccionElectrica") {
        CBTipoEquipoUTAe->SetItemIndex(10);
        EQcCalderaVentilacion->SetText(G(static_cast<const EQ_CalefaccionElectrica&>(e).Potencia));
      }
    }
  }
  // The first equipment fixes the type and the recovery choice of the system; none frees them.
  if (tipo == "ExpDirecta") ShowEsquemaExpDirecta();
  // Colour and buttons are updated even when the list is empty.
  ColorLista(LVEquipos, color);
  UpdateBotones(tipo);
}
