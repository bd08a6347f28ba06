#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace scrapline {

class SpriteRenderer;
class Template;

/// One wheel of the twin saw: a ring of teeth that runs clockwise, one arc step per physics step.
/// Stored: "radio", "isRight", "TriangleObj" (the tooth's template), "TriangleListPerent" (the teeth's parent) and
/// "Disc" (a picture that turns with them).
class SawPlate : public Component {
public:
    void describe(Description& description) override;
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnPhysicsStep() override;
    /// Draws the wheel between its last two steps, like the products: frames hold unequal numbers of steps.
    void OnFrame() override;

    /// Replaces the teeth. The new ones stand still for 0.1 s.
    void SetTriangNumb(int numb);
    void SetTrianglocalScale(float Size);
    void SetTrianglocalColorAlpha(float _alpha);
    void SetTrianglocalColorNormal();
    void SetTrianglocalColorYellow();
    /// To be called when `radio` has changed.
    void OnSawPlateRadioChange();
    /// Has nothing to do: every step reads `AddJourney` afresh.
    void OnSpeedChange() {}
    /// Spaces the teeth evenly.
    void CaculatingVecAverageFormJourney();
    /// Puts a tooth on the circle, that arc away from its top.
    void CaculatingVecFormJourney(SceneObject* triTran, float journey) const;

    /// The radius of the teeth's circle.
    float radio = 1;
    /// The arc per physics step.
    float AddJourney = 0.01f;
    /// Its top runs to the right, which makes it the left wheel. The other's teeth are half a spacing on, so they mesh.
    bool isRight = true;

private:
    struct Tooth {
        Ref<SceneObject> object, picture;
        Ref<SpriteRenderer> glow;
        /// Its arc from the top.
        float _currentTriJourney = 0;
    };

    void paintGlow(Color color);

    const Template* TriangleObj = nullptr;
    Ref<SceneObject> TriangleListPerent, Disc;
    std::vector<Tooth> allTrianglesObj;
    /// The circumference.
    float _totalJourney = 0;
    /// The teeth move.
    bool isInit = false;
};

} // namespace scrapline
