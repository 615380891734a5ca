// Test store: keeps values in the base class, records the order of writes, and can refuse them.
#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/culture.h"
#include "engine/core/log.h"
#include "engine/storage/key_value_store.h"

namespace Pello::Data::testing {

class FakeStore : public engine::KeyValueStore {
public:
    bool failWrites = false;
    std::vector<std::string> writtenKeys;

protected:
    bool OnSet(const std::string& key, const Value&) override {
        if (failWrites) return false;
        writtenKeys.push_back(key);
        return true;
    }
    void OnDelete(const std::string&) override {}
    void OnDeleteAll() override {}
};

// Installs a fresh fake store, pins the culture to en-US and captures the log.
class StoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        previous_ = engine::KeyValueStore::Current();
        engine::KeyValueStore::SetCurrent(&store);
        engine::Culture::SetCurrent("en-US");
    }
    void TearDown() override {
        engine::KeyValueStore::SetCurrent(previous_);
        engine::Culture::SetCurrent("en-US");
    }

    int Errors() const {
        int n = 0;
        for (const auto& line : log.Lines()) n += line.level == engine::LogLevel::Error;
        return n;
    }

    FakeStore store;
    engine::LogCapture log;

private:
    engine::KeyValueStore* previous_ = nullptr;
};

}  // namespace Pello::Data::testing
