#pragma once

#include "data/EnumUtils.h"
#include "engine/core/Ref.h"

#include <string>
#include <string_view>
#include <vector>

namespace scrapline {

class Animation;
class SceneObject;
struct Sprite;

/// Null, with a warning in the log, when the pack has none of that name.
const Sprite* packSprite(std::string_view name, TexturePackPath pack = TexturePackPath::UIMain);
/// At most seven significant digits: "15", "2.5".
std::string numberText(float number);
/// The clip players of an object and of all below it.
std::vector<Ref<Animation>> animationsBelow(SceneObject* root);
/// Starts the first of them that is idle, so that quick presses run their effects side by side.
void playFirstIdle(const std::vector<Ref<Animation>>& animations);

} // namespace scrapline
