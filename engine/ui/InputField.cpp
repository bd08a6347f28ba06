/*
 * Holds a line of text and mirrors it in the text widget, with a caret while focused. Typing and
 * deleting both go through the `text` setter, so the limit and the display follow every change.
 */
#include "engine/ui/InputField.h"

#include "engine/core/Utf8.h"
#include "engine/scene/Description.h"
#include "engine/ui/Text.h"

namespace scrapline {

namespace {

constexpr const char* caret = "|";

bool isControl(char32_t character) {
    return character < U' ' || character == U'\x7F';
}

} // namespace

void InputField::describe(Description& description) {
    Selectable::describe(description);
    description.field("textWidget", _textWidget);
    description.field("placeholder", _placeholder);
    description.field("characterLimit", _characterLimit);
}

void InputField::OnFrame() {
    // A field that stops being interactable loses its focus too, though it may still be selected.
    const bool focused = interactable() && Pointer::selected() == object();
    if (std::exchange(_focused, focused) != focused)
        show();
}

void InputField::text(std::string text) {
    _text = std::move(text);
    // Counts decoded characters and not bytes, so a character of several bytes is never cut in
    // half.
    if (_characterLimit > 0)
        _text = utf8::encode(utf8::decode(_text).substr(0, _characterLimit));
    show();
}

void InputField::type(std::string_view typed) {
    std::u32string characters = utf8::decode(typed);
    std::erase_if(characters, isControl);
    text(_text + utf8::encode(characters));
}

void InputField::backspace() {
    std::u32string characters = utf8::decode(_text);
    // `pop_back` on an empty string is undefined.
    if (!characters.empty())
        characters.pop_back();
    text(utf8::encode(characters));
}

void InputField::show() {
    if (_textWidget)
        _textWidget->text(_focused ? _text + caret : _text);
    if (_placeholder)
        _placeholder->active(_text.empty() && !_focused);
}

} // namespace scrapline
