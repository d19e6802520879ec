#pragma once
// Which configuration this build is: phones and tablets (touch, immersive full screen) unless the
// build option NF_DESKTOP asks for the desktop one (window, keyboard, wheel, gamepad menus).

namespace nf {

#ifdef NF_DESKTOP
inline constexpr bool kDesktopBuild = true;
#else
inline constexpr bool kDesktopBuild = false;
#endif

}  // namespace nf
