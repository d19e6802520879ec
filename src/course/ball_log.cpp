/*
 * Writes the caller's ball state as one text line per call and traces only the first failure to
 * write.
 */
#include "course/ball_log.h"

#include "runtime/scene/trace.h"

namespace nf {

BallLog::BallLog(const std::filesystem::path& file) : file_(file), out_(file, std::ios::trunc) {
    out_.precision(6);
}

void BallLog::Frame(int frame, int mode, const BallLogLine& b) {
    if (out_.good()) {
        out_ << frame << ' ' << mode << ' ' << b.floor << ' ' << b.x << ' ' << b.y << ' ' << b.z << ' ' << b.xv
             << ' ' << b.yv << ' ' << b.zv << ' ' << b.size << ' ' << b.elevation << ' ' << b.hole << ' ' << b.stroke << ' ' << b.stage << ' ' << (b.playing ? 1 : 0) << '\n';
        // Pushes the line out now, so a failed write shows in the check below during the same
        // call.
        out_.flush();
    }
    if (!out_.good() && !traced_) {
        traced_ = true;
        rt::trace("ball log " + file_.string() + " could not be written");
    }
}

}  // namespace nf
