// A program that leaks on purpose, for the leak checker's own test: `qt` leaks
// an object of the toolkit's that the program made, `plain` a block of memory
// it allocated. Under the tests' suppressions (tests/lsan.supp) each must still
// be reported as the program's: the suppressions name only what the system's
// libraries keep of their own.
#include <cstdlib>
#include <cstring>

#include <QObject>

namespace {

// Written and overwritten, so the leaked object is reachable from nowhere.
void* volatile lastMade = nullptr;

[[gnu::noinline]] void TheProgramForgetsAToolkitObject() { lastMade = new QObject; }

[[gnu::noinline]] void TheProgramForgetsABlock() { lastMade = std::malloc(64); }

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  if (std::strcmp(argv[1], "qt") == 0) {
    TheProgramForgetsAToolkitObject();
  } else if (std::strcmp(argv[1], "plain") == 0) {
    TheProgramForgetsABlock();
  } else {
    return 2;
  }
  lastMade = nullptr;
  return 0;
}
