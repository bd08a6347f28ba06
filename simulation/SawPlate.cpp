/*
 * Moves a ring of teeth by adding an arc length to each at every physics step and turning that arc
 * into a place and an angle. Frames shift only the pictures and the disc, so the tooth objects
 * stay where the physics step put them. SetTriangNumb rebuilds the ring and holds it still until a
 * scheduled call sets isInit.
 */
#include "simulation/SawPlate.h"

#include "engine/physics/Physics.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Template.h"
#include "simulation/BoostGlow.h"
#include "simulation/GameController.h"

namespace scrapline {

namespace {

constexpr int firstToothCount = 6;
constexpr float firstToothScale = 0.2f, secondsToStart = 0.1f;

} // namespace

void SawPlate::describe(Description& description) {
    Component::describe(description);
    description.field("radio", radio);
    description.field("isRight", isRight);
    description.field("TriangleObj", TriangleObj);
    description.field("TriangleListPerent", TriangleListPerent);
    description.field("Disc", Disc);
}

// The circumference must be known before the first teeth are spaced; with 0 they would all stand
// at one arc.
void SawPlate::OnCreate() {
    OnSawPlateRadioChange();
}

void SawPlate::OnFirstFrame() {
    SetTriangNumb(firstToothCount);
}

void SawPlate::OnPhysicsStep() {
    if (!isInit)
        return;
    for (Tooth& tooth : allTrianglesObj) {
        // An arc may reach or pass the circumference for one step; the next step puts it back to
        // 0, the top.
        tooth._currentTriJourney =
            tooth._currentTriJourney >= _totalJourney ? 0 : tooth._currentTriJourney + AddJourney;
        CaculatingVecFormJourney(tooth.object, tooth._currentTriJourney);
    }
}

void SawPlate::OnFrame() {
    if (allTrianglesObj.empty())
        return;
    const SceneObject* first = allTrianglesObj.front().object;
    // The part of the last step not yet shown, as an angle in radians: at a step fraction of 0.25,
    // an arc of 0.01 and a radius of 1 it is 0.0075. Teeth that stand still have none.
    const float lag = isInit ? (1 - Physics::stepFraction()) * AddJourney / radio : 0;
    const float turnBack = lag / radiansPerDegree;
    // That far back along the circle, in a tooth's own space.
    const Vec3 place = Vec3(-std::sin(lag), std::cos(lag) - 1, 0) * (radio / first->localScale().x);
    for (const Tooth& tooth : allTrianglesObj) {
        for (SceneObject* picture : {tooth.picture.get(), tooth.glow->object()}) {
            picture->localPosition(place);
            picture->localRotation(turnBack);
        }
    }
    if (Disc)
        Disc->localRotation(first->localRotation() + turnBack);
}

void SawPlate::SetTriangNumb(int numb) {
    isInit = false;
    for (const Tooth& tooth : allTrianglesObj) {
        tooth.object->active(false);
        tooth.object->destroy();
    }
    allTrianglesObj.clear();

    for (int i = 0; TriangleObj && i < numb; ++i) {
        SceneObject* tooth = TriangleObj->instantiate(TriangleListPerent);
        // Kept out of the physics until it is in place, or it would be swung there from the hub.
        tooth->active(false);
        allTrianglesObj.push_back({tooth, tooth->bind("Sprite"), tooth->bind<SpriteRenderer>("GlowSprite")});
    }
    // Size and place are set while the teeth are inactive. This also undoes a size set earlier
    // from outside.
    SetTrianglocalScale(firstToothScale);
    CaculatingVecAverageFormJourney();
    for (const Tooth& tooth : allTrianglesObj)
        tooth.object->active(true);
    GameController::_instance->mLogicScheduler.Schedule(
        this, [this] { isInit = true; }, secondsToStart);
}

void SawPlate::OnSawPlateRadioChange() {
    _totalJourney = radio * (2 * pi);
}

void SawPlate::CaculatingVecAverageFormJourney() {
    if (allTrianglesObj.empty())
        return;
    const float AverageJourney = _totalJourney / static_cast<float>(allTrianglesObj.size());
    // With radius 1 and six teeth the spacing is about 1.047, so the right wheel starts at 0.524
    // and the left one at 0.
    float journey = isRight ? 0 : AverageJourney / 2;
    for (Tooth& tooth : allTrianglesObj) {
        tooth._currentTriJourney = journey;
        CaculatingVecFormJourney(tooth.object, journey);
        journey += AverageJourney;
    }
}

void SawPlate::CaculatingVecFormJourney(SceneObject* triTran, float journey) const {
    // Arc 0 is the top. A quarter of the circle gives 90 degrees, which puts the tooth at (radio,
    // 0) with a rotation of -90, since clockwise is negative.
    const float radians = journey / radio;
    triTran->localPosition({std::sin(radians) * radio, std::cos(radians) * radio, 0});
    triTran->localRotation(-radians / radiansPerDegree);
}

void SawPlate::SetTrianglocalScale(float Size) {
    for (const Tooth& tooth : allTrianglesObj)
        tooth.object->localScale(Vec3(Size));
}

void SawPlate::SetTrianglocalColorAlpha(float _alpha) {
    paintGlow(boostGlow.withAlpha(_alpha));
}

void SawPlate::SetTrianglocalColorNormal() {
    paintGlow(boostGlow);
}

void SawPlate::SetTrianglocalColorYellow() {
    paintGlow(topSpeedGlow);
}

// Paints only the present teeth, so a colour has to be set again after SetTriangNumb.
void SawPlate::paintGlow(Color color) {
    for (const Tooth& tooth : allTrianglesObj)
        tooth.glow->color(color);
}

} // namespace scrapline
