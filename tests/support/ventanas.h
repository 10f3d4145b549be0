#pragma once
// Brings the program back to "no window created" between tests.

void LimpiarVentanas();
