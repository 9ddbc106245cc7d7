// The section writers of the building description and the rating tables, still to be written:
// each types nothing and returns the row count of an empty section (1), so that the certificate
// around them is complete in every other respect.
#include "core/reports/Impresor.h"

int TImpresor::WriteTablaSuelos() { return 1; }
void TImpresor::WriteDetalleCubiertas() {}
void TImpresor::WriteDetalleMuros() {}
void TImpresor::WriteDetalleSuelos() {}
int TImpresor::WriteGrupoHuecos(int) { return 1; }
int TImpresor::WriteInstalaciones() { return 0; }
