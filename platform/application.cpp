#include "platform/application.h"

namespace platform {

void RunHandler(const std::function<void()>& handler) {
    try {
        handler();
    } catch (const rtl::Exception& error) {
        ShowException(error);
    }
}

} // namespace platform
