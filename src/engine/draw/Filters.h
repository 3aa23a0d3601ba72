#pragma once

#include "engine/base/Math.h"
#include "engine/machine/Bitmap.h"

/// Work on pictures in memory, done once before they go to the atlas.
namespace Filters {

Pixel ToPixel(Color color);
Pixel Greyed(Pixel pixel);

/// Each new pixel is the average of the area that it covers.
Bitmap Resized(const Bitmap& source, int width, int height);
/// `source` with its top left at (x, y) of an empty picture of that size, which must hold it.
Bitmap Framed(const Bitmap& source, int x, int y, int width, int height);
/// With a border of one pixel that repeats the edge.
Bitmap Extruded(const Bitmap& source);
/// The shape of `source`, grown by `radius` with round corners. The picture is `SpreadMargin` larger on every side.
Bitmap Spread(const Bitmap& source, float radius, Color color);
int SpreadMargin(float radius);
/// `source` over its own spread.
Bitmap Rimmed(const Bitmap& source, float radius, Color color);
Bitmap Blurred(Bitmap picture, int radius);

} // namespace Filters
