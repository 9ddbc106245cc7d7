// The writing primitives, the gauge and the guard every report runs in.
#include <algorithm>
#include <cstdio>

#include "core/engine/calculo.h"
#include "core/model/Edificio.h"
#include "core/model/GestorEdifActivo.h"
#include "core/platform/Dialogs.h"
#include "core/reports/Impresor.h"

using documento::Alineacion;

// Installs default hooks that callers may replace. Gauge does nothing, DibujaEtiqueta returns a
// blank image the size of the plane, and MuestraDocumento reports success. MuestraError shows the
// exception text in a message box. Calcula and EstudiaMejoras read Contexto only when they are
// called, not when they are built.
TImpresor::TImpresor() {
  Gauge = [](bool, int) {};
  DibujaEtiqueta = [](const std::string&, const PlanoEtiqueta& plano) {
    documento::Imagen im;
    im.Ancho = plano.Ancho;
    im.Alto = plano.Alto;
    return im;
  };
  MuestraDocumento = [](const documento::Documento&) { return true; };
  MuestraError = [](const std::exception& e) { ::MessageBox(e.what(), "TALVO", MB_OK | MB_ICONERROR); };
  Calcula = [this](Edificio* edificio, const std::string& modo) {
    Registrador* registro = Contexto.Registro;
    // The run happens only when the building, its calculation object and Contexto.Registro are all
    // present; otherwise the call returns without doing anything.
    if (edificio != nullptr && edificio->GetCalculo() != nullptr && registro != nullptr) {
      edificio->GetCalculo()->Run(*registro, modo);
    }
  };
  EstudiaMejoras = [this](Edificio& edificio) {
    // Returns an error result instead of throwing, so the caller gets a reason when the building
    // cannot be calculated.
    if (edificio.GetCalculo() == nullptr || Contexto.Registro == nullptr) {
      estudio::ResultadoEstudio sinCalculo;
      sinCalculo.Fin = estudio::FinEstudio::Error;
      sinCalculo.Mensaje = "No se puede hacer el análisis de mejoras: el edificio no se puede calcular.";
      return sinCalculo;
    }
    estudio::MotorCalculo motor(*edificio.GetCalculo(), *Contexto.Registro);
    estudio::OpcionesEstudio opciones;
    opciones.Progreso = [this](const estudio::AvanceEstudio& a) {
      // The study reports a percentage, and SetGauge divides by 16, so it is scaled up first: 40
      // becomes 640, which shows as 40. Negative values leave the gauge as it is.
      if (a.Gauge >= 0) SetGauge(a.Gauge * 16);
    };
    return estudio::RunEstudioMejoras(edificio, motor, "TodoTodo", opciones);
  };
}

TImpresor::~TImpresor() = default;

// Steps are counted in sixteenths of a percent and clamped to 0..100. For example, 200 shows 12,
// 1600 shows 100, and 2000 also shows 100.
void TImpresor::SetGauge(int paso) {
  progreso_ = std::clamp(paso / 16, 0, 100);
  gaugeVisible_ = true;
  Gauge(true, progreso_);
}

void TImpresor::OcultaGauge() {
  // Keeps progreso_, so hiding the gauge reports the last value reached.
  gaugeVisible_ = false;
  Gauge(false, progreso_);
}

// Replaces any earlier document. The gauge then shows 6, because 100 / 16 is 6.
void TImpresor::OpenWord() {
  documento_ = std::make_unique<documento::Documento>();
  SetGauge(100);
}

namespace {

// Every writing primitive goes through here. Writing before a document is open throws, and
// EscribeInforme catches that and shows it.
documento::Documento& Abierto(std::unique_ptr<documento::Documento>& d) {
  if (!d) throw std::runtime_error("No hay ningún documento abierto");
  return *d;
}

// The alignment an alignment word asks for; false for "Izquierda" and every other word, which
// leave the cell as it is.
bool AlineacionDe(const std::string& palabra, Alineacion& a) {
  if (palabra == "Centrado") {
    a = documento::kCentrado;
    return true;
  }
  if (palabra == "Derecha") {
    a = documento::kDerecha;
    return true;
  }
  return false;
}

}  // namespace

// Changes the current font in place, and only recognised words change anything. An unknown name,
// style or colour keeps the earlier value. Style flags add up: "Bold" and then "Italic" leaves
// both set, and only "Normal" clears them. Underline is 2 when subrayado is 1 and 0 for any other
// value. The size is always set.
void TImpresor::SetFont(const std::string& nombre, const std::string& estilo, unsigned char subrayado,
                        int tamano, const std::string& color) {
  documento::Fuente& f = Abierto(documento_).Letra();
  if (nombre == "TimesRoman") f.Nombre = "TimesRoman";
  if (estilo == "Bold") {
    f.Bold = true;
  } else if (estilo == "Italic") {
    f.Italic = true;
  } else if (estilo == "Emboss") {
    f.Emboss = true;
  } else if (estilo == "Engrave") {
    f.Engrave = true;
  } else if (estilo == "Shadow") {
    f.Shadow = true;
  } else if (estilo == "DoubleStrikeThrough") {
    f.DoubleStrikeThrough = true;
  } else if (estilo == "StrikeThrough") {
    f.StrikeThrough = true;
  } else if (estilo == "Normal") {
    f.Bold = f.Italic = f.Emboss = f.Engrave = f.Shadow = f.DoubleStrikeThrough = f.StrikeThrough = false;
  }
  f.Underline = subrayado == 1 ? 2 : 0;
  f.Size = tamano;
  // The colours are packed with red in the low byte, as the pairs show: Rojo is 0x0000FF and Azul
  // is 0xFF0000.
  if (color == "Amarillo") {
    f.Color = 0x00FFFF;
  } else if (color == "Rojo") {
    f.Color = 0x0000FF;
  } else if (color == "Azul") {
    f.Color = 0xFF0000;
  } else if (color == "Negro") {
    f.Color = 0;
  }
}

void TImpresor::WriteParagraph(const std::string& texto) {
  documento::Documento& d = Abierto(documento_);
  d.TypeText(texto);
  d.TypeParagraph();
}

void TImpresor::WriteCell(const std::string& texto, const std::string& alineacion, int tabla, int fila,
                          int columna, unsigned char negro) {
  // Table, row and column are passed as given to TablaActual and At. Passing 1 as negro forces
  // black text, and the alignment changes only for "Centrado" and "Derecha".
  documento::Celda& c = Abierto(documento_).TablaActual(tabla).At(fila, columna);
  Alineacion a;
  if (AlineacionDe(alineacion, a)) c.Alinea = a;
  if (negro == 1) c.Letra.Color = 0;
  c.Valor = texto;
}

void TImpresor::WriteHeaderCell(const std::string& texto, const std::string& alineacion, int tabla, int fila,
                                int columna, int ancho) {
  documento::Tabla& t = Abierto(documento_).TablaActual(tabla);
  documento::Celda& c = t.At(fila, columna);
  // Columns are numbered from 1, so column 1 sets Anchos[0].
  t.Anchos[columna - 1] = static_cast<float>(ancho);
  c.Valor = texto;
  Alineacion a;
  if (AlineacionDe(alineacion, a)) c.Alinea = a;
}

// The count that the table writers return is not used. Leaving the table is always followed by a
// page break.
void TImpresor::MoveBelowTable(int) {
  documento::Documento& d = Abierto(documento_);
  d.LeaveTable();
  d.InsertPageBreak();
}

void TImpresor::AddTable(int filas, int columnas) {
  documento::Documento& d = Abierto(documento_);
  d.AddTable(filas, columnas);
  // AddTable makes the new table the current one, and only that table gets Formato 16.
  d.TablaActual().Formato = 16;
}

void TImpresor::InsertBreak() { Abierto(documento_).InsertPageBreak(); }

void TImpresor::PastePicture(const documento::Imagen& imagen) { Abierto(documento_).PastePicture(imagen); }

Edificio* TImpresor::Activo() const {
  GestorEdifActivo* gestor = Contexto.GestorEdif;
  // Throws when there is no manager or no active building, so a report body stops through
  // EscribeInforme's catch.
  if (gestor == nullptr || gestor->m_activo == nullptr)
    throw std::runtime_error("No hay ningún edificio activo");
  return gestor->m_activo;
}

// Shorthand for black 12-point TimesRoman. Because style flags add up, callers send "Normal"
// before another style to drop the earlier flags.
void TImpresor::Fuente(const char* estilo, unsigned char subrayado) {
  SetFont("TimesRoman", estilo, subrayado, 12, "Negro");
}

// Opens a new document, with the gauge at 6 or silently, and then runs the body. An exception from
// the body is shown and the result is false. Otherwise the result is whatever MuestraDocumento
// returns, and that call is outside the try.
bool TImpresor::EscribeInforme(const std::function<void()>& cuerpo, bool gaugeAlAbrir) {
  try {
    if (gaugeAlAbrir) {
      OpenWord();
    } else {
      documento_ = std::make_unique<documento::Documento>();
    }
    cuerpo();
  } catch (const std::exception& e) {
    MuestraError(e);
    return false;
  }
  return MuestraDocumento(*documento_);
}

std::string MotivoSinComparacion(bool hayMejorado, bool hayGraficos) {
  // The missing improved building is checked first. An empty result means the comparison may go
  // ahead.
  if (!hayMejorado) return "No puede imprimir la comparativa sin un edificio mejorado.";
  if (!hayGraficos) {
    return "No puede imprimir la comparativa sin los gráficos de ahorro: abra la página de ahorros de "
           "los resultados.";
  }
  return "";
}
