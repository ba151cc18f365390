# shellcheck shell=bash disable=SC2034
# The Debian packages that the project needs, and how the scripts get them. "a|b" takes either, and installs a.

readonly PLAY_PACKAGES=(
    g++ cmake ninja-build 'pkgconf|pkg-config'
    libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev
    libpixman-1-dev libfreetype-dev libfontconfig-dev libunibreak-dev fonts-noto-cjk
    libsqlitecpp-dev libsqlite3-dev libssl-dev
    'libcurl4-openssl-dev|libcurl4-gnutls-dev' ca-certificates
    nlohmann-json3-dev libglm-dev libfmt-dev libspdlog-dev libcli11-dev
    libbackward-cpp-dev libdw-dev
    libzip-dev
)
readonly TEST_PACKAGES=(libgtest-dev libgmock-dev libbenchmark-dev libcpp-httplib-dev)
readonly CI_PACKAGES=(clang-format mold sox libsox-fmt-base xvfb xauth xdotool)
readonly LINT_PACKAGES=(clang-tidy)

is_installed() {
    local choices
    IFS='|' read -ra choices <<<"$1"
    [[ $(dpkg-query -W -f='<${db:Status-Status}>' "${choices[@]}" 2>/dev/null) == *'<installed>'* ]]
}

# install_missing PACKAGE...
install_missing() {
    if ! command -v apt-get >/dev/null; then
        echo "This is not Debian: install the counterparts of the packages in scripts/packages.sh." >&2
        return
    fi

    local package missing=() as_root=()
    for package in "$@"; do
        is_installed "$package" || missing+=("${package%%|*}")
    done
    ((${#missing[@]} > 0)) || return 0

    if ((EUID != 0)); then
        if ! command -v sudo >/dev/null; then
            echo "Packages are missing. As root, run: apt-get install ${missing[*]}" >&2
            return 1
        fi
        as_root=(sudo)
    fi
    echo "Installing: ${missing[*]}" >&2
    # One unreachable source need not stop an installation from the others.
    "${as_root[@]}" apt-get update -qq >&2 || true
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends --no-remove "${missing[@]}" >&2
}
