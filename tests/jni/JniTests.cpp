/*
 * Runs the game's services against a real Java virtual machine inside the test process. The
 * machine is started once and shared by the tests; SetUp attaches the runtime to it, clears what
 * the Java side has recorded and then sets up the services. Tests call the services from C++ and
 * compare the answers, the Java record and the logged problems.
 */
#include "data/GameDataUtils.h"
#include "engine/platform/JniRuntime.h"
#include "tests/support/ServicesTest.h"

#include <jni.h>

/// The virtual machine raises and handles segmentation faults of its own, and keeps its memory to the end.
extern "C" const char* __asan_default_options() {
    return "handle_segv=0:detect_leaks=0";
}

namespace scrapline {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

/// A process can start only one.
JavaVM* virtualMachine() {
    static JavaVM* const machine = [] {
        // JavaVMOption takes a pointer to non-const characters, hence arrays instead of literals.
        // The second option makes the machine check the JNI calls made to it.
        char classPath[] = "-Djava.class.path=" SCRAPLINE_JAVA_CLASSES, strict[] = "-Xcheck:jni", interpret[] = "-Xint";
        JavaVMOption options[] = {{classPath}, {strict}, {interpret}};
        JavaVMInitArgs arguments{JNI_VERSION_1_8, std::size(options), options, JNI_FALSE};
        JavaVM* created = nullptr;
        void* env = nullptr;
        // A failure is kept as null and not tried again; SetUp then stops each test.
        return JNI_CreateJavaVM(&created, &env, &arguments) == JNI_OK ? created : nullptr;
    }();
    return machine;
}

class Jni : public ServicesTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(virtualMachine());
        java = JniRuntime::attach(virtualMachine());
        // Static Java state outlives a test along with the machine, so the record has to be
        // cleared before the services make new calls.
        ASSERT_TRUE(java && call("reset"));
        ServicesTest::SetUp();
    }

    JavaResult call(std::string_view method, const std::vector<JavaValue>& arguments = {}) {
        return java->callStatic("com.f.a.b.c.abc", method, arguments);
    }
};

TEST_F(Jni, CarriesTheServicesInBothDirections) {
    launch();
    EXPECT_EQ(services().GetBannerHeight(), 50);
    EXPECT_EQ(services().GetNotchHeight(), 84);
    // The car lies outside the 16-bit range, where JNI's modified UTF-8 differs from the standard
    // form.
    EXPECT_EQ(services().GetDeviceId(), "Gerät 🚗");
    EXPECT_EQ(services().GetDeviceId(), "Gerät 🚗") << "from what the first call kept";

    int rewards = 0;
    services().ShowADS(AdType::RewardedVideo, 20, [&] { ++rewards; });
    EXPECT_EQ(rewards, 0) << "the answer waits for the next frame";
    frames();
    EXPECT_EQ(rewards, 1);

    services().Shark();
    services().FBDataUnlock(2);
    engine->pause();
    engine->resume();
    EXPECT_EQ(call("calls"),
              JavaValue(R"(de;cc {"adType":2,"adPlace":20};vibrator;hh {"type":"unlock","line":2};ii;jj;)"));
}

TEST_F(Jni, PicksTheOverloadThatTakesTheArguments) {
    // The explicit length carries the text past its zero byte: 2 + 1 + 4 bytes. The 3 counts
    // characters; in UTF-16 units it would be 4.
    EXPECT_EQ(call("measure", {std::string("é\0🚗", 7)}), JavaValue(3));
    EXPECT_EQ(call("measure", {5}), JavaValue(-5));
    EXPECT_EQ(call("measure", {false}), JavaValue(true));
}

TEST_F(Jni, AFailedCallIsLoggedAndTheNextOneWorks) {
    launch();
    services().UnlockForADS("3");
    services().Privacy();
    EXPECT_FALSE(java->callStatic("no.such.Class", "aa", {}));
    EXPECT_FALSE(call("nh")) << "it is not static";
    EXPECT_FALSE(AndroidSDKMsgHandler::obtainBridge()->field("absent"));
    EXPECT_THAT(log.takeProblems(),
                ElementsAre(HasSubstr("IllegalStateException: no level 3"),
                            AllOf(HasSubstr("showConsent"), HasSubstr("no public method")),
                            HasSubstr("NoClassDefFoundError"), HasSubstr("nh"), HasSubstr("NoSuchFieldException")));
    // JNI forbids most calls while an exception is pending, so this answer shows that none was
    // left behind.
    EXPECT_EQ(services().GetNotchHeight(), 84);
}

} // namespace
} // namespace scrapline
