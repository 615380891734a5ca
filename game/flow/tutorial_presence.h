// Whether the first-play lessons are part of this game; the rules that wait for them ask here.
#pragma once

class TutorialPresence {
public:
    // The lessons are over: the saved flag, or always while the game has no lessons to give
    // (taps then speed time up and prices run free from the first start). The saved flags are
    // left as they are, so a later build with lessons still gives them.
    static bool Completed();
    static bool InGame() { return inGame_; }
    static void SetInGame(bool inGame) { inGame_ = inGame; }

private:
    static inline bool inGame_ = false;
};
