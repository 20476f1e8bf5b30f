// The numbers of the program's resources, shared by the resource script (which the resource
// compiler reads as C, hence the macros) and the back end that loads them.
#pragma once

#define ROVIDEX_ICON_ID 1
#define ROVIDEX_TITLE_ID 1

#ifdef __cplusplus
namespace platform::win32 {
inline constexpr int kProgramIcon = ROVIDEX_ICON_ID;
inline constexpr unsigned kProgramTitle = ROVIDEX_TITLE_ID;
} // namespace platform::win32
#endif
