# Thin front over CMake. `make run` and `make test` are the two commands a person needs.

SANITIZE ?= 0
JOBS ?= $(shell nproc)

ifeq ($(SANITIZE),1)
BUILD_DIR ?= build-sanitize
CMAKE_ARGS += -DFUNVALE_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug -DFUNVALE_BENCH=ON
UNITY ?= 1
else
BUILD_DIR ?= build
CMAKE_ARGS += -DCMAKE_BUILD_TYPE=RelWithDebInfo
UNITY ?= 0
endif
# UNITY=1 compiles sources in batches (the sanitized tree's default, as CI builds it); the
# plain tree compiles each file on its own, which also checks that each includes what it uses.
ifeq ($(UNITY),1)
CMAKE_ARGS += -DFUNVALE_UNITY=ON
else
CMAKE_ARGS += -DFUNVALE_UNITY=OFF
endif
# LINK_JOBS=N caps the links that run at once (default: one per 7 GB of memory).
ifdef LINK_JOBS
CMAKE_ARGS += -DFUNVALE_LINK_JOBS=$(LINK_JOBS)
endif

# A fresh clone elsewhere still hits the compiler cache.
export CCACHE_BASEDIR := $(CURDIR)
export CCACHE_NOHASHDIR := true

.PHONY: all deps configure build run test bench fuzz content format clean

all: build

deps:
	@scripts/install-deps.sh

configure: deps
	@cmake -S . -B $(BUILD_DIR) -G Ninja $(CMAKE_ARGS) >/dev/null

build: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS)

# With a display: the app in a window. Without one: off-screen until the menu is up, a screenshot every
# 60 frames in out/. The development backend runs beside it at a free port (OFFLINE=1: without).
OFFLINE ?= 0
run: build
	@BUILD_DIR=$(BUILD_DIR) OFFLINE=$(OFFLINE) scripts/run.sh $(ARGS)

# SLOWEST=N also lists the N slowest tests (CI: 20).
SLOWEST ?= 0
test: build
	@scripts/test.sh $(BUILD_DIR) $(JOBS) $(SLOWEST)

# BENCH_ARGS=... replaces the benchmarks' options (CI: one short pass of each, under the sanitizers).
BENCH_ARGS ?= --benchmark_min_time=0.1
bench: build
	@scripts/bench.sh $(BUILD_DIR) $(BENCH_ARGS)

# libFuzzer targets, clang-built in build-fuzz; FUZZ_SECONDS per target (default 20).
fuzz: deps
	@scripts/fuzz.sh

# Every content generator in tools/, in this order: a later one may read what an earlier one
# wrote, and each file under content/ has one writer (README, "Content"). Run twice, it changes
# nothing; CI fails when it changes the committed content. tools/run_generators.py runs them,
# keeps what each wrote in content/Generated/ and removes what none of them writes any more.
# The credits run last and on their own: they read every picture, so in the same run as the
# others they would keep a picture that no generator writes any more.
CONTENT_GENERATORS := \
  tools/project_settings/make_layer_tables.py \
  tools/art/make_pictures.py \
  tools/shell_content/make_shell_content.py \
  tools/shell_widgets/make_shell_widgets_scene.py \
  tools/parents_content/make_parents_content.py \
  tools/account_window/make_account_window_content.py \
  tools/news/make_news_content.py \
  tools/dailyquests/make_quests_content.py \
  tools/menu/make_menu_content.py \
  tools/learningplan/make_learningplan_content.py \
  tools/onboarding/make_onboarding_content.py \
  tools/onboarding/make_tutorial_content.py \
  tools/video_contents/make_video_player_view.py \
  tools/video_contents/make_video_contents.py \
  tools/alphabet/make_alphabet_content.py \
  tools/numbers/make_numbers_content.py \
  tools/colouring/make_colouring_content.py \
  tools/classroom/make_classroom_content.py \
  tools/bedtime_stories/make_bedtime_stories_content.py \
  tools/puzzle/make_puzzle_content.py \
  tools/river_boat/make_river_boat_content.py \
  tools/band/make_band_content.py \
  tools/safari/make_safari_content.py \
  tools/cafe/make_cafe_content.py \
  tools/rocket/make_rocket_content.py \
  tools/english/make_english_content.py \
  tools/english_locations/make_english_locations_content.py \
  tools/city/make_city_content.py \
  tools/chemistry/make_chemistry_content.py \
  tools/dino/make_dino_content.py \
  tools/edition/make_edition_content.py \
  tools/edition_activities/make_edition_activities_content.py \
  tools/text_table/make_text_table.py
# The generators render pictures with Debian's Pillow (python3-pil), which a python3 of its own
# (pyenv, a virtualenv) ahead of Debian's on PATH does not see.
PYTHON ?= $(shell test -x /usr/bin/python3 && echo /usr/bin/python3 || echo python3)
content: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS) --target funvale_sampler_pictures funvale_test_episodes
	@$(BUILD_DIR)/tools/sampler_pictures/funvale_sampler_pictures content/Resources/Sampler
	@$(BUILD_DIR)/tools/video_contents/encoder/funvale_test_episodes content/Server/Videos
	@FUNVALE_EPISODE_ENCODER=$(BUILD_DIR)/tools/video_contents/encoder/funvale_test_episodes \
	  $(PYTHON) -B tools/run_generators.py --external content/Resources/Sampler \
	  --external content/Server/Videos $(CONTENT_GENERATORS)
	@$(PYTHON) -B tools/run_generators.py --external content/Resources/Sampler \
	  --external content/Server/Videos tools/art/make_credits.py

format:
	@git ls-files '*.h' '*.cpp' | xargs clang-format -i

clean:
	@rm -rf build build-sanitize
