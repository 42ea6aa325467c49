#include "x11_pixel_putter.h"

#include <sys/ipc.h>
#include <sys/shm.h>

#include <QGuiApplication>
#include <algorithm>
#include <cstdlib>

namespace velox {

namespace {

// At most 1 MiB of pixels in one request: far above a step's few changed areas, and the band is
// allocated once.
constexpr std::uint32_t kMaxBandBytes = 1u << 20;
// A PutImage request's fixed part.
constexpr std::uint32_t kPutImageHeaderBytes = 24;
// A quarter of the shared ring holds a present's areas up to the whole designed scene at zoom
// 1, or a step's usual changes at zoom 4 (about 330,000 pixels).
constexpr std::size_t kQuarterPixels = std::size_t{1} << 19;

bool TakesScenePixels(xcb_connection_t* connection) {
    const xcb_setup_t* setup = xcb_get_setup(connection);
    if (setup == nullptr || setup->image_byte_order != XCB_IMAGE_ORDER_LSB_FIRST) return false;
    bool thirtyTwoBits = false;
    for (auto f = xcb_setup_pixmap_formats_iterator(setup); f.rem > 0; xcb_format_next(&f)) {
        if (f.data->depth == 24) thirtyTwoBits = f.data->bits_per_pixel == 32;
    }
    if (!thirtyTwoBits) return false;
    // Qt opens its windows on the connection's default screen with its root visual when they
    // need no alpha channel.
    const xcb_screen_t* screen = xcb_setup_roots_iterator(setup).data;
    if (screen == nullptr || screen->root_depth != 24) return false;
    for (auto d = xcb_screen_allowed_depths_iterator(screen); d.rem > 0; xcb_depth_next(&d)) {
        for (auto v = xcb_depth_visuals_iterator(d.data); v.rem > 0; xcb_visualtype_next(&v)) {
            if (v.data->visual_id != screen->root_visual) continue;
            return v.data->_class == XCB_VISUAL_CLASS_TRUE_COLOR && v.data->red_mask == 0xFF0000u &&
                   v.data->green_mask == 0x00FF00u && v.data->blue_mask == 0x0000FFu;
        }
    }
    return false;
}

}  // namespace

std::unique_ptr<X11PixelPutter> X11PixelPutter::ForApplication() {
    const auto* x11 = qGuiApp == nullptr
                          ? nullptr
                          : qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 == nullptr ? nullptr : x11->connection();
    if (connection == nullptr || xcb_connection_has_error(connection) != 0 ||
        !TakesScenePixels(connection)) {
        return nullptr;
    }
    // In 4-byte units; Qt has already asked for big requests, so this does not wait.
    const std::uint64_t maxRequest = 4ull * xcb_get_maximum_request_length(connection);
    if (maxRequest <= kPutImageHeaderBytes) return nullptr;
    return std::make_unique<X11PixelPutter>(
        connection, static_cast<std::uint32_t>(std::min<std::uint64_t>(maxRequest, kMaxBandBytes)));
}

X11PixelPutter::X11PixelPutter(xcb_connection_t* connection, std::uint32_t maxRequestBytes)
    : connection_(connection),
      maxPixels_((maxRequestBytes - kPutImageHeaderBytes) / 4),
      band_(maxPixels_) {
    AttachSharedMemory();
}

X11PixelPutter::~X11PixelPutter() {
    // The connection closes with the application, which frees what the server holds anyway.
    if (qGuiApp != nullptr) {
        for (const Fence& f : fences_) {
            if (f.waiting) xcb_discard_reply(connection_, f.cookie.sequence);
        }
        if (segment_ != XCB_NONE) xcb_shm_detach(connection_, segment_);
        if (gc_ != XCB_NONE) xcb_free_gc(connection_, gc_);
        xcb_flush(connection_);
    }
    if (shared_ != nullptr) shmdt(shared_);
}

void X11PixelPutter::AttachSharedMemory() {
    if (std::getenv("QT_XCB_NO_MITSHM") != nullptr) return;  // as Qt itself is told
    const xcb_query_extension_reply_t* shm = xcb_get_extension_data(connection_, &xcb_shm_id);
    if (shm == nullptr || shm->present == 0) return;
    const int id = shmget(IPC_PRIVATE, kQuarters * kQuarterPixels * 4, IPC_CREAT | 0600);
    if (id == -1) return;
    void* address = shmat(id, nullptr, 0);
    if (address == reinterpret_cast<void*>(-1)) {
        shmctl(id, IPC_RMID, nullptr);
        return;
    }
    const xcb_shm_seg_t segment = xcb_generate_id(connection_);
    // Waits once for the server's answer: a server on another machine cannot attach.
    xcb_generic_error_t* error = xcb_request_check(
        connection_,
        xcb_shm_attach_checked(connection_, segment, static_cast<std::uint32_t>(id), 1));
    // Gone once both sides have let go of it, whatever happens to the program.
    shmctl(id, IPC_RMID, nullptr);
    if (error != nullptr) {
        std::free(error);
        shmdt(address);
        return;
    }
    segment_ = segment;
    shared_ = static_cast<std::uint32_t*>(address);
}

void X11PixelPutter::UseGcFor(xcb_window_t window) {
    if (window == gcWindow_) return;
    if (gc_ != XCB_NONE) xcb_free_gc(connection_, gc_);
    gc_ = xcb_generate_id(connection_);
    const std::uint32_t noExposures = 0;
    xcb_create_gc(connection_, gc_, window, XCB_GC_GRAPHICS_EXPOSURES, &noExposures);
    gcWindow_ = window;
}

int X11PixelPutter::BandRows(const TRect& r, int zoom) const {
    const std::size_t zoomedRow = static_cast<std::size_t>(r.Right - r.Left) *
                                  static_cast<std::size_t>(zoom) * static_cast<std::size_t>(zoom);
    if (zoomedRow == 0) return 0;
    return static_cast<int>(
        std::min<std::size_t>(maxPixels_ / zoomedRow, static_cast<std::size_t>(r.Bottom - r.Top)));
}

bool X11PixelPutter::Put(xcb_window_t window, QPoint offset, const std::uint32_t* src, int srcWidth,
                         const TRect* first, const TRect* last, Theme theme, int zoom) {
    std::size_t pixels = 0;
    for (const TRect* r = first; r != last; ++r) {
        if (r->IsEmpty()) continue;
        if (BandRows(*r, zoom) == 0) return false;
        pixels += static_cast<std::size_t>(r->Right - r->Left) *
                  static_cast<std::size_t>(r->Bottom - r->Top) * static_cast<std::size_t>(zoom) *
                  static_cast<std::size_t>(zoom);
    }
    UseGcFor(window);
    if (shared_ != nullptr && pixels <= kQuarterPixels)
        PutShared(window, offset, src, srcWidth, first, last, theme, zoom, pixels);
    else
        PutInRequests(window, offset, src, srcWidth, first, last, theme, zoom);
    xcb_flush(connection_);
    return true;
}

void X11PixelPutter::PutShared(xcb_window_t window, QPoint offset, const std::uint32_t* src,
                               int srcWidth, const TRect* first, const TRect* last, Theme theme,
                               int zoom, std::size_t pixels) {
    if (used_ + pixels > kQuarterPixels) {
        // Into the next quarter, fenced off from the one left: the server answers in order, so
        // once this request's answer is in, it has read all that was put from there.
        fences_[quarter_] = {true, xcb_get_input_focus(connection_)};
        quarter_ = (quarter_ + 1) % kQuarters;
        used_ = 0;
        Fence& fence = fences_[quarter_];
        if (fence.waiting) {
            std::free(xcb_get_input_focus_reply(connection_, fence.cookie, nullptr));
            fence.waiting = false;
        }
    }
    std::size_t at = static_cast<std::size_t>(quarter_) * kQuarterPixels + used_;
    for (const TRect* r = first; r != last; ++r) {
        if (r->IsEmpty()) continue;
        const int width = r->Right - r->Left;
        const int height = r->Bottom - r->Top;
        RenderShown(src + static_cast<std::ptrdiff_t>(r->Top) * srcWidth + r->Left, srcWidth,
                    {0, 0, width, height}, theme, zoom, shared_ + at, width * zoom);
        const auto zoomedWidth = static_cast<std::uint16_t>(width * zoom);
        const auto zoomedHeight = static_cast<std::uint16_t>(height * zoom);
        xcb_shm_put_image(connection_, window, gc_, zoomedWidth, zoomedHeight, 0, 0, zoomedWidth,
                          zoomedHeight, static_cast<std::int16_t>(offset.x() + r->Left * zoom),
                          static_cast<std::int16_t>(offset.y() + r->Top * zoom), 24,
                          XCB_IMAGE_FORMAT_Z_PIXMAP, 0, segment_,
                          static_cast<std::uint32_t>(at * 4));
        at += static_cast<std::size_t>(zoomedWidth) * zoomedHeight;
    }
    used_ += pixels;
}

void X11PixelPutter::PutInRequests(xcb_window_t window, QPoint offset, const std::uint32_t* src,
                                   int srcWidth, const TRect* first, const TRect* last, Theme theme,
                                   int zoom) {
    for (const TRect* r = first; r != last; ++r) {
        if (r->IsEmpty()) continue;
        const int width = r->Right - r->Left;
        const int rows = BandRows(*r, zoom);
        for (int top = r->Top; top < r->Bottom; top += rows) {
            const int bandRows = std::min(rows, r->Bottom - top);
            // The band's own rows, from its first pixel: RenderShown then fills band_ from its
            // start, width x zoom pixels to a row.
            RenderShown(src + static_cast<std::ptrdiff_t>(top) * srcWidth + r->Left, srcWidth,
                        {0, 0, width, bandRows}, theme, zoom, band_.data(), width * zoom);
            const std::uint32_t bytes = static_cast<std::uint32_t>(width) *
                                        static_cast<std::uint32_t>(bandRows) *
                                        static_cast<std::uint32_t>(zoom * zoom) * 4u;
            xcb_put_image(connection_, XCB_IMAGE_FORMAT_Z_PIXMAP, window, gc_,
                          static_cast<std::uint16_t>(width * zoom),
                          static_cast<std::uint16_t>(bandRows * zoom),
                          static_cast<std::int16_t>(offset.x() + r->Left * zoom),
                          static_cast<std::int16_t>(offset.y() + top * zoom), 0, 24, bytes,
                          reinterpret_cast<const std::uint8_t*>(band_.data()));
        }
    }
}

}  // namespace velox
