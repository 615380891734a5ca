// Typed arrays of the typed store: each kept as one text entry of the platform store.
#include "engine/core/log.h"
#include "game/framework/storage/base64.h"
#include "game/framework/storage/bool_array_codec.h"
#include "game/framework/storage/prefs_backend.h"
#include "game/framework/storage/prefs_store.h"
#include "game/framework/storage/string_array_codec.h"
#include "game/framework/storage/typed_array_codec.h"

namespace Pello::Data {
namespace {

// Saves and loads whole arrays as one text per key. A set encodes its elements with the codec for
// their type and hands the text to PrefsBackend; a plain get checks that the key exists, then
// decodes. The overloads with a default go through GetFilled or GetOrWrite, which settle the
// missing-key case and leave an existing key to the plain get. Numbers, vectors, rotations and
// colours share TypedArrayCodec, while bools and texts have codecs of their own. No state is held
// here, so an array must be read back with the element type it was written with.
template <class T>
bool SetTyped(const std::string& key, const std::vector<T>& array) {
    return PrefsBackend::SetString(key, TypedArrayCodec::Encode(array));
}

// Decode takes the element type from T and checks it against the stored tag, so reading a key
// under another element type logs an error and gives an empty array instead of reinterpreting the
// bytes.
template <class T>
std::vector<T> GetTyped(const std::string& key) {
    // A missing key returns before the codec runs, so it is an ordinary empty result and is not
    // logged as damage.
    if (!PrefsBackend::HasKey(key)) return {};
    return TypedArrayCodec::Decode<T>(key, PrefsBackend::GetString(key, ""));
}

// The plain get when the key exists, else `filled` copies of the default; nothing is written.
template <class T, class Get>
std::vector<T> GetFilled(const std::string& key, const T& defaultValue, std::size_t defaultSize, Get get) {
    // Only the absence of the key brings in the default. An entry that exists but is empty or
    // refused by its codec comes back as an empty array, whatever defaultSize says.
    if (PrefsBackend::HasKey(key)) return get(key);
    // Parentheses pick the count-and-value constructor: size 3 and value 7 give 7, 7, 7. Braces
    // would select the initializer-list constructor for integer elements.
    return std::vector<T>(defaultSize, defaultValue);
}

// The plain get when the key exists, else the default array is saved and handed back.
template <class T, class Get, class Set>
std::vector<T> GetOrWrite(const std::string& key, const std::vector<T>& defaultArray, Get get, Set set) {
    // An existing entry is never overwritten here, even when get refuses it and returns an empty
    // array.
    if (PrefsBackend::HasKey(key)) return get(key);
    set(key, defaultArray);
    // The default is handed back whether or not set succeeded, and it is not read back from the
    // store. After a refused write the key is still missing, so the next call tries the write
    // again.
    return defaultArray;
}

// Both SetStringArray overloads end here. Pointers let one list express a missing entry as null
// without copying the texts.
bool SetStrings(const std::string& key, const std::vector<const std::string*>& texts) {
    const auto stored = StringArrayCodec::Encode(key, texts);
    // When Encode refuses the array, the && stops before the backend is called, so whatever the
    // key held before stays as it was.
    return stored && PrefsBackend::SetString(key, *stored);
}

}  // namespace

bool PrefsStore::SetFloatArray(const std::string& key, const std::vector<float>& array) {
    // T is deduced from the vector's element type, and that alone decides the tag and component
    // layout written. Changing the element type of a setter therefore changes its save format.
    return SetTyped(key, array);
}
std::vector<float> PrefsStore::GetFloatArray(const std::string& key) { return GetTyped<float>(key); }
std::vector<float> PrefsStore::GetFloatArray(const std::string& key, float defaultValue, std::size_t defaultSize) {
    // GetTyped<float> must name its type because a template name alone cannot be passed as a
    // callable.
    return GetFilled(key, defaultValue, defaultSize, GetTyped<float>);
}
std::vector<float> PrefsStore::GetFloatArray(const std::string& key, const std::vector<float>& defaultArray) {
    return GetOrWrite(key, defaultArray, GetTyped<float>, SetTyped<float>);
}

bool PrefsStore::SetIntArray(const std::string& key, const std::vector<std::int32_t>& array) {
    return SetTyped(key, array);
}
std::vector<std::int32_t> PrefsStore::GetIntArray(const std::string& key) { return GetTyped<std::int32_t>(key); }
std::vector<std::int32_t> PrefsStore::GetIntArray(const std::string& key, std::int32_t defaultValue,
                                                  std::size_t defaultSize) {
    // defaultValue also fixes T, so it has to stay the same type as the one given to GetTyped.
    return GetFilled(key, defaultValue, defaultSize, GetTyped<std::int32_t>);
}
std::vector<std::int32_t> PrefsStore::GetIntArray(const std::string& key,
                                                  const std::vector<std::int32_t>& defaultArray) {
    return GetOrWrite(key, defaultArray, GetTyped<std::int32_t>, SetTyped<std::int32_t>);
}

bool PrefsStore::SetVector2Array(const std::string& key, const std::vector<glm::vec2>& array) {
    return SetTyped(key, array);
}
std::vector<glm::vec2> PrefsStore::GetVector2Array(const std::string& key) { return GetTyped<glm::vec2>(key); }
std::vector<glm::vec2> PrefsStore::GetVector2Array(const std::string& key, glm::vec2 defaultValue,
                                                   std::size_t defaultSize) {
    // defaultSize counts vectors, not floats: a default of (1, 2) with size 3 gives three vectors,
    // six floats in all.
    return GetFilled(key, defaultValue, defaultSize, GetTyped<glm::vec2>);
}
std::vector<glm::vec2> PrefsStore::GetVector2Array(const std::string& key,
                                                   const std::vector<glm::vec2>& defaultArray) {
    return GetOrWrite(key, defaultArray, GetTyped<glm::vec2>, SetTyped<glm::vec2>);
}

bool PrefsStore::SetVector3Array(const std::string& key, const std::vector<glm::vec3>& array) {
    return SetTyped(key, array);
}
std::vector<glm::vec3> PrefsStore::GetVector3Array(const std::string& key) { return GetTyped<glm::vec3>(key); }
std::vector<glm::vec3> PrefsStore::GetVector3Array(const std::string& key, glm::vec3 defaultValue,
                                                   std::size_t defaultSize) {
    return GetFilled(key, defaultValue, defaultSize, GetTyped<glm::vec3>);
}
std::vector<glm::vec3> PrefsStore::GetVector3Array(const std::string& key,
                                                   const std::vector<glm::vec3>& defaultArray) {
    return GetOrWrite(key, defaultArray, GetTyped<glm::vec3>, SetTyped<glm::vec3>);
}

bool PrefsStore::SetQuaternionArray(const std::string& key, const std::vector<glm::quat>& array) {
    // Elements go in under the traits of glm::quat, unlike SetQuaternion, which writes one
    // rotation as four plain floats through SetFloatArray.
    return SetTyped(key, array);
}
std::vector<glm::quat> PrefsStore::GetQuaternionArray(const std::string& key) { return GetTyped<glm::quat>(key); }
std::vector<glm::quat> PrefsStore::GetQuaternionArray(const std::string& key, glm::quat defaultValue,
                                                      std::size_t defaultSize) {
    return GetFilled(key, defaultValue, defaultSize, GetTyped<glm::quat>);
}
std::vector<glm::quat> PrefsStore::GetQuaternionArray(const std::string& key,
                                                      const std::vector<glm::quat>& defaultArray) {
    return GetOrWrite(key, defaultArray, GetTyped<glm::quat>, SetTyped<glm::quat>);
}

bool PrefsStore::SetColorArray(const std::string& key, const std::vector<glm::vec4>& array) {
    // Colours are recognised only by being glm::vec4, so every glm::vec4 array passed through
    // SetTyped gets the same stored form.
    return SetTyped(key, array);
}
std::vector<glm::vec4> PrefsStore::GetColorArray(const std::string& key) { return GetTyped<glm::vec4>(key); }
std::vector<glm::vec4> PrefsStore::GetColorArray(const std::string& key, glm::vec4 defaultValue,
                                                 std::size_t defaultSize) {
    return GetFilled(key, defaultValue, defaultSize, GetTyped<glm::vec4>);
}
std::vector<glm::vec4> PrefsStore::GetColorArray(const std::string& key,
                                                 const std::vector<glm::vec4>& defaultArray) {
    return GetOrWrite(key, defaultArray, GetTyped<glm::vec4>, SetTyped<glm::vec4>);
}

bool PrefsStore::SetBoolArray(const std::string& key, const std::vector<bool>& array) {
    // Bools bypass SetTyped, whose codec spends at least one 32-bit component on each element.
    // BoolArrayCodec defines this layout, so its Encode and Decode must change together.
    return PrefsBackend::SetString(key, BoolArrayCodec::Encode(array));
}
std::vector<bool> PrefsStore::GetBoolArray(const std::string& key) {
    if (!PrefsBackend::HasKey(key)) return {};
    return BoolArrayCodec::Decode(key, PrefsBackend::GetString(key, ""));
}
std::vector<bool> PrefsStore::GetBoolArray(const std::string& key, bool defaultValue, std::size_t defaultSize) {
    // GetBoolArray is overloaded, so its bare name cannot be deduced as Get. The lambda's
    // one-argument call selects the plain get and so does not come back to this overload.
    return GetFilled(key, defaultValue, defaultSize, [](const std::string& k) { return GetBoolArray(k); });
}
std::vector<bool> PrefsStore::GetBoolArray(const std::string& key, const std::vector<bool>& defaultArray) {
    // SetBoolArray has a single overload and can be passed by name, while the getter still needs a
    // lambda.
    return GetOrWrite(
        key, defaultArray, [](const std::string& k) { return GetBoolArray(k); }, SetBoolArray);
}

bool PrefsStore::SetStringArray(const std::string& key, const std::vector<std::string>& array) {
    // These pointers refer to the caller's strings and are used only until SetStrings returns, so
    // array must not change during the call.
    std::vector<const std::string*> texts;
    texts.reserve(array.size());
    for (const std::string& text : array) texts.push_back(&text);
    return SetStrings(key, texts);
}
bool PrefsStore::SetStringArray(const std::string& key, std::span<const std::optional<std::string>> array) {
    std::vector<const std::string*> texts;
    texts.reserve(array.size());
    // An empty optional becomes null, which Encode refuses. An array of "a" and a missing entry
    // therefore writes nothing and returns false, rather than saving "a" alone or turning the gap
    // into an empty text.
    for (const auto& text : array) texts.push_back(text ? &*text : nullptr);
    return SetStrings(key, texts);
}
std::vector<std::string> PrefsStore::GetStringArray(const std::string& key) {
    if (!PrefsBackend::HasKey(key)) return {};
    return StringArrayCodec::Decode(key, PrefsBackend::GetString(key, ""));
}
std::vector<std::string> PrefsStore::GetStringArray(const std::string& key, const std::string& defaultValue,
                                                    std::size_t defaultSize) {
    return GetFilled(key, defaultValue, defaultSize, [](const std::string& k) { return GetStringArray(k); });
}
std::vector<std::string> PrefsStore::GetStringArray(const std::string& key,
                                                    const std::vector<std::string>& defaultArray) {
    // The setter is overloaded too, hence the second lambda. A default holding a text of more than
    // 255 units is still returned, but it is never stored and logs an error on every call while
    // the key is missing.
    return GetOrWrite(
        key, defaultArray, [](const std::string& k) { return GetStringArray(k); },
        [](const std::string& k, const std::vector<std::string>& a) { return SetStringArray(k, a); });
}

void PrefsStore::ShowArrayType(const std::string& key) {
    const auto bytes = Base64::Decode(PrefsBackend::GetString(key, ""));
    if (!bytes) {
        engine::Log::Error("Corrupt preference file for " + key);
        return;
    }
    // The tag is the first decoded byte, so an entry that decodes to no bytes has no type to name
    // and logs nothing.
    if (!bytes->empty()) engine::Log::Info(key + " is a " + ArrayTypeName((*bytes)[0]) + " array");
}

}  // namespace Pello::Data
