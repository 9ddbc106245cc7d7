// Dispatch from a table entry to its drawing.
#include "Dibujos.h"

namespace mk {

// Each Dibujo value maps to one drawing function. No default is given, so a dibujo value not
// listed here draws nothing and leaves the picture as the caller prepared it. Returning the void
// call directly ends the function as soon as the drawing is done.
void Dibuja(QPainter& p, const Imagen& im) {
  switch (im.dibujo) {
    case Dibujo::Caratula:
      return DibujaCaratula(p, im);
    case Dibujo::Icono:
      return DibujaIcono(p, im);
    case Dibujo::Vacio:
      return DibujaVacio(p, im);
    case Dibujo::TerrenoPared:
      return DibujaTerrenoPared(p, im);
    case Dibujo::TerrenoSuelo:
      return DibujaTerrenoSuelo(p, im);
    case Dibujo::CapaSinDibujo:
      return DibujaCapaSinDibujo(p, im);
    case Dibujo::Calificacion:
      return DibujaCalificacion(p, im);
    case Dibujo::Etiqueta:
      return DibujaEtiqueta(p, im);
    case Dibujo::EtiquetaRehab:
      return DibujaEtiquetaRehab(p, im);
    case Dibujo::Mapa:
      return DibujaMapa(p, im);
    case Dibujo::Rosa:
      return DibujaRosa(p, im);
    case Dibujo::Entorno:
      return DibujaEntorno(p, im);
    case Dibujo::CotasVentana:
      return DibujaCotasVentana(p, im);
    case Dibujo::CotasLucernario:
      return DibujaCotasLucernario(p, im);
    case Dibujo::Obstaculos:
      return DibujaObstaculos(p, im);
    case Dibujo::Patio:
      return DibujaPatio(p, im);
    case Dibujo::Vuelo:
      return DibujaVuelo(p, im);
    // The Ayuda entries call functions whose names drop the Ayuda prefix, except AyudaGrupo and
    // AyudaU, so a search for an entry's name does not always find its function.
    case Dibujo::AyudaGrupo:
      return DibujaAyudaGrupo(p, im);
    case Dibujo::AyudaCubiertaOtro:
      return DibujaCubiertaOtro(p, im);
    case Dibujo::AyudaTechoInclinado:
      return DibujaTechoInclinado(p, im);
    case Dibujo::AyudaSueloTerreno:
      return DibujaSueloTerreno(p, im);
    case Dibujo::AyudaPlanoFachada:
      return DibujaPlanoFachada(p, im);
    case Dibujo::AyudaMuroTerreno:
      return DibujaMuroTerreno(p, im);
    case Dibujo::AyudaFactorSolar1:
      return DibujaFactorSolar1(p, im);
    case Dibujo::AyudaFactorSolar2:
      return DibujaFactorSolar2(p, im);
    case Dibujo::AyudaToldos:
      return DibujaToldos(p, im);
    case Dibujo::AyudaMuroOtro:
      return DibujaMuroOtro(p, im);
    case Dibujo::AyudaSueloOtro:
      return DibujaSueloOtro(p, im);
    case Dibujo::AyudaCubiertaHz:
      return DibujaCubiertaHz(p, im);
    case Dibujo::AyudaSueloExterior:
      return DibujaSueloExterior(p, im);
    case Dibujo::AyudaJuntaMarco:
      return DibujaJuntaMarco(p, im);
    case Dibujo::AyudaU:
      return DibujaAyudaU(p, im);
    case Dibujo::LimitesZona:
      return DibujaLimitesZona(p, im);
    case Dibujo::PuenteDetalle:
      return DibujaPuenteDetalle(p, im);
    case Dibujo::PuenteGenerico:
      return DibujaPuenteGenerico(p, im);
    case Dibujo::ExplicacionPuentes:
      return DibujaExplicacionPuentes(p, im);
    case Dibujo::AyudaEurovent:
      return DibujaEurovent(p, im);
    case Dibujo::AyudaESolar:
      return DibujaESolar(p, im);
    case Dibujo::AyudaFactores:
      return DibujaFactores(p, im);
    // The five system schematics share one function, and the Sistema argument picks which system
    // is drawn; the air handling unit has its own function below.
    case Dibujo::SistemaExpDirecta:
      return DibujaSistema(p, im, Sistema::ExpDirecta);
    case Dibujo::SistemaConductos:
      return DibujaSistema(p, im, Sistema::Conductos);
    case Dibujo::SistemaMultiAgua:
      return DibujaSistema(p, im, Sistema::MultiAgua);
    case Dibujo::SistemaJoule:
      return DibujaSistema(p, im, Sistema::Joule);
    case Dibujo::SistemaRendCte:
      return DibujaSistema(p, im, Sistema::RendCte);
    case Dibujo::SistemaUTA:
      return DibujaUTA(p, im);
    // The toolbar glyph is picked inside DibujaBotonBarra from im.p1, so every button uses this
    // one entry kind.
    case Dibujo::BotonBarra:
      return DibujaBotonBarra(p, im);
  }
}

}  // namespace mk
