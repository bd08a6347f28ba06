#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Service.h"

#include <vector>

namespace scrapline {

class ClipPlayer;

/// Steps every running `Animation` and `Animator`.
class AnimationSystem : public Service<AnimationSystem> {
public:
    /// It stays until it stops running.
    void add(ClipPlayer& player);
    void update();

private:
    std::vector<Ref<ClipPlayer>> _players;
};

} // namespace scrapline
