/*
 * Runs a timed screen with a countdown, a progress bar and a close control. `touch` only notes
 * what the pointer did; `advance` is where the video ends, through `finish`, so a close takes
 * effect at the next `advance`. `draw` reads that state and changes none of it. Sizes are in
 * canvas units and become pixels through `scale`, and `closeControl` serves both the drawing and
 * the touch test, so the two agree.
 */
#include "app/DesktopVideo.h"

#include "engine/platform/Device.h"
#include "engine/render/Painter.h"
#include "engine/render/Sprite.h"
#include "engine/text/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace scrapline {
namespace {

constexpr Color ink{0.067f, 0.086f, 0.122f};
constexpr Color hall{0.106f, 0.145f, 0.212f};
constexpr Color row{0.243f, 0.310f, 0.420f};
constexpr Color text{1, 0.906f, 0.776f};
constexpr Color go{0.686f, 0.824f, 0.322f};

// In the units of the game's canvas, 1080 across a 9:16 screen.
constexpr Vec2 canvasSize{1080, 1920};
constexpr Vec2 frameSize{900, 560};
constexpr Vec2 closeSize{104, 108};
constexpr float closeMargin = 48;
constexpr float barHeight = 28, barMargin = 80;
constexpr int fontSize = 240;
constexpr float outlinePerEm = 1.0f / 9;

/// Screen pixels to a canvas unit.
float scale() {
    // The smaller ratio fits the canvas both ways: a 1000x960 screen gives 0.5, from its height.
    return std::min(static_cast<float>(Device::screenWidth()) / canvasSize.x,
                    static_cast<float>(Device::screenHeight()) / canvasSize.y);
}

Vec2 screenSize() {
    return {Device::screenWidth(), Device::screenHeight()};
}

Rect centred(Vec2 centre, Vec2 size) {
    return Rect::between(centre - size / 2.f, centre + size / 2.f);
}

void write(Painter& painter, const std::string& words, Rect box, float size) {
    TextLayout::Format format;
    format.box = box;
    // Equal sizes leave the layout no room to shrink the text, and the floor of 1 keeps a tiny
    // screen from asking for size 0.
    format.fontSize = format.minFontSize = std::max(static_cast<int>(std::lround(size)), 1);
    const TextLayout::Arrangement arranged = TextLayout(words).arrange(format);
    const auto inKeyUnits = [](float pixels) {
        return static_cast<std::uint16_t>(std::lround(pixels * GlyphKey::perPixel));
    };
    // All outlines are drawn before any face, so no glyph's outline covers its neighbour.
    for (const float outline : {arranged.fontSize * outlinePerEm, 0.f})
        for (const TextLayout::Glyph& glyph : arranged.glyphs)
            painter.glyph({}, glyph.line + glyph.pen, 1,
                          {glyph.face, glyph.index, inKeyUnits(arranged.fontSize), inKeyUnits(outline)},
                          outline > 0 ? ink : text, nullptr);
}

} // namespace

int DesktopVideo::secondsLeft() const {
    // After 29.2 seconds 0.8 are left, which shows as 1.
    return static_cast<int>(std::ceil(length - _played));
}

Rect DesktopVideo::closeControl() {
    const float k = scale();
    // The upper right corner: at 540x960 the scale is 0.5, the centre (490, 909) and the size
    // 52x54.
    return centred(screenSize() - (closeSize / 2.f + closeMargin) * k, closeSize * k);
}

bool DesktopVideo::advance(float seconds) {
    // Closing is tested first, so a video closed just as its time runs out counts as not watched.
    if (_closed)
        finish(false);
    else if ((_played += seconds) >= length)
        finish(true);
    return !_over;
}

void DesktopVideo::touch(bool pressed, Vec2 point) {
    const bool onClose = closeControl().contains(point);
    if (pressed)
        _closePressed = onClose;
    else
        _closed |= std::exchange(_closePressed, false) && onClose;
}

void DesktopVideo::finish(bool watched) {
    // `_over` is set before `_end` runs, so `up()` is already false there and a second call
    // reports nothing.
    if (!std::exchange(_over, true))
        _end(watched);
}

void DesktopVideo::draw(Painter& painter) const {
    const float k = scale();
    painter.quad({}, Rect::between(Vec2(0), screenSize()), nullptr, ink.withAlpha(0.94f), nullptr);

    const Rect frame = centred(screenSize() / 2.f, frameSize * k);
    if (const Sprite* dialog = Sprites::find("Sprites/Widgets/dialog"))
        painter.sliced({}, frame, dialog, Color(), nullptr, k);
    else
        painter.quad({}, frame, nullptr, hall, nullptr);

    const Rect bar = Rect::between(frame.min() + Vec2(barMargin, barMargin) * k,
                                   Vec2(frame.max().x - barMargin * k, frame.min().y + (barMargin + barHeight) * k));
    painter.quad({}, bar, nullptr, row, nullptr);
    // The last frame can overshoot the length, and the cap keeps the fill inside the bar.
    painter.quad({}, {bar.x, bar.y, bar.width * static_cast<float>(std::min(_played / length, 1.0)), bar.height},
                 nullptr, go, nullptr);
    write(painter, std::to_string(secondsLeft()),
          Rect::between({frame.x, bar.max().y}, frame.max() - Vec2(0, barMargin * k)), fontSize * k);

    const Rect close = closeControl();
    if (const Sprite* sprite = Sprites::find("Sprites/Widgets/close"))
        painter.quad({}, close, sprite, Color(), nullptr);
    else
        painter.quad({}, close, nullptr, ink, nullptr);
}

} // namespace scrapline
