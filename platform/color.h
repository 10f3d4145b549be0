#pragma once
// Colours are written as $00BBGGRR values, as the program has always kept them; this
// is the one place that turns them into QColor.

#include <QColor>
#include <cstdint>

namespace platform {

using TColor = std::uint32_t;

inline QColor tcolor(TColor v) { return QColor(int(v & 0xFF), int((v >> 8) & 0xFF), int((v >> 16) & 0xFF)); }

}  // namespace platform
