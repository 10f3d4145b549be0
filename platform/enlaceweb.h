#pragma once
// Web addresses taken from data files: only http and https addresses are handed to the
// desktop; an address written without a scheme is taken as http, as the data expect.

#include <QString>

namespace platform {

// The address ready to open, or an empty text when the value is empty or is not an
// http(s) address with a host (a local file, a network share, another scheme).
QString DireccionWeb(const QString& valor);

// Opens the value through the services when it is a web address; false otherwise.
bool AbrirDireccionWeb(const QString& valor);

}  // namespace platform
