#!/usr/bin/env bash
# Installs every Debian package the build, the tests and the app use.
# Idempotent: when everything is present it only runs dpkg-query and exits.
set -euo pipefail

packages=(
  # toolchain
  build-essential g++ cmake ninja-build pkg-config ccache clang lld
  # fuzzing (scripts/fuzz.sh): clang 16 with its libFuzzer and sanitizer runtimes
  clang-16 libclang-rt-16-dev
  # the content generators (make content); espeak-ng speaks the games' voice lines, lame makes
  # the English game's MP3 clips
  python3 espeak-ng lame
  # the generators' pictures (tools/art): emoji, interface icons, clip art and its SVG renderer,
  # Pillow to draw and encode them
  python3-pil fonts-noto-color-emoji fonts-material-design-icons-iconfont openclipart-svg
  librsvg2-bin
  # tests and benchmarks
  libgtest-dev libgmock-dev libbenchmark-dev
  # base runtime
  libssl-dev libicu-dev nlohmann-json3-dev libsimdjson-dev
  # platform layer
  libsqlite3-dev libpng-dev libjpeg62-turbo-dev libzip-dev
  # text
  libfreetype-dev libharfbuzz-dev libfribidi-dev fonts-dejavu-core
  # audio and video
  libsndfile1-dev libavformat-dev libavcodec-dev libavutil-dev libswscale-dev libswresample-dev
  # physics
  libbox2d-dev
  # net (platform/net) and the development backend (devserver/)
  libcurl4-openssl-dev libcpp-httplib-dev
  # the development backend's speech transcripts
  libpocketsphinx-dev pocketsphinx-en-us
  # polygon clipping (the framework's mesh helpers)
  libpolyclipping-dev
  # desktop backend
  libsdl2-dev
  # GPU renderer: OpenGL ES 3 headers and EGL, Mesa's software rasteriser for off-screen drawing
  libgles-dev libegl-dev libgl1-mesa-dri
)

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$p")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

echo "install-deps: installing ${missing[*]}"
if [[ $(id -u) -eq 0 ]]; then
  sudo=()
elif command -v sudo >/dev/null 2>&1; then
  sudo=(sudo)
else
  echo "install-deps: need root or sudo to install: ${missing[*]}" >&2
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
