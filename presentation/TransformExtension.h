#pragma once

#include "engine/core/Math.h"

namespace scrapline {

class Image;
class SceneObject;
class Text;

/// Shorthand for changing one thing about an object or widget and keeping the rest.
class TransformExtension {
public:
    TransformExtension() = delete;

    /// Zeroes the local position only.
    static void ReSet(SceneObject* tr);
    static void SetScale(SceneObject* tr, Vec3 scale);
    static void SetLocalScaleX(SceneObject* tr, float x);
    static void SetLocalScaleY(SceneObject* tr, float y);
    /// Both x and y.
    static void SetLocalScale(SceneObject* tr, float size);
    static void SetWorldPosX(SceneObject* tr, float v);
    static void SetWorldPosY(SceneObject* tr, float v);
    static void SetWorldPosZ(SceneObject* tr, float v);
    static void SetLocalPosX(SceneObject* tr, float v);
    static void SetLocalPosY(SceneObject* tr, float v);
    static void SetLocalPosZ(SceneObject* tr, float v);
    /// Of the anchored position.
    static void SetRectPosX(SceneObject* rt, float v);
    static void SetRectPosY(SceneObject* rt, float v);
    /// Of the size delta.
    static void SetRectSizeX(SceneObject* rt, float v);
    static void SetRectSizeY(SceneObject* rt, float v);

    // These do nothing when things are as asked already.
    static void SetActiveEx(SceneObject* obj, bool active);
    static void SetImageEnable(Image* img, bool active);
    static void SetTextEnable(Text* text, bool active);
    static void SetParentEx(SceneObject* tran, SceneObject* parent, bool worldPositionStays);

    static void TextGray(Text* text);
    static void TextNormal(Text* text);
};

} // namespace scrapline
