#pragma once
// The large animated picture of a plane, shared by the planes tab and the
// hangar's job popups: by the plane's id its sprite, skeletal effect or
// animation and its frame animations, as tagged children of a holder.
#include <string>

namespace eng {
class Node;
}  // namespace eng

// The holder's children, by tag.
inline constexpr int kTagPlaneEffect = 100, kTagPlaneSprite = 101, kTagPlaneLeft = 102, kTagPlaneRight = 103,
                     kTagPlaneCentre = 104;

// Whether the id has a frame sheet of its own (ids 0..5).
constexpr bool planeHasSheet(int id) { return id >= 0 && id <= 5; }
// The frame sheet of an id with one.
std::string planeSheet(int id);

// Removes the holder's tagged children, loads the id's sheet when it has one
// and adds the picture.
void addPlanePicture(eng::Node* holder, int id);
// Removes the holder's tagged children.
void clearPlanePicture(eng::Node* holder);
// Releases the sheet addPlanePicture loaded for the id (nothing for ids without one).
void releasePlanePicture(int id);
