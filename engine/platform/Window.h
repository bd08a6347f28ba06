#pragma once

#include "engine/core/Math.h"

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

struct SDL_Window;

namespace scrapline {

/// The text with line breaks put in so that no line is more than `width` columns wide, and nothing else changed. A
/// line is broken after a space where the word that follows fits on the next line, else after a '/' within a long
/// word such as a path, else after a space, and only as a last resort anywhere but before a combining mark. A wide
/// East Asian character fills two columns (see `utf8::columns`), and a byte that is no part of a character one. A
/// character wider than a line has one to itself.
std::string wrapText(std::string_view text, std::size_t width);

/// A window with a current OpenGL ES 3 context. It has to outlive whatever draws with that.
class Window {
public:
    /// Both give null, with one plain sentence in `error`, when there is no display or no OpenGL ES 3.
    static std::unique_ptr<Window> open(const std::string& title, int width, int height, std::string& error);
    /// One that needs no display. Its size does not matter to captures.
    static std::unique_ptr<Window> offscreen(std::string& error, int width = 16, int height = 16);
    /// Shows the text in a box with an error sign, its lines wrapped to fit a phone-wide screen, and waits until it is
    /// dismissed. Without a display it shows nothing and returns at once. The text shows whole in any locale; only
    /// where no UTF-8 locale is installed does a '?' stand for each character past ASCII.
    static void alert(const std::string& title, const std::string& text);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// From a PNG file; one that cannot be read changes nothing.
    void icon(const std::string& file);
    /// In pixels, which on a dense display is more than its size in window units.
    glm::ivec2 drawableSize() const;
    /// The point of the game's screen at a position in the window, from its top left; see `Letterbox`.
    Vec2 screenPoint(int x, int y) const;
    void verticalSync(bool on);
    /// It is hidden at first, so that a start that fails flashes nothing.
    void show();
    void present();

private:
    Window() = default;
    static std::unique_ptr<Window> make(const std::string& title, int width, int height, unsigned flags,
                                        std::string& error);

    SDL_Window* _window = nullptr;
    void* _context = nullptr;
    bool _verticalSync = false;
};

} // namespace scrapline
