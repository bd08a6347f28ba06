#pragma once

#include "engine/ui/Text.h"

namespace scrapline {

/// Remembers the colour that the text on its object had when it was created.
class VornTextMesh : public Component {
public:
    void OnCreate() override { color = bind<Text>()->color(); }

    Color color;
};

} // namespace scrapline
