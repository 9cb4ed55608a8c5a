/*
 * Lends callers one shared Qt text renderer.
 */
#include "tests/support/test_text.h"

#include "desktop/qt_text_renderer.h"

const TextRenderer& testText()
{
    // Static, so the returned reference stays valid.
    static const QtTextRenderer renderer;
    return renderer;
}
