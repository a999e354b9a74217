#pragma once
// The popup that ends an Infinite Duel run (popup and layer 31994), opened
// over play: it submits the run's score to the day's ranking, waits for the
// answer with a time-out, shows the best score and rank before and after
// the run, offers sharing and leaving; when the ranking cannot be reached it
// offers a reconnect, which submits again. Every way out ends the run and
// goes through the interstitial scene to the hub. Engine thread only.
#include <cstdint>

#include "ui/menu_layer.h"

class PopupInfiniteResult : public MenuLayer {
  public:
    static constexpr int kZ = 31994;
    static constexpr int kTimeoutBox = 24871, kZTimeoutBox = 10000;
    static constexpr float kWait = 10;
    static constexpr const char* kTimeoutKey = "__INFINITE_RESULT_TIMEOUT__";
    static constexpr int kHubScene = 21;
    enum class View { None, Result, Reconnect };

    ~PopupInfiniteResult() override;
    using MenuLayer::init;
    // finish: opened by the end of the run (the finish banner first); 0 for a reconnect.
    bool init(int finish) override;
    void onEnterTransitionDidFinish() override;
    void onBackPressed() override;

    // Starts the submission; without the server's time the reconnect view instead.
    void initFirstConnect();
    // The submission chain ended: today's own entry refreshed (true) or not.
    void connectRankFireBase(bool ok);
    // Shares the result (signed in to the social network).
    void showOff();
    // Ends the run: every player out of play, game over, on to the hub.
    void setIFPlayerDie();

    void onReConnect(CRSprite* sprite);
    void onShowoff(CRSprite* sprite);
    void onRetry(CRSprite* sprite);

    // The score sent for an arcade score s with a skill bonus of b percent:
    // s + s * b / 100, kept within 0 .. 2,147,483,647.
    static std::int32_t submittedScore(std::int32_t s, std::int32_t b);
    // Whether the day's rank went from d (before the run; -100 without an
    // entry) to a better e. Ranks below 0 are top percentages, 0 none.
    static bool rankImproved(std::int32_t d, std::int32_t e);

    // What the popup holds, for its owner's checks.
    View view() const { return m_eView; }
    bool finish() const { return m_bFinish; }
    std::int32_t score() const { return m_nScore; }
    std::int32_t prevRank() const { return m_nPrevRank; }
    std::int32_t prevBest() const { return m_nPrevBest; }
    int retryTag() const { return m_nRetryTag; }
    int boxTag() const { return m_nBox; }
    int rankUpTag() const { return m_nRankUp; }

  private:
    void finishBanner();
    void timeOut();
    void initInfiniteResult();
    void initReconnect();
    void addButtons();
    // A label of the result box, transparent until its entrance.
    eng::Node* boxLabel(const std::string& text, float size, int align, eng::Vec2 pos);

    bool m_bBuilt = false;  // made by init(int): a popup of the run
    bool m_bFinish = false;
    bool m_bSheet = false;
    View m_eView = View::None;
    std::int32_t m_nScore = 0;
    std::int32_t m_nPrevRank = -100;
    std::int32_t m_nPrevBest = 0;
    int m_nRetryTag = 0;
    int m_nBox = 0;
    int m_nRankUp = 0;
};
