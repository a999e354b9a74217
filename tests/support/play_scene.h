#pragma once
// The in-play scene running with its arcade engine driver stopped, so that
// only the screens under test read and write the arcade records.
namespace eng {
class Scene;
}
class MainLayer;

namespace testing_support {

// Runs a new in-play root in a new scene (entered by one frame), stops its
// driver and leaves MainLayer::touchPause clear. scene receives the scene.
MainLayer* runPlayStopped(eng::Scene*& scene);

}  // namespace testing_support
