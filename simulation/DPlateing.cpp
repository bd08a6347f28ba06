/*
 * Passes one set of saw settings to both wheels. OnSetingDPlateing and OnEditorBtnClick go through
 * the full rebuild in addsawPlate, while CallSpeedChangeOnly and CallSetTriangSizeOnly push a
 * single value and leave the teeth in place. The wheels must have been bound by OnCreate first.
 */
#include "simulation/DPlateing.h"

#include "data/GameDataUtils.h"
#include "simulation/LineState.h"
#include "simulation/MapRoot.h"
#include "simulation/SawPlate.h"

namespace scrapline {

namespace {

constexpr float wheelRadius = 1.64f, wheelDistance = 1.1f;

} // namespace

void DPlateing::OnCreate() {
    sawPlate0 = bind<SawPlate>("SawPlateL");
    sawPlate1 = bind<SawPlate>("SawPlateR");
    // Starts from the shared period, so that OnEditorBtnClick without an edit writes back what was
    // read here.
    LoopCreateBallTime = GameDataUtils::LoopCreateBallTime;
}

void DPlateing::OnSetingDPlateing() {
    for (SawPlate* saw : wheels())
        addsawPlate(saw);
    // The glow is set after the rebuild because it has to reach the new teeth.
    if (!MapRoot::ForbiddenUpdateBuffInfo())
        SetTeethAlpha(1);
    if (SpecialBuff::holdsTopSpeed())
        SetTeethYellow();
}

void DPlateing::OnEditorBtnClick() {
    for (SawPlate* saw : wheels())
        addsawPlate(saw);
    GameDataUtils::LoopCreateBallTime = LoopCreateBallTime;
}

void DPlateing::addsawPlate(SawPlate* saw) {
    // Radio is overwritten together with the wheel's radius, so a value set from outside lasts
    // until the next rebuild.
    saw->radio = Radio = wheelRadius;
    saw->OnSawPlateRadioChange();
    SpeedChange(saw);
    saw->object()->localPosition({saw->isRight ? -wheelDistance : wheelDistance, 0, 0});
    saw->SetTriangNumb(teethNum);
    SetTriangSize(saw);
}

void DPlateing::SpeedChange(SawPlate* saw) {
    saw->AddJourney = Speed;
    saw->OnSpeedChange();
}

void DPlateing::CallSpeedChangeOnly() {
    for (SawPlate* saw : wheels())
        SpeedChange(saw);
}

void DPlateing::SetTriangSize(SawPlate* saw) {
    saw->SetTrianglocalScale(teethSize);
}

void DPlateing::CallSetTriangSizeOnly() {
    for (SawPlate* saw : wheels())
        SetTriangSize(saw);
}

void DPlateing::SetTeethAlpha(float _alp) {
    for (SawPlate* saw : wheels())
        saw->SetTrianglocalColorAlpha(_alp);
}

void DPlateing::SetTeethNormal() {
    for (SawPlate* saw : wheels())
        saw->SetTrianglocalColorNormal();
}

void DPlateing::SetTeethYellow() {
    for (SawPlate* saw : wheels())
        saw->SetTrianglocalColorYellow();
}

} // namespace scrapline
