#pragma once

#include "presentation/AlphaTweener.h"

namespace scrapline {

class Text;

/// Fades the text on its object.
class QuibTweenTextAlpha : public AlphaTweener {
public:
    /// Null, with an error in the log, when the object has none.
    Text* text();
    void text(Text* text);

protected:
    Renderer* target() override;
    Tween tweenTo(float end, float seconds, Leg leg) override;
    void StartValue() override;

private:
    Ref<Text> _text;
};

} // namespace scrapline
