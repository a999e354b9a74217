// The legacy server's protocol: request bodies, and answers enciphered here
// with the network key as the server sends them.
#include "online/json_manager.h"

#include <gtest/gtest.h>

#include "app/cipher/uses.h"
#include "app/core/game_manager.h"
#include "online_fixture.h"
#include "ui/popup_box.h"

namespace {

using testing_support::OnlineFixture;

class JsonManagerTest : public OnlineFixture {
  protected:
    // The text goes to the cipher as a C string, so it must hold no zero byte. The std::string
    // returned is built before t is destroyed, so the caller owns its own copy.
    static std::string sealed(const std::string& json) {
        CipherText t = encrypt_base64(json.c_str());
        return t.get();
    }
    // Hands a wire text straight to ReceiveData, with no HTTP request behind it. The name says
    // which interface is taken to be answering, and may differ from the ifid inside the text.
    static void receive(const char* name, const std::string& wire) {
        JsonManager::In()->ReceiveData('L', name, wire.data(), wire.size(), nullptr);
    }
    // Boxes stay in popupArray until it is cleared, so a test that asks more than once must clear
    // it in between.
    static bool failureShown() {
        for (const auto& p : MenuLayer::popupArray)
            if (auto* box = dynamic_cast<PopupBox*>(p.get()); box && box->code() == 362) return true;
        return false;
    }
    // The section steps since the log was cleared (the files' inner steps left out).
    static Calls saveSteps() {
        Calls out;
        // Twelve is the length of "SaveManager.", so "SaveManager.saveDataStruct" is kept as
        // "saveDataStruct".
        for (const auto& c : calls())
            if (c.rfind("SaveManager.", 0) == 0 && c.find("Core") == std::string::npos) out.push_back(c.substr(12));
        return out;
    }
    // A body that does not parse fails the test with its text as the message, but the test goes on
    // with whatever value was left.
    static Json::Value parsed(const std::string& body) {
        Json::Value v;
        EXPECT_TRUE(JsonManager::In()->ReceiveIndata(body.c_str(), v)) << body;
        return v;
    }
};

TEST_F(JsonManagerTest, RequestBodiesNameTheInterfaceAndTheAccount) {
    GameManager::In()->setAccountName("player@service");
    const std::string load = JsonManager::In()->requestQTolmLoad(JsonManager::kLoad);
    // Compared as raw text, which also pins the member order, the lack of spaces and the closing
    // line feed.
    EXPECT_EQ(load, "{\"ifid\":\"QTolmII_LOAD\",\"userid\":\"player@service\"}\n");
    EXPECT_EQ(parsed(JsonManager::In()->requestQTolmConfirm(JsonManager::kLoadConfirm))["ifid"].asString(),
              "QTolmII_LOAD_CONFIRM");
    const Json::Value save = parsed(JsonManager::In()->requestQTolmSave(JsonManager::kSave));
    EXPECT_EQ(save["ifid"].asString(), "QTolmII_SAVE");
    EXPECT_EQ(save["data1"].asString(), SaveManager::In()->saveStringStruct());
    EXPECT_EQ(save["data2"].asString(), SaveManager::In()->saveStringRecord());
    // Two empty sections would satisfy the equalities above as well, so the profile text must hold
    // something.
    EXPECT_FALSE(save["data1"].asString().empty());
}

TEST_F(JsonManagerTest, AnAnswerThatIsNotForTheInterfaceShowsTheFailureBox) {
    // The first three rows decipher to JSON whose ifid is wrong, missing or a number, and the
    // fourth to plain text. The "15 bytes" row is 20 Base64 characters, which decode to 20 / 4 * 3
    // = 15 bytes.
    const struct {
        const char* what;
        std::string wire;
    } cases[] = {
        {"another interface", sealed(R"({"ifid":"QTolmII_LOAD","result":1})")},
        {"no ifid", sealed(R"({"result":1})")},
        {"ifid not a text", sealed(R"({"ifid":5,"result":1})")},
        {"not JSON", sealed("QTolmII_SAVE")},
        {"15 bytes", "AAAAAAAAAAAAAAAAAAAA"},
        {"not Base64", "!!!!"},
        {"empty", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A box left by the row before would make failureShown true whatever this row does.
        MenuLayer::popupArray.clear();
        platform::clearLog();
        receive(JsonManager::kSave, c.wire);
        EXPECT_TRUE(failureShown());
        EXPECT_EQ(saveSteps(), Calls{});
    }
}

TEST_F(JsonManagerTest, ASaveAnswerResetsBothSectionsOnResultOneOrMinusTwo) {
    // Each section is saved right after it is initialised, the profile section before the records.
    const Calls reset = {"initDataStruct", "saveDataStruct", "initDataRecord", "saveDataRecord"};
    for (int result : {1, -2, 0, 2}) {
        SCOPED_TRACE(result);
        platform::clearLog();
        receive(JsonManager::kSave, sealed(R"({"ifid":"QTolmII_SAVE","result":)" + std::to_string(result) + "}"));
        EXPECT_EQ(saveSteps(), (result == 1 || result == -2) ? reset : Calls{});
        EXPECT_FALSE(failureShown());
    }
}

TEST_F(JsonManagerTest, ALoadAnswerLoadsAndSavesTheSectionsItCarries) {
    const std::string profile = SaveManager::In()->saveStringStruct();
    const std::string records = SaveManager::In()->saveStringRecord();
    auto answer = [](int result, const char* members) {
        // The leading comment makes the reader accept text before the object.
        return sealed("/* kept */ {\"ifid\":\"QTolmII_LOAD\",\"result\":" + std::to_string(result) + members + "}");
    };
    Json::Value data1(profile), data2(records);
    // FastWriter quotes and escapes the section text, so it travels as one JSON string; the line
    // feed it appends is mere white space there.
    const std::string one = ",\"data1\":" + Json::FastWriter().write(data1);
    const std::string both = one + ",\"data2\":" + Json::FastWriter().write(data2);

    platform::clearLog();
    receive(JsonManager::kLoad, answer(1, one.c_str()));
    EXPECT_EQ(saveSteps(), (Calls{"loadStringStruct", "saveDataStruct"}));

    platform::clearLog();
    receive(JsonManager::kLoad, answer(1, both.c_str()));
    EXPECT_EQ(saveSteps(), (Calls{"loadStringStruct", "saveDataStruct", "loadStringRecord", "saveDataRecord"}));

    platform::clearLog();
    // The answer itself is sound JSON, but the text within data1 breaks off after a colon, so the
    // load step is logged and the save step must not follow.
    receive(JsonManager::kLoad, answer(1, ",\"data1\":\"{'x':\""));
    EXPECT_EQ(saveSteps(), (Calls{"loadStringStruct"})) << "a text that does not load is not saved";

    platform::clearLog();
    // Three answers share one log: a result of 0, a data1 that is a number, and a confirmation.
    // None of them may leave a section step or a failure box.
    receive(JsonManager::kLoad, answer(0, both.c_str()));
    receive(JsonManager::kLoad, answer(1, ",\"data1\":5"));
    receive(JsonManager::kLoadConfirm, sealed(R"({"ifid":"QTolmII_LOAD_CONFIRM","result":1})"));
    EXPECT_EQ(saveSteps(), Calls{});
    EXPECT_FALSE(failureShown());
}

}  // namespace
