// The dialogue window's picture layer, frame 7: a card that belongs to the scene playing. The footbridge at
// sunset for Zado's memory (scene 52); otherwise the bucket over the doorway in her dream (scene 30).

#include "shell/shell.h"
#include "story/presentation/cutscene.h"

namespace qm::game {

namespace {

constexpr const char* kPictureLayer = "dwin_pictures";
constexpr int kSceneCard = 7;  // the layer's frame whose card the scene picks
constexpr int kBucket = 1;     // pic's frames
constexpr int kBridge = 2;
constexpr int kZadosMemory = 52;  // the memory of the walk home

void showScenesCard(Game& g, rt::Clip& layer) {
    layer.clip("pic").gotoAndStop(g.home.storypick == kZadosMemory ? kBridge : kBucket);
}

}  // namespace

void registerWindowPictures(Game& g) {
    Game* gp = &g;
    g.rt.bindScript(kPictureLayer, kSceneCard, [gp](rt::Clip& layer) { showScenesCard(*gp, layer); });
}

}  // namespace qm::game
