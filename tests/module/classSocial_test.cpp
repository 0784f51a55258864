/*
 * Plays the Facebook share flow against a scripted client, so that the tests decide when and how
 * the login answers. A press on the button makes the code under test call the client, which keeps
 * the listener it is given; the tests then push events into that listener and read the posts, log
 * lines and alerts that follow. The client has to be in the platform before the press, and the
 * listener is there to call only after it. The last test does without the client and goes through
 * the module's own scene.
 */
#include "module/mSocial/classSocial.h"

#include "module/settings.h"
#include "platform/online/Online.h"
#include "support/Play.h"

namespace mirrowen {
namespace {

using namespace testing;
using Type = SocialEvent::Type;

struct ScriptedClient : SocialClient {
    void publishInstall(const std::string& appId) override { calls.push_back("install " + appId); }
    void login(const std::string& appId, Listener listener) override {
        calls.push_back("login " + appId);
        send = std::move(listener);
    }
    void showFeedDialog(const FeedPost& post) override { posts.push_back(post); }

    Names calls;
    std::vector<FeedPost> posts;
    Listener send;
};

class Sharer : public Play {
public:
    explicit Sharer(const std::string& platformName = "linux") : Play({.platform = platformName}) {
        // The platform owns the client from here on. The raw pointer below stays good as long as
        // nothing else is put into social.
        platform.online().social = std::make_unique<ScriptedClient>();
        client = static_cast<ScriptedClient*>(platform.online().social.get());
    }

    void pressNewButton() {
        classSocial.newFacebook(platform.stage, "42", {"7", "post.png", "Title", "Words"}).moveTo(400, 240);
        tap({400, 240});
        // Drops what the press itself caused, so that later checks of the log see only what a sent
        // event brought about.
        events.clear();
    }

    ScriptedClient* client;
    // Built before the constructor body puts the client in. The tests therefore rely on the client
    // being looked up when the button is used, not kept from construction.
    ClassSocial classSocial{platform};
};

TEST(Sharing, TheButtonLogsInAndThenOffersThePost) {
    for (const auto& [platform, os] : {std::pair{"ios", "ios"}, {"android", "android"}, {"macos", "other"}}) {
        Sharer sharer(platform);
        sharer.pressNewButton();
        EXPECT_THAT(sharer.client->calls, ElementsAre("install 42", "login 42"));
        EXPECT_THAT(sharer.client->posts, IsEmpty());
        sharer.client->send({.phase = "login"});
        const std::string folder = std::string(settings::moreAppsServer) + "/serverapis/sharefb/";
        // On iOS the link ends in "gotolink.php?os=ios&index=7": the post's "7" becomes the index,
        // and its bare "post.png" gets the same folder in front. macOS has no name of its own here
        // and goes out as "other".
        EXPECT_THAT(sharer.client->posts,
                    ElementsAre(FeedPost{"42", folder + "gotolink.php?os=" + os + "&index=7",
                                         folder + "post.png", "Title", settings::shareCaption, "Words"}));
    }
}

TEST(Sharing, TheLastCallSetsTheModeAndNoneWorksBeforeAButton) {
    Sharer sharer;
    sharer.classSocial.autoFacebook();
    sharer.classSocial.shareFacebookGetPage(3);
    EXPECT_THAT(sharer.client->calls, IsEmpty());

    sharer.pressNewButton();
    EXPECT_EQ(sharer.classSocial.shareRecord()->page, 10);
    sharer.classSocial.shareFacebookGetPage();
    EXPECT_EQ(sharer.classSocial.shareRecord()->page, 5);
    // In the page mode a login must not bring up the post; the same event does so once
    // autoFacebook has been called again.
    sharer.client->send({.phase = "login"});
    EXPECT_THAT(sharer.client->posts, IsEmpty());
    sharer.classSocial.autoFacebook();
    sharer.client->send({.phase = "login"});
    EXPECT_THAT(sharer.client->posts, SizeIs(1));
}

TEST(Sharing, WhichEventsArePrintedAndWhichBringAnAlert) {
    struct Case {
        SocialEvent event;
        bool printed;
        Names alert;
    };
    const std::vector<Case> cases{
        {{.phase = "logout"}, false, {}},
        {{.phase = "loginCancelled"}, true, {}},
        {{.phase = "loginFailed"},
         true,
         {"Login Error", "Login failed, please check your network connection."}},
        {{.phase = "odd"}, true, {"Network Error", "Connect failed. Please check your network connection."}},
        {{.type = Type::request}, false, {}},
        {{.type = Type::request, .isError = true},
         true,
         {"Network Error", "Connect failed, please check your network connection"}},
        {{.type = Type::dialog, .response = "fbconnect://success"}, true, {}},
        {{.type = Type::dialog, .response = "fbconnect://cancel?x=1"}, true, {}},
        {{.type = Type::dialog, .response = "fbconnect://success?post_id=1"},
         true,
         {settings::shareCaption, "Thanks for sharing our app on Facebook."}},
        {{.type = Type::dialog, .isError = true, .response = "fbconnect://success?post_id=1"}, false, {}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(&each - cases.data());
        Sharer sharer;
        sharer.pressNewButton();
        sharer.client->send(each.event);
        EXPECT_EQ(!sharer.eventsOf("log").empty(), each.printed);
        EXPECT_EQ(sharer.platform.alert.isOpen(), !each.alert.empty());
        for (const std::string& text : each.alert) EXPECT_THAT(sharer.find(text), SizeIs(1)) << text;
    }
}

TEST(Sharing, APrintedEventShowsItsTablesButNoToken) {
    Sharer sharer;
    sharer.pressNewButton();
    // The token sits in three places: inside the response text, under a key of the outer table and
    // in a nested one. The harmless id beside it must still be printed.
    sharer.client->send(
        {.phase = "loginCancelled",
         .response = "fbconnect://success#access_token=secret",
         .details = {{"token", "secret"}, {"user", "", {{"id", "9"}, {"accessToken", "secret"}}}}});
    Names lines;
    for (const auto& event : sharer.eventsOf("log")) lines.push_back(event.text);
    EXPECT_THAT(lines, ElementsAre("\t[type] = session", "\t[phase] = loginCancelled", "\t[isError] = false",
                                   "\t[response] = ***", "\t[token] = ***", "\t[user] = table", "\t{",
                                   "\t\t[id] = 9", "\t\t[accessToken] = ***", "\t}"));
}

TEST(Sharing, TheShareLayerCoversTheScreenUntilClosedAndWithoutAClientLoginFails) {
    Play play;
    play.enter("module.mSocial.classSocial");
    play.tapOn("bt_googleplus");
    const std::string url = std::string(settings::secondSocialNetworkSite) +
                            "/share?url=" + settings::sharePage + "/projects/sharefb/?index=1";
    EXPECT_THAT(play.eventsOf("url", url), SizeIs(1));
    EXPECT_THAT(play.find(url), SizeIs(1));
    play.tapOn("bt_facebook");
    // The alert comes some time after the tap, so the check waits as long here, where none may
    // come, as it does below, where one must.
    play.wait(10ms);
    EXPECT_FALSE(play.platform.alert.isOpen());

    play.tap({768, 32});
    EXPECT_THAT(play.find(url), IsEmpty());
    play.tapOn("bt_facebook");
    play.wait(10ms);
    EXPECT_THAT(play.eventsOf("alert", "Login failed"), SizeIs(1));
}

}  // namespace
}  // namespace mirrowen
