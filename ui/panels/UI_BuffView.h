#pragma once

#include "engine/scene/Component.h"

namespace scrapline {

class Animation;
class Image;
class Text;

/// One buff indicator of the main screen, which fills its widgets. While it is held, a tooltip explains the buff
/// that the object's name stands for: "RandomEvent", "Buff", "RandomEventSP" or "Star".
class UI_BuffView : public Component {
public:
    void OnCreate() override;
    void OnDisable() override;

    void OnChangeBuffTex();
    void BtnInforPointerDown();
    void BtnInforPointerUp();

    Ref<SceneObject> _buffItem;
    Ref<Text> _buffItemMainText, _buffItemTimeText;
    Ref<Image> _itemImage, _itemImagefill;

private:
    Ref<Text> _BuffTexInfor;
    Ref<Animation> infotAnim;
    Ref<SceneObject> _inForBtn, tipsTran;
};

} // namespace scrapline
