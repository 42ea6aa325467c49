#pragma once

#include <xcb/shm.h>
#include <xcb/xcb.h>

#include <QPoint>
#include <cstdint>
#include <memory>
#include <vector>

#include "geometry.h"
#include "shown_picture.h"

namespace velox {

// Puts areas of the scene straight into a window on the X server, without Qt's paint and flush:
// no backing store, no repaint bookkeeping, no waiting for the server. Where the server shares
// memory (MIT-SHM), the areas are written into a ring of shared memory and only a few bytes of
// request go out. The ring has four quarters; leaving one, a request that the server answers is
// sent, and a quarter is written again only once that answer is in (three quarters later, so in
// practice at once): one answer for dozens of presents rather than one each, as every answer
// wakes the program. Otherwise, or when a present does not fit a quarter, the pixels go out in
// PutImage requests. Made only where the server takes the scene's pixels as they are (24-bit
// colour, 32 bits to a pixel, little-endian, red, green, blue masks as in 0xRRGGBB). Its
// window's picture in Qt's backing store is then out of date; the scene view keeps track.
class X11PixelPutter {
  public:
    // Null unless the application runs on X11 with such a server.
    static std::unique_ptr<X11PixelPutter> ForApplication();
    X11PixelPutter(xcb_connection_t* connection, std::uint32_t maxRequestBytes);
    ~X11PixelPutter();
    X11PixelPutter(const X11PixelPutter&) = delete;
    X11PixelPutter& operator=(const X11PixelPutter&) = delete;

    // The canvas pixels (0xFFRRGGBB, srcWidth to a row) of each of rects, shown in theme at zoom
    // (shown_picture.h), put at offset + zoom x their place in window, then sent. Nothing is put
    // and false returned when a rectangle's zoomed row does not fit a request.
    bool Put(xcb_window_t window, QPoint offset, const std::uint32_t* src, int srcWidth,
             const TRect* first, const TRect* last, Theme theme, int zoom);

  private:
    // Scene rows of r that fit one request at zoom (0: not even one).
    int BandRows(const TRect& r, int zoom) const;
    void AttachSharedMemory();
    void UseGcFor(xcb_window_t window);
    // pixels: the areas' size at the zoom, at most kQuarterPixels.
    void PutShared(xcb_window_t window, QPoint offset, const std::uint32_t* src, int srcWidth,
                   const TRect* first, const TRect* last, Theme theme, int zoom,
                   std::size_t pixels);
    void PutInRequests(xcb_window_t window, QPoint offset, const std::uint32_t* src, int srcWidth,
                       const TRect* first, const TRect* last, Theme theme, int zoom);

    xcb_connection_t* connection_;
    std::size_t maxPixels_;  // in one request, and the size of band_
    std::vector<std::uint32_t> band_;
    xcb_window_t gcWindow_ = XCB_NONE;
    xcb_gcontext_t gc_ = XCB_NONE;

    // The shared ring, kQuarters quarters of kQuarterPixels; none when the server has no
    // MIT-SHM.
    static constexpr int kQuarters = 4;
    xcb_shm_seg_t segment_ = XCB_NONE;
    std::uint32_t* shared_ = nullptr;
    int quarter_ = 0;       // the quarter being written
    std::size_t used_ = 0;  // pixels of it written since it was entered
    struct Fence {
        bool waiting = false;
        xcb_get_input_focus_cookie_t cookie{};
    };
    Fence fences_[kQuarters];
};

}  // namespace velox
