# Debian packages the project needs, sourced by ./run and ./test.
# Building: compiler, CMake, Ninja, Qt 6 Widgets (its GUI package needs the OpenGL headers).
BUILD_PACKAGES=(g++ cmake ninja-build qt6-base-dev libgl-dev libglx-dev libegl-dev)
# Running: the Japanese face of the window.
RUN_PACKAGES=(fonts-ipafont-gothic)
# Testing: GoogleTest, Google Benchmark, and a real display with real input and screenshots.
TEST_PACKAGES=(libgtest-dev libbenchmark-dev xvfb xauth xdotool x11-utils imagemagick)
