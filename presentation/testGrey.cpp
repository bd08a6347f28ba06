#include "presentation/testGrey.h"

#include "engine/scene/Description.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "presentation/ImageGrey.h"

namespace scrapline {

void testGrey::describe(Description& description) {
    Component::describe(description);
    description.field("ontest", ontest);
    description.field("isText", isText);
}

void testGrey::OnCreate() {
    image = get<Image>();
    text = get<Text>();
}

void testGrey::OnFrame() {
    if (ontest) {
        if (isText)
            ImageGrey::OnTextGrey(text);
        else
            ImageGrey::OnImageGrey(image);
        return;
    }
    if (image)
        image->material(nullptr);
    if (text)
        text->material(nullptr);
}

} // namespace scrapline
