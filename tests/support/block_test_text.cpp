/*
 * Hands out one block renderer, built on first call and shared.
 */
#include "tests/support/test_text.h"

#include "tests/support/block_text_renderer.h"

const TextRenderer& testText()
{
    static const BlockTextRenderer renderer;
    return renderer;
}
