#pragma once
// The base of every menu screen and popup. Only the class-wide steps that the
// application core calls are declared so far; the screen toolkit fills them in.

class MenuLayer {
public:
    // The network-wait overlay of the running layer.
    static void networkOn();
    static void networkOff();
    // Credits a completed store purchase of product i, or reports a failed one.
    static void costSuccess(int i);
    static void costFailed(int code);
    // The running scene's menu layer, or null while a transition runs or none is running.
    static MenuLayer* getLayerNoTransition();
    static void signInit(int count, bool on);
};
