/*
 * Checks that includes run only downward through an ordered list of layers. parseLayers turns the
 * text into that list, and a layer's index is its height, so comparing two indices decides
 * everything. findViolations gathers the source files under the layers' folders, resolves their
 * quoted includes to files on disk and looks up the layer of both ends with layerOf. Paths are
 * made relative to the root with '/' separators first, because the folder match compares plain
 * text.
 */
#include "tools/layer_check.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace layers {

// The error pointer may be null and is left untouched on success. Blank and comment lines count
// towards the reported line number.
std::vector<Layer> parseLayers(const std::string& text, std::string* error) {
    std::vector<Layer> out;
    std::istringstream in(text);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream words(line);
        Layer layer;
        // Blank and comment-only lines have no first word and are skipped.
        if (!(words >> layer.name)) continue;
        // Trailing slashes must go because under() expects the '/' right after the folder: with
        // "src/ui/" it would test the 'm' of "src/ui/menu.h".
        for (std::string folder; words >> folder;) {
            while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
            layer.folders.push_back(folder);
        }
        if (layer.folders.empty()) {
            if (error) *error = "line " + std::to_string(number) + ": layer " + layer.name + " names no folder";
            return {};
        }
        out.push_back(std::move(layer));
    }
    if (out.empty() && error) *error = "no layer defined";
    return out;
}

namespace {

bool isSource(const fs::path& p) {
    const auto ext = p.extension().string();
    return ext == ".h" || ext == ".hpp" || ext == ".cpp" || ext == ".cc" || ext == ".inc";
}

// The separator test keeps "src/ui" from claiming "src/ui_old/a.h".
bool under(const std::string& path, const std::string& folder) {
    return path.size() > folder.size() && path.compare(0, folder.size(), folder) == 0 && path[folder.size()] == '/';
}

// Index into `layers` of the layer owning `path`, or -1.
int layerOf(const std::string& path, const std::vector<Layer>& layers) {
    int best = -1;
    std::size_t bestLength = 0;
    for (std::size_t i = 0; i < layers.size(); ++i) {
        for (const auto& folder : layers[i].folders) {
            // For "src/ui/a.h" the folder "src/ui" (6) beats "src" (3) in either order; on equal
            // length the later layer wins.
            if (under(path, folder) && folder.size() >= bestLength) {
                best = static_cast<int>(i);
                bestLength = folder.size();
            }
        }
    }
    return best;
}

// The quoted name of an `#include "..."` line, or empty.
std::string quotedInclude(const std::string& line) {
    std::size_t i = line.find_first_not_of(" \t");
    if (i == std::string::npos || line[i] != '#') return {};
    i = line.find_first_not_of(" \t", i + 1);
    if (i == std::string::npos || line.compare(i, 7, "include") != 0) return {};
    i = line.find_first_not_of(" \t", i + 7);
    if (i == std::string::npos || line[i] != '"') return {};
    const std::size_t end = line.find('"', i + 1);
    return end == std::string::npos ? std::string{} : line.substr(i + 1, end - i - 1);
}

// Works on the text alone and folds "..", so "src/ui/../base/a.h" is looked up as "src/base/a.h".
std::string rootRelative(const fs::path& p, const fs::path& root) {
    return p.lexically_normal().lexically_relative(root).generic_string();
}

}  // namespace

std::vector<Violation> findViolations(const fs::path& rootIn, const std::vector<Layer>& layers) {
    // rootRelative normalises only the file's path, so the root has to be normal already for the
    // two to match.
    const fs::path root = fs::absolute(rootIn).lexically_normal();
    std::vector<Violation> out;
    std::vector<fs::path> files;
    for (const auto& layer : layers) {
        for (const auto& folder : layer.folders) {
            std::error_code ec;
            // With the error code, a folder that can't be opened adds no files instead of
            // throwing.
            for (fs::recursive_directory_iterator it(root / folder, ec), end; !ec && it != end; it.increment(ec)) {
                if (it->is_regular_file() && isSource(it->path())) files.push_back(it->path());
            }
        }
    }
    // Nested folders such as "src" and "src/ui" find the same file twice; unique drops only
    // neighbours, hence the sort, which also fixes the report's order.
    std::sort(files.begin(), files.end());
    files.erase(std::unique(files.begin(), files.end()), files.end());

    for (const auto& file : files) {
        const std::string from = rootRelative(file, root);
        const int fromLayer = layerOf(from, layers);
        if (fromLayer < 0) continue;
        std::ifstream in(file);
        std::string line;
        int number = 0;
        while (std::getline(in, line)) {
            ++number;
            const std::string written = quotedInclude(line);
            if (written.empty()) continue;
            std::string target;
            // The first base that has the file wins, so a header beside the including file hides
            // one of the same name under the root.
            for (const fs::path& base : {file.parent_path(), root, root / "src"}) {
                std::error_code ec;
                if (fs::is_regular_file(base / written, ec)) {
                    target = rootRelative(base / written, root);
                    break;
                }
            }
            if (target.empty()) continue;  // a system or generated header
            const int toLayer = layerOf(target, layers);
            // A target outside all layers has index -1, which is never above fromLayer, so it
            // isn't reported.
            if (toLayer > fromLayer) {
                out.push_back({from, number, written, layers[fromLayer].name, layers[toLayer].name});
            }
        }
    }
    return out;
}

std::string describe(const Violation& v) {
    return v.file + ":" + std::to_string(v.line) + ": includes \"" + v.include + "\" (layer " + v.toLayer +
           ") from layer " + v.fromLayer;
}

}  // namespace layers
