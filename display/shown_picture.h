#pragma once

#include <cstdint>

#include "color.h"
#include "geometry.h"

namespace velox {

// The scene's own colours on black, or a light picture for projectors: white background, black
// outlines, hands and stars, and a pulse colour dark enough to read on white.
enum class Theme { Dark, Light };

// The light theme's pulse colour: a dark amber, 5.9 : 1 against white.
inline constexpr Color kLightPulse = 0x8A5A00;

// The smallest scene the designed window shows; Fit keeps at least this much of the scene.
inline constexpr int kDesignedSceneWidth = 541;
inline constexpr int kDesignedSceneHeight = 279;
inline constexpr int kMaxZoom = 8;

// The colour a scene colour is shown in. Dark shows every colour as it is. Light swaps black and
// white, shows the pulse yellow as kLightPulse and any other colour inverted.
Color ShownColor(Color sceneColor, Theme theme);

// Shows the canvas pixels of r (0xFFRRGGBB, srcWidth to a row) in dst, which holds the whole
// canvas at zoom: canvas pixel (x, y) becomes the zoom x zoom block at (zoom x, zoom y), dstWidth
// pixels to a row. r must lie on the canvas; zoom is 1 or more.
void RenderShown(const std::uint32_t* src, int srcWidth, const TRect& r, Theme theme, int zoom,
                 std::uint32_t* dst, int dstWidth);

// The largest whole zoom, up to kMaxZoom, at which a width x height area still holds at least
// the designed scene; 1 when even that does not fit.
int FitZoom(int width, int height);

}  // namespace velox
