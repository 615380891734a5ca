// The platform key-value store: int32, float and text values under text keys, kinds kept.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <variant>

namespace engine {

enum class ValueKind { Int, Float, String };

// Reads come from memory. Writes land in memory at once and reach the backend when the frame
// commits (Commit), so a crash loses at most the writes of one frame.
class KeyValueStore {
public:
    using Value = std::variant<int32_t, float, std::string>;

    virtual ~KeyValueStore() = default;

    bool HasKey(const std::string& key) const;
    std::optional<ValueKind> KindOf(const std::string& key) const;
    // The stored value of any kind, or null: one look-up for a reader that checks the kind itself.
    // Valid until the next change of the store.
    const Value* Find(const std::string& key) const;

    int32_t GetInt(const std::string& key, int32_t defaultValue = 0) const;
    float GetFloat(const std::string& key, float defaultValue = 0.0f) const;
    std::string GetString(const std::string& key, const std::string& defaultValue = "") const;

    // False (and an error logged) when the backend refused the write.
    bool SetInt(const std::string& key, int32_t value);
    bool SetFloat(const std::string& key, float value);
    bool SetString(const std::string& key, const std::string& value);

    void DeleteKey(const std::string& key);
    void DeleteAll();

    // Moves on with every change and is never the same for two stores, so a reader may keep what
    // it worked out from the values while the store and its generation stay the same.
    uint64_t Generation() const { return generation_; }
    // The same, moving only with changes that can alter a read of that kind: a write of that kind,
    // a write over a value of that kind, and every delete or load. A reader of ints need not start
    // again because a balance kept as text changed.
    uint64_t Generation(ValueKind kind) const { return kindGenerations_[static_cast<size_t>(kind)]; }

    // Makes every write since the last commit durable; called once at the end of each frame.
    virtual void Commit() {}

    // While the backend cannot keep the writes (a full disk, a file that turned read-only), the
    // sentence the player is to be shown, such as "Progress cannot be saved: the disk is full";
    // nothing while saving works. The writes stay in memory and are kept once saving works again.
    virtual std::optional<std::string> SaveProblem() const { return std::nullopt; }

    // The store the game uses; set by whoever boots the engine (tests install a memory store).
    static KeyValueStore* Current();
    static void SetCurrent(KeyValueStore* store);

protected:
    // Backends see each change as it happens; the base class keeps the values in memory.
    virtual bool OnSet(const std::string& key, const Value& value) = 0;
    virtual void OnDelete(const std::string& key) = 0;
    virtual void OnDeleteAll() = 0;

    // For backends loading what was saved, without calling back into OnSet.
    void LoadValue(const std::string& key, Value value);

private:
    bool Set(const std::string& key, Value value);
    static uint64_t NextGeneration();

    void MoveAllKinds();

    std::map<std::string, Value> values_;
    uint64_t generation_ = NextGeneration();
    std::array<uint64_t, 3> kindGenerations_{generation_, generation_, generation_};
};

}  // namespace engine
