/*
 * Turns the maze edition's command-line switches into settings for this run: LeerOrdenesEdicion
 * only parses, and AplicarOrdenesEdicion lays the result over the saved options.
 */
#include "data/ordenes.h"

#include "data/edicion.h"
#include "data/enlace.h"
#include "platform/services.h"

QStringList ArgumentosEdicion;
bool ArranqueAnimado = true;

OrdenesEdicion LeerOrdenesEdicion(const QStringList& argumentos) {
  OrdenesEdicion o;
  if (argumentos.isEmpty()) return o;
  const QString& primero = argumentos[0];
  if (primero == QLatin1String("A"))
    o.actualizado = true;
  else if (primero == QLatin1String("S"))
    o.animacion = true;
  else if (primero == QLatin1String("N"))
    o.animacion = false;
  if (argumentos.size() < 2) return o;
  bool entero = false;
  const int n = argumentos[1].toInt(&entero);
  if (!entero) return o;
  // Language and order are decided apart: a second argument of "5" sets no language yet turns the
  // alphabetical list on, and "-1" turns it off.
  if (n >= 0 && n <= 3) o.idioma = n;
  o.alfabetico = n >= 1;
  return o;
}

void AplicarOrdenesEdicion() {
  // Set before the edition check, so the classic edition still starts from the saved option.
  ArranqueAnimado = AnimacionInicial;
  if (!EdicionLaberinto()) return;
  const OrdenesEdicion o = LeerOrdenesEdicion(ArgumentosEdicion);
  if (o.actualizado) platform::servicios().mensaje(QStringLiteral("Programa Sendara actualizado"));
  if (o.animacion) ArranqueAnimado = *o.animacion;
  if (o.idioma) {
    IdiomaActual = static_cast<Byte>(*o.idioma);
    CarpetaIdioma = QString::fromLatin1(CarpetasIdioma[IdiomaActual]);
  }
  if (o.alfabetico) OrdenAlfabetico = *o.alfabetico ? 1 : 0;
}
