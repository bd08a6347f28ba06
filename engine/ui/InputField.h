#pragma once

#include "engine/ui/Button.h"

#include <string>

namespace scrapline {

class Text;

/// Takes typed text while it is selected. Stored: "textWidget", "placeholder" (shown while empty), "characterLimit".
class InputField : public Selectable {
public:
    void describe(Description& description) override;
    void OnFrame() override;

    const std::string& text() const { return _text; }
    /// Cut to the limit.
    void text(std::string text);
    /// What the keyboard does. Control characters are left out.
    void type(std::string_view typed);
    void backspace();

private:
    void show();

    std::string _text;
    Ref<Text> _textWidget;
    Ref<SceneObject> _placeholder;
    /// 0 for none.
    int _characterLimit = 0;
    bool _focused = false;
};

} // namespace scrapline
