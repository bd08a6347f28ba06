#pragma once

#include "engine/platform/Java.h"

#include <memory>

struct JavaVM_;

namespace scrapline {

/// Java calls through JNI, on the thread that made it. Built only where the JNI headers are found.
/// The Java side carries java/scrapline/Player.java, which holds the activity and sends messages to the game.
///
/// Only public members are reached. A method is found by its name and by what its parameters can take.
class JniRuntime : public JavaRuntime {
public:
    /// Null, with an error in the log, when the virtual machine does not have that class.
    static std::shared_ptr<JniRuntime> attach(JavaVM_* machine);

    JavaResult currentActivity() override;
    JavaResult callStatic(std::string_view className, std::string_view method,
                          const std::vector<JavaValue>& arguments) override;

private:
    explicit JniRuntime(JavaVM_* machine) : _machine(machine) {}

    JavaVM_* _machine;
};

} // namespace scrapline
