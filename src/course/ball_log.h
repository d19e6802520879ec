#pragma once
// The ball's course, one line a frame, for tests and tools that follow a putt without pictures:
//   frame mode floor x y z xv yv zv size elevation hole stroke stage playing
// (hole: the course's current hole index, which moves on the frame the ball drops into the cup;
// stroke: the strokes played on the hole so far; stage: the hole's stage, its machinery's state
// slot 0; playing: 1 while the course animation plays, 0 once it stands, as at a stage's end)
// separated by single spaces; reals with up to 6 significant digits. A log that cannot be written
// is traced once and play goes on.

#include <filesystem>
#include <fstream>

namespace nf {

// What one line holds of the ball.
struct BallLogLine {
    int floor = 0;
    double x = 0, y = 0, z = 0;
    double xv = 0, yv = 0, zv = 0;
    double size = 1;
    double elevation = 0;
    int hole = 0;
    int stroke = 0;
    int stage = 0;
    bool playing = false;
};

class BallLog {
public:
    // Opens (and empties) the file.
    explicit BallLog(const std::filesystem::path& file);

    bool ok() const { return out_.good(); }
    void Frame(int frame, int mode, const BallLogLine& ball);

private:
    std::filesystem::path file_;
    std::ofstream out_;
    bool traced_ = false;
};

}  // namespace nf
