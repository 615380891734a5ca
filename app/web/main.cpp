// voxel-crew in the browser: the entry point, and the two calls the page makes into the game.
#include <string>
#include <vector>

#include "app/web/web_session.h"

namespace {

// Lives as long as the page: the browser calls the loop after main returns.
app::WebSession session;
std::string reply;

}  // namespace

// The page's test hook: the game's state as JSON.
extern "C" const char* vc_state() {
    reply = session.State();
    return reply.c_str();
}

// A .vox the player gave the page: empty when it is kept (the page reloads to play it), else why
// it was refused.
extern "C" const char* vc_keep_model(const uint8_t* bytes, int size, const char* name) {
    reply = session.KeepOwnModel(std::vector<uint8_t>(bytes, bytes + size), name);
    return reply.c_str();
}

int main() { return session.Start() ? 0 : 1; }
