#pragma once

namespace game {

// The run's points and the last and best scores as stored when the record was made.
// Save stores the run's result but never updates `last` or `best` in memory, so every game
// over of one scene is compared with the best read at scene start.
class Score {
public:
    // Reads "SCORE" into last and "SCORE_BEST" into best (0 when absent).
    Score();

    // Adds `p` to the run's points; returns the new total.
    int AddPoint(int p);
    // Sets the run's points; returns `p`.
    int SetPoint(int p);

    int GetPoint() const { return point; }
    int GetLast() const { return last; }
    int GetBest() const { return best; }
    bool GetLastIsBest() const { return lastIsBest; }

    // Writes the points under "SCORE", and under "SCORE_BEST" when strictly above the best
    // read at construction; returns whether it was a new best. Does not flush the store.
    bool Save();

private:
    int point = 0;
    int last;
    int best;
    bool lastIsBest = false;
};

}  // namespace game
