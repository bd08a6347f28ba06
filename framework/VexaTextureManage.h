#pragma once

#include "engine/scene/Component.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace scrapline {
struct Sprite;
}

namespace scrapline::inline CommonWorkFlow {

/// Hands out sprites by atlas folder and name. A name that the atlas lacks is a warning in the log and gives null; a
/// folder that holds no pictures is an error in the log each time it is loaded.
class VexaTextureManage : public Component {
public:
    using Atlas = std::vector<const Sprite*>;

    /// The scene's; one that is kept across scenes is made when none has been created yet. Never null.
    static VexaTextureManage* getInstance();

    void OnCreate() override;

    /// Preloads an atlas.
    void LoadAtlasSprite(std::string_view _spriteAtlasPath);
    const Sprite* LoadAtlasSprite(std::string_view _spriteAtlasPath, std::string_view _spriteName);
    /// Null, without a warning, when the atlas has not been loaded.
    const Sprite* FindSpriteFormBuffer(std::string_view _spriteAtlasPath, std::string_view _spriteName) const;
    static const Sprite* SpriteFormAtlas(const Atlas& _atlas, std::string_view _spriteName);
    void DeleteAtlas(std::string_view _spriteAtlasPath);

private:
    static inline Ref<VexaTextureManage> m_pContainer;

    std::map<std::string, Atlas, std::less<>> m_pAtlasDic;
};

} // namespace scrapline::CommonWorkFlow
