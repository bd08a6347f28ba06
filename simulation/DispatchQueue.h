#pragma once

#include "engine/core/Ref.h"

#include <algorithm>
#include <deque>
#include <vector>

namespace scrapline::inline CommonWorkFlow {

/// The pooled objects of one kind.
template <class T>
struct DispatchQueue {
    /// Parked and free, oldest first.
    std::deque<Ref<T>> _tempOverallEntitys;
    /// Handed out. One that is returned stays here until the end of the frame.
    std::vector<Ref<T>> _currentEntitysInWorld;
    /// Returned during this frame.
    std::vector<Ref<T>> _tempRemoveAble;

    /// Empties it.
    void InitDispatchQueue() { *this = {}; }

    /// The oldest free object, or what `make` gives when there is none; null only when that is.
    template <class Make>
    T* handOut(Make make) {
        T* entity = nullptr;
        if (_tempOverallEntitys.empty()) {
            entity = make();
        } else {
            entity = _tempOverallEntitys.front();
            _tempOverallEntitys.pop_front();
        }
        if (entity)
            _currentEntitysInWorld.emplace_back(entity);
        return entity;
    }

    void takeBack(T* entity) {
        _tempOverallEntitys.emplace_back(entity);
        _tempRemoveAble.emplace_back(entity);
    }

    /// Drops what was returned from the list of what is out.
    void CleanQueue() {
        for (T* returned : _tempRemoveAble) {
            const auto place = std::ranges::find(_currentEntitysInWorld, returned, &Ref<T>::get);
            if (place != _currentEntitysInWorld.end())
                _currentEntitysInWorld.erase(place);
        }
        _tempRemoveAble.clear();
    }
};

} // namespace scrapline::CommonWorkFlow
