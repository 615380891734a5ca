// The page's events into the platform: touches and the mouse as input, resizes, and the page being
// hidden or left, when the save must be on disk.
#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include "engine/platform/web/web_platform.h"

namespace engine {

namespace {

using Kind = InputEvent::Kind;

WebPlatform& Self(void* data) { return *static_cast<WebPlatform*>(data); }

EM_BOOL OnTouch(int type, const EmscriptenTouchEvent* e, void* data) {
    const Kind kind = type == EMSCRIPTEN_EVENT_TOUCHSTART ? Kind::FingerDown
                      : type == EMSCRIPTEN_EVENT_TOUCHMOVE ? Kind::FingerMove
                      : type == EMSCRIPTEN_EVENT_TOUCHEND  ? Kind::FingerUp
                                                           : Kind::FingerCancel;
    WebPlatform& self = Self(data);
    for (int i = 0; i < e->numTouches; ++i) {
        const EmscriptenTouchPoint& t = e->touches[i];
        if (!t.isChanged) continue;
        self.Queue({kind, static_cast<int64_t>(t.identifier), static_cast<float>(t.targetX * self.PixelRatio()),
                    static_cast<float>(t.targetY * self.PixelRatio())});
    }
    // Handled: the browser neither scrolls, zooms nor makes mouse events of it.
    return EM_TRUE;
}

EM_BOOL OnMouse(int type, const EmscriptenMouseEvent* e, void* data) {
    if (e->button != 0) return EM_FALSE;
    const Kind kind = type == EMSCRIPTEN_EVENT_MOUSEDOWN ? Kind::MouseDown
                      : type == EMSCRIPTEN_EVENT_MOUSEUP ? Kind::MouseUp
                                                         : Kind::MouseMove;
    WebPlatform& self = Self(data);
    self.Queue({kind, 0, static_cast<float>(e->targetX * self.PixelRatio()),
                static_cast<float>(e->targetY * self.PixelRatio())});
    return EM_TRUE;
}

EM_BOOL OnResize(int, const EmscriptenUiEvent*, void* data) {
    Self(data).Resize();
    return EM_FALSE;
}

EM_BOOL OnVisibility(int, const EmscriptenVisibilityChangeEvent* e, void* data) {
    if (e->hidden) Self(data).PageHidden();
    return EM_FALSE;
}

// html5.h has no pagehide, the one event a phone's browser is sure to send before it drops a page.
EM_JS(void, vc_listen_page_hide, (void* data), {
    window.addEventListener("pagehide", function() { Module["_vc_web_page_hide"](data); });
});

}  // namespace

void WebPlatform::Listen() {
    const char* canvas = canvas_.c_str();
    emscripten_set_touchstart_callback(canvas, this, EM_TRUE, OnTouch);
    emscripten_set_touchmove_callback(canvas, this, EM_TRUE, OnTouch);
    emscripten_set_touchend_callback(canvas, this, EM_TRUE, OnTouch);
    emscripten_set_touchcancel_callback(canvas, this, EM_TRUE, OnTouch);
    emscripten_set_mousedown_callback(canvas, this, EM_TRUE, OnMouse);
    emscripten_set_mousemove_callback(canvas, this, EM_TRUE, OnMouse);
    emscripten_set_mouseup_callback(canvas, this, EM_TRUE, OnMouse);
    emscripten_set_resize_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_FALSE, OnResize);
    emscripten_set_visibilitychange_callback(this, EM_FALSE, OnVisibility);
    vc_listen_page_hide(this);
}

}  // namespace engine

extern "C" EMSCRIPTEN_KEEPALIVE void vc_web_page_hide(void* data) { static_cast<engine::WebPlatform*>(data)->PageHidden(); }
