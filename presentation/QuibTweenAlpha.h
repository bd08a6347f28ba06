#pragma once

#include "presentation/AlphaTweener.h"

namespace scrapline {

class Image;

/// Fades the image on its object. Without an image it hands over to a `QuibTweenTextAlpha` and goes a second later.
class QuibTweenAlpha : public AlphaTweener {
public:
    Image* sprite();
    void sprite(Image* image);

protected:
    Renderer* target() override;
    void Des() override;

private:
    Ref<Image> _sprite;
};

} // namespace scrapline
