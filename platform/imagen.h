#pragma once
// Reading a picture file. Uncompressed 24-bit bitmaps (the data folder's pictures) are
// decoded here, straight into 32-bit rows; every other file, and any bitmap this reader
// does not take, goes through Qt's readers: the one its extension names, else the one
// that recognises its content (a name without extension). The picture is the same either
// way, and no image plugin is loaded that the file does not need.

#include <QImage>
#include <QString>

namespace platform {

// The picture of a file; a null picture when it is missing or cannot be read as one.
// A bitmap is read without loading the other image plugins.
QImage LeerImagen(const QString& ruta);
// False, and `destino` left as it was, when the file cannot be read as a picture.
bool CargarImagen(QImage& destino, const QString& ruta);

}  // namespace platform
