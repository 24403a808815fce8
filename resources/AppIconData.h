// The PNG files of the application icon as compiled in by EmbedIcons.cmake. Internal to
// tavlo_resources and its tests; the rest of the program uses AppIcon.h.
#pragma once

#include <cstddef>

namespace tavlo::detail {

struct EmbeddedIcon {
    int edge;
    const unsigned char* png;
    std::size_t size;
};

extern const EmbeddedIcon kEmbeddedIcons[];
extern const std::size_t kEmbeddedIconCount;

}  // namespace tavlo::detail
