# Debian packages the project needs, sourced by ./run and ./test.
# Building: compiler, CMake, Ninja, Qt 6 Widgets (its GUI package needs the OpenGL headers).
BUILD_PACKAGES=(g++ cmake ninja-build qt6-base-dev libgl-dev libglx-dev libegl-dev)
# Running: the Japanese face of the window.
RUN_PACKAGES=(fonts-ipafont-gothic)
# The web page: Debian's Emscripten (./run --web and ./test build the page with it).
WEB_BUILD_PACKAGES=(emscripten)
# Testing the web page in three engines, driven by the clients in package.json: Chromium
# (playwright-core), Firefox ESR (puppeteer-core over WebDriver BiDi) and WebKitGTK's MiniBrowser
# (selenium-webdriver through WebKitWebDriver, on Xvfb from TEST_PACKAGES); and wabt's
# wasm-validate for the WebAssembly features of its modules. Node and npm come from Debian's
# nodejs and npm where no npm is installed.
WEB_TEST_PACKAGES=(chromium firefox-esr webkit2gtk-driver wabt)
# Testing: GoogleTest, Google Benchmark, a real display with real input and screenshots, and the
# menu-entry and metainfo validators, the .deb tools (dpkg-shlibdeps) and the SVG renderer that
# checks the icon's PNGs for tests/install; the accessibility bus (a session bus and AT-SPI) and
# its Python client through GObject introspection, which read the program as Orca does.
TEST_PACKAGES=(libgtest-dev libbenchmark-dev xvfb xauth xdotool x11-utils imagemagick
  desktop-file-utils appstream dpkg-dev librsvg2-bin dbus-daemon at-spi2-core python3-gi
  gir1.2-atspi-2.0)
# Benchmarks, for bench/report and bench/startup-report only (./run and ./test leave this list
# alone): Google Benchmark, jq for the ratio tables, and a real display with hyperfine and GNU
# time for start-up.
BENCH_PACKAGES=(libbenchmark-dev jq xvfb xauth hyperfine time)
# The icon's PNGs, the window's and the web site's, for scripts/render-icons: the SVG renderer.
ICON_PACKAGES=(librsvg2-bin)
