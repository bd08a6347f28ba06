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
    const std::shared_ptr<SceneLoad> op = World::loadSceneAsync(gameSceneIndex);
    op->allowActivation = false;
    // There is no atlas of balls: they wear their vehicles' pictures, whose atlas the data load has put in the cache.
    VexaTextureManage::getInstance()->LoadAtlasSprite("TexturesOnLoad/UITextureGroups");
    PoolManager::_ins->InitPool();
    PoolManager::_ins->CreateEffectsInPool();

    for (int displayProgress = 0; displayProgress < 100;) {
        const int toProgress = op->progress < loaded ? static_cast<int>(op->progress * 100) : 100;
        if (displayProgress < toProgress)
            SetLoadingPercentage(static_cast<float>(++displayProgress));
        co_await Wait::endOfFrame;
    }
    op->allowActivation = true;
}

void LoadingScene::SetLoadingPercentage(float displayProgress) {
    Image->color(Color().withAlpha(m_LerpCurve.evaluate(displayProgress * curveTimePerPercent)));
}

} // namespace scrapline
