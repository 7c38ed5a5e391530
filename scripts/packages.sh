# shellcheck shell=bash
# The packages that the project needs, and `require_packages GROUP...`, which installs the missing ones.

# Group, Debian package, and a command that finds the same thing on a system without Debian's package tools.
package_table() {
    cat <<'TABLE'
program g++                command -v c++
program cmake              command -v cmake
program ninja-build        command -v ninja
program pkgconf            command -v pkg-config
program qt6-base-dev       command -v qmake6
program qt6-wayland        ls "$(qmake6 -query QT_INSTALL_PLUGINS)"/platforms/*wayland*
program libcanberra-dev    pkg-config --exists libcanberra
program libcanberra-pulse  ls "$(pkg-config --variable=libdir libcanberra)"/libcanberra-*/libcanberra-pulse.so
program libcups2-dev       command -v cups-config
program fonts-liberation   fc-list --quiet 'Liberation Sans'
screen  xvfb               command -v Xvfb
screen  libx11-dev         pkg-config --exists x11
tests   openbox            command -v openbox
tests   xdotool            command -v xdotool
tests   cups-daemon        command -v cupsd
tests   cups-client        command -v lpadmin
tests   poppler-utils      command -v pdftotext
tests   desktop-file-utils command -v desktop-file-validate
tests   libglib2.0-bin     command -v gio
tests   strace             command -v strace
tests   dbus-daemon        command -v dbus-daemon
tests   xfce4-session      command -v xfce4-session
format  clang-format       command -v clang-format
assets  python3            command -v python3
assets  librsvg2-bin       command -v rsvg-convert
assets  imagemagick        command -v convert
TABLE
}

has_apt() {
    command -v apt-get >/dev/null && command -v dpkg-query >/dev/null
}

missing_packages() {
    local installed='' group package probe
    if has_apt; then
        installed=$(dpkg-query --show --showformat='<${Package} ${db:Status-Status}>')
    fi
    package_table | while read -r group package probe; do
        if [[ " $* " != *" $group "* ]]; then
            continue
        elif has_apt; then
            [[ $installed == *"<$package installed>"* ]] || echo "$package"
        else
            (PATH=$PATH:/usr/sbin && eval "$probe") &>/dev/null || echo "$package"
        fi
    done
}

require_packages() {
    local missing as_root=()
    mapfile -t missing < <(missing_packages "$@")
    ((${#missing[@]})) || return 0

    if ! has_apt; then
        echo "Please install what Debian calls: ${missing[*]}" >&2
        return 1
    fi
    if ((EUID != 0)); then
        if ! command -v sudo >/dev/null; then
            echo "Please run as root: apt-get install ${missing[*]}" >&2
            return 1
        fi
        as_root=(sudo)
    fi
    echo "Installing: ${missing[*]}" >&2
    # One unreachable source fails the update, while the others may well hold all that is needed.
    "${as_root[@]}" apt-get update -qq >&2 || true
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -qq --yes --no-remove --no-install-recommends "${missing[@]}" >&2
}
