// Named event handlers in the order added; an event runs every handler whose name holds its
// indicator.
#pragma once

#include <any>
#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/log.h"

namespace Pello::Analytics {

class HandlerTable {
public:
    // The handler takes the event's arguments in order, e.g. Add<std::string, int>(...).
    template <class... Args>
    void Add(std::string name, std::type_identity_t<std::function<void(const Args&...)>> handler) {
        entries_.push_back({std::move(name), std::move(handler)});
    }

    // Calls, in the order added, every handler whose name contains indicator. A handler that
    // throws is logged and the rest still run: reporting must never stop the game. Handlers
    // added while an event runs wait for the next event.
    template <class... Args>
    void Run(std::string_view indicator, const Args&... args) const {
        using Handler = std::function<void(const Args&...)>;
        for (size_t i = 0, count = entries_.size(); i < count; ++i) {
            const std::string name = entries_[i].name;
            if (name.find(indicator) == std::string::npos) continue;
            const Handler* handler = std::any_cast<Handler>(&entries_[i].handler);
            if (!handler) {
                engine::Log::Error("Analytics handler " + name +
                                   " does not take the arguments of " + std::string(indicator));
                continue;
            }
            // A copy, so a handler that adds handlers does not move the one running.
            Call(name, Handler(*handler), args...);
        }
    }

    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const Entry& entry : entries_) names.push_back(entry.name);
        return names;
    }

private:
    struct Entry {
        std::string name;
        std::any handler;
    };

    template <class Handler, class... Args>
    static void Call(const std::string& name, const Handler& handler, const Args&... args) {
        try {
            handler(args...);
        } catch (const std::exception& error) {
            engine::Log::Error("Analytics handler " + name + " failed: " + error.what());
        } catch (...) {
            engine::Log::Error("Analytics handler " + name + " failed with an unknown error");
        }
    }

    std::vector<Entry> entries_;
};

}  // namespace Pello::Analytics
