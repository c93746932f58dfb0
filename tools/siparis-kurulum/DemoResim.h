#pragma once
#include <QByteArray>

// Small pictures of the demo data, drawn pixel by pixel (no fonts needed, so
// they can be made without a GUI application) and encoded as PNG or JPEG.
namespace demo {

enum class ResimTuru { Png, Jpeg };

// A product picture: a part-like shape on a coloured background; `cesit`
// chooses colour and shape.
QByteArray urunResmi(int cesit, ResimTuru tur);
// A banner or footer picture of the given size (JPEG) with diagonal stripes.
QByteArray bannerResmi(int cesit, int genislik, int yukseklik);
// A notice picture (PNG).
QByteArray duyuruResmi(int cesit);

}  // namespace demo
