# What ./run, ./test, ./bench and .ci/run share. Sourced from the project's root.

build_packages=(g++ cmake ninja-build qt6-base-dev qt6-qpa-plugins libgl-dev fonts-dejavu-core)
test_packages=(libgtest-dev libgmock-dev cc65 libretro-bsnes-mercury-performance xvfb openbox xdotool xclip)

# Installs those of the named Debian packages that are missing. On other systems it names them.
install_packages() {
    if ! command -v dpkg-query >/dev/null || ! command -v apt-get >/dev/null; then
        echo "TELVO needs what Debian calls: $*" >&2
        return
    fi
    local package missing=() as_root=()
    for package in "$@"; do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] ||
            missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing ${missing[*]}" >&2
    if ((EUID != 0)); then
        if ! command -v sudo >/dev/null; then
            echo "Please have root run: apt-get install ${missing[*]}" >&2
            return 1
        fi
        as_root=(sudo)
    fi
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build FOLDER TARGET [CMAKE OPTION...]
build() {
    local folder=$1 target=$2
    shift 2
    cmake -S . -B "$folder" -G Ninja --log-level=WARNING -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_COMPILE_WARNING_AS_ERROR="${TELVO_WARNINGS_ARE_ERRORS:-OFF}" "$@" >/dev/null
    cmake --build "$folder" --target "$target"
}

# offer_sample PROGRAM_FOLDER IMAGE
# Gives a program folder that has no settings yet a copy of the image, and settings that name it. A copy
# that is there already may hold the user's work, and stays.
offer_sample() {
    local settings=$1/TELVO.ini copy=$1/sample.smc
    local rom_path_offset=699 rom_path_length=256
    local LC_ALL=C # The field is measured in bytes.
    [[ ! -s $settings ]] || return 0
    [[ -s $copy ]] || cp "$2" "$copy"
    ((${#copy} <= rom_path_length)) || return 0 # The editor will ask for the image.
    {
        head -c $rom_path_offset /dev/zero
        printf "%-${rom_path_length}s" "$copy"
    } >"$settings"
}

# run_tests FOLDER [CTEST OPTION...]
run_tests() {
    local folder=$1
    shift
    ctest --test-dir "$folder" --parallel "$(getconf _NPROCESSORS_ONLN)" --output-on-failure --no-tests=error "$@"
}
