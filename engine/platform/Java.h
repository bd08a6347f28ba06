#pragma once

#include "engine/core/Math.h"
#include "engine/core/Service.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace scrapline {

class JavaObject;
class Painter;
using JavaValue = std::variant<std::monostate, bool, int, std::string, std::shared_ptr<JavaObject>>;
/// Nothing when the call failed; the failure has been logged. A Java null and `void` are `std::monostate`.
using JavaResult = std::optional<JavaValue>;

/// An object on the Java side.
class JavaObject {
public:
    virtual ~JavaObject() = default;
    virtual JavaResult call(std::string_view method, const std::vector<JavaValue>& arguments = {}) = 0;
    virtual JavaResult field(std::string_view name) = 0;
};

/// A screen that the Java side puts over the app, as an advert does on a phone. While it is up the app is paused and
/// runs no frames; the screen gets the pointer and is drawn over the app's last picture. Points are in screen pixels
/// from the lower left.
class JavaScreen {
public:
    virtual ~JavaScreen() = default;
    /// That much time has passed; returns whether it is still up.
    virtual bool advance(float seconds) = 0;
    virtual void touch(bool pressed, Vec2 point) = 0;
    virtual void draw(Painter& painter) const = 0;
};

/// The Java side of the app, or something that takes its place.
class JavaRuntime {
public:
    virtual ~JavaRuntime() = default;
    /// What it shows over the app; looked at after every frame. Null while the app is in front.
    virtual std::shared_ptr<JavaScreen> screen() { return nullptr; }
    virtual JavaResult currentActivity() = 0;
    /// `className` is written with dots.
    virtual JavaResult callStatic(std::string_view className, std::string_view method,
                                  const std::vector<JavaValue>& arguments) = 0;
    /// At the start of every frame, before the posted messages are delivered.
    virtual void update() {}
};

/// Both directions between the game and the Java side.
class Java : public Service<Java> {
public:
    struct Message {
        std::string object, method, text;
    };

    /// Without a runtime every call fails.
    explicit Java(std::shared_ptr<JavaRuntime> runtime);
    ~Java();

    static JavaRuntime& runtime();
    /// Queues a call of a scene object's method for the start of the next frame. From any thread.
    /// One posted while no engine runs is dropped.
    static void post(Message message);

    /// Updates the runtime and hands out what was posted.
    std::vector<Message> takeMessages();

private:
    std::shared_ptr<JavaRuntime> _runtime;
};

} // namespace scrapline
