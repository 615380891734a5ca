# Installs the Debian packages the build needs, only those that are missing; sourced by the entry scripts.
vc_packages=(cmake ninja-build g++ pkg-config libgtest-dev libgmock-dev libbenchmark-dev
             libsqlite3-dev libglm-dev nlohmann-json3-dev libcli11-dev libstb-dev libsdl2-dev
             libopenal-dev libgl-dev libegl1 libegl-mesa0 libgl1-mesa-dri fonts-quicksand fonts-font-awesome
             clang libclang-rt-14-dev)
# The browser build and its test: Debian's emscripten (its frozen cache, no downloads), python3 to
# serve the page, chromium for the browser test.
vc_web_packages=(emscripten python3 chromium)

vc_install_missing() { vc_install_packages "${vc_packages[@]}"; }
vc_install_web_missing() { vc_install_packages "${vc_web_packages[@]}"; }

vc_install_packages() {
    local missing=()
    for p in "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    $sudo apt-get update -qq || return 1
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

vc_jobs() { nproc 2>/dev/null || echo 2; }

# clang with its libFuzzer runtime (Debian recommends the runtime but does not pull it in).
vc_has_libfuzzer() {
    command -v clang++ >/dev/null 2>&1 || return 1
    compgen -G "$(clang++ -print-runtime-dir)/libclang_rt.fuzzer*.a" >/dev/null
}
