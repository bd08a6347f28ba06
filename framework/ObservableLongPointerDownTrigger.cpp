/*
 * Measures how long the pointer is held and pushes ticks from a step that runs every frame once
 * Init has been called. Pointer events only set or clear the state that the step reads. raiseTime
 * grows through the whole press and decides when ticks may begin, while minSecond starts over at
 * each tick and spaces them.
 */
#include "framework/ObservableLongPointerDownTrigger.h"

#include "engine/core/Time.h"
#include "engine/scene/Description.h"

namespace scrapline::inline VornFrame {

void ObservableLongPointerDownTrigger::describe(Description& description) {
    Component::describe(description);
    description.field("IntervalSecond", IntervalSecond);
    description.field("MinSecond", MinSecond);
}

void ObservableLongPointerDownTrigger::OnDestroy() {
    ResetState();
    comp.dispose();
    if (const auto subject = onLongPointerDown)
        subject->complete();
}

bool ObservableLongPointerDownTrigger::handles(PointerEventType type) const {
    return type == PointerEventType::Down || type == PointerEventType::Up || type == PointerEventType::Exit;
}

void ObservableLongPointerDownTrigger::OnPointer(const PointerEvent& event) {
    if (event.type == PointerEventType::Exit)
        ResetState();
    else
        isDown = event.type == PointerEventType::Down;
}

void ObservableLongPointerDownTrigger::Init() {
    // Ends the timer of an earlier Init; with two of them running, both clocks would go at double
    // speed.
    std::exchange(comp, {}).dispose();
    comp.add(Timers::everyFrame(this, [this] { step(); }));
}

void ObservableLongPointerDownTrigger::ResetState() {
    raiseTime = minSecond = 0;
    isDown = false;
}

void ObservableLongPointerDownTrigger::step() {
    if (isDown) {
        raiseTime += Time::deltaTime();
        minSecond += Time::deltaTime();
    } else {
        raiseTime = 0;
    }
    // Gaps round up to whole frames: with MinSecond 0.1 and frames of 0.04 seconds, ticks come
    // 0.12 seconds apart.
    if (raiseTime < IntervalSecond || minSecond < MinSecond)
        return;
    minSecond = 0;
    // An IntervalSecond of 0 can pass the test above with nothing pressed, so isDown is checked
    // too. The local copy keeps the subject alive if a subscriber replaces the field.
    if (const auto subject = onLongPointerDown; subject && isDown)
        subject->push();
}

} // namespace scrapline::VornFrame
