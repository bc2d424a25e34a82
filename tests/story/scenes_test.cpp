// Scene files and the scene store: the file format into scripts, the loader into the running scene, and the
// story's scenes held to the shape the game expects of each.

#include <gtest/gtest.h>

#include <set>
#include <sstream>

#include "platform/loader_scene.h"
#include "story/scripts/scenes.h"
#include "support/scene_shapes.h"
#include "support/shell_fixture.h"

namespace qm::test {
namespace {

// The name given here is the one error messages must start with. A SceneError passes through to
// the caller.
platform::CompiledScene compile(const std::string& text) {
    std::istringstream in(text);
    return platform::compileScene(in, "test.scene");
}

// Covers the format's edge cases in four lines: an extra blank after en, a break written as
// backslash and n, an option ending in a blank, an empty name, and a redirect back to the
// question. Being a raw string, it hands the backslash to the compiler unchanged.
const char* kSample = R"(# a small scene
scene 9
title 9. A question
choice 1 2
option 3 | Yes. | はい。
option 4 | No. | いいえ。 
redirect 4 2

line 1
focus 7
npc1 1 ani 2 face 5 mouth 3 emote 1
name Vuve | アラン
en  Hello  there.\nTwo lines.
ja こんにちは。
line 2
name  |
en Well?
ja で？
line 3
fade 1
npc3 3
name _ | _
en Yes.
ja はい。
line 4
name Vizo | ラビ
en No.
ja いいえ。
)";

TEST(SceneFiles, AFileBecomesTheScriptOfItsScene) {
    auto s = compile(kSample);
    EXPECT_EQ(s.number, 9);
    auto f = game::scriptFields(s.script);
    // The fields are positional. The 201 header fields are the title, the line count, 11 choice
    // lines from 2, 44 option targets from 13, 28 redirect sources from 57, 28 redirect targets
    // from 85, 44 English options from 113 and 44 Japanese from 157. Each line then takes 26, so
    // line n starts at 201 + 26 * (n - 1), and four lines make 305 fields.
    ASSERT_EQ(f.size(), 201u + 26u * 4u);
    EXPECT_EQ(f[0], "9. A question");
    EXPECT_EQ(f[1], "4");
    EXPECT_EQ(f[2], "2");   // choice point 1 on line 2
    EXPECT_EQ(f[13], "3");  // its first option's target
    EXPECT_EQ(f[14], "4");
    EXPECT_EQ(f[57], "4");  // redirect 1 from
    EXPECT_EQ(f[85], "2");  // to
    EXPECT_EQ(f[113], "Yes.");
    EXPECT_EQ(f[157 + 1], "いいえ。 ") << "an option keeps its own blanks";
    // Line 1: focus, sfx, font, box, bg, bgm, fade, characters, animations, faces, mouths, emotes, names, texts.
    std::vector<std::string> line1(f.begin() + 201, f.begin() + 227);
    // Five groups of three follow the first seven fields, one value per character slot. Slots the
    // file leaves out still get values: face and mouth 1, the others 0. Only the first blank after
    // en is a separator, so the second stays in the text.
    EXPECT_EQ(line1, (std::vector<std::string>{"7",           "0", "1",    "1",      "1",
                                               "0",           "0", "1",    "0",      "0",
                                               "2",           "0", "0",    "5",      "1",
                                               "1",           "3", "1",    "1",      "1",
                                               "0",           "0", "Vuve", "アラン", " Hello  there.\nTwo lines.",
                                               "こんにちは。"}));
    EXPECT_EQ(f[201 + 26 + 22], "");  // narration
    EXPECT_EQ(f[201 + 52 + 6], "1");  // line 3's fade
    EXPECT_EQ(f[201 + 52 + 9], "3");  // its slot 3
}

TEST(SceneFiles, ABrokenFileSaysWhereAndWhy) {
    const struct {
        const char* text;
        const char* says;
    } cases[] = {
        {"scene 5\ntitle 5. x\nline 1\nname a | b\nen x\n", "lacks its name, en or ja"},
        {"scene 5\ntitle 6. x\nline 1\nname a | b\nen x\nja y\n", "must begin with '5. '"},
        {"scene 5\ntitle 5. x\nline 2\n", "out of order"},
        {"scene 5\ntitle 5. x\nline 1\nfocus 40\n", "focus must be a whole number from 1 to 32"},
        {"scene 5\ntitle 5. x\nline 1\nnpc2 3 face 60\n", "face must be"},
        {"scene 5\ntitle 5. x\nchoice 1 1\noption 9 | a | b\nline 1\nname a | b\nen x\nja y\n",
         "option target 9 is past the last line"},
        {"scene 5\ntitle 5. x\nline 1\nname a | b\nen x | y\nja y\n", "cannot hold '|'"},
        {"title 5. x\nline 1\nname a | b\nen x\nja y\n", "no 'scene' number"},
        {"scene 5\ntitle 5. x\nwobble 3\n", "unknown field 'wobble'"},
    };
    for (auto& c : cases) {
        try {
            compile(c.text);
            // Reached only when compile did not throw. The failure is not fatal, so the remaining
            // cases still run.
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const platform::SceneError& e) {
            EXPECT_NE(e.message.find(c.says), std::string::npos) << e.message;
            // rfind from position 0 finds the name only at the very start of the message.
            EXPECT_EQ(e.message.rfind("test.scene:", 0), 0u) << e.message;
        }
    }
}

// The lines that can follow line `line` of the running scene, as the window plays it: the options of a choice
// point on that line, else the next line; each through the first redirect of its number. 0 is the scene's end.
std::vector<int> nextLines(const state::SceneState& sc, int maxchat, int line) {
    std::vector<int> next;
    int point = 0;
    for (int k = 1; k <= 11; ++k) {
        // Lines count from 1, so an unused choice point, which holds 0, never matches.
        if (sc.choicex[k] == line)
            point = k;
    }
    if (point) {
        // A point without a usable option would give an empty list, a dead end that the branch
        // check below reports.
        for (int j = 1; j <= 4; ++j) {
            if (sc.choicegoto.at(point, j) >= 1)
                next.push_back(sc.choicegoto.at(point, j));  // an answer's line takes no redirect
        }
        return next;
    }
    int n = line + 1;
    // The end is tested before the redirects, so a redirect from a number past the last line has
    // no effect.
    if (n > maxchat)
        return {0};
    for (int k = 1; k <= 28; ++k) {
        if (sc.goto1x[k] == n) {
            n = sc.goto2x[k];
            break;
        }
    }
    return {n};
}

class SceneStoreTest : public ShellTest {
  protected:
    void SetUp() override {
        boot();
        ASSERT_TRUE(toTitle());
        game::newx(g());
    }
    // importsnippet takes the scene from storypick, so the fields are set before the call.
    void load(int scene) {
        g().home.storypick = scene;
        g().story.part = 1;
        game::importsnippet(g());
    }
};

TEST_F(SceneStoreTest, TheEmptySceneAndNumbersOutsideTheStoreLoadNothing) {
    EXPECT_EQ(game::emptySceneScript().size(), 317u);
    for (int pick : {26, 0, 301}) {
        load(pick);
        // These are the values of a scene with no content. The last option of the last point is
        // read to show that the table is blank to its far corner.
        EXPECT_EQ(g().scene.titlex, "Title") << pick;
        EXPECT_EQ(g().story.maxchat, 0);
        EXPECT_EQ(g().scene.choicex[1], 0);
        EXPECT_EQ(g().scene.choiceen.at(11, 4), "");
    }
    EXPECT_EQ(g().shell.stopall, 2) << "a scene holds the player";
}

TEST_F(SceneStoreTest, AQuestionLoopReturnsToItsQuestionAndLeavesByItsLastOption) {
    std::string file = "scene 9\ntitle 9. Loop\nchoice 1 2\n";
    for (int target : {3, 6, 9, 12})
        file += "option " + std::to_string(target) + " | a | b\n";
    file += "redirect 6 2\nredirect 9 2\nredirect 12 2\n";
    for (int line = 1; line <= 12; ++line)
        file += "line " + std::to_string(line) + "\nname Vizo | ラビ\nen x\nja y\n";
    // The script must be in the store before load, which copies the running scene from there.
    g().scene.scenex[9] = compile(file).script;
    load(9);
    auto& sc = g().scene;
    EXPECT_EQ(nextLines(sc, 12, 2), (std::vector<int>{3, 6, 9, 12}));
    EXPECT_EQ(nextLines(sc, 12, 5), (std::vector<int>{2})) << "the first answer ends where the second begins";
    EXPECT_EQ(nextLines(sc, 12, 8), (std::vector<int>{2}));
    EXPECT_EQ(nextLines(sc, 12, 11), (std::vector<int>{2}));
    EXPECT_EQ(nextLines(sc, 12, 12), (std::vector<int>{0})) << "the last option ends the scene";
}

// Every scene written so far has the shape its place in the game needs: number, title, line count, choice points
// and their targets, redirects, and only the speakers that scene has.
TEST_F(SceneStoreTest, TheStoryHoldsToItsShape) {
    std::vector<int> missing;
    for (const SceneShape& shape : sceneShapes()) {
        SCOPED_TRACE(shape.title);
        // A scene that is not written yet is noted rather than failed, so the others are still
        // checked.
        if (!g().rt.library().scenes.count(shape.number)) {
            missing.push_back(shape.number);
            continue;
        }
        load(shape.number);
        auto& sc = g().scene;
        EXPECT_EQ(sc.titlex, shape.title);
        // Fatal, because the loops below index the scene's lines up to shape.lines.
        ASSERT_EQ(g().story.maxchat, shape.lines);
        std::set<int> slots;
        for (const ChoicePoint& c : shape.choices) {
            slots.insert(c.slot);
            EXPECT_EQ(sc.choicex[c.slot], c.line);
            for (int j = 1; j <= 4; ++j) {
                // Options count from 1 and targets from 0. With targets {3, 4}, options 1 and 2
                // want 3 and 4, while options 3 and 4 want 0 and must have no text in either
                // language.
                int want = j <= static_cast<int>(c.targets.size()) ? c.targets[static_cast<std::size_t>(j - 1)] : 0;
                EXPECT_EQ(sc.choicegoto.at(c.slot, j), want) << "option " << j;
                EXPECT_EQ(sc.choiceen.at(c.slot, j).empty(), want == 0);
                EXPECT_EQ(sc.choicejp.at(c.slot, j).empty(), want == 0);
            }
        }
        for (int k = 1; k <= 11; ++k) {
            // A stray choice point would turn an ordinary line into a question, so the unlisted
            // ones must be 0.
            if (!slots.count(k)) {
                EXPECT_EQ(sc.choicex[k], 0) << "choice point " << k;
            }
        }
        for (int k = 1; k <= 28; ++k) {
            // Redirects fill the slots from 1 in the shape's order, and the rest must be zero
            // pairs.
            auto want = k <= static_cast<int>(shape.redirects.size()) ? shape.redirects[static_cast<std::size_t>(k - 1)]
                                                                      : std::pair<int, int>{0, 0};
            EXPECT_EQ(sc.goto1x[k], want.first) << "redirect " << k;
            EXPECT_EQ(sc.goto2x[k], want.second) << "redirect " << k;
        }
        // Every branch: each line can be reached from line 1, and from each the scene can still end.
        std::vector<std::vector<int>> edges(static_cast<std::size_t>(shape.lines + 1));
        // Index 0 stays empty, since 0 stands for the scene's end and leads nowhere.
        for (int line = 1; line <= shape.lines; ++line)
            edges[static_cast<std::size_t>(line)] = nextLines(sc, shape.lines, line);
        std::set<int> reached{1};
        std::vector<int> todo{1};
        while (!todo.empty()) {
            int l = todo.back();
            todo.pop_back();
            for (int n : edges[static_cast<std::size_t>(l)]) {
                // insert reports true only for a line not seen before, so loops back to a question
                // do not keep the walk going.
                if (n >= 1 && reached.insert(n).second)
                    todo.push_back(n);
            }
        }
        EXPECT_EQ(static_cast<int>(reached.size()), shape.lines) << "lines no branch reaches";
        std::set<int> ends{0};
        // Works backwards from the end: a line joins once any of its next lines has joined, until
        // a pass adds none. In the question loop above, 12 joins first, then 2, 5, 8 and 11, then
        // 1, 4, 7 and 10, and last 3, 6 and 9.
        for (bool grew = true; grew;) {
            grew = false;
            for (int line = 1; line <= shape.lines; ++line) {
                if (ends.count(line))
                    continue;
                for (int n : edges[static_cast<std::size_t>(line)]) {
                    if (ends.count(n)) {
                        ends.insert(line);
                        grew = true;
                        break;
                    }
                }
            }
        }
        // One more than the lines, because the set also holds the end itself.
        EXPECT_EQ(static_cast<int>(ends.size()), shape.lines + 1) << "a branch that never ends";
        std::set<std::string> speakers(shape.speakers.begin(), shape.speakers.end());
        for (int line = 1; line <= shape.lines; ++line) {
            // Only English names are compared, and exactly. Narration with an empty name passes
            // only if the shape lists an empty speaker.
            EXPECT_TRUE(speakers.count(sc.nameenx[line])) << "line " << line << " speaker '" << sc.nameenx[line] << "'";
            EXPECT_FALSE(sc.chatenx[line].empty());
            EXPECT_FALSE(sc.chatjpx[line].empty());
        }
    }
    if (!missing.empty()) {
        std::string list;
        for (int n : missing) {
            list += ' ';
            list += std::to_string(n);
        }
        // Comes last so that every written scene has been checked. A failure recorded earlier
        // still fails the test despite the skip.
        GTEST_SKIP() << missing.size() << " scenes still to write:" << list;
    }
}

}  // namespace
}  // namespace qm::test
