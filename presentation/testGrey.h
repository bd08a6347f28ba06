#pragma once

#include "engine/scene/Component.h"

namespace scrapline {

class Image;
class Text;

/// Tries the grey look on its object's image or text. Stored: "ontest", "isText".
class testGrey : public Component {
public:
    void describe(Description& description) override;
    void OnCreate() override;
    void OnFrame() override;

    /// Whether it shows grey.
    bool ontest = false;
    /// Whether the text rather than the image does.
    bool isText = false;

private:
    Ref<Image> image;
    Ref<Text> text;
};

} // namespace scrapline
