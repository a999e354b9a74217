// Touch and key dispatch through the director's event dispatcher.
#include <thread>

#include "engine_fixture.h"
#include "platform/base/log.h"

namespace {

using namespace eng;
using engine_test::EngineTest;

// A one-by-one layer that claims touches inside a rectangle and logs what it gets.
class TouchLayer : public Layer {
public:
    // The default area is the whole 640 × 960 view, so a layer claims any touch inside it unless
    // the test says otherwise. Tests pass Rect::ZERO for a layer that should be asked but refuse.
    // The log is borrowed and must outlive the events sent to the layer.
    static TouchLayer* create(std::vector<std::string>* log, const std::string& name, Rect area = Rect(0, 0, 640, 960)) {
        auto* l = createAutoreleased<TouchLayer>();
        l->log_ = log;
        l->setName(name);
        l->area_ = area;
        l->setTouchMode(TouchMode::OneByOne);
        l->setTouchEnabled(true);
        return l;
    }
    // Logs refusals as well as claims, so the log shows who was asked and in which order.
    // Returning true takes the touch: listeners further down are not asked, and its moves and end
    // come here.
    bool onTouchBegan(Touch* t, Event*) override {
        bool claim = area_.containsPoint(t->getLocation());
        note("began" + std::to_string(t->getId()) + (claim ? " claimed" : ""));
        return claim;
    }
    void onTouchMoved(Touch* t, Event*) override { note("moved" + std::to_string(t->getId())); }
    void onTouchEnded(Touch* t, Event*) override { note("ended" + std::to_string(t->getId())); }
    void onTouchCancelled(Touch* t, Event*) override { note("cancelled" + std::to_string(t->getId())); }
    void onKeyPressed(KeyCode k, Event*) override {
        note("key" + std::to_string(int(k)));
        // Comes last because the handler may take this layer out of the scene; nothing of the
        // layer is used after the call.
        if (onKey) onKey();
    }
    void onKeyReleased(KeyCode k, Event*) override { note("up" + std::to_string(int(k))); }
    std::function<void()> onKey;

private:
    void note(const std::string& what) { log_->push_back(getName() + " " + what); }
    std::vector<std::string>* log_ = nullptr;
    Rect area_;
};

using Log = std::vector<std::string>;
using InputTest = EngineTest;

TEST_F(InputTest, APopupAboveALayerTakesTheTouchAndOnlyTheClaimerSeesItsMovesAndEnd) {
    Log log;
    Scene* scene = runScene();
    auto* screen = TouchLayer::create(&log, "screen");
    auto* popup = TouchLayer::create(&log, "popup", Rect(100, 100, 200, 200));
    scene->addChild(screen, 0);
    // The popup is a child of the screen, yet it is asked before its parent because it is drawn on
    // top of it.
    screen->addChild(popup, 10000);

    input::touchBegan(Vec2(150, 150));
    input::touchMoved(Vec2(160, 170));
    // The screen's area covers this point too, but it has no entry at all: a claimed touch ends
    // the search.
    input::touchEnded(Vec2(160, 170));
    EXPECT_EQ(log, (Log{"popup began0 claimed", "popup moved0", "popup ended0"}));

    log.clear();  // outside the popup's box the screen below gets its turn
    // A tap is a begin and an end with no move between. The popup refuses the begin and so does
    // not hear of the end.
    input::tap(Vec2(20, 20));
    EXPECT_EQ(log, (Log{"popup began0", "screen began0 claimed", "screen ended0"}));
}

TEST_F(InputTest, GlobalZBeatsDrawingOrderAndLaterDrawnNodesComeFirst) {
    Log log;
    Scene* scene = runScene();
    // Empty areas refuse the touch at (1, 1), so the search runs through all four layers and the
    // log gives the full order.
    auto* low = TouchLayer::create(&log, "low", Rect::ZERO);
    auto* high = TouchLayer::create(&log, "high", Rect::ZERO);
    auto* raised = TouchLayer::create(&log, "raised", Rect::ZERO);
    auto* behind = TouchLayer::create(&log, "behind", Rect::ZERO);
    scene->addChild(low, 1);
    scene->addChild(high, 2);
    scene->addChild(raised, 0);
    // Raised after its listener was registered, so the dispatcher has to sort by the current
    // value. Global Z 5 wins over the local orders 2, 1 and -1 even though this layer's own is 0.
    raised->setGlobalZOrder(5);
    scene->addChild(behind, -1);
    input::touchBegan(Vec2(1, 1));
    EXPECT_EQ(log, (Log{"raised began0", "high began0", "low began0", "behind began0"}));
}

TEST_F(InputTest, PausedStoppedOrSwitchedOffListenersGetNothing) {
    Log log;
    Scene* scene = runScene();
    auto* paused = TouchLayer::create(&log, "paused");
    auto* off = TouchLayer::create(&log, "off");
    auto* outside = TouchLayer::create(&log, "outside");  // never added: not running
    auto* live = TouchLayer::create(&log, "live", Rect::ZERO);
    // Added first and so asked last. Either of the other two would claim the touch ahead of it if
    // its listener were still active.
    scene->addChild(live);
    scene->addChild(off);
    scene->addChild(paused);
    paused->pause();
    off->setTouchEnabled(false);
    EXPECT_FALSE(off->isTouchEnabled());
    input::touchBegan(Vec2(5, 5));
    EXPECT_EQ(log, (Log{"live began0"}));
    EXPECT_FALSE(outside->isRunning());

    log.clear();
    paused->resume();
    // Touch 0 has begun and not ended, so the second touch gets an id of its own. The resumed
    // layer claims it and "live" is not asked.
    input::touchBegan(Vec2(5, 5), 1);
    EXPECT_EQ(log, (Log{"paused began1 claimed"}));
}

TEST_F(InputTest, TheDispatcherSwitchStopsEveryTouchAndTargetsCanDropTheirListeners) {
    Log log;
    Scene* scene = runScene();
    auto* a = TouchLayer::create(&log, "a");
    auto* b = TouchLayer::create(&log, "b");
    scene->addChild(a);
    scene->addChild(b);
    EventDispatcher* d = Director::getInstance()->getEventDispatcher();
    d->setEnabled(false);
    input::tap(Vec2(5, 5));
    // With the dispatcher off the tap is lost, not kept: it does not turn up after the switch goes
    // back on.
    EXPECT_TRUE(log.empty());
    d->setEnabled(true);

    d->removeEventListenersForTarget(b);
    // Dropping the listeners also turns the layer's own switch off, so switching it on again later
    // makes a new listener.
    EXPECT_FALSE(b->isTouchEnabled());
    input::tap(Vec2(5, 5));
    // b is drawn above a and would have claimed the tap if its listener were still there.
    EXPECT_EQ(log, (Log{"a began0 claimed", "a ended0"}));
    b->setTouchEnabled(true);  // a fresh listener
    EXPECT_TRUE(b->isTouchEnabled());
}

TEST_F(InputTest, AllAtOnceListenersGetTheTouchesNobodySwallowed) {
    Log log;
    Scene* scene = runScene();
    auto* button = TouchLayer::create(&log, "button", Rect(0, 0, 100, 100));
    scene->addChild(button, 1);
    auto* pad = EventListenerTouchAllAtOnce::create();
    std::vector<std::pair<int, Vec2>> seen;
    // Collects id and position, while the move handler below collects the previous position, to
    // show that a touch remembers where it was.
    pad->onTouchesBegan = [&](const std::vector<Touch*>& ts, Event*) {
        for (Touch* t : ts) seen.emplace_back(t->getId(), t->getLocation());
    };
    pad->onTouchesMoved = [&](const std::vector<Touch*>& ts, Event*) {
        for (Touch* t : ts) seen.emplace_back(t->getId(), t->getPreviousLocation());
    };
    Node* padNode = Node::create();
    scene->addChild(padNode, 0);
    // The node gives the listener its place in the order and no area: it has no size set, yet
    // touches far from it arrive.
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(pad, padNode);

    // Touch 0 falls inside the button's 100 × 100 area and is swallowed. Touch 1 at (300, 400)
    // misses it and goes on to the pad.
    input::touchesBegan({{0, Vec2(50, 50)}, {1, Vec2(300, 400)}});
    EXPECT_EQ(seen, (std::vector<std::pair<int, Vec2>>{{1, Vec2(300, 400)}}));
    seen.clear();
    input::touchesMoved({{0, Vec2(60, 60)}, {1, Vec2(310, 420)}});
    EXPECT_EQ(seen, (std::vector<std::pair<int, Vec2>>{{1, Vec2(300, 400)}}));  // the previous location
    // A swallowed touch still counts as active until it ends, so both are listed.
    EXPECT_EQ(input::activeTouches().size(), 2u);
    input::touchesEnded({{0, Vec2(60, 60)}, {1, Vec2(310, 420)}});
    EXPECT_TRUE(input::activeTouches().empty());
}

TEST_F(InputTest, TheBackKeyReachesEveryLayerWithKeysOnceTopmostFirst) {
    Log log;
    Scene* scene = runScene();
    auto* map = TouchLayer::create(&log, "map");
    auto* popup = TouchLayer::create(&log, "popup");
    auto* tab = TouchLayer::create(&log, "tab");  // keys off, like a sub-layer
    scene->addChild(map);
    map->addChild(popup, 100);
    map->addChild(tab, 1);
    map->setKeyboardEnabled(true);
    popup->setKeyboardEnabled(true);
    log.clear();
    input::keyPressed(KeyCode::Back);
    input::keyReleased(KeyCode::Back);
    // Unlike a claimed touch, a key is not used up by the first layer. The popup and then the map
    // get the press, then both get the release; "tab" never switched its keys on.
    EXPECT_EQ(log, (Log{"popup key6", "map key6", "popup up6", "map up6"}));
}

TEST_F(InputTest, AListenerSwitchedOnDuringADispatchWaitsForTheNextEvent) {
    Log log;
    Scene* scene = runScene();
    auto* below = TouchLayer::create(&log, "below");
    auto* popup = TouchLayer::create(&log, "popup");
    scene->addChild(below);
    below->addChild(popup);
    popup->setKeyboardEnabled(true);
    // The popup closes on the back key and gives the keys back to the layer below.
    popup->onKey = [&] {
        popup->setKeyboardEnabled(false);
        below->setKeyboardEnabled(true);
    };
    input::keyPressed(KeyCode::Back);
    // The layer below was switched on while this press was being dispatched, so it is left out.
    // Otherwise one back press would close the popup and act on the layer under it as well.
    EXPECT_EQ(log, (Log{"popup key6"}));
    popup->onKey = nullptr;
    input::keyPressed(KeyCode::Back);
    EXPECT_EQ(log, (Log{"popup key6", "below key6"}));

    EventListenerKeyboard* l = nullptr;
    // Each pass overwrites l, so it ends as the cast of the last listener in the list. The touch
    // listener was registered at creation and the keyboard one later, which puts the wanted one
    // last.
    for (EventListener* e : Director::getInstance()->getEventDispatcher()->getListenersForTarget(below))
        l = dynamic_cast<EventListenerKeyboard*>(e);
    ASSERT_NE(l, nullptr);
    // Switches off the listener itself and leaves the layer's keyboard setting alone.
    l->setEnabled(false);
    below->onKey = [l] { l->setEnabled(true); };  // never called while off
    input::keyPressed(KeyCode::Back);
    // Still the two entries from before, so the third press reached nobody.
    EXPECT_EQ(log.size(), 2u);
}

TEST_F(InputTest, AHandlerMayRemoveItsOwnNodeAndTheNodesListenersGoWithIt) {
    Log log;
    Scene* scene = runScene();
    // Taken before the layer exists, so equality at the end means that the layer, sprite, texture
    // and listeners are all freed.
    std::int64_t live = Ref::liveCount();
    {
        auto* layer = TouchLayer::create(&log, "gone");
        layer->setKeyboardEnabled(true);
        scene->addChild(layer);
        // Captures a plain pointer; a counted one would make the layer hold itself and never be
        // freed.
        layer->onKey = [layer] { layer->removeFromParent(); };
        auto* sprite = Sprite::createWithTexture(Texture2D::create("t", 4, 4));
        auto* listener = EventListenerTouchOneByOne::create();
        listener->onTouchBegan = [](Touch*, Event*) { return true; };
        layer->addChild(sprite);
        Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, sprite);
    }
    // Drains the pool, so from here the scene's reference is what keeps the layer alive and the
    // removal in the key handler really lets go of it.
    step();
    // The layer's touch and keyboard listeners plus the one tied to the sprite.
    EXPECT_EQ(Director::getInstance()->getEventDispatcher()->getListenerCount(), 3u);
    input::keyPressed(KeyCode::Back);
    step();
    EXPECT_EQ(Director::getInstance()->getEventDispatcher()->getListenerCount(), 0u);
    EXPECT_EQ(Ref::liveCount(), live);
}

TEST_F(InputTest, NodeAndSchedulerCallsOffTheEngineThreadAreReported) {
#ifdef NDEBUG
    GTEST_SKIP() << "the check runs in debug builds";
#else
    Scene* scene = runScene();
    Node* n = Node::create();
    std::thread other([&] {
        scene->addChild(n);
        n->scheduleOnce([](float) {}, 1, "late");
    });
    // Joined before anything is checked, so the two threads do not use the scene at the same time.
    other.join();
    // At least one report for each of the two calls; calls nested inside them may add more.
    EXPECT_GE(offThreadCalls(), 2);
    EXPECT_TRUE(platform::logContains("Node::addChild called off the engine thread"));
    EXPECT_TRUE(platform::logContains("Scheduler::schedule called off the engine thread"));
#endif
}

}  // namespace
