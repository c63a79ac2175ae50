# Sourced by ./play and ./check: the Debian packages that each needs, and how they get installed.

PLAY_PACKAGES=(
    g++ cmake ninja-build pkg-config ccache mold
    libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libcairo2-dev libpng-dev libpango1.0-dev
    libcurl4-openssl-dev libpugixml-dev libzip-dev zlib1g-dev libsecret-1-dev libfmt-dev libcli11-dev
    librsvg2-dev libmp3lame-dev libcpp-httplib-dev libsqlite3-dev libsodium-dev
    libgtest-dev libgmock-dev fonts-wqy-microhei fonts-noto-color-emoji
)
CHECK_PACKAGES=("${PLAY_PACKAGES[@]}" clang-format xvfb xauth xdotool)

install_missing() {
    if ! command -v dpkg-query >/dev/null; then
        echo "This system has no dpkg. Make sure that it has the equivalents of: $*" >&2
        return
    fi
    local installed package missing=() as_root=()
    installed=$(dpkg-query --show --showformat='${db:Status-Status} ${Package}\n' "$@" 2>/dev/null || true)
    for package in "$@"; do
        grep -qxF "installed $package" <<<"$installed" || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing: ${missing[*]}"
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install --yes --no-install-recommends "${missing[@]}"
}
