/*
 * Small helpers shared by the lists and rows of the main screen: sprite lookup, number texts and
 * the choice of a free clip player.
 */
#include "ui/main/MainScreenKit.h"

#include "engine/animation/Animation.h"
#include "framework/VexaTextureManage.h"

#include <fmt/core.h>

#include <algorithm>

namespace scrapline {

const Sprite* packSprite(std::string_view name, TexturePackPath pack) {
    return VexaTextureManage::getInstance()->LoadAtlasSprite(EnumUtils::GetTexturePackPath(pack), name);
}

std::string numberText(float number) {
    // Larger numbers change to an exponent: 1234567 stays as it is, 12345678 becomes
    // "1.234568e+07".
    return fmt::format("{:.7g}", number);
}

std::vector<Ref<Animation>> animationsBelow(SceneObject* root) {
    const std::vector<Animation*> found = root->getInChildren<Animation>(true);
    return {found.begin(), found.end()};
}

void playFirstIdle(const std::vector<Ref<Animation>>& animations) {
    const auto idle = std::ranges::find_if(animations, [](const Ref<Animation>& each) { return !each->isPlaying(); });
    // With all players busy, or none in the list, nothing starts.
    if (idle != animations.end())
        (*idle)->play();
}

} // namespace scrapline
