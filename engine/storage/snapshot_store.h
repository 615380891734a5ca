// A store saved as one text snapshot of every key, for backends that keep a whole value at a time
// (a browser's localStorage): same keys and kinds as any store, one write per changed frame.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "engine/storage/key_value_store.h"

namespace engine {

class SnapshotStore final : public KeyValueStore {
public:
    // Keeps the snapshot; false when the backend refused it (a full storage quota).
    using Writer = std::function<bool(const std::string& snapshot)>;
    // Keeps a snapshot that could not be read at all, so nothing saved is thrown away.
    using SetAside = std::function<void(const std::string& snapshot)>;

    // Loads `saved` (empty: nothing saved yet). A value that cannot be read is logged and left
    // out, so its default is used; the other keys stay. A snapshot that cannot be read at all is
    // logged and set aside, and the store starts empty.
    SnapshotStore(const std::string& saved, Writer write, SetAside setAside);

    // Writes the snapshot once if anything changed since the last write that worked.
    void Commit() override;
    // Writes the snapshot whether or not anything changed: for a page being hidden or left, when
    // the stored copy must be whole even if something outside the game touched it.
    void Flush();
    std::optional<std::string> SaveProblem() const override;

    // The snapshot of these values, as Commit writes it.
    static std::string Encode(const std::map<std::string, Value>& values);

protected:
    bool OnSet(const std::string& key, const Value& value) override;
    void OnDelete(const std::string& key) override;
    void OnDeleteAll() override;

private:
    void Load(const std::string& saved, const SetAside& setAside);

    std::map<std::string, Value> values_;
    Writer write_;
    bool changed_ = false;
    bool failing_ = false;
};

}  // namespace engine
