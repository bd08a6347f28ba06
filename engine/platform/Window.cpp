#include "engine/platform/Window.h"

#include "engine/core/Utf8.h"
#include "engine/render/Letterbox.h"
#include "engine/render/Picture.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <fmt/core.h>
#include <langinfo.h>
#include <locale.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <utility>
#include <vector>

#ifdef __SANITIZE_ADDRESS__
// The graphics driver is unloaded with its last context, and the leak check would take all that its globals held for
// lost.
extern "C" int dlclose(void* /*library*/) {
    return 0;
}

// SDL never closes its connection to the desktop's message bus.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1";
}
extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}
#endif

namespace scrapline {
namespace {

bool startVideo(std::string& error) {
    // The main loop has signal handlers of its own.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // Without a graphics driver EGL reports a failure, where GLX would end the program with a page of X errors.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    SDL_setenv("EGL_LOG_LEVEL", "fatal", 0);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0)
        return true;
    error = fmt::format("there is no display to open a window on ({})", SDL_GetError());
    return false;
}

// Left to itself SDL falls back to a driver that shows nothing. A choice made in the environment still holds.
bool startDisplay(std::string& error) {
    if (SDL_getenv("WAYLAND_DISPLAY"))
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,wayland");
    else
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    return startVideo(error);
}

// One line of a text, with no break of its own, onto the end of `out`.
void wrapLine(std::string_view line, std::size_t width, std::string& out) {
    if (line.empty())
        return;
    // Where each character starts and how many columns come before it, and then the same of the line's end. A stray
    // byte is a character of its own.
    std::vector<std::size_t> starts, before{0};
    for (std::string_view rest = line; !rest.empty();) {
        starts.push_back(line.size() - rest.size());
        before.push_back(before.back() + static_cast<std::size_t>(utf8::columns(utf8::take(rest))));
    }
    const std::size_t count = starts.size();
    starts.push_back(line.size());
    const auto columns = [&](std::size_t from, std::size_t to) { return before[to] - before[from]; };
    const auto is = [&](std::size_t character, char c) { return line[starts[character]] == c; };

    for (std::size_t begin = 0;;) {
        // The most that fits from `begin`, with the marks on its last character: at least one character, even where
        // that one is wider than a line.
        const std::size_t room = std::max(width, columns(begin, begin + 1));
        std::size_t limit = begin + 1;
        while (limit < count && columns(begin, limit + 1) <= room)
            ++limit;
        if (limit >= count) {
            out.append(line.substr(starts[begin]));
            return;
        }

        // The last places to break at, before the character there; 0 is none, as no piece is empty. A mark stays with
        // the character that it is on.
        std::size_t space = 0, slash = 0;
        for (std::size_t at = begin + 1; at <= limit; ++at) {
            if (columns(at, at + 1) == 0)
                continue;
            if (is(at - 1, ' ') && !is(at, ' '))
                space = at;
            else if (is(at - 1, '/'))
                slash = at;
        }
        std::size_t wordEnd = space;
        while (wordEnd < count && !is(wordEnd, ' '))
            ++wordEnd;
        while (wordEnd < count && is(wordEnd, ' '))
            ++wordEnd;

        std::size_t end = limit;
        if (space && columns(space, wordEnd) <= width)
            end = space;
        else if (slash > space)
            end = slash;
        else if (space)
            end = space;
        out.append(line.substr(starts[begin], starts[end] - starts[begin]));
        out += '\n';
        begin = end;
    }
}

// Whether a locale of that name is installed and writes its characters in UTF-8; "" names the environment's own.
bool isUtf8(const char* name) {
    const locale_t locale = newlocale(LC_CTYPE_MASK, name, nullptr);
    if (!locale)
        return false;
    const bool utf8 = std::string_view(nl_langinfo_l(CODESET, locale)) == "UTF-8";
    freelocale(locale);
    return utf8;
}

// Each character past ASCII, and each byte that is no part of a character, as a '?'.
std::string inAscii(std::string_view text) {
    std::string ascii;
    while (!text.empty()) {
        const char32_t character = utf8::take(text);
        ascii += character < 0x80 ? static_cast<char>(character) : '?';
    }
    return ascii;
}

// SDL draws its box in the locale that the environment names, and in one that is not UTF-8 each of its lines ends at
// the first character past ASCII. While this lives, the environment names a UTF-8 locale where it did not and one is
// installed.
class Utf8Environment {
public:
    Utf8Environment() {
        if (isUtf8(""))
            return;
        for (const char* name : {"C.UTF-8", "en_US.UTF-8"})
            if (isUtf8(name)) {
                if (const char* own = std::getenv("LC_ALL"))
                    _own = own;
                setenv("LC_ALL", name, 1);
                _changed = true;
                return;
            }
        _utf8 = false;
    }
    ~Utf8Environment() {
        if (_changed)
            _own ? setenv("LC_ALL", _own->c_str(), 1) : unsetenv("LC_ALL");
    }
    Utf8Environment(const Utf8Environment&) = delete;
    Utf8Environment& operator=(const Utf8Environment&) = delete;

    /// False where there is no UTF-8 locale to draw in, so that only ASCII shows.
    bool utf8() const { return _utf8; }

private:
    bool _utf8 = true;
    bool _changed = false;
    std::optional<std::string> _own;
};

} // namespace

std::string wrapText(std::string_view text, std::size_t width) {
    width = std::max<std::size_t>(width, 1);
    std::string out;
    for (std::size_t begin = 0;;) {
        const std::size_t end = text.find('\n', begin);
        wrapLine(text.substr(begin, end - begin), width, out);
        if (end == std::string_view::npos)
            return out;
        out += '\n';
        begin = end + 1;
    }
}

std::unique_ptr<Window> Window::open(const std::string& title, int width, int height, std::string& error) {
    if (!startDisplay(error))
        return nullptr;

    // On a low display the window opens smaller; the game is letterboxed into whatever size it has.
    constexpr int roomForTitleBar = 40;
    if (SDL_Rect usable; SDL_GetDisplayUsableBounds(0, &usable) == 0 && height > usable.h) {
        const int fitting = std::max(usable.h - roomForTitleBar, 1);
        width = std::max(width * fitting / height, 1);
        height = fitting;
    }
    return make(title, width, height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI, error);
}

std::unique_ptr<Window> Window::offscreen(std::string& error, int width, int height) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    return startVideo(error) ? make("", width, height, 0, error) : nullptr;
}

std::unique_ptr<Window> Window::make(const std::string& title, int width, int height, unsigned flags,
                                     std::string& error) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);

    std::unique_ptr<Window> window(new Window);
    window->_window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                       flags | SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL);
    if (window->_window)
        window->_context = SDL_GL_CreateContext(window->_window);
    if (!window->_context) {
        error = fmt::format("OpenGL ES 3 is not available ({})", SDL_GetError());
        return nullptr;
    }
    SDL_GL_SetSwapInterval(0);
    return window;
}

void Window::alert(const std::string& title, const std::string& text) {
    // With no display to connect to, SDL would go on to try a helper program for the box.
    if (std::string unused; !startDisplay(unused))
        return;
    // The box is drawn in the X server's own fonts, which cannot be measured from here, so its lines are counted in
    // columns. It draws a narrow character 7 pixels wide and a wide one about 17, and adds some 30 pixels of margin:
    // 72 narrow characters take about 535 pixels and 36 wide ones about 650, so a 720-pixel screen holds either.
    constexpr std::size_t columnsOnALine = 72;
    const Utf8Environment environment;
    const auto shown = [&](const std::string& words) { return environment.utf8() ? words : inAscii(words); };
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, shown(title).c_str(), wrapText(shown(text), columnsOnALine).c_str(),
                             nullptr);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Window::~Window() {
    if (_context)
        SDL_GL_DeleteContext(_context);
    if (_window)
        SDL_DestroyWindow(_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::icon(const std::string& file) {
    Picture picture = Picture::readPng(file);
    if (picture.rgba.empty())
        return;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(picture.rgba.data(), picture.width, picture.height, 32,
                                                              picture.width * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(_window, surface);
    SDL_FreeSurface(surface);
}

glm::ivec2 Window::drawableSize() const {
    glm::ivec2 size{0};
    SDL_GL_GetDrawableSize(_window, &size.x, &size.y);
    return size;
}

Vec2 Window::screenPoint(int x, int y) const {
    glm::ivec2 size{0};
    SDL_GetWindowSize(_window, &size.x, &size.y);
    const Vec2 middleOfPixel = Vec2(x, size.y - 1 - y) + Vec2(0.5f);
    return Letterbox(size).screenPoint(middleOfPixel);
}

void Window::verticalSync(bool on) {
    if (std::exchange(_verticalSync, on) != on)
        SDL_GL_SetSwapInterval(on ? 1 : 0);
}

void Window::show() {
    SDL_ShowWindow(_window);
}

void Window::present() {
    SDL_GL_SwapWindow(_window);
    // No display takes the frames of a hidden window, and the driver would queue them up without end.
    if (SDL_GetWindowFlags(_window) & SDL_WINDOW_HIDDEN)
        glFinish();
}

} // namespace scrapline
