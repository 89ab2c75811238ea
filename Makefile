# make run   installs what is missing, builds and starts drax in ./tournaments
#            (or in DIR=...)
# make test  installs what is missing, builds with sanitizers and runs every test
# make package  builds the Debian package of every program (build/release/*.deb)

DIR ?= tournaments
JOBS ?= $(shell nproc)
RELEASE := build/release
CHECK := build/check

.PHONY: run test deps build build-check bench format clean package

deps:
	./scripts/install-deps.sh

build: deps
	cmake -S . -B $(RELEASE) -G Ninja -DCMAKE_BUILD_TYPE=Release
	cmake --build $(RELEASE) -j $(JOBS)
	ln -sf $(RELEASE)/compile_commands.json compile_commands.json

run: build
	mkdir -p "$(DIR)"
	cd "$(DIR)" && "$(CURDIR)/$(RELEASE)/drax"

build-check: deps
	cmake -S . -B $(CHECK) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DDRAX_SANITIZE=ON -DDRAX_WERROR=ON
	cmake --build $(CHECK) -j $(JOBS)

test: build-check
	cd $(CHECK) && ASAN_OPTIONS=detect_leaks=1:abort_on_error=0 \
	  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	  ctest --output-on-failure -j $(JOBS) --timeout 300

package: build
	cd $(RELEASE) && cpack -G DEB

bench: build
	for b in $(RELEASE)/bench/*_bench; do $$b; done

format:
	clang-format -i $$(git ls-files '*.cpp' '*.h')

clean:
	rm -rf build compile_commands.json
