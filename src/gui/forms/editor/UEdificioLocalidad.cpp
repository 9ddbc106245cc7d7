// The "Ciudad/Entorno" page: location from the climate-zone table or the map, surroundings and
// the sun-path chart. See UEdificioLocalidad.h.
#include "gui/forms/editor/UEdificioLocalidad.h"

#include "core/editor/Provincias.h"
#include "core/editor/TrayectoriaSolar.h"
#include "core/editor/ZonaPorAltitud.h"
#include "core/funbas/FunBas.h"
#include "core/model/Edificio.h"
#include "core/model/Registros.h"
#include "core/platform/db/DBTables.h"
#include "core/platform/text/SysUtils.h"
#include "gui/forms/editor/UEdificio.h"
#include "gui/forms/main/CampoValor.h"
#include "gui/forms/main/UForm1.h"
#include "gui/platform/chart/Chart.h"
#include "gui/platform/chart/Series.h"

namespace {

// The obstacle edits and the fields they fill, in record order.
struct Obstaculo {
  const char* Nombre;
  // A pointer to the ObstaculosRemotos field that the named edit fills.
  float ObstaculosRemotos::*Campo;
};
// Entries 2o and 2o + 1 are the height and distance pair of orientation o, in the order O, SO, S,
// SE, E. They must match the EEntorno layout in CreateControls; for example, o = 1 puts EEnthSO at
// 2 and EEntdSO at 3.
const Obstaculo kObstaculos[10] = {
    {"EEnthO", &ObstaculosRemotos::SombraOh},   {"EEntdO", &ObstaculosRemotos::SombraOd},
    {"EEnthSO", &ObstaculosRemotos::SombraSOh}, {"EEntdSO", &ObstaculosRemotos::SombraSOd},
    {"EEnthS", &ObstaculosRemotos::SombraSh},   {"EEntdS", &ObstaculosRemotos::SombraSd},
    {"EEnthSE", &ObstaculosRemotos::SombraSEh}, {"EEntdSE", &ObstaculosRemotos::SombraSEd},
    {"EEnthE", &ObstaculosRemotos::SombraEh},   {"EEntdE", &ObstaculosRemotos::SombraEd},
};

// Position z is the CBZonaRad item index and the value stored in Localizacion::ZonaRadiacion.
const char* const kZonasRadiacion[5] = {"I", "II", "III", "IV", "V"};

// Every list fill and lookup here shares this one table, its cursor and its filter.
TTable& Tabla() { return *Form1->TableZonaClimatica; }

// The records of the table's filtered set, walked as the cursor allows: from the first, record
// count times, moving on unless on the last.
template <class F>
void Recorre(F&& cadaRegistro) {
  // The callback runs once per record. Next is called only between records, so the cursor ends on
  // the last one. An empty set never calls the callback.
  TTable& t = Tabla();
  const int n = t.RecordCount();
  for (int i = 1; i <= n; ++i) {
    cadaRegistro(t);
    if (i < n) t.Next();
  }
}

// The new filter replaces any earlier one. Callers switch filtering off again once they have
// walked the records.
void Filtra(const std::string& filtro) {
  Tabla().SetFilter(filtro);
  Tabla().SetFiltered(true);
}

// Text that is not a number gives -1, so Image15DblClick rejects it just like an out-of-range
// province.
int Entero(const std::string& texto) {
  int valor = -1;
  return TryStrToInt(texto, valor) ? valor : -1;
}

std::string Campo(const char* nombre) { return Tabla().FieldByName(nombre)->AsString(); }

TLabel* Rotulo(TWinControl* padre, int x, int y, const std::string& texto) {
  return Create<TLabel>(padre, "", {x, y}, texto);
}

}  // namespace

// Events are bound after CreateControls because BindEvents sets handlers on the controls it
// creates.
TPaginaLocalidad::TPaginaLocalidad(TDefEdificio& marco, TTabSheet* hoja) : TSLocalidad(hoja), marco_(marco) {
  CreateControls();
  BindEvents();
}

void TPaginaLocalidad::CreateControls() {
  TTabSheet* h = TSLocalidad;
  Panel15 = Create<TPanel>(h, "Panel15", {4, 4, 282, 330});
  Panel15->SetColor(clWhite);
  Rotulo(Panel15, 8, 12, "Provincia");
  CBProvincia = Create<TComboBox>(Panel15, "CBProvincia", {90, 8, 180, 21});
  CBProvincia->SetDropDownCount(26);
  Rotulo(Panel15, 8, 40, "Ciudad");
  CBCiudad = Create<TComboBox>(Panel15, "CBCiudad", {90, 36, 180, 21});
  CBCiudad->SetDropDownCount(30);
  // Drop-down list style lets the user pick only names that came from the table.
  for (TComboBox* c : {CBProvincia, CBCiudad}) c->SetStyle(csDropDownList);
  Rotulo(Panel15, 8, 68, "Localidad");
  ELocalidad = Create<TEdit>(Panel15, "ELocalidad", {90, 64, 180, 21}, "Valencia");
  Rotulo(Panel15, 8, 96, "a.s.n.m (m)");
  Easnm = Create<TEdit>(Panel15, "Easnm", {90, 92, 60, 21}, "6");
  Easnm->SetHint("Altura sobre el nivel del mar, debe estar entre 0 y 3000 m");
  Rotulo(Panel15, 8, 124, "Latitud(º)");
  Elatitud = Create<TEdit>(Panel15, "Elatitud", {90, 120, 60, 21}, "39");
  Elatitud->SetHint("El valor debe estar entre -90 y +90º");
  TLabel* zona = Rotulo(Panel15, 8, 160, "Zona climática");
  zona->Font().SetStyle(fsBold);
  Rotulo(Panel15, 8, 188, "Temperatura");
  EZT = Create<TEdit>(Panel15, "EZT", {90, 184, 50, 21}, "B3");
  EZT->SetReadOnly(true);
  Rotulo(Panel15, 150, 188, "Radiación");
  EZR = Create<TEdit>(Panel15, "EZR", {210, 184, 50, 21}, "IV");
  EZR->SetReadOnly(true);
  // The combo shares EZR's bounds and is shown only for "Otra", when the radiation zone is chosen
  // by hand.
  CBZonaRad = Create<TComboBox>(Panel15, "CBZonaRad", {210, 184, 50, 21});
  CBZonaRad->SetStyle(csDropDownList);
  for (const char* z : kZonasRadiacion) CBZonaRad->Items().Add(z);
  CBZonaRad->SetHint("Zona climática para radiación solar. CTE-HE4");
  CBZonaRad->Hide();
  // The page starts with altitude and locality read-only. This call needs Easnm, ELocalidad and
  // CBZonaRad to exist already.
  EstadoOtra(false);

  RGEntorno = Create<TRadioGroup>(h, "RGEntorno", {4, 340, 282, 44});
  RGEntorno->SetColumns(2);
  RGEntorno->Items().Add("Mapa España");
  RGEntorno->Items().Add("Sombras Entorno");
  RGEntorno->SetItemIndex(0);
  BBPosicionSol = Create<TButton>(h, "BBPosicionSol", {4, 392, 120, 25}, "Posición Sol");
  Pentorno = Create<TPanel>(h, "Pentorno", {4, 425, 282, 190});
  Pentorno->SetColor(clSilver);
  Image2 = Create<TImage>(Pentorno, "Image2", {4, 4, 274, 182});
  Image2->SetStretch(true);
  Image2->SetProportional(true);
  Pentorno->Hide();

  Image15 = Create<TImage>(h, "Image15", {292, 4, 697, 497});
  Image15->SetHint("Doble click para seleccionar la capital de la provincia");
  Image15->Hide();
  GBEntorno = Create<TGroupBox>(h, "GBEntorno", {292, 4, 697, 497}, "Sombras por entorno");
  Image14 = Create<TImage>(GBEntorno, "Image14", {190, 20, 320, 320});
  Image14->SetStretch(true);
  Image14->SetProportional(true);
  const char* orientaciones[5] = {"O", "SO", "S", "SE", "E"};
  Rotulo(GBEntorno, 40, 384, "Altura (m)");
  Rotulo(GBEntorno, 40, 412, "Distancia (m)");
  for (int o = 0; o < 5; ++o) {
    // The columns sit 100 px apart from x 150, so o = 4 lands at 550.
    const int x = 150 + 100 * o;
    Rotulo(GBEntorno, x + 20, 356, orientaciones[o]);
    EEntorno[2 * o] = Create<TEdit>(GBEntorno, kObstaculos[2 * o].Nombre, {x, 380, 60, 21}, "0");
    EEntorno[2 * o + 1] = Create<TEdit>(GBEntorno, kObstaculos[2 * o + 1].Nombre, {x, 408, 60, 21}, "0");
  }
  GBEntorno->Hide();

  ChartSombras = Create<TChart>(h, "ChartSombras", {4, 4, 985, 610});
  ChartSombras->SetColor(clWhite);
  ChartSombras->Legend().SetVisible(true);
  ChartSombras->Title().Text().Clear();
  ChartSombras->BottomAxis().Title().SetCaption("Acimut (º)");
  ChartSombras->BottomAxis().SetAutomatic(false);
  ChartSombras->BottomAxis().SetMinimum(-130);
  ChartSombras->BottomAxis().SetMaximum(130);
  ChartSombras->LeftAxis().Title().SetCaption("Elevación (º)");
  ChartSombras->LeftAxis().SetAutomatic(false);
  ChartSombras->LeftAxis().SetMinimum(0);
  ChartSombras->LeftAxis().SetMaximum(90);
  ChartSombras->AddText(800, 540, "Oeste  (Tarde)");
  ChartSombras->AddText(40, 60, "Hora solar");
  // Latitude 0 is used only to create and name the series. DrawSunPath later refills them by
  // position for the entered latitude, so each latitude must yield the series in this order.
  for (const SerieTrayectoria& s : TrayectoriaSolar(0)) {
    auto* serie = ChartSombras->AddSeries<TLineSeries>(s.Nombre);
    serie->SetTitle(s.Nombre);
    serie->SetXOrder(loAscending);
    serie->SetSeriesColor(s.Hora ? clGreen : clBlue);
    if (s.Hora) serie->SetLinePenStyle(psDot);
  }
  BBOcultarPosicionSol =
      Create<TButton>(ChartSombras, "BBOcultarPosicionSol", {876, 580, 105, 25}, "Ocultar");
  ChartSombras->Hide();
}

void TPaginaLocalidad::BindEvents() {
  TSLocalidad->OnShow = Bind(this, &TPaginaLocalidad::TSLocalidadShow);
  TSLocalidad->OnExit = Bind(this, &TPaginaLocalidad::TSLocalidadExit);
  RGEntorno->OnClick = Bind(this, &TPaginaLocalidad::RGEntornoClick);
  CBProvincia->OnChange = Bind(this, &TPaginaLocalidad::CBProvinciaChange);
  CBCiudad->OnChange = Bind(this, &TPaginaLocalidad::CBCiudadChange);
  // The same handler serves both enter and exit. It does nothing unless the text has changed.
  Easnm->OnEnter = Easnm->OnExit = Bind(this, &TPaginaLocalidad::EasnmExit);
  for (TEdit* e : EEntorno) e->OnExit = Bind(this, &TPaginaLocalidad::EEnthOExit);
  Image15->OnMouseMove = Bind(this, &TPaginaLocalidad::Image15MouseMove);
  Image15->OnDblClick = Bind(this, &TPaginaLocalidad::Image15DblClick);
  BBPosicionSol->OnClick = Bind(this, &TPaginaLocalidad::BBPosicionSolClick);
  BBOcultarPosicionSol->OnClick = Bind(this, &TPaginaLocalidad::BBOcultarPosicionSolClick);
}

void TPaginaLocalidad::CargaImagenes() {
  CargaImagenPrograma(Image15, "\\bmp\\Espana.bmp");
  CargaImagenPrograma(Image14, "\\bmp\\orientación 2 (oscuro).bmp");
  CargaImagenPrograma(Image2, "\\bmp\\direcc.bmp");
}

std::vector<PaginaEdificio::Superpuesto> TPaginaLocalidad::Superpuestos() const {
  return {{ChartSombras, {}}};
}

void TPaginaLocalidad::Store() {
  StoreLocation();
  StoreSurroundingsShading();
}

// ---- show -------------------------------------------------------------------------------------

void TPaginaLocalidad::VistaEntorno() {
  // Item 0 shows the map. Item 1 shows the surroundings group and its direction image.
  const bool mapa = RGEntorno->ItemIndex() == 0;
  Image15->SetVisible(mapa);
  GBEntorno->SetVisible(!mapa);
  Pentorno->SetVisible(!mapa);
}

void TPaginaLocalidad::TSLocalidadShow(TObject*) {
  VistaEntorno();
  ShowLocationPage();
}

void TPaginaLocalidad::RGEntornoClick(TObject*) { VistaEntorno(); }

void TPaginaLocalidad::MuestraObstaculos() {
  const ObstaculosRemotos o = marco_.Activo()->GetObstaculosRemotos();
  for (int k = 0; k < 10; ++k) MuestraValor(EEntorno[k], o.*kObstaculos[k].Campo, 1);
}

void TPaginaLocalidad::ShowLocationPage() {
  marco_.OcultaListaRecintos();
  FillProvinceAndCityLists();
  MuestraObstaculos();
  GBEntorno->SetVisible(RGEntorno->ItemIndex() == 1);
  Pentorno->SetVisible(RGEntorno->ItemIndex() == 1);
  marco_.ApplyColourScheme(Form1->EsquemaColor);
}

void TPaginaLocalidad::EstadoOtra(bool otra) {
  for (TEdit* e : {Easnm, ELocalidad}) {
    e->SetReadOnly(!otra);
    e->SetColor(otra ? clWindow : clSilver);
  }
  CBZonaRad->SetVisible(otra);
}

void TPaginaLocalidad::ZonaRadiacionDeTexto(const std::string& texto) {
  for (int z = 0; z < 5; ++z)
    if (texto == kZonasRadiacion[z]) CBZonaRad->SetItemIndex(z);
}

void TPaginaLocalidad::FillProvinceAndCityLists() {
  CBProvincia->Items().Clear();
  // The province list is built from the capital records. IndiceProvincia is a position in this
  // list, so it depends on the table's record order.
  Filtra("CAPITAL='S'");
  Recorre([this](TTable&) { CBProvincia->Items().Add(Campo("PROVINCIA")); });
  // Filtering is switched off after each walk, so later lookups see the whole table.
  Tabla().SetFiltered(false);
  const Localizacion loc = marco_.Activo()->GetLocalizacion();
  CBProvincia->SetItemIndex(loc.IndiceProvincia);
  CBCiudad->Items().Clear();
  // The cities are those of the province now shown in the combo.
  Filtra("PROVINCIA=" + QuotedStr(CBProvincia->Text()));
  Recorre([this](TTable&) { CBCiudad->Items().Add(Campo("CIUDAD")); });
  Tabla().SetFiltered(false);
  CBCiudad->SetItemIndex(loc.IndiceCiudad);
  ELocalidad->SetText(loc.Localidad);
  MuestraValor(Easnm, loc.Altitud, std::to_string(loc.Altitud));
  MuestraValor(Elatitud, loc.Latitud, FloatToStrF(loc.Latitud, ffGeneral, 5, 0));
  EZT->SetText(loc.ZonaClimatica);
  CBZonaRad->SetItemIndex(loc.ZonaRadiacion);
  EZR->SetText(CBZonaRad->Text());
  // Only the city "Otra" lets the user type the altitude and locality.
  EstadoOtra(CBCiudad->Text() == "Otra");
}

// Refills the city list for the chosen province and returns the capital's position, for
// CBProvinciaChange to select.
int TPaginaLocalidad::FillCityList() {
  CBCiudad->Items().Clear();
  Filtra("PROVINCIA=" + QuotedStr(CBProvincia->Text()));
  int capital = -1;
  Recorre([this, &capital](TTable&) {
    const int posicion = CBCiudad->Items().Add(Campo("CIUDAD"));
    if (Campo("CAPITAL") == "S") capital = posicion;
  });
  Tabla().SetFiltered(false);
  // A province without a capital record shows its first city.
  return capital >= 0 ? capital : (CBCiudad->Items().Count() > 0 ? 0 : -1);
}

std::string TPaginaLocalidad::GetProvinceCapitalName(int indice) { return NombreCapitalProvincia(indice); }

std::string TPaginaLocalidad::GetClimateZoneByAltitude(const std::string& provincia,
                                                       const std::string& altitud) {
  int a = 0;
  // Altitude text that is not a number counts as 0.
  if (!TryStrToInt(altitud, a)) a = 0;
  return ZonaClimaticaPorAltitud(Tabla(), provincia, a);
}

void TPaginaLocalidad::LoadCityData(const std::string& ciudad) {
  // For a listed city, the table supplies altitude, latitude and radiation zone. The temperature
  // zone is then recomputed from the province and that altitude.
  if (ciudad != "Otra") {
    Filtra("CIUDAD=" + QuotedStr(ciudad));
    Easnm->SetText(TFunBas::CheckValue(Campo("COTA"), "Cota"));
    Elatitud->SetText(TFunBas::CheckValue(Campo("LATITUD"), "Latitud"));
    const std::string radiacion = Campo("ZONARAD");
    EZR->SetText(radiacion);
    ZonaRadiacionDeTexto(radiacion);
    const std::string provincia = Campo("PROVINCIA");
    EZT->SetText(GetClimateZoneByAltitude(provincia, Easnm->Text()));
    CBZonaRad->Hide();
  } else {
    CBZonaRad->Show();
    // For "Otra" the typed altitude and the current radiation zone are kept, and the combo is
    // preset to that zone.
    ZonaRadiacionDeTexto(EZR->Text());
    EZT->SetText(GetClimateZoneByAltitude(CBProvincia->Text(), Easnm->Text()));
  }
  // The locality takes the city's name. EasnmExit restores a locality typed for "Otra".
  ELocalidad->SetText(CBCiudad->Text());
}

// ---- store ------------------------------------------------------------------------------------

void TPaginaLocalidad::StoreLocation() {
  Edificio* e = marco_.Activo();
  Localizacion loc = e->GetLocalizacion();
  // Province, city and radiation zone are list choices: a list without a choice keeps what the
  // building holds.
  if (CBProvincia->ItemIndex() >= 0) loc.IndiceProvincia = CBProvincia->ItemIndex();
  if (CBCiudad->ItemIndex() >= 0) loc.IndiceCiudad = CBCiudad->ItemIndex();
  loc.Localidad = ELocalidad->Text();
  // Altitude and latitude are stored when typed or given by a city of the list (CampoValor.h):
  // a wrong text gets its message and default, and the rest of the location is stored.
  AlmacenaEntero(Easnm, "Cota", loc.Altitud);
  Almacena(Elatitud, "Latitud", loc.Latitud);
  loc.ZonaClimatica = EZT->Text();
  if (CBZonaRad->ItemIndex() >= 0) loc.ZonaRadiacion = CBZonaRad->ItemIndex();
  e->SetLocalizacion(loc);
  // This runs on every store of the location, after the new location has been set in the building.
  TFunBas::SetPuentesTermicosDefecto(e);
}

void TPaginaLocalidad::TSLocalidadExit(TObject*) { StoreLocation(); }

void TPaginaLocalidad::StoreSurroundingsShading() {
  Edificio* e = marco_.Activo();
  ObstaculosRemotos o = e->GetObstaculosRemotos();
  // Each edit is stored into its field through the member pointer in kObstaculos.
  for (int k = 0; k < 10; ++k) Almacena(EEntorno[k], "Long", o.*kObstaculos[k].Campo);
  e->SetObstaculosRemotos(o);
  // The edits are redisplayed from the building, so they show the values actually stored.
  MuestraObstaculos();
}

void TPaginaLocalidad::EEnthOExit(TObject*) { StoreSurroundingsShading(); }

// ---- handlers ---------------------------------------------------------------------------------

void TPaginaLocalidad::CBProvinciaChange(TObject*) {
  // The capital is selected first, and its data is then loaded by name. The entries end up holding
  // the capital's altitude, latitude and zones.
  CBCiudad->SetItemIndex(FillCityList());
  LoadCityData(GetProvinceCapitalName(CBProvincia->ItemIndex()));
  EstadoOtra(CBCiudad->Text() == "Otra");
}

void TPaginaLocalidad::CBCiudadChange(TObject*) {
  LoadCityData(CBCiudad->Text());
  if (CBCiudad->Text() == "Otra") {
    EstadoOtra(true);
    // The altitude is set to "0" after LoadCityData has computed the zone from the old altitude.
    Easnm->SetText("0");
  } else {
    EstadoOtra(false);
  }
}

void TPaginaLocalidad::EasnmExit(TObject*) {
  // Passing through the altitude without typing changes nothing: reloading the city would put the
  // table's altitude and latitude over the project's own.
  if (!Easnm->Changed()) return;
  Easnm->SetText(TFunBas::CheckValue(Easnm->Text(), "Cota"));
  // A locality typed for "Otra" stays: entering or leaving the altitude only recomputes the zone.
  const std::string localidad = ELocalidad->Text();
  LoadCityData(CBCiudad->Text());
  if (CBCiudad->Text() == "Otra") ELocalidad->SetText(localidad);
}

void TPaginaLocalidad::Image15MouseMove(TObject*, TShiftState, int X, int Y) {
  // The province under the pointer is passed through EditComodin for Image15DblClick to read.
  marco_.EditComodin->SetText(std::to_string(ProvinciaEnMapa(X, Y)));
}

// A province picked on the map is a province picked from the list: its capital with the fixed
// state of the entries. It is stored at once: the map takes no focus, so the tab may be left
// (or the editor closed) without the exit that stores a choice made in the lists.
void TPaginaLocalidad::Image15DblClick(TObject*) {
  const int provincia = Entero(marco_.EditComodin->Text());
  // Rejects -1 and any index beyond the province list.
  if (provincia < 0 || provincia >= CBProvincia->Items().Count()) return;
  CBProvincia->SetItemIndex(provincia);
  CBProvinciaChange(CBProvincia);
  StoreLocation();
}

void TPaginaLocalidad::DrawSunPath() {
  // The latitude is taken from the entry text, so a value not yet stored is still drawn.
  const std::vector<SerieTrayectoria> series = TrayectoriaSolar(TFunBas::ParseReal(Elatitud->Text()));
  for (size_t s = 0; s < series.size(); ++s) {
    TChartSeries* serie = ChartSombras->Series(static_cast<int>(s));
    serie->Clear();
    const TColor color = series[s].Hora ? clGreen : clBlue;
    // Each point gets its series colour: green for hour lines and blue for the others.
    for (const auto& [acimut, elevacion] : series[s].Puntos) serie->AddXY(acimut, elevacion, "", color);
  }
}

void TPaginaLocalidad::BBPosicionSolClick(TObject*) {
  DrawSunPath();
  ChartSombras->Show();
  ChartSombras->BringToFront();
}

void TPaginaLocalidad::BBOcultarPosicionSolClick(TObject*) { ChartSombras->Hide(); }
