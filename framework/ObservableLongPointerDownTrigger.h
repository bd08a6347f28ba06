#pragma once

#include "engine/core/Streams.h"
#include "engine/ui/Pointer.h"

namespace scrapline::inline VornFrame {

/// Turns a held press on its object into a stream of ticks. Stored: "IntervalSecond", "MinSecond".
class ObservableLongPointerDownTrigger : public Component, public PointerHandler {
public:
    void describe(Description& description) override;
    void OnDestroy() override;
    bool handles(PointerEventType type) const override;
    void OnPointer(const PointerEvent& event) override;

    /// Nothing ticks before this.
    void Init();
    void ResetState();

    /// How long the press is held before the first tick, and the least time between two.
    float IntervalSecond = 1, MinSecond = 0.1f;
    /// Whoever wants the ticks puts a subject here. It is completed when the object is destroyed.
    std::shared_ptr<Subject<>> onLongPointerDown;

private:
    void step();

    float raiseTime = 0, minSecond = 0;
    DisposableGroup comp;
    bool isDown = false;
};

} // namespace scrapline::VornFrame
