// The settings files' reader (toml++), compiled into the game once, here. The other files include
// it with TOML_HEADER_ONLY=0 and see declarations only, so the parser is built in one place
// rather than in every file that reads settings, and no shared library is loaded for it at start.
#define TOML_IMPLEMENTATION
#include <toml++/toml.h>
