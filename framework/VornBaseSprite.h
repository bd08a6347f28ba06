#pragma once

#include "engine/ui/Image.h"

namespace scrapline {

/// Remembers the colour that the image on its object had when it was created.
class VornBaseSprite : public Component {
public:
    void OnCreate() override { color = bind<Image>()->color(); }

    Color color;
};

} // namespace scrapline
