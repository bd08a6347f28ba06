/*
 * Looks its key up again each time it is enabled, so a hidden caption takes on a new language at
 * its next showing, while visible ones need refreshBelow.
 */
#include "ui/panels/LocalizedText.h"

#include "engine/scene/Description.h"
#include "engine/ui/Text.h"
#include "ui/panels/ScreenKit.h"

namespace scrapline {

void LocalizedText::describe(Description& description) {
    Component::describe(description);
    description.field("key", _key);
}

void LocalizedText::OnEnable() {
    refresh();
}

void LocalizedText::refreshBelow(SceneObject* root) {
    for (LocalizedText* caption : root->getInChildren<LocalizedText>())
        caption->refresh();
}

void LocalizedText::refresh() {
    bind<Text>()->text(localized(_key));
}

} // namespace scrapline
