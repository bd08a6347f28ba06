#pragma once

#include "engine/animation/Curve.h"
#include "engine/scene/Component.h"

namespace scrapline {

class Image;

/// Prepares the game scene and the pools while a picture fades, one percent a frame.
/// Stored: "Image", and "m_LerpCurve", its alpha from 0 (nothing loaded) to 3 (all).
class LoadingScene : public Component {
public:
    void describe(Description& description) override;
    void OnFirstFrame() override;

    void LoadButton();
    Routine StartLoading();
    void SetLoadingPercentage(float displayProgress);

private:
    Ref<scrapline::Image> Image;
    Curve m_LerpCurve;
};

} // namespace scrapline
