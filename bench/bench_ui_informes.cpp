// The certificate of a building of 10 zones and 20 opening groups (each with windows facing south
// and east), and the improvement report of its study: the document typed into the model (with its
// painted label), and the .docx made from it, all in memory. Target: under 100 ms each.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <cstdlib>
#include <memory>

#include "../tests/core/engine/ViviendaPrueba.h"
#include "../tests/core/reports/FichasHE1Prueba.h"
#include "core/engine/calculo.h"
#include "core/he1/TablasHE1.h"
#include "core/model/Edificio.h"
#include "core/model/GestorEdifActivo.h"
#include "core/model/Huecos.h"
#include "core/model/Recinto.h"
#include "core/platform/Dialogs.h"
#include "core/reports/Impresor.h"
#include "gui/forms/reports/UEtiqueta.h"
#include "gui/platform/word/Docx.h"

namespace {

// A block of dwellings with every party filled, 10 zones and 20 groups, rated "C".
void Prepara(GestorEdifActivo& gestor) {
  // Prepara fills the building that NewEdificio makes active; every step below works on
  // gestor.m_activo, which the reports later read through the printer's context.
  gestor.NewEdificio();
  Edificio* e = gestor.m_activo;
  DatosGenerales g = e->GetDatosGenerales();
  g.Tipologia = "1";
  g.TipoImpreso = "Terminado";
  g.Fecha = "15/03/2024";
  // The pointer-to-member loop writes the same text into each of the seven listed fields, so none
  // of those title-page texts is empty in the document.
  for (std::string DatosGenerales::*campo :
       {&DatosGenerales::EdifTitulo, &DatosGenerales::EdifDireccion, &DatosGenerales::PromotorApellidos,
        &DatosGenerales::PropietarioApellidos, &DatosGenerales::ProyectistaApellidos,
        &DatosGenerales::CertificadorApellidos, &DatosGenerales::ContactoNombre}) {
    g.*campo = "Texto de prueba";
  }
  e->SetDatosGenerales(g);
  // Zones 1 to 9 are clones of zone 0, which must already exist, giving 10 zones with equal data;
  // the groups likewise start at 1 and end at 20.
  for (int i = 1; i < 10; ++i) e->AddRecinto(CloneRecinto(e->GetRecinto(0)));
  for (int i = 1; i < 20; ++i) e->AddHuecos(new Huecos(e));
  // Each group gets 2 openings in column 3 and 1 in column 5, all in zone 0: with 20 groups, 60
  // openings in all.
  for (int i = 0; i < e->GetNumHuecos(); ++i) {
    e->GetHuecos(i)->GetColumna(3)->AddHuecos(2, e->GetRecinto(0));
    e->GetHuecos(i)->GetColumna(5)->AddHuecos(1, e->GetRecinto(0));
  }
  EstudioModificaciones r;
  // Case 0 is left as the study has it; the others cycle through values 40 to 48 (case 10 gives 40
  // + 10 % 9 = 41), each with text "D".
  for (int i = 1; i < EstudioModificaciones::kNumCasos; ++i) {
    r.Valores4[i] = 40.0f + static_cast<float>(i % 9);
    r.Textos1[i] = "D";
  }
  e->SetEstudioModificaciones(r);
  // The calculation is never run here: its BaseCalculo is set by hand below, so the reports find a
  // rating without the cost of a calculation.
  auto* c = new calculo(e);
  BaseCalculo b;
  b.LetraEmisionesTotales = "C";
  b.EmisionesTotales = 23.4f;
  // Only the first column of the limits is set, rising by 10: 10, 20, ..., 60 for i = 0 to 5.
  for (int i = 0; i < 6; ++i) b.LimiteClase(i, 0) = 10.0f * (i + 1);
  c->SetBaseCalculo(b);
}

void BM_Certificado(benchmark::State& state) {
  ScopedMessageRecorder mensajes;
  GestorEdifActivo gestor;
  Prepara(gestor);
  TImpresor impresor;
  impresor.Contexto.GestorEdif = &gestor;
  impresor.Contexto.CarpetaPrograma = TALVO_DATA_DIR;
  // Only the certificate is given the label painter; the other reports here leave DibujaEtiqueta
  // as it is.
  impresor.DibujaEtiqueta = PintaEtiqueta;
  QByteArray docx;
  // The document is turned into .docx bytes in memory instead of being shown, so each timed
  // iteration covers building the document and writing the .docx; returning true lets the writer
  // report success.
  impresor.MuestraDocumento = [&docx](const documento::Documento& d) {
    docx = word::EscribeDocx(d);
    return true;
  };
  for (auto _ : state) {
    if (!impresor.WriteInformeCertificado()) state.SkipWithError("el certificado no se escribió");
    benchmark::DoNotOptimize(docx.size());
  }
  // The counter reports the size of the last iteration's .docx, which is overwritten on each pass.
  state.counters["bytes"] = static_cast<double>(docx.size());
}
BENCHMARK(BM_Certificado)->Unit(benchmark::kMillisecond);

void BM_Mejoras(benchmark::State& state) {
  ScopedMessageRecorder mensajes;
  GestorEdifActivo gestor;
  Prepara(gestor);
  TImpresor impresor;
  impresor.Contexto.GestorEdif = &gestor;
  impresor.TipoResultadoMejora = 8;
  QByteArray docx;
  impresor.MuestraDocumento = [&docx](const documento::Documento& d) {
    docx = word::EscribeDocx(d);
    return true;
  };
  for (auto _ : state) {
    if (!impresor.WriteInformeMejoras()) state.SkipWithError("el informe de mejoras no se escribió");
    benchmark::DoNotOptimize(docx.size());
  }
  state.counters["bytes"] = static_cast<double>(docx.size());
}
BENCHMARK(BM_Mejoras)->Unit(benchmark::kMillisecond);

// The HE1 simplified report of the 20-group building, its forms from a check of a failing facade.
void BM_HE1Simplificado(benchmark::State& state) {
  informes_prueba::FichasHE1Prueba fichas;
  // The HE1 forms need the program's database, so the benchmark is skipped without it rather than
  // timing a failing report.
  if (!fichas.base.Disponible()) {
    state.SkipWithError("no database at " TALVO_DATA_DIR "/talvo.sqlite");
    return;
  }
  ScopedMessageRecorder mensajes;
  GestorEdifActivo gestor;
  Prepara(gestor);
  TImpresor impresor;
  impresor.Contexto.GestorEdif = &gestor;
  // The forms are handed over once, before the loop, so every iteration writes the same forms.
  fichas.EntregaConFachadaQueFalla(impresor);
  QByteArray docx;
  impresor.MuestraDocumento = [&docx](const documento::Documento& d) {
    docx = word::EscribeDocx(d);
    return true;
  };
  for (auto _ : state) {
    if (!impresor.WriteInformeHE1Simplificado()) state.SkipWithError("el informe HE1 no se escribió");
    benchmark::DoNotOptimize(docx.size());
  }
  state.counters["bytes"] = static_cast<double>(docx.size());
}
BENCHMARK(BM_HE1Simplificado)->Unit(benchmark::kMillisecond);

// The HE1 general report of the same building: the three forms of the same check, a demand chart
// of 640 x 400 pixels and the comparison with a calculated reference building.
void BM_HE1General(benchmark::State& state) {
  informes_prueba::FichasHE1Prueba fichas;
  if (!fichas.base.Disponible()) {
    state.SkipWithError("no database at " TALVO_DATA_DIR "/talvo.sqlite");
    return;
  }
  ScopedMessageRecorder mensajes;
  GestorEdifActivo gestor;
  Prepara(gestor);
  // The user's building is kept and put back after the reference is made and given its own
  // calculation, so the report is written for the user's building while m_referencia has a
  // calculation to compare with.
  Edificio* usuario = gestor.m_activo;
  gestor.CreateReferencia();
  new calculo(gestor.m_referencia);
  gestor.m_activo = usuario;
  TImpresor impresor;
  impresor.Contexto.GestorEdif = &gestor;
  fichas.EntregaConFachadaQueFalla(impresor);
  // A blank white picture of the chart's size, so the document carries an image of 640 x 400
  // pixels.
  QImage grafico(640, 400, QImage::Format_RGB32);
  grafico.fill(Qt::white);
  impresor.GraficoHE1 = ImagenDocumento(grafico);
  QByteArray docx;
  impresor.MuestraDocumento = [&docx](const documento::Documento& d) {
    docx = word::EscribeDocx(d);
    return true;
  };
  for (auto _ : state) {
    if (!impresor.WriteInformeHE1General()) state.SkipWithError("el informe HE1 general no se escribió");
    benchmark::DoNotOptimize(docx.size());
  }
  state.counters["bytes"] = static_cast<double>(docx.size());
}
BENCHMARK(BM_HE1General)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  // The last argument 0 keeps a platform already set in the environment; the QApplication must
  // exist before the label is painted or any image is made.
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
