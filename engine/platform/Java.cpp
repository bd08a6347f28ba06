/*
 * Queues messages for the game behind a mutex and hands calls into Java to the runtime it was
 * given. With no runtime, `NoJava` logs an error for each call and returns nothing. The mailbox
 * exists only while a `Java` does, and `post` drops what comes outside that time.
 */
#include "engine/platform/Java.h"

#include "engine/core/Log.h"

#include <mutex>
#include <utility>

namespace scrapline {

namespace {

class NoJava : public JavaRuntime {
public:
    JavaResult currentActivity() override { return fail(); }
    JavaResult callStatic(std::string_view, std::string_view, const std::vector<JavaValue>&) override { return fail(); }

private:
    static JavaResult fail() {
        Log::error("a Java call failed: there is no Java side");
        return std::nullopt;
    }
};

// Not members: a Java thread may post while the engine is being taken down.
std::mutex mailboxLock;
std::optional<std::vector<Java::Message>> mailbox;

} // namespace

Java::Java(std::shared_ptr<JavaRuntime> runtime) : _runtime(runtime ? std::move(runtime) : std::make_shared<NoJava>()) {
    const std::scoped_lock lock(mailboxLock);
    mailbox.emplace();
}

Java::~Java() {
    const std::scoped_lock lock(mailboxLock);
    mailbox.reset();
}

JavaRuntime& Java::runtime() {
    return *current()._runtime;
}

void Java::post(Message message) {
    const std::scoped_lock lock(mailboxLock);
    if (mailbox)
        mailbox->push_back(std::move(message));
}

std::vector<Java::Message> Java::takeMessages() {
    // Runs before the lock is taken: the mutex is not recursive, so a runtime that posts from
    // `update` would otherwise block on itself.
    _runtime->update();
    const std::scoped_lock lock(mailboxLock);
    return std::exchange(*mailbox, {});
}

} // namespace scrapline
