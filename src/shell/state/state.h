#pragma once
// The whole state of a run, one plain struct per subsystem. Field names are the game's own and are also the
// names of the save keys and of the driver's values.

#include "shell/state/bosses.h"
#include "shell/state/browser.h"
#include "shell/state/chasers.h"
#include "shell/state/computer.h"
#include "shell/state/endloop.h"
#include "shell/state/endrooms.h"
#include "shell/state/hazards.h"
#include "shell/state/home.h"
#include "shell/state/minigames.h"
#include "shell/state/monsters.h"
#include "shell/state/night.h"
#include "shell/state/nullfight.h"
#include "shell/state/pc.h"
#include "shell/state/scene.h"
#include "shell/state/seeker.h"
#include "shell/state/shell.h"
#include "shell/state/soul.h"
#include "shell/state/stage.h"
#include "shell/state/story.h"
#include "shell/state/tutorial.h"
#include "shell/state/vizo.h"
#include "shell/state/watch.h"
#include "shell/state/zado.h"

namespace qm::state {

struct State {
    ShellState shell;
    StageState stage;
    HomeState home;
    ComputerState computer;
    BrowserState browser;
    MonsterState monsters;
    NightState night;
    PcState pc;
    StoryState story;
    SceneState scene;
    BossState bosses;
    TutorialState tut;
    WatchState watch;
    ChaserState chase;
    HazardState haz;
    MinigameState mini;
    SeekerState seek;
    SoulState soul;
    EndroomState endrooms;
    LoopState loop;
    ZadoState zado;
    VizoState vizo;
    NullFightState nullfight;
};

}  // namespace qm::state
