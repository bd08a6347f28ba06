#pragma once

#include "data/TableRecords.h"
#include "ui/panels/AnimatedPanel.h"

namespace scrapline {

class Image;
class Text;
struct Sprite;

/// Hands out a special buff that has been paid for already. Its one button is the only way out.
class UIRandomEventSP : public AnimatedPanel {
public:
    UIRandomEventSP() : AnimatedPanel("UIRandomEventSPOpen", "UIRandomEventSPClose") {}
    void OnCreate() override;
    void OnEnter() override;

    void InitRandomEventSP(const RandomContentText& _randomContentText, const Sprite* buffSprite);
    /// Starts the buff and closes.
    void GatherButtonClick();

private:
    Ref<Text> btnText, contentText;
    Ref<Image> buffImage;
    RandomContentText randomEventSPText;
};

} // namespace scrapline
