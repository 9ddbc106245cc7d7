/*
 * Copies a zone's roof and wall area fields, stored one field per type and orientation, into the
 * fixed arrays the reports index by type and orientation. Each function only reads the record and
 * returns its array by value, so they share no state and can be called in any order.
 */
#include "core/reports/AreasZona.h"

#include "core/model/Recinto.h"

AreasCubiertasInclinadas AreasInclinadas(const DatosRecinto& z) {
  // The outer index is the inclined roof type (fields ending in 1, 12 and 13 give types 1, 2 and
  // 3) and the inner one is the orientation. Each cell pairs the total area with its shaded part.
  return {{{{{z.ACUBIERTAN1, z.ACUBIERTAN1Sombra},
             {z.ACUBIERTAO1, z.ACUBIERTAO1Sombra},
             {z.ACUBIERTASO1, z.ACUBIERTASO1Sombra},
             {z.ACUBIERTAS1, z.ACUBIERTAS1Sombra},
             {z.ACUBIERTASE1, z.ACUBIERTASE1Sombra},
             {z.ACUBIERTAE1, z.ACUBIERTAE1Sombra}}},
           {{{z.ACUBIERTAN12, z.ACUBIERTAN12Sombra},
             {z.ACUBIERTAO12, z.ACUBIERTAO12Sombra},
             {z.ACUBIERTASO12, z.ACUBIERTASO12Sombra},
             {z.ACUBIERTAS12, z.ACUBIERTAS12Sombra},
             {z.ACUBIERTASE12, z.ACUBIERTASE12Sombra},
             {z.ACUBIERTAE12, z.ACUBIERTAE12Sombra}}},
           {{{z.ACUBIERTAN13, z.ACUBIERTAN13Sombra},
             {z.ACUBIERTAO13, z.ACUBIERTAO13Sombra},
             {z.ACUBIERTASO13, z.ACUBIERTASO13Sombra},
             {z.ACUBIERTAS13, z.ACUBIERTAS13Sombra},
             {z.ACUBIERTASE13, z.ACUBIERTASE13Sombra},
             {z.ACUBIERTAE13, z.ACUBIERTAE13Sombra}}}}};
}

AreasMurosExteriores AreasMuros(const DatosRecinto& z) {
  // Rows are wall types 1..5 (field suffix 1..5) and columns are the six orientations, so
  // AreasMuros(z)[1][3] is AMUROS2.
  return {{{z.AMURON1, z.AMUROO1, z.AMUROSO1, z.AMUROS1, z.AMUROSE1, z.AMUROE1},
           {z.AMURON2, z.AMUROO2, z.AMUROSO2, z.AMUROS2, z.AMUROSE2, z.AMUROE2},
           {z.AMURON3, z.AMUROO3, z.AMUROSO3, z.AMUROS3, z.AMUROSE3, z.AMUROE3},
           {z.AMURON4, z.AMUROO4, z.AMUROSO4, z.AMUROS4, z.AMUROSE4, z.AMUROE4},
           {z.AMURON5, z.AMUROO5, z.AMUROSO5, z.AMUROS5, z.AMUROSE5, z.AMUROE5}}};
}
