/*
 * Evaluates a curve through its keys and converts it from and to JSON.
 */
#include "engine/animation/Curve.h"

namespace scrapline {

float Curve::evaluate(float time) const {
    return _keys.empty() ? 0 : blendedValue(_keys, time);
}

void Stored<Curve>::load(Curve& value, const Json& json, StoreContext& context) {
    // The number 3 becomes one key at time 0, which gives 3 at every time and is stored again as a
    // list.
    value = Curve(json.isNumber() ? std::vector{Curve::Key{0, json.asFloat()}} : loadKeyframes<float>(json, context));
}

Json Stored<Curve>::store(Curve& value, StoreContext& context) {
    Json json = Json::array();
    for (Curve::Key key : value.keys())
        json.push(Json::array({key.time, key.value, Stored<Ease>::store(key.ease, context)}));
    return json;
}

} // namespace scrapline
