// Usage: qv_check_layers SOURCE_ROOT [LAYERS_FILE]
// Prints every include of a higher layer's header and exits 1 when there is one.
#include <fstream>
#include <iostream>
#include <sstream>

#include "tools/layer_check.h"

// Exit status 0 means no violation, 1 means at least one, and 2 means the check could not run.
// Violations go to standard output, failures to run to standard error.
int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        std::cerr << "usage: qv_check_layers SOURCE_ROOT [LAYERS_FILE]\n";
        return 2;
    }
    const std::filesystem::path root = argv[1];
    // The default lies under the source root, but a relative LAYERS_FILE is resolved against the
    // current directory.
    const std::filesystem::path file = argc == 3 ? std::filesystem::path(argv[2]) : root / "cmake" / "layers.txt";
    std::ifstream in(file);
    if (!in) {
        std::cerr << "qv_check_layers: cannot read " << file.string() << "\n";
        return 2;
    }
    std::stringstream text;
    text << in.rdbuf();
    std::string error;
    // The variable may share the namespace's name because lookup before :: ignores variables.
    const auto layers = layers::parseLayers(text.str(), &error);
    // Empty always means failure here: parseLayers sets the error in both cases where it returns
    // no layer.
    if (layers.empty()) {
        std::cerr << "qv_check_layers: " << file.string() << ": " << error << "\n";
        return 2;
    }
    const auto found = layers::findViolations(root, layers);
    for (const auto& v : found) std::cout << layers::describe(v) << "\n";
    if (!found.empty()) {
        std::cout << found.size() << " include(s) reach a higher layer; a lower layer calls up only through "
                  << "its own host.h (see ARCHITECTURE.md)\n";
        return 1;
    }
    std::cout << "layers: every include runs downward (" << layers.size() << " layers)\n";
    return 0;
}
