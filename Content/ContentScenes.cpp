#include "Content/ContentScenes.h"

namespace content {

void RegisterScenes() {}

}  // namespace content
