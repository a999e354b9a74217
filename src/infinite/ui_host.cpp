// The Infinite Duel's side of the screen toolkit's calls (ui/host.h).
#include "infinite/menu_infinite.h"
#include "ui/host.h"

bool isInfiniteHub(const MenuLayer* layer) { return dynamic_cast<const MenuInfinite*>(layer) != nullptr; }

eng::Scene* createInfiniteScene() { return MenuInfinite::scene(); }
