#pragma once

#include "engine/render/Material.h"

namespace scrapline {

class Image;
class Renderer;
class SpriteRenderer;
class Text;

/// The look of a widget that cannot be used. Clearing the widget's material, `material(nullptr)`, undoes it.
class ImageGrey {
public:
    ImageGrey() = delete;

    static void OnImageGrey(Image* image);
    static void OnTextGrey(Text* text);
    static void OnSpriteGrey(SpriteRenderer* spriteRenderer);
    static void OnRendererGrey(Renderer* renderer);
    /// Shared by all grey widgets of a kind, so never to be changed. Null when the shader is missing.
    static const MaterialPtr& GetMaterial();
    static const MaterialPtr& GetTextMaterial();
    /// Takes back a material that a widget gives up. The shared ones stay alive, so there is nothing to do.
    static void SetMaterial(const MaterialPtr& /*material*/) {}
};

} // namespace scrapline
