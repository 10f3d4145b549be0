#pragma once
// What the windows load, without the windows: each window's loaders in the order the
// start-up creates the windows, then the files read when a page first opens (the
// courses list, a degree's profile). The damage tests run them over a damaged data
// folder after the start-up's own loading; the fuzz targets run them one window at a
// time.

// The studies-and-jobs charts' files (fp, familias, fami_estad.txt) into tables of
// their own.
void CargasDeEstadistica();
// Every window's loaders, in creation order, as far as each window gets: the degrees
// window stops at a missing language file, as it does.
void CargasDeVentanas();
// The files read when a page opens: the specialisation courses and the profile of each of
// the first degrees.
void CargasDePaginas();
