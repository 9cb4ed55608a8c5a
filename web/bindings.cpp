// The page's entry points into the core, plain C functions called from its scripts (web/*.js):
// the form's window (widgets/window.h) as C. Each click and pointer event is one call that
// returns the update it makes, as JSON; once a frame the page asks for the pixels of the
// rectangles the updates named, composed by the core.

#include "web/form_json.h"
#include "web/web_text_renderer.h"

#include <emscripten/em_js.h>
#include <emscripten/emscripten.h>
#ifdef __wasm_simd128__
#include <wasm_simd128.h>
#endif

#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <utility>

// Shows pixels in box `box`: the rectangle at (left, top) of width x height box
// pixels, from RGBA bytes row by row, which stay valid until the next call into the core.
EM_JS(void, js_show_pixels,
      (int box, int left, int top, int width, int height, const std::uint8_t* rgba), {
          Module.front.showPixels(box, left, top, width, height,
                                  HEAPU8.subarray(rgba, rgba + width * height * 4));
      });

namespace {

// `count` pixels of a bitmap row (B, G, R, A in memory) as R, G, B, A bytes: the red and blue
// bytes swapped. The first frame copies all of gamen before the browser has optimised this code,
// so it must be quick from the start: four pixels a shuffle with SIMD, two a 64-bit word without.
void copyAsRgba(const Rgb* from, int count, std::uint8_t* to)
{
    int x = 0;
#ifdef __wasm_simd128__
    for (; x + 4 <= count; x += 4)
        wasm_v128_store(to + 4 * x,
                        wasm_i8x16_shuffle(wasm_v128_load(from + x), wasm_i32x4_splat(0), 2, 1, 0,
                                           3, 6, 5, 4, 7, 10, 9, 8, 11, 14, 13, 12, 15));
#else
    for (; x + 2 <= count; x += 2) {
        std::uint64_t p;
        std::memcpy(&p, from + x, 8);
        const std::uint64_t rgba = (p & 0xFF00FF00FF00FF00u) | ((p >> 16) & 0x000000FF000000FFu) |
                                   ((p & 0x000000FF000000FFu) << 16);
        std::memcpy(to + 4 * x, &rgba, 8);
    }
#endif
    for (; x < count; ++x) {
        const Rgb p = from[x];
        const std::uint32_t rgba = (p & 0xFF00FF00u) | ((p >> 16) & 0xFFu) | ((p & 0xFFu) << 16);
        std::memcpy(to + 4 * x, &rgba, 4);
    }
}

struct Page {
    WebTextRenderer text;
    Form1 form{text};
    std::string json;
    // The RGBA copy of a dirty rectangle, left uninitialised: every byte is written before the
    // page reads it, and zeroing the 1.5 MB of a whole gamen first would slow the first frame.
    std::unique_ptr<std::uint8_t[]> pixels;
    std::size_t pixelsSize = 0;
    // A snapshot of the form, taken for the page to keep or handed in by it to restore.
    std::string snapshot;
};

Page* page = nullptr;

// An update as JSON (web/form_json.h), or nullptr when nothing changed.
const char* json(const Update& update)
{
    if (update.empty())
        return nullptr;
    page->json = updateJson(update);
    return page->json.c_str();
}

} // namespace

extern "C" {

// Makes the form; its start-up runs here. The page fills each box's canvas with its BackColor
// when it makes it and the form's elements show the form as it is, so the first update is what
// the boxes show apart from their BackColor: what the start-up drew and the objects shown (not
// the hidden grid, whose lines were laid and hidden at the start-up).
EMSCRIPTEN_KEEPALIVE const char* pa_start()
{
    page = new Page;
    page->form.takeUpdate();
    Update first;
    for (const PictureBox* box : page->form.boxes())
        if (const PixelRect area = box->drawnArea(); !area.isEmpty())
            first.boxes.push_back({box->boxId(), area});
    return json(first);
}

// The form with every control, as JSON (web/form_json.h).
EMSCRIPTEN_KEEPALIVE const char* pa_form()
{
    page->json = formJson(page->form);
    return page->json.c_str();
}

// A user's click on the control of id `control` (nothing on a label or a picture box), and the
// update it makes.
EMSCRIPTEN_KEEPALIVE const char* pa_click(int control)
{
    return json(page->form.click({control}));
}

// Pointer input on picture box `box`: `kind` 0 press, 1 move, 2 release; `button` pressed or
// released 0 none, 1 left, 2 right, 3 middle; `held` and `modifiers` bits (1 left, 2 right,
// 4 middle; 1 shift, 2 ctrl, 4 alt); the position in the box's pixels. Returns the update it
// makes.
EMSCRIPTEN_KEEPALIVE const char* pa_pointer(int box, int kind, int button, int held,
                                            int modifiers, float x, float y)
{
    const PointerEvent event{PointerEvent::Kind(kind),
                             MouseButton(button),
                             {(held & 1) != 0, (held & 2) != 0, (held & 4) != 0},
                             {(modifiers & 1) != 0, (modifiers & 2) != 0, (modifiers & 4) != 0},
                             x,
                             y};
    return json(page->form.pointer({box}, event));
}

// The form as a snapshot to keep (form/snapshot_format.h): base64 text, NUL-terminated.
EMSCRIPTEN_KEEPALIVE const char* pa_snapshot()
{
    page->snapshot = page->form.takeSnapshot();
    return page->snapshot.c_str();
}

// Room for `size` bytes of a snapshot that the page writes before it calls pa_restore.
EMSCRIPTEN_KEEPALIVE char* pa_snapshot_room(int size)
{
    page->snapshot.assign(std::size_t(size), '\0');
    return page->snapshot.data();
}

// Restores the form from the first `size` bytes the page wrote into the room, before the page
// makes its elements from the form. Returns the update it makes, or nullptr where the snapshot
// was refused and nothing changed.
EMSCRIPTEN_KEEPALIVE const char* pa_restore(int size)
{
    page->snapshot.resize(std::size_t(size));
    const std::optional<Update> restored = page->form.restoreSnapshot(page->snapshot);
    page->snapshot.clear();
    return restored ? json(*restored) : nullptr;
}

// Hands the page what picture box `box` shows in the rectangle (left, top, right, bottom),
// which lies inside the box, composed: through js_show_pixels within this call.
EMSCRIPTEN_KEEPALIVE void pa_compose(int box, int left, int top, int right, int bottom)
{
    const PixelRect r{left, top, right, bottom};
    if (r.isEmpty())
        return;
    const int w = r.width();
    const std::size_t size = std::size_t(w) * std::size_t(r.height()) * 4;
    if (size > page->pixelsSize) {
        page->pixels.reset(new std::uint8_t[size]);
        page->pixelsSize = size;
    }
    // The rectangle lies inside the box, so its bands are as wide as it is.
    std::uint8_t* const to = page->pixels.get();
    page->form.compose({box}, r, [to, w, top](const PictureBox::Band& band) {
        for (int y = band.area.top; y < band.area.bottom; ++y)
            copyAsRgba(band.bits + std::size_t(y - band.area.top) * std::size_t(w), w,
                       to + std::size_t(y - top) * std::size_t(w) * 4);
    });
    js_show_pixels(box, r.left, r.top, w, r.height(), to);
}
}
