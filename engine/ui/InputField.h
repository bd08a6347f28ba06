#pragma once

#include "engine/ui/Button.h"

#include <string>

namespace scrapline {

/// Takes typed text while it is selected. Stored: "textWidget", "placeholder" (shown while empty), "characterLimit".
class InputField : public Selectable {
public:
    void describe(Description& description) override;

    const std::string& text() const;
    void text(std::string text);
};

} // namespace scrapline
