# The browser build: building it into build/web/ and serving that folder; sourced after deps.sh.
vc_web_site=build/web

vc_web_build() {
    # emcc finds its JavaScript tools (acorn) through NODE_PATH.
    export NODE_PATH=/usr/share/nodejs
    cmake --preset web >/dev/null
    cmake --build --preset web -j "$(vc_jobs)"
}

# vc_web_serve HOST PORT: serves build/web/ in the background (port 0: any free one); sets
# vc_web_pid and vc_web_url once the server listens.
vc_web_serve() {
    local host="$1" port="$2" log
    log="$(mktemp)"
    # The interpreter itself, not a launcher in front of it, so that vc_web_pid is the server's.
    local python
    python="$(python3 -c 'import sys; print(sys.executable)')"
    "$python" -u -m http.server --bind "$host" --directory "$vc_web_site" "$port" >"$log" 2>&1 &
    vc_web_pid=$!
    for _ in $(seq 100); do
        local line
        line="$(grep -m1 -o 'port [0-9]*' "$log" || true)"
        if [ -n "$line" ]; then
            local shown="$host"
            [ "$host" = "0.0.0.0" ] && shown="$(hostname -I 2>/dev/null | awk '{print $1}')"
            vc_web_url="http://${shown:-$host}:${line#port }/index.html"
            return 0
        fi
        kill -0 "$vc_web_pid" 2>/dev/null || { cat "$log"; return 1; }
        sleep 0.1
    done
    cat "$log"
    return 1
}
