/*
 * Runs the loader of the app lists against a real HTTP server on this machine and looks at what
 * ends up in the documents folder. A test first tells the server what to answer, then starts the
 * loader and steps the platform until the network is idle, because answers are taken in while
 * frames go by. The results are read either as raw files or through readCache, which gives the
 * records as the screens get them.
 */
#include "module/mMoreApps/Cache.h"
#include "module/mMoreApps/mMoreAppsLoadServer.h"
#include "platform/online/Online.h"
#include "platform/system/Files.h"
#include "support/BarePlatform.h"
#include "support/LoopbackServer.h"

namespace mirrowen {
namespace {

using namespace testing;
using Reply = LoopbackServer::Reply;

const std::string folder = "/serverapis/moreapps/";
const std::string updatePage = folder + "update.php?version=1";

class Loader : public BarePlatform {
protected:
    // Sleeps for real as well as stepping the game's time, since the server answers in real time.
    // The limit of 20,000 frames, at least 20 seconds, turns a hang into a failure; the assertion
    // leaves only this function, so the calling test goes on.
    void runUntil(const std::function<bool()>& done) {
        for (int frames = 0; !done(); ++frames) {
            ASSERT_LT(frames, 20'000);
            std::this_thread::sleep_for(1ms);
            platform.step(1ms);
        }
    }

    void start(const Reply& answer) {
        // The answer has to be in place before init, which may ask for it at once.
        server.serve(updatePage, answer);
        mMoreAppsLoadServer::init(platform, server.address);
    }

    void finish() {
        runUntil([this] { return !network.isBusy(); });
    }

    void update(const Reply& answer) {
        start(answer);
        finish();
    }

    void put(const std::string& name, const std::string& content) {
        ASSERT_TRUE(writeFile(documents.path / name, content));
    }

    // Gives "none" for a file that isn't there, so a comparison fails with a readable text instead
    // of throwing.
    std::string file(const std::string& name) const {
        return readFile(documents.path / name).value_or("none");
    }

    // The directory is listed in no particular order, so compare the result without regard to it.
    std::vector<std::string> files() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(documents.path)) {
            names.push_back(entry.path().filename());
        }
        return names;
    }

    std::vector<std::string> apps() {
        std::vector<std::string> images;
        for (const auto& record : mMoreApps::readCache(platform).apps) images.push_back(record.image);
        return images;
    }

    LoopbackServer server;
    Network& network = platform.online().network;
};

TEST_F(Loader, CachesBothListsWithTheirPicturesAndEmptiesThemAgain) {
    server.serve(folder + "a.png", {"picture a"});
    // The picture comes by way of a redirect but must be stored under the name it was asked for,
    // not as moved.png.
    server.serve(folder + "b.png", {.status = 302, .header = "Location: /moved.png"});
    server.serve("/moved.png", {"picture b"});
    update({R"({"apps": [{"image": "a.png", "rank": [1]}], "ads": [{"image": "b.png", "type": "app"}]})"});

    EXPECT_EQ(file("moreapps.txt"), R"({"ads":[{"image":"moreapps_ads_b.png","type":"app"}],)"
                                    R"("apps":[{"image":"moreapps_a.png","rank":[1]}]})");
    EXPECT_EQ(file("moreapps_a.png"), "picture a");
    EXPECT_EQ(file("moreapps_ads_b.png"), "picture b");
    EXPECT_THAT(logged(), ElementsAre("moreapps.txt\tfile not found!", "MoreApps - Get update - Successfull!",
                                      "Download ads image succesful", "Download ads image succesful"));
    EXPECT_TRUE(mMoreApps::cachePromotesAnApp(platform));

    // The answer has no "ads" at all, which counts as an empty list. The picture stays on disk
    // although no record names it any more.
    update({R"({"apps": []})"});
    EXPECT_EQ(file("moreapps.txt"), R"({"ads":[],"apps":[]})");
    EXPECT_EQ(file("moreapps_a.png"), "picture a");
    EXPECT_FALSE(mMoreApps::cachePromotesAnApp(platform));
}

TEST_F(Loader, PresentPicturesLeadAndASlowOneHoldsUpNeitherFramesNorOthers) {
    put("moreapps_old2.png", "kept");
    put("moreapps_old1.png", "kept");
    server.serve(folder + "slow.png", {.held = true});
    server.serve(folder + "quick.png", {"quick"});
    start({R"({"apps": [{"image": "slow.png"}, {"image": "old2.png"}, {"image": "quick.png"},
                        {"image": "old1.png"}]})"});

    // The list is written before the downloads are through, with the pictures already on disk, in
    // the order of the answer: old2, then old1. The others join as they arrive, so quick comes
    // before slow although the answer has them the other way round.
    runUntil([this] { return !apps().empty(); });
    EXPECT_THAT(apps(), ElementsAre("moreapps_old2.png", "moreapps_old1.png"));
    runUntil([this] { return apps().size() == 3; });
    // A new reply for the same path is what lets the held picture finish.
    server.serve(folder + "slow.png", {"slow"});
    finish();
    EXPECT_THAT(apps(), ElementsAre("moreapps_old2.png", "moreapps_old1.png", "moreapps_quick.png",
                                    "moreapps_slow.png"));
    EXPECT_THAT(server.requests(), Not(Contains(HasSubstr("old"))));
}

TEST_F(Loader, AnUnsoundAnswerLeavesTheCacheByteForByte) {
    // The odd spaces matter: the loader writes its JSON without them, so even a rewrite with the
    // same content would show.
    const std::string before = R"( { "apps" : [ {"image": "moreapps_a.png"} ] } )";
    put("moreapps.txt", before);
    // Small limits make the last cases fail quickly: "{}" with 1000 spaces is 1002 bytes, over the
    // 1000 allowed, and the held answer runs into the 500 ms.
    network.limits = {.time = 500ms, .bytes = 1000};
    const std::vector<Reply> answers{
        {"{}", 404},
        {"{}", 500},
        {"<html>"},
        {"[]"},
        {""},
        {.body = "{}", .cutOff = true},
        {"{}" + std::string(1000, ' ')},
        {.status = 302, .header = "Location: " + updatePage},
        {.status = 302, .header = "Location: file://" + (documents.path / "moreapps.txt").string()},
        {.held = true},
    };
    for (const Reply& answer : answers) {
        update(answer);
        EXPECT_EQ(file("moreapps.txt"), before) << answer.status << answer.header << answer.body;
        EXPECT_THAT(logged().back(), StartsWith("MoreApps - Get update - Network error! \t"));
    }
    EXPECT_THAT(logged(), Contains(EndsWith("\t500")));
}

TEST_F(Loader, AFailedDownloadLeavesNoFileAndIsTriedAgainNextTime) {
    const Reply answer{R"({"apps": [{"image": "bad.png"}, {"image": "good.png"}]})"};
    server.serve(folder + "good.png", {"good"});
    for (const Reply& failure :
         std::vector<Reply>{{"gone", 404}, {"oops", 500}, {"part", 206}, {.body = "half", .cutOff = true}}) {
        server.serve(folder + "bad.png", failure);
        update(answer);
        EXPECT_THAT(apps(), ElementsAre("moreapps_good.png")) << failure.body;
        // The whole folder is compared, so a half-written picture would show under whatever name
        // it was left.
        EXPECT_THAT(files(), UnorderedElementsAre("moreapps.txt", "moreapps_good.png")) << failure.body;
    }
    EXPECT_THAT(logged(), Contains("Download ads image fail!").Times(4));

    server.serve(folder + "bad.png", {"mended"});
    update(answer);
    // The good picture leads although it is second in the answer, because it is on disk already
    // and the other has to be fetched.
    EXPECT_THAT(apps(), ElementsAre("moreapps_good.png", "moreapps_bad.png"));
}

TEST_F(Loader, APictureThatCannotBeStoredIsLeftOut) {
    // A directory holds the picture's name, so no file can take it.
    std::filesystem::create_directory(documents.path / "moreapps_a.png");
    server.serve(folder + "a.png", {"picture"});
    update({R"({"apps": [{"image": "a.png"}]})"});
    EXPECT_THAT(apps(), IsEmpty());
}

TEST_F(Loader, OnlyPlainNamesInSoundRecordsAreFetchedAndTheyAreEncoded) {
    // The name as it must appear in the request. The percent sign is encoded too, so "%2f" goes
    // out as "%252f" and can't turn into a slash, and é becomes its two UTF-8 bytes.
    const std::string odd = folder + "a%20b%3F%23%252f%C3%A9.png";
    server.serve(odd, {"picture"});
    update({R"({"ads": {"image": "x.png"}, "apps": [
        {"image": "/../../x.png"}, {"image": "a/x.png"}, {"image": "a\\x.png"}, {"image": ".."}, {"image": "."},
        {"image": ""}, {"image": "x\r\nHost: y"}, {"image": "x\u0000.png"}, {"image": 7}, {}, "x.png", null,
        {"image": "x.png", "scheme": []}, {"image": "a b?#%2fé.png"}]})"});
    EXPECT_THAT(server.requests(), ElementsAre(updatePage, odd));
    EXPECT_THAT(apps(), ElementsAre("moreapps_a b?#%2fé.png"));
}

TEST_F(Loader, ADamagedCacheIsTheEmptyOne) {
    // The last case is valid JSON with the wrong types. Its "ads" is an object that looks like an
    // app's record, and it must not count as a promotion.
    for (const char* damaged : {"", "{\"apps\": [", "[1]", "7", R"({"apps": 1, "ads": {"type": "app"}})"}) {
        put("moreapps.txt", damaged);
        EXPECT_THAT(apps(), IsEmpty()) << damaged;
        EXPECT_FALSE(mMoreApps::cachePromotesAnApp(platform)) << damaged;
        update({"{}"});
        EXPECT_EQ(file("moreapps.txt"), R"({"ads":[],"apps":[]})") << damaged;
    }
}

TEST_F(Loader, AnOwnerThatHasGoneGetsNeitherAnswerNorFile) {
    server.serve("/a", {"picture"});
    // The temporary owner is destroyed at the end of this statement, before any frame has been
    // stepped, so the answer finds nobody waiting for it.
    network.download(Owner(), server.address + "/a", documents.path / "a", [](const HttpAnswer&) { FAIL(); });
    finish();
    EXPECT_THAT(files(), IsEmpty());
}

}  // namespace
}  // namespace mirrowen
