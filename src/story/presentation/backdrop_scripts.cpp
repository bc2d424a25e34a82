// The cutscene backdrop's frame scripts: the back room dresses Lemo for the day Vuve first came (scene 54), and
// the sketchbook page shows its notes in the language being played.

#include "shell/shell.h"
#include "story/presentation/cutscene.h"

namespace qm::game {

namespace {

constexpr const char* kBackdrop = "cutscenex_1218";
constexpr int kBackRoom = 13;         // "lemobar"
constexpr int kSketchbookPage = 145;  // "mokanotes"
constexpr int kFirstDay = 54;         // the memory of how the club began

// Lemo's costume on the first day: the paper crown and his big apron, worn over every part
constexpr const char* kCostumeParts[] = {"head", "backhair", "shoulder",  "backshoulder", "handx",    "backhand",
                                         "belt", "thigh",    "backthigh", "foot",         "backfoot", "body"};

void dressLemo(Game& g, rt::Clip& backdrop) {
    if (g.home.storypick != kFirstDay)
        return;
    rt::Clip& lemo = backdrop.clip("npc3");
    for (const char* part : kCostumeParts)
        lemo.clip(part).gotoAndStop(2);
}

void notesInLanguage(Game& g, rt::Clip& backdrop) {
    backdrop.clip("notepicx").gotoAndStop(g.home.lang);
}

}  // namespace

void registerBackdropScripts(Game& g) {
    Game* gp = &g;
    g.rt.bindScript(kBackdrop, kBackRoom, [gp](rt::Clip& backdrop) { dressLemo(*gp, backdrop); });
    g.rt.bindScript(kBackdrop, kSketchbookPage, [gp](rt::Clip& backdrop) { notesInLanguage(*gp, backdrop); });
}

}  // namespace qm::game
