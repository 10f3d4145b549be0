#pragma once
// Family icons: the picture of each of the 26 vocational families in the main menu's
// icon list.

// The icon index the last lookup returned; 0 at start.
extern int IconoActual;

// The icon index of a family code (1..26), remembered in IconoActual. Any other code
// gives the icon of the previous lookup.
int IconoFamilia(int codigo);
