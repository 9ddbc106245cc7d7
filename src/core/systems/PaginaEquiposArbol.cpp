// The systems page's entry checks and hot-water data, its tree of services and records with the
// area totals, and the checks and writes of its editing actions.
//
// Areas are m2, single-precision as the services hold them. The habitable area H is the
// building's floor: zone 0's area, or the sum of the zones' areas in a building of several zones
// (a small tertiary building), the same floor the calculation shares the services' demand over;
// an area sum is refused when it is more than H + 0.1 (the tolerance added in double
// precision), the totals being read back from the texts the page shows.
#include <algorithm>
#include <cmath>

#include "core/engine/DominioEquipos.h"
#include "core/engine/calculo.h"
#include "core/funbas/FunBas.h"
#include "core/model/Edificio.h"
#include "core/model/Recinto.h"
#include "core/model/SistemaResidencial.h"
#include "core/platform/Dialogs.h"
#include "core/platform/text/SysUtils.h"
#include "core/systems/PaginaEquipos.h"

namespace {

// This is the slack in m2 allowed above the habitable area. Excede adds it after widening H to
// double, so with H at 100 a sum of 100.11 is refused and 100.05 passes.
constexpr double kTolerancia = 0.1;  // m2
const char* const kTituloValor = "Valor incorrecto";

const char* const kMensajeACS =
    "Se ha definido mayor superficie acondicionada en ACS que la habitable. No se construye el sistema, "
    "modificar "
    "dicho valor.";
const char* const kMensajeCalefaccion =
    "Se ha definido mayor superficie acondicionada en calefacción que la habitable. No se construye el "
    "sistema, "
    "modificar dicho valor.";
const char* const kMensajeRefrigeracion =
    "Se ha definido mayor superficie acondicionada en refrigeración que la habitable. No se construye el "
    "sistema, "
    "modificar dicho valor.";

// The number an edit stands for (EstadoEquipos::Valor); 0 when it shows none.
double Area(const EstadoEquipos& e, const char* edit) { return e.Valor(edit); }

// The area of an edit when it is shown; 0 otherwise (a hidden edit takes no part).
double AreaVisible(const EstadoEquipos& e, const char* edit) { return e.Visible(edit) ? Area(e, edit) : 0.0; }

// A sum exactly equal to H + 0.1 still passes; only a strictly greater one is refused.
bool Excede(double suma, float habitable) { return suma > static_cast<double>(habitable) + kTolerancia; }

// Limits a conditioned total of the page to the habitable area.
void LimitaTotal(EstadoEquipos& e, const char* edit, float habitable) {
  std::string texto = TFunBas::CheckValue(e.Texto(edit), "Area");
  texto = TFunBas::CheckValue(texto, "Area");
  e.Textos[edit] = texto;
  double valor = 0;
  // A text the parser cannot read is left as the check wrote it, with no message.
  if (!TryStrToFloat(texto, valor)) return;
  if (!Excede(valor, habitable)) return;
  MessageBox("No puede ser mayor que la superficie total acondicionada. Se pone dicho valor máximo.",
             kTituloValor, MB_OK);
  // The total is written straight into Textos with one decimal, not through PonValor with the two
  // decimals MuestraTotales uses.
  e.Textos[edit] = FloatToStrF(habitable, ffFixed, 5, 1);
}

// What the user corrects on the page when a record of kind `clase` lies beyond its domain.
const char* QueCorregir(ClaseGenerador clase) {
  // Estacional units are corrected by their seasonal efficiency or their fuel, and both boiler
  // kinds by their nominal efficiency. The three power-rated kinds leave the switch and get the
  // powers text.
  switch (clase) {
    case ClaseGenerador::Estacional:
      return "su rendimiento estacional o su combustible";
    case ClaseGenerador::Caldera:
    case ClaseGenerador::CalderaElectrica:
      return "su rendimiento nominal";
    case ClaseGenerador::Resistencias:
    case ClaseGenerador::BombaCalor:
    case ClaseGenerador::Frio:
      break;
  }
  return "sus potencias";
}

}  // namespace

// ---- entry checks and hot-water data ------------------------------------------------------------

float SueloHabitable(const Edificio& edificio) {
  const int n = edificio.GetNumRecintos();
  // A single zone's area is returned as it stands, even when negative. The clamp to 0 applies only
  // when there are several zones, and a building with no zones skips the loop and gets 0.
  if (n == 1) return edificio.GetRecinto(0)->Superficie;
  float suelo = 0;
  // For example, zones of 60, -5 and 40 m2 give a habitable area of 100.
  for (int z = 0; z < n; ++z) suelo += std::max(edificio.GetRecinto(z)->Superficie, 0.0f);
  return suelo;
}

void CompruebaEntradas(EstadoEquipos& e, Edificio& edificio) {
  const std::vector<ComprobacionEdit>& filas = ComprobacionesEntradas();
  // Row 0 is the solar share. Only a changed text is checked, parsed and stored in the building's
  // general data.
  if (e.Tecleado("Editf")) {
    const std::string texto = TFunBas::CheckValue(e.Texto("Editf"), filas[0].Clave);
    DatosGenerales datos = edificio.GetDatosGenerales();
    datos.AporteSolar = TFunBas::ParseReal(texto);
    edificio.SetDatosGenerales(datos);
    // Storing the checked text as the shown one makes the edit read as unchanged. The next exit
    // then neither checks nor stores it again, and Valor returns the stored share.
    e.PonValor("Editf", datos.AporteSolar, texto);
  }
  // Rows 1 to 50 only replace their edit's text with the checked one, and nothing reaches the
  // building. An edit still showing its project value is skipped.
  for (size_t i = 1; i < 51; ++i)
    if (e.Tecleado(filas[i].Edit))
      e.Textos[filas[i].Edit] = TFunBas::CheckValue(e.Texto(filas[i].Edit), filas[i].Clave);
  const float habitable = SueloHabitable(edificio);
  // Only the heating and cooling totals are limited, both against the H computed once above; the
  // hot-water total is not limited here.
  for (const char* total : {"ESAcondConEquiposC", "ESAcondConEquiposR"})
    if (e.Tecleado(total)) LimitaTotal(e, total, habitable);
}

void MuestraDatosACS(const Edificio& edificio, EstadoEquipos& e) {
  const float solar = edificio.GetDatosGenerales().AporteSolar;
  // A whole percentage, or with the decimals of one typed or read with them (63,5).
  e.PonValor("Editf", solar, FloatToStrF(solar, ffGeneral, 5, 0));
  // Without a calculation object, the daily demand and the minimum solar share read 0. The
  // mains-water temperature comes from the climate data and needs no calculation object.
  calculo* c = edificio.GetCalculo();
  e.Textos["EditConsumoACS"] = FloatToStrF(c != nullptr ? c->CalcDemandaDiariaACS() : 0.0f, ffFixed, 5, 0);
  e.Textos["EditTred"] = FloatToStrF(edificio.GetDatosClimaticos().TempAguaRedMedia(), ffFixed, 5, 1);
  e.Textos["EditASolar"] = FloatToStrF(c != nullptr ? c->CalcContribucionSolarMinima() : 0.0f, ffFixed, 5, 0);
}

// ---- the systems tree ---------------------------------------------------------------------------

std::string TextoArea(float area) { return area != 0 ? FloatToStrF(area, ffFixed, 5, 2) : "--"; }

// For example, a service with only 120 m2 of hot water reads as its name followed by "
// 120,00/--/--".
std::string TextoServicio(const SistemaResidencial& s) {
  return s.GetNombre() + " " + TextoArea(s.GetSupACS()) + "/" + TextoArea(s.GetSupCalefaccion()) + "/" +
         TextoArea(s.GetSupRefrigeracion());
}

// A position in this vector is the absolute node index that IndiceServicio and LocalizaSeleccion
// count. The root is 0, and each service is followed directly by its records.
std::vector<NodoEquipos> NodosSistemas(const Edificio& edificio) {
  std::vector<NodoEquipos> nodos = {{"Edificio", 0}};
  for (int i = 0; i < edificio.GetNumSistemasResidenciales(); ++i) {
    const SistemaResidencial* s = edificio.GetSistemaResidencial(i);
    nodos.push_back({TextoServicio(*s), 1});
    for (int j = 0; j < s->GetNumInstalaciones(); ++j)
      nodos.push_back({s->GetInstalaciones(j)->NombreEquipo, 2});
  }
  return nodos;
}

AreasServicio TotalesAreas(const Edificio& edificio) {
  AreasServicio t;
  for (int i = 0; i < edificio.GetNumSistemasResidenciales(); ++i) {
    const SistemaResidencial* s = edificio.GetSistemaResidencial(i);
    t.ACS += s->GetSupACS();
    t.Calefaccion += s->GetSupCalefaccion();
    t.Refrigeracion += s->GetSupRefrigeracion();
  }
  return t;
}

void MuestraTotales(const Edificio& edificio, EstadoEquipos& e) {
  const AreasServicio t = TotalesAreas(edificio);
  e.PonValor("ESAcondConEquiposACS", t.ACS, FloatToStrF(t.ACS, ffFixed, 5, 2));
  e.PonValor("ESAcondConEquiposC", t.Calefaccion, FloatToStrF(t.Calefaccion, ffFixed, 5, 2));
  e.PonValor("ESAcondConEquiposR", t.Refrigeracion, FloatToStrF(t.Refrigeracion, ffFixed, 5, 2));
}

int IndiceServicio(const Edificio& edificio, int k) {
  int indice = 1;
  // Each service before k adds its own node plus one per record. With services of 2 and 3 records,
  // k 1 gives 1, k 2 gives 4 and k 3 gives 8. A k past the last service stops adding at the
  // service count.
  for (int i = 0; i < k - 1 && i < edificio.GetNumSistemasResidenciales(); ++i)
    indice += 1 + edificio.GetSistemaResidencial(i)->GetNumInstalaciones();
  return indice;
}

SeleccionEquipos LocalizaSeleccion(const Edificio& edificio, int nodo, SeleccionEquipos previa) {
  // With no services every node is the root, so the pair resets to 0, 0 instead of keeping previa.
  if (edificio.GetNumSistemasResidenciales() == 0) return {};
  SeleccionEquipos s = previa;
  int p = 0;
  for (int i = 0; i < edificio.GetNumSistemasResidenciales(); ++i) {
    ++p;
    // p walks the node indices in tree order, and every node at or before `nodo` overwrites the
    // pair, so the last one reached wins. With services of 2 and 3 records, node 4 gives 2, 1 and
    // node 6 gives 2, 2. Node 0 reaches none and keeps previa. A service node sets record 1 even
    // when the service has no records.
    if (p <= nodo) s = {i + 1, 1};
    const int registros = edificio.GetSistemaResidencial(i)->GetNumInstalaciones();
    for (int j = 0; j < registros; ++j) {
      ++p;
      if (p <= nodo) s.Equipo = j + 1;
    }
  }
  return s;
}

bool SeleccionValida(const Edificio& edificio, SeleccionEquipos s) {
  if (s.Servicio < 1 || s.Servicio > edificio.GetNumSistemasResidenciales()) return false;
  const int registros = edificio.GetSistemaResidencial(s.Servicio - 1)->GetNumInstalaciones();
  // A service without records accepts any record number, including the 1 that its service node
  // gives.
  return registros == 0 || (s.Equipo >= 1 && s.Equipo <= registros);
}

void ShowServicio(const SistemaResidencial& s, EstadoEquipos& e) {
  // Every kind's area edit and label is hidden first, so at most the matched kind's pair is shown
  // at the end.
  for (const TipoServicio& t : TiposServicio()) {
    e.Muestra(t.EditArea, false);
    e.Muestra(t.EtiquetaArea, false);
  }
  e.Textos["NombreSistema"] = s.GetNombre();
  // PonValor remembers each area, so an untouched edit reads back the service's exact area rather
  // than its two-decimal text.
  const auto area = [&e](const char* edit, float v) { e.PonValor(edit, v, TextoDeValor(v, 2)); };
  area("EAcondSistemaACS", s.GetSupACS());
  // Each combined edit mirrors one stored area: the hot-water-and-heating edit shows the hot-water
  // area, and the heating-and-cooling edit shows the cooling area.
  area("EAcondSistemaACSCalefac", s.GetSupACS());
  area("EAcondSistemaCalef", s.GetSupCalefaccion());
  area("EAcondSistemaRefrig", s.GetSupRefrigeracion());
  area("EAcondSistemaCalefRefrig", s.GetSupRefrigeracion());
  const TipoServicio* tipo = TipoDeTexto(s.GetTipo());
  // An unknown kind text keeps the previous item of RGTipoServicio. Its area texts are already
  // written, but every area edit stays hidden.
  if (tipo == nullptr) return;
  e.Items["RGTipoServicio"] = tipo->Item;
  e.Muestra(tipo->EditArea, true);
  e.Muestra(tipo->EtiquetaArea, true);
}

// ---- editing checks and actions -----------------------------------------------------------------

bool RechazaAreaCero(const EstadoEquipos& e, bool creando) {
  for (const char* edit : {"EAcondSistemaACS", "EAcondSistemaCalef", "EAcondSistemaRefrig",
                           "EAcondSistemaACSCalefac", "EAcondSistemaCalefRefrig"}) {
    // Only shown edits count. The first one at or below zero gives the single message, and a
    // hidden edit holding 0 never refuses.
    if (!e.Visible(edit) || Area(e, edit) > 0) continue;
    MessageBox(creando
                   ? "La superficie acondicionada tiene que ser mayor que cero. No se crea el sistema"
                   : "La superficie acondicionado tiene que ser mayor que cero. No se modifica el sistema",
               kTituloValor, MB_OK);
    return true;
  }
  return false;
}

bool RechazaUnizona(const EstadoEquipos& e) {
  // The rule applies only while the heating-and-cooling panel is shown; ticking either box lets
  // the unit through.
  if (!e.Visible("PDescCaleRefri") || e.Marcado("CBCalefMedio") || e.Marcado("CBRefrigMedio")) return false;
  MessageBox("No se incluir un equipo unizona que no da calefacción y/o refrigeración", "Atención", MB_OK);
  return true;
}

bool RechazaEquipoImposible(const EstadoEquipos& e, bool creando) {
  const TipoServicio* tipo = TipoDeItem(e.Item("RGTipoServicio"));
  if (tipo == nullptr) return false;
  std::string motivo;
  const char* corrija = "";
  RecorreGeneradores(tipo->Tipo, BuildInstalacionesFromForm(e), [&](const GeneradorEquipo& g) {
    // Only the first generator with a reason is reported and later ones are skipped. An empty
    // reason means the generator is within its domain.
    if (!motivo.empty()) return;
    motivo = MotivoGeneradorImposible(g);
    corrija = QueCorregir(g.Clase);
  });
  if (motivo.empty()) return false;
  MessageBox(creando ? "No se incluye el equipo: " + motivo + ". Corrija " + corrija + "."
                     : "No se modifica el equipo: " + motivo + ". El equipo se queda como estaba; corrija " +
                           corrija + ".",
             "Valor fuera de límites", MB_OK);
  return true;
}

bool CheckAreasForNewService(const EstadoEquipos& e, float habitable, bool raizElegida) {
  // When a service or record is selected, nothing is checked and false is returned.
  if (!raizElegida) return false;
  // Valor reads each total, so an untouched total is the exact sum remembered by MuestraTotales,
  // not its two-decimal text.
  const double tA = e.Valor("ESAcondConEquiposACS");
  const double tC = e.Valor("ESAcondConEquiposC");
  const double tR = e.Valor("ESAcondConEquiposR");
  const double a = Area(e, "EAcondSistemaACS"), c = Area(e, "EAcondSistemaCalef"),
               r = Area(e, "EAcondSistemaRefrig"), ac = Area(e, "EAcondSistemaACSCalefac"),
               cr = Area(e, "EAcondSistemaCalefRefrig");
  const auto visible = [&e](const char* uno, const char* otro) { return e.Visible(uno) || e.Visible(otro); };
  struct Comprobacion {
    bool Corre;
    double Suma;
    const char* Mensaje;
  };
  // Each sum is checked when either edit feeding it is shown. Heating is checked twice: once with
  // the hot-water combined edit and once with the cooling one. For example, with H at 100, a
  // hot-water total of 80 plus a new 25 gives 105, which is above 100.1 and refused.
  const Comprobacion comprobaciones[] = {
      {visible("EAcondSistemaACS", "EAcondSistemaACSCalefac"), tA + a + ac, kMensajeACS},
      {visible("EAcondSistemaCalef", "EAcondSistemaACSCalefac"), tC + c + ac, kMensajeCalefaccion},
      {visible("EAcondSistemaCalef", "EAcondSistemaCalefRefrig"), tC + c + cr, kMensajeCalefaccion},
      {visible("EAcondSistemaRefrig", "EAcondSistemaCalefRefrig"), tR + r + cr, kMensajeRefrigeracion},
  };
  bool rechazado = false;
  // Every failed check shows its own message and none stops the loop, so one new service can raise
  // several messages.
  for (const Comprobacion& k : comprobaciones) {
    if (!k.Corre || !Excede(k.Suma, habitable)) continue;
    MessageBox(k.Mensaje, kTituloValor, MB_OK);
    rechazado = true;
  }
  return rechazado;
}

bool CheckAreasForModifiedService(const EstadoEquipos& e, float habitable, const SistemaResidencial& s) {
  // The combined kinds' edits count towards both their areas, as when the service was created.
  const double a = AreaVisible(e, "EAcondSistemaACS") + AreaVisible(e, "EAcondSistemaACSCalefac");
  // Only shown edits add to these sums, and both combined edits count towards heating.
  const double c = AreaVisible(e, "EAcondSistemaCalef") + AreaVisible(e, "EAcondSistemaACSCalefac") +
                   AreaVisible(e, "EAcondSistemaCalefRefrig");
  const double r = AreaVisible(e, "EAcondSistemaRefrig") + AreaVisible(e, "EAcondSistemaCalefRefrig");
  struct Comprobacion {
    bool Corre;
    double Suma;
    const char* Mensaje;
  };
  // The totals already include this service, so its stored areas are taken off first. A heating
  // total of 90 with 30 from this service and a new 35 gives 95, which passes with H at 100.
  const Comprobacion comprobaciones[] = {
      {e.Visible("EAcondSistemaACS") || e.Visible("EAcondSistemaACSCalefac"),
       e.Valor("ESAcondConEquiposACS") + a - s.GetSupACS(), kMensajeACS},
      {e.Visible("EAcondSistemaCalef") || e.Visible("EAcondSistemaACSCalefac") ||
           e.Visible("EAcondSistemaCalefRefrig"),
       e.Valor("ESAcondConEquiposC") + c - s.GetSupCalefaccion(), kMensajeCalefaccion},
      {e.Visible("EAcondSistemaRefrig") || e.Visible("EAcondSistemaCalefRefrig"),
       e.Valor("ESAcondConEquiposR") + r - s.GetSupRefrigeracion(), kMensajeRefrigeracion},
  };
  bool rechazado = false;
  for (const Comprobacion& k : comprobaciones) {
    if (!k.Corre || !Excede(k.Suma, habitable)) continue;
    MessageBox(k.Mensaje, kTituloValor, MB_OK);
    rechazado = true;
  }
  return rechazado;
}

AreasServicio AreasDeEstado(const EstadoEquipos& e) {
  AreasServicio areas;
  const TipoServicio* tipo = TipoDeItem(e.Item("RGTipoServicio"));
  if (tipo == nullptr) return areas;
  // Only the chosen kind's edit is read. Every area the kind flags gets that one value and the
  // others stay 0, and with no kind chosen all three are 0.
  const float v = e.Valor(tipo->EditArea);
  if (tipo->AreaACS) areas.ACS = v;
  if (tipo->AreaCalefaccion) areas.Calefaccion = v;
  if (tipo->AreaRefrigeracion) areas.Refrigeracion = v;
  return areas;
}

// The service is allocated with new and handed to the caller to keep or delete. With no kind
// chosen, it gets an empty kind text and zero areas.
SistemaResidencial* CreaServicio(const EstadoEquipos& e, const Instalaciones& registro) {
  const TipoServicio* tipo = TipoDeItem(e.Item("RGTipoServicio"));
  const AreasServicio areas = AreasDeEstado(e);
  auto* s = new SistemaResidencial(e.Texto("NombreSistema"), areas.ACS, areas.Calefaccion,
                                   areas.Refrigeracion, tipo != nullptr ? tipo->Tipo : "");
  // The record is added right after construction, so the new service starts with one record.
  s->AddInstalaciones(registro);
  return s;
}

// The areas follow the kind chosen in RGTipoServicio, not the service's stored kind. Any area that
// kind does not flag is set to 0.
void ModificaServicio(const EstadoEquipos& e, SistemaResidencial& s) {
  const AreasServicio areas = AreasDeEstado(e);
  s.SetNombre(e.Texto("NombreSistema"));
  s.SetSupACS(areas.ACS);
  s.SetSupCalefaccion(areas.Calefaccion);
  s.SetSupRefrigeracion(areas.Refrigeracion);
}

void EligeTipoServicio(EstadoEquipos& e) {
  const TipoServicio* elegido = TipoDeItem(e.Item("RGTipoServicio"));
  for (const TipoServicio& t : TiposServicio()) {
    // Every kind's area edit is reset to "0", hidden ones included. CheckAreasForNewService reads
    // all five, so no value left from another kind is added.
    e.Textos[t.EditArea] = "0";
    e.Muestra(t.EditArea, &t == elegido);
  }
  if (elegido != nullptr) e.Textos["NombreSistema"] = elegido->NombreDefecto;
  // Passing true also fills shown energy boxes that have no item, unlike the
  // RefreshEquipmentPanels step, which leaves them empty.
  EligeEnergiasPorDefecto(e, true);
}
