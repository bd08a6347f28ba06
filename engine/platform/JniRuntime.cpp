/*
 * Turns each call from the game into one `JniCall`, which finds fields and methods by reflection,
 * boxes the arguments and converts the result back. Problems are recorded in the call and not
 * returned, so steps can be nested in one expression, and `finish` gives either the value or a log
 * entry. Local references live only as long as their `JniCall`; an object that outlasts it is held
 * by a global reference in a `JniObject`. In the other direction, Java calls the native function
 * that `attach` registers, which posts to the mailbox of `Java`.
 */
#include "engine/platform/JniRuntime.h"

#include "engine/core/Log.h"

#include <fmt/core.h>
#include <jni.h>

#include <algorithm>

namespace scrapline {

namespace {

constexpr std::string_view playerClass = "scrapline.Player";
constexpr jint localReferences = 32;

/// One call into Java with all its local references. After the first failure every further step does nothing.
/// Texts cross as bytes that Java converts, since JNI's own "UTF" garbles zeros and characters such as emoji.
class JniCall {
public:
    // `_framed` is true only when a frame was really pushed, so the destructor pops nothing that
    // is not its own. With a null `env` the problem is recorded here, and `ok()` then returns
    // false before it touches `_env`.
    explicit JniCall(JNIEnv* env) : _env(env), _framed(env && env->PushLocalFrame(localReferences) == JNI_OK) {
        if (!_framed)
            _problem = "this thread cannot use the virtual machine";
    }
    explicit JniCall(JavaVM* machine) : JniCall(envOf(machine)) {}
    JniCall(const JniCall&) = delete;
    JniCall& operator=(const JniCall&) = delete;
    ~JniCall() {
        if (_framed)
            _env->PopLocalFrame(nullptr);
    }

    // The result is null on a thread that is not attached to the virtual machine. An environment
    // belongs to one thread, so it is looked up for each call and not kept.
    static JNIEnv* envOf(JavaVM* machine) {
        void* env = nullptr;
        machine->GetEnv(&env, JNI_VERSION_1_6);
        return static_cast<JNIEnv*>(env);
    }

    jclass findClass(std::string_view dotted) {
        // JNI wants slashes and a terminated name, so `java.lang.String` is copied and becomes
        // `java/lang/String`.
        std::string name(dotted);
        std::ranges::replace(name, '.', '/');
        return ok() ? _env->FindClass(name.c_str()) : nullptr;
    }

    jclass classOf(jobject object) { return ok() ? _env->GetObjectClass(object) : nullptr; }

    void registerNative(jclass type, const char* name, const char* signature, void* function) {
        const JNINativeMethod method{const_cast<char*>(name), const_cast<char*>(signature), function};
        if (ok())
            _env->RegisterNatives(type, &method, 1);
    }

    /// A static one when `target` is null.
    jobject field(jclass type, jobject target, std::string_view name) {
        // `Field.get` boxes primitives, so an `int` field arrives as an `Integer`, which `unbox`
        // knows. If the lookup fails, the second call does nothing and the first problem stands.
        jobject found = call(type, "getField", "(Ljava/lang/String;)Ljava/lang/reflect/Field;", fromText(name));
        return call(found, "get", "(Ljava/lang/Object;)Ljava/lang/Object;", target);
    }

    /// A static one when `target` is null. Reflection spares the caller the signature, return type and all.
    jobject invoke(jclass type, jobject target, std::string_view name, const std::vector<JavaValue>& arguments) {
        jclass anyObject = findClass("java.lang.Object");
        // The boxed array serves twice: `findMethod` tests its elements against the parameter
        // types, and `Method.invoke` takes it as the argument list.
        jobjectArray boxed = ok() ? _env->NewObjectArray(std::ssize(arguments), anyObject, nullptr) : nullptr;
        for (jsize i = 0; i < std::ssize(arguments); ++i)
            if (jobject argument = box(arguments[i]); ok())
                _env->SetObjectArrayElement(boxed, i, argument);
        return call(findMethod(type, name, arguments, boxed), "invoke",
                    "(Ljava/lang/Object;[Ljava/lang/Object;)Ljava/lang/Object;", target, boxed);
    }

    /// The end of the call: its result, or its failure in the log.
    JavaResult finish(jobject result, std::string_view what) {
        // Unboxing comes before the check because it can fail too. It also has to happen while the
        // frame is open, since the destructor frees the local reference behind `result`.
        JavaValue value = unbox(result);
        if (ok())
            return value;
        // The Java side's own description of its failure may hold anything.
        Log::error(fmt::format("the Java call of {} failed: {}", what, Log::escaped(_problem)));
        return std::nullopt;
    }

    std::string toText(jobject string) {
        if (!string)
            return {};
        const auto bytes = static_cast<jbyteArray>(call(string, "getBytes", "(Ljava/lang/String;)[B", encoding()));
        if (!ok())
            return {};
        std::string text(_env->GetArrayLength(bytes), '\0');
        _env->GetByteArrayRegion(bytes, 0, std::ssize(text), reinterpret_cast<jbyte*>(text.data()));
        return text;
    }

private:
    // Hardly any JNI call is allowed while an exception is pending, so it is cleared here and its
    // words become the problem. A second `JniCall` with a frame of its own does the describing,
    // because this one already counts as failed. `_describing` is set in that one, so an exception
    // thrown while describing is not described in turn without end.
    bool ok() {
        if (_problem.empty() && _env->ExceptionCheck()) {
            jobject thrown = _env->ExceptionOccurred();
            _env->ExceptionClear();
            _problem = "an exception";
            if (!_describing)
                _problem = JniCall(_env).describe(thrown);
        }
        return _problem.empty();
    }

    std::string describe(jobject thrown) {
        _describing = true;
        // Reflection wraps what the method itself threw.
        if (isA(thrown, "java.lang.reflect.InvocationTargetException"))
            thrown = call(thrown, "getCause", "()Ljava/lang/Throwable;");
        // A null cause or a `toString` that throws leaves the text empty, and the plain words take
        // over.
        const std::string text = toText(call(thrown, "toString", "()Ljava/lang/String;"));
        return text.empty() ? "an exception" : text;
    }

    // The lookup uses the target's own class, so callers pass only the object. The null check is
    // skipped after a failure, or the null which that failure left behind would replace its real
    // cause.
    jmethodID methodOf(jobject target, const char* name, const char* signature) {
        if (ok() && !target)
            _problem = "a null reference";
        jclass type = classOf(target);
        return ok() ? _env->GetMethodID(type, name, signature) : nullptr;
    }

    template <class... Arguments>
    jobject call(jobject target, const char* name, const char* signature, Arguments... arguments) {
        jmethodID method = methodOf(target, name, signature);
        // The `ok()` after this line picks up what the method threw, in which case `result` must
        // not be used. Null can also be a proper answer, so callers tell the two apart by `ok()`.
        jobject result = ok() ? _env->CallObjectMethod(target, method, arguments...) : nullptr;
        return ok() ? result : nullptr;
    }

    template <class... Arguments>
    jobject create(std::string_view className, const char* signature, Arguments... arguments) {
        jclass type = findClass(className);
        jmethodID constructor = ok() ? _env->GetMethodID(type, "<init>", signature) : nullptr;
        return ok() ? _env->NewObject(type, constructor, arguments...) : nullptr;
    }

    bool isA(jobject object, std::string_view className) {
        jclass type = findClass(className);
        return ok() && _env->IsInstanceOf(object, type);
    }

    jobject encoding() { return ok() ? _env->NewStringUTF("UTF-8") : nullptr; }

    jobject fromText(std::string_view text) {
        jbyteArray bytes = ok() ? _env->NewByteArray(std::ssize(text)) : nullptr;
        if (ok())
            _env->SetByteArrayRegion(bytes, 0, std::ssize(text), reinterpret_cast<const jbyte*>(text.data()));
        return create("java.lang.String", "([BLjava/lang/String;)V", bytes, encoding());
    }

    // Serves a `Method` as well as a `Class`, since both have a `getName` of this signature.
    std::string nameOf(jobject member) { return toText(call(member, "getName", "()Ljava/lang/String;")); }

    bool takes(jobject method, const std::vector<JavaValue>& arguments, jobjectArray boxed) {
        const auto types = static_cast<jobjectArray>(call(method, "getParameterTypes", "()[Ljava/lang/Class;"));
        if (!ok() || _env->GetArrayLength(types) != std::ssize(arguments))
            return false;
        for (jsize i = 0; i < std::ssize(arguments) && ok(); ++i) {
            const auto type = static_cast<jclass>(_env->GetObjectArrayElement(types, i));
            const std::string typeName = nameOf(type);
            // Primitive parameters are matched on the C++ value, as no object is an instance of
            // `int`; the others are matched on the boxed object. The argument 5 therefore fits
            // `int`, `Integer` and `Object`, but not `long`. A null fits a parameter of any class.
            const bool fits = typeName == "int"       ? std::holds_alternative<int>(arguments[i])
                              : typeName == "boolean" ? std::holds_alternative<bool>(arguments[i])
                                                      : _env->IsInstanceOf(_env->GetObjectArrayElement(boxed, i), type);
            if (!fits)
                return false;
        }
        return true;
    }

    jobject findMethod(jclass type, std::string_view name, const std::vector<JavaValue>& arguments,
                       jobjectArray boxed) {
        const auto methods = static_cast<jobjectArray>(call(type, "getMethods", "()[Ljava/lang/reflect/Method;"));
        for (jsize i = 0; ok() && i < _env->GetArrayLength(methods); ++i) {
            // A frame for each, or a class with many methods would use up the local references.
            JniCall trial(_env);
            jobject method = _env->GetObjectArrayElement(methods, i);
            // `trial.ok()` comes last because `takes` also returns true when a failure ends its
            // loop early. A problem in a trial stays there and the search moves on; the first
            // method that fits wins.
            if (trial.nameOf(method) == name && trial.takes(method, arguments, boxed) && trial.ok())
                return trial.handBack(method);
        }
        if (ok())
            _problem = "there is no public method of that name for these arguments";
        return nullptr;
    }

    /// Ends the call, and makes one of its references the enclosing call's.
    jobject handBack(jobject object) {
        // Without this the destructor would pop a second frame, the enclosing call's.
        // `PopLocalFrame` returns a new reference to `object` that is valid in that outer frame.
        _framed = false;
        return _env->PopLocalFrame(object);
    }

    jobject box(const JavaValue& value);
    JavaValue unbox(jobject object);

    JNIEnv* _env;
    bool _framed, _describing = false;
    std::string _problem;
};

class JniObject : public JavaObject {
public:
    // The global reference keeps the object reachable after the frame it came from is popped. The
    // machine is stored in place of `env`, which is good for one thread only.
    JniObject(JNIEnv* env, jobject object) : _object(env->NewGlobalRef(object)) { env->GetJavaVM(&_machine); }
    JniObject(const JniObject&) = delete;
    JniObject& operator=(const JniObject&) = delete;
    ~JniObject() override {
        if (JNIEnv* env = JniCall::envOf(_machine))
            env->DeleteGlobalRef(_object);
    }

    jobject handle() const { return _object; }

    JavaResult call(std::string_view method, const std::vector<JavaValue>& arguments) override {
        JniCall jni(_machine);
        return jni.finish(jni.invoke(jni.classOf(_object), _object, method, arguments), method);
    }

    JavaResult field(std::string_view name) override {
        JniCall jni(_machine);
        return jni.finish(jni.field(jni.classOf(_object), _object, name), name);
    }

private:
    JavaVM* _machine = nullptr;
    jobject _object;
};

jobject JniCall::box(const JavaValue& value) {
    if (const auto* flag = std::get_if<bool>(&value))
        return create("java.lang.Boolean", "(Z)V", static_cast<jboolean>(*flag));
    if (const auto* number = std::get_if<int>(&value))
        return create("java.lang.Integer", "(I)V", *number);
    if (const auto* text = std::get_if<std::string>(&value))
        return fromText(*text);
    // `std::monostate`, an empty pointer and a `JavaObject` of another kind all end as a Java
    // null. The handle is only lent: its `JniObject` still owns the reference.
    const auto* object = std::get_if<std::shared_ptr<JavaObject>>(&value);
    const auto* ours = object ? dynamic_cast<const JniObject*>(object->get()) : nullptr;
    return ours ? ours->handle() : nullptr;
}

JavaValue JniCall::unbox(jobject object) {
    if (!ok() || !object)
        return {};
    // Only these three classes become plain values; a `Long`, for example, stays an object. If a
    // method lookup below fails, control falls through to the last line, where `ok()` is then
    // false.
    if (isA(object, "java.lang.String"))
        return toText(object);
    if (isA(object, "java.lang.Integer"))
        if (jmethodID value = methodOf(object, "intValue", "()I"))
            return _env->CallIntMethod(object, value);
    if (isA(object, "java.lang.Boolean"))
        if (jmethodID value = methodOf(object, "booleanValue", "()Z"))
            return _env->CallBooleanMethod(object, value) == JNI_TRUE;
    return ok() ? JavaValue(std::make_shared<JniObject>(_env, object)) : JavaValue();
}

// Runs on the thread that Java calls from, hence the environment passed in. A null text arrives
// empty, as does one that cannot be converted and those after it; the message is posted all the
// same.
void JNICALL sendMessage(JNIEnv* env, jclass, jstring object, jstring method, jstring text) {
    JniCall jni(env);
    Java::post({jni.toText(object), jni.toText(method), jni.toText(text)});
}

} // namespace

std::shared_ptr<JniRuntime> JniRuntime::attach(JavaVM* machine) {
    // `JniCall` needs an attached thread, so this must come first.
    if (void* env = JniCall::envOf(machine); !env)
        machine->AttachCurrentThread(&env, nullptr);
    JniCall jni(machine);
    jni.registerNative(jni.findClass(playerClass), "sendMessage",
                       "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
                       reinterpret_cast<void*>(&sendMessage));
    // Success yields `std::monostate` in a filled optional, which counts as true. A class that was
    // not found has made `registerNative` do nothing, and leads to null here.
    return jni.finish(nullptr, playerClass) ? std::shared_ptr<JniRuntime>(new JniRuntime(machine)) : nullptr;
}

JavaResult JniRuntime::currentActivity() {
    JniCall jni(_machine);
    // The field is read anew at each call, so the result is the activity that the class holds at
    // that moment.
    return jni.finish(jni.field(jni.findClass(playerClass), nullptr, "currentActivity"), "currentActivity");
}

JavaResult JniRuntime::callStatic(std::string_view className, std::string_view method,
                                  const std::vector<JavaValue>& arguments) {
    JniCall jni(_machine);
    return jni.finish(jni.invoke(jni.findClass(className), nullptr, method, arguments),
                      fmt::format("{}.{}", className, method));
}

} // namespace scrapline
