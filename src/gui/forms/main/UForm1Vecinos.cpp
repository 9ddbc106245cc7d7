// The main window's neighbours as the program has them; see UForm1Vecinos.h.
//
// As the windows and steps of the other parts arrive, each replaces its line here: the page
// windows add their pages to VentanasPaginaDelPrograma in the dispatcher's order (building
// editor, "Equipos", "Sistemas", results window, "HE1").
#include "gui/forms/main/UForm1Vecinos.h"

#include "core/engine/calculo.h"
#include "core/model/Edificio.h"
#include "gui/forms/editor/UEdificio.h"
#include "gui/forms/he1/UHE1.h"
#include "gui/forms/library/UMuros.h"
#include "gui/forms/main/UAbrir.h"
#include "gui/forms/main/UForm1.h"
#include "gui/forms/main/UGuardar.h"
#include "gui/forms/reports/UImpresor.h"
#include "gui/forms/results/UResultadosT.h"
#include "gui/forms/systems/UEquipos.h"
#include "gui/forms/tertiary/USistemas.h"

VecinosForm1 VecinosDelPrograma() {
  VecinosForm1 vecinos;
  vecinos.CreaCalculo = [](Edificio* edificio) { new calculo(edificio, Programa::Actual().Calculo()); };
  vecinos.Calcula = [](Edificio* edificio, Registrador& registro, const std::string& modo) {
    if (edificio != nullptr && edificio->GetCalculo() != nullptr) edificio->GetCalculo()->Run(registro, modo);
  };
  vecinos.AbreProyecto = [] {
    Application->CreateForm(&Abrir);
    const ResultadoApertura& r = Abrir->Resultado;
    AperturaProyecto a;
    a.Abierto = Abrir->Abierto;
    a.TieneMejorado = r.TieneMejorado;
    a.Titulo = r.Titulo;
    a.Version = r.Version;
    a.HayFecha = r.HayFecha;
    a.Fecha = r.Fecha;
    a.ItemTipoEdificio = r.ItemTipoEdificio;
    delete Abrir;
    Abrir = nullptr;
    return a;
  };
  vecinos.GuardaProyecto = [] {
    Application->CreateForm(&Guardar);
    const bool guardado = Guardar->Estado == EstadoGuardado::Guardado;
    delete Guardar;
    Guardar = nullptr;
    return guardado;
  };
  vecinos.MuestraImpresor = [] {
    Application->CreateForm(&Impresor);
    Impresor->ShowModal();
    delete Impresor;
    Impresor = nullptr;
  };
  vecinos.EstudioMejoras = [](const std::string&) {};
  vecinos.MuestraBiblioteca = MostrarBiblioteca;
  return vecinos;
}

VecinosForm1& Vecinos() {
  static VecinosForm1 vecinos = VecinosDelPrograma();
  return vecinos;
}

std::vector<VentanaPagina> VentanasPaginaDelPrograma() {
  // The building editor offers the pages it has.
  VentanaPagina editor;
  for (const PaginaDelEditor& p : PaginasDelEditor()) editor.Paginas.push_back(p.Nombre);
  editor.Muestra = [] {
    Application->CreateForm(&DefEdificio);
    DefEdificio->ShowModal();
    delete DefEdificio;
    DefEdificio = nullptr;
  };
  // The results window.
  VentanaPagina resultados;
  resultados.Paginas = {"Resultados", "Analisis", "Temp", "Comparacion"};
  resultados.Muestra = [] {
    Application->CreateForm(&ResultadosT);
    ResultadosT->ShowModal();
    delete ResultadosT;
    ResultadosT = nullptr;
  };
  // The HE1 window.
  VentanaPagina he1;
  he1.Paginas = {"HE1"};
  he1.Muestra = [] {
    Application->CreateForm(&HE1);
    HE1->ShowModal();
    delete HE1;
    HE1 = nullptr;
  };
  return {
      editor,
      {{"Equipos"}, MuestraEquipos},
      {{"Sistemas"}, MuestraSistemas},
      resultados,
      he1,
  };
}

std::vector<VentanaPagina>& VentanasPagina() {
  static std::vector<VentanaPagina> ventanas = VentanasPaginaDelPrograma();
  return ventanas;
}
