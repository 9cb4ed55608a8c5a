// The page's entry points into the core, plain C functions called from its scripts (web/*.js).
// The page shows what the form's controls hold, passes each click and pointer event to them and
// gets the form's update back from the same call, and copies the changed pixels of what the
// picture boxes show (their bitmaps with their objects, as the core composes them) on each frame.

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
#include <string>
#include <utility>

// Shows pixels in box `box` (0 gamen, 1 hyo): the rectangle at (left, top) of width x height box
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
    // What each box shows differently since the page last took its pixels: the updates'
    // rectangles, united until the next frame.
    PixelRect unshown[2];
    // The RGBA copy of a dirty rectangle, left uninitialised: every byte is written before the
    // page reads it, and zeroing the 1.5 MB of a whole gamen first would slow the first frame.
    std::unique_ptr<std::uint8_t[]> pixels;
    std::size_t pixelsSize = 0;
    // A snapshot of the form, taken for the page to keep or handed in by it to restore.
    std::string snapshot;
};

Page* page = nullptr;

PictureBox* box(int index)
{
    return index == 0 ? page->form.gamen : page->form.hyo;
}

// The form's update after an input, as JSON (web/form_json.h), or nullptr when nothing changed.
const char* takeUpdate()
{
    const Form1Update update = page->form.takeUpdate();
    if (update.empty())
        return nullptr;
    for (const Form1Update::BoxArea& changed : update.boxes) {
        PixelRect& unshown = page->unshown[changed.box == page->form.gamen ? 0 : 1];
        unshown = unshown.united(changed.area);
    }
    page->json = updateJson(page->form, update);
    return page->json.c_str();
}

} // namespace

extern "C" {

// Makes the form; its start-up runs here.
EMSCRIPTEN_KEEPALIVE void pa_start()
{
    page = new Page;
    // The page fills each box's canvas with its BackColor when it makes it, so the first frame
    // composes and copies only what the start-up drew and the objects shown (not the hidden
    // grid, whose lines were laid and hidden at the start-up).
    page->form.takeUpdate();
    for (int i = 0; i < 2; ++i)
        page->unshown[i] = box(i)->drawnArea();
}

// The form with every control, as JSON (web/form_json.h).
EMSCRIPTEN_KEEPALIVE const char* pa_form()
{
    page->json = formJson(page->form);
    return page->json.c_str();
}

// A user's click on a command button, option button or check box (nothing on another control),
// and the update it makes.
EMSCRIPTEN_KEEPALIVE const char* pa_click(int index)
{
    if (auto* control = dynamic_cast<Clickable*>(page->form.controls().at(std::size_t(index))))
        control->click();
    return takeUpdate();
}

// Pointer input on box 0 (gamen) or 1 (hyo): `what` 0 down, 1 move, 2 up; button and shift as
// the picture box's entry points take them; the position in the box's pixels. Returns the update
// it makes.
EMSCRIPTEN_KEEPALIVE const char* pa_mouse(int boxIndex, int what, int button, int shift, float x,
                                          float y)
{
    const PictureBox* target = box(boxIndex);
    if (what == 0)
        target->MouseDown(button, shift, x, y);
    else if (what == 1)
        target->MouseMove(button, shift, x, y);
    else
        target->MouseUp(button, shift, x, y);
    return takeUpdate();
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
// makes its elements from the form: the update it makes leaves only its pixels to show. Returns
// whether the snapshot was taken; where it was not, nothing changed.
EMSCRIPTEN_KEEPALIVE int pa_restore(int size)
{
    page->snapshot.resize(std::size_t(size));
    const bool restored = page->form.restoreSnapshot(page->snapshot);
    page->snapshot.clear();
    if (restored)
        takeUpdate();
    return restored;
}

// Hands the page what a box shows differently since the last call, composed: nothing when
// nothing does.
EMSCRIPTEN_KEEPALIVE void pa_take_dirty(int boxIndex)
{
    PictureBox* target = box(boxIndex);
    const PixelRect r = std::exchange(page->unshown[boxIndex], PixelRect{});
    if (r.isEmpty())
        return;
    const int w = r.width();
    const std::size_t size = std::size_t(w) * std::size_t(r.height()) * 4;
    if (size > page->pixelsSize) {
        page->pixels.reset(new std::uint8_t[size]);
        page->pixelsSize = size;
    }
    // The dirty rectangle lies inside the box, so its bands are as wide as it is.
    std::uint8_t* const to = page->pixels.get();
    target->compose(r, [to, w, top = r.top](const PictureBox::Band& band) {
        for (int y = band.area.top; y < band.area.bottom; ++y)
            copyAsRgba(band.bits + std::size_t(y - band.area.top) * std::size_t(w), w,
                       to + std::size_t(y - top) * std::size_t(w) * 4);
    });
    js_show_pixels(boxIndex, r.left, r.top, w, r.height(), to);
}
}
