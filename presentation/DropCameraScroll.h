#pragma once

#include "engine/scene/Component.h"

namespace scrapline {

class ScrollView;

/// Turns the position of the scroll view on its object into the main camera's height, by a square law: the camera is
/// fastest at the bottom of the hall and comes to rest at its top. Stored: "MaxTop", "NormalTop".
class DropCameraScroll : public Component {
public:
    /// The content's anchored y at which the camera is lowest; at 0 it is highest.
    static constexpr float D_value = 13876;

    void describe(Description& description) override;
    void OnCreate() override;

    ScrollView* _scrollRect() const;
    void OnScrolled(Vec2 pos);
    /// Moves the content to that anchored y in half a second. An earlier move is not stopped.
    void LerpPos(int posY);
    /// The camera follows before the frame is drawn.
    void SetPos(int posY);
    /// Whether scrolling moves the camera. Nothing moves until the next change of the scroll position.
    void ScrollMoveSwitch(bool on) { CanMove = on; }

    float MaxTop = 64.5f;
    float NormalTop = 1.75f;
    bool CanMove = true;

private:
    Vec2 contentPositionAt(int posY) const;
    void placeCamera() const;

    Ref<ScrollView> scrollRect;
    Ref<SceneObject> Content;
};

} // namespace scrapline
