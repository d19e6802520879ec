#pragma once
// The course clock a jump to a hole starts at.

namespace nf {

// 30 s of clock per hole before it, in frames at 30 per second with the fraction cut.
int JumpFrame(int hole);

}  // namespace nf
