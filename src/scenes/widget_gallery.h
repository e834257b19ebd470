#pragma once
// The widget gallery: every widget of the kit on one screen, laid out like a real menu, with a
// tap table that routes its buttons the way every screen does.
#include "platform/scene.h"

namespace tarvenia {

namespace gallery_button {
inline constexpr const char* kPlay = "GalleryPlay";
inline constexpr const char* kOptions = "GalleryOptions";
inline constexpr const char* kLongCaption = "GalleryContinue";
inline constexpr const char* kOpenDialog = "GalleryOpenDialog";
inline constexpr const char* kBack = "GalleryBack";
inline constexpr const char* kDialog = "GalleryDialog";
inline constexpr const char* kDialogCancel = "GalleryDialogCancel";
inline constexpr const char* kDialogConfirm = "GalleryDialogConfirm";
inline constexpr const char* kTeamList = "GalleryTeamList";
inline constexpr const char* kTeamSelector = "GalleryTeam";
}  // namespace gallery_button

void buildWidgetGallery(Scene& scene);

}  // namespace tarvenia
