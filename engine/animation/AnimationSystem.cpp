#include "engine/animation/AnimationSystem.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/core/Time.h"

namespace scrapline {

void AnimationSystem::add(ClipPlayer& player) {
    if (!std::exchange(player._listed, true))
        _players.emplace_back(&player);
}

void AnimationSystem::update() {
    // By index: clips and their events show more players, which wait for the next frame.
    for (std::size_t i = 0, count = _players.size(); i < count; ++i)
        if (ClipPlayer* player = _players[i]; player && player->running())
            player->update(Time::deltaTime());

    std::erase_if(_players, [](ClipPlayer* player) {
        if (player)
            player->_listed = player->running();
        return !player || !player->_listed;
    });
}

} // namespace scrapline
