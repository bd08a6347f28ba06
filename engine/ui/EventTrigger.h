#pragma once

#include "engine/ui/Pointer.h"

#include <functional>
#include <vector>

namespace scrapline {

/// Runs callbacks for pointer events on its object. It handles only the kinds it has entries for.
/// Stored: "pressScale", as a `Selectable` has.
class EventTrigger : public Component, public PointerHandler {
public:
    void describe(Description& description) override;
    bool handles(PointerEventType type) const override;
    void OnPointer(const PointerEvent& event) override;
    std::optional<float> pressScale() const override { return _pressScale; }

    /// Both may be called from a callback.
    void add(PointerEventType type, std::function<void(const PointerEvent&)> callback);
    void clear();

private:
    struct Entry {
        PointerEventType type;
        std::function<void(const PointerEvent&)> callback;
    };

    std::vector<Entry> _entries;
    float _pressScale = defaultPressScale;
};

} // namespace scrapline
