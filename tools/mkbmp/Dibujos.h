// The drawings of the picture maker, one function per kind of picture (the Dibujo values of
// BmpList.h). Each draws into a painter on a white picture of the entry's size.
#pragma once

#include <QPainter>

#include "core/platform/BmpList.h"

namespace mk {

// Draws the entry `imagen` (dispatches on imagen.dibujo).
void Dibuja(QPainter& p, const Imagen& imagen);

// Portadas.cpp: covers, icons, composition start and soil, rating scales, labels, zone limits.
void DibujaCaratula(QPainter& p, const Imagen& im);
void DibujaIcono(QPainter& p, const Imagen& im);
void DibujaVacio(QPainter& p, const Imagen& im);
void DibujaTerrenoPared(QPainter& p, const Imagen& im);
void DibujaTerrenoSuelo(QPainter& p, const Imagen& im);
void DibujaCapaSinDibujo(QPainter& p, const Imagen& im);
void DibujaCalificacion(QPainter& p, const Imagen& im);
void DibujaEtiqueta(QPainter& p, const Imagen& im);
void DibujaEtiquetaRehab(QPainter& p, const Imagen& im);
void DibujaLimitesZona(QPainter& p, const Imagen& im);

// Localizacion.cpp: map of Spain, orientation rose, surroundings.
void DibujaMapa(QPainter& p, const Imagen& im);
void DibujaRosa(QPainter& p, const Imagen& im);
void DibujaEntorno(QPainter& p, const Imagen& im);

// Huecos.cpp: openings (sizes, obstacles, groups, solar factor, awnings, jambs).
void DibujaCotasVentana(QPainter& p, const Imagen& im);
void DibujaCotasLucernario(QPainter& p, const Imagen& im);
void DibujaObstaculos(QPainter& p, const Imagen& im);
void DibujaPatio(QPainter& p, const Imagen& im);
void DibujaVuelo(QPainter& p, const Imagen& im);
void DibujaAyudaGrupo(QPainter& p, const Imagen& im);
void DibujaFactorSolar1(QPainter& p, const Imagen& im);
void DibujaFactorSolar2(QPainter& p, const Imagen& im);
void DibujaToldos(QPainter& p, const Imagen& im);
void DibujaJuntaMarco(QPainter& p, const Imagen& im);

// Envolvente.cpp: walls, roofs, floors, U and thermal bridges.
void DibujaCubiertaOtro(QPainter& p, const Imagen& im);
void DibujaTechoInclinado(QPainter& p, const Imagen& im);
void DibujaSueloTerreno(QPainter& p, const Imagen& im);
void DibujaPlanoFachada(QPainter& p, const Imagen& im);
void DibujaMuroTerreno(QPainter& p, const Imagen& im);
void DibujaMuroOtro(QPainter& p, const Imagen& im);
void DibujaSueloOtro(QPainter& p, const Imagen& im);
void DibujaCubiertaHz(QPainter& p, const Imagen& im);
void DibujaSueloExterior(QPainter& p, const Imagen& im);
void DibujaAyudaU(QPainter& p, const Imagen& im);
void DibujaPuenteDetalle(QPainter& p, const Imagen& im);
void DibujaPuenteGenerico(QPainter& p, const Imagen& im);
void DibujaExplicacionPuentes(QPainter& p, const Imagen& im);

// Sistemas.cpp: system schematics and the systems help pictures.
enum class Sistema { ExpDirecta, Conductos, MultiAgua, Joule, RendCte };
void DibujaSistema(QPainter& p, const Imagen& im, Sistema sistema);
void DibujaUTA(QPainter& p, const Imagen& im);
void DibujaEurovent(QPainter& p, const Imagen& im);
void DibujaESolar(QPainter& p, const Imagen& im);
void DibujaFactores(QPainter& p, const Imagen& im);

// Barra.cpp: the toolbar buttons' pictures.
void DibujaBotonBarra(QPainter& p, const Imagen& im);

}  // namespace mk
