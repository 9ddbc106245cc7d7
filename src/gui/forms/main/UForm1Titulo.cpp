// The title page: the parties of the project and the certification kind, shown from and stored
// into the active building's general data.
//
// The page is filled whenever its sheet is shown and after every action that changes the active
// building, and stored whenever the user moves between its fields. It remembers the building it
// was filled from and stores only into that building while it is still the active one: a
// selection made from code (the Base/Mejorado selector set by an action or a page window, the
// certification kind set while filling) never writes one building's parties into another.
#include "core/model/Edificio.h"
#include "core/model/GestorEdifActivo.h"
#include "core/model/Huecos.h"
#include "core/model/Registros.h"
#include "gui/forms/main/UForm1.h"

void TForm1::TSTituloAutorShow(TObject*) { ShowTituloAutor(); }

void TForm1::TSTituloAutorExit(TObject*) { StoreTituloAutor(); }

void TForm1::ShowTituloAutor() {
  if (GestorEdif == nullptr || GestorEdif->m_activo == nullptr) return;
  Edificio* edificio = GestorEdif->m_activo;
  const DatosGenerales datos = edificio->GetDatosGenerales();
  ++rellenandoTitulo_;
  if (datos.TipoCertificacion == "Nuevo") RGCertificacion->SetItemIndex(0);
  if (datos.TipoCertificacion == "Existente") RGCertificacion->SetItemIndex(1);
  for (const auto& [edit, miembro] : EditsDeTitulo()) edit->SetText(datos.*miembro);
  --rellenandoTitulo_;
  edificioTitulo_ = edificio;
  ApplyColourScheme(EsquemaColor);
}

void TForm1::StoreTituloAutor() {
  if (rellenandoTitulo_ > 0 || GestorEdif == nullptr) return;
  Edificio* edificio = GestorEdif->m_activo;
  if (edificio == nullptr || edificio != edificioTitulo_) return;
  DatosGenerales datos = edificio->GetDatosGenerales();
  if (RGCertificacion->ItemIndex() == 0) datos.TipoCertificacion = "Nuevo";
  if (RGCertificacion->ItemIndex() == 1) datos.TipoCertificacion = "Existente";
  for (const auto& [edit, miembro] : EditsDeTitulo()) datos.*miembro = edit->Text();
  edificio->SetDatosGenerales(datos);
}

void TForm1::SetRGEdificioItems() {
  const DatosGenerales datos = GestorEdif->m_activo->GetDatosGenerales();
  if (datos.TipoCertificacion == "Nuevo")
    RGEdificio->Items().Assign(std::vector<std::string>{"Base", "Mejorado"});
  if (datos.TipoCertificacion == "Existente") {
    RGEdificio->Items().Assign(std::vector<std::string>{"Existente", "Rehabilitado"});
  }
  MuestraTitulo();  // it names the building shown by its item
}

void TForm1::RGCertificacionClick(TObject*) {
  if (rellenandoTitulo_ > 0) return;  // the page is being filled: a display, not a choice
  StoreTituloAutor();
  Edificio* edificio = GestorEdif->m_activo;
  const DatosGenerales datos = edificio->GetDatosGenerales();
  const Localizacion lugar = edificio->GetLocalizacion();
  SetRGEdificioItems();
  if (datos.TipoCertificacion != "Nuevo") return;
  // A new building: window joints go back to the first class, with the air permeability of the
  // climate zone (m3/h m2 at 100 Pa).
  const std::string& zona = lugar.ZonaClimatica;
  const bool zonaCalida = zona == "A4" || zona == "A3" || zona == "B4" || zona == "B3";
  for (int i = 0; i < edificio->GetNumHuecos(); ++i) {
    Huecos* grupo = edificio->GetHuecos(i);
    if (grupo->IndiceJunta == 0) continue;
    grupo->Permeabilidad = zonaCalida ? 50.0f : 27.0f;
    grupo->IndiceJunta = 0;
  }
}
