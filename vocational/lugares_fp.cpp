#include "vocational/lugares_fp.h"

#include <QWidget>

#include "data/enlace.h"
#include "platform/listbox.h"
#include "platform/texto.h"

void PrepararProvincias(int region) {
  const ProvinciasDeRegion p = ProvinciasDe(region);
  PrimerCodigoRegion = p.primerCodigo;
  NumProvincias = static_cast<int>(p.nombres.size());
  ProvinciasRegion.vaciar();
  for (int i = 1; i <= NumProvincias; ++i) {
    (*LineasLista)[i] = platform::CopyPas(p.nombres.at(i - 1), 1, AnchoLinea - 5);
    ProvinciasRegion[i] = p.nombres.at(i - 1);
  }
}

void MostrarProvincias(platform::ListBox* lista, QWidget* mapac, QWidget* mapam, bool comarcas, bool zonas) {
  if (!comarcas && !zonas) lista->show();
  lista->clear();
  for (int i = 1; i <= NumProvincias; ++i) lista->addItem((*LineasLista)[i]);
  if (comarcas) mapac->show();
  if (zonas) mapam->show();
}

QString CodigoProvincia(int k) {
  const int indice = PrimerCodigoRegion + k - 1;
  return PrimerCodigoRegion > 0 && CodigosFP.dentro(indice) ? CodigosFP[indice].str() : QString();
}

bool AbrirSubcomarcas(int comarca, QWidget* lista, QWidget* cerrar) {
  if (comarca != kComarcaConSubcomarcas) return false;
  lista->show();
  cerrar->show();
  lista->raise();
  cerrar->raise();
  return true;
}

void GuardarListado(const Listado& l, int base, Tabla<int, 1, kMaxLineasListado>& titulos) {
  titulos.vaciar();
  for (int i = 0; i < l.lineas.size(); ++i) {
    const int linea = base + i + 1;
    (*BufferImpresion)[linea] = l.lineas[i].texto;
    (*BufferImpresion2)[linea] = l.lineas[i].columna2;
    if (titulos.dentro(linea)) titulos[linea] = l.lineas[i].titulo;
  }
}
