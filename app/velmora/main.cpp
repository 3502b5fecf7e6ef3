#include "engine/core/Log.h"

int main() {
    velmora::Log::Info("Velmora");
    return 0;
}
