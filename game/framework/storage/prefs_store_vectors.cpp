// Single vectors, rotations and colours of the typed store, kept as Float arrays.
#include "game/framework/storage/prefs_backend.h"
#include "game/framework/storage/prefs_store.h"

namespace Pello::Data {

// Keeps each single vector, rotation or colour as a short Float array, so storing, decoding and
// error logging are left to SetFloatArray and GetFloatArray. Components are written in x, y, z, w
// order, and the getters must read them back in that order. An array that is too short, including
// the empty one for a missing or refused key, gives zeros, or the identity for a rotation.
bool PrefsStore::SetVector2(const std::string& key, glm::vec2 value) {
    return SetFloatArray(key, {value.x, value.y});
}
bool PrefsStore::SetVector3(const std::string& key, glm::vec3 value) {
    return SetFloatArray(key, {value.x, value.y, value.z});
}
bool PrefsStore::SetQuaternion(const std::string& key, glm::quat value) {
    return SetFloatArray(key, {value.x, value.y, value.z, value.w});
}
bool PrefsStore::SetColor(const std::string& key, glm::vec4 value) {
    return SetFloatArray(key, {value.x, value.y, value.z, value.w});
}

glm::vec2 PrefsStore::GetVector2(const std::string& key) {
    const std::vector<float> f = GetFloatArray(key);
    return f.size() < 2 ? glm::vec2(0.0f) : glm::vec2(f[0], f[1]);
}
glm::vec3 PrefsStore::GetVector3(const std::string& key) {
    const std::vector<float> f = GetFloatArray(key);
    return f.size() < 3 ? glm::vec3(0.0f) : glm::vec3(f[0], f[1], f[2]);
}
glm::quat PrefsStore::GetQuaternion(const std::string& key) {
    const std::vector<float> f = GetFloatArray(key);
    // The glm::quat constructor takes w first, while w is stored last, so f[3] leads. The fallback
    // 1, 0, 0, 0 is likewise w = 1, no rotation.
    return f.size() < 4 ? glm::quat(1.0f, 0.0f, 0.0f, 0.0f) : glm::quat(f[3], f[0], f[1], f[2]);
}
glm::vec4 PrefsStore::GetColor(const std::string& key) {
    const std::vector<float> f = GetFloatArray(key);
    return f.size() < 4 ? glm::vec4(0.0f) : glm::vec4(f[0], f[1], f[2], f[3]);
}

glm::vec2 PrefsStore::GetVector2(const std::string& key, glm::vec2 defaultValue) {
    // The default covers a missing key only; an entry that exists but cannot be decoded gives
    // zeros.
    return PrefsBackend::HasKey(key) ? GetVector2(key) : defaultValue;
}
glm::vec3 PrefsStore::GetVector3(const std::string& key, glm::vec3 defaultValue) {
    return PrefsBackend::HasKey(key) ? GetVector3(key) : defaultValue;
}
glm::quat PrefsStore::GetQuaternion(const std::string& key, glm::quat defaultValue) {
    return PrefsBackend::HasKey(key) ? GetQuaternion(key) : defaultValue;
}
glm::vec4 PrefsStore::GetColor(const std::string& key, glm::vec4 defaultValue) {
    return PrefsBackend::HasKey(key) ? GetColor(key) : defaultValue;
}

}  // namespace Pello::Data
