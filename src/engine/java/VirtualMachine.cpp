/*
 * Runs a Java virtual machine inside the process and wraps its objects for the engine. A call
 * boxes its arguments as Java objects, hands them to a static method of the interop class and
 * unboxes the object that comes back. Messages travel the other way: Java calls the native Deliver
 * with the number under which Box registered a proxy. Start must come before any lookup, because
 * everything on the main thread goes through the `env` that it sets.
 */
#include "engine/java/VirtualMachine.h"

#include <dlfcn.h>
#include <fmt/core.h>
#include <jni.h>
#include <unicode/unistr.h>

#include <clocale>
#include <filesystem>
#include <mutex>
#include <stdexcept>

#include "engine/platform/Culture.h"
#include "engine/platform/Device.h"

namespace fs = std::filesystem;

namespace Java::VirtualMachine {
namespace {

// JNI separates packages with slashes, where the names given to FindClass have dots.
constexpr const char* kInteropClass = "switchback/Interop";
constexpr const char* kPlayerClass = "switchback/Player";

/// The main thread's.
JNIEnv* env = nullptr;
// Once set, JniObject no longer touches JNI when it is destroyed.
bool isStopped = false;

/// The proxies that Java may call, by the number it knows them by.
struct Proxies {
  // The main thread adds proxies while plug-in threads look them up.
  std::mutex lock;
  // A number is a position here, so entries must not be removed one by one or reordered.
  std::vector<Proxy> byNumber;
};

Proxies& TheProxies() {
  // Never destroyed: Java's threads run on while the process exits.
  static Proxies& proxies = *new Proxies;
  return proxies;
}

// Strings cross as UTF-16, because JNI's own UTF-8 differs from the real one.
std::string TextOf(JNIEnv* threadEnv, jobject string) {
  if (!string) return "";
  // JNI counts in UTF-16 units, as the buffer does, and copies into it, so there is nothing to
  // release.
  std::u16string units(threadEnv->GetStringLength(static_cast<jstring>(string)), u'\0');
  threadEnv->GetStringRegion(static_cast<jstring>(string), 0, static_cast<jsize>(units.size()),
                             reinterpret_cast<jchar*>(units.data()));
  std::string text;
  return icu::UnicodeString(units.data(), static_cast<int>(units.size())).toUTF8String(text);
}

/// Frees the local references made in its scope.
class LocalFrame {
 public:
  // A reference that has to outlive the scope must be made global before the frame is popped.
  LocalFrame() { env->PushLocalFrame(kCapacity); }
  LocalFrame(const LocalFrame&) = delete;
  LocalFrame& operator=(const LocalFrame&) = delete;
  ~LocalFrame() { env->PopLocalFrame(nullptr); }

 private:
  // JNI guarantees room for this many references; it is not an upper limit.
  static constexpr jint kCapacity = 32;
};

/// Passes on the result of a JNI call, or throws the Java exception that it left behind.
template <class T>
T Checked(T result) {
  // The JNI call is this function's argument, so it has already run and may have left an exception
  // pending.
  const jthrowable thrown = env->ExceptionOccurred();
  if (!thrown) return result;
  // JNI permits few calls while an exception is pending, so it has to go before toString can be
  // called.
  env->ExceptionClear();
  const jmethodID toString =
      env->GetMethodID(env->GetObjectClass(thrown), "toString", "()Ljava/lang/String;");
  const jobject description = env->CallObjectMethod(thrown, toString);
  // toString may throw in its turn; that exception is cleared too, and a fixed text takes its
  // place.
  const bool isDescribed = !env->ExceptionCheck();
  env->ExceptionClear();
  throw std::runtime_error(isDescribed ? TextOf(env, description) : "A Java exception");
}

jclass ClassNamed(const char* name) {
  return Checked(env->FindClass(name));
}

jmethodID MethodOf(const char* className, const char* name, const char* signature) {
  return Checked(env->GetMethodID(ClassNamed(className), name, signature));
}

// The values pass through C variadic arguments, which nothing checks against `signature`, so the
// two must agree in number and type.
jobject CallStatic(const char* className, const char* name, const char* signature, auto... values) {
  const jclass type = ClassNamed(className);
  const jmethodID method = Checked(env->GetStaticMethodID(type, name, signature));
  return Checked(env->CallStaticObjectMethod(type, method, values...));
}

class JniObject final : public Object {
 public:
  // The local reference ends with the caller's LocalFrame; the global one lasts until the
  // destructor deletes it.
  explicit JniObject(jobject local) : reference(env->NewGlobalRef(local)) {}
  JniObject(const JniObject&) = delete;
  JniObject& operator=(const JniObject&) = delete;
  ~JniObject() override {
    // `env` belongs to the main thread, so the last reference to an object has to be dropped
    // there.
    if (!isStopped) env->DeleteGlobalRef(reference);
  }

  void Call(const std::string& method, const Arguments& arguments) override {
    const LocalFrame frame;
    Invoke(method, arguments);
  }

  bool CallForBool(const std::string& method, const Arguments& arguments) override {
    const LocalFrame frame;
    const jobject result = Invoke(method, arguments);
    // IsInstanceOf accepts null for every class, so null needs its own test.
    if (!result || !env->IsInstanceOf(result, ClassNamed("java/lang/Boolean"))) {
      Refuse(method, "a boolean");
    }
    const jmethodID unbox = MethodOf("java/lang/Boolean", "booleanValue", "()Z");
    return Checked(env->CallBooleanMethod(result, unbox));
  }

  std::string CallForText(const std::string& method, const Arguments& arguments) override {
    const LocalFrame frame;
    const jobject result = Invoke(method, arguments);
    // A null result passes this test, and TextOf turns it into an empty string.
    if (!env->IsInstanceOf(result, ClassNamed("java/lang/String"))) Refuse(method, "a string");
    return TextOf(env, result);
  }

  ObjectRef CallForObject(const std::string& method, const Arguments& arguments) override {
    const LocalFrame frame;
    const jobject result = Invoke(method, arguments);
    if (!result) Refuse(method, "an object");
    // The new object takes its global reference before the frame is popped.
    return std::make_shared<JniObject>(result);
  }

  const jobject reference;

 private:
  [[noreturn]] static void Refuse(const std::string& method, const char* expected) {
    throw std::runtime_error(fmt::format("The Java method {} did not return {}", method, expected));
  }

  jobject Invoke(const std::string& method, const Arguments& arguments) const;
};

jobject Box(const std::string& text) {
  const auto units = icu::UnicodeString::fromUTF8(text);
  // The length is passed along, so the buffer needs no terminator.
  return Checked(env->NewString(reinterpret_cast<const jchar*>(units.getBuffer()), units.length()));
}

jobject Box(int value) {
  return CallStatic("java/lang/Integer", "valueOf", "(I)Ljava/lang/Integer;", value);
}

jobject Box(float value) {
  return CallStatic("java/lang/Float", "valueOf", "(F)Ljava/lang/Float;", value);
}

jobject Box(const TextMap& entries) {
  constexpr const char* kHashMap = "java/util/HashMap";
  const jmethodID create = MethodOf(kHashMap, "<init>", "()V");
  const jmethodID put =
      MethodOf(kHashMap, "put", "(Ljava/lang/Object;Ljava/lang/Object;)Ljava/lang/Object;");
  const jobject map = Checked(env->NewObject(ClassNamed(kHashMap), create));
  for (const auto& [key, value] : entries) {
    // A frame for each entry keeps references from piling up in a large map. The map itself was
    // made outside and stays valid for the caller.
    const LocalFrame frame;
    // When a key occurs twice, the later value replaces the earlier one.
    Checked(env->CallObjectMethod(map, put, Box(key), Box(value)));
  }
  return map;
}

jint Register(const Proxy& proxy) {
  const std::scoped_lock lock(TheProxies().lock);
  TheProxies().byNumber.push_back(proxy);
  // The first proxy gets number 0. One that is passed again is registered again, under a new
  // number.
  return static_cast<jint>(TheProxies().byNumber.size()) - 1;
}

jobject Box(const Proxy& proxy) {
  return CallStatic(kInteropClass, "proxy", "(Ljava/lang/String;I)Ljava/lang/Object;",
                    Box(proxy.interfaceName), Register(proxy));
}

jobject Box(const ObjectRef& object) {
  return dynamic_cast<const JniObject&>(*object).reference;
}

// The result is a local reference in the caller's frame, so every caller opens a LocalFrame first,
// and this method must not wrap its own result in one.
jobject JniObject::Invoke(const std::string& method, const Arguments& arguments) const {
  const auto count = static_cast<jsize>(arguments.size());
  const jobjectArray boxed =
      Checked(env->NewObjectArray(count, ClassNamed("java/lang/Object"), nullptr));
  for (jsize i = 0; i < count; ++i) {
    // The array keeps the boxed argument alive, so its local references can go after each turn.
    const LocalFrame frame;
    env->SetObjectArrayElement(
        boxed, i, std::visit([](const auto& each) { return Box(each); }, arguments[i]));
  }
  return CallStatic(kInteropClass, "invoke",
                    "(Ljava/lang/Object;Ljava/lang/String;[Ljava/lang/Object;)Ljava/lang/Object;",
                    reference, Box(method), boxed);
}

/// Interop.deliver; runs on the plug-in's thread.
void JNICALL Deliver(JNIEnv* threadEnv, jclass, jint number, jstring name, jstring data) {
  // Holding the lock keeps Stop from clearing the proxy while it is in use. Proxy::Deliver only
  // posts the message, so no handler runs under the lock.
  const std::scoped_lock lock(TheProxies().lock);
  // After Stop the list is empty, so even number 0 is dropped.
  if (number >= std::ssize(TheProxies().byNumber)) return;
  // A JNIEnv is valid only on its own thread, so `env` cannot be used here.
  TheProxies().byNumber[number].Deliver(TextOf(threadEnv, name), TextOf(threadEnv, data));
}

/// Beside the program in a build folder, or with the assets of an installed game.
std::string PlayerJar() {
  // The link names the running program, whatever the working directory is.
  const fs::path folder = fs::read_symlink("/proc/self/exe").parent_path();
  for (const fs::path& place : {folder, folder / "../share/switchback"}) {
    if (const fs::path jar = place / "switchback-player.jar"; fs::exists(jar)) return jar;
  }
  throw std::runtime_error("Cannot start Java: switchback-player.jar is missing");
}

decltype(&JNI_CreateJavaVM) LoadLibrary() {
  const char* home = std::getenv("JAVA_HOME");
  // An empty JAVA_HOME counts as unset.
  const fs::path path =
      fs::path(home && *home ? home : "/usr/lib/jvm/default-java") / "lib/server/libjvm.so";
  // The handle is never closed, because the returned function lives in the library.
  void* library = dlopen(path.c_str(), RTLD_NOW);
  void* create = library ? dlsym(library, "JNI_CreateJavaVM") : nullptr;
  // One test covers a missing library and a missing function; dlerror describes whichever failed.
  if (!create) throw std::runtime_error(fmt::format("Cannot start Java: {}", dlerror()));
  return reinterpret_cast<decltype(&JNI_CreateJavaVM)>(create);
}

void CreateMachine(std::vector<std::string> optionTexts) {
  std::vector<JavaVMOption> options;
  options.reserve(optionTexts.size());
  // Each option points into its text, so `optionTexts` must live until the machine has been
  // created.
  for (std::string& text : optionTexts) options.push_back({text.data()});
  // The last field, left out here, is ignoreUnrecognized; as false it makes an unknown option fail
  // the start.
  JavaVMInitArgs arguments{JNI_VERSION_1_8, static_cast<jint>(options.size()), options.data()};

  // The machine would leave the process in the user's locale.
  const std::string locale = std::setlocale(LC_ALL, nullptr);
  JavaVM* machine = nullptr;
  const jint result = LoadLibrary()(&machine, reinterpret_cast<void**>(&env), &arguments);
  // The name was copied because a later setlocale may overwrite the text it returned. Restoring
  // comes before the check, so a failed start restores it too.
  std::setlocale(LC_ALL, locale.c_str());
  if (result != JNI_OK) {
    throw std::runtime_error(fmt::format("Cannot start Java: error {}", result));
  }
}

}  // namespace

void Start(const std::string& classPath) {
  // Java searches the class path in order, so the player's own classes win over plug-in classes of
  // the same name.
  CreateMachine({fmt::format("-Djava.class.path={}:{}", PlayerJar(), classPath),
                 "-Duser.language=" + Culture::LanguageCode(),
                 "-Duser.country=" + Device::Current().country,
                 "-Xrs",  // Signals stay the game's.
                 "-XX:+UseSerialGC", "-XX:-UsePerfData", "-XX:+DisplayVMOutputToStderr"});
  const LocalFrame frame;
  const JNINativeMethod deliver{const_cast<char*>("deliver"),
                                const_cast<char*>("(ILjava/lang/String;Ljava/lang/String;)V"),
                                reinterpret_cast<void*>(&Deliver)};
  // Java can deliver messages only once this is registered, so it happens before any proxy is
  // handed out.
  Checked(env->RegisterNatives(ClassNamed(kInteropClass), &deliver, 1));
}

bool IsRunning() {
  // Stop leaves `env` as it is, so this stays true afterwards.
  return env != nullptr;
}

ObjectRef FindClass(const std::string& name) {
  const LocalFrame frame;
  return std::make_shared<JniObject>(
      CallStatic(kInteropClass, "findClass", "(Ljava/lang/String;)Ljava/lang/Class;", Box(name)));
}

ObjectRef CurrentActivity() {
  const LocalFrame frame;
  const jclass player = ClassNamed(kPlayerClass);
  const jfieldID field =
      Checked(env->GetStaticFieldID(player, "currentActivity", "Lswitchback/Player;"));
  return std::make_shared<JniObject>(env->GetStaticObjectField(player, field));
}

void Stop() {
  // The machine itself is left running, and its threads may still call Deliver, which then finds
  // no proxy.
  isStopped = true;
  const std::scoped_lock lock(TheProxies().lock);
  TheProxies().byNumber.clear();
}

}  // namespace Java::VirtualMachine
