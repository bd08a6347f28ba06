#include "presentation/ImageGrey.h"

#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <fmt/core.h>

namespace scrapline {

namespace {

constexpr std::string_view shaderName = "Sprites/ImageGrey";

MaterialPtr _mat, _texMat;
const ResetAfterRun reset([] { _mat = _texMat = nullptr; });

const MaterialPtr& madeOnce(MaterialPtr& material) {
    if (material)
        return material;
    if (const Shader* ShaderGrey = Shader::find(shaderName))
        material = std::make_shared<Material>(ShaderGrey);
    else
        Log::error(fmt::format(R"(There is no shader "{}")", shaderName));
    return material;
}

} // namespace

void ImageGrey::OnImageGrey(Image* image) {
    OnRendererGrey(image);
}

void ImageGrey::OnTextGrey(Text* text) {
    if (text)
        text->material(GetTextMaterial());
}

void ImageGrey::OnSpriteGrey(SpriteRenderer* spriteRenderer) {
    OnRendererGrey(spriteRenderer);
}

void ImageGrey::OnRendererGrey(Renderer* renderer) {
    if (renderer)
        renderer->material(GetMaterial());
}

const MaterialPtr& ImageGrey::GetMaterial() {
    return madeOnce(_mat);
}

const MaterialPtr& ImageGrey::GetTextMaterial() {
    return madeOnce(_texMat);
}

} // namespace scrapline
