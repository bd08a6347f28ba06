/*
 * Supplies the text for the alpha fade and logs an error at each lookup that finds none.
 */
#include "presentation/QuibTweenTextAlpha.h"

#include "engine/core/Log.h"
#include "engine/ui/Text.h"

namespace scrapline {

Text* QuibTweenTextAlpha::text() {
    if (!_text)
        _text = get<Text>();
    if (!_text)
        Log::error("当前游戏对象不存在 Text 请检查");
    return _text;
}

void QuibTweenTextAlpha::text(Text* text) {
    _text = text;
}

Renderer* QuibTweenTextAlpha::target() {
    return text();
}

// Uses its own duration, whatever seconds the caller passes.
Tween QuibTweenTextAlpha::tweenTo(float end, float /*seconds*/, Leg leg) {
    return AlphaTweener::tweenTo(end, durtion, leg);
}

// The text is checked first, so the base class is not asked for a start value when there is none.
void QuibTweenTextAlpha::StartValue() {
    if (text())
        AlphaTweener::StartValue();
    else
        Log::info("如果 刚才添加不是 TextMesh Alahp 请 检查 组件的透明设置");
}

} // namespace scrapline
