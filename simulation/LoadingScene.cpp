#include "simulation/LoadingScene.h"

#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "framework/VexaTextureManage.h"
#include "simulation/PoolManager.h"

namespace scrapline {

namespace {

constexpr int gameSceneIndex = 1;
/// The progress of a load that only waits to be let in.
constexpr float loaded = 0.9f;
constexpr float curveTimePerPercent = 0.03f;

} // namespace

void LoadingScene::describe(Description& description) {
    Component::describe(description);
    description.field("Image", Image);
    description.field("m_LerpCurve", m_LerpCurve);
}

void LoadingScene::OnFirstFrame() {
    LoadButton();
}

void LoadingScene::LoadButton() {
    startRoutine(StartLoading());
}

Routine LoadingScene::StartLoading() {
    const std::shared_ptr<SceneLoad> load = World::loadSceneAsync(gameSceneIndex);
    load->allowActivation = false;
    VexaTextureManage::getInstance()->LoadAtlasSprite("TexturesOnLoad/BallImageGroup");
    VexaTextureManage::getInstance()->LoadAtlasSprite("TexturesOnLoad/UITextureGroups");
    PoolManager::_ins->InitPool();
    PoolManager::_ins->CreateEffectsInPool();

    for (int shown = 0; shown < 100;) {
        const int reached = load->progress < loaded ? static_cast<int>(load->progress * 100) : 100;
        if (shown < reached)
            SetLoadingPercentage(static_cast<float>(++shown));
        co_await Wait::endOfFrame;
    }
    load->allowActivation = true;
}

void LoadingScene::SetLoadingPercentage(float displayProgress) {
    Image->color(Color().withAlpha(m_LerpCurve.evaluate(displayProgress * curveTimePerPercent)));
}

} // namespace scrapline
