#pragma once
// The include rule of the project: a file may include headers of its own
// layer and of the layers below it, never of a layer above. A lower layer
// that must call up declares those calls in a header of its own (its
// host.h), which the layer above defines, so no exception is needed here.
#include <filesystem>
#include <string>
#include <vector>

namespace layers {

struct Layer {
    std::string name;
    std::vector<std::string> folders;  // relative to the source root, '/'-separated
};

// The layers lowest first, read from a text with one layer a line: its name,
// then the folders it holds. '#' starts a comment. A malformed text gives an
// empty list and an error message.
std::vector<Layer> parseLayers(const std::string& text, std::string* error);

struct Violation {
    std::string file;      // relative to the root
    int line = 0;
    std::string include;   // as written
    std::string fromLayer;
    std::string toLayer;
};

// Reads every C++ source and header under the layers' folders and returns
// each quoted include that resolves (beside the including file, then from
// the root, then from src/) to a file of a higher layer. A file belongs to
// the layer whose folder is the longest prefix of its path.
std::vector<Violation> findViolations(const std::filesystem::path& root, const std::vector<Layer>& layers);

// "file:line: includes X (layer to) from layer from"
std::string describe(const Violation& v);

}  // namespace layers
