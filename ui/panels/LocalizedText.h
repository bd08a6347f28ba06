#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace scrapline {

/// Writes a fixed caption into the text on its object, in the player's language, whenever it is shown.
/// Stored: "key".
class LocalizedText : public Component {
public:
    void describe(Description& description) override;
    void OnEnable() override;

    /// For captions that stay on screen while the language changes.
    static void refreshBelow(SceneObject* root);

private:
    void refresh();

    std::string _key;
};

} // namespace scrapline
