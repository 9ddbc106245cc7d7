// The detail sections of the building description, still to be written: each types nothing, so
// that the certificate around them is complete in every other respect.
#include "core/reports/Impresor.h"

void TImpresor::WriteDetalleCubiertas() {}
void TImpresor::WriteDetalleMuros() {}
void TImpresor::WriteDetalleSuelos() {}
