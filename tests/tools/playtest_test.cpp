/*
 * Drives the playtest tool as a script would: answersTo feeds it commands as text and parses each
 * line of its output as one JSON answer. A test picks an answer by the place of its command, or
 * compares whole runs.
 */
#include "playtest/Playtest.h"

#include <nlohmann/json.hpp>

#include "platform/system/Json.h"
#include "support/Play.h"

namespace mirrowen {
namespace {

std::vector<Json> answersTo(const std::string& script, const Names& options = {"--frame-ms", "1"}) {
    // Declared ahead of the harness, so the folder is removed only after the game that uses it is
    // gone.
    const TempFolder documents;
    Harness harness(parsePlaytestOptions(options, {.documents = documents.path, .resources = RESOURCE_DIR}));
    std::istringstream commands(script);
    std::stringstream out;
    runPlaytest(harness, commands, out);
    std::vector<Json> answers;
    for (std::string line; std::getline(out, line);) answers.push_back(Json::parse(line));
    return answers;
}

TEST(Playtest, AnswersWithStateEventsAndObjects) {
    const auto answers = answersTo("wait 4000\nenter script.play1.play1\nwait 600\nlook\n");
    // Answer 1 belongs to `enter`, the second command. Its events are those of 4000 ms, without
    // any from the wait before it.
    EXPECT_EQ(answers.at(1), Json::parse(R"({"t": 4000, "scene": "script.play1.play1", "locked": true,
        "countComplete": 0, "events": [{"t": 4000, "scene": "script.play1.play1"},
        {"t": 4000, "sound": "audio/common/question/popballoonstolearnnumbers.mp3"}]})"));

    const Json& look = answers.at(3);
    EXPECT_EQ(look["locked"], false);
    EXPECT_EQ(look["focus"], nullptr);
    EXPECT_EQ(look["objects"][2]["bounds"], Json({0, 0, 800, 480}));
    EXPECT_EQ(
        std::ranges::count_if(look["objects"], [](const Json& each) { return each["tappable"] == true; }), 4);
}

TEST(Playtest, SeedReplaysARun) {
    const auto run = [](const char* seed) {
        return answersTo("wait 5000\ntap 150 80\nwait 90000\nlook\n", {"--seed", seed, "--clip-ms", "500"});
    };
    EXPECT_EQ(run("7"), run("7"));
    EXPECT_NE(run("7"), run("8"));
}

TEST(Playtest, BadCommandIsAnErrorAndChangesNothing) {
    for (const Json& answer :
         answersTo("jump\nwait\nwait -5\nwait 5 more\nwait nan\nenter script.play9.play1\n"
                   "tap 1\ntouch down 1 1\naxis x 2\nshot\n")) {
        EXPECT_TRUE(answer.contains("error")) << answer;
        EXPECT_EQ(answer["t"], 0);
        EXPECT_EQ(answer["scene"], "script.load");
    }
    // A frame of 0 ms has to be refused: Harness::wait takes its time off a frame at a time and
    // would never finish.
    for (const Names& options : {Names{"--seed"}, {"--size", "800"}, {"--frame-ms", "0"}, {"--fast", "1"}}) {
        EXPECT_THROW(parsePlaytestOptions(options, {}), StartError) << options.front();
    }
}

}  // namespace
}  // namespace mirrowen
