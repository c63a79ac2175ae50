#pragma once
// The zip library sets up some tables of its own the first time an archive is opened, without a
// lock of its own, so two threads that open their first archives together can see them half
// made (an archive in memory then opens as read-only). Every opening of an archive holds this
// lock; what is done with an archive once open needs none.

#include <mutex>

namespace rt {

std::mutex& zipOpenLock();

} // namespace rt
