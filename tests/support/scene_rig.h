#pragma once

#include <algorithm>
#include <string_view>

#include "pixel_canvas.h"
#include "scene.h"
#include "test_host.h"

namespace velox::testing {

// A scene drawing on our own canvas, laid out as a window of the given scene size would lay it
// out at its first show. The designed window gives a 541 x 279 scene.
struct SceneRig {
    explicit SceneRig(int width = 541, int height = 279, std::string_view decimalSeparator = ".")
        : canvas(std::max(width, 0), std::max(height, 0)), scene(canvas, host, decimalSeparator) {
        scene.FormResize(width, height);
    }

    // A change of the window's size, as the window performs it.
    void Resize(int width, int height) {
        canvas.Resize(width, height);
        scene.FormResize(width, height);
    }

    void Steps(int count) {
        for (int i = 0; i < count; ++i) scene.AnimateStep();
    }

    PixelCanvas canvas;
    TestHost host;
    Scene scene;
};

}  // namespace velox::testing
